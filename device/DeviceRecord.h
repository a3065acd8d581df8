#pragma once
// The device record: one copy of a device's identity, firmware version and
// settings. Plain value type, copied with Assign. Every field starts at zero
// (strings empty) so a record read before it is filled shows nothing stale.
#include <windows.h>
#include "framework/Strings.h"
#include "framework/Time.h"

class CDeviceRecord {
public:
    CDeviceRecord() = default;
    ~CDeviceRecord() = default;

    // Copies src into this record; with all FALSE the version groups stay as they are.
    void Assign(const CDeviceRecord& src, BOOL all);

    // Auto-start-recording bit as the device's configuration item takes it
    // (non-zero = disabled); only model 0x5576 has the setting.
    WORD IsAutoStartRecordingOn() const;
    // 0x100 for the FM radio function, 0x200 for the smartphone connection.
    WORD GetFmSmartphoneMask() const;

    // Word-group comparisons: this record's first unequal word minus the other's, 0 when equal.
    int CompareBasicSettings(const CDeviceRecord* other) const;
    int CompareVoxSensitivityWords(const CDeviceRecord* other) const;
    int CompareSmartVolumeWords(const CDeviceRecord* other) const;
    int CompareCameraSettings(const CDeviceRecord* other) const;

    // Version of this record against a given one (sign only).
    int CompareVersion(int major, int minor) const;
    int CompareVersionWithSecondary(int major, int minor, int secondary) const;
    int CompareFullVersion(int major, int minor, int type, int secondary) const;
    BOOL SetVersionString(CString text);

    // Factory defaults of a model and firmware version.
    void LoadDefaults(int model, int major, int minor);
    void LoadFmDefaults(int model, int major, int minor);
    void LoadSpeedDialDefaults(int model, int major, int minor);

    // On/off flags packed for persistent-store key 0x028E, per model.
    WORD GetFeatureMask() const;
    // The bits of the feature word that GetFeatureMask fills for this model
    // and firmware; a writer keeps the device's other bits as it read them.
    WORD GetFeatureMaskBits() const;
    // The feature word to write over one the device holds: the bits
    // GetFeatureMaskBits names from this record, every other bit as held.
    WORD GetFeatureWordOver(WORD held) const;
    // The model's own bits of a feature word read from the device (bit 10
    // where it is the audio boost, 11 to 15) back into the flags they were
    // packed from, so that a saved setting is what the next recognition shows.
    void ApplyModelFeatureBits(WORD mask);
    // TRUE when other differs in a setting this model's settings page can change;
    // full adds the FM block where the model has one.
    BOOL IsChanged(const CDeviceRecord& other, BOOL full) const;

    // ---- Packed setting words: B1 ----
    int GetBasicSetting1() const;
    void SetBasicSetting1(int value);
    BOOL IsVoxPhoneEnabledB1() const;
    void SetVoxPhoneEnabledB1(BOOL on);
    BOOL IsVoicePromptEnabledB1() const;
    void SetVoicePromptEnabledB1(BOOL on);
    BOOL IsFmStationGuideEnabledB1() const;
    void SetFmStationGuideEnabledB1(BOOL on);
    BOOL IsOverlayVolumeManagementEnabledB1() const;
    void SetOverlayVolumeManagementEnabledB1(BOOL on);
    BOOL IsMeshReachOutEnabledB1() const;
    void SetMeshReachOutEnabledB1(BOOL on);
    BOOL IsAdaptiveLightEnabledB1() const;
    void SetAdaptiveLightEnabledB1(BOOL on);
    BOOL IsAudioBoostEnabledB1() const;
    void SetAudioBoostEnabledB1(BOOL on);
    BOOL IsAutoOnOffEnabledB1() const;
    void SetAutoOnOffEnabledB1(BOOL on);
    BOOL IsAutoPowerOffEnabledB1() const;
    void SetAutoPowerOffEnabledB1(BOOL on);

