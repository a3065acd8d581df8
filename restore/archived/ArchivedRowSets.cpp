// The row sets of the archived-settings list, model family by model family:
// the 0x4210 family, 0x54xx, 0x55xx, 0x56xx to 0x59xx, 0x6xxx with the
// 0x4Dx6 units, 0x5530 to 0x5580, the 0x5590, 0x68xx and 0x6510 groups, and
// 0x3030 to 0x3082 with 0x3500 to 0x3570, 0x3110 to 0x3152, 0x3116 to 0x3800,
// 0x3132 to 0x3900, and the 0x60xx models.
#include "restore/archived/ArchivedSettingsList.h"
#include <algorithm>
#include <initializer_list>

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
    // Built once on the first call, after kCommon, which it copies into four groups; a static
    // declared below this one could not be used here. For 0x4210 the row lists grow across the
    // bounds 1.1, 1.2 and 1.5: 4, then 6, then 11, then 13 rows. The 0x4610 set is kCommon with
    // WhiteLedAlwaysOn_B5b15 added last (14 rows), and the 0x4410 set is kCommon without
    // VoxPhone_B3b15 (12 rows). Both are written out in full, so changing kCommon leaves them as
    // they are.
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
    // Returns a reference to the function-local static, so every call yields the same table, which
    // lives until the program ends. C++ runs the static initializer once, even when first calls
    // happen at the same time.
    return groups;
}

// ---- 0x54xx: the 0x5424 and 0x5410 groups and the one-row units ----

const std::vector<ArchivedListGroup>& ArchivedGroups54xx() {
    // The rows of the 0x5410 groups all come from this list, in its order.
    static const ArchivedRowSet kOverlayFull = {
        AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, Overlay_Rec, AudioSourcePriority_Rec,
        HdVoice_Rec, HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec,
        NoiseControl_Rec};
    // This is kOverlayFull without FmStationGuide_Rec: 12 rows, with the others in the same order.
    static const ArchivedRowSet kOverlayNoFmGuide = {
        AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, Overlay_Rec, AudioSourcePriority_Rec,
        HdVoice_Rec, HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec, Sidetone_Rec, NoiseControl_Rec};
    // This is kOverlayFull without HdVoice_Rec, also 12 rows. The 0x5412, 0x5414 and 0x5416 groups
    // use it for early version ranges only.
    static const ArchivedRowSet kOverlayNoHdVoice = {
        AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, Overlay_Rec, AudioSourcePriority_Rec,
        HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec, NoiseControl_Rec};
    // This set is not derived from kOverlayFull. IntercomMusicMix_Rec stands where Overlay_Rec
    // was, and SmartVolumeControl_Word moves behind VoxSensitivity_Word. It has 12 rows: kMusicMix
    // less its FM row.
    static const ArchivedRowSet kMusicMixNoFmGuide = {
        AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
        HdIntercom_Rec, VoxSensitivity_Word, SmartVolumeControl_Word, VoicePrompt_Rec, Sidetone_Rec, NoiseControl_Rec};
    // 13 rows. The 0x5424 and 0x5426 groups take it for their Not4 line.
    static const ArchivedRowSet kMusicMix = {
        AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
        HdIntercom_Rec, VoxSensitivity_Word, SmartVolumeControl_Word, VoicePrompt_Rec, FmStationGuide_Rec,
        Sidetone_Rec, NoiseControl_Rec};
    // Takes the set by value, so the named set stays as it is and each call yields a new vector.
    // Being static and captureless, it can be called while groups is being built.
    static const auto withUnitLanguage = [](ArchivedRowSet rows) {
        // Inserting at the front puts the language row first and shifts the others back by one.
        // For example, kMusicMix (13 rows) becomes 14 rows with UnitLanguage_B2b0to3 at index 0.
        rows.insert(rows.begin(), UnitLanguage_B2b0to3);
        return rows;
    };
    // The 0x5424 group gets 13 rows on its Is4 line and 14 on its Not4 line. The 0x5426 group gets
    // the same sets without the language row (12 and 13). The 0x5412 lines first pick by version
    // alone, then from 1.2 split the same version range by Is4 and Not4.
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
        {2,
         {0x5416},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any,
           {AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, AudioSourcePriority_Rec,
            HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec, NoiseControl_Rec}},
          {FromBelow(1, 1, 1, 2), Any, kOverlayNoHdVoice},
          {From(1, 2), Any, kOverlayFull}}},
    };
    // Every call hands back this one shared table.
    return groups;
}

// ---- 0x55xx: headsets, the camera headset 0x5510 and the 0x5534 pair ----

