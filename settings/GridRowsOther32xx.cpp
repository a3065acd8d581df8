// Grid rows of the other 0x32xx models: one list per model code, 0x3232
// and 0x3233 with a trailing row from firmware 1.2.
#include "settings/GridRowCatalogue32xx.h"
#include "settings/GridHelpTopics.h"
#include "settings/GridRows.h"

namespace settings {

namespace {

using namespace catalogue32xx;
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

// The accessory takes Audio Boost out of use: switching it on switches Audio Boost off.
void AccessorySwitchesAudioBoostOff(CDeviceRecord& edit, int on)
{
    if (on) WordBit<1, 10>.write(edit, 1);
}

constexpr RowDescription k3215[] = {
    kHeadsetLanguage, Greyed(kAudioBoost, GreyWhileAccessoryBit),
    WithEffect(WithHelp(Check(TableText<g_strHdSpeakerAccessory>, kMakerSpeakerAccessory, Sense::EnableWhenSet),
                        help::kHdSpeakerAccessory),
               AccessorySwitchesAudioBoostOff),
    WithPickedHelp(Greyed(kEqualizerB4, GreyWithoutAccessoryBit), EqualizerHelpForSpeakerType<9>), kVoxPhone,
    kVoxIntercom, WithHelp(Exclusive(kBtIntercomMusicMixB2, DuoflowSwitchesHdIntercomOff), kDuoflowHelp),
    Greyed(kHdIntercom, GreyWhileBtMusicMix), kVoicePrompt, kSidetone, kNoiseControl, kFmStationGuide,
    kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow};
constexpr RowDescription k321b[] = {
    kEqualizerB2Bits5To8, kVoxPhoneFlag, kVoxIntercomFlag,
    WithHelp(List(TableText<g_strAudioSourcePriority>, Items(kIntercomMusic), Flag<&R::m_nAudioSourcePriority>,
                  IndexTransform::Value),
             help::kAudioSourcePriority),
    kHdVoiceFlag, kHdIntercomFlag, kHeadsetLanguageB2, kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag};
// 0x321d has no Duoflow row and no exclusion.
constexpr RowDescription k321d[] = {kLanguageCzPtCommands, kEqualizerRow, kVoxPhone, kVoxIntercom, kHdIntercomPlain,
                                    kHdVoicePlain, kVoicePrompt, kSidetone, kFmStationGuide, kVoxSensitivityRow};
// 0x3221 keeps Audio Boost in B1 bit 10 like its kin: the settings item
// carries that bit, so a change there survives a save.
constexpr RowDescription k3221[] = {
    kHeadsetLanguageCommands, kPartnerMicRow, kPartnerSpeakersRow, kEqualizerForSpeakerType<9>, kAudioBoost, kVoxPhone,
    kVoxIntercom, kDuoflow, kHdIntercom, kHdVoice, kVoiceAssistant, kVoicePrompt, kSidetone, kNoiseControl,
    kFmStationGuide, kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow};
constexpr RowDescription k3223[] = {
    kHeadsetLanguageCommands, kPartnerSpeakersRow, kEqualizerForSpeakerType<9>, kAudioBoost, kVoxPhone, kVoxIntercom,
    kDuoflow, kHdIntercom, kHdVoice, kVoiceAssistant, kVoicePrompt, kSidetone, kNoiseControl, kVoxSensitivityRow,
    kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow, kReachOut};
// 0x3260 shows no Duoflow row, yet its HD rows switch the bit off.
constexpr RowDescription k3260[] = {kHeadsetLanguage, kEqualizerRow, kVoxPhone, kVoxIntercom, kHdIntercom, kHdVoice,
                                    kVoicePrompt, kSidetone, kNoiseControl, kFmStationGuide, kVoxSensitivityRow,
                                    kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow};
// 0x3264 shows the first 17 rows; 0x3232 and 0x3233 add the last from 1.2.
constexpr RowDescription k3264[] = {kHeadsetLanguageCommands, kEqualizerPresets, kAudioBoost, kVoxPhone, kVoxIntercom,
                                    kDuoflow, kHdIntercom, kHdVoice, kVoiceAssistant, kVoicePrompt, kSidetone,
                                    kNoiseControl, kFmStationGuide, kVoxSensitivityRow, kSmartVolumeRow,
                                    kVolumeManagement, kOverlaySensitivityRow, kReachOut};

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
