// Grid rows of the 0x3110 headset family: single bits of B1, B2 and B4.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using R = CDeviceRecord;

// Word is numbered from 1, as in the B1..B4 names. Bit(r, 4, 10) reads bit 10 of
// m_basicSetting[3], the same bit WordBit<4, 10> reads.
bool Bit(const CDeviceRecord& r, int word, int bit) { return (r.m_basicSetting[word - 1] >> bit) & 1; }

// Turning the speaker accessory on turns Audio Boost off (B1 bit 10 set);
// turning it off leaves Audio Boost as it is.
void AccessoryTurnsAudioBoostOffB1(CDeviceRecord& edit, int accessoryOn)
{
    // accessoryOn is the value WriteCheck stored. kAccessory is EnableWhenSet, so 1 means the user
    // chose Enable, and 0 leaves B1 as it is.
    if (accessoryOn) WordBit<1, 10>.write(edit, 1);
}

// Reads the edit record, so the greying follows the unsaved B2 bit 11, not the device's value.
Greying GreyWhileBtMusicMix(const GridContext& c) { return DisabledWhen(Bit(c.edit, 2, 11)); }
Greying GreyBoostByHardware(const GridContext& c)
{
    // On hardware variant 0, Audio Boost is decided by B4 bit 10, the accessory bit. Variant 2
    // always disables it, and any other variant leaves it Untouched.
    if (c.hardwareVariant == 0) return DisabledWhen(Bit(c.edit, 4, 10));
    return c.hardwareVariant == 2 ? Greying::Disabled : Greying::Untouched;
}
// Only variant 2 disables the accessory row, so on variant 2 the builder disables both Audio Boost
// and the accessory.
Greying GreyAccessoryByHardware(const GridContext& c) { return c.hardwareVariant == 2 ? Greying::Disabled : Greying::Untouched; }
// GreyWhileAccessory and GreyWithoutAccessory pass opposite conditions on B4 bit 10 to
// DisabledWhen. The first condition holds while the bit is set, the second while it is clear.
Greying GreyWhileAccessory(const GridContext& c) { return DisabledWhen(Bit(c.edit, 4, 10)); }
Greying GreyWithoutAccessory(const GridContext& c) { return DisabledWhen(!Bit(c.edit, 4, 10)); }
// Both read the speaker type in B4 bits 14-15. A non-zero type is the condition given for Audio
// Boost, and type 0 the condition for the equalizer.
Greying GreyWithPartnerSpeakers(const GridContext& c) { return DisabledWhen(c.edit.GetSpeakerTypeB4Bits14To15() != 0); }
Greying GreyWithBasicSpeakers(const GridContext& c) { return DisabledWhen(c.edit.GetSpeakerTypeB4Bits14To15() == 0); }
// Speakers other than the basic ones turn Audio Boost off; the basic ones
// leave it as it is.
void BoostOffWithOtherSpeakers(CDeviceRecord& r, int)
{
    // The stored value is ignored because the effect runs after the write, so the record already
    // holds the new speaker type. Example: choosing item 1 stores 1 under IndexTransform::Value,
    // and B1 bit 10 is set. Choosing item 0 leaves B1 as it is.
    if (r.GetSpeakerTypeB4Bits14To15() != 0) r.m_basicSetting[0] |= DWORD(1) << 10;
}
ItemList EqualizerBySpeakers(const GridContext& c)
{
    // Type 1 picks kEqualizer2, and every other type picks kEqualizer. The items are read from the
    // edit record when the row is resolved, so a new speakers choice shows other items only after
    // the rows are resolved again.
    return c.edit.GetSpeakerTypeB4Bits14To15() == 1 ? Items(kEqualizer2) : Items(kEqualizer);
}

