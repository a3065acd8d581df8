/*
 * Turns a left press inside the hit rectangle into a click; a held face stays shown pressed until
 * ReleasePress repaints that rectangle.
 */
#include "grid/CellButton.h"

BOOL CCellButton::OnLButtonDown(UINT flags, CPoint point) {
    Activate();
    if (::PtInRect(&m_rcHit, point)) OnClick(flags, point);
    return TRUE;
}

BOOL CCellButton::HoldPress(UINT flags, CPoint point) {
    m_bActive = TRUE;
    CCellButton::OnLButtonDown(flags, point);
    return FALSE;
}

BOOL CCellButton::ReleasePress() {
    m_bActive = FALSE;
    InvalidateInGrid(&m_rcHit, FALSE);
    return FALSE;
}
