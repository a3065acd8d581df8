#pragma once
// Global text tables: setting names, option lists and page labels that the
// pages show as plain labels. A one-dimensional table holds one text per UI
// language (index = UI language number); a two-dimensional table holds, per
// UI language, a fixed list of items (first index = UI language number,
// second = item). Every entry is a constant literal, so the tables are ready
// before any constructor runs and are safe to read from any thread.
#include "text/UiLanguage.h"

using TextTable = const wchar_t* const[UI_LANG_COUNT];

// Two-dimensional tables.
extern const wchar_t* const g_strLowMediumHigh[UI_LANG_COUNT][3];  // Low, Medium, High
extern const wchar_t* const g_strFmRegion[UI_LANG_COUNT][6];       // item = FM region number
extern const wchar_t* const g_strLevel[UI_LANG_COUNT][10];         // item k = "Level k+1"
extern const wchar_t* const g_strChannel1To9[UI_LANG_COUNT][9];    // item k = channel k+1
extern const wchar_t* const g_strDeviceLanguage[UI_LANG_COUNT][24];  // item = device voice-prompt language number

// Settings of the classic page, the restore labels and the voice prompt.
extern TextTable g_strDate;
extern TextTable g_strVoxIntercom;
extern TextTable g_strVoxPhone;
extern TextTable g_strEnhancedDataRate;
extern TextTable g_strVoicePrompt;
extern TextTable g_strAdaptiveLight;
extern TextTable g_strPacketLossConcealment;
extern TextTable g_strHighQualityA2dp;
extern TextTable g_strMicrophoneBoosting;
extern TextTable g_strSidetone;
extern TextTable g_strNoiseControl;
extern TextTable g_strWhiteLedAlwaysOn;
extern TextTable g_strAutoGainControl;
extern TextTable g_strRadioTransmitGain;
extern TextTable g_strAudioChannelTimeout;
extern TextTable g_strAudioBoost;

// Speakers and microphone accessories.
extern TextTable g_strHdSpeakerAccessory;
extern TextTable g_strPartnerMic;
extern TextTable g_strSpeakers;
extern TextTable g_strTarnHdSpeakers;
extern TextTable g_strPartnerSpeakers;
extern TextTable g_strPartnerSpeakersA;
extern TextTable g_strPartnerSpeakersB;
extern TextTable g_strPartnerSpeakersC;
extern TextTable g_strPartnerSpeakersD;
extern TextTable g_strBasicSpeakers;

// Audio equalizer: first list Off, Balance, Bass Boost, Mid Boost, Treble Boost;
// second list Music Balance, Music Enhanced, Voice, Bass Boost 2, Treble Boost 2.
extern TextTable g_strAudioEqualizer;
extern TextTable g_strOff;
extern TextTable g_strBalance;
extern TextTable g_strBassBoost;
extern TextTable g_strMidBoost;
extern TextTable g_strTrebleBoost;
extern TextTable g_strMusicBalance;
extern TextTable g_strMusicEnhanced;
extern TextTable g_strVoice;
extern TextTable g_strBassBoost2;
extern TextTable g_strTrebleBoost2;

// FM radio and speed-dial pages, page titles, main window.
extern TextTable g_strRadioRegion;
extern TextTable g_strRegion;
extern TextTable g_strFmRadioPresets;
extern TextTable g_strFmRadioSettingsNote;
extern TextTable g_strSpeedDialSettingsNote;
extern TextTable g_strFmRadio;
extern TextTable g_strBasic;
extern TextTable g_strSpeedDial;
extern TextTable g_strMore;
extern TextTable g_strEmpty;
extern TextTable g_strRdsAlternativeFrequencies;

// Intercom, audio mixing and sensitivity settings.
extern TextTable g_strMotionSensorSensitivity;
extern TextTable g_strIntercomMusicMix;
extern TextTable g_strIntercomMusicMix2;
extern TextTable g_strIntercomOverlaySensitivity;
extern TextTable g_strMeshIntercomVoxSensitivity;
extern TextTable g_strSmartphoneConnection;
extern TextTable g_strFmRadio2;
extern TextTable g_strMicrophoneSensitivity;
extern TextTable g_strMicrophoneSensitivity2;
extern TextTable g_strAdvancedFeatures;
extern TextTable g_strNavigationAppSupport;
extern TextTable g_strVoxSensitivity;
extern TextTable g_strHdIntercom;
extern TextTable g_strEightWayIntercom;

// Action-camera settings.
extern TextTable g_strAutoStartRecording;
extern TextTable g_strPhotoMode;
extern TextTable g_strSingleShot;
extern TextTable g_strBurstShot;
extern TextTable g_strVideoMode;
extern TextTable g_strTimelapseMode;
extern TextTable g_strLoopRecordingMode;
extern TextTable g_strVideoResolution;
extern TextTable g_str1080p30fps;
extern TextTable g_str720p60fps;
extern TextTable g_str720p30fps;
extern TextTable g_strTimelapseInterval;
extern TextTable g_strVideoTaggingInterval;
extern TextTable g_strLoopRecordingInterval;
extern TextTable g_strVideoMicrophoneGain;
extern TextTable g_str1Min;
extern TextTable g_str3Mins;
extern TextTable g_str5Mins;
extern TextTable g_str1Sec;
extern TextTable g_str10Secs;
extern TextTable g_strDateCaption;
extern TextTable g_strSpeakerSoundRecording;
extern TextTable g_strRecordSourceMusic;
extern TextTable g_strRecordSourceFmRadio;
extern TextTable g_strRecordSourceIntercom;
extern TextTable g_strRecordSourcePhone;
extern TextTable g_strAutoCameraSleep;

// Later headset features.
extern TextTable g_strSmartVolumeControl;
extern TextTable g_strFmStationGuide;
extern TextTable g_strHdVoice;
extern TextTable g_strAudioSourcePriority;
extern TextTable g_strIntercom;
extern TextTable g_strMusic;
extern TextTable g_strOverlay;
extern TextTable g_strBtIntercomMusicMix;
extern TextTable g_strAutoOnOff;
extern TextTable g_strAutoOff;
extern TextTable g_strAutomaticPowerOff;
extern TextTable g_strSimpleMode;
extern TextTable g_strMeshReachOut;
extern TextTable g_strBackgroundVolume;
extern TextTable g_strSmartNaviSystem;
extern TextTable g_strGuestMode;
extern TextTable g_strVoiceCommand;
extern TextTable g_strVoiceAssistant;
extern TextTable g_strOverlayVolumeManagement;

// Languages, channels, volume.
extern TextTable g_strHeadsetLanguage;
extern TextTable g_strLanguage;
extern TextTable g_strUnitLanguage;
extern TextTable g_strChannelSetting;
extern TextTable g_strChannel;
extern TextTable g_strVolume;

// ESS light settings; the "ESS Configuration" list is, in order,
// ESS LIGHT, Headlight + ESS, Flashing light + ESS, Disabled function.
extern TextTable g_strEssConfiguration;
extern TextTable g_strEssLight;
extern TextTable g_strHeadlightAndEss;
extern TextTable g_strFlashingLightAndEss;
extern TextTable g_strDisabledFunction;
extern TextTable g_strEssSensitivity;

// Two-line caption of the main window: "No device" over "recognized",
// "Firmware" over "Management".
extern TextTable g_strNoDevice;
extern TextTable g_strRecognized;
extern TextTable g_strFirmware;
extern TextTable g_strManagement;