// HD intercom greyed by B2 bit 11. It is used in every list here that also carries
// kBtIntercomMusicMixB2.
constexpr RowDescription kHdIntercomByMusicMix = Greyed(kHdIntercomB1, GreyWhileBtMusicMix);
// Both go through the record's getter and setter, and both rows use IndexTransform::Value, so the
// value read is the selection.
constexpr SettingAccess kEqualizerB4Bits11To13 = Accessor<&R::GetEqualizerB4Bits11To13, &R::SetEqualizerB4Bits11To13>;
constexpr SettingAccess kSpeakerTypeB4 = Accessor<&R::GetSpeakerTypeB4Bits14To15, &R::SetSpeakerTypeB4Bits14To15>;
// A check on B4 bit 10, shown as Enable when the bit is set. A click on it makes the other rows'
// clickGrey apply until the next build, and enabling it sets B1 bit 10 through its effect.
constexpr RowDescription kAccessory =
    GreysOthersOnClick(WithEffect(WithHelp(Check(TableText<g_strHdSpeakerAccessory>, WordBit<4, 10>, Sense::EnableWhenSet),
                                           help::kHdSpeakerAccessory),
                                  AccessoryTurnsAudioBoostOffB1));
// The item index is stored unchanged, and the row is greyed by the accessory bit being clear.
constexpr RowDescription kEqualizerRow =
    WithHelp(List(TableText<g_strAudioEqualizer>, Items(kEqualizer), kEqualizerB4Bits11To13, IndexTransform::Value,
                  GreyWithoutAccessory),
             help::kAudioEqualizer);
constexpr RowDescription kReachOutB4 =
    WithHelp(Check(TableText<g_strMeshReachOut>, WordBit<4, 14>, Sense::EnableWhenSet), help::kMeshReachOut);
// The accessory's click greys Audio Boost while the accessory is on, on every
// hardware variant.
constexpr RowDescription kHardwareBoost =
    GreyedAfterClick(Greyed(kAudioBoostB1, GreyBoostByHardware), GreyWhileAccessory);
// Keeps kAccessory's help, effect and click behaviour; only its builder greying becomes the
// hardware rule.
constexpr RowDescription kHardwareAccessory = Greyed(kAccessory, GreyAccessoryByHardware);
// This unit's row 0 opens the headset-language help.
constexpr RowDescription kUnitLanguageHeadsetHelp =
    WithHelp(kUnitLanguageB4, help::kHeadsetLanguage);

// Shared by 0x3110, 0x3112 and 0x3114 under their first CompareVersion(1, 1) check.
constexpr RowDescription kBelow11[] = {kAudioBoostB1, kVoxPhoneB1, kVoxIntercomB1, kHdIntercomB1, kVoicePromptB1,
                                       kHighQualityA2dpB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1,
                                       kGuestModeB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2,
                                       kOverlaySensitivity, kVoiceCommandB2};
// Differs from kBelow11 by adding kBtIntercomMusicMixB2 and swapping kHdIntercomB1 for
// kHdIntercomByMusicMix.
constexpr RowDescription kWithMusicMix[] = {kAudioBoostB1, kVoxPhoneB1, kVoxIntercomB1, kBtIntercomMusicMixB2,
                                            kHdIntercomByMusicMix, kVoicePromptB1, kHighQualityA2dpB1, kSidetoneB1,
                                            kNoiseControlB1, kFmStationGuideB1, kGuestModeB1, kVoxSensitivity,
                                            kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity,
                                            kVoiceCommandB2};
// kWithMusicMix with kUnitLanguageB4 added as row 0.
constexpr RowDescription kWithLanguage[] = {kUnitLanguageB4, kAudioBoostB1, kVoxPhoneB1, kVoxIntercomB1,
                                            kBtIntercomMusicMixB2, kHdIntercomByMusicMix, kVoicePromptB1,
                                            kHighQualityA2dpB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1,
                                            kGuestModeB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2,
                                            kOverlaySensitivity, kVoiceCommandB2};
// kWithLanguage without kGuestModeB1.
constexpr RowDescription kWithoutGuestMode[] = {kUnitLanguageB4, kAudioBoostB1, kVoxPhoneB1, kVoxIntercomB1,
                                                kBtIntercomMusicMixB2, kHdIntercomByMusicMix, kVoicePromptB1,
                                                kHighQualityA2dpB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1,
                                                kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2,
                                                kOverlaySensitivity, kVoiceCommandB2};
