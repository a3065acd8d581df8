// The settings grid of the 0x4210 family, and what every grid build keeps to.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Names = std::vector<std::wstring>;
using Cells = std::vector<std::wstring>;

// The cases below share these row names, so renaming a row means changing it only here.
const wchar_t kMix[] = L"Duoflow™";
const wchar_t kOverlay[] = L"Intercom-velmix Sensitivity";
const wchar_t kNavi[] = L"Navigation App Support";
const wchar_t kVelmix[] = L"Velmix Volume Management";
const wchar_t kSmart[] = L"Smart Volume Control";
const wchar_t kMotion[] = L"Motion Sensor Sensitivity";
const wchar_t kVox[] = L"VOX Phone";
const wchar_t kHd[] = L"HD Intercom";
const wchar_t kEight[] = L"Eight-way Intercom";
const wchar_t kPrompt[] = L"Voice Prompt";
const wchar_t kFm[] = L"FM Station Guide";
const wchar_t kSide[] = L"Sidetone";
const wchar_t kQuiet[] = L"Quietra™";
const wchar_t kBoost[] = L"Audio Boost";
const wchar_t kAccessory[] = L"HD Speaker Accessory";
const wchar_t kEq[] = L"Audio Equalizer";

TEST(GridRows4210, VariantFollowsFirmwareHardwareAndCapabilities) {
    struct Case { const char* what; GridDevice device; Names names; };
    // List F moves Audio Boost behind Quietra and adds the accessory and equalizer rows. At 2.0,
    // release fields 2, 3 pick list F, while 2, 2 and 1, 9 pick list D.
    const Names listD = {kMix, kOverlay, kNavi, kBoost, kSmart, kMotion, kVox, kHd, kEight, kPrompt, kFm, kSide, kQuiet};
    const Names listF = {kMix, kOverlay, kNavi, kSmart, kMotion, kVox, kHd, kEight, kPrompt, kFm, kSide, kQuiet,
                         kBoost, kAccessory, kEq};
    const Case cases[] = {
        {"1.0 hw 1", {0x4210, 1, 0, 0, 0, 3, 5, 0, 1}, {kVox, kSide, kMix, kOverlay}},
        {"1.0 hw 0", {0x4210, 1, 0}, {kVox, kSide, kMix, kOverlay}},
        {"1.1", {0x4210, 1, 1}, {kVox, kSide, kMotion, kMix, kOverlay, kNavi}},
        {"1.4", {0x4210, 1, 4}, {kMix, kOverlay, kNavi, kBoost, kMotion, kVox, kHd, kEight, kPrompt, kSide, kQuiet}},
        {"hw 1 at 2.4", {0x4210, 2, 4, 0, 0, 3, 5, 0, 1}, listD},
        {"hw 1 at 2.5", {0x4210, 2, 5, 0, 0, 3, 5, 0, 1},
         {kMix, kOverlay, kNavi, kSmart, kMotion, kVox, kHd, kEight, kPrompt, kFm, kSide, kQuiet, kBoost, L"Speakers", kEq}},
        {"2.0 type 2 no. 2", {0x4210, 2, 0, 2, 2}, listD},
        {"2.0 type 2 no. 3", {0x4210, 2, 0, 2, 3}, listF},
        {"2.0 release candidate", {0x4210, 2, 0, 1, 9}, listD},
        {"2.2 caps 4,5", {0x4210, 2, 2, 0, 0, 4, 5},
         {kMix, kOverlay, kNavi, kSmart, kMotion, kVox, kHd, kEight, kPrompt, kSide, kQuiet, kBoost, kAccessory, kEq}},
        {"2.2 caps 4,6", {0x4210, 2, 2, 0, 0, 4, 6},
         {kMix, kOverlay, kNavi, kSmart, kVox, kHd, kEight, kPrompt, kSide, kQuiet, kBoost, kAccessory, kEq}},
        {"2.2 caps 3,6", {0x4210, 2, 2, 0, 0, 3, 6},
         {kMix, kOverlay, kNavi, kSmart, kVox, kHd, kEight, kPrompt, kFm, kSide, kQuiet, kBoost, kAccessory, kEq}},
        {"2.2 caps 5,6", {0x4210, 2, 2, 0, 0, 5, 6}, listF},
        {"0x4310", {0x4310, 9, 9},
         {kMix, kOverlay, kVelmix, kBoost, kSmart, kVox, kHd, kEight, kPrompt, kFm, kSide, kQuiet, L"Voice Command"}},
        {"0x2030", {0x2030}, {kMix, kOverlay, kVelmix, kBoost, kSmart, kVox, kHd, kEight, kPrompt, kFm, kSide, kQuiet, L"Voice Command"}},
        {"0x4610", {0x4610},
         {kMix, kOverlay, kVelmix, kBoost, kSmart, kVox, kHd, kEight, kPrompt, kFm, kSide, kQuiet, L"Voice Command",
          L"White LED Always On"}},
        {"0x4430", {0x4430}, {kMix, kOverlay, kVelmix, kBoost, kSmart, kHd, kEight, kPrompt, kFm, kSide, kQuiet, L"Voice Command"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.names, NamesOf(BuildRows(c.device)));
    }
}

// B3 bits as the record's accessors place them, set one at a time.
DWORD B3With(BOOL (CDeviceRecord::*)() const, void (CDeviceRecord::*set)(BOOL)) {
    CDeviceRecord r;
    (r.*set)(TRUE);
    return r.m_basicSetting[2];
}

TEST(GridRows4210, CellsShowTheEditRecord) {
    const DWORD mixOn = B3With(&CDeviceRecord::IsIntercomMusicMixEnabledB3, &CDeviceRecord::SetIntercomMusicMixEnabledB3);
    // The cases cover B1 at both ends of the range, 10 and 1, plus 0 and 11 just outside it. With
    // the mix flag off, the overlay level cell is greyed even though its value still shows.
    struct Case { const char* what; SettingWords words; Cells cells; };
    // List A: VOX Phone, Sidetone, Duoflow, overlay level (B1 reversed).
    const Case cases[] = {
        {"B1 10 is level 1, mix off greys it", {10, 0, 0}, {L"Disable", L"Disable", L"Disable", L"~Level 1"}},
        {"B1 1 is level 10", {1, 0, mixOn}, {L"Disable", L"Disable", L"Enable", L"Level 10"}},
        {"B1 0 selects nothing", {0, 0, mixOn}, {L"Disable", L"Disable", L"Enable", L""}},
        {"B1 11 selects nothing", {11, 0, mixOn}, {L"Disable", L"Disable", L"Enable", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cells, CellsOf(BuildRows({0x4210, 1, 0}, c.words)));
    }
}

// B4 values 1 to 3 read as Disable, Low and High, while 0 and 4 select nothing and leave the cell
// empty.
TEST(GridRows4210, MotionSensorLevelsAndRefusedValues) {
    struct Case { DWORD b4; const wchar_t* cell; };
    const Case cases[] = {{0, L""}, {1, L"Disable"}, {2, L"Low"}, {3, L"High"}, {4, L""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b4);
        // List B row 2.
        EXPECT_EQ(c.cell, CellOf(BuildRows({0x4210, 1, 1}, {0, 0, 0, c.b4})[2]));
    }
}

// The accessory bit is taken from the record's own setter. On hardware 0, a set bit greys Audio
// Boost, and a clear bit greys the equalizer. Variants 2 and 7 grey both boost and accessory
// whatever the bit, and variant 3 greys neither. The equalizer's greying follows the bit in every
// variant tested.
TEST(GridRows4210, AccessoryGreyingFollowsHardwareVariant) {
    CDeviceRecord probe;
    probe.SetSpeakerAccessoryEnabledB5(TRUE);
    const DWORD accessoryOn = probe.m_basicSetting[4];
    struct Case { const char* what; GridDevice device; DWORD b5; Cells lastThree; };
    // List F's Audio Boost, HD Speaker Accessory and Audio Equalizer.
    const Case cases[] = {
        {"hw 0, accessory on", {0x4210, 2, 2}, accessoryOn, {L"~Disable", L"Enable", L"Off"}},
        {"hw 0, accessory off", {0x4210, 2, 2}, 0, {L"Disable", L"Disable", L"~Off"}},
        {"hw 2 greys both", {0x4210, 2, 2, 0, 0, 3, 5, 0, 2}, accessoryOn, {L"~Disable", L"~Enable", L"Off"}},
        {"hw 7 greys both", {0x4210, 2, 2, 0, 0, 3, 5, 0, 7}, 0, {L"~Disable", L"~Disable", L"~Off"}},
        {"hw 3 greys neither", {0x4210, 2, 2, 0, 0, 3, 5, 0, 3}, accessoryOn, {L"Disable", L"Enable", L"Off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Cells cells = CellsOf(BuildRows(c.device, {0, 0, 0, 0, c.b5}));
        // Checking the size first, against list F's 15 rows, keeps the end() - 3 slice from
        // running on a shorter list.
        ASSERT_EQ(15u, cells.size());
        EXPECT_EQ(c.lastThree, Cells(cells.end() - 3, cells.end()));
    }
    // An older firmware of the same hardware greys nothing of the kind (list D).
    const settings::ResolvedGridRows listD = BuildRows({0x4210, 1, 5, 0, 0, 3, 5, 0, 2}, {0, 0, 0, 0, accessoryOn});
    ASSERT_EQ(L"Audio Boost", std::wstring(static_cast<const wchar_t*>(listD[3].name)));
    EXPECT_FALSE(listD[3].hasGreying);
}

// Row 4 is Motion Sensor in list F. With capA 5, capB 6 greys it, while capB 5 gives it no
// greying. substr(0, 1) compares only the tilde, so the value does not matter.
TEST(GridRows4210, MotionSensorGreyedOnlyForCapB6) {
    EXPECT_EQ(L"~", CellOf(BuildRows({0x4210, 2, 2, 0, 0, 5, 6})[4]).substr(0, 1));
    EXPECT_FALSE(BuildRows({0x4210, 2, 2, 0, 0, 5, 5})[4].hasGreying);
}

// On hardware 1 from 2.5, speaker type 1 from B5 bits 10 to 11 shows the partner speakers, greys
// Audio Boost and keeps the equalizer value 2 ("Voice") active. A zero record instead shows Basic
// Speakers with boost active and the equalizer greyed.
TEST(GridRows4210, SpeakersDecideBoostAndSecondEqualizer) {
    CDeviceRecord probe;
    probe.SetSpeakerTypeB5Bits10To11(1);
    probe.SetEqualizerB5Bits12To14(2);
    const Cells partner = CellsOf(BuildRows({0x4210, 2, 5, 0, 0, 3, 5, 0, 1}, {0, 0, 0, 0, probe.m_basicSetting[4]}));
    EXPECT_EQ((Cells{L"~Disable", L"Calvora Pro Audio Spkrs", L"Voice"}), Cells(partner.end() - 3, partner.end()));
    const Cells basic = CellsOf(BuildRows({0x4210, 2, 5, 0, 0, 3, 5, 0, 1}));
    EXPECT_EQ((Cells{L"Disable", L"Basic Speakers", L"~Music Balance"}), Cells(basic.end() - 3, basic.end()));
}

// List B, for 0x4210 at 1.1, gives every row a help cell and captions. Row 2's list text holds
// only the three valid items, with no entry for the refused values 0 and 4.
TEST(GridBuild, EveryRowHasHelpCellAndCaptionsAndListsJoinItemsByLineFeeds) {
    const settings::ResolvedGridRows rows = BuildRows({0x4210, 1, 1});
    for (const auto& row : rows) {
        EXPECT_TRUE(row.helpCell);
        EXPECT_TRUE(row.captions);
    }
    EXPECT_EQ(L"Disable\nLow\nHigh", std::wstring(static_cast<const wchar_t*>(rows[2].cellText)));
}

TEST(GridBuild, TextsFollowTheUiLanguage) {
    const GridDevice d{0x4210, 1, 1};
    const settings::ResolvedGridRows rows = BuildRows(d, EditRecordOf(d, {0, 0, 0, 2}), UI_LANG_GERMAN);
    // Row 4 of list B is the overlay level. B1 10 reads as level 1, and with the mix off the cell
    // carries a tilde, which substr(1) drops.
    EXPECT_EQ(L"Stufe 1", CellOf(BuildRows(d, EditRecordOf(d, {10}), UI_LANG_GERMAN)[4]).substr(1));
    EXPECT_EQ(L"Niedrig", CellOf(rows[2]));
    // Only checks that the name was translated, not what the German text is.
    EXPECT_NE(std::wstring(L"Motion Sensor Sensitivity"), std::wstring(static_cast<const wchar_t*>(rows[2].name)));
}

// Raising the edit record's major version to 3 still gives list A's four rows, because the row
// list is chosen from the device record at 1.0.
TEST(GridBuild, VariantFollowsTheDeviceRecordNotTheEditRecord) {
    const GridDevice d{0x4210, 1, 0};
    CDeviceRecord edit = EditRecordOf(d, {});
    edit.m_nVersionMajor = 3;
    EXPECT_EQ(4u, BuildRows(d, edit).size());
}

// A model with no row list yields an empty result, not an error.
TEST(GridBuild, ModelWithoutRowListGetsNoRows) {
    EXPECT_TRUE(BuildRows({0x1234}).empty());
}

// Round trip: ChooseGridRows picks the list from the context, WriteSelection and WriteCheck store
// into edit, and ResolveGridRows reads the values back. Selection index 0 of the overlay writes B1
// 10, because the level is reversed. Index 2 of the motion row writes B4 3, one above the index,
// because B4 0 is refused.
TEST(GridBuild, ChoiceWrittenBackIsReadTheSameWay) {
    const GridDevice d{0x4210, 2, 2};
    const CDeviceRecord device = DeviceRecordOf(d);
    CDeviceRecord edit = device;
    // The context is built before the writes yet still shows them when resolved, so the test
    // relies on it seeing edit's later changes.
    const settings::GridContext context{d.model, device, edit, d.capA, d.capB, d.capC, d.hardwareVariant, 0};
    const settings::GridRowList list = settings::ChooseGridRows(context);
    settings::WriteSelection(list.rows[1], edit, 0);   // overlay "Level 1"
    settings::WriteSelection(list.rows[4], edit, 2);   // motion "High"
    settings::WriteCheck(list.rows[0], edit, true);    // Duoflow Enable
    EXPECT_EQ(10, edit.GetBasicSetting1());
    EXPECT_EQ(3, edit.GetBasicSetting4());
    const Cells cells = CellsOf(settings::ResolveGridRows(list, context));
    EXPECT_EQ((Cells{L"Enable", L"Level 1"}), Cells(cells.begin(), cells.begin() + 2));
    EXPECT_EQ(L"High", cells[4]);
}

}  // namespace
