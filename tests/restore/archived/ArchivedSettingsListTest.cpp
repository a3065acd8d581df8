// The archived-settings list of the restore page as the user reads it: which
// settings of the archive it lists for each model, archived firmware, HID
// capability and settings page, with their values, in several languages.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "restore/archived/ArchivedSettingsList.h"
#include "restore/archived/BackupLayout.h"
#include "device/ModelCatalogue.h"
#include "tests/support/MainWindowFixture.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"

namespace {

using Labels = std::vector<const wchar_t*>;

// The English names of the settings, as the list shows them.
constexpr const wchar_t* AB = L"Audio Boost";
// Each label constant is compared with EXPECT_STREQ against column 0 while the UI language is 0,
// so its exact text, trademark sign included, must match what the list shows.
constexpr const wchar_t* SV = L"Smart Volume Control";
constexpr const wchar_t* VP = L"VOX Phone";
constexpr const wchar_t* VI = L"VOX Intercom";
constexpr const wchar_t* OV = L"Velmix™";
constexpr const wchar_t* MM = L"Duoflow™";
constexpr const wchar_t* AP = L"Audio Source Priority";
constexpr const wchar_t* HV = L"HD Voice";
constexpr const wchar_t* HI = L"HD Intercom";
constexpr const wchar_t* VS = L"VOX Sensitivity";
constexpr const wchar_t* PR = L"Voice Prompt";
constexpr const wchar_t* FG = L"FM Station Guide";
constexpr const wchar_t* HQ = L"High Quality A2DP";
constexpr const wchar_t* ST = L"Sidetone";
constexpr const wchar_t* NC = L"Quietra™";
constexpr const wchar_t* UL = L"Unit Language";
constexpr const wchar_t* HL = L"Headset Language";
constexpr const wchar_t* IO = L"Intercom-velmix Sensitivity";
constexpr const wchar_t* NA = L"Navigation App Support";
constexpr const wchar_t* VM = L"Velmix Volume Management";
constexpr const wchar_t* MS = L"Motion Sensor Sensitivity";
constexpr const wchar_t* EW = L"Eight-way Intercom";
constexpr const wchar_t* VC = L"Voice Command";
constexpr const wchar_t* WL = L"White LED Always On";
constexpr const wchar_t* EQ = L"Audio Equalizer";
constexpr const wchar_t* SA = L"HD Speaker Accessory";
constexpr const wchar_t* CH = L"Channel";
constexpr const wchar_t* VO = L"Volume";
constexpr const wchar_t* BM = L"Bluetooth Intercom Duoflow™";
constexpr const wchar_t* GM = L"Guest Mode";
constexpr const wchar_t* CS = L"Channel Setting";
constexpr const wchar_t* AR = L"Auto-start Recording";
constexpr const wchar_t* SN = L"Smart Navi System";
constexpr const wchar_t* AO = L"Auto On-Off";
// Differs from MM only by the missing trademark sign; the musicMix rows of the 60xx test expect
// this plain form, so the two are not interchangeable.
constexpr const wchar_t* DF = L"Duoflow";
constexpr const wchar_t* EC = L"ESS Configuration";
constexpr const wchar_t* ES = L"ESS Sensitivity";
constexpr const wchar_t* AF = L"Advanced features";
constexpr const wchar_t* MR = L"Davi Reach-Out";
constexpr const wchar_t* MV = L"Davi Intercom Vox Sensitivity";
constexpr const wchar_t* MI = L"Microphone sensitivity";
constexpr const wchar_t* FR = L"FM Radio";
constexpr const wchar_t* SC = L"Smartphone Connection";

// One expectation for ExpectLabels: the model code set both as the target model and in the
// archived record, the archived firmware major.minor, the value written to main.m_nHidCapA, and
// the labels the Basic page must list, in row order.
struct Case {
    int model;
    int major, minor;
    int hidCapA;
    Labels labels;
};

// The three columns of one list row as read back after a fill: the setting name, the separator,
// which every test expects to be ":", and the displayed value.
struct Row {
    CString label, colon, value;
};

// Each test drives the restore page of the fixture's main window directly: it sets the archived
// record and page state, calls FillBackupSettingsList, then reads the list control back.
class ArchivedList : public MainWindowFixture {
protected:
    CDialogFirmwareRestore& Page() { return main.m_pageFirmwareRestore; }

    // The archived Basic page (or `kind`) on screen for an archive of
    // `model` at firmware major.minor; the list as the filler leaves it.
    std::vector<Row> Fill(int model, int major, int minor, int hidCapA, int kind = 1, int language = 0) {
        // The target model and the archived record's model code are set to the same value here;
        // PagesOtherThanBasicAndModelsWithoutRows changes only m_nTargetModel, and its expected
        // outcomes follow that code while the archived record keeps its earlier model.
        main.m_nTargetModel = model;
        main.m_nHidCapA = hidCapA;
        main.m_nLanguage = language;
        Page().m_archivedRecord.m_nModelCode = model;
        Page().m_archivedRecord.m_nVersionMajor = major;
        Page().m_archivedRecord.m_nVersionMinor = minor;
        // Three pages with only slot 0 set to `kind` and index 0 selected, so the fill always
        // works on the first page; slots 1 and 2 keep whatever an earlier test stored.
        Page().m_nSettingsPages = 3;
        Page().m_aSettingsPageKind[0] = kind;
        Page().m_nSettingsPageIndex = 0;
        // The list is made visible before filling so that a hidden list afterwards can only come
        // from the fill itself, which is what ListShown checks.
        Page().m_listBackup.ShowWindow(SW_SHOW);
        Page().FillBackupSettingsList();
        std::vector<Row> rows;
        // Reads columns 0, 1 and 2 of every row in display order, so callers can compare by index.
        for (int row = 0; row < Page().m_listBackup.GetItemCount(); ++row)
            rows.push_back({Page().m_listBackup.GetItemText(row, 0), Page().m_listBackup.GetItemText(row, 1),
                            Page().m_listBackup.GetItemText(row, 2)});
        return rows;
    }
    // Reads only the list's own WS_VISIBLE style bit, which ShowWindow sets or clears, so the
    // result does not depend on whether the parent window is visible.
    bool ListShown() { return (Page().m_listBackup.GetStyle() & WS_VISIBLE) != 0; }

    // Every model whose archive the page shows as a list, on a recent
    // archive (every key) whose levels all name an item: the Basic page
    // lists rows with a label, ":" and a value, except the models whose list
    // stays empty.
    void ExpectEveryListFamilyCodeListsItsBasicSettings() {
        // Models whose Basic page is a list but which list no rows at all; for every other list
        // model at least one row must appear.
        const std::set<int> emptyList = {0x3130, 0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6620, 0x6700, 0x6A01, 0x6A04};
        // With every key present, rows whose values come from keys that older archives lack (such
        // as the FM radio and smartphone flags) get values, so the non-empty value check below can
        // hold.
        Page().m_archiveContents = ArchiveContents::AllKeys;
        int codes = 0;
        // Scans the whole 16-bit code range and keeps the codes whose Basic layout, asked with an
        // empty device record, is a list; the count is pinned at the end, so adding or dropping a
        // list model fails this check.
        for (int model = 0; model <= 0xFFFF; ++model) {
            if (!GetBackupLayout(model, SETTINGS_KIND_BASIC, CDeviceRecord()).list) continue;
            ++codes;
            // Both HID capability values are tried because many layouts drop rows, often FM
            // Station Guide, when the value is 4.
            for (int hidCapA : {3, 4}) {
                SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << model << std::dec << ", HID capability "
                                                << hidCapA);
                // A fresh record per run keeps bits set by the previous model from reaching this
                // one; Fill then overwrites the model and version fields.
                Page().m_archivedRecord = CDeviceRecord();
                // A VOX sensitivity of 0 shows an empty value, as the 0x3800 level 0 case below
                // expects, so a non-zero level is needed for every value to be non-empty.
                Page().m_archivedRecord.m_voxSensitivity[0] = 1;
                Page().m_archivedRecord.m_basicSetting[1] = 0x0081;  // levels 1 in bits 0-2 and 7-9
                Page().m_archivedRecord.m_basicSetting[3] = 0x0040;  // channel 1
                // 9.9 lies past every version bound used in this file's cases, so lines that start
                // at a version apply and lines that stop below one do not.
                const std::vector<Row> rows = Fill(model, 9, 9, hidCapA);
                // An empty list is expected exactly for the codes in emptyList and nowhere else.
                EXPECT_EQ(emptyList.count(model) != 0, rows.empty());
                for (const Row& row : rows) {
                    EXPECT_FALSE(row.label.IsEmpty());
                    EXPECT_EQ(L":", row.colon);
                    EXPECT_FALSE(row.value.IsEmpty()) << "no value: " << CStringA(row.label).str();
                }
            }
        }
        // 227 is the number of codes in 0..0xFFFF for which GetBackupLayout reports a list on the
        // Basic page.
        EXPECT_EQ(227, codes);
    }

