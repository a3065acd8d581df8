/*
 * Checks CListCtrl in the report-style, owner-drawn, headerless, single-selection shape of the
 * settings grid. Before each test, ListFixture creates the list on a TestHost and gives it three
 * 100-pixel columns. AddRows fills rows cell by cell. ForceMeasure makes the list take its
 * 31-pixel row height, which the geometry tests need before they read rectangles or hit-test.
 * OwnerDrawnList answers measurement itself and records which rows it was asked to draw. The last
 * test checks that GetHeaderCtrl hands back the object that subclassed the header.
 */
#include <set>
#include <vector>
#include "tests/framework/TestHost.h"

namespace {

const DWORD kGridStyle = LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_SINGLESEL;
// The owner-drawn height of every row. The hit test below places its point using this value.
const UINT kRowHeight = 31;

// An owner-drawn list as the settings grid is one: rows of its own height,
// painted by the list object itself.
class OwnerDrawnList : public CListCtrl {
public:
    void MeasureItem(LPMEASUREITEMSTRUCT item) override { item->itemHeight = kRowHeight; }
    // Records only the row index. Nothing is painted, because the test checks only which rows were
    // requested.
    void DrawItem(LPDRAWITEMSTRUCT item) override { drawnRows.insert(item->itemID); }
    std::set<UINT> drawnRows;
};

class ConfigHeader : public CHeaderCtrl {};

class ListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The host adds WS_CHILD and WS_VISIBLE to this style, and 1201 is the control ID.
        ASSERT_TRUE(host.Add(list, WC_LISTVIEWW, kGridStyle, CRect(0, 0, 400, 300), 1201));
        const int formats[] = {LVCFMT_CENTER, LVCFMT_LEFT, LVCFMT_CENTER};
        for (int column = 0; column < 3; ++column) {
            // Each insertion must return its own index. The width is then set to 100, so the
            // columns span x 0–100, 100–200 and 200–300.
            ASSERT_EQ(column, list.InsertColumn(column, L"", formats[column], -1, -1));
            list.SetColumnWidth(column, 100);
        }
    }

    void AddRows(const std::vector<std::vector<const wchar_t*>>& rows) {
        for (const auto& row : rows) {
            int index = list.GetItemCount();
            // Each row is appended at the current end, so InsertItem must return exactly that
            // index. Columns past a row's own length are left unset.
            ASSERT_EQ(index, list.InsertItem(LVIF_TEXT, index, row[0], 0, 0, 0, 0));
            for (int column = 1; column < static_cast<int>(row.size()); ++column)
                ASSERT_TRUE(list.SetItem(index, column, LVIF_TEXT, row[column], 0, 0, 0, 0));
        }
    }

    // Makes the list ask its parent for the row height again.
    void ForceMeasure() {
        CRect window;
        list.GetWindowRect(&window);
        // The WINDOWPOS carries the list's current size with no move, so sending it changes
        // nothing but the row measurement.
        WINDOWPOS position = {list.m_hWnd, nullptr, 0, 0, window.Width(), window.Height(),
                              SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER};
        list.SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    }

    TestHost host;
    OwnerDrawnList list;
};

}  // namespace

TEST_F(ListFixture, ItemsAndSubItemsReadBackAsWritten) {
    // 700 characters, to show that GetItemText returns long text whole.
    const CString longText(L'w', 700);
    AddRows({{L"?", L"VOX Phone", L"1Disable"}, {L"?", L"Audio Boost", L""}, {L"", longText, L"Élevé"}});
    list.SetItemText(1, 2, L"0Enable");
    struct Cell { int row; int column; CString text; };
    // Row 3 does not exist and column 5 does not either, so both cells must read back as empty
    // rather than fail.
    const Cell cells[] = {
        {0, 0, L"?"}, {0, 1, L"VOX Phone"}, {0, 2, L"1Disable"},
        {1, 1, L"Audio Boost"}, {1, 2, L"0Enable"},
        {2, 0, L""}, {2, 1, longText}, {2, 2, L"Élevé"},
        {3, 0, L""}, {0, 5, L""},
    };
    EXPECT_EQ(3, list.GetItemCount());
    for (const Cell& c : cells) EXPECT_EQ(c.text, list.GetItemText(c.row, c.column)) << c.row << "," << c.column;

    EXPECT_EQ(3, list.GetHeaderCtrl()->GetItemCount());
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(0, list.GetItemCount());
}