    // ---- B2 ----
    int GetBasicSetting2() const;
    void SetBasicSetting2(int value);
    int GetVoxSensitivityB2Bits0To2() const;
    void SetVoxSensitivityB2Bits0To2(int value);
    int GetLanguageB2Bits0To3() const;
    void SetLanguageB2Bits0To3(int value);
    int GetTwoLanguageChoiceB2() const;
    void SetTwoLanguageChoiceB2(int value);
    int GetSmartVolumeB2Bits3To5() const;
    void SetSmartVolumeB2Bits3To5(int value);
    int GetEqualizerB2Bits4To6() const;
    void SetEqualizerB2Bits4To6(int value);
    int GetUnitLanguageB2Bits4To7() const;
    void SetUnitLanguageB2Bits4To7(int value);
    int GetEqualizerB2Bits4To7() const;
    void SetEqualizerB2Bits4To7(int value);
    int GetEqualizerB2Bits5To8() const;
    void SetEqualizerB2Bits5To8(int value);
    int GetIntercomOverlaySensitivityB2Bits7To9() const;
    void SetIntercomOverlaySensitivityB2Bits7To9(int value);
    int GetVoxSensitivityB2Bits8To11() const;
    void SetVoxSensitivityB2Bits8To11(int value);
    BOOL IsSpeakerAccessoryEnabledB2() const;
    void SetSpeakerAccessoryEnabledB2(BOOL on);
    int GetVoxSensitivityB2Bits9To11() const;
    void SetVoxSensitivityB2Bits9To11(int value);
    void SetBasicSetting2Bit10(BOOL on);
    void SetBasicSetting2Bit11(BOOL on);
    void SetBasicSetting2Bit12(BOOL on);
    int GetIntercomOverlaySensitivityB2Bits11To13() const;
    void SetIntercomOverlaySensitivityB2Bits11To13(int value);
    int GetIntercomOverlaySensitivityB2Bits12To15() const;
    void SetIntercomOverlaySensitivityB2Bits12To15(int value);

    // ---- B3 ----
    int GetBasicSetting3() const;
    void SetBasicSetting3(int value);
    BOOL IsVoiceCommandEnabledB3() const;
    void SetVoiceCommandEnabledB3(BOOL on);
    int GetEssConfigurationB3() const;
    void SetEssConfigurationB3(int value);
    int GetLanguageB3Bits0To3() const;
    void SetLanguageB3Bits0To3(int value);
    int GetSmartVolumeB3Bits1To4() const;
    void SetSmartVolumeB3Bits1To4(int value);
    int GetEssSensitivityB3() const;
    void SetEssSensitivityB3(int value);
    BOOL IsFmStationGuideEnabledB3() const;
    void SetFmStationGuideEnabledB3(BOOL on);
    BOOL IsEightWayIntercomEnabledB3() const;
    void SetEightWayIntercomEnabledB3(BOOL on);
    BOOL IsAudioBoostEnabledB3() const;
    void SetAudioBoostEnabledB3(BOOL on);
    BOOL IsNoiseControlEnabledB3() const;
    void SetNoiseControlEnabledB3(BOOL on);
    BOOL IsNavigationAppSupportEnabledB3() const;
    void SetNavigationAppSupportEnabledB3(BOOL on);
    BOOL IsVoicePromptEnabledB3() const;
    void SetVoicePromptEnabledB3(BOOL on);
    BOOL IsIntercomMusicMixEnabledB3() const;
    void SetIntercomMusicMixEnabledB3(BOOL on);
    BOOL IsSidetoneEnabledB3() const;
    void SetSidetoneEnabledB3(BOOL on);
    BOOL IsHdIntercomEnabledB3() const;
    void SetHdIntercomEnabledB3(BOOL on);
    BOOL IsVoxPhoneEnabledB3() const;
    void SetVoxPhoneEnabledB3(BOOL on);
    int GetHeadsetLanguageB3() const;
    void SetHeadsetLanguageB3(int value);
    // raw FALSE skips the stored value 6 (callers pass m_nLanguageVariant as raw).
    int GetUnitLanguageB3(BOOL raw) const;
    void SetUnitLanguageB3(int value, BOOL raw);
    int GetTwoLanguageChoiceB3() const;
    void SetTwoLanguageChoiceB3(int value);

