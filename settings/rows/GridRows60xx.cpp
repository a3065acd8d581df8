// Grid rows of the 0x60xx models.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using R = CDeviceRecord;

// The stored ESS configuration is the position here, since its row uses IndexTransform::Value, so
// 3 selects the disabled-function text.
constexpr TextFn kEssModes[] = {TableText<g_strEssLight>, TableText<g_strHeadlightAndEss>, TableText<g_strFlashingLightAndEss>,
                                TableText<g_strDisabledFunction>};
// The units' own language order: the stored value is the position here.
constexpr TextFn kLanguages8[] = {DeviceLanguage<0>, DeviceLanguage<3>, DeviceLanguage<1>, DeviceLanguage<4>,
                                  DeviceLanguage<2>, DeviceLanguage<5>, DeviceLanguage<16>, DeviceLanguage<22>};

// The getter reads bits 4 to 7 of m_basicSetting[1]. The setter clears those bits and writes only
// the low four bits of value, so other bits survive. For example, value 5 turns 0x1234 into
// 0x1254, and value 17 is stored as 1.
constexpr SettingAccess kLanguagePositionB2Bits4To7{
    [](const CDeviceRecord& r) -> int { return (r.m_basicSetting[1] >> 4) & 0xF; },
    [](CDeviceRecord& r, int value) { r.m_basicSetting[1] = (r.m_basicSetting[1] & ~0xF0u) | ((DWORD(value) & 0xF) << 4); }};

// This check reads and writes m_bSmartNavi. k6034 shows it greyed while the music-mix flag is set.
constexpr RowDescription kSmartNavi =
    WithHelp(Check(TableText<g_strSmartNaviSystem>, Flag<&R::m_bSmartNavi>, Sense::EnableWhenSet), help::kSmartNaviSystem);
// This is a four-choice list over the ESS configuration held in B3. It closes the 0x6010 and
// 0x6034 lists.
constexpr RowDescription kEssConfiguration =
    WithHelp(List(TableText<g_strEssConfiguration>, Items(kEssModes),
                  Accessor<&R::GetEssConfigurationB3, &R::SetEssConfigurationB3>, IndexTransform::Value),
             help::kEssConfiguration);
// The stored ESS sensitivity is one above its position in the Low/Medium/High list, given
// ValueMinus1.
constexpr RowDescription kEssSensitivity =
    WithHelp(List(TableText<g_strEssSensitivity>, Items(kLowMediumHigh), Accessor<&R::GetEssSensitivityB3, &R::SetEssSensitivityB3>,
                  IndexTransform::ValueMinus1),
             help::kEssSensitivity);
// The music-mix check here reads m_bIntercomMusicMix with its own label and help, not the
// catalogue's kMusicMixFlag.
constexpr RowDescription kMusicMix2 = WithHelp(
    Check(TableText<g_strIntercomMusicMix2>, Flag<&R::m_bIntercomMusicMix>, Sense::EnableWhenSet), help::kIntercomMusicMixBasic);
constexpr RowDescription kAutoOnOff =
    WithHelp(Check(TableText<g_strAutoOnOff>, Flag<&R::m_bAutoOnOff>, Sense::EnableWhenSet), help::kAutoOnOff);
// This reuses the catalogue's word-stored VOX sensitivity row and swaps only its help topic.
constexpr RowDescription kVoxLevels = WithHelp(kVoxSensitivityWordRow, help::kVoxSensitivityLevels);

// 0x6010 and 0x6012 show this list on firmware below 1.2.
constexpr RowDescription k6010Below12[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag, kVoxLevels,
                                           kVoicePromptFlag, kHighQualityA2dpFlag, kSidetoneFlag, kNoiseControlFlag,
                                           kEssConfiguration, kEssSensitivity};
// From 1.2 the list gains Smart Navi as its first row. The rest equals the below-1.2 list.
constexpr RowDescription k6010From12[] = {kSmartNavi, kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                          kVoxLevels, kVoicePromptFlag, kHighQualityA2dpFlag, kSidetoneFlag,
                                          kNoiseControlFlag, kEssConfiguration, kEssSensitivity};
// This is the 0x6010 list without the two ESS rows.
constexpr RowDescription k6014Below12[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag, kVoxLevels,
                                           kVoicePromptFlag, kHighQualityA2dpFlag, kSidetoneFlag, kNoiseControlFlag};
