#pragma once
// The pop-up list of a combo cell: up to its visible rows of the combo's
// items, a scroll bar when there are more, a highlighted (hot) row that
// follows the pointer, the wheel, the scroll bar and the navigation keys.
// A press chooses the hot item; with no hot item on a shown item it cancels.
#include "grid/ListCtrlCellWnd.h"

class CCellDropDown;
class CCellComboBox;

class CPopUpScrollList : public CListCtrlCellWnd {
    DECLARE_DYNAMIC(CPopUpScrollList)
    DECLARE_MESSAGE_MAP()
public:
    // Creates the hidden window and its scroll bar; the cell shows it.
    virtual BOOL CreatePopup(HWND owner, CCellDropDown* cell);
    void ClosePopup() override { ChooseHotItem(); }
    void ChooseHotItem();
    // On opening: the selected item is highlighted, as the last shown row
    // when it lies further down.
    void SyncSelection();

    // The item in the first shown row.
    int GetTopItem() const { return m_wndScrollBar.GetScrollPos(); }
    // The highlighted item; -1 when no shown row is highlighted.
    int GetHotItem() const;
    int GetShownRowCount() const;
    BOOL IsScrollBarShown() const { return m_wndScrollBar.IsWindowVisible(); }

protected:
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);

private:
    int ItemCount() const;
    int VisibleRows() const;
    CRect InnerRect() const;
    int RowHeight(const CRect& inner) const;
    void InitScrollBar();
    void SetTopItem(int position) { m_wndScrollBar.SetScrollPos(position, TRUE); }
    // The keys move the highlight only over shown items.
    void KeepHotRowShown();

    CCellComboBox* m_pCombo = nullptr;
    int m_nHotRow = 0;   // counted from the first shown row
    CScrollBar m_wndScrollBar;
};
