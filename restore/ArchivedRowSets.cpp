// The row sets of the archived-settings list, model family by model family:
// the 0x4210 family, 0x54xx, 0x55xx, 0x56xx to 0x59xx, and 0x6xxx with the
// 0x4Dx6 units.
#include "restore/ArchivedSettingsList.h"

namespace {
using enum ArchivedRowKind;
using enum HidCapCase;
}  // namespace

// ---- 0x4210 family: almost every row is a bit of B3 ----

const std::vector<ArchivedListGroup>& ArchivedGroups4210() {
    // The set that 0x4310, 0x4510, 0x4530 and 0x2030 share.
    static const ArchivedRowSet kCommon = {
        IntercomMusicMix_B3b11, IntercomOverlaySensitivity_B1Inverse, OverlayVolumeManagement_B3b9, AudioBoost_B3b7,
        SmartVolumeControl_B3b1to4, VoxPhone_B3b15, HdIntercom_B3b13, EightWayIntercom_B3b6, VoicePrompt_B3b10,
        FmStationGuide_B3b5, Sidetone_B3b12, NoiseControl_B3b8, VoiceCommand_B3b0};
    // 0x4210's four entries grow from 4 to 6, 11 and 13 rows. Its top entry lists
    // NavigationAppSupport_B3b9 and MotionSensorSensitivity_B4 where kCommon has
    // OverlayVolumeManagement_B3b9 and VoiceCommand_B3b0. 0x4310 (with 0x4350 and 0x4330), 0x4510,
    // 0x4530 and 0x2030 each have a group of their own but share kCommon, so an edit to kCommon
    // changes all of them at once. 0x4610 is kCommon plus WhiteLedAlwaysOn_B5b15 at the end, and
    // 0x4410/0x4430 is kCommon without VoxPhone_B3b15.
    static const std::vector<ArchivedListGroup> groups = {
        {1,
         {0x4210},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any, {VoxPhone_B3b15, Sidetone_B3b12, IntercomMusicMix_B3b11, IntercomOverlaySensitivity_B1Inverse}},
          {FromBelow(1, 1, 1, 2), Any,
           {VoxPhone_B3b15, Sidetone_B3b12, MotionSensorSensitivity_B4, IntercomMusicMix_B3b11,
            IntercomOverlaySensitivity_B1Inverse, NavigationAppSupport_B3b9}},
          {FromBelow(1, 2, 1, 5), Any,
           {IntercomMusicMix_B3b11, IntercomOverlaySensitivity_B1Inverse, NavigationAppSupport_B3b9, AudioBoost_B3b7,
            MotionSensorSensitivity_B4, VoxPhone_B3b15, HdIntercom_B3b13, EightWayIntercom_B3b6, VoicePrompt_B3b10,
            Sidetone_B3b12, NoiseControl_B3b8}},
          {From(1, 5), Any,
           {IntercomMusicMix_B3b11, IntercomOverlaySensitivity_B1Inverse, NavigationAppSupport_B3b9, AudioBoost_B3b7,
            SmartVolumeControl_B3b1to4, MotionSensorSensitivity_B4, VoxPhone_B3b15, HdIntercom_B3b13,
            EightWayIntercom_B3b6, VoicePrompt_B3b10, FmStationGuide_B3b5, Sidetone_B3b12, NoiseControl_B3b8}}}},
        {1, {0x4310, 0x4350, 0x4330}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kCommon}}},
        {1, {0x4510}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kCommon}}},
        {1, {0x4530}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kCommon}}},
        {1,
         {0x4610},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {IntercomMusicMix_B3b11, IntercomOverlaySensitivity_B1Inverse, OverlayVolumeManagement_B3b9,
            AudioBoost_B3b7, SmartVolumeControl_B3b1to4, VoxPhone_B3b15, HdIntercom_B3b13, EightWayIntercom_B3b6,
            VoicePrompt_B3b10, FmStationGuide_B3b5, Sidetone_B3b12, NoiseControl_B3b8, VoiceCommand_B3b0,
            WhiteLedAlwaysOn_B5b15}}}},
        {1, {0x2030}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kCommon}}},
        {1,
         {0x4410, 0x4430},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {IntercomMusicMix_B3b11, IntercomOverlaySensitivity_B1Inverse, OverlayVolumeManagement_B3b9,
            AudioBoost_B3b7, SmartVolumeControl_B3b1to4, HdIntercom_B3b13, EightWayIntercom_B3b6, VoicePrompt_B3b10,
            FmStationGuide_B3b5, Sidetone_B3b12, NoiseControl_B3b8, VoiceCommand_B3b0}}}},
    };
    // The vector is built on the first call, and every later call returns that same object. The
    // language makes concurrent first calls wait for the single initialisation, and the reference
    // stays valid for the rest of the run.
    return groups;
}

