// The archived-settings list over archive files: each archive is written as
// an update writes it and read back as the restore page reads it. One archive
// per row set, whose fields and setting words light distinct bits, so that a
// row reading another field, bit or sense shows another value; and every
// model code of these families with the number of rows its list shows.
#include <gtest/gtest.h>
#include <vector>
#include "app/TextFileWriter.h"
#include "firmware/SettingsArchive.h"
#include "tests/support/MainWindowFixture.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"

namespace {

using Value = CString (*)(int language);

// A row's expectation is the text table for its label plus a function that gives its value text in
// a given language. One Cell therefore checks the row in every language the test runs.
struct Cell {
    const TextTable* label;
    Value value;
};
using Cells = std::vector<Cell>;

// On and Off give the shared enabled/disabled texts. The helpers below give a table entry, an item
// of a nested table, or a plain number, and all take the language so that they fit the Value
// signature.
CString On(int language) { return GetEnabledText(language); }
CString Off(int language) { return GetDisabledText(language); }
template <const TextTable& table>
CString TextOf(int language) { return table[language]; }
// ItemOf<table, item> picks entry `item` of the language's list. For example,
// ItemOf<g_strDeviceLanguage, 4> is the fifth language name as the chosen UI language spells it.
template <auto& table, int item>
CString ItemOf(int language) { return table[language][item]; }
// Digits<n> ignores the language, so numeric rows read the same in English and Japanese.
template <int n>
CString Digits(int) {
    CString text;
    text.Format(L"%d", n);
    return text;
}

// Headsets that keep their settings in fields of their own; B2 holds
// language 4 (bits 0-3), equalizer 3 (bits 5-8) and the speaker accessory (bit
// 9). B3, which none of these rows reads, is all set.
void FieldsArchive(CDeviceRecord& a) {
    // Each flag is set so that its expected row text tells whether the list inverts it. Audio
    // boost, voice prompt and noise control read inverted; VOX, music mix, HD intercom, HQ A2DP
    // and sidetone read as stored.
    a.m_bAudioBoost = 1;  // stored 1 for off
    a.m_bAutoStartRecording = 0;
    a.m_bVoxPhone = 1;
    a.m_bVoxIntercom = 0;
    a.m_bIntercomMusicMix = 1;
    // Priority 1 is expected to show the Music text (fields::AP).
    a.m_nAudioSourcePriority = 1;
    a.m_bHdVoice = 0;
    a.m_bHdIntercom = 1;
    a.m_bVoicePrompt = 0;  // stored 0 for on
    a.m_bFmStationGuide = 0;
    a.m_bHqA2dp = 1;
    a.m_bSidetone = 0;
    a.m_bNoiseControl = 0;  // stored 0 for on
    // Tracing 0x0264: bits 0-3 give 4, (0x0264 >> 5) & 0xF gives 3, and bit 9 (0x200) is set. This
    // matches language item 4, Mid Boost and the speaker accessory On.
    a.m_basicSetting[1] = 0x0264;
    // Because B3 has every bit set, a row that wrongly read B3 would show a set value and differ
    // from its expected text.
    a.m_basicSetting[2] = 0xFFFF;
}
namespace fields {
// Expected rows for archives that FieldsArchive writes. Each value follows from the assignments
// above; HL and UL both expect language item 4 from B2.
const Cell AB{&g_strAudioBoost, Off};
const Cell AR{&g_strAutoStartRecording, On};
const Cell VP{&g_strVoxPhone, On};
const Cell VI{&g_strVoxIntercom, Off};
const Cell MM{&g_strIntercomMusicMix, On};
const Cell AP{&g_strAudioSourcePriority, TextOf<g_strMusic>};
const Cell HV{&g_strHdVoice, Off};
const Cell HI{&g_strHdIntercom, On};
const Cell PR{&g_strVoicePrompt, On};
const Cell FG{&g_strFmStationGuide, Off};
const Cell HQ{&g_strHighQualityA2dp, On};
const Cell ST{&g_strSidetone, Off};
const Cell NC{&g_strNoiseControl, On};
const Cell SA{&g_strHdSpeakerAccessory, On};
const Cell EQ{&g_strAudioEqualizer, TextOf<g_strMidBoost>};
const Cell HL{&g_strHeadsetLanguage, ItemOf<g_strDeviceLanguage, 4>};
const Cell UL{&g_strUnitLanguage, ItemOf<g_strDeviceLanguage, 4>};
}  // namespace fields

// The 0x0068 units: B1 VOX phone and velmix management set, voice prompt
// (bit 1) clear; B2 equalizer 3 (bits 4-7), VOX 3 (bits 8-11, from 0),
// sensitivity 2 (bits 12-15, from 0); B3 language 5. The fields say the
// opposite, so a row that read them would show.
void Words68Archive(CDeviceRecord& a) {
    // These fields contradict the words. The VOX phone field is 0 while B1 sets it, and the voice
    // prompt field is 0, which as a field reads On while the word's clear bit must read Off.
    a.m_bVoxPhone = 0;
    a.m_bVoicePrompt = 0;
    // 0x0011 sets bits 0 and 4 and leaves bit 1 clear.
    a.m_basicSetting[0] = 0x0011;
    // Tracing 0x2330: (>>4)&0xF = 3, (>>8)&0xF = 3, (>>12)&0xF = 2. The rows expect Mid Boost,
    // Level item 3 and the number 3.
    a.m_basicSetting[1] = 0x2330;
    a.m_basicSetting[2] = 5;
}
namespace words68 {
// HL expects language item 5, which comes from B3 = 5, not from B2 as in the field archives.
const Cell HL{&g_strHeadsetLanguage, ItemOf<g_strDeviceLanguage, 5>};
const Cell EQ{&g_strAudioEqualizer, TextOf<g_strMidBoost>};
const Cell VP{&g_strVoxPhone, On};
const Cell PR{&g_strVoicePrompt, Off};
const Cell VS{&g_strVoxSensitivity, ItemOf<g_strLevel, 3>};
const Cell VM{&g_strOverlayVolumeManagement, On};
const Cell IO{&g_strIntercomOverlaySensitivity, Digits<3>};
}  // namespace words68

// The 0x6510 group: B1 HD voice (bit 13) set, VOX phone and voice prompt
// (bit 3, set for off) clear; B2 equalizer 1 (bits 4-6), VOX 2 (bits 7-9),
// velmix management (bit 10), sensitivity 4 (bits 11-13); B3 all set.
void Words6510Archive(CDeviceRecord& a) {
    // The fields again oppose the words: VOX phone 1, HD voice 0, voice prompt 1.
    a.m_bVoxPhone = 1;
    a.m_bHdVoice = 0;
    a.m_bVoicePrompt = 1;
    a.m_basicSetting[0] = 0x2000;
    // Tracing 0x2510: (>>4)&7 = 1, (>>7)&7 = 2, bit 10 is set, and (>>11)&7 = 4. The rows expect
    // Balance, Level item 1, management On and the number 4.
    a.m_basicSetting[1] = 0x2510;
    a.m_basicSetting[2] = 0xFFFF;
}
namespace words6510 {
// HV is On from bit 13 of 0x2000. PR is On because bit 3, which means off when set, is clear.
const Cell EQ{&g_strAudioEqualizer, TextOf<g_strBalance>};
const Cell VP{&g_strVoxPhone, Off};
const Cell HV{&g_strHdVoice, On};
const Cell PR{&g_strVoicePrompt, On};
const Cell VS{&g_strVoxSensitivity, ItemOf<g_strLevel, 1>};
const Cell VM{&g_strOverlayVolumeManagement, On};
const Cell IO{&g_strIntercomOverlaySensitivity, Digits<4>};
}  // namespace words6510

// The 0x31xx units: B1 bits 0, 5, 9, 12, 15 set (voice prompt bit 3, audio
// boost bit 10 and Quietra bit 9 mean off when set); B2 VOX 2, smart volume
// bit 3, velmix management, sensitivity 3, Duoflow; B4 language 1, channel 5
// (bits 6-9), equalizer 2 (bits 11-13), speaker accessory (bit 10) clear;
// B3 all set.
void Words31xxArchive(CDeviceRecord& a) {
    // No field is assigned here. Every 0x31xx row must therefore come from the four words, while
    // the fields keep whatever CDeviceRecord starts with.
    a.m_basicSetting[0] = 0x9221;
    a.m_basicSetting[1] = 0x09CA;
    a.m_basicSetting[2] = 0xFFFF;
    // 0x1141 holds language 1 in its low bits. (0x1141 >> 6) & 0xF = 5 is expected as channel item
    // 4 and (0x1141 >> 11) & 7 = 2 as Bass Boost. Bit 10 is clear, so the speaker accessory reads
    // Off.
    a.m_basicSetting[3] = 0x1141;
}
namespace words31 {
// The channel row expects item 4 of the one-to-nine list for stored channel 5; smart volume
// expects item 0 of the low/medium/high list.
const Cell UL{&g_strUnitLanguage, ItemOf<g_strDeviceLanguage, 1>};
const Cell CS{&g_strChannelSetting, ItemOf<g_strChannel1To9, 4>};
const Cell AB{&g_strAudioBoost, On};
const Cell VP{&g_strVoxPhone, On};
const Cell VI{&g_strVoxIntercom, Off};
const Cell BM{&g_strBtIntercomMusicMix, On};
const Cell HI{&g_strHdIntercom, Off};
const Cell PR{&g_strVoicePrompt, On};
const Cell HQ{&g_strHighQualityA2dp, On};
const Cell ST{&g_strSidetone, Off};
const Cell NC{&g_strNoiseControl, Off};
const Cell FG{&g_strFmStationGuide, On};
const Cell GM{&g_strGuestMode, On};
const Cell VS{&g_strVoxSensitivity, ItemOf<g_strLevel, 1>};
const Cell SV{&g_strSmartVolumeControl, ItemOf<g_strLowMediumHigh, 0>};
const Cell VM{&g_strOverlayVolumeManagement, On};
const Cell IO{&g_strIntercomOverlaySensitivity, Digits<3>};
const Cell VC{&g_strVoiceCommand, Off};
const Cell SA{&g_strHdSpeakerAccessory, Off};
const Cell EQ{&g_strAudioEqualizer, TextOf<g_strBassBoost>};
}  // namespace words31

// The channel units: B1 is the channel, B2 the volume step plus 8.
void Words35xxArchive(CDeviceRecord& a) {
    // Channel 7 is expected to show as 7. B2 stores 11, which the volume row is expected to show
    // as 4.
    a.m_basicSetting[0] = 7;
    a.m_basicSetting[1] = 11;
}
// kChannel and kVolume serve both 0x3560 (two rows) and 0x3500 at 2.2 (channel only).
const Cell kChannel{&g_strChannel, Digits<7>};
const Cell kVolume{&g_strVolume, Digits<4>};

// Drives the restore page owned by the main window that MainWindowFixture sets up.
class ArchivedRowValues : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ::CreateDirectoryW(GetProgramFolder() + L"IMG", nullptr);
    }
    CDialogFirmwareRestore& Page() { return main.m_pageFirmwareRestore; }

    // The archive of `model` on disk, read by the restore page, its Basic
    // page on screen; the list's rows as the user reads them.
    std::vector<CString> Show(int model, int major, int minor, int hidCapA, void (*settings)(CDeviceRecord&),
                              int language) {
        // The record starts from its constructor's values. `settings` then overwrites the fields
        // and words that a row set reads.
        CDeviceRecord archive;
        archive.m_nModelCode = model;
        archive.m_nVersionMajor = major;
        archive.m_nVersionMinor = minor;
        // The current time gives the archive a date that can be written and read back.
        archive.m_timeArchived = CTime::GetCurrentTime();
        settings(archive);
        const CString path = GetSettingsArchivePath(GetProgramFolder(), model);
        // The archive goes through the same builder and writer as an update. EXPECT rather than
        // ASSERT lets the model check below also report a failed read.
        EXPECT_TRUE(WriteAnsiTextFile(path, BuildSettingsArchiveText(archive)));
        // Target model, HID capability and language are set before the read and the fill, since
        // the cases vary by exactly these values.
        main.m_nTargetModel = model;
        main.m_nHidCapA = hidCapA;
        main.m_nLanguage = language;
        Page().ReadSettingsArchive();
        ::DeleteFileW(path);
        // The archive is deleted right after reading, so a later case for the same model cannot
        // pick up this file. The check then fails when the archive was not found or not parsed,
        // which would otherwise show only as wrong rows.
        EXPECT_EQ(model, Page().m_archivedRecord.m_nModelCode) << "the archive was read";
        // Three pages, with the first of kind 1 at index 0: the Basic page is the one on screen
        // when the list is filled.
        Page().m_nSettingsPages = 3;
        Page().m_aSettingsPageKind[0] = 1;
        Page().m_nSettingsPageIndex = 0;
        // The list is shown before filling, so ListShown afterwards reports whether the fill hid
        // it.
        Page().m_listBackup.ShowWindow(SW_SHOW);
        Page().FillBackupSettingsList();
        // Each returned row is label and value joined with "|:|", the form the expectation in the
        // test builds.
        return ui::Rows(Page().m_hWnd, IDC_FR_BACKUP_LIST);
    }
    // Reads the list control's own WS_VISIBLE style bit.
    bool ListShown() { return (Page().m_listBackup.GetStyle() & WS_VISIBLE) != 0; }
};

