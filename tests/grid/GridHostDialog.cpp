/*
 * Builds a test dialog from an empty in-memory template. OnInitDialog then creates a list-view
 * grid and a push button, subclasses the grid into m_grid and wires the dialog as its reaction
 * sink and popup host. Open must run first; Fill then loads rows, and later grid presses and
 * choices flow to React, which records them and then calls m_onReaction. The helpers turn cell
 * rectangles into screen points and find the active cell's visible list.
 */
#include "tests/grid/GridHostDialog.h"
#include "grid/CellDropDown.h"
#include "grid/CellPopupPressFilter.h"
#include "settings/SettingsGridFiller.h"
#include "text/CommonTexts.h"
#include "tests/support/UiDriver.h"

BEGIN_MESSAGE_MAP(GridHostDialog, CDialog)
    ON_BN_CLICKED(kButtonId, OnButtonClicked)
END_MESSAGE_MAP()

namespace {

// An owner-drawn report view with no column header; the header test removes LVS_NOCOLUMNHEADER to
// show it.
constexpr DWORD kGridStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_ALIGNLEFT |
                             LVS_NOCOLUMNHEADER;
// The three columns fit beside the grid's vertical scroll bar.
constexpr int kColumnWidths[] = {30, 220, 210};

// An empty dialog template: the controls are made in OnInitDialog.
struct EmptyTemplate {
    // Win32 reads a DLGTEMPLATE followed by menu, class and title arrays. Each zero WORD means no
    // menu, the default dialog class and an empty title, and with cdit 0 there are no items.
    DLGTEMPLATE header;
    WORD menu = 0, windowClass = 0, title = 0;
};

}  // namespace

bool GridHostDialog::Open(POINT origin, const settings::ResolvedGridRows& rows) {
    // Position and size are zero here; Open moves the window, and OnInitDialog sizes it to 540 by
    // 330.
    static EmptyTemplate blank = {{WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 0, 0, 0}};
    // Creates the dialog modelessly with this object as the creation parameter; if creation fails,
    // Open returns false before filling anything.
    if (!::CreateDialogIndirectParamW(AfxGetInstanceHandle(), &blank.header, nullptr, &CDialog::DialogProc,
                                      reinterpret_cast<LPARAM>(this)))
        return false;
    SetWindowPos(nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Fill(rows);
    // Open's result is BringToFront's, which the mouse-driven tests check before they click.
    return ui::BringToFront(m_hWnd);
}

BOOL GridHostDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(L"Settings grid");
    MoveWindow(0, 0, 540, 330);
    CRect client;
    GetClientRect(&client);
    // The grid is 484 wide, holding the column widths 30 + 220 + 210 = 460 plus the scroll bar.
    // Its bottom stops 50 above the client bottom to leave room for the button, which spans bottom
    // - 38 to bottom - 12.
    const CRect gridRect(10, 10, 10 + 484, client.bottom - 50);
    ::CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"", kGridStyle, gridRect.left, gridRect.top, gridRect.Width(),
                      gridRect.Height(), m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kGridId)),
                      AfxGetInstanceHandle(), nullptr);
    m_button.CreateEx(0, L"BUTTON", L"Host button", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                      CRect(10, client.bottom - 38, 130, client.bottom - 12), this, kButtonId);
    // The list view is created with the raw API and then subclassed, so m_grid takes over an
    // existing window with kGridId; the reaction and popup hooks are set here, before Open calls
    // Fill.
    m_grid.SubclassDlgItem(kGridId, this);
    m_grid.SetReaction(this);
    m_grid.SetPopupHost(this);
    AddColumns();
    return TRUE;
}

// As a page inserts its columns: cells and texts move with each new column.
void GridHostDialog::AddColumns() {
    const int formats[] = {LVCFMT_CENTER, LVCFMT_LEFT, LVCFMT_CENTER};
    for (int column = 0; column < 3; ++column) {
        // Cells are shifted before each column is inserted and texts after it; each of the three
        // columns takes its format and width from the arrays at the same index.
        m_grid.ShiftCellsForInsertedColumn(static_cast<WORD>(column));
        m_grid.InsertColumn(column, L"", formats[column], -1, -1);
        m_grid.ShiftColumnTexts(column);
        m_grid.SetColumnWidth(column, kColumnWidths[column]);
    }
}

void GridHostDialog::Fill(const settings::ResolvedGridRows& rows, int uiLanguage) {
    settings::FillSettingsGrid(m_grid, rows, GetEnableText(uiLanguage), GetDisableText(uiLanguage));
}

BOOL GridHostDialog::PreTranslateMessage(MSG* msg) {
    // The filter runs before the dialog's own processing, and a true result consumes the message;
    // this is how a press outside an open list only closes it.
    if (FilterPressWhileCellPopupOpen(msg, m_bCellPopupOpen, m_grid)) return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void GridHostDialog::React(const Reaction& reaction) {
    // The reaction is recorded before m_onReaction runs, so a callback that refills the grid still
    // leaves the press or choice in m_reactions.
    m_reactions.push_back(reaction);
    if (m_onReaction) m_onReaction();
}

POINT GridHostDialog::CellPoint(int row, int column, double across) const {
    CRect rect;
    m_grid.GetSubItemRect(row, column, LVIR_LABEL, rect);
    // x is a fraction of the label width: a label 200 wide starting at 40, with across 0.25, gives
    // 90. y is the vertical middle, and the point is converted to screen coordinates for the ui
    // helpers.
    POINT point = {rect.left + static_cast<LONG>(rect.Width() * across), rect.top + rect.Height() / 2};
    m_grid.ClientToScreen(&point);
    return point;
}

POINT GridHostDialog::CellCentre(int row, int column) const { return CellPoint(row, column, 0.5); }

CPopUpScrollList* GridHostDialog::OpenList() const {
    auto* cell = dynamic_cast<CCellDropDown*>(m_grid.GetActiveCell());
    // Returns nullptr when no cell is active, the active cell is not a drop-down, it has no popup,
    // or the popup is hidden; a list hidden by a scroll therefore counts as closed.
    if (!cell || !cell->GetPopup() || !cell->GetPopup()->IsWindowVisible()) return nullptr;
    return DYNAMIC_DOWNCAST(CPopUpScrollList, cell->GetPopup());
}

settings::ResolvedGridRows FixtureRows() {
    using settings::GridCellKind;
    // Ten items joined by newlines; the row that uses them selects index 8, "Level 9".
    const CString levels = L"Level 1\nLevel 2\nLevel 3\nLevel 4\nLevel 5\nLevel 6\nLevel 7\nLevel 8\nLevel 9\nLevel 10";
    return {
        {L"VOX Phone", GridCellKind::Check, L"0"},
        {L"Sidetone", GridCellKind::Check, L"1"},
        {L"Audio Boost", GridCellKind::Check, L"0", -1, true, true},
        {L"Motion Sensor Sensitivity", GridCellKind::List, L"Disable\nLow\nHigh", 1},
        {L"Intercom Overlay Sensitivity", GridCellKind::List, levels, 8},
        {L"Equalizer", GridCellKind::List, L"Off\nBalance\nBass Boost\nMid Boost\nTreble Boost", 0, false, false, false},
        {L"Speaker", GridCellKind::List, L"Basic Speakers\nPartner Speakers", 0, true, true},
        {L"Eight-way Intercom", GridCellKind::Check, L"1", -1, false, false, true, false},
        {L"Smart Volume Control", GridCellKind::List, L"Disable\nLow\nMedium\nHigh", 2},
        {L"Noise Control", GridCellKind::Check, L"0"},
    };
}