// ---- 0x54xx: the 0x5424 and 0x5410 groups and the one-row units ----

const std::vector<ArchivedListGroup>& ArchivedGroups54xx() {
    // The rows of the 0x5410 groups all come from this list, in its order.
    static const ArchivedRowSet kOverlayFull = {
        AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, Overlay_Rec, AudioSourcePriority_Rec,
        HdVoice_Rec, HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec,
        NoiseControl_Rec};
    // kOverlayFull without FmStationGuide_Rec; in the Is4/Not4 pairs below it is always the Is4
    // side.
    static const ArchivedRowSet kOverlayNoFmGuide = {
        AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, Overlay_Rec, AudioSourcePriority_Rec,
        HdVoice_Rec, HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec, Sidetone_Rec, NoiseControl_Rec};
    // kOverlayFull without HdVoice_Rec; it appears only in the lowest entries, Below(1, 1), of
    // 0x5412 and 0x5414.
    static const ArchivedRowSet kOverlayNoHdVoice = {
        AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, Overlay_Rec, AudioSourcePriority_Rec,
        HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec, NoiseControl_Rec};
    // kMusicMix without FmStationGuide_Rec, which makes it the Is4 side of 0x5424 and 0x5426.
    static const ArchivedRowSet kMusicMixNoFmGuide = {
        AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
        HdIntercom_Rec, VoxSensitivity_Word, SmartVolumeControl_Word, VoicePrompt_Rec, Sidetone_Rec, NoiseControl_Rec};
    // Differs from kOverlayFull in having IntercomMusicMix_Rec where that set has Overlay_Rec, and
    // SmartVolumeControl_Word after VoxSensitivity_Word instead of second; both sets hold 13 rows.
    static const ArchivedRowSet kMusicMix = {
        AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
        HdIntercom_Rec, VoxSensitivity_Word, SmartVolumeControl_Word, VoicePrompt_Rec, FmStationGuide_Rec,
        Sidetone_Rec, NoiseControl_Rec};
    // The set is taken by value, so the insert works on a copy, and kMusicMix and
    // kMusicMixNoFmGuide stay unchanged for 0x5426, which uses them without the language row.
    static const auto withUnitLanguage = [](ArchivedRowSet rows) {
        // The language row goes first, so kMusicMix's 13 rows become 14 with UnitLanguage_B2b0to3
        // at the top.
        rows.insert(rows.begin(), UnitLanguage_B2b0to3);
        return rows;
    };
    // In every Is4/Not4 pair of this file the two sets differ only in FmStationGuide_Rec, which
    // only the Not4 side holds. 0x5560, 0x5562, 0x5564 and 0x4050 are kept in this function with a
    // single row each. 0x5410 grows from 7 rows to 8, when HdVoice_Rec joins, and then to
    // kOverlayNoFmGuide's 12.
    static const std::vector<ArchivedListGroup> groups = {
        {1,
         {0x5424, 0x5434, 0x5430, 0x5432, 0x5428},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Is4, withUnitLanguage(kMusicMixNoFmGuide)}, {kAnyVersion, Not4, withUnitLanguage(kMusicMix)}}},
        {1, {0x5426}, ArchivedGroupBody::RowSets, {{kAnyVersion, Is4, kMusicMixNoFmGuide}, {kAnyVersion, Not4, kMusicMix}}},
        {2, {0x5560}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, {FmStationGuide_Rec}}}},
        {2, {0x5562}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, {FmStationGuide_Rec}}}},
        {2, {0x5564}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, {UnitLanguage_B2b0to3}}}},
        {2, {0x4050}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, {UnitLanguage_B2b0to3}}}},
        {2,
         {0x5410},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any,
           {AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, Overlay_Rec, VoxSensitivity_Word, VoicePrompt_Rec,
            Sidetone_Rec}},
          {FromBelow(1, 1, 2, 0), Any,
           {AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, Overlay_Rec, HdVoice_Rec, VoxSensitivity_Word,
            VoicePrompt_Rec, Sidetone_Rec}},
          {From(2, 0), Any, kOverlayNoFmGuide}}},
        {2,
         {0x5412},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any, kOverlayNoHdVoice},
          {FromBelow(1, 1, 1, 2), Any, kOverlayFull},
          {From(1, 2), Is4, kOverlayNoFmGuide},
          {From(1, 2), Not4, kOverlayFull}}},
        {2, {0x5414}, ArchivedGroupBody::RowSets, {{Below(1, 1), Any, kOverlayNoHdVoice}, {From(1, 1), Any, kOverlayFull}}},
        {2, {0x5420}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kOverlayFull}}},
        {2, {0x5418}, ArchivedGroupBody::RowSets, {{kAnyVersion, Is4, kOverlayNoFmGuide}, {kAnyVersion, Not4, kOverlayFull}}},
    };
    return groups;
}

