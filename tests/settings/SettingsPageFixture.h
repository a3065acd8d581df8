#pragma once
// DEVICE SETTING reached as a user reaches it: a simulated unit recognised
// through NEXT, then the page's button; the screen point of a grid cell, for
// pressing it; and the saves, with the boxes they open and the writes they
// send.
#include <functional>
#include <string>
#include <vector>
#include "grid/CellCtrl.h"
#include "link/HidExchange.h"
#include "sim/ModelUnits.h"
#include "tests/settings/WriterFixture.h"

class SettingsPageTest : public WriterTest {
protected:
    static constexpr int kValueColumn = 2;
    static constexpr uint8_t kWriteItemCommand = 0x04;
    CDialogDeviceSetting& page = main.m_pageDeviceSetting;
    CConfigListCtrl& grid = main.m_pageDeviceSetting.m_listSettings;

    // A HID unit of the model, recognised through NEXT, then DEVICE SETTING.
    void RecogniseAndOpenSettings(const sim::UnitOptions& unit, const std::wstring& name = L"unit") {
        sim::AddModelUnit(machine, name, unit, L"");
        main.m_nTargetModel = unit.model;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }, 5000));
        OpenSettings();
    }
    virtual void OpenSettings() {
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
        ASSERT_TRUE(OnPage(PAGE_DEVICE_SETTING));
        ASSERT_TRUE(ui::BringToFront(Main()));
    }

    // Enable is drawn in the left half of a check cell, Disable in the right.
    // A check cell learns its halves when it is painted.
    void PressHalf(int row, bool unmarked) {
        grid.UpdateWindow();
        const bool disableShown = Cell(row) == L"1";
        ui::ClickAt(CellPoint(row, kValueColumn, disableShown == unmarked ? 0.25 : 0.75));
    }
    // The value cell's text: "0" Enable, "1" Disable, a list's item.
    CString Cell(int row) { return grid.GetItemText(row, kValueColumn); }
    bool Greyed(int row) {
        CCellCtrl* cell = grid.GetCellCtrl(static_cast<WORD>(row), kValueColumn);
        return cell && (cell->GetStyle() & CELLSTYLE_DISABLED);
    }

    // The row scrolled into view first: the page shows about nine rows.
    POINT CellPoint(int row, int column, double across) {
        grid.EnsureVisible(row, FALSE);
        CRect rect;
        grid.GetSubItemRect(row, column, LVIR_LABEL, rect);
        POINT point = {rect.left + static_cast<LONG>(rect.Width() * across), rect.top + rect.Height() / 2};
        grid.ClientToScreen(&point);
        return point;
    }

    // The unmarked option of the switch of this name pressed, the grid drawn
    // once before as CANCEL leaves it (the check cells learn their halves);
    // its row, -1 when the grid shows no such switch.
    int PressSwitch(const wchar_t* name) {
        int row = -1;
        for (int r = 0; r < grid.GetItemCount() && row < 0; ++r)
            if (grid.GetItemText(r, 1) == name) row = r;
        if (row < 0 || !ui::Click(page.m_hWnd, IDC_DS_CANCEL)) return -1;
        PressHalf(row, true);
        return row;
    }
    // The word counts of the settings item's write requests the unit received.
    std::vector<int> SettingsWriteCounts(const std::wstring& unit, uint8_t item) {
        std::vector<int> counts;
        for (const Bytes& request : HidRequests(unit)) {
            const bool shortForm = request.size() == static_cast<size_t>(kHidShortReportLength);
            const size_t command = shortForm ? 2 : 1;
            if (request[command] != kWriteItemCommand || request[command + 1] != item) continue;
            // The 62-byte form carries no count: it always fills its report.
            counts.push_back(shortForm ? -1 : request[3]);
        }
        return counts;
    }
    // Every message box that opens while `act` runs answered with its first
    // button (OK, or YES to the save question); the texts they showed.
    // The last box is saved to `screenshot` first.
    std::vector<CString> AnswerEveryBox(const std::function<void()>& act, const wchar_t* screenshot) {
        std::vector<CString> shown;
        s_shown = &shown;
        s_screenshot = screenshot;
        ui::MessageBoxesExpected expected;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, AnswerFirstButton);
        act();
        ::KillTimer(nullptr, timer);
        s_shown = nullptr;
        return shown;
    }
    // ACTION's handler, which saves without asking whether anything changed.
    void SaveWithAction() {
        main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_ACTION, BN_CLICKED),
                         reinterpret_cast<LPARAM>(ui::Control(Main(), IDC_BTN_ACTION)));
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && main.m_nPage == PAGE_DEVICE_SETTING; }, 5000));
    }

private:
    static void CALLBACK AnswerFirstButton(HWND, UINT, UINT_PTR, DWORD) {
        HWND box = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
        if (!box || !s_shown || s_answering) return;
        // The screenshot pumps messages, this timer's among them.
        s_answering = true;
        s_shown->push_back(ui::Text(box, IDC_MESSAGE_TEXT));
        ui::SaveScreenshot(box, s_screenshot);
        s_answering = false;
        ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK)));
    }
    static inline std::vector<CString>* s_shown = nullptr;
    static inline const wchar_t* s_screenshot = nullptr;
    static inline bool s_answering = false;
};
