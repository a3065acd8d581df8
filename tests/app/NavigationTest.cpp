/*
 * Drives the shown main window through its fixture, using clicks, direct page calls and hand-sent
 * WM_COMMAND messages, then checks m_nPage, captions, enabling and visibility. Recognise sets the
 * connected device's model and version, and most device cases then open the firmware update page
 * (page 3) and pump until m_bBusy clears, because that page reads the server's firmware index.
 * Loops return to the welcome page after each case so that every case starts from page 1. The last
 * tests use an uncreated CUpdaterDlg to check its model rules and texts without a window.
 */
#include "tests/support/MainWindowFixture.h"
#include "app/LanguageDlg.h"
#include "app/SettingsFile.h"
#include "text/CommonTexts.h"
#include <functional>

namespace {

using ui::IsEnabled;
using ui::IsVisible;
using ui::Text;

// Each test gets the fixture's window: Main() gives its handle and main is the dialog object.
class Navigation : public MainWindowFixture {};

TEST_F(Navigation, StartsOnWelcomeWithOnlyNextToPress) {
    EXPECT_EQ(CString(L"Press NEXT to proceed."), Text(Main(), IDC_STATIC_GUIDE_TEXT));
    EXPECT_TRUE(main.m_bGuideNormal);
    EXPECT_EQ(CString(L"NEXT        >  "), Text(Main(), IDC_BTN_NEXT));
    EXPECT_TRUE(IsEnabled(Main(), IDC_BTN_NEXT));
    EXPECT_FALSE(IsEnabled(Main(), IDC_BTN_BACK));
    EXPECT_FALSE(IsVisible(Main(), IDC_BTN_ACTION));
    for (int id : {IDC_BTN_DEVICE_RECOGNITION, IDC_BTN_FIRMWARE_UPDATE, IDC_BTN_DEVICE_SETTING})
        EXPECT_FALSE(IsEnabled(Main(), id)) << id;
    // DEVICE SETTING takes the place of FIRMWARE RESTORE, which no control leads to.
    EXPECT_FALSE(IsVisible(Main(), IDC_BTN_FIRMWARE_RESTORE));
    EXPECT_TRUE(IsVisible(Main(), IDC_BTN_DEVICE_SETTING));
    // The template puts DEVICE SETTING at top 206 and FIRMWARE RESTORE at 165, so a top of 165
    // shows the first page moved it into the restore button's place.
    EXPECT_EQ(ui::DialogUnits(Main(), IDC_BTN_DEVICE_SETTING).top, 165);
    EXPECT_EQ(CString(L"DEVICE SETTING"), Text(Main(), IDC_BTN_DEVICE_SETTING));
    EXPECT_FALSE(IsVisible(Main(), IDC_BTN_GUIDE_DETAILS));
    // The selection page is the page shown inside the frame on page 1.
    EXPECT_TRUE(::IsWindowVisible(main.m_pageSelection.m_hWnd));
}

TEST_F(Navigation, NextOnWelcomeTargetsTheDefaultModelAndBackReturns) {
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
    EXPECT_EQ(2, main.m_nPage);
    // With no device recognised, NEXT on the welcome page picks 0x4D10 as the target model.
    EXPECT_EQ(0x4D10, main.m_nTargetModel);
    EXPECT_EQ(CString(L"Ready for DEVICE RECOGNITION"), Text(Main(), IDC_STATIC_GUIDE_TEXT));
    EXPECT_TRUE(IsEnabled(Main(), IDC_BTN_BACK));
    EXPECT_FALSE(IsEnabled(Main(), IDC_BTN_FIRMWARE_UPDATE));
    EXPECT_TRUE(::IsWindowVisible(main.m_pageRecognition.m_hWnd));
    EXPECT_FALSE(::IsWindowVisible(main.m_pageSelection.m_hWnd));
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_BACK));
    EXPECT_EQ(1, main.m_nPage);
}

