// Grid rows of the 0x4210 family: on/off settings in B3, the overlay
// sensitivity reversed in B1, the motion sensor in B4, speakers in B5.
#include "settings/rows/GridHelpTopics.h"
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"
#include "text/SettingHelpTexts.h"

namespace settings {

namespace {

using namespace catalogue;
using namespace DeviceSettingPageText;
using R = CDeviceRecord;

// Every on/off row in this family is a check box that is ticked while its getter reports the flag
// set.
template <auto Getter, auto Setter>
constexpr RowDescription OnOff(TextFn name, HelpTopic help)
{
    return WithHelp(Check(name, Accessor<Getter, Setter>, Sense::EnableWhenSet), help);
}

constexpr TextFn kMixName = TableText<g_strIntercomMusicMix>;
// kMixName is passed as the name argument of several help topics, so renaming the music-mix label
// changes those help texts too.
constexpr HelpTopic kMusicMixHelp = HelpNamed(GetHelpTextIntercomMusicMix, 260, kMixName, TableText<g_strFmRadio>);
constexpr HelpTopic kOverlayLevelHelp = HelpNamed(GetHelpTextOverlaySensitivity, 240, kMixName);
constexpr HelpTopic kNavigationAppHelp = HelpNamed(GetHelpTextNavigationAppSupport, 190, kMixName, kMixName);
constexpr HelpTopic kOverlayVolumeHelp = help::kOverlayVolumeManagement;
constexpr HelpTopic kAudioBoostHelp = help::kAudioBoost;
constexpr HelpTopic kSmartVolumeHelp = help::kSmartVolumeControl;
constexpr HelpTopic kMotionSensorHelp = HelpWithModelName(GetHelpTextMotionSensorSensitivity, 170);
constexpr HelpTopic kHdIntercomHelp = help::kHdIntercom;
constexpr HelpTopic kEightWayHelp =
    HelpNamed(GetHelpTextEightWayIntercom, 190, TableText<g_strEightWayIntercom>, TableText<g_strEightWayIntercom>);
constexpr HelpTopic kNoiseControlHelp = help::kNoiseControl;
constexpr HelpTopic kEqualizerHelp = help::kAudioEqualizer;

// Turning the speaker accessory on turns Audio Boost off.
void AccessoryTurnsAudioBoostOff(CDeviceRecord& edit, int)
{
    // Audio Boost is cleared only when it and the accessory are both on. Turning the accessory off
    // leaves Audio Boost as it was.
    if (edit.IsAudioBoostEnabledB3() && edit.IsSpeakerAccessoryEnabledB5()) edit.SetAudioBoostEnabledB3(0);
}

// Used by the overlay level, navigation app and overlay volume rows, so all three grey together
// while music mix is off.
Greying GreyWhileMusicMixOff(const GridContext& c) { return DisabledWhen(!c.edit.IsIntercomMusicMixEnabledB3()); }
// Returns Untouched rather than Enabled for other caps, so any earlier greying is kept.
Greying GreyMotionSensorForCapB6(const GridContext& c) { return c.hidCapB == 6 ? Greying::Disabled : Greying::Untouched; }
bool SpeakerAccessoryFixed(const GridContext& c) { return c.hardwareVariant == 2 || c.hardwareVariant == 7; }
// Variant 0 greys Audio Boost by the accessory's current state. Variants 2 and 7 always grey it,
// and every other variant leaves it untouched.
Greying GreyAudioBoostByAccessory(const GridContext& c)
{
    if (c.hardwareVariant == 0) return DisabledWhen(c.edit.IsSpeakerAccessoryEnabledB5());
    return SpeakerAccessoryFixed(c) ? Greying::Disabled : Greying::Untouched;
}
// The accessory's click greys Audio Boost while the accessory is on, on
// every hardware variant.
Greying GreyAudioBoostWhileAccessory(const GridContext& c) { return DisabledWhen(c.edit.IsSpeakerAccessoryEnabledB5()); }
// On variants 2 and 7 the accessory check box is greyed, matching the always-greyed Audio Boost of
// GreyAudioBoostByAccessory.
Greying GreySpeakerAccessory(const GridContext& c) { return SpeakerAccessoryFixed(c) ? Greying::Disabled : Greying::Untouched; }
Greying GreyEqualizerWithoutAccessory(const GridContext& c) { return DisabledWhen(!c.edit.IsSpeakerAccessoryEnabledB5()); }
// These two rules are complementary. With bits 10 to 11 of B5 at 0, Audio Boost is usable and the
// equalizer is greyed; with any other value, the reverse holds.
Greying GreyAudioBoostWithSpeakers(const GridContext& c) { return DisabledWhen(c.edit.GetSpeakerTypeB5Bits10To11() != 0); }
Greying GreyEqualizerWithBasicSpeakers(const GridContext& c) { return DisabledWhen(c.edit.GetSpeakerTypeB5Bits10To11() == 0); }

constexpr RowDescription kMusicMix =
    OnOff<&R::IsIntercomMusicMixEnabledB3, &R::SetIntercomMusicMixEnabledB3>(kMixName, kMusicMixHelp);
// The stored value is reversed across the ten levels: stored 10 shows index 0, stored 1 shows
// index 9, and stored 7 shows index 3.
constexpr RowDescription kOverlayLevel = WithHelp(
    List(TableText<g_strIntercomOverlaySensitivity>, Items(kLevels10),
         Accessor<&R::GetBasicSetting1, &R::SetBasicSetting1>, IndexTransform::TenMinusValue, GreyWhileMusicMixOff),
    kOverlayLevelHelp);
constexpr RowDescription kNavigationApp = Greyed(
    OnOff<&R::IsNavigationAppSupportEnabledB3, &R::SetNavigationAppSupportEnabledB3>(
        TableText<g_strNavigationAppSupport>, kNavigationAppHelp),
    GreyWhileMusicMixOff);
// Reads and writes the same B3 navigation-app flag as kNavigationApp, under another name and help.
// The 43xx, 44xx and 4610 lists use this row instead of kNavigationApp.
constexpr RowDescription kOverlayVolume = Greyed(
    OnOff<&R::IsNavigationAppSupportEnabledB3, &R::SetNavigationAppSupportEnabledB3>(
        TableText<g_strOverlayVolumeManagement>, kOverlayVolumeHelp),
    GreyWhileMusicMixOff);
constexpr RowDescription kAudioBoost =
    OnOff<&R::IsAudioBoostEnabledB3, &R::SetAudioBoostEnabledB3>(TableText<g_strAudioBoost>, kAudioBoostHelp);
// Bits 1 to 4 of B3 index the disable/low/medium/high items directly.
constexpr RowDescription kSmartVolumeB3 = WithHelp(
    List(TableText<g_strSmartVolumeControl>, Items(kDisableLowMediumHigh),
         Accessor<&R::GetSmartVolumeB3Bits1To4, &R::SetSmartVolumeB3Bits1To4>, IndexTransform::Value),
    kSmartVolumeHelp);
// A stored 1 shows the first of the disable/low/high items.
constexpr RowDescription kMotionSensor = WithHelp(
    List(TableText<g_strMotionSensorSensitivity>, Items(kDisableLowHigh),
         Accessor<&R::GetBasicSetting4, &R::SetBasicSetting4>, IndexTransform::ValueMinus1),
    kMotionSensorHelp);
constexpr RowDescription kVoxPhone =
    OnOff<&R::IsVoxPhoneEnabledB3, &R::SetVoxPhoneEnabledB3>(TableText<g_strVoxPhone>, help::kVoxPhone);
constexpr RowDescription kHdIntercom =
    OnOff<&R::IsHdIntercomEnabledB3, &R::SetHdIntercomEnabledB3>(TableText<g_strHdIntercom>, kHdIntercomHelp);
constexpr RowDescription kEightWay =
    OnOff<&R::IsEightWayIntercomEnabledB3, &R::SetEightWayIntercomEnabledB3>(TableText<g_strEightWayIntercom>, kEightWayHelp);
constexpr RowDescription kVoicePrompt = OnOff<&R::IsVoicePromptEnabledB3, &R::SetVoicePromptEnabledB3>(
    TableText<g_strVoicePrompt>, help::kVoicePrompt);
constexpr RowDescription kFmGuide = OnOff<&R::IsFmStationGuideEnabledB3, &R::SetFmStationGuideEnabledB3>(
    TableText<g_strFmStationGuide>, help::kFmStationGuide);
constexpr RowDescription kSidetone =
    OnOff<&R::IsSidetoneEnabledB3, &R::SetSidetoneEnabledB3>(TableText<g_strSidetone>, help::kSidetone);
constexpr RowDescription kNoiseControl =
    OnOff<&R::IsNoiseControlEnabledB3, &R::SetNoiseControlEnabledB3>(TableText<g_strNoiseControl>, kNoiseControlHelp);
constexpr RowDescription kVoiceCommand = OnOff<&R::IsVoiceCommandEnabledB3, &R::SetVoiceCommandEnabledB3>(
    TableText<g_strVoiceCommand>, help::kVoiceCommand);
constexpr SettingAccess kSpeakerAccessory = Accessor<&R::IsSpeakerAccessoryEnabledB5, &R::SetSpeakerAccessoryEnabledB5>;
// The row is greyed on variants 2 and 7. Its effect clears Audio Boost when the accessory is
// turned on, and it is marked with GreysOthersOnClick.
constexpr RowDescription kHdSpeakerAccessory = GreysOthersOnClick(WithEffect(
    WithHelp(Check(TableText<g_strHdSpeakerAccessory>, kSpeakerAccessory, Sense::EnableWhenSet, GreySpeakerAccessory),
             HelpAsIs(GetHelpTextHdSpeakerAccessory, 160)),
    AccessoryTurnsAudioBoostOff));
constexpr RowDescription kWhiteLed = WithHelp(Check(TableText<g_strWhiteLedAlwaysOn>, kSpeakerAccessory, Sense::EnableWhenSet),
                                              HelpAsIs(GetHelpTextWhiteLedAlwaysOn, 180));
constexpr SettingAccess kEqualizerB5 = Accessor<&R::GetEqualizerB5Bits12To14, &R::SetEqualizerB5Bits12To14>;
constexpr SettingAccess kSpeakerTypeB5 = Accessor<&R::GetSpeakerTypeB5Bits10To11, &R::SetSpeakerTypeB5Bits10To11>;
// The equalizer stays greyed while the B5 speaker accessory is off.
constexpr RowDescription kEqualizerByAccessory = WithHelp(
    List(TableText<g_strAudioEqualizer>, Items(kEqualizer), kEqualizerB5, IndexTransform::Value, GreyEqualizerWithoutAccessory),
    kEqualizerHelp);
// Carries two greying rules: one variant-dependent through GreyAudioBoostByAccessory, and one that
// greys while the accessory is on, regardless of variant, through GreyedAfterClick.
constexpr RowDescription kAccessoryAudioBoost =
    GreyedAfterClick(Greyed(kAudioBoost, GreyAudioBoostByAccessory), GreyAudioBoostWhileAccessory);

// Firmware below 1.1 on every hardware variant.
constexpr RowDescription kListA[] = {kVoxPhone, kSidetone, kMusicMix, kOverlayLevel};
constexpr RowDescription kListB[] = {kVoxPhone, kSidetone, kMotionSensor, kMusicMix, kOverlayLevel, kNavigationApp};
// Firmware from 1.2 to below 1.5 adds Audio Boost, the HD and eight-way intercom rows, voice
// prompt and noise control.
constexpr RowDescription kListC[] = {kMusicMix, kOverlayLevel, kNavigationApp, kAudioBoost, kMotionSensor, kVoxPhone,
                                     kHdIntercom, kEightWay, kVoicePrompt, kSidetone, kNoiseControl};
// From 1.5 up to the next threshold, smart volume and the FM station guide are added.
constexpr RowDescription kListD[] = {kMusicMix, kOverlayLevel, kNavigationApp, kAudioBoost, kSmartVolumeB3, kMotionSensor,
                                     kVoxPhone, kHdIntercom, kEightWay, kVoicePrompt, kFmGuide, kSidetone, kNoiseControl};
// Only hardware variant 1 from 2.5. Audio Boost moves near the end, greyed by speaker type, and is
// followed by the speakers list and a second equalizer greyed for basic speakers.
constexpr RowDescription kListE[] = {
    kMusicMix, kOverlayLevel, kNavigationApp, kSmartVolumeB3, kMotionSensor, kVoxPhone, kHdIntercom, kEightWay,
    kVoicePrompt, kFmGuide, kSidetone, kNoiseControl, Greyed(kAudioBoost, GreyAudioBoostWithSpeakers),
    WithHelp(List(TableText<g_strSpeakers>, Items(kBasicOrPartnerD), kSpeakerTypeB5, IndexTransform::Value),
             HelpAsIs(GetHelpTextSpeakers, 160)),
    WithHelp(List(TableText<g_strAudioEqualizer>, Items(kEqualizer2), kEqualizerB5, IndexTransform::Value,
                  GreyEqualizerWithBasicSpeakers),
             HelpAsIs(GetHelpTextAudioEqualizerMusicPresets, 270))};
constexpr RowDescription kListF[] = {
    kMusicMix, kOverlayLevel, kNavigationApp, kSmartVolumeB3, Greyed(kMotionSensor, GreyMotionSensorForCapB6),
    kVoxPhone, kHdIntercom, kEightWay, kVoicePrompt, kFmGuide, kSidetone, kNoiseControl,
    kAccessoryAudioBoost, kHdSpeakerAccessory, kEqualizerByAccessory};
// hidCapA 4 with hidCapB 5: like kListF without the FM station guide.
constexpr RowDescription kListG[] = {kMusicMix, kOverlayLevel, kNavigationApp, kSmartVolumeB3, kMotionSensor, kVoxPhone,
                                     kHdIntercom, kEightWay, kVoicePrompt, kSidetone, kNoiseControl,
                                     kAccessoryAudioBoost, kHdSpeakerAccessory, kEqualizerByAccessory};
// hidCapA 4 with hidCapB 6: without the motion sensor and FM station guide.
constexpr RowDescription kListH[] = {kMusicMix, kOverlayLevel, kNavigationApp, kSmartVolumeB3, kVoxPhone,
                                     kHdIntercom, kEightWay, kVoicePrompt, kSidetone, kNoiseControl,
                                     kAccessoryAudioBoost, kHdSpeakerAccessory, kEqualizerByAccessory};
// hidCapA 3 with hidCapB 6: without the motion sensor, but with the FM station guide.
constexpr RowDescription kListI[] = {kMusicMix, kOverlayLevel, kNavigationApp, kSmartVolumeB3, kVoxPhone,
                                     kHdIntercom, kEightWay, kVoicePrompt, kFmGuide, kSidetone, kNoiseControl,
                                     kAccessoryAudioBoost, kHdSpeakerAccessory, kEqualizerByAccessory};
constexpr RowDescription kList43xx[] = {kMusicMix, kOverlayLevel, kOverlayVolume, kAudioBoost, kSmartVolumeB3, kVoxPhone,
                                        kHdIntercom, kEightWay, kVoicePrompt, kFmGuide, kSidetone, kNoiseControl, kVoiceCommand};
constexpr RowDescription kList4610[] = {kMusicMix, kOverlayLevel, kOverlayVolume, kAudioBoost, kSmartVolumeB3, kVoxPhone,
                                        kHdIntercom, kEightWay, kVoicePrompt, kFmGuide, kSidetone, kNoiseControl,
                                        kVoiceCommand, kWhiteLed};
// Like kList43xx but without the VOX phone row.
constexpr RowDescription kList44xx[] = {kMusicMix, kOverlayLevel, kOverlayVolume, kAudioBoost, kSmartVolumeB3,
                                        kHdIntercom, kEightWay, kVoicePrompt, kFmGuide, kSidetone, kNoiseControl, kVoiceCommand};

GridRowList RowsOf4210(const GridContext& c)
{
    const CDeviceRecord& fw = c.device;
    // Hardware variant 1 follows its own firmware ladder, and only there can kListE appear.
    if (c.hardwareVariant == 1) {
        if (fw.CompareVersion(1, 1) < 0) return Rows(kListA);
        if (fw.CompareVersion(1, 2) < 0) return Rows(kListB);
        if (fw.CompareVersion(1, 5) < 0) return Rows(kListC);
        if (fw.CompareVersion(2, 5) < 0) return Rows(kListD);
        return Rows(kListE);
    }
    if (fw.CompareVersion(1, 1) < 0) return Rows(kListA);
    if (fw.CompareVersion(1, 2) < 0) return Rows(kListB);
    if (fw.CompareVersion(1, 5) < 0) return Rows(kListC);
    if (fw.CompareFullVersion(2, 0, 2, 3) < 0) return Rows(kListD);
    if (fw.CompareVersion(2, 2) < 0) return Rows(kListF);
    // From 2.2 the hidCap pair chooses the list; the checks run in order and the first match wins.
    if (c.hidCapA == 4 && c.hidCapB == 5) return Rows(kListG);
    if (c.hidCapA == 4 && c.hidCapB == 6) return Rows(kListH);
    if (c.hidCapA == 3 && c.hidCapB == 6) return Rows(kListI);
    // Any other hidCap pair from 2.2 keeps kListF.
    return Rows(kListF);
}

}  // namespace

FamilyRows RowsOf4210Family(const GridContext& c)
{
    switch (c.model) {
    case 0x4210: return RowsOf4210(c);
    // 0x2030 shares the 43xx rows with these 4xxx codes.
    case 0x4310: case 0x4350: case 0x4330: case 0x4510: case 0x4530: case 0x2030: return Rows(kList43xx);
    case 0x4610: return Rows(kList4610);
    case 0x4410: case 0x4430: return Rows(kList44xx);
    }
    return std::nullopt;
}

}  // namespace settings
