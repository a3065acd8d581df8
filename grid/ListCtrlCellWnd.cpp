/*
 * Ends a cell's pop-up by hiding it, dropping its mouse capture and sending the grid a notice; F4
 * cancels, and IsInCellPopup recognises these windows.
 */
#include "grid/ListCtrlCellWnd.h"

IMPLEMENT_DYNAMIC(CListCtrlCellWnd, CWnd)

BEGIN_MESSAGE_MAP(CListCtrlCellWnd, CWnd)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CListCtrlCellWnd::CancelPopup() { EndAndNotify(CELLN_CANCEL, 0); }

void CListCtrlCellWnd::EndAndNotify(WPARAM code, LPARAM value) {
    const HWND owner = m_hOwner;
    if (CWnd::GetCapture() == this) ::ReleaseCapture();
    ShowWindow(SW_HIDE);
    ::SendMessageW(owner, WM_CELL_NOTIFY, code, value);
}

void CListCtrlCellWnd::OnKeyDown(UINT key, UINT, UINT) {
    if (key == VK_F4) {
        CancelPopup();
        return;
    }
    Default();
}

BOOL IsInCellPopup(HWND window) {
    // A child such as the pop-up's scroll bar is matched through its root window, which is the
    // pop-up itself.
    for (HWND at : {window, ::GetAncestor(window, GA_ROOT)}) {
        CWnd* wnd = CWnd::FromHandlePermanent(at);
        if (at && wnd && wnd->IsKindOf(RUNTIME_CLASS(CListCtrlCellWnd))) return TRUE;
    }
    return FALSE;
}
