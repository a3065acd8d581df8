// Grid rows of the 0x5424 to 0x5451, 0x6900 and 0x6910 models: the music-mix
// switch with the rows it greys, and a language list on all but 0x5426.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;

// k5424NoFm is k5424 without kFmStationGuideFlag. Both open with the unit-language row.
constexpr RowDescription k5424NoFm[] = {kUnitLanguageB2, kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag,
                                        kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                        kVoxSensitivityWordRow, kSmartVolumeWordRow, kVoicePromptFlag, kSidetoneFlag,
                                        kNoiseControlFlag};
constexpr RowDescription k5424[] = {kUnitLanguageB2, kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                    kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoxSensitivityWordRow,
                                    kSmartVolumeWordRow, kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag,
                                    kNoiseControlFlag};
// 0x5426's lists are 0x5424's lists with the leading kUnitLanguageB2 row removed, which gives
// 0x5426 no language row.
constexpr RowDescription k5426NoFm[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                        kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                        kVoxSensitivityWordRow, kSmartVolumeWordRow, kVoicePromptFlag, kSidetoneFlag,
                                        kNoiseControlFlag};
constexpr RowDescription k5426[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority,
                                    kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoxSensitivityWordRow,
                                    kSmartVolumeWordRow, kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag,
                                    kNoiseControlFlag};
// 0x5440 reads VOX sensitivity from B2 bits 9 to 11 instead of the whole-word row. It has no FM
// Station Guide row.
constexpr RowDescription k5440[] = {kHeadsetLanguageB2, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority,
                                    kHdVoiceFlagByMix, kHdIntercomFlagByMix, kSidetoneFlag, kVoxSensitivityB2Bits9To11,
                                    kVoicePromptFlag};
// 0x5441 moves the headset language row after HD intercom and adds the FM Station Guide row.
constexpr RowDescription k5441[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix,
                                    kHdIntercomFlagByMix, kHeadsetLanguageB2, kVoicePromptFlag, kFmStationGuideFlag,
                                    kSidetoneFlag, kVoxSensitivityB2Bits9To11};
// The FM Station Guide row closes the list; capA 4 leaves it off.
constexpr RowDescription k5442[] = {kEqualizerB2Bits5To8, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                    kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kHeadsetLanguageB2,
                                    kVoicePromptFlag, kFmStationGuideFlag};

}  // namespace

FamilyRows RowsOf5424To5451(const GridContext& c)
{
    // capA equal to 4 marks a unit without FM. Any other value keeps the FM rows.
    const bool noFm = c.hidCapA == 4;
    switch (c.model) {
    case 0x5424: case 0x5428: case 0x5430: case 0x5432: case 0x5434: return noFm ? Rows(k5424NoFm) : Rows(k5424);
    case 0x5426: return noFm ? Rows(k5426NoFm) : Rows(k5426);
    // 0x5440, 0x5443, 0x5441 and 0x5451 get a single list each, whatever capA is.
    case 0x5440: case 0x5443: return Rows(k5440);
    case 0x5441: case 0x5451: return Rows(k5441);
    // A count of 9 of k5442's 10 entries stops just before the closing FM Station Guide row.
    // Moving that row from the end would make capA 4 drop a different row.
    case 0x5442: case 0x5444: case 0x5445: case 0x6900: case 0x6910: return Rows(k5442, noFm ? 9 : 10);
    }
    // Models outside this family return std::nullopt.
    return std::nullopt;
}

}  // namespace settings
