#pragma once
// DEVICE SETTING reached as a user reaches it: a simulated unit recognised
// through NEXT, then the page's button; and the screen point of a grid cell,
// for pressing it.
#include <string>
#include "grid/CellCtrl.h"
#include "sim/ModelUnits.h"
#include "tests/settings/WriterFixture.h"

class SettingsPageTest : public WriterTest {
protected:
    static constexpr int kValueColumn = 2;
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
};
