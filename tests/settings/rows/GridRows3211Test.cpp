// The settings grid of the 0x3211, 0x3212, 0x3214 and 0x3217 model groups.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Cells = std::vector<std::wstring>;

// 0x3211 with capA 4 and capC 0 has 14 rows at 4.0, 15 at 4.1 and 4.2, and 16 at 4.3, where Audio
// Boost becomes last. Partner capC 8 or 15 adds two rows, and capC 7 counts as own. capA 3 adds
// one more row: 16 own at 4.1 and 19 partner at 4.3. capC 16 or -1 empties the grid. The 0x3219
// label claims the same 18 rows at any firmware.
TEST(GridRows3211, FixedCountPlusFirmwareStep) {
    struct Case { const char* what; GridDevice device; size_t count; const wchar_t* last; };
    const Case cases[] = {
        {"0x3211 capA 4 own 4.0", {0x3211, 4, 0, 0, 0, 4, 5, 0}, 14, L"Intercom-velmix Sensitivity"},
        {"0x3211 capA 4 own 4.1", {0x3211, 4, 1, 0, 0, 4, 5, 7}, 15, L"Davi Reach-Out"},
        {"0x3211 capA 4 own 4.2", {0x3211, 4, 2, 0, 0, 4, 5, 0}, 15, L"Davi Reach-Out"},
        {"0x3211 capA 4 own 4.3", {0x3211, 4, 3, 0, 0, 4, 5, 0}, 16, L"Audio Boost"},
        {"0x3211 capA 4 partner 4.0", {0x3211, 4, 0, 0, 0, 4, 5, 8}, 16, L"Intercom-velmix Sensitivity"},
        {"0x3211 capA 4 partner 4.3", {0x3211, 4, 3, 0, 0, 4, 5, 15}, 18, L"Audio Boost"},
        {"0x3211 capA 3 own 4.1", {0x3211, 4, 1, 0, 0, 3, 5, 0}, 16, L"Davi Reach-Out"},
        {"0x3211 capA 3 partner 4.3", {0x3211, 4, 3, 0, 0, 3, 5, 8}, 19, L"Audio Boost"},
        {"0x3219 any firmware", {0x3219, 0, 1}, 18, L"Davi Reach-Out"},
        {"0x3212 1.1", {0x3212, 1, 1}, 17, L"Intercom-velmix Sensitivity"},
        {"0x3216 1.2", {0x3216, 1, 2}, 18, L"Davi Reach-Out"},
        {"0x321a 1.2 partner", {0x321a, 1, 2, 0, 0, 3, 5, 9}, 20, L"Davi Reach-Out"},
        {"0x3217 2.0", {0x3217, 2, 0}, 15, L"Intercom-velmix Sensitivity"},
        {"0x3217 2.1 partner", {0x3217, 2, 1, 0, 0, 3, 5, 8}, 18, L"Davi Reach-Out"},
        {"0x3214 2.4", {0x3214, 2, 4}, 15, L"Intercom-velmix Sensitivity"},
        {"0x3214 2.5", {0x3214, 2, 5}, 17, L"Davi Reach-Out"},
        {"0x3214 2.5 partner", {0x3214, 2, 5, 0, 0, 3, 5, 8}, 19, L"Davi Reach-Out"},
        {"capC 16", {0x3212, 1, 2, 0, 0, 3, 5, 16}, 0, L""},
        {"capC -1", {0x3211, 4, 3, 0, 0, 3, 5, -1}, 0, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const settings::ResolvedGridRows rows = BuildRows(c.device);
        EXPECT_EQ(c.count, rows.size());
        EXPECT_EQ(c.last, LastName(rows));
    }
    // 0x3214 gains Voice Assistant together with Davi Reach-Out.
    EXPECT_EQ(L"Voice Assistant", std::wstring(static_cast<const wchar_t*>(BuildRows({0x3214, 2, 5})[15].name)));
}

TEST(GridRows3211, SpeakerListsMicrophoneAndLanguages) {
    struct Case { const char* what; GridDevice device; int speaker, mic; DWORD b4; Cells firstFour; };
    // Speaker 10 names a third partner model on 0x321a but is refused on 0x3212. Speaker 9 on
    // 0x3212 switches the equalizer cell to the second list, where 0 reads Music Balance. Mic 8
    // shows Disable, while 0 and 9 show Enable. Stored 11 reads as Czech on 0x3217 but is refused
    // on 0x3212.
    const Case cases[] = {
        {"0x321a speaker 10: third partner model", {0x321a, 1, 2, 0, 0, 3, 5, 8}, 10, 0, 0,
         {L"English", L"Enable", L"Aurelon - Orvik Speakers", L"Off"}},
        {"0x3212 speaker 9: partner speakers, second list", {0x3212, 1, 2, 0, 0, 3, 5, 8}, 9, 8, 0,
         {L"English", L"Disable", L"Aurelon Speakers", L"Music Balance"}},
        {"0x3212 speaker 10 refused", {0x3212, 1, 2, 0, 0, 3, 5, 8}, 10, 9, 0, {L"English", L"Enable", L"", L"Off"}},
        {"0x3217 stored 11 is Czech", {0x3217, 2, 1, 0, 0, 3, 5, 8}, 8, 0, 11,
         {L"Czech", L"Enable", L"Tarn HD Speakers", L"Off"}},
        {"0x3212 language 11 refused", {0x3212, 1, 2, 0, 0, 3, 5, 8}, 8, 0, 11, {L"", L"Enable", L"Tarn HD Speakers", L"Off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceRecord edit = DeviceRecordOf(c.device);
        // The whole fourth word is replaced before the speaker and mic are stored, so any bits the
        // device record set there are cleared.
        edit.m_basicSetting[3] = c.b4;
        StoreSpeakerAndMic(edit, c.speaker, c.mic);
        const Cells cells = CellsOf(BuildRows(c.device, edit));
        // The slice takes four cells with no size check, so each case relies on the grid having at
        // least that many.
        EXPECT_EQ(c.firstFour, Cells(cells.begin(), cells.begin() + 4));
    }
}

// Speaker 8 greys boost on 0x3210 and on 0x3134 at 1.3, yet with the same value on 0x3211 no row
// reports greying.
TEST(GridRows3211, NoRowIsGreyed) {
    CDeviceRecord edit = DeviceRecordOf({0x3211, 4, 3, 0, 0, 3, 5, 8});
    StoreSpeakerAndMic(edit, 8, 0);
    // hasGreying is checked on every row, so greying anywhere fails the test, not only on the
    // boost row.
    for (const auto& row : BuildRows({0x3211, 4, 3, 0, 0, 3, 5, 8}, edit)) EXPECT_FALSE(row.hasGreying);
}

}  // namespace
