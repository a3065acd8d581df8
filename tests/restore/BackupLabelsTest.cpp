// The texts of the restore page's backup block: the header rows and the six
// label/value pairs that the archived settings fill for each model and page.
#include <gtest/gtest.h>
#include <cstdlib>
#include "app/LanguageDlg.h"
#include "app/TextFileWriter.h"
#include "device/ModelCatalogue.h"
#include "firmware/SettingsArchive.h"
#include "sim/DfuFile.h"
#include "sim/FirmwareServer.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"
#include "tests/support/MainWindowFixture.h"

namespace {

using ui::Text;

// The six label/value pairs by row 0-5; pair row+1 is kLabelIds[row] with kValueIds[row].
constexpr int kLabelIds[] = {IDC_FR_LABEL1, IDC_FR_LABEL2, IDC_FR_LABEL3, IDC_FR_LABEL4, IDC_FR_LABEL5, IDC_FR_LABEL6};
constexpr int kValueIds[] = {IDC_FR_VALUE1, IDC_FR_VALUE2, IDC_FR_VALUE3, IDC_FR_VALUE4, IDC_FR_VALUE5, IDC_FR_VALUE6};
// Written into every pair before a show, so any pair the page did not write still reads "~".
constexpr wchar_t kMarker[] = L"~";
// The 25-space prefix that each left-column FM preset is expected to carry in a label control.
constexpr wchar_t kSpaces25[] = L"                         ";

// The expected label and value texts of one pair.
struct Pair {
    const wchar_t* label;
    const wchar_t* value;
};

class BackupLabels : public MainWindowFixture {
protected:
    void SetUp() override {
        // UTC is set before the fixture starts, so CTime values format the same whatever the
        // machine's time zone; the date checks depend on it.
        _putenv("TZ=UTC");
        _tzset();
        MainWindowFixture::SetUp();
    }
    CDialogFirmwareRestore& Page() { return main.m_pageFirmwareRestore; }
    // FIRMWARE RESTORE as its button enters it, and the check that follows.
    bool EnterRestorePage() {
        // Sends the button's BN_CLICKED command, then pumps messages until page 4 is up and the
        // window is no longer busy. It gives up and returns false after 5000 ms.
        main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_FIRMWARE_RESTORE, BN_CLICKED), 0);
        return ui::PumpUntil([&] { return main.m_nPage == 4 && !main.m_bBusy; }, 5000);
    }
    HWND PageWnd() { return main.m_pageFirmwareRestore.m_hWnd; }
    // One settings page of `kind` at index 0, so ShowBackupInfoLabels writes the header and pairs
    // for that kind alone. The language defaults to English.
    void ShowKind(int model, int kind, int language = UI_LANG_ENGLISH) {
        main.m_nTargetModel = model;
        main.m_nLanguage = language;
        Page().m_nSettingsPages = 1;
        Page().m_aSettingsPageKind[0] = kind;
        Page().m_nSettingsPageIndex = 0;
        Page().ShowBackupInfoLabels();
    }
    // Writes `text` into all twelve pair controls.
    void FillPairs(const wchar_t* text) {
        for (int row = 0; row < 6; ++row) {
            ::SetDlgItemTextW(PageWnd(), kLabelIds[row], text);
            ::SetDlgItemTextW(PageWnd(), kValueIds[row], text);
        }
    }
    // Reads the control's own WS_VISIBLE bit rather than IsWindowVisible, which also needs every
    // parent shown. This still answers while the main window is hidden.
    bool Shown(int id) { return (::GetWindowLongW(::GetDlgItem(PageWnd(), id), GWL_STYLE) & WS_VISIBLE) != 0; }
    // SS_TYPEMASK isolates the static control's alignment style, so only SS_RIGHT counts as
    // right-aligned.
    bool RightAligned(int id) {
        return (::GetWindowLongW(::GetDlgItem(PageWnd(), id), GWL_STYLE) & SS_TYPEMASK) == SS_RIGHT;
    }
    // The archived settings every pair reads: no two neighbouring rows of a
    // layout agree by chance on a wrong field or sense.
    void SetArchivedSettings() {
        CDeviceRecord& a = Page().m_archivedRecord;
        // Stored values and their expected texts: VOX phone 1 Enabled, VOX intercom 0 Disabled,
        // EDR 1 Disabled (Enabled on early firmware), PLC 2 Enabled, HQ 0 Disabled, mic boost 1
        // Enabled, sidetone 2 Enabled, noise control 1 Disabled, AGC 2 Enabled, audio boost 0
        // Enabled.
        a.m_bVoxPhone = 1;
        a.m_bVoxIntercom = 0;
        a.m_bEdr = 1;
        a.m_bPlc = 2;
        a.m_bHqA2dp = 0;
        a.m_bMicBoost = 1;
        a.m_bSidetone = 2;
        a.m_bNoiseControl = 1;
        a.m_bAutoGainControl = 2;
        a.m_bAudioBoost = 0;
        // Gain 17 shows High and timeout -3 shows "-3 seconds". The empty second speed dial shows
        // "Empty".
        a.m_nRadioTransmitGain = 17;
        a.m_nAudioChannelTimeout = -3;
        a.m_strSpeedDial[0] = L"0301 555";
        a.m_strSpeedDial[1] = L"";
        a.m_strSpeedDial[2] = L"112";
    }
};

