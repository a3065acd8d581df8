#include "settings/rows/GridRows.h"
#include <algorithm>
#include <iterator>

namespace settings {

namespace {

// Tried in order; a model code belongs to at most one family.
constexpr FamilyRows (*const kFamilies[])(const GridContext&) = {
    RowsOf4210Family,
    RowsOf30xxFamily,
    RowsOf3110Family,
    RowsOfSmall31xxUnits,
    RowsOf3132Family,
    RowsOf3211Groups,
    RowsOfOther32xx,
    RowsOf33xx34xx,
    RowsOf35xxTo38xx,
    RowsOf5410To5420,
    RowsOf5424To5451,
    RowsOf5510Camera,
    RowsOf552xTo558x,
    RowsOf5590To5598,
    RowsOf5600To5920,
    RowsOf60xx,
    RowsOf61xxTo65xx,
    RowsOf68xx6Axx,
};

}  // namespace

GridRowList ChooseGridRows(const GridContext& context)
{
    for (auto family : kFamilies) {
        if (FamilyRows rows = family(context)) return *rows;
    }
    return {};
}

ResolvedGridRows ResolveGridRows(const GridRowList& list, const GridContext& context, GreyingBy greying)
{
    ResolvedGridRows resolved;
    for (int r = 0; r < list.count; ++r) resolved.push_back(ResolveRow(list.rows[r], context, greying));
    return resolved;
}

ResolvedGridRows ResolveGridRows(const GridContext& context)
{
    return ResolveGridRows(ChooseGridRows(context), context);
}

namespace {

// Every choice the row offers, each written into both records.
void WriteEveryChoice(const RowDescription& row, const GridContext& context, CDeviceRecord& clear, CDeviceRecord& full)
{
    const int choices = row.kind == GridCellKind::Check ? 2 : row.ItemsFor(context).count;
    for (int choice = 0; choice < choices; ++choice) {
        for (CDeviceRecord* record : {&clear, &full}) {
            if (row.kind == GridCellKind::Check)
                WriteCheck(row, *record, choice == 0);
            else
                WriteSelection(row, *record, choice);
        }
    }
}

}  // namespace

int SettingWordsTheGridChanges(const GridContext& context)
{
    const GridRowList list = ChooseGridRows(context);
    CDeviceRecord clear = context.edit, full = context.edit;
    std::fill(std::begin(clear.m_basicSetting), std::end(clear.m_basicSetting), DWORD(0));
    std::fill(std::begin(full.m_basicSetting), std::end(full.m_basicSetting), DWORD(0xFFFF));
    const CDeviceRecord clearBefore = clear, fullBefore = full;
    for (int r = 0; r < list.count; ++r) WriteEveryChoice(list.rows[r], context, clear, full);
    int words = 0;
    for (int w = 0; w < 10; ++w)
        if (clear.m_basicSetting[w] != clearBefore.m_basicSetting[w] || full.m_basicSetting[w] != fullBefore.m_basicSetting[w])
            words = w + 1;
    return words;
}

}  // namespace settings
