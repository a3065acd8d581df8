// Grid rows of the 0x5510 camera unit: its audio and intercom settings, then
// its camera settings from the camera words C1 and C3.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using namespace DeviceSettingPageText;
using R = CDeviceRecord;

// The list rows below take their item texts from these arrays in order. kIntervals serves both the
// tagging and loop-recording rows.
constexpr TextFn kPhotoModes[] = {TableText<g_strSingleShot>, TableText<g_strBurstShot>};
constexpr TextFn kVideoModes[] = {TableText<g_strVideoMode>, TableText<g_strTimelapseMode>, TableText<g_strLoopRecordingMode>};
constexpr TextFn kResolutions[] = {TableText<g_str1080p30fps>, TableText<g_str720p60fps>, TableText<g_str720p30fps>};
constexpr TextFn kTimelapseIntervals[] = {TableText<g_str1Sec>, TableText<g_str10Secs>};
constexpr TextFn kIntervals[] = {TableText<g_str1Min>, TableText<g_str3Mins>, TableText<g_str5Mins>};

// Takes only the first two of kVideoModes, video and timelapse, leaving loop recording off for the
// first firmware.
constexpr ItemList kVideoModes2{kVideoModes, 2};

// The video-mode help names the modes the firmware has.
CString HelpTextTwoVideoModes(int uiLanguage) { return GetHelpTextVideoMode(true, uiLanguage); }
// A true argument asks GetHelpTextVideoMode for the two-mode text and false for the three-mode
// text. These wrappers fit it to the single-language signature HelpAsIs takes.
CString HelpTextThreeVideoModes(int uiLanguage) { return GetHelpTextVideoMode(false, uiLanguage); }

// Reads c.edit, the record being edited, so the source rows grey as soon as speaker recording is
// unchecked, before anything is written to the device.
Greying GreyWithoutSpeakerRecording(const GridContext& c) { return DisabledWhen(!c.edit.IsSpeakerSoundRecordingEnabledC1()); }

// Speaker sound recording never runs without a source: switched on with
// none, it takes music, FM radio and intercom; the last source switched off
// switches it off.
void SpeakerRecordingTakesDefaultSources(CDeviceRecord& edit, int)
{
    // Acts only when recording is on and no source is left. Switching recording on while some
    // source is still on, or switching it off, changes nothing. The phone source is never switched
    // on here.
    if (!edit.IsSpeakerSoundRecordingEnabledC1() || !edit.AreAllRecordSourcesDisabled()) return;
    edit.SetRecordSourceMusicEnabledC1(TRUE);
    edit.SetRecordSourceFmRadioEnabledC1(TRUE);
    edit.SetRecordSourceIntercomEnabledC1(TRUE);
}

// Attached to each record-source row. Once AreAllRecordSourcesDisabled reports no source left,
// speaker recording is cleared too. The int argument is not used.
void LastSourceOffStopsSpeakerRecording(CDeviceRecord& edit, int)
{
    if (edit.AreAllRecordSourcesDisabled()) edit.SetSpeakerSoundRecordingEnabledC1(FALSE);
}

// The record sources belong to the speaker-recording row above them: they
// have no help cell of their own, and a press where it would be refreshes
// the page.
constexpr RowDescription RecordSource(TextFn name, SettingAccess setting)
{
    // Each source row is a check greyed while speaker recording is off, with the last-source
    // effect added before the help-cell fields are overridden.
    RowDescription row =
        WithEffect(Check(name, setting, Sense::EnableWhenSet, GreyWithoutSpeakerRecording), LastSourceOffStopsSpeakerRecording);
    row.helpCell = false;
    row.helpPressRefreshes = true;
    return row;
}

// The photo mode is read and written through the C1 accessors.
constexpr RowDescription kPhotoMode = WithHelp(List(TableText<g_strPhotoMode>, Items(kPhotoModes),
                                                    Accessor<&R::GetPhotoModeC1, &R::SetPhotoModeC1>, IndexTransform::Value),
                                               HelpAsIs(GetHelpTextPhotoMode, 170));