TEST_F(BackupLabels, HeaderRowsShowVersionFormsAndTheDateOfEachLanguage) {
    struct VersionCase {
        int model, type, secondary, major, minor, comboItems;
        const wchar_t* label;
        const wchar_t* value;
        int labelAlign;
    };
    const VersionCase versions[] = {
        {0x3020, 1, 2, 3, 4, 1, L"Version: v1.2.3.4", L"v1.2.3.4", SS_CENTER},
        {0x5345, 0, 7, 2, 1, 0, L"Version:", L"v2.1.7", SS_RIGHT},
        {0x5345, 0, 7, 2, 1, 2, L"Version: v2.1", L"v2.1.7", SS_CENTER},
        {0x5346, 0, 7, 2, 1, 0, L"Version:", L"v2.1.7", SS_RIGHT},
        {0x6120, 1, 2, 4, 1, 1, L"Version: v4.1", L"v4.1", SS_CENTER},
        {0x6120, 1, 2, 4, 1, 0, L"Version:", L"v4.1", SS_RIGHT},
    };
    for (const VersionCase& c : versions) {
        SCOPED_TRACE(testing::Message() << std::hex << c.model << std::dec << " items " << c.comboItems);
        CDeviceRecord& a = Page().m_archivedRecord;
        a.m_nVersionType = c.type;
        a.m_nVersionSecondary = c.secondary;
        a.m_nVersionMajor = c.major;
        a.m_nVersionMinor = c.minor;
        // The combo is emptied and refilled each case, so it holds exactly comboItems entries.
        Page().m_comboVoicePrompt.ResetContent();
        for (int i = 0; i < c.comboItems; ++i) Page().m_comboVoicePrompt.AddString(L"English");
        ShowKind(c.model, SETTINGS_KIND_BASIC);
        EXPECT_EQ(L"Backup Firmware Information", Text(PageWnd(), IDC_FR_TITLE));
        EXPECT_EQ(c.label, Text(PageWnd(), IDC_FR_VERSION_LABEL));
        EXPECT_EQ(c.value, Text(PageWnd(), IDC_FR_VERSION));
        EXPECT_EQ(c.labelAlign,
                  ::GetWindowLongW(::GetDlgItem(PageWnd(), IDC_FR_VERSION_LABEL), GWL_STYLE) & SS_TYPEMASK);
    }

    // 4 March 2026, 05:06:07 UTC.
    Page().m_archivedRecord.m_timeArchived = CTime(1772600767);
    // One row per UI language in language index order: the date label, then the expected
    // formatting of the same archived time.
    const wchar_t* dates[UI_LANG_COUNT][2] = {
        {L"Date:", L"03/04/2026 05:06:07"},  {L"Date:", L"04/03/2026 05:06:07"},
        {L"Datum:", L"04.03.2026 05:06:07"}, {L"Data:", L"04/03/2026 05:06:07"},
        {L"日付:", L"2026/03/04 05:06:07"},  {L"날짜:", L"2026.03.04 05:06:07"},
        {L"Fecha:", L"04/03/2026 05:06:07"}, {L"Datum:", L"03/04/2026 05:06:07"},
        {L"Дата:", L"03/04/2026 05:06:07"},  {L"日期:", L"03/04/2026 05:06:07"},
        {L"Päivämäärä:", L"03/04/2026 05:06:07"}, {L"Datum:", L"04/03/2026 05:06:07"},
        {L"Data:", L"04/03/2026 05:06:07"},
    };
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        SCOPED_TRACE(language);
        ShowKind(0x6120, SETTINGS_KIND_BASIC, language);
        EXPECT_EQ(dates[language][0], Text(PageWnd(), IDC_FR_DATE_LABEL));
        EXPECT_EQ(dates[language][1], Text(PageWnd(), IDC_FR_DATE));
    }
    ShowKind(0x6120, SETTINGS_KIND_BASIC, 13);
    EXPECT_EQ(L"03/04/2026 05:06:07", Text(PageWnd(), IDC_FR_DATE)) << "an unknown language reads English";

    // No readable date, a time before 1970 and one past the year 3000: no date.
    for (__time64_t time : {__time64_t(0), __time64_t(-86400), __time64_t(32535216000)}) {
        SCOPED_TRACE(time);
        Page().m_archivedRecord.m_timeArchived = CTime(time);
        ShowKind(0x6120, SETTINGS_KIND_BASIC);
        EXPECT_EQ(L"", Text(PageWnd(), IDC_FR_DATE));
    }
}

