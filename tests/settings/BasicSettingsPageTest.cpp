// The basic settings page as the user sees it: which classic rows or the
// grid a model shows, the marks and lists, the handlers, DEFAULT and CANCEL,
// the help boxes and the note box.
#include <set>
#include "app/LanguageDlg.h"
#include "device/ModelCatalogue.h"
#include "settings/rows/ClassicRows.h"
#include "settings/rows/GridRows.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"
#include "tests/support/MainWindowFixture.h"

namespace {

// Every row label and both notes of the page.
const int kLabels[] = {IDC_DS_VOX_PHONE_LABEL, IDC_DS_VOX_INTERCOM_LABEL, IDC_DS_EDR_LABEL,    IDC_DS_EDR_NOTE,
                       IDC_DS_PLC_LABEL,       IDC_DS_HQ_A2DP_LABEL,      IDC_DS_MIC_BOOST_LABEL, IDC_DS_SIDETONE_LABEL,
                       IDC_DS_QUIETRA_LABEL,   IDC_DS_AGC_LABEL,          IDC_DS_RADIO_GAIN_LABEL, IDC_DS_TIMEOUT_LABEL,
                       IDC_DS_AUDIO_BOOST_LABEL, IDC_DS_MOTION_LABEL,     IDC_DS_DUOFLOW_LABEL, IDC_DS_OVERLAY_LABEL,
                       IDC_DS_NAVIGATION_LABEL, IDC_DS_RESTART_NOTE};

// Fixture for the page as the user sees it. Each test enters the page through the main window,
// checks controls by id through the ui helpers, and goes back to the welcome page before entering
// again.
class BasicSettingsPage : public MainWindowFixture {
protected:
    CDialogDeviceSetting& page = main.m_pageDeviceSetting;
    HWND Page() const { return main.m_pageDeviceSetting.m_hWnd; }

    // The language dialog object is never shown. It only carries the chosen language into
    // ApplyLanguage, which relabels the main window and its pages.
    void SetLanguage(int language) {
        CDialogLanguageManager chooser(nullptr);
        chooser.m_nLanguage = language;
        main.ApplyLanguage(chooser);
    }
    // On page 5 for `model` at firmware major.minor; `device` prepares the
    // device record before the page copies it.
    void Enter(int model, int major, int minor, const std::function<void(CDeviceRecord&)>& device = nullptr) {
        Recognise(model, major, minor);
        if (device) device(main.m_deviceRecord);
        main.GoToPage(PAGE_DEVICE_SETTING);
        // A failed ASSERT here returns only from Enter, not from the test, so the calling test
        // goes on to check a page that may not be showing.
        ASSERT_EQ(PAGE_DEVICE_SETTING, main.m_nPage);
    }
    // Only ids in kLabels are checked, so a shown control missing from that list never appears in
    // the result.
    std::set<int> VisibleLabels() {
        std::set<int> shown;
        for (int id : kLabels)
            if (ui::IsVisible(Page(), id)) shown.insert(id);
        return shown;
    }
    // Sends the notification straight to the page, the way the control would, with its HWND in
    // lParam. Unlike ui::Click this reaches handlers of hidden or greyed controls, which is how
    // tests drive a row the model hides or a click while busy.
    void Command(int id, int code = BN_CLICKED) {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(ui::Control(Page(), id)));
    }
    // `word` counts from 1, so B(1) is the low 16 bits of m_basicSetting[0]. The check is made on
    // the page's edit copy, not on main.m_deviceRecord.
    WORD B(int word) const { return LOWORD(page.m_editRecord.m_basicSetting[word - 1]); }
};

