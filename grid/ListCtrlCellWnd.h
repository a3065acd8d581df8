#pragma once
// The base of a cell's pop-up window: it tells its grid about a choice or a
// cancel with WM_CELL_NOTIFY, sent so that both have handled it on return.
#include "framework/Framework.h"

constexpr UINT WM_CELL_NOTIFY = WM_USER + 0x1000;
constexpr WPARAM CELLN_SELECT = 0xA000;   // lParam: the chosen item
constexpr WPARAM CELLN_HIGHLIGHT = 0xB000;  // lParam: the item under the pointer
constexpr WPARAM CELLN_CANCEL = 0xC000;   // closed without a choice

class CListCtrlCellWnd : public CWnd {
    DECLARE_DYNAMIC(CListCtrlCellWnd)
    DECLARE_MESSAGE_MAP()
public:
    virtual void ClosePopup() { CancelPopup(); }
    void CancelPopup();

    HWND m_hOwner = nullptr;   // the grid

protected:
    // Hides the window and gives up the mouse before telling the grid, and
    // touches nothing of itself afterwards: the grid's host may rebuild the
    // grid, and this window with it, while it handles the notice.
    void EndAndNotify(WPARAM code, LPARAM value);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
};

// The window, or the pop-up it lies in, is a cell's pop-up window.
BOOL IsInCellPopup(HWND window);