// One model of every layout on its Basic page, and the page kinds where a
// layout shows its Basic rows, the Speed Dial rows or nothing of its own.
// "~" is what the pair held before; a hidden pair keeps it.
TEST_F(BackupLabels, EachLayoutWritesItsPairs) {
    // Short names for the two value texts most pairs expect.
    const wchar_t* E = L"Enabled";
    const wchar_t* D = L"Disabled";
    // Each pair follows SetArchivedSettings. earlyEdr is EDR stored 1 read as on, as firmware
    // below 4.0 of the first two families shows it.
    const Pair vp = {L"VOX Phone:", E}, vi = {L"VOX Intercom:", D};
    const Pair edr = {L"EDR (Enhanced Data Rate):", D}, earlyEdr = {L"EDR (Enhanced Data Rate):", E};
    const Pair plc = {L"PLC (Packet Loss Concealment):", E}, hq = {L"High Quality A2DP:", D};
    const Pair mic = {L"Microphone Boosting:", E}, st = {L"Sidetone:", E};
    const Pair nc = {L"Quietra™:", D}, agc = {L"Auto Gain Control:", E}, boost = {L"Audio Boost:", E};
    // keep means the pair was not written and still holds the marker; blank means the page emptied
    // it.
    const Pair keep = {kMarker, kMarker}, blank = {L"", L""};
    const Pair sd1 = {L"Speed Dial 1:", L"0301 555"}, sd2 = {L"Speed Dial 2:", L"Empty"},
               sd3 = {L"Speed Dial 3:", L"112"};
    struct Case {
        int model, major, minor, kind;
        Pair pairs[6];
    };
    const Case cases[] = {
        // The first family by archived firmware; microphone boosting only on the three base models.
        {0x4D10, 3, 9, 1, {vp, vi, earlyEdr, keep, keep, keep}},
        {0x4D30, 4, 0, 1, {vp, vi, edr, plc, keep, keep}},
        {0x4D40, 4, 1, 1, {vp, vi, edr, plc, hq, mic}},
        {0x4D20, 4, 1, 1, {vp, vi, edr, plc, hq, keep}},
        {0x4D10, 4, 2, 1, {vp, vi, edr, hq, mic, keep}},
        {0x4D10, 4, 5, 1, {vp, vi, edr, hq, mic, keep}},
        {0x4D10, 4, 10, 1, {vp, vi, edr, hq, mic, keep}},
        {0x4D10, 5, 0, 1, {vp, vi, edr, hq, st, mic}},
        {0x5080, 5, 0, 1, {vp, vi, edr, hq, st, keep}},
        {0x6000, 1, 0, 1, {vp, edr, hq, st, keep, keep}},
        {0x4D21, 1, 0, 1, {st, keep, keep, keep, keep, keep}},
        {0x4D75, 1, 0, 1, {vp, vi, edr, hq, st, keep}},
        {0x5011, 1, 0, 1, {vp, vi, edr, hq, st, keep}},
        // The second family below 4.0 still reads EDR stored 1 as on.
        {0x5020, 3, 9, 1, {vp, vi, earlyEdr, keep, keep, keep}},
        {0x5070, 4, 0, 1, {vp, vi, edr, plc, keep, keep}},
        {0x5020, 4, 1, 1, {vp, vi, edr, plc, hq, keep}},
        {0x5020, 4, 3, 1, {vp, vi, edr, hq, keep, keep}},
        {0x4040, 1, 0, 1, {st, keep, keep, keep, keep, keep}},
        {0x2020, 1, 0, 1, {vp, vi, edr, hq, st, keep}},
        {0x2020, 1, 1, 1, {vp, vi, edr, hq, st, nc}},
        {0x2020, 2, 0, 1, {vp, vi, edr, hq, st, nc}},
        {0x6111, 1, 0, 1, {{L"EDR (Enhanced Data Rate):", D}, hq, st, nc, keep, keep}},
        {0x6121, 1, 0, 1, {{L"EDR (Enhanced Data Rate):", D}, hq, st, nc, keep, keep}},
        {0x4111, 1, 0, 1, {{L"EDR (Enhanced Data Rate):", D}, hq, keep, keep, keep, keep}},
        {0x4112, 1, 0, 1, {{L"EDR (Enhanced Data Rate):", D}, hq, keep, keep, keep, keep}},
        {0x4113, 1, 0, 1, {{L"EDR (Enhanced Data Rate):", D}, hq, keep, keep, keep, keep}},
        {0x4120, 1, 0, 1, {{L"EDR (Enhanced Data Rate):", D}, hq, st, nc, agc, keep}},
        // Basic settings in the list: no pairs, or pairs the list hides.
        {0x2030, 1, 0, 1, {keep, keep, keep, keep, keep, keep}},
        {0x5611, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x3300, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x5550, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x0068, 1, 0, 1, {keep, keep, keep, keep, keep, keep}},
        {0x6042, 1, 0, 1, {keep, keep, keep, keep, keep, keep}},
        {0x3330, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x5710, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x5624, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x5522, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x3040, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x6210, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x6400, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x5920, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x5416, 1, 0, 1, {keep, keep, keep, keep, keep, keep}},
        {0x6024, 1, 0, 1, {keep, keep, keep, keep, keep, keep}},
        {0x6036, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x5570, 1, 0, 1, {boost, vp, {L"VOX Intercom:", D}, hq, st, nc}},
        {0x6420, 1, 0, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, keep, keep, keep, keep}},
        {0x6470, 1, 0, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, keep, keep, keep, keep}},
        {0x6460, 1, 0, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, keep, keep, keep, keep}},
        {0x6480, 1, 0, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, keep, keep, keep, keep}},
        {0x6490, 1, 0, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, keep, keep, keep, keep}},
        {0x6440, 1, 0, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, keep, keep, keep, keep}},
        {0x6450, 1, 0, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, keep, keep, keep, keep}},
        {0x6430, 1, 0, 1, {vp, keep, keep, keep, keep, keep}},
        // The partner family: PLC below 1.2, Sidetone from 2.0; 1.10 lies above 1.3.
        {0x4D05, 1, 1, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, {L"PLC (Packet Loss Concealment):", E}, keep, keep, keep}},
        {0x4D35, 1, 2, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, hq, keep, keep, keep}},
        {0x4D55, 1, 10, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, hq, keep, keep, keep}},
        {0x4D65, 2, 0, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, hq, st, keep, keep}},
        {0x4D85, 1, 0, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, hq, st, keep, keep}},
        // One settings page: the same rows on every page kind.
        {0x4010, 1, 0, 1, {vp, {L"EDR (Enhanced Data Rate):", D}, hq, keep, keep, keep}},
        {0x2310, 1, 0, 2, {vp, {L"EDR (Enhanced Data Rate):", D}, hq, keep, keep, keep}},
        {0x4020, 1, 0, 3, {vp, {L"EDR (Enhanced Data Rate):", D}, hq, keep, keep, keep}},
        {0x4021, 1, 0, 0, {vp, keep, keep, keep, keep, keep}},
        {0x2120, 1, 0, 2, {vp, keep, keep, keep, keep, keep}},
        {0x5210, 1, 0, 1, {{L"Radio Transmit Gain:", L"High"}, {L"Audio Channel Timeout :", L"-3 seconds"}, keep, keep, keep, keep}},
        {0x5210, 1, 0, 3, {{L"Radio Transmit Gain:", L"High"}, {L"Audio Channel Timeout :", L"-3 seconds"}, keep, keep, keep, keep}},
        // The Speed Dial page: the archived numbers, also for the models without Basic rows.
        {0x6120, 1, 0, 2, {sd1, sd2, sd3, keep, keep, keep}},
        {0x6829, 1, 0, 2, {sd1, sd2, sd3, keep, keep, keep}},
        {0x6510, 1, 0, 2, {sd1, sd2, sd3, keep, keep, keep}},
        {0x6020, 1, 0, 2, {sd1, sd2, sd3, keep, keep, keep}},
        // A page the layout writes nothing for: the pairs on show are emptied.
        {0x6829, 1, 0, 3, {blank, blank, blank, blank, blank, blank}},
        {0x6510, 1, 0, 0, {blank, blank, blank, blank, blank, blank}},
        {0x4040, 1, 0, 2, {blank, blank, blank, blank, blank, blank}},
        {0x6420, 1, 0, 3, {blank, blank, blank, blank, blank, blank}},
        // A model in no layout.
        {0x6800, 1, 0, 1, {keep, keep, keep, keep, keep, keep}},
    };
    // Set once, because no case changes the record's settings, only its version.
    SetArchivedSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.model << std::dec << " v" << c.major << "." << c.minor
                                        << " kind " << c.kind);
        Page().m_archivedRecord.m_nVersionMajor = c.major;
        Page().m_archivedRecord.m_nVersionMinor = c.minor;
        // Re-marked before every case, so a pair written by the previous case cannot pass for this
        // one.
        FillPairs(kMarker);
        ShowKind(c.model, c.kind);
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(c.pairs[row].label, Text(PageWnd(), kLabelIds[row])) << "pair " << row + 1;
            EXPECT_EQ(c.pairs[row].value, Text(PageWnd(), kValueIds[row])) << "pair " << row + 1;
        }
    }
}

