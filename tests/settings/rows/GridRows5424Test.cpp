// The settings grid of the 0x5424 to 0x5451, 0x6900 and 0x6910 models.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Cells = std::vector<std::wstring>;

// Where capA 4 removes FM Station Guide, the rows after it move up by one. 0x5424 shows this: with
// capA 3 it has 14 rows and FM at row 11, with capA 4 it has 13 rows and Sidetone at row 11. On
// 0x5426, capA 4 also drops the language row, leaving Audio Boost first. 0x5443 gives the same
// rows whatever capA is.
TEST(GridRows5424, CapAFourLeavesTheFmStationGuideOut) {
    struct Case { const char* what; GridDevice device; size_t count; size_t row; const wchar_t* name; };
    const Case cases[] = {
        {"0x5424 capA 4", {0x5424, 1, 0, 0, 0, 4}, 13, 11, L"Sidetone"},
        {"0x5424 capA 3: FM Station Guide is row 11", {0x5424}, 14, 11, L"FM Station Guide"},
        {"0x5434 capA 3: noise control moved down", {0x5434}, 14, 13, L"Quietra™"},
        {"0x5426 capA 4: no language row", {0x5426, 1, 0, 0, 0, 4}, 12, 0, L"Audio Boost"},
        {"0x5426 capA 3: FM Station Guide is row 10", {0x5426}, 13, 10, L"FM Station Guide"},
        {"0x5440 starts with the language", {0x5440}, 10, 0, L"Headset Language"},
        {"0x5443 ignores capA", {0x5443, 1, 0, 0, 0, 4}, 10, 8, L"VOX Sensitivity"},
        {"0x5451 ends with VOX sensitivity", {0x5451}, 11, 10, L"VOX Sensitivity"},
        {"0x5442 capA 4 ends with Voice Prompt", {0x5442, 1, 0, 0, 0, 4}, 9, 8, L"Voice Prompt"},
        {"0x6910 capA 3 appends FM Station Guide", {0x6910}, 10, 9, L"FM Station Guide"},
        {"0x6900 starts with the equalizer", {0x6900}, 10, 0, L"Audio Equalizer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectCountAndName(c.device, c.count, c.row, c.name);
    }
}

// Each case checks only the rows it names, through CellsAt. Language reads from B2 bits 0 to 3: 10
// is Finnish, 13 is refused and 15 reads as English. For 0x5442, B2 = 1 << 7 puts 4 into the field
// at bits 5 to 8, which reads as Treble Boost. The music mix greys rows 4 to 6 but not its own row
// 3.
TEST(GridRows5424, LanguageVoxSensitivityAndMusicMix) {
    struct Case { const char* what; GridDevice device; RecordSetup setup; std::vector<size_t> rows; Cells cells; };
    const Case cases[] = {
        {"language 10 is Finnish", {0x5424}, [](CDeviceRecord& r) { r.SetLanguageB2Bits0To3(10); }, {0}, {L"Finnish"}},
        {"language 11 to 13 refused", {0x5440}, [](CDeviceRecord& r) { r.m_basicSetting[1] = 13; }, {0}, {L""}},
        {"pattern 15 reads as English", {0x5441}, [](CDeviceRecord& r) { r.m_basicSetting[1] = 15; }, {6}, {L"English"}},
        {"0x5440 VOX sensitivity from B2 bits 9 to 11, not the word", {0x5440},
         [](CDeviceRecord& r) { r.SetVoxSensitivityB2Bits9To11(2); r.SetVoxSensitivityWord(5); }, {8}, {L"Level 2"}},
        {"VOX sensitivity 0 refused", {0x5451}, nullptr, {10}, {L""}},
        {"0x5424 smart volume word above 3 refused", {0x5424}, [](CDeviceRecord& r) { r.SetSmartVolumeWord(4); }, {9}, {L""}},
        {"music mix greys source and HD rows, not itself", {0x5426},
         [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; r.m_bHdIntercom = 1; }, {3, 4, 5, 6},
         {L"Enable", L"~Intercom", L"~Disable", L"~Enable"}},
        {"0x5442 equalizer from B2 bits 5 to 8", {0x5442}, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1 << 7; }, {0},
         {L"Treble Boost"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cells, CellsAt(BuildRows(c.device, EditOf(c.device, c.setup)), c.rows));
    }
}

}  // namespace