// For 0x4D10 the rows follow the firmware. 3.9 has no PLC row, 4.0 adds PLC, 4.1 adds HQ A2DP and
// mic boost, 4.2 drops PLC and the EDR note, and 5.0 adds side tone. The German case differs from
// French, Dutch and Russian only in hiding the note details button.
TEST_F(BasicSettingsPage, RowsOrGridByModelFirmwareAndLanguage) {
    const int vp = IDC_DS_VOX_PHONE_LABEL, vi = IDC_DS_VOX_INTERCOM_LABEL, edr = IDC_DS_EDR_LABEL,
              note = IDC_DS_EDR_NOTE, plc = IDC_DS_PLC_LABEL, hq = IDC_DS_HQ_A2DP_LABEL, mic = IDC_DS_MIC_BOOST_LABEL,
              st = IDC_DS_SIDETONE_LABEL, rn = IDC_DS_RESTART_NOTE;
    // `labels` is the exact set of kLabels ids that must be visible, `grid` is whether the
    // settings grid is both visible and enabled, and `details` is whether the note details button
    // shows.
    struct Case {
        const char* name;
        int model, major, minor, language;
        std::set<int> labels;
        bool grid, details;
    } cases[] = {
        {"0x4D10 3.9", 0x4D10, 3, 9, UI_LANG_ENGLISH, {vp, vi, edr, note, rn}, false, false},
        {"0x4D10 4.0", 0x4D10, 4, 0, UI_LANG_ENGLISH, {vp, vi, edr, note, plc, rn}, false, false},
        {"0x4D10 4.1", 0x4D10, 4, 1, UI_LANG_ENGLISH, {vp, vi, edr, note, plc, hq, mic, rn}, false, false},
        {"0x4D10 4.2", 0x4D10, 4, 2, UI_LANG_ENGLISH, {vp, vi, edr, hq, mic, rn}, false, false},
        {"0x4D10 5.0", 0x4D10, 5, 0, UI_LANG_ENGLISH, {vp, vi, edr, hq, mic, st, rn}, false, false},
        {"0x5020 5.0", 0x5020, 5, 0, UI_LANG_ENGLISH, {vp, vi, edr, hq, rn}, false, false},
        {"0x4D20 5.0", 0x4D20, 5, 0, UI_LANG_ENGLISH, {vp, vi, edr, hq, st, rn}, false, false},
        {"0x4D06", 0x4D06, 1, 0, UI_LANG_ENGLISH, {vp, edr, hq, st, rn}, false, false},
        {"0x5210", 0x5210, 1, 0, UI_LANG_ENGLISH, {IDC_DS_RADIO_GAIN_LABEL, IDC_DS_TIMEOUT_LABEL, rn}, false, false},
        {"0x4120", 0x4120, 1, 0, UI_LANG_ENGLISH, {edr, hq, st, IDC_DS_QUIETRA_LABEL, IDC_DS_AGC_LABEL, rn}, false,
         false},
        {"0x4210", 0x4210, 1, 2, UI_LANG_ENGLISH, {}, true, false},
        {"0x5510 Russian", 0x5510, 1, 0, UI_LANG_RUSSIAN, {}, true, false},
        {"0x9999", 0x9999, 1, 0, UI_LANG_ENGLISH, {}, false, false},
        {"0x6830", 0x6830, 1, 0, UI_LANG_ENGLISH, {}, true, false},
        {"0x682A is no grid model", 0x682A, 1, 0, UI_LANG_ENGLISH, {}, false, false},
        {"French", 0x4D10, 4, 2, UI_LANG_FRENCH, {vp, vi, edr, hq, mic, rn}, false, true},
        {"Dutch", 0x4D10, 4, 2, UI_LANG_DUTCH, {vp, vi, edr, hq, mic, rn}, false, true},
        {"Russian", 0x4D10, 4, 2, UI_LANG_RUSSIAN, {vp, vi, edr, hq, mic, rn}, false, true},
        {"German", 0x4D10, 4, 2, UI_LANG_GERMAN, {vp, vi, edr, hq, mic, rn}, false, false},
        {"grid in Russian", 0x3052, 1, 0, UI_LANG_RUSSIAN, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLanguage(c.language);
        Enter(c.model, c.major, c.minor);
        // Comparing whole sets fails on an extra visible label as well as on a missing one, so
        // 0x9999 and 0x682A, with empty sets and no grid, show no row label at all.
        EXPECT_EQ(c.labels, VisibleLabels());
        EXPECT_EQ(c.grid, ui::IsVisible(Page(), IDC_DS_SETTINGS_GRID));
        EXPECT_EQ(c.grid, ui::IsEnabled(Page(), IDC_DS_SETTINGS_GRID));
        EXPECT_EQ(c.details, ui::IsVisible(Page(), IDC_DS_NOTE_DETAILS));
        EXPECT_FALSE(ui::IsVisible(Page(), IDC_DS_MORE_SETTINGS));
        EXPECT_TRUE(ui::IsVisible(Page(), IDC_DS_DEFAULT));
        EXPECT_TRUE(ui::IsVisible(Page(), IDC_DS_CANCEL));
        EXPECT_EQ(GetDefaultText(c.language), ui::Text(Page(), IDC_DS_DEFAULT));
        // The VOX Phone texts are checked only where that row is shown. A hidden label's text is
        // not part of what the user sees.
        if (c.labels.count(vp)) {
            EXPECT_EQ(CString(g_strVoxPhone[c.language]), ui::Text(Page(), vp));
            EXPECT_EQ(GetEnableText(c.language), ui::Text(Page(), IDC_DS_VOX_PHONE_ENABLE));
            EXPECT_TRUE(ui::IsEnabled(Page(), IDC_DS_VOX_PHONE_DISABLE));
        }
        // A hidden row's buttons cannot be pressed either.
        EXPECT_EQ(c.labels.count(hq) == 1, ui::IsEnabled(Page(), IDC_DS_HQ_A2DP_ENABLE));
        // Leaving the page makes the next Enter recognise the model again and rebuild the page
        // from scratch.
        main.ShowWelcomePage();
    }
    // The language is set on the shared main window, so it is put back to English after the loop.
    SetLanguage(UI_LANG_ENGLISH);
}

// Column 0 stays at 30 in every case. Only 0x5510 in Russian moves 30 pixels from the name column
// to the value column (280 + 200 against 310 + 170), so both layouts total 480. 0x3052 in Russian
// keeps the usual widths.
TEST_F(BasicSettingsPage, GridColumnsNarrowOnlyForTheCameraUnitInRussian) {
    struct Case {
        int model, language, name, value;
    } cases[] = {{0x5510, UI_LANG_RUSSIAN, 280, 200}, {0x5510, UI_LANG_ENGLISH, 310, 170},
                 {0x3052, UI_LANG_RUSSIAN, 310, 170}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        SetLanguage(c.language);
        Enter(c.model, 1, 0);
        EXPECT_EQ(30, page.m_listSettings.GetColumnWidth(0));
        EXPECT_EQ(c.name, page.m_listSettings.GetColumnWidth(1));
        EXPECT_EQ(c.value, page.m_listSettings.GetColumnWidth(2));
        main.ShowWelcomePage();
    }
    SetLanguage(UI_LANG_ENGLISH);
}

// `device` edits the record before the page copies it. `checked` and `unchecked` list radio
// buttons by id, and `timeout` is the expected edit text, or null to skip that check.
TEST_F(BasicSettingsPage, MarksAndValuesFromTheRecord) {
    struct Case {
        const char* name;
        int model, major, minor;
        std::function<void(CDeviceRecord&)> device;
        std::vector<int> checked, unchecked;
        const wchar_t* timeout;
    } cases[] = {
        {"B1 0x0004 shows every pair off", 0x4D06, 1, 0, [](CDeviceRecord& d) { d.m_basicSetting[0] = 0x0004; },
         {IDC_DS_VOX_PHONE_DISABLE, IDC_DS_EDR_DISABLE, IDC_DS_HQ_A2DP_DISABLE, IDC_DS_SIDETONE_DISABLE},
         {IDC_DS_VOX_PHONE_ENABLE, IDC_DS_EDR_ENABLE, IDC_DS_HQ_A2DP_ENABLE, IDC_DS_SIDETONE_ENABLE}, nullptr},
        {"EDR 0 is on below 4.0", 0x4D10, 3, 9,
         [](CDeviceRecord& d) { d.m_bEdr = 0, d.m_bVoxPhone = 1, d.m_bVoxIntercom = 0; },
         {IDC_DS_EDR_ENABLE, IDC_DS_VOX_PHONE_ENABLE, IDC_DS_VOX_INTERCOM_DISABLE},
         {IDC_DS_EDR_DISABLE, IDC_DS_VOX_PHONE_DISABLE, IDC_DS_VOX_INTERCOM_ENABLE}, nullptr},
        {"gain 15", 0x5210, 1, 0, [](CDeviceRecord& d) { d.m_nRadioTransmitGain = 15, d.m_nAudioChannelTimeout = 25; },
         {IDC_DS_RADIO_GAIN_MEDIUM}, {IDC_DS_RADIO_GAIN_LOW, IDC_DS_RADIO_GAIN_HIGH}, L"25"},
        {"gain 13", 0x5210, 1, 0, [](CDeviceRecord& d) { d.m_nRadioTransmitGain = 13, d.m_nAudioChannelTimeout = 3; },
         {IDC_DS_RADIO_GAIN_MEDIUM}, {IDC_DS_RADIO_GAIN_LOW, IDC_DS_RADIO_GAIN_HIGH}, L"3"},
        {"gain 12", 0x5210, 1, 0, [](CDeviceRecord& d) { d.m_nRadioTransmitGain = 12, d.m_nAudioChannelTimeout = 60; },
         {IDC_DS_RADIO_GAIN_LOW}, {IDC_DS_RADIO_GAIN_MEDIUM, IDC_DS_RADIO_GAIN_HIGH}, L"60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.model, c.major, c.minor, c.device);
        for (int id : c.checked) EXPECT_TRUE(ui::IsChecked(Page(), id)) << id;
        for (int id : c.unchecked) EXPECT_FALSE(ui::IsChecked(Page(), id)) << id;
        if (c.timeout) {
            EXPECT_EQ(c.timeout, ui::Text(Page(), IDC_DS_TIMEOUT_EDIT));
        }
        // Showing the record is not an edit, so a freshly entered page must report no
        // modification.
        EXPECT_FALSE(page.IsModified());
        main.ShowWelcomePage();
    }
}

// A stored 1 to 3 selects item stored - 1; for example, 3 selects index 2, "High". A stored 0 or 4
// is outside the list and leaves the combo with no selection (CB_ERR) rather than a wrong item.
TEST_F(BasicSettingsPage, MotionListItemsAndSelection) {
    for (int stored : {1, 2, 3, 0, 4}) {
        SCOPED_TRACE(stored);
        Enter(0x4D10, 4, 2, [&](CDeviceRecord& d) { d.m_basicSetting[3] = static_cast<DWORD>(stored); });
        EXPECT_EQ((std::vector<CString>{L"Disable", L"Low", L"High"}), ui::Rows(Page(), IDC_DS_MOTION_LIST));
        const int selected = static_cast<int>(::SendDlgItemMessageW(Page(), IDC_DS_MOTION_LIST, CB_GETCURSEL, 0, 0));
        EXPECT_EQ(stored >= 1 && stored <= 3 ? stored - 1 : CB_ERR, selected);
        main.ShowWelcomePage();
    }
}

// ApplyTexts is called after each change of m_bBusy so the page applies it to its controls. Busy
// only greys the shown rows: VOX Phone stays visible, and PLC, which 4.2 hides, stays hidden.
TEST_F(BasicSettingsPage, BusyGreysTheRowsWithoutHidingThem) {
    Enter(0x4D10, 4, 2);
    main.m_bBusy = TRUE;
    page.ApplyTexts();
    EXPECT_TRUE(ui::IsVisible(Page(), IDC_DS_VOX_PHONE_ENABLE));
    EXPECT_FALSE(ui::IsEnabled(Page(), IDC_DS_VOX_PHONE_ENABLE));
    EXPECT_FALSE(ui::IsVisible(Page(), IDC_DS_PLC_ENABLE));
    EXPECT_TRUE(ui::IsVisible(Page(), IDC_DS_EDR_LABEL));
    // A click while busy changes nothing.
    const BOOL before = page.m_editRecord.m_bVoxPhone;
    // The button opposite to the current value is chosen, so the field would change if the handler
    // acted while busy.
    Command(before ? IDC_DS_VOX_PHONE_DISABLE : IDC_DS_VOX_PHONE_ENABLE);
    EXPECT_EQ(before, page.m_editRecord.m_bVoxPhone);
    main.m_bBusy = FALSE;
    page.ApplyTexts();
    EXPECT_TRUE(ui::IsEnabled(Page(), IDC_DS_VOX_PHONE_ENABLE));
}

// `band` counts from 0 and the expected y is measured from areaTop. Bands are 28 pixels apart (10,
// then 38). The 40-high case puts band 1's top at 32, so a 16-high row centred in it lands at 32 +
// (28 - 16) / 2 = 38. With areaTop -100 the same rows come out one pixel lower.
TEST_F(BasicSettingsPage, RowsSitInEqualBandsOfTheArea) {
    struct Case {
        int areaTop, areaHeight;
        float rows;
        int margin;
        float band;
        int height, expectedY;
    } cases[] = {
        {0, 230, 7, 5, 0, 16, 10},    {0, 230, 7, 5, 1, 16, 38},  {-100, 230, 7, 5, 0, 16, 11},
        {-100, 230, 7, 5, 1, 16, 39}, {0, 230, 4, 5, 1, 16, 38},  // fewer than eight rows make eight bands
        {0, 230, 7, 5, 1, 40, 32},                                  // taller than its band: at the band's top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedY);
        EXPECT_EQ(c.expectedY, RowTop(c.areaTop, c.areaHeight, c.rows, c.margin, c.band, c.height) - c.areaTop);
    }
}

// `listIndex` is -1 for buttons and otherwise the combo item to select. `changed` checks the
// page's edit record after the command.
TEST_F(BasicSettingsPage, ButtonsAndListsChangeTheRightSetting) {
    struct Case {
        const char* name;
        int model, major, minor;
        int control, code, listIndex;
        std::function<void(CDeviceRecord&)> device;
        std::function<bool(const CDeviceRecord&)> changed;
        std::vector<int> checked, unchecked;
    } cases[] = {
        {"VOX Phone on the B1 flags", 0x4D76, 1, 0, IDC_DS_VOX_PHONE_ENABLE, BN_CLICKED, -1,
         [](CDeviceRecord& d) { d.m_basicSetting[0] = 0, d.m_bVoxPhone = 0; },
         [](const CDeviceRecord& e) { return e.m_basicSetting[0] == 0x0001 && e.m_bVoxPhone == 0; },
         {IDC_DS_VOX_PHONE_ENABLE}, {IDC_DS_VOX_PHONE_DISABLE}},
        {"VOX Intercom of 0x4D76 in B1", 0x4D76, 1, 0, IDC_DS_VOX_INTERCOM_ENABLE, BN_CLICKED, -1,
         [](CDeviceRecord& d) { d.m_basicSetting[0] = 0, d.m_bVoxIntercom = 0; },
         [](const CDeviceRecord& e) { return e.m_basicSetting[0] == 0x0002 && e.m_bVoxIntercom == 0; },
         {IDC_DS_VOX_INTERCOM_ENABLE}, {IDC_DS_VOX_INTERCOM_DISABLE}},
        {"VOX Intercom of 0x4D06 in its field", 0x4D06, 1, 0, IDC_DS_VOX_INTERCOM_DISABLE, BN_CLICKED, -1,
         [](CDeviceRecord& d) { d.m_basicSetting[0] = 0x0123, d.m_bVoxIntercom = 1; },
         [](const CDeviceRecord& e) { return e.m_basicSetting[0] == 0x0123 && e.m_bVoxIntercom == 0; },
         {IDC_DS_VOX_INTERCOM_DISABLE}, {IDC_DS_VOX_INTERCOM_ENABLE}},
        {"EDR on clears the B1 bit", 0x4D06, 1, 0, IDC_DS_EDR_ENABLE, BN_CLICKED, -1,
         [](CDeviceRecord& d) { d.m_basicSetting[0] = 0x0004; },
         [](const CDeviceRecord& e) { return e.m_basicSetting[0] == 0; }, {IDC_DS_EDR_ENABLE}, {IDC_DS_EDR_DISABLE}},
        {"EDR on stores 0", 0x4D10, 3, 9, IDC_DS_EDR_ENABLE, BN_CLICKED, -1, [](CDeviceRecord& d) { d.m_bEdr = 1; },
         [](const CDeviceRecord& e) { return e.m_bEdr == 0; }, {IDC_DS_EDR_ENABLE}, {IDC_DS_EDR_DISABLE}},
        {"Side Tone off", 0x4D10, 5, 0, IDC_DS_SIDETONE_DISABLE, BN_CLICKED, -1,
         [](CDeviceRecord& d) { d.m_bSidetone = 1; }, [](const CDeviceRecord& e) { return e.m_bSidetone == 0; },
         {IDC_DS_SIDETONE_DISABLE}, {IDC_DS_SIDETONE_ENABLE}},
        {"Quietra on stores 0", 0x4120, 1, 0, IDC_DS_QUIETRA_ENABLE, BN_CLICKED, -1,
         [](CDeviceRecord& d) { d.m_bNoiseControl = 1; }, [](const CDeviceRecord& e) { return e.m_bNoiseControl == 0; },
         {IDC_DS_QUIETRA_ENABLE}, {IDC_DS_QUIETRA_DISABLE}},
        {"Medium", 0x5210, 1, 0, IDC_DS_RADIO_GAIN_MEDIUM, BN_CLICKED, -1,
         [](CDeviceRecord& d) { d.m_nRadioTransmitGain = 17; },
         [](const CDeviceRecord& e) { return e.m_nRadioTransmitGain == 15; }, {IDC_DS_RADIO_GAIN_MEDIUM},
         {IDC_DS_RADIO_GAIN_LOW, IDC_DS_RADIO_GAIN_HIGH}},
        {"third motion level", 0x4D10, 4, 2, IDC_DS_MOTION_LIST, CBN_SELCHANGE, 2,
         [](CDeviceRecord& d) { d.m_basicSetting[3] = 1; },
         [](const CDeviceRecord& e) { return e.GetBasicSetting4() == 3; }, {}, {}},
        {"first overlay level", 0x4D10, 4, 2, IDC_DS_OVERLAY_LIST, CBN_SELCHANGE, 0,
         [](CDeviceRecord& d) { d.m_basicSetting[0] = 1; },
         [](const CDeviceRecord& e) { return e.GetBasicSetting1() == 10; }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.model, c.major, c.minor, c.device);
        if (c.listIndex >= 0) {
            // The combo is padded with placeholder items, ten at most, so the requested index
            // exists even if the page filled fewer. CB_SETCURSEL raises no CBN_SELCHANGE, so
            // Command sends that notification itself.
            HWND list = ui::Control(Page(), c.control);
            for (int i = 0; i < 10 && ::SendMessageW(list, CB_GETCOUNT, 0, 0) <= c.listIndex; ++i)
                ::SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"level"));
            ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(c.listIndex), 0);
            Command(c.control, c.code);
        } else if (ui::IsVisible(Page(), c.control)) {
            // A shown control is clicked as a user would, which must mark the page modified and
            // enable the main window's action button.
            EXPECT_TRUE(ui::Click(Page(), c.control));
            EXPECT_TRUE(page.IsModified());
            EXPECT_TRUE(ui::IsEnabled(Main(), IDC_BTN_ACTION));
        } else {
            Command(c.control);  // a row this model hides: its handler alone
        }
        EXPECT_TRUE(c.changed(page.m_editRecord));
        for (int id : c.checked) EXPECT_TRUE(ui::IsChecked(Page(), id)) << id;
        for (int id : c.unchecked) EXPECT_FALSE(ui::IsChecked(Page(), id)) << id;
        // CANCEL must return the edit record to the device's values and clear the modified state
        // before the next case.
        Command(IDC_DS_CANCEL);
        EXPECT_FALSE(page.IsModified());
        main.ShowWelcomePage();
    }
}

