/*
 * Drives the grid host with real mouse and keyboard input through the ui helpers, one scenario per
 * entry of kScenarios. Each scenario opens a fresh GridHostDialog at (60, 60), or near the screen
 * bottom, with its own rows, then runs and is torn down with a short pump. The helpers read what
 * the open list shows and find screen points inside its rows. They also turn the active cell into
 * a CELL_KEY so tab order can be compared. A second test saves screenshots of a host with an open
 * list.
 */
#include <gtest/gtest.h>
#include "grid/CellDropDown.h"
#include "tests/grid/GridHostDialog.h"
#include "tests/support/UiDriver.h"

namespace {

using Reaction = GridHostDialog::Reaction;

// What the user sees of the open list: its first shown item, the highlighted item, how many rows.
struct ListView {
    int top;
    int hot;
};

ListView Shown(GridHostDialog& host) {
    CPopUpScrollList* list = host.OpenList();
    // Returns {-1, -1} when no list is open, so a check against a closed list fails on its values
    // rather than dereferencing null.
    if (!list) return {-1, -1};
    return {list->GetTopItem(), list->GetHotItem()};
}

// A screen point inside row `row` of the open list (or on its frame for row -1).
POINT ListRowPoint(GridHostDialog& host, int row) {
    CRect window;
    host.OpenList()->GetWindowRect(&window);
    if (row < 0) return window.TopLeft();
    // The rows share the window height less two pixels, with one pixel taken at the top. A
    // 122-pixel list of six rows gives 20 per row, and row 2 lands at top + 1 + 40 + 10 = top +
    // 51.
    const int rowHeight = (window.Height() - 2) / host.OpenList()->GetShownRowCount();
    return POINT{window.left + 10, window.top + 1 + rowHeight * row + rowHeight / 2};
}

CELL_KEY ActiveKey(GridHostDialog& host) {
    // Gives kNoCellKey when nothing is active, so the tab checks can tell when focus has left the
    // grid.
    if (!host.m_grid.GetActiveCell()) return kNoCellKey;
    return MakeCellKey(static_cast<WORD>(host.m_grid.GetActiveRow()), static_cast<WORD>(host.m_grid.GetActiveCol()));
}

CELL_KEY Key(int row, int column) { return MakeCellKey(static_cast<WORD>(row), static_cast<WORD>(column)); }

void OpenListOf(GridHostDialog& host, int row) {
    ui::ClickAt(host.CellCentre(row, 2));
    // A failed ASSERT here ends only this helper; the calling scenario goes on running.
    ASSERT_NE(nullptr, host.OpenList());
}

void TabThrough(GridHostDialog& host, const std::vector<CELL_KEY>& expected, bool backward = false) {
    // Each Tab, or Shift+Tab when backward is set, must leave the expected cell active;
    // SCOPED_TRACE names the step that failed.
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "tab " << i);
        ui::TypeKey(VK_TAB, backward);
        EXPECT_EQ(expected[i], ActiveKey(host));
    }
}

struct Scenario {
    const char* name;
    std::function<void(GridHostDialog&)> run;
    // Rows default to FixtureRows, and the host opens near the screen bottom only when
    // nearScreenBottom is set.
    settings::ResolvedGridRows rows = FixtureRows();
    bool nearScreenBottom = false;
};

