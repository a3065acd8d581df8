/*
 * Implements an owner-drawn list control that hosts cell objects. It keeps them in m_mapCells by
 * cell key and in m_setKeys for ordered walks and Tab order, owns them and deletes them. Only the
 * active cell receives the forwarded mouse, key, timer and scroll messages. Its TRUE return lets
 * the list's own handling run as well. Presses and list choices are reported to m_pReaction.
 * Open-list changes reach m_pPopupHost, which keeps the press filter in step. Rows and columns
 * must be inserted through InsertRow and InsertGridColumn, so that cell keys move with the list's
 * items.
 */
#include "grid/ConfigListCtrl.h"
#include "grid/ListCtrlCellWnd.h"
#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CConfigListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CConfigListCtrl, CListCtrl)
    ON_WM_CHAR()
    ON_WM_HSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_SETFOCUS()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_CELL_NOTIFY, OnCellNotify)
    ON_MESSAGE(WM_ENABLE, OnEnable)
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

int Metric(int index) { return ::GetSystemMetrics(index); }

}  // namespace

// The host may be going away too: it hears nothing of the cells' removal.
CConfigListCtrl::~CConfigListCtrl() {
    // A cell's Deactivate can reach SetHostPopupFlag; with the host pointer cleared, the call ends
    // there.
    m_pReaction = nullptr;
    m_pPopupHost = nullptr;
    RemoveAllCells();
}

CConfigListCtrl* CConfigListCtrl::FromGridHandle(HWND grid) {
    // Null for a window with no permanent MFC object or one that is not a CConfigListCtrl.
    return DYNAMIC_DOWNCAST(CConfigListCtrl, CWnd::FromHandlePermanent(grid));
}

void CConfigListCtrl::SetHostPopupFlag(HWND grid, BOOL open) {
    CConfigListCtrl* owner = FromGridHandle(grid);
    // Does nothing when the handle is not a grid or the grid has no host.
    if (owner && owner->m_pPopupHost) owner->m_pPopupHost->SetCellPopupOpen(open);
}

// The row height is asked for once more here, before any row exists: a list
// that learns it only at its first painted row keeps the scroll range of the
// old height until rows are added again.
void CConfigListCtrl::PreSubclassWindow() {
    // Subclassing the header routes its messages through CConfigHeaderCtrl.
    if (HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER))) m_wndHeader.SubclassWindow(header);
    // Cells receive the address of m_bEnabled, so they all see later enable changes.
    m_bEnabled = IsWindowEnabled();
    ForceMeasureItem();
    CListCtrl::PreSubclassWindow();
}

// ---- cells ----

BOOL CConfigListCtrl::SetCellCtrl(WORD row, WORD col, CCellCtrl* cell, LPCWSTR text) {
    // A cell already in that place is deleted, and the grid takes ownership of the new one.
    RemoveCell(row, col);
    const DWORD key = MakeCellKey(row, col);
    m_mapCells.SetAt(key, cell);
    m_setKeys.insert(key);
    cell->Init(m_hWnd, &m_bEnabled, text);
    // The list item's text mirrors the cell's text.
    return SetCellText(row, col, cell->GetText());
}

BOOL CConfigListCtrl::SetItem(int row, int col, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask,
                              LPARAM lParam) {
    // Any direct item change at that place drops its cell first.
    RemoveCell(static_cast<WORD>(row), static_cast<WORD>(col));
    return CListCtrl::SetItem(row, col, mask, text, image, state, stateMask, lParam);
}