const std::vector<ArchivedListGroup>& ArchivedGroups55xx() {
    // 0x5520 from 2.0; also 0x5526 from 2.0 and 0x6112.
    static const ArchivedRowSet kHeadset20 = {
        AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
        HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec, NoiseControl_Rec};
    // 10 rows, used by the 0x5520 line from 1.3 and the 0x5526 line below 2.0. Compared with
    // kHeadset20, it keeps HighQualityA2dp_Rec and lacks the music mix, source priority and HD
    // voice rows.
    static const ArchivedRowSet kHeadset13 = {
        AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec, VoxSensitivity_Word, VoicePrompt_Rec,
        FmStationGuide_Rec, HighQualityA2dp_Rec, Sidetone_Rec, NoiseControl_Rec};
    // Shared unchanged by 0x5536, 0x5522 and the middle 0x5524 line.
    static const ArchivedRowSet kFiveRows = {AudioBoost_Rec, VoicePrompt_Rec, FmStationGuide_Rec, HighQualityA2dp_Rec,
                                             NoiseControl_Rec};
    // The camera's rows below 2.0, and from 2.0 where C3 holds the video mode.
    static const ArchivedRowSet kCamera = {
        PhotoMode_C1b0, VideoMode_C1C3TwoModes, VideoResolution_C1b2to3, TimelapseInterval_C1b4, DateCaption_C1b5,
        SpeakerSoundRecording_C1b6, RecordSourceMusic_C1b8, RecordSourceFmRadio_C1b9, RecordSourceIntercom_C1b10,
        RecordSourcePhone_C1b11, AutoCameraSleep_C1b7};
    // This is kCamera with three C3 rows after TimelapseInterval_C1b4, and VideoMode_C1C3 in place
    // of VideoMode_C1C3TwoModes: 14 rows against 11.
    static const ArchivedRowSet kCamera20 = {
        PhotoMode_C1b0, VideoMode_C1C3, VideoResolution_C1b2to3, TimelapseInterval_C1b4, VideoTaggingInterval_C3b0to1,
        LoopRecordingInterval_C3b2to3, VideoMicrophoneGain_C3b4to5, DateCaption_C1b5, SpeakerSoundRecording_C1b6,
        RecordSourceMusic_C1b8, RecordSourceFmRadio_C1b9, RecordSourceIntercom_C1b10, RecordSourcePhone_C1b11,
        AutoCameraSleep_C1b7};
    // Takes the headset set by value and the camera set by const reference. Neither named set is
    // changed, and the camera rows always follow the headset rows.
    static const auto joined = [](ArchivedRowSet headset, const ArchivedRowSet& camera) {
        // The four 0x5510 lines come to 7+11=18, 8+14=22, 9+14=23 and 11+14=25 rows.
        headset.insert(headset.end(), camera.begin(), camera.end());
        return headset;
    };
    // kHeadset20 serves 0x5520, 0x5526 and 0x6112 alike. The 0x5520 lines grow 8, 9, 10 and 12
    // rows across the bounds 1.1, 1.3 and 2.0. The 0x5534 Is4 and Not4 lines differ only by
    // FmStationGuide_Rec, 11 against 12 rows.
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
    // The same lifelong table is returned on each call.
    return groups;
}

// ---- 0x5610 to 0x5920 ----

const std::vector<ArchivedListGroup>& ArchivedGroups56xxTo59xx() {
    // 8 rows. kNine below is the same with FmStationGuide_Rec added after VoicePrompt_Rec.
    static const ArchivedRowSet kEight = {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec,
                                          VoicePrompt_Rec, HighQualityA2dp_Rec, Sidetone_Rec, NoiseControl_Rec};
    // 9 rows. The 0x5710 group switches to it at 1.2, the 0x5910 group at 1.1.
    static const ArchivedRowSet kNine = {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec,
                                         VoicePrompt_Rec, FmStationGuide_Rec, HighQualityA2dp_Rec, Sidetone_Rec,
                                         NoiseControl_Rec};
    // 8 rows: kEight with SmartVolumeControl_Word second and without Sidetone_Rec.
    static const ArchivedRowSet kSmartVolumeBelow11 = {
        AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec, VoicePrompt_Rec,
        HighQualityA2dp_Rec, NoiseControl_Rec};
    // This is kSmartVolumeBelow11 plus VoxSensitivity_WordLowMediumHigh after HdIntercom_Rec: 9
    // rows.
    static const ArchivedRowSet kSmartVolumeFrom11 = {
        AudioBoost_Rec, SmartVolumeControl_Word, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec,
        VoxSensitivity_WordLowMediumHigh, VoicePrompt_Rec, HighQualityA2dp_Rec, NoiseControl_Rec};
    // The 0x5610 group grows 7, 8 and 11 rows across 1.1 and 2.0. From 2.0, HighQualityA2dp_Rec
    // drops out while the music mix, source priority, HD voice and FM rows come in. No group in
    // this table has Is4 or Not4 lines.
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
    // Returns the one shared table built above.
    return groups;
}

// ---- 0x6xxx and the 0x4Dx6 units ----

const std::vector<ArchivedListGroup>& ArchivedGroups6xxx4Dx6() {
    // Six rows shared by 0x6320, 0x6335 and 0x6330, so changing it changes all three.
    static const ArchivedRowSet kUnitSix = {UnitLanguage_B2b0to3, VoxPhone_Rec,    HdVoice_Rec,
                                            HdIntercom_Rec,       VoicePrompt_Rec, NoiseControl_Rec};
    // The 0x4d16 group uses rows named for bits of B1 rather than _Rec rows. The 0x6210 lines
    // split at 2.0 only, 8 rows then 10.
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
    // Returns the same static table on each call.
    return groups;
}

// ---- 0x5530 to 0x5580 ----

