#pragma once
// The host window's part in closing a cell's open list: its PreTranslateMessage
// asks this first.
#include "grid/ConfigListCtrl.h"

// While `popupOpen` is set, a left press on any window other than the open
// list (and its scroll bar) deactivates the grid's active cell, which closes
// the list, and is consumed (TRUE): it has no other effect.
BOOL FilterPressWhileCellPopupOpen(const MSG* msg, BOOL popupOpen, CConfigListCtrl& grid);