    // Fills the Basic page for each case and checks the exact row count, then every label and
    // separator by index, and that the list stays visible; the ASSERT on the count returns from
    // this helper, so a count mismatch also skips the remaining cases.
    void ExpectLabels(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << c.model << std::dec << " at " << c.major << "."
                                            << c.minor << ", HID capability " << c.hidCapA);
            const std::vector<Row> rows = Fill(c.model, c.major, c.minor, c.hidCapA);
            ASSERT_EQ(c.labels.size(), rows.size());
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_STREQ(c.labels[i], rows[i].label.GetString()) << "row " << i;
                EXPECT_STREQ(L":", rows[i].colon.GetString()) << "row " << i;
            }
            EXPECT_TRUE(ListShown());
        }
    }
};

TEST_F(ArchivedList, The4210FamilyByArchivedFirmware) {
    // Thirteen rows shared by 0x4330 through 0x2030; the variants below are built from it by
    // position.
    const Labels common = {MM, IO, VM, AB, SV, VP, HI, EW, PR, FG, ST, NC, VC};
    Labels withLed = common;
    withLed.push_back(WL);
    Labels withoutVoxPhone = common;
    // Index 5 of common is VP (MM, IO, VM, AB, SV, VP), so 0x4430 lists the same rows without VOX
    // Phone.
    withoutVoxPhone.erase(withoutVoxPhone.begin() + 5);
    const Labels from15 = {MM, IO, NA, AB, SV, MS, VP, HI, EW, PR, FG, ST, NC};
    const Labels from12 = {MM, IO, NA, AB, MS, VP, HI, EW, PR, ST, NC};
    // The 0x4210 cases show the archived version compared as two numbers: 1.10 counts above 1.5
    // and picks from15, while 1.2 through 1.4 pick from12 with HID capability 3 or 4.
    ExpectLabels({
        {0x4210, 1, 0, 3, {VP, ST, MM, IO}},
        {0x4210, 0, 9, 3, {VP, ST, MM, IO}},
        {0x4210, 1, 1, 3, {VP, ST, MS, MM, IO, NA}},
        {0x4210, 1, 2, 3, from12},
        {0x4210, 1, 4, 4, from12},
        {0x4210, 1, 5, 3, from15},
        {0x4210, 1, 10, 3, from15},
        {0x4210, 2, 0, 3, from15},
        {0x4330, 0, 1, 3, common},
        {0x4350, 9, 9, 4, common},
        {0x4510, 1, 0, 3, common},
        {0x4530, 1, 0, 3, common},
        {0x2030, 1, 0, 3, common},
        {0x4610, 1, 0, 3, withLed},
        {0x4430, 1, 0, 3, withoutVoxPhone},
    });
}

TEST_F(ArchivedList, The54xxModelsByFirmwareAndHidCapability) {
    const Labels full = {AB, SV, VP, VI, OV, AP, HV, HI, VS, PR, FG, ST, NC};
    const Labels noFmGuide = {AB, SV, VP, VI, OV, AP, HV, HI, VS, PR, ST, NC};
    const Labels noHdVoice = {AB, SV, VP, VI, OV, AP, HI, VS, PR, FG, ST, NC};
    // The mixing models list MM and AP in place of OV and move SV after VS, so row order differs
    // from full and not only row count.
    const Labels mix = {AB, VP, VI, MM, AP, HV, HI, VS, SV, PR, FG, ST, NC};
    const Labels mixNoFmGuide = {AB, VP, VI, MM, AP, HV, HI, VS, SV, PR, ST, NC};
    Labels unitMix = mix;
    unitMix.insert(unitMix.begin(), UL);
    Labels unitMixNoFmGuide = mixNoFmGuide;
    unitMixNoFmGuide.insert(unitMixNoFmGuide.begin(), UL);
    // HID capability 4 drops FG on 0x5424, 0x5426, 0x5412 from 1.2 and 0x5418, while 0x5432 with
    // capability 0 keeps it; 0x5412 at 1.0 lacks HD Voice, 1.1 lists all thirteen rows.
    ExpectLabels({
        {0x5424, 1, 0, 3, unitMix},
        {0x5424, 0, 5, 4, unitMixNoFmGuide},
        {0x5432, 2, 0, 0, unitMix},
        {0x5426, 1, 0, 3, mix},
        {0x5426, 1, 0, 4, mixNoFmGuide},
        {0x5410, 1, 0, 3, {AB, SV, VP, OV, VS, PR, ST}},
        {0x5410, 1, 1, 3, {AB, SV, VP, OV, HV, VS, PR, ST}},
        {0x5410, 1, 9, 3, {AB, SV, VP, OV, HV, VS, PR, ST}},
        {0x5410, 2, 0, 3, noFmGuide},
        {0x5412, 1, 0, 4, noHdVoice},
        {0x5412, 1, 1, 4, full},
        {0x5412, 1, 2, 4, noFmGuide},
        {0x5412, 1, 10, 4, noFmGuide},
        {0x5412, 1, 2, 3, full},
        {0x5414, 1, 0, 3, noHdVoice},
        {0x5414, 1, 1, 3, full},
        {0x5420, 0, 1, 4, full},
        {0x5418, 1, 0, 4, noFmGuide},
        {0x5418, 1, 0, 3, full},
        {0x5560, 0, 1, 3, {FG}},
        {0x5562, 3, 0, 3, {FG}},
        {0x5564, 1, 0, 3, {UL}},
        {0x4050, 1, 0, 3, {UL}},
    });
}

