// The settings grid of the 0x68xx and 0x6Axx models.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Cells = std::vector<std::wstring>;

// The version's third number is set by name because GridDevice's field order puts type between
// minor and secondary.
GridDevice Firmware(int model, int major, int minor, int secondary)
{
    GridDevice d{model, major, minor};
    d.secondary = secondary;
    return d;
}

// Sets only the language variant. DeviceRecordOf copies it into the record, and every other field
// keeps its default.
GridDevice Variant(int model, int languageVariant)
{
    GridDevice d{model};
    d.languageVariant = languageVariant;
    return d;
}

// Versions here are major.minor.secondary. 0x6810 gains Davi Reach-Out as its eighth and last row
// at exactly 2.1.2, and model code 0x68 follows the same cut. 0x6814 moves the other way: 3 rows
// at 1.0.4, ending with Adaptive Light, and 2 rows at 1.0.5.
TEST(GridRows68xx6Axx, RowCountsByModelAndFirmware) {
    struct Case { const char* what; GridDevice device; size_t count; const wchar_t* last; };
    const Case cases[] = {
        {"0x6810 at exactly 2.1.2", Firmware(0x6810, 2, 1, 2), 8, L"Davi Reach-Out"},
        {"0x6810 at 2.1.1", Firmware(0x6810, 2, 1, 1), 7, L"Intercom-velmix Sensitivity"},
        {"0x6830 at 2.0.9", Firmware(0x6830, 2, 0, 9), 7, L"Intercom-velmix Sensitivity"},
        {"code 0x68 as 0x6810", Firmware(0x68, 2, 1, 2), 8, L"Davi Reach-Out"},
        {"code 0x68, older", Firmware(0x68, 2, 1, 1), 7, L"Intercom-velmix Sensitivity"},
        {"0x6812 at exactly 1.0.4", Firmware(0x6812, 1, 0, 4), 7, L"Davi Reach-Out"},
        {"0x6812 at 1.0.3", Firmware(0x6812, 1, 0, 3), 6, L"Intercom-velmix Sensitivity"},
        {"0x6814 at 1.0.4", Firmware(0x6814, 1, 0, 4), 3, L"Adaptive Light"},
        {"0x6814 at exactly 1.0.5", Firmware(0x6814, 1, 0, 5), 2, L"Voice Prompt"},
        {"0x6831", {0x6831}, 2, L"Voice Prompt"},
        {"0x6804", {0x6804}, 4, L"Davi Reach-Out"},
        {"0x6806", {0x6806}, 8, L"FM Station Guide"},
        {"0x6825", {0x6825}, 9, L"Auto On-Off"},
        {"0x6838", {0x6838}, 9, L"AUTO OFF"},
        {"0x6847", {0x6847}, 9, L"Automatic Power Off"},
        {"0x6839", {0x6839}, 5, L"Davi Reach-Out"},
        {"0x6840", {0x6840}, 5, L"Davi Reach-Out"},
        {"0x6841: empty grid", {0x6841}, 0, L""},
        {"0x6a01: empty grid", {0x6a01}, 0, L""},
        {"0x6a04: empty grid", {0x6a04}, 0, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const settings::ResolvedGridRows rows = BuildRows(c.device);
        EXPECT_EQ(c.count, rows.size());
        // LastName returns '' for a grid with no rows, which the 0x6841 and 0x6a0x cases expect
        // together with a count of 0.
        EXPECT_EQ(c.last, LastName(rows));
    }
}

// SettingWords fills B1, B2 and B3 in that order, so {0, 0, 11} stores 11 in B3, which row 0 reads
// as the language. Each named list refuses the first value past its end, such as 11 for
// Languages-11 and 7 for Dialects-7. 0x6811 reads the same stored value through a list chosen by
// its language variant, and under variant 0 both 6 and 7 show Chinese.
TEST(GridRows68xx6Axx, LanguagesFieldsAndBits) {
    // On 0x6838, AUTO OFF and Automatic Power Off both read B1 bit 9, so rows 7 and 8 show Enable
    // together.
    struct Case { const char* what; GridDevice device; SettingWords words; std::vector<size_t> rows; Cells cells; };
    const Case cases[] = {
        {"0x6812 stored 11 is Czech", Firmware(0x6812, 1, 0, 4), {0, 0, 11}, {0}, {L"Czech"}},
        {"0x6812 stored 12 refused", Firmware(0x6812, 1, 0, 4), {0, 0, 12}, {0}, {L""}},
        {"Languages-11 refuses 11", {0x6840}, {0, 0, 11}, {0}, {L""}},
        {"Languages-3 refuses 3", {0x6839}, {0, 0, 3}, {0}, {L""}},
        {"Languages-8: 6 is Polish, 7 Slovene", {0x6821}, {0, 0, 7}, {0}, {L"Slovene"}},
        {"Dialects-7: 6 is the last", {0x683a}, {0, 0, 6}, {0}, {L"\u53F0\u6E7E\u8BDD"}},
        {"Dialects-7: 7 refused", {0x6848}, {0, 0, 7}, {0}, {L""}},
        {"0x6808 Chinese only for 7", {0x6808}, {0, 0, 7}, {0}, {L"Chinese"}},
        {"0x6808 other values English", {0x6808}, {0, 0, 1}, {0}, {L"English"}},
        {"0x6811 variant 0: stored 7 is Chinese", Variant(0x6811, 0), {0, 0, 7}, {0}, {L"Chinese"}},
        {"0x6811 variant 0: stored 6 is Chinese", Variant(0x6811, 0), {0, 0, 6}, {0}, {L"Chinese"}},
        {"0x6811 variant 0: stored 12 refused", Variant(0x6811, 0), {0, 0, 12}, {0}, {L""}},
        {"0x6811 variant 1: stored 3 is Swedish", Variant(0x6811, 1), {0, 0, 3}, {0}, {L"Swedish"}},
        {"0x6811 variant 2: stored 0 is Russian", Variant(0x6811, 2), {0, 0, 0}, {0}, {L"Russian"}},
        {"4-bit fields above 4 refused", {0x6806}, {0, 0xF5F0}, {1, 4, 6}, {L"", L"", L""}},
        {"4-bit fields select the number itself", {0x6806}, {0, 0x4020}, {1, 4, 6}, {L"Bass Boost", L"Level 1", L"Level 5"}},
        {"Voice Prompt shows Enable while B1 bit 1 is set", {0x6801}, {1 << 1}, {1}, {L"Enable"}},
        {"Voice Prompt clear shows Disable", {0x6801}, {0}, {1}, {L"Disable"}},
        {"B1 bits of 0x6821", {0x6821}, {1 | (1 << 4) | (1 << 7) | (1 << 8)}, {1, 4, 6, 7, 8},
         {L"Enable", L"Enable", L"Enable", L"Disable", L"Enable"}},
        {"AUTO OFF and Automatic Power Off read B1 bit 9", {0x6838}, {(1 << 9) | (1 << 5) | (1 << 3)}, {7, 8}, {L"Enable", L"Enable"}},
        {"0x6806 FM from B1 bit 3", {0x6806}, {1 << 3}, {7}, {L"Enable"}},
        {"0x6814 Adaptive Light from B1 bit 6", Firmware(0x6814, 1, 0, 4), {1 << 6}, {2}, {L"Enable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // BuildRows copies the words into the start of the edit record's setting words. The device
        // record is built separately from the same GridDevice.
        EXPECT_EQ(c.cells, CellsAt(BuildRows(c.device, c.words), c.rows));
    }
    // The same bit under the other name.
    EXPECT_EQ(L"Enable", CellsOf(BuildRows(GridDevice{0x6846}, SettingWords{1 << 9})).at(8));
}

}  // namespace