TEST_F(BasicSettingsPage, TimeoutFollowsTheSpin) {
    // The spin's position, not the edit text, is what the EN_CHANGE handler copies into
    // m_nAudioChannelTimeout.
    Enter(0x5210, 1, 0, [](CDeviceRecord& d) { d.m_nAudioChannelTimeout = 10; });
    HWND spin = ui::Control(Page(), IDC_DS_TIMEOUT_SPIN);
    ::SendMessageW(spin, UDM_SETPOS32, 0, 60);
    Command(IDC_DS_TIMEOUT_EDIT, EN_CHANGE);
    EXPECT_EQ(60, page.m_editRecord.m_nAudioChannelTimeout);
    ::SendMessageW(spin, UDM_SETPOS32, 0, 99);  // beyond the range: the spin keeps 60
    Command(IDC_DS_TIMEOUT_EDIT, EN_CHANGE);
    EXPECT_EQ(60, page.m_editRecord.m_nAudioChannelTimeout);
    Command(IDC_DS_CANCEL);
    // CANCEL restores the value read from the device into the edit box as well as the record.
    EXPECT_EQ(L"10", ui::Text(Page(), IDC_DS_TIMEOUT_EDIT));
    main.ShowWelcomePage();
}

// A timeout the spin cannot show (0 when the key was not read) is no change
// of the user's: the page is unchanged after entry and after CANCEL.
TEST_F(BasicSettingsPage, TimeoutOutsideTheRangeLeavesThePageUnchanged) {
    // 2 and 61 sit just outside the 3 and 60 that MarksAndValuesFromTheRecord shows. The record
    // keeps the raw value, yet neither the page nor the action button counts it as a change.
    for (const int timeout : {0, 2, 61}) {
        SCOPED_TRACE(timeout);
        Enter(0x5210, 1, 0, [&](CDeviceRecord& d) { d.m_nAudioChannelTimeout = timeout; });
        EXPECT_EQ(timeout, page.m_editRecord.m_nAudioChannelTimeout);
        EXPECT_FALSE(page.IsSettingsChanged());
        EXPECT_FALSE(ui::IsEnabled(Main(), IDC_BTN_ACTION));
        Command(IDC_DS_CANCEL);
        EXPECT_FALSE(page.IsSettingsChanged());
        main.ShowWelcomePage();
    }
}