BOOL CConfigListCtrl::SetCellText(int row, int col, LPCWSTR text) {
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = col;
    // A null text is written as an empty string.
    item.pszText = const_cast<LPWSTR>(text ? text : L"");
    return static_cast<BOOL>(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

void CConfigListCtrl::RemoveCell(WORD row, WORD col) {
    SetCellText(row, col, L"");
    CCellCtrl* cell = nullptr;
    if (LookupCell(row, col, cell)) RemoveCellEntry(MakeCellKey(row, col), cell);
}

void CConfigListCtrl::RemoveCellEntry(DWORD key, CCellCtrl* cell) {
    m_mapCells.RemoveKey(key);
    // The cell is deactivated before it is deleted, so m_pActiveCell never points to a freed cell.
    if (cell == m_pActiveCell) DeactivateCell();
    delete cell;
    m_setKeys.erase(key);
}

void CConfigListCtrl::RemoveAllCells() {
    ForEachCell([](CConfigListCtrl& grid, DWORD key, CCellCtrl* cell) { grid.RemoveCellEntry(key, cell); });
}

void CConfigListCtrl::ForEachCell(const std::function<void(CConfigListCtrl&, DWORD, CCellCtrl*)>& callback) {
    // The keys are copied first, so the callback may erase entries from m_setKeys while the walk
    // goes on.
    const std::vector<DWORD> keys(m_setKeys.begin(), m_setKeys.end());
    for (DWORD key : keys) {
        CCellCtrl* cell = nullptr;
        if (m_mapCells.Lookup(key, cell)) callback(*this, key, cell);
    }
}

CCellCtrl* CConfigListCtrl::GetCellCtrl(WORD row, WORD col) const {
    CCellCtrl* cell = nullptr;
    return LookupCell(row, col, cell) ? cell : nullptr;
}

BOOL CConfigListCtrl::LookupCell(WORD row, WORD col, CCellCtrl*& out) const {
    return m_mapCells.Lookup(MakeCellKey(row, col), out);
}

void CConfigListCtrl::DisableCell(WORD row, WORD col, BOOL disable) {
    CCellCtrl* cell = GetCellCtrl(row, col);
    if (!cell) return;
    if (disable) cell->SetStyleBits(CELLSTYLE_DISABLED);
    else cell->ClearStyleBits(CELLSTYLE_DISABLED);
    const CRect rect = CellRect(MakeCellKey(row, col));
    InvalidateRect(&rect, FALSE);
}

void CConfigListCtrl::UpdateCellText(CCellCtrl* cell, const CString& text) {
    // Finds the cell's place by searching for its pointer through every key.
    for (DWORD key : m_setKeys) {
        CCellCtrl* found = nullptr;
        if (m_mapCells.Lookup(key, found) && found == cell) {
            SetCellText(CellKeyRow(key), CellKeyColumn(key), text);
            return;
        }
    }
}

// ---- rows and columns ----

void CConfigListCtrl::MoveCells(const std::function<DWORD(DWORD)>& newKeyOf) {
    // All new keys are collected before either container is cleared, so a moved key cannot
    // overwrite a cell that has not moved yet.
    std::vector<std::pair<DWORD, CCellCtrl*>> moved;
    for (DWORD key : m_setKeys) {
        CCellCtrl* cell = nullptr;
        m_mapCells.Lookup(key, cell);
        moved.emplace_back(newKeyOf(key), cell);
    }
    m_mapCells.RemoveAll();
    m_setKeys.clear();
    for (const auto& [key, cell] : moved) {
        m_mapCells.SetAt(key, cell);
        m_setKeys.insert(key);
    }
}

void CConfigListCtrl::ShiftCellsForInsertedRow(WORD row) {
    MoveCells([row](DWORD key) {
        // Inserting at row 2 moves a cell at (2,0) to (3,0); a cell at (1,0) stays where it is.
        return CellKeyRow(key) >= row ? MakeCellKey(static_cast<WORD>(CellKeyRow(key) + 1), static_cast<WORD>(CellKeyColumn(key)))
                                      : key;
    });
}

void CConfigListCtrl::ShiftCellsForInsertedColumn(WORD col) {
    MoveCells([col](DWORD key) {
        return CellKeyColumn(key) >= col ? MakeCellKey(static_cast<WORD>(CellKeyRow(key)), static_cast<WORD>(CellKeyColumn(key) + 1))
                                         : key;
    });
}

// The list control does not move the texts of a new first column itself.
void CConfigListCtrl::ShiftColumnTexts(int col) {
    // Only an insert at column 0 moves texts.
    if (col != 0) return;
    const int columns = ColumnCount();
    // Copies from the last column down to column 1, each taking its left neighbour's text. With
    // three columns, column 2 takes column 1, then column 1 takes column 0, and column 0 is
    // cleared.
    for (int c = columns - 1; c >= 1; --c)
        for (int row = 0; row < GetItemCount(); ++row) SetCellText(row, c, GetItemText(row, c - 1));
    if (columns > 1)
        for (int row = 0; row < GetItemCount(); ++row) SetCellText(row, 0, L"");
}

int CConfigListCtrl::InsertGridColumn(int col, LPCWSTR heading, int format, int width, int subItem) {
    // Cell keys move before the list inserts, and texts move after it.
    ShiftCellsForInsertedColumn(static_cast<WORD>(col));
    const int inserted = InsertColumn(col, heading, format, width, subItem);
    ShiftColumnTexts(col);
    return inserted;
}

int CConfigListCtrl::InsertRow(int row, LPCWSTR text) {
    // Cells at or below the row move down before the list inserts the item.
    ShiftCellsForInsertedRow(static_cast<WORD>(row));
    return InsertItem(LVIF_TEXT, row, text, 0, 0, 0, 0);
}

void CConfigListCtrl::DeleteAllRows() {
    // Cells are deleted before the items they sit on.
    RemoveAllCells();
    SendMessage(LVM_DELETEALLITEMS);
}

int CConfigListCtrl::ColumnCount() const {
    CHeaderCtrl* header = GetHeaderCtrl();
    // A list without a header has no columns.
    return header ? header->GetItemCount() : 0;
}

CRect CConfigListCtrl::CellRect(DWORD key) const {
    CRect rect;
    GetSubItemRect(CellKeyRow(key), CellKeyColumn(key), LVIR_LABEL, rect);
    return rect;
}

void CConfigListCtrl::AutoSizeColumn(int col) {
    int width = 0;
    for (int row = 0; row < GetItemCount(); ++row) {
        CCellCtrl* cell = GetCellCtrl(static_cast<WORD>(row), static_cast<WORD>(col));
        // Each row adds either the cell's own width or the item text's width with the extra "i";
        // an empty list gives width 0.
        width = std::max(width, cell ? cell->MeasureWidth() : GetStringWidth(GetItemText(row, col) + L"i"));
    }
    // Column 0 gets one extra edge.
    if (col == 0) width += Metric(SM_CXEDGE);
    SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(col), MAKELPARAM(width, 0));
    // Every cell gets a new rectangle, because the columns to the right move too.
    ForEachCell([](CConfigListCtrl& grid, DWORD key, CCellCtrl* cell) {
        const CRect rect = grid.CellRect(key);
        cell->SetCellRect(&rect);
    });
}

void CConfigListCtrl::RepositionCells() {
    Invalidate(FALSE);
    ForEachCell([](CConfigListCtrl& grid, DWORD key, CCellCtrl* cell) {
        const CRect rect = grid.CellRect(key);
        cell->SetCellRect(&rect);
    });
    // An open list is closed, since its place on screen no longer matches the cell.
    if (m_pActiveCell) m_pActiveCell->ClosePopup();
}

// ---- the active cell ----

void CConfigListCtrl::ActivateCell(DWORD key) {
    CCellCtrl* cell = nullptr;
    // A key with no cell changes nothing.
    if (!m_mapCells.Lookup(key, cell)) return;
    // Index -1 clears the selected and focused states on every row.
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_nActiveRow = CellKeyRow(key);
    m_nActiveCol = CellKeyColumn(key);
    m_pActiveCell = cell;
    cell->Activate();
    SetItemState(m_nActiveRow, LVIS_SELECTED, LVIS_SELECTED | LVIS_FOCUSED);
    const CRect rect = CellRect(key);
    // The rectangle is taken after Activate, and the cell's button and hit areas follow from it.
    cell->SetActiveRect(&rect);
}

void CConfigListCtrl::DeactivateCell() {
    if (m_pActiveCell) m_pActiveCell->Deactivate();
    ClearActive();
}

void CConfigListCtrl::ClearActive() {
    m_nActiveRow = -1;
    m_nActiveCol = -1;
    m_pActiveCell = nullptr;
}

void CConfigListCtrl::RefreshActiveCell() {
    // Needs an active cell; every caller checks for one first.
    InvalidateRect(m_pActiveCell->GetRect(), TRUE);
    SetCellText(m_nActiveRow, m_nActiveCol, m_pActiveCell->GetText());
}

// ---- drawing ----

void CConfigListCtrl::MeasureItem(LPMEASUREITEMSTRUCT item) {
    // Row height is the vertical thumb height plus five edges; for example 17 + 5 × 2 = 27 pixels.
    item->itemHeight = static_cast<UINT>(Metric(SM_CYVTHUMB) + 5 * Metric(SM_CYEDGE));
}

// The list asks for the row height while it is created, before this object
// is attached: make it ask again.
void CConfigListCtrl::ForceMeasureItem() {
    CRect window;
    GetWindowRect(&window);
    WINDOWPOS position = {m_hWnd, nullptr, 0, 0, window.Width(), window.Height(),
                          SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER};
    // The size is unchanged; only the message matters, as it makes the list ask for the row height
    // again.
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

void CConfigListCtrl::DrawItem(LPDRAWITEMSTRUCT item) {
    // Runs once, at the first row painted.
    if (!m_bItemHeightSet) {
        ForceMeasureItem();
        m_bItemHeightSet = TRUE;
    }
    CDC* dc = CDC::FromHandle(item->hDC);
    const int saved = dc->SaveDC();
    const int row = static_cast<int>(item->itemID);
    // Each column is drawn by its cell, or as plain text where there is none.
    for (int col = 0; col < ColumnCount(); ++col) {
        CRect rect;
        GetSubItemRect(row, col, LVIR_LABEL, rect);
        CCellCtrl* cell = GetCellCtrl(static_cast<WORD>(row), static_cast<WORD>(col));
        if (cell) cell->Draw(dc, &rect, item->itemState);
        else DrawDefaultCell(dc, row, col, rect);
    }
    dc->RestoreDC(saved);
}

// Texts start at the top of the cell: the bottom flag has no effect on more than one line.
void CConfigListCtrl::DrawDefaultCell(CDC* dc, int row, int col, const CRect& rect) {
    // The background is greyed while the whole list is disabled.
    dc->FillSolidRect(&rect, ::GetSysColor(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
    dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    CRect text(rect);
    text.top += Metric(SM_CYFIXEDFRAME);
    UINT format = DT_END_ELLIPSIS | DT_BOTTOM;
    // Column 0 is right-aligned when m_bFirstColumnRight is set.
    if (col == 0 && m_bFirstColumnRight) format |= DT_RIGHT;
    dc->DrawText(GetItemText(row, col), &text, format);
}

// ---- message routing to the active cell ----

void CConfigListCtrl::OnChar(UINT ch, UINT repeat, UINT flags) {
    // Characters are dropped while no cell is active.
    if (!m_pActiveCell) return;
    m_pActiveCell->OnChar(ch, repeat, flags);
    RefreshActiveCell();
}

void CConfigListCtrl::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (!m_pActiveCell) {
        Default();
        return;
    }
    // The cell's return value is ignored: while a cell is active, the list's own key handling
    // never runs.
    m_pActiveCell->OnKeyDown(key, repeat, flags);
    // The cell may have been cleared during the handler, so it is checked again.
    if (m_pActiveCell) RefreshActiveCell();
}

void CConfigListCtrl::OnMouseMove(UINT flags, CPoint point) {
    // Like the handlers below, the list's own handling runs when no cell is active or when the
    // cell answers TRUE.
    if (!m_pActiveCell || m_pActiveCell->OnMouseMove(flags, point)) Default();
}

void CConfigListCtrl::OnLButtonUp(UINT flags, CPoint point) {
    if (!m_pActiveCell || m_pActiveCell->OnLButtonUp(flags, point)) Default();
}

void CConfigListCtrl::OnTimer(UINT_PTR id) {
    // A drop-down's follow-up timer answers FALSE, so the list never sees it.
    if (!m_pActiveCell || m_pActiveCell->OnTimer(id)) Default();
}

void CConfigListCtrl::OnHScroll(UINT code, UINT position, CScrollBar* bar) {
    if (!m_pActiveCell || m_pActiveCell->OnHScroll(code, position, bar)) Default();
}

void CConfigListCtrl::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
    if (!m_pActiveCell || m_pActiveCell->OnVScroll(code, position, bar)) Default();
    // The whole list is repainted after a scroll so that cells appear at their new places.
    Invalidate(TRUE);
}

BOOL CConfigListCtrl::OnMouseWheel(UINT flags, short delta, CPoint point) {
    const BOOL runDefault = !m_pActiveCell || m_pActiveCell->OnMouseWheel(flags, delta, point);
    // A wheel turn the cell consumed is reported as handled.
    const BOOL result = runDefault ? static_cast<BOOL>(Default()) : TRUE;
    Invalidate(TRUE);
    return result;
}

// ---- focus and enabling ----

// Key-ups made elsewhere are not seen here: the next Tab counts as a fresh press.
void CConfigListCtrl::OnSetFocus(CWnd*) {
    Default();
    m_bKeyReleased = TRUE;
    // A caret is created at most once while the grid has the focus.
    CreateCellCaret();
}

// The active cell survives the focus moving into its own pop-up list.
void CConfigListCtrl::OnKillFocus(CWnd* newFocus) {
    Default();
    // The cell is deactivated, told of the focus loss and its text mirrored before the active
    // pointer is cleared, because RefreshActiveCell needs that pointer.
    if (m_pActiveCell && !IsInCellPopup(AfxGetSafeHwnd(newFocus))) {
        m_pActiveCell->Deactivate();
        m_pActiveCell->OnKillFocus(newFocus);
        RefreshActiveCell();
        ClearActive();
    }
    DestroyCellCaret();
}

void CConfigListCtrl::CreateCellCaret() {
    if (m_bCaret) return;
    ::CreateCaret(m_hWnd, nullptr, 1, Metric(SM_CYVTHUMB) + 2 * Metric(SM_CYEDGE) - 2 * Metric(SM_CYFIXEDFRAME));
    m_bCaret = TRUE;
}

void CConfigListCtrl::DestroyCellCaret() {
    if (m_bCaret) ::DestroyCaret();
    m_bCaret = FALSE;
}

LRESULT CConfigListCtrl::OnEnable(WPARAM, LPARAM) {
    Default();
    // The default handling runs first, then the flag the cells read is refreshed.
    m_bEnabled = IsWindowEnabled();
    return 0;
}

// ---- press and choice ----

void CConfigListCtrl::OnLButtonDown(UINT flags, CPoint point) {
    BOOL runDefault = TRUE;
    CWnd* focusAfter = nullptr;
    LVHITTESTINFO hit = {};
    hit.pt = point;
    SubItemHitTest(&hit);
    const int row = hit.iItem, col = hit.iSubItem;
    // A press outside any row finds no cell.
    CCellCtrl* cell = row >= 0 ? GetCellCtrl(static_cast<WORD>(row), static_cast<WORD>(col)) : nullptr;
    // A press on a disabled cell, or outside any cell, deactivates the active cell.
    if (cell && !(cell->GetStyle() & CELLSTYLE_DISABLED)) {
        m_nActiveRow = row;
        m_nActiveCol = col;
        // Pressing the active cell again keeps it active without a Deactivate.
        if (m_pActiveCell && m_pActiveCell != cell) m_pActiveCell->Deactivate();
        m_pActiveCell = cell;
        const CRect rect = CellRect(MakeCellKey(static_cast<WORD>(row), static_cast<WORD>(col)));
        // The cell gets its rectangle before its press handler, which may depend on it.
        cell->SetActiveRect(&rect);
        // The grid takes the focus first, so the cell's handler can move it, for example into its
        // list.
        SetFocus();
        runDefault = cell->OnLButtonDown(flags, point);
        focusAfter = GetFocus();
        SetCellText(row, col, cell->GetText());
    } else {
        DeactivateCell();
    }
    if (runDefault) Default();
    // The focus the cell's handler left is restored after the list's default handling.
    if (focusAfter) focusAfter->SetFocus();
    // The host hears of every press on a row, whether on an enabled cell, a disabled one or none.
    if (m_pReaction && row >= 0) m_pReaction->OnGridPress(row, col);
}

// The list choice reaches the host only when the cell took it: a highlight
// or a cancel changes no value. Row and column are read first, as closing
// the list may deactivate the cell.
LRESULT CConfigListCtrl::OnCellNotify(WPARAM code, LPARAM value) {
    // Always answers 1, including when no cell is active.
    if (!m_pActiveCell || m_nActiveRow < 0 || m_nActiveCol < 0) return 1;
    const int row = m_nActiveRow, col = m_nActiveCol;
    const BOOL chosen = m_pActiveCell->OnPopupNotify(code, value);
    if (m_pActiveCell) SetCellText(row, col, m_pActiveCell->GetText());
    // The value is passed on as the chosen item index.
    if (chosen && m_pReaction) m_pReaction->OnGridListChoice(row, col, static_cast<int>(value));
    return 1;
}

// ---- Tab ----

BOOL CConfigListCtrl::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYUP) {
        // Any key-up counts as the release of the last Tab.
        m_bKeyReleased = TRUE;
        return CListCtrl::PreTranslateMessage(msg);
    }
    if (msg->message != WM_KEYDOWN || msg->wParam != VK_TAB) return CListCtrl::PreTranslateMessage(msg);
    // A held Tab repeats without key-ups: it moves on from the active cell.
    if (!m_bKeyReleased) m_bTabCycling = TRUE;
    m_bKeyReleased = FALSE;
    // With no cells, or when HandleTab declines, the Tab goes on to the list's normal processing.
    if (m_setKeys.empty() || !HandleTab(::GetKeyState(VK_SHIFT) < 0)) return CListCtrl::PreTranslateMessage(msg);
    return TRUE;
}

