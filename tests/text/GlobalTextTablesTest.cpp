// The global text tables: every English text, which languages read as in
// English, and the rows that must differ or agree between tables.
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>
#include "text/GlobalTextTables.h"
#include "tests/support/LanguageRows.h"

namespace {

using std::wstring;

// Used as asInEnglish for tables where no language reads exactly as the English text.
const std::vector<int> NONE = {};
// The twelve non-English UI languages; a table marked ALL must carry its English text unchanged in
// every one of them.
const std::vector<int> ALL = {UI_LANG_FRENCH,   UI_LANG_GERMAN,  UI_LANG_ITALIAN, UI_LANG_JAPANESE,
                              UI_LANG_KOREAN,   UI_LANG_SPANISH, UI_LANG_DUTCH,   UI_LANG_RUSSIAN,
                              UI_LANG_CHINESE,  UI_LANG_FINNISH, UI_LANG_CZECH,   UI_LANG_POLISH};
// The languages whose ESS rows are other English wordings, not translations.
const std::vector<int> ESS_ENGLISH_WORDINGS = {UI_LANG_JAPANESE, UI_LANG_KOREAN,  UI_LANG_RUSSIAN,
                                               UI_LANG_CHINESE,  UI_LANG_FINNISH, UI_LANG_CZECH,
                                               UI_LANG_POLISH};

// Returns ALL without the given languages, in ALL's order; values not in ALL are ignored. For
// example, AllBut({UI_LANG_FRENCH}) gives the eleven others, so g_strIntercomMusicMix2 must read
// "Duoflow" everywhere but French.
std::vector<int> AllBut(std::vector<int> excluded) {
    std::vector<int> languages;
    for (int language : ALL)
        if (std::find(excluded.begin(), excluded.end(), language) == excluded.end())
            languages.push_back(language);
    return languages;
}

// Linear membership test over lists of at most twelve entries; a duplicate entry does not change
// the answer.
bool Contains(const std::vector<int>& languages, int language) {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// One single-row-per-language table under test: the name used in failure messages, the table
// itself and the text its English row must hold.
struct Table {
    const char* name;
    // Points to the table's first row. The tests index it by UI language up to UI_LANG_COUNT - 1,
    // so each table must hold at least UI_LANG_COUNT entries; the pointer carries no size.
    const wchar_t* const* rows;
    const wchar_t* english;
    // The languages whose row is the English text itself.
    std::vector<int> asInEnglish;
};

// Stringifies the table identifier for messages. The language list goes through __VA_ARGS__
// because a braced list such as {UI_LANG_GERMAN, UI_LANG_POLISH} has top-level commas that split
// it into several macro arguments, and the variadic part joins them back in place.
#define TABLE(table, english, ...) Table{#table, table, english, __VA_ARGS__}

// Built once on first use and shared by the tests below. The entry count must match the ASSERT_EQ
// in the first test, so adding or removing a table means changing both. Some English texts appear
// twice (FM Radio, Bass Boost, Treble Boost, Microphone sensitivity) because those are twin tables
// whose rows TwinTablesDifferOnlyInTheirOwnRows compares.
const std::vector<Table>& OneDimensionalTables() {
    static const std::vector<Table> tables = {
    TABLE(g_strDate, L"Date", {UI_LANG_FRENCH}),
    TABLE(g_strVoxIntercom, L"VOX Intercom", NONE),
    TABLE(g_strVoxPhone, L"VOX Phone", NONE),
    TABLE(g_strEnhancedDataRate, L"EDR (Enhanced Data Rate)", NONE),
    TABLE(g_strVoicePrompt, L"Voice Prompt", NONE),
    TABLE(g_strAdaptiveLight, L"Adaptive Light", NONE),
    TABLE(g_strPacketLossConcealment, L"PLC (Packet Loss Concealment)", {UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_FINNISH}),
    TABLE(g_strHighQualityA2dp, L"High Quality A2DP", {UI_LANG_POLISH}),
    TABLE(g_strMicrophoneBoosting, L"Microphone Boosting", NONE),
    TABLE(g_strSidetone, L"Sidetone", {UI_LANG_ITALIAN}),
    TABLE(g_strNoiseControl, L"Quietra™", ALL),
    TABLE(g_strWhiteLedAlwaysOn, L"White LED Always On", NONE),
    TABLE(g_strAutoGainControl, L"Auto Gain Control", NONE),
    TABLE(g_strRadioTransmitGain, L"Radio Transmit Gain", NONE),
    TABLE(g_strAudioChannelTimeout, L"Audio Channel Timeout", NONE),
    TABLE(g_strAudioBoost, L"Audio Boost", NONE),
    TABLE(g_strHdSpeakerAccessory, L"HD Speaker Accessory", NONE),
    TABLE(g_strPartnerMic, L"Aurelon Mic", NONE),
    TABLE(g_strSpeakers, L"Speakers", NONE),
    TABLE(g_strTarnHdSpeakers, L"Tarn HD Speakers", NONE),
    TABLE(g_strPartnerSpeakers, L"Aurelon Speakers", NONE),
    TABLE(g_strPartnerSpeakersA, L"Aurelon - Kestra Speakers", NONE),
    TABLE(g_strPartnerSpeakersB, L"Aurelon - Velan Speakers", NONE),
    TABLE(g_strPartnerSpeakersC, L"Aurelon - Orvik Speakers", NONE),
    TABLE(g_strPartnerSpeakersD, L"Calvora Pro Audio Spkrs", ALL),
    TABLE(g_strBasicSpeakers, L"Basic Speakers", NONE),
    TABLE(g_strAudioEqualizer, L"Audio Equalizer", NONE),
    TABLE(g_strOff, L"Off", NONE),
    TABLE(g_strBalance, L"Balance", {UI_LANG_FRENCH, UI_LANG_GERMAN, UI_LANG_SPANISH}),
    TABLE(g_strBassBoost, L"Bass Boost", {UI_LANG_GERMAN}),
    TABLE(g_strMidBoost, L"Mid Boost", {UI_LANG_GERMAN}),
    TABLE(g_strTrebleBoost, L"Treble Boost", {UI_LANG_GERMAN}),
    TABLE(g_strMusicBalance, L"Music Balance", NONE),
    TABLE(g_strMusicEnhanced, L"Music Enhanced", NONE),
    TABLE(g_strVoice, L"Voice", NONE),
    TABLE(g_strBassBoost2, L"Bass Boost", {UI_LANG_DUTCH}),
    TABLE(g_strTrebleBoost2, L"Treble Boost", {UI_LANG_DUTCH}),
    TABLE(g_strRadioRegion, L"Radio Region", NONE),
    TABLE(g_strRegion, L"Region", {UI_LANG_GERMAN, UI_LANG_POLISH}),
    TABLE(g_strFmRadioPresets, L"FM Radio Presets", NONE),
    TABLE(g_strFmRadioSettingsNote, L"The FM Radio settings are only active when the FM Radio feature is enabled.", NONE),
    TABLE(g_strSpeedDialSettingsNote, L"Speed Dial settings are active only when the Smartphone Connection feature is enabled.", NONE),
    TABLE(g_strFmRadio, L"FM Radio", NONE),
    TABLE(g_strBasic, L"Basic", {UI_LANG_GERMAN}),
    TABLE(g_strSpeedDial, L"Speed Dial", NONE),
    TABLE(g_strMore, L"More...", NONE),
    TABLE(g_strEmpty, L"Empty", NONE),
    TABLE(g_strRdsAlternativeFrequencies, L"RDS AF (Alternative Frequencies)", NONE),
    TABLE(g_strMotionSensorSensitivity, L"Motion Sensor Sensitivity", NONE),
    TABLE(g_strIntercomMusicMix, L"Duoflow™", ALL),
    TABLE(g_strIntercomMusicMix2, L"Duoflow", AllBut({UI_LANG_FRENCH})),
    TABLE(g_strIntercomOverlaySensitivity, L"Intercom-velmix Sensitivity", NONE),
    TABLE(g_strMeshIntercomVoxSensitivity, L"Davi Intercom Vox Sensitivity", NONE),
    TABLE(g_strSmartphoneConnection, L"Smartphone Connection", NONE),
    TABLE(g_strFmRadio2, L"FM Radio", NONE),
    TABLE(g_strMicrophoneSensitivity, L"Microphone sensitivity", NONE),
    TABLE(g_strMicrophoneSensitivity2, L"Microphone sensitivity", NONE),
    TABLE(g_strAdvancedFeatures, L"Advanced features", NONE),
    TABLE(g_strNavigationAppSupport, L"Navigation App Support", NONE),
    TABLE(g_strVoxSensitivity, L"VOX Sensitivity", NONE),
    TABLE(g_strHdIntercom, L"HD Intercom", NONE),
    TABLE(g_strEightWayIntercom, L"Eight-way Intercom", NONE),
    TABLE(g_strAutoStartRecording, L"Auto-start Recording", NONE),
    TABLE(g_strPhotoMode, L"Photo Mode", NONE),
    TABLE(g_strSingleShot, L"Single Shot", NONE),
    TABLE(g_strBurstShot, L"Burst Shot", NONE),
    TABLE(g_strVideoMode, L"Video Mode", NONE),
    TABLE(g_strTimelapseMode, L"Timelapse Mode", NONE),
    TABLE(g_strLoopRecordingMode, L"Loop Recording Mode", NONE),
    TABLE(g_strVideoResolution, L"Video Resolution", NONE),
    TABLE(g_str1080p30fps, L"1080p/30fps", AllBut({UI_LANG_FRENCH, UI_LANG_RUSSIAN, UI_LANG_CZECH})),
    TABLE(g_str720p60fps, L"720p/60fps", AllBut({UI_LANG_FRENCH, UI_LANG_RUSSIAN, UI_LANG_CZECH})),
    TABLE(g_str720p30fps, L"720p/30fps", AllBut({UI_LANG_FRENCH, UI_LANG_RUSSIAN, UI_LANG_CZECH})),
    TABLE(g_strTimelapseInterval, L"Timelapse Interval", NONE),
    TABLE(g_strVideoTaggingInterval, L"Video Tagging Interval", NONE),
    TABLE(g_strLoopRecordingInterval, L"Loop Recording Interval", NONE),
    TABLE(g_strVideoMicrophoneGain, L"Video Microphone Gain", NONE),
    TABLE(g_str1Min, L"1 min", {UI_LANG_FRENCH, UI_LANG_ITALIAN, UI_LANG_SPANISH, UI_LANG_DUTCH, UI_LANG_FINNISH, UI_LANG_POLISH}),
    TABLE(g_str3Mins, L"3 mins", NONE),
    TABLE(g_str5Mins, L"5 mins", NONE),
    TABLE(g_str1Sec, L"1 sec", {UI_LANG_DUTCH}),
    TABLE(g_str10Secs, L"10 secs", NONE),
    TABLE(g_strDateCaption, L"Date Caption", NONE),
    TABLE(g_strSpeakerSoundRecording, L"Speaker Sound Recording", NONE),
    TABLE(g_strRecordSourceMusic, L"▶ Music", NONE),
    TABLE(g_strRecordSourceFmRadio, L"▶ FM Radio", NONE),
    TABLE(g_strRecordSourceIntercom, L"▶ Intercom", {UI_LANG_FRENCH, UI_LANG_ITALIAN, UI_LANG_DUTCH}),
    TABLE(g_strRecordSourcePhone, L"▶ Phone", NONE),
    TABLE(g_strAutoCameraSleep, L"Auto Camera Sleep", NONE),
    TABLE(g_strSmartVolumeControl, L"Smart Volume Control", NONE),
    TABLE(g_strFmStationGuide, L"FM Station Guide", NONE),
    TABLE(g_strHdVoice, L"HD Voice", {UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_KOREAN, UI_LANG_RUSSIAN, UI_LANG_CHINESE}),
    TABLE(g_strAudioSourcePriority, L"Audio Source Priority", NONE),
    TABLE(g_strIntercom, L"Intercom", {UI_LANG_FRENCH, UI_LANG_ITALIAN, UI_LANG_DUTCH}),
    TABLE(g_strMusic, L"Music", NONE),
    TABLE(g_strOverlay, L"Velmix™", ALL),
    TABLE(g_strBtIntercomMusicMix, L"Bluetooth Intercom Duoflow™", NONE),
    TABLE(g_strAutoOnOff, L"Auto On-Off", ALL),
    TABLE(g_strAutoOff, L"AUTO OFF", AllBut({UI_LANG_DUTCH})),
    TABLE(g_strAutomaticPowerOff, L"Automatic Power Off", AllBut({UI_LANG_JAPANESE})),
    TABLE(g_strSimpleMode, L"Simple Mode", {UI_LANG_RUSSIAN}),
    TABLE(g_strMeshReachOut, L"Davi Reach-Out", NONE),
    TABLE(g_strBackgroundVolume, L"Background Volume", NONE),
    TABLE(g_strSmartNaviSystem, L"Smart Navi System", ALL),
    TABLE(g_strGuestMode, L"Guest Mode", NONE),
    TABLE(g_strVoiceCommand, L"Voice Command", NONE),
    TABLE(g_strVoiceAssistant, L"Voice Assistant", {UI_LANG_FINNISH}),
    TABLE(g_strOverlayVolumeManagement, L"Velmix Volume Management", NONE),
    TABLE(g_strHeadsetLanguage, L"Headset Language", NONE),
    TABLE(g_strLanguage, L"Language", NONE),
    TABLE(g_strUnitLanguage, L"Unit Language", NONE),
    TABLE(g_strChannelSetting, L"Channel Setting", NONE),
    TABLE(g_strChannel, L"Channel", NONE),
    TABLE(g_strVolume, L"Volume", {UI_LANG_FRENCH, UI_LANG_ITALIAN, UI_LANG_DUTCH}),
    TABLE(g_strEssConfiguration, L"ESS Configuration", NONE),
    TABLE(g_strEssLight, L"ESS LIGHT", NONE),
    TABLE(g_strHeadlightAndEss, L"Headlight + ESS", NONE),
    TABLE(g_strFlashingLightAndEss, L"Flashing light + ESS", NONE),
    TABLE(g_strDisabledFunction, L"Disabled function.", NONE),
    TABLE(g_strEssSensitivity, L"ESS Sensitivity", {UI_LANG_JAPANESE, UI_LANG_KOREAN, UI_LANG_RUSSIAN, UI_LANG_CHINESE, UI_LANG_FINNISH, UI_LANG_CZECH, UI_LANG_POLISH}),
    TABLE(g_strNoDevice, L"No device", NONE),
    TABLE(g_strRecognized, L"recognized", NONE),
    TABLE(g_strFirmware, L"Firmware", {UI_LANG_DUTCH, UI_LANG_CZECH}),
    TABLE(g_strManagement, L"Management", {UI_LANG_GERMAN}),
    };
    return tables;
}

// Checks each table in both directions. The English row must equal the expected English. Every
// other row must be non-empty and must equal the English text exactly when its language is in
// asInEnglish. For g_strDate, marked {UI_LANG_FRENCH}, the French row must read "Date" and every
// other row must differ from it.
TEST(GlobalTextTables, EveryTableHasItsEnglishTextAndTranslatesExactlyTheOtherRows) {
    // Catches a table dropping out of the list, which the loop alone would let pass.
    ASSERT_EQ(124u, OneDimensionalTables().size());
    for (const Table& table : OneDimensionalTables()) {
        EXPECT_EQ(wstring(table.english), table.rows[UI_LANG_ENGLISH]) << table.name;
        for (int language = UI_LANG_FRENCH; language < UI_LANG_COUNT; ++language) {
            // Copying into a wstring makes the comparison with table.english a comparison of text,
            // not of pointers.
            const wstring row = table.rows[language];
            EXPECT_FALSE(row.empty()) << table.name << " language " << language;
            // Both sides are booleans, so a failure means either a listed language translated the
            // text or an unlisted one left it in English.
            EXPECT_EQ(Contains(table.asInEnglish, language), row == table.english)
                << table.name << " language " << language;
        }
    }
}

// Fixes the shape of each two-dimensional table at compile time: one row per UI language and a set
// item count. The expected English lists below and the fixed index 22 for Slovene depend on these
// counts.
static_assert(std::size(g_strLowMediumHigh) == UI_LANG_COUNT && std::size(g_strLowMediumHigh[0]) == 3);
static_assert(std::size(g_strFmRegion) == UI_LANG_COUNT && std::size(g_strFmRegion[0]) == 6);
static_assert(std::size(g_strLevel) == UI_LANG_COUNT && std::size(g_strLevel[0]) == 10);
static_assert(std::size(g_strChannel1To9) == UI_LANG_COUNT && std::size(g_strChannel1To9[0]) == 9);
static_assert(std::size(g_strDeviceLanguage) == UI_LANG_COUNT && std::size(g_strDeviceLanguage[0]) == 24);

// Copies one language's N items into a vector so whole rows can be compared with EXPECT_EQ and
// EXPECT_NE. The reference-to-array parameter binds only to a table of exactly UI_LANG_COUNT rows.
template <size_t N>
std::vector<wstring> Row(const wchar_t* const (&table)[UI_LANG_COUNT][N], int language) {
    return std::vector<wstring>(std::begin(table[language]), std::end(table[language]));
}

// Walks every item of every row, English included, and reports the table name and language of each
// empty item.
template <size_t N>
void ExpectNoEmptyItem(const char* name, const wchar_t* const (&table)[UI_LANG_COUNT][N]) {
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        for (const wstring& item : Row(table, language))
            EXPECT_FALSE(item.empty()) << name << " language " << language;
}

// Row 0 is English. The expected vectors pin both the items and their order; for example, item 4
// of g_strFmRegion must be "Europe" and item 0 of g_strLevel "Level 1".
TEST(GlobalTextTables, ListTablesHoldTheirEnglishItemsInOrderAndNoEmptyItem) {
    EXPECT_EQ((std::vector<wstring>{L"Low", L"Medium", L"High"}), Row(g_strLowMediumHigh, 0));
    EXPECT_EQ((std::vector<wstring>{L"Worldwide", L"Americas", L"Asia", L"Australia", L"Europe", L"Japan"}),
              Row(g_strFmRegion, 0));
    EXPECT_EQ((std::vector<wstring>{L"Level 1", L"Level 2", L"Level 3", L"Level 4", L"Level 5", L"Level 6",
                                    L"Level 7", L"Level 8", L"Level 9", L"Level 10"}),
              Row(g_strLevel, 0));
    EXPECT_EQ((std::vector<wstring>{L"CH 1 (Common)", L"CH 2", L"CH 3", L"CH 4", L"CH 5", L"CH 6", L"CH 7",
                                    L"CH 8", L"CH 9"}),
              Row(g_strChannel1To9, 0));
    EXPECT_EQ((std::vector<wstring>{L"English", L"French", L"Spanish", L"Italian", L"German", L"Dutch",
                                    L"Russian", L"Chinese", L"Korean", L"Japanese", L"Finnish", L"Czech",
                                    L"Brazilian Portuguese", L"Danish", L"Norwegian", L"Swedish", L"Polish",
                                    L"Turkish", L"Hungarian", L"European Portuguese", L"Hebrew", L"Greek",
                                    L"Slovene", L"Hindi"}),
              Row(g_strDeviceLanguage, 0));
    ExpectNoEmptyItem("g_strLowMediumHigh", g_strLowMediumHigh);
    ExpectNoEmptyItem("g_strFmRegion", g_strFmRegion);
    ExpectNoEmptyItem("g_strLevel", g_strLevel);
    ExpectNoEmptyItem("g_strChannel1To9", g_strChannel1To9);
    ExpectNoEmptyItem("g_strDeviceLanguage", g_strDeviceLanguage);
}

TEST(GlobalTextTables, ListTablesKeepTheirSharedAndBorrowedRows) {
    for (int language = UI_LANG_FRENCH; language < UI_LANG_COUNT; ++language) {
        // Each non-English Low/Medium/High row must differ from English in at least one item,
        // since the vectors compare equal only when all three items match.
        EXPECT_NE(Row(g_strLowMediumHigh, 0), Row(g_strLowMediumHigh, language)) << language;
        // Item 0 of the channel list is translated in every language. Items 1 to 8 (CH 2 to CH 9)
        // must equal the English items in every row.
        EXPECT_NE(wstring(L"CH 1 (Common)"), g_strChannel1To9[language][0]) << language;
        for (int item = 1; item < 9; ++item)
            EXPECT_EQ(wstring(g_strChannel1To9[0][item]), g_strChannel1To9[language][item]) << language;
    }
    // Slovene is item 22 in every row, English included, so no language translates it.
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        EXPECT_EQ(wstring(L"Slovene"), g_strDeviceLanguage[language][22]) << language;
    // Two translations of the common-channel label are pinned exactly.
    EXPECT_EQ(wstring(L"CH 1 (Commun)"), g_strChannel1To9[UI_LANG_FRENCH][0]);
    EXPECT_EQ(wstring(L"CH 1 (Standard)"), g_strChannel1To9[UI_LANG_GERMAN][0]);
    // Some rows are shared across languages: French and Dutch have the same Level row, and
    // Japanese and Chinese the same Low/Medium/High row.
    EXPECT_EQ(Row(g_strLevel, UI_LANG_FRENCH), Row(g_strLevel, UI_LANG_DUTCH));
    EXPECT_EQ(Row(g_strLowMediumHigh, UI_LANG_JAPANESE), Row(g_strLowMediumHigh, UI_LANG_CHINESE));
}

// Turns a two-dimensional table into one check per item. For item 3 of g_strLevel it gathers that
// item from every language, English at index 0, and passes the UI_LANG_COUNT strings under the
// label "g_strLevel item 3".
template <size_t N>
void ExpectItemsInTheirOwnLanguage(const char* name, const wchar_t* const (&table)[UI_LANG_COUNT][N]) {
    for (size_t item = 0; item < N; ++item) {
        wstring rows[UI_LANG_COUNT];
        for (int language = 0; language < UI_LANG_COUNT; ++language) rows[language] = table[language][item];
        language_rows::ExpectRowsInTheirOwnLanguage(std::string(name) + " item " + std::to_string(item), rows);
    }
}

// Hands each one-dimensional table's rows, then each item column of the list tables, to the shared
// own-language check under the table's name.
TEST(GlobalTextTables, EveryRowIsWrittenInItsOwnLanguage) {
    for (const Table& table : OneDimensionalTables()) {
        wstring rows[UI_LANG_COUNT];
        for (int language = 0; language < UI_LANG_COUNT; ++language) rows[language] = table.rows[language];
        language_rows::ExpectRowsInTheirOwnLanguage(table.name, rows);
    }
    ExpectItemsInTheirOwnLanguage("g_strLowMediumHigh", g_strLowMediumHigh);
    ExpectItemsInTheirOwnLanguage("g_strFmRegion", g_strFmRegion);
    ExpectItemsInTheirOwnLanguage("g_strLevel", g_strLevel);
    ExpectItemsInTheirOwnLanguage("g_strChannel1To9", g_strChannel1To9);
    ExpectItemsInTheirOwnLanguage("g_strDeviceLanguage", g_strDeviceLanguage);
}

// One known difference between twin tables: the language where they part and the exact text each
// must hold there.
struct TwinRow {
    const char* tables;
    const wchar_t* const* first;
    const wchar_t* const* second;
    int language;
    const wchar_t* firstText;
    const wchar_t* secondText;
};

TEST(GlobalTextTables, TwinTablesDifferOnlyInTheirOwnRows) {
    // The cells where twins part, with their exact texts. BassBoost's German row reads "Bass
    // Boost", the English text, which is why g_strBassBoost lists UI_LANG_GERMAN as read in
    // English. g_strBassBoost2 reads "Bass Boost" in Dutch instead, and so lists UI_LANG_DUTCH.
    const TwinRow differences[] = {
        {"FmRadio", g_strFmRadio, g_strFmRadio2, UI_LANG_GERMAN, L"UKW-Radio", L"FM-Radio"},
        {"BassBoost", g_strBassBoost, g_strBassBoost2, UI_LANG_GERMAN, L"Bass Boost", L"Bassboost"},
        {"BassBoost", g_strBassBoost, g_strBassBoost2, UI_LANG_DUTCH, L"Bass boost", L"Bass Boost"},
        {"BassBoost", g_strBassBoost, g_strBassBoost2, UI_LANG_FINNISH, L"Matalien äänien korostus",
         L"Bassokorostus"},
        {"TrebleBoost", g_strTrebleBoost, g_strTrebleBoost2, UI_LANG_FRENCH, L"Accentuation des aigus",
         L"Amplification des aigus"},
        {"TrebleBoost", g_strTrebleBoost, g_strTrebleBoost2, UI_LANG_GERMAN, L"Treble Boost", L"Höhenboost"},
        {"TrebleBoost", g_strTrebleBoost, g_strTrebleBoost2, UI_LANG_DUTCH, L"Treble boost", L"Treble Boost"},
        {"TrebleBoost", g_strTrebleBoost, g_strTrebleBoost2, UI_LANG_FINNISH, L"Korkeiden äänien korostus",
         L"Diskanttikorostus"},
    };
    for (const TwinRow& row : differences) {
        EXPECT_EQ(wstring(row.firstText), row.first[row.language]) << row.tables << " " << row.language;
        EXPECT_EQ(wstring(row.secondText), row.second[row.language]) << row.tables << " " << row.language;
    }
    const struct {
        const char* tables;
        const wchar_t* const* first;
        const wchar_t* const* second;
    } twins[] = {{"FmRadio", g_strFmRadio, g_strFmRadio2},
                 {"BassBoost", g_strBassBoost, g_strBassBoost2},
                 {"TrebleBoost", g_strTrebleBoost, g_strTrebleBoost2},
                 {"MicrophoneSensitivity", g_strMicrophoneSensitivity, g_strMicrophoneSensitivity2}};
    // Every language not listed above for a pair must hold the same text in both tables.
    // MicrophoneSensitivity has no listed cell, so its twins must agree in all UI_LANG_COUNT
    // languages, English included.
    for (const auto& twin : twins)
        for (int language = 0; language < UI_LANG_COUNT; ++language) {
            // Matches on the first table's pointer and the language, so a listed difference
            // exempts only that one cell. For example, BassBoost Finnish is skipped, but BassBoost
            // French must still match.
            const bool ownRow = std::any_of(std::begin(differences), std::end(differences), [&](const TwinRow& row) {
                return row.first == twin.first && row.language == language;
            });
            if (!ownRow) {
                EXPECT_EQ(wstring(twin.first[language]), twin.second[language]) << twin.tables << " " << language;
            }
        }
    // The two Duoflow tables never agree, not even in English, where only the first carries the ™
    // sign. French is the one row of the second table that is not "Duoflow", as its
    // AllBut({UI_LANG_FRENCH}) entry also requires.
    EXPECT_EQ(wstring(L"Double flux"), g_strIntercomMusicMix2[UI_LANG_FRENCH]);
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        EXPECT_NE(wstring(g_strIntercomMusicMix[language]), g_strIntercomMusicMix2[language]) << language;
}

// For the seven languages in ESS_ENGLISH_WORDINGS, each ESS table holds an English wording that
// differs from its own English text. For example, g_strEssLight reads "ESS ON" where English reads
// "ESS LIGHT", so those tables list NONE as read in English. g_strEssSensitivity is the exception:
// its wording is its English text, so its list holds the same seven languages.
TEST(GlobalTextTables, EssRowsReadOtherEnglishWordingsInSevenLanguages) {
    const struct {
        const char* name;
        const wchar_t* const* table;
        const wchar_t* wording;
    } essTables[] = {{"EssConfiguration", g_strEssConfiguration, L"ESS STATUS"},
                     {"EssLight", g_strEssLight, L"ESS ON"},
                     {"DisabledFunction", g_strDisabledFunction, L"ESS OFF"},
                     {"HeadlightAndEss", g_strHeadlightAndEss, L"Position Light + ESS ON"},
                     {"FlashingLightAndEss", g_strFlashingLightAndEss, L"Fog Light + ESS ON"},
                     {"EssSensitivity", g_strEssSensitivity, L"ESS Sensitivity"}};
    for (const auto& ess : essTables)
        for (int language : ESS_ENGLISH_WORDINGS)
            EXPECT_EQ(wstring(ess.wording), ess.table[language]) << ess.name << " " << language;
}

// Pins cells whose exact text matters beyond being in or out of English. SimpleMode's rows from
// Japanese to Polish, Russian aside, carry distinct numbered texts, so only Russian matches
// "Simple Mode". The French video-mode rows use a spaced form with "ips", which keeps French out
// of their asInEnglish lists. Firmware and Management are checked as pairs, for example French
// "Gestion" with "du micrologiciel", so a row need not translate its own English word.
TEST(GlobalTextTables, GivenRowsReadExactly) {
    const struct {
        const char* name;
        const wchar_t* const* table;
        int language;
        const wchar_t* text;
    } rows[] = {
        {"Language", g_strLanguage, UI_LANG_FRENCH, L"Langue"},
        {"Language", g_strLanguage, UI_LANG_GERMAN, L"Sprache"},
        {"Language", g_strLanguage, UI_LANG_ITALIAN, L"Lingua"},
        {"Language", g_strLanguage, UI_LANG_SPANISH, L"Idioma"},
        {"Language", g_strLanguage, UI_LANG_DUTCH, L"Taal"},
        {"SimpleMode", g_strSimpleMode, UI_LANG_JAPANESE, L"Simple Mode1"},
        {"SimpleMode", g_strSimpleMode, UI_LANG_KOREAN, L"Simple Mode2"},
        {"SimpleMode", g_strSimpleMode, UI_LANG_CHINESE, L"Simple Mode3"},
        {"SimpleMode", g_strSimpleMode, UI_LANG_FINNISH, L"Simple Mode4"},
        {"SimpleMode", g_strSimpleMode, UI_LANG_CZECH, L"Simple Mode5"},
        {"SimpleMode", g_strSimpleMode, UI_LANG_POLISH, L"Simple Mode6"},
        {"AutoOff", g_strAutoOff, UI_LANG_DUTCH, L"AUTO UIT"},
        {"AutomaticPowerOff", g_strAutomaticPowerOff, UI_LANG_JAPANESE, L"自動電源オフ"},
        {"1080p30fps", g_str1080p30fps, UI_LANG_FRENCH, L"1080p / 30 ips"},
        {"720p60fps", g_str720p60fps, UI_LANG_FRENCH, L"720p / 60 ips"},
        {"720p30fps", g_str720p30fps, UI_LANG_FRENCH, L"720p / 30 ips"},
        {"EnhancedDataRate", g_strEnhancedDataRate, UI_LANG_FRENCH, L"EDR (Débit de données améli..."},
        {"AutoGainControl", g_strAutoGainControl, UI_LANG_GERMAN, L"Automatische Verstärkungsreg..."},
        {"NoDevice", g_strNoDevice, UI_LANG_FRENCH, L"Aucun appareil"},
        {"Recognized", g_strRecognized, UI_LANG_FRENCH, L"n'est reconnu"},
        {"Firmware", g_strFirmware, UI_LANG_FRENCH, L"Gestion"},
        {"Management", g_strManagement, UI_LANG_FRENCH, L"du micrologiciel"},
        {"NoDevice", g_strNoDevice, UI_LANG_GERMAN, L"Kein Gerät"},
        {"Recognized", g_strRecognized, UI_LANG_GERMAN, L"erkannt"},
        {"Firmware", g_strFirmware, UI_LANG_GERMAN, L"Firmware-"},
        {"Firmware", g_strFirmware, UI_LANG_ITALIAN, L"Gestione"},
        {"Management", g_strManagement, UI_LANG_ITALIAN, L"Firmware"},
        {"Firmware", g_strFirmware, UI_LANG_SPANISH, L"Gestión"},
        {"Management", g_strManagement, UI_LANG_SPANISH, L"firmware"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(wstring(row.text), row.table[row.language]) << row.name << " " << row.language;
    // In these seven languages the headset-language row reads exactly like the plain language row.
    for (int language : {UI_LANG_JAPANESE, UI_LANG_KOREAN, UI_LANG_RUSSIAN, UI_LANG_CHINESE, UI_LANG_FINNISH,
                         UI_LANG_CZECH, UI_LANG_POLISH})
        EXPECT_EQ(wstring(g_strHeadsetLanguage[language]), g_strLanguage[language]) << language;
}

// Rows cut short to fit must show the cut. Only the listed languages are checked; other rows of
// the same tables may end either way.
TEST(GlobalTextTables, ShortenedRowsEndInAnEllipsis) {
    const struct {
        const char* name;
        const wchar_t* const* table;
        std::vector<int> languages;
    } shortened[] = {
        {"EnhancedDataRate", g_strEnhancedDataRate, {UI_LANG_FRENCH, UI_LANG_DUTCH, UI_LANG_RUSSIAN}},
        {"PacketLossConcealment", g_strPacketLossConcealment, {UI_LANG_FRENCH}},
        {"HighQualityA2dp", g_strHighQualityA2dp, {UI_LANG_RUSSIAN}},
        {"AutoGainControl", g_strAutoGainControl, {UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_RUSSIAN}},
        {"AudioChannelTimeout", g_strAudioChannelTimeout, {UI_LANG_RUSSIAN}},
        {"RdsAlternativeFrequencies", g_strRdsAlternativeFrequencies, {UI_LANG_RUSSIAN}},
        {"MotionSensorSensitivity", g_strMotionSensorSensitivity,
         {UI_LANG_FRENCH, UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_SPANISH, UI_LANG_DUTCH, UI_LANG_RUSSIAN}},
        {"IntercomOverlaySensitivity", g_strIntercomOverlaySensitivity,
         {UI_LANG_FRENCH, UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_JAPANESE, UI_LANG_SPANISH, UI_LANG_DUTCH,
          UI_LANG_RUSSIAN}},
        {"NavigationAppSupport", g_strNavigationAppSupport,
         {UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_JAPANESE, UI_LANG_SPANISH}},
        {"VideoMicrophoneGain", g_strVideoMicrophoneGain, {UI_LANG_RUSSIAN}},
    };
    for (const auto& table : shortened)
        for (int language : table.languages) {
            const wstring row = table.table[language];
            // Either a plain "..." or "...)" passes, so a cut row may keep its closing bracket.
            const bool cut = row.ends_with(L"...") || row.ends_with(L"...)");
            EXPECT_TRUE(cut) << table.name << " " << language;
        }
}

}  // namespace