// Audio Boost leaves the front and returns near the end as kHardwareBoost, next to the accessory
// and equalizer rows that grey it or depend on it. This list also drops kFmStationGuideB1, which
// kAccessoryWithFm keeps.
constexpr RowDescription kAccessoryNoFm[] = {kUnitLanguageB4, kVoxPhoneB1, kVoxIntercomB1, kBtIntercomMusicMixB2,
                                             kHdIntercomByMusicMix, kVoicePromptB1, kHighQualityA2dpB1, kSidetoneB1,
                                             kNoiseControlB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2,
                                             kOverlaySensitivity, kVoiceCommandB2, kHardwareBoost, kHardwareAccessory,
                                             kEqualizerRow};
constexpr RowDescription kAccessoryWithFm[] = {kUnitLanguageB4, kVoxPhoneB1, kVoxIntercomB1, kBtIntercomMusicMixB2,
                                               kHdIntercomByMusicMix, kVoicePromptB1, kHighQualityA2dpB1, kSidetoneB1,
                                               kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
                                               kOverlayVolumeManagementB2, kOverlaySensitivity, kVoiceCommandB2,
                                               kHardwareBoost, kHardwareAccessory, kEqualizerRow};
// The two accessory lists with kReachOutB4 appended.
constexpr RowDescription kReachOutNoFm[] = {kUnitLanguageB4, kVoxPhoneB1, kVoxIntercomB1, kBtIntercomMusicMixB2,
                                            kHdIntercomByMusicMix, kVoicePromptB1, kHighQualityA2dpB1, kSidetoneB1,
                                            kNoiseControlB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2,
                                            kOverlaySensitivity, kVoiceCommandB2, kHardwareBoost, kHardwareAccessory,
                                            kEqualizerRow, kReachOutB4};
constexpr RowDescription kReachOutWithFm[] = {kUnitLanguageB4, kVoxPhoneB1, kVoxIntercomB1, kBtIntercomMusicMixB2,
                                              kHdIntercomByMusicMix, kVoicePromptB1, kHighQualityA2dpB1, kSidetoneB1,
                                              kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
                                              kOverlayVolumeManagementB2, kOverlaySensitivity, kVoiceCommandB2,
                                              kHardwareBoost, kHardwareAccessory, kEqualizerRow, kReachOutB4};
// kWithoutGuestMode without the language row.
constexpr RowDescription k3112From30[] = {kAudioBoostB1, kVoxPhoneB1, kVoxIntercomB1, kBtIntercomMusicMixB2,
                                          kHdIntercomByMusicMix, kVoicePromptB1, kHighQualityA2dpB1, kSidetoneB1,
                                          kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
                                          kOverlayVolumeManagementB2, kOverlaySensitivity, kVoiceCommandB2};
// Uses kAccessory without the hardware rules, so Audio Boost is greyed by the accessory bit
// whatever the hardware variant.
constexpr RowDescription k3112From31[] = {kVoxPhoneB1, kVoxIntercomB1, kBtIntercomMusicMixB2, kHdIntercomByMusicMix,
                                          kVoicePromptB1, kHighQualityA2dpB1, kSidetoneB1, kNoiseControlB1,
                                          kFmStationGuideB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2,
                                          kOverlaySensitivity, kVoiceCommandB2,
                                          Greyed(kAudioBoostB1, GreyWhileAccessory), kAccessory, kEqualizerRow};
// A speakers list takes the accessory's place; its effect sets B1 bit 10 for non-zero types. Audio
// Boost is greyed by a non-zero speaker type, and the equalizer by type 0, with its items picked
// by that type.
constexpr RowDescription k3112From33[] = {
    kVoxPhoneB1, kVoxIntercomB1, kBtIntercomMusicMixB2, kHdIntercomByMusicMix, kVoicePromptB1, kHighQualityA2dpB1, kSidetoneB1,
    kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity,
    kVoiceCommandB2, Greyed(kAudioBoostB1, GreyWithPartnerSpeakers),
    WithEffect(WithHelp(List(TableText<g_strSpeakers>, Items(kSpeakers3), kSpeakerTypeB4, IndexTransform::Value),
                        help::kSpeakers),
               BoostOffWithOtherSpeakers),
    WithHelp(PickedList(TableText<g_strAudioEqualizer>, EqualizerBySpeakers, kEqualizerB4Bits11To13, IndexTransform::Value,
                        GreyWithBasicSpeakers),
             HelpAsIs(DeviceSettingPageText::GetHelpTextAudioEqualizerMusicPresets, 270))};
