// A user's mouse and keys on the settings grid's lists of HID units served
// by the simulated machine: opening, hovering, Escape, choosing, and the save
// that writes the changed bits to the unit.
#include <algorithm>
#include <functional>
#include "app/LanguageDlg.h"
#include "app/TextFileWriter.h"
#include "grid/CellDropDown.h"
#include "grid/PopUpScrollList.h"
#include "sim/ModelUnits.h"
#include "text/GlobalTextTables.h"
#include "tests/settingslists/GridListChoiceFixture.h"

namespace {

// A user's mouse and keys on HID units served by the simulated machine.
class GridListChoiceByHand : public GridListChoice {
protected:
    // A HID unit of the model, recognised through NEXT, then DEVICE SETTING.
    std::wstring RecogniseAndOpenSettings(const sim::UnitOptions& unit) {
        const std::wstring name = NewName(L"unit");
        sim::AddModelUnit(machine, name, unit, L"");
        main.m_nTargetModel = unit.model;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        // NEXT starts recognition, and the pump waits up to its 5000 limit for the firmware update
        // page with the window no longer busy, so the DEVICE SETTING click does not land while
        // recognition is still running.
        EXPECT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        EXPECT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }, 5000));
        EXPECT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
        EXPECT_TRUE(OnPage(PAGE_DEVICE_SETTING));
        // Clicks go to screen points, so the main window must be on top for them to reach the grid
        // and its pop-up lists.
        EXPECT_TRUE(ui::BringToFront(Main()));
        return name;
    }

    // On the cell's drop button.
    POINT CellPoint(int row) {
        // The row is scrolled into view and painted before its rectangle is read, so the point
        // computed below lies on the cell as shown.
        grid.EnsureVisible(row, FALSE);
        grid.UpdateWindow();
        CRect rect;
        grid.GetSubItemRect(row, kValueColumn, LVIR_LABEL, rect);
        // Eight pixels in from the right edge of the value cell, at half its height; a label from
        // x 200 to 320 and y 40 to 58 gives the client point (312, 49).
        POINT point = {rect.right - 8, rect.top + rect.Height() / 2};
        grid.ClientToScreen(&point);
        return point;
    }
    CWnd* OpenList() {
        // Null when the active cell is no drop-down, its pop-up is closed, or the pop-up is
        // hidden; callers use the result both as the list and as a yes-or-no check.
        auto* cell = dynamic_cast<CCellDropDown*>(grid.GetActiveCell());
        return cell && cell->IsPopupOpen() && cell->GetPopup()->IsWindowVisible() ? cell->GetPopup() : nullptr;
    }
    // The middle of the list's visible row on screen.
    POINT ListRowPoint(int visibleRow) {
        CWnd* list = OpenList();
        if (!list) return {0, 0};
        CRect rect;
        list->GetWindowRect(&rect);
        // The pop-up shows at most six rows, so the row count is the active row's item count
        // capped at six; the active row must be the one whose list is open.
        const int rows = std::min(6, ItemCount(grid.GetActiveRow()));
        const int border = ::GetSystemMetrics(SM_CYBORDER);
        // A 128-pixel window with 1-pixel borders and six rows gives (128 - 2) / 6 = 21 pixels a
        // row, and visible row 2 centres at top + 1 + 42 + 10.
        const int height = (rect.Height() - 2 * border) / rows;
        return {rect.left + rect.Width() / 3, rect.top + border + height * visibleRow + height / 2};
    }
    void OpenByMouse(int row) {
        ui::ClickAt(CellPoint(row));
        EXPECT_NE(nullptr, OpenList());
    }
    // The row's cell active, as after a press or Tab, then F4.
    void OpenByKeyboard(int row) {
        grid.EnsureVisible(row, FALSE);
        // The cell is activated only when it is not already the active row, so a cell a press or
        // Tab made active is left as it is.
        if (grid.GetActiveRow() != row) grid.ActivateCell(MakeCellKey(static_cast<WORD>(row), kValueColumn));
        grid.SetFocus();
        ui::TypeKey(VK_F4);
        EXPECT_NE(nullptr, OpenList());
    }
    void PickVisibleRow(int visibleRow) {
        // With no list open nothing is clicked; OpenByMouse or OpenByKeyboard has already reported
        // the failed open.
        if (!OpenList()) return;
        const POINT point = ListRowPoint(visibleRow);
        // The mouse moves onto the row first, as a user's hover would, then clicks; the click
        // picks the item and must close the list.
        ui::MoveMouseTo(point);
        ui::ClickAt(point);
        EXPECT_EQ(nullptr, OpenList());
    }
    // The cases expect the action button enabled after a choice and disabled after Escape or a
    // finished save.
    bool SaveEnabled() { return ui::IsEnabled(Main(), IDC_BTN_ACTION); }
    // word is 1-based: Edited(5) reads the low 16 bits of m_basicSetting[4].
    WORD Edited(int word) const { return LOWORD(page.m_editRecord.m_basicSetting[word - 1]); }
};

