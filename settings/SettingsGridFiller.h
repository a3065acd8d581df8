#pragma once
// Puts resolved settings rows on the basic settings page's grid.
#include "grid/ConfigListCtrl.h"
#include "settings/rows/ResolvedGridRow.h"

namespace settings {

// Empties the grid, then builds it in three passes: every row with its help
// cell; names, value cells and greying row by row; the Enable/Disable
// captions of the check rows. A check cell's text is chosen before the cell
// is attached (attaching copies it into the item), a list's selection is set
// after, and greying comes last, once the cell exists.
void FillSettingsGrid(CConfigListCtrl& grid, const ResolvedGridRows& rows, const CString& enableCaption,
                      const CString& disableCaption);

// The grid on screen brought to what a new build of `rows` would show, after
// a click or a list choice changed the edit record: a check row whose mark
// no longer matches its setting (a value another row forced) and a list row
// whose items or selection differ from the build's (a list that follows
// another setting) get their name and a new cell, and every row with a
// greying rule is greyed or enabled by it.
void ShowRowsAsBuilt(CConfigListCtrl& grid, const ResolvedGridRows& rows, const CString& enableCaption,
                     const CString& disableCaption);

}  // namespace settings
