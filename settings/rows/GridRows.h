#pragma once
// The settings grid's rows for the connected model and firmware, decided
// without a window: which row list applies, and every row of it resolved.
#include <optional>
#include "settings/rows/GridRowDescription.h"

namespace settings {

// The row list of the context's model and variant; no rows for a model
// that keeps the classic controls.
GridRowList ChooseGridRows(const GridContext& context);

ResolvedGridRows ResolveGridRows(const GridRowList& list, const GridContext& context,
                                 GreyingBy greying = GreyingBy::Builder);
ResolvedGridRows ResolveGridRows(const GridContext& context);

// One family's variant chain: its row list, or nothing when the model is
// not one of the family's codes.
using FamilyRows = std::optional<GridRowList>;
FamilyRows RowsOf4210Family(const GridContext& context);
FamilyRows RowsOf30xxFamily(const GridContext& context);
FamilyRows RowsOf3110Family(const GridContext& context);
FamilyRows RowsOfSmall31xxUnits(const GridContext& context);
FamilyRows RowsOf3132Family(const GridContext& context);
FamilyRows RowsOf3211Groups(const GridContext& context);
FamilyRows RowsOfOther32xx(const GridContext& context);
FamilyRows RowsOf33xx34xx(const GridContext& context);
FamilyRows RowsOf35xxTo38xx(const GridContext& context);
FamilyRows RowsOf5410To5420(const GridContext& context);
FamilyRows RowsOf5424To5451(const GridContext& context);
FamilyRows RowsOf5510Camera(const GridContext& context);
FamilyRows RowsOf552xTo558x(const GridContext& context);
FamilyRows RowsOf5590To5598(const GridContext& context);
FamilyRows RowsOf5600To5920(const GridContext& context);
FamilyRows RowsOf60xx(const GridContext& context);
FamilyRows RowsOf61xxTo65xx(const GridContext& context);
FamilyRows RowsOf68xx6Axx(const GridContext& context);

}  // namespace settings