const Scenario kScenarios[] = {
    {"the unmarked half of a check toggles it, the marked half does not",
     [](GridHostDialog& host) {
         // A press at a quarter of row 0's check cell leaves "0", and one at three quarters makes
         // it "1"; both presses reach the host as reactions with index -1.
         ui::ClickAt(host.CellPoint(0, 2, 0.25));
         EXPECT_STREQ(L"0", host.ItemText(0, 2));
         ui::ClickAt(host.CellPoint(0, 2, 0.75));
         EXPECT_STREQ(L"1", host.ItemText(0, 2));
         EXPECT_EQ((std::vector<Reaction>{{0, 2, -1}, {0, 2, -1}}), host.m_reactions);
     }},
    {"a greyed cell is neither activated nor toggled",
     [](GridHostDialog& host) {
         // Row 2 is greyed: the press leaves its value alone and activates no cell, but the host
         // still receives the press.
         ui::ClickAt(host.CellPoint(2, 2, 0.75));
         EXPECT_STREQ(L"0", host.ItemText(2, 2));
         EXPECT_EQ(nullptr, host.m_grid.GetActiveCell());
         EXPECT_EQ((std::vector<Reaction>{{2, 2, -1}}), host.m_reactions);   // the host decides
     }},
    {"a press on a help picture runs no list selection, one on a name does",
     [](GridHostDialog& host) {
         // Column 0 of row 1 holds the help picture; pressing it reports a press without selecting
         // the row, while pressing the name in column 1 selects the row.
         ui::ClickAt(host.CellCentre(1, 0));
         EXPECT_FALSE(host.IsRowSelected(1));
         EXPECT_EQ((std::vector<Reaction>{{1, 0, -1}}), host.m_reactions);
         ui::ClickAt(host.CellCentre(1, 1));
         EXPECT_TRUE(host.IsRowSelected(1));
     }},
    {"three items open three rows without a scroll bar",
     [](GridHostDialog& host) {
         OpenListOf(host, 3);
         // Row 3's list has three items and selects item 1, "Low", so all three rows show and item
         // 1 is highlighted.
         EXPECT_EQ(3, host.OpenList()->GetShownRowCount());
         EXPECT_FALSE(host.OpenList()->IsScrollBarShown());
         EXPECT_EQ(1, Shown(host).hot);
         EXPECT_TRUE(host.m_bCellPopupOpen);
     }},
    {"ten items open six rows with the selected item 8 last",
     [](GridHostDialog& host) {
         OpenListOf(host, 4);
         // Row 4's list shows six of its ten items; with item 8 as the last row shown, the top is
         // 8 - 6 + 1 = 3.
         EXPECT_EQ(6, host.OpenList()->GetShownRowCount());
         EXPECT_TRUE(host.OpenList()->IsScrollBarShown());
         EXPECT_EQ(3, Shown(host).top);
         EXPECT_EQ(8, Shown(host).hot);
     }},
    {"the wheel scrolls one item a notch and keeps the highlighted item",
     [](GridHostDialog& host) {
         OpenListOf(host, 4);
         const POINT inList = ListRowPoint(host, 5);
         struct Step { UINT key; int notches; int top; int hot; };
         // From top 3, one notch down scrolls to 4, the last possible top for ten items in six
         // rows, and a second notch stays at 4; a notch up returns to 3. The highlight stays on 8
         // throughout. After Home (top 0, highlight 5), a notch up changes nothing.
         const Step steps[] = {{0, -1, 4, 8}, {0, -1, 4, 8}, {0, 1, 3, 8}, {VK_HOME, 1, 0, 5}};
         for (const Step& step : steps) {
             SCOPED_TRACE(step.notches);
             if (step.key) ui::TypeKey(step.key);
             ui::TurnWheelAt(inList, step.notches);
             EXPECT_EQ(step.top, Shown(host).top);
             EXPECT_EQ(step.hot, Shown(host).hot);
         }
     }},
    {"Home, Page Up, Up, Page Down, Down and End move the highlight and the list",
     [](GridHostDialog& host) {
         OpenListOf(host, 4);
         struct Step { UINT key; int top; int hot; };
         // Home shows from item 0 and highlights 5, the last row shown. Page Up then moves to 0,
         // where Up stays, and Page Down goes back to 5. Down scrolls by one to top 1 with item 6.
         // End shows items 4 to 9 with 9 highlighted, where further Down and Page Down stay.
         const Step steps[] = {{VK_HOME, 0, 5}, {VK_PRIOR, 0, 0}, {VK_UP, 0, 0},   {VK_NEXT, 0, 5},
                               {VK_DOWN, 1, 6}, {VK_END, 4, 9},   {VK_DOWN, 4, 9}, {VK_NEXT, 4, 9}};
         for (const Step& step : steps) {
             SCOPED_TRACE(step.key);
             ui::TypeKey(step.key);
             EXPECT_EQ(step.top, Shown(host).top);
             EXPECT_EQ(step.hot, Shown(host).hot);
         }
     }},
    {"a choice reaches the host with its index and shows in the cell",
     [](GridHostDialog& host) {
         OpenListOf(host, 4);
         ui::ClickAt(ListRowPoint(host, 2));
         // The opening press reports index -1. List row 2 under top 3 is item 5, which is reported
         // as 5 and shown as "Level 6"; the list then closes and focus returns to the grid.
         EXPECT_EQ((std::vector<Reaction>{{4, 2, -1}, {4, 2, 5}}), host.m_reactions);
         EXPECT_STREQ(L"Level 6", host.ItemText(4, 2));
         EXPECT_EQ(nullptr, host.OpenList());
         EXPECT_FALSE(host.m_bCellPopupOpen);
         EXPECT_EQ(host.m_grid.m_hWnd, ::GetFocus());
     }},
    {"F4 in the list cancels, F4 on the active cell opens it",
     [](GridHostDialog& host) {
         OpenListOf(host, 3);
         // F4 while the list is open cancels it, keeps "Low" and leaves cell (3, 2) active; a
         // second F4 reopens the list. Only the opening press was reported, so the cancel and the
         // reopen add no reaction.
         ui::TypeKey(VK_F4);
         EXPECT_EQ(nullptr, host.OpenList());
         EXPECT_FALSE(host.m_bCellPopupOpen);
         EXPECT_STREQ(L"Low", host.ItemText(3, 2));
         EXPECT_EQ(Key(3, 2), ActiveKey(host));
         ui::TypeKey(VK_F4);
         EXPECT_NE(nullptr, host.OpenList());
         EXPECT_EQ(1u, host.m_reactions.size());
     }},
    {"a press outside the open list only closes it",
     [](GridHostDialog& host) {
         OpenListOf(host, 3);
         CRect button;
         host.m_button.GetWindowRect(&button);
         // The press filter consumes the first press on the host button: it closes the list and
         // clears the active cell, but the button counts no click. The second press counts.
         ui::ClickAt(button.CenterPoint());
         EXPECT_EQ(0, host.m_nButtonClicks);
         EXPECT_EQ(nullptr, host.OpenList());
         EXPECT_FALSE(host.m_bCellPopupOpen);
         EXPECT_EQ(nullptr, host.m_grid.GetActiveCell());
         ui::ClickAt(button.CenterPoint());
         EXPECT_EQ(1, host.m_nButtonClicks);
     }},
    {"a scroll of the grid hides the list, and the next press only closes it",
     [](GridHostDialog& host) {
         OpenListOf(host, 3);
         // What the grid's scroll bar sends when its arrow is pressed.
         host.m_grid.SendMessage(WM_VSCROLL, SB_LINEDOWN);
         // After one line down the grid's top index is 1 and the list is hidden, yet
         // m_bCellPopupOpen stays TRUE, so the next press is still swallowed and only that press
         // clears the flag.
         ui::PumpFor(20);
         EXPECT_EQ(1, host.m_grid.GetTopIndex());
         EXPECT_EQ(nullptr, host.OpenList());
         EXPECT_TRUE(host.m_bCellPopupOpen);
         CRect button;
         host.m_button.GetWindowRect(&button);
         ui::ClickAt(button.CenterPoint());
         EXPECT_EQ(0, host.m_nButtonClicks);
         EXPECT_FALSE(host.m_bCellPopupOpen);
     }},
    {"a list near the bottom of the screen opens above its cell",
     [](GridHostDialog& host) {
         OpenListOf(host, 4);
         CRect list;
         host.OpenList()->GetWindowRect(&list);
         // The list's bottom edge must lie at or above the cell's vertical middle.
         EXPECT_LE(list.bottom, host.CellPoint(4, 2, 0.5).y);
     },
     FixtureRows(), true},
    {"Tab and Shift+Tab walk the cells and skip greyed ones",
     [](GridHostDialog& host) {
         ui::ClickAt(host.CellCentre(0, 1));
         // Column 1 holds names and is skipped, and row 2's value cell is greyed, so Tab goes from
         // (2, 0) straight to (3, 0); Shift+Tab from there returns to (2, 0).
         TabThrough(host, {Key(0, 0), Key(0, 2), Key(1, 0), Key(1, 2), Key(2, 0), Key(3, 0)});
         TabThrough(host, {Key(2, 0)}, true);
     }},
    {"Shift+Tab starts at the last cell and Tab from the last cell leaves the grid",
     [](GridHostDialog& host) {
         ui::ClickAt(host.CellCentre(0, 1));
         // After a press on a name, Shift+Tab goes to the last value cell, (9, 2); Tab from there
         // moves focus to the host button and leaves no cell active.
         TabThrough(host, {Key(9, 2)}, true);
         ui::TypeKey(VK_TAB);
         EXPECT_EQ(host.m_button.m_hWnd, ::GetFocus());
         EXPECT_EQ(nullptr, host.m_grid.GetActiveCell());
     }},
    {"in a grid whose cells are all greyed Tab leaves at once",
     [](GridHostDialog& host) {
         ui::ClickAt(host.CellCentre(0, 1));
         // Both rows here are greyed, so the first Tab leaves the grid for the button.
         ui::TypeKey(VK_TAB);
         EXPECT_EQ(host.m_button.m_hWnd, ::GetFocus());
         EXPECT_EQ(nullptr, host.m_grid.GetActiveCell());
     },
     {{L"Audio Boost", settings::GridCellKind::Check, L"0", -1, true, true, false},
      {L"Speaker", settings::GridCellKind::List, L"A\nB", 0, true, true, false}}},
    {"a held Tab moves on from cell to cell",
     [](GridHostDialog& host) {
         ui::ClickAt(host.CellCentre(0, 1));
         for (CELL_KEY expected : {Key(0, 0), Key(0, 2), Key(1, 0)}) {
             // With Tab held, each HoldKey call must see the active cell move on by one, with no
             // release in between.
             ui::HoldKey(VK_TAB);
             EXPECT_EQ(expected, ActiveKey(host));
         }
         ui::ReleaseKey(VK_TAB);
     }},
    {"after a press the next Tab starts at the first cell",
     [](GridHostDialog& host) {
         ui::ClickAt(host.CellPoint(1, 2, 0.25));
         EXPECT_EQ(Key(1, 2), ActiveKey(host));
         // The press made (1, 2) active, yet the next Tab goes to (0, 0), not to the cell after
         // (1, 2).
         TabThrough(host, {Key(0, 0)});
     }},
    {"a host that rebuilds the grid on a press",
     [](GridHostDialog& host) {
         // The callback refills the grid from FixtureRows during the reaction; afterwards the
         // toggled value is back to "0", all ten rows remain and no cell stays active.
         host.m_onReaction = [&host] { host.Fill(FixtureRows()); };
         ui::ClickAt(host.CellPoint(0, 2, 0.75));
         EXPECT_STREQ(L"0", host.ItemText(0, 2));
         EXPECT_EQ(10, host.m_grid.GetItemCount());
         EXPECT_EQ(nullptr, host.m_grid.GetActiveCell());
     }},
    {"a host that rebuilds the grid on a choice",
     [](GridHostDialog& host) {
         OpenListOf(host, 3);
         host.m_onReaction = [&host] { host.Fill(FixtureRows()); };
         ui::ClickAt(ListRowPoint(host, 2));
         // List row 2 under top 0 is item 2 and is reported as index 2, but the refill restores
         // "Low". The popup flag ends cleared, so the next press on the button counts as a click.
         EXPECT_EQ((Reaction{3, 2, 2}), host.m_reactions.back());
         EXPECT_STREQ(L"Low", host.ItemText(3, 2));
         EXPECT_FALSE(host.m_bCellPopupOpen);
         CRect button;
         host.m_button.GetWindowRect(&button);
         ui::ClickAt(button.CenterPoint());
         EXPECT_EQ(1, host.m_nButtonClicks);
     }},
    {"a press on the list with nothing selected and no row pointed at cancels",
     [](GridHostDialog& host) {
         OpenListOf(host, 0);
         // The only row selects -1, so nothing is highlighted. A press on the list's frame rather
         // than on a row cancels and leaves the cell empty, with only the opening press reported.
         EXPECT_EQ(-1, Shown(host).hot);
         ui::ClickAt(ListRowPoint(host, -1));
         EXPECT_EQ(nullptr, host.OpenList());
         EXPECT_FALSE(host.m_bCellPopupOpen);
         EXPECT_STREQ(L"", host.ItemText(0, 2));
         EXPECT_EQ((std::vector<Reaction>{{0, 2, -1}}), host.m_reactions);
     },
     {{L"Level", settings::GridCellKind::List, L"A\nB\nC", -1}}},
    {"a choice outside the items is refused and closes the list without a reaction",
     [](GridHostDialog& host) {
         OpenListOf(host, 3);
         // Sends CELLN_SELECT with item 99, beyond the three items of row 3's list; the grid
         // closes the list, keeps "Low" and reports nothing beyond the opening press.
         host.m_grid.SendMessage(WM_CELL_NOTIFY, CELLN_SELECT, 99);
         EXPECT_FALSE(host.m_bCellPopupOpen);
         EXPECT_EQ(nullptr, host.OpenList());
         EXPECT_STREQ(L"Low", host.ItemText(3, 2));
         EXPECT_EQ(1u, host.m_reactions.size());
     }},
    {"the drop button shows pressed while the button is held on it, not for a press beside it",
     [](GridHostDialog& host) {
         // Held on the text: once the follow-up has looked, the button is not pressed.
         ui::MoveMouseTo(host.CellPoint(3, 2, 0.3));
         ui::PressMouse();
         auto* cell = dynamic_cast<CCellDropDown*>(host.m_grid.GetActiveCell());
         ASSERT_NE(nullptr, cell);
         // With the press at 0.3 of the cell's width, on the text, the drop button state must fall
         // back to 0 within three seconds while the mouse button is still down.
         EXPECT_TRUE(ui::PumpUntil([cell] { return cell->DropButtonState() == 0; }, 3000));
         ui::ReleaseMouse();
         CRect button;
         host.m_button.GetWindowRect(&button);
         ui::ClickAt(button.CenterPoint());   // closes the list
         // Held on the drop button: it stays pressed past the follow-up.
         ui::MoveMouseTo(host.CellPoint(3, 2, 0.97));
         // 0.97 of the width lies on the drop button; held there for 400 ms it still reports
         // DFCS_FLAT, and releasing the mouse returns the state to 0.
         ui::PressMouse();
         ui::PumpFor(400);
         EXPECT_EQ(static_cast<UINT>(DFCS_FLAT), cell->DropButtonState());
         ui::ReleaseMouse();
         EXPECT_EQ(0u, cell->DropButtonState());
     }},
};