const std::vector<ArchivedListGroup>& ArchivedGroups5530To5580() {
    // Same rows as the kNine of the 0x56xx table, but a separate object, so the two can be changed
    // apart. The 0x60xx kNine differs from both.
    static const ArchivedRowSet kNine = {AudioBoost_Rec, VoxPhone_Rec,        VoxIntercom_Rec,
                                         HdIntercom_Rec, VoicePrompt_Rec,     FmStationGuide_Rec,
                                         HighQualityA2dp_Rec, Sidetone_Rec,   NoiseControl_Rec};
    // 0x5580 from 2.0 below 2.6, 0x5570 below 1.4, 0x5530 from 2.0; 0x5576 after its own first row.
    static const ArchivedRowSet kEleven = {
        AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
        HdIntercom_Rec, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec, NoiseControl_Rec};
    // This is kEleven without FmStationGuide_Rec, 10 rows, for the 0x5530 Is4 line from 2.1.
    static const ArchivedRowSet kElevenNoFmGuide = {
        AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec,
        HdIntercom_Rec, VoicePrompt_Rec, Sidetone_Rec, NoiseControl_Rec};
    // Audio Boost after Noise Control: 0x5580 from 2.6 and 0x5570 from 1.4.
    static const ArchivedRowSet kThirteen = {
        VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec, HdIntercom_Rec,
        VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec, NoiseControl_Rec, AudioBoost_Rec, HdSpeakerAccessory_B2b9,
        AudioEqualizer_B2b5to8};
    // This is kThirteen without FmStationGuide_Rec, 12 rows, for the 0x5570 Is4 line from 1.4.
    static const ArchivedRowSet kThirteenNoFmGuide = {
        VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec, HdIntercom_Rec,
        VoicePrompt_Rec, Sidetone_Rec, NoiseControl_Rec, AudioBoost_Rec, HdSpeakerAccessory_B2b9,
        AudioEqualizer_B2b5to8};
    // 0x5530 from 1.4 below 2.0, and 0x5532.
    static const ArchivedRowSet kTen = {AudioBoost_Rec,     VoxPhone_Rec,        VoxIntercom_Rec, HdVoice_Rec,
                                        HdIntercom_Rec,     VoicePrompt_Rec,     FmStationGuide_Rec,
                                        HighQualityA2dp_Rec, Sidetone_Rec,       NoiseControl_Rec};
    // Copies the set and puts AutoStartRecording_Rec in front. kEleven becomes 12 rows for 0x5576,
    // whose other rows keep kEleven's order.
    static const auto withAutoStart = [](ArchivedRowSet rows) {
        rows.insert(rows.begin(), AutoStartRecording_Rec);
        return rows;
    };
    // The 0x5530 lines run 8, 10 and 11 rows across the bounds 1.4, 2.0 and 2.1, then split by Is4
    // and Not4 into 10 and 11. The 0x5580 lines move from kNine to kEleven to kThirteen at 2.0 and
    // 2.6.
    static const std::vector<ArchivedListGroup> groups = {
        {1,
         {0x5580},
         ArchivedGroupBody::RowSets,
         {{Below(2, 0), Any, kNine}, {FromBelow(2, 0, 2, 6), Any, kEleven}, {From(2, 6), Any, kThirteen}}},
        {1,
         {0x5570},
         ArchivedGroupBody::RowSets,
         {{Below(1, 4), Any, kEleven}, {From(1, 4), Is4, kThirteenNoFmGuide}, {From(1, 4), Not4, kThirteen}}},
        {1, {0x5576}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, withAutoStart(kEleven)}}},
        {1,
         {0x5530},
         ArchivedGroupBody::RowSets,
         {{Below(1, 4), Any,
           {AudioBoost_Rec, VoxPhone_Rec, VoxIntercom_Rec, HdIntercom_Rec, VoicePrompt_Rec, HighQualityA2dp_Rec,
            Sidetone_Rec, NoiseControl_Rec}},
          {FromBelow(1, 4, 2, 0), Any, kTen},
          {FromBelow(2, 0, 2, 1), Any, kEleven},
          {From(2, 1), Is4, kElevenNoFmGuide},
          {From(2, 1), Not4, kEleven}}},
        {1, {0x5532}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kTen}}},
        {1,
         {0x5550},
         ArchivedGroupBody::RowSets,
         {{Below(1, 2), Any,
           {AudioBoost_Rec, HdIntercom_Rec, VoicePrompt_Rec, FmStationGuide_Rec, HighQualityA2dp_Rec, NoiseControl_Rec}},
          {FromBelow(1, 2, 2, 0), Any,
           {AudioBoost_Rec, VoicePrompt_Rec, FmStationGuide_Rec, HighQualityA2dp_Rec, NoiseControl_Rec}},
          {From(2, 0), Any,
           {AudioBoost_Rec, IntercomMusicMix_Rec, AudioSourcePriority_Rec, HdVoice_Rec, VoicePrompt_Rec,
            FmStationGuide_Rec, NoiseControl_Rec}}}},
    };
    // Hands back the single static table.
    return groups;
}

// ---- The 0x5590, 0x68xx and 0x6510 groups ----

