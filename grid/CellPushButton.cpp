/*
 * Draws a push-button face inset in the cell, with a caption or a bitmap. Each Draw recomputes the
 * hit area and the text box. A click posts the message given to the constructor.
 */
#include "grid/CellPushButton.h"

namespace {

// The face is inset by this many pixels on every side of the cell.
constexpr int kFaceInset = 15;

}  // namespace

CCellPushButton::CCellPushButton(HWND target, UINT message, WPARAM wParam, LPARAM lParam)
    : m_hTarget(target), m_nMessage(message), m_wParam(wParam), m_lParam(lParam) {
    // The style starts as centred only, so the cell is enabled.
    m_dwStyle = CELLSTYLE_CENTER;
}

// 20 pixels of padding plus the caption's measured width; a bitmap-only button measures 20.
int CCellPushButton::MeasureWidth() { return 20 + (m_strText.IsEmpty() ? 0 : TextWidthInCellFont(m_strText)); }

BOOL CCellPushButton::OnClick(UINT, CPoint) {
    // Posted rather than sent, so the target handles it after the current message; with no target
    // a click does nothing.
    if (m_hTarget) ::PostMessageW(m_hTarget, m_nMessage, m_wParam, m_lParam);
    return TRUE;
}

void CCellPushButton::Draw(CDC* dc, RECT* cell, UINT) {
    const int saved = dc->SaveDC();
    // The cell's corner is kept before the inset, because the bitmap is placed relative to it.
    const CPoint origin(cell->left, cell->top);
    ::SetRectEmpty(&m_rcHit);
    ::InflateRect(cell, -kFaceInset, -kFaceInset);
    // The text box is the cell after the inset.
    m_rcCell = *cell;
    const BOOL disabled = IsDrawnDisabled();
    dc->FillSolidRect(cell, ::GetSysColor(disabled ? COLOR_BTNFACE : COLOR_WINDOW));
    dc->SetTextColor(::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    SelectDrawFont(dc);
    m_rcHit = *cell;
    // The framed face ends one edge short of the right of the text box.
    m_rcHit.right -= ::GetSystemMetrics(SM_CXEDGE);
    CBrush face(::GetSysColor(COLOR_BTNFACE));
    dc->SelectObject(&face);
    dc->Rectangle(&m_rcHit);
    if (!m_strText.IsEmpty()) {
        RECT edge = m_rcHit;
        // An active, enabled button has an etched edge, and its caption is moved one border pixel
        // down and right.
        if (m_bActive && !disabled) {
            dc->DrawEdge(&edge, EDGE_ETCHED, BF_RECT);
            ::OffsetRect(&m_rcCell, ::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
        } else {
            dc->DrawEdge(&edge, EDGE_RAISED, BF_RECT);
        }
        dc->DrawText(m_strText, &m_rcCell, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    } else {
        DrawBitmap(dc, origin.x + 3, origin.y + 2);
    }
    // Restoring the DC selects the earlier brush and font back before the local brush is destroyed
    // at the end of the function.
    dc->RestoreDC(saved);
}

// White is transparent; a bitmap that cannot be loaded draws nothing.
void CCellPushButton::DrawBitmap(CDC* dc, int x, int y) const {
    CBitmap bitmap;
    if (!m_nBitmapId || !bitmap.LoadBitmap(m_nBitmapId)) return;
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* previous = memory.SelectObject(&bitmap);
    dc->TransparentBlt(x, y, info.bmWidth, info.bmHeight, &memory, 0, 0, info.bmWidth, info.bmHeight, RGB(255, 255, 255));
    // The memory DC gets its earlier bitmap back before both are destroyed.
    memory.SelectObject(previous);
}