TEST_F(ArchivedList, The55xxModelsByFirmwareAndHidCapability) {
    // Camera rows follow the headset rows on 0x5510; the labels with the play sign are compared as
    // written.
    const Labels camera = {L"Photo Mode", L"Video Mode", L"Video Resolution", L"Timelapse Interval", L"Date Caption",
                           L"Speaker Sound Recording", L"▶ Music", L"▶ FM Radio", L"▶ Intercom", L"▶ Phone",
                           L"Auto Camera Sleep"};
    Labels camera20 = camera;
    // The three rows go in at index 4, after "Timelapse Interval" and before "Date Caption",
    // giving the 2.0 camera page fourteen rows.
    camera20.insert(camera20.begin() + 4,
                    {L"Video Tagging Interval", L"Loop Recording Interval", L"Video Microphone Gain"});
    // Takes the headset rows by value and appends the camera rows, so each call builds a new list
    // without changing its arguments.
    auto join = [](Labels headset, const Labels& rest) {
        headset.insert(headset.end(), rest.begin(), rest.end());
        return headset;
    };
    const Labels from13 = {AB, VP, VI, HI, VS, PR, FG, HQ, ST, NC};
    const Labels from20 = {AB, VP, VI, MM, AP, HV, HI, VS, PR, FG, ST, NC};
    const Labels five = {AB, PR, FG, HQ, NC};
    // 0x5520 gains HD Intercom at 1.1, FM Station Guide at 1.3 and the mixing rows at 2.0; 1.12
    // still counts below 2.0 and keeps from13.
    ExpectLabels({
        {0x5520, 0, 9, 3, {AB, VP, VI, VS, PR, HQ, ST, NC}},
        {0x5520, 1, 1, 3, {AB, VP, VI, HI, VS, PR, HQ, ST, NC}},
        {0x5520, 1, 3, 3, from13},
        {0x5520, 1, 12, 3, from13},
        {0x5520, 2, 0, 3, from20},
        {0x5526, 1, 0, 3, from13},
        {0x5526, 2, 0, 3, from20},
        {0x5534, 1, 0, 4, {EQ, VP, VI, MM, AP, HV, HI, HL, PR, ST, NC}},
        {0x5538, 1, 0, 0, {EQ, VP, VI, MM, AP, HV, HI, HL, PR, FG, ST, NC}},
        {0x5524, 1, 0, 3, {AB, PR, HQ, NC}},
        {0x5524, 1, 1, 3, five},
        {0x5524, 2, 0, 3, {AB, MM, AP, HV, PR, FG, NC}},
        {0x5536, 0, 1, 3, five},
        {0x5522, 3, 0, 3, five},
        {0x5510, 1, 9, 3, join({AB, VP, VI, PR, HQ, ST, NC}, camera)},
        {0x5510, 2, 0, 3, join({AB, VP, VI, HI, PR, HQ, ST, NC}, camera20)},
        {0x5510, 2, 1, 3, join({AB, VP, VI, HI, PR, HQ, ST, NC}, camera20)},
        {0x5510, 2, 2, 3, join({AB, VP, VI, HI, PR, FG, HQ, ST, NC}, camera20)},
        {0x5510, 3, 0, 3, join({AB, VP, VI, MM, AP, HV, HI, PR, FG, ST, NC}, camera20)},
    });
}

TEST_F(ArchivedList, The56xxTo59xxModelsByFirmware) {
    const Labels eight = {AB, VP, VI, HI, PR, HQ, ST, NC};
    const Labels nine = {AB, VP, VI, HI, PR, FG, HQ, ST, NC};
    const Labels from20 = {AB, VP, VI, MM, AP, HV, HI, PR, FG, ST, NC};
    const Labels smartBelow20 = {AB, SV, VP, VI, HI, VS, PR, HQ, NC};
    // 0x5622 and 0x5624 share smartBelow20 at 1.9 but part at 2.0, where 0x5624 lacks MM, VI and
    // FG.
    ExpectLabels({
        {0x5720, 0, 1, 3, {AB, VP, VI, HI, VS, PR, FG, HQ, ST, NC}},
        {0x5610, 1, 0, 3, {AB, VP, VI, PR, HQ, ST, NC}},
        {0x5612, 1, 9, 3, eight},
        {0x5621, 2, 0, 3, from20},
        {0x5710, 1, 1, 3, eight},
        {0x5710, 1, 2, 3, nine},
        {0x5910, 1, 0, 3, eight},
        {0x5920, 1, 1, 3, nine},
        {0x5623, 1, 0, 3, eight},
        {0x5623, 1, 9, 3, {AB, VP, VI, HI, VS, PR, HQ, ST, NC}},
        {0x5623, 2, 0, 3, {AB, VP, VI, MM, AP, HV, HI, VS, PR, ST, NC}},
        {0x5622, 1, 0, 3, {AB, SV, VP, VI, HI, PR, HQ, NC}},
        {0x5622, 1, 9, 3, smartBelow20},
        {0x5624, 1, 9, 3, smartBelow20},
        {0x5622, 2, 0, 3, {AB, SV, VP, VI, MM, AP, HV, HI, VS, PR, FG, NC}},
        {0x5624, 2, 0, 3, {AB, SV, VP, VI, AP, HV, HI, VS, PR, NC}},
    });
}

TEST_F(ArchivedList, The6xxxAnd4Dx6Models) {
    const Labels unitSix = {UL, VP, HV, HI, PR, NC};
    // Some rows here carry labels that have no constant above, so the literal text is expected as
    // written, including the upper-case "AUTO OFF".
    ExpectLabels({
        {0x6112, 0, 1, 3, {AB, VP, VI, MM, AP, HV, HI, VS, PR, FG, ST, NC}},
        {0x6114, 1, 0, 4, {AB, VP, VI, VS, PR, FG, ST, NC}},
        {0x6310, 1, 0, 3, {UL, PR}},
        {0x6340, 1, 0, 3, {UL, PR}},
        {0x6320, 1, 0, 3, unitSix},
        {0x6330, 1, 0, 3, unitSix},
        {0x6335, 1, 0, 3, unitSix},
        {0x6038, 1, 0, 3, {AB, L"Smart Navi System", L"AUTO OFF", HL, PR}},
        {0x4d06, 1, 0, 3, {VP, L"EDR (Enhanced Data Rate)", HQ, ST}},
        {0x4d86, 0, 1, 3, {VP, L"EDR (Enhanced Data Rate)", HQ, ST}},
        {0x6210, 1, 9, 3, {AB, VP, VI, HI, PR, FG, HQ, NC}},
        {0x6210, 1, 12, 3, {AB, VP, VI, HI, PR, FG, HQ, NC}},
        {0x6210, 2, 0, 3, {AB, VP, VI, MM, AP, HV, HI, PR, FG, NC}},
        {0x6400, 1, 0, 3, {AB, VP, VI, MM, AP, HV, HI, VS, PR, FG, NC}},
    });
}

TEST_F(ArchivedList, The5530To5580ModelsByFirmwareAndHidCapability) {
    const Labels nine = {AB, VP, VI, HI, PR, FG, HQ, ST, NC};
    const Labels eleven = {AB, VP, VI, MM, AP, HV, HI, PR, FG, ST, NC};
    const Labels elevenNoFmGuide = {AB, VP, VI, MM, AP, HV, HI, PR, ST, NC};
    // Models at and after the bounds below list SA and EQ at the end and begin with VP, so
    // thirteen and twelve are not extensions of eleven.
    const Labels thirteen = {VP, VI, MM, AP, HV, HI, PR, FG, ST, NC, AB, SA, EQ};
    const Labels twelve = {VP, VI, MM, AP, HV, HI, PR, ST, NC, AB, SA, EQ};
    const Labels ten = {AB, VP, VI, HV, HI, PR, FG, HQ, ST, NC};
    Labels autoStart = eleven;
    autoStart.insert(autoStart.begin(), AR);
    // 0x5570 at 1.4 gives twelve rows with HID capability 4 and thirteen with 3, while at 1.3 both
    // give eleven; 0x5530 from 2.1 drops FG only with capability 4.
    ExpectLabels({
        {0x5580, 1, 9, 3, nine},
        {0x5580, 2, 0, 3, eleven},
        {0x5580, 2, 6, 4, thirteen},
        {0x5580, 2, 10, 3, thirteen},
        {0x5570, 1, 3, 4, eleven},
        {0x5570, 1, 4, 4, twelve},
        {0x5570, 1, 4, 3, thirteen},
        {0x5530, 1, 3, 3, {AB, VP, VI, HI, PR, HQ, ST, NC}},
        {0x5530, 1, 4, 3, ten},
        {0x5530, 1, 4, 4, ten},
        {0x5530, 2, 0, 3, eleven},
        {0x5530, 2, 0, 4, eleven},
        {0x5530, 2, 1, 4, elevenNoFmGuide},
        {0x5530, 2, 1, 3, eleven},
        {0x5550, 1, 1, 3, {AB, HI, PR, FG, HQ, NC}},
        {0x5550, 1, 2, 3, {AB, PR, FG, HQ, NC}},
        {0x5550, 2, 0, 3, {AB, MM, AP, HV, PR, FG, NC}},
        {0x5576, 0, 9, 4, autoStart},
        {0x5576, 5, 0, 3, autoStart},
        {0x5532, 0, 9, 3, ten},
        {0x5532, 5, 0, 4, ten},
    });
    // Speed Dial (2) and FM Radio (3) pages of this model list nothing and hide the list.
    for (int kind : {2, 3}) {
        EXPECT_TRUE(Fill(0x5580, 2, 6, 3, kind).empty());
        EXPECT_FALSE(ListShown()) << "page kind " << kind;
    }
}

