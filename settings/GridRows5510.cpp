// Grid rows of the 0x5510 camera unit: its audio and intercom settings, then
// its camera settings from the camera words C1 and C3.
#include "settings/GridRowCatalogue.h"
#include "settings/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using R = CDeviceRecord;

// The item texts of the camera list rows, in the order each list offers them.
constexpr TextFn kPhotoModes[] = {TableText<g_strSingleShot>, TableText<g_strBurstShot>};
constexpr TextFn kVideoModes[] = {TableText<g_strVideoMode>, TableText<g_strTimelapseMode>, TableText<g_strLoopRecordingMode>};
constexpr TextFn kResolutions[] = {TableText<g_str1080p30fps>, TableText<g_str720p60fps>, TableText<g_str720p30fps>};
constexpr TextFn kTimelapseIntervals[] = {TableText<g_str1Sec>, TableText<g_str10Secs>};
// Shared by the video tagging and loop recording rows, which offer the same three intervals.
constexpr TextFn kIntervals[] = {TableText<g_str1Min>, TableText<g_str3Mins>, TableText<g_str5Mins>};

// The first two video mode texts, for the kBelow20 list, whose video mode row has no loop
// recording item.
constexpr ItemList kVideoModes2{kVideoModes, 2};

// Reads the edit record, so the record sources grey and ungrey as the speaker recording box is
// clicked, once ShowRowsAsBuilt reapplies greying.
Greying GreyWithoutSpeakerRecording(const GridContext& c) { return DisabledWhen(!c.edit.IsSpeakerSoundRecordingEnabledC1()); }

// The record sources belong to the speaker-recording row above them: they
// have no help cell of their own.
constexpr RowDescription RecordSource(TextFn name, SettingAccess setting)
{
    // Each record source is a plain check row, greyed while speaker sound recording is off in C1.
    RowDescription row = Check(name, setting, Sense::EnableWhenSet, GreyWithoutSpeakerRecording);
    // Cleared so that AddHelpCells puts no help button in this row's first column.
    row.helpCell = false;
    return row;
}

constexpr RowDescription kPhotoMode = List(TableText<g_strPhotoMode>, Items(kPhotoModes),
                                           Accessor<&R::GetPhotoModeC1, &R::SetPhotoModeC1>, IndexTransform::Value);
// One accessor serves both video mode rows, so the two-item and three-item lists read and write
// the same setting.
constexpr SettingAccess kVideoModeAccess = Accessor<&R::GetVideoMode, &R::SetVideoMode>;
constexpr RowDescription kVideoMode2 = List(TableText<g_strVideoMode>, kVideoModes2, kVideoModeAccess, IndexTransform::Value);
constexpr RowDescription kVideoMode3 = List(TableText<g_strVideoMode>, Items(kVideoModes), kVideoModeAccess, IndexTransform::Value);
constexpr RowDescription kResolution = List(TableText<g_strVideoResolution>, Items(kResolutions),
                                            Accessor<&R::GetVideoResolutionC1, &R::SetVideoResolutionC1>, IndexTransform::Value);
constexpr RowDescription kTimelapse = List(TableText<g_strTimelapseInterval>, Items(kTimelapseIntervals),
                                           Accessor<&R::GetTimelapseIntervalC1, &R::SetTimelapseIntervalC1>, IndexTransform::Value);
constexpr RowDescription kTagging = List(TableText<g_strVideoTaggingInterval>, Items(kIntervals),
                                         Accessor<&R::GetVideoTaggingIntervalC3, &R::SetVideoTaggingIntervalC3>, IndexTransform::Value);
constexpr RowDescription kLoop = List(TableText<g_strLoopRecordingInterval>, Items(kIntervals),
                                      Accessor<&R::GetLoopRecordingIntervalC3, &R::SetLoopRecordingIntervalC3>, IndexTransform::Value);
constexpr RowDescription kMicGain = List(TableText<g_strVideoMicrophoneGain>, Items(kLowMediumHigh),
                                         Accessor<&R::GetVideoMicGainC3, &R::SetVideoMicGainC3>, IndexTransform::Value);
constexpr RowDescription kDateCaption = Check(TableText<g_strDateCaption>,
                                              Accessor<&R::IsDateCaptionEnabledC1, &R::SetDateCaptionEnabledC1>, Sense::EnableWhenSet);
constexpr RowDescription kSpeakerRecording =
    Check(TableText<g_strSpeakerSoundRecording>,
          Accessor<&R::IsSpeakerSoundRecordingEnabledC1, &R::SetSpeakerSoundRecordingEnabledC1>, Sense::EnableWhenSet);
