// The settings grid of the 0x5410 to 0x5420 models.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using Cells = std::vector<std::wstring>;

// Each case checks the row count and one name at a given index, so a row inserted or dropped
// earlier in the list shows up as a shifted index. "Exactly" marks the first firmware at which a
// row appears. 0x5412 honours capA only from 1.2, while 0x5418 honours it at any firmware, even
// 0.5.
TEST(GridRows5410, VariantFollowsModelFirmwareAndCapA) {
    struct Case { const char* what; GridDevice device; size_t count; size_t row; const wchar_t* name; };
    const Case cases[] = {
        {"0x5410 at 1.0", {0x5410, 1, 0}, 7, 4, L"VOX Sensitivity"},
        {"0x5410 at exactly 1.1 adds HD Voice", {0x5410, 1, 1}, 8, 4, L"HD Voice"},
        {"0x5410 at exactly 2.0", {0x5410, 2, 0}, 12, 11, L"Quietra™"},
        {"0x5412 at 1.0 has no HD Voice", {0x5412, 1, 0}, 12, 6, L"HD Intercom"},
        {"0x5412 at 1.1", {0x5412, 1, 1}, 13, 6, L"HD Voice"},
        {"0x5412 at 1.2, capA 4: no FM Station Guide", {0x5412, 1, 2, 0, 0, 4}, 12, 10, L"Sidetone"},
        {"0x5412 at 1.2, capA 3", {0x5412, 1, 2}, 13, 10, L"FM Station Guide"},
        {"0x5412 below 1.2 ignores capA", {0x5412, 1, 1, 0, 0, 4}, 13, 10, L"FM Station Guide"},
        {"0x5414 at 1.0", {0x5414, 1, 0}, 12, 9, L"FM Station Guide"},
        {"0x5414 at 1.1", {0x5414, 1, 1}, 13, 6, L"HD Voice"},
        {"0x5416 at 1.0: no overlay switch", {0x5416, 1, 0}, 11, 4, L"Audio Source Priority"},
        {"0x5416 at 1.1", {0x5416, 1, 1}, 12, 4, L"Velmix™"},
        {"0x5416 at 1.2", {0x5416, 1, 2}, 13, 6, L"HD Voice"},
        {"0x5418 capA 4 at any firmware", {0x5418, 0, 5, 0, 0, 4}, 12, 10, L"Sidetone"},
        {"0x5418 capA 3", {0x5418, 0, 5}, 13, 10, L"FM Station Guide"},
        {"0x5420", {0x5420, 9, 9}, 13, 12, L"Quietra™"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectCountAndName(c.device, c.count, c.row, c.name);
    }
}

// A null setup leaves the edit record as EditOf builds it. With the music mix set on 0x5410 at
// 2.0, source priority 1 reads "Music", and it and the two HD cells get a tilde. Smart volume word
// 3 reads "High" and VOX word 5 "Level 5", while smart volume 4 and VOX 6 leave their cells empty.
// 0x5416 at 1.0 has no overlay switch, so the same flags grey nothing there.
TEST(GridRows5410, WordsFlagsAndOverlayGreying) {
    struct Case { const char* what; GridDevice device; RecordSetup setup; Cells cells; };
    const Case cases[] = {
        {"zero record", {0x5410, 2, 0}, nullptr,
         {L"Enable", L"Disable", L"Disable", L"Disable", L"Disable", L"Intercom", L"Disable", L"Disable", L"", L"Enable",
          L"Disable", L"Enable"}},
        {"overlay on greys source and HD rows", {0x5410, 2, 0},
         [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; r.m_nAudioSourcePriority = 1; r.m_bHdVoice = 1; r.SetVoxSensitivityWord(5);
                                r.SetSmartVolumeWord(3); r.m_bAudioBoost = 1; },
         {L"Disable", L"High", L"Disable", L"Disable", L"Enable", L"~Music", L"~Enable", L"~Disable", L"Level 5", L"Enable",
          L"Disable", L"Enable"}},
        {"words out of range leave the cells empty", {0x5410, 1, 0},
         [](CDeviceRecord& r) { r.SetSmartVolumeWord(4); r.SetVoxSensitivityWord(6); },
         {L"Enable", L"", L"Disable", L"Disable", L"", L"Enable", L"Disable"}},
        {"0x5416 at 1.0 greys nothing", {0x5416, 1, 0},
         [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; r.m_bHdIntercom = 1; r.SetVoxSensitivityWord(1); },
         {L"Enable", L"Disable", L"Disable", L"Disable", L"Intercom", L"Enable", L"Level 1", L"Enable", L"Disable", L"Disable",
          L"Enable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.cells, CellsOf(BuildRows(c.device, EditOf(c.device, c.setup))));
    }
}

}  // namespace
