/*
 * Maps a row description to what the grid shows, and writes the user's choice back through the
 * same setting accessor. ResolveRow reads the edit record through row.setting.read, turns the
 * value into a check mark or a list selection, and settles the row's greying. WriteCheck and
 * WriteSelection reverse that mapping, store through row.setting.write, then run the row's effect
 * if it has one.
 */
#include "settings/rows/GridRowDescription.h"
#include "device/ModelCatalogue.h"
#include "link/TextFill.h"
#include "settings/rows/ReportedWords.h"

namespace settings {

// TenMinusValue turns value 3 into selection 7, and ValueFromSelection turns 7 back into 3.
// ValueMinus8 turns value 9 into 1. No range is checked, so value 5 under ValueMinus8 gives -3.
int SelectionFromValue(IndexTransform transform, int value)
{
    switch (transform) {
    case IndexTransform::ValueMinus1: return value - 1;
    case IndexTransform::TenMinusValue: return 10 - value;
    case IndexTransform::ValueMinus8: return value - 8;
    case IndexTransform::Value: break;
    }
    return value;
}

int ValueFromSelection(IndexTransform transform, int selection)
{
    switch (transform) {
    case IndexTransform::ValueMinus1: return selection + 1;
    case IndexTransform::TenMinusValue: return 10 - selection;
    case IndexTransform::ValueMinus8: return selection + 8;
    case IndexTransform::Value: break;
    }
    return selection;
}

namespace {

// Example: under EnableWhenClear, a setting that reads 0 gives true, so the cell shows Enable.
bool ShowsEnable(const RowDescription& row, const CDeviceRecord& edit)
{
    const bool set = row.setting.read(edit) != 0;
    return row.sense == Sense::EnableWhenSet ? set : !set;
}

// Items joined one by one: a translation never becomes a format.
CString JoinItems(const ItemList& list, int uiLanguage)
{
    CString text;
    for (int i = 0; i < list.count; ++i) {
        if (i > 0) text += L"\n";
        text += list.items[i](uiLanguage);
    }
    return text;
}

}  // namespace

ResolvedGridRow ResolveRow(const RowDescription& row, const GridContext& context, GreyingBy greyingBy)
{
    ResolvedGridRow resolved;
    resolved.name = row.name(context.uiLanguage);
    resolved.kind = row.kind;
    resolved.helpCell = row.helpCell;
    resolved.captions = row.captions;
    if (row.kind == GridCellKind::Check) {
        // Enable is written as cell text "0" and Disable as "1". Other cell kinds keep the default
        // text and selection.
        resolved.cellText = ShowsEnable(row, context.edit) ? L"0" : L"1";
    } else if (row.kind == GridCellKind::List) {
        resolved.cellText = JoinItems(row.ItemsFor(context), context.uiLanguage);
        resolved.selection = SelectionFromValue(row.transform, row.setting.read(context.edit));
    }
    // The click rule replaces grey only in Click mode, and only where the row has one.
    const GreyRule rule = greyingBy == GreyingBy::Click && row.clickGrey ? row.clickGrey : row.grey;
    Greying greying = rule ? rule(context) : Greying::Untouched;
    // This runs after the rule, so a setting the unit did not report disables the cell even when
    // the rule gave Enabled.
    if (LiesBeyondReportedWords(context.edit, context.settingWords, row.setting.write)) greying = Greying::Disabled;
    resolved.hasGreying = greying != Greying::Untouched;
    resolved.disabled = greying == Greying::Disabled;
    return resolved;
}

CString HelpText(const HelpTopic& topic, int uiLanguage, int model)
{
    const CString text = topic.text(uiLanguage);
    switch (topic.fill) {
    case HelpFill::AsIs: break;
    case HelpFill::ModelName: return FillPlaceholders(text, {GetModelName(model, FALSE)});
    case HelpFill::Names:
        // With no second name, only one placeholder is filled.
        if (!topic.names[1]) return FillPlaceholders(text, {topic.names[0](uiLanguage)});
        return FillPlaceholders(text, {topic.names[0](uiLanguage), topic.names[1](uiLanguage)});
    }
    return text;
}

void WriteCheck(const RowDescription& row, CDeviceRecord& edit, bool enable)
{
    // Stores 1 when the choice matches the sense. EnableWhenClear with enable true stores 0.
    const int stored = (row.sense == Sense::EnableWhenSet) == enable ? 1 : 0;
    row.setting.write(edit, stored);
    // The effect runs after the write and gets the stored value, not the choice.
    if (row.effect) row.effect(edit, stored);
}

void WriteSelection(const RowDescription& row, CDeviceRecord& edit, int selection)
{
    const int stored = ValueFromSelection(row.transform, selection);
    row.setting.write(edit, stored);
    if (row.effect) row.effect(edit, stored);
}

}  // namespace settings