TEST(GridInput, ScenariosWithRealMouseAndKeys) {
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        GridHostDialog host;
        // SM_CYFULLSCREEN is the height of the full-screen client area; the near-bottom scenario
        // puts the dialog's top 200 pixels above it.
        const int bottom = ::GetSystemMetrics(SM_CYFULLSCREEN);
        ASSERT_TRUE(host.Open(POINT{60, scenario.nearScreenBottom ? bottom - 200 : 60}, scenario.rows));
        scenario.run(host);
        // Each host is destroyed and messages are pumped for 20 ms before the next scenario, so
        // leftover messages do not reach the next host.
        host.DestroyWindow();
        ui::PumpFor(20);
    }
}

// For people to look at: the host with a list open, in English and in Japanese.
TEST(GridInput, ScreenshotsOfTheHost) {
    struct Shot { int uiLanguage; const wchar_t* file; };
    // Each shot refills the grid with the captions of the given UI language, opens row 4's list
    // and moves the mouse onto list row 1, then saves the host window to the named file.
    for (const Shot& shot : {Shot{0, L"grid-host.bmp"}, Shot{4, L"grid-host-ja.bmp"}}) {
        GridHostDialog host;
        ASSERT_TRUE(host.Open(POINT{60, 60}, FixtureRows()));
        host.Fill(FixtureRows(), shot.uiLanguage);
        ui::ClickAt(host.CellCentre(4, 2));
        ui::MoveMouseTo(ListRowPoint(host, 1));
        EXPECT_TRUE(ui::SaveScreenshot(host.m_hWnd, shot.file));
        host.DestroyWindow();
    }
}

}  // namespace
