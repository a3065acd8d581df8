// Grid rows of the 0x3211, 0x3212, 0x3214 and 0x3217 model groups: a fixed
// count of rows per variant plus the firmware's trailing rows.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;

// Only 0x321a lists kPartnerSpeakers3; every other model in these groups lists kSpeakers2.
ItemList SpeakersOfModel(const GridContext& c) { return c.model == 0x321a ? Items(kPartnerSpeakers3) : Items(kSpeakers2); }

// The stored speaker type maps to a list index by subtracting 8, so a stored 8 shows the first
// item and a stored 9 the second. Only k3212Partner uses this row.
constexpr RowDescription kSpeakersByModel = WithHelp(
    PickedList(TableText<g_strSpeakers>, SpeakersOfModel, kSpeakerTypeB5Bits0To3, IndexTransform::ValueMinus8), help::kSpeakers);
constexpr RowDescription kAudioBoostMaxVolume = WithHelp(kAudioBoostB1, help::kAudioBoostMaxVolume);

// Sixteen rows without the FM station guide; the last two are reach-out and Audio Boost. With 14 +
// FirmwareStep, a step of 0 shows neither, 1 adds reach-out, and 2 adds both.
constexpr RowDescription k3211NoFm[] = {kHeadsetLanguageB4, kEqualizerBySpeakerType<1>, kVoxPhoneB1, kVoxIntercomB1,
                                        kDuoflowB2, kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow,
                                        kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kVoxSensitivity, kSmartVolume,
                                        kOverlayVolumeManagementB2, kOverlaySensitivity, kMeshReachOutB5,
                                        kAudioBoostMaxVolume};
// Eighteen rows shown as 16 + step, so the same two trailing rows follow the firmware step.
constexpr RowDescription k3211PartnerNoFm[] = {kHeadsetLanguageB4, kPartnerMic, kPartnerSpeakers,
                                               kEqualizerBySpeakerType<9>, kVoxPhoneB1, kVoxIntercomB1, kDuoflowB2,
                                               kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow,
                                               kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kVoxSensitivity,
                                               kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity,
                                               kMeshReachOutB5, kAudioBoostMaxVolume};
// Seventeen rows with the FM station guide, shown as 15 + step.
constexpr RowDescription k3211[] = {kHeadsetLanguageB4, kEqualizerBySpeakerType<1>, kVoxPhoneB1, kVoxIntercomB1,
                                    kDuoflowB2, kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow,
                                    kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity,
                                    kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity, kMeshReachOutB5,
                                    kAudioBoostMaxVolume};
// Nineteen partner rows with the FM station guide, shown as 17 + step.
constexpr RowDescription k3211Partner[] = {kHeadsetLanguageB4, kPartnerMic, kPartnerSpeakers,
                                           kEqualizerBySpeakerType<9>, kVoxPhoneB1, kVoxIntercomB1, kDuoflowB2,
                                           kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow, kVoicePromptB1,
                                           kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity,
                                           kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity,
                                           kMeshReachOutB5, kAudioBoostMaxVolume};
// Twenty rows, with reach-out last. This array serves the partner case of 0x3212, 0x3216, 0x3219
// and 0x321a as 19 + step, and 0x3219's fixed step of 1 always includes reach-out.
constexpr RowDescription k3212Partner[] = {kHeadsetLanguageB4WithCommands, kPartnerMic, kSpeakersByModel,
                                           kEqualizerBySpeakerType<9>, kAudioBoostB1, kVoxPhoneB1, kVoxIntercomB1,
                                           kDuoflowB2, kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow,
                                           kVoiceAssistantB5, kVoicePromptB1, kSidetoneB1, kNoiseControlB1,
                                           kFmStationGuideB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2,
                                           kOverlaySensitivity, kMeshReachOutB5};
// Sixteen rows; 15 + step adds reach-out from firmware 2.1.
constexpr RowDescription k3217[] = {kHeadsetLanguageCzPtB4, kEqualizerBySpeakerType<1>, kVoxPhoneB1, kVoxIntercomB1,
                                    kDuoflowB2, kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow,
                                    kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity,
                                    kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity, kMeshReachOutB5};
// Eighteen rows; 17 + step adds reach-out from firmware 2.1.
constexpr RowDescription k3217Partner[] = {kHeadsetLanguageCzPtB4, kPartnerMic, kPartnerSpeakers,
                                           kEqualizerBySpeakerType<9>, kVoxPhoneB1, kVoxIntercomB1, kDuoflowB2,
                                           kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow, kVoicePromptB1,
                                           kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity,
                                           kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity,
                                           kMeshReachOutB5};