namespace {
// The 0x5590 group's lines, which the 0x3052 group shows as well.
const std::vector<ArchivedRowLine>& Lines5590() {
    // Nine rows, with the equalizer first and the headset language second to last. The Not4 line
    // adds the FM row.
    static const ArchivedRowSet kNoFmGuide = {AudioEqualizer_B2b5to8, VoxPhone_Rec,           VoxIntercom_Rec,
                                              IntercomMusicMix_Rec,   AudioSourcePriority_Rec, HdVoice_Rec,
                                              HdIntercom_Rec,         HeadsetLanguage_B2b0to3, VoicePrompt_Rec};
    // An immediately invoked lambda builds the two lines once. It reads kNoFmGuide without a
    // capture, which a static variable allows. kNoFmGuide is ready by then because it is declared
    // first.
    static const std::vector<ArchivedRowLine> lines = [] {
        // A copy, so kNoFmGuide keeps its nine rows for the Is4 line.
        ArchivedRowSet full = kNoFmGuide;
        // Appended last, so the Not4 line is the Is4 line plus FmStationGuide_Rec: 10 rows.
        full.push_back(FmStationGuide_Rec);
        return std::vector<ArchivedRowLine>{{kAnyVersion, Is4, kNoFmGuide}, {kAnyVersion, Not4, full}};
    }();
    // Both this table's user in ArchivedGroups5590And68xx and the one in ArchivedGroups30xx35xx
    // take this same vector, so any change to these lines reaches both.
    return lines;
}
}  // namespace

// The first group lists 29 codes and takes its lines from Lines5590(). kSeven68 is shared by three
// groups. The 0x68xx and 0x6510 groups use rows named for bits of B1, B2 and B3 rather than _Rec
// rows.
const std::vector<ArchivedListGroup>& ArchivedGroups5590And68xx() {
    // The 0x0068, 0x6806 and 0x6821 groups.
    static const ArchivedRowSet kSeven68 = {
        HeadsetLanguage_B3,      AudioEqualizer_B2b4to7,        VoxPhone_B1b0, VoicePrompt_B1b1,
        VoxSensitivity_B2b8to11, OverlayVolumeManagement_B1b4, IntercomOverlaySensitivity_B2b12to15};
    // 0x5552 keeps its settings as 0x5553 does, so it shows this group's rows only.
    static const std::vector<ArchivedListGroup> groups = {
        {1,
         {0x3085, 0x321b, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410, 0x3701, 0x4023, 0x5440, 0x5441, 0x5442, 0x5443,
          0x5444, 0x5445, 0x5451, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6042,
          0x6322, 0x6900, 0x6910},
         ArchivedGroupBody::RowSets,
         Lines5590()},
        {1,
         {0x6801, 0x6802, 0x6803, 0x6805, 0x6807, 0x6808, 0x6810, 0x6811, 0x6812, 0x6814, 0x6815, 0x6816, 0x6817,
          0x6822, 0x6824, 0x6831},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any, {HeadsetLanguage_B3, VoicePrompt_B1b1}}}},
        {1,
         {0x0068, 0x6804, 0x6828, 0x6829, 0x6830, 0x6838, 0x6839, 0x683a, 0x6840, 0x6846, 0x6847, 0x6848, 0x6a02,
          0x6a03},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any, kSeven68}}},
        {2, {0x6806}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kSeven68}}},
        {2, {0x6821, 0x6825}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kSeven68}}},
        {2,
         {0x5552, 0x5553, 0x5600, 0x5630, 0x5632, 0x6500, 0x6510},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {AudioEqualizer_B2b4to6, VoxPhone_B1b0, HdVoice_B1b13, VoicePrompt_B1b3, VoxSensitivity_B2b7to9,
            OverlayVolumeManagement_B2b10, IntercomOverlaySensitivity_B2b11to13}}}},
    };
    // Returns the shared static table.
    return groups;
}

// ---- 0x3030 to 0x3082 and 0x3500 to 0x3570 ----