// Each case adds its unit, opens DEVICE SETTING for it, plays a user's steps, then cancels and
// removes the unit; all cases share one main window and run in order.
TEST_F(GridListChoiceByHand, MouseAndKeysPickItemsAndSaveWritesTheChangedBits) {
    struct Case {
        const char* name;
        sim::UnitOptions unit;
        std::function<void(const std::wstring& unit)> play;
    } cases[] = {
        {"0x4210 speakers grey Audio Boost",
         [] {
             sim::UnitOptions unit;
             unit.model = 0x4210;
             unit.version = {2, 5, 0, 0};
             unit.hardwareVariant = 1;
             unit.capabilities = {3, 6, 0};
             unit.settingWords = {0x0005, 0x0000, 0x0000, 0x0001, 0x0000, 0x0000};
             return unit;
         }(),
         [&](const std::wstring&) {
             EXPECT_FALSE(Greyed(12));
             EXPECT_TRUE(Greyed(14));
             OpenByMouse(13);
             PickVisibleRow(1);
             EXPECT_TRUE(Greyed(12));
             EXPECT_FALSE(Greyed(14));
             // Item 1 of the row-13 list lands in bits 10 and 11 of word 5: 1 << 10 = 0x0400 under
             // the mask 0x0C00.
             EXPECT_EQ(0x0400, Edited(5) & 0x0C00);
             EXPECT_TRUE(SaveEnabled());
         }},
        {"0x3211 partner speakers switch the equalizer list, also in Japanese",
         [] {
             sim::UnitOptions unit;
             unit.model = 0x3211;
             unit.capabilities = {3, 5, 9};
             unit.settingWords = {0x0000, 0x0000, 0x0000, 0x0800, 0x0089};
             return unit;
         }(),
         [&](const std::wstring&) {
             EXPECT_EQ(CString(g_strMusicEnhanced[UI_LANG_ENGLISH]), grid.GetItemText(3, kValueColumn));
             OpenByMouse(2);
             // Item 0 of the row-2 list switches row 3 to the other equalizer list, whose shown
             // item becomes Balance.
             PickVisibleRow(0);
             EXPECT_EQ(CString(g_strBalance[UI_LANG_ENGLISH]), grid.GetItemText(3, kValueColumn));
             // The language dialog object is never shown; it only carries the chosen language into
             // ApplyLanguage.
             CDialogLanguageManager chooser(nullptr);
             chooser.m_nLanguage = UI_LANG_JAPANESE;
             main.ApplyLanguage(chooser);
             OpenByKeyboard(2);
             PickVisibleRow(1);
             EXPECT_EQ(CString(g_strMusicEnhanced[UI_LANG_JAPANESE]), grid.GetItemText(3, kValueColumn));
             OpenByMouse(3);
             EXPECT_EQ(CString(g_strTrebleBoost2[UI_LANG_JAPANESE]), ListAt(3)->GetItem(4));
             EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"grid-list-open-ja.bmp"));
             ui::TypeKey(VK_F4);
             // F4 closed the row-3 list without a choice, so the low four bits of word 5 still
             // hold the row-2 choice of item 1, stored as 1 + 8 = 9.
             EXPECT_EQ(9, Edited(5) & 0x000F);
             // English is restored before the case ends, because the later cases and tests compare
             // English texts.
             chooser.m_nLanguage = UI_LANG_ENGLISH;
             main.ApplyLanguage(chooser);
         }},
        {"0x3112 speakers at 3.3, saved",
         [] {
             sim::UnitOptions unit;
             unit.model = 0x3112;
             unit.version = {3, 3, 0, 0};
             unit.settingWords = {0x0000, 0x0021, 0x0000, 0x1800, 0x0000};
             return unit;
         }(),
         [&](const std::wstring& name) {
             // The words the unit held before any choice; the expected write is built from them.
             const std::vector<uint16_t> stored = *machine.Get(name).Item(sim::SettingsItemOf(0x3112));
             OpenByMouse(15);
             PickVisibleRow(2);  // HD speakers: Audio Boost off and greyed
             EXPECT_EQ(L"1", std::wstring(grid.GetItemText(14, kValueColumn).GetString()));
             EXPECT_TRUE(Greyed(14));
             OpenByKeyboard(15);
             // The Up key moves inside the open list; the click that follows still picks visible
             // row 1, whatever the key highlighted.
             ui::TypeKey(VK_UP);
             PickVisibleRow(1);  // partner speakers: the second equalizer list
             EXPECT_EQ(CString(L"Bass Boost"), grid.GetItemText(16, kValueColumn));
             OpenByMouse(15);
             PickVisibleRow(0);  // basic speakers: Audio Boost enabled, still off; the equalizer greyed
             EXPECT_FALSE(Greyed(14));
             EXPECT_TRUE(Greyed(16));
             OpenByMouse(15);
             PickVisibleRow(2);
             ASSERT_TRUE(SaveEnabled());
             ClearExchanges();
             ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
             ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && main.m_nPage == PAGE_DEVICE_SETTING; }, 5000));
             std::vector<uint16_t> expected = stored;
             // Bit 10 of word 1 is set, as a speakers choice other than the first turns Audio
             // Boost off.
             expected[0] |= 0x0400;
             // Item 2 goes into bits 14 and 15 of word 4 after the old two bits are cleared: 2 <<
             // 14 = 0x8000, so a stored 0x1800 would become 0x9800.
             expected[3] = static_cast<uint16_t>((expected[3] & ~0xC000) | 0x8000);
             // The writer sends the whole record: the words the unit did not hold before are 0.
             std::vector<uint16_t> written = *machine.Get(name).Item(sim::SettingsItemOf(0x3112));
             // Padding with zeros to the longer length makes the words the unit lacked before
             // compare as 0.
             expected.resize(std::max(expected.size(), written.size()));
             EXPECT_EQ(expected, written);
             EXPECT_FALSE(SaveEnabled());
         }},
        {"0x6811 hovering and Escape, then Chinese",
         [] {
             sim::UnitOptions unit;
             unit.model = 0x6811;
             unit.languageVariant = 0;
             return unit;
         }(),
         [&](const std::wstring&) {
             const CDeviceRecord before = page.m_editRecord;
             OpenByMouse(0);
             // Hovering over visible rows 3, 1 and 4 only moves the highlight; no item may reach
             // the record.
             for (int row : {3, 1, 4}) ui::MoveMouseTo(ListRowPoint(row));
             ui::TypeKey(VK_ESCAPE);
             EXPECT_EQ(FieldsOf(before), FieldsOf(page.m_editRecord));
             EXPECT_FALSE(SaveEnabled());
             // Escape leaves the list to its own cancel key.
             if (OpenList()) ui::TypeKey(VK_F4);
             EXPECT_EQ(nullptr, OpenList());
             EXPECT_EQ(FieldsOf(before), FieldsOf(page.m_editRecord));
             // Chinese is the seventh item: the keys scroll it into the six rows shown.
             OpenByKeyboard(0);
             // From item 0, six Down keys reach item 6, the seventh, below the six rows first
             // shown.
             for (int i = 0; i < 6; ++i) ui::TypeKey(VK_DOWN);
             const auto* list = dynamic_cast<const CPopUpScrollList*>(OpenList());
             ASSERT_NE(nullptr, list);
             const int top = list->GetTopItem();
             ASSERT_GT(top, 0);
             ASSERT_LE(top, 6);
             EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"grid-list-open-en.bmp"));
             // Item 6 sits at visible row 6 - top: with the list scrolled by 1 it is visible row
             // 5.
             PickVisibleRow(6 - top);
             EXPECT_EQ(std::wstring(L"Chinese"), grid.GetItemText(0, kValueColumn).GetString());
             // With language variant 0 the seventh language, item 6, is stored one higher, as 7,
             // in word 3.
             EXPECT_EQ(7, Edited(3));
             EXPECT_TRUE(SaveEnabled());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = RecogniseAndOpenSettings(c.unit);
        c.play(name);
        // Cancel leaves DEVICE SETTING without saving and the unit is removed before the next case
        // adds its own; an ASSERT failure here ends the whole test.
        ASSERT_TRUE(ui::Click(page.m_hWnd, IDC_DS_CANCEL));
        Remove(name);
    }
}

}  // namespace
