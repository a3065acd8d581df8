// The catalogue of archived-row kinds: one line per kind, its label table
// and its value rule.
#include "restore/archived/ArchivedRowKinds.h"
#include <climits>
#include <cstddef>
#include <iterator>
#include "device/DeviceRecord.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"

namespace {

using K = ArchivedRowKind;
using ValueRule = CString (*)(const CDeviceRecord& r, int language);

// One catalogue line. `kind` exists only so the compile-time check below can prove that each line
// sits at its kind's number. `label` and `value` are what ApplyRowKind reads.
struct KindEntry {
    ArchivedRowKind kind;
    // Points at a per-language text table. It is indexed with the clamped UI language, so one
    // label serves every language.
    const TextTable* label;
    // A plain function pointer, so each template instantiation and each captureless lambda below
    // can sit in the constexpr table.
    ValueRule value;
};

// The names count from 1, but the words of m_basicSetting count from 0. B1 is word 0 and B5 is
// word 4.
constexpr int B1 = 0, B2 = 1, B3 = 2, B4 = 3, B5 = 4;

// Every on/off row, whatever its source, ends here and shows one of the two shared
// enabled/disabled texts.
CString OnOff(bool on, int language) { return on ? GetEnabledText(language) : GetDisabledText(language); }

// A field stored with `offValue` meaning off: every other value is on.
template <auto Field, int offValue>
CString FieldOnOff(const CDeviceRecord& r, int language) { return OnOff(r.*Field != offValue, language); }

// `onWhenSet` picks the polarity. For example, BitOnOff<B1, 10, false> shows enabled when bit 10
// of word 0 is clear and disabled when it is set.
template <int word, int bit, bool onWhenSet>
CString BitOnOff(const CDeviceRecord& r, int language) {
    // Shifts the chosen bit down to position 0 and masks it, so the other bits of the word never
    // affect the result.
    const bool set = ((r.m_basicSetting[word] >> bit) & 1) != 0;
    // Equal means on. With onWhenSet true, a set bit reads enabled; with false, a set bit reads
    // disabled.
    return OnOff(set == onWhenSet, language);
}

// Any nonzero value from the accessor reads as on, not just 1.
template <auto Accessor>
CString AccessorOnOff(const CDeviceRecord& r, int language) { return OnOff((r.*Accessor)() != 0, language); }

// N comes from the table's own type, so the bounds check below always matches the table it guards.
template <std::size_t N>
CString ItemOf(const wchar_t* const (&table)[UI_LANG_COUNT][N], int item, int language) {
    // Negative items and items at or past N give an empty value rather than reading outside the
    // table. The header promises this empty value for an unnamed number.
    if (item < 0 || item >= static_cast<int>(N)) return CString();
    // The language is not checked here; callers pass the language already clamped by ApplyRowKind.
    return table[language][item];
}

// The item of a number stored from `first` on. An archived word may hold any
// int: the number is checked before anything is taken from it.
template <std::size_t N>
CString ItemFrom(const wchar_t* const (&table)[UI_LANG_COUNT][N], int stored, int first, int language) {
    // This check comes before the subtraction. For example, with first = 1 a stored INT_MIN would
    // overflow in `stored - first`; here it returns empty first.
    if (stored < first) return CString();
    // A stored value of `first` maps to item 0. With first = 1, stored 1 is item 0 and stored 3 is
    // item 2.
    return ItemOf(table, stored - first, language);
}

// Formats the value as plain decimal, so negative values keep their minus sign.
CString Number(int n) {
    CString text;
    text.Format(L"%d", n);
    return text;
}

// Maps 0 to the disabled text, 1 to Low, 2 to Medium, and every other value, negative ones
// included, to High.
CString SmartVolume(int v, int language) {
    if (v == 0) return GetDisabledText(language);
    // Moves the stored value down by one to reach the table position: 1 becomes 0 (Low) and 2
    // becomes 1 (Medium).
    if (v == 1 || v == 2) return g_strLowMediumHigh[language][v - 1];
    return g_strLowMediumHigh[language][2];
}

// Binds a record getter at compile time, so each instantiation is a separate function that fits
// ValueRule.
template <auto Getter>
CString SmartVolumeRule(const CDeviceRecord& r, int language) { return SmartVolume((r.*Getter)(), language); }

// A stored number picks one of the texts; one outside them reads as the first.
template <std::size_t N>
CString Chosen(const TextTable* const (&items)[N], int v, int language) {
    // The index is chosen before the dereference, so an out-of-range value never touches memory
    // past the array. For example, with kEqualizer, v = 7 or v = -1 both read item 0.
    return (*items[v >= 0 && v < static_cast<int>(N) ? v : 0])[language];
}

// The position in the array is the stored number: 0 is Off and 4 is the treble boost text.
// Out-of-range numbers read Off.
constexpr const TextTable* kEqualizer[] = {&g_strOff, &g_strBalance, &g_strBassBoost, &g_strMidBoost,
                                           &g_strTrebleBoost};
// Shares the four-bit getter with the first equalizer but names the positions differently.
// Out-of-range numbers read the music balance text.
constexpr const TextTable* kSecondEqualizer[] = {&g_strMusicBalance, &g_strMusicEnhanced, &g_strVoice,
                                                 &g_strBassBoost2, &g_strTrebleBoost2};
// Four positions for the ESS configuration value. Anything else reads the ESS light text.
constexpr const TextTable* kEssConfiguration[] = {&g_strEssLight, &g_strHeadlightAndEss, &g_strFlashingLightAndEss,
                                                  &g_strDisabledFunction};

CString Equalizer(int v, int language) { return Chosen(kEqualizer, v, language); }

template <auto Getter>
CString EqualizerRule(const CDeviceRecord& r, int language) { return Equalizer((r.*Getter)(), language); }

// Levels stored from 1 for "Level 1", unless the family stores from 0.
template <auto Getter, int firstStored>
CString LevelRule(const CDeviceRecord& r, int language) {
    // With firstStored 1, stored 1 shows the first level and stored 0 is empty. With firstStored
    // 0, stored 0 shows the first level.
    return ItemFrom(g_strLevel, (r.*Getter)(), firstStored, language);
}

// The language argument is unnamed because numbers read the same in every language. `add` moves a
// value stored from 0 to a display from 1: with add 1, stored 0 shows 1.
template <auto Getter, int add>
CString NumberRule(const CDeviceRecord& r, int) { return Number((r.*Getter)() + add); }

// The plain language lists name "English" to "Finnish"; anything else reads English.
CString PlainLanguage(int v, int language) { return g_strDeviceLanguage[language][v >= 0 && v <= 10 ? v : 0]; }

// Lists without Russian: positions from 6 on name the language after.
CString LanguageWithoutRussian(int v, int language) {
    // Positions 0 to 5 match the table directly.
    if (v >= 0 && v <= 5) return g_strDeviceLanguage[language][v];
    // Skips table entry 6. For example, stored 6 reads table entry 7 and stored 10 reads entry 11.
    if (v >= 6 && v <= 10) return g_strDeviceLanguage[language][v + 1];
    // Anything outside 0 to 10 falls back to table entry 0.
    return g_strDeviceLanguage[language][0];
}

// English to Korean, then Czech and Brazilian Portuguese at positions 9 and 10.
CString LanguageWithCzechAndBrazilian(int v, int language) {
    // Positions 0 to 8 match the table directly.
    if (v >= 0 && v <= 8) return g_strDeviceLanguage[language][v];
    // Stored 9 and 11 both name table entry 11, so either position reads as Czech.
    if (v == 9 || v == 11) return g_strDeviceLanguage[language][11];
    // Stored 10 and 12 both name table entry 12, Brazilian Portuguese.
    if (v == 10 || v == 12) return g_strDeviceLanguage[language][12];
    return g_strDeviceLanguage[language][0];
}

// The naming function is a template argument, so one getter can be read through different language
// lists.
template <auto Getter, CString (*Names)(int, int)>
CString LanguageRule(const CDeviceRecord& r, int language) { return Names((r.*Getter)(), language); }

// `threeModes` decides whether mode 2 and above get their own text or read as timelapse.
CString VideoMode(const CDeviceRecord& r, int language, bool threeModes) {
    const int mode = r.GetVideoMode();
    if (mode == 0) return g_strVideoMode[language];
    // Mode 1 is always timelapse. In the two-mode form, every nonzero mode is timelapse too.
    if (mode == 1 || !threeModes) return g_strTimelapseMode[language];
    // Only reached in the three-mode form, for any mode other than 0 and 1, negative ones
    // included.
    return g_strLoopRecordingMode[language];
}

// 0 "1 min", 1 "3 mins", any other "5 mins".
CString Minutes(int v, int language) {
    // Only 0 gives the shortest interval. 1 gives three minutes, and everything else, negative
    // values included, gives five.
    if (v == 0) return g_str1Min[language];
    return v == 1 ? g_str3Mins[language] : g_str5Mins[language];
}

// 0 "Low", 1 "Medium", any other "High".
CString LowMediumHigh(int v, int language) { return g_strLowMediumHigh[language][v == 0 || v == 1 ? v : 2]; }

// The archive keys a setting is kept under: a fixed key, one of the first
// four extra keys, or one of the extra keys written after them.
enum class ArchiveKeys { Fixed, EarlierExtra, LaterExtra };

// Audio source priority, the music mix (under each of its labels), smart
// navi and auto on-off are kept under the first four extra keys; camera word
// C3 (the video mode's word from firmware 2.0 on) and the FM radio and
// smartphone flags under the later ones.
ArchiveKeys KeysOf(ArchivedRowKind kind, const CDeviceRecord& r) {
    // Any kind not listed here is kept under a fixed key and is always shown.
    switch (kind) {
    case K::AudioSourcePriority_Rec:
    case K::IntercomMusicMix_Rec:
    case K::IntercomMusicMix2_Rec:
    case K::Overlay_Rec:
    case K::SmartNaviSystem_Rec:
    case K::AutoOnOff_Rec: return ArchiveKeys::EarlierExtra;
    case K::FmRadio2_Rec:
    case K::SmartphoneConnection_Rec:
    case K::VideoTaggingInterval_C3b0to1:
    case K::LoopRecordingInterval_C3b2to3:
    case K::VideoMicrophoneGain_C3b4to5: return ArchiveKeys::LaterExtra;
    case K::VideoMode_C1C3:
    // The video mode's keys depend on the archived record's firmware. When CompareVersion(2, 0) is
    // zero or more, the mode is read from the later extra keys; otherwise it counts as a fixed
    // key.
    case K::VideoMode_C1C3TwoModes: return r.CompareVersion(2, 0) >= 0 ? ArchiveKeys::LaterExtra : ArchiveKeys::Fixed;
    default: return ArchiveKeys::Fixed;
    }
}

// An archive without a setting's extra key never held the setting: the
// record shows a fresh record's start value there, which the row must not
// pass off as archived.
bool ArchiveHolds(ArchiveContents contents, ArchiveKeys keys) {
    // Each contents level includes the earlier ones. An archive with only the earlier extra keys
    // holds earlier-extra settings but not later-extra ones.
    switch (keys) {
    case ArchiveKeys::EarlierExtra:
        return contents == ArchiveContents::EarlierExtraKeys || contents == ArchiveContents::AllKeys;
    case ArchiveKeys::LaterExtra: return contents == ArchiveContents::AllKeys;
    // Fixed keys are present in every archive, so those settings always pass.
    default: return true;
    }
}

using R = CDeviceRecord;

// The line order must match the enum's order. Several kinds share a label table, and the three
// music-mix labels read the same record field.
constexpr KindEntry kCatalogue[] = {
    {K::AudioBoost_Rec, &g_strAudioBoost, FieldOnOff<&R::m_bAudioBoost, 1>},
    {K::AutoStartRecording_Rec, &g_strAutoStartRecording, FieldOnOff<&R::m_bAutoStartRecording, 1>},
    {K::FmRadio2_Rec, &g_strFmRadio2, FieldOnOff<&R::m_bFmRadio, 0>},
    {K::FmStationGuide_Rec, &g_strFmStationGuide, FieldOnOff<&R::m_bFmStationGuide, 0>},
    {K::HdIntercom_Rec, &g_strHdIntercom, FieldOnOff<&R::m_bHdIntercom, 0>},
    {K::HdVoice_Rec, &g_strHdVoice, FieldOnOff<&R::m_bHdVoice, 0>},
    {K::HighQualityA2dp_Rec, &g_strHighQualityA2dp, FieldOnOff<&R::m_bHqA2dp, 0>},
    {K::IntercomMusicMix_Rec, &g_strIntercomMusicMix, FieldOnOff<&R::m_bIntercomMusicMix, 0>},
    {K::NoiseControl_Rec, &g_strNoiseControl, FieldOnOff<&R::m_bNoiseControl, 1>},
    {K::Overlay_Rec, &g_strOverlay, FieldOnOff<&R::m_bIntercomMusicMix, 0>},
    {K::Sidetone_Rec, &g_strSidetone, FieldOnOff<&R::m_bSidetone, 0>},
    {K::SmartNaviSystem_Rec, &g_strSmartNaviSystem, FieldOnOff<&R::m_bSmartNavi, 0>},
    {K::SmartphoneConnection_Rec, &g_strSmartphoneConnection, FieldOnOff<&R::m_bSmartphoneConnection, 0>},
    {K::VoicePrompt_Rec, &g_strVoicePrompt, FieldOnOff<&R::m_bVoicePrompt, 1>},
    {K::VoxIntercom_Rec, &g_strVoxIntercom, FieldOnOff<&R::m_bVoxIntercom, 0>},
    {K::VoxPhone_Rec, &g_strVoxPhone, FieldOnOff<&R::m_bVoxPhone, 0>},
    {K::AutoOnOff_Rec, &g_strAutoOnOff, FieldOnOff<&R::m_bAutoOnOff, 0>},
    {K::IntercomMusicMix2_Rec, &g_strIntercomMusicMix2, FieldOnOff<&R::m_bIntercomMusicMix, 0>},

    {K::AdvancedFeatures_B2b12, &g_strAdvancedFeatures, BitOnOff<B2, 12, true>},
    {K::AudioBoost_B1b10, &g_strAudioBoost, BitOnOff<B1, 10, false>},
    {K::AutoOff_B2b11, &g_strAutoOff, BitOnOff<B2, 11, true>},
    {K::BtIntercomMusicMix_B2b11, &g_strBtIntercomMusicMix, BitOnOff<B2, 11, true>},
    {K::EnhancedDataRate_B1b2, &g_strEnhancedDataRate, BitOnOff<B1, 2, false>},
    {K::FmStationGuide_B1b12, &g_strFmStationGuide, BitOnOff<B1, 12, true>},
    {K::GuestMode_B1b15, &g_strGuestMode, BitOnOff<B1, 15, true>},
    {K::HdIntercom_B1b11, &g_strHdIntercom, BitOnOff<B1, 11, true>},
    {K::HdSpeakerAccessory_B2b13, &g_strHdSpeakerAccessory, BitOnOff<B2, 13, true>},
    {K::HdSpeakerAccessory_B4b10, &g_strHdSpeakerAccessory, BitOnOff<B4, 10, true>},
    {K::HdVoice_B1b13, &g_strHdVoice, BitOnOff<B1, 13, true>},
    {K::HdVoice_B4b10, &g_strHdVoice, BitOnOff<B4, 10, true>},
    {K::HighQualityA2dp_B1b5, &g_strHighQualityA2dp, BitOnOff<B1, 5, true>},
    {K::MeshReachOut_B5b9, &g_strMeshReachOut, BitOnOff<B5, 9, true>},
    {K::MeshReachOut_B4b10, &g_strMeshReachOut, BitOnOff<B4, 10, true>},
    {K::NoiseControl_B1b9, &g_strNoiseControl, BitOnOff<B1, 9, false>},
    {K::OverlayVolumeManagement_B2b6, &g_strOverlayVolumeManagement, BitOnOff<B2, 6, true>},
    {K::OverlayVolumeManagement_B2b6Inverted, &g_strOverlayVolumeManagement, BitOnOff<B2, 6, false>},
    {K::OverlayVolumeManagement_B2b10, &g_strOverlayVolumeManagement, BitOnOff<B2, 10, true>},
    {K::Sidetone_B1b8, &g_strSidetone, BitOnOff<B1, 8, true>},
    {K::VoiceCommand_B2b10, &g_strVoiceCommand, BitOnOff<B2, 10, true>},
    {K::VoicePrompt_B1b3, &g_strVoicePrompt, BitOnOff<B1, 3, false>},
    {K::VoxIntercom_B1b1, &g_strVoxIntercom, BitOnOff<B1, 1, true>},
    {K::VoxPhone_B1b0, &g_strVoxPhone, BitOnOff<B1, 0, true>},

    {K::AudioBoost_B3b7, &g_strAudioBoost, AccessorOnOff<&R::IsAudioBoostEnabledB3>},
    {K::EightWayIntercom_B3b6, &g_strEightWayIntercom, AccessorOnOff<&R::IsEightWayIntercomEnabledB3>},
    {K::FmStationGuide_B3b5, &g_strFmStationGuide, AccessorOnOff<&R::IsFmStationGuideEnabledB3>},
    {K::HdIntercom_B3b13, &g_strHdIntercom, AccessorOnOff<&R::IsHdIntercomEnabledB3>},
    {K::IntercomMusicMix_B3b11, &g_strIntercomMusicMix, AccessorOnOff<&R::IsIntercomMusicMixEnabledB3>},
    {K::NavigationAppSupport_B3b9, &g_strNavigationAppSupport, AccessorOnOff<&R::IsNavigationAppSupportEnabledB3>},
    {K::NoiseControl_B3b8, &g_strNoiseControl, AccessorOnOff<&R::IsNoiseControlEnabledB3>},
    {K::OverlayVolumeManagement_B3b9, &g_strOverlayVolumeManagement,
     AccessorOnOff<&R::IsNavigationAppSupportEnabledB3>},
    {K::Sidetone_B3b12, &g_strSidetone, AccessorOnOff<&R::IsSidetoneEnabledB3>},
    {K::VoiceCommand_B3b0, &g_strVoiceCommand, AccessorOnOff<&R::IsVoiceCommandEnabledB3>},
    {K::VoicePrompt_B3b10, &g_strVoicePrompt, AccessorOnOff<&R::IsVoicePromptEnabledB3>},
    {K::VoxPhone_B3b15, &g_strVoxPhone, AccessorOnOff<&R::IsVoxPhoneEnabledB3>},
    {K::HdSpeakerAccessory_B2b9, &g_strHdSpeakerAccessory, AccessorOnOff<&R::IsSpeakerAccessoryEnabledB2>},
    {K::WhiteLedAlwaysOn_B5b15, &g_strWhiteLedAlwaysOn, AccessorOnOff<&R::IsSpeakerAccessoryEnabledB5>},
    {K::OverlayVolumeManagement_B1b4, &g_strOverlayVolumeManagement,
     AccessorOnOff<&R::IsOverlayVolumeManagementEnabledB1>},
    {K::VoicePrompt_B1b1, &g_strVoicePrompt, AccessorOnOff<&R::IsVoicePromptEnabledB1>},
    {K::AutoCameraSleep_C1b7, &g_strAutoCameraSleep, AccessorOnOff<&R::IsAutoCameraSleepEnabledC1>},
    {K::DateCaption_C1b5, &g_strDateCaption, AccessorOnOff<&R::IsDateCaptionEnabledC1>},
    {K::SpeakerSoundRecording_C1b6, &g_strSpeakerSoundRecording,
     AccessorOnOff<&R::IsSpeakerSoundRecordingEnabledC1>},
    {K::RecordSourceMusic_C1b8, &g_strRecordSourceMusic, AccessorOnOff<&R::IsRecordSourceMusicEnabledC1>},
    {K::RecordSourceFmRadio_C1b9, &g_strRecordSourceFmRadio, AccessorOnOff<&R::IsRecordSourceFmRadioEnabledC1>},
    {K::RecordSourceIntercom_C1b10, &g_strRecordSourceIntercom,
     AccessorOnOff<&R::IsRecordSourceIntercomEnabledC1>},
    {K::RecordSourcePhone_C1b11, &g_strRecordSourcePhone, AccessorOnOff<&R::IsRecordSourcePhoneEnabledC1>},

    {K::AudioSourcePriority_Rec, &g_strAudioSourcePriority,
     [](const R& r, int language) -> CString {
         // Source priority 0 reads Intercom. Any other stored value reads Music.
         return r.m_nAudioSourcePriority == 0 ? g_strIntercom[language] : g_strMusic[language];
     }},
    {K::SmartVolumeControl_B2b3to5, &g_strSmartVolumeControl, SmartVolumeRule<&R::GetSmartVolumeB2Bits3To5>},
    {K::SmartVolumeControl_B3b1to4, &g_strSmartVolumeControl, SmartVolumeRule<&R::GetSmartVolumeB3Bits1To4>},
    {K::SmartVolumeControl_Word, &g_strSmartVolumeControl, SmartVolumeRule<&R::GetSmartVolumeWord>},
    // Offered as Disable, Low and High, stored as 1, 2 and 3.
    {K::MotionSensorSensitivity_B4, &g_strMotionSensorSensitivity,
     [](const R& r, int language) -> CString {
         // Reads the whole of basic word 4, not a bit range.
         const int v = r.GetBasicSetting4();
         // Stored 1 is the disable choice, with its own text.
         if (v == 1) return GetDisableText(language);
         // Stored 2 reads Low (table position 0). Any other value, including 0 and 3, reads High
         // (position 2), so Medium never shows here.
         return g_strLowMediumHigh[language][v == 2 ? 0 : 2];
     }},
    // Stored as the volume step plus 8: 8 to 12 show 1 to 5.
    {K::Volume_B2, &g_strVolume,
     [](const R& r, int) -> CString {
         // Reads all of basic word 2.
         const int stored = r.GetBasicSetting2();
         // For example, stored 10 shows 3. Values outside 8 to 12 also show 3, so an odd archive
         // still shows a volume.
         return Number(stored >= 8 && stored <= 12 ? stored - 7 : 3);
     }},
    {K::AudioEqualizer_B2b4to6, &g_strAudioEqualizer, EqualizerRule<&R::GetEqualizerB2Bits4To6>},
    {K::AudioEqualizer_B2b4to7, &g_strAudioEqualizer, EqualizerRule<&R::GetEqualizerB2Bits4To7>},
    {K::AudioEqualizer_B2b5to8, &g_strAudioEqualizer, EqualizerRule<&R::GetEqualizerB2Bits5To8>},
    {K::AudioEqualizer_B4b11to13, &g_strAudioEqualizer, EqualizerRule<&R::GetEqualizerB4Bits11To13>},
    {K::AudioEqualizer_B4b11to14, &g_strAudioEqualizer, EqualizerRule<&R::GetEqualizerB4Bits11To14>},
    {K::AudioEqualizer2_B4b11to14, &g_strAudioEqualizer,
     [](const R& r, int language) { return Chosen(kSecondEqualizer, r.GetEqualizerB4Bits11To14(), language); }},
    {K::EssConfiguration_B3b0to1, &g_strEssConfiguration,
     [](const R& r, int language) { return Chosen(kEssConfiguration, r.GetEssConfigurationB3(), language); }},
    // Offered as Low, Medium and High, stored as 1, 2 and 3.
    {K::EssSensitivity_B3b2to3, &g_strEssSensitivity,
     [](const R& r, int language) -> CString {
         // The stored value runs from 1 to 3.
         const int v = r.GetEssSensitivityB3();
         // Stored 1 to 3 move down to positions 0 to 2. Anything else reads Medium (position 1).
         return g_strLowMediumHigh[language][v >= 1 && v <= 3 ? v - 1 : 1];
     }},

    {K::VoxSensitivity_B2b0to2, &g_strVoxSensitivity, LevelRule<&R::GetVoxSensitivityB2Bits0To2, 1>},
    {K::VoxSensitivity_B2b7to9, &g_strVoxSensitivity, LevelRule<&R::GetIntercomOverlaySensitivityB2Bits7To9, 1>},
    {K::MeshIntercomVoxSensitivity_B2b7to9, &g_strMeshIntercomVoxSensitivity,
     LevelRule<&R::GetIntercomOverlaySensitivityB2Bits7To9, 1>},
    {K::VoxSensitivity_B2b8to11, &g_strVoxSensitivity, LevelRule<&R::GetVoxSensitivityB2Bits8To11, 0>},
    {K::VoxSensitivity_Word, &g_strVoxSensitivity, LevelRule<&R::GetVoxSensitivityWord, 1>},
    {K::VoxSensitivity_WordLowMediumHigh, &g_strVoxSensitivity,
     [](const R& r, int language) { return ItemFrom(g_strLowMediumHigh, r.GetVoxSensitivityWord(), 1, language); }},
    {K::ChannelSetting_B4b6to9, &g_strChannelSetting,
     [](const R& r, int language) { return ItemFrom(g_strChannel1To9, r.GetChannelB4Bits6To9(), 1, language); }},

    // One family stores the level reversed in the whole of B1: 10 is level 1.
    // A word so low that the level would not fit an int shows no value.
    {K::IntercomOverlaySensitivity_B1Inverse, &g_strIntercomOverlaySensitivity,
     [](const R& r, int) -> CString {
         // Reads all of basic word 1.
         const int stored = r.GetBasicSetting1();
         // Checks only the low side: any stored value of at least 11 - INT_MAX keeps 11 - stored
         // at or below INT_MAX, and a large stored value only makes the result more negative
         // without overflowing. Stored 10 shows 1, stored 1 shows 10.
         return stored >= 11 - INT_MAX ? Number(11 - stored) : CString();
     }},
    {K::IntercomOverlaySensitivity_B2b7to9, &g_strIntercomOverlaySensitivity,
     NumberRule<&R::GetIntercomOverlaySensitivityB2Bits7To9, 0>},
    {K::IntercomOverlaySensitivity_B2b11to13, &g_strIntercomOverlaySensitivity,
     NumberRule<&R::GetIntercomOverlaySensitivityB2Bits11To13, 0>},
    {K::IntercomOverlaySensitivity_B2b12to15, &g_strIntercomOverlaySensitivity,
     NumberRule<&R::GetIntercomOverlaySensitivityB2Bits12To15, 1>},
    {K::MicrophoneSensitivity_B2b7to9, &g_strMicrophoneSensitivity,
     NumberRule<&R::GetIntercomOverlaySensitivityB2Bits7To9, 0>},
    {K::Channel_B1, &g_strChannel, NumberRule<&R::GetBasicSetting1, 0>},

    {K::HeadsetLanguage_B2b0to3, &g_strHeadsetLanguage, LanguageRule<&R::GetLanguageB2Bits0To3, PlainLanguage>},
    {K::HeadsetLanguage_B3, &g_strHeadsetLanguage, LanguageRule<&R::GetHeadsetLanguageB3, PlainLanguage>},
    {K::HeadsetLanguage_B2b0to3Skip6, &g_strHeadsetLanguage,
     LanguageRule<&R::GetLanguageB2Bits0To3, LanguageWithoutRussian>},
    {K::HeadsetLanguage_B4b0to3, &g_strHeadsetLanguage, LanguageRule<&R::GetLanguageB4Bits0To3, PlainLanguage>},
    {K::HeadsetLanguage_B4b0to3Ext, &g_strHeadsetLanguage,
     LanguageRule<&R::GetLanguageB4Bits0To3, LanguageWithCzechAndBrazilian>},
    {K::UnitLanguage_B2b0to3, &g_strUnitLanguage, LanguageRule<&R::GetLanguageB2Bits0To3, PlainLanguage>},
    {K::UnitLanguage_B2b4to7, &g_strUnitLanguage, LanguageRule<&R::GetUnitLanguageB2Bits4To7, PlainLanguage>},
    {K::UnitLanguage_B4b0to3, &g_strUnitLanguage, LanguageRule<&R::GetLanguageB4Bits0To3, PlainLanguage>},
    {K::UnitLanguage_B4b0to3Skip6, &g_strUnitLanguage,
     LanguageRule<&R::GetLanguageB4Bits0To3, LanguageWithoutRussian>},

    {K::PhotoMode_C1b0, &g_strPhotoMode,
     [](const R& r, int language) -> CString {
         // Photo mode 0 is single shot. Any other value is burst.
         return r.GetPhotoModeC1() == 0 ? g_strSingleShot[language] : g_strBurstShot[language];
     }},
    {K::VideoResolution_C1b2to3, &g_strVideoResolution,
     [](const R& r, int language) -> CString {
         const int v = r.GetVideoResolutionC1();
         // 0 gives 1080p at 30 fps and 1 gives 720p at 60 fps. Any other value, negative ones
         // included, gives 720p at 30 fps.
         return v == 0 ? g_str1080p30fps[language] : (v == 1 ? g_str720p60fps[language] : g_str720p30fps[language]);
     }},
    {K::TimelapseInterval_C1b4, &g_strTimelapseInterval,
     [](const R& r, int language) -> CString {
         // 0 gives one second. Any other value gives ten seconds.
         return r.GetTimelapseIntervalC1() == 0 ? g_str1Sec[language] : g_str10Secs[language];
     }},
    {K::VideoMode_C1C3, &g_strVideoMode, [](const R& r, int language) { return VideoMode(r, language, true); }},
    {K::VideoMode_C1C3TwoModes, &g_strVideoMode,
     [](const R& r, int language) { return VideoMode(r, language, false); }},
    {K::VideoTaggingInterval_C3b0to1, &g_strVideoTaggingInterval,
     [](const R& r, int language) { return Minutes(r.GetVideoTaggingIntervalC3(), language); }},
    {K::LoopRecordingInterval_C3b2to3, &g_strLoopRecordingInterval,
     [](const R& r, int language) { return Minutes(r.GetLoopRecordingIntervalC3(), language); }},
    {K::VideoMicrophoneGain_C3b4to5, &g_strVideoMicrophoneGain,
     [](const R& r, int language) { return LowMediumHigh(r.GetVideoMicGainC3(), language); }},
};

// Each kind's line sits at the kind's own number.
constexpr bool CatalogueFollowsKindOrder() {
    // Checks each line's kind against its index, so two swapped or mistyped lines are caught.
    for (std::size_t i = 0; i < std::size(kCatalogue); ++i)
        if (static_cast<std::size_t>(kCatalogue[i].kind) != i) return false;
    // The count check catches a missing line or an extra one at the end.
    return std::size(kCatalogue) == static_cast<std::size_t>(K::Count);
}
// The check runs at compile time, so a catalogue out of step with the enum stops the build.
// Without it, ApplyRowKind's direct indexing would pair kinds with the wrong rules.
static_assert(CatalogueFollowsKindOrder(), "one catalogue line per row kind, in the kinds' order");

}  // namespace

// Precondition: `kind` is one of the listed kinds, not Count. The kind is used as a raw index with
// no bounds check.
ArchivedRowText ApplyRowKind(ArchivedRowKind kind, const CDeviceRecord& archived, ArchiveContents contents,
                             int uiLanguage) {
    // Clamps first, because every label and value table is indexed by language with no further
    // check.
    const int language = ClampUiLanguage(uiLanguage);
    // The direct index relies on the order proved by the static_assert above.
    const KindEntry& entry = kCatalogue[static_cast<int>(kind)];
    // When the archive never held the setting, the row keeps its label but shows an empty value,
    // not the fresh record's start value.
    if (!ArchiveHolds(contents, KeysOf(kind, archived))) return {(*entry.label)[language], CString()};
    // Every other row gets its value from the kind's rule, run on the archived record.
    return {(*entry.label)[language], entry.value(archived, language)};
}
