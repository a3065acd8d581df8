#pragma once
// The plain-flag and whole-word rows of the 0x54xx to 0x59xx headsets and
// their kin, each with the help box its "?" opens. The help of a row is the
// same on every one of these models; the few that differ are made beside
// their row lists.
#include "settings/GridRowCatalogue.h"
#include "text/SettingHelpTexts.h"

namespace settings::flagrows {

using namespace catalogue;
using namespace DeviceSettingPageText;

inline constexpr HelpTopic kAudioBoostHelp = HelpNamed(GetHelpTextAudioBoost, 150, TableText<g_strAudioBoost>);
inline constexpr HelpTopic kMusicMixHelp = HelpAsIs(GetHelpTextIntercomMusicMixFmGps, 280);
inline constexpr HelpTopic kEqualizerHelp = HelpAsIs(GetHelpTextAudioEqualizer, 270);
inline constexpr HelpTopic kVoxSensitivityHelp = HelpAsIs(GetHelpTextVoxSensitivity, 180);
inline constexpr HelpTopic kHeadsetLanguageHelp = HelpAsIs(GetHelpTextHeadsetLanguageAndCommands, 180);

inline constexpr RowDescription kAudioBoostRow = WithHelp(kAudioBoostFlag, kAudioBoostHelp);
inline constexpr RowDescription kVoxPhoneRow = WithHelp(kVoxPhoneFlag, HelpAsIs(GetHelpTextVoxPhone, 150));
inline constexpr RowDescription kVoxIntercomRow =
    WithHelp(kVoxIntercomFlag, HelpNamed(GetHelpTextVoxIntercom, 230, TableText<g_strVoxIntercom>, TableText<g_strVoxIntercom>));
inline constexpr HelpTopic kHdVoiceHelp = HelpAsIs(GetHelpTextHdVoice, 160);
inline constexpr HelpTopic kHdIntercomHelp = HelpNamed(GetHelpTextHdIntercom, 160, TableText<g_strHdIntercom>);
inline constexpr RowDescription kHdVoiceRow = WithHelp(kHdVoiceFlag, kHdVoiceHelp);
inline constexpr RowDescription kHdIntercomRow = WithHelp(kHdIntercomFlag, kHdIntercomHelp);
inline constexpr RowDescription kHdVoiceRowByMix = WithHelp(kHdVoiceFlagByMix, kHdVoiceHelp);
inline constexpr RowDescription kHdIntercomRowByMix = WithHelp(kHdIntercomFlagByMix, kHdIntercomHelp);
inline constexpr RowDescription kVoicePromptRow = WithHelp(kVoicePromptFlag, HelpAsIs(GetHelpTextVoicePrompt, 130));
inline constexpr RowDescription kSidetoneRow = WithHelp(kSidetoneFlag, HelpAsIs(GetHelpTextSidetone, 160));
inline constexpr RowDescription kFmStationGuideRow = WithHelp(kFmStationGuideFlag, HelpAsIs(GetHelpTextFmStationGuide, 190));
inline constexpr RowDescription kNoiseControlRow =
    WithHelp(kNoiseControlFlag, HelpNamed(GetHelpTextNoiseControl, 160, TableText<g_strNoiseControl>));
inline constexpr RowDescription kHighQualityA2dpRow = WithHelp(kHighQualityA2dpFlag, HelpAsIs(GetHelpTextHighQualityA2dp, 160));
inline constexpr RowDescription kMusicMixRow = WithHelp(kMusicMixFlag, kMusicMixHelp);
inline constexpr RowDescription kSourcePriorityRow = WithHelp(kSourcePriority, HelpAsIs(GetHelpTextAudioSourcePriority, 230));
inline constexpr RowDescription kVoxSensitivityWordRowWithHelp = WithHelp(kVoxSensitivityWordRow, kVoxSensitivityHelp);
inline constexpr RowDescription kSmartVolumeWordRowWithHelp =
    WithHelp(kSmartVolumeWordRow, HelpAsIs(GetHelpTextSmartVolumeControl, 170));
inline constexpr RowDescription kEqualizerB2Row = WithHelp(kEqualizerB2Bits5To8, kEqualizerHelp);
inline constexpr RowDescription kHeadsetLanguageB2Row = WithHelp(kHeadsetLanguageB2, kHeadsetLanguageHelp);
inline constexpr RowDescription kUnitLanguageB2Row = WithHelp(kUnitLanguageB2, HelpAsIs(GetHelpTextUnitLanguage, 180));

// The music-mix headsets' common list, with and without the VOX sensitivity word.
inline constexpr RowDescription kDuoflowRows[] = {
    kAudioBoostRow, kVoxPhoneRow, kVoxIntercomRow, kMusicMixRow, kSourcePriorityRow, kHdVoiceRowByMix,
    kHdIntercomRowByMix, kVoicePromptRow, kFmStationGuideRow, kSidetoneRow, kNoiseControlRow};
inline constexpr RowDescription kDuoflowRowsWithVoxSensitivity[] = {
    kAudioBoostRow, kVoxPhoneRow, kVoxIntercomRow, kMusicMixRow, kSourcePriorityRow, kHdVoiceRowByMix,
    kHdIntercomRowByMix, kVoxSensitivityWordRowWithHelp, kVoicePromptRow, kFmStationGuideRow, kSidetoneRow,
    kNoiseControlRow};

}  // namespace settings::flagrows
