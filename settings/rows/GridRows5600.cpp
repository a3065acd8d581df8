// Grid rows of the 0x5600 to 0x5920 models.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridHelpTopics.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;

// A three-choice VOX sensitivity row whose stored word is shifted by one against the list
// position. With ValueMinus1, stored 1 to 3 would map to Low, Medium and High at positions 0 to 2.
constexpr RowDescription kVoxSensitivity3 =
    WithHelp(List(TableText<g_strVoxSensitivity>, Items(kLowMediumHigh), kVoxSensitivityWord, IndexTransform::ValueMinus1),
             help::kVoxSensitivityHighMediumLow);

// 0x5600 keeps every on/off setting as a single bit of B1 to B3.
constexpr RowDescription k5600[] = {kHeadsetLanguageB3, kVoxPhoneB1, kHdVoiceB1, kVoicePromptB1, kFmStationGuideB1,
                                    kVoxSensitivityB2Bits7To9, kOverlayVolumeManagementB2Bit10, kOverlaySensitivityB2Bits11To13,
                                    WithHelp(Check(TableText<g_strMeshReachOut>, WordBit<3, 5>, Sense::EnableWhenSet),
                                             help::kMeshReachOut)};
// These are the rows used on 0x5610-group firmware below 1.1.
constexpr RowDescription k5610Below11[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kVoicePromptFlag,
                                           kHighQualityA2dpFlag, kSidetoneFlag, kNoiseControlFlag};
// This list is the below-1.1 list with kHdIntercomFlag added. It is reused by 0x5623 below 1.1, by
// 0x5710 below 1.2 and by 0x5910 and 0x5920 below 1.1.
constexpr RowDescription k5610Below20[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                           kVoicePromptFlag, kHighQualityA2dpFlag, kSidetoneFlag, kNoiseControlFlag};
// The 0x5622 rows differ from the 0x5610 lists by a smart-volume row second and by having no
// sidetone row.
constexpr RowDescription k5622Below11[] = {kAudioBoostFlag, kSmartVolumeWordRow, kVoxPhoneFlag, kVoxIntercomFlag,
                                           kHdIntercomFlag, kVoicePromptFlag, kHighQualityA2dpFlag, kNoiseControlFlag};
// Firmware from 1.1 to below 2.0 adds the three-level VOX sensitivity row after HD intercom.
constexpr RowDescription k5622Below20[] = {kAudioBoostFlag, kSmartVolumeWordRow, kVoxPhoneFlag, kVoxIntercomFlag,
                                           kHdIntercomFlag, kVoxSensitivity3, kVoicePromptFlag, kHighQualityA2dpFlag,
                                           kNoiseControlFlag};
// From 2.0 the plain HD intercom row gives way to the music-mix group (mix flag, source priority
// and the HD rows tied to the mix flag), and the FM Station Guide row appears.
constexpr RowDescription k5622From20[] = {kAudioBoostFlag, kSmartVolumeWordRow, kVoxPhoneFlag, kVoxIntercomFlag,
                                          kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                          kVoxSensitivity3, kVoicePromptFlag, kFmStationGuideFlag, kNoiseControlFlag};
// 0x5624 greys by the music-mix flag it shows no row for: the device's own
// state decides.
constexpr RowDescription k5624From20[] = {kAudioBoostFlag, kSmartVolumeWordRow, kVoxPhoneFlag, kVoxIntercomFlag,
                                          kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoxSensitivity3,
                                          kVoicePromptFlag, kNoiseControlFlag};
// This list is the shared below-2.0 list with VOX sensitivity added after HD intercom.
constexpr RowDescription k5623Below20[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                           kVoxSensitivity3, kVoicePromptFlag, kHighQualityA2dpFlag, kSidetoneFlag,
                                           kNoiseControlFlag};
// From 2.0, 0x5623 takes the music-mix group like 0x5622 but keeps its sidetone row and has no
// smart-volume row.
constexpr RowDescription k5623From20[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                          kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoxSensitivity3,
                                          kVoicePromptFlag, kSidetoneFlag, kNoiseControlFlag};
// This single row is a five-level VOX sensitivity list held in B2 bits 11 to 13, offset by one
// like the three-level row.
constexpr RowDescription k5630[] = {
    WithHelp(List(TableText<g_strVoxSensitivity>, Items(kLevels5), kSensitivityB2Bits11To13, IndexTransform::ValueMinus1),
             help::kVoxSensitivityPhone)};
// This list is shared by 0x5710 from 1.2 and by 0x5910 and 0x5920 from 1.1.
constexpr RowDescription k5710From12[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                          kVoicePromptFlag, kFmStationGuideFlag, kHighQualityA2dpFlag, kSidetoneFlag,
                                          kNoiseControlFlag};
// This list is 0x5710's 1.2 list with the word-stored VOX sensitivity row after HD intercom.
constexpr RowDescription k5720[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                    kVoxSensitivityWordRow, kVoicePromptFlag, kFmStationGuideFlag, kHighQualityA2dpFlag,
                                    kSidetoneFlag, kNoiseControlFlag};

// True while the device firmware is older than major.minor, so with 1.0 on the device, Below(c, 1,
// 1) holds and Below(c, 2, 0) holds too.
bool Below(const GridContext& c, int major, int minor) { return c.device.CompareVersion(major, minor) < 0; }

// The checks run from the lowest version up, so each list covers one band: below 1.1, then 1.1 to
// below 2.0, then 2.0 and later, which takes the catalogue's kMusicMixRows.
GridRowList RowsOf5610(const GridContext& c)
{
    if (Below(c, 1, 1)) return Rows(k5610Below11);
    if (Below(c, 2, 0)) return Rows(k5610Below20);
    return Rows(kMusicMixRows);
}

// 0x5622 and 0x5624 part at 2.0.
GridRowList RowsOf5622(const GridContext& c)
{
    // The version bands are the same as for 0x5610: below 1.1, then below 2.0. The model decides
    // only the 2.0-and-later list.
    if (Below(c, 1, 1)) return Rows(k5622Below11);
    if (Below(c, 2, 0)) return Rows(k5622Below20);
    return c.model == 0x5622 ? Rows(k5622From20) : Rows(k5624From20);
}

// Below 1.1, 0x5623 shows the same rows as 0x5610 firmware from 1.1 to below 2.0.
GridRowList RowsOf5623(const GridContext& c)
{
    if (Below(c, 1, 1)) return Rows(k5610Below20);
    if (Below(c, 2, 0)) return Rows(k5623Below20);
    return Rows(k5623From20);
}

}  // namespace

// Returns std::nullopt for any model outside these cases.
FamilyRows RowsOf5600To5920(const GridContext& c)
{
    switch (c.model) {
    case 0x5600: return Rows(k5600);
    case 0x5610: case 0x5611: case 0x5612: case 0x5620: case 0x5621: return RowsOf5610(c);
    case 0x5622: case 0x5624: return RowsOf5622(c);
    case 0x5623: return RowsOf5623(c);
    case 0x5630: case 0x5632: return Rows(k5630);
    // 0x5710 switches lists at 1.2, while 0x5910 and 0x5920 switch to the same list at 1.1.
    case 0x5710: return Below(c, 1, 2) ? Rows(k5610Below20) : Rows(k5710From12);
    case 0x5720: return Rows(k5720);
    case 0x5910: case 0x5920: return Below(c, 1, 1) ? Rows(k5610Below20) : Rows(k5710From12);
    }
    return std::nullopt;
}

}  // namespace settings
