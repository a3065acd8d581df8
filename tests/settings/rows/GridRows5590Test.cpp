// The settings grid of the 0x5590 to 0x5598 models.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Cells = std::vector<std::wstring>;

// Each device reads model, major, minor, type, secondary and then capA, so {0x5590, 1, 0, 0, 0, 4}
// is firmware 1.0 with capA 4, and an unset capA is 3. For 0x5590, capA 4 gives 9 rows ending at
// Voice Prompt, while capA 3 gives 10 rows ending at FM Station Guide. So capA 4 takes off the FM
// row at the end.
TEST(GridRows5590, CapAFourLeavesTheLastRowOut) {
    struct Case { const char* what; GridDevice device; size_t count; const wchar_t* first; const wchar_t* last; };
    const Case cases[] = {
        {"0x5590 capA 4", {0x5590, 1, 0, 0, 0, 4}, 9, L"Audio Equalizer", L"Voice Prompt"},
        {"0x5590 capA 3", {0x5590}, 10, L"Audio Equalizer", L"FM Station Guide"},
        {"0x5597 as 0x5590", {0x5597, 1, 0, 0, 0, 4}, 9, L"Audio Equalizer", L"Voice Prompt"},
        {"0x5591 as 0x5590", {0x5591}, 10, L"Audio Equalizer", L"FM Station Guide"},
        {"0x5592 capA 4: VOX Phone first", {0x5592, 1, 0, 0, 0, 4}, 8, L"VOX Phone", L"Voice Prompt"},
        {"0x5594 capA 3", {0x5594}, 9, L"VOX Phone", L"FM Station Guide"},
        {"0x5598 ignores capA", {0x5598, 1, 0, 0, 0, 4}, 8, L"Audio Equalizer", L"Voice Prompt"},
        {"0x5596", {0x5596}, 9, L"Audio Equalizer", L"Voice Prompt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The grid is built with no setting words stored in the edit record. The case then checks
        // only the row count and the first and last names.
        ExpectCountFirstAndLast(c.device, c.count, c.first, c.last);
    }
}

// The b2 value goes into the second setting word. On 0x5596, row 1 shows Hindi only for 14, and
// both 15 and 1 show English. On 0x5595, bit 8 wins over bit 6: with both set the equalizer reads
// Off, and with bit 6 alone it reads Bass Boost.
TEST(GridRows5590, LanguageEqualizerAndMusicMix) {
    struct Case { const char* what; int model; DWORD b2; BOOL mix; std::vector<size_t> rows; Cells cells; };
    const Case cases[] = {
        {"0x5596 Hindi only for pattern 14", 0x5596, 14, 0, {1}, {L"Hindi"}},
        {"0x5596 pattern 15 shows English", 0x5596, 15, 0, {1}, {L"English"}},
        {"0x5596 pattern 1 shows English", 0x5596, 1, 0, {1}, {L"English"}},
        {"languages 11 to 13 refused", 0x5590, 12, 0, {7}, {L""}},
        {"patterns 14 and 15 show English", 0x5592, 14, 0, {6}, {L"English"}},
        {"bit 8 set shows the equalizer Off", 0x5595, (1 << 8) | (1 << 6), 0, {0}, {L"Off"}},
        {"bit 6 alone is Bass Boost", 0x5595, 1 << 6, 0, {0}, {L"Bass Boost"}},
        {"music mix greys three cells", 0x5596, 0, 1, {4, 5, 6, 7, 8}, {L"Enable", L"~Intercom", L"~Disable", L"~Disable", L"Enable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GridDevice d{c.model};
        // The words {0, c.b2} store zero in B1 and the case's value in B2. The record's other
        // fields stay as DeviceRecordOf left them.
        CDeviceRecord edit = EditRecordOf(d, {0, c.b2});
        // Music mix is a flag on the record, not a bit in a word. With it set, 0x5596 greys rows 5
        // to 7, shown with a leading '~', and leaves rows 4 and 8 live.
        edit.m_bIntercomMusicMix = c.mix;
        EXPECT_EQ(c.cells, CellsAt(BuildRows(d, edit), c.rows));
    }
}

}  // namespace
