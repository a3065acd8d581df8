/*
 * Checks the accessors that pack individual settings into CDeviceRecord's basic words B1 to B10
 * and camera words C1 to C4. Tables pair each getter or setter with its word and bit position, and
 * Word lets one loop reach either array. One-bit settings must touch only their bit. Multi-bit
 * settings map stored patterns to values and refuse some arguments by leaving the word as it was.
 * Language, video mode and unit-language results depend on the record's model, language variant or
 * firmware version, which each test sets before calling.
 */
#include <gtest/gtest.h>
#include "device/DeviceRecord.h"

namespace {

using Getter = int (CDeviceRecord::*)() const;
using Setter = void (CDeviceRecord::*)(int);

// Words 0..9 are B1..B10, 10..13 the camera words C1..C4.
DWORD& Word(CDeviceRecord& record, int word)
{
    // Indexes 10 to 13 map to m_cameraSetting[0..3], so kC1 = 10 is C1 and kC3 = 12 is C3.
    return word < 10 ? record.m_basicSetting[word] : record.m_cameraSetting[word - 10];
}

constexpr int kB1 = 0, kB2 = 1, kB3 = 2, kB4 = 3, kB5 = 4, kC1 = 10, kC3 = 12;

// One single-bit setting: its getter and setter as member pointers, the word index passed to Word,
// and the bit position.
struct BitCase {
    const char* name;
    Getter get;   // nullptr for the setter-only bits
    Setter set;
    int word;
    int bit;
};

// #setter turns the setter's name into the row's label for failure messages.
#define BIT(getter, setter, word, bit) {#setter, &CDeviceRecord::getter, &CDeviceRecord::setter, word, bit}

const BitCase kBits[] = {
    BIT(IsVoxPhoneEnabledB1, SetVoxPhoneEnabledB1, kB1, 0),
    BIT(IsVoicePromptEnabledB1, SetVoicePromptEnabledB1, kB1, 1),
    BIT(IsFmStationGuideEnabledB1, SetFmStationGuideEnabledB1, kB1, 3),
    BIT(IsOverlayVolumeManagementEnabledB1, SetOverlayVolumeManagementEnabledB1, kB1, 4),
    BIT(IsMeshReachOutEnabledB1, SetMeshReachOutEnabledB1, kB1, 5),
    BIT(IsAdaptiveLightEnabledB1, SetAdaptiveLightEnabledB1, kB1, 6),
    BIT(IsAudioBoostEnabledB1, SetAudioBoostEnabledB1, kB1, 7),
    BIT(IsAutoOnOffEnabledB1, SetAutoOnOffEnabledB1, kB1, 8),
    BIT(IsAutoPowerOffEnabledB1, SetAutoPowerOffEnabledB1, kB1, 9),
    BIT(IsSpeakerAccessoryEnabledB2, SetSpeakerAccessoryEnabledB2, kB2, 9),
    {"SetBasicSetting2Bit10", nullptr, &CDeviceRecord::SetBasicSetting2Bit10, kB2, 10},
    {"SetBasicSetting2Bit11", nullptr, &CDeviceRecord::SetBasicSetting2Bit11, kB2, 11},
    {"SetBasicSetting2Bit12", nullptr, &CDeviceRecord::SetBasicSetting2Bit12, kB2, 12},
    BIT(IsVoiceCommandEnabledB3, SetVoiceCommandEnabledB3, kB3, 0),
    BIT(IsFmStationGuideEnabledB3, SetFmStationGuideEnabledB3, kB3, 5),
    BIT(IsEightWayIntercomEnabledB3, SetEightWayIntercomEnabledB3, kB3, 6),
    BIT(IsAudioBoostEnabledB3, SetAudioBoostEnabledB3, kB3, 7),
    BIT(IsNoiseControlEnabledB3, SetNoiseControlEnabledB3, kB3, 8),
    BIT(IsNavigationAppSupportEnabledB3, SetNavigationAppSupportEnabledB3, kB3, 9),
    BIT(IsVoicePromptEnabledB3, SetVoicePromptEnabledB3, kB3, 10),
    BIT(IsIntercomMusicMixEnabledB3, SetIntercomMusicMixEnabledB3, kB3, 11),
    BIT(IsSidetoneEnabledB3, SetSidetoneEnabledB3, kB3, 12),
    BIT(IsHdIntercomEnabledB3, SetHdIntercomEnabledB3, kB3, 13),
    BIT(IsVoxPhoneEnabledB3, SetVoxPhoneEnabledB3, kB3, 15),
    BIT(IsSpeakerAccessoryEnabledB5, SetSpeakerAccessoryEnabledB5, kB5, 15),
    BIT(GetPhotoModeC1, SetPhotoModeC1, kC1, 0),
    BIT(GetTimelapseIntervalC1, SetTimelapseIntervalC1, kC1, 4),
    BIT(IsDateCaptionEnabledC1, SetDateCaptionEnabledC1, kC1, 5),
    BIT(IsSpeakerSoundRecordingEnabledC1, SetSpeakerSoundRecordingEnabledC1, kC1, 6),
    BIT(IsAutoCameraSleepEnabledC1, SetAutoCameraSleepEnabledC1, kC1, 7),
    BIT(IsRecordSourceMusicEnabledC1, SetRecordSourceMusicEnabledC1, kC1, 8),
    BIT(IsRecordSourceFmRadioEnabledC1, SetRecordSourceFmRadioEnabledC1, kC1, 9),
    BIT(IsRecordSourceIntercomEnabledC1, SetRecordSourceIntercomEnabledC1, kC1, 10),
    BIT(IsRecordSourcePhoneEnabledC1, SetRecordSourcePhoneEnabledC1, kC1, 11),
};

// Arguments 2, -1 and 256 must set the bit exactly as 1 would, so any nonzero value counts, even
// one whose low byte is 0. The 0xA5A50000 background has no bit below 16, where every listed bit
// lies, so a stray write to other bits shows up.
TEST(OneBitSettings, SetAndClearOnlyTheirBit)
{
    for (const BitCase& c : kBits) {
        const DWORD bit = 1u << c.bit;
        for (int on : {1, 2, -1, 256}) {
            CDeviceRecord record;
            Word(record, c.word) = 0xA5A50000u;
            (record.*c.set)(on);
            EXPECT_EQ(0xA5A50000u | bit, Word(record, c.word)) << c.name << " " << on;
            if (c.get) {
                // The getter reports 1, not the raw bit value.
                EXPECT_EQ(1, (record.*c.get)()) << c.name;
            }
        }
        CDeviceRecord record;
        // Starting from all ones, writing 0 must clear only this bit.
        Word(record, c.word) = 0xFFFFFFFFu;
        (record.*c.set)(0);
        EXPECT_EQ(~bit, Word(record, c.word)) << c.name;
        if (c.get) {
            EXPECT_EQ(0, (record.*c.get)()) << c.name;
        }
    }
}

struct ReadCase {
    const char* name;
    Getter get;
    int word;
    DWORD stored;
    int expected;
};

#define READ(getter, word, stored, expected) {#getter, &CDeviceRecord::getter, word, stored, expected}

// Getters map stored fields instead of returning them raw: 6 and 7 in B2 bits 0 to 2 both read 3.
// Fields a getter does not accept read 0; for example B2 bits 5 to 8 hold 4 for 0x80, which reads
// 4, but 5 for 0xA0, which reads 0. Bits outside the field are ignored, as in 0xFFFF0005.
// Whole-word getters return the word as an int, so all ones reads -1.
TEST(MultiBitSettings, ReadPatternsThroughTheirMapping)
{
    const ReadCase cases[] = {
        READ(GetBasicSetting1, kB1, 0x12345678u, 0x12345678),
        READ(GetBasicSetting4, kB4, 0xFFFFFFFFu, -1),
        READ(GetVoxSensitivityB2Bits0To2, kB2, 6, 3),
        READ(GetVoxSensitivityB2Bits0To2, kB2, 7, 3),
        READ(GetVoxSensitivityB2Bits0To2, kB2, 0xFFFF0005u, 5),
        READ(GetTwoLanguageChoiceB2, kB2, 0x1E, 1),
        READ(GetTwoLanguageChoiceB2, kB2, 15, 0),
        READ(GetSmartVolumeB2Bits3To5, kB2, 0x10, 2),
        READ(GetSmartVolumeB2Bits3To5, kB2, 0x20, 3),
        READ(GetEqualizerB2Bits4To6, kB2, 0x50, 5),
        READ(GetEqualizerB2Bits4To6, kB2, 0x60, 3),
        READ(GetUnitLanguageB2Bits4To7, kB2, 0xA0, 10),
        READ(GetUnitLanguageB2Bits4To7, kB2, 0xB0, 0),
        READ(GetEqualizerB2Bits4To7, kB2, 0xF0, 15),
        READ(GetEqualizerB2Bits5To8, kB2, 0x80, 4),
        READ(GetEqualizerB2Bits5To8, kB2, 0xA0, 0),
        READ(GetEqualizerB2Bits5To8, kB2, 0x120, 0),
        READ(GetIntercomOverlaySensitivityB2Bits7To9, kB2, 0x280, 5),
        READ(GetIntercomOverlaySensitivityB2Bits7To9, kB2, 0x380, 3),
        READ(GetVoxSensitivityB2Bits8To11, kB2, 0xF00, 15),
        READ(GetVoxSensitivityB2Bits9To11, kB2, 0xA00, 5),
        READ(GetVoxSensitivityB2Bits9To11, kB2, 0xC00, 3),
        READ(GetIntercomOverlaySensitivityB2Bits11To13, kB2, 0x3000, 3),
        READ(GetIntercomOverlaySensitivityB2Bits12To15, kB2, 0xF000, 15),
        READ(GetEssConfigurationB3, kB3, 0xF, 3),
        READ(GetSmartVolumeB3Bits1To4, kB3, 0x6, 3),
        READ(GetSmartVolumeB3Bits1To4, kB3, 0x8, 0),
        READ(GetSmartVolumeB3Bits1To4, kB3, 0x12, 0),
        READ(GetEssSensitivityB3, kB3, 0x0, 2),
        READ(GetEssSensitivityB3, kB3, 0x4, 1),
        READ(GetEssSensitivityB3, kB3, 0x8, 2),
        READ(GetEssSensitivityB3, kB3, 0xC, 3),
        READ(GetHeadsetLanguageB3, kB3, 0xABCD1234u, 0x1234),
        READ(GetTwoLanguageChoiceB3, kB3, 0x10007, 1),
        READ(GetTwoLanguageChoiceB3, kB3, 0x8, 0),
        READ(GetChannelB4Bits6To9, kB4, 0x240, 9),
        READ(GetChannelB4Bits6To9, kB4, 0x280, 0),
        READ(GetEqualizerB4Bits11To13, kB4, 0x2000, 4),
        READ(GetEqualizerB4Bits11To13, kB4, 0x2800, 0),
        READ(GetEqualizerB4Bits11To14, kB4, 0x1800, 3),
        READ(GetEqualizerB4Bits11To14, kB4, 0x4000, 0),
        READ(GetSpeakerTypeB4Bits14To15, kB4, 0xC000, 3),
        READ(GetSpeakerTypeB5Bits0To3, kB5, 0x9, 9),
        READ(GetPartnerMicB5Bits4To7, kB5, 0x80, 8),
        READ(GetSpeakerTypeB5Bits10To11, kB5, 0xC00, 3),
        READ(GetEqualizerB5Bits12To14, kB5, 0x4000, 4),
        READ(GetEqualizerB5Bits12To14, kB5, 0x5000, 0),
        READ(GetVideoResolutionC1, kC1, 0x8, 2),
        READ(GetVideoResolutionC1, kC1, 0xC, 0),
        READ(GetVideoTaggingIntervalC3, kC3, 0x3, 0),
        READ(GetLoopRecordingIntervalC3, kC3, 0x8, 2),
        READ(GetVideoMicGainC3, kC3, 0x10, 1),
        READ(GetVideoMicGainC3, kC3, 0x30, 0),
    };
    for (const ReadCase& c : cases) {
        CDeviceRecord record;
        Word(record, c.word) = c.stored;
        EXPECT_EQ(c.expected, (record.*c.get)()) << c.name << " of " << std::hex << c.stored;
    }
}

struct WriteCase {
    const char* name;
    Setter set;
    int word;
    DWORD before;
    int argument;
    DWORD after;
};

#define WRITE(setter, word, before, argument, after) {#setter, &CDeviceRecord::setter, word, before, argument, after}

// Setters clear their field and store the mapped value; 5 into bits 0 to 2 of 0xFFFF gives 0xFFF8
// | 5 = 0xFFFD. A refused argument leaves the word as it was, such as 6 into those bits or 0 into
// B4 bits 6 to 9. Some setters mask instead: 17 into B2 bits 4 to 7 stores 17 & 0xF = 1. Others
// map, so 4 into B5 bits 0 to 3 stores 12.
TEST(MultiBitSettings, WriteAcceptedValuesAndIgnoreOthers)
{
    const WriteCase cases[] = {
        WRITE(SetBasicSetting2, kB2, 0, -1, 0xFFFFFFFFu),
        WRITE(SetVoxSensitivityB2Bits0To2, kB2, 0xFFFF, 5, 0xFFFD),
        WRITE(SetVoxSensitivityB2Bits0To2, kB2, 0x2, 6, 0x2),
        WRITE(SetTwoLanguageChoiceB2, kB2, 0xF0, 1, 0xFE),
        WRITE(SetTwoLanguageChoiceB2, kB2, 0xFE, 2, 0xF0),
        WRITE(SetTwoLanguageChoiceB2, kB2, 0xFE, 0, 0xF0),
        WRITE(SetSmartVolumeB2Bits3To5, kB2, 0x20, 3, 0x18),
        WRITE(SetSmartVolumeB2Bits3To5, kB2, 0x20, 4, 0x20),
        WRITE(SetEqualizerB2Bits4To6, kB2, 0, 5, 0x50),
        WRITE(SetEqualizerB2Bits4To6, kB2, 0, 6, 0),
        WRITE(SetUnitLanguageB2Bits4To7, kB2, 0, 10, 0xA0),
        WRITE(SetUnitLanguageB2Bits4To7, kB2, 0, 11, 0),
        WRITE(SetEqualizerB2Bits4To7, kB2, 0, 17, 0x10),
        WRITE(SetEqualizerB2Bits5To8, kB2, 0x1E0, 4, 0x80),
        WRITE(SetEqualizerB2Bits5To8, kB2, 0x1E0, 5, 0x1E0),
        WRITE(SetIntercomOverlaySensitivityB2Bits7To9, kB2, 0, 5, 0x280),
        WRITE(SetIntercomOverlaySensitivityB2Bits7To9, kB2, 0, -1, 0),
        WRITE(SetVoxSensitivityB2Bits8To11, kB2, 0, 0x1F, 0xF00),
        WRITE(SetVoxSensitivityB2Bits9To11, kB2, 0, 3, 0x600),
        WRITE(SetVoxSensitivityB2Bits9To11, kB2, 0, 6, 0),
        WRITE(SetIntercomOverlaySensitivityB2Bits11To13, kB2, 0x3800, 1, 0x0800),
        WRITE(SetIntercomOverlaySensitivityB2Bits12To15, kB2, 0, 0x12, 0x2000),
        WRITE(SetEssConfigurationB3, kB3, 0xC, 3, 0xF),
        WRITE(SetEssConfigurationB3, kB3, 0xF, 7, 0xC),
        WRITE(SetEssSensitivityB3, kB3, 0, 0, 0x8),
        WRITE(SetEssSensitivityB3, kB3, 0xC, 2, 0x8),
        WRITE(SetEssSensitivityB3, kB3, 0, 1, 0x4),
        WRITE(SetEssSensitivityB3, kB3, 0, 3, 0xC),
        WRITE(SetSmartVolumeB3Bits1To4, kB3, 0x1F, 2, 0x5),
        WRITE(SetSmartVolumeB3Bits1To4, kB3, 0x1F, 4, 0x1F),
        WRITE(SetHeadsetLanguageB3, kB3, 0xAB000000u, 0x12345, 0xAB002345u),
        WRITE(SetTwoLanguageChoiceB3, kB3, 0xABCD0000u, 1, 0xABCD0007u),
        WRITE(SetTwoLanguageChoiceB3, kB3, 0xABCD0007u, 3, 0xABCD0000u),
        WRITE(SetBasicSetting4, kB4, 0, 3, 3),
        WRITE(SetChannelB4Bits6To9, kB4, 0x240, 0, 0x240),
        WRITE(SetChannelB4Bits6To9, kB4, 0, 9, 0x240),
        WRITE(SetChannelB4Bits6To9, kB4, 0x40, 10, 0x40),
        WRITE(SetEqualizerB4Bits11To13, kB4, 0, 4, 0x2000),
        WRITE(SetEqualizerB4Bits11To13, kB4, 0, 5, 0),
        WRITE(SetEqualizerB4Bits11To14, kB4, 0x4000, 3, 0x1800),
        WRITE(SetSpeakerTypeB4Bits14To15, kB4, 0, 3, 0xC000),
        WRITE(SetSpeakerTypeB4Bits14To15, kB4, 0, 4, 0),
        WRITE(SetSpeakerTypeB5Bits0To3, kB5, 0, 4, 12),
        WRITE(SetSpeakerTypeB5Bits0To3, kB5, 0x3, 5, 0x3),
        WRITE(SetSpeakerTypeB5Bits0To3, kB5, 0x3, -9, 0x3),
        WRITE(SetPartnerMicB5Bits4To7, kB5, 0xF0F, 1, 0xF9F),
        WRITE(SetPartnerMicB5Bits4To7, kB5, 0, 0, 0x80),
        WRITE(SetPartnerMicB5Bits4To7, kB5, 0x90, 5, 0x90),
        WRITE(SetPartnerMicB5Bits4To7, kB5, 0x90, -8, 0),
        WRITE(SetSpeakerTypeB5Bits10To11, kB5, 0, 2, 0x800),
        WRITE(SetEqualizerB5Bits12To14, kB5, 0, 4, 0x4000),
        WRITE(SetEqualizerB5Bits12To14, kB5, 0, 5, 0),
        WRITE(SetVideoResolutionC1, kC1, 0xF, 1, 0x7),
        WRITE(SetVideoResolutionC1, kC1, 0xF, 3, 0xF),
        WRITE(SetVideoTaggingIntervalC3, kC3, 0, 2, 0x2),
        WRITE(SetLoopRecordingIntervalC3, kC3, 0, 1, 0x4),
        WRITE(SetVideoMicGainC3, kC3, 0, 2, 0x20),
        WRITE(SetVideoMicGainC3, kC3, 0, 3, 0),
    };
    for (const WriteCase& c : cases) {
        CDeviceRecord record;
        Word(record, c.word) = c.before;
        (record.*c.set)(c.argument);
        EXPECT_EQ(c.after, Word(record, c.word)) << c.name << "(" << c.argument << ") on " << std::hex << c.before;
    }
}

struct LanguageCase {
    int model;
    int variant;
    Getter get;
    Setter set;
    int word;
    DWORD stored;
    int read;
    int argument;
    DWORD storedAfterWrite;   // unchanged when the argument is refused
};

// On 0x3310 with variant 0, stored codes above 5 read one lower: stored 6 reads 5, writing 6
// stores 7, and 12 is refused. With variant 1, codes are read and written as stored. A stored code
// with no value, such as 14 in B2 on 0x3340, reads 0.
TEST(LanguageSettings, SkipTheMissingLanguagePerModel)
{
    const Getter b2 = &CDeviceRecord::GetLanguageB2Bits0To3, b3 = &CDeviceRecord::GetLanguageB3Bits0To3,
                 b4 = &CDeviceRecord::GetLanguageB4Bits0To3;
    const Setter s2 = &CDeviceRecord::SetLanguageB2Bits0To3, s3 = &CDeviceRecord::SetLanguageB3Bits0To3,
                 s4 = &CDeviceRecord::SetLanguageB4Bits0To3;
    const LanguageCase cases[] = {
        {0x3310, 0, b4, s4, kB4, 6, 5, 6, 7},
        {0x3310, 0, b4, s4, kB4, 5, 5, 5, 5},
        {0x3310, 0, b4, s4, kB4, 15, 14, 11, 12},
        {0x3310, 0, b4, s4, kB4, 3, 3, 12, 3},
        {0x3310, 1, b4, s4, kB4, 6, 6, 11, 11},
        {0x3310, 1, b4, s4, kB4, 6, 6, 13, 6},
        {0x3170, 0, b4, s4, kB4, 11, 9, 9, 11},
        {0x321D, 1, b4, s4, kB4, 12, 10, 10, 12},
        {0x3217, 0, b4, s4, kB4, 10, 10, 11, 11},
        {0x3217, 0, b4, s4, kB4, 10, 10, 13, 10},
        {0x3110, 0, b4, s4, kB4, 15, 15, 12, 12},
        {0x3340, 0, b2, s2, kB2, 13, 12, 12, 13},
        {0x3340, 0, b2, s2, kB2, 14, 0, 13, 14},
        {0x3340, 1, b2, s2, kB2, 13, 13, 13, 13},
        {0x3310, 0, b2, s2, kB2, 7, 7, 14, 7},
        {0x3420, 0, b3, s3, kB3, 12, 11, 11, 12},
        {0x3420, 0, b3, s3, kB3, 13, 0, 12, 13},
        {0x5553, 0, b3, s3, kB3, 12, 12, 12, 12},
        {0x5553, 0, b3, s3, kB3, 15, 0, -1, 15},
    };
    // Model and variant are set before the getter runs, because the mapping depends on both.
    for (const LanguageCase& c : cases) {
        CDeviceRecord record;
        record.m_nModelCode = c.model;
        record.m_nLanguageVariant = c.variant;
        // The 0xF0 above the four language bits must survive every write.
        Word(record, c.word) = 0xF0 | c.stored;
        EXPECT_EQ(c.read, (record.*c.get)()) << std::hex << c.model << " stored " << c.stored;
        (record.*c.set)(c.argument);
        EXPECT_EQ(0xF0 | c.storedAfterWrite, Word(record, c.word)) << std::hex << c.model << " write " << c.argument;
    }
}

// With FALSE, the unit language skips code 6: writing 6 stores 7, and a stored 7 reads back as 6.
// With TRUE, the stored code is read and written as is. Every write keeps the high half of B3,
// 0x0001 here.
TEST(LanguageSettings, UnitLanguageSkipsSixUnlessRaw)
{
    CDeviceRecord record;
    record.m_basicSetting[2] = 0x00010000;
    record.SetUnitLanguageB3(6, FALSE);
    EXPECT_EQ(0x00010007u, record.m_basicSetting[2]);
    EXPECT_EQ(6, record.GetUnitLanguageB3(FALSE));
    EXPECT_EQ(7, record.GetUnitLanguageB3(TRUE));

    record.SetUnitLanguageB3(6, TRUE);
    EXPECT_EQ(0x00010006u, record.m_basicSetting[2]);
    EXPECT_EQ(6, record.GetUnitLanguageB3(FALSE));

    record.SetUnitLanguageB3(5, FALSE);
    EXPECT_EQ(5, record.GetUnitLanguageB3(FALSE));
    // Writing 0xFFFF leaves the low half at 0 instead of storing 0xFFFF.
    record.SetUnitLanguageB3(0xFFFF, FALSE);
    EXPECT_EQ(0x00010000u, record.m_basicSetting[2]);
    // The high half of the argument is no part of the language.
    record.SetUnitLanguageB3(0x00020005, FALSE);
    EXPECT_EQ(0x00010005u, record.m_basicSetting[2]);
    record.SetUnitLanguageB3(0x00020006, FALSE);
    EXPECT_EQ(0x00010007u, record.m_basicSetting[2]);
}

// Below 2.0 the video mode lives in C1 and C3 is left alone. From 2.0 it is read from bits 6 and 7
// of C3, where 0x80 reads 2 and 0xC0 reads 0, and writing 3 is refused.
TEST(CameraSettings, VideoModeMovedToC3WithFirmware2_0)
{
    CDeviceRecord record;
    record.m_nVersionMajor = 1;
    record.m_nVersionMinor = 9;
    record.m_cameraSetting[0] = 0x2;
    record.m_cameraSetting[2] = 0x80;
    EXPECT_EQ(1, record.GetVideoMode());
    record.SetVideoMode(0);
    EXPECT_EQ(0u, record.m_cameraSetting[0]);
    record.SetVideoMode(2);
    EXPECT_EQ(0x2u, record.m_cameraSetting[0]);
    EXPECT_EQ(0x80u, record.m_cameraSetting[2]);

    record.m_nVersionMajor = 2;
    record.m_nVersionMinor = 0;
    EXPECT_EQ(2, record.GetVideoMode());
    record.m_cameraSetting[2] = 0xC0;
    EXPECT_EQ(0, record.GetVideoMode());
    record.SetVideoMode(1);
    EXPECT_EQ(0x40u, record.m_cameraSetting[2]);
    EXPECT_EQ(0x2u, record.m_cameraSetting[0]);
    record.SetVideoMode(3);
    EXPECT_EQ(0x40u, record.m_cameraSetting[2]);
}

// 0xF0FF clears only bits 8 to 11 of C1, the four record-source bits, so every source reads as
// disabled until the phone bit 11 is set.
TEST(CameraSettings, RecordSourcesAllDisabledOnlyWhenNoneIsSet)
{
    CDeviceRecord record;
    record.m_cameraSetting[0] = 0xF0FF;
    EXPECT_TRUE(record.AreAllRecordSourcesDisabled());
    record.SetRecordSourcePhoneEnabledC1(TRUE);
    EXPECT_FALSE(record.AreAllRecordSourcesDisabled());
}

// The whole-word setters store the level unchanged: SetVoxSensitivityWord fills
// m_voxSensitivity[0] and leaves [1] at 0.
TEST(WholeWords, LevelsAreStoredAsGiven)
{
    CDeviceRecord record;
    record.SetVoxSensitivityWord(4);
    record.SetSmartVolumeWord(3);
    record.SetBackgroundVolume(9);
    EXPECT_EQ(4u, record.m_voxSensitivity[0]);
    EXPECT_EQ(0u, record.m_voxSensitivity[1]);
    EXPECT_EQ(3, record.GetSmartVolumeWord());
    EXPECT_EQ(4, record.GetVoxSensitivityWord());
    EXPECT_EQ(9, record.m_nBackgroundVolume);
}

} // namespace
