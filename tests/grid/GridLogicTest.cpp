/*
 * Tests the grid control's cell-key helpers and a host dialog's grid. The grid is filled from
 * fixture rows and checked for the texts and cell controls it shows, and for how cells and texts
 * move when rows or columns shift. The tests also cover replacing and removing cells, greying, and
 * how list and check cells read the text they are given. GridFixture opens a fresh host before
 * each test and destroys its window after, so each TEST_F starts from the same ten rows.
 */
#include <gtest/gtest.h>
#include "grid/CellCheckBox.h"
#include "grid/CellComboBox.h"
#include "grid/CellKey.h"
#include "grid/CellPushButton.h"
#include "tests/grid/GridHostDialog.h"

namespace {

// Row and column are narrowed to WORD, so values above 65535 wrap before the key is made.
CELL_KEY Key(int row, int column) { return MakeCellKey(static_cast<WORD>(row), static_cast<WORD>(column)); }

// The set is built out of order; First and Last show that keys sort by row, then by column.
TEST(CellKeys, WalkAndShiftInRowOrder) {
    const CellKeySet keys = {Key(1, 2), Key(0, 2), Key(1, 0), Key(0, 0)};
    EXPECT_EQ(Key(0, 0), FirstCellKey(keys));
    EXPECT_EQ(Key(1, 2), LastCellKey(keys));
    struct Case { const char* what; DWORD got; DWORD expected; };
    // Next of a key missing from the set gives kNoCellKey, but Previous of a missing key such as
    // (5,5) gives the last key below it, here (1,2).
    const Case cases[] = {
        {"next in the row", NextCellKey(keys, Key(0, 0)), Key(0, 2)},
        {"next across rows", NextCellKey(keys, Key(0, 2)), Key(1, 0)},
        {"next after the last", NextCellKey(keys, Key(1, 2)), kNoCellKey},
        {"next of a key not in the set", NextCellKey(keys, Key(0, 1)), kNoCellKey},
        {"previous across rows", PrevCellKey(keys, Key(1, 0)), Key(0, 2)},
        {"previous before the first", PrevCellKey(keys, Key(0, 0)), kNoCellKey},
        {"previous of a key not in the set", PrevCellKey(keys, Key(5, 5)), Key(1, 2)},
        {"previous in an empty set", PrevCellKey(CellKeySet(), Key(0, 0)), kNoCellKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, c.got);
    }
    CellKeySet rows = keys;
    // Shifting rows from 1 moves every key at row 1 or below down one: (1,0) and (1,2) become
    // (2,0) and (2,2), while row 0 stays.
    ShiftKeySetRows(rows, 1);
    EXPECT_EQ((CellKeySet{Key(0, 0), Key(0, 2), Key(2, 0), Key(2, 2)}), rows);
    CellKeySet columns = keys;
    // Only keys at column 1 or beyond move, so column 2 becomes 3 and column 0 stays.
    ShiftKeySetColumns(columns, 1);
    EXPECT_EQ((CellKeySet{Key(0, 0), Key(0, 3), Key(1, 0), Key(1, 3)}), columns);
}

class GridFixture : public ::testing::Test {
protected:
    // An ASSERT in SetUp ends the test before its body runs if the host fails to open.
    void SetUp() override { ASSERT_TRUE(host.Open(POINT{40, 40}, FixtureRows())); }
    void TearDown() override { host.DestroyWindow(); }

    CCellCtrl* Cell(int row, int column) const {
        return host.m_grid.GetCellCtrl(static_cast<WORD>(row), static_cast<WORD>(column));
    }
    // Puts a fresh combo box at row 3, column 2 with the given text. It returns null if the
    // control found there afterwards is not a combo box.
    CCellComboBox* NewList(const wchar_t* text) {
        host.m_grid.SetCellCtrl(3, 2, new CCellComboBox, text);
        return dynamic_cast<CCellComboBox*>(Cell(3, 2));
    }

    GridHostDialog host;
};

TEST_F(GridFixture, RowsShowWhatTheFillerWasGiven) {
    struct Case { int row; int column; const wchar_t* text; bool cell; bool greyed; };
    // Column 0 holds help cells on every listed row but 5, and column 1 holds only text. Rows 2
    // and 6 are the ones greyed.
    const Case cases[] = {
        {0, 0, L"", true, false},          {0, 1, L"VOX Phone", false, false},
        {0, 2, L"0", true, false},         {1, 2, L"1", true, false},
        {2, 2, L"0", true, true},          {3, 2, L"Low", true, false},
        {4, 2, L"Level 9", true, false},   {5, 0, L"", false, false},
        {5, 2, L"Off", true, false},       {6, 2, L"Basic Speakers", true, true},
        {8, 2, L"Medium", true, false},
    };
    ASSERT_EQ(10, host.m_grid.GetItemCount());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " column " << c.column);
        EXPECT_STREQ(c.text, host.ItemText(c.row, c.column));
        CCellCtrl* cell = Cell(c.row, c.column);
        ASSERT_EQ(c.cell, cell != nullptr);
        if (cell) {
            EXPECT_EQ(c.greyed, (cell->GetStyle() & CELLSTYLE_DISABLED) != 0);
        }
    }
    auto* captioned = dynamic_cast<CCellCheckBox*>(Cell(1, 2));
    // Row 7's check box was filled without captions, so its enable label is empty.
    auto* bare = dynamic_cast<CCellCheckBox*>(Cell(7, 2));
    ASSERT_TRUE(captioned && bare);
    EXPECT_STREQ(L"Enable", captioned->GetEnableLabel());
    EXPECT_STREQ(L"Disable", captioned->GetDisableLabel());
    EXPECT_STREQ(L"", bare->GetEnableLabel());
}

