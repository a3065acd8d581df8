/*
 * Pairs setting-word rows of the shared catalogue with their help topics under one namespace, so a
 * model's row list can name a single constant for a row and its help. Each row here is WithHelp
 * applied to one catalogue row and one help topic: the catalogue row supplies the setting and the
 * topic supplies the help. Two entries are bare topics rather than rows.
 */
#pragma once
// The setting-word rows of the 0x31xx headsets and the 0x3800 unit with the
// help box each row's "?" opens, in its usual form and height.
#include "settings/GridRowCatalogue.h"
#include "settings/GridHelpTopics.h"

namespace settings::bithelp {

inline constexpr RowDescription kUnitLanguage = WithHelp(catalogue::kUnitLanguageB4, help::kUnitLanguage);
inline constexpr RowDescription kAudioBoost =
    WithHelp(catalogue::kAudioBoostB1, help::kAudioBoost);
inline constexpr RowDescription kVoxPhone = WithHelp(catalogue::kVoxPhoneB1, help::kVoxPhone);
inline constexpr RowDescription kVoxIntercom = WithHelp(
    catalogue::kVoxIntercomB1, help::kVoxIntercom);
inline constexpr RowDescription kBtIntercomMusicMix =
    WithHelp(catalogue::kBtIntercomMusicMixB2, help::kBtIntercomMusicMix);
inline constexpr RowDescription kHdIntercom =
    WithHelp(catalogue::kHdIntercomB1, help::kHdIntercom);
inline constexpr RowDescription kVoicePrompt = WithHelp(catalogue::kVoicePromptB1, help::kVoicePrompt);
inline constexpr RowDescription kHighQualityA2dp =
    WithHelp(catalogue::kHighQualityA2dpB1, help::kHighQualityA2dp);
inline constexpr RowDescription kSidetone = WithHelp(catalogue::kSidetoneB1, help::kSidetone);
inline constexpr RowDescription kNoiseControl =
    WithHelp(catalogue::kNoiseControlB1, help::kNoiseControl);
inline constexpr RowDescription kFmStationGuide =
    WithHelp(catalogue::kFmStationGuideB1, help::kFmStationGuide);
inline constexpr RowDescription kGuestMode = WithHelp(catalogue::kGuestModeB1, help::kGuestMode);
inline constexpr RowDescription kVoxSensitivity =
    WithHelp(catalogue::kVoxSensitivity, help::kVoxSensitivity);
inline constexpr RowDescription kSmartVolume = WithHelp(catalogue::kSmartVolume, help::kSmartVolumeControl);
// Named on its own so the same topic can be attached to another row; the row below takes its help
// from it.
inline constexpr HelpTopic kOverlayVolumeHelp = help::kOverlayVolumeManagement;
inline constexpr RowDescription kOverlayVolumeManagement = WithHelp(catalogue::kOverlayVolumeManagementB2, kOverlayVolumeHelp);
inline constexpr RowDescription kOverlaySensitivity =
    WithHelp(catalogue::kOverlaySensitivity, help::kOverlaySensitivityMusicFmGps);
inline constexpr RowDescription kVoiceCommand = WithHelp(catalogue::kVoiceCommandB2, help::kVoiceCommand);
// Only a topic: no row in this header carries it.
inline constexpr HelpTopic kReachOutHelp = help::kMeshReachOut;

}  // namespace settings::bithelp
