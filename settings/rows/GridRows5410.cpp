// Grid rows of the 0x5410 to 0x5420 models: one vocabulary of plain flags
// and whole-word settings, rows present or not by model, firmware and capA.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using namespace DeviceSettingPageText;

// The overlay check reads and writes m_bIntercomMusicMix directly. The two rows built from it
// differ only in their help function and share the same 280.
constexpr RowDescription kOverlayFlag = Check(TableText<g_strOverlay>, Flag<&CDeviceRecord::m_bIntercomMusicMix>, Sense::EnableWhenSet);
// 0x5410 has no FM radio: its help names music and GPS only.
constexpr RowDescription kOverlayMusic = WithHelp(kOverlayFlag, HelpAsIs(GetHelpTextOverlayMusicGps, 280));
// kOverlay is the overlay row on every 0x5412-based list. kOverlayMusic is used only by 0x5410's
// own lists.
constexpr RowDescription kOverlay = WithHelp(kOverlayFlag, HelpAsIs(GetHelpTextOverlayFmGps, 280));

// Firmware below 1.1 has no HD voice row. From 1.1, k5410Below20 inserts kHdVoiceFlagByMix after
// the overlay.
constexpr RowDescription k5410Below11[] = {kAudioBoostFlag, kSmartVolumeWordRow, kVoxPhoneFlag, kOverlayMusic,
                                           kVoxSensitivityWordRow, kVoicePromptFlag, kSidetoneFlag};
constexpr RowDescription k5410Below20[] = {kAudioBoostFlag, kSmartVolumeWordRow, kVoxPhoneFlag, kOverlayMusic,
                                           kHdVoiceFlagByMix, kVoxSensitivityWordRow, kVoicePromptFlag, kSidetoneFlag};
// From 2.0, 0x5410 gains VOX intercom, source priority, HD intercom by mix and noise control on
// top of the 1.1 rows.
constexpr RowDescription k5410From20[] = {kAudioBoostFlag, kSmartVolumeWordRow, kVoxPhoneFlag, kVoxIntercomFlag,
                                          kOverlayMusic, kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                          kVoxSensitivityWordRow, kVoicePromptFlag, kSidetoneFlag, kNoiseControlFlag};
// 0x5412 and 0x5418 without an FM radio: 0x5410's rows from 2.0, the
// overlay's help naming the FM radio as on their other lists.
constexpr RowDescription k5412NoFm[] = {kAudioBoostFlag, kSmartVolumeWordRow, kVoxPhoneFlag, kVoxIntercomFlag, kOverlay,
                                        kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                        kVoxSensitivityWordRow, kVoicePromptFlag, kSidetoneFlag, kNoiseControlFlag};
// Oldest 0x5412 list. It has HD intercom but no HD voice row, and it keeps the FM Station Guide
// row.
constexpr RowDescription k5412Below11[] = {kAudioBoostFlag, kSmartVolumeWordRow, kVoxPhoneFlag, kVoxIntercomFlag,
                                           kOverlay, kSourcePriority, kHdIntercomFlagByMix, kVoxSensitivityWordRow,
                                           kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag, kNoiseControlFlag};
// This is k5412Below11 plus kHdVoiceFlagByMix. k5412NoFm is this list minus kFmStationGuideFlag.
constexpr RowDescription k5412From11[] = {kAudioBoostFlag, kSmartVolumeWordRow, kVoxPhoneFlag, kVoxIntercomFlag,
                                          kOverlay, kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                          kVoxSensitivityWordRow, kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag,
                                          kNoiseControlFlag};
// The first 0x5416 firmware has no overlay switch, so nothing greys.
constexpr RowDescription k5416Below11[] = {
    kAudioBoostFlag, kSmartVolumeWordRow, kVoxPhoneFlag, kVoxIntercomFlag,
    WithHelp(List(TableText<g_strAudioSourcePriority>, Items(kIntercomMusic), Flag<&CDeviceRecord::m_nAudioSourcePriority>,
                  IndexTransform::Value),
             kSourcePriority.help),
    kHdIntercomFlag, kVoxSensitivityWordRow, kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag, kNoiseControlFlag};

// Bounds are tested from oldest upward, so the first one the firmware is older than wins. For
// example, firmware 1.5 passes the 1.1 test and fails the 2.0 test, giving k5410Below20.
GridRowList RowsOf5410(const GridContext& c)
{
    if (c.device.CompareVersion(1, 1) < 0) return Rows(k5410Below11);
    if (c.device.CompareVersion(2, 0) < 0) return Rows(k5410Below20);
    return Rows(k5410From20);
}

GridRowList RowsOf5412(const GridContext& c)
{
    if (c.device.CompareVersion(1, 1) < 0) return Rows(k5412Below11);
    if (c.device.CompareVersion(1, 2) < 0) return Rows(k5412From11);
    // capA is consulted only from firmware 1.2. Earlier 0x5412 firmware always gets the list with
    // the FM Station Guide row. For example, capA 4 on 1.3 gives k5412NoFm.
    return c.hidCapA == 4 ? Rows(k5412NoFm) : Rows(k5412From11);
}

// From firmware 1.1, 0x5416 shares 0x5412's lists but never checks capA.
GridRowList RowsOf5416(const GridContext& c)
{
    if (c.device.CompareVersion(1, 1) < 0) return Rows(k5416Below11);
    if (c.device.CompareVersion(1, 2) < 0) return Rows(k5412Below11);
    return Rows(k5412From11);
}

}  // namespace

// Any model outside this family yields std::nullopt, so an empty result means "not one of these
// models" rather than "no rows".
FamilyRows RowsOf5410To5420(const GridContext& c)
{
    switch (c.model) {
    case 0x5410: return RowsOf5410(c);
    case 0x5412: return RowsOf5412(c);
    // 0x5414 splits only at firmware 1.1 and ignores capA.
    case 0x5414: return c.device.CompareVersion(1, 1) < 0 ? Rows(k5412Below11) : Rows(k5412From11);
    case 0x5416: return RowsOf5416(c);
    // 0x5418 has no firmware split: capA alone chooses between the two lists.
    case 0x5418: return c.hidCapA == 4 ? Rows(k5412NoFm) : Rows(k5412From11);
    case 0x5420: return Rows(k5412From11);
    }
    return std::nullopt;
}

}  // namespace settings