TEST_F(ArchivedRowValues, EachRowSetShowsItsArchiveInEnglishAndJapanese) {
    struct Case {
        int model, major, minor, hidCapA;
        void (*archive)(CDeviceRecord&);
        Cells rows;
    };
    // fieldsEleven and fieldsTen differ: the ten-row set drops music mix and priority and adds HQ
    // A2DP.
    const Cells fieldsEleven = {fields::AB, fields::VP, fields::VI, fields::MM, fields::AP, fields::HV,
                                fields::HI, fields::PR, fields::FG, fields::ST, fields::NC};
    const Cells fieldsTen = {fields::AB, fields::VP, fields::VI, fields::HV, fields::HI,
                             fields::PR, fields::FG, fields::HQ, fields::ST, fields::NC};
    Cells autoStart = fieldsEleven;
    // The auto start row is put first, giving the twelve rows expected for 0x5576.
    autoStart.insert(autoStart.begin(), fields::AR);
    Cells elevenNoFmGuide = fieldsEleven;
    // Index 8 of fieldsEleven is FG, so the FM station guide row is the one that goes for HID
    // capability 4.
    elevenNoFmGuide.erase(elevenNoFmGuide.begin() + 8);
    const Cells thirteen = {fields::VP, fields::VI, fields::MM, fields::AP, fields::HV, fields::HI, fields::PR,
                            fields::FG, fields::ST, fields::NC, fields::AB, fields::SA, fields::EQ};
    Cells twelve = thirteen;
    // Index 7 of thirteen is FG; 0x5570 at 1.4 with HID capability 4 is expected to show these
    // twelve.
    twelve.erase(twelve.begin() + 7);
    const Cells group5590 = {fields::EQ, fields::VP, fields::VI, fields::MM, fields::AP,
                             fields::HV, fields::HI, fields::HL, fields::PR, fields::FG};
    // Drops the last row, which is FG.
    const Cells group5590NoFmGuide(group5590.begin(), group5590.end() - 1);

    using namespace words31;
    // These 0x31xx cells are named unqualified, while the fields:: and words68:: cells stay
    // qualified because several share the same short names.
    const Cells fifteen = {AB, VP, VI, HI, PR, HQ, ST, NC, FG, GM, VS, SV, VM, IO, VC};
    const Cells musicMix = {AB, VP, VI, BM, HI, PR, HQ, ST, NC, FG, GM, VS, SV, VM, IO, VC};
    const Cells noGuest = {AB, VP, VI, BM, HI, PR, HQ, ST, NC, FG, VS, SV, VM, IO, VC};
    const Cells from31 = {VP, VI, BM, HI, PR, HQ, ST, NC, FG, VS, SV, VM, IO, VC, AB, SA, EQ};
    // Takes its argument by value and returns a copy with the unit language row first, so the set
    // it is given stays unchanged.
    const auto withLanguage = [](Cells cells) {
        cells.insert(cells.begin(), words31::UL);
        return cells;
    };
    Cells from31NoFmGuide = withLanguage(from31);
    // After the prepended UL, index 9 is FG.
    from31NoFmGuide.erase(from31NoFmGuide.begin() + 9);

    // Each case gives the model code, archived version, HID capability (3 keeps FM rows, 4 drops
    // them), the archive writer, and the expected rows in order. For example, 0x5580 grows from 9
    // rows at 1.9 to 11 at 2.0 and 13 at 2.6.
    const Case cases[] = {
        {0x5580, 1, 9, 3, FieldsArchive,
         {fields::AB, fields::VP, fields::VI, fields::HI, fields::PR, fields::FG, fields::HQ, fields::ST, fields::NC}},
        {0x5580, 2, 0, 3, FieldsArchive, fieldsEleven},
        {0x5580, 2, 6, 3, FieldsArchive, thirteen},
        {0x5570, 1, 4, 4, FieldsArchive, twelve},
        {0x5576, 1, 0, 3, FieldsArchive, autoStart},
        {0x5530, 1, 3, 3, FieldsArchive,
         {fields::AB, fields::VP, fields::VI, fields::HI, fields::PR, fields::HQ, fields::ST, fields::NC}},
        {0x5532, 1, 0, 3, FieldsArchive, fieldsTen},
        {0x5530, 2, 1, 4, FieldsArchive, elevenNoFmGuide},
        {0x5550, 1, 1, 3, FieldsArchive, {fields::AB, fields::HI, fields::PR, fields::FG, fields::HQ, fields::NC}},
        {0x5550, 1, 2, 3, FieldsArchive, {fields::AB, fields::PR, fields::FG, fields::HQ, fields::NC}},
        {0x5550, 2, 0, 3, FieldsArchive,
         {fields::AB, fields::MM, fields::AP, fields::HV, fields::PR, fields::FG, fields::NC}},
        {0x5590, 1, 0, 3, FieldsArchive, group5590},
        {0x3082, 1, 0, 4, FieldsArchive, group5590NoFmGuide},
        {0x6808, 1, 0, 3, Words68Archive, {words68::HL, words68::PR}},
        {0x0068, 1, 0, 3, Words68Archive,
         {words68::HL, words68::EQ, words68::VP, words68::PR, words68::VS, words68::VM, words68::IO}},
        // 0x5552 keeps its settings as 0x5553 does.
        {0x5552, 1, 0, 3, Words6510Archive,
         {words6510::EQ, words6510::VP, words6510::HV, words6510::PR, words6510::VS, words6510::VM, words6510::IO}},
        {0x3080, 1, 0, 3, FieldsArchive, {fields::UL, fields::PR, fields::ST}},
        {0x3070, 1, 0, 3, FieldsArchive, {fields::UL, fields::PR, fields::FG, fields::ST}},
        {0x3560, 1, 1, 3, Words35xxArchive, {kChannel, kVolume}},
        {0x3500, 2, 2, 3, Words35xxArchive, {kChannel}},
        {0x3030, 1, 0, 3, FieldsArchive, {fields::PR, fields::FG, fields::NC}},
        {0x3032, 1, 0, 4, FieldsArchive, {fields::PR, fields::NC}},
        {0x3050, 1, 4, 4, FieldsArchive, {fields::PR}},
        {0x3050, 1, 4, 3, FieldsArchive, {fields::PR, fields::FG}},
        {0x3110, 1, 0, 3, Words31xxArchive, fifteen},
        {0x3110, 1, 1, 3, Words31xxArchive, musicMix},
        {0x3110, 2, 1, 3, Words31xxArchive, withLanguage(musicMix)},
        {0x3110, 3, 0, 3, Words31xxArchive, withLanguage(noGuest)},
        {0x3110, 3, 1, 4, Words31xxArchive, from31NoFmGuide},
        {0x3112, 3, 0, 3, Words31xxArchive, noGuest},
        {0x3112, 3, 1, 3, Words31xxArchive, from31},
        {0x3128, 1, 0, 3, Words31xxArchive, {CS, PR, ST, NC, FG}},
        {0x3128, 1, 0, 4, Words31xxArchive, {CS, PR, ST, NC}},
        {0x3124, 1, 0, 3, Words31xxArchive, {UL, PR, ST, FG, VC}},
        {0x3152, 1, 0, 3, Words31xxArchive, {UL, PR, ST, VC}},
    };
    for (const Case& c : cases) {
        // Expected texts are built from the same tables the page uses, so each case runs unchanged
        // in both languages.
        for (int language : {UI_LANG_ENGLISH, UI_LANG_JAPANESE}) {
            SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << c.model << std::dec << " at " << c.major << "."
                                            << c.minor << ", HID capability " << c.hidCapA << ", language "
                                            << language);
            const std::vector<CString> shown = Show(c.model, c.major, c.minor, c.hidCapA, c.archive, language);
            // ASSERT ends the test on a count mismatch, so the index loop below never reads past
            // the expected rows.
            ASSERT_EQ(c.rows.size(), shown.size());
            for (size_t i = 0; i < shown.size(); ++i)
                EXPECT_EQ(CString((*c.rows[i].label)[language]) + L"|:|" + c.rows[i].value(language), shown[i])
                    << "row " << i << ": " << CStringA(shown[i]).str();
        }
    }
}