TEST_F(Navigation, DevicePagesNeedATargetAndARecognisedDevice) {
    main.m_nTargetModel = 0;
    // With target 0 the firmware update page is refused and the window stays on page 1.
    main.ShowFirmwareUpdatePage(TRUE);
    EXPECT_EQ(1, main.m_nPage);
    main.m_nTargetModel = 0x4D10;
    // With a target but no recognised device, DEVICE SETTING lands on recognition (page 2) rather
    // than 5.
    main.ShowDeviceSettingPage(TRUE);
    EXPECT_EQ(2, main.m_nPage);
}

struct NextCase {
    int model;
    int major, minor;
    const wchar_t* nextCaption;
    // Page 1 goes with the NEW DEVICE caption: NEXT then returns to the welcome page.
    int pageAfterNext;
};

TEST_F(Navigation, NextFromFirmwareUpdateFollowsTheModelLists) {
    const NextCase cases[] = {
        {0x3020, 1, 0, L"NEW DEVICE  >  ", 1},
        {0x4111, 1, 0, L"NEXT        >  ", 7},
        {0x6481, 1, 0, L"NEXT        >  ", 7},
        {0x6481, 1, 1, L"NEXT        >  ", 5},
        {0x4D10, 4, 2, L"NEXT        >  ", 5},
    };
    // The cases differ only in model and version. For example, 0x6481 at 1.0 leads to page 7,
    // while 0x6481 at 1.1 leads to page 5.
    for (const NextCase& c : cases) {
        Recognise(c.model, c.major, c.minor);
        main.ShowFirmwareUpdatePage(TRUE);
        ASSERT_EQ(3, main.m_nPage);
        // The page is busy while it reads the server's firmware index.
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
        EXPECT_EQ(CString(c.nextCaption), Text(Main(), IDC_BTN_NEXT)) << std::hex << c.model;
        EXPECT_EQ(CString(L"UPDATE"), Text(Main(), IDC_BTN_ACTION));
        // UPDATE stays disabled until a firmware file is chosen.
        EXPECT_FALSE(IsEnabled(Main(), IDC_BTN_ACTION)) << "no firmware file chosen";
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        EXPECT_EQ(c.pageAfterNext, main.m_nPage) << std::hex << c.model;
        main.ShowWelcomePage();
    }
}

// List N, with its version tests, decides whether DEVICE SETTING is entered;
// a model the catalogue gives no settings tab still enters the basic page,
// alone, with no tabs.
struct ListNCase {
    // Model id as Recognise takes it, in hex.
    int model;
    int major, minor;
    bool settingButton;  // DEVICE SETTING enabled on page 3
    int pageAfterNext;   // from page 3; the DEVICE SETTING handler leads to the same page
};