TEST_F(ArchivedList, The5590And68xxGroupsAndTheirNeighbours) {
    // The same ten rows serve 0x5590 and 0x6042; capability 4 drops the last one, FG.
    const Labels group5590 = {EQ, VP, VI, MM, AP, HV, HI, HL, PR, FG};
    const Labels group5590NoFmGuide = {EQ, VP, VI, MM, AP, HV, HI, HL, PR};
    const Labels seven68 = {HL, EQ, VP, PR, VS, VM, IO};
    const Labels group6510 = {EQ, VP, HV, PR, VS, VM, IO};
    ExpectLabels({
        {0x5590, 1, 0, 3, group5590},
        {0x5590, 9, 9, 4, group5590NoFmGuide},
        {0x6042, 1, 0, 3, group5590},
        {0x6808, 1, 0, 3, {HL, PR}},
        {0x6810, 1, 0, 4, {HL, PR}},
        {0x6804, 1, 0, 3, seven68},
        {0x6828, 2, 0, 3, seven68},
        {0x6a02, 1, 0, 3, seven68},
        {0x0068, 1, 0, 3, seven68},
        {0x6806, 1, 0, 3, seven68},
        {0x6821, 1, 0, 3, seven68},
        {0x6825, 1, 0, 3, seven68},
        {0x5552, 1, 0, 3, group6510},
        {0x5552, 1, 0, 4, group6510},
        {0x5553, 1, 0, 3, group6510},
        {0x6510, 3, 0, 3, group6510},
    });
    // 0x6800 is none of these; 0x6a01 neither fills nor hides the list.
    for (int model : {0x6800, 0x6a01}) {
        // Every page kind is tried because these two codes are expected to leave the list visible
        // and empty on all three.
        for (int kind : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << model << std::dec << ", page kind " << kind);
            EXPECT_TRUE(Fill(model, 1, 0, 3, kind).empty());
            EXPECT_TRUE(ListShown());
        }
    }
}

TEST_F(ArchivedList, The30xxAnd35xxModels) {
    const Labels three = {PR, FG, NC};
    const Labels group3052 = {EQ, VP, VI, MM, AP, HV, HI, HL, PR, FG};
    // An empty label set expects zero rows with the list still shown: 0x3560 and 0x3570 below 1.1
    // and 0x3500 below 2.2 have no rows yet.
    ExpectLabels({
        {0x3080, 0, 9, 3, {UL, PR, ST}},
        {0x3070, 1, 0, 4, {UL, PR, ST}},
        {0x3070, 1, 0, 3, {UL, PR, FG, ST}},
        {0x3560, 1, 0, 3, {}},
        {0x3560, 1, 1, 3, {CH, VO}},
        {0x3570, 1, 0, 3, {}},
        {0x3570, 1, 1, 3, {CH}},
        {0x3500, 2, 1, 3, {}},
        {0x3500, 2, 2, 3, {CH}},
        {0x3540, 0, 1, 4, {CH}},
        {0x3052, 1, 0, 3, group3052},
        {0x3082, 1, 0, 4, {EQ, VP, VI, MM, AP, HV, HI, HL, PR}},
        {0x3030, 1, 0, 4, three},
        {0x3032, 1, 0, 4, {PR, NC}},
        {0x3032, 1, 0, 3, three},
        {0x3050, 1, 3, 4, {PR, NC}},
        {0x3050, 1, 3, 3, three},
        {0x3050, 1, 4, 4, {PR}},
        {0x3050, 1, 4, 3, {PR, FG}},
        {0x3060, 5, 0, 3, three},
        {0x3040, 5, 0, 4, three},
    });
    // With kind 2 or 3 the list is hidden even at 1.0, where the Basic page of 0x3560 lists
    // nothing but stays shown.
    for (int kind : {2, 3}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(Fill(0x3560, 1, 0, 3, kind).empty());
        EXPECT_FALSE(ListShown()) << "the other pages hide the list whatever the version";
    }
}

TEST_F(ArchivedList, The31xxModelsByFirmwareAndHidCapability) {
    const Labels fifteen = {AB, VP, VI, HI, PR, HQ, ST, NC, FG, GM, VS, SV, VM, IO, VC};
    const Labels musicMix = {AB, VP, VI, BM, HI, PR, HQ, ST, NC, FG, GM, VS, SV, VM, IO, VC};
    const Labels noGuest = {AB, VP, VI, BM, HI, PR, HQ, ST, NC, FG, VS, SV, VM, IO, VC};
    const Labels from31 = {VP, VI, BM, HI, PR, HQ, ST, NC, FG, VS, SV, VM, IO, VC, AB, SA, EQ};
    // Takes the labels by value and puts UL first, so it can wrap any of the row sets without
    // changing them.
    const auto withLanguage = [](Labels labels) {
        labels.insert(labels.begin(), UL);
        return labels;
    };
    Labels from31NoFmGuide = withLanguage(from31);
    // After UL is inserted, index 9 is FG (UL, VP, VI, BM, HI, PR, HQ, ST, NC, FG), so this is the
    // 3.1 set with language and without the station guide.
    from31NoFmGuide.erase(from31NoFmGuide.begin() + 9);
    const Labels shortNoFmGuide = {UL, PR, ST, VC};
    const Labels shortSet = {UL, PR, ST, FG, VC};
    // 0x3110 adds the music mix row at 1.1, the language row at 2.1, drops Guest Mode at 3.0 and
    // switches to from31 at 3.1, where capability 4 drops FG.
    ExpectLabels({
        {0x3110, 1, 0, 3, fifteen},
        {0x3110, 0, 9, 4, fifteen},
        {0x3110, 1, 1, 3, musicMix},
        {0x3110, 1, 1, 4, musicMix},
        {0x3110, 2, 0, 4, musicMix},
        {0x3110, 2, 1, 3, withLanguage(musicMix)},
        {0x3110, 2, 1, 4, withLanguage(musicMix)},
        {0x3110, 2, 5, 4, withLanguage(musicMix)},
        {0x3110, 3, 0, 4, withLanguage(noGuest)},
        {0x3110, 3, 0, 3, withLanguage(noGuest)},
        {0x3110, 3, 1, 3, withLanguage(from31)},
        {0x3110, 3, 1, 4, from31NoFmGuide},
        {0x3110, 4, 0, 4, from31NoFmGuide},
        {0x3146, 0, 9, 4, withLanguage(from31)},
        {0x3140, 0, 9, 3, withLanguage(noGuest)},
        {0x3112, 1, 0, 3, fifteen},
        {0x3112, 2, 9, 3, musicMix},
        {0x3112, 3, 0, 3, noGuest},
        {0x3112, 3, 1, 4, from31},
        {0x3114, 1, 0, 4, fifteen},
        {0x3114, 1, 1, 3, musicMix},
        {0x3114, 3, 1, 3, noGuest},
        {0x3127, 0, 9, 4, musicMix},
        {0x3128, 1, 0, 4, {CS, PR, ST, NC}},
        {0x3128, 1, 0, 3, {CS, PR, ST, NC, FG}},
        {0x3128, 5, 0, 0, {CS, PR, ST, NC, FG}},
        {0x3124, 0, 9, 4, shortNoFmGuide},
        {0x3124, 5, 0, 3, shortSet},
        {0x3126, 1, 0, 3, shortSet},
        {0x3144, 1, 0, 4, shortNoFmGuide},
        {0x3144, 1, 0, 3, shortSet},
        {0x3152, 1, 0, 3, shortNoFmGuide},
        {0x3152, 1, 0, 4, shortNoFmGuide},
    });
    // The Speed Dial page of this model hides the list even on the newest row set.
    EXPECT_TRUE(Fill(0x3110, 3, 1, 3, 2).empty());
    EXPECT_FALSE(ListShown());
}