// This list is shared by 0x6014 and 0x6016 from 1.2, 0x6018 from 1.1 and 0x6026 at any version.
constexpr RowDescription k6014From12[] = {kSmartNavi, kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                          kVoxLevels, kVoicePromptFlag, kHighQualityA2dpFlag, kSidetoneFlag,
                                          kNoiseControlFlag};
// This is a short list for 0x6020 to 0x6024, with no intercom or audio-boost rows.
constexpr RowDescription k6020[] = {kSmartNavi, kVoxPhoneFlag, kVoxLevels, kVoicePromptFlag, kSidetoneFlag,
                                    kNoiseControlFlag};
// The ESS rows close the 0x6034 list; the 0x6028 group has none.
constexpr RowDescription k6034[] = {kMusicMix2, Greyed(kSmartNavi, GreyWhileMusicMixFlag), kAutoOnOff, kAudioBoostFlag,
                                    kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlagByMix, kVoxLevels,
                                    kVoicePromptFlag, kSidetoneFlag, kNoiseControlFlag, kEssConfiguration, kEssSensitivity};
// 0x6038 to 0x6042 grey by the music-mix flag they show no row for.
constexpr RowDescription k6038[] = {kAudioBoostFlag, kHdIntercomFlagByMix, kSidetoneFlag, kNoiseControlFlag, kSmartNavi,
                                    WithHelp(Check(TableText<g_strAutoOff>, WordBit<2, 11>, Sense::EnableWhenSet), help::kAutoOff),
                                    WithHelp(Check(TableText<g_strSimpleMode>, WordBit<2, 10>, Sense::EnableWhenSet),
                                             help::kSimpleMode),
                                    kVoxPhoneFlag, kVoxLevels, kVoicePromptFlag,
                                    WithHelp(List(TableText<g_strLanguage>, Items(kLanguages8), kLanguagePositionB2Bits4To7,
                                                  IndexTransform::Value),
                                             help::kLanguage)};
// The auto-off check of 0x6042 sits in word 2 bit 12, one bit above the bit 11 that 0x6038 uses
// for the same label.
constexpr RowDescription k6042[] = {kEqualizerB2Bits5To8, kVoxPhoneFlag, kVoxIntercomFlag, kSourcePriority, kHdVoiceFlagByMix,
                                    kHdIntercomFlagByMix, kHeadsetLanguageB2, kVoicePromptFlag, kSidetoneFlag,
                                    WithHelp(Check(TableText<g_strAutoOff>, WordBit<2, 12>, Sense::EnableWhenSet), help::kAutoOff),
                                    kVoxSensitivityB2Bits9To11};

// True when the device firmware is major.minor or newer, so From(c, 1, 2) is false on 1.1 and true
// on 1.2.
bool From(const GridContext& c, int major, int minor) { return c.device.CompareVersion(major, minor) >= 0; }

}  // namespace

FamilyRows RowsOf60xx(const GridContext& c)
{
    switch (c.model) {
    // On 0x6010 and 0x6012 the Smart Navi row appears only from 1.2.
    case 0x6010: case 0x6012: return From(c, 1, 2) ? Rows(k6010From12) : Rows(k6010Below12);
    case 0x6014: case 0x6016: return From(c, 1, 2) ? Rows(k6014From12) : Rows(k6014Below12);
    // 0x6018 switches to the Smart Navi list one minor version earlier than 0x6014, at 1.1.
    case 0x6018: return From(c, 1, 1) ? Rows(k6014From12) : Rows(k6014Below12);
    case 0x6020: case 0x6022: case 0x6024: return Rows(k6020);
    // 0x6026 gets the Smart Navi list whatever its firmware.
    case 0x6026: return Rows(k6014From12);
    // Eleven of the thirteen k6034 rows are kept, so the trailing ESS configuration and ESS
    // sensitivity rows are cut.
    case 0x6028: case 0x6030: case 0x6032: case 0x6036: return Rows(k6034, 11);
    case 0x6034: return Rows(k6034);
    case 0x6038: case 0x6039: return Rows(k6038);
    case 0x6042: return Rows(k6042);
    }
    // Returns std::nullopt for any 0x60xx model not named above.
    return std::nullopt;
}

}  // namespace settings
