/*
 * Returns FALSE, leaving the message to normal dispatch, when no list is open, for other messages
 * and for presses inside the list.
 */
#include "grid/CellPopupPressFilter.h"
#include "grid/ListCtrlCellWnd.h"

BOOL FilterPressWhileCellPopupOpen(const MSG* msg, BOOL popupOpen, CConfigListCtrl& grid) {
    if (!popupOpen || msg->message != WM_LBUTTONDOWN || IsInCellPopup(msg->hwnd)) return FALSE;
    grid.DeactivateActiveCell();
    return TRUE;
}
