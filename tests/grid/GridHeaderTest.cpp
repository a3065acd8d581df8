// The grid's column header, shown on the test host (the product's grids hide
// it): a new layout puts every cell back under its column and closes an open
// list; a double-click on a divider fits the column to its content. And the
// help picture the filler gives every column-0 help cell.
#include <algorithm>
#include <gtest/gtest.h>
#include "grid/CellPushButton.h"
#include "res/resource.h"
#include "tests/grid/GridHostDialog.h"
#include "tests/support/UiDriver.h"

namespace {

class GridHeader : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Open(POINT{60, 60}, FixtureRows()));
        host.m_grid.ModifyStyle(LVS_NOCOLUMNHEADER, 0);
        header = ListView_GetHeader(host.m_grid.m_hWnd);
        ASSERT_TRUE(::IsWindowVisible(header));
    }
    void TearDown() override {
        host.DestroyWindow();
        ui::PumpFor(20);
    }

    CCellCtrl* Cell(int row, int column) const {
        return host.m_grid.GetCellCtrl(static_cast<WORD>(row), static_cast<WORD>(column));
    }
    // Where a list cell shows its text: inside the column's label rectangle.
    LONG ListTextLeft(int row) const { return Cell(row, 2)->GetRect()->left; }
    LONG LabelLeft(int row, int column) const {
        CRect rect;
        host.m_grid.GetSubItemRect(row, column, LVIR_LABEL, rect);
        return rect.left;
    }
    // A client point of the header: on the right edge of a column, or in its middle.
    POINT HeaderPoint(int column, bool onDivider) const {
        RECT item = {};
        Header_GetItemRect(header, column, &item);
        return {onDivider ? item.right - 1 : (item.left + item.right) / 2, (item.top + item.bottom) / 2};
    }
    void DoubleClickHeader(POINT point) const {
        ::SendMessageW(header, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    }
    int WidestText(int column, const wchar_t* appended) const {
        int widest = 0;
        for (int row = 0; row < host.m_grid.GetItemCount(); ++row)
            if (!Cell(row, column)) widest = std::max(widest, host.m_grid.GetStringWidth(host.ItemText(row, column) + appended));
        return widest;
    }

    GridHostDialog host;
    HWND header = nullptr;
};

TEST_F(GridHeader, ANewLayoutPutsTheCellsBackAndClosesTheOpenList) {
    ui::ClickAt(host.CellCentre(3, 2));
    ASSERT_NE(nullptr, host.OpenList());
    // A cell out of place, as after the columns moved under it.
    const RECT astray = {0, 0, 5, 5};
    Cell(4, 2)->SetCellRect(&astray);

    RECT client = {};
    host.m_grid.GetClientRect(&client);
    WINDOWPOS position = {};
    HDLAYOUT layout = {&client, &position};
    EXPECT_TRUE(::SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
    EXPECT_GT(position.cy, 0) << "the header's own layout ran";
    EXPECT_EQ(LabelLeft(4, 2) + ::GetSystemMetrics(SM_CXEDGE), ListTextLeft(4));
    EXPECT_TRUE(ui::PumpUntil([&] { return host.OpenList() == nullptr; }, 2000));
    EXPECT_FALSE(host.m_bCellPopupOpen);
}

TEST_F(GridHeader, ADoubleClickOnADividerFitsTheColumnToItsContent) {
    host.m_grid.SetColumnWidth(1, 60);
    DoubleClickHeader(HeaderPoint(1, false));
    EXPECT_EQ(60, host.m_grid.GetColumnWidth(1)) << "a double-click inside a column sizes nothing";

    DoubleClickHeader(HeaderPoint(1, true));
    EXPECT_EQ(WidestText(1, L"i"), host.m_grid.GetColumnWidth(1));
    EXPECT_EQ(LabelLeft(3, 2) + ::GetSystemMetrics(SM_CXEDGE), ListTextLeft(3)) << "the cells moved with the column";

    // The help cells measure 20; a row without one measures its text with "i".
    DoubleClickHeader(HeaderPoint(0, true));
    EXPECT_EQ(std::max(20, WidestText(0, L"i")) + ::GetSystemMetrics(SM_CXEDGE), host.m_grid.GetColumnWidth(0));
}

TEST(GridHelpCells, EveryHelpCellShowsTheHelpPicture) {
    GridHostDialog host;
    ASSERT_TRUE(host.Open(POINT{60, 60}, FixtureRows()));
    const settings::ResolvedGridRows rows = FixtureRows();
    for (size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        auto* help = dynamic_cast<CCellPushButton*>(host.m_grid.GetCellCtrl(static_cast<WORD>(row), 0));
        ASSERT_EQ(rows[row].helpCell, help != nullptr);
        if (help) {
            EXPECT_EQ(static_cast<UINT>(IDB_HELP_QUESTION), help->GetBitmapId());
        }
    }
    host.DestroyWindow();
}

}  // namespace
