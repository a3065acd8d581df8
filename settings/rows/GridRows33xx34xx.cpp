// Grid rows of the 0x33xx and 0x34xx models.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;

// Fourteen entries. DeviceLanguage<12> to <15> are skipped, so list positions 12 and 13 hold
// DeviceLanguage<16> and DeviceLanguage<17>.
constexpr TextFn kLanguages14[] = {DeviceLanguage<0>, DeviceLanguage<1>, DeviceLanguage<2>, DeviceLanguage<3>,
                                          DeviceLanguage<4>, DeviceLanguage<5>, DeviceLanguage<6>, DeviceLanguage<7>,
                                          DeviceLanguage<8>, DeviceLanguage<9>, DeviceLanguage<10>, DeviceLanguage<11>,
                                          DeviceLanguage<16>, DeviceLanguage<17>};

// Greys the row while bit 13 of m_basicSetting[1] is clear.
Greying GreyWithoutAccessory(const GridContext& c) { return DisabledWhen(!((c.edit.m_basicSetting[1] >> 13) & 1)); }

// Shared by k3340 and k3341, so their equalizer follows the same bit whether or not the grid shows
// the accessory row.
constexpr RowDescription kEqualizerOfB2ByAccessory = Greyed(kEqualizerB2Bits5To8, GreyWithoutAccessory);
// A check box on bit 13 of word 2, ticked while the bit is set.
constexpr RowDescription kAccessoryB2 =
    WithHelp(Check(TableText<g_strHdSpeakerAccessory>, WordBit<2, 13>, Sense::EnableWhenSet), help::kHdSpeakerAccessory);
// The same kind of check box on bit 12 of word 2.
constexpr RowDescription kAdvancedB2 =
    WithHelp(Check(TableText<g_strAdvancedFeatures>, WordBit<2, 12>, Sense::EnableWhenSet), help::kAdvancedFeatures);
// The items come from UnitLanguagesOfVariant, so the choices depend on the context. The stored B4
// value is used directly as the list index.
constexpr RowDescription kVariantLanguageB4 =
    WithHelp(PickedList(TableText<g_strUnitLanguage>, UnitLanguagesOfVariant, kLanguageB4, IndexTransform::Value),
             help::kUnitLanguage);
// Like kVariantLanguageB4, but the value is stored in B2.
constexpr RowDescription kVariantLanguageB2 =
    WithHelp(PickedList(TableText<g_strUnitLanguage>, UnitLanguagesOfVariant, kLanguageB2, IndexTransform::Value),
             help::kUnitLanguage);
// 0x3341 explains its unit language as the headset language and its commands.
constexpr RowDescription kVariantLanguageWithCommandsB2 = WithHelp(kVariantLanguageB2, help::kHeadsetLanguageAndCommands);
// A fixed list of the fourteen kLanguages14 entries, stored in B2 with index equal to value. k3350
// and k3370 use it from 3.1, and k3410 always does.
constexpr RowDescription kLanguage14 = WithHelp(
    List(TableText<g_strHeadsetLanguage>, Items(kLanguages14), kLanguageB2, IndexTransform::Value), help::kHeadsetLanguageAndCommands);

// Eleven flag-style rows; 0x3300 has no firmware-dependent variant.
constexpr RowDescription k3300[] = {kUnitLanguageB2, kEqualizerB2Bits5To8, kVoxPhoneFlag, kVoxIntercomFlag,
                                    kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                    kVoicePromptFlag, kSidetoneFlag, kNoiseControlFlag};
// 0x3310, 0x3320 and 0x3330 are clicked like the 0x32xx headsets, with two rows of their own.
constexpr RowDescription k3310[] = {kVariantLanguageB4, kAccessoryB2, Greyed(kEqualizerB4, GreyWithoutAccessory),
                                    kVoxPhoneB1, kVoxIntercomB1, kDuoflowB2, kHdIntercomB1ExcludingDuoflow,
                                    kHdVoiceB4ExcludingDuoflow, kVoicePromptB1, kSidetoneB1, kNoiseControlB1,
                                    kFmStationGuideB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2,
                                    kOverlaySensitivity, kAdvancedB2};
