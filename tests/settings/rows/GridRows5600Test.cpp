// The settings grid of the 0x5600 to 0x5920 models.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Cells = std::vector<std::wstring>;

// {0x5610, 1, 1} means firmware 1.1. The cases marked exactly sit on the version where a list
// changes: 0x5610 has 7 rows at 1.0 and 8 at 1.1, with HD Intercom at row 3. 0x5624 matches 0x5622
// at 1.9. At 2.0 it has 10 rows against 0x5622's 12, and Audio Source Priority sits at row 4 where
// 0x5622 has Duoflow™.
TEST(GridRows5600, VariantFollowsModelAndFirmware) {
    struct Case { const char* what; GridDevice device; size_t count; size_t row; const wchar_t* name; };
    const Case cases[] = {
        {"0x5600", {0x5600}, 9, 8, L"Davi Reach-Out"},
        {"0x5610 at 1.0", {0x5610, 1, 0}, 7, 3, L"Voice Prompt"},
        {"0x5610 at exactly 1.1 adds HD Intercom", {0x5610, 1, 1}, 8, 3, L"HD Intercom"},
        {"0x5621 at exactly 2.0", {0x5621, 2, 0}, 11, 8, L"FM Station Guide"},
        {"0x5622 at 1.0", {0x5622, 1, 0}, 8, 1, L"Smart Volume Control"},
        {"0x5622 at 1.9", {0x5622, 1, 9}, 9, 5, L"VOX Sensitivity"},
        {"0x5624 at 1.9 as 0x5622", {0x5624, 1, 9}, 9, 5, L"VOX Sensitivity"},
        {"0x5622 at 2.0", {0x5622, 2, 0}, 12, 4, L"Duoflow™"},
        {"0x5624 at 2.0 has no music mix row", {0x5624, 2, 0}, 10, 4, L"Audio Source Priority"},
        {"0x5623 at 1.0", {0x5623, 1, 0}, 8, 3, L"HD Intercom"},
        {"0x5623 at 1.1", {0x5623, 1, 1}, 9, 4, L"VOX Sensitivity"},
        {"0x5623 at 2.0", {0x5623, 2, 0}, 11, 7, L"VOX Sensitivity"},
        {"0x5630", {0x5630}, 1, 0, L"VOX Sensitivity"},
        {"0x5710 at 1.1", {0x5710, 1, 1}, 8, 5, L"High Quality A2DP"},
        {"0x5710 at exactly 1.2", {0x5710, 1, 2}, 9, 5, L"FM Station Guide"},
        {"0x5720", {0x5720}, 10, 4, L"VOX Sensitivity"},
        {"0x5910 at 1.0", {0x5910, 1, 0}, 8, 5, L"High Quality A2DP"},
        {"0x5920 at exactly 1.1", {0x5920, 1, 1}, 9, 5, L"FM Station Guide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // NameAt reads the row with at(). An index past the end of a short grid throws and fails
        // the case instead of reading out of bounds.
        ExpectCountAndName(c.device, c.count, c.row, c.name);
    }
}

// Each case lists every cell of the grid in row order, in CellOf's form: Enable or Disable for a
// check, the selected item for a list, '' for a refused selection, and '~' before a greyed cell. A
// row added or removed therefore fails the case.
TEST(GridRows5600, BitsWordsAndGreying) {
    struct Case { const char* what; GridDevice device; RecordSetup setup; Cells cells; };
    // On 0x5624 from 2.0, the music-mix flag still greys rows 4 to 6 even though this grid has no
    // music-mix row. A VOX or Smart Volume word of 4 is above the Low-Medium-High items, so those
    // lists show ''.
    const Case cases[] = {
        {"0x5600 zero words", {0x5600}, nullptr,
         {L"English", L"Disable", L"Disable", L"Enable", L"Disable", L"", L"Disable", L"", L"Disable"}},
        {"0x5600 bits set", {0x5600},
         [](CDeviceRecord& r) {
             // With every word at zero, row 3 reads Enable and the other checks read Disable. With
             // these bits set, every check flips, so row 3 uses the opposite sense.
             r.m_basicSetting[0] = 1 | (1 << 13) | (1 << 3) | (1 << 12);
             r.m_basicSetting[1] = (5 << 7) | (1 << 10) | (7 << 11);
             // The low bits of B3 hold the language. Here 3 selects Italian, and the next case's
             // 11 is refused, which leaves row 0 blank.
             r.m_basicSetting[2] = 3 | (1 << 5);
         },
         {L"Italian", L"Enable", L"Enable", L"Disable", L"Enable", L"Level 5", L"Enable", L"Level 3", L"Enable"}},
        {"0x5600 language 11 refused", {0x5600}, [](CDeviceRecord& r) { r.m_basicSetting[2] = 11; },
         {L"", L"Disable", L"Disable", L"Enable", L"Disable", L"", L"Disable", L"", L"Disable"}},
        {"0x5630 pattern 6 shows Level 3", {0x5630}, [](CDeviceRecord& r) { r.m_basicSetting[1] = 6 << 11; }, {L"Level 3"}},
        {"0x5624 from 2.0 greys by a field it has no row for", {0x5624, 2, 0},
         [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; r.SetVoxSensitivityWord(3); r.SetSmartVolumeWord(1); },
         {L"Enable", L"Low", L"Disable", L"Disable", L"~Intercom", L"~Disable", L"~Disable", L"High", L"Enable", L"Enable"}},
        {"Low-Medium-High refuses a word above 3", {0x5622, 1, 5}, [](CDeviceRecord& r) { r.SetVoxSensitivityWord(4); r.SetSmartVolumeWord(4); },
         {L"Enable", L"", L"Disable", L"Disable", L"Disable", L"", L"Enable", L"Disable", L"Enable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // EditOf applies the case's setup, if there is one, to a fresh edit record. The device
        // record given to the build is still the untouched one from DeviceRecordOf.
        EXPECT_EQ(c.cells, CellsOf(BuildRows(c.device, EditOf(c.device, c.setup))));
    }
}

}  // namespace