// Each code as its group names it, so a code left out of a group, or put
// into another, shows a different count.
TEST_F(ArchivedRowValues, EveryCodeShowsTheRowsOfItsGroup) {
    // Only counts are checked here: every code in a group is shown with FieldsArchive and compared
    // with the group's row count for HID capability 3 and 4.
    struct Count {
        std::vector<int> models;
        int major, minor;
        size_t withFmRadio, withoutFmRadio;  // HID capability 3 and 4
    };
    const std::vector<int> group5590 = {0x3085, 0x321b, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410, 0x3701, 0x4023,
                                        0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5590, 0x5591,
                                        0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6042, 0x6322,
                                        0x6900, 0x6910, 0x3052, 0x3072, 0x3082};
    const std::vector<int> group6801 = {0x6801, 0x6802, 0x6803, 0x6805, 0x6807, 0x6808, 0x6810, 0x6811,
                                        0x6812, 0x6814, 0x6815, 0x6816, 0x6817, 0x6822, 0x6824, 0x6831};
    const std::vector<int> group0068 = {0x0068, 0x6804, 0x6828, 0x6829, 0x6830, 0x6838, 0x6839, 0x683a, 0x6840,
                                        0x6846, 0x6847, 0x6848, 0x6a02, 0x6a03, 0x6806, 0x6821, 0x6825};
    const std::vector<int> group6510 = {0x5552, 0x5553, 0x5600, 0x5630, 0x5632, 0x6500, 0x6510};
    // For example, group5590 at 1.0 expects 10 rows with HID capability 3 and 9 with 4, the FM
    // guide row dropped. The 0x6a01, 0x6a04 and 0x6841 codes expect an empty list.
    const Count counts[] = {
        {{0x5580}, 1, 9, 9, 9},
        {{0x5580}, 2, 0, 11, 11},
        {{0x5580}, 2, 5, 11, 11},
        {{0x5580}, 2, 6, 13, 13},
        {{0x5580}, 2, 10, 13, 13},
        {{0x5570}, 1, 3, 11, 11},
        {{0x5570}, 1, 4, 13, 12},
        {{0x5576}, 0, 9, 12, 12},
        {{0x5576}, 5, 0, 12, 12},
        {{0x5530}, 1, 3, 8, 8},
        {{0x5530}, 1, 4, 10, 10},
        {{0x5530}, 2, 0, 11, 11},
        {{0x5530}, 2, 1, 11, 10},
        {{0x5532}, 0, 9, 10, 10},
        {{0x5532}, 5, 0, 10, 10},
        {{0x5550}, 1, 1, 6, 6},
        {{0x5550}, 1, 2, 5, 5},
        {{0x5550}, 2, 0, 7, 7},
        {group5590, 1, 0, 10, 9},
        {group6801, 1, 0, 2, 2},
        {group0068, 1, 0, 7, 7},
        {group6510, 1, 0, 7, 7},
        {{0x6a01, 0x6a04, 0x6841}, 1, 0, 0, 0},
        {{0x3080}, 1, 0, 3, 3},
        {{0x3070}, 1, 0, 4, 3},
        {{0x3560, 0x3570}, 1, 0, 0, 0},
        {{0x3560}, 1, 1, 2, 2},
        {{0x3570}, 1, 1, 1, 1},
        {{0x3500}, 2, 1, 0, 0},
        {{0x3500}, 2, 2, 1, 1},
        {{0x3540}, 0, 1, 1, 1},
        {{0x3030, 0x3060, 0x3040}, 1, 0, 3, 3},
        {{0x3032}, 1, 0, 3, 2},
        {{0x3050}, 1, 3, 3, 2},
        {{0x3050}, 1, 4, 2, 1},
        {{0x3110}, 1, 0, 15, 15},
        {{0x3110}, 1, 1, 16, 16},
        {{0x3110}, 2, 1, 17, 17},
        {{0x3110}, 3, 0, 16, 16},
        {{0x3110}, 3, 1, 18, 17},
        {{0x3146}, 0, 9, 18, 18},
        {{0x3140}, 0, 9, 16, 16},
        {{0x3112, 0x3114}, 1, 0, 15, 15},
        {{0x3112, 0x3114}, 1, 1, 16, 16},
        {{0x3112, 0x3114}, 3, 0, 15, 15},
        {{0x3112}, 3, 1, 17, 17},
        {{0x3114}, 3, 1, 15, 15},
        {{0x3127}, 0, 9, 16, 16},
        {{0x3128, 0x3124, 0x3126, 0x3144}, 1, 0, 5, 4},
        {{0x3152}, 1, 0, 4, 4},
    };
    for (const Count& c : counts) {
        for (int model : c.models) {
            for (int hidCapA : {3, 4}) {
                SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << model << std::dec << " at " << c.major
                                                << "." << c.minor << ", HID capability " << hidCapA);
                // Always FieldsArchive and English, since only the number of rows matters here.
                const std::vector<CString> shown = Show(model, c.major, c.minor, hidCapA, FieldsArchive, UI_LANG_ENGLISH);
                EXPECT_EQ(hidCapA == 4 ? c.withoutFmRadio : c.withFmRadio, shown.size());
                // Even an empty list stays visible on the Basic page.
                EXPECT_TRUE(ListShown()) << "the Basic page never hides the list";
            }
        }
    }
}

}  // namespace