// Like k3310 but without the accessory row, and its equalizer is never greyed.
constexpr RowDescription k3320[] = {kVariantLanguageB4, kEqualizerB4, kVoxPhoneB1, kVoxIntercomB1, kDuoflowB2,
                                    kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow, kVoicePromptB1,
                                    kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
                                    kOverlayVolumeManagementB2, kOverlaySensitivity, kAdvancedB2};
// Shared by 0x3340, 0x3420 and 0x3430. The language row comes ninth, after the HD rows.
constexpr RowDescription k3340[] = {kAccessoryB2, kEqualizerOfB2ByAccessory, kVoxPhoneFlag, kVoxIntercomFlag,
                                    kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                    kVariantLanguageB2, kVoicePromptFlag, kAdvancedB2};
// 0x3341 greys its equalizer by the accessory bit it shows no row for: the
// device's own state decides.
constexpr RowDescription k3341[] = {kEqualizerOfB2ByAccessory, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                    kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                    kVariantLanguageWithCommandsB2, kVoicePromptFlag, kAdvancedB2};
// Before 3.1, 0x3350 and 0x3360 show the B2 headset language and lack the sidetone and VOX
// sensitivity rows.
constexpr RowDescription k3350Below31[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority,
                                           kHdVoiceFlagByMix, kHdIntercomFlagByMix, kHeadsetLanguageB2,
                                           kVoicePromptFlag};
// From 3.1 the language list becomes the fixed fourteen-entry one, and sidetone and VOX
// sensitivity are added.
constexpr RowDescription k3350[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix,
                                    kHdIntercomFlagByMix, kLanguage14, kVoicePromptFlag, kSidetoneFlag,
                                    kVoxSensitivityB2Bits9To11};
// Like k3350Below31 with the FM station guide flag at the end.
constexpr RowDescription k3370Below31[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority,
                                           kHdVoiceFlagByMix, kHdIntercomFlagByMix, kHeadsetLanguageB2,
                                           kVoicePromptFlag, kFmStationGuideFlag};
// Like k3350 with the FM station guide flag placed after the voice prompt.
constexpr RowDescription k3370[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix,
                                    kHdIntercomFlagByMix, kLanguage14, kVoicePromptFlag, kFmStationGuideFlag,
                                    kSidetoneFlag, kVoxSensitivityB2Bits9To11};
// 0x3380 keeps the B2 headset language on every firmware but already has sidetone and VOX
// sensitivity.
constexpr RowDescription k3380[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix,
                                    kHdIntercomFlagByMix, kHeadsetLanguageB2, kVoicePromptFlag, kSidetoneFlag,
                                    kVoxSensitivityB2Bits9To11};
// 0x3400 greys its HD rows by the music-mix flag it shows no row for.
constexpr RowDescription k3400[] = {kEqualizerB2Bits5To8, kVoxPhoneFlag, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                    kHeadsetLanguageB2, kVoicePromptFlag};
// The same rows as k3370, with the B2 equalizer appended last.
constexpr RowDescription k3410[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix,
                                    kHdIntercomFlagByMix, kLanguage14, kVoicePromptFlag, kFmStationGuideFlag,
                                    kSidetoneFlag, kVoxSensitivityB2Bits9To11, kEqualizerB2Bits5To8};

}  // namespace

FamilyRows RowsOf33xx34xx(const GridContext& c)
{
    // Evaluated for every model, but read only by 0x3350, 0x3360 and 0x3370.
    const bool from31 = c.device.CompareVersion(3, 1) >= 0;
    switch (c.model) {
    case 0x3300: return Rows(k3300);
    // 0x3330 shares 0x3310's rows, including the accessory-greyed equalizer.
    case 0x3310: case 0x3330: return Rows(k3310);
    case 0x3320: return Rows(k3320);
    case 0x3340: case 0x3420: case 0x3430: return Rows(k3340);
    case 0x3341: return Rows(k3341);
    case 0x3350: case 0x3360: return from31 ? Rows(k3350) : Rows(k3350Below31);
    case 0x3370: return from31 ? Rows(k3370) : Rows(k3370Below31);
    case 0x3380: return Rows(k3380);
    case 0x3400: return Rows(k3400);
    case 0x3410: return Rows(k3410);
    }
    // Codes outside this family get std::nullopt.
    return std::nullopt;
}

}  // namespace settings
