// Grid rows of the other 0x32xx models: one list per model code, 0x3232
// and 0x3233 with a trailing row from firmware 1.2.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using R = CDeviceRecord;

bool AccessoryBit(const CDeviceRecord& r) { return (r.m_basicSetting[3] >> 10) & 1; }
Greying GreyWhileAccessoryBit(const GridContext& c) { return DisabledWhen(AccessoryBit(c.edit)); }
Greying GreyWithoutAccessoryBit(const GridContext& c) { return DisabledWhen(!AccessoryBit(c.edit)); }
Greying GreyWhileBtMusicMix(const GridContext& c) { return DisabledWhen((c.edit.m_basicSetting[1] >> 11) & 1); }

// 0x3215 shows its accessory from the speaker-type nibble: stored 8 is on;
// Enable stores 8 and Disable 10 through the record's choice setter.
constexpr SettingAccess kMakerSpeakerAccessory{
    [](const CDeviceRecord& r) -> int { return r.GetSpeakerTypeB5Bits0To3() == 8; },
    [](CDeviceRecord& r, int on) { r.SetSpeakerTypeB5Bits0To3(on ? 0 : 2); }};
// The build greys Audio Boost and the equalizer by B4 bit 10; the
// accessory's click greys them by what the accessory row now shows.
Greying GreyWhileMakerAccessory(const GridContext& c) { return DisabledWhen(kMakerSpeakerAccessory.read(c.edit)); }
Greying GreyWithoutMakerAccessory(const GridContext& c) { return DisabledWhen(!kMakerSpeakerAccessory.read(c.edit)); }

// Without an HD Voice row, switching Duoflow on switches HD Intercom off only.
void DuoflowSwitchesHdIntercomOff(CDeviceRecord& edit, int on)
{
    if (on) WordBit<1, 11>.write(edit, 0);
}

// The accessory takes Audio Boost out of use: switching it on switches Audio Boost off.
void AccessorySwitchesAudioBoostOff(CDeviceRecord& edit, int on)
{
    if (on) WordBit<1, 10>.write(edit, 1);
}

constexpr RowDescription k3215[] = {
    kHeadsetLanguageB4, GreyedAfterClick(Greyed(kAudioBoostB1, GreyWhileAccessoryBit), GreyWhileMakerAccessory),
    GreysOthersOnClick(WithEffect(WithHelp(Check(TableText<g_strHdSpeakerAccessory>, kMakerSpeakerAccessory,
                                                 Sense::EnableWhenSet),
                                           help::kHdSpeakerAccessory),
                                  AccessorySwitchesAudioBoostOff)),
    WithPickedHelp(GreyedAfterClick(Greyed(kEqualizerB4, GreyWithoutAccessoryBit), GreyWithoutMakerAccessory),
                   EqualizerHelpForSpeakerType<9>),
    kVoxPhoneB1,
    kVoxIntercomB1, Exclusive(kBtIntercomMusicMixB2, DuoflowSwitchesHdIntercomOff),
    Greyed(kHdIntercomB1ExcludingDuoflow, GreyWhileBtMusicMix), kVoicePromptB1, kSidetoneB1, kNoiseControlB1,
    kFmStationGuideB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity};
constexpr RowDescription k321b[] = {
    kEqualizerB2Bits5To8, kVoxPhoneFlag, kVoxIntercomFlag,
    WithHelp(List(TableText<g_strAudioSourcePriority>, Items(kIntercomMusic), Flag<&R::m_nAudioSourcePriority>,
                  IndexTransform::Value),
             help::kAudioSourcePriority),
    kHdVoiceFlag, kHdIntercomFlag, kHeadsetLanguageB2, kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag};
// 0x321d has no Duoflow row and no exclusion.
constexpr RowDescription k321d[] = {kHeadsetLanguageCzPtB4, kEqualizerB4, kVoxPhoneB1, kVoxIntercomB1, kHdIntercomB1,
                                    kHdVoiceB4, kVoicePromptB1, kSidetoneB1, kFmStationGuideB1, kVoxSensitivity};
// 0x3221 keeps Audio Boost in B1 bit 10 like its kin: the settings item
// carries that bit, so a change there survives a save.
constexpr RowDescription k3221[] = {
    kHeadsetLanguageB4WithCommands, kPartnerMic, kPartnerSpeakers, kEqualizerBySpeakerType<9>, kAudioBoostB1,
    kVoxPhoneB1, kVoxIntercomB1, kDuoflowB2, kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow,
    kVoiceAssistantB5, kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
    kOverlayVolumeManagementB2, kOverlaySensitivity};
constexpr RowDescription k3223[] = {
    kHeadsetLanguageB4WithCommands, kPartnerSpeakers, kEqualizerBySpeakerType<9>, kAudioBoostB1, kVoxPhoneB1,
    kVoxIntercomB1, kDuoflowB2, kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow, kVoiceAssistantB5,
    kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2,
    kOverlaySensitivity, kMeshReachOutB5};
// 0x3260 shows no Duoflow row, yet its HD rows switch the bit off.
constexpr RowDescription k3260[] = {kHeadsetLanguageB4, kEqualizerB4, kVoxPhoneB1, kVoxIntercomB1,
                                    kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow, kVoicePromptB1,
                                    kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
                                    kOverlayVolumeManagementB2, kOverlaySensitivity};
// 0x3264 shows the first 17 rows; 0x3232 and 0x3233 add the last from 1.2.
constexpr RowDescription k3264[] = {kHeadsetLanguageB4WithCommands, kEqualizer2B4, kAudioBoostB1, kVoxPhoneB1,
                                    kVoxIntercomB1, kDuoflowB2, kHdIntercomB1ExcludingDuoflow,
                                    kHdVoiceB4ExcludingDuoflow, kVoiceAssistantB5, kVoicePromptB1, kSidetoneB1,
                                    kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
                                    kOverlayVolumeManagementB2, kOverlaySensitivity, kMeshReachOutB5};

}  // namespace

FamilyRows RowsOfOther32xx(const GridContext& c)
{
    switch (c.model) {
    case 0x3215: return Rows(k3215);
    case 0x321b: return Rows(k321b);
    case 0x321d: return Rows(k321d);
    case 0x3221: return Rows(k3221);
    case 0x3223: return Rows(k3223);
    case 0x3232: case 0x3233: return Rows(k3264, c.device.CompareVersion(1, 2) < 0 ? 17 : 18);
    case 0x3260: return Rows(k3260);
    case 0x3264: return Rows(k3264, 17);
    }
    return std::nullopt;
}

}  // namespace settings
