// Grid rows of the 0x68xx and 0x6Axx models: every setting is a bit of B1, a
// 4-bit field of B2 or the number in B3, and a list selects that number itself.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using R = CDeviceRecord;

// Returns the same text whatever int it is given, so a list item built from it reads the same in
// every UI language.
template <const wchar_t* Text>
CString SameInEveryLanguage(int) { return Text; }

// The Chinese dialects the 0x683a group speaks, named alike in every UI language.
constexpr wchar_t kMandarin[] = L"\u666E\u901A\u8BDD";
constexpr wchar_t kNortheastern[] = L"\u4E1C\u5317\u8BDD";
constexpr wchar_t kCantonese[] = L"\u5E7F\u4E1C\u8BDD";
constexpr wchar_t kJiangZheHu[] = L"\u6C5F\u6D59\u6CAA";
constexpr wchar_t kSichuanese[] = L"\u56DB\u5DDD\u8BDD";
constexpr wchar_t kShaanxi[] = L"\u9655\u897F\u8BDD";
constexpr wchar_t kTaiwanese[] = L"\u53F0\u6E7E\u8BDD";
// The stored dialect number is the position in this list, since LanguageRow uses
// IndexTransform::Value.
constexpr TextFn kDialects7[] = {SameInEveryLanguage<kMandarin>, SameInEveryLanguage<kNortheastern>,
                                 SameInEveryLanguage<kCantonese>, SameInEveryLanguage<kJiangZheHu>,
                                 SameInEveryLanguage<kSichuanese>, SameInEveryLanguage<kShaanxi>,
                                 SameInEveryLanguage<kTaiwanese>};
// These language lists follow DeviceLanguage order directly. kLanguages8 here keeps plain order,
// unlike the reordered list of the 0x6038 group.
constexpr TextFn kLanguages3[] = {DeviceLanguage<0>, DeviceLanguage<1>, DeviceLanguage<2>};
constexpr TextFn kLanguages8[] = {DeviceLanguage<0>, DeviceLanguage<1>, DeviceLanguage<2>, DeviceLanguage<3>,
                                  DeviceLanguage<4>, DeviceLanguage<5>, DeviceLanguage<16>, DeviceLanguage<22>};
constexpr TextFn kLanguages12[] = {DeviceLanguage<0>, DeviceLanguage<1>, DeviceLanguage<2>, DeviceLanguage<3>,
                                   DeviceLanguage<4>, DeviceLanguage<5>, DeviceLanguage<6>, DeviceLanguage<7>,
                                   DeviceLanguage<8>, DeviceLanguage<9>, DeviceLanguage<10>, DeviceLanguage<11>};
// This list pairs with the B3 two-language accessors: 0 selects DeviceLanguage<0> and 1 selects
// DeviceLanguage<7>.
constexpr TextFn kEnglishChinese[] = {DeviceLanguage<0>, DeviceLanguage<7>};
// Variant 0 stores the languages after Russian one higher, as the list has
// no Russian; the edit record carries the device's language variant.
constexpr SettingAccess kUnitLanguageB3{
    [](const CDeviceRecord& r) -> int { return r.GetUnitLanguageB3(r.m_nLanguageVariant); },
    [](CDeviceRecord& r, int value) { r.SetUnitLanguageB3(value, r.m_nLanguageVariant); }};
// Every LanguageRow reads and writes the headset language through this B3 accessor, whatever item
// list it shows.
constexpr SettingAccess kLanguageB3 = Accessor<&R::GetHeadsetLanguageB3, &R::SetHeadsetLanguageB3>;

// Builds a headset-language list over the given items. The number in B3 is the list position with
// no offset.
constexpr RowDescription LanguageRow(ItemList items)
{
    return WithHelp(List(TableText<g_strHeadsetLanguage>, items, kLanguageB3, IndexTransform::Value), help::kHeadsetLanguage);
}
// Builds a five-level list whose stored value is the position itself (IndexTransform::Value). This
// differs from the ValueMinus1 rows of the other families.
constexpr RowDescription Level5Row(TextFn name, SettingAccess setting, HelpTopic topic)
{
    return WithHelp(List(name, Items(kLevels5), setting, IndexTransform::Value), topic);
}
// Every switch is a B1 bit that is set while the setting is on.
template <auto Getter, auto Setter>
constexpr RowDescription OnBitB1(TextFn name, HelpTopic topic)
{
    return WithHelp(Check(name, Accessor<Getter, Setter>, Sense::EnableWhenSet), topic);
}

// Uses the eleven-language item list from the catalogue.
constexpr RowDescription kLanguage11 = LanguageRow(Items(kLanguages11));
constexpr RowDescription kEqualizerB2 = WithHelp(
    List(TableText<g_strAudioEqualizer>, Items(kEqualizer), Accessor<&R::GetEqualizerB2Bits4To7, &R::SetEqualizerB2Bits4To7>,
         IndexTransform::Value),
    help::kAudioEqualizer);