// The video-mode accessor is shared by the two- and three-mode rows, so both lists store their
// index in the same setting.
constexpr SettingAccess kVideoModeAccess = Accessor<&R::GetVideoMode, &R::SetVideoMode>;
// The first firmware's two video modes take a lower help box.
constexpr RowDescription kVideoMode2 = WithHelp(List(TableText<g_strVideoMode>, kVideoModes2, kVideoModeAccess, IndexTransform::Value),
                                                HelpAsIs(HelpTextTwoVideoModes, 190));
constexpr RowDescription kVideoMode3 = WithHelp(
    List(TableText<g_strVideoMode>, Items(kVideoModes), kVideoModeAccess, IndexTransform::Value), HelpAsIs(HelpTextThreeVideoModes, 250));
// Resolution and timelapse interval both live in the C1 word, like photo mode.
constexpr RowDescription kResolution = WithHelp(List(TableText<g_strVideoResolution>, Items(kResolutions),
                                                     Accessor<&R::GetVideoResolutionC1, &R::SetVideoResolutionC1>, IndexTransform::Value),
                                                HelpAsIs(GetHelpTextVideoResolution, 160));
constexpr RowDescription kTimelapse = WithHelp(List(TableText<g_strTimelapseInterval>, Items(kTimelapseIntervals),
                                                    Accessor<&R::GetTimelapseIntervalC1, &R::SetTimelapseIntervalC1>, IndexTransform::Value),
                                               HelpAsIs(GetHelpTextTimelapseInterval, 160));
// Tagging, loop-recording interval and microphone gain come from the C3 word. Tagging and loop
// share the 1, 3 and 5 minute list.
constexpr RowDescription kTagging = WithHelp(List(TableText<g_strVideoTaggingInterval>, Items(kIntervals),
                                                  Accessor<&R::GetVideoTaggingIntervalC3, &R::SetVideoTaggingIntervalC3>, IndexTransform::Value),
                                             HelpAsIs(GetHelpTextVideoTaggingInterval, 160));
constexpr RowDescription kLoop = WithHelp(List(TableText<g_strLoopRecordingInterval>, Items(kIntervals),
                                               Accessor<&R::GetLoopRecordingIntervalC3, &R::SetLoopRecordingIntervalC3>, IndexTransform::Value),
                                          HelpAsIs(GetHelpTextLoopRecordingInterval, 160));
// kLowMediumHigh comes from the shared catalogue rather than this file.
constexpr RowDescription kMicGain = WithHelp(List(TableText<g_strVideoMicrophoneGain>, Items(kLowMediumHigh),
                                                  Accessor<&R::GetVideoMicGainC3, &R::SetVideoMicGainC3>, IndexTransform::Value),
                                             HelpAsIs(GetHelpTextVideoMicrophoneGain, 160));
constexpr RowDescription kDateCaption =
    WithHelp(Check(TableText<g_strDateCaption>, Accessor<&R::IsDateCaptionEnabledC1, &R::SetDateCaptionEnabledC1>, Sense::EnableWhenSet),
             HelpAsIs(GetHelpTextDateCaption, 170));
// Checking this row runs SpeakerRecordingTakesDefaultSources. Its help passes the row's own text
// as both names.
constexpr RowDescription kSpeakerRecording = WithEffect(
    WithHelp(Check(TableText<g_strSpeakerSoundRecording>,
                   Accessor<&R::IsSpeakerSoundRecordingEnabledC1, &R::SetSpeakerSoundRecordingEnabledC1>, Sense::EnableWhenSet),
             HelpNamed(GetHelpTextSpeakerSoundRecording, 190, TableText<g_strSpeakerSoundRecording>,
                       TableText<g_strSpeakerSoundRecording>)),
    SpeakerRecordingTakesDefaultSources);
// The four record-source rows all go through RecordSource, so each is greyed with speaker
// recording and can switch it off.
constexpr RowDescription kSourceMusic = RecordSource(TableText<g_strRecordSourceMusic>,
                                                     Accessor<&R::IsRecordSourceMusicEnabledC1, &R::SetRecordSourceMusicEnabledC1>);