// Seventeen rows ending in voice assistant and reach-out. The step for 0x3214 is only 0 or 2, so
// both rows appear together from 2.5.
constexpr RowDescription k3214[] = {kHeadsetLanguageB4WithCommands, kEqualizerBySpeakerType<1>, kVoxPhoneB1,
                                    kVoxIntercomB1, kDuoflowB2, kHdIntercomB1ExcludingDuoflow,
                                    kHdVoiceB4ExcludingDuoflow, kVoicePromptB1, kSidetoneB1, kNoiseControlB1,
                                    kFmStationGuideB1, kVoxSensitivity, kSmartVolume, kOverlayVolumeManagementB2,
                                    kOverlaySensitivity, kVoiceAssistantB5, kMeshReachOutB5};
// Nineteen rows; as with k3214, the two trailing rows come together from 2.5.
constexpr RowDescription k3214Partner[] = {kHeadsetLanguageB4WithCommands, kPartnerMic, kPartnerSpeakers,
                                           kEqualizerBySpeakerType<9>, kVoxPhoneB1, kVoxIntercomB1, kDuoflowB2,
                                           kHdIntercomB1ExcludingDuoflow, kHdVoiceB4ExcludingDuoflow, kVoicePromptB1,
                                           kSidetoneB1, kNoiseControlB1, kFmStationGuideB1, kVoxSensitivity,
                                           kSmartVolume, kOverlayVolumeManagementB2, kOverlaySensitivity,
                                           kVoiceAssistantB5, kMeshReachOutB5};

// How many of the trailing rows the firmware has.
int FirmwareStep(const GridContext& c)
{
    // The result is added to each array's base count, so it must never exceed the number of
    // trailing rows in the chosen array.
    const CDeviceRecord& fw = c.device;
    switch (c.model) {
    case 0x3211:
        // Example: 0x3211 at 4.2 gives 1, so the own-speaker FM array shows 15 + 1 = 16 rows, with
        // reach-out but without Audio Boost.
        if (fw.CompareVersion(4, 3) >= 0) return 2;
        return fw.CompareVersion(4, 1) >= 0 ? 1 : 0;
    // 0x3219 shows its reach-out row on every firmware.
    case 0x3219: return 1;
    case 0x3217: return fw.CompareVersion(2, 1) >= 0 ? 1 : 0;
    case 0x3214: return fw.CompareVersion(2, 5) >= 0 ? 2 : 0;
    }
    // 0x3212, 0x3216 and 0x321a add their one trailing row from 1.2.
    return fw.CompareVersion(1, 2) >= 0 ? 1 : 0;
}

}  // namespace

FamilyRows RowsOf3211Groups(const GridContext& c)
{
    switch (c.model) {
    // Only these seven codes belong to this family; any other model gets std::nullopt so it is not
    // mistaken for a known model with no rows.
    case 0x3211: case 0x3212: case 0x3214: case 0x3216: case 0x3217: case 0x3219: case 0x321a: break;
    default: return std::nullopt;
    }
    // A known model with a hidCapC outside 0 to 15 gets an empty list rather than std::nullopt.
    if (c.hidCapC < 0 || c.hidCapC > 15) return GridRowList{};
    // hidCapC 8 to 15 selects the partner arrays and 0 to 7 the own-speaker arrays.
    const bool partner = c.hidCapC >= 8;
    const int v = FirmwareStep(c);
    switch (c.model) {
    case 0x3211:
        // hidCapA 4 selects the arrays that lack the FM station guide row, each with a base count
        // one lower.
        if (c.hidCapA == 4) return partner ? Rows(k3211PartnerNoFm, 16 + v) : Rows(k3211NoFm, 14 + v);
        return partner ? Rows(k3211Partner, 17 + v) : Rows(k3211, 15 + v);
    case 0x3217: return partner ? Rows(k3217Partner, 17 + v) : Rows(k3217, 15 + v);
    case 0x3214: return partner ? Rows(k3214Partner, 17 + v) : Rows(k3214, 15 + v);
    }
    // 0x3212, 0x3216, 0x3219 and 0x321a fall through to here.
    return partner ? Rows(k3212Partner, 19 + v) : Rows(kOwnSpeakerRows, 17 + v);
}

}  // namespace settings