// One archive of 0x3110 at 3.1 whose words light distinct bits: a row that
// read a neighbouring bit or the wrong sense would show another value.
TEST_F(ArchivedList, The31xxRowsReadTheirOwnBitsInEnglishAndJapanese) {
    using Value = CString (*)(int language);
    // GetEnabledText and GetDisabledText take the UI language, so each expected value is built in
    // the language being tested rather than written out.
    const Value on = GetEnabledText, off = GetDisabledText;
    struct Cell {
        const TextTable* label;
        Value value;
    };
    // Labels and values come from the text tables by language, so the same cell list checks
    // English and Japanese; the order must match the 3.1 row order of withLanguage(from31)
    // exactly.
    const Cell cells[] = {
        {&g_strUnitLanguage, [](int l) { return CString(g_strDeviceLanguage[l][1]); }},
        {&g_strVoxPhone, on},
        {&g_strVoxIntercom, off},
        {&g_strBtIntercomMusicMix, on},
        {&g_strHdIntercom, off},
        {&g_strVoicePrompt, off},
        {&g_strHighQualityA2dp, on},
        {&g_strSidetone, off},
        {&g_strNoiseControl, off},
        {&g_strFmStationGuide, on},
        {&g_strVoxSensitivity, [](int l) { return CString(g_strLevel[l][1]); }},
        {&g_strSmartVolumeControl, [](int l) { return CString(g_strLowMediumHigh[l][0]); }},
        {&g_strOverlayVolumeManagement, on},
        {&g_strIntercomOverlaySensitivity, [](int) { return CString(L"3"); }},
        {&g_strVoiceCommand, off},
        {&g_strAudioBoost, on},
        {&g_strHdSpeakerAccessory, off},
        {&g_strAudioEqualizer, [](int l) { return CString(g_strBassBoost[l]); }},
    };
    // The record is rebuilt for each language so that both runs read identical archive words.
    for (int language : {UI_LANG_ENGLISH, UI_LANG_JAPANESE}) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        Page().m_archivedRecord = CDeviceRecord();
        Page().m_archivedRecord.m_basicSetting[0] = 0x1229;  // VOX phone, prompts off, A2DP, Quietra off, guide
        Page().m_archivedRecord.m_basicSetting[1] = 0x09CA;  // level 2, low, velmix, sensitivity 3, music mix
        Page().m_archivedRecord.m_basicSetting[3] = 0x1001;  // language 1, bass boost
        const std::vector<Row> rows = Fill(0x3110, 3, 1, 3, 1, language);
        // The count is asserted first so the indexed comparison below never reads past either
        // array.
        ASSERT_EQ(std::size(cells), rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            // Indexing the label table by the language gives the text the list should show in that
            // language.
            EXPECT_EQ(CString((*cells[i].label)[language]), rows[i].label) << "row " << i;
            EXPECT_EQ(cells[i].value(language), rows[i].value) << "row " << i;
        }
    }
}

TEST_F(ArchivedList, ValuesFollowTheArchiveInTheUiLanguage) {
    struct Expect {
        int language;
        // The value written to m_basicSetting[0] before filling; 0x4d06 at 1.0 lists exactly four
        // rows.
        DWORD b1;
        const wchar_t* cells[4][2];  // label and value of each row
    };
    // With a zero word EDR shows Enabled while the other three show Disabled, and 0x0001 turns VOX
    // Phone on without changing EDR; adding 0xFE00 to 0x0125 must not change any of the four
    // values.
    const Expect expects[] = {
        {0, 0,
         {{VP, L"Disabled"}, {L"EDR (Enhanced Data Rate)", L"Enabled"}, {HQ, L"Disabled"}, {ST, L"Disabled"}}},
        {0, 0x0125 | 0xFE00,
         {{VP, L"Enabled"}, {L"EDR (Enhanced Data Rate)", L"Disabled"}, {HQ, L"Enabled"}, {ST, L"Enabled"}}},
        {1, 0x0125,
         {{L"Téléphone VOX", L"Activé"},
          {L"EDR (Débit de données améli...", L"Désactivé"},
          {L"A2DP haute qualité", L"Activé"},
          {L"Retour de voix", L"Activé"}}},
        {2, 0x0001,
         {{L"VOX-Telefon", L"Aktiviert"},
          {L"EDR (Erweiterte Datenrate)", L"Aktiviert"},
          {L"A2DP in hoher Qualität", L"Deaktiviert"},
          {L"Mithörton", L"Deaktiviert"}}},
    };
    // Languages 0, 1 and 2 are checked against literal text, including a label that ends in "..."
    // and is expected in that cut form.
    for (const Expect& e : expects) {
        SCOPED_TRACE(testing::Message() << "language " << e.language << ", B1 " << e.b1);
        Page().m_archivedRecord = CDeviceRecord();
        Page().m_archivedRecord.m_basicSetting[0] = e.b1;
        const std::vector<Row> rows = Fill(0x4d06, 1, 0, 3, 1, e.language);
        ASSERT_EQ(4u, rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_STREQ(e.cells[i][0], rows[i].label.GetString()) << "row " << i;
            EXPECT_STREQ(e.cells[i][1], rows[i].value.GetString()) << "row " << i;
        }
    }
}