TEST_F(BackupLabels, PairsFollowTheUiLanguage) {
    // Each case checks only the first two pairs.
    struct Case {
        int model, kind, language;
        Pair first, second;
    };
    // The French 0x6420 case expects the EDR label cut short to end in "...". Polish 0x4D21 writes
    // only pair 1, so pair 2 keeps the marker. Language 13 reads English.
    const Case cases[] = {
        {0x5210, 1, UI_LANG_GERMAN, {L"Funk-Sendeverstärkung:", L"Hoch"}, {L"Audiokanal-Zeitlimit :", L"-3 Sekunden"}},
        {0x5210, 1, UI_LANG_JAPANESE, {L"無線送信ゲイン:", L"高"}, {L"オーディオチャンネルタイムアウト :", L"-3 秒"}},
        {0x6420, 1, UI_LANG_FRENCH, {L"Téléphone VOX:", L"Activé"}, {L"EDR (Débit de données améli...:", L"Désactivé"}},
        {0x6120, 2, UI_LANG_GERMAN, {L"Kurzwahl 1:", L"0301 555"}, {L"Kurzwahl 2:", L"Leer"}},
        {0x4D21, 1, UI_LANG_POLISH, {L"Słyszalność własnego głosu:", L"Włączone"}, {kMarker, kMarker}},
        {0x6420, 1, 13, {L"VOX Phone:", L"Enabled"}, {L"EDR (Enhanced Data Rate):", L"Disabled"}},
    };
    SetArchivedSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.model << std::dec << " language " << c.language);
        FillPairs(kMarker);
        ShowKind(c.model, c.kind, c.language);
        EXPECT_EQ(c.first.label, Text(PageWnd(), IDC_FR_LABEL1));
        EXPECT_EQ(c.first.value, Text(PageWnd(), IDC_FR_VALUE1));
        EXPECT_EQ(c.second.label, Text(PageWnd(), IDC_FR_LABEL2));
        EXPECT_EQ(c.second.value, Text(PageWnd(), IDC_FR_VALUE2));
    }
}

