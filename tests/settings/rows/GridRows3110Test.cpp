// The settings grid of the 0x3110 headset family and the small 0x312x-0x315x units.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Names = std::vector<std::wstring>;
using Cells = std::vector<std::wstring>;

// Each case checks the row count and the name at one index, so a row added or removed before that
// index shows up twice. Traced from the table: 0x3110 has 15 rows at 1.0, 16 at 1.1 where a new
// row takes index 3, and 17 at 2.1 where Unit Language becomes row 0. At 3.0 it drops to 16. At
// 3.1 capA 4 removes FM Station Guide, so row 9 is VOX Sensitivity of 17, against FM Station Guide
// of 18 under capA 3.
TEST(GridRows3110, RowCountsAndPlacesFollowFirmwareAndCapA) {
    struct Case { const char* what; GridDevice device; size_t count; size_t row; const wchar_t* name; };
    const Case cases[] = {
        {"0x3110 at 1.0", {0x3110, 1, 0}, 15, 3, L"HD Intercom"},
        {"0x3110 at 1.1", {0x3110, 1, 1}, 16, 3, L"Bluetooth Intercom Duoflow™"},
        {"0x3110 at 2.1", {0x3110, 2, 1}, 17, 0, L"Unit Language"},
        {"0x3110 at 3.0 drops Guest Mode", {0x3110, 3, 0}, 16, 11, L"VOX Sensitivity"},
        {"0x3110 at 3.1 capA 4 drops FM guide", {0x3110, 3, 1, 0, 0, 4}, 17, 9, L"VOX Sensitivity"},
        {"0x3110 at 3.1 capA 3", {0x3110, 3, 1}, 18, 9, L"FM Station Guide"},
        {"0x3110 at 3.4 capA 4", {0x3110, 3, 4, 0, 0, 4}, 18, 17, L"Davi Reach-Out"},
        {"0x3110 at 3.4 capA 3", {0x3110, 3, 4}, 19, 18, L"Davi Reach-Out"},
        {"0x3112 at 2.9", {0x3112, 2, 9}, 16, 3, L"Bluetooth Intercom Duoflow™"},
        {"0x3112 at 3.0", {0x3112, 3, 0}, 15, 0, L"Audio Boost"},
        {"0x3112 at 3.1", {0x3112, 3, 1}, 17, 15, L"HD Speaker Accessory"},
        {"0x3112 at 3.3", {0x3112, 3, 3}, 17, 15, L"Speakers"},
        {"0x3114 at 3.5", {0x3114, 3, 5}, 15, 14, L"Voice Command"},
        {"0x3116 at 1.9", {0x3116, 1, 9}, 17, 11, L"Guest Mode"},
        {"0x3116 at 2.0", {0x3116, 2, 0}, 16, 0, L"Unit Language"},
        {"0x3127", {0x3127, 0, 5}, 16, 0, L"Audio Boost"},
        {"0x3140", {0x3140}, 16, 5, L"HD Intercom"},
        {"0x3146", {0x3146}, 18, 17, L"Audio Equalizer"},
        {"0x3118", {0x3118}, 10, 9, L"Intercom-velmix Sensitivity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const settings::ResolvedGridRows rows = BuildRows(c.device);
        EXPECT_EQ(c.count, rows.size());
        // NameAt reads a single index, so only that row's position is pinned, not the whole list.
        EXPECT_EQ(c.name, NameAt(rows, c.row));
    }
}

TEST(GridRows3110, Model3130LeavesTheGridEmpty) {
    // 0x3130 produces no rows at all, even at firmware 3.4 where its siblings have their longest
    // lists.
    EXPECT_TRUE(BuildRows({0x3130, 3, 4}).empty());
}

// The cells are picked by index from the full grid, so each index relies on the row layout the
// test above fixes for the same model and firmware.
TEST(GridRows3110, BitsListsAndGreying) {
    // setup is nullptr in cases that keep the record as EditOf builds it. rows gives the indices
    // to read and cells the expected texts in the same order.
    struct Case { const char* what; GridDevice device; RecordSetup setup; std::vector<size_t> rows; Cells cells; };
    // Writing 0x0609 to the first word flips all four picked cells, so boost and prompt read
    // inverted. 0x0800 in the second word leaves HD Intercom active at 1.0, where it is row 3.
    // From 1.1 it greys HD Intercom, now row 4. Level 0 and language 11 give empty cells. With bit
    // 10 of the fourth word set, boost is greyed; with it clear, the equalizer is. hw 2, the ninth
    // field, greys boost and the accessory row, and hw 1 greys neither.
    const Case cases[] = {
        {"B1 bits: boost clear, prompt clear show Enable", {0x3110, 1, 0}, nullptr, {0, 1, 4, 7}, {L"Enable", L"Disable", L"Enable", L"Enable"}},
        {"B1 bits set", {0x3110, 1, 0}, [](CDeviceRecord& r) { r.m_basicSetting[0] = 0x0609; },
         {0, 1, 4, 7}, {L"Disable", L"Enable", L"Disable", L"Disable"}},
        {"HD Intercom never greyed below 1.1", {0x3110, 1, 0}, [](CDeviceRecord& r) { r.m_basicSetting[1] = 0x0800; }, {3}, {L"Disable"}},
        {"HD Intercom greyed by the music-mix bit", {0x3110, 1, 1}, [](CDeviceRecord& r) { r.m_basicSetting[1] = 0x0800; },
         {3, 4}, {L"Enable", L"~Disable"}},
        {"HD Intercom active without it", {0x3110, 1, 1}, nullptr, {4}, {L"Disable"}},
        {"levels: 0 refused, 5 is Level 5", {0x3110, 1, 0},
         [](CDeviceRecord& r) { r.SetIntercomOverlaySensitivityB2Bits7To9(5); }, {10, 13}, {L"", L"Level 5"}},
        {"smart volume 0 is Disable, 3 High", {0x3110, 1, 0}, [](CDeviceRecord& r) { r.SetSmartVolumeB2Bits3To5(3); }, {11}, {L"High"}},
        {"language 10 Finnish", {0x3110, 2, 1}, [](CDeviceRecord& r) { r.SetLanguageB4Bits0To3(10); }, {0}, {L"Finnish"}},
        {"language 11 refused", {0x3110, 2, 1}, [](CDeviceRecord& r) { r.m_basicSetting[3] = 11; }, {0}, {L""}},
        {"hw 0, accessory on: boost greyed", {0x3110, 3, 1}, [](CDeviceRecord& r) { r.m_basicSetting[3] = 1 << 10; },
         {15, 16, 17}, {L"~Enable", L"Enable", L"Off"}},
        {"hw 0, accessory off: equalizer greyed", {0x3110, 3, 1}, nullptr, {15, 16, 17}, {L"Enable", L"Disable", L"~Off"}},
        {"hw 2: boost and accessory greyed", {0x3110, 3, 1, 0, 0, 3, 5, 0, 2}, [](CDeviceRecord& r) { r.m_basicSetting[3] = 1 << 10; },
         {15, 16, 17}, {L"~Enable", L"~Enable", L"Off"}},
        {"hw 1: neither", {0x3110, 3, 4, 0, 0, 3, 5, 0, 1}, [](CDeviceRecord& r) { r.m_basicSetting[3] = (1 << 10) | (1 << 14); },
         {15, 16, 17, 18}, {L"Enable", L"Enable", L"Off", L"Enable"}},
        {"0x3146 accessory on greys boost", {0x3146}, [](CDeviceRecord& r) { r.m_basicSetting[3] = 1 << 10; },
         {15, 16, 17}, {L"~Enable", L"Enable", L"Off"}},
        {"0x3112 3.1 accessory off greys equalizer", {0x3112, 3, 1}, nullptr, {14, 15, 16}, {L"Enable", L"Disable", L"~Off"}},
        {"0x3112 3.3 basic speakers", {0x3112, 3, 3}, nullptr, {14, 15, 16}, {L"Enable", L"Basic Speakers", L"~Off"}},
        {"0x3112 3.3 speaker type 1: second equalizer", {0x3112, 3, 3},
         [](CDeviceRecord& r) { r.SetSpeakerTypeB4Bits14To15(1); r.SetEqualizerB4Bits11To13(1); },
         {14, 15, 16}, {L"~Enable", L"Calvora Pro Audio Spkrs", L"Music Enhanced"}},
        {"0x3112 3.3 speaker type 3", {0x3112, 3, 3}, [](CDeviceRecord& r) { r.SetSpeakerTypeB4Bits14To15(3); r.SetEqualizerB4Bits11To13(4); },
         {14, 15, 16}, {L"~Enable", L"", L"Treble Boost"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The grid is rendered once from the edited record and then indexed, so all picked cells
        // come from the same build.
        const Cells all = CellsOf(BuildRows(c.device, EditOf(c.device, c.setup)));
        Cells picked;
        // at() throws on an index past the end, and gtest reports that as a failure instead of
        // reading outside the vector.
        for (size_t r : c.rows) picked.push_back(all.at(r));
        EXPECT_EQ(c.cells, picked);
    }
}

// capA 4 drops FM Station Guide on 0x3128 and 0x3150. 0x3136 gains FM Radio and Smartphone
// Connection at 1.2. The labels read the fifth field as the third version part: 0x3142 gains the
// same two rows at 1.0.5, and 1.1.0 still has them though its last part is 0.
TEST(GridRowsSmall31xx, VariantsAndComputedCounts) {
    struct Case { const char* what; GridDevice device; Names names; };
    const Case cases[] = {
        {"0x3128 capA 4", {0x3128, 1, 0, 0, 0, 4}, {L"Channel Setting", L"Voice Prompt", L"Sidetone", L"Quietra™"}},
        {"0x3128 capA 3", {0x3128}, {L"Channel Setting", L"Voice Prompt", L"Sidetone", L"Quietra™", L"FM Station Guide"}},
        {"0x3124 capA 4", {0x3124, 1, 0, 0, 0, 4}, {L"Unit Language", L"Voice Prompt", L"Sidetone", L"Voice Command"}},
        {"0x3144 capA 3", {0x3144}, {L"Unit Language", L"Voice Prompt", L"Sidetone", L"FM Station Guide", L"Voice Command"}},
        {"0x3152 capA 3", {0x3152}, {L"Unit Language", L"Voice Prompt", L"Sidetone", L"Voice Command"}},
        {"0x3150 capA 4", {0x3150, 1, 0, 0, 0, 4}, {L"Unit Language", L"Voice Prompt"}},
        {"0x3150 capA 3", {0x3150}, {L"Unit Language", L"Voice Prompt", L"FM Station Guide"}},
        {"0x3136 at 1.1", {0x3136, 1, 1},
         {L"Unit Language", L"Voice Prompt", L"Sidetone", L"FM Station Guide", L"Velmix Volume Management", L"Intercom-velmix Sensitivity"}},
        {"0x3136 at 1.2", {0x3136, 1, 2},
         {L"Unit Language", L"Voice Prompt", L"Sidetone", L"FM Station Guide", L"Velmix Volume Management",
          L"Intercom-velmix Sensitivity", L"FM Radio", L"Smartphone Connection"}},
        {"0x3142 at 1.0.4", {0x3142, 1, 0, 0, 4},
         {L"Unit Language", L"Sidetone", L"FM Station Guide", L"Velmix Volume Management", L"Microphone sensitivity"}},
        {"0x3142 at 1.0.5", {0x3142, 1, 0, 0, 5},
         {L"Unit Language", L"Sidetone", L"FM Station Guide", L"Velmix Volume Management", L"Microphone sensitivity",
          L"FM Radio", L"Smartphone Connection"}},
        {"0x3142 at 1.1.0", {0x3142, 1, 1, 0, 0},
         {L"Unit Language", L"Sidetone", L"FM Station Guide", L"Velmix Volume Management", L"Microphone sensitivity",
          L"FM Radio", L"Smartphone Connection"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.names, NamesOf(BuildRows(c.device)));
    }
}

TEST(GridRowsSmall31xx, Cells) {
    struct Case { const char* what; GridDevice device; RecordSetup setup; Cells cells; };
    // Channel 0 gives an empty cell, 9 gives CH 9, and 1 alone gets the '(Common)' suffix. 0x3150
    // takes its language from bits 4 to 7 of the second word, where 4 is German. On 0x3136, FM
    // radio set gives Enable at index 6 and sensitivity 2 gives Level 2 at index 5. On 0x3142 the
    // Microphone sensitivity cell stays empty with a default record.
    const Case cases[] = {
        {"channel 0 refused", {0x3128, 1, 0, 0, 0, 4}, nullptr, {L"", L"Enable", L"Disable", L"Enable"}},
        {"channel 9", {0x3128, 1, 0, 0, 0, 4}, [](CDeviceRecord& r) { r.SetChannelB4Bits6To9(9); }, {L"CH 9", L"Enable", L"Disable", L"Enable"}},
        {"channel 1", {0x3128, 1, 0, 0, 0, 4}, [](CDeviceRecord& r) { r.SetChannelB4Bits6To9(1); },
         {L"CH 1 (Common)", L"Enable", L"Disable", L"Enable"}},
        {"0x3150 language from B2", {0x3150, 1, 0, 0, 0, 4}, [](CDeviceRecord& r) { r.SetUnitLanguageB2Bits4To7(4); }, {L"German", L"Enable"}},
        {"0x3136 radio flags", {0x3136, 1, 2}, [](CDeviceRecord& r) { r.m_bFmRadio = 1; r.SetIntercomOverlaySensitivityB2Bits7To9(2); },
         {L"English", L"Enable", L"Disable", L"Disable", L"Disable", L"Level 2", L"Enable", L"Disable"}},
        {"0x3142 volume management shows Enable while clear", {0x3142, 1, 0, 0, 5}, [](CDeviceRecord& r) { r.m_bSmartphoneConnection = 1; },
         {L"English", L"Disable", L"Disable", L"Enable", L"", L"Disable", L"Enable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole lists are compared, so every cell of these models is checked, including ones the
        // label does not mention.
        EXPECT_EQ(c.cells, CellsOf(BuildRows(c.device, EditOf(c.device, c.setup))));
    }
}

}  // namespace
