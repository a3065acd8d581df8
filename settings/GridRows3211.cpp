// Grid rows of the 0x3211, 0x3212, 0x3214 and 0x3217 model groups: a fixed
// count of rows per variant plus the firmware's trailing rows.
#include "settings/GridRowCatalogue32xx.h"
#include "settings/GridRows.h"

namespace settings {

namespace {

using namespace catalogue32xx;

// 0x321a offers the three partner speakers; every other model reaching kSpeakersByModel gets the
// two-speaker list. Only k3212Partner uses it, so only partner-capable models that fall to the
// last line of RowsOf3211Groups see it.
ItemList SpeakersOfModel(const GridContext& c) { return c.model == 0x321a ? Items(kPartnerSpeakers3) : Items(kSpeakers2); }

// The speaker list reads and writes the B5 speaker-type nibble through the ValueMinus8 transform,
// with its help shown as given.
constexpr RowDescription kSpeakersByModel = WithHelp(
    PickedList(TableText<g_strSpeakers>, SpeakersOfModel, kSpeakerTypeB5Bits0To3, IndexTransform::ValueMinus8),
    HelpAsIs(GetHelpTextSpeakers, 180));
// The Audio Boost row of the 0x3211 lists. It is always last, so it is the second trailing row
// that FirmwareStep counts.
constexpr RowDescription kAudioBoostMaxVolume = WithHelp(kAudioBoostB1, kAudioBoostMaxVolumeHelp);

// 16 rows. The two trailing ones, ReachOut then Audio Boost, show as FirmwareStep allows, giving
// 14, 15 or 16 rows.
constexpr RowDescription k3211NoFm[] = {kHeadsetLanguage, kEqualizerForSpeakerType<1>, kVoxPhone, kVoxIntercom, kDuoflow,
                                        kHdIntercom, kHdVoice, kVoicePrompt, kSidetone, kNoiseControl, kVoxSensitivityRow,
                                        kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow, kReachOut,
                                        kAudioBoostMaxVolume};
// The partner form adds the mic and speaker rows: 18 rows, shown as 16 + FirmwareStep.
constexpr RowDescription k3211PartnerNoFm[] = {kHeadsetLanguage, kPartnerMicRow, kPartnerSpeakersRow, kEqualizerForSpeakerType<9>,
                                               kVoxPhone, kVoxIntercom, kDuoflow, kHdIntercom, kHdVoice, kVoicePrompt,
                                               kSidetone, kNoiseControl, kVoxSensitivityRow, kSmartVolumeRow,
                                               kVolumeManagement, kOverlaySensitivityRow, kReachOut, kAudioBoostMaxVolume};
// k3211NoFm plus the FM station guide row: 17 rows, shown as 15 + FirmwareStep.
constexpr RowDescription k3211[] = {kHeadsetLanguage, kEqualizerForSpeakerType<1>, kVoxPhone, kVoxIntercom, kDuoflow,
                                    kHdIntercom, kHdVoice, kVoicePrompt, kSidetone, kNoiseControl, kFmStationGuide,
                                    kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow,
                                    kReachOut, kAudioBoostMaxVolume};
constexpr RowDescription k3211Partner[] = {kHeadsetLanguage, kPartnerMicRow, kPartnerSpeakersRow, kEqualizerForSpeakerType<9>,
                                           kVoxPhone, kVoxIntercom, kDuoflow, kHdIntercom, kHdVoice, kVoicePrompt,
                                           kSidetone, kNoiseControl, kFmStationGuide, kVoxSensitivityRow, kSmartVolumeRow,
                                           kVolumeManagement, kOverlaySensitivityRow, kReachOut, kAudioBoostMaxVolume};
// 20 rows ending in ReachOut, shown as 19 + FirmwareStep. Here the speaker row follows the model
// through kSpeakersByModel.
constexpr RowDescription k3212Partner[] = {kHeadsetLanguageCommands, kPartnerMicRow, kSpeakersByModel,
                                           kEqualizerForSpeakerType<9>, kAudioBoost, kVoxPhone, kVoxIntercom, kDuoflow,
                                           kHdIntercom, kHdVoice, kVoiceAssistant, kVoicePrompt, kSidetone, kNoiseControl,
                                           kFmStationGuide, kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement,
                                           kOverlaySensitivityRow, kReachOut};
// 16 rows with ReachOut as its one trailing row, shown as 15 + FirmwareStep.
constexpr RowDescription k3217[] = {kLanguageCzPtCommands, kEqualizerForSpeakerType<1>, kVoxPhone, kVoxIntercom, kDuoflow,
                                    kHdIntercom, kHdVoice, kVoicePrompt, kSidetone, kNoiseControl, kFmStationGuide,
                                    kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow,
                                    kReachOut};
constexpr RowDescription k3217Partner[] = {kLanguageCzPtCommands, kPartnerMicRow, kPartnerSpeakersRow,
                                           kEqualizerForSpeakerType<9>, kVoxPhone, kVoxIntercom, kDuoflow, kHdIntercom,
                                           kHdVoice, kVoicePrompt, kSidetone, kNoiseControl, kFmStationGuide,
                                           kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow,
                                           kReachOut};
// Voice Assistant and ReachOut trail this list, so the step of 2 for 0x3214 shows both at once: 15
// or 17 rows.
constexpr RowDescription k3214[] = {kHeadsetLanguageCommands, kEqualizerForSpeakerType<1>, kVoxPhone, kVoxIntercom,
                                    kDuoflow, kHdIntercom, kHdVoice, kVoicePrompt, kSidetone, kNoiseControl,
                                    kFmStationGuide, kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement,
                                    kOverlaySensitivityRow, kVoiceAssistant, kReachOut};
constexpr RowDescription k3214Partner[] = {kHeadsetLanguageCommands, kPartnerMicRow, kPartnerSpeakersRow,
                                           kEqualizerForSpeakerType<9>, kVoxPhone, kVoxIntercom, kDuoflow, kHdIntercom,
                                           kHdVoice, kVoicePrompt, kSidetone, kNoiseControl, kFmStationGuide,
                                           kVoxSensitivityRow, kSmartVolumeRow, kVolumeManagement, kOverlaySensitivityRow,
                                           kVoiceAssistant, kReachOut};

// How many of the trailing rows the firmware has.
int FirmwareStep(const GridContext& c)
{
    const CDeviceRecord& fw = c.device;
    switch (c.model) {
    case 0x3211:
        // 0x3211 has two trailing rows. Firmware 4.3 shows both, 4.1 or 4.2 shows one, and
        // anything older shows none.
        if (fw.CompareVersion(4, 3) >= 0) return 2;
        return fw.CompareVersion(4, 1) >= 0 ? 1 : 0;
    // 0x3219 always gets its trailing row, whatever its firmware.
    case 0x3219: return 1;
    case 0x3217: return fw.CompareVersion(2, 1) >= 0 ? 1 : 0;
    // 0x3214 goes from 0 straight to 2, so no firmware shows Voice Assistant without ReachOut.
    case 0x3214: return fw.CompareVersion(2, 5) >= 0 ? 2 : 0;
    }
    // 0x3212, 0x3216 and 0x321a get one trailing row from firmware 1.2.
    return fw.CompareVersion(1, 2) >= 0 ? 1 : 0;
}

}  // namespace

FamilyRows RowsOf3211Groups(const GridContext& c)
{
    switch (c.model) {
    // Claims these seven codes before hidCapC is read, so a listed model never yields nullopt.
    case 0x3211: case 0x3212: case 0x3214: case 0x3216: case 0x3217: case 0x3219: case 0x321a: break;
    default: return std::nullopt;
    }
    // For a claimed model, a hidCapC outside 0-15 gives an empty list.
    if (c.hidCapC < 0 || c.hidCapC > 15) return GridRowList{};
    const bool partner = c.hidCapC >= 8;
    const int v = FirmwareStep(c);
    switch (c.model) {
    case 0x3211:
        // hidCapA 4 selects the lists without the FM station guide row. For example, a partner
        // 0x3211 on 4.1 gets 16 + 1 = 17 rows.
        if (c.hidCapA == 4) return partner ? Rows(k3211PartnerNoFm, 16 + v) : Rows(k3211NoFm, 14 + v);
        return partner ? Rows(k3211Partner, 17 + v) : Rows(k3211, 15 + v);
    case 0x3217: return partner ? Rows(k3217Partner, 17 + v) : Rows(k3217, 15 + v);
    case 0x3214: return partner ? Rows(k3214Partner, 17 + v) : Rows(k3214, 15 + v);
    }
    // 0x3212, 0x3216, 0x3219 and 0x321a all end here.
    return partner ? Rows(k3212Partner, 19 + v) : Rows(kOwnSpeakerRows, 17 + v);
}

}  // namespace settings