// k3112From31 with a language row first that opens the headset-language help.
constexpr RowDescription k3146[] = {kUnitLanguageHeadsetHelp, kVoxPhoneB1, kVoxIntercomB1, kBtIntercomMusicMixB2,
                                    kHdIntercomByMusicMix, kVoicePromptB1, kHighQualityA2dpB1, kSidetoneB1,
                                    kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kSmartVolume,
                                    kOverlayVolumeManagementB2, kOverlaySensitivity, kVoiceCommandB2,
                                    Greyed(kAudioBoostB1, GreyWhileAccessory), kAccessory, kEqualizerRow};
// A shorter list, without kVoxIntercomB1, the music-mix rows, kHighQualityA2dpB1, kSidetoneB1,
// kGuestModeB1, kSmartVolume or kVoiceCommandB2.
constexpr RowDescription k3118[] = {kUnitLanguageB4, kAudioBoostB1, kVoxPhoneB1, kHdIntercomB1, kVoicePromptB1,
                                    kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity, kOverlayVolumeManagementB2,
                                    kOverlaySensitivity};

// The checks run in order, and the first negative CompareVersion picks the list. A device for
// which no check is negative gets a reach-out list, so moving a check changes which firmware sees
// which list.
GridRowList RowsOf3110(const GridContext& c)
{
    const CDeviceRecord& fw = c.device;
    if (fw.CompareVersion(1, 1) < 0) return Rows(kBelow11);
    if (fw.CompareVersion(2, 1) < 0) return Rows(kWithMusicMix);
    if (fw.CompareVersion(3, 0) < 0) return Rows(kWithLanguage);
    if (fw.CompareVersion(3, 1) < 0) return Rows(kWithoutGuestMode);
    // hidCapA 4 picks the lists without kFmStationGuideB1.
    if (fw.CompareVersion(3, 4) < 0) return c.hidCapA == 4 ? Rows(kAccessoryNoFm) : Rows(kAccessoryWithFm);
    return c.hidCapA == 4 ? Rows(kReachOutNoFm) : Rows(kReachOutWithFm);
}

// Starts like RowsOf3110, but kWithMusicMix lasts up to the (3, 0) check, so 0x3112 never gets
// kWithLanguage or kWithoutGuestMode.
GridRowList RowsOf3112(const GridContext& c)
{
    const CDeviceRecord& fw = c.device;
    if (fw.CompareVersion(1, 1) < 0) return Rows(kBelow11);
    if (fw.CompareVersion(3, 0) < 0) return Rows(kWithMusicMix);
    if (fw.CompareVersion(3, 1) < 0) return Rows(k3112From30);
    if (fw.CompareVersion(3, 3) < 0) return Rows(k3112From31);
    return Rows(k3112From33);
}

// Stops at k3112From30, so 0x3114 never gets accessory or speakers rows.
GridRowList RowsOf3114(const GridContext& c)
{
    const CDeviceRecord& fw = c.device;
    if (fw.CompareVersion(1, 1) < 0) return Rows(kBelow11);
    if (fw.CompareVersion(3, 0) < 0) return Rows(kWithMusicMix);
    return Rows(k3112From30);
}

}  // namespace

// Each case matches one code exactly. 0x3127, 0x3140, 0x3146 and 0x3118 take a fixed list whatever
// the firmware.
FamilyRows RowsOf3110Family(const GridContext& c)
{
    switch (c.model) {
    case 0x3110: return RowsOf3110(c);
    case 0x3112: return RowsOf3112(c);
    case 0x3114: return RowsOf3114(c);
    case 0x3116: return c.device.CompareVersion(2, 0) < 0 ? Rows(kWithLanguage) : Rows(kWithoutGuestMode);
    case 0x3127: return Rows(kWithMusicMix);
    case 0x3140: return Rows(kWithoutGuestMode);
    case 0x3146: return Rows(k3146);
    case 0x3118: return Rows(k3118);
    // An empty list still has a value, so ChooseGridRows stops here and 0x3130 gets no rows
    // instead of reaching later families.
    case 0x3130: return GridRowList{};
    }
    // nullopt passes the code on to the next family.
    return std::nullopt;
}

}  // namespace settings
