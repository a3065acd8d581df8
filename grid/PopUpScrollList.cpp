/*
 * Shows a combo cell's items in a pop-up whose scroll bar position is the index of the first shown
 * item, so the bar's range and page hold all scrolling state. m_nHotRow counts from that first
 * shown row. Scrolling by wheel or bar shifts m_nHotRow by the same amount, so the highlighted
 * item stays put. The keys move it and then clamp it into the shown rows. A press or ClosePopup
 * reports the hot item as a choice, or a cancel when there is none.
 */
#include "grid/PopUpScrollList.h"
#include "grid/CellComboBox.h"
#include <algorithm>

IMPLEMENT_DYNAMIC(CPopUpScrollList, CListCtrlCellWnd)

BEGIN_MESSAGE_MAP(CPopUpScrollList, CListCtrlCellWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

int Metric(int index) { return ::GetSystemMetrics(index); }

}  // namespace

BOOL CPopUpScrollList::CreatePopup(HWND owner, CCellDropDown* cell) {
    const wchar_t* windowClass = AfxRegisterWndClass(CS_SAVEBITS | CS_PARENTDC | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW,
                                                     nullptr, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), nullptr);
    m_hOwner = owner;
    // The pop-up is owned by the grid's parent and starts hidden at zero size; m_hOwner is set
    // first so the grid is known once the window exists.
    if (!CreateEx(0, windowClass, L"", WS_POPUP, 0, 0, 0, 0, ::GetParent(owner), nullptr)) return FALSE;
    // A cell that is not a CCellComboBox leaves m_pCombo null; ItemCount and VisibleRows then give
    // 0, so no item is painted.
    m_pCombo = dynamic_cast<CCellComboBox*>(cell);
    if (!m_wndScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, CRect(), this, 0)) return FALSE;
    InitScrollBar();
    return TRUE;
}

int CPopUpScrollList::ItemCount() const { return m_pCombo ? m_pCombo->GetItemCount() : 0; }
int CPopUpScrollList::VisibleRows() const { return m_pCombo ? m_pCombo->GetVisibleRows() : 0; }
int CPopUpScrollList::GetShownRowCount() const { return std::min(ItemCount(), VisibleRows()); }

void CPopUpScrollList::InitScrollBar() {
    // Top positions run from 0 to ItemCount minus the page: 10 items with 4 visible rows allow top
    // items 0 to 6.
    SCROLLINFO info = {sizeof(info), SIF_ALL, 0, ItemCount() - 1, static_cast<UINT>(VisibleRows()), 0, 0};
    m_wndScrollBar.SetScrollInfo(&info, TRUE);
    // The scroll bar shows exactly when the list holds more than it shows.
    m_wndScrollBar.ShowWindow(VisibleRows() < ItemCount() ? SW_SHOW : SW_HIDE);
}

CRect CPopUpScrollList::InnerRect() const {
    CRect inner;
    GetClientRect(&inner);
    inner.DeflateRect(Metric(SM_CXBORDER), Metric(SM_CYBORDER));
    return inner;
}

int CPopUpScrollList::RowHeight(const CRect& inner) const {
    const int rows = GetShownRowCount();
    // Shown rows split the inner height evenly, so 80 pixels over 4 rows gives 20 each; with no
    // shown rows the height comes from the scroll-thumb metric.
    return rows ? inner.Height() / rows : Metric(SM_CYVTHUMB) - 2 * Metric(SM_CYBORDER);
}

int CPopUpScrollList::GetHotItem() const {
    // Example: top item 6 and hot row 2 give item 8; a hot row outside the shown rows or past the
    // last item gives -1.
    const int item = GetTopItem() + m_nHotRow;
    return m_nHotRow >= 0 && m_nHotRow < GetShownRowCount() && item < ItemCount() ? item : -1;
}

void CPopUpScrollList::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CPen frame(PS_SOLID, 0, RGB(0, 0, 0));
    dc.SelectStockObject(HOLLOW_BRUSH);
    dc.SelectObject(&frame);
    dc.Rectangle(&client);
    const CRect inner = InnerRect();
    const BOOL scrolls = VisibleRows() < ItemCount();
    // On each paint the bar is placed down the right edge of the inner rectangle, and the rows are
    // narrowed by its width.
    if (scrolls)
        m_wndScrollBar.SetWindowPos(nullptr, inner.right - Metric(SM_CXVSCROLL), inner.top, Metric(SM_CXVSCROLL),
                                    inner.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    const LOGFONTW description = CellFontDescription();
    CFont font;
    font.CreateFontIndirect(&description);
    dc.SelectObject(&font);
    const int rows = GetShownRowCount();
    const int rowHeight = RowHeight(inner);
    dc.SetBkMode(TRANSPARENT);
    CBrush normal(::GetSysColor(COLOR_WINDOW)), hot(::GetSysColor(COLOR_HIGHLIGHT));
    CRect row(inner.left, inner.top, inner.right - (scrolls ? Metric(SM_CXVSCROLL) : 0), inner.top + rowHeight);
    if (rows == 0) dc.FillRect(&row, &normal);
    const int top = GetTopItem();
    // The hot row is filled with the highlight brush and its text is drawn as highlighted.
    for (int i = 0; i < rows && top + i < ItemCount(); ++i) {
        dc.FillRect(&row, i == m_nHotRow ? &hot : &normal);
        CRect text(row);
        text.DeflateRect(Metric(SM_CXFIXEDFRAME), 0);
        text.top += Metric(SM_CYBORDER);
        m_pCombo->DrawItemText(&dc, &text, m_pCombo->GetItem(top + i), i == m_nHotRow, FALSE);
        row.OffsetRect(0, rowHeight);
    }
}