TEST_F(BackupLabels, RadioTransmitGainLevels) {
    struct Case {
        int gain;
        const wchar_t* level;
    };
    // Expected levels: 12 Low, 15 and 16 Medium, 17 High; gain 0 also shows Medium.
    const Case cases[] = {{12, L"Low"}, {15, L"Medium"}, {16, L"Medium"}, {17, L"High"}, {0, L"Medium"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gain);
        Page().m_archivedRecord.m_nRadioTransmitGain = c.gain;
        // The timeout is normally 5, but 0 when the gain is 0, so a zero timeout is also checked,
        // as "0 seconds".
        Page().m_archivedRecord.m_nAudioChannelTimeout = c.gain == 0 ? 0 : 5;
        ShowKind(0x5210, SETTINGS_KIND_BASIC);
        EXPECT_EQ(c.level, Text(PageWnd(), IDC_FR_VALUE1));
        EXPECT_EQ(c.gain == 0 ? L"0 seconds" : L"5 seconds", Text(PageWnd(), IDC_FR_VALUE2));
    }
}

// The FM Radio page: the region in the date row, ten presets in the first
// five pairs, RDS AF last; the next page puts date and alignment back.
TEST_F(BackupLabels, FmRadioRowsShowRegionPresetsAndRds) {
    CDeviceRecord& a = Page().m_archivedRecord;
    // As the expected texts show, 8750 reads 87.5 MHz, 9999 rounds to 100.0 MHz, and 0 reads
    // Empty.
    const int presets[10] = {0, 8750, 9999, 10000, 10800, 9000, 0, 0, 0, 10790};
    for (int i = 0; i < 10; ++i) a.m_fmPreset[i] = presets[i];
    a.m_bFmRds = 1;
    a.m_timeArchived = CTime(1772600767);
    const CString left(kSpaces25);
    // Preset i (from 0) lands in pair i/2: even i in the label, with the 25-space prefix, and odd
    // i in the value. For example, i = 2 is the third preset in label 2.
    const CString expected[10] = {
        left + L" 1: Empty", L" 2:   87.5 MHz", left + L" 3:   100.0 MHz", L" 4: 100.0 MHz", left + L" 5: 108.0 MHz",
        L" 6:   90.0 MHz",   left + L" 7: Empty",  L" 8: Empty",            left + L" 9: Empty", L"10: 107.9 MHz",
    };
    const wchar_t* regions[] = {L"Worldwide", L"Americas", L"Asia", L"Australia", L"Europe", L"Japan"};
    // Regions 0-5 have names. Region 9 has none, so its region text is expected empty, and it is
    // shown with page kind 0 rather than FM Radio while still expecting the same rows.
    for (int region : {0, 1, 2, 3, 4, 5, 9}) {
        SCOPED_TRACE(region);
        a.m_nFmRegion = region;
        for (int model : {0x4D10, 0x4D21, 0x4210, 0x5610, 0x4D05}) {
            SCOPED_TRACE(testing::Message() << std::hex << model);
            ShowKind(model, region == 9 ? 0 : SETTINGS_KIND_FM_RADIO);
            EXPECT_EQ(L"Radio Region:", Text(PageWnd(), IDC_FR_DATE_LABEL));
            EXPECT_EQ(region < 6 ? regions[region] : L"", Text(PageWnd(), IDC_FR_DATE));
            for (int i = 0; i < 10; ++i)
                EXPECT_EQ(expected[i], Text(PageWnd(), i % 2 ? kValueIds[i / 2] : kLabelIds[i / 2])) << "preset " << i + 1;
            EXPECT_EQ(L"RDS AF (Alternative Frequencies):", Text(PageWnd(), IDC_FR_LABEL6));
            EXPECT_EQ(L"Enabled", Text(PageWnd(), IDC_FR_VALUE6));
            // The preset labels are not right-aligned, while the RDS label in pair 6 is.
            for (int row = 0; row < 5; ++row) EXPECT_FALSE(RightAligned(kLabelIds[row])) << "label " << row + 1;
            EXPECT_TRUE(RightAligned(IDC_FR_LABEL6));
        }
    }
    // Version 5 and the Basic page must bring back the date header and the right alignment of all
    // six labels after the FM page changed them.
    a.m_nVersionMajor = 5;
    ShowKind(0x4D10, SETTINGS_KIND_BASIC);
    EXPECT_EQ(L"Date:", Text(PageWnd(), IDC_FR_DATE_LABEL));
    EXPECT_EQ(L"03/04/2026 05:06:07", Text(PageWnd(), IDC_FR_DATE));
    for (int id : kLabelIds) EXPECT_TRUE(RightAligned(id)) << id;
}

