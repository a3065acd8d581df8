/*
 * Each row below pairs a row from the catalogue namespace with the help topic its "?" opens, by
 * way of WithHelp. A topic used by more than one row gets its own name, so those rows are sure to
 * show the same help. Two arrays then gather the rows the music-mix headsets share. They differ
 * only in the VOX sensitivity word row.
 */
#pragma once
// The plain-flag and whole-word rows of the 0x54xx to 0x59xx headsets and
// their kin, each with the help box its "?" opens. The help of a row is the
// same on every one of these models; the few that differ are made beside
// their row lists.
#include "settings/GridHelpTopics.h"
#include "settings/GridRowCatalogue.h"
#include "text/SettingHelpTexts.h"

namespace settings::flagrows {

using namespace catalogue;
using namespace DeviceSettingPageText;

inline constexpr HelpTopic kAudioBoostHelp = help::kAudioBoost;
inline constexpr HelpTopic kMusicMixHelp = help::kIntercomMusicMixFmGps;
inline constexpr HelpTopic kEqualizerHelp = help::kAudioEqualizer;
inline constexpr HelpTopic kVoxSensitivityHelp = help::kVoxSensitivity;
inline constexpr HelpTopic kHeadsetLanguageHelp = help::kHeadsetLanguageAndCommands;

inline constexpr RowDescription kAudioBoostRow = WithHelp(kAudioBoostFlag, kAudioBoostHelp);
inline constexpr RowDescription kVoxPhoneRow = WithHelp(kVoxPhoneFlag, help::kVoxPhone);
inline constexpr RowDescription kVoxIntercomRow =
    WithHelp(kVoxIntercomFlag, help::kVoxIntercom);
// Both HD topics are named once because each serves two rows: the plain-flag row and its ByMix
// variant.
inline constexpr HelpTopic kHdVoiceHelp = help::kHdVoice;
inline constexpr HelpTopic kHdIntercomHelp = help::kHdIntercom;
inline constexpr RowDescription kHdVoiceRow = WithHelp(kHdVoiceFlag, kHdVoiceHelp);
inline constexpr RowDescription kHdIntercomRow = WithHelp(kHdIntercomFlag, kHdIntercomHelp);
// The ByMix rows differ from kHdVoiceRow and kHdIntercomRow only in the flag they wrap; the help
// is the same.
inline constexpr RowDescription kHdVoiceRowByMix = WithHelp(kHdVoiceFlagByMix, kHdVoiceHelp);
inline constexpr RowDescription kHdIntercomRowByMix = WithHelp(kHdIntercomFlagByMix, kHdIntercomHelp);
inline constexpr RowDescription kVoicePromptRow = WithHelp(kVoicePromptFlag, help::kVoicePrompt);
inline constexpr RowDescription kSidetoneRow = WithHelp(kSidetoneFlag, help::kSidetone);
inline constexpr RowDescription kFmStationGuideRow = WithHelp(kFmStationGuideFlag, help::kFmStationGuide);
inline constexpr RowDescription kNoiseControlRow =
    WithHelp(kNoiseControlFlag, help::kNoiseControl);
inline constexpr RowDescription kHighQualityA2dpRow = WithHelp(kHighQualityA2dpFlag, help::kHighQualityA2dp);
inline constexpr RowDescription kMusicMixRow = WithHelp(kMusicMixFlag, kMusicMixHelp);
inline constexpr RowDescription kSourcePriorityRow = WithHelp(kSourcePriority, help::kAudioSourcePriority);
// Of the two arrays below, only kDuoflowRowsWithVoxSensitivity holds this row.
inline constexpr RowDescription kVoxSensitivityWordRowWithHelp = WithHelp(kVoxSensitivityWordRow, kVoxSensitivityHelp);
inline constexpr RowDescription kSmartVolumeWordRowWithHelp =
    WithHelp(kSmartVolumeWordRow, help::kSmartVolumeControl);
inline constexpr RowDescription kEqualizerB2Row = WithHelp(kEqualizerB2Bits5To8, kEqualizerHelp);
inline constexpr RowDescription kHeadsetLanguageB2Row = WithHelp(kHeadsetLanguageB2, kHeadsetLanguageHelp);
inline constexpr RowDescription kUnitLanguageB2Row = WithHelp(kUnitLanguageB2, help::kUnitLanguage);

// The music-mix headsets' common list, with and without the VOX sensitivity word.
inline constexpr RowDescription kDuoflowRows[] = {
    kAudioBoostRow, kVoxPhoneRow, kVoxIntercomRow, kMusicMixRow, kSourcePriorityRow, kHdVoiceRowByMix,
    kHdIntercomRowByMix, kVoicePromptRow, kFmStationGuideRow, kSidetoneRow, kNoiseControlRow};
// The same eleven rows as kDuoflowRows, in the same order, with the VOX sensitivity word row
// inserted between the ByMix HD Intercom row and the voice prompt row, twelve in all.
inline constexpr RowDescription kDuoflowRowsWithVoxSensitivity[] = {
    kAudioBoostRow, kVoxPhoneRow, kVoxIntercomRow, kMusicMixRow, kSourcePriorityRow, kHdVoiceRowByMix,
    kHdIntercomRowByMix, kVoxSensitivityWordRowWithHelp, kVoicePromptRow, kFmStationGuideRow, kSidetoneRow,
    kNoiseControlRow};

}  // namespace settings::flagrows