TEST_F(GridFixture, FillingAgainLeavesOneSetOfRowsAndNoRowsEmptiesTheGrid) {
    // The fixture already filled the grid once in SetUp, so this is the second fill.
    host.Fill(FixtureRows());
    EXPECT_EQ(10, host.m_grid.GetItemCount());
    EXPECT_EQ(19u, host.m_grid.GetCellKeys().size());   // nine help cells, ten value cells

    // Selection index 2 lies past the two items "A" and "B", so the cell shows an empty text.
    settings::ResolvedGridRows outOfRange = {{L"Level", settings::GridCellKind::List, L"A\nB", 2}};
    host.Fill(outOfRange);
    EXPECT_EQ(1, host.m_grid.GetItemCount());
    EXPECT_STREQ(L"", host.ItemText(0, 2));

    host.Fill({});
    EXPECT_EQ(0, host.m_grid.GetItemCount());
    EXPECT_TRUE(host.m_grid.GetCellKeys().empty());
}

TEST_F(GridFixture, AnInsertedRowMovesTheCellsBelowItWithTheirTexts) {
    CCellCtrl* list = Cell(3, 2);
    // Inserting at row 3 pushes the row-3 list control, its value text, its name text and its key
    // down to row 4.
    host.m_grid.InsertRow(3, L"");
    EXPECT_EQ(nullptr, Cell(3, 2));
    EXPECT_EQ(list, Cell(4, 2));
    EXPECT_STREQ(L"Low", host.ItemText(4, 2));
    EXPECT_STREQ(L"Motion Sensor Sensitivity", host.ItemText(4, 1));
    EXPECT_EQ(1u, host.m_grid.GetCellKeys().count(Key(4, 2)));
    EXPECT_EQ(0u, host.m_grid.GetCellKeys().count(Key(3, 2)));
}

TEST_F(GridFixture, ColumnShiftsMoveCellsAndOnlyAFirstColumnMovesTexts) {
    CCellCtrl* check = Cell(0, 2);
    // A shift from column 1 leaves the texts alone. A shift from column 0 moves each row's texts
    // right, so names land in column 2.
    host.m_grid.ShiftColumnTexts(1);
    EXPECT_STREQ(L"VOX Phone", host.ItemText(0, 1));
    host.m_grid.ShiftColumnTexts(0);
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        EXPECT_STREQ(L"", host.ItemText(row, 0));
        EXPECT_STREQ(L"", host.ItemText(row, 1));
        EXPECT_STREQ(row ? L"Sidetone" : L"VOX Phone", host.ItemText(row, 2));
    }
    // Cells at column 1 or beyond move right by one, taking the row-0 check box from column 2 to
    // 3.
    host.m_grid.ShiftCellsForInsertedColumn(1);
    EXPECT_EQ(check, Cell(0, 3));
    EXPECT_NE(nullptr, Cell(0, 0));   // the help cell stays before the new column
}

TEST_F(GridFixture, ACellPutOnAnOccupiedKeyReplacesTheOldOne) {
    // The count is taken first to show that replacement reuses the key rather than adding one.
    const size_t keys = host.m_grid.GetCellKeys().size();
    host.m_grid.SetCellCtrl(0, 2, new CCellCheckBox, L"1");
    auto* check = dynamic_cast<CCellCheckBox*>(Cell(0, 2));
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->GetCheck());
    EXPECT_STREQ(L"1", host.ItemText(0, 2));
    EXPECT_EQ(keys, host.m_grid.GetCellKeys().size());
}

TEST_F(GridFixture, RemovingTheActiveCellLeavesNoActiveCell) {
    // Both removal paths are run on a freshly filled grid. Each must reset the active row and
    // column to -1 and clear the cell's text.
    for (bool allRows : {false, true}) {
        SCOPED_TRACE(allRows ? "all rows deleted" : "one cell removed");
        host.Fill(FixtureRows());
        host.m_grid.ActivateCell(Key(3, 2));
        ASSERT_EQ(Cell(3, 2), host.m_grid.GetActiveCell());
        if (allRows) host.m_grid.DeleteAllRows();
        else host.m_grid.RemoveCell(3, 2);
        EXPECT_EQ(nullptr, host.m_grid.GetActiveCell());
        EXPECT_EQ(-1, host.m_grid.GetActiveRow());
        EXPECT_EQ(-1, host.m_grid.GetActiveCol());
        EXPECT_STREQ(L"", host.ItemText(3, 2));
    }
}

