// The settings grid of the 0x33xx and 0x34xx models.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Cells = std::vector<std::wstring>;

// Each case checks the count and one named row. Most of these models carry no firmware in their
// cases. 0x3370 gains two rows from 3.0 to 3.1, so its last row changes from FM Station Guide to
// VOX Sensitivity.
TEST(GridRows33xx34xx, ListsPerModelAndFirmware) {
    struct Case { const char* what; GridDevice device; size_t count; size_t row; const wchar_t* name; };
    const Case cases[] = {
        {"0x3300", {0x3300}, 11, 5, L"Audio Source Priority"},
        {"0x3310", {0x3310}, 17, 16, L"Advanced features"},
        {"0x3330", {0x3330}, 17, 1, L"HD Speaker Accessory"},
        {"0x3320", {0x3320}, 16, 1, L"Audio Equalizer"},
        {"0x3340", {0x3340}, 11, 8, L"Unit Language"},
        {"0x3430", {0x3430}, 11, 0, L"HD Speaker Accessory"},
        {"0x3341", {0x3341}, 10, 0, L"Audio Equalizer"},
        {"0x3350 at 3.0", {0x3350, 3, 0}, 8, 7, L"Voice Prompt"},
        {"0x3360 at 3.1", {0x3360, 3, 1}, 10, 9, L"VOX Sensitivity"},
        {"0x3370 at 3.0", {0x3370, 3, 0}, 9, 8, L"FM Station Guide"},
        {"0x3370 at 3.1", {0x3370, 3, 1}, 11, 10, L"VOX Sensitivity"},
        {"0x3380", {0x3380}, 10, 6, L"Headset Language"},
        {"0x3400", {0x3400}, 6, 2, L"HD Voice"},
        {"0x3410", {0x3410}, 12, 11, L"Audio Equalizer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const settings::ResolvedGridRows rows = BuildRows(c.device);
        EXPECT_EQ(c.count, rows.size());
        EXPECT_EQ(c.name, NameAt(rows, c.row));
    }
}

TEST(GridRows33xx34xx, LanguageListsFollowTheVariant) {
    // word selects which basic-settings word receives the stored value, and row is where that
    // model places its language cell.
    struct Case { const char* what; GridDevice device; size_t row; int word; DWORD stored; const wchar_t* cell; };
    // The labels read the tenth field as the variant. Variant 0 shows 6 as Dutch and 7 as Chinese,
    // and refuses 12. Variant 1 shows 1 as Danish and refuses 10. Variant 2 shows 0 as Russian,
    // and variant 5 shows 9 as Greek from the second word. The 14-entry list shows 12 as Polish
    // and 13 as Turkish. The 11-entry list refuses 13, yet reads 14 as English.
    const Case cases[] = {
        {"variant 0: 6 reads as Dutch", {0x3310}, 0, 3, 6, L"Dutch"},
        {"variant 0: 7 is Chinese", {0x3310}, 0, 3, 7, L"Chinese"},
        {"variant 0: 12 refused", {0x3320}, 0, 3, 12, L""},
        {"variant 1: 1 is Danish", {0x3310, 1, 0, 0, 0, 3, 5, 0, 0, 1}, 0, 3, 1, L"Danish"},
        {"variant 1: 10 refused", {0x3330, 1, 0, 0, 0, 3, 5, 0, 0, 1}, 0, 3, 10, L""},
        {"variant 2: 0 is Russian", {0x3310, 1, 0, 0, 0, 3, 5, 0, 0, 2}, 0, 3, 0, L"Russian"},
        {"variant 5: 9 is Greek", {0x3340, 1, 0, 0, 0, 3, 5, 0, 0, 5}, 8, 1, 9, L"Greek"},
        {"B2 pattern 15 reads as the first item", {0x3341, 1, 0, 0, 0, 3, 5, 0, 0, 1}, 7, 1, 15, L"English"},
        {"Languages-14: 12 is Polish", {0x3410}, 6, 1, 12, L"Polish"},
        {"Languages-14: 13 is Turkish", {0x3350, 3, 1}, 6, 1, 13, L"Turkish"},
        {"Languages-11: 13 refused", {0x3380}, 6, 1, 13, L""},
        {"Languages-11: 14 reads as English", {0x3300}, 0, 1, 14, L"English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceRecord edit = DeviceRecordOf(c.device);
        // The stored value replaces the whole word, so no other bit of it can affect the cell.
        edit.m_basicSetting[c.word] = c.stored;
        EXPECT_EQ(c.cell, CellsOf(BuildRows(c.device, edit)).at(c.row));
    }
}

// On 0x3350 at 3.1, music mix with source priority 1 shows a greyed Music cell and greys both HD
// rows. Priority 2 without the mix shows an empty source cell. 0x3400 greys rows 2 and 3 from the
// mix flag alone. 0x3341's equalizer is greyed until bit 13 of the second word is set. On 0x3310
// that bit shows Enable on the accessory row and leaves the equalizer active. Bit 12 alone shows
// Disable on the accessory row, greys the equalizer and enables Advanced features.
TEST(GridRows33xx34xx, MusicMixAndAccessoryGreying) {
    struct Case { const char* what; GridDevice device; RecordSetup setup; std::vector<size_t> rows; Cells cells; };
    const Case cases[] = {
        {"music mix greys source, HD Voice, HD Intercom", {0x3350, 3, 1},
         [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; r.m_nAudioSourcePriority = 1; },
         {2, 3, 4, 5}, {L"Enable", L"~Music", L"~Disable", L"~Disable"}},
        {"without it they are active", {0x3350, 3, 1}, [](CDeviceRecord& r) { r.m_nAudioSourcePriority = 2; },
         {3, 4, 5}, {L"", L"Disable", L"Disable"}},
        {"0x3400 greys by a field it has no row for", {0x3400}, [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; },
         {2, 3}, {L"~Disable", L"~Disable"}},
        {"0x3341 equalizer greyed while B2 bit 13 clear", {0x3341}, nullptr, {0}, {L"~Off"}},
        {"0x3341 equalizer active with it", {0x3341}, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1 << 13; }, {0}, {L"Off"}},
        {"0x3310 accessory row shows the same bit", {0x3310}, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1 << 13; },
         {1, 2}, {L"Enable", L"Off"}},
        {"0x3310 advanced features", {0x3310}, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1 << 12; }, {1, 2, 16}, {L"Disable", L"~Off", L"Enable"}},
        {"0x3370 VOX sensitivity from B2 bits 9 to 11", {0x3370, 3, 1}, [](CDeviceRecord& r) { r.SetVoxSensitivityB2Bits9To11(4); },
         {10}, {L"Level 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Cells all = CellsOf(BuildRows(c.device, EditOf(c.device, c.setup)));
        Cells picked;
        // at() throws on an index past the end of a shorter grid, and gtest reports that as a
        // failure of this case.
        for (size_t r : c.rows) picked.push_back(all.at(r));
        EXPECT_EQ(c.cells, picked);
    }
}

}  // namespace