const std::vector<ArchivedListGroup>& ArchivedGroups30xx35xx() {
    // Three rows with the unit language first, used by 0x3080 and the Is4 line of 0x3070. The Not4
    // line of 0x3070 adds FmStationGuide_Rec before Sidetone_Rec.
    static const ArchivedRowSet kUnitThree = {UnitLanguage_B2b0to3, VoicePrompt_Rec, Sidetone_Rec};
    // Shared by 0x3030, 0x3060, 0x3040 and the Not4 line of 0x3032.
    static const ArchivedRowSet kThree = {VoicePrompt_Rec, FmStationGuide_Rec, NoiseControl_Rec};
    // This is kThree without FmStationGuide_Rec. 0x3032 and 0x3050 take it for Is4 lines.
    static const ArchivedRowSet kTwo = {VoicePrompt_Rec, NoiseControl_Rec};
    // An older archive of these units shows an empty list, not a hidden one.
    static const ArchivedRowSet kNone = {};
    // The 0x3560, 0x3570 and 0x3500 groups pair kNone with a one- or two-row set at 1.1 or 2.2.
    // The 0x3050 group needs four lines, each version range crossed with Is4 and Not4, and from
    // 1.4 both drop NoiseControl_Rec.
    static const std::vector<ArchivedListGroup> groups = {
        {1, {0x3080}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kUnitThree}}},
        {1,
         {0x3070},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Is4, kUnitThree},
          {kAnyVersion, Not4, {UnitLanguage_B2b0to3, VoicePrompt_Rec, FmStationGuide_Rec, Sidetone_Rec}}}},
        {1, {0x3560}, ArchivedGroupBody::RowSets, {{Below(1, 1), Any, kNone}, {From(1, 1), Any, {Channel_B1, Volume_B2}}}},
        {1, {0x3570}, ArchivedGroupBody::RowSets, {{Below(1, 1), Any, kNone}, {From(1, 1), Any, {Channel_B1}}}},
        {1, {0x3500}, ArchivedGroupBody::RowSets, {{Below(2, 2), Any, kNone}, {From(2, 2), Any, {Channel_B1}}}},
        {1, {0x3540}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, {Channel_B1}}}},
        {1, {0x3052, 0x3072, 0x3082}, ArchivedGroupBody::RowSets, Lines5590()},
        {2, {0x3030}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kThree}}},
        {2, {0x3032}, ArchivedGroupBody::RowSets, {{kAnyVersion, Is4, kTwo}, {kAnyVersion, Not4, kThree}}},
        {2,
         {0x3050},
         ArchivedGroupBody::RowSets,
         {{Below(1, 4), Is4, kTwo},
          {From(1, 4), Is4, {VoicePrompt_Rec}},
          {Below(1, 4), Not4, kThree},
          {From(1, 4), Not4, {VoicePrompt_Rec, FmStationGuide_Rec}}}},
        {2, {0x3060}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kThree}}},
        {2, {0x3040}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kThree}}},
    };
    // Returns the one static table.
    return groups;
}

// ---- 0x3110 to 0x3152 ----

namespace {
// Takes the set by value and erases every row equal to kind with C++20 std::erase, so duplicates
// all go. If kind is absent, the copy comes back unchanged.
ArchivedRowSet Without(ArchivedRowSet rows, ArchivedRowKind kind) {
    std::erase(rows, kind);
    return rows;
}
// Returns a copy with UnitLanguage_B4b0to3 at index 0. Unlike the 0x54xx lambda, this one adds the
// B4 language row.
ArchivedRowSet WithUnitLanguage(ArchivedRowSet rows) {
    rows.insert(rows.begin(), UnitLanguage_B4b0to3);
    return rows;
}
}  // namespace

// Each derived set is an earlier static transformed in declaration order. kFifteen must come
// before kMusicMix, kMusicMix before kNoGuestMode, and that before kFrom31.
const std::vector<ArchivedListGroup>& ArchivedGroups31xx() {
    // Ten rows named for bits of B1, then five B2 settings ending with VoiceCommand_B2b10.
    static const ArchivedRowSet kFifteen = {
        AudioBoost_B1b10,       VoxPhone_B1b0,          VoxIntercom_B1b1,           HdIntercom_B1b11,
        VoicePrompt_B1b3,       HighQualityA2dp_B1b5,   Sidetone_B1b8,              NoiseControl_B1b9,
        FmStationGuide_B1b12,   GuestMode_B1b15,        VoxSensitivity_B2b0to2,     SmartVolumeControl_B2b3to5,
        OverlayVolumeManagement_B2b6, IntercomOverlaySensitivity_B2b7to9, VoiceCommand_B2b10};
    // From 1.1: the music mix as row 3.
    static const ArchivedRowSet kMusicMix = [] {
        ArchivedRowSet rows = kFifteen;
        // Index 3 places the mix after VoxIntercom_B1b1 and before HdIntercom_B1b11, giving 16
        // rows.
        rows.insert(rows.begin() + 3, BtIntercomMusicMix_B2b11);
        return rows;
    }();
    // 16 rows minus GuestMode_B1b15 leaves 15.
    static const ArchivedRowSet kNoGuestMode = Without(kMusicMix, GuestMode_B1b15);
    // From 3.1: Audio Boost behind Voice Command, then the speaker accessory and the equalizer.
    static const ArchivedRowSet kFrom31 = [] {
        // Removing AudioBoost_B1b10 first keeps it from appearing twice once it is appended; 14
        // rows remain here.
        ArchivedRowSet rows = Without(kNoGuestMode, AudioBoost_B1b10);
        // The rows are appended in list order, so the set ends with VoiceCommand_B2b10,
        // AudioBoost_B1b10, HdSpeakerAccessory_B4b10 and AudioEqualizer_B4b11to13: 17 rows.
        rows.insert(rows.end(), {AudioBoost_B1b10, HdSpeakerAccessory_B4b10, AudioEqualizer_B4b11to13});
        return rows;
    }();
    // Four rows. kShort is the same with FmStationGuide_B1b12 before VoiceCommand_B2b10.
    static const ArchivedRowSet kShortNoFmGuide = {UnitLanguage_B4b0to3, VoicePrompt_B1b3, Sidetone_B1b8,
                                                   VoiceCommand_B2b10};
    static const ArchivedRowSet kShort = {UnitLanguage_B4b0to3, VoicePrompt_B1b3, Sidetone_B1b8, FmStationGuide_B1b12,
                                          VoiceCommand_B2b10};
    // For 0x3110 from 3.1, the Not4 line is WithUnitLanguage(kFrom31), 18 rows, and the Is4 line
    // the same less FmStationGuide_B1b12, 17 rows. The line from 2.1 below 3.0 also has 17 rows.
    // 0x3112 takes the same sets without the language row.
    static const std::vector<ArchivedListGroup> groups = {
        {1,
         {0x3110},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any, kFifteen},
          {FromBelow(1, 1, 2, 1), Any, kMusicMix},
          {FromBelow(2, 1, 3, 0), Any, WithUnitLanguage(kMusicMix)},
          {FromBelow(3, 0, 3, 1), Any, WithUnitLanguage(kNoGuestMode)},
          {From(3, 1), Is4, Without(WithUnitLanguage(kFrom31), FmStationGuide_B1b12)},
          {From(3, 1), Not4, WithUnitLanguage(kFrom31)}}},
        {1, {0x3146}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, WithUnitLanguage(kFrom31)}}},
        {1, {0x3140}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, WithUnitLanguage(kNoGuestMode)}}},
        {1,
         {0x3112},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any, kFifteen},
          {FromBelow(1, 1, 3, 0), Any, kMusicMix},
          {FromBelow(3, 0, 3, 1), Any, kNoGuestMode},
          {From(3, 1), Any, kFrom31}}},
        {1,
         {0x3114},
         ArchivedGroupBody::RowSets,
         {{Below(1, 1), Any, kFifteen}, {FromBelow(1, 1, 3, 0), Any, kMusicMix}, {From(3, 0), Any, kNoGuestMode}}},
        {1,
         {0x3128},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Is4, {ChannelSetting_B4b6to9, VoicePrompt_B1b3, Sidetone_B1b8, NoiseControl_B1b9}},
          {kAnyVersion, Not4,
           {ChannelSetting_B4b6to9, VoicePrompt_B1b3, Sidetone_B1b8, NoiseControl_B1b9, FmStationGuide_B1b12}}}},
        {1, {0x3124, 0x3126}, ArchivedGroupBody::RowSets, {{kAnyVersion, Is4, kShortNoFmGuide}, {kAnyVersion, Not4, kShort}}},
        {1, {0x3152}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kShortNoFmGuide}}},
        {1, {0x3144}, ArchivedGroupBody::RowSets, {{kAnyVersion, Is4, kShortNoFmGuide}, {kAnyVersion, Not4, kShort}}},
        {1, {0x3127}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kMusicMix}}},
    };
    // Returns the same static table each time.
    return groups;
}

