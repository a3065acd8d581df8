// Grid rows of the 0x3132-0x3170 models and the codes that share them.
#include "settings/GridRowCatalogue32xx.h"
#include "settings/GridRows.h"

namespace settings {

namespace catalogue32xx {

// 0x3132 and 0x3134 explain Audio Boost with the equalizer, from 1.4 on by
// the maximum volume unless their own speakers are chosen; the others as it is.
HelpTopic OwnSpeakerAudioBoostHelp(const GridContext& c)
{
    // Only 0x3132 and 0x3134 choose between the two topics below; every other code that shares
    // this row gets kAudioBoostHelp, whatever its speakers or firmware.
    if (c.model != 0x3132 && c.model != 0x3134) return kAudioBoostHelp;
    // Example: a 0x3134 on firmware 1.3 gets the equalizer topic whatever its speaker nibble
    // reads. On 1.5 it gets that topic only while the nibble reads 1.
    if (c.edit.GetSpeakerTypeB5Bits0To3() == 1 || c.device.CompareVersion(1, 4) < 0) return kAudioBoostWithEqualizerHelp;
    return kAudioBoostMaxVolumeHelp;
}

}  // namespace catalogue32xx

namespace {

using namespace catalogue32xx;

bool Is3132Or3134(int model) { return model == 0x3132 || model == 0x3134; }

// Greying for the Audio Boost row of kPartnerSpeakerRows. On other models, and on 0x3132/0x3134
// below 1.4, the row is greyed while the speaker-type nibble reads 8.
Greying GreyBoostForMakerSpeakers(const GridContext& c)
{
    // These two models lift the greying again from 1.4 on.
    if (Is3132Or3134(c.model) && c.device.CompareVersion(1, 4) >= 0) return Greying::Enabled;
    return DisabledWhen(c.edit.GetSpeakerTypeB5Bits0To3() == 8);
}

// Decides whether ReachOut, the last row of kPartnerSpeakerRows, is counted in. 0x321c is in both
// sets, so the 1.3 threshold already covers it. A 0x3210 on 2.1 gets false and on 2.2 gets true.
bool HasReachOut(const GridContext& c)
{
    const bool from13 = Is3132Or3134(c.model) || c.model == 0x321c;
    const bool from22 = c.model == 0x3210 || c.model == 0x3218 || c.model == 0x321c;
    return (from13 && c.device.CompareVersion(1, 3) >= 0) || (from22 && c.device.CompareVersion(2, 2) >= 0);
}

// The oldest layout; its language row's help differs between the models that share it.
template <const RowDescription& Language>
constexpr RowDescription kOldest[] = {Language, kEqualizerRow, kVoxPhone, kVoxIntercom, kDuoflow, kHdIntercom, kHdVoice,
                                      kVoicePrompt, kSidetone, kNoiseControl, kFmStationGuide, kVoxSensitivityRow,
                                      kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow};
// The kOldest layout with the commands language row and the short preset equalizer row, used by
// 0x3156, 0x3213 and 0x3240.
constexpr RowDescription kOldestEqualizer2[] = {kHeadsetLanguageCommands, kEqualizerPresetsShort, kVoxPhone, kVoxIntercom,
                                                kDuoflow, kHdIntercom, kHdVoice, kVoicePrompt, kSidetone, kNoiseControl,
                                                kFmStationGuide, kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement,
                                                kOverlaySensitivityRow};
// 16 rows ending in ReachOut. 0x3170 shows all 16 from firmware 1.2 and the first 15 below it.
constexpr RowDescription k3170[] = {kLanguageCzPtCommands, kEqualizerRow, kVoxPhone, kVoxIntercom, kDuoflow, kHdIntercom,
                                    kHdVoice, kVoicePrompt, kSidetone, kNoiseControl, kFmStationGuide, kVoxSensitivityRow,
                                    kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow, kReachOut};
// 20 rows whose last is ReachOut, so a count of 19 or 20 in RowsOf3132Group hides or shows it.
constexpr RowDescription kPartnerSpeakerRows[] = {
    kHeadsetLanguageCommands, kPartnerMicRow, kPartnerSpeakersRow, kEqualizerForSpeakerType<9>,
    WithPickedHelp(Greyed(kAudioBoost, GreyBoostForMakerSpeakers), OwnSpeakerAudioBoostHelp), kVoxPhone, kVoxIntercom,
    kDuoflow, kHdIntercom, kHdVoice, kVoiceAssistant, kVoicePrompt, kSidetone, kNoiseControl, kFmStationGuide,
    kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow, kReachOut};
// 18 rows. Below 1.2 the count of 17 drops the trailing ReachOut.
constexpr RowDescription k3148[] = {kUnitLanguage, kEqualizerRow, kAudioBoost, kVoxPhone, kVoxIntercom, kDuoflow,
                                    kHdIntercom, kHdVoice, kVoiceAssistant, kVoicePrompt, kSidetone, kNoiseControl,
                                    kFmStationGuide, kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement,
                                    kOverlaySensitivityRow, kReachOut};

GridRowList RowsOf3132Group(const GridContext& c)
{
    // Below 1.1, hidCapC is not looked at and every group member gets the oldest layout.
    if (c.device.CompareVersion(1, 1) < 0) return Rows(kOldest<kHeadsetLanguageCommands>);
    const int reachOut = HasReachOut(c) ? 1 : 0;
    // hidCapC 0-7 picks the own-speaker list and 8-15 the partner list. reachOut adds the one
    // trailing row; for example, hidCapC 8 with ReachOut gives 19 + 1 = 20 rows.
    if (c.hidCapC >= 0 && c.hidCapC < 8) return Rows(kOwnSpeakerRows, 17 + reachOut);
    if (c.hidCapC >= 8 && c.hidCapC < 16) return Rows(kPartnerSpeakerRows, 19 + reachOut);
    // Any other hidCapC gives an empty list rather than nullopt, so the model is still claimed by
    // this family but shows no rows.
    return {};
}

}  // namespace

// nullopt means the model code is not one of this family's; each listed code returns a list.
FamilyRows RowsOf3132Family(const GridContext& c)
{
    switch (c.model) {
    // The same oldest layout the group gets below 1.1, but with kHeadsetLanguage and its help.
    case 0x3162: case 0x3900: return Rows(kOldest<kHeadsetLanguage>);
    case 0x3132: case 0x3134: case 0x3210: case 0x3218: case 0x321c: return RowsOf3132Group(c);
    case 0x3156: case 0x3213: case 0x3240: return Rows(kOldestEqualizer2);
    case 0x3170: return Rows(k3170, c.device.CompareVersion(1, 2) >= 0 ? 16 : 15);
    case 0x3148: case 0x3154: return c.device.CompareVersion(1, 2) >= 0 ? Rows(k3148) : Rows(k3148, 17);
    }
    return std::nullopt;
}

}  // namespace settings
