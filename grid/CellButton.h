#pragma once
// A cell with a clickable area: a press inside it is a click.
#include "grid/CellCtrl.h"

class CCellButton : public virtual CCellCtrl {
public:
    BOOL OnLButtonDown(UINT flags, CPoint point) override;
    virtual BOOL OnClick(UINT flags, CPoint point) = 0;
    BOOL OnVScroll(UINT, UINT, CScrollBar*) override { return TRUE; }
    BOOL OnHScroll(UINT, UINT, CScrollBar*) override { return TRUE; }

    // Where a click lands, in grid client coordinates; empty while none can.
    const RECT& GetHitRect() const { return m_rcHit; }

protected:
    // Button faces: shown pressed while the left button is held on them, and
    // the list's own press handling never runs for them.
    BOOL HoldPress(UINT flags, CPoint point);
    BOOL ReleasePress();

    RECT m_rcHit = {};
};