TEST_F(ArchivedList, PagesOtherThanBasicAndModelsWithoutRows) {
    struct PageCase {
        const char* name;
        // The page count, which slot gets `kind`, and the selected index are set per case; `shown`
        // is the visibility expected after the fill.
        int model, kind, pages, index;
        bool shown;
    };
    const PageCase cases[] = {
        {"speed dial hides the list", 0x5520, 2, 3, 0, false},
        {"FM radio hides the list", 0x4210, 3, 3, 0, false},
        {"no page hides it", 0x6210, 0, 3, 0, false},
        {"an index past the pages reads as no page", 0x6210, 1, 1, 1, false},
        {"empty body leaves the list in Basic", 0x4d10, 1, 3, 0, true},
        {"empty body leaves it in Speed Dial", 0x4d10, 2, 3, 0, true},
        {"hide-only group in Basic", 0x6461, 1, 3, 0, true},
        {"hide-only group in Speed Dial", 0x6461, 2, 3, 0, false},
        {"hide-only group in FM Radio", 0x6700, 3, 3, 0, false},
        {"a model no group names", 0x7777, 2, 3, 0, true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is first filled with the rows of 0x5520 at 2.0, so the zero-item check proves
        // the fill removes old rows even when it adds none.
        Fill(0x5520, 2, 0, 3);  // rows from before
        main.m_nTargetModel = c.model;
        Page().m_nSettingsPages = c.pages;
        // Slots 0 and 1 are cleared so a kind left by an earlier case cannot be read; then only
        // the selected slot gets the case's kind.
        Page().m_aSettingsPageKind[0] = 0;
        Page().m_aSettingsPageKind[1] = 0;
        // With pages 1 and index 1, the kind sits in a slot past the page count, and the case
        // expects the same hidden list as no page at all.
        Page().m_aSettingsPageKind[c.index] = c.kind;
        Page().m_nSettingsPageIndex = c.index;
        Page().m_listBackup.ShowWindow(SW_SHOW);
        Page().FillBackupSettingsList();
        EXPECT_EQ(0, Page().m_listBackup.GetItemCount());
        EXPECT_EQ(c.shown, ListShown());
    }
}

// Filling twice must give the ten rows of 0x6210 at 2.0 once, not twenty, so the fill starts from
// an empty list.
TEST_F(ArchivedList, ASecondFillGivesTheRowsOnce) {
    Fill(0x6210, 2, 0, 3);
    const std::vector<Row> rows = Fill(0x6210, 2, 0, 3);
    ASSERT_EQ(10u, rows.size());
    EXPECT_STREQ(AB, rows[0].label.GetString());
    EXPECT_STREQ(NC, rows[9].label.GetString());
}

// Every code of every group, at each archived-version boundary and with
// and without FM radio: the Basic page lists each setting once, with its
// label and ":", and the Speed Dial page hides the list; then every code
// the page shows as a list.
TEST_F(ArchivedList, EveryCodeOfTheGroupsListsEachSettingOnce) {
    using Groups = const std::vector<ArchivedListGroup>& (*)();
    // Each entry returns a family's group table; only groups whose body lists rows are checked
    // here.
    const Groups families[] = {ArchivedGroups4210,     ArchivedGroups54xx,     ArchivedGroups55xx,
                               ArchivedGroups56xxTo59xx, ArchivedGroups6xxx4Dx6, ArchivedGroups5530To5580,
                               ArchivedGroups5590And68xx, ArchivedGroups30xx35xx,   ArchivedGroups31xx,
                               ArchivedGroups3116To3800,  ArchivedGroups3132To3900, ArchivedGroups60xx};
    for (Groups groups : families) {
        for (const ArchivedListGroup& group : groups()) {
            // Groups of other bodies list no rows, which the page-case tests cover instead.
            if (group.body != ArchivedGroupBody::RowSets && group.body != ArchivedGroupBody::RowSetsAndSpeedDial)
                continue;
            for (int model : group.models) {
                for (const ArchivedRowLine& line : group.lines) {
                    const ArchivedVersionRange& v = line.versions;
                    // The lowest version the line takes.
                    int major = 1, minor = 0;
                    // A line with a lower bound uses that bound; one with only an upper bound
                    // takes the version just below it, 1.3 below 1.4 or 1.9 below 2.0; a line with
                    // no bound uses 1.0.
                    if (v.fromMajor >= 0) major = v.fromMajor, minor = v.fromMinor;
                    else if (v.belowMajor >= 0 && v.belowMinor > 0) major = v.belowMajor, minor = v.belowMinor - 1;
                    else if (v.belowMajor > 0) major = v.belowMajor - 1, minor = 9;
                    for (int hidCapA : {3, 4}) {
                        // A line for capability 4 is skipped with 3, and any line that is neither
                        // for 4 nor for both is skipped with 4; a line marked Any runs with both.
                        if ((line.hidCap == HidCapCase::Is4) != (hidCapA == 4) && line.hidCap != HidCapCase::Any) continue;
                        SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << model << std::dec << " at " << major
                                                        << "." << minor << ", HID capability " << hidCapA);
                        const std::vector<Row> rows = Fill(model, major, minor, hidCapA);
                        // At least, not exactly, the line's rows: other lines of the same group
                        // may also match this version and capability and add their rows.
                        EXPECT_GE(rows.size(), line.rows.size());
                        std::set<std::wstring> labels;
                        for (const Row& row : rows) {
                            EXPECT_FALSE(row.label.IsEmpty());
                            EXPECT_EQ(L":", row.colon);
                            // insert returns false for a label already in the set, which catches a
                            // setting listed twice by overlapping lines.
                            EXPECT_TRUE(labels.insert(row.label.GetString()).second)
                                << "shown twice: " << CStringA(row.label).str();
                        }
                        EXPECT_TRUE(ListShown());
                        // The Speed Dial page lists no rows; only groups that show speed-dial
                        // numbers keep the list visible.
                        EXPECT_TRUE(Fill(model, major, minor, hidCapA, 2).empty());
                        EXPECT_EQ(group.body == ArchivedGroupBody::RowSetsAndSpeedDial, ListShown())
                            << "the Speed Dial page hides the list unless it shows the numbers";
                    }
                }
            }
        }
    }
    // Ends with the full-range scan, which also needs AllKeys and every level set.
    ExpectEveryListFamilyCodeListsItsBasicSettings();
}

// The archive's own firmware picks the rows, whatever firmware the
// connected device runs.
TEST_F(ArchivedList, The5416And60xxModelsByArchivedFirmware) {
    const Labels nine = {AB, VP, VI, HI, VS, PR, HQ, ST, NC};
    Labels smartNavi = nine;
    smartNavi.insert(smartNavi.begin(), SN);
    const auto withEss = [](Labels labels) {
        labels.insert(labels.end(), {EC, ES});
        return labels;
    };
    const Labels musicMix = {DF, SN, AO, AB, VP, VI, HI, VS, PR, ST, NC};
    const Labels b5416Below11 = {AB, SV, VP, VI, AP, HI, VS, PR, FG, ST, NC};
    const Labels b5416From11 = {AB, SV, VP, VI, OV, AP, HI, VS, PR, FG, ST, NC};
    const Labels b5416From12 = {AB, SV, VP, VI, OV, AP, HV, HI, VS, PR, FG, ST, NC};
    // The connected device's version is set to 0.0 and 2.0 in turn while every expected set stays
    // the same, showing that only the archived version picks the rows.
    for (int connectedMajor : {0, 2}) {
        SCOPED_TRACE(testing::Message() << "connected device at " << connectedMajor << ".0");
        main.m_deviceRecord.m_nVersionMajor = connectedMajor;
        main.m_deviceRecord.m_nVersionMinor = 0;
        // ESS rows are appended last on 0x6010, 0x6012 and 0x6034; 0x6018 gains the Smart Navi row
        // at 1.1, and 0x6022 at 0.0 still lists rows.
        ExpectLabels({
            {0x5416, 1, 0, 3, b5416Below11},
            {0x5416, 1, 1, 3, b5416From11},
            {0x5416, 1, 2, 4, b5416From12},
            {0x5416, 1, 10, 3, b5416From12},
            {0x6010, 1, 1, 3, withEss(nine)},
            {0x6010, 0, 9, 3, withEss(nine)},
            {0x6012, 1, 2, 3, withEss(smartNavi)},
            {0x6012, 2, 0, 4, withEss(smartNavi)},
            {0x6014, 1, 1, 3, nine},
            {0x6016, 1, 2, 3, smartNavi},
            {0x6018, 1, 0, 3, nine},
            {0x6018, 1, 1, 3, smartNavi},
            {0x6026, 0, 1, 3, smartNavi},
            {0x6028, 1, 0, 3, musicMix},
            {0x6030, 9, 0, 3, musicMix},
            {0x6032, 1, 0, 4, musicMix},
            {0x6036, 1, 0, 3, musicMix},
            {0x6034, 1, 0, 3, withEss(musicMix)},
            {0x6020, 1, 0, 3, {SN, VP, VS, PR, ST, NC}},
            {0x6022, 0, 0, 3, {SN, VP, VS, PR, ST, NC}},
            {0x6024, 5, 0, 4, {SN, VP, VS, PR, ST, NC}},
        });
    }
    // A release candidate of 1.1 counts as 1.1.
    Page().m_archivedRecord.m_nVersionType = 1;
    // With version type 1 an archive of 1.1 must list as many rows as the 1.1 set, twelve, the
    // same as a plain 1.1 archive.
    EXPECT_EQ(b5416From11.size(), Fill(0x5416, 1, 1, 3).size());
    // Reset so later fills in this test read a plain release.
    Page().m_archivedRecord.m_nVersionType = 0;
    EXPECT_TRUE(Fill(0x6034, 1, 0, 3, 2).empty());
    EXPECT_FALSE(ListShown());
}

