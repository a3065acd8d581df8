#pragma once
// Help texts of the basic settings page's settings and the page's three
// notes, by UI language. A help text is "[title]\n" followed by the
// explanation; some hold "%s" placeholders that the caller fills (noted per
// getter). No help text holds any other '%', so every one may be run through
// a printf-style format. The basic settings page's getters of the same names
// pass its main window's current UI language here. Every getter answers in
// English for a language it has no row of its own for, including any number
// outside 1..12.
#include "framework/Strings.h"

namespace DeviceSettingPageText {

// Page notes.
CString GetEdrNoteText(int uiLanguage);
CString GetRestartNoteText(int uiLanguage);
CString GetAudioChannelTimeoutRangeText(int uiLanguage);  // "seconds (3 ~ 60)"

// Call and audio quality.
CString GetHelpTextPacketLossConcealment(int uiLanguage);
CString GetHelpTextHighQualityA2dp(int uiLanguage);
CString GetHelpTextMicrophoneBoosting(int uiLanguage);
CString GetHelpTextSidetone(int uiLanguage);
CString GetHelpTextNoiseControl(int uiLanguage);  // %s: g_strNoiseControl (some languages)
CString GetHelpTextAutoGainControl(int uiLanguage);
CString GetHelpTextMicrophoneSensitivity(int uiLanguage);
CString GetHelpTextHdVoice(int uiLanguage);
CString GetHelpTextSmartVolumeControl(int uiLanguage);
CString GetHelpTextAudioBoost(int uiLanguage);  // %s: g_strAudioBoost (some languages)
CString GetHelpTextAudioBoostMaxVolume(int uiLanguage);
CString GetHelpTextAudioBoostWithEqualizer(int uiLanguage);
CString GetHelpTextAudioEqualizer(int uiLanguage);
CString GetHelpTextAudioEqualizerMusicPresets(int uiLanguage);
CString GetHelpTextAudioEqualizerMusicPresetsShort(int uiLanguage);
CString GetHelpTextHdSpeakerAccessory(int uiLanguage);
CString GetHelpTextPartnerMic(int uiLanguage);
CString GetHelpTextSpeakers(int uiLanguage);

// Links, radio connection and FM radio.
CString GetHelpTextRadioTransmitGain(int uiLanguage);  // %s, %s: model name twice
// Already formatted with the support e-mail address; show it as it is.
CString GetHelpTextEnhancedDataRate(int uiLanguage);
CString GetHelpTextAudioChannelTimeout(int uiLanguage);  // %s, %s: model name twice
CString GetHelpTextSmartphoneConnection(int uiLanguage);
CString GetHelpTextFmRadio(int uiLanguage);
CString GetHelpTextFmStationGuide(int uiLanguage);

// Intercom and background audio.
CString GetHelpTextHdIntercom(int uiLanguage);  // %s: g_strHdIntercom (some languages)
CString GetHelpTextEightWayIntercom(int uiLanguage);  // %s, %s: g_strEightWayIntercom twice
CString GetHelpTextIntercomMusicMix(int uiLanguage);  // %s, %s: g_strIntercomMusicMix, g_strFmRadio
CString GetHelpTextIntercomMusicMixBasic(int uiLanguage);
CString GetHelpTextIntercomMusicMixFmGps(int uiLanguage);
CString GetHelpTextIntercomMusicMixMusicOnly(int uiLanguage);
CString GetHelpTextBtIntercomMusicMix(int uiLanguage);
CString GetHelpTextOverlaySensitivity(int uiLanguage);  // %s: g_strIntercomMusicMix
CString GetHelpTextOverlaySensitivityMusicFmGps(int uiLanguage);
CString GetHelpTextOverlaySensitivityMusic(int uiLanguage);
CString GetHelpTextBackgroundVolume(int uiLanguage);
CString GetHelpTextOverlayFmGps(int uiLanguage);
CString GetHelpTextOverlayMusicGps(int uiLanguage);
CString GetHelpTextOverlayVolumeManagement(int uiLanguage);
CString GetHelpTextOverlayVolumeManagementMusic(int uiLanguage);
CString GetHelpTextAudioSourcePriority(int uiLanguage);
// %s, %s: g_strIntercomMusicMix twice (the Finnish text uses it once).
CString GetHelpTextNavigationAppSupport(int uiLanguage);
CString GetHelpTextSmartNaviSystem(int uiLanguage);

// Davi intercom.
CString GetHelpTextMeshReachOut(int uiLanguage);
CString GetHelpTextChannelSetting(int uiLanguage);
CString GetHelpTextMeshIntercomVoxSensitivity(int uiLanguage);
CString GetHelpTextGuestMode(int uiLanguage);

// Voice control and voice prompts.
CString GetHelpTextVoxSensitivity(int uiLanguage);
CString GetHelpTextVoxSensitivityPhone(int uiLanguage);
CString GetHelpTextVoxSensitivityLevels(int uiLanguage);
CString GetHelpTextVoxSensitivityHighMediumLow(int uiLanguage);
CString GetHelpTextVoxPhone(int uiLanguage);
CString GetHelpTextVoxIntercom(int uiLanguage);  // %s, %s: g_strVoxIntercom twice (some languages)
CString GetHelpTextVoicePrompt(int uiLanguage);
CString GetHelpTextVoiceCommand(int uiLanguage);
CString GetHelpTextVoiceAssistant(int uiLanguage);
CString GetHelpTextMotionSensorSensitivity(int uiLanguage);  // %s: model name
CString GetHelpTextAdvancedFeatures(int uiLanguage);

// Voice-prompt language.
CString GetHelpTextHeadsetLanguageAndCommands(int uiLanguage);
CString GetHelpTextLanguage(int uiLanguage);
CString GetHelpTextUnitLanguage(int uiLanguage);
CString GetHelpTextHeadsetLanguage(int uiLanguage);

// Camera.
CString GetHelpTextAutoStartRecording(int uiLanguage);
CString GetHelpTextPhotoMode(int uiLanguage);
// Firmware before 2.0 offers two video modes, 2.0 and later a third (loop recording).
CString GetHelpTextVideoMode(bool firmwareBefore2_0, int uiLanguage);
CString GetHelpTextVideoResolution(int uiLanguage);
CString GetHelpTextTimelapseInterval(int uiLanguage);
CString GetHelpTextVideoTaggingInterval(int uiLanguage);
CString GetHelpTextLoopRecordingInterval(int uiLanguage);
CString GetHelpTextVideoMicrophoneGain(int uiLanguage);
CString GetHelpTextDateCaption(int uiLanguage);
// %s, %s: g_strSpeakerSoundRecording twice.
CString GetHelpTextSpeakerSoundRecording(int uiLanguage);
CString GetHelpTextAutoCameraSleep(int uiLanguage);  // %s, %s: g_strAutoCameraSleep twice

// Power and operating modes.
CString GetHelpTextAutoOnOff(int uiLanguage);
CString GetHelpTextAutoOff(int uiLanguage);
CString GetHelpTextAutomaticPowerOff(int uiLanguage);
CString GetHelpTextSimpleMode(int uiLanguage);

// Lights and brake signal.
CString GetHelpTextAdaptiveLight(int uiLanguage);
CString GetHelpTextWhiteLedAlwaysOn(int uiLanguage);
CString GetHelpTextEssConfiguration(int uiLanguage);
CString GetHelpTextEssSensitivity(int uiLanguage);

}  // namespace DeviceSettingPageText