TEST_F(GridFixture, GreyingChangesOnlyTheDisabledBit) {
    CCellCtrl* check = Cell(0, 2);
    // Other style bits are set beforehand; they must survive both calls to DisableCell.
    check->SetStyleBits(0x1 | 0x4);
    const DWORD before = check->GetStyle();
    host.m_grid.DisableCell(0, 2, TRUE);
    EXPECT_EQ(before | CELLSTYLE_DISABLED, check->GetStyle());
    host.m_grid.DisableCell(0, 2, FALSE);
    EXPECT_EQ(before, check->GetStyle());
    host.m_grid.DisableCell(0, 1, TRUE);   // no cell control there: nothing happens
    EXPECT_EQ(nullptr, Cell(0, 1));
}

TEST_F(GridFixture, CellsOfADisabledGridDrawGreyedUntilItIsEnabledAgain) {
    auto* list = dynamic_cast<CCellDropDown*>(Cell(3, 2));
    ASSERT_TRUE(list);
    // The drop button reads DFCS_INACTIVE while the grid window is disabled, and 0 once it is
    // enabled again.
    host.m_grid.EnableWindow(FALSE);
    EXPECT_EQ(static_cast<UINT>(DFCS_INACTIVE), list->DropButtonState());
    host.m_grid.EnableWindow(TRUE);
    EXPECT_EQ(0u, list->DropButtonState());
}

TEST_F(GridFixture, ListTextsGiveItemsAndSelection) {
    struct Case { const wchar_t* text; std::vector<CString> items; int selected; const wchar_t* shown; };
    // A leading line matching an item selects it, ignoring case, so "c" selects "C" at index 2.
    // Without a leading match there is no selection and the text is empty. A trailing newline adds
    // an empty item.
    const Case cases[] = {
        {L"B\nA\nB\nC", {L"A", L"B", L"C"}, 1, L"B"},
        {L"A\nB\nC", {L"A", L"B", L"C"}, -1, L""},
        {L"c\nA\nB\nC", {L"A", L"B", L"C"}, 2, L"C"},
        {L"A\nB\n", {L"A", L"B", L""}, -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<const char*>(CStringA(c.text)));
        CCellComboBox* list = NewList(c.text);
        ASSERT_TRUE(list);
        std::vector<CString> items;
        for (int i = 0; i < list->GetItemCount(); ++i) items.push_back(list->GetItem(i));
        EXPECT_EQ(c.items, items);
        EXPECT_EQ(c.selected, list->GetCurSel());
        EXPECT_STREQ(c.shown, host.ItemText(3, 2));
    }
}

TEST_F(GridFixture, ASelectionOutsideTheItemsIsRefused) {
    CCellComboBox* list = NewList(L"Disable\nLow\nHigh");
    // Both -1 and 3 fall outside the three items, so they are refused and leave no selection.
    // Index 2 is accepted and shows "High".
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(list->SetCurSel(index));
        EXPECT_EQ(-1, list->GetCurSel());
        EXPECT_STREQ(L"", host.ItemText(3, 2));
    }
    EXPECT_TRUE(list->SetCurSel(2));
    EXPECT_STREQ(L"High", host.ItemText(3, 2));
}

TEST_F(GridFixture, CheckTextsReadAsValueAndCaption) {
    struct Case { const wchar_t* given; bool checked; const wchar_t* shown; };
    // The first character is read as the mark and the rest as the caption: "1" is checked, while
    // "On" and an empty text are unchecked. An unchecked cell shows a leading "0" before its
    // caption.
    const Case cases[] = {{L"1", true, L"1"}, {L"", false, L"0"}, {L"On", false, L"0On"}, {L"0Off", false, L"0Off"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<const char*>(CStringA(c.given)));
        host.m_grid.SetCellCtrl(0, 2, new CCellCheckBox, c.given);
        auto* check = dynamic_cast<CCellCheckBox*>(Cell(0, 2));
        EXPECT_EQ(c.checked, check->GetCheck() != FALSE);
        EXPECT_STREQ(c.shown, host.ItemText(0, 2));
    }
    auto* check = dynamic_cast<CCellCheckBox*>(Cell(0, 2));
    // The last case left "0Off", so the caption "Off" stays and only the mark flips to "1".
    check->SetCheck(TRUE);   // a mark set by the host shows in the item text at once
    EXPECT_STREQ(L"1Off", host.ItemText(0, 2));
}

}  // namespace
