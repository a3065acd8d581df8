// The settings grid of the 0x30xx and 0x40xx models: plain flags of the record.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Names = std::vector<std::wstring>;
using Cells = std::vector<std::wstring>;

// Each case builds the grid from a device alone and compares the ordered row names, so a row
// appearing, vanishing or moving fails the case. The case labels read the GridDevice fields as
// model, firmware major and minor, and a sixth field capA. Cases that omit capA are labelled capA
// 3. capA 4 drops FM Station Guide on 0x3070 and 0x3050. 0x4023 gains a second row between 2.2 and
// 2.3.
TEST(GridRows30xx, VariantFollowsModelFirmwareAndCapA) {
    struct Case { const char* what; GridDevice device; Names names; };
    const Names five = {L"VOX Phone", L"HD Voice", L"HD Intercom", L"Headset Language", L"Voice Prompt"};
    const Case cases[] = {
        {"0x3052", {0x3052}, five},
        {"0x4023 at 2.2", {0x4023, 2, 2}, five},
        {"0x4023 at 2.3", {0x4023, 2, 3}, {L"VOX Phone", L"Duoflow™", L"HD Voice", L"HD Intercom", L"Headset Language", L"Voice Prompt"}},
        {"0x3085", {0x3085}, {L"Headset Language", L"Voice Prompt"}},
        {"0x3070 capA 4", {0x3070, 1, 0, 0, 0, 4}, {L"Unit Language", L"Voice Prompt", L"Sidetone"}},
        {"0x3070 capA 3", {0x3070}, {L"Unit Language", L"Voice Prompt", L"FM Station Guide", L"Sidetone"}},
        {"0x4050", {0x4050}, {L"Unit Language"}},
        {"0x3040", {0x3040}, {L"Voice Prompt", L"FM Station Guide", L"Quietra™"}},
        {"0x3032 capA 4", {0x3032, 1, 0, 0, 0, 4}, {L"Voice Prompt", L"Quietra™"}},
        {"0x3050 capA 4 at 1.3", {0x3050, 1, 3, 0, 0, 4}, {L"Voice Prompt", L"Quietra™"}},
        {"0x3050 capA 4 at 1.4", {0x3050, 1, 4, 0, 0, 4}, {L"Voice Prompt"}},
        {"0x3050 capA 3 at 1.3", {0x3050, 1, 3}, {L"Voice Prompt", L"FM Station Guide", L"Quietra™"}},
        {"0x3050 capA 3 at 1.4", {0x3050, 1, 4}, {L"Voice Prompt", L"FM Station Guide"}},
    };
    for (const Case& c : cases) {
        // All cases share one EXPECT line, so the trace label is what tells a failure's case
        // apart.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.names, NamesOf(BuildRows(c.device)));
    }
}

TEST(GridRows30xx, FlagsLanguageAndMusicMixGreying) {
    struct Case { const char* what; int model; BOOL prompt, noise, fm, mix, hdVoice; DWORD b2; Cells cells; };
    // Voice prompt and noise control read inverted: a zero flag shows Enable and a set flag shows
    // Disable. The FM guide flag reads straight, so zero shows Disable. Language 10 gives Finnish,
    // 11 gives an empty cell and 15 falls back to English. A leading '~' marks a greyed cell: on
    // 0x3052 the music-mix flag greys the HD Voice and HD Intercom cells but not the others.
    const Case cases[] = {
        {"zero flags: prompt and noise Enable", 0x3040, 0, 0, 0, 0, 0, 0, {L"Enable", L"Disable", L"Enable"}},
        {"set flags", 0x3040, 1, 1, 1, 0, 0, 0, {L"Disable", L"Enable", L"Disable"}},
        {"language 10", 0x3085, 0, 0, 0, 0, 0, 10, {L"Finnish", L"Enable"}},
        {"language 11 refused", 0x3085, 0, 0, 0, 0, 0, 11, {L"", L"Enable"}},
        {"pattern 15 reads as English", 0x3085, 0, 0, 0, 0, 0, 15, {L"English", L"Enable"}},
        {"music mix greys HD rows", 0x3052, 0, 0, 0, 1, 1, 0, {L"Disable", L"~Enable", L"~Disable", L"English", L"Enable"}},
        {"no music mix", 0x3052, 0, 0, 0, 0, 1, 0, {L"Disable", L"Enable", L"Disable", L"English", L"Enable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GridDevice d{c.model};
        // The flag fields are assigned after the record is built from the two words, so they apply
        // on top of whatever EditRecordOf set up.
        CDeviceRecord edit = EditRecordOf(d, {0, c.b2});
        edit.m_bVoicePrompt = c.prompt;
        edit.m_bNoiseControl = c.noise;
        edit.m_bFmStationGuide = c.fm;
        edit.m_bIntercomMusicMix = c.mix;
        edit.m_bHdVoice = c.hdVoice;
        // Cells come out in the row order checked above, e.g. 0x3085 gives Headset Language then
        // Voice Prompt.
        EXPECT_EQ(c.cells, CellsOf(BuildRows(d, edit)));
    }
}

}  // namespace
