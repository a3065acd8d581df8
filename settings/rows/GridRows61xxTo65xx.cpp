// Grid rows of the 0x61xx to 0x65xx models.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using R = CDeviceRecord;

// 0x6112 shows the full music-mix group along with the word-stored VOX sensitivity and FM rows.
constexpr RowDescription k6112[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority,
                                    kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoxSensitivityWordRow, kVoicePromptFlag,
                                    kFmStationGuideFlag, kSidetoneFlag, kNoiseControlFlag};
// This is the 0x6112 list without the music-mix flag, source priority and the two HD rows tied to
// the mix flag.
constexpr RowDescription k6114[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kVoxSensitivityWordRow,
                                    kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag, kNoiseControlFlag};
// 0x6210 firmware below 2.0 has a plain HD intercom row and no VOX sensitivity row.
constexpr RowDescription k6210Below20[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                           kVoicePromptFlag, kFmStationGuideFlag, kHighQualityA2dpFlag,
                                           kNoiseControlFlag};
// From 2.0 the plain HD intercom row gives way to the music-mix group, and the high-quality A2DP
// row is dropped.
constexpr RowDescription k6210From20[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                          kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoicePromptFlag,
                                          kFmStationGuideFlag, kNoiseControlFlag};
// This two-row list is shared by 0x6310 and 0x6340.
constexpr RowDescription k6310[] = {kUnitLanguageB2, kVoicePromptFlag};
constexpr RowDescription k6320[] = {kUnitLanguageB2, kVoxPhoneFlag, kHdVoiceFlag, kHdIntercomFlag, kVoicePromptFlag,
                                    kNoiseControlFlag};
// Here the music-mix flag row comes last, after the rows tied to it.
constexpr RowDescription k6322[] = {kVoxPhoneFlag, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kHeadsetLanguageB2,
                                    kVoicePromptFlag, kMusicMixFlag};
// This VOX sensitivity row is built in place with the same shape as 0x5600's three-level row:
// stored value minus one gives the position.
constexpr RowDescription k6400[] = {
    kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
    WithHelp(List(TableText<g_strVoxSensitivity>, Items(kLowMediumHigh), kVoxSensitivityWord, IndexTransform::ValueMinus1),
             help::kVoxSensitivityHighMediumLow),
    kVoicePromptFlag, kFmStationGuideFlag, kNoiseControlFlag};
// The ten-level background-volume list stores its position directly in m_nBackgroundVolume. Its
// help text comes from a page-text function and is used as is.
constexpr RowDescription k6461[] = {
    WithHelp(List(TableText<g_strBackgroundVolume>, Items(kLevels10), Flag<&R::m_nBackgroundVolume>, IndexTransform::Value),
             HelpAsIs(DeviceSettingPageText::GetHelpTextBackgroundVolume, 280)),
    kMusicMixFlag};
// 0x6500 and 0x6510 keep every on/off setting as a single bit of B1 and B2.
constexpr RowDescription k6500[] = {kEqualizerB2Bits4To6, kVoxPhoneB1, kHdVoiceB1, kVoicePromptB1,
                                    kVoxSensitivityB2Bits7To9, kOverlayVolumeManagementB2Bit10,
                                    kOverlaySensitivityB2Bits11To13};

}  // namespace

// Every case returns a fixed list, except 0x6210, which is split by firmware at 2.0. Any other
// model gets std::nullopt.
FamilyRows RowsOf61xxTo65xx(const GridContext& c)
{
    switch (c.model) {
    case 0x6112: return Rows(k6112);
    case 0x6114: return Rows(k6114);
    case 0x6210: return c.device.CompareVersion(2, 0) < 0 ? Rows(k6210Below20) : Rows(k6210From20);
    case 0x6310: case 0x6340: return Rows(k6310);
    case 0x6320: case 0x6330: case 0x6335: return Rows(k6320);
    case 0x6322: return Rows(k6322);
    case 0x6400: return Rows(k6400);
    case 0x6461: case 0x6481: case 0x6491: return Rows(k6461);
    case 0x6500: case 0x6510: return Rows(k6500);
    }
    return std::nullopt;
}

}  // namespace settings