constexpr RowDescription kSourceMusic = RecordSource(TableText<g_strRecordSourceMusic>,
                                                     Accessor<&R::IsRecordSourceMusicEnabledC1, &R::SetRecordSourceMusicEnabledC1>);
constexpr RowDescription kSourceFm = RecordSource(TableText<g_strRecordSourceFmRadio>,
                                                  Accessor<&R::IsRecordSourceFmRadioEnabledC1, &R::SetRecordSourceFmRadioEnabledC1>);
constexpr RowDescription kSourceIntercom =
    RecordSource(TableText<g_strRecordSourceIntercom>,
                 Accessor<&R::IsRecordSourceIntercomEnabledC1, &R::SetRecordSourceIntercomEnabledC1>);
constexpr RowDescription kSourcePhone = RecordSource(TableText<g_strRecordSourcePhone>,
                                                     Accessor<&R::IsRecordSourcePhoneEnabledC1, &R::SetRecordSourcePhoneEnabledC1>);
constexpr RowDescription kCameraSleep = Check(TableText<g_strAutoCameraSleep>,
                                              Accessor<&R::IsAutoCameraSleepEnabledC1, &R::SetAutoCameraSleepEnabledC1>, Sense::EnableWhenSet);

// Below 2.0: 18 rows, a two-item video mode list and no HD intercom, tagging, loop or mic gain
// rows. Here and in every later list, the record sources sit right after speaker recording, the
// row that greys them.
constexpr RowDescription kBelow20[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kVoicePromptFlag, kHighQualityA2dpFlag,
                                       kSidetoneFlag, kNoiseControlFlag, kPhotoMode, kVideoMode2, kResolution, kTimelapse,
                                       kDateCaption, kSpeakerRecording, kSourceMusic, kSourceFm, kSourceIntercom, kSourcePhone,
                                       kCameraSleep};
// From 2.0 to below 2.2: adds HD intercom, the three-item video mode list and the tagging, loop
// and mic gain rows, for 22 rows in all.
constexpr RowDescription kBelow22[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag, kVoicePromptFlag,
                                       kHighQualityA2dpFlag, kSidetoneFlag, kNoiseControlFlag, kPhotoMode, kVideoMode3,
                                       kResolution, kTimelapse, kTagging, kLoop, kMicGain, kDateCaption, kSpeakerRecording,
                                       kSourceMusic, kSourceFm, kSourceIntercom, kSourcePhone, kCameraSleep};
// From 2.2 to below 3.0: the same rows plus the FM station guide row, for 23 rows.
constexpr RowDescription kBelow30[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kHdIntercomFlag, kVoicePromptFlag,
                                       kFmStationGuideFlag, kHighQualityA2dpFlag, kSidetoneFlag, kNoiseControlFlag, kPhotoMode,
                                       kVideoMode3, kResolution, kTimelapse, kTagging, kLoop, kMicGain, kDateCaption,
                                       kSpeakerRecording, kSourceMusic, kSourceFm, kSourceIntercom, kSourcePhone, kCameraSleep};
// From 3.0: the High Quality A2DP row is dropped. Music mix, source priority and the HD voice and
// HD intercom rows that follow the mix are added, for 25 rows.
constexpr RowDescription kFrom30[] = {kAudioBoostFlag, kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority,
                                      kHdVoiceFlagByMix, kHdIntercomFlagByMix, kVoicePromptFlag, kFmStationGuideFlag,
                                      kSidetoneFlag, kNoiseControlFlag, kPhotoMode, kVideoMode3, kResolution, kTimelapse,
                                      kTagging, kLoop, kMicGain, kDateCaption, kSpeakerRecording, kSourceMusic, kSourceFm,
                                      kSourceIntercom, kSourcePhone, kCameraSleep};

}  // namespace

FamilyRows RowsOf5510Camera(const GridContext& c)
{
    if (c.model != 0x5510) return std::nullopt;
    // The thresholds run upward and the first one the firmware is below wins. For example, 2.1
    // fails the 2.0 test, passes the 2.2 one and gets kBelow22.
    if (c.device.CompareVersion(2, 0) < 0) return Rows(kBelow20);
    if (c.device.CompareVersion(2, 2) < 0) return Rows(kBelow22);
    if (c.device.CompareVersion(3, 0) < 0) return Rows(kBelow30);
    // 3.0 and any later firmware get kFrom30.
    return Rows(kFrom30);
}

}  // namespace settings