// ---- 0x3116 to 0x3800 and 0x3132 to 0x3900: one layout of B1, B2, B4 and B5 ----

namespace {
// Returns a copy with every occurrence of from turned into to by std::replace. The order is kept,
// and a missing from leaves the copy as it was.
ArchivedRowSet Replaced(ArchivedRowSet rows, ArchivedRowKind from, ArchivedRowKind to) {
    std::replace(rows.begin(), rows.end(), from, to);
    return rows;
}
// at must lie from 0 to the set's size. The new row goes before the row now at that index, so 0
// prepends.
ArchivedRowSet Inserted(ArchivedRowSet rows, int at, ArchivedRowKind kind) {
    rows.insert(rows.begin() + at, kind);
    return rows;
}
// Adds the listed rows at the end, in the order given.
ArchivedRowSet Appended(ArchivedRowSet rows, std::initializer_list<ArchivedRowKind> kinds) {
    rows.insert(rows.end(), kinds);
    return rows;
}

// The language, the equalizer, nine single bits, then four settings of B2.
const ArchivedRowSet& CommonB4Layout() {
    // 15 rows, with the language at index 0 and the equalizer at index 1. Inserted(k3320, 1, ...)
    // relies on that order to put the accessory between the two.
    static const ArchivedRowSet rows = {
        HeadsetLanguage_B4b0to3, AudioEqualizer_B4b11to14, VoxPhone_B1b0,     VoxIntercom_B1b1,
        BtIntercomMusicMix_B2b11, HdIntercom_B1b11,        HdVoice_B4b10,     VoicePrompt_B1b3,
        Sidetone_B1b8,           NoiseControl_B1b9,        FmStationGuide_B1b12, VoxSensitivity_B2b0to2,
        SmartVolumeControl_B2b3to5, OverlayVolumeManagement_B2b6, IntercomOverlaySensitivity_B2b7to9};
    // The same static is returned every call. The helpers above take their set by value, so
    // deriving sets from it makes copies and leaves it unchanged for the 16 codes that use it as
    // is.
    return rows;
}
}  // namespace

