/*
 * Extends the grid's list header. It finds the grid as its parent window. A divider double-click
 * sizes that column to its content, a press gives the grid the focus, and each layout request
 * repositions the cells before the header's own layout runs.
 */
#include "grid/ConfigHeaderCtrl.h"
#include "grid/ConfigListCtrl.h"

IMPLEMENT_DYNAMIC(CConfigHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CConfigHeaderCtrl, CHeaderCtrl)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(HDM_LAYOUT, OnLayout)
END_MESSAGE_MAP()

CConfigListCtrl* CConfigHeaderCtrl::Grid() const { return CConfigListCtrl::FromGridHandle(::GetParent(m_hWnd)); }

void CConfigHeaderCtrl::OnLButtonDblClk(UINT, CPoint point) {
    HDHITTESTINFO hit = {};
    hit.pt = point;
    SendMessage(HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    CConfigListCtrl* grid = Grid();
    // A double-click anywhere else, or without a grid, gets the header's default handling.
    if (grid && (hit.flags == HHT_ONDIVIDER || hit.flags == HHT_ONDIVOPEN)) grid->AutoSizeColumn(hit.iItem);
    else Default();
}

void CConfigHeaderCtrl::OnLButtonDown(UINT, CPoint) {
    // The grid takes the focus before the header's default handling of the press.
    if (CConfigListCtrl* grid = Grid()) grid->SetFocus();
    Default();
}

LRESULT CConfigHeaderCtrl::OnLayout(WPARAM, LPARAM lParam) {
    if (CConfigListCtrl* grid = Grid()) grid->RepositionCells();
    return DefWindowProc(HDM_LAYOUT, 0, lParam);
}
