// The archived-settings list as a user meets it: an archive on disk of one
// model of each family, the device recognised, the server holding the
// archived version; FIRMWARE RESTORE lists the archived settings in every
// language the chooser offers, and hides the list on the other pages.
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "app/LanguageDlg.h"
#include "app/TextFileWriter.h"
#include "device/ModelCatalogue.h"
#include "firmware/SettingsArchive.h"
#include "sim/DfuFile.h"
#include "sim/FirmwareServer.h"
#include "tests/support/MainWindowFixture.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"

namespace {

using Value = CString (*)(int language);

// Enabled and disabled text in the given language, the value shown by on/off rows.
CString On(int language) { return GetEnabledText(language); }
CString Off(int language) { return GetDisabledText(language); }

// One expected list row: a label table indexed by language, and a function giving the value text
// in that language.
struct Row {
    const TextTable* label;
    Value value;
};

// One model: its code and archived version, what its archive sets beyond the model's defaults, and
// the rows in the order the list must show them.
struct Case {
    int model, major, minor;
    void (*archive)(CDeviceRecord& settings);
    std::vector<Row> rows;
};

// Order matters: the rows of first come before those of second, as they do on the page.
std::vector<Row> Joined(std::vector<Row> first, const std::vector<Row>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// One archive for every 0x60xx model: each row shows a value of its own.
void Archive60xx(CDeviceRecord& a) {
    // Some flags list inverted. m_bAudioBoost 1 and m_bNoiseControl 1 show Off, and m_bVoicePrompt
    // 0 shows On, while m_bVoxPhone 1 shows On.
    a.m_bAudioBoost = 1;
    a.m_bVoxPhone = 1;
    a.m_bVoxIntercom = 0;
    a.m_bHdIntercom = 1;
    // Sensitivity word 4 lists as g_strLevel[language][3], which is Level4 below. Word 3 in the
    // 0x5426 case lists as index 2.
    a.SetVoxSensitivityWord(4);
    a.m_bVoicePrompt = 0;
    a.m_bHqA2dp = 0;
    a.m_bSidetone = 1;
    a.m_bNoiseControl = 1;
    a.m_bSmartNavi = 1;
    a.m_bAutoOnOff = 0;
    a.m_bIntercomMusicMix = 1;
    a.m_basicSetting[2] = 0x0006;  // flashing light, low sensitivity
}
CString Level4(int language) { return g_strLevel[language][3]; }
// The nine rows several 0x60xx models list, in page order. Some models add the Smart Navi row
// before them or the ESS rows after them.
const std::vector<Row> k60xxNine = {{&g_strAudioBoost, Off}, {&g_strVoxPhone, On},    {&g_strVoxIntercom, Off},
                                    {&g_strHdIntercom, On},  {&g_strVoxSensitivity, Level4}, {&g_strVoicePrompt, On},
                                    {&g_strHighQualityA2dp, Off}, {&g_strSidetone, On}, {&g_strNoiseControl, Off}};
const std::vector<Row> kSmartNavi = {{&g_strSmartNaviSystem, On}};
// This list leads with music mix, Smart Navi and Auto On/Off, and has no high-quality A2DP row.
const std::vector<Row> k60xxMusicMix = {
    {&g_strIntercomMusicMix2, On}, {&g_strSmartNaviSystem, On},   {&g_strAutoOnOff, Off}, {&g_strAudioBoost, Off},
    {&g_strVoxPhone, On},          {&g_strVoxIntercom, Off},      {&g_strHdIntercom, On}, {&g_strVoxSensitivity, Level4},
    {&g_strVoicePrompt, On},       {&g_strSidetone, On},          {&g_strNoiseControl, Off}};
// The ESS rows come from m_basicSetting[2] = 0x0006 in Archive60xx.
const std::vector<Row> kEss = {{&g_strEssConfiguration, [](int l) { return CString(g_strFlashingLightAndEss[l]); }},
                               {&g_strEssSensitivity, [](int l) { return CString(g_strLowMediumHigh[l][0]); }}};

class ArchivedListOnPage : public MainWindowFixture {
protected:
    // The simulated firmware server serves from its own folder, and its base URL is published in
    // DEVMGR_SERVER_URL. An IMG folder is also created beside the program.
    void SetUp() override {
        MainWindowFixture::SetUp();
        folder = GetProgramFolder() + L"archived-list-server";
        ::CreateDirectoryW(folder, nullptr);
        ::CreateDirectoryW(GetProgramFolder() + L"IMG", nullptr);
        server = std::make_unique<sim::FirmwareServer>(std::wstring(folder.GetString()));
        ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", server->BaseUrl().c_str());
    }
    void TearDown() override {
        // The server is stopped before its index file and folder are deleted, and the URL variable
        // is cleared.
        server.reset();
        ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", nullptr);
        ::DeleteFileW(folder + L"\\Revisions");
        ::RemoveDirectoryW(folder);
        MainWindowFixture::TearDown();
    }
    CDialogFirmwareRestore& Page() { return main.m_pageFirmwareRestore; }
    // Sets the chooser's language and applies it to the main window without running the dialog.
    void ChooseLanguage(int language) {
        CDialogLanguageManager chooser(nullptr);
        chooser.m_nLanguage = language;
        main.ApplyLanguage(chooser);
    }
    // The archive of `c` written as an update writes it, the device of its
    // model recognised, and the server offering the archived version.
    CString PutArchive(const Case& c) {
        // The model's defaults come first, then the model, version and archive time, then the
        // case's own changes, which override the defaults.
        CDeviceRecord archived;
        archived.LoadDefaults(c.model, c.major, c.minor);
        archived.m_nModelCode = c.model;
        archived.m_nVersionMajor = c.major;
        archived.m_nVersionMinor = c.minor;
        archived.m_timeArchived = CTime::GetCurrentTime();
        c.archive(archived);
        // The archive goes to the per-model path that GetSettingsArchivePath gives; the caller
        // deletes it after the case.
        const CString path = GetSettingsArchivePath(GetProgramFolder(), c.model);
        EXPECT_TRUE(WriteAnsiTextFile(path, BuildSettingsArchiveText(archived)));
        // The server index gets a line naming the model, as GetModelName spells it, at the
        // archived version.
        const std::string name(CStringA(GetModelName(c.model, TRUE)).str());
        EXPECT_TRUE(WriteAnsiTextFile(folder + L"\\Revisions",
                                      CString(sim::FirmwareIndexLine(name, c.major, c.minor, "archived.img").c_str())));
        return path;
    }

    CString folder;
    std::unique_ptr<sim::FirmwareServer> server;
};

TEST_F(ArchivedListOnPage, EachFamilyListsItsArchivedSettingsInEveryLanguage) {
    const Case cases[] = {
        {0x4210, 1, 0,
         [](CDeviceRecord& a) {
             a.m_basicSetting[2] = (1u << 15) | (1u << 11);
             a.m_basicSetting[0] = 4;
         },
         {{&g_strVoxPhone, On},
          {&g_strSidetone, Off},
          {&g_strIntercomMusicMix, On},
          {&g_strIntercomOverlaySensitivity, [](int) { return CString(L"7"); }}}},
        {0x5710, 1, 0,
         [](CDeviceRecord& a) {
             a.m_bAudioBoost = 1;
             a.m_bVoxPhone = 1;
             a.m_bVoxIntercom = 0;
             a.m_bHdIntercom = 1;
             a.m_bVoicePrompt = 0;
             a.m_bHqA2dp = 0;
             a.m_bSidetone = 1;
             a.m_bNoiseControl = 1;
         },
         {{&g_strAudioBoost, Off},
          {&g_strVoxPhone, On},
          {&g_strVoxIntercom, Off},
          {&g_strHdIntercom, On},
          {&g_strVoicePrompt, On},
          {&g_strHighQualityA2dp, Off},
          {&g_strSidetone, On},
          {&g_strNoiseControl, Off}}},
        {0x5426, 1, 0,
         [](CDeviceRecord& a) {
             a.m_bAudioBoost = 1;
             a.m_bVoxPhone = 1;
             a.m_bVoxIntercom = 0;
             a.m_bIntercomMusicMix = 1;
             a.m_nAudioSourcePriority = 1;
             a.m_bHdVoice = 0;
             a.m_bHdIntercom = 1;
             a.SetVoxSensitivityWord(3);
             a.SetSmartVolumeWord(2);
             a.m_bVoicePrompt = 1;
             a.m_bFmStationGuide = 1;
             a.m_bSidetone = 0;
             a.m_bNoiseControl = 0;
         },
         {{&g_strAudioBoost, Off},
          {&g_strVoxPhone, On},
          {&g_strVoxIntercom, Off},
          {&g_strIntercomMusicMix, On},
          {&g_strAudioSourcePriority, [](int l) { return CString(g_strMusic[l]); }},
          {&g_strHdVoice, Off},
          {&g_strHdIntercom, On},
          {&g_strVoxSensitivity, [](int l) { return CString(g_strLevel[l][2]); }},
          {&g_strSmartVolumeControl, [](int l) { return CString(g_strLowMediumHigh[l][1]); }},
          {&g_strVoicePrompt, Off},
          {&g_strFmStationGuide, On},
          {&g_strSidetone, Off},
          {&g_strNoiseControl, On}}},
        {0x5560, 1, 0, [](CDeviceRecord& a) { a.m_bFmStationGuide = 0; }, {{&g_strFmStationGuide, Off}}},
        {0x3340, 1, 0,
         [](CDeviceRecord& a) {
             // (1u << 13) | (1u << 12) | (2u << 5) | 7 is 0x2000 + 0x1000 + 0x40 + 7 = 0x3047.
             a.m_basicSetting[1] = (1u << 13) | (1u << 12) | (2u << 5) | 7;  // accessory, advanced, bass boost, 7
             a.m_bVoxPhone = 1;
             a.m_bVoxIntercom = 0;
             a.m_bIntercomMusicMix = 1;
             a.m_nAudioSourcePriority = 1;
             a.m_bHdVoice = 0;
             a.m_bHdIntercom = 1;
             a.m_bVoicePrompt = 0;
             // The speed dial number is checked on the Speed Dial page, not in the list.
             a.m_strSpeedDial[0] = L"0301234";
         },
         {{&g_strHdSpeakerAccessory, On},
          {&g_strAudioEqualizer, [](int l) { return CString(g_strBassBoost[l]); }},
          {&g_strVoxPhone, On},
          {&g_strVoxIntercom, Off},
          {&g_strIntercomMusicMix, On},
          {&g_strAudioSourcePriority, [](int l) { return CString(g_strMusic[l]); }},
          {&g_strHdVoice, Off},
          {&g_strHdIntercom, On},
          {&g_strHeadsetLanguage, [](int l) { return CString(g_strDeviceLanguage[l][7]); }},
          {&g_strVoicePrompt, On},
          {&g_strAdvancedFeatures, On}}},
        {0x3170, 1, 0,
         [](CDeviceRecord& a) {
             a.m_basicSetting[0] = (1u << 0) | (1u << 3) | (1u << 11) | (1u << 12);
             a.m_basicSetting[1] = 3 | (1u << 3) | (1u << 6) | (2u << 7) | (1u << 11);
             // 11 + 0x0400 + 0x2000 gives 0x240B. Its low part, 11, lists as
             // g_strDeviceLanguage[language][11].
             a.m_basicSetting[3] = 11 | (1u << 10) | (4u << 11);  // Czech, HD voice, treble boost
             a.m_basicSetting[4] = 1u << 9;
         },
         {{&g_strHeadsetLanguage, [](int l) { return CString(g_strDeviceLanguage[l][11]); }},
          {&g_strAudioEqualizer, [](int l) { return CString(g_strTrebleBoost[l]); }},
          {&g_strVoxPhone, On},
          {&g_strVoxIntercom, Off},
          {&g_strBtIntercomMusicMix, On},
          {&g_strHdIntercom, On},
          {&g_strHdVoice, On},
          {&g_strVoicePrompt, Off},
          {&g_strSidetone, Off},
          {&g_strNoiseControl, On},
          {&g_strFmStationGuide, On},
          {&g_strVoxSensitivity, [](int l) { return CString(g_strLevel[l][2]); }},
          {&g_strSmartVolumeControl, [](int l) { return CString(g_strLowMediumHigh[l][0]); }},
          {&g_strOverlayVolumeManagement, On},
          {&g_strIntercomOverlaySensitivity, [](int) { return CString(L"2"); }},
          {&g_strMeshReachOut, On}}},
        {0x5416, 1, 1,
         [](CDeviceRecord& a) {
             // Starts from the shared 0x60xx archive and changes three fields. Smart volume word 3
             // lists as g_strLowMediumHigh index 2.
             Archive60xx(a);
             a.SetSmartVolumeWord(3);
             a.m_nAudioSourcePriority = 0;
             a.m_bFmStationGuide = 0;
         },
         {{&g_strAudioBoost, Off},
          {&g_strSmartVolumeControl, [](int l) { return CString(g_strLowMediumHigh[l][2]); }},
          {&g_strVoxPhone, On},
          {&g_strVoxIntercom, Off},
          {&g_strOverlay, On},
          {&g_strAudioSourcePriority, [](int l) { return CString(g_strIntercom[l]); }},
          {&g_strHdIntercom, On},
          {&g_strVoxSensitivity, Level4},
          {&g_strVoicePrompt, On},
          {&g_strFmStationGuide, Off},
          {&g_strSidetone, On},
          {&g_strNoiseControl, Off}}},
        {0x6010, 1, 1, Archive60xx, Joined(k60xxNine, kEss)},
        {0x6014, 1, 2, Archive60xx, Joined(kSmartNavi, k60xxNine)},
        {0x6026, 1, 0, Archive60xx, Joined(kSmartNavi, k60xxNine)},
        {0x6028, 1, 0, Archive60xx, k60xxMusicMix},
        {0x6034, 1, 0, Archive60xx, Joined(k60xxMusicMix, kEss)},
        {0x6018, 1, 0, Archive60xx, k60xxNine},
        {0x6020, 1, 0, Archive60xx,
         {{&g_strSmartNaviSystem, On},
          {&g_strVoxPhone, On},
          {&g_strVoxSensitivity, Level4},
          {&g_strVoicePrompt, On},
          {&g_strSidetone, On},
          {&g_strNoiseControl, Off}}},
        {0x5536, 1, 0,
         [](CDeviceRecord& a) {
             a.m_bAudioBoost = 0;
             a.m_bVoicePrompt = 1;
             a.m_bFmStationGuide = 1;
             a.m_bHqA2dp = 1;
             a.m_bNoiseControl = 0;
         },
         {{&g_strAudioBoost, On},
          {&g_strVoicePrompt, Off},
          {&g_strFmStationGuide, On},
          {&g_strHighQualityA2dp, On},
          {&g_strNoiseControl, On}}},
        {0x5550, 2, 0,
         [](CDeviceRecord& a) {
             a.m_bAudioBoost = 1;
             a.m_bIntercomMusicMix = 1;
             a.m_nAudioSourcePriority = 0;
             a.m_bHdVoice = 1;
             a.m_bVoicePrompt = 0;
             a.m_bFmStationGuide = 0;
             a.m_bNoiseControl = 1;
         },
         {{&g_strAudioBoost, Off},
          {&g_strIntercomMusicMix, On},
          {&g_strAudioSourcePriority, [](int l) { return CString(g_strIntercom[l]); }},
          {&g_strHdVoice, On},
          {&g_strVoicePrompt, On},
          {&g_strFmStationGuide, Off},
          {&g_strNoiseControl, Off}}},
        {0x6808, 1, 0,
         [](CDeviceRecord& a) {
             // Language 2 lists as g_strDeviceLanguage[language][2].
             a.m_basicSetting[2] = 2;
             a.m_basicSetting[0] = 0x0002;
         },
         {{&g_strHeadsetLanguage, [](int l) { return CString(g_strDeviceLanguage[l][2]); }},
          {&g_strVoicePrompt, On}}},
        {0x3030, 1, 0,
         [](CDeviceRecord& a) {
             a.m_bVoicePrompt = 1;
             a.m_bFmStationGuide = 1;
             a.m_bNoiseControl = 0;
         },
         {{&g_strVoicePrompt, Off}, {&g_strFmStationGuide, On}, {&g_strNoiseControl, On}}},
        {0x3152, 1, 0,
         [](CDeviceRecord& a) {
             a.m_basicSetting[3] = 3;
             a.m_basicSetting[0] = 0x0008;
             a.m_basicSetting[1] = 0x0400;
         },
         {{&g_strUnitLanguage, [](int l) { return CString(g_strDeviceLanguage[l][3]); }},
          {&g_strVoicePrompt, Off},
          {&g_strSidetone, Off},
          {&g_strVoiceCommand, On}}},
        {0x3110, 2, 1,
         [](CDeviceRecord& a) {
             a.m_basicSetting[0] = 0x9221;
             a.m_basicSetting[1] = 0x09CA;
             a.m_basicSetting[3] = 0x1141;
         },
         {{&g_strUnitLanguage, [](int l) { return CString(g_strDeviceLanguage[l][1]); }},
          {&g_strAudioBoost, On},
          {&g_strVoxPhone, On},
          {&g_strVoxIntercom, Off},
          {&g_strBtIntercomMusicMix, On},
          {&g_strHdIntercom, Off},
          {&g_strVoicePrompt, On},
          {&g_strHighQualityA2dp, On},
          {&g_strSidetone, Off},
          {&g_strNoiseControl, Off},
          {&g_strFmStationGuide, On},
          {&g_strGuestMode, On},
          {&g_strVoxSensitivity, [](int l) { return CString(g_strLevel[l][1]); }},
          {&g_strSmartVolumeControl, [](int l) { return CString(g_strLowMediumHigh[l][0]); }},
          {&g_strOverlayVolumeManagement, On},
          {&g_strIntercomOverlaySensitivity, [](int) { return CString(L"3"); }},
          {&g_strVoiceCommand, Off}}},
        {0x4d06, 1, 0, [](CDeviceRecord& a) { a.m_basicSetting[0] = 0x0125; },
         {{&g_strVoxPhone, On}, {&g_strEnhancedDataRate, Off}, {&g_strHighQualityA2dp, On}, {&g_strSidetone, On}}},
    };
    for (const Case& c : cases) {
        // The trace names the model in hex on every failure inside the case.
        SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << c.model);
        // The model's device is recognised at the case's version before its archive and server
        // line are written.
        Recognise(c.model, c.major, c.minor);
        const CString archive = PutArchive(c);
        // Clicks FIRMWARE RESTORE by sending the button's BN_CLICKED command to the main window.
        main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_FIRMWARE_RESTORE, BN_CLICKED), 0);
        // Pumps messages until page 4 shows and the window is no longer busy, with 8000 as the
        // bound.
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 4 && !main.m_bBusy; }, 8000));
        // On failure, the guide text shown to the user gives the reason restoring is not offered.
        ASSERT_TRUE(Page().m_job.m_bCanRestore) << CStringA(main.GetGuideText()).str();
        // The page opens on the basic settings page, the only kind that shows the list.
        ASSERT_EQ(SETTINGS_KIND_BASIC, Page().m_aSettingsPageKind[Page().m_nSettingsPageIndex]);
        for (int language = 0; language < UI_LANG_COUNT; ++language) {
            SCOPED_TRACE(testing::Message() << "language " << language);
            // Each language change must refill the list in that language.
            ChooseLanguage(language);
            EXPECT_TRUE(ui::IsVisible(Page().m_hWnd, IDC_FR_BACKUP_LIST));
            const std::vector<CString> shown = ui::Rows(Page().m_hWnd, IDC_FR_BACKUP_LIST);
            ASSERT_EQ(c.rows.size(), shown.size());
            // Each row's text is the label, the separator |:| and the value, all in the chosen
            // language.
            for (size_t i = 0; i < shown.size(); ++i)
                EXPECT_EQ(CString((*c.rows[i].label)[language]) + L"|:|" + c.rows[i].value(language), shown[i])
                    << "row " << i << ": " << CStringA(shown[i]).str();
        }
        if (c.model == 0x5426) {
            // Screenshots are taken after the language loop, so the last language in the chooser
            // is still applied.
            EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page4-list-pl.bmp"));
        }
        if (c.model == 0x6034) {
            EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page4-list-ess-pl.bmp"));
        }
        // Back to English so the Speed Dial label below compares against English text.
        ChooseLanguage(UI_LANG_ENGLISH);
        // The archived Speed Dial and FM Radio pages show no list.
        for (int index = 0; index < Page().m_nSettingsPages; ++index) {
            if (Page().m_aSettingsPageKind[index] == SETTINGS_KIND_BASIC) continue;
            SCOPED_TRACE(testing::Message() << "page kind " << Page().m_aSettingsPageKind[index]);
            // Selects the page directly and refreshes the view without a click.
            Page().m_nSettingsPageIndex = index;
            Page().RefreshBackupView();
            EXPECT_FALSE(ui::IsVisible(Page().m_hWnd, IDC_FR_BACKUP_LIST));
            if (c.model == 0x3340 && Page().m_aSettingsPageKind[index] == SETTINGS_KIND_SPEED_DIAL) {
                // Model 0x3340's first speed dial entry shows the number its archive set.
                EXPECT_EQ(L"Speed Dial 1:|0301234",
                          ui::Text(Page().m_hWnd, IDC_FR_LABEL1) + L"|" + ui::Text(Page().m_hWnd, IDC_FR_VALUE1));
            }
        }
        ::DeleteFileW(archive);
    }
}

}  // namespace