TEST_F(Navigation, ListNDecidesWhichModelsEnterDeviceSetting) {
    const ListNCase cases[] = {
        // List N.
        {0x5310, 1, 0, false, 1}, {0x5320, 1, 0, false, 1}, {0x5330, 1, 0, false, 1}, {0x3550, 1, 0, false, 1},
        {0x3010, 1, 0, false, 1}, {0x3020, 1, 0, false, 1}, {0x5345, 1, 0, false, 1}, {0x3560, 1, 0, false, 1},
        {0x3570, 1, 0, false, 1}, {0x3500, 2, 1, false, 1},
        // Past the version tests of list N.
        {0x3560, 1, 1, true, 5}, {0x3570, 1, 1, true, 5}, {0x3500, 2, 2, true, 5},
        // No page in the model catalogue, yet a basic settings page.
        {0x3052, 1, 0, true, 5}, {0x3072, 1, 0, true, 5}, {0x3082, 1, 0, true, 5}, {0x3085, 1, 0, true, 5},
        {0x3400, 1, 0, true, 5}, {0x3540, 1, 0, true, 5}, {0x4023, 1, 0, true, 5}, {0x4050, 1, 0, true, 5},
        {0x5564, 1, 0, true, 5}, {0x5630, 1, 0, true, 5}, {0x5632, 1, 0, true, 5}, {0x6310, 1, 0, true, 5},
        {0x6320, 1, 0, true, 5}, {0x6330, 1, 0, true, 5}, {0x6335, 1, 0, true, 5}, {0x6340, 1, 0, true, 5},
        {0x6460, 2, 1, true, 5}, {0x6480, 1, 1, true, 5}, {0x6490, 1, 1, true, 5}, {0x6841, 1, 0, true, 5},
        {0x6A03, 1, 0, true, 5}, {0x3126, 1, 0, true, 5}, {0x3144, 1, 0, true, 5}, {0x6805, 1, 0, true, 5},
        {0x6815, 1, 0, true, 5}, {0x6817, 1, 0, true, 5}, {0x6822, 1, 0, true, 5}, {0x6801, 2, 0, true, 5},
        {0x6807, 1, 0, true, 5},
        // List S below its versions; list D keeps the button disabled on page 3.
        {0x6460, 2, 0, true, 7}, {0x6480, 1, 0, true, 7}, {0x6490, 1, 0, true, 7},
        {0x6A01, 1, 0, false, 5}, {0x6A02, 1, 0, false, 5}, {0x6A04, 1, 0, false, 5}, {0x6816, 1, 0, false, 5},
    };
    // Each case runs twice: once through NEXT and once through the DEVICE SETTING handler.
    for (const ListNCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.model << std::dec << " v" << c.major << "." << c.minor);
        for (bool byButton : {false, true}) {
            Recognise(c.model, c.major, c.minor);
            main.ShowFirmwareUpdatePage(TRUE);
            ASSERT_EQ(3, main.m_nPage);
            ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
            EXPECT_EQ(c.settingButton, IsEnabled(Main(), IDC_BTN_DEVICE_SETTING));
            EXPECT_EQ(CString(c.pageAfterNext == 1 ? L"NEW DEVICE  >  " : L"NEXT        >  "), Text(Main(), IDC_BTN_NEXT));
            if (byButton) {
                // The handler is reached by sending WM_COMMAND rather than clicking, because for
                // list N and list D the button is disabled and a click could not reach it.
                main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_DEVICE_SETTING, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(ui::Control(Main(), IDC_BTN_DEVICE_SETTING)));
                // For list N the handler refuses and the window stays on page 3. Otherwise it
                // reaches the same page that NEXT reaches.
                EXPECT_EQ(c.pageAfterNext == 1 ? 3 : c.pageAfterNext, main.m_nPage) << "DEVICE SETTING";
            } else {
                ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
                EXPECT_EQ(c.pageAfterNext, main.m_nPage) << "NEXT";
            }
            // With no catalogue settings pages, page 5 shows the basic settings page alone: no
            // tabs, and an index of -1.
            if (main.m_nPage == 5 && main.m_nSettingsPages == 0) {
                EXPECT_TRUE(::IsWindowVisible(main.m_pageDeviceSetting.m_hWnd));
                EXPECT_FALSE(IsVisible(Main(), IDC_BTN_TAB1));
                EXPECT_FALSE(IsVisible(Main(), IDC_BTN_TAB2));
                EXPECT_EQ(-1, main.m_nSettingsPageIndex);
            }
            main.ShowWelcomePage();
        }
    }
}

// DEVICE SETTING leaves the keyboard focus on the basic settings page's grid,
// with one settings page or several; the models whose first settings page
// follows their firmware leave it where it was.
TEST_F(Navigation, DeviceSettingLeavesTheFocusOnTheSettingsGrid) {
    struct Case {
        int model, major, minor;
        // Whether more than one settings page is expected (m_nSettingsPages > 1).
        bool severalPages;
        bool onGrid;
    } cases[] = {
        {0x3110, 3, 4, true, true},
        {0x3052, 1, 0, false, true},
        {0x6460, 2, 1, false, false},
        {0x6480, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.model);
        Recognise(c.model, c.major, c.minor);
        main.ShowFirmwareUpdatePage(TRUE);
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
        ::SetFocus(ui::Control(Main(), IDC_BTN_DEVICE_SETTING));
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
        EXPECT_EQ(5, main.m_nPage);
        EXPECT_EQ(c.severalPages, main.m_nSettingsPages > 1);
        EXPECT_EQ(c.onGrid, ::GetFocus() == main.m_pageDeviceSetting.m_listSettings.m_hWnd);
        main.ShowWelcomePage();
    }
}