// ---- 0x55xx: headsets, the camera headset 0x5510 and the 0x5534 pair ----

const std::vector<ArchivedListGroup>& ArchivedGroups55xx() {
    // 0x5520 from 2.0; also 0x5526 from 2.0 and 0x6112.
    static const ArchivedRowSet kHeadset20 = {
        AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
        HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec, NoiseControl_Rec};
    // kHeadset13 has ten rows and fills 0x5520's FromBelow(1, 3, 2, 0) entry and 0x5526's Below(2,
    // 0) entry. kHeadset20 above is kMusicMix of ArchivedGroups54xx without
    // SmartVolumeControl_Word.
    static const ArchivedRowSet kHeadset13 = {
        AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec,
        FmStationGuide_Rec, HighQualityA2dp_Rec, Sidetone_Rec, NoiseControl_Rec};
    // kFiveRows is shared by 0x5536, 0x5522 and the middle entry of 0x5524.
    static const ArchivedRowSet kFiveRows = {AudioBoost_Rec, VoicePrompt_Rec, FmStationGuide_Rec, HighQualityA2dp_Rec,
                                             NoiseControl_Rec};
    // The camera's rows below 2.0, and from 2.0 where C3 holds the video mode.
    static const ArchivedRowSet kCamera = {
        PhotoMode_C1b0, VideoMode_C1C3TwoModes, VideoResolution_C1b2to3, TimelapseInterval_C1b4, DateCaption_C1b5,
        SpeakerSoundRecording_C1b6, RecordSourceMusic_C1b8, RecordSourceFmRadio_C1b9, RecordSourceIntercom_C1b10,
        RecordSourcePhone_C1b11, AutoCameraSleep_C1b7};
    // Swaps VideoMode_C1C3TwoModes for VideoMode_C1C3 and adds three C3 rows after
    // TimelapseInterval_C1b4, giving 14 rows against kCamera's 11.
    static const ArchivedRowSet kCamera20 = {
        PhotoMode_C1b0, VideoMode_C1C3, VideoResolution_C1b2to3, TimelapseInterval_C1b4, VideoTaggingInterval_C3b0to1,
        LoopRecordingInterval_C3b2to3, VideoMicrophoneGain_C3b4to5, DateCaption_C1b5, SpeakerSoundRecording_C1b6,
        RecordSourceMusic_C1b8, RecordSourceFmRadio_C1b9, RecordSourceIntercom_C1b10, RecordSourcePhone_C1b11,
        AutoCameraSleep_C1b7};
    // Copies the headset list and appends the camera rows behind it; the camera set is only read,
    // so kCamera20 is shared unchanged by three 0x5510 entries.
    static const auto joined = [](ArchivedRowSet headset, const ArchivedRowSet& camera) {
        headset.insert(headset.end(), camera.begin(), camera.end());
        return headset;
    };
    // 0x5510's entries come to 7 + 11 = 18 rows, then 8 + 14 = 22, then 9 + 14 = 23, and 11 + 14 =
    // 25 in the From(3, 0) entry. 0x5534 and 0x5538 lead with AudioEqualizer_B2b5to8 instead of
    // AudioBoost_Rec and carry HeadsetLanguage_B2b0to3. 0x6112 uses kHeadset20 for every version.
    static const std::vector<ArchivedListGroup> groups = {
        {1,
         {0x5520},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec, HighQualityA2dp_Rec,
            Sidetone_Rec, NoiseControl_Rec}},
          {FromBelow(1, 1, 1, 3), Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec,
            HighQualityA2dp_Rec, Sidetone_Rec, NoiseControl_Rec}},
          {FromBelow(1, 3, 2, 0), Any, kHeadset13},
          {From(2, 0), Any, kHeadset20}}},
        {1, {0x5526}, ArchivedGroupBody::RowSets, {{Below(2, 0), Any, kHeadset13}, {From(2, 0), Any, kHeadset20}}},
        {1,
         {0x5534, 0x5538},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Is4,
           {AudioEqualizer_B2b5to8, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec,
            HdVoice_Rec, HdIntercom_Rec, HeadsetLanguage_B2b0to3, VoicePrompt_Rec, Sidetone_Rec, NoiseControl_Rec}},
          {kAnyVersion, Not4,
           {AudioEqualizer_B2b5to8, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec,
            HdVoice_Rec, HdIntercom_Rec, HeadsetLanguage_B2b0to3, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec,
            NoiseControl_Rec}}}},
        {2,
         {0x5524},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any, {AudioBoost_Rec, VoicePrompt_Rec, HighQualityA2dp_Rec, NoiseControl_Rec}},
          {FromBelow(1, 1, 2, 0), Any, kFiveRows},
          {From(2, 0), Any,
           {AudioBoost_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec, VoicePrompt_Rec,
            FmStationGuide_Rec, NoiseControl_Rec}}}},
        {2, {0x5536}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kFiveRows}}},
        {2, {0x5522}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kFiveRows}}},
        {1,
         {0x5510},
         ArchivedGroupBody::RowSets,
         {{Below(2, 0), Any,
           joined({AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, VoicePrompt_Rec, HighQualityA2dp_Rec, Sidetone_Rec,
                   NoiseControl_Rec},
                  kCamera)},
          {FromBelow(2, 0, 2, 2), Any,
           joined({AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec, VoicePrompt_Rec, HighQualityA2dp_Rec,
                   Sidetone_Rec, NoiseControl_Rec},
                  kCamera20)},
          {FromBelow(2, 2, 3, 0), Any,
           joined({AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec, VoicePrompt_Rec, FmStationGuide_Rec,
                   HighQualityA2dp_Rec, Sidetone_Rec, NoiseControl_Rec},
                  kCamera20)},
          {From(3, 0), Any,
           joined({AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec,
                   HdVoice_Rec, HdIntercom_Rec, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec, NoiseControl_Rec},
                  kCamera20)}}},
        {1, {0x6112}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kHeadset20}}},
    };
    return groups;
}