TEST_F(ListFixture, OwnerDrawnRowsAreMeasuredAndDrawnByTheListObject) {
    AddRows({{L"a", L"b", L"c"}, {L"d", L"e", L"f"}, {L"g", L"h", L"i"}});
    // Without this the rectangle would not yet reflect the 31-pixel height.
    ForceMeasure();
    CRect row;
    ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_BOUNDS));
    EXPECT_EQ(static_cast<int>(kRowHeight), row.Height());

    list.drawnRows.clear();
    Surface screen(400, 300, RGB(255, 255, 255));
    // All three rows fit in 300 pixels (3 × 31 = 93), so printing the client area must request
    // DrawItem for rows 0, 1 and 2.
    TestHost::PrintClient(list, screen.dc);
    EXPECT_EQ((std::set<UINT>{0, 1, 2}), list.drawnRows);
}

TEST_F(ListFixture, SubItemHitTestFindsTheCellUnderAPoint) {
    AddRows({{L"a", L"b", L"c"}, {L"d", L"e", L"f"}});
    ForceMeasure();
    struct Cell { int row; int column; };
    for (const Cell& c : {Cell{0, 0}, Cell{0, 2}, Cell{1, 1}, Cell{1, 2}}) {
        CRect cell;
        // The centre of each cell's label rectangle must hit-test back to that same row and
        // column.
        ASSERT_TRUE(list.GetSubItemRect(c.row, c.column, LVIR_LABEL, cell));
        LVHITTESTINFO hit = {};
        hit.pt = cell.CenterPoint();
        EXPECT_EQ(c.row, list.SubItemHitTest(&hit));
        EXPECT_EQ(c.row, hit.iItem);
        EXPECT_EQ(c.column, hit.iSubItem);
    }
    LVHITTESTINFO below = {};
    // y = 3 × 31 + 20 = 113, while only two rows were added, so the point is below every row and
    // the hit test gives -1.
    below.pt = CPoint(50, 3 * kRowHeight + 20);
    EXPECT_EQ(-1, list.SubItemHitTest(&below));
}

TEST_F(ListFixture, ItemStatesAreSetPerItemOrForAll) {
    AddRows({{L"a"}, {L"b"}, {L"c"}});
    const UINT both = LVIS_SELECTED | LVIS_FOCUSED;
    // Sets both selected and focused on item 1 only, which leaves item 0 clear.
    list.SetItemState(1, both, both);
    EXPECT_EQ(both, list.GetItemState(1, both));
    EXPECT_EQ(0u, list.GetItemState(0, both));
    // Item -1 applies the change to every item, so both bits are cleared on all three.
    list.SetItemState(-1, 0, both);
    for (int item = 0; item < 3; ++item) EXPECT_EQ(0u, list.GetItemState(item, both)) << item;
}

TEST_F(ListFixture, TheHeaderIsTheObjectThatSubclassedIt) {
    CHeaderCtrl* standIn = list.GetHeaderCtrl();
    ASSERT_NE(nullptr, standIn);
    EXPECT_EQ(standIn, list.GetHeaderCtrl());
    HWND header = standIn->m_hWnd;

    ConfigHeader own;
    ASSERT_TRUE(own.SubclassWindow(header));
    EXPECT_EQ(&own, list.GetHeaderCtrl());
    own.UnsubclassWindow();
    EXPECT_TRUE(::IsWindow(header));
}
