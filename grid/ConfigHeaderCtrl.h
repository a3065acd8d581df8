#pragma once
// The settings grid's header: keeps the cells in place when the column
// layout changes and sizes a column to its content on a divider double-click.
#include "framework/Framework.h"

class CConfigListCtrl;

class CConfigHeaderCtrl : public CHeaderCtrl {
    DECLARE_DYNAMIC(CConfigHeaderCtrl)
    DECLARE_MESSAGE_MAP()
protected:
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    LRESULT OnLayout(WPARAM wParam, LPARAM lParam);

private:
    CConfigListCtrl* Grid() const;
};