constexpr RowDescription kSourceFm = RecordSource(TableText<g_strRecordSourceFmRadio>,
                                                  Accessor<&R::IsRecordSourceFmRadioEnabledC1, &R::SetRecordSourceFmRadioEnabledC1>);
constexpr RowDescription kSourceIntercom =
    RecordSource(TableText<g_strRecordSourceIntercom>,
                 Accessor<&R::IsRecordSourceIntercomEnabledC1, &R::SetRecordSourceIntercomEnabledC1>);
constexpr RowDescription kSourcePhone = RecordSource(TableText<g_strRecordSourcePhone>,
                                                     Accessor<&R::IsRecordSourcePhoneEnabledC1, &R::SetRecordSourcePhoneEnabledC1>);
// Auto camera sleep is a plain C1 check. Its help names itself twice, like speaker recording.
constexpr RowDescription kCameraSleep = WithHelp(
    Check(TableText<g_strAutoCameraSleep>, Accessor<&R::IsAutoCameraSleepEnabledC1, &R::SetAutoCameraSleepEnabledC1>,
          Sense::EnableWhenSet),
    HelpNamed(GetHelpTextAutoCameraSleep, 200, TableText<g_strAutoCameraSleep>, TableText<g_strAutoCameraSleep>));

// Before 2.0 there is no HD intercom, tagging, loop or microphone gain row, and video mode offers
// only two modes.
constexpr RowDescription kBelow20[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kVoicePromptFlag,
                                       kHighQualityA2dpFlag, kSidetoneFlag, kNoiseControlFlag, kPhotoMode, kVideoMode2,
                                       kResolution, kTimelapse, kDateCaption, kSpeakerRecording, kSourceMusic,
                                       kSourceFm, kSourceIntercom, kSourcePhone, kCameraSleep};
// From 2.0, HD intercom, three video modes, tagging, loop and microphone gain are added.
constexpr RowDescription kBelow22[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                       kVoicePromptFlag, kHighQualityA2dpFlag, kSidetoneFlag, kNoiseControlFlag,
                                       kPhotoMode, kVideoMode3, kResolution, kTimelapse, kTagging, kLoop, kMicGain,
                                       kDateCaption, kSpeakerRecording, kSourceMusic, kSourceFm, kSourceIntercom,
                                       kSourcePhone, kCameraSleep};
// From 2.2, the FM Station Guide row is added after voice prompt.
constexpr RowDescription kBelow30[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag,
                                       kVoicePromptFlag, kFmStationGuideFlag, kHighQualityA2dpFlag, kSidetoneFlag,
                                       kNoiseControlFlag, kPhotoMode, kVideoMode3, kResolution, kTimelapse, kTagging,
                                       kLoop, kMicGain, kDateCaption, kSpeakerRecording, kSourceMusic, kSourceFm,
                                       kSourceIntercom, kSourcePhone, kCameraSleep};
// From 3.0, the music-mix rows with source priority and HD by mix appear, and the high-quality
// A2DP row is dropped.
constexpr RowDescription kFrom30[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority,
                                      kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoicePromptFlag, kFmStationGuideFlag,
                                      kSidetoneFlag, kNoiseControlFlag, kPhotoMode, kVideoMode3, kResolution,
                                      kTimelapse, kTagging, kLoop, kMicGain, kDateCaption, kSpeakerRecording,
                                      kSourceMusic, kSourceFm, kSourceIntercom, kSourcePhone, kCameraSleep};

}  // namespace

// This family holds only 0x5510. No capA test is made, so the FM record source and FM Station
// Guide rows stay on every firmware.
FamilyRows RowsOf5510Camera(const GridContext& c)
{
    if (c.model != 0x5510) return std::nullopt;
    // For example, firmware 2.1 is not below 2.0 but is below 2.2, which gives kBelow22.
    if (c.device.CompareVersion(2, 0) < 0) return Rows(kBelow20);
    if (c.device.CompareVersion(2, 2) < 0) return Rows(kBelow22);
    if (c.device.CompareVersion(3, 0) < 0) return Rows(kBelow30);
    return Rows(kFrom30);
}

}  // namespace settings