void CPopUpScrollList::OnMouseMove(UINT, CPoint point) {
    m_pCombo->TrackDropButtonPress(point);
    const CRect inner = InnerRect();
    const int rowHeight = RowHeight(inner);
    CRect row(inner.left, inner.top, inner.right - Metric(SM_CXVSCROLL), inner.top + rowHeight);
    // Only the row under the pointer becomes hot, and the list repaints only when that row
    // changes; a pointer over no row keeps the old highlight.
    for (int j = 0; j < GetShownRowCount(); ++j, row.OffsetRect(0, rowHeight)) {
        if (!row.PtInRect(point)) continue;
        if (j != m_nHotRow) {
            m_nHotRow = j;
            Invalidate(FALSE);
        }
        break;
    }
    Default();
}

// The press position is not read: the hot item is the one chosen. Nothing
// of this window is touched after the choice has been told.
void CPopUpScrollList::OnLButtonDown(UINT, CPoint) { ChooseHotItem(); }

void CPopUpScrollList::ChooseHotItem() {
    const int item = GetHotItem();
    if (item < 0) EndAndNotify(CELLN_CANCEL, 0);
    else EndAndNotify(CELLN_SELECT, item);
}

BOOL CPopUpScrollList::OnMouseWheel(UINT, short delta, CPoint) {
    const int wanted = GetTopItem() + (delta > 0 ? -1 : delta < 0 ? 1 : 0);
    SetTopItem(wanted);
    // The same item stays highlighted unless the list could not scroll.
    if (GetTopItem() == wanted) m_nHotRow += delta / WHEEL_DELTA;
    Invalidate(FALSE);
    return TRUE;
}

void CPopUpScrollList::OnVScroll(UINT code, UINT, CScrollBar*) {
    SCROLLINFO info = {sizeof(info), SIF_ALL};
    m_wndScrollBar.GetScrollInfo(&info, SIF_ALL);
    const int old = info.nPos;
    switch (code) {
    case SB_LINEUP: info.nPos -= 1; break;
    case SB_LINEDOWN: info.nPos += 1; break;
    case SB_PAGEUP: info.nPos -= VisibleRows(); break;
    case SB_PAGEDOWN: info.nPos += VisibleRows(); break;
    case SB_THUMBTRACK: info.nPos = info.nTrackPos; break;
    default: break;
    }
    info.fMask = SIF_POS;
    m_wndScrollBar.SetScrollInfo(&info, TRUE);
    // The scroll bar clamps the position to its range, so the hot row moves by the distance
    // actually scrolled and the same item stays highlighted.
    m_nHotRow += old - GetTopItem();
    Invalidate(FALSE);
    Default();
}

void CPopUpScrollList::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    const int rows = VisibleRows();
    int position = GetTopItem();
    switch (key) {
    case VK_PRIOR:
        // Page Up first moves the highlight to the first shown row, and only a press with it
        // already there scrolls a page; Page Down works the same at the last row.
        if (m_nHotRow != 0) m_nHotRow = 0;
        else position -= rows;
        break;
    case VK_NEXT:
        if (m_nHotRow < rows - 1) m_nHotRow = rows - 1;
        else position += rows;
        break;
    case VK_END: position = ItemCount() - rows; break;
    case VK_HOME: position = 0; break;
    case VK_UP:
        if (m_nHotRow != 0) m_nHotRow -= 1;
        else position -= 1;
        break;
    case VK_DOWN:
        if (m_nHotRow < rows - 1) m_nHotRow += 1;
        else position += 1;
        break;
    default: break;
    }
    SetTopItem(std::max(position, 0));
    if (key == VK_PRIOR || key == VK_NEXT || key == VK_END || key == VK_HOME || key == VK_UP || key == VK_DOWN)
        KeepHotRowShown();
    Invalidate(TRUE);
    // Passed on last, so F4, handled by the base class, cancels after the list has been updated.
    CListCtrlCellWnd::OnKeyDown(key, repeat, flags);
}

void CPopUpScrollList::KeepHotRowShown() {
    const int shown = GetShownRowCount();
    m_nHotRow = shown ? std::clamp(m_nHotRow, 0, shown - 1) : -1;
}

void CPopUpScrollList::SyncSelection() {
    const int selected = m_pCombo->GetCurSel();
    const int rows = VisibleRows();
    m_nHotRow = selected;
    if (selected >= rows) {
        // Example: selection 7 with 4 visible rows puts item 4 on top and highlights row 3, which
        // is item 7; no selection (-1) highlights nothing.
        SetTopItem(selected - rows + 1);
        m_nHotRow = rows - 1;
    } else {
        SetTopItem(0);
    }
}
