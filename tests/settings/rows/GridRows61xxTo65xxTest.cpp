// The settings grid of the 0x61xx to 0x65xx models.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Names = std::vector<std::wstring>;
using Cells = std::vector<std::wstring>;

// 0x6210 grows from 8 to 10 rows at exactly 2.0, with Audio Source Priority at row 4. Below that
// its row 6 is High Quality A2DP. 0x6322 ends with Duoflow™ at row 5, the last of its 6 rows.
TEST(GridRows61xxTo65xx, ListPerModelAndFirmware) {
    struct Case { const char* what; GridDevice device; size_t count; size_t row; const wchar_t* name; };
    const Case cases[] = {
        {"0x6112", {0x6112}, 12, 7, L"VOX Sensitivity"},
        {"0x6114", {0x6114}, 8, 5, L"FM Station Guide"},
        {"0x6210 at 1.9: checks only", {0x6210, 1, 9}, 8, 6, L"High Quality A2DP"},
        {"0x6210 at exactly 2.0", {0x6210, 2, 0}, 10, 4, L"Audio Source Priority"},
        {"0x6340", {0x6340}, 2, 1, L"Voice Prompt"},
        {"0x6335 as 0x6320", {0x6335}, 6, 2, L"HD Voice"},
        {"0x6322 ends with the music mix", {0x6322}, 6, 5, L"Duoflow™"},
        {"0x6400", {0x6400}, 11, 7, L"VOX Sensitivity"},
        {"0x6491", {0x6491}, 2, 0, L"Background Volume"},
        {"0x6510", {0x6510}, 7, 6, L"Intercom-velmix Sensitivity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectCountAndName(c.device, c.count, c.row, c.name);
    }
}

// Background volume is stored counting from zero, so 9 shows Level 10 and 10 has no item. 0x6320
// shows Finnish for a stored language of 10, while 0x6310 refuses 11.
TEST(GridRows61xxTo65xx, ValuesRefusalsAndGreying) {
    struct Case { const char* what; int model; RecordSetup setup; Cells cells; };
    const Case cases[] = {
        {"0x6210 below 2.0 has no list row", 0x6210, nullptr,
         {L"Enable", L"Disable", L"Disable", L"Disable", L"Enable", L"Disable", L"Disable", L"Enable"}},
        {"0x6322 music mix greys HD Voice and HD Intercom", 0x6322, [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; },
         {L"Disable", L"~Disable", L"~Disable", L"English", L"Enable", L"Enable"}},
        {"0x6320 greys nothing", 0x6320, [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; r.m_basicSetting[1] = 10; },
         {L"Finnish", L"Disable", L"Disable", L"Disable", L"Enable", L"Enable"}},
        {"0x6310 language above 10 refused", 0x6310, [](CDeviceRecord& r) { r.m_basicSetting[1] = 11; }, {L"", L"Enable"}},
        {"background volume 9 is Level 10", 0x6461, [](CDeviceRecord& r) { r.m_nBackgroundVolume = 9; }, {L"Level 10", L"Disable"}},
        {"background volume 10 refused", 0x6481, [](CDeviceRecord& r) { r.m_nBackgroundVolume = 10; }, {L"", L"Disable"}},
        {"0x6500 bits", 0x6500,
         [](CDeviceRecord& r) {
             r.m_basicSetting[0] = 1 | (1 << 3);
             // B2 bits 4 and up hold the equalizer: 3 is Mid Boost on 0x6500, and 5 is refused on
             // 0x6510. In the 0x6510 case these fields are zero, and the level lists at rows 4 and
             // 6 show ''.
             r.m_basicSetting[1] = (3 << 4) | (2 << 7) | (1 << 10) | (1 << 11);
         },
         {L"Mid Boost", L"Enable", L"Disable", L"Disable", L"Level 2", L"Enable", L"Level 1"}},
        {"0x6510 equalizer 5 and sensitivities 0 refused", 0x6510, [](CDeviceRecord& r) { r.m_basicSetting[1] = 5 << 4; },
         {L"", L"Disable", L"Disable", L"Enable", L"", L"Disable", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GridDevice d{c.model};
        // EditOf leaves the record as DeviceRecordOf made it when the setup is nullptr, as for
        // 0x6210.
        EXPECT_EQ(c.cells, CellsOf(BuildRows(d, EditOf(d, c.setup))));
    }
    // 0x6400 shows its VOX sensitivity word as Low to High: 4 has no item.
    const GridDevice d6400{0x6400};
    // Both builds start from the same record, so only the VOX word differs between them. Row 7 is
    // 0x6400's VOX Sensitivity row, as the list test names it.
    CDeviceRecord edit = DeviceRecordOf(d6400);
    edit.SetVoxSensitivityWord(3);
    EXPECT_EQ(L"High", CellsOf(BuildRows(d6400, edit)).at(7));
    edit.SetVoxSensitivityWord(4);
    EXPECT_EQ(L"", CellsOf(BuildRows(d6400, edit)).at(7));
}

}  // namespace
