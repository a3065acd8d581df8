// The settings grid of the 0x5510 camera unit.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Cells = std::vector<std::wstring>;

// Returns the indices of rows without a help cell, in ascending order, so a test can compare them
// against an exact run.
std::vector<size_t> RowsWithoutHelpCell(const settings::ResolvedGridRows& rows)
{
    std::vector<size_t> found;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!rows[r].helpCell) found.push_back(r);
    }
    return found;
}

// The four source rows, from "▶ Music" to "▶ Phone", are the only rows without a help cell, and
// Auto Camera Sleep always comes last. The first source row moves by the number of rows added
// ahead of it: 13 at 1.9, 17 at 2.0 (four more rows), 18 at 2.2 and 20 at 3.0.
TEST(GridRows5510, FirmwareSetsAndRecordSourcesWithoutHelpCells) {
    struct Case { const char* what; GridDevice device; size_t count; size_t firstSource; size_t row; const wchar_t* name; };
    const Case cases[] = {
        {"1.9", {0x5510, 1, 9}, 18, 13, 4, L"High Quality A2DP"},
        {"exactly 2.0 adds HD Intercom", {0x5510, 2, 0}, 22, 17, 3, L"HD Intercom"},
        {"exactly 2.2 adds FM Station Guide", {0x5510, 2, 2}, 23, 18, 5, L"FM Station Guide"},
        {"exactly 3.0: the music mix rows replace High Quality A2DP", {0x5510, 3, 0}, 25, 20, 3, L"Duoflow™"},
        {"newer than 3.0", {0x5510, 4, 1}, 25, 20, 6, L"HD Intercom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const settings::ResolvedGridRows rows = BuildRows(c.device);
        EXPECT_EQ(c.count, rows.size());
        EXPECT_EQ(c.name, NameAt(rows, c.row));
        const size_t s = c.firstSource;
        // An exact vector also proves that no other row lacks a help cell.
        EXPECT_EQ((std::vector<size_t>{s, s + 1, s + 2, s + 3}), RowsWithoutHelpCell(rows));
        EXPECT_EQ(L"▶ Music", NameAt(rows, s));
        EXPECT_EQ(L"▶ Phone", NameAt(rows, s + 3));
        EXPECT_EQ(L"Auto Camera Sleep", LastName(rows));
        for (const auto& row : rows) EXPECT_TRUE(row.captions);
    }
}

// C1 and C3 are m_cameraSetting[0] and [2]. Below 2.0, C1 bit 1 chooses Timelapse. From 2.0, C3
// bits 6 and 7 together mean Video Mode, and bit 7 alone means Loop Recording. With speaker
// recording off, the four source rows stay greyed even when all of C1 bits 8 to 11 are set. A
// source priority of 2 selects nothing.
TEST(GridRows5510, CameraWordsAndGreying) {
    struct Case { const char* what; GridDevice device; RecordSetup setup; std::vector<size_t> rows; Cells cells; };
    const Case cases[] = {
        {"below 2.0 the video mode has two items, from C1 bit 1", {0x5510, 1, 9},
         [](CDeviceRecord& r) { r.m_cameraSetting[0] = 1 << 1; }, {7, 8, 9, 10}, {L"Single Shot", L"Timelapse Mode", L"1080p/30fps", L"1 sec"}},
        {"from 2.0 C3 bits 6 and 7 both set show Video Mode", {0x5510, 2, 0},
         [](CDeviceRecord& r) { r.m_cameraSetting[2] = 3 << 6; }, {9}, {L"Video Mode"}},
        {"from 2.0 C3 bit 7 alone is loop recording", {0x5510, 2, 0},
         [](CDeviceRecord& r) { r.m_cameraSetting[2] = 1 << 7; }, {9}, {L"Loop Recording Mode"}},
        {"C1 and C3 values", {0x5510, 2, 0},
         [](CDeviceRecord& r) { r.m_cameraSetting[0] = 1 | (1 << 3) | (1 << 4) | (1 << 5); r.m_cameraSetting[2] = 1 | (1 << 3) | (1 << 5); },
         {8, 10, 11, 12, 13, 14, 15}, {L"Burst Shot", L"720p/30fps", L"10 secs", L"3 mins", L"5 mins", L"High", L"Enable"}},
        {"speaker recording off greys the sources whatever their bits", {0x5510, 2, 2},
         [](CDeviceRecord& r) { r.m_cameraSetting[0] = 0xF00; }, {17, 18, 19, 20, 21, 22},
         {L"Disable", L"~Enable", L"~Enable", L"~Enable", L"~Enable", L"Disable"}},
        {"speaker recording on leaves them active", {0x5510, 1, 0},
         [](CDeviceRecord& r) { r.m_cameraSetting[0] = (1 << 6) | (1 << 9) | (1 << 7); }, {12, 13, 14, 17},
         {L"Enable", L"Disable", L"Enable", L"Enable"}},
        {"from 3.0 the music mix greys source, HD Voice, HD Intercom", {0x5510, 3, 0},
         [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; }, {3, 4, 5, 6}, {L"Enable", L"~Intercom", L"~Disable", L"~Disable"}},
        {"a source priority of 2 leaves the cell empty", {0x5510, 3, 0},
         [](CDeviceRecord& r) { r.m_nAudioSourcePriority = 2; }, {4}, {L""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cells, CellsAt(BuildRows(c.device, EditOf(c.device, c.setup)), c.rows));
    }
}

}  // namespace