constexpr RowDescription kVoxPhone = OnBitB1<&R::IsVoxPhoneEnabledB1, &R::SetVoxPhoneEnabledB1>(TableText<g_strVoxPhone>, help::kVoxPhone);
constexpr RowDescription kVoicePrompt =
    OnBitB1<&R::IsVoicePromptEnabledB1, &R::SetVoicePromptEnabledB1>(TableText<g_strVoicePrompt>, help::kVoicePrompt);
constexpr RowDescription kVoxSensitivity =
    Level5Row(TableText<g_strVoxSensitivity>, Accessor<&R::GetVoxSensitivityB2Bits8To11, &R::SetVoxSensitivityB2Bits8To11>,
              help::kVoxSensitivityPhone);
// These B2 bits 12 to 15 back two rows: the intercom overlay sensitivity row and, in k6804, a row
// labelled mesh intercom VOX sensitivity.
constexpr SettingAccess kOverlaySensitivityB2Bits12To15 =
    Accessor<&R::GetIntercomOverlaySensitivityB2Bits12To15, &R::SetIntercomOverlaySensitivityB2Bits12To15>;
constexpr RowDescription kOverlaySensitivity =
    Level5Row(TableText<g_strIntercomOverlaySensitivity>, kOverlaySensitivityB2Bits12To15, help::kOverlaySensitivityMusicFmGps);
constexpr RowDescription kOverlayVolumeManagement =
    OnBitB1<&R::IsOverlayVolumeManagementEnabledB1, &R::SetOverlayVolumeManagementEnabledB1>(
        TableText<g_strOverlayVolumeManagement>, help::kOverlayVolumeManagement);
constexpr RowDescription kReachOut =
    OnBitB1<&R::IsMeshReachOutEnabledB1, &R::SetMeshReachOutEnabledB1>(TableText<g_strMeshReachOut>, help::kMeshReachOut);
constexpr RowDescription kFmStationGuide = OnBitB1<&R::IsFmStationGuideEnabledB1, &R::SetFmStationGuideEnabledB1>(
    TableText<g_strFmStationGuide>, help::kFmStationGuide);
constexpr RowDescription kAdaptiveLight =
    OnBitB1<&R::IsAdaptiveLightEnabledB1, &R::SetAdaptiveLightEnabledB1>(TableText<g_strAdaptiveLight>, help::kAdaptiveLight);
constexpr RowDescription kAudioBoost =
    OnBitB1<&R::IsAudioBoostEnabledB1, &R::SetAudioBoostEnabledB1>(TableText<g_strAudioBoost>, help::kAudioBoost);
constexpr RowDescription kAutoOnOff =
    OnBitB1<&R::IsAutoOnOffEnabledB1, &R::SetAutoOnOffEnabledB1>(TableText<g_strAutoOnOff>, help::kAutoOnOff);

// The Reach-Out row closes the list; older firmware leaves it off.
constexpr RowDescription k6810[] = {kLanguage11, kEqualizerB2, kVoxPhone, kVoicePrompt, kVoxSensitivity,
                                    kOverlayVolumeManagement, kOverlaySensitivity, kReachOut};
// This two-row list serves eleven models, from 0x6801 to 0x6831.
constexpr RowDescription k6801[] = {kLanguage11, kVoicePrompt};
// 0x6804 edits the overlay-sensitivity bits under the mesh intercom VOX label, not as overlay
// sensitivity.
constexpr RowDescription k6804[] = {kLanguage11, kVoicePrompt,
                                    Level5Row(TableText<g_strMeshIntercomVoxSensitivity>, kOverlaySensitivityB2Bits12To15,
                                              help::kMeshIntercomVoxSensitivity),
                                    kReachOut};
// This is the 0x6810 list with the FM Station Guide row in place of Reach-Out, so it is never
// shortened.
constexpr RowDescription k6806[] = {kLanguage11, kEqualizerB2, kVoxPhone, kVoicePrompt, kVoxSensitivity,
                                    kOverlayVolumeManagement, kOverlaySensitivity, kFmStationGuide};
// 0x6808's overlay help names music as the only background source.
constexpr RowDescription k6808[] = {
    WithHelp(List(TableText<g_strHeadsetLanguage>, Items(kEnglishChinese),
                  Accessor<&R::GetTwoLanguageChoiceB3, &R::SetTwoLanguageChoiceB3>, IndexTransform::Value),
             help::kHeadsetLanguage),
    kEqualizerB2, kVoxPhone, kVoicePrompt, kVoxSensitivity, WithHelp(kOverlayVolumeManagement, help::kOverlayVolumeManagementMusic),
    WithHelp(kOverlaySensitivity, help::kOverlaySensitivityMusic)};
