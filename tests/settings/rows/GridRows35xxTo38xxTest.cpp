// The settings grid of the 0x35xx to 0x38xx models.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Names = std::vector<std::wstring>;
using Cells = std::vector<std::wstring>;

// Each case builds the grid with no edit record and checks the row names, then checks that each
// row is a plain list with no help cell and no captions. 0x3560 and 0x3570 gain rows as firmware
// rises: 0x3560 has two rows at 1.4.2 and three at 1.4.3.
TEST(GridRows35xxTo38xx, IntercomUnitsShowListsWithoutHelpCells) {
    struct Case { const char* what; GridDevice device; Names names; };
    const Case cases[] = {
        {"0x3500", {0x3500, 2, 0}, {L"Channel"}},
        {"0x3540", {0x3540}, {L"Channel"}},
        {"0x3570 at 1.4.2", {0x3570, 1, 4, 0, 2}, {L"Channel"}},
        {"0x3560 at 1.4.2", {0x3560, 1, 4, 0, 2}, {L"Channel", L"Volume"}},
        {"0x3560 at 1.4.3", {0x3560, 1, 4, 0, 3}, {L"Channel", L"Volume", L"Microphone sensitivity"}},
        {"0x3570 at 1.5.0", {0x3570, 1, 5, 0, 0}, {L"Channel", L"Volume", L"Microphone sensitivity"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const settings::ResolvedGridRows rows = BuildRows(c.device);
        EXPECT_EQ(c.names, NamesOf(rows));
        // The kind check runs on every row, so a row added to one of these lists must also be a
        // list.
        for (const auto& row : rows) {
            EXPECT_FALSE(row.helpCell);
            EXPECT_FALSE(row.captions);
            EXPECT_EQ(settings::GridCellKind::List, row.kind);
        }
    }
}

// The three words feed the Channel, Volume and Microphone sensitivity rows in that order. Channel
// shows its value as is, while volume and microphone read 8 as 1 and 12 as 5. Values outside the
// items, such as 0 or 10 for channel, 7 or 0 for volume and 13 or 3 for microphone, leave the cell
// empty rather than failing.
TEST(GridRows35xxTo38xx, ChannelVolumeAndMicrophoneValues) {
    struct Case { DWORD b1, b2, b3; Cells cells; };
    const Case cases[] = {
        {1, 8, 12, {L"Channel 1", L"1", L"5"}},
        {9, 12, 8, {L"Channel 9", L"5", L"1"}},
        {0, 7, 13, {L"", L"", L""}},
        {10, 0, 3, {L"", L"", L""}},
    };
    for (const Case& c : cases) {
        // b1 differs in every case, so it alone tells the cases apart in a failure message.
        SCOPED_TRACE(c.b1);
        EXPECT_EQ(c.cells, CellsOf(BuildRows({0x3560, 1, 4, 0, 3}, {c.b1, c.b2, c.b3})));
    }
    const GridDevice d{0x3560, 1, 4, 0, 3};
    // Word 3 in a German UI reads "Kanal 3", so the item text itself is translated, not only the
    // number.
    EXPECT_EQ(L"Kanal 3", CellOf(BuildRows(d, EditRecordOf(d, {3}), UI_LANG_GERMAN)[0]));
    // A list row's cellText holds all of its items joined by line feeds, here all nine channels.
    EXPECT_EQ(L"Channel 1\nChannel 2\nChannel 3\nChannel 4\nChannel 5\nChannel 6\nChannel 7\nChannel 8\nChannel 9",
              std::wstring(static_cast<const wchar_t*>(BuildRows(d)[0].cellText)));
}

// For 0x3701, setting m_bIntercomMusicMix greys cells 3 to 5 (Audio Source Priority, HD Voice, HD
// Intercom), which shows as a leading tilde.
TEST(GridRows35xxTo38xx, Models3701And3800) {
    EXPECT_EQ((Names{L"VOX Phone", L"VOX Intercom", L"Duoflow™", L"Audio Source Priority", L"HD Voice", L"HD Intercom",
                     L"Voice Prompt", L"Sidetone", L"VOX Sensitivity"}),
              NamesOf(BuildRows({0x3701})));
    CDeviceRecord mix = DeviceRecordOf({0x3701});
    mix.m_bIntercomMusicMix = 1;
    const Cells cells = CellsOf(BuildRows({0x3701}, mix));
    EXPECT_EQ((Cells{L"~Intercom", L"~Disable", L"~Disable"}), Cells(cells.begin() + 3, cells.begin() + 6));

    // Word four combines the value 10, which reads as Finnish, with bit 10. Unlike the intercom
    // units above, every 0x3800 row carries a help cell.
    const settings::ResolvedGridRows rows = BuildRows({0x3800}, {0, 0, 0, (1 << 10) | 10});
    EXPECT_EQ((Names{L"Unit Language", L"Voice Prompt", L"Sidetone", L"FM Station Guide", L"Davi Intercom Vox Sensitivity",
                     L"Davi Reach-Out"}),
              NamesOf(rows));
    EXPECT_EQ((Cells{L"Finnish", L"Enable", L"Disable", L"Disable", L"", L"Enable"}), CellsOf(rows));
    for (const auto& row : rows) EXPECT_TRUE(row.helpCell);
}

}  // namespace