TEST_F(Navigation, FirmwareManagementModeShowsNewDeviceAndBlocksSettings) {
    Recognise(0x4D10, 4, 2);
    // Setting the 0x8000 bit on the USB product id puts the device in firmware management mode.
    // This shows NEW DEVICE and blocks settings even for 0x4D10 at 4.2, which otherwise enters
    // them.
    main.m_nUsbProductId = 0x8000 | 0x4D10;
    main.ShowFirmwareUpdatePage(TRUE);
    EXPECT_EQ(CString(L"NEW DEVICE  >  "), Text(Main(), IDC_BTN_NEXT));
    EXPECT_FALSE(IsEnabled(Main(), IDC_BTN_DEVICE_SETTING));
}

TEST_F(Navigation, BusyDisablesEveryButtonAndRefusesClosing) {
    Recognise(0x4D10, 4, 2);
    main.ShowFirmwareUpdatePage(TRUE);
    main.m_bBusy = TRUE;
    main.m_nProgress = 37;
    // Busy and progress are set directly, so RefreshPage is needed to push them onto the controls.
    main.RefreshPage();
    for (int id : {IDC_BTN_ABOUT, IDOK, IDC_BTN_WELCOME, IDC_BTN_DEVICE_RECOGNITION, IDC_BTN_FIRMWARE_UPDATE,
                   IDC_BTN_DEVICE_SETTING, IDC_BTN_BACK, IDC_BTN_ACTION, IDC_BTN_NEXT})
        EXPECT_FALSE(IsEnabled(Main(), id)) << id;
    EXPECT_TRUE(IsVisible(Main(), IDC_PROGRESS));
    EXPECT_EQ(37, ::SendMessageW(ui::Control(Main(), IDC_PROGRESS), PBM_GETPOS, 0, 0));
    // The percent label shows the same 37 as the progress bar's position.
    EXPECT_EQ(CString(L"37"), Text(Main(), IDC_STATIC_PERCENT));
    // Handlers refuse even when reached without the button.
    main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_WELCOME, BN_CLICKED),
                     reinterpret_cast<LPARAM>(ui::Control(Main(), IDC_BTN_WELCOME)));
    // Both the WELCOME command and WM_CLOSE are refused while busy.
    main.SendMessage(WM_CLOSE);
    EXPECT_EQ(3, main.m_nPage);
    EXPECT_TRUE(::IsWindowVisible(Main()));
    // GetFileAttributesW gives INVALID_FILE_ATTRIBUTES for a path that does not exist, so the
    // refused close wrote no settings file.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(GetSettingsFilePath()));
}

TEST_F(Navigation, EscapeAndCancelLeaveTheWindowOpen) {
    // Both a hand-sent IDCANCEL and the Escape key must leave the window shown.
    main.SendMessage(WM_COMMAND, IDCANCEL);
    ui::PressKey(Main(), VK_ESCAPE);
    ui::PumpFor(50);
    EXPECT_TRUE(::IsWindowVisible(Main()));
}

TEST_F(Navigation, ClosingWritesTheSettingsFileAndEnds) {
    main.m_nTargetModel = 0x5520;
    // OK closes the window and writes the target model, which is read back from the settings file.
    ASSERT_TRUE(ui::Click(Main(), IDOK));
    EXPECT_TRUE(ui::PumpUntil([&] { return !::IsWindowVisible(Main()); }));
    ProgramSettings written;
    ReadSettingsFrom(GetSettingsFilePath(), written);
    EXPECT_EQ(0x5520, written.targetModel);
}

