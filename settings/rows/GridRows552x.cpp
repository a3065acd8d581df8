// Grid rows of the 0x552x to 0x558x models.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using namespace DeviceSettingPageText;
using R = CDeviceRecord;

// Turning the speaker accessory on turns Audio Boost off; turning it off
// again leaves Audio Boost off.
void AccessoryTurnsAudioBoostFlagOff(CDeviceRecord& edit, int)
{
    // Writes 1 only when the field holds 0 and the accessory reads enabled. It never writes 0, so
    // switching the accessory off leaves m_bAudioBoost as it was.
    if (edit.m_bAudioBoost == 0 && edit.IsSpeakerAccessoryEnabledB2()) edit.m_bAudioBoost = 1;
}

// The accessory switch lives in the B2 word.
constexpr SettingAccess kAccessoryB2 = Accessor<&R::IsSpeakerAccessoryEnabledB2, &R::SetSpeakerAccessoryEnabledB2>;
// Wrapped with GreysOthersOnClick. This pairs with GreyedAfterClick on kBoostByHardware, whose
// greying follows clicks on this row.
constexpr RowDescription kAccessory =
    GreysOthersOnClick(WithEffect(WithHelp(Check(TableText<g_strHdSpeakerAccessory>, kAccessoryB2, Sense::EnableWhenSet),
                                           HelpAsIs(GetHelpTextHdSpeakerAccessory, 160)),
                                  AccessoryTurnsAudioBoostFlagOff));

// The speaker accessory carries its own sound: the equalizer works only with
// it, and the audio boost only without it.
Greying GreyWithoutAccessory(const GridContext& c) { return DisabledWhen(!c.edit.IsSpeakerAccessoryEnabledB2()); }
// Both accessory greyings read c.edit, so they follow the unsaved checkbox state.
Greying GreyWhileAccessory(const GridContext& c) { return DisabledWhen(c.edit.IsSpeakerAccessoryEnabledB2()); }
// Hardware variant 2 has no accessory socket; variant 0 takes one.
Greying GreyBoostByHardware(const GridContext& c)
{
    // Variant 2 always greys the boost. Variant 0 greys it only while the accessory is on. Any
    // other variant leaves it enabled here, though the after-click greying still applies.
    if (c.hardwareVariant == 2) return Greying::Disabled;
    if (c.hardwareVariant == 0) return GreyWhileAccessory(c);
    return Greying::Enabled;
}
// Only variant 2 greys the accessory row. Every other variant leaves it clickable.
Greying GreyAccessoryByHardware(const GridContext& c) { return DisabledWhen(c.hardwareVariant == 2); }

// The equalizer stays greyed until the accessory is switched on.
constexpr RowDescription kEqualizerByAccessory = Greyed(kEqualizerB2Bits5To8, GreyWithoutAccessory);
// The accessory's click greys Audio Boost while the accessory is on, on every
// hardware variant.
constexpr RowDescription kBoostByHardware =
    GreyedAfterClick(Greyed(kAudioBoostFlag, GreyBoostByHardware), GreyWhileAccessory);

// 0x5520 lists grow by firmware: HD intercom from 1.1, then FM Station Guide from 1.3.
constexpr RowDescription k5520Below11[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kVoxSensitivityWordRow,
                                           kVoicePromptFlag, kHighQualityA2dpFlag, kSidetoneFlag, kNoiseControlFlag};
constexpr RowDescription k5520Below13[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                           kVoxSensitivityWordRow, kVoicePromptFlag, kHighQualityA2dpFlag,
                                           kSidetoneFlag, kNoiseControlFlag};
constexpr RowDescription k5520Below20[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                           kVoxSensitivityWordRow, kVoicePromptFlag, kFmStationGuideFlag,
                                           kHighQualityA2dpFlag, kSidetoneFlag, kNoiseControlFlag};
// From 2.0 without FM, the music-mix rows keep VOX sensitivity but drop the FM Station Guide row.
constexpr RowDescription k5520From20NoFm[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                              kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                              kVoxSensitivityWordRow, kVoicePromptFlag, kSidetoneFlag,
                                              kNoiseControlFlag};
// k5522 also serves 0x5536, 0x5524 from 1.1 to 2.0, and 0x5550 from 1.2 to 2.0.
constexpr RowDescription k5522[] = {kAudioBoostFlag, kVoicePromptFlag, kFmStationGuideFlag, kHighQualityA2dpFlag,
                                    kNoiseControlFlag};