// DEFAULT turns B1 0x0106 into 0x0021 and re-marks every row, but keeps the record's firmware
// major. CANCEL then brings back 0x0106 and its VOX Phone Disable mark.
TEST_F(BasicSettingsPage, DefaultThenCancelOnTheB1FlagHeadset) {
    Enter(0x4D76, 1, 0, [](CDeviceRecord& d) { d.m_basicSetting[0] = 0x0106; });
    EXPECT_TRUE(ui::Click(Page(), IDC_DS_DEFAULT));
    EXPECT_EQ(0x0021, B(1));
    for (int id : {IDC_DS_VOX_PHONE_ENABLE, IDC_DS_VOX_INTERCOM_DISABLE, IDC_DS_EDR_ENABLE, IDC_DS_HQ_A2DP_ENABLE,
                   IDC_DS_SIDETONE_DISABLE})
        EXPECT_TRUE(ui::IsChecked(Page(), id)) << id;
    EXPECT_EQ(1, page.m_editRecord.m_nVersionMajor);
    EXPECT_TRUE(page.IsModified());
    EXPECT_TRUE(ui::Click(Page(), IDC_DS_CANCEL));
    EXPECT_EQ(0x0106, B(1));
    EXPECT_TRUE(ui::IsChecked(Page(), IDC_DS_VOX_PHONE_DISABLE));
    EXPECT_FALSE(page.IsModified());
}