// k3340 is built from k3400, and k3320 from CommonB4Layout(). Each must be initialized before the
// groups table that reads it.
const std::vector<ArchivedListGroup>& ArchivedGroups3116To3800() {
    // 0x3340 and 0x3400 read whole fields; 0x3400 lacks the accessory and the equalizer.
    static const ArchivedRowSet k3400 = {VoxPhone_Rec,        VoxIntercom_Rec, IntercomMusicMix_Rec,
                                         AudioSourcePriority_Rec, HdVoice_Rec, HdIntercom_Rec,
                                         HeadsetLanguage_B2b0to3, VoicePrompt_Rec, AdvancedFeatures_B2b12};
    // Starts from the 9 rows of k3400, so k3400 must already be built.
    static const ArchivedRowSet k3340 = [] {
        // HeadsetLanguage_B2b0to3 at index 6 becomes HeadsetLanguage_B2b0to3Skip6 in place.
        ArchivedRowSet rows = Replaced(k3400, HeadsetLanguage_B2b0to3, HeadsetLanguage_B2b0to3Skip6);
        // The two rows go in front in list order, so the result has 11 rows and the language moves
        // to index 8.
        rows.insert(rows.begin(), {HdSpeakerAccessory_B2b13, AudioEqualizer_B2b5to8});
        return rows;
    }();
    // Their language lists leave out Russian.
    static const ArchivedRowSet k3320 =
        Appended(Replaced(CommonB4Layout(), HeadsetLanguage_B4b0to3, UnitLanguage_B4b0to3Skip6), {AdvancedFeatures_B2b12});
    // 17 rows. The 0x3116 line from 2.0 drops GuestMode_B1b15, leaving 16.
    static const ArchivedRowSet k3116 = {
        UnitLanguage_B4b0to3, AudioBoost_B1b10,  VoxPhone_B1b0,     VoxIntercom_B1b1,     BtIntercomMusicMix_B2b11,
        HdIntercom_B1b11,     VoicePrompt_B1b3,  HighQualityA2dp_B1b5, Sidetone_B1b8,     NoiseControl_B1b9,
        FmStationGuide_B1b12, GuestMode_B1b15,   VoxSensitivity_B2b0to2, SmartVolumeControl_B2b3to5,
        OverlayVolumeManagement_B2b6, IntercomOverlaySensitivity_B2b7to9, VoiceCommand_B2b10};
    // Six rows, used only by 0x3136.
    static const ArchivedRowSet k3136 = {UnitLanguage_B4b0to3, VoicePrompt_B1b3, Sidetone_B1b8, FmStationGuide_B1b12,
                                         OverlayVolumeManagement_B2b6, IntercomOverlaySensitivity_B2b7to9};
    // The 0x3340 and 0x3400 groups use RowSetsAndSpeedDial as their body, the others RowSets.
    // k3320 has 16 rows with AdvancedFeatures_B2b12 last. Inserted(k3320, 1, ...) gives 0x3310 and
    // 0x3330 17 rows: language, HdSpeakerAccessory_B2b13, then the equalizer.
    static const std::vector<ArchivedListGroup> groups = {
        {1,
         {0x3300},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {UnitLanguage_B2b0to3, AudioEqualizer_B2b5to8, VoxPhone_Rec, VoxIntercom_Rec, IntercomMusicMix_Rec,
            AudioSourcePriority_Rec, HdVoice_Rec, HdIntercom_Rec, VoicePrompt_Rec, Sidetone_Rec, NoiseControl_Rec}}}},
        {1, {0x3340, 0x3420, 0x3430, 0x3341}, ArchivedGroupBody::RowSetsAndSpeedDial, {{kAnyVersion, Any, k3340}}},
        {1, {0x3400}, ArchivedGroupBody::RowSetsAndSpeedDial, {{kAnyVersion, Any, k3400}}},
        {1,
         {0x3150},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any, {UnitLanguage_B2b4to7, VoicePrompt_B1b3, FmStationGuide_B1b12}}}},
        {2, {0x3320}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, k3320}}},
        {2, {0x3310, 0x3330}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, Inserted(k3320, 1, HdSpeakerAccessory_B2b13)}}},
        {2,
         {0x3116},
         ArchivedGroupBody::RowSets,
         {{Below(2, 0), Any, k3116}, {From(2, 0), Any, Without(k3116, GuestMode_B1b15)}}},
        // The unit's own settings: the mesh intercom's VOX level and reach-out, not B2 bit 6.
        {2,
         {0x3800},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {UnitLanguage_B4b0to3, VoicePrompt_B1b3, Sidetone_B1b8, FmStationGuide_B1b12,
            MeshIntercomVoxSensitivity_B2b7to9, MeshReachOut_B4b10}}}},
        {2, {0x3136}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, k3136}}},
        {2,
         {0x3118},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {UnitLanguage_B4b0to3, AudioBoost_B1b10, VoxPhone_B1b0, HdIntercom_B1b11, VoicePrompt_B1b3,
            NoiseControl_B1b9, FmStationGuide_B1b12, VoxSensitivity_B2b0to2, OverlayVolumeManagement_B2b6,
            IntercomOverlaySensitivity_B2b7to9}}}},
        // Bit 6 of B2 reads the other way round here.
        {2,
         {0x3142},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {UnitLanguage_B4b0to3, Sidetone_B1b8, FmStationGuide_B1b12, OverlayVolumeManagement_B2b6Inverted,
            MicrophoneSensitivity_B2b7to9, FmRadio2_Rec, SmartphoneConnection_Rec}}}},
    };
    // Returns the one shared table.
    return groups;
}