TEST_F(Navigation, LeavingChangedSettingsAsksAndNoDropsTheChanges) {
    Recognise(0x4D10, 4, 2);
    main.ShowDeviceSettingPage(TRUE);
    ASSERT_EQ(5, main.m_nPage);
    EXPECT_EQ(CString(L"SAVE"), Text(Main(), IDC_BTN_ACTION));
    EXPECT_FALSE(IsEnabled(Main(), IDC_BTN_ACTION)) << "nothing changed yet";
    // Flipping the edit record's Edr flag against the device record makes the page count as
    // modified. RefreshPage then enables SAVE.
    main.m_pageDeviceSetting.m_editRecord.m_bEdr = !main.m_deviceRecord.m_bEdr;
    main.RefreshPage();
    EXPECT_TRUE(IsEnabled(Main(), IDC_BTN_ACTION));

    CString question;
    // The next message box is answered IDCANCEL and its text captured. The window still moves to
    // the welcome page and drops the edits.
    ui::AnswerNextMessageBox(IDCANCEL, &question);
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_WELCOME));
    EXPECT_EQ(CString(L"Would you like to save DEVICE SETTING changes?"), question);
    EXPECT_EQ(1, main.m_nPage);
    EXPECT_FALSE(main.m_pageDeviceSetting.IsModified());
}

TEST_F(Navigation, UnchangedSettingsLeaveWithoutAQuestion) {
    Recognise(0x4D10, 4, 2);
    main.ShowDeviceSettingPage(TRUE);
    // No answer is queued here; leaving unchanged settings goes back to page 3 without any box.
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_BACK));
    EXPECT_EQ(3, main.m_nPage);
}

TEST_F(Navigation, TwoSettingsPagesGetTwoTabs) {
    Recognise(0x4D10, 4, 2);
    main.m_nSettingsPages = 2;
    main.m_aSettingsPageKind[0] = 1;
    main.m_aSettingsPageKind[1] = 2;
    // Kinds 1 and 2 map to pages 5 and 7, as SettingsPageIndexByKind checks.
    main.ShowDeviceSettingPage(TRUE);
    EXPECT_TRUE(IsVisible(Main(), IDC_BTN_TAB1));
    EXPECT_FALSE(IsEnabled(Main(), IDC_BTN_TAB1)) << "the tab of the page shown";
    EXPECT_TRUE(IsEnabled(Main(), IDC_BTN_TAB2));
    // Pressing the second tab shows page 7 at index 1 and re-enables the first tab.
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_TAB2));
    EXPECT_EQ(7, main.m_nPage);
    EXPECT_EQ(1, main.m_nSettingsPageIndex);
    EXPECT_TRUE(IsEnabled(Main(), IDC_BTN_TAB1));
}

TEST_F(Navigation, ThreeSettingsPagesOpenAListOverAStillOfThePage) {
    Recognise(0x4D10, 4, 2);
    main.m_nSettingsPages = 3;
    const int kinds[3] = {1, 3, 2};
    std::copy(kinds, kinds + 3, main.m_aSettingsPageKind);
    main.ShowDeviceSettingPage(TRUE);
    // With three pages the second tab opens a list instead of naming a page.
    EXPECT_EQ(CString(L"More..."), Text(Main(), IDC_BTN_TAB2));
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_TAB2));
    EXPECT_TRUE(main.m_bPageListShown);
    EXPECT_TRUE(IsVisible(Main(), IDC_LIST_PAGES));
    EXPECT_EQ(3u, ui::Rows(Main(), IDC_LIST_PAGES).size());
    // The settings page itself is hidden while the list is over it.
    EXPECT_FALSE(::IsWindowVisible(main.m_pageDeviceSetting.m_hWnd));
    // Choosing the third entry enters the speed-dial page.
    ::SendMessageW(ui::Control(Main(), IDC_LIST_PAGES), LB_SETCURSEL, 2, 0);
    // LB_SETCURSEL does not notify the parent, so the selection change is sent by hand. Entry 2
    // has kind 2, which maps to page 7.
    main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LIST_PAGES, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(ui::Control(Main(), IDC_LIST_PAGES)));
    EXPECT_FALSE(main.m_bPageListShown);
    EXPECT_EQ(7, main.m_nPage);
}