TEST_F(BasicSettingsPage, HelpBoxesShowTheirFilledTexts) {
    Enter(0x5210, 1, 0);
    CString shown;
    ui::AnswerNextMessageBox(IDOK, &shown);
    // The radio gain help text must carry the model name twice, with no "%s" left unfilled.
    EXPECT_TRUE(ui::Click(Page(), IDC_DS_RADIO_GAIN_HELP));
    const CString model = GetModelName(0x5210, FALSE);
    const int first = shown.Find(model);
    EXPECT_GE(first, 0);
    EXPECT_GE(shown.Find(model, first + 1), 0) << "the model name twice";
    EXPECT_EQ(-1, shown.Find(L"%s"));
    main.ShowWelcomePage();

    SetLanguage(UI_LANG_FRENCH);
    Enter(0x4D10, 4, 2);
    ui::AnswerNextMessageBox(IDOK, &shown);
    EXPECT_TRUE(ui::Click(Page(), IDC_DS_NOTE_DETAILS));
    // The note details box shows the French page name in brackets, then a newline, then the
    // restart note exactly as the page displays it.
    EXPECT_EQ(L"[" + GetPageName(5, UI_LANG_FRENCH) + L"]\n" + ui::Text(Page(), IDC_DS_RESTART_NOTE), shown);
    main.ShowWelcomePage();
    SetLanguage(UI_LANG_ENGLISH);
}

