// Grid rows of the 0x30xx and 0x40xx models: on/off settings in the
// record's plain flags, the voice-prompt language in B2.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;

// The help of 0x4023's music mix names music as its only source.
constexpr RowDescription kMusicOnlyMix = WithHelp(kMusicMixFlag, help::kIntercomMusicMixMusicOnly);

// kList3052 serves 0x3052, 0x3072 and 0x3082, and also 0x4023 when CompareVersion(2, 3) is
// negative. kList4023 is the same list with kMusicOnlyMix inserted second.
constexpr RowDescription kList3052[] = {kVoxPhoneFlag, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kHeadsetLanguageB2, kVoicePromptFlag};
constexpr RowDescription kList4023[] = {kVoxPhoneFlag, kMusicOnlyMix, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kHeadsetLanguageB2, kVoicePromptFlag};
constexpr RowDescription kList3085[] = {kHeadsetLanguageB2, kVoicePromptFlag};
constexpr RowDescription kList3080[] = {kUnitLanguageB2, kVoicePromptFlag, kSidetoneFlag};
constexpr RowDescription kList3070[] = {kUnitLanguageB2, kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag};
constexpr RowDescription kList4050[] = {kUnitLanguageB2};
constexpr RowDescription kList3030[] = {kVoicePromptFlag, kFmStationGuideFlag, kNoiseControlFlag};
constexpr RowDescription kList3032NoFm[] = {kVoicePromptFlag, kNoiseControlFlag};
constexpr RowDescription kList3050NoFm[] = {kVoicePromptFlag};
constexpr RowDescription kList3050[] = {kVoicePromptFlag, kFmStationGuideFlag};

GridRowList RowsOf3050(const GridContext& c)
{
    // When hidCapA is 4, the lists without kFmStationGuideFlag are taken. A negative
    // CompareVersion(1, 4) picks the lists that carry kNoiseControlFlag, which are shared with
    // 0x3030 and 0x3032.
    if (c.hidCapA == 4) return c.device.CompareVersion(1, 4) < 0 ? Rows(kList3032NoFm) : Rows(kList3050NoFm);
    return c.device.CompareVersion(1, 4) < 0 ? Rows(kList3030) : Rows(kList3050);
}

}  // namespace

// Codes are matched exactly, and several share one list. 0x3050 defers to the version and hidCapA
// checks in RowsOf3050.
FamilyRows RowsOf30xxFamily(const GridContext& c)
{
    switch (c.model) {
    case 0x3052: case 0x3072: case 0x3082: return Rows(kList3052);
    case 0x4023: return c.device.CompareVersion(2, 3) >= 0 ? Rows(kList4023) : Rows(kList3052);
    case 0x3085: return Rows(kList3085);
    case 0x3080: return Rows(kList3080);
    // With hidCapA 4, 0x3070 takes 0x3080's list, which has kSidetoneFlag but no
    // kFmStationGuideFlag.
    case 0x3070: return c.hidCapA == 4 ? Rows(kList3080) : Rows(kList3070);
    case 0x4050: return Rows(kList4050);
    case 0x3030: case 0x3060: case 0x3040: return Rows(kList3030);
    case 0x3032: return c.hidCapA == 4 ? Rows(kList3032NoFm) : Rows(kList3030);
    case 0x3050: return RowsOf3050(c);
    }
    // Any other code is not in this family; nullopt lets ChooseGridRows try the next family.
    return std::nullopt;
}

}  // namespace settings