// After every move, the flag shows the UI language, the page buttons speak
// it, exactly the shown page's button is pushed in, and the buttons the page
// allows are the enabled ones.
struct PageButtonStep {
    const char* what;
    std::function<void()> act;
    int language;
    // Index into pageButtons, so 0 is WELCOME and 4 is DEVICE SETTING.
    int pushed;        // index of the pushed page button, WELCOME first
    bool enabled[5];
};

TEST_F(Navigation, FlagAndPageButtonsFollowPageMovesAndALanguageChange) {
    const int pageButtons[5] = {IDC_BTN_WELCOME, IDC_BTN_DEVICE_RECOGNITION, IDC_BTN_FIRMWARE_UPDATE,
                                IDC_BTN_FIRMWARE_RESTORE, IDC_BTN_DEVICE_SETTING};
    auto toLanguage = [this](int language) {
        return [this, language] {
            // The chooser is never shown; it only carries the language that ApplyLanguage reads.
            CDialogLanguageManager chooser(nullptr);
            chooser.m_nLanguage = language;
            main.ApplyLanguage(chooser);
        };
    };
    // The firmware update page is busy with its first look at the server for a moment.
    auto click = [this](int id) {
        return [this, id] {
            ASSERT_TRUE(ui::Click(Main(), id));
            ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
        };
    };
    // Sets busy directly and refreshes, so the steps can check that every page button is disabled
    // and then restored.
    auto busy = [this](BOOL busy) {
        return [this, busy] {
            main.m_bBusy = busy;
            main.RefreshPage();
        };
    };
    // Steps run in order and each acts on the state left by the one before. For example, the
    // German steps check captions that remain German until the Japanese step.
    const PageButtonStep steps[] = {
        {"page 1", [] {}, UI_LANG_ENGLISH, 0, {true, false, false, false, false}},
        {"NEXT", click(IDC_BTN_NEXT), UI_LANG_ENGLISH, 1, {true, true, false, false, false}},
        {"recognised", [this] { Recognise(0x4D10, 4, 2); }, UI_LANG_ENGLISH, 1,
         {true, true, true, true, true}},
        {"FIRMWARE UPDATE", click(IDC_BTN_FIRMWARE_UPDATE), UI_LANG_ENGLISH, 2, {true, true, true, true, true}},
        {"German", toLanguage(UI_LANG_GERMAN), UI_LANG_GERMAN, 2, {true, true, true, true, true}},
        {"busy", busy(TRUE), UI_LANG_GERMAN, 2, {false, false, false, false, false}},
        {"idle", busy(FALSE), UI_LANG_GERMAN, 2, {true, true, true, true, true}},
        {"DEVICE SETTING", click(IDC_BTN_DEVICE_SETTING), UI_LANG_GERMAN, 4, {true, true, true, true, true}},
        {"WELCOME", click(IDC_BTN_WELCOME), UI_LANG_GERMAN, 0, {true, false, false, false, false}},
        {"Japanese", toLanguage(UI_LANG_JAPANESE), UI_LANG_JAPANESE, 0, {true, false, false, false, false}},
        {"list N on page 3",
         [this] {
             // List N on page 3 leaves only DEVICE SETTING disabled; the FIRMWARE UPDATE button
             // (index 2) stays pushed.
             Recognise(0x5310, 1, 0);
             main.ShowFirmwareUpdatePage(TRUE);
             ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
         },
         UI_LANG_JAPANESE, 2, {true, true, true, true, false}},
    };
    for (const PageButtonStep& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // The flag control's bitmap must be the dialog's own bitmap for the step's language.
        EXPECT_EQ(main.m_bmpFlag[step.language].GetSafeHandle(),
                  reinterpret_cast<HGDIOBJ>(::SendMessageW(ui::Control(Main(), IDC_PIC_LANGUAGE_FLAG), STM_GETIMAGE,
                                                           IMAGE_BITMAP, 0)));
        for (int i = 0; i < 5; ++i) {
            const HWND button = ui::Control(Main(), pageButtons[i]);
            // Page buttons are named after pages 1 to 5 in the step's language.
            EXPECT_EQ(GetPageName(i + 1, step.language), Text(Main(), pageButtons[i])) << i;
            // BST_PUSHED must be set on the shown page's button alone.
            EXPECT_EQ(i == step.pushed, (::SendMessageW(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0) << i;
            EXPECT_EQ(step.enabled[i], IsEnabled(Main(), pageButtons[i])) << i;
        }
    }
}

TEST_F(Navigation, GuideSurvivesALanguageChangeAsAWarning) {
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        CString text;
        text.Format(L"message %d", language);
        // Stores a different text under each language.
        main.SetGuideText(text, language);
    }
    // The second argument is TRUE, and the test expects the warning state (m_bGuideNormal false)
    // to remain after the language change.
    main.ShowGuideText(main.GetGuideText(), TRUE);
    main.m_nLanguage = UI_LANG_GERMAN;
    main.ShowStoredGuideText();
    // UI_LANG_GERMAN is 2 here, so the stored German text reads "message 2".
    EXPECT_EQ(CString(L"message 2"), Text(Main(), IDC_STATIC_GUIDE_TEXT));
    EXPECT_FALSE(main.m_bGuideNormal);
}

TEST(MainWindowRules, CompatibleModelsAreOneWay) {
    CUpdaterDlg main;
    main.m_nTargetModel = 0x4D05;
    // Target 0x4D05 accepts 0x4D55 but not 0x4D15.
    EXPECT_TRUE(main.IsCompatibleModel(0x4D55));
    EXPECT_FALSE(main.IsCompatibleModel(0x4D15));
    main.m_nTargetModel = 0x4D55;
    // Swapping the two does not hold: target 0x4D55 refuses 0x4D05.
    EXPECT_FALSE(main.IsCompatibleModel(0x4D05));
    main.m_nTargetModel = 0;
    EXPECT_TRUE(main.IsCompatibleModel(0));
}

TEST(MainWindowRules, SettingsPageIndexByKind) {
    CUpdaterDlg main;
    main.m_nSettingsPages = 2;
    main.m_aSettingsPageKind[0] = 1;
    main.m_aSettingsPageKind[1] = 2;
    // Kind 1 gives page 5 index 0, and kind 2 gives page 7 index 1. Pages 6 and 3 match no kind
    // and give -1.
    EXPECT_EQ(-1, main.GetSettingsPageIndex(6));
    EXPECT_EQ(1, main.GetSettingsPageIndex(7));
    EXPECT_EQ(0, main.GetSettingsPageIndex(5));
    EXPECT_EQ(-1, main.GetSettingsPageIndex(3));
}

TEST(MainWindowTexts, CaptionsAndInstructionsInTheUiLanguage) {
    CUpdaterDlg main;
    main.m_nTargetModel = 0x5210;
    // The model decides the button names: 0x5210 names the Pairing Button, 0x3300 names two
    // buttons, and 0x1234 falls to the Phone Button.
    EXPECT_EQ(CString(L"Press and hold the Pairing Button until this message disappears."),
              main.GetHoldButtonInstruction());
    main.m_nTargetModel = 0x3300;
    EXPECT_EQ(CString(L"Press and hold the Jog Dial and Phone Button until this message disappears."),
              main.GetHoldTwoButtonsInstruction());
    main.m_nTargetModel = 0x1234;
    EXPECT_EQ(CString(L"Press and hold the Phone Button until this message disappears."),
              main.GetHoldButtonInstruction());
    EXPECT_EQ(CString(L"  <       BACK"), main.GetBackCaption());
    main.m_nLanguage = UI_LANG_FINNISH;
    EXPECT_EQ(CString(L"？"), main.GetSaveChangesPrompt().Right(1));
    main.m_nLanguage = UI_LANG_SPANISH;
    EXPECT_EQ(CString(L"GUARD."), main.GetSaveText());
    // Language 99 is past every language, and Close still reads in English.
    main.m_nLanguage = 99;
    EXPECT_EQ(CString(L"Close"), main.GetCloseText());
}

}  // namespace