// The ESS rows read bits 0-1 and 2-3 of B3 and nothing else.
TEST_F(ArchivedList, EssRowsReadTheirTwoBitsOfB3) {
    struct EssCase {
        int model, major, minor;
        DWORD b3;
        const wchar_t* configuration;
        const wchar_t* sensitivity;
    };
    // The sensitivity bits map 1 to Low, 0 and 2 to Medium and 3 to High: 12 sets bits 2-3 to 3
    // with bits 0-1 at 0, and 0xFFF7 sets bits 0-1 to 3 and bits 2-3 to 1 while lighting almost
    // every other bit.
    const EssCase cases[] = {
        {0x6010, 1, 1, 0, L"ESS LIGHT", L"Medium"},
        {0x6010, 1, 1, 1, L"Headlight + ESS", L"Medium"},
        {0x6010, 1, 1, 2, L"Flashing light + ESS", L"Medium"},
        {0x6010, 1, 1, 3, L"Disabled function.", L"Medium"},
        {0x6010, 1, 1, 12, L"ESS LIGHT", L"High"},
        {0x6012, 1, 2, 4, L"ESS LIGHT", L"Low"},
        {0x6012, 1, 2, 8, L"ESS LIGHT", L"Medium"},
        {0x6034, 1, 0, 0xFFF7, L"Disabled function.", L"Low"},
    };
    for (const EssCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << c.model << ", B3 0x" << c.b3);
        Page().m_archivedRecord = CDeviceRecord();
        Page().m_archivedRecord.m_basicSetting[2] = c.b3;
        const std::vector<Row> rows = Fill(c.model, c.major, c.minor, 3);
        // The two ESS rows are always the last two, so they are read from the end whatever rows
        // come before them.
        ASSERT_GE(rows.size(), 2u);
        EXPECT_STREQ(EC, rows[rows.size() - 2].label.GetString());
        EXPECT_STREQ(c.configuration, rows[rows.size() - 2].value.GetString());
        EXPECT_STREQ(ES, rows.back().label.GetString());
        EXPECT_STREQ(c.sensitivity, rows.back().value.GetString());
    }
}

TEST_F(ArchivedList, The3116To3900ModelsByArchivedFirmware) {
    const Labels common = {HL, EQ, VP, VI, BM, HI, HV, PR, ST, NC, FG, VS, SV, VM, IO};
    // Returns a copy with one position overwritten, so the same base set can yield several
    // variants.
    const auto replaced = [](Labels labels, size_t row, const wchar_t* label) {
        labels[row] = label;
        return labels;
    };
    Labels meshReachOut = common;
    meshReachOut.push_back(MR);
    // Position 0 of common is HL; these models show UL there and add AF at the end.
    Labels b3320 = replaced(common, 0, UL);
    b3320.push_back(AF);
    Labels b3310 = b3320;
    b3310.insert(b3310.begin() + 1, SA);
    Labels b3211 = common;
    // Index 10 of common is FG (HL, EQ, VP, VI, BM, HI, HV, PR, ST, NC, FG), so 0x3211 and 0x3215
    // list no station guide.
    b3211.erase(b3211.begin() + 10);
    const Labels b3116 = {UL, AB, VP, VI, BM, HI, PR, HQ, ST, NC, FG, GM, VS, SV, VM, IO, VC};
    Labels b3116From20 = b3116;
    // Index 11 of b3116 is GM, so from 2.0 0x3116 lists the same rows without Guest Mode.
    b3116From20.erase(b3116From20.begin() + 11);
    const Labels b3400 = {VP, VI, MM, AP, HV, HI, HL, PR, AF};
    Labels b3340 = b3400;
    b3340.insert(b3340.begin(), {SA, EQ});
    // The connected device is set to 2.0 for the whole table; with the archives at 1.0 or 1.9,
    // only the archived version decides which rows appear.
    main.m_deviceRecord.m_nVersionMajor = 2;
    ExpectLabels({
        {0x3300, 1, 0, 3, {UL, EQ, VP, VI, MM, AP, HV, HI, PR, ST, NC}},
        {0x3340, 1, 0, 3, b3340},
        {0x3341, 1, 0, 4, b3340},
        {0x3420, 1, 0, 3, b3340},
        {0x3430, 1, 0, 3, b3340},
        {0x3400, 1, 0, 3, b3400},
        {0x3150, 1, 0, 3, {UL, PR, FG}},
        {0x3320, 1, 0, 3, b3320},
        {0x3310, 1, 0, 3, b3310},
        {0x3330, 1, 0, 3, b3310},
        {0x3116, 1, 9, 3, b3116},
        {0x3116, 2, 0, 3, b3116From20},
        {0x3800, 1, 0, 3, {UL, PR, ST, FG, MV, MR}},
        {0x3136, 1, 0, 3, {UL, PR, ST, FG, VM, IO}},
        {0x3118, 1, 0, 3, {UL, AB, VP, HI, PR, NC, FG, VS, VM, IO}},
        {0x3142, 1, 0, 3, {UL, ST, FG, VM, MI, FR, SC}},
        {0x3170, 1, 0, 3, meshReachOut},
        {0x3217, 1, 0, 3, meshReachOut},
        {0x3132, 1, 0, 3, common},
        {0x3264, 1, 0, 3, common},
        {0x3900, 1, 0, 3, common},
        {0x3211, 1, 0, 3, b3211},
        {0x3215, 1, 0, 3, b3211},
        {0x3156, 1, 0, 3, common},
        {0x3240, 1, 0, 3, common},
        {0x3148, 1, 0, 3, replaced(common, 0, UL)},
        {0x3154, 1, 0, 3, replaced(common, 0, UL)},
    });
    // An archive of 1.x lists its 1.x rows while a 2.0 device is connected.
    main.m_deviceRecord.m_nVersionMajor = 0;
    // The archive at 2.0 gives the 2.0 row count while the connected device is at 0.0, so the
    // archive's version is what counts.
    EXPECT_EQ(b3116From20.size(), Fill(0x3116, 2, 0, 3).size());
}

