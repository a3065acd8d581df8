#pragma once
// The rows of the 0x32xx headsets and their kin as a click meets them: the
// help box each "?" opens, and the Bluetooth Intercom Duoflow™ exclusion
// (switching Duoflow on switches HD Intercom and HD Voice off, switching
// either of those on switches Duoflow off, and the grid is built anew).
#include "settings/GridHelpTopics.h"
#include "settings/GridRowCatalogue.h"
#include "text/SettingHelpTexts.h"

namespace settings::catalogue32xx {

using namespace catalogue;
using namespace DeviceSettingPageText;

inline constexpr HelpTopic kHeadsetLanguageHelp = help::kHeadsetLanguage;
inline constexpr HelpTopic kHeadsetLanguageCommandsHelp = help::kHeadsetLanguageAndCommands;
inline constexpr HelpTopic kEqualizerHelp = help::kAudioEqualizer;
inline constexpr HelpTopic kAudioBoostHelp = help::kAudioBoost;
inline constexpr HelpTopic kAudioBoostMaxVolumeHelp = HelpAsIs(GetHelpTextAudioBoostMaxVolume, 150);
inline constexpr HelpTopic kAudioBoostWithEqualizerHelp = HelpAsIs(GetHelpTextAudioBoostWithEqualizer, 150);

// The music presets are explained while the chosen speakers are the ones
// whose equalizer offers them.
template <int SpeakerType>
HelpTopic EqualizerHelpForSpeakerType(const GridContext& c)
{
    const bool presets = c.edit.GetSpeakerTypeB5Bits0To3() == SpeakerType;
    return HelpAsIs(presets ? GetHelpTextAudioEqualizerMusicPresets : GetHelpTextAudioEqualizer, 310);
}

// Duoflow on: HD Intercom and HD Voice off.
inline void DuoflowSwitchesHdOff(CDeviceRecord& edit, int on)
{
    if (!on) return;
    WordBit<1, 11>.write(edit, 0);
    WordBit<4, 10>.write(edit, 0);
}
// For units without an HD Voice row: Duoflow on switches HD Intercom off only.
inline void DuoflowSwitchesHdIntercomOff(CDeviceRecord& edit, int on)
{
    if (on) WordBit<1, 11>.write(edit, 0);
}
inline void HdSwitchesDuoflowOff(CDeviceRecord& edit, int on)
{
    if (on) WordBit<2, 11>.write(edit, 0);
}

inline constexpr RowDescription kHeadsetLanguage = WithHelp(kHeadsetLanguageB4, kHeadsetLanguageHelp);
inline constexpr RowDescription kHeadsetLanguageCommands = WithHelp(kHeadsetLanguageB4, kHeadsetLanguageCommandsHelp);
inline constexpr RowDescription kLanguageCzPtCommands = WithHelp(
    List(TableText<g_strHeadsetLanguage>, Items(kLanguages11CzPt), kLanguageB4, IndexTransform::Value),
    kHeadsetLanguageCommandsHelp);
inline constexpr RowDescription kUnitLanguage = WithHelp(kUnitLanguageB4, help::kUnitLanguage);
inline constexpr RowDescription kEqualizerRow = WithHelp(kEqualizerB4, kEqualizerHelp);
inline constexpr RowDescription kEqualizerPresets = WithHelp(kEqualizer2B4, HelpAsIs(GetHelpTextAudioEqualizerMusicPresets, 310));
inline constexpr RowDescription kEqualizerPresetsShort =
    WithHelp(kEqualizer2B4, HelpAsIs(GetHelpTextAudioEqualizerMusicPresetsShort, 270));
template <int SpeakerType>
constexpr RowDescription kEqualizerForSpeakerType =
    WithPickedHelp(kEqualizerBySpeakerType<SpeakerType>, EqualizerHelpForSpeakerType<SpeakerType>);
inline constexpr RowDescription kAudioBoost = WithHelp(kAudioBoostB1, kAudioBoostHelp);
inline constexpr RowDescription kVoxPhone = WithHelp(kVoxPhoneB1, help::kVoxPhone);
inline constexpr RowDescription kVoxIntercom = WithHelp(
    kVoxIntercomB1, help::kVoxIntercom);
inline constexpr HelpTopic kDuoflowHelp = help::kBtIntercomMusicMix;
inline constexpr RowDescription kDuoflow = WithHelp(Exclusive(kBtIntercomMusicMixB2, DuoflowSwitchesHdOff), kDuoflowHelp);
inline constexpr HelpTopic kHdIntercomHelp = help::kHdIntercom;
inline constexpr RowDescription kHdIntercomPlain = WithHelp(kHdIntercomB1, kHdIntercomHelp);
inline constexpr RowDescription kHdIntercom = Exclusive(kHdIntercomPlain, HdSwitchesDuoflowOff);
inline constexpr RowDescription kHdVoicePlain = WithHelp(kHdVoiceB4, help::kHdVoice);
inline constexpr RowDescription kHdVoice = Exclusive(kHdVoicePlain, HdSwitchesDuoflowOff);
inline constexpr RowDescription kVoiceAssistant = WithHelp(kVoiceAssistantB5, HelpAsIs(GetHelpTextVoiceAssistant, 240));
inline constexpr RowDescription kVoicePrompt = WithHelp(kVoicePromptB1, help::kVoicePrompt);
inline constexpr RowDescription kSidetone = WithHelp(kSidetoneB1, help::kSidetone);
inline constexpr RowDescription kNoiseControl =
    WithHelp(kNoiseControlB1, help::kNoiseControl);
inline constexpr RowDescription kFmStationGuide = WithHelp(kFmStationGuideB1, help::kFmStationGuide);
inline constexpr RowDescription kVoxSensitivityRow = WithHelp(kVoxSensitivity, help::kVoxSensitivity);
inline constexpr RowDescription kSmartVolumeRow = WithHelp(kSmartVolume, help::kSmartVolumeControl);
inline constexpr RowDescription kVolumeManagement =
    WithHelp(kOverlayVolumeManagementB2, help::kOverlayVolumeManagement);
inline constexpr RowDescription kOverlaySensitivityRow =
    WithHelp(kOverlaySensitivity, help::kOverlaySensitivityMusicFmGps);
inline constexpr RowDescription kReachOut = WithHelp(kMeshReachOutB5, help::kMeshReachOut);
inline constexpr RowDescription kPartnerMicRow = WithHelp(kPartnerMic, HelpAsIs(GetHelpTextPartnerMic, 150));
inline constexpr RowDescription kPartnerSpeakersRow = WithHelp(kPartnerSpeakers, HelpAsIs(GetHelpTextSpeakers, 180));

// The rows of the units without partner speakers, from the 0x3132 group on;
// the Audio Boost help is the group's own.
HelpTopic OwnSpeakerAudioBoostHelp(const GridContext& c);
inline constexpr RowDescription kOwnSpeakerRows[] = {
    kHeadsetLanguageCommands, kEqualizerForSpeakerType<1>, WithPickedHelp(kAudioBoost, OwnSpeakerAudioBoostHelp),
    kVoxPhone, kVoxIntercom, kDuoflow, kHdIntercom, kHdVoice, kVoiceAssistant, kVoicePrompt, kSidetone, kNoiseControl,
    kFmStationGuide, kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow, kReachOut};

}  // namespace settings::catalogue32xx
