// Grid rows of the 0x3132-0x3170 models and the codes that share them.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace catalogue {

// 0x3132 and 0x3134 explain Audio Boost with the equalizer, from 1.4 on by
// the maximum volume unless their own speakers are chosen; the others as it is.
HelpTopic OwnSpeakerAudioBoostHelp(const GridContext& c)
{
    // Any model other than 0x3132 and 0x3134 gets the plain Audio Boost help, whatever its speaker
    // type or firmware.
    if (c.model != 0x3132 && c.model != 0x3134) return help::kAudioBoost;
    // The equalizer help wins when bits 0 to 3 of B5 read 1 or the firmware is below 1.4. For
    // example, 0x3134 at 1.3 with type 5 gets the equalizer help, and at 1.4 with type 5 gets the
    // maximum-volume help.
    if (c.edit.GetSpeakerTypeB5Bits0To3() == 1 || c.device.CompareVersion(1, 4) < 0) return help::kAudioBoostWithEqualizer;
    return help::kAudioBoostMaxVolume;
}

}  // namespace catalogue

namespace {

using namespace catalogue;

// The second equalizer list's short help on the models of the oldest layout.
constexpr RowDescription kEqualizerPresetsShort =
    WithHelp(kEqualizer2B4, HelpAsIs(DeviceSettingPageText::GetHelpTextAudioEqualizerMusicPresetsShort, 270));

bool Is3132Or3134(int model) { return model == 0x3132 || model == 0x3134; }

Greying GreyBoostForMakerSpeakers(const GridContext& c)
{
    // These two models lift the greying again from 1.4 on.
    if (Is3132Or3134(c.model) && c.device.CompareVersion(1, 4) >= 0) return Greying::Enabled;
    // Other models, and 0x3132/0x3134 below 1.4, grey the row by speaker type alone: it is
    // disabled exactly when bits 0 to 3 of B5 read 8.
    return DisabledWhen(c.edit.GetSpeakerTypeB5Bits0To3() == 8);
}

// Decides whether the trailing mesh reach-out row is shown. 0x321c is in both sets, so it
// qualifies from 1.3. For example, 0x3210 at 1.5 gets false and at 2.2 gets true.
bool HasReachOut(const GridContext& c)
{
    const bool from13 = Is3132Or3134(c.model) || c.model == 0x321c;
    const bool from22 = c.model == 0x3210 || c.model == 0x3218 || c.model == 0x321c;
    return (from13 && c.device.CompareVersion(1, 3) >= 0) || (from22 && c.device.CompareVersion(2, 2) >= 0);
}

// The oldest layout; its language row's help differs between the models that share it.
template <const RowDescription& Language>
constexpr RowDescription kOldest[] = {Language, kEqualizerB4, kVoxPhoneB1, kVoxIntercomB1, kDuoflowB2,
                                      kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow, kVoicePromptB1,
                                      kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
                                      kOverlayVolumeManagementB2, kOverlaySensitivity};
constexpr RowDescription kOldestEqualizer2[] = {kHeadsetLanguageB4WithCommands, kEqualizerPresetsShort, kVoxPhoneB1,
                                                kVoxIntercomB1, kDuoflowB2, kHdIntercomB1ExcludingDuoflow,
                                                kHdVoiceB4ExcludingDuoflow, kVoicePromptB1, kSidetoneB1,
                                                kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
                                                kOverlayVolumeManagementB2, kOverlaySensitivity};
// The same rows as kOldest with the Cz/Pt language, plus the reach-out row last. Rows(k3170, 15)
// drops that row on firmware below 1.2.
constexpr RowDescription k3170[] = {kHeadsetLanguageCzPtB4, kEqualizerB4, kVoxPhoneB1, kVoxIntercomB1, kDuoflowB2,
                                    kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow, kVoicePromptB1,
                                    kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
                                    kOverlayVolumeManagementB2, kOverlaySensitivity, kMeshReachOutB5};
// Twenty rows, with the reach-out row last, so 19 + reachOut shows 19 or 20. The Audio Boost row
// takes its greying from GreyBoostForMakerSpeakers and its help from OwnSpeakerAudioBoostHelp.
constexpr RowDescription kPartnerSpeakerRows[] = {
    kHeadsetLanguageB4WithCommands, kPartnerMic, kPartnerSpeakers, kEqualizerBySpeakerType<9>,
    WithPickedHelp(Greyed(kAudioBoostB1, GreyBoostForMakerSpeakers), OwnSpeakerAudioBoostHelp), kVoxPhoneB1,
    kVoxIntercomB1, kDuoflowB2, kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow, kVoiceAssistantB5,
    kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
    kOverlayVolumeManagementB2, kOverlaySensitivity, kMeshReachOutB5};
// Eighteen rows ending in reach-out; Rows(k3148, 17) cuts that row for firmware below 1.2.
constexpr RowDescription k3148[] = {kUnitLanguageB4, kEqualizerB4, kAudioBoostB1, kVoxPhoneB1, kVoxIntercomB1,
                                    kDuoflowB2, kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow,
                                    kVoiceAssistantB5, kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1,
                                    kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity,
                                    kMeshReachOutB5};

// Firmware below 1.1 always gets the oldest layout, before hidCapC is read. After that, hidCapC 0
// to 7 picks the own-speaker rows and 8 to 15 the partner rows; each gains its last row only when
// HasReachOut holds.
GridRowList RowsOf3132Group(const GridContext& c)
{
    if (c.device.CompareVersion(1, 1) < 0) return Rows(kOldest<kHeadsetLanguageB4WithCommands>);
    const int reachOut = HasReachOut(c) ? 1 : 0;
    if (c.hidCapC >= 0 && c.hidCapC < 8) return Rows(kOwnSpeakerRows, 17 + reachOut);
    if (c.hidCapC >= 8 && c.hidCapC < 16) return Rows(kPartnerSpeakerRows, 19 + reachOut);
    // A hidCapC outside 0 to 15 yields an empty list. This is a present result for a known model,
    // unlike the std::nullopt that RowsOf3132Family returns for unknown models.
    return {};
}

}  // namespace

FamilyRows RowsOf3132Family(const GridContext& c)
{
    switch (c.model) {
    // These two models keep the oldest layout on every firmware, with the plain B4 language row.
    case 0x3162: case 0x3900: return Rows(kOldest<kHeadsetLanguageB4>);
    case 0x3132: case 0x3134: case 0x3210: case 0x3218: case 0x321c: return RowsOf3132Group(c);
    case 0x3156: case 0x3213: case 0x3240: return Rows(kOldestEqualizer2);
    case 0x3170: return Rows(k3170, c.device.CompareVersion(1, 2) >= 0 ? 16 : 15);
    case 0x3148: case 0x3154: return c.device.CompareVersion(1, 2) >= 0 ? Rows(k3148) : Rows(k3148, 17);
    }
    return std::nullopt;
}

}  // namespace settings
