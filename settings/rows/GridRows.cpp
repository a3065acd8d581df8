/*
 * Picks a row list by asking each family function in kFamilies order and taking the first that
 * answers. It then resolves every row of that list in array order.
 */
#include "settings/rows/GridRows.h"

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
        // A family that answers with an empty list still ends the search.
        if (FamilyRows rows = family(context)) return *rows;
    }
    // No family answered: count is 0, so resolving gives no rows.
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
    // Uses the builder's greying.
    return ResolveGridRows(ChooseGridRows(context), context);
}

}  // namespace settings