// ---- 0x5610 to 0x5920 ----

const std::vector<ArchivedListGroup>& ArchivedGroups56xxTo59xx() {
    // The basic headset rows with HdIntercom_Rec and without FmStationGuide_Rec; the lowest
    // entries of 0x5710, 0x5623 and 0x5910/0x5920 use it.
    static const ArchivedRowSet kEight = {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec,
                                          VoicePrompt_Rec, HighQualityA2dp_Rec, Sidetone_Rec, NoiseControl_Rec};
    // kEight with FmStationGuide_Rec inserted before HighQualityA2dp_Rec; 0x5710 and 0x5910/0x5920
    // switch from kEight to kNine at their From entry.
    static const ArchivedRowSet kNine = {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec,
                                         VoicePrompt_Rec, FmStationGuide_Rec, HighQualityA2dp_Rec, Sidetone_Rec,
                                         NoiseControl_Rec};
    // Unlike kEight, it has SmartVolumeControl_Word second and no Sidetone_Rec.
    static const ArchivedRowSet kSmartVolumeBelow11 = {
        AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec, VoicePrompt_Rec,
        HighQualityA2dp_Rec, NoiseControl_Rec};
    // kSmartVolumeBelow11 plus VoxSensitivity_WordLowMediumHigh after HdIntercom_Rec, making 9
    // rows.
    static const ArchivedRowSet kSmartVolumeFrom11 = {
        AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec,
        VoxSensitivity_WordLowMediumHigh, VoicePrompt_Rec, HighQualityA2dp_Rec, NoiseControl_Rec};
    // No set in this function holds both IntercomMusicMix_Rec and HighQualityA2dp_Rec: the From(2,
    // 0) entries of 0x5610, 0x5623 and 0x5622 add the music-mix rows and drop HighQualityA2dp_Rec.
    // 0x5720 alone uses VoxSensitivity_Word here, while the other codes with a vox-sensitivity row
    // use VoxSensitivity_WordLowMediumHigh. From 2.0, 0x5624 has 0x5622's rows minus
    // IntercomMusicMix_Rec and FmStationGuide_Rec.
    static const std::vector<ArchivedListGroup> groups = {
        {1,
         {0x5720},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec,
            FmStationGuide_Rec, HighQualityA2dp_Rec, Sidetone_Rec, NoiseControl_Rec}}}},
        {1,
         {0x5610, 0x5611, 0x5612, 0x5620, 0x5621},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, VoicePrompt_Rec, HighQualityA2dp_Rec, Sidetone_Rec,
            NoiseControl_Rec}},
          {FromBelow(1, 1, 2, 0), Any, kEight},
          {From(2, 0), Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
            HdIntercom_Rec, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec, NoiseControl_Rec}}}},
        {2, {0x5710}, ArchivedGroupBody::RowSets, {{Below(1, 2), Any, kEight}, {From(1, 2), Any, kNine}}},
        {2,
         {0x5623},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any, kEight},
          {FromBelow(1, 1, 2, 0), Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec, VoxSensitivity_WordLowMediumHigh,
            VoicePrompt_Rec, HighQualityA2dp_Rec, Sidetone_Rec, NoiseControl_Rec}},
          {From(2, 0), Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
            HdIntercom_Rec, VoxSensitivity_WordLowMediumHigh, VoicePrompt_Rec, Sidetone_Rec, NoiseControl_Rec}}}},
        // Below 2.0 both codes show the same rows; from 2.0 each has its own.
        {2,
         {0x5622},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any, kSmartVolumeBelow11},
          {FromBelow(1, 1, 2, 0), Any, kSmartVolumeFrom11},
          {From(2, 0), Any,
           {AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec,
            AudioSourcePriority_Rec, HdVoice_Rec, HdIntercom_Rec, VoxSensitivity_WordLowMediumHigh, VoicePrompt_Rec,
            FmStationGuide_Rec, NoiseControl_Rec}}}},
        {2,
         {0x5624},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any, kSmartVolumeBelow11},
          {FromBelow(1, 1, 2, 0), Any, kSmartVolumeFrom11},
          {From(2, 0), Any,
           {AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, AudioSourcePriority_Rec,
            HdVoice_Rec, HdIntercom_Rec, VoxSensitivity_WordLowMediumHigh, VoicePrompt_Rec, NoiseControl_Rec}}}},
        {2, {0x5910, 0x5920}, ArchivedGroupBody::RowSets, {{Below(1, 1), Any, kEight}, {From(1, 1), Any, kNine}}},
    };
    return groups;
}