// Each set here is CommonB4Layout() with its language or equalizer row swapped, and at most one
// row added or removed.
const std::vector<ArchivedListGroup>& ArchivedGroups3132To3900() {
    // 0x3170 and 0x3217 name languages 9 and 10 Czech and Brazilian Portuguese.
    static const ArchivedRowSet kMeshReachOut =
        Appended(Replaced(CommonB4Layout(), HeadsetLanguage_B4b0to3, HeadsetLanguage_B4b0to3Ext), {MeshReachOut_B5b9});
    // Swaps the equalizer row at index 1 for AudioEqualizer2_B4b11to14, keeping 15 rows. 0x3211
    // and 0x3215 also drop FmStationGuide_B1b12, leaving 14.
    static const ArchivedRowSet kSecondEqualizer =
        Replaced(CommonB4Layout(), AudioEqualizer_B4b11to14, AudioEqualizer2_B4b11to14);
    // kMeshReachOut has 16 rows, with MeshReachOut_B5b9 last. 0x3148 and 0x3154 keep the layout
    // but use UnitLanguage_B4b0to3 as their language row.
    static const std::vector<ArchivedListGroup> groups = {
        {2, {0x3170, 0x3217}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kMeshReachOut}}},
        {2,
         {0x3134, 0x3162, 0x3900, 0x3260, 0x3212, 0x3216, 0x321a, 0x3219, 0x3264, 0x3210, 0x321c, 0x3218, 0x3223,
          0x3221, 0x3214, 0x3132},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any, CommonB4Layout()}}},
        {2, {0x3211, 0x3215}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, Without(kSecondEqualizer, FmStationGuide_B1b12)}}},
        {2, {0x3156, 0x3213, 0x3232, 0x3233, 0x3240}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kSecondEqualizer}}},
        {2,
         {0x3148, 0x3154},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any, Replaced(CommonB4Layout(), HeadsetLanguage_B4b0to3, UnitLanguage_B4b0to3)}}},
    };
    // Returns the same static table every time.
    return groups;
}

// ---- 0x6010 to 0x6036: whole fields, with the ESS settings in B3 ----

const std::vector<ArchivedListGroup>& ArchivedGroups60xx() {
    // Nine rows with VoxSensitivity_Word and without FmStationGuide_Rec, unlike the kNine of the
    // 0x56xx and 0x5530 tables.
    static const ArchivedRowSet kNine = {AudioBoost_Rec,  VoxPhone_Rec,        VoxIntercom_Rec,
                                         HdIntercom_Rec,  VoxSensitivity_Word, VoicePrompt_Rec,
                                         HighQualityA2dp_Rec, Sidetone_Rec,    NoiseControl_Rec};
    // kNine with SmartNaviSystem_Rec in front: 10 rows.
    static const ArchivedRowSet kSmartNavi = Inserted(kNine, 0, SmartNaviSystem_Rec);
    // 11 rows, starting with IntercomMusicMix2_Rec, SmartNaviSystem_Rec and AutoOnOff_Rec, and
    // with no HighQualityA2dp_Rec.
    static const ArchivedRowSet kMusicMix = {
        IntercomMusicMix2_Rec, SmartNaviSystem_Rec, AutoOnOff_Rec,  AudioBoost_Rec, VoxPhone_Rec,   VoxIntercom_Rec,
        HdIntercom_Rec,        VoxSensitivity_Word, VoicePrompt_Rec, Sidetone_Rec,  NoiseControl_Rec};
    // Adds the two B3 rows at the end: kNine becomes 11 rows, kSmartNavi 12 and kMusicMix 13.
    static const auto withEss = [](const ArchivedRowSet& rows) {
        return Appended(rows, {EssConfiguration_B3b0to1, EssSensitivity_B3b2to3});
    };
    // The 0x6010 and 0x6014 groups split at 1.2, 0x6018 at 1.1. Only the 0x6010 and 0x6034 groups
    // carry the ESS rows.
    static const std::vector<ArchivedListGroup> groups = {
        {2,
         {0x6010, 0x6012},
         ArchivedGroupBody::RowSets,
         {{Below(1, 2), Any, withEss(kNine)}, {From(1, 2), Any, withEss(kSmartNavi)}}},
        {2, {0x6014, 0x6016}, ArchivedGroupBody::RowSets, {{Below(1, 2), Any, kNine}, {From(1, 2), Any, kSmartNavi}}},
        {2, {0x6026}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kSmartNavi}}},
        {2, {0x6028, 0x6030, 0x6032, 0x6036}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, kMusicMix}}},
        {3, {0x6034}, ArchivedGroupBody::RowSets, {{kAnyVersion, Any, withEss(kMusicMix)}}},
        {3, {0x6018}, ArchivedGroupBody::RowSets, {{Below(1, 1), Any, kNine}, {From(1, 1), Any, kSmartNavi}}},
        {3,
         {0x6020, 0x6022, 0x6024},
         ArchivedGroupBody::RowSets,
         {{kAnyVersion, Any,
           {SmartNaviSystem_Rec, VoxPhone_Rec, VoxSensitivity_Word, VoicePrompt_Rec, Sidetone_Rec, NoiseControl_Rec}}}},
    };
    // Returns the shared static table.
    return groups;
}
