// Grid rows of the 0x5590 to 0x5598 models.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using R = CDeviceRecord;

// The stored value is the position in this list, since the row built from it uses
// IndexTransform::Value: 0 selects DeviceLanguage<0> and 1 selects DeviceLanguage<23>.
constexpr TextFn kEnglishHindi[] = {DeviceLanguage<0>, DeviceLanguage<23>};

// The FM Station Guide row closes the lists of 0x5590 and 0x5592; capA 4 leaves it off.
constexpr RowDescription k5590[] = {kEqualizerB2Bits5To8, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                    kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kHeadsetLanguageB2,
                                    kVoicePromptFlag, kFmStationGuideFlag};
// This list is the 0x5590 list without its leading equalizer row, so its FM Station Guide row sits
// ninth instead of tenth.
constexpr RowDescription k5592[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix,
                                    kHdIntercomFlagByMix, kHeadsetLanguageB2, kVoicePromptFlag, kFmStationGuideFlag};
// This list has no headset-language row and no FM Station Guide row, so it is returned whole and
// capA does not shorten it.
constexpr RowDescription k5595[] = {kEqualizerB2Bits5To8, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                    kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoicePromptFlag};
// This list matches 0x5595 except for a two-choice headset-language row placed second, which is
// read and written through the two-language accessors.
constexpr RowDescription k5596[] = {
    kEqualizerB2Bits5To8,
    WithHelp(List(TableText<g_strHeadsetLanguage>, Items(kEnglishHindi),
                  Accessor<&R::GetTwoLanguageChoiceB2, &R::SetTwoLanguageChoiceB2>, IndexTransform::Value),
             help::kHeadsetLanguageAndCommands),
    kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoicePromptFlag};

}  // namespace

// Picks the row list by model and returns std::nullopt for any model not named in the switch.
FamilyRows RowsOf5590To5598(const GridContext& c)
{
    // The count handed to Rows cuts the final FM row. For example, 0x5590 with capA 4 gets 10 - 1
    // = 9 rows, and 0x5592 gets 9 - 1 = 8.
    const int dropFm = c.hidCapA == 4 ? 1 : 0;
    switch (c.model) {
    case 0x5590: case 0x5591: case 0x5593: case 0x5597: return Rows(k5590, 10 - dropFm);
    case 0x5592: case 0x5594: return Rows(k5592, 9 - dropFm);
    case 0x5595: case 0x5598: return Rows(k5595);
    case 0x5596: return Rows(k5596);
    }
    return std::nullopt;
}

}  // namespace settings
