// The settings grid of the 0x60xx models.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Cells = std::vector<std::wstring>;

// 0x6010 and 0x6014 gain Smart Navi System as their first row at exactly 1.2, and 0x6018 gains it
// at 1.1. Each time the count rises by one and the last row stays the same.
TEST(GridRows60xx, SmartNaviFirstFromItsFirmware) {
    struct Case { const char* what; GridDevice device; size_t count; const wchar_t* first; const wchar_t* last; };
    const Case cases[] = {
        {"0x6010 at 1.1", {0x6010, 1, 1}, 11, L"Audio Boost", L"ESS Sensitivity"},
        {"0x6010 at exactly 1.2", {0x6010, 1, 2}, 12, L"Smart Navi System", L"ESS Sensitivity"},
        {"0x6016 at 1.1", {0x6016, 1, 1}, 9, L"Audio Boost", L"Quietra™"},
        {"0x6014 at exactly 1.2", {0x6014, 1, 2}, 10, L"Smart Navi System", L"Quietra™"},
        {"0x6018 at 1.0", {0x6018, 1, 0}, 9, L"Audio Boost", L"Quietra™"},
        {"0x6018 at exactly 1.1", {0x6018, 1, 1}, 10, L"Smart Navi System", L"Quietra™"},
        {"0x6022", {0x6022}, 6, L"Smart Navi System", L"Quietra™"},
        {"0x6026", {0x6026}, 10, L"Smart Navi System", L"Quietra™"},
        {"0x6036", {0x6036}, 11, L"Duoflow", L"Quietra™"},
        {"0x6034", {0x6034}, 13, L"Duoflow", L"ESS Sensitivity"},
        {"0x6039", {0x6039}, 11, L"Audio Boost", L"Language"},
        {"0x6042", {0x6042}, 11, L"Audio Equalizer", L"VOX Sensitivity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The device is built with no setting words stored, so these are the default lists for
        // each model and firmware.
        ExpectCountFirstAndLast(c.device, c.count, c.first, c.last);
    }
}

// On 0x6038 the language is the list position in B2 bits 4 to 7: 7 is Slovene, 1 is Italian, and 8
// is past the list and shows ''. Bits of the same word move between models: 0x6039 reads AUTO OFF
// from bit 11, while 0x6042 reads it from bit 12.
TEST(GridRows60xx, BitsListsAndGreying) {
    struct Case { const char* what; int model; RecordSetup setup; std::vector<size_t> rows; Cells cells; };
    // Which rows music mix greys depends on the model. In the 0x6030 case only rows 1 and 6 are
    // greyed, and rows 0 and 2 stay live. 0x6042 greys rows 3 to 5, and 0x6010 greys none of the
    // rows looked at.
    const Case cases[] = {
        {"ESS rows always have a selection", 0x6034, nullptr, {11, 12}, {L"ESS LIGHT", L"Medium"}},
        {"ESS from B3", 0x6010, [](CDeviceRecord& r) { r.m_basicSetting[2] = 3 | (3 << 2); }, {9, 10},
         {L"Disabled function.", L"High"}},
        {"0x6038 language is the list position in B2 bits 4 to 7", 0x6038,
         [](CDeviceRecord& r) { r.m_basicSetting[1] = 7 << 4; }, {10}, {L"Slovene"}},
        {"0x6038 language 1 is Italian", 0x6038, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1 << 4; }, {10}, {L"Italian"}},
        {"0x6038 position above 7 refused", 0x6038, [](CDeviceRecord& r) { r.m_basicSetting[1] = 8 << 4; }, {10}, {L""}},
        {"0x6038 AUTO OFF bit 11, Simple Mode bit 10", 0x6039,
         [](CDeviceRecord& r) { r.m_basicSetting[1] = 1 << 11; }, {5, 6}, {L"Enable", L"Disable"}},
        {"0x6042 AUTO OFF from bit 12", 0x6042, [](CDeviceRecord& r) { r.m_basicSetting[1] = (1 << 12) | (1 << 10); }, {9, 10},
         {L"Enable", L"Level 2"}},
        {"0x6042 language 11 refused", 0x6042, [](CDeviceRecord& r) { r.m_basicSetting[1] = 11; }, {6}, {L""}},
        {"music mix greys Smart Navi and HD Intercom in the 0x6028 group", 0x6030,
         [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; r.m_bSmartNavi = 1; }, {0, 1, 2, 6}, {L"Enable", L"~Enable", L"Disable", L"~Disable"}},
        {"0x6038 greys HD Intercom by the stored flag", 0x6038, [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; }, {1, 4},
         {L"~Disable", L"Disable"}},
        {"0x6042 greys source, HD Voice, HD Intercom", 0x6042, [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; }, {3, 4, 5},
         {L"~Intercom", L"~Disable", L"~Disable"}},
        {"0x6010 greys nothing", 0x6010, [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; }, {3}, {L"Disable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GridDevice d{c.model};
        // Only the listed rows are compared, in the listed order, so other rows can change without
        // failing these cases.
        EXPECT_EQ(c.cells, CellsAt(BuildRows(d, EditOf(d, c.setup)), c.rows));
    }
}

}  // namespace