    // ---- B4 ----
    int GetBasicSetting4() const;
    void SetBasicSetting4(int value);
    int GetLanguageB4Bits0To3() const;
    void SetLanguageB4Bits0To3(int value);
    int GetChannelB4Bits6To9() const;
    void SetChannelB4Bits6To9(int value);
    int GetEqualizerB4Bits11To13() const;
    void SetEqualizerB4Bits11To13(int value);
    int GetEqualizerB4Bits11To14() const;
    void SetEqualizerB4Bits11To14(int value);
    int GetSpeakerTypeB4Bits14To15() const;
    void SetSpeakerTypeB4Bits14To15(int value);

    // ---- B5 ----
    int GetSpeakerTypeB5Bits0To3() const;
    void SetSpeakerTypeB5Bits0To3(int value);
    int GetPartnerMicB5Bits4To7() const;
    void SetPartnerMicB5Bits4To7(int value);
    int GetSpeakerTypeB5Bits10To11() const;
    void SetSpeakerTypeB5Bits10To11(int value);
    int GetEqualizerB5Bits12To14() const;
    void SetEqualizerB5Bits12To14(int value);
    BOOL IsSpeakerAccessoryEnabledB5() const;
    void SetSpeakerAccessoryEnabledB5(BOOL on);

    // ---- Camera words C1 and C3 ----
    int GetPhotoModeC1() const;
    void SetPhotoModeC1(int value);
    // Below firmware 2.0 C1 bit 1; from 2.0 C3 bits 6-7.
    int GetVideoMode() const;
    void SetVideoMode(int value);
    int GetVideoResolutionC1() const;
    void SetVideoResolutionC1(int value);
    int GetTimelapseIntervalC1() const;
    void SetTimelapseIntervalC1(int value);
    BOOL IsDateCaptionEnabledC1() const;
    void SetDateCaptionEnabledC1(BOOL on);
    BOOL IsSpeakerSoundRecordingEnabledC1() const;
    void SetSpeakerSoundRecordingEnabledC1(BOOL on);
    BOOL IsAutoCameraSleepEnabledC1() const;
    void SetAutoCameraSleepEnabledC1(BOOL on);
    BOOL IsRecordSourceMusicEnabledC1() const;
    void SetRecordSourceMusicEnabledC1(BOOL on);
    BOOL IsRecordSourceFmRadioEnabledC1() const;
    void SetRecordSourceFmRadioEnabledC1(BOOL on);
    BOOL IsRecordSourceIntercomEnabledC1() const;
    void SetRecordSourceIntercomEnabledC1(BOOL on);
    BOOL IsRecordSourcePhoneEnabledC1() const;
    void SetRecordSourcePhoneEnabledC1(BOOL on);
    BOOL AreAllRecordSourcesDisabled() const;
    int GetVideoTaggingIntervalC3() const;
    void SetVideoTaggingIntervalC3(int value);
    int GetLoopRecordingIntervalC3() const;
    void SetLoopRecordingIntervalC3(int value);
    int GetVideoMicGainC3() const;
    void SetVideoMicGainC3(int value);

    // ---- Whole words ----
    int GetVoxSensitivityWord() const;
    void SetVoxSensitivityWord(int value);
    int GetSmartVolumeWord() const;
    void SetSmartVolumeWord(int value);
    void SetBackgroundVolume(int value);