// This is k5522 without the FM Station Guide row.
constexpr RowDescription k5524Below11[] = {kAudioBoostFlag, kVoicePromptFlag, kHighQualityA2dpFlag, kNoiseControlFlag};
constexpr RowDescription k5524From20[] = {kAudioBoostFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix,
                                          kVoicePromptFlag, kFmStationGuideFlag, kNoiseControlFlag};
constexpr RowDescription k5530Below14[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                           kVoicePromptFlag, kHighQualityA2dpFlag, kSidetoneFlag, kNoiseControlFlag};
// Between 1.4 and 2.0, 0x5530 gains the plain HD voice row and the FM Station Guide row.
constexpr RowDescription k5530Below20[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdVoiceFlag,
                                           kHdIntercomFlag, kVoicePromptFlag, kFmStationGuideFlag, kHighQualityA2dpFlag,
                                           kSidetoneFlag, kNoiseControlFlag};
constexpr RowDescription k5530From20NoFm[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                              kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
                                              kVoicePromptFlag, kSidetoneFlag, kNoiseControlFlag};
constexpr RowDescription k5534[] = {kEqualizerB2Bits5To8, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                    kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kHeadsetLanguageB2,
                                    kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag, kNoiseControlFlag};
// Here the FM Station Guide row sits mid-list, so the no-FM case needs its own array rather than a
// shorter count.
constexpr RowDescription k5534NoFm[] = {kEqualizerB2Bits5To8, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag,
                                        kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix, kHeadsetLanguageB2,
                                        kVoicePromptFlag, kSidetoneFlag, kNoiseControlFlag};
constexpr RowDescription k5550Below12[] = {kAudioBoostFlag, kHdIntercomFlag, kVoicePromptFlag, kFmStationGuideFlag,
                                           kHighQualityA2dpFlag, kNoiseControlFlag};
// 0x5552 keeps its settings where 0x5553 does: B1 bits and the B2 and B3
// fields. The FM Station Guide row closes its list; capA 4 leaves it off.
constexpr RowDescription k5552[] = {kEqualizerB2Bits4To6, kHdVoiceB1, kHeadsetLanguageB3, kVoicePromptB1,
                                    kFmStationGuideB1};
// These are the same five rows as k5552 with headset language moved to the end. 0x5553 is never
// trimmed by capA.
constexpr RowDescription k5553[] = {kEqualizerB2Bits4To6, kHdVoiceB1, kVoicePromptB1, kFmStationGuideB1,
                                    kHeadsetLanguageB3};
constexpr RowDescription k5560[] = {kFmStationGuideFlag};
constexpr RowDescription k5564[] = {kUnitLanguageB2};
// Audio boost moves to the end with hardware-based greying. It is followed by the accessory,
// greyed on variant 2, and the equalizer, greyed without the accessory.
constexpr RowDescription k5570From14[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority,
                                          kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoicePromptFlag,
                                          kFmStationGuideFlag, kSidetoneFlag, kNoiseControlFlag,
                                          kBoostByHardware,
                                          Greyed(kAccessory, GreyAccessoryByHardware), kEqualizerByAccessory};
// The same as k5570From14 without the FM Station Guide row.
constexpr RowDescription k5570From14NoFm[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority,
                                              kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoicePromptFlag, kSidetoneFlag,
                                              kNoiseControlFlag, kBoostByHardware,
                                              Greyed(kAccessory, GreyAccessoryByHardware), kEqualizerByAccessory};
// Auto start recording uses Sense::EnableWhenClear where every other check in this file uses
// EnableWhenSet, so its box follows the opposite sense of its flag.
constexpr RowDescription k5576[] = {
    WithHelp(Check(TableText<g_strAutoStartRecording>, Flag<&R::m_bAutoStartRecording>, Sense::EnableWhenClear),
             HelpAsIs(GetHelpTextAutoStartRecording, 160)),
    kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix, kHdIntercomFlagByMix,
    kVoicePromptFlag, kFmStationGuideFlag, kSidetoneFlag, kNoiseControlFlag};
constexpr RowDescription k5580Below20[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                           kVoicePromptFlag, kFmStationGuideFlag, kHighQualityA2dpFlag, kSidetoneFlag,
                                           kNoiseControlFlag};