// One row of one archive: the value a user reads there, where models that
// share a layout read a bit, a sense or a language list differently.
TEST_F(ArchivedList, The3116To3900RowsReadTheModelsOwnSettings) {
    struct ValueCase {
        const char* name;
        int model;
        // Writes the archive fields for the case into a freshly reset record; the lambdas below
        // capture nothing, so they convert to this function pointer.
        void (*archive)(CDeviceRecord& r);
        size_t row;
        const wchar_t* label;
        const wchar_t* value;
    };
    // Models with the same layout read different bits, senses and language lists: the same stored
    // language index names a different language on 0x3320, 0x3116, 0x3170, 0x3217 and 0x3132, and
    // a mesh VOX level of 0 shows an empty value.
    const ValueCase cases[] = {
        {"0x3142 bit 6 clear is on", 0x3142, [](CDeviceRecord&) {}, 3, VM, L"Enabled"},
        {"0x3136 bit 6 clear is off", 0x3136, [](CDeviceRecord&) {}, 4, VM, L"Disabled"},
        {"0x3142 FM radio on", 0x3142, [](CDeviceRecord& r) { r.m_bFmRadio = 1; }, 5, FR, L"Enabled"},
        {"0x3142 smartphone connection off", 0x3142, [](CDeviceRecord& r) { r.m_bFmRadio = 1; }, 6, SC, L"Disabled"},
        {"0x3142 smartphone connection on", 0x3142, [](CDeviceRecord& r) { r.m_bSmartphoneConnection = 1; }, 6, SC,
         L"Enabled"},
        {"0x3142 microphone level", 0x3142, [](CDeviceRecord& r) { r.m_basicSetting[1] = 4 << 7; }, 4, MI, L"4"},
        {"0x3320 stored 7 without Russian", 0x3320, [](CDeviceRecord& r) { r.m_basicSetting[3] = 7; }, 0, UL,
         L"Chinese"},
        {"0x3320 stored 6 without Russian", 0x3320, [](CDeviceRecord& r) { r.m_basicSetting[3] = 6; }, 0, UL, L"Dutch"},
        {"0x3116 stored 6", 0x3116, [](CDeviceRecord& r) { r.m_basicSetting[3] = 6; }, 0, UL, L"Russian"},
        {"0x3116 stored 7", 0x3116, [](CDeviceRecord& r) { r.m_basicSetting[3] = 7; }, 0, UL, L"Chinese"},
        {"0x3170 stored 9", 0x3170, [](CDeviceRecord& r) { r.m_basicSetting[3] = 9; }, 0, HL, L"Czech"},
        {"0x3170 stored 12", 0x3170, [](CDeviceRecord& r) { r.m_basicSetting[3] = 12; }, 0, HL,
         L"Brazilian Portuguese"},
        {"0x3217 stored 10", 0x3217, [](CDeviceRecord& r) { r.m_basicSetting[3] = 10; }, 0, HL,
         L"Brazilian Portuguese"},
        {"0x3217 stored 11", 0x3217, [](CDeviceRecord& r) { r.m_basicSetting[3] = 11; }, 0, HL, L"Czech"},
        {"0x3132 stored 9", 0x3132, [](CDeviceRecord& r) { r.m_basicSetting[3] = 9; }, 0, HL, L"Japanese"},
        {"0x3132 stored 10", 0x3132, [](CDeviceRecord& r) { r.m_basicSetting[3] = 10; }, 0, HL, L"Finnish"},
        {"0x3132 stored 11", 0x3132, [](CDeviceRecord& r) { r.m_basicSetting[3] = 11; }, 0, HL, L"English"},
        {"0x3132 stored 12", 0x3132, [](CDeviceRecord& r) { r.m_basicSetting[3] = 12; }, 0, HL, L"English"},
        {"0x3148 names the same value as a unit language", 0x3148, [](CDeviceRecord& r) { r.m_basicSetting[3] = 4; },
         0, UL, L"German"},
        {"0x3132 equalizer 2", 0x3132, [](CDeviceRecord& r) { r.m_basicSetting[3] = 2 << 11; }, 1, EQ,
         L"Bass Boost"},
        {"0x3211 second equalizer 2", 0x3211, [](CDeviceRecord& r) { r.m_basicSetting[3] = 2 << 11; }, 1, EQ,
         L"Voice"},
        {"0x3800 mesh VOX level", 0x3800, [](CDeviceRecord& r) { r.m_basicSetting[1] = 5 << 7; }, 4, MV, L"Level 5"},
        {"0x3800 mesh VOX level 0", 0x3800, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1 << 6; }, 4, MV, L""},
        {"0x3800 reach-out from B4", 0x3800, [](CDeviceRecord& r) { r.m_basicSetting[3] = 1 << 10; }, 5, MR,
         L"Enabled"},
        {"0x3800 B2 bit 6 is no reach-out", 0x3800, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1 << 6; }, 5, MR,
         L"Disabled"},
        {"0x3420 stored 7 without Russian", 0x3420, [](CDeviceRecord& r) { r.m_basicSetting[1] = 7; }, 8, HL,
         L"Chinese"},
        {"0x3420 stored 5", 0x3420, [](CDeviceRecord& r) { r.m_basicSetting[1] = 5; }, 8, HL, L"Dutch"},
        {"0x3400 stored 7", 0x3400, [](CDeviceRecord& r) { r.m_basicSetting[1] = 7; }, 6, HL, L"Chinese"},
        {"0x3340 equalizer from bits 5-8", 0x3340, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1 << 6; }, 1, EQ,
         L"Bass Boost"},
    };
    // Every key is present, so the FM radio and smartphone flags of 0x3142 have values in the
    // cases below.
    Page().m_archiveContents = ArchiveContents::AllKeys;
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        Page().m_archivedRecord = CDeviceRecord();
        c.archive(Page().m_archivedRecord);
        // Every case reads an archive at 1.0 with capability 3, so only the model and the record
        // fields differ between cases.
        const std::vector<Row> rows = Fill(c.model, 1, 0, 3);
        // The row index is checked against the row count first so a shorter list fails here and
        // not on an out-of-range read.
        ASSERT_LT(c.row, rows.size());
        EXPECT_STREQ(c.label, rows[c.row].label.GetString());
        EXPECT_STREQ(c.value, rows[c.row].value.GetString());
    }
    // An archive of an older writer never held the two flags.
    Page().m_archiveContents = ArchiveContents::FixedKeys;
    // With fixed keys only, 0x3142 still lists its seven rows, but the FM Radio and Smartphone
    // Connection rows show empty values.
    Page().m_archivedRecord = CDeviceRecord();
    const std::vector<Row> rows = Fill(0x3142, 1, 0, 3);
    ASSERT_EQ(7u, rows.size());
    EXPECT_EQ(FR, rows[5].label);
    EXPECT_EQ(L"", rows[5].value);
    EXPECT_EQ(SC, rows[6].label);
    EXPECT_EQ(L"", rows[6].value);
}

// The Speed Dial page of these archives shows the three numbers in the
// label rows and leaves the list as it is; the FM Radio page hides it.
TEST_F(ArchivedList, SpeedDialPageOfThe3340And3400Archives) {
    for (int model : {0x3340, 0x3341, 0x3420, 0x3430, 0x3400}) {
        SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << model);
        Page().m_archivedRecord = CDeviceRecord();
        // Entry 1 is left empty, and the German page is expected to show it as "Leer".
        Page().m_archivedRecord.m_strSpeedDial[0] = L"0301234";
        Page().m_archivedRecord.m_strSpeedDial[2] = L"112";
        // The labels start as "-" so the check after the FM Radio fill can tell that page left
        // them untouched.
        for (int row = 0; row < 3; ++row) Page().m_staticLabel[row].SetWindowText(L"-");
        // The FM Radio page (kind 3) lists nothing, hides the list and does not write the labels.
        EXPECT_TRUE(Fill(model, 1, 0, 3, 3).empty());
        EXPECT_FALSE(ListShown());
        EXPECT_EQ(L"-", Page().m_staticLabel[0].GetWindowText());
        // The Speed Dial page (kind 2) in German lists nothing but keeps the list visible and
        // writes the three numbers into the label and value statics.
        EXPECT_TRUE(Fill(model, 1, 0, 3, 2, UI_LANG_GERMAN).empty());
        EXPECT_TRUE(ListShown());
        const wchar_t* expected[3][2] = {{L"Kurzwahl 1:", L"0301234"}, {L"Kurzwahl 2:", L"Leer"}, {L"Kurzwahl 3:", L"112"}};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(expected[row][0], Page().m_staticLabel[row].GetWindowText());
            EXPECT_EQ(expected[row][1], Page().m_staticValue[row].GetWindowText());
        }
    }
    // Other models of the family hide the list on their Speed Dial page.
    EXPECT_TRUE(Fill(0x3300, 1, 0, 3, 2).empty());
    // 0x3300 belongs to the same family but, unlike the five models above, hides the list on Speed
    // Dial.
    EXPECT_FALSE(ListShown());
}

}  // namespace
