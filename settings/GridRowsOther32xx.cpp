// Grid rows of the other 0x32xx models: one list per model code, 0x3232
// and 0x3233 with a trailing row from firmware 1.2.
#include "settings/GridRowCatalogue.h"
#include "settings/GridRows.h"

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

constexpr RowDescription k3215[] = {
    kHeadsetLanguageB4, Greyed(kAudioBoostB1, GreyWhileAccessoryBit),
    Check(TableText<g_strHdSpeakerAccessory>, kMakerSpeakerAccessory, Sense::EnableWhenSet),
    Greyed(kEqualizerB4, GreyWithoutAccessoryBit), kVoxPhoneB1, kVoxIntercomB1, kBtIntercomMusicMixB2,
    Greyed(kHdIntercomB1, GreyWhileBtMusicMix), kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1,
    kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity};
constexpr RowDescription k321b[] = {
    kEqualizerB2Bits5To8, kVoxPhoneFlag, kVoxIntercomFlag,
    WithHelp(List(TableText<g_strAudioSourcePriority>, Items(kIntercomMusic), Flag<&R::m_nAudioSourcePriority>,
                  IndexTransform::Value),
             help::kAudioSourcePriority),
    kHdVoiceFlag, kHdIntercomFlag, kHeadsetLanguageB2, kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag};
constexpr RowDescription k321d[] = {
    List(TableText<g_strHeadsetLanguage>, Items(kLanguages11CzPt), kLanguageB4, IndexTransform::Value),
    kEqualizerB4, kVoxPhoneB1, kVoxIntercomB1, kHdIntercomB1, kHdVoiceB4, kVoicePromptB1, kSidetoneB1,
    kFmStationGuideB1, kVoxSensitivity};
constexpr RowDescription k3221[] = {
    kHeadsetLanguageB4, kPartnerMic, kPartnerSpeakers, kEqualizerBySpeakerType<9>,
    Check(TableText<g_strAudioBoost>, Flag<&R::m_bAudioBoost>, Sense::EnableWhenClear), kVoxPhoneB1, kVoxIntercomB1,
    kBtIntercomMusicMixB2, kHdIntercomB1, kHdVoiceB4, kVoiceAssistantB5, kVoicePromptB1, kSidetoneB1, kNoiseControlB1,
    kFmStationGuideB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity};
constexpr RowDescription k3223[] = {
    kHeadsetLanguageB4, kPartnerSpeakers, kEqualizerBySpeakerType<9>, kAudioBoostB1, kVoxPhoneB1, kVoxIntercomB1,
    kBtIntercomMusicMixB2, kHdIntercomB1, kHdVoiceB4, kVoiceAssistantB5, kVoicePromptB1, kSidetoneB1, kNoiseControlB1,
    kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity, kMeshReachOutB5};
constexpr RowDescription k3260[] = {kHeadsetLanguageB4, kEqualizerB4, kVoxPhoneB1, kVoxIntercomB1, kHdIntercomB1, kHdVoiceB4,
                                    kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity,
                                    kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity};
// 0x3264 shows the first 17 rows; 0x3232 and 0x3233 add the last from 1.2.
constexpr RowDescription k3264[] = {kHeadsetLanguageB4, kEqualizer2B4, kAudioBoostB1, kVoxPhoneB1, kVoxIntercomB1,
                                    kBtIntercomMusicMixB2, kHdIntercomB1, kHdVoiceB4, kVoiceAssistantB5, kVoicePromptB1,
                                    kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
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