TEST_F(BasicSettingsPage, ScreenshotsInEnglishAndRussian) {
    const struct {
        int language;
        const wchar_t* file;
    } shots[] = {{UI_LANG_ENGLISH, L"page5-en.bmp"}, {UI_LANG_RUSSIAN, L"page5-ru.bmp"}};
    for (const auto& shot : shots) {
        SetLanguage(shot.language);
        Enter(0x4D10, 4, 1);
        // Pumping for 50 ms lets the page paint before the capture.
        ui::PumpFor(50);
        EXPECT_EQ(CString(g_strVoxIntercom[shot.language]), ui::Text(Page(), IDC_DS_VOX_INTERCOM_LABEL));
        EXPECT_TRUE(ui::SaveScreenshot(Main(), shot.file));
        main.ShowWelcomePage();
    }
    SetLanguage(UI_LANG_ENGLISH);
}

// A HID model's page shows its rows on the grid, names and values as the
// row builder resolves them, in the UI language; a classic model's grid is
// emptied.
TEST_F(BasicSettingsPage, GridShowsTheModelsRowsInTheUiLanguage) {
    for (int language : {UI_LANG_ENGLISH, UI_LANG_FRENCH}) {
        SCOPED_TRACE(language);
        SetLanguage(language);
        // The variant is set before Enter and passed as 1 in the context, so the page and the
        // resolver see the same inputs. It is reset to 0 at the end.
        main.m_nHidHardwareVariant = 1;
        Enter(0x4210, 2, 5);
        const settings::GridContext context{0x4210, main.m_deviceRecord, page.m_editRecord, main.m_nHidCapA,
                                            main.m_nHidCapB, main.m_nHidCapC, 1, language};
        const settings::ResolvedGridRows expected = settings::ResolveGridRows(context);
        ASSERT_EQ(15u, expected.size());
        const std::vector<CString> shown = ui::Rows(Page(), IDC_DS_SETTINGS_GRID);
        ASSERT_EQ(expected.size(), shown.size());
        // Check rows are compared whole. Other kinds are checked only for their leading "|name|",
        // since their value text is not rebuilt here.
        for (size_t row = 0; row < shown.size(); ++row) {
            // A check cell's item text is its mark ("0" Enable, "1" Disable).
            if (expected[row].kind == settings::GridCellKind::Check)
                EXPECT_EQ(L"|" + expected[row].name + L"|" + expected[row].cellText, shown[row]) << row;
            else
                EXPECT_EQ(0, shown[row].Find(L"|" + expected[row].name + L"|")) << row << ": " << shown[row].str();
        }
        EXPECT_TRUE(ui::IsVisible(Page(), IDC_DS_SETTINGS_GRID));
        if (language == UI_LANG_ENGLISH) {
            EXPECT_TRUE(ui::SaveScreenshot(Main(), L"page5-grid-en.bmp"));
        }
        main.ShowWelcomePage();
    }
    // Entering a classic model right after a grid model shows that the page empties the grid
    // rather than keeping the old rows.
    Enter(0x4D10, 4, 2);
    EXPECT_TRUE(ui::Rows(Page(), IDC_DS_SETTINGS_GRID).empty());
    main.ShowWelcomePage();
    main.m_nHidHardwareVariant = 0;
    SetLanguage(UI_LANG_ENGLISH);
}

}  // namespace