// Every model, every settings page its archive offers, at each version where
// a layout changes: no pair on show still holds what an earlier fill left.
TEST_F(BackupLabels, NoShownPairKeepsAnEarlierText) {
    // The versions where layouts change, as the cases above show at 1.1, 1.2, 2.0, 3.9 to 4.2 and
    // 5.0.
    const int versions[][2] = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {3, 9}, {4, 0}, {4, 1}, {4, 2}, {5, 0}};
    // A device is recognised and the page entered once; the loop then drives the page directly.
    Recognise(0x6120);
    ASSERT_TRUE(EnterRestorePage());
    // Thousands of fills: unpainted, a control's own flag tells whether the page shows it.
    main.ShowWindow(SW_HIDE);
    CDialogFirmwareRestore& page = Page();
    // Set directly, since no archive is read inside the loop.
    page.m_bArchiveLoaded = TRUE;
    page.m_job.m_bCanRestore = TRUE;
    for (int entry = 0; entry < g_modelNameCount; ++entry) {
        for (int code : g_modelNames[entry].codes) {
            // Zero entries in a model's code list are skipped.
            if (code == 0) continue;
            main.m_nTargetModel = code;
            for (const auto& version : versions) {
                page.m_archivedRecord.m_nVersionMajor = version[0];
                page.m_archivedRecord.m_nVersionMinor = version[1];
                // Fills the page count, page kinds and page index for this code and version.
                GetSettingsPages(code, version[0], version[1], &page.m_nSettingsPages, page.m_aSettingsPageKind,
                                 &page.m_nSettingsPageIndex, 0);
                // A model with no settings pages still gets one refresh at index 0, which must not
                // leave a marker on a shown pair either.
                const int pages = page.m_nSettingsPages > 0 ? page.m_nSettingsPages : 1;
                for (int index = 0; index < pages; ++index) {
                    page.m_nSettingsPageIndex = index;
                    FillPairs(kMarker);
                    page.RefreshBackupView();
                    // Only shown controls count, since a hidden pair may keep the marker.
                    for (int row = 0; row < 6; ++row)
                        for (int id : {kLabelIds[row], kValueIds[row]})
                            if (Shown(id) && Text(PageWnd(), id) == kMarker)
                                ADD_FAILURE() << std::hex << "model " << code << std::dec << " v" << version[0] << "."
                                              << version[1] << " page kind " << page.m_aSettingsPageKind[index]
                                              << " pair " << row + 1;
                }
            }
        }
    }
}

}  // namespace