// Unlike 0x5570, no hardware variant is consulted. Boost greys only while the accessory is on, and
// the accessory row is never greyed.
constexpr RowDescription k5580From26[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority,
                                          kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoicePromptFlag,
                                          kFmStationGuideFlag, kSidetoneFlag, kNoiseControlFlag,
                                          Greyed(kAudioBoostFlag, GreyWhileAccessory), kAccessory,
                                          kEqualizerByAccessory};

// True when the device firmware is older than major.minor. Each caller tests bounds from oldest
// upward.
bool Below(const GridContext& c, int major, int minor) { return c.device.CompareVersion(major, minor) < 0; }

GridRowList RowsOf5520(const GridContext& c)
{
    if (Below(c, 1, 1)) return Rows(k5520Below11);
    if (Below(c, 1, 3)) return Rows(k5520Below13);
    if (Below(c, 2, 0)) return Rows(k5520Below20);
    // From 2.0, capA 4 picks the list without FM; any other capA gets the catalogue's music-mix
    // list with VOX sensitivity.
    return c.hidCapA == 4 ? Rows(k5520From20NoFm) : Rows(kMusicMixRowsWithVoxSensitivity);
}

GridRowList RowsOf5524(const GridContext& c)
{
    if (Below(c, 1, 1)) return Rows(k5524Below11);
    if (Below(c, 2, 0)) return Rows(k5522);
    return Rows(k5524From20);
}

GridRowList RowsOf5530(const GridContext& c)
{
    if (Below(c, 1, 4)) return Rows(k5530Below14);
    if (Below(c, 2, 0)) return Rows(k5530Below20);
    // Firmware 2.0 up to 2.1 always gets kMusicMixRows. Only from 2.1 does capA 4 switch to the
    // no-FM list.
    if (Below(c, 2, 1)) return Rows(kMusicMixRows);
    return c.hidCapA == 4 ? Rows(k5530From20NoFm) : Rows(kMusicMixRows);
}

GridRowList RowsOf5550(const GridContext& c)
{
    if (Below(c, 1, 2)) return Rows(k5550Below12);
    if (Below(c, 2, 0)) return Rows(k5522);
    // 0x5550 follows 0x5524's later lists, but its first split is at 1.2 rather than 1.1.
    return Rows(k5524From20);
}

GridRowList RowsOf5570(const GridContext& c)
{
    // Before 1.4 there are no accessory rows. From 1.4, capA decides whether the FM Station Guide
    // row appears.
    if (Below(c, 1, 4)) return Rows(kMusicMixRows);
    return c.hidCapA == 4 ? Rows(k5570From14NoFm) : Rows(k5570From14);
}

GridRowList RowsOf5580(const GridContext& c)
{
    if (Below(c, 2, 0)) return Rows(k5580Below20);
    if (Below(c, 2, 6)) return Rows(kMusicMixRows);
    // The accessory and equalizer rows appear only from firmware 2.6.
    return Rows(k5580From26);
}

}  // namespace

FamilyRows RowsOf552xTo558x(const GridContext& c)
{
    const bool noFm = c.hidCapA == 4;
    switch (c.model) {
    case 0x5520: return RowsOf5520(c);
    case 0x5522: return Rows(k5522);
    case 0x5524: return RowsOf5524(c);
    // 0x5526 reuses 0x5520's lists: the 1.3 to 2.0 list before 2.0, and the music-mix list with
    // VOX sensitivity after, whatever capA is.
    case 0x5526: return Below(c, 2, 0) ? Rows(k5520Below20) : Rows(kMusicMixRowsWithVoxSensitivity);
    case 0x5530: return RowsOf5530(c);
    case 0x5532: return Rows(k5530Below20);
    case 0x5534: case 0x5538: return noFm ? Rows(k5534NoFm) : Rows(k5534);
    case 0x5536: return Rows(k5522);
    case 0x5550: return RowsOf5550(c);
    // 4 of k5552's 5 entries stops before its closing FM Station Guide row when capA is 4.
    case 0x5552: return Rows(k5552, noFm ? 4 : 5);
    case 0x5553: return Rows(k5553);
    // 0x5560 and 0x5562 show only the FM Station Guide row.
    case 0x5560: case 0x5562: return Rows(k5560);
    case 0x5564: return Rows(k5564);
    case 0x5570: return RowsOf5570(c);
    case 0x5576: return Rows(k5576);
    case 0x5580: return RowsOf5580(c);
    }
    // Models outside 0x5520 to 0x5580 return std::nullopt.
    return std::nullopt;
}

}  // namespace settings
