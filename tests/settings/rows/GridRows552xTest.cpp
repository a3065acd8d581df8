// The settings grid of the 0x552x to 0x558x models.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Names = std::vector<std::wstring>;
using Cells = std::vector<std::wstring>;

// Returns a copy with only capA changed to 4, so cases can state the capA 4 variant inline.
GridDevice CapA4(GridDevice d)
{
    d.capA = 4;
    return d;
}

// Whether capA 4 drops FM Station Guide depends on model and firmware. 0x5520 drops it only from
// 2.0, 0x5530 keeps it at 2.0 but drops it at 2.1, and 0x5526 at 2.0 ignores capA. 0x5536 gets
// 0x5522's five-row shape but with Quietra at row 4. 0x5550 loses a row at 1.2, going from 6 to 5.
TEST(GridRows552x, RowCountsByFirmwareAndCapA) {
    struct Case { const char* what; GridDevice device; size_t count; size_t row; const wchar_t* name; };
    const Case cases[] = {
        {"0x5520 at 1.0", {0x5520, 1, 0}, 8, 3, L"VOX Sensitivity"},
        {"0x5520 at exactly 1.1", {0x5520, 1, 1}, 9, 3, L"HD Intercom"},
        {"0x5520 at exactly 1.3", {0x5520, 1, 3}, 10, 6, L"FM Station Guide"},
        {"0x5520 at exactly 2.0", {0x5520, 2, 0}, 12, 9, L"FM Station Guide"},
        {"0x5520 at 2.0 capA 4", CapA4({0x5520, 2, 0}), 11, 9, L"Sidetone"},
        {"0x5520 below 2.0 ignores capA 4", CapA4({0x5520, 1, 3}), 10, 6, L"FM Station Guide"},
        {"0x5530 at 1.3", {0x5530, 1, 3}, 8, 5, L"High Quality A2DP"},
        {"0x5530 at exactly 1.4", {0x5530, 1, 4}, 10, 3, L"HD Voice"},
        {"0x5530 at exactly 2.0 with capA 4", CapA4({0x5530, 2, 0}), 11, 8, L"FM Station Guide"},
        {"0x5530 at exactly 2.1 with capA 4", CapA4({0x5530, 2, 1}), 10, 8, L"Sidetone"},
        {"0x5532", {0x5532, 9}, 10, 6, L"FM Station Guide"},
        {"0x5522", {0x5522}, 5, 2, L"FM Station Guide"},
        {"0x5536 as 0x5522", {0x5536, 3}, 5, 4, L"Quietra™"},
        {"0x5524 at 1.0", {0x5524, 1, 0}, 4, 2, L"High Quality A2DP"},
        {"0x5524 at 1.1", {0x5524, 1, 1}, 5, 2, L"FM Station Guide"},
        {"0x5524 at 2.0", {0x5524, 2, 0}, 7, 3, L"HD Voice"},
        {"0x5526 at 1.9", {0x5526, 1, 9}, 10, 6, L"FM Station Guide"},
        {"0x5526 at 2.0 ignores capA", CapA4({0x5526, 2, 0}), 12, 9, L"FM Station Guide"},
        {"0x5534 capA 3", {0x5534}, 12, 9, L"FM Station Guide"},
        {"0x5538 capA 4", CapA4({0x5538}), 11, 9, L"Sidetone"},
        {"0x5550 at 1.1", {0x5550, 1, 1}, 6, 1, L"HD Intercom"},
        {"0x5550 at exactly 1.2", {0x5550, 1, 2}, 5, 1, L"Voice Prompt"},
        {"0x5550 at exactly 2.0", {0x5550, 2, 0}, 7, 1, L"Duoflow™"},
        {"0x5560", {0x5560}, 1, 0, L"FM Station Guide"},
        {"0x5562", {0x5562}, 1, 0, L"FM Station Guide"},
        {"0x5564", {0x5564}, 1, 0, L"Unit Language"},
        {"0x5570 at 1.3", CapA4({0x5570, 1, 3}), 11, 8, L"FM Station Guide"},
        {"0x5570 at 1.4", {0x5570, 1, 4}, 13, 12, L"Audio Equalizer"},
        {"0x5570 at 1.4 capA 4", CapA4({0x5570, 1, 4}), 12, 7, L"Sidetone"},
        {"0x5576", {0x5576}, 12, 0, L"Auto-start Recording"},
        {"0x5580 at 1.9", {0x5580, 1, 9}, 9, 6, L"High Quality A2DP"},
        {"0x5580 at 2.5", {0x5580, 2, 5}, 11, 0, L"Audio Boost"},
        {"0x5580 at 2.6", {0x5580, 2, 6}, 13, 11, L"HD Speaker Accessory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectCountAndName(c.device, c.count, c.row, c.name);
    }
}

// For 0x5570 from 1.4, the accessory bit is B2 bit 9. Variant 2 greys boost and accessory whatever
// the bit, variant 0 greys boost only when the accessory is on, and variant 1 greys neither.
// Whenever the bit is clear, the equalizer is greyed.
TEST(GridRows552x, AccessoryGreyingByHardwareVariant) {
    struct Case { const char* what; int hardwareVariant; bool accessory; Cells cells; };
    // Audio Boost, HD Speaker Accessory, Audio Equalizer of 0x5570 from 1.4.
    const Case cases[] = {
        {"variant 2 greys boost and accessory, bit clear", 2, false, {L"~Enable", L"~Disable", L"~Off"}},
        {"variant 2 greys boost and accessory, bit set", 2, true, {L"~Enable", L"~Enable", L"Off"}},
        {"variant 0 greys boost with the accessory", 0, true, {L"~Enable", L"Enable", L"Off"}},
        {"variant 0 without the accessory", 0, false, {L"Enable", L"Disable", L"~Off"}},
        {"variant 1: both active", 1, true, {L"Enable", L"Enable", L"Off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridDevice d{0x5570, 1, 4};
        d.hardwareVariant = c.hardwareVariant;
        const Cells all = CellsOf(BuildRows(d, SettingWords{0, DWORD(c.accessory) << 9}));
        // Cells 10 to 12 are the last three rows: Audio Boost, HD Speaker Accessory and Audio
        // Equalizer.
        EXPECT_EQ(c.cells, Cells(all.begin() + 10, all.end()));
    }
}

// From 2.6, B2 bit 9 greys exactly one of the two: without the accessory the equalizer is greyed,
// and with it Audio Boost.
TEST(GridRows552x, OneOfBoostAndEqualizerFrom26) {
    const GridDevice d{0x5580, 2, 6};
    const Cells without = CellsOf(BuildRows(d, SettingWords{0, 0}));
    EXPECT_EQ((Cells{L"Enable", L"Disable", L"~Off"}), Cells(without.begin() + 10, without.end()));
    const Cells with = CellsOf(BuildRows(d, SettingWords{0, 1 << 9}));
    EXPECT_EQ((Cells{L"~Enable", L"Enable", L"Off"}), Cells(with.begin() + 10, with.end()));
}

// On these two models the grid reads bit fields in B1 to B3, not the m_b flags. The "flags" setup
// sets the flags but leaves those bits clear, so HD Voice still reads Disable. The equalizer field
// starts at B2 bit 4: 2 << 4 reads Bass Boost, while (1 << 4) | (1 << 6) gives 5, which selects
// nothing. B3 4 reads German and 11 selects nothing.
TEST(GridRows552x, The5552And5553FollowTheSettingBits) {
    struct Case { const char* what; GridDevice device; RecordSetup setup; Names names; Cells cells; };
    const Names rows5552 = {L"Audio Equalizer", L"HD Voice", L"Headset Language", L"Voice Prompt", L"FM Station Guide"};
    const auto bits = [](CDeviceRecord& r) {
        r.m_basicSetting[0] = (1 << 13) | (1 << 3) | (1 << 12);
        r.m_basicSetting[1] = 2 << 4;
        r.m_basicSetting[2] = 4;
    };
    const auto flags = [](CDeviceRecord& r) {
        r.m_bHdVoice = 1; r.m_bVoicePrompt = 1; r.m_bFmStationGuide = 1; r.m_bIntercomMusicMix = 1;
        r.m_basicSetting[1] = 2 | (1 << 6);
    };
    // 0x5553 lists the same rows as 0x5552 but moves Headset Language to the end. capA 4 removes
    // the trailing FM Station Guide from 0x5552.
    const Case cases[] = {
        {"0x5552 bits set", {0x5552}, bits, rows5552, {L"Bass Boost", L"Enable", L"German", L"Disable", L"Enable"}},
        {"0x5552 flags set, bits clear: the grid follows the bits, HD Voice never greyed", {0x5552}, flags, rows5552,
         {L"Treble Boost", L"Disable", L"English", L"Enable", L"Disable"}},
        {"0x5552 capA 4 drops the FM Station Guide", CapA4({0x5552}), bits, {rows5552.begin(), rows5552.end() - 1},
         {L"Bass Boost", L"Enable", L"German", L"Disable"}},
        {"0x5553 bits set", {0x5553}, bits,
         {L"Audio Equalizer", L"HD Voice", L"Voice Prompt", L"FM Station Guide", L"Headset Language"},
         {L"Bass Boost", L"Enable", L"Disable", L"Enable", L"German"}},
        {"0x5553: equalizer 5 and language 11 leave the cells empty", {0x5553},
         [](CDeviceRecord& r) { r.m_basicSetting[1] = (1 << 4) | (1 << 6); r.m_basicSetting[2] = 11; },
         {L"Audio Equalizer", L"HD Voice", L"Voice Prompt", L"FM Station Guide", L"Headset Language"},
         {L"", L"Disable", L"Enable", L"Disable", L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const settings::ResolvedGridRows rows = BuildRows(c.device, EditOf(c.device, c.setup));
        EXPECT_EQ(c.names, NamesOf(rows));
        EXPECT_EQ(c.cells, CellsOf(rows));
    }
}

}  // namespace
