/*
 * Splits the creation text into items, picks the current one, and draws its text beside the drop
 * button that the drop-down base draws. It owns a popup list that is made in the constructor and
 * created against the grid in Init, and sizes that popup above or below the cell from the grid
 * window's font. SetCurSel stores the chosen item's text, repaints the whole grid window and hands
 * the text to the grid.
 */
#include "grid/CellComboBox.h"
#include "grid/ConfigListCtrl.h"
#include "grid/PopUpScrollList.h"
#include <algorithm>

CCellComboBox::CCellComboBox() {
    // Owned here and deleted in the destructor; Init creates its window.
    m_pPopup = new CPopUpScrollList;
    m_bWholeCellOpens = TRUE;
}

CCellComboBox::~CCellComboBox() { delete m_pPopup; }

void CCellComboBox::Init(HWND owner, BOOL* gridEnabled, LPCWSTR text) {
    CCellCtrl::Init(owner, gridEnabled, text);
    ReadItems(text);
    // Each Init appends to the items already read, since ReadItems never clears them.
    static_cast<CPopUpScrollList*>(m_pPopup)->CreatePopup(owner, this);
}

// A first line that the list repeats later is the current value, not an item.
void CCellComboBox::ReadItems(const CString& text) {
    // Example: "b\na\nb\nc" gives b, a, b, c; item 2 matches "b" ignoring case, so the first line
    // is dropped, leaving a, b, c with selection 1. Text without '\n' is one item and no
    // selection; a trailing '\n' adds an empty last item.
    for (int start = 0;;) {
        const int end = text.Find(L'\n', start);
        if (end < 0) {
            m_arrItems.Add(text.Mid(start));
            break;
        }
        m_arrItems.Add(text.Mid(start, end - start));
        start = end + 1;
    }
    m_nCurSel = -1;
    for (int i = 1; i < GetItemCount(); ++i) {
        if (m_arrItems[i].CompareNoCase(m_arrItems[0]) == 0) {
            m_arrItems.RemoveAt(0);
            m_nCurSel = i - 1;
            break;
        }
    }
    // No repeated first line means selection -1 and empty text.
    m_strText = m_nCurSel >= 0 ? m_arrItems[m_nCurSel] : CString();
}

BOOL CCellComboBox::SetCurSel(int index) {
    if (!SetSelection(index)) return FALSE;
    CalcTextRect();
    ::InvalidateRect(m_hOwner, nullptr, TRUE);
    if (CConfigListCtrl* grid = CConfigListCtrl::FromGridHandle(m_hOwner)) grid->UpdateCellText(this, m_strText);
    return TRUE;
}

BOOL CCellComboBox::SetSelection(int index) {
    if (index < 0 || index >= GetItemCount()) return FALSE;
    m_nCurSel = index;
    m_strText = m_arrItems[index];
    return TRUE;
}

int CCellComboBox::MeasureWidth() { return TextWidthInCellFont(m_strText) + m_nButtonWidth; }

BOOL CCellComboBox::OnMouseMove(UINT, CPoint point) {
    TrackDropButtonPress(point);
    return TRUE;
}

void CCellComboBox::SyncPopupSelection() { static_cast<CPopUpScrollList*>(m_pPopup)->SyncSelection(); }

// Rows as tall as the grid window's own font writes an "M".
void CCellComboBox::CalcPopupRect(RECT* out, BOOL below) {
    *out = m_rcCell;
    CClientDC dc(CWnd::FromHandle(m_hOwner));
    const int rowHeight = dc.GetTextExtent(CString(L"M")).cy;
    // Example: row height 16, six visible rows and ten items give 96 pixels plus two borders; with
    // no items the height is one scroll thumb.
    const int rows = std::min(m_nVisibleRows, GetItemCount());
    const int height = GetItemCount() == 0 ? ::GetSystemMetrics(SM_CYVTHUMB)
                                           : rowHeight * rows + 2 * ::GetSystemMetrics(SM_CYBORDER);
    // Below, the popup starts at the cell's bottom; above, it ends at the cell's top.
    if (below) {
        out->top = out->bottom;
        out->bottom += height;
    } else {
        out->bottom = out->top;
        out->top -= height;
    }
}

void CCellComboBox::Draw(CDC* dc, RECT* cell, UINT itemState) {
    const int saved = dc->SaveDC();
    const BOOL disabled = IsDrawnDisabled();
    dc->FillSolidRect(cell, ::GetSysColor(disabled ? COLOR_BTNFACE : COLOR_WINDOW));
    CRect text(*cell);
    text.DeflateRect(::GetSystemMetrics(SM_CXFIXEDFRAME), ::GetSystemMetrics(SM_CYFIXEDFRAME));
    // Leaves room at the right for the drop button, which the base draws over the cell afterwards.
    text.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    SelectDrawFont(dc);
    DrawItemText(dc, &text, m_strText, FALSE, disabled);
    CCellDropDown::Draw(dc, cell, itemState);
    dc->RestoreDC(saved);
}

// The third flag is not used in this version of the drawing.
void CCellComboBox::DrawItemText(CDC* dc, RECT* rect, const CString& text, BOOL, BOOL disabled) {
    dc->SetTextColor(::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    dc->DrawText(text, rect, DT_LEFT | DT_BOTTOM | DT_END_ELLIPSIS);
}
