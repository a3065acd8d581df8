// Help texts of the basic settings page: every English text, which languages
// show English, the kept titles, and placeholders against what callers pass.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "text/CommonTexts.h"
#include "text/MakerIdentity.h"
#include "text/SettingHelpTexts.h"
#include "text/UiLanguage.h"
#include "tests/support/LanguageRows.h"

namespace {

using namespace DeviceSettingPageText;
using std::wstring;

// Used as englishIn where no language shows the English text.
const std::vector<int> NONE = {};
// Every language but French, German, Italian, Spanish and Dutch.
const std::vector<int> ALL_BUT_WESTERN_FIVE = {UI_LANG_JAPANESE, UI_LANG_KOREAN,  UI_LANG_RUSSIAN, UI_LANG_CHINESE,
                                               UI_LANG_FINNISH,  UI_LANG_CZECH,   UI_LANG_POLISH};
// The languages that show the whole English text of GetHelpTextVoxSensitivityLevels and
// GetHelpTextAutoOnOff.
const std::vector<int> CZECH_AND_POLISH = {UI_LANG_CZECH, UI_LANG_POLISH};
// Every language but English, Japanese and Chinese. Of the non-English languages, only Japanese
// and Chinese show their own GetHelpTextAutomaticPowerOff text.
const std::vector<int> ALL_BUT_JAPANESE_AND_CHINESE = {UI_LANG_FRENCH,  UI_LANG_GERMAN,  UI_LANG_ITALIAN,
                                                       UI_LANG_KOREAN,  UI_LANG_SPANISH, UI_LANG_DUTCH,
                                                       UI_LANG_RUSSIAN, UI_LANG_FINNISH, UI_LANG_CZECH,
                                                       UI_LANG_POLISH};

// Linear membership test over the language lists above.
bool Contains(const std::vector<int>& languages, int language) {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

// One help-text getter under test, with what the tests expect of it. The placeholders string holds
// one digit per UI language in UI order. For GetHelpTextNoiseControl, "0000110011111" means no
// "%s" in English, French, German, Italian, Spanish and Dutch, and one in Japanese, Korean and
// Russian through Polish.
struct Help {
    const char* name;
    // Takes a UI language; wrapping lets plain getters and the two-argument video-mode getter
    // share one type.
    std::function<CString(int)> text;
    // The number of "%s" in each language's text, English first.
    const char* placeholders;
    // The most arguments any caller passes when it formats the text.
    int callerArguments;
    // The languages that show the English text instead of their own.
    std::vector<int> englishIn;
    // The text expected for English and for any number outside the UI languages, compared whole,
    // title line included.
    const wchar_t* english;
};

// Stringifies the getter's name for failure messages and wraps the call in a lambda that takes the
// language.
#define HELP(getter, placeholders, arguments, englishIn, english) \
    Help{#getter, [](int l) { return getter(l); }, placeholders, arguments, englishIn, english}

// Built once and shared; the entry count must match the ASSERT_EQ of 80 in the first test. A
// callerArguments above every placeholder digit, as for GetHelpTextAudioBoostMaxVolume with 1 and
// no "%s", only records that callers pass more than the text uses, which the formatting test
// allows.
const std::vector<Help>& AllHelpTexts() {
    // The last two entries are built without HELP because GetHelpTextVideoMode takes a bool before
    // the language. The true and false calls return different texts, the second also describing
    // loop recording mode. Entries marked ALL_BUT_WESTERN_FIVE, such as SmartNaviSystem, show the
    // whole English text in seven languages, while the western five translate at least the body.
    static const std::vector<Help> helps = {
        HELP(GetHelpTextPacketLossConcealment, "0000000000000", 0, NONE,
             L"[Packet Loss Concealment]\nPLC (Packet Loss Concealment) algorithm is enabled from the factory. It improves the audio quality of the intercom and mobile phone handsfree in the presence of data packet errors within the Bluetooth link. It is recommended that this setting is always enabled. However, if you feel that the audio from the intercom or mobile phone is distorted in certain circumstances, you may be able to disable this setting and check it."),
        HELP(GetHelpTextHighQualityA2dp, "0000000000000", 0, NONE,
             L"[High Quality A2DP]\nThis option is enabled by default. Please disable it in case there are frequent audio disconnections while listening to music."),
        HELP(GetHelpTextMicrophoneBoosting, "0000000000000", 0, NONE,
             L"[Microphone Boosting]\nThis option is related with microphone gain setup in handsfree call and enabled by default. If the microphone boosting is disabled, you may need to speak more loudly However, the environmental noise may become less along with the lowered microphone gain."),
        HELP(GetHelpTextSidetone, "0000000000000", 0, NONE,
             L"[Sidetone]\nIf enabled, this function allows the listening of your own voice during an intercom or phone conversation."),
        HELP(GetHelpTextNoiseControl, "0000110011111", 1, NONE,
             L"[Quietra™]\nIf enabled, this function reduces the background noise during an intercom conversation."),
        HELP(GetHelpTextAutoGainControl, "0000000000000", 0, NONE,
             L"[Auto Gain Control]\nYou can use the auto gain control to keep the volume of recording sounds constant regardless of the loudness. Auto gain control activates when the Bluetooth Mic connects to the Tarn Corvane or the Tarn VEXIL. It is useful when you move a lot wearing the Bluetooth Mic from the recording device."),
        HELP(GetHelpTextMicrophoneSensitivity, "0000000000000", 0, NONE,
             L"[Microphone sensitivity]\nIf your speech level is loud, please use level 1. If your speech level is low, please use a higher level."),
        HELP(GetHelpTextHdVoice, "0000000000000", 0, NONE,
             L"[HD Voice]\nHD Voice converts Hands-Free audio quality from normal to HD."),
        HELP(GetHelpTextSmartVolumeControl, "0000000000000", 0, NONE,
             L"[Smart Volume Control]\nWhen Smart Volume Control is enabled, music and FM radio volumes are controlled automatically based on the level of the environmental noise."),
        HELP(GetHelpTextAudioBoost, "0000110011111", 1, NONE,
             L"[Audio Boost]\nIf enabled, this function allows the audio exploitation to the maximum levels."),
        HELP(GetHelpTextAudioBoostMaxVolume, "0000000000000", 1, NONE,
             L"[Audio Boost]\nAudio Boost increases the overall maximum volume."),
        HELP(GetHelpTextAudioBoostWithEqualizer, "0000000000000", 1, NONE,
             L"[Audio Boost]\nAudio Boost increases the overall maximum volume. If Audio Boost is enabled, Audio Equalizer will not be effective at the maximum volume and only work below the maximum volume. If Audio Boost is disabled, Audio Equalizer will work across all volume ranges."),
        HELP(GetHelpTextAudioEqualizer, "0000000000000", 0, NONE,
             L"[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Off will not make any changes to the audio. Balance will adjust all of the frequency ranges to be the same volume level (0 dB). Bass Boost will increase the bass range of audio (20 Hz - 250 Hz). Mid Boost will increase the mid range of audio (250 Hz - 4 kHz). Treble Boost will increase the high range of audio (4 kHz - 20 kHz)."),
        HELP(GetHelpTextAudioEqualizerMusicPresets, "0000000000000", 0, NONE,
             L"[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Music Balance will adjust the frequency response to give the most natural balance between lows, mids, and highs. Music Enhanced will lower the midrange frequencies slightly. Voice will increase the midrange frequencies of the human voice and reduce environmental noise to improve the clarity with voice communication. Bass Boost will increase the bass range of audio (130 Hz and below). Treble Boost will increase the high range of audio (6 kHz and above)."),
        HELP(GetHelpTextAudioEqualizerMusicPresetsShort, "0000000000000", 0, NONE,
             L"[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Music Balance will adjust the frequency response to give the most natural balance between lows, mids, and highs. Music Enhanced will lower the midrange frequencies slightly. Voice will increase the midrange frequencies of the human voice and reduce environmental noise to improve the clarity with voice communication. Bass Boost will increase the bass range of audio. Treble Boost will increase the high range of audio."),
        HELP(GetHelpTextHdSpeakerAccessory, "0000000000000", 0, NONE,
             L"[HD Speaker Accessory]\nIf the “HD Speaker Accessory” setting is activated, you can hear optimal sound from the connected HD speakers."),
        HELP(GetHelpTextPartnerMic, "0000000000000", 0, NONE,
             L"[Aurelon Mic]\nSelect your microphone correctly to enjoy optimized audio quality."),
        HELP(GetHelpTextSpeakers, "0000000000000", 0, NONE,
             L"[Speakers]\nSelect your speakers correctly to enjoy optimized audio quality."),
        HELP(GetHelpTextRadioTransmitGain, "2222222222222", 2, NONE,
             L"[Radio Transmit Gain]\nRadio Transmit Gain is to adjust the microphone gain (Low, Medium, High) for radio output amplification which is audio out from %s to connected two-way radio. Changing the Radio Transmit Gain does not affect the volume level of wired or wireless mobile phone connected to %s."),
        HELP(GetHelpTextAudioChannelTimeout, "2222222222222", 2, NONE,
             L"[Audio Channel Timeout]\nAudio Channel Timeout is audio idle time condition to close Bluetooth Audio Channel between %s and Bluetooth headset. Audio Channel will automatically close if there is no audio signal coming back from %s for [Audio Channel Timeout] seconds. The default value is 5 seconds."),
        HELP(GetHelpTextSmartphoneConnection, "0000000000000", 0, NONE,
             L"[Smartphone Connection]\nWhen Smartphone Connection is disabled, you cannot connect to the smartphone."),
        HELP(GetHelpTextFmRadio, "0000000000000", 0, NONE,
             L"[FM Radio]\nWhen the FM Radio is disabled, you cannot use the FM Radio."),
        HELP(GetHelpTextFmStationGuide, "0000000000000", 1, NONE,
             L"[FM Station Guide]\nWhen FM Station Guide is enabled, FM station frequencies are given by voice prompts. When disabled, FM station frequencies are not given except during scanning."),
        HELP(GetHelpTextHdIntercom, "0000110011111", 1, NONE,
             L"[HD Intercom]\nIf enabled, this function turns the audio quality of the coupled  intercom from standard to HD (High Definition)"),
        HELP(GetHelpTextEightWayIntercom, "2222222222222", 2, NONE,
             L"[Eight-way Intercom]\nIf %s is disabled, the default settings are optimized for four-way intercom transmission. When %s is enabled, the intercom settings are enhanced."),
        HELP(GetHelpTextIntercomMusicMix, "2222222222222", 2, NONE,
             L"[Duoflow™]\n%s enables you to have an intercom conversation while listening to music, %s, or GPS instructions. Other audio sources are played in the background at a lower volume whenever an intercom conversation starts. When the conversation ends, the other audio resumes at normal volume. If this feature is disabled, any incoming or outgoing intercom transmissions will interrupt audio playback."),
        HELP(GetHelpTextIntercomMusicMixBasic, "0000000000000", 0, ALL_BUT_WESTERN_FIVE,
             L"[Duoflow]\nThe Duoflow function allows you to simultaneously listen to audio coming from different sources."),
        HELP(GetHelpTextIntercomMusicMixFmGps, "0000000000000", 0, NONE,
             L"[Duoflow™]\nDuoflow™ enables you to have an intercom conversation and listen to music, the FM radio and GPS directions without interruption. It also allows you to hear GPS directions while listening to music or the FM radio without interruption. If it is disabled, GPS directions will interrupt the intercom, music and the FM radio and talking over the intercom will interrupt music and the FM radio."),
        HELP(GetHelpTextIntercomMusicMixMusicOnly, "0000000000000", 0, NONE,
             L"[Duoflow™]\nDuoflow™ enables you to have an intercom conversation and listen to music without interruption."),
        HELP(GetHelpTextBtIntercomMusicMix, "0000000000000", 0, NONE,
             L"[Bluetooth Intercom Duoflow™]\nDuoflow™ allows you to have an intercom conversation while simultaneously listening to music, FM radio, or GPS smartphone app instructions. The overlaid audio is played in the background with reduced volume whenever there is an intercom conversation and will return to normal volume once the conversation is finished. "),
        HELP(GetHelpTextOverlaySensitivity, "1111111111111", 1, NONE,
             L"[Intercom-velmix Sensitivity]\nWhen the %s setting is enabled, if you talk over the intercom while music is playing, then the music volume will be lowered to play in the background. You can adjust the intercom sensitivity to activate this background music mode. Level 1 has the lowest sensitivity and level 10 has the highest."),
        HELP(GetHelpTextOverlaySensitivityMusicFmGps, "0000000000000", 0, NONE,
             L"[Intercom-velmix Sensitivity]\nThe music, FM radio and GPS volume will be lowered to play in the background if you talk over the intercom while the overlaid audio is playing. You can adjust the intercom sensitivity to activate this background audio mode. Level 1 has the lowest sensitivity and level 5 has the highest sensitivity."),
        HELP(GetHelpTextOverlaySensitivityMusic, "0000000000000", 0, NONE,
             L"[Intercom-velmix Sensitivity]\nThe music volume will be lowered to play in the background if you talk over the intercom while the overlaid audio is playing. You can adjust the intercom sensitivity to activate this background audio mode. Level 1 has the lowest sensitivity and level 5 has the highest sensitivity."),
        HELP(GetHelpTextBackgroundVolume, "0000000000000", 0, NONE,
             L"[Background Volume]\nThe Background Volume can be adjustable only when the Velmix™ turns on."),
        HELP(GetHelpTextOverlayFmGps, "0000000000000", 0, NONE,
             L"[Velmix™]\nVelmix™ enables you to have an intercom conversation and listen to music, the FM radio and GPS directions without interruption. It also allows you to hear GPS directions while listening to music or the FM radio without interruption. If it is disabled, GPS directions will interrupt the intercom, music and the FM radio and talking over the intercom will interrupt music and the FM radio."),
        HELP(GetHelpTextOverlayMusicGps, "0000000000000", 0, NONE,
             L"[Velmix™]\nVelmix™ enables you to listen to music and GPS directions without interruption. It also allows you to hear GPS directions while listening to music without interruption. If it is disabled, GPS directions will interrupt the music."),
        HELP(GetHelpTextOverlayVolumeManagement, "0000000000000", 2, NONE,
             L"[Velmix Volume Management]\nThe music, FM radio and GPS overlaid audio reduce in volume whenever there is an ongoing intercom conversation. If Velmix Volume Management is enabled, the volume level of the overlaid audio will not be reduced during an intercom conversation."),
        HELP(GetHelpTextOverlayVolumeManagementMusic, "0000000000000", 0, NONE,
             L"[Velmix Volume Management]\nThe music overlaid audio reduce in volume whenever there is an ongoing intercom conversation. If Velmix™ Volume Management is enabled, the volume level of the overlaid audio will not be reduced during an intercom conversation."),
        HELP(GetHelpTextAudioSourcePriority, "0000000000000", 0, NONE,
             L"[Audio Source Priority]\nAudio Source Priority enables you to select either intercom or music as a priority. If intercom is selected as the audio source priority, music will be muted during an intercom conversation. If music is selected as the audio source priority, you cannot have an intercom conversation while playing music."),
        HELP(GetHelpTextNavigationAppSupport, "2222222222122", 2, NONE,
             L"[Navigation App Support]\nWhen %s is enabled, this feature allows you to hear audible instructions from the smartphone's GPS app without lowering the volume. %s must be enabled to use this feature."),
        HELP(GetHelpTextSmartNaviSystem, "0000000000000", 0, ALL_BUT_WESTERN_FIVE,
             L"[Smart Navi System]\nIf Smart Navi System is enabled, the audio Intercom or FM Radio is interrupted to allow the transmission of the smartphone's navigator directions and automatically starts again when the directions are finished."),
        HELP(GetHelpTextMeshReachOut, "0000000000000", 0, NONE,
             L"[Davi Reach-Out]\nWhen the Davi Reach-Out is enabled, Davi Reach-Out request messages can be sent or received. If the Davi Reach-Out is disabled, Davi Reach-Out request messages cannot be sent or received."),
        HELP(GetHelpTextChannelSetting, "0000000000000", 0, NONE,
             L"[Channel Setting]\nIf the Davi intercom communication experiences interference because other groups are also using Davi, change the channel."),
        HELP(GetHelpTextMeshIntercomVoxSensitivity, "0000000000000", 0, NONE,
             L"[Davi Intercom Vox Sensitivity (Default: 3)]\nThe adjustable Davi Intercom Vox Sensitivity activates voice transmission between 5 levels of voice sensitivity. The lower the sensitivity, the louder you need to speak."),
        HELP(GetHelpTextGuestMode, "0000000000000", 0, NONE,
             L"[Guest Mode]\nGuest Mode allows a guest to listen to a closed Davi conversation. The creator of the Davi needs to enable Guest Mode before creating the Davi to allow guests. Guest Mode can be enabled when the guest is in Public Mode and the Davi Network connection information has been removed. The guest needs to be within range of the Davi to listen to the closed Davi conversation."),
        HELP(GetHelpTextVoxSensitivity, "0000000000000", 0, NONE,
             L"[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. Level 5 is the highest sensitivity setting and 1 is the lowest.\nDefault: 3"),
        HELP(GetHelpTextVoxSensitivityPhone, "0000000000000", 0, NONE,
             L"[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone. Level 1 has the lowest sensitivity level and Level 5 has the highest sensitivity level.\nDefault: 3."),
        HELP(GetHelpTextVoxSensitivityLevels, "0000000000000", 0, CZECH_AND_POLISH,
             L"[VOX Sensitivity]\nSetting of the sensitivity level for phone VOX and intercom VOX, from 5 (highest level of sensitivity) to 1 (lowest level)."),
        HELP(GetHelpTextVoxSensitivityHighMediumLow, "0000000000000", 0, NONE,
             L"[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. The sensitivity level can be set to High, Medium or Low.\nDefault setting: Medium"),
        HELP(GetHelpTextVoxPhone, "0000000000000", 0, NONE,
             L"[VOX Phone]\nIf enabled, this function allows to answer incoming calls by uttering any word sufficiently loudly."),
        HELP(GetHelpTextVoxIntercom, "0000220022222", 2, NONE,
             L"[VOX Intercom]\nIf enabled, and with systems already paired up, this function allows the intercom connection by uttering any word sufficiently loudly. "),
        HELP(GetHelpTextVoicePrompt, "0000000000000", 0, NONE,
             L"[Voice Prompt]\nIf disabled, the audio messages of the system are reduced to essential and necessary messages."),
        HELP(GetHelpTextVoiceCommand, "0000000000000", 0, NONE,
             L"[Voice Command]\nThe voice command of the headset allows you to operate certain operations by simply using your voice. You can control the headset completely handsfree using the voice recognition."),
        HELP(GetHelpTextVoiceAssistant, "0000000000000", 0, NONE,
             L"[Voice Assistant]\nIf Voice Assistant is enabled, you can wake up Siri or Google Assistant using a voice command, such as “Hey Siri” or “Hey Google”. If you do not want to wake up Siri or Google Assistant with your voice, disable this feature."),
        HELP(GetHelpTextMotionSensorSensitivity, "1111111111111", 1, NONE,
             L"[Motion Sensor Sensitivity]\nThis setting determines the sensitivity when you double tap on the surface of the %s to enter the voice command mode."),
        HELP(GetHelpTextAdvancedFeatures, "0000000000000", 0, NONE,
             L"[Advanced features]\nAdvanced features activates the advanced features of headset buttons such as conference call, fm scan."),
        HELP(GetHelpTextHeadsetLanguageAndCommands, "0000000000000", 0, NONE,
             L"[Headset Language]\nSelect your voice prompt and voice command language."),
        HELP(GetHelpTextLanguage, "0000000000000", 0, NONE,
             L"[Language]\nSelect your voice prompt language."),
        HELP(GetHelpTextUnitLanguage, "0000000000000", 0, NONE,
             L"[Unit Language]\nSelect your voice prompt language."),
        HELP(GetHelpTextHeadsetLanguage, "0000000000000", 0, NONE,
             L"[Headset Language]\nSelect your voice prompt language."),
        HELP(GetHelpTextAutoStartRecording, "0000000000000", 0, NONE,
             L"[Auto-start Recording]\nWhen the Auto-Start Recording setting is enabled, the camera will automatically start recording video when the MRV-QT5D is powered on."),
        HELP(GetHelpTextPhotoMode, "0000000000000", 0, NONE,
             L"[Photo Mode]\nYou can select the photo mode to be either single shot or burst shot. Single shot takes a single photo while burst shot takes 10 photos in one second."),
        HELP(GetHelpTextVideoResolution, "0000000000000", 0, NONE,
             L"[Video Resolution]\nYou can select the video resolution to be 1080p/30fps, 720p/60fps, or 720p/30fps."),
        HELP(GetHelpTextTimelapseInterval, "0000000000000", 0, NONE,
             L"[Timelapse Interval]\nYou can select the timelapse interval to be either 1 second or 10 seconds."),
        HELP(GetHelpTextVideoTaggingInterval, "0000000000000", 0, NONE,
             L"[Video Tagging Interval]\nYou can select the video tagging interval to be 1 min, 3 mins, or 5 mins."),
        HELP(GetHelpTextLoopRecordingInterval, "0000000000000", 0, NONE,
             L"[Loop Recording Interval]\nYou can select the loop recording interval to be 1 min, 3 mins, or 5 mins."),
        HELP(GetHelpTextVideoMicrophoneGain, "0000000000000", 0, NONE,
             L"[Video Microphone Gain]\nYou can select the microphone gain on your video to be low, medium, or high."),
        HELP(GetHelpTextDateCaption, "0000000000000", 0, NONE,
             L"[Date Caption]\nYou can record or hide date caption during video recording. Turn on the V7T Camera and the date will be synced with your phone automatically."),
        HELP(GetHelpTextSpeakerSoundRecording, "2222222222222", 2, NONE,
             L"[Speaker Sound Recording]\nYou can choose to turn on %s and record everything you hear through your speakers as well as your voice during video recording. Turn off %s if you want to record your voice only."),
        HELP(GetHelpTextAutoCameraSleep, "2222222222222", 2, NONE,
             L"[Auto Camera Sleep]\nYou can choose to turn on %s and set the camera to automatically power off after five minutes of inactivity. Turn off %s if you do not want your camera to turn off automatically."),
        HELP(GetHelpTextAutoOnOff, "0000000000000", 0, CZECH_AND_POLISH,
             L"[Auto On-Off]\nIf the helmet is not in use for more than 60 seconds (or 120 seconds, according to the model), the system enters deep sleep mode. "),
        HELP(GetHelpTextAutoOff, "0000000000000", 0, ALL_BUT_WESTERN_FIVE,
             L"[AUTO OFF]\nIf enabled, this feature will shut the system down automatically after 5 minutes with no active Bluetooth connection.  To turn the system on again, simply press the appropriate button."),
        HELP(GetHelpTextAutomaticPowerOff, "0000000000000", 0, ALL_BUT_JAPANESE_AND_CHINESE,
             L"[Automatic Power Off]\nWhen Automatic Power Off is enabled, the headset will automatically power off after 30 minutes if the mesh intercom is off, no Bluetooth device is connected, and no button input is detected."),
        HELP(GetHelpTextSimpleMode, "0000000000000", 0, ALL_BUT_WESTERN_FIVE,
             L"[Simple Mode]\nIf enabled, this function allows you to use the system in simple mode (please see the instruction manual)."),
        HELP(GetHelpTextAdaptiveLight, "0000000000000", 0, NONE,
             L"[Adaptive Light]\nWhen deceleration is detected, the LED taillight will automatically illuminate at maximum brightness for 2 seconds to alert any drivers behind you. The Adaptive Light works in all modes."),
        HELP(GetHelpTextWhiteLedAlwaysOn, "0000000000000", 0, NONE,
             L"[White LED Always On]\nWhen White LED Always On is enabled, the status LED will remain solid white. Enabling White LED Always On on the headset will reduces battery usage time."),
        HELP(GetHelpTextEssConfiguration, "0000000000000", 1, ALL_BUT_WESTERN_FIVE,
             L"[ESS Configuration]\nFrom the drop down menu select the desired operating mode."),
        HELP(GetHelpTextEssSensitivity, "0000000000000", 1, ALL_BUT_WESTERN_FIVE,
             L"[ESS Sensitivity]\nLow level: the brake light is activated only if you brake hard.\nHigh level: the brake light  is activated even if you brake softly."),
        Help{"GetHelpTextVideoMode before 2.0", [](int l) { return GetHelpTextVideoMode(true, l); }, "0000000000000", 0, NONE,
             L"[Video Mode]\nYou can select the video mode to be either video mode or timelapse mode. Video mode records a standard video while timelapse mode records series of photos at timed intervals and makes it into a video."},
        Help{"GetHelpTextVideoMode from 2.0", [](int l) { return GetHelpTextVideoMode(false, l); }, "0000000000000", 0, NONE,
             L"[Video Mode]\nYou can select the video mode to be video mode, timelapse mode, or loop recording mode. Video mode records a normal video. Timelaspe mode records series of photos at timed intervals and makes it into a video. Loop recording mode constantly records videos at timed intervals, replacing old video files when memory is full."},
    };
    return helps;
}

// Counts non-overlapping occurrences by resuming each search just past the previous match; for
// example, "%s and %s" holds 2 of "%s".
int Count(const wstring& text, const wstring& part) {
    int count = 0;
    for (size_t at = text.find(part); at != wstring::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Language 0, -1, UI_LANG_COUNT and 1000 must all give the English text, so each getter maps any
// number outside the UI languages to English. That same string is the reference for the equality
// checks that follow.
TEST(SettingHelpTexts, EnglishForEnglishAndForEveryNumberThatIsNoLanguage) {
    // Catches a getter dropping out of AllHelpTexts, which the loop alone would let pass.
    ASSERT_EQ(80u, AllHelpTexts().size());
    for (const Help& help : AllHelpTexts())
        for (int language : {0, -1, UI_LANG_COUNT, 1000})
            EXPECT_EQ(wstring(help.english), help.text(language).str()) << help.name << " " << language;
}

// For each other language the text must equal the English exactly when that language is in
// englishIn. Every text, translated or not, must open with a bracketed title followed by a
// newline.
TEST(SettingHelpTexts, EachLanguageHasItsOwnTitledTextUnlessItShowsEnglish) {
    for (const Help& help : AllHelpTexts())
        for (int language = UI_LANG_FRENCH; language < UI_LANG_COUNT; ++language) {
            const wstring text = help.text(language).str();
            EXPECT_EQ(Contains(help.englishIn, language), text == help.english) << help.name << " " << language;
            // Checks only that "[" opens the text and that "]\n" appears somewhere; the words of
            // some titles are checked in SomeLanguagesKeepTheEnglishTitle.
            EXPECT_TRUE(text.starts_with(L"[") && text.find(L"]\n") != wstring::npos)
                << help.name << " " << language;
        }
}

// Passes each getter's UI_LANG_COUNT texts, English first, to the shared own-language check under
// the getter's name.
TEST(SettingHelpTexts, EveryRowIsWrittenInItsOwnLanguage) {
    for (const Help& help : AllHelpTexts()) {
        wstring rows[UI_LANG_COUNT];
        for (int language = 0; language < UI_LANG_COUNT; ++language) rows[language] = help.text(language).str();
        language_rows::ExpectRowsInTheirOwnLanguage(help.name, rows);
    }
}

// Checks each text three ways: its "%s" count matches the digit for its language, that count does
// not exceed what callers pass, and formatting with two "<NAME>" arguments uses up every
// specifier.
TEST(SettingHelpTexts, PlaceholdersAreThoseTheCallersFill) {
    const wstring argument = L"<NAME>";
    for (const Help& help : AllHelpTexts())
        for (int language = 0; language < UI_LANG_COUNT; ++language) {
            const wstring text = help.text(language).str();
            // The digit character is turned into a count. For GetHelpTextNavigationAppSupport,
            // "2222222222122" expects two in every language but Finnish, whose digit at index 10
            // is 1.
            const int expected = help.placeholders[language] - '0';
            EXPECT_EQ(expected, Count(text, L"%s")) << help.name << " " << language;
            // callerArguments is an upper bound: a text may use fewer arguments than its callers
            // pass, never more. GetHelpTextOverlayVolumeManagement holds none, though callers pass
            // two.
            EXPECT_LE(expected, help.callerArguments) << help.name << " " << language;
            CString shown;
            // Two arguments are always passed; as with printf, a text with fewer "%s" leaves the
            // rest unused, so one "%s" takes only the first.
            shown.Format(text.c_str(), argument.c_str(), argument.c_str());
            // No '%' may survive formatting, so a text may carry no other format specifier and no
            // "%%", which would print a lone '%'.
            EXPECT_EQ(wstring::npos, shown.str().find(L'%')) << help.name << " " << language;
            // The argument must appear once per "%s". With Radio Transmit Gain's two, the English
            // text reads "audio out from <NAME> to connected two-way radio" and later "connected
            // to <NAME>."
            EXPECT_EQ(expected, Count(shown.str(), argument)) << help.name << " " << language;
        }
}

// Some languages translate the body but keep the English title line. Read this list together with
// englishIn: SmartNaviSystem's western five keep only the title, its other seven languages show
// the whole English text, and so every language opens with "[Smart Navi System]\n".
TEST(SettingHelpTexts, SomeLanguagesKeepTheEnglishTitle) {
    // The twelve languages other than English.
    const std::vector<int> all = {UI_LANG_FRENCH, UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_JAPANESE,
                                  UI_LANG_KOREAN, UI_LANG_SPANISH, UI_LANG_DUTCH,  UI_LANG_RUSSIAN,
                                  UI_LANG_CHINESE, UI_LANG_FINNISH, UI_LANG_CZECH, UI_LANG_POLISH};
    const std::vector<int> westernFive = {UI_LANG_FRENCH, UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_SPANISH,
                                          UI_LANG_DUTCH};
    const struct {
        const char* name;
        std::function<CString(int)> text;
        const wchar_t* title;
        std::vector<int> languages;
    } kept[] = {
        {"PacketLossConcealment", GetHelpTextPacketLossConcealment, L"[Packet Loss Concealment]\n",
         {UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_FINNISH}},
        {"HighQualityA2dp", GetHelpTextHighQualityA2dp, L"[High Quality A2DP]\n", {UI_LANG_POLISH}},
        {"Sidetone", GetHelpTextSidetone, L"[Sidetone]\n", {UI_LANG_ITALIAN}},
        {"HdVoice", GetHelpTextHdVoice, L"[HD Voice]\n",
         {UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_KOREAN, UI_LANG_RUSSIAN, UI_LANG_CHINESE}},
        {"VoiceAssistant", GetHelpTextVoiceAssistant, L"[Voice Assistant]\n", {UI_LANG_FINNISH}},
        {"NoiseControl", GetHelpTextNoiseControl, L"[Quietra™]\n", all},
        {"IntercomMusicMix", GetHelpTextIntercomMusicMix, L"[Duoflow™]\n", all},
        {"IntercomMusicMixFmGps", GetHelpTextIntercomMusicMixFmGps, L"[Duoflow™]\n", all},
        {"IntercomMusicMixMusicOnly", GetHelpTextIntercomMusicMixMusicOnly, L"[Duoflow™]\n", all},
        {"OverlayFmGps", GetHelpTextOverlayFmGps, L"[Velmix™]\n", all},
        {"OverlayMusicGps", GetHelpTextOverlayMusicGps, L"[Velmix™]\n", all},
        {"AutoOnOff", GetHelpTextAutoOnOff, L"[Auto On-Off]\n", all},
        {"IntercomMusicMixBasic", GetHelpTextIntercomMusicMixBasic, L"[Duoflow]\n",
         {UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_SPANISH, UI_LANG_DUTCH}},
        {"SmartNaviSystem", GetHelpTextSmartNaviSystem, L"[Smart Navi System]\n", westernFive},
        {"AutoOff", GetHelpTextAutoOff, L"[AUTO OFF]\n",
         {UI_LANG_FRENCH, UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_SPANISH}},
        {"AutomaticPowerOff", GetHelpTextAutomaticPowerOff, L"[Automatic Power Off]\n", {UI_LANG_CHINESE}},
    };
    // Only the title, up to and including its newline, is compared, so a translated body still
    // passes.
    for (const auto& help : kept)
        for (int language : help.languages)
            EXPECT_TRUE(help.text(language).str().starts_with(help.title)) << help.name << " " << language;
}

// Returns the text after the first newline, the body without its title line. With no newline, find
// returns npos, and npos + 1 wraps to 0, so the whole text comes back.
wstring Explanation(const wstring& text) { return text.substr(text.find(L'\n') + 1); }

// Covers languages outside englishIn whose texts are not plain translations: a translated title
// over the English body, an English text other than the listed one, or an extra line.
TEST(SettingHelpTexts, NarrowRowSetsShowTheirGivenRows) {
    const wstring autoOffEnglish = GetHelpTextAutoOff(UI_LANG_ENGLISH).str();
    // Dutch AUTO OFF keeps the English body under its own title "[AUTO UIT]", matching the "AUTO
    // UIT" cell of g_strAutoOff. SimpleMode's Dutch text does the same under its own title.
    EXPECT_EQ(L"[AUTO UIT]\n" + Explanation(autoOffEnglish), GetHelpTextAutoOff(UI_LANG_DUTCH).str());
    const wstring simpleModeEnglish = GetHelpTextSimpleMode(UI_LANG_ENGLISH).str();
    EXPECT_EQ(L"[Vereenvoudigde gebruikersinterface]\n" + Explanation(simpleModeEnglish),
              GetHelpTextSimpleMode(UI_LANG_DUTCH).str());

    // These five languages show this English text rather than the English entry of
    // GetHelpTextAutoOnOff. That keeps them out of its englishIn, while Czech and Polish, which
    // show the entry itself, are listed.
    const wstring helmetSystemText =
        L"[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the QX71 system goes into “deep sleep” mode.";
    for (int language : {UI_LANG_JAPANESE, UI_LANG_KOREAN, UI_LANG_RUSSIAN, UI_LANG_CHINESE, UI_LANG_FINNISH})
        EXPECT_EQ(helmetSystemText, GetHelpTextAutoOnOff(language).str()) << language;

    // Korean, Japanese, Russian, Chinese and Finnish add a third line ending in "2"; Czech and
    // Polish show the English text and are not checked here.
    EXPECT_TRUE(GetHelpTextVoxSensitivityLevels(UI_LANG_KOREAN).str().ends_with(L"\n기본 설정: 2"));
    for (int language : {UI_LANG_JAPANESE, UI_LANG_RUSSIAN, UI_LANG_CHINESE, UI_LANG_FINNISH}) {
        const wstring text = GetHelpTextVoxSensitivityLevels(language).str();
        EXPECT_TRUE(Count(text, L"\n") == 2 && text.ends_with(L"2")) << language;
    }
    // The western five hold only one newline, the one ending the title, so their text is the title
    // plus a single body line.
    for (int language : {UI_LANG_FRENCH, UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_SPANISH, UI_LANG_DUTCH})
        EXPECT_EQ(1, Count(GetHelpTextVoxSensitivityLevels(language).str(), L"\n")) << language;

    // Chinese translates this body but still names the feature in English inside it.
    EXPECT_NE(wstring::npos, Explanation(GetHelpTextAutomaticPowerOff(UI_LANG_CHINESE).str()).find(L"Automatic Power Off"));
}

// Runs -1 through 13. Each text must already hold MAKER_SUPPORT_EMAIL in parentheses with no '%'
// left, so the getter fills in the address itself. The trailing newline must appear exactly where
// ClampUiLanguage gives English.
TEST(SettingHelpTexts, EnhancedDataRateComesFilledWithTheSupportAddress) {
    for (int language : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        const wstring text = GetHelpTextEnhancedDataRate(language).str();
        EXPECT_NE(wstring::npos, text.find(L"(" MAKER_SUPPORT_EMAIL L")")) << language;
        EXPECT_EQ(wstring::npos, text.find(L'%')) << language;
        EXPECT_EQ(ClampUiLanguage(language) == UI_LANG_ENGLISH, text.ends_with(L"\n")) << language;
    }
    // The full English text, trailing newline included, with the address joined in by literal
    // concatenation.
    EXPECT_EQ(L"[Enhanced Data Rate]\nIt is highly recommended to enable this option unless there are any Bluetooth "
              L"compatibility problems. If there are such problems, please contact technical support (" MAKER_SUPPORT_EMAIL
              L") to disable the EDR setting.\n",
              GetHelpTextEnhancedDataRate(UI_LANG_ENGLISH).str());
}

// The English forms are pinned through out-of-range languages, -1 and 13, as well as through
// UI_LANG_ENGLISH.
TEST(SettingHelpTexts, PageNotes) {
    EXPECT_EQ(L"If you use Krael Bluetooth onboard audio system (e.g. Krael T770XR/XRL), please disable this option.",
              GetEdrNoteText(-1).str());
    EXPECT_EQ(L"NOTE: Changes will be applied after device restarts.", GetRestartNoteText(13).str());
    EXPECT_EQ(L"seconds (3 ~ 60)", GetAudioChannelTimeoutRangeText(UI_LANG_ENGLISH).str());
    for (int language = UI_LANG_FRENCH; language < UI_LANG_COUNT; ++language) {
        // Every translation of the EDR note keeps the model name unchanged and must still differ
        // from the English note.
        EXPECT_NE(wstring::npos, GetEdrNoteText(language).str().find(L"Krael T770XR/XRL")) << language;
        EXPECT_NE(GetEdrNoteText(UI_LANG_ENGLISH).str(), GetEdrNoteText(language).str()) << language;
        EXPECT_NE(GetRestartNoteText(UI_LANG_ENGLISH).str(), GetRestartNoteText(language).str()) << language;
        // The range text is the language's own seconds word followed by " (3 ~ 60)", the same
        // suffix the English text uses.
        EXPECT_EQ(GetSecondsText(language).str() + L" (3 ~ 60)", GetAudioChannelTimeoutRangeText(language).str())
            << language;
    }
}

}  // namespace
