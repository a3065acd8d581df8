// The settings grid of the 0x3132-0x3170 models and the codes that share them.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Cells = std::vector<std::wstring>;

// The labels read the eighth field as capC. On 0x3132, capC 16 gives 15 rows at 1.0, but capC 16
// or -1 at 1.1 empties the grid. 0x3134 gains a final row between 1.2 and 1.3, while 0x3218 needs
// 2.2 for the same step. 0x3210 with capC 8 reaches 20 rows at 2.2, and 0x321c with capC 7 reaches
// 18.
TEST(GridRows3132, CountsFollowFirmwareCapCAndReachOut) {
    struct Case { const char* what; GridDevice device; size_t count; const wchar_t* last; };
    const Case cases[] = {
        {"0x3134 1.2 capC 0", {0x3134, 1, 2, 0, 0, 3, 5, 0}, 17, L"Intercom-velmix Sensitivity"},
        {"0x3134 1.3 capC 0", {0x3134, 1, 3, 0, 0, 3, 5, 0}, 18, L"Davi Reach-Out"},
        {"0x3218 1.3 capC 0", {0x3218, 1, 3, 0, 0, 3, 5, 0}, 17, L"Intercom-velmix Sensitivity"},
        {"0x3218 2.2 capC 0", {0x3218, 2, 2, 0, 0, 3, 5, 0}, 18, L"Davi Reach-Out"},
        {"0x321c 1.3 capC 7", {0x321c, 1, 3, 0, 0, 3, 5, 7}, 18, L"Davi Reach-Out"},
        {"0x3210 2.2 capC 8", {0x3210, 2, 2, 0, 0, 3, 5, 8}, 20, L"Davi Reach-Out"},
        {"0x3210 2.1 capC 15", {0x3210, 2, 1, 0, 0, 3, 5, 15}, 19, L"Intercom-velmix Sensitivity"},
        {"0x3132 1.0 capC 16", {0x3132, 1, 0, 0, 0, 3, 5, 16}, 15, L"Intercom-velmix Sensitivity"},
        {"0x3132 1.1 capC 16", {0x3132, 1, 1, 0, 0, 3, 5, 16}, 0, L""},
        {"0x3132 1.1 capC -1", {0x3132, 1, 1, 0, 0, 3, 5, -1}, 0, L""},
        {"0x3162", {0x3162, 5, 0}, 15, L"Intercom-velmix Sensitivity"},
        {"0x3900", {0x3900}, 15, L"Intercom-velmix Sensitivity"},
        {"0x3170 1.1", {0x3170, 1, 1}, 15, L"Intercom-velmix Sensitivity"},
        {"0x3170 1.2", {0x3170, 1, 2}, 16, L"Davi Reach-Out"},
        {"0x3148 1.1", {0x3148, 1, 1}, 17, L"Intercom-velmix Sensitivity"},
        {"0x3154 1.2", {0x3154, 1, 2}, 18, L"Davi Reach-Out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const settings::ResolvedGridRows rows = BuildRows(c.device);
        EXPECT_EQ(c.count, rows.size());
        // For an empty grid LastName is expected to give an empty string, as the capC cases
        // require.
        EXPECT_EQ(c.last, LastName(rows));
    }
}

// Speaker 8 with mic 8 shows Disable in the mic cell and greys boost. Speaker 9 switches the
// equalizer to the second list, where 2 reads Voice. Speaker 3 leaves the speaker cell empty and
// uses the first list, where 2 reads Bass Boost. On 0x3134, speaker 8 still greys boost at 1.3 but
// not from 1.4.
TEST(GridRows3132, SpeakersMicrophoneEqualizerAndBoost) {
    struct Case { const char* what; GridDevice device; RecordSetup setup; Cells firstFive; };
    // Language, partner mic, Speakers, Audio Equalizer, Audio Boost.
    const GridDevice partner{0x3210, 1, 5, 0, 0, 3, 5, 8};
    const Case cases[] = {
        {"maker's speakers grey boost", partner, [](CDeviceRecord& r) { StoreSpeakerAndMic(r, 8, 8); },
         {L"English", L"Disable", L"Tarn HD Speakers", L"Off", L"~Enable"}},
        {"partner speakers: second equalizer", partner, [](CDeviceRecord& r) { StoreSpeakerAndMic(r, 9, 0); r.SetEqualizerB4Bits11To14(2); },
         {L"English", L"Enable", L"Aurelon Speakers", L"Voice", L"Enable"}},
        {"other speaker type: empty, first equalizer, boost active", partner,
         [](CDeviceRecord& r) { StoreSpeakerAndMic(r, 3, 0); r.SetEqualizerB4Bits11To14(2); },
         {L"English", L"Enable", L"", L"Bass Boost", L"Enable"}},
        {"0x3134 from 1.4 never greys boost", {0x3134, 1, 4, 0, 0, 3, 5, 8}, [](CDeviceRecord& r) { StoreSpeakerAndMic(r, 8, 0); },
         {L"English", L"Enable", L"Tarn HD Speakers", L"Off", L"Enable"}},
        {"0x3134 at 1.3 still greys it", {0x3134, 1, 3, 0, 0, 3, 5, 8}, [](CDeviceRecord& r) { StoreSpeakerAndMic(r, 8, 0); },
         {L"English", L"Enable", L"Tarn HD Speakers", L"Off", L"~Enable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceRecord edit = DeviceRecordOf(c.device);
        // setup is called without a null check, so every case here must supply one.
        c.setup(edit);
        const Cells cells = CellsOf(BuildRows(c.device, edit));
        // ASSERT_GE returns from the whole test on failure, which skips the remaining cases and
        // the check below but keeps the slice from running past the end.
        ASSERT_GE(cells.size(), 5u);
        EXPECT_EQ(c.firstFive, Cells(cells.begin(), cells.begin() + 5));
    }
    // Without the Speakers row the second list belongs to the raw value 1.
    CDeviceRecord edit = DeviceRecordOf({0x3210, 1, 5});
    // Only the device changes from the cases above: it keeps the default eighth field, with the
    // same helper storing speaker value 1.
    StoreSpeakerAndMic(edit, 1, 0);
    EXPECT_EQ(L"Music Balance", CellsOf(BuildRows({0x3210, 1, 5}, edit))[1]);
}

// 0x3170 accepts one more language than the lists that refuse 11: stored 12 reads as Brazilian
// Portuguese and only 13 is refused. 0x3240 and 0x3162 are checked with default records, and index
// 1 reads Music Balance on one and Off on the other.
TEST(GridRows3132, LanguageListsAndSecondEqualizerModels) {
    const GridDevice d3170{0x3170, 1, 2};
    CDeviceRecord edit = DeviceRecordOf(d3170);
    edit.m_basicSetting[3] = 12;   // stored Brazilian Portuguese
    EXPECT_EQ(L"Brazilian Portuguese", CellsOf(BuildRows(d3170, edit))[0]);
    // 13 lies past the end of this list, so the cell is empty.
    edit.m_basicSetting[3] = 13;
    EXPECT_EQ(L"", CellsOf(BuildRows(d3170, edit))[0]);
    EXPECT_EQ(L"Music Balance", CellsOf(BuildRows({0x3240}))[1]);
    EXPECT_EQ(L"Off", CellsOf(BuildRows({0x3162}))[1]);
}

}  // namespace