    // ---- Fields. Flags marked (0 = on) store the setting as a disable flag. ----
    int m_nManagerVersionMajor = 0;
    int m_nManagerVersionMinor = 0;
    int m_nModelCode = 0;
    CString m_strBtAddress;
    CString m_strHardwareVersion;           // never copied by Assign
    CString m_strDeviceName;
    int m_nVersionMajor = 0;
    int m_nVersionMinor = 0;
    int m_nVersionType = 0;                 // 0 release, 1 release candidate, others rank above 0
    int m_nVersionSecondary = 0;
    int m_nVersionExtra = 0;                // never copied by Assign
    int m_nLanguageVariant = 0;             // non-zero: no language remap
    int m_nDeviceInfo3 = 0;
    int m_nDeviceInfo4 = 0;
    int m_reportedVersion[5] = {};          // major, minor, type, secondary, extra
    int m_secondVersion[5] = {};            // the second device of a two-device unit
    CTime m_timeArchived;                   // when the settings archive was written
    BOOL m_bVoxPhone = 0;
    BOOL m_bVoxIntercom = 0;
    BOOL m_bEdr = 0;                        // 0 = on
    BOOL m_bVoicePrompt = 0;                // 0 = on
    BOOL m_bPlc = 0;
    BOOL m_bHqA2dp = 0;
    BOOL m_bMicBoost = 0;
    BOOL m_bSidetone = 0;
    BOOL m_bNoiseControl = 0;               // 0 = on
    BOOL m_bAutoGainControl = 0;            // 0 = on
    int m_nRadioTransmitGain = 0;           // 12 Low, 15 Medium, 17 High
    int m_nAudioChannelTimeout = 0;         // seconds
    DWORD m_basicSetting[10] = {};          // B1 .. B10
    DWORD m_cameraSetting[4] = {};          // C1 .. C4
    DWORD m_voxSensitivity[2] = {};
    DWORD m_smartVolume[2] = {};
    BOOL m_bAudioBoost = 0;                 // 0 = on
    BOOL m_bAutoStartRecording = 0;         // 0 = on
    BOOL m_bHdIntercom = 0;
    BOOL m_bFmStationGuide = 0;
    BOOL m_bHdVoice = 0;
    int m_nAudioSourcePriority = 0;
    BOOL m_bIntercomMusicMix = 0;
    int m_nBackgroundVolume = 0;
    WORD m_hidItem3F[8] = {};               // HID item 0x3F as recognition read it; never copied by Assign
    WORD m_hidSwitchWord = 0;               // HID item 0x07 as recognition read it; never copied by Assign
    WORD m_userConfigKey[2] = {};           // key 0x028E as recognition read it; never copied by Assign
    BOOL m_bSmartNavi = 0;
    BOOL m_bAutoOnOff = 0;
    BOOL m_bFmRadio = 0;
    BOOL m_bSmartphoneConnection = 0;
    int m_nFmRegion = 0;                    // 0 Worldwide .. 5 Japan
    int m_nFmMagicCode = 0;                 // 0x56E9 factory block, 0x66E9 written by the FM page
    int m_nFmCurrentFrequency = 0;          // 10 kHz units
    int m_nFmCurrentPreset = 0;
    int m_fmPreset[10] = {};                // 10 kHz units, 0 = empty
    BOOL m_bFmRds = 0;
    CString m_strSpeedDial[3];
};

// The groups of settings a model's basic settings page can change at any of
// its firmware versions: what IsChanged compares for the model.
struct ChangeableSettings {
    bool featureMask = false;
    bool settingWords = false;
    bool voxSensitivityWords = false;
    bool smartVolumeWords = false;
    bool cameraWords = false;
    bool switchWord = false;  // GetFmSmartphoneMask | IsAutoStartRecordingOn
};
ChangeableSettings ChangeableSettingsOf(int model);

void CopyWithFactoryDefaults(CDeviceRecord* dst, const CDeviceRecord* src);
void CopyWithFmDefaults(CDeviceRecord* dst, const CDeviceRecord* src);
void CopyWithSpeedDialDefaults(CDeviceRecord* dst, const CDeviceRecord* src);
