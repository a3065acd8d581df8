#pragma once
// The kinds of row of the archived-settings list on the restore page. A kind
// is a label table and a rule that turns the archived record into the value
// text; the row sets of the models name their rows only by these kinds.
#include "framework/Strings.h"
#include "restore/SettingsArchiveReader.h"

class CDeviceRecord;

enum class ArchivedRowKind {
    // On/off from a whole field of the record.
    AudioBoost_Rec,
    AutoStartRecording_Rec,
    FmRadio2_Rec,
    FmStationGuide_Rec,
    HdIntercom_Rec,
    HdVoice_Rec,
    HighQualityA2dp_Rec,
    IntercomMusicMix_Rec,
    NoiseControl_Rec,
    Overlay_Rec,
    Sidetone_Rec,
    SmartNaviSystem_Rec,
    SmartphoneConnection_Rec,
    VoicePrompt_Rec,
    VoxIntercom_Rec,
    VoxPhone_Rec,
    AutoOnOff_Rec,
    IntercomMusicMix2_Rec,
    // On/off from one bit of a basic setting word.
    AdvancedFeatures_B2b12,
    AudioBoost_B1b10,
    AutoOff_B2b11,
    BtIntercomMusicMix_B2b11,
    EnhancedDataRate_B1b2,
    FmStationGuide_B1b12,
    GuestMode_B1b15,
    HdIntercom_B1b11,
    HdSpeakerAccessory_B2b13,
    HdSpeakerAccessory_B4b10,
    HdVoice_B1b13,
    HdVoice_B4b10,
    HighQualityA2dp_B1b5,
    MeshReachOut_B5b9,
    MeshReachOut_B4b10,
    NoiseControl_B1b9,
    OverlayVolumeManagement_B2b6,
    OverlayVolumeManagement_B2b6Inverted,
    OverlayVolumeManagement_B2b10,
    Sidetone_B1b8,
    VoiceCommand_B2b10,
    VoicePrompt_B1b3,
    VoxIntercom_B1b1,
    VoxPhone_B1b0,
    // On/off through a one-bit accessor of the record.
    AudioBoost_B3b7,
    EightWayIntercom_B3b6,
    FmStationGuide_B3b5,
    HdIntercom_B3b13,
    IntercomMusicMix_B3b11,
    NavigationAppSupport_B3b9,
    NoiseControl_B3b8,
    OverlayVolumeManagement_B3b9,
    Sidetone_B3b12,
    VoiceCommand_B3b0,
    VoicePrompt_B3b10,
    VoxPhone_B3b15,
    HdSpeakerAccessory_B2b9,
    WhiteLedAlwaysOn_B5b15,
    OverlayVolumeManagement_B1b4,
    VoicePrompt_B1b1,
    AutoCameraSleep_C1b7,
    DateCaption_C1b5,
    SpeakerSoundRecording_C1b6,
    RecordSourceMusic_C1b8,
    RecordSourceFmRadio_C1b9,
    RecordSourceIntercom_C1b10,
    RecordSourcePhone_C1b11,
    // A small number picks one text.
    AudioSourcePriority_Rec,
    SmartVolumeControl_B2b3to5,
    SmartVolumeControl_B3b1to4,
    SmartVolumeControl_Word,
    MotionSensorSensitivity_B4,
    Volume_B2,
    AudioEqualizer_B2b4to6,
    AudioEqualizer_B2b4to7,
    AudioEqualizer_B2b5to8,
    AudioEqualizer_B4b11to13,
    AudioEqualizer_B4b11to14,
    AudioEqualizer2_B4b11to14,
    EssConfiguration_B3b0to1,
    EssSensitivity_B3b2to3,
    // A stored number indexes a level, channel or Low/Medium/High table.
    VoxSensitivity_B2b0to2,
    VoxSensitivity_B2b7to9,
    MeshIntercomVoxSensitivity_B2b7to9,
    VoxSensitivity_B2b8to11,
    VoxSensitivity_Word,
    VoxSensitivity_WordLowMediumHigh,
    ChannelSetting_B4b6to9,
    // A decimal number.
    IntercomOverlaySensitivity_B1Inverse,
    IntercomOverlaySensitivity_B2b7to9,
    IntercomOverlaySensitivity_B2b11to13,
    IntercomOverlaySensitivity_B2b12to15,
    MicrophoneSensitivity_B2b7to9,
    Channel_B1,
    // A device language name.
    HeadsetLanguage_B2b0to3,
    HeadsetLanguage_B3,
    HeadsetLanguage_B2b0to3Skip6,
    HeadsetLanguage_B4b0to3,
    HeadsetLanguage_B4b0to3Ext,
    UnitLanguage_B2b0to3,
    UnitLanguage_B2b4to7,
    UnitLanguage_B4b0to3,
    UnitLanguage_B4b0to3Skip6,
    // Camera settings.
    PhotoMode_C1b0,
    VideoResolution_C1b2to3,
    TimelapseInterval_C1b4,
    VideoMode_C1C3,
    VideoMode_C1C3TwoModes,
    VideoTaggingInterval_C3b0to1,
    LoopRecordingInterval_C3b2to3,
    VideoMicrophoneGain_C3b4to5,

    Count
};

struct ArchivedRowText {
    CString label;
    CString value;
};

// The row as the user reads it in the given UI language (outside 0..12:
// English). A stored number that names no item shows an empty value, and so
// does a setting kept under an extra key that an archive of `contents` does
// not hold.
ArchivedRowText ApplyRowKind(ArchivedRowKind kind, const CDeviceRecord& archived, ArchiveContents contents,
                             int uiLanguage);
