// Saving the FM radio and speed-dial pages as a user does it, one model per
// road: the device recognised through NEXT, a change on the page, the save
// question answered on the way to the firmware page, and the page entered
// again showing what the device now holds.
#include "sim/ModelUnits.h"
#include "tests/settings/WriterFixture.h"

namespace {

class FmAndSpeedDialSave : public WriterTest {
protected:
    void RecogniseThroughNext(int model) {
        sim::UnitOptions options;
        options.model = static_cast<uint16_t>(model);
        m_unit = NewName(L"unit");
        sim::AddModelUnit(machine, m_unit, options, L"");
        // Whatever was chosen on the welcome page, recognition takes the device's own model.
        main.m_nTargetModel = 0x4D10;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }, 5000));
        ASSERT_TRUE(main.m_bRecognized);
        ASSERT_EQ(model, main.m_nTargetModel);
    }
    void Enter(int page) {
        main.GoToPage(page);
        ASSERT_EQ(page, main.m_nPage);
    }
    // Leaves for the firmware update page; true when the save question came.
    bool LeaveAnswering(int answer) {
        CString question;
        ui::AnswerNextMessageBox(answer, &question);
        EXPECT_TRUE(ui::Click(Main(), IDC_BTN_FIRMWARE_UPDATE));
        EXPECT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }, 5000));
        return question.Find(L"save") >= 0;
    }
    CSettingsPage& SettingsPage(int page) {
        return page == 6 ? static_cast<CSettingsPage&>(main.m_pageDeviceSettingSecond) : main.m_pageSpeedDial;
    }
    HWND Fm() const { return main.m_pageDeviceSettingSecond.m_hWnd; }
    HWND SpeedDial() const { return main.m_pageSpeedDial.m_hWnd; }
    // Takes the unit (and its second unit) off the machine.
    void RemoveUnit(int model) {
        machine.Remove(m_unit);
        if (model == 0x4210) machine.Remove(m_unit + L"-2");
        ClearExchanges();
    }

    std::wstring m_unit;
};

TEST_F(FmAndSpeedDialSave, YesSavesOnEveryRoadAndNoDiscards) {
    struct Case {
        const char* name;
        int page, model;
        int answer;
    };
    const Case cases[] = {
        {"FM, one channel", 6, 0x3110, IDOK},
        {"FM, two channels", 6, 0x4210, IDOK},
        {"FM, six presets", 6, 0x6012, IDOK},
        {"FM, 62-byte channel", 6, 0x6806, IDOK},
        {"FM, item 0x44", 6, 0x3052, IDOK},
        {"FM, chip", 6, 0x4D15, IDOK},
        {"FM, not saved", 6, 0x3110, IDCANCEL},
        {"speed dial, one channel", 7, 0x3110, IDOK},
        {"speed dial, two channels", 7, 0x4210, IDOK},
        {"speed dial, 62-byte channel", 7, 0x6806, IDOK},
        {"speed dial, state first", 7, 0x3052, IDOK},
        {"speed dial, chip", 7, 0x6120, IDOK},
        {"speed dial, not saved", 7, 0x6120, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecogniseThroughNext(c.model);
        if (HasFatalFailure()) return;
        Enter(c.page);
        // What the page shows of the values the change touches.
        auto shown = [&] {
            if (c.page == 6)
                return std::vector<CString>{ui::IsChecked(Fm(), IDC_FM_PRESET2_CHECK) ? L"on" : L"off",
                                            ui::Text(Fm(), IDC_FM_PRESET2_FREQUENCY),
                                            ui::IsChecked(Fm(), IDC_FM_RDS_ENABLE) ? L"RDS on" : L"RDS off"};
            return std::vector<CString>{ui::Text(SpeedDial(), IDC_SD_NUMBER1), ui::Text(SpeedDial(), IDC_SD_NUMBER3)};
        };
        const std::vector<CString> before = shown();
        if (c.page == 6) {
            ASSERT_TRUE(ui::Click(Fm(), IDC_FM_PRESET2_CHECK));
            ASSERT_TRUE(ui::Click(Fm(), ui::IsChecked(Fm(), IDC_FM_RDS_ENABLE) ? IDC_FM_RDS_DISABLE : IDC_FM_RDS_ENABLE));
        } else {
            ASSERT_TRUE(ui::Type(SpeedDial(), IDC_SD_NUMBER1, L"112"));
            ASSERT_TRUE(ui::Type(SpeedDial(), IDC_SD_NUMBER3, L"+4930#"));
        }
        const std::vector<CString> edited = shown();
        ASSERT_NE(before, edited);
        const bool saved = c.answer == IDOK;
        EXPECT_TRUE(LeaveAnswering(c.answer));
        EXPECT_EQ(saved, main.m_pageRecognition.m_nNextPage == PAGE_FIRMWARE_UPDATE + 100);

        // Entered again after the device was recognised again (or not, after NO).
        Enter(c.page);
        EXPECT_EQ(saved ? edited : before, shown());
        EXPECT_FALSE(SettingsPage(c.page).IsModified());
        main.ShowWelcomePage();
        main.CloseDeviceHandles();
        RemoveUnit(c.model);
    }
}

}  // namespace