// The unit-language items come from UnitLanguagesOfVariant, not from a fixed array. Reads and
// writes go through kUnitLanguageB3, which passes the record's language variant.
constexpr RowDescription k6811[] = {
    WithHelp(PickedList(TableText<g_strUnitLanguage>, UnitLanguagesOfVariant, kUnitLanguageB3, IndexTransform::Value),
             help::kUnitLanguage),
    kEqualizerB2, kVoxPhone, kVoicePrompt, kVoxSensitivity, kOverlayVolumeManagement, kOverlaySensitivity};
// The Reach-Out row closes the list; older firmware leaves it off.
constexpr RowDescription k6812[] = {LanguageRow(Items(kLanguages12)), kVoxPhone, kVoicePrompt, kVoxSensitivity,
                                    kOverlayVolumeManagement, kOverlaySensitivity, kReachOut};
// The Adaptive Light row closes the list; newer firmware leaves it off.
constexpr RowDescription k6814[] = {kLanguage11, kVoicePrompt, kAdaptiveLight};
// 0x6821 and 0x6825 show the audio-boost, Reach-Out and auto on/off bits after the overlay rows.
constexpr RowDescription k6821[] = {LanguageRow(Items(kLanguages8)), kVoxPhone, kVoicePrompt, kVoxSensitivity,
                                    kOverlayVolumeManagement, kOverlaySensitivity, kAudioBoost, kReachOut, kAutoOnOff};
// This is the 0x6838 list with dialect choices for the language row and a different label and help
// for the auto power-off bit.
constexpr RowDescription k683a[] = {LanguageRow(Items(kDialects7)), kEqualizerB2, kVoxPhone, kVoicePrompt, kVoxSensitivity,
                                    kOverlayVolumeManagement, kOverlaySensitivity, kReachOut,
                                    OnBitB1<&R::IsAutoPowerOffEnabledB1, &R::SetAutoPowerOffEnabledB1>(
                                        TableText<g_strAutomaticPowerOff>, help::kAutomaticPowerOff)};
// The same auto power-off bit as in 0x683a is shown here under the auto-off label.
constexpr RowDescription k6838[] = {kLanguage11, kEqualizerB2, kVoxPhone, kVoicePrompt, kVoxSensitivity,
                                    kOverlayVolumeManagement, kOverlaySensitivity, kReachOut,
                                    OnBitB1<&R::IsAutoPowerOffEnabledB1, &R::SetAutoPowerOffEnabledB1>(TableText<g_strAutoOff>,
                                                                                                        help::kAutoOff)};
// The three-language row is followed by VOX and Reach-Out rows, with no equalizer or overlay rows.
constexpr RowDescription k6839[] = {LanguageRow(Items(kLanguages3)), kVoxPhone, kVoicePrompt, kVoxSensitivity, kReachOut};
constexpr RowDescription k6840[] = {kLanguage11, kVoxPhone, kVoicePrompt, kVoxSensitivity, kReachOut};

// True when the firmware is major.minor.secondary or newer. For example, From(c, 2, 1, 2) holds on
// 2.1.2 and 2.2.0 but not on 2.1.1.
bool From(const GridContext& c, int major, int minor, int secondary)
{
    return c.device.CompareVersionWithSecondary(major, minor, secondary) >= 0;
}

}  // namespace

// Returns std::nullopt for models outside these cases, and an empty list for the 0x6841 group.
FamilyRows RowsOf68xx6Axx(const GridContext& c)
{
    switch (c.model) {
    // From 2.1.2 all eight rows show. On older firmware the count 7 cuts the closing Reach-Out
    // row.
    case 0x68: case 0x6810: case 0x6828: case 0x6829: case 0x6830: return Rows(k6810, From(c, 2, 1, 2) ? 8 : 7);
    case 0x6801: case 0x6802: case 0x6803: case 0x6805: case 0x6807: case 0x6816: case 0x6817:
    case 0x6815: case 0x6822: case 0x6824: case 0x6831: return Rows(k6801);
    case 0x6804: return Rows(k6804);
    case 0x6806: return Rows(k6806);
    case 0x6808: return Rows(k6808);
    case 0x6811: return Rows(k6811);
    // 0x6812 keeps its closing Reach-Out row only from 1.0.4. Below that it shows 6 rows.
    case 0x6812: return Rows(k6812, From(c, 1, 0, 4) ? 7 : 6);
    // The test here is reversed: from 1.0.5 the count 2 drops the closing Adaptive Light row,
    // while older firmware shows all 3 rows.
    case 0x6814: return Rows(k6814, From(c, 1, 0, 5) ? 2 : 3);
    case 0x6821: case 0x6825: return Rows(k6821);
    case 0x683a: case 0x6846: case 0x6847: case 0x6848: return Rows(k683a);
    case 0x6838: return Rows(k6838);
    case 0x6839: return Rows(k6839);
    case 0x6840: return Rows(k6840);
    // These models get an empty list rather than std::nullopt, so they count as known with no rows
    // to show.
    case 0x6841: case 0x6a01: case 0x6a02: case 0x6a03: case 0x6a04: return GridRowList{};
    }
    return std::nullopt;
}

}  // namespace settings
