#pragma once
// One choice out of a list of texts. The text given at creation is the
// items separated by '\n'; when it starts with an item that the list repeats
// later, that first line is the current value.
#include "grid/CellDropDown.h"

class CCellComboBox : public CCellDropDown {
public:
    CCellComboBox();
    ~CCellComboBox() override;

    void Init(HWND owner, BOOL* gridEnabled, LPCWSTR text) override;
    void Draw(CDC* dc, RECT* cell, UINT itemState) override;
    int MeasureWidth() override;
    BOOL OnMouseMove(UINT flags, CPoint point) override;
    void SyncPopupSelection() override;
    void CalcPopupRect(RECT* out, BOOL below) override;
    BOOL SetSelection(int index) override;
    virtual void DrawItemText(CDC* dc, RECT* rect, const CString& text, BOOL hot, BOOL disabled);

    // FALSE, and no change, for an index outside the items; else selects it,
    // repaints and gives the grid the new text.
    BOOL SetCurSel(int index);
    int GetCurSel() const { return m_nCurSel; }
    int GetItemCount() const { return static_cast<int>(m_arrItems.GetSize()); }
    CString GetItem(int index) const { return m_arrItems.GetAt(index); }
    int GetVisibleRows() const { return m_nVisibleRows; }

private:
    void ReadItems(const CString& text);

    int m_nVisibleRows = 6;
    int m_nCurSel = 0;
    CStringArray m_arrItems;
};
