// The settings grid of the other 0x32xx models.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Cells = std::vector<std::wstring>;

// Where the index is the count minus one, as for 0x3223, 0x3260 and 0x3264, the named row is the
// grid's last.
TEST(GridRowsOther32xx, ListsPerModel) {
    struct Case { const char* what; GridDevice device; size_t count; size_t row; const wchar_t* name; };
    const Case cases[] = {
        {"0x3215", {0x3215}, 16, 2, L"HD Speaker Accessory"},
        {"0x321b", {0x321b}, 10, 3, L"Audio Source Priority"},
        {"0x321d", {0x321d}, 10, 9, L"VOX Sensitivity"},
        {"0x3221", {0x3221}, 19, 4, L"Audio Boost"},
        {"0x3223", {0x3223}, 18, 17, L"Davi Reach-Out"},
        {"0x3232 at 1.1", {0x3232, 1, 1}, 17, 16, L"Intercom-velmix Sensitivity"},
        {"0x3233 at 1.2", {0x3233, 1, 2}, 18, 17, L"Davi Reach-Out"},
        {"0x3260", {0x3260}, 14, 13, L"Intercom-velmix Sensitivity"},
        {"0x3264 at 9.9", {0x3264, 9, 9}, 17, 16, L"Intercom-velmix Sensitivity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const settings::ResolvedGridRows rows = BuildRows(c.device);
        EXPECT_EQ(c.count, rows.size());
        // NameAt uses at(), so a row index beyond a short grid throws and fails the case.
        EXPECT_EQ(c.name, NameAt(rows, c.row));
    }
}

// On 0x3215, bit 10 of B4 greys the boost check at row 1 and leaves the equalizer at row 3 live.
// Speaker type 8 in B5 reverses that greying and shows row 2 as Enable, while type 0 shows
// Disable. On 0x3221, row 4 reads B1 bit 10: the bit set shows Disable, and setting m_bAudioBoost
// alone leaves it at Enable.
TEST(GridRowsOther32xx, Cells) {
    struct Case { const char* what; GridDevice device; RecordSetup setup; std::vector<size_t> rows; Cells cells; };
    // On 0x3223, speaker 9 selects Aurelon Speakers and switches row 2 to the second equalizer
    // list, whose item is Music Balance. Speaker 3 has no item and keeps the first list at Off.
    // Source priority 1 is Music and 2 is refused. On 0x321d, 12 in B4 is the last language and 13
    // is refused.
    const Case cases[] = {
        {"0x3215 accessory bit greys boost, not equalizer", {0x3215}, [](CDeviceRecord& r) { r.m_basicSetting[3] = 1 << 10; },
         {1, 2, 3}, {L"~Enable", L"Disable", L"Off"}},
        {"0x3215 without it the reverse", {0x3215}, [](CDeviceRecord& r) { StoreSpeakerAndMic(r, 8, 0); },
         {1, 2, 3}, {L"Enable", L"Enable", L"~Off"}},
        {"0x3215 speaker type 0 shows Disable", {0x3215}, [](CDeviceRecord& r) { StoreSpeakerAndMic(r, 0, 0); }, {2}, {L"Disable"}},
        {"0x3215 HD Intercom greyed by the music-mix bit", {0x3215}, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1 << 11; },
         {6, 7}, {L"Enable", L"~Disable"}},
        {"0x3221 boost follows B1 bit 10, which the settings item carries", {0x3221},
         [](CDeviceRecord& r) { r.m_basicSetting[0] = 1 << 10; }, {4}, {L"Disable"}},
        {"0x3221 boost: the record's flag alone changes nothing", {0x3221}, [](CDeviceRecord& r) { r.m_bAudioBoost = 1; },
         {4}, {L"Enable"}},
        {"0x321b source priority music", {0x321b}, [](CDeviceRecord& r) { r.m_nAudioSourcePriority = 1; r.m_bHdIntercom = 1; },
         {3, 5}, {L"Music", L"Enable"}},
        {"0x321b source priority 2 refused", {0x321b}, [](CDeviceRecord& r) { r.m_nAudioSourcePriority = 2; }, {3}, {L""}},
        {"0x321d stored 12", {0x321d}, [](CDeviceRecord& r) { r.m_basicSetting[3] = 12; }, {0}, {L"Brazilian Portuguese"}},
        {"0x321d stored 13", {0x321d}, [](CDeviceRecord& r) { r.m_basicSetting[3] = 13; }, {0}, {L""}},
        {"0x3223 partner speakers: second equalizer", {0x3223}, [](CDeviceRecord& r) { StoreSpeakerAndMic(r, 9, 0); },
         {1, 2}, {L"Aurelon Speakers", L"Music Balance"}},
        {"0x3223 speaker 3", {0x3223}, [](CDeviceRecord& r) { StoreSpeakerAndMic(r, 3, 0); }, {1, 2}, {L"", L"Off"}},
        {"0x3264 always the second equalizer", {0x3264}, nullptr, {1}, {L"Music Balance"}},
        {"0x3260 the first", {0x3260}, nullptr, {1}, {L"Off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Cells all = CellsOf(BuildRows(c.device, EditOf(c.device, c.setup)));
        Cells picked;
        // Rows are picked with at(), so a listed index past the end of the grid throws and fails
        // the case.
        for (size_t r : c.rows) picked.push_back(all.at(r));
        EXPECT_EQ(c.cells, picked);
    }
}

TEST(GridRowsOther32xx, AccessoryChoiceStoresWhatTheRowReads) {
    const GridDevice d{0x3215};
    const CDeviceRecord device = DeviceRecordOf(d);
    CDeviceRecord edit = device;
    // The edit record begins as a copy of the device record, so the rows chosen are those of the
    // unchanged device.
    const settings::GridContext context{d.model, device, edit, d.capA, d.capB, d.capC, d.hardwareVariant, 0};
    const settings::GridRowList list = settings::ChooseGridRows(context);
    // True is the checked state. The write-back test pairs it with cell text "0", which CellOf
    // shows as Enable.
    settings::WriteCheck(list.rows[2], edit, true);
    EXPECT_EQ(8, edit.GetSpeakerTypeB5Bits0To3());
    settings::WriteCheck(list.rows[2], edit, false);
    // Unchecking stores 10 in B5 bits 0 to 3. Checking stores 8, the speaker type the Cells test
    // shows as Enable at row 2.
    EXPECT_EQ(10, edit.GetSpeakerTypeB5Bits0To3());
}

}  // namespace
