/*
 * Builds the item lists, setting accessors and row descriptions that more than one model family's
 * settings grid reuses. An item list is an array of text getters, most of them TableItem or
 * TableText entries of the global text tables. A row joins a label, a SettingAccess (WordBit,
 * Flag, Accessor or a lambda pair) and, for a List row, an IndexTransform. Wrappers such as
 * WithHelp, Greyed and Exclusive then add help, greying or a side effect on change. The picked
 * forms decide at run time from the GridContext's edited record or device, and the row arrays give
 * whole families their rows in array order.
 */
#pragma once
// Item lists and rows that several model families' grids share.
#include "settings/rows/GridHelpTopics.h"
#include "settings/rows/GridRowDescription.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"

namespace settings::catalogue {

// Turns a plain condition into the Greying a row takes; GreyWhileMusicMixFlag builds on it.
constexpr Greying DisabledWhen(bool condition) { return condition ? Greying::Disabled : Greying::Enabled; }

// Each variable template fixes one table entry at compile time, so the lists below are arrays of
// getters, not of strings.
template <int Item> constexpr TextFn Level = TableItem<g_strLevel, Item>;
template <int Item> constexpr TextFn LowMediumHigh = TableItem<g_strLowMediumHigh, Item>;
template <int Item> constexpr TextFn DeviceLanguage = TableItem<g_strDeviceLanguage, Item>;
template <int Item> constexpr TextFn Channel = TableItem<g_strChannel1To9, Item>;

// The ten-level and five-level lists take the first entries of the level table in order. The
// sensitivity rows pair the five levels with IndexTransform::ValueMinus1.
inline constexpr TextFn kLevels10[] = {Level<0>, Level<1>, Level<2>, Level<3>, Level<4>,
                                       Level<5>, Level<6>, Level<7>, Level<8>, Level<9>};
inline constexpr TextFn kLevels5[] = {Level<0>, Level<1>, Level<2>, Level<3>, Level<4>};
// Leaves Medium out, so list position 2 shows LowMediumHigh<2>, and not the item 1 that
// kDisableLowMediumHigh shows at position 3.
inline constexpr TextFn kDisableLowHigh[] = {GetDisableText, LowMediumHigh<0>, LowMediumHigh<2>};
inline constexpr TextFn kLowMediumHigh[] = {LowMediumHigh<0>, LowMediumHigh<1>, LowMediumHigh<2>};
inline constexpr TextFn kDisableLowMediumHigh[] = {GetDisableText, LowMediumHigh<0>, LowMediumHigh<1>, LowMediumHigh<2>};
// Both equalizer lists have five items. When EqualizerForSpeakerType switches between them, the
// same stored range behind kEqualizerB4Bits11To14 stays valid.
inline constexpr TextFn kEqualizer[] = {TableText<g_strOff>, TableText<g_strBalance>, TableText<g_strBassBoost>,
                                        TableText<g_strMidBoost>, TableText<g_strTrebleBoost>};
inline constexpr TextFn kEqualizer2[] = {TableText<g_strMusicBalance>, TableText<g_strMusicEnhanced>, TableText<g_strVoice>,
                                         TableText<g_strBassBoost2>, TableText<g_strTrebleBoost2>};
// Positions 0 to 10 show language-table items 0 to 10.
inline constexpr TextFn kLanguages11[] = {DeviceLanguage<0>, DeviceLanguage<1>, DeviceLanguage<2>, DeviceLanguage<3>,
                                          DeviceLanguage<4>, DeviceLanguage<5>, DeviceLanguage<6>, DeviceLanguage<7>,
                                          DeviceLanguage<8>, DeviceLanguage<9>, DeviceLanguage<10>};
// Czech and Brazilian Portuguese in the places of Japanese and Finnish.
inline constexpr TextFn kLanguages11CzPt[] = {DeviceLanguage<0>, DeviceLanguage<1>, DeviceLanguage<2>, DeviceLanguage<3>,
                                              DeviceLanguage<4>, DeviceLanguage<5>, DeviceLanguage<6>, DeviceLanguage<7>,
                                              DeviceLanguage<8>, DeviceLanguage<11>, DeviceLanguage<12>};
// Nine channels, taken from items 0 to 8 of the 1-to-9 table.
inline constexpr TextFn kChannels9[] = {Channel<0>, Channel<1>, Channel<2>, Channel<3>, Channel<4>,
                                        Channel<5>, Channel<6>, Channel<7>, Channel<8>};
// The speaker lists differ in size and order. kSpeakers2, the one kPartnerSpeakers uses, starts
// with the HD speakers.
inline constexpr TextFn kBasicOrPartnerD[] = {TableText<g_strBasicSpeakers>, TableText<g_strPartnerSpeakersD>};
inline constexpr TextFn kSpeakers3[] = {TableText<g_strBasicSpeakers>, TableText<g_strPartnerSpeakersD>,
                                        TableText<g_strTarnHdSpeakers>};
inline constexpr TextFn kSpeakers2[] = {TableText<g_strTarnHdSpeakers>, TableText<g_strPartnerSpeakers>};
inline constexpr TextFn kPartnerSpeakers3[] = {TableText<g_strPartnerSpeakersA>, TableText<g_strPartnerSpeakersB>,
                                               TableText<g_strPartnerSpeakersC>};
// The two choices of the audio source priority row, in list order.
inline constexpr TextFn kIntercomMusic[] = {TableText<g_strIntercom>, TableText<g_strMusic>};

// The setting words' single bits, as the rows of the 0x31xx and 0x32xx
// families read them, each with its usual help.
inline constexpr RowDescription kVoxPhoneB1 =
    WithHelp(Check(TableText<g_strVoxPhone>, WordBit<1, 0>, Sense::EnableWhenSet), help::kVoxPhone);
// Like VOX Phone, this reads a single bit of setting word 1, here bit 1.
inline constexpr RowDescription kVoxIntercomB1 =
    WithHelp(Check(TableText<g_strVoxIntercom>, WordBit<1, 1>, Sense::EnableWhenSet), help::kVoxIntercom);
// Voice Prompt, Noise Control and Audio Boost use Sense::EnableWhenClear, so their Enable choice
// goes with a clear bit. The other bit rows use EnableWhenSet.
inline constexpr RowDescription kVoicePromptB1 =
    WithHelp(Check(TableText<g_strVoicePrompt>, WordBit<1, 3>, Sense::EnableWhenClear), help::kVoicePrompt);
inline constexpr RowDescription kHighQualityA2dpB1 =
    WithHelp(Check(TableText<g_strHighQualityA2dp>, WordBit<1, 5>, Sense::EnableWhenSet), help::kHighQualityA2dp);
inline constexpr RowDescription kSidetoneB1 =
    WithHelp(Check(TableText<g_strSidetone>, WordBit<1, 8>, Sense::EnableWhenSet), help::kSidetone);
inline constexpr RowDescription kNoiseControlB1 =
    WithHelp(Check(TableText<g_strNoiseControl>, WordBit<1, 9>, Sense::EnableWhenClear), help::kNoiseControl);
inline constexpr RowDescription kAudioBoostB1 =
    WithHelp(Check(TableText<g_strAudioBoost>, WordBit<1, 10>, Sense::EnableWhenClear), help::kAudioBoost);
// Word 1 bit 11 is the same bit DuoflowSwitchesHdOff clears.
inline constexpr RowDescription kHdIntercomB1 =
    WithHelp(Check(TableText<g_strHdIntercom>, WordBit<1, 11>, Sense::EnableWhenSet), help::kHdIntercom);
inline constexpr RowDescription kFmStationGuideB1 =
    WithHelp(Check(TableText<g_strFmStationGuide>, WordBit<1, 12>, Sense::EnableWhenSet), help::kFmStationGuide);
inline constexpr RowDescription kGuestModeB1 =
    WithHelp(Check(TableText<g_strGuestMode>, WordBit<1, 15>, Sense::EnableWhenSet), help::kGuestMode);
inline constexpr RowDescription kOverlayVolumeManagementB2 =
    WithHelp(Check(TableText<g_strOverlayVolumeManagement>, WordBit<2, 6>, Sense::EnableWhenSet),
             help::kOverlayVolumeManagement);
inline constexpr RowDescription kVoiceCommandB2 =
    WithHelp(Check(TableText<g_strVoiceCommand>, WordBit<2, 10>, Sense::EnableWhenSet), help::kVoiceCommand);
// Word 2 bit 11 is also the Duoflow bit: kDuoflowB2 wraps this row, and HdSwitchesDuoflowOff
// clears this bit.
inline constexpr RowDescription kBtIntercomMusicMixB2 =
    WithHelp(Check(TableText<g_strBtIntercomMusicMix>, WordBit<2, 11>, Sense::EnableWhenSet),
             help::kBtIntercomMusicMix);
// Word 4 bit 10 is the HD Voice bit that DuoflowSwitchesHdOff clears.
inline constexpr RowDescription kHdVoiceB4 =
    WithHelp(Check(TableText<g_strHdVoice>, WordBit<4, 10>, Sense::EnableWhenSet), help::kHdVoice);
inline constexpr RowDescription kVoiceAssistantB5 =
    WithHelp(Check(TableText<g_strVoiceAssistant>, WordBit<5, 8>, Sense::EnableWhenSet), help::kVoiceAssistant);
inline constexpr RowDescription kMeshReachOutB5 =
    WithHelp(Check(TableText<g_strMeshReachOut>, WordBit<5, 9>, Sense::EnableWhenSet), help::kMeshReachOut);

// The Bluetooth Intercom Duoflow™ exclusion: switching Duoflow on switches
// HD Intercom and HD Voice off, switching either of those on switches
// Duoflow off, and the grid is built anew.
inline void DuoflowSwitchesHdOff(CDeviceRecord& edit, int on)
{
    // Switching Duoflow off leaves HD Intercom and HD Voice as they are; only switching it on
    // clears them.
    if (!on) return;
    // These writes name the same words and bits as kHdIntercomB1 and kHdVoiceB4, which keeps the
    // exclusion and the shown rows on one setting.
    WordBit<1, 11>.write(edit, 0);
    WordBit<4, 10>.write(edit, 0);
}
inline void HdSwitchesDuoflowOff(CDeviceRecord& edit, int on)
{
    // Either HD row switched on clears word 2 bit 11, the Duoflow bit. Switching one off changes
    // nothing.
    if (on) WordBit<2, 11>.write(edit, 0);
}
// The Duoflow row keeps the label, bit and help of kBtIntercomMusicMixB2 and only adds the
// exclusion callback.
inline constexpr RowDescription kDuoflowB2 = Exclusive(kBtIntercomMusicMixB2, DuoflowSwitchesHdOff);
inline constexpr RowDescription kHdIntercomB1ExcludingDuoflow = Exclusive(kHdIntercomB1, HdSwitchesDuoflowOff);
inline constexpr RowDescription kHdVoiceB4ExcludingDuoflow = Exclusive(kHdVoiceB4, HdSwitchesDuoflowOff);

// Accessor builds a SettingAccess from a getter and a setter member of CDeviceRecord.
inline constexpr SettingAccess kLanguageB4 = Accessor<&CDeviceRecord::GetLanguageB4Bits0To3, &CDeviceRecord::SetLanguageB4Bits0To3>;
inline constexpr SettingAccess kVoxSensitivityB2 =
    Accessor<&CDeviceRecord::GetVoxSensitivityB2Bits0To2, &CDeviceRecord::SetVoxSensitivityB2Bits0To2>;
inline constexpr SettingAccess kSmartVolumeB2 = Accessor<&CDeviceRecord::GetSmartVolumeB2Bits3To5, &CDeviceRecord::SetSmartVolumeB2Bits3To5>;
inline constexpr SettingAccess kOverlaySensitivityB2 =
    Accessor<&CDeviceRecord::GetIntercomOverlaySensitivityB2Bits7To9, &CDeviceRecord::SetIntercomOverlaySensitivityB2Bits7To9>;
inline constexpr SettingAccess kEqualizerB4Bits11To14 =
    Accessor<&CDeviceRecord::GetEqualizerB4Bits11To14, &CDeviceRecord::SetEqualizerB4Bits11To14>;
// The speaker type as stored (choice + 8); the record's setter takes the choice.
inline constexpr SettingAccess kSpeakerTypeB5Bits0To3{
    [](const CDeviceRecord& r) -> int { return r.GetSpeakerTypeB5Bits0To3(); },
    [](CDeviceRecord& r, int stored) { r.SetSpeakerTypeB5Bits0To3(stored - 8); }};

// The unit and headset language rows of B4 share kLanguageB4, so they edit one setting.
inline constexpr RowDescription kUnitLanguageB4 =
    WithHelp(List(TableText<g_strUnitLanguage>, Items(kLanguages11), kLanguageB4, IndexTransform::Value),
             help::kUnitLanguage);
// The headset language of B4 is explained with its voice commands on some
// models and without them on others.
inline constexpr RowDescription kHeadsetLanguageB4 =
    WithHelp(List(TableText<g_strHeadsetLanguage>, Items(kLanguages11), kLanguageB4, IndexTransform::Value),
             help::kHeadsetLanguage);
// Reuses the B4 headset language row unchanged except for the help, which becomes the commands
// form.
inline constexpr RowDescription kHeadsetLanguageB4WithCommands =
    WithHelp(kHeadsetLanguageB4, help::kHeadsetLanguageAndCommands);
// Czech and Brazilian Portuguese among the headset languages.
inline constexpr RowDescription kHeadsetLanguageCzPtB4 =
    WithHelp(List(TableText<g_strHeadsetLanguage>, Items(kLanguages11CzPt), kLanguageB4, IndexTransform::Value),
             help::kHeadsetLanguageAndCommands);
// VOX sensitivity and overlay sensitivity both offer the five levels through ValueMinus1, each on
// its own B2 field.
inline constexpr RowDescription kVoxSensitivity =
    WithHelp(List(TableText<g_strVoxSensitivity>, Items(kLevels5), kVoxSensitivityB2, IndexTransform::ValueMinus1),
             help::kVoxSensitivity);
inline constexpr RowDescription kSmartVolume =
    WithHelp(List(TableText<g_strSmartVolumeControl>, Items(kDisableLowMediumHigh), kSmartVolumeB2, IndexTransform::Value),
             help::kSmartVolumeControl);
inline constexpr RowDescription kOverlaySensitivity =
    WithHelp(List(TableText<g_strIntercomOverlaySensitivity>, Items(kLevels5), kOverlaySensitivityB2, IndexTransform::ValueMinus1),
             help::kOverlaySensitivityMusicFmGps);

// The partner microphone: the nibble holds 8 for off, 9 for on; any other
// value shows as on.
inline constexpr SettingAccess kPartnerMicOn{
    [](const CDeviceRecord& r) -> int { return r.GetPartnerMicB5Bits4To7() != 8; },
    [](CDeviceRecord& r, int on) { r.SetPartnerMicB5Bits4To7(on ? 1 : 0); }};
inline constexpr RowDescription kPartnerMic =
    WithHelp(Check(TableText<g_strPartnerMic>, kPartnerMicOn, Sense::EnableWhenSet), help::kPartnerMic);
// IndexTransform::ValueMinus8 matches the stored speaker type, which is the choice plus 8.
inline constexpr RowDescription kPartnerSpeakers = WithHelp(
    List(TableText<g_strSpeakers>, Items(kSpeakers2), kSpeakerTypeB5Bits0To3, IndexTransform::ValueMinus8), help::kSpeakers);

// The equalizer's second list, and the music presets its help explains,
// belong to one speaker type.
template <int SpeakerType>
ItemList EqualizerForSpeakerType(const GridContext& c)
{
    // Compares the edited record's raw speaker type, in its stored form, with SpeakerType.
    // kOwnSpeakerRows passes 1, so a stored 1 gives kEqualizer2 and any other value gives
    // kEqualizer.
    return c.edit.GetSpeakerTypeB5Bits0To3() == SpeakerType ? Items(kEqualizer2) : Items(kEqualizer);
}
template <int SpeakerType>
HelpTopic EqualizerHelpForSpeakerType(const GridContext& c)
{
    const bool presets = c.edit.GetSpeakerTypeB5Bits0To3() == SpeakerType;
    // Without the presets, the plain equalizer text is shown at 310 and not at kAudioEqualizer's
    // 270, so the box keeps one height whichever list is picked.
    return presets ? help::kAudioEqualizerMusicPresets : HelpAsIs(DeviceSettingPageText::GetHelpTextAudioEqualizer, 310);
}
inline constexpr RowDescription kEqualizerB4 =
    WithHelp(List(TableText<g_strAudioEqualizer>, Items(kEqualizer), kEqualizerB4Bits11To14, IndexTransform::Value),
             help::kAudioEqualizer);
inline constexpr RowDescription kEqualizer2B4 =
    WithHelp(List(TableText<g_strAudioEqualizer>, Items(kEqualizer2), kEqualizerB4Bits11To14, IndexTransform::Value),
             help::kAudioEqualizerMusicPresets);
// A variable template: each speaker type gets its own row description, with the list and help
// picked per context.
template <int SpeakerType>
constexpr RowDescription kEqualizerBySpeakerType =
    WithPickedHelp(PickedList(TableText<g_strAudioEqualizer>, EqualizerForSpeakerType<SpeakerType>, kEqualizerB4Bits11To14,
                              IndexTransform::Value),
                   EqualizerHelpForSpeakerType<SpeakerType>);

// The rows of the units without partner speakers, from the 0x3132 group on;
// the Audio Boost help is the group's own.
HelpTopic OwnSpeakerAudioBoostHelp(const GridContext& c);
// Rows in array order. Audio Boost picks its help at run time, and the Duoflow, HD Intercom and HD
// Voice entries are the exclusive forms that clear one another.
inline constexpr RowDescription kOwnSpeakerRows[] = {
    kHeadsetLanguageB4WithCommands, kEqualizerBySpeakerType<1>, WithPickedHelp(kAudioBoostB1, OwnSpeakerAudioBoostHelp),
    kVoxPhoneB1, kVoxIntercomB1, kDuoflowB2, kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow,
    kVoiceAssistantB5, kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
    kOverlayVolumeManagementB2, kOverlaySensitivity, kMeshReachOutB5};

// The record's plain on/off flags, as the 0x30xx, 0x40xx and 0x321b rows read them.
inline constexpr RowDescription kVoxPhoneFlag =
    WithHelp(Check(TableText<g_strVoxPhone>, Flag<&CDeviceRecord::m_bVoxPhone>, Sense::EnableWhenSet), help::kVoxPhone);
// The Flag rows read and write a named member of the record directly, with no word or bit position
// involved.
inline constexpr RowDescription kVoxIntercomFlag =
    WithHelp(Check(TableText<g_strVoxIntercom>, Flag<&CDeviceRecord::m_bVoxIntercom>, Sense::EnableWhenSet),
             help::kVoxIntercom);
inline constexpr RowDescription kHdVoiceFlag =
    WithHelp(Check(TableText<g_strHdVoice>, Flag<&CDeviceRecord::m_bHdVoice>, Sense::EnableWhenSet), help::kHdVoice);
inline constexpr RowDescription kHdIntercomFlag =
    WithHelp(Check(TableText<g_strHdIntercom>, Flag<&CDeviceRecord::m_bHdIntercom>, Sense::EnableWhenSet),
             help::kHdIntercom);
inline constexpr RowDescription kVoicePromptFlag =
    WithHelp(Check(TableText<g_strVoicePrompt>, Flag<&CDeviceRecord::m_bVoicePrompt>, Sense::EnableWhenClear),
             help::kVoicePrompt);
inline constexpr RowDescription kSidetoneFlag =
    WithHelp(Check(TableText<g_strSidetone>, Flag<&CDeviceRecord::m_bSidetone>, Sense::EnableWhenSet), help::kSidetone);
inline constexpr RowDescription kFmStationGuideFlag =
    WithHelp(Check(TableText<g_strFmStationGuide>, Flag<&CDeviceRecord::m_bFmStationGuide>, Sense::EnableWhenSet),
             help::kFmStationGuide);
// Shared by kHeadsetLanguageB2 and kUnitLanguageB2, so both rows edit the same B2 field.
inline constexpr SettingAccess kLanguageB2 = Accessor<&CDeviceRecord::GetLanguageB2Bits0To3, &CDeviceRecord::SetLanguageB2Bits0To3>;
inline constexpr RowDescription kHeadsetLanguageB2 =
    WithHelp(List(TableText<g_strHeadsetLanguage>, Items(kLanguages11), kLanguageB2, IndexTransform::Value),
             help::kHeadsetLanguageAndCommands);

// The HD rows and the source priority wait while the music mix is on.
inline Greying GreyWhileMusicMixFlag(const GridContext& c) { return DisabledWhen(c.edit.m_bIntercomMusicMix != 0); }
inline constexpr RowDescription kMusicMixFlag =
    WithHelp(Check(TableText<g_strIntercomMusicMix>, Flag<&CDeviceRecord::m_bIntercomMusicMix>, Sense::EnableWhenSet),
             help::kIntercomMusicMixFmGps);
// Greyed adds the music-mix greying to the plain HD flag rows without changing their setting or
// help.
inline constexpr RowDescription kHdVoiceFlagByMix = Greyed(kHdVoiceFlag, GreyWhileMusicMixFlag);
inline constexpr RowDescription kHdIntercomFlagByMix = Greyed(kHdIntercomFlag, GreyWhileMusicMixFlag);
// The greying function is passed as the List's fifth argument, and the priority is kept in the
// record's m_nAudioSourcePriority member.
inline constexpr RowDescription kSourcePriority =
    WithHelp(
        List(TableText<g_strAudioSourcePriority>, Items(kIntercomMusic), Flag<&CDeviceRecord::m_nAudioSourcePriority>,
             IndexTransform::Value, GreyWhileMusicMixFlag),
        help::kAudioSourcePriority);
inline constexpr RowDescription kNoiseControlFlag =
    WithHelp(Check(TableText<g_strNoiseControl>, Flag<&CDeviceRecord::m_bNoiseControl>, Sense::EnableWhenClear),
             help::kNoiseControl);
// A VOX sensitivity in B2 bits 9 to 11, as opposed to the bits 0 to 2 of kVoxSensitivityB2.
inline constexpr RowDescription kVoxSensitivityB2Bits9To11 =
    WithHelp(
        List(TableText<g_strVoxSensitivity>, Items(kLevels5),
             Accessor<&CDeviceRecord::GetVoxSensitivityB2Bits9To11, &CDeviceRecord::SetVoxSensitivityB2Bits9To11>,
             IndexTransform::ValueMinus1),
        help::kVoxSensitivity);

// The record's whole-word settings and further plain flags, as the 0x54xx
// and later families read them.
inline constexpr SettingAccess kSmartVolumeWord = Accessor<&CDeviceRecord::GetSmartVolumeWord, &CDeviceRecord::SetSmartVolumeWord>;
inline constexpr SettingAccess kVoxSensitivityWord = Accessor<&CDeviceRecord::GetVoxSensitivityWord, &CDeviceRecord::SetVoxSensitivityWord>;
inline constexpr RowDescription kSmartVolumeWordRow =
    WithHelp(List(TableText<g_strSmartVolumeControl>, Items(kDisableLowMediumHigh), kSmartVolumeWord, IndexTransform::Value),
             help::kSmartVolumeControl);
inline constexpr RowDescription kVoxSensitivityWordRow =
    WithHelp(List(TableText<g_strVoxSensitivity>, Items(kLevels5), kVoxSensitivityWord, IndexTransform::ValueMinus1),
             help::kVoxSensitivity);
// Audio Boost as a flag keeps EnableWhenClear, as its word-bit form does.
inline constexpr RowDescription kAudioBoostFlag =
    WithHelp(Check(TableText<g_strAudioBoost>, Flag<&CDeviceRecord::m_bAudioBoost>, Sense::EnableWhenClear),
             help::kAudioBoost);
inline constexpr RowDescription kHighQualityA2dpFlag =
    WithHelp(Check(TableText<g_strHighQualityA2dp>, Flag<&CDeviceRecord::m_bHqA2dp>, Sense::EnableWhenSet),
             help::kHighQualityA2dp);
inline constexpr RowDescription kEqualizerB2Bits5To8 =
    WithHelp(
        List(TableText<g_strAudioEqualizer>, Items(kEqualizer),
             Accessor<&CDeviceRecord::GetEqualizerB2Bits5To8, &CDeviceRecord::SetEqualizerB2Bits5To8>, IndexTransform::Value),
        help::kAudioEqualizer);
inline constexpr RowDescription kUnitLanguageB2 =
    WithHelp(List(TableText<g_strUnitLanguage>, Items(kLanguages11), kLanguageB2, IndexTransform::Value),
             help::kUnitLanguage);

// Here HD Voice is word 1 bit 13, not the word 4 bit 10 of kHdVoiceB4.
inline constexpr RowDescription kHdVoiceB1 =
    WithHelp(Check(TableText<g_strHdVoice>, WordBit<1, 13>, Sense::EnableWhenSet), help::kHdVoice);
// The same five equalizer items as kEqualizerB2Bits5To8, on bits 4 to 6 of B2.
inline constexpr RowDescription kEqualizerB2Bits4To6 =
    WithHelp(
        List(TableText<g_strAudioEqualizer>, Items(kEqualizer),
             Accessor<&CDeviceRecord::GetEqualizerB2Bits4To6, &CDeviceRecord::SetEqualizerB2Bits4To6>, IndexTransform::Value),
        help::kAudioEqualizer);
inline constexpr RowDescription kHeadsetLanguageB3 =
    WithHelp(
        List(TableText<g_strHeadsetLanguage>, Items(kLanguages11),
             Accessor<&CDeviceRecord::GetLanguageB3Bits0To3, &CDeviceRecord::SetLanguageB3Bits0To3>, IndexTransform::Value),
        help::kHeadsetLanguageAndCommands);
// The sensitivities in B2 bits 7 to 9 and 11 to 13, and the overlay volume
// management in bit 10, as the 0x5600 and 0x65xx units keep them.
inline constexpr SettingAccess kSensitivityB2Bits11To13 =
    Accessor<&CDeviceRecord::GetIntercomOverlaySensitivityB2Bits11To13, &CDeviceRecord::SetIntercomOverlaySensitivityB2Bits11To13>;
// Uses kOverlaySensitivityB2, the accessor behind kOverlaySensitivity, so this row and that one
// edit the same field under different labels and help.
inline constexpr RowDescription kVoxSensitivityB2Bits7To9 =
    WithHelp(List(TableText<g_strVoxSensitivity>, Items(kLevels5), kOverlaySensitivityB2, IndexTransform::ValueMinus1),
             help::kVoxSensitivityPhone);
// Word 2 bit 10 is also the bit that kVoiceCommandB2 reads.
inline constexpr RowDescription kOverlayVolumeManagementB2Bit10 =
    WithHelp(Check(TableText<g_strOverlayVolumeManagement>, WordBit<2, 10>, Sense::EnableWhenSet),
             help::kOverlayVolumeManagement);
inline constexpr RowDescription kOverlaySensitivityB2Bits11To13 =
    WithHelp(List(TableText<g_strIntercomOverlaySensitivity>, Items(kLevels5), kSensitivityB2Bits11To13, IndexTransform::ValueMinus1),
             help::kOverlaySensitivityMusicFmGps);

// The music-mix headsets' common list, without and with the VOX sensitivity word.
inline constexpr RowDescription kMusicMixRows[] = {
    kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix,
    kHdIntercomFlagByMix, kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag, kNoiseControlFlag};
// Identical to kMusicMixRows except that the VOX sensitivity word row comes after HD Intercom.
inline constexpr RowDescription kMusicMixRowsWithVoxSensitivity[] = {
    kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix,
    kHdIntercomFlagByMix, kVoxSensitivityWordRow, kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag,
    kNoiseControlFlag};

// The unit languages by the device's language variant.
inline constexpr TextFn kUnitLanguagesA[] = {DeviceLanguage<0>, DeviceLanguage<1>, DeviceLanguage<2>, DeviceLanguage<3>,
                                             DeviceLanguage<4>, DeviceLanguage<5>, DeviceLanguage<7>, DeviceLanguage<8>,
                                             DeviceLanguage<9>, DeviceLanguage<10>, DeviceLanguage<11>};
// List A holds 11 items and leaves out item 6. Lists B and C hold 10 items each and differ only in
// their first entry, item 0 against item 6.
inline constexpr TextFn kUnitLanguagesB[] = {DeviceLanguage<0>, DeviceLanguage<13>, DeviceLanguage<14>, DeviceLanguage<15>,
                                             DeviceLanguage<16>, DeviceLanguage<17>, DeviceLanguage<18>, DeviceLanguage<19>,
                                             DeviceLanguage<20>, DeviceLanguage<21>};
inline constexpr TextFn kUnitLanguagesC[] = {DeviceLanguage<6>, DeviceLanguage<13>, DeviceLanguage<14>, DeviceLanguage<15>,
                                             DeviceLanguage<16>, DeviceLanguage<17>, DeviceLanguage<18>, DeviceLanguage<19>,
                                             DeviceLanguage<20>, DeviceLanguage<21>};

inline ItemList UnitLanguagesOfVariant(const GridContext& c)
{
    // Variant 0 gives list A and variant 1 gives list B. Any other value, negative ones included,
    // falls through to list C.
    switch (c.device.m_nLanguageVariant) {
    case 0: return Items(kUnitLanguagesA);
    case 1: return Items(kUnitLanguagesB);
    }
    return Items(kUnitLanguagesC);
}

}  // namespace settings::catalogue