BOOL CConfigListCtrl::HandleTab(BOOL backward) {
    // The cycle ends at the first key going backward and at the last key going forward.
    const DWORD edge = backward ? FirstCellKey(m_setKeys) : LastCellKey(m_setKeys);
    auto skip = [&](DWORD key) { return backward ? SkipDisabledBackward(key) : SkipDisabledForward(key); };
    // The first Tab enters at the first enabled cell, or the last going backward. With keys for
    // rows 0, 1 and 2, forward Tabs activate rows 0, 1 and 2; the next Tab ends the cycle and
    // passes on, and the Tab after that starts again at row 0.
    if (!m_bTabCycling) {
        const DWORD key = skip(backward ? LastCellKey(m_setKeys) : FirstCellKey(m_setKeys));
        // If every cell is disabled, the Tab leaves the grid.
        if (IsCellDisabled(key)) return FALSE;
        m_bTabCycling = TRUE;
        // A cell that a press made active gives way.
        if (m_pActiveCell) m_pActiveCell->Deactivate();
        ActivateCell(key);
        return TRUE;
    }
    // With no active cell while cycling, the cycle ends.
    if (m_pActiveCell) {
        const DWORD active = MakeCellKey(static_cast<WORD>(m_nActiveRow), static_cast<WORD>(m_nActiveCol));
        if (active != edge) {
            const DWORD key = skip(backward ? PrevCellKey(m_setKeys, active) : NextCellKey(m_setKeys, active));
            // Only disabled cells remain in that direction, so the cycle ends.
            if (IsCellDisabled(key)) {
                m_bTabCycling = FALSE;
                return FALSE;
            }
            m_pActiveCell->Deactivate();
            ActivateCell(key);
            return TRUE;
        }
    }
    m_bTabCycling = FALSE;
    return FALSE;
}

BOOL CConfigListCtrl::IsCellDisabled(DWORD key) const {
    CCellCtrl* cell = nullptr;
    return m_mapCells.Lookup(key, cell) && (cell->GetStyle() & CELLSTYLE_DISABLED);
}

DWORD CConfigListCtrl::SkipDisabledForward(DWORD key) const {
    while (IsCellDisabled(key) && key != LastCellKey(m_setKeys)) key = NextCellKey(m_setKeys, key);
    return key;
}

DWORD CConfigListCtrl::SkipDisabledBackward(DWORD key) const {
    while (IsCellDisabled(key) && key != FirstCellKey(m_setKeys)) key = PrevCellKey(m_setKeys, key);
    return key;
}
