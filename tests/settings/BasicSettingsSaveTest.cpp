// Saving and leaving the basic settings page as a user does it: a headset
// recognised through NEXT, a change on the page, the save question answered
// on the way to another page, and the page seen again afterwards.
#include "tests/settings/WriterFixture.h"

namespace {

class BasicSettingsSave : public WriterTest {
protected:
    HWND Page() const { return main.m_pageDeviceSetting.m_hWnd; }

    // Recognition through NEXT, then DEVICE SETTING.
    void RecogniseAndOpenSettings(int model) {
        main.m_nTargetModel = model;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE; }, 3000));
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
        ASSERT_TRUE(OnPage(PAGE_DEVICE_SETTING));
    }
    // Leaves for the firmware update page, answering the save question.
    void LeaveAnswering(int answer) {
        CString question;
        ui::AnswerNextMessageBox(answer, &question);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_FIRMWARE_UPDATE));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }, 5000));
        EXPECT_NE(-1, question.Find(L"save")) << question.GetString();
    }
};

TEST_F(BasicSettingsSave, YesWritesTheChangedKeyAndTheDeviceComesBackWithIt) {
    AddHeadset(0x4D10, 4, 2);
    RecogniseAndOpenSettings(0x4D10);
    ASSERT_TRUE(ui::IsChecked(Page(), IDC_DS_VOX_PHONE_ENABLE) || ui::IsChecked(Page(), IDC_DS_VOX_PHONE_DISABLE));
    const bool wasOn = ui::IsChecked(Page(), IDC_DS_VOX_PHONE_ENABLE);
    const WORD maskBefore = main.m_deviceRecord.GetFeatureMask();
    ASSERT_TRUE(ui::Click(Page(), wasOn ? IDC_DS_VOX_PHONE_DISABLE : IDC_DS_VOX_PHONE_ENABLE));
    const WORD maskAfter = main.m_pageDeviceSetting.m_editRecord.GetFeatureMask();
    ASSERT_NE(maskBefore, maskAfter);
    ASSERT_TRUE(ui::IsEnabled(Main(), IDC_BTN_ACTION));

    ClearExchanges();
    LeaveAnswering(IDOK);
    EXPECT_EQ((std::vector<PsWrite>{{0x028E, {LOBYTE(maskAfter), HIBYTE(maskAfter), 0, 0}}}), PsWrites(L"headset1"));

    // Recognised again from the device: the page shows what was saved.
    EXPECT_EQ(!wasOn, main.m_deviceRecord.m_bVoxPhone != 0);
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
    ASSERT_TRUE(OnPage(PAGE_DEVICE_SETTING));
    EXPECT_EQ(!wasOn, ui::IsChecked(Page(), IDC_DS_VOX_PHONE_ENABLE));
    EXPECT_EQ(wasOn, ui::IsChecked(Page(), IDC_DS_VOX_PHONE_DISABLE));
    EXPECT_FALSE(main.m_pageDeviceSetting.IsModified());
}

TEST_F(BasicSettingsSave, NoDiscardsAndWritesNothing) {
    AddHeadset(0x4D10, 4, 2);
    RecogniseAndOpenSettings(0x4D10);
    const bool wasOn = ui::IsChecked(Page(), IDC_DS_EDR_ENABLE);
    ASSERT_TRUE(ui::Click(Page(), wasOn ? IDC_DS_EDR_DISABLE : IDC_DS_EDR_ENABLE));
    ClearExchanges();
    LeaveAnswering(IDCANCEL);
    EXPECT_TRUE(PsWrites(L"headset1").empty());
    EXPECT_FALSE(main.m_pageDeviceSetting.IsModified());
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
    ASSERT_TRUE(OnPage(PAGE_DEVICE_SETTING));
    EXPECT_EQ(wasOn, ui::IsChecked(Page(), IDC_DS_EDR_ENABLE));
}

}  // namespace
