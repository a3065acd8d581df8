/*
 * Names each help topic of the settings grid once, as an inline constexpr HelpTopic that pairs a
 * help-text getter with the height of its box. HelpAsIs topics take only those two, while
 * HelpNamed topics also carry one or more table texts that fill the text's placeholders. Being
 * inline constexpr in a header, each topic is one compile-time value that every includer shares.
 * The grid's row descriptions attach these topics through WithHelp, so changing a height here
 * changes every row that uses the topic.
 */
#pragma once
// The help boxes of the settings grid's rows in their usual form: the text,
// what fills its placeholders and the box height. A row that shows a topic
// in another form or size says so where it is laid out.
#include "settings/rows/GridRowDescription.h"
#include "text/GlobalTextTables.h"
#include "text/SettingHelpTexts.h"

namespace settings::help {

using namespace DeviceSettingPageText;

inline constexpr HelpTopic kAdaptiveLight = HelpAsIs(GetHelpTextAdaptiveLight, 160);
inline constexpr HelpTopic kAdvancedFeatures = HelpAsIs(GetHelpTextAdvancedFeatures, 240);
// Audio Boost's text is filled with the table's Audio Boost name, the same TableText the
// catalogue's Audio Boost rows use as their label, so the help names the row as the grid shows it.
inline constexpr HelpTopic kAudioBoost = HelpNamed(GetHelpTextAudioBoost, 150, TableText<g_strAudioBoost>);
inline constexpr HelpTopic kAudioBoostMaxVolume = HelpAsIs(GetHelpTextAudioBoostMaxVolume, 150);
inline constexpr HelpTopic kAudioBoostWithEqualizer = HelpAsIs(GetHelpTextAudioBoostWithEqualizer, 150);
// The music-presets form gets a taller box than the plain equalizer help, 310 against 270.
inline constexpr HelpTopic kAudioEqualizer = HelpAsIs(GetHelpTextAudioEqualizer, 270);
inline constexpr HelpTopic kAudioEqualizerMusicPresets = HelpAsIs(GetHelpTextAudioEqualizerMusicPresets, 310);
inline constexpr HelpTopic kAudioSourcePriority = HelpAsIs(GetHelpTextAudioSourcePriority, 230);
inline constexpr HelpTopic kAutoOff = HelpAsIs(GetHelpTextAutoOff, 180);
inline constexpr HelpTopic kAutoOnOff = HelpAsIs(GetHelpTextAutoOnOff, 180);
inline constexpr HelpTopic kAutomaticPowerOff = HelpAsIs(GetHelpTextAutomaticPowerOff, 180);
inline constexpr HelpTopic kEssConfiguration = HelpAsIs(GetHelpTextEssConfiguration, 200);
inline constexpr HelpTopic kEssSensitivity = HelpAsIs(GetHelpTextEssSensitivity, 200);
inline constexpr HelpTopic kFmStationGuide = HelpAsIs(GetHelpTextFmStationGuide, 190);
// HD Intercom and Noise Control are filled with their own table names, as Audio Boost is.
inline constexpr HelpTopic kHdIntercom = HelpNamed(GetHelpTextHdIntercom, 160, TableText<g_strHdIntercom>);
inline constexpr HelpTopic kHdSpeakerAccessory = HelpAsIs(GetHelpTextHdSpeakerAccessory, 180);
inline constexpr HelpTopic kHdVoice = HelpAsIs(GetHelpTextHdVoice, 160);
inline constexpr HelpTopic kHeadsetLanguage = HelpAsIs(GetHelpTextHeadsetLanguage, 180);
inline constexpr HelpTopic kHeadsetLanguageAndCommands = HelpAsIs(GetHelpTextHeadsetLanguageAndCommands, 180);
inline constexpr HelpTopic kHighQualityA2dp = HelpAsIs(GetHelpTextHighQualityA2dp, 160);
// The three music-mix forms differ in box height: the basic one is 260, and the FM/GPS and
// music-only ones are 280.
inline constexpr HelpTopic kIntercomMusicMixBasic = HelpAsIs(GetHelpTextIntercomMusicMixBasic, 260);
inline constexpr HelpTopic kIntercomMusicMixFmGps = HelpAsIs(GetHelpTextIntercomMusicMixFmGps, 280);
inline constexpr HelpTopic kIntercomMusicMixMusicOnly = HelpAsIs(GetHelpTextIntercomMusicMixMusicOnly, 280);
inline constexpr HelpTopic kLanguage = HelpAsIs(GetHelpTextLanguage, 180);
// Both mesh topics share a box height of 240.
inline constexpr HelpTopic kMeshIntercomVoxSensitivity = HelpAsIs(GetHelpTextMeshIntercomVoxSensitivity, 240);
inline constexpr HelpTopic kMeshReachOut = HelpAsIs(GetHelpTextMeshReachOut, 240);
inline constexpr HelpTopic kNoiseControl = HelpNamed(GetHelpTextNoiseControl, 160, TableText<g_strNoiseControl>);
// Both overlay sensitivity forms use 240, and both overlay volume management forms use 220.
inline constexpr HelpTopic kOverlaySensitivityMusic = HelpAsIs(GetHelpTextOverlaySensitivityMusic, 240);
inline constexpr HelpTopic kOverlaySensitivityMusicFmGps = HelpAsIs(GetHelpTextOverlaySensitivityMusicFmGps, 240);
inline constexpr HelpTopic kOverlayVolumeManagement = HelpAsIs(GetHelpTextOverlayVolumeManagement, 220);
inline constexpr HelpTopic kOverlayVolumeManagementMusic = HelpAsIs(GetHelpTextOverlayVolumeManagementMusic, 220);
inline constexpr HelpTopic kPartnerMic = HelpAsIs(GetHelpTextPartnerMic, 150);
inline constexpr HelpTopic kSidetone = HelpAsIs(GetHelpTextSidetone, 160);
inline constexpr HelpTopic kSimpleMode = HelpAsIs(GetHelpTextSimpleMode, 180);
inline constexpr HelpTopic kSmartNaviSystem = HelpAsIs(GetHelpTextSmartNaviSystem, 180);
inline constexpr HelpTopic kSpeakers = HelpAsIs(GetHelpTextSpeakers, 180);
inline constexpr HelpTopic kUnitLanguage = HelpAsIs(GetHelpTextUnitLanguage, 180);
inline constexpr HelpTopic kVoiceAssistant = HelpAsIs(GetHelpTextVoiceAssistant, 240);
// At 130, Voice Prompt has the lowest box of all the topics.
inline constexpr HelpTopic kVoicePrompt = HelpAsIs(GetHelpTextVoicePrompt, 130);
// VOX Intercom is the only topic with two fillers; both of its placeholders take the same VOX
// Intercom table text.
inline constexpr HelpTopic kVoxIntercom =
    HelpNamed(GetHelpTextVoxIntercom, 230, TableText<g_strVoxIntercom>, TableText<g_strVoxIntercom>);
inline constexpr HelpTopic kVoxPhone = HelpAsIs(GetHelpTextVoxPhone, 150);
// All four VOX sensitivity forms share the box height 180, and only their texts differ.
inline constexpr HelpTopic kVoxSensitivity = HelpAsIs(GetHelpTextVoxSensitivity, 180);
inline constexpr HelpTopic kVoxSensitivityHighMediumLow = HelpAsIs(GetHelpTextVoxSensitivityHighMediumLow, 180);
inline constexpr HelpTopic kVoxSensitivityLevels = HelpAsIs(GetHelpTextVoxSensitivityLevels, 180);
inline constexpr HelpTopic kVoxSensitivityPhone = HelpAsIs(GetHelpTextVoxSensitivityPhone, 180);
// BT Intercom Music Mix shares the 280 height of the longer music-mix forms.
inline constexpr HelpTopic kBtIntercomMusicMix = HelpAsIs(GetHelpTextBtIntercomMusicMix, 280);
inline constexpr HelpTopic kGuestMode = HelpAsIs(GetHelpTextGuestMode, 260);
inline constexpr HelpTopic kSmartVolumeControl = HelpAsIs(GetHelpTextSmartVolumeControl, 170);
inline constexpr HelpTopic kVoiceCommand = HelpAsIs(GetHelpTextVoiceCommand, 180);

}  // namespace settings::help