namespace {

// A simulated user's archive of one model per family of layouts, read back
// on FIRMWARE RESTORE in every language the chooser offers.
TEST_F(BackupLabels, TheArchivedPairsFollowTheLanguageChooser) {
    struct Case {
        int model, major, minor, kind, pair;
        // `pair` is the 1-based pair number; `label` points to a table indexed by language.
        const wchar_t* const* label;
        bool enabled;  // else the gain level "Low"
    };
    const Case cases[] = {
        {0x4D10, 4, 1, SETTINGS_KIND_BASIC, 1, g_strVoxPhone, true},
        {0x4D75, 1, 0, SETTINGS_KIND_BASIC, 3, g_strEnhancedDataRate, true},
        {0x6120, 1, 0, SETTINGS_KIND_BASIC, 3, g_strSidetone, false},
        {0x5610, 1, 0, SETTINGS_KIND_FM_RADIO, 6, g_strRdsAlternativeFrequencies, true},
        {0x6420, 1, 0, SETTINGS_KIND_BASIC, 1, g_strVoxPhone, true},
        {0x5210, 1, 0, SETTINGS_KIND_BASIC, 1, g_strRadioTransmitGain, false},
    };
    ::CreateDirectoryW(GetProgramFolder() + L"IMG", nullptr);
    // The server still holds each archived version, so the archive can be restored.
    const CString served = GetProgramFolder() + L"backup-labels-server";
    ::CreateDirectoryW(served, nullptr);
    // The served folder and its Revisions file let the simulated server list each archived
    // version. DEVMGR_SERVER_URL points the program at that server.
    sim::FirmwareServer server(std::wstring(served.GetString()));
    ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", server.BaseUrl().c_str());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.model);
        // The index line needs the model's name as GetModelName gives it with TRUE.
        const std::string name(CStringA(GetModelName(c.model, TRUE)).str());
        ASSERT_TRUE(WriteAnsiTextFile(served + L"\\Revisions",
                                      CString(sim::FirmwareIndexLine(name, c.major, c.minor, "archived.img").c_str())));
        // Recognise is given the case's version, so the device record carries it before the
        // archive is built from it.
        Recognise(c.model, c.major, c.minor);
        CDeviceRecord& archived = main.m_deviceRecord;
        // Values per case: VOX phone 1 and EDR 0 show Enabled, sidetone 0 Disabled, RDS 1 Enabled,
        // gain 12 the Low level, and the empty first speed dial shows Empty.
        archived.m_bVoxPhone = 1;
        archived.m_bEdr = 0;
        archived.m_bSidetone = 0;
        archived.m_bFmRds = 1;
        archived.m_nRadioTransmitGain = 12;
        archived.m_fmPreset[0] = 8750;
        archived.m_strSpeedDial[0] = L"";
        archived.m_timeArchived = CTime::GetCurrentTime();
        const CString path = GetSettingsArchivePath(GetProgramFolder(), c.model);
        ASSERT_TRUE(WriteAnsiTextFile(path, BuildSettingsArchiveText(archived)));
        ASSERT_TRUE(EnterRestorePage());
        CDialogFirmwareRestore& page = Page();
        // Selects the page of the case's kind; if several pages have that kind, the last one wins.
        for (int index = 0; index < page.m_nSettingsPages; ++index)
            if (page.m_aSettingsPageKind[index] == c.kind) page.m_nSettingsPageIndex = index;
        page.RefreshBackupView();
        for (int language = 0; language < UI_LANG_COUNT; ++language) {
            SCOPED_TRACE(language);
            CDialogLanguageManager chooser(nullptr);
            chooser.m_nLanguage = language;
            // The language is applied as the chooser applies it, with the page already showing, so
            // the pair must be rewritten in each language.
            main.ApplyLanguage(chooser);
            EXPECT_TRUE(ui::IsVisible(PageWnd(), kLabelIds[c.pair - 1]));
            // Labels come from the table with a colon appended.
            EXPECT_EQ(CString(c.label[language]) + L":", Text(PageWnd(), kLabelIds[c.pair - 1]));
            const CString value = c.model == 0x5210 ? CString(g_strLowMediumHigh[language][0])
                                  : c.enabled       ? GetEnabledText(language)
                                                    : GetDisabledText(language);
            EXPECT_EQ(value, Text(PageWnd(), kValueIds[c.pair - 1]));
            // The title equals the English text only in English, so every other language must
            // translate it.
            EXPECT_EQ(L"Backup Firmware Information" == Text(PageWnd(), IDC_FR_TITLE), language == UI_LANG_ENGLISH);
        }
        // These screenshots capture the page in the last language applied, one for a Basic case
        // and one for an FM case.
        if (c.model == 0x4D10) {
            EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page4-basic-labels-pl.bmp"));
        }
        if (c.kind == SETTINGS_KIND_FM_RADIO) {
            EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page4-fm-labels-pl.bmp"));
        }
        ::DeleteFileW(path);
        // The archive file is removed above and English is restored here before the next case, so
        // no case inherits either.
        CDialogLanguageManager english(nullptr);
        english.m_nLanguage = UI_LANG_ENGLISH;
        main.ApplyLanguage(english);
        // Tab 2 on 0x6120 shows the Speed Dial page, where the empty first number reads Empty.
        if (c.model == 0x6120) {
            ASSERT_TRUE(ui::Click(Main(), IDC_BTN_TAB2));
            EXPECT_EQ(L"Speed Dial 1:", Text(PageWnd(), IDC_FR_LABEL1));
            EXPECT_EQ(L"Empty", Text(PageWnd(), IDC_FR_VALUE1));
        }
    }
    ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", nullptr);
    ::DeleteFileW(served + L"\\Revisions");
}

}  // namespace