// ---- 0x6xxx and the 0x4Dx6 units ----

const std::vector<ArchivedListGroup>& ArchivedGroups6xxx4Dx6() {
    // Six rows led by UnitLanguage_B2b0to3, shared by the three separate groups of 0x6320, 0x6335
    // and 0x6330.
    static const ArchivedRowSet kUnitSix = {UnitLanguage_B2b0to3, VoxPhone_Rec,    HdVoice_Rec,
                                            HdIntercom_Rec,       VoicePrompt_Rec, NoiseControl_Rec};
    // The 0x4Dx6 codes are the only ones in this function read through _B1 rows, and 0x6038/0x6039
    // carry AutoOff_B2b11 next to HeadsetLanguage_B2b0to3. 0x6210's From(2, 0) entry adds the
    // music-mix, source-priority and HD voice rows and drops HighQualityA2dp_Rec, giving 10 rows
    // against 8. 0x6400 holds the same ten plus VoxSensitivity_WordLowMediumHigh for every
    // version.
    static const std::vector<ArchivedListGroup> groups = {
        {1,
         {0x6114},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec, FmStationGuide_Rec,
            Sidetone_Rec, NoiseControl_Rec}}}},
        {1, {0x6310, 0x6340}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, {UnitLanguage_B2b0to3, VoicePrompt_Rec}}}},
        {1, {0x6320}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kUnitSix}}},
        {1, {0x6335}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kUnitSix}}},
        {1, {0x6330}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kUnitSix}}},
        {1,
         {0x6038, 0x6039},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {AudioBoost_Rec, SmartNaviSystem_Rec, AutoOff_B2b11, HeadsetLanguage_B2b0to3, VoicePrompt_Rec}}}},
        {1,
         {0x4d16, 0x4d86, 0x4d76, 0x4d06},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any, {VoxPhone_B1b0, EnhancedDataRate_B1b2, HighQualityA2dp_B1b5, Sidetone_B1b8}}}},
        {2,
         {0x6210},
         ArchivedGroupBody::RowSets,
         {{Below(2, 0), Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec, VoicePrompt_Rec, FmStationGuide_Rec,
            HighQualityA2dp_Rec, NoiseControl_Rec}},
          {From(2, 0), Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
            HdIntercom_Rec, VoicePrompt_Rec, FmStationGuide_Rec, NoiseControl_Rec}}}},
        {2,
         {0x6400},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
            HdIntercom_Rec, VoxSensitivity_WordLowMediumHigh, VoicePrompt_Rec, FmStationGuide_Rec,
            NoiseControl_Rec}}}},
    };
    return groups;
}
