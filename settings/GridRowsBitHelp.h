#pragma once
// The setting-word rows of the 0x31xx headsets and the 0x3800 unit with the
// help box each row's "?" opens, in its usual form and height.
#include "settings/GridRowCatalogue.h"
#include "text/SettingHelpTexts.h"

namespace settings::bithelp {

namespace help = DeviceSettingPageText;

inline constexpr RowDescription kUnitLanguage = WithHelp(catalogue::kUnitLanguageB4, HelpAsIs(help::GetHelpTextUnitLanguage, 180));
inline constexpr RowDescription kAudioBoost =
    WithHelp(catalogue::kAudioBoostB1, HelpNamed(help::GetHelpTextAudioBoost, 150, TableText<g_strAudioBoost>));
inline constexpr RowDescription kVoxPhone = WithHelp(catalogue::kVoxPhoneB1, HelpAsIs(help::GetHelpTextVoxPhone, 150));
inline constexpr RowDescription kVoxIntercom = WithHelp(
    catalogue::kVoxIntercomB1, HelpNamed(help::GetHelpTextVoxIntercom, 230, TableText<g_strVoxIntercom>, TableText<g_strVoxIntercom>));
inline constexpr RowDescription kBtIntercomMusicMix =
    WithHelp(catalogue::kBtIntercomMusicMixB2, HelpAsIs(help::GetHelpTextBtIntercomMusicMix, 280));
inline constexpr RowDescription kHdIntercom =
    WithHelp(catalogue::kHdIntercomB1, HelpNamed(help::GetHelpTextHdIntercom, 160, TableText<g_strHdIntercom>));
inline constexpr RowDescription kVoicePrompt = WithHelp(catalogue::kVoicePromptB1, HelpAsIs(help::GetHelpTextVoicePrompt, 130));
inline constexpr RowDescription kHighQualityA2dp =
    WithHelp(catalogue::kHighQualityA2dpB1, HelpAsIs(help::GetHelpTextHighQualityA2dp, 160));
inline constexpr RowDescription kSidetone = WithHelp(catalogue::kSidetoneB1, HelpAsIs(help::GetHelpTextSidetone, 160));
inline constexpr RowDescription kNoiseControl =
    WithHelp(catalogue::kNoiseControlB1, HelpNamed(help::GetHelpTextNoiseControl, 160, TableText<g_strNoiseControl>));
inline constexpr RowDescription kFmStationGuide =
    WithHelp(catalogue::kFmStationGuideB1, HelpAsIs(help::GetHelpTextFmStationGuide, 190));
inline constexpr RowDescription kGuestMode = WithHelp(catalogue::kGuestModeB1, HelpAsIs(help::GetHelpTextGuestMode, 260));
inline constexpr RowDescription kVoxSensitivity =
    WithHelp(catalogue::kVoxSensitivity, HelpAsIs(help::GetHelpTextVoxSensitivity, 180));
inline constexpr RowDescription kSmartVolume = WithHelp(catalogue::kSmartVolume, HelpAsIs(help::GetHelpTextSmartVolumeControl, 170));
inline constexpr HelpTopic kOverlayVolumeHelp = HelpAsIs(help::GetHelpTextOverlayVolumeManagement, 220);
inline constexpr RowDescription kOverlayVolumeManagement = WithHelp(catalogue::kOverlayVolumeManagementB2, kOverlayVolumeHelp);
inline constexpr RowDescription kOverlaySensitivity =
    WithHelp(catalogue::kOverlaySensitivity, HelpAsIs(help::GetHelpTextOverlaySensitivityMusicFmGps, 240));
inline constexpr RowDescription kVoiceCommand = WithHelp(catalogue::kVoiceCommandB2, HelpAsIs(help::GetHelpTextVoiceCommand, 180));
inline constexpr HelpTopic kReachOutHelp = HelpAsIs(help::GetHelpTextMeshReachOut, 240);

}  // namespace settings::bithelp
