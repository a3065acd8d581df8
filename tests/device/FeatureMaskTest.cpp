/*
 * Checks how CDeviceRecord packs its feature flags into a 16-bit mask with GetFeatureMask, unpacks
 * a mask with ApplyModelFeatureBits, and decides with IsChanged whether an edited record differs
 * from the device's. The low bits follow fixed fields. From 0x0400 upward, the field behind each
 * bit depends on the model code and sometimes on the firmware version. The kGroupCases table
 * drives both the packing and the unpacking test, so one row change covers both directions.
 * Records come from Record, with only model and version set and everything else as the default
 * constructor leaves it.
 */
#include <gtest/gtest.h>
#include "device/DeviceRecord.h"

namespace {

using Change = void (*)(CDeviceRecord&);

// The mask tests rely on a default-constructed record contributing no bits, so the one field a
// case sets is the only source of the expected bit; the version defaults to 1.0.
CDeviceRecord Record(int model, int major = 1, int minor = 0)
{
    CDeviceRecord r;
    r.m_nModelCode = model;
    r.m_nVersionMajor = major;
    r.m_nVersionMinor = minor;
    return r;
}

// On 0x4D10 each listed field gives exactly one bit or none. m_bMicBoost = 5 still yields only
// 0x0040, so a field counts as on for any nonzero value and its value is never added in.
TEST(FeatureMask, CommonBitsFollowTheirFieldsPolarity)
{
    // set turns one field on; bit is the whole mask expected from that field alone, and 0 where
    // the field has no bit on this model.
    struct {
        Change set;
        WORD bit;
    } cases[] = {
        {[](CDeviceRecord& r) { r.m_bVoxPhone = 1; }, 0x0001},
        {[](CDeviceRecord& r) { r.m_bVoxIntercom = 1; }, 0x0002},
        {[](CDeviceRecord& r) { r.m_bEdr = 1; }, 0x0004},
        {[](CDeviceRecord& r) { r.m_bVoicePrompt = 1; }, 0x0008},
        {[](CDeviceRecord& r) { r.m_bPlc = 1; }, 0x0010},
        {[](CDeviceRecord& r) { r.m_bHqA2dp = 1; }, 0x0020},
        {[](CDeviceRecord& r) { r.m_bMicBoost = 5; }, 0x0040},
        {[](CDeviceRecord& r) { r.m_bSidetone = 1; }, 0x0100},
        {[](CDeviceRecord& r) { r.m_bNoiseControl = 1; }, 0x0200},
        {[](CDeviceRecord& r) { r.m_bAutoGainControl = 1; }, 0x0400},
        {[](CDeviceRecord& r) { r.m_bHdVoice = 1; }, 0x2000},
        {[](CDeviceRecord& r) { r.m_bAudioBoost = 1; }, 0},
        {[](CDeviceRecord& r) { r.m_bHdIntercom = 1; }, 0},
        {[](CDeviceRecord& r) { r.m_bFmStationGuide = 1; }, 0},
        {[](CDeviceRecord& r) { r.m_nAudioSourcePriority = 1; }, 0},
        {[](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; }, 0},
        {[](CDeviceRecord& r) { r.m_bSmartNavi = 1; }, 0},
    };
    // A zero baseline is needed, or a bit present by default would be blamed on each case's field.
    EXPECT_EQ(0, Record(0x4D10).GetFeatureMask());
    for (const auto& c : cases) {
        // A fresh record per case keeps the bits of earlier cases from piling up in the mask.
        CDeviceRecord r = Record(0x4D10);
        c.set(r);
        EXPECT_EQ(c.bit, r.GetFeatureMask());
    }
}

// One row gives a model and firmware version, the single field to turn on, and the mask that field
// alone should produce.
struct GroupCase {
    int model;
    int major, minor;
    Change set;
    WORD expected;
};

// These setters are shared by the table rows; each turns one field on with a nonzero value.
void AudioBoost(CDeviceRecord& r) { r.m_bAudioBoost = 1; }
void HdIntercom(CDeviceRecord& r) { r.m_bHdIntercom = 1; }
void FmGuide(CDeviceRecord& r) { r.m_bFmStationGuide = 1; }
void HdVoice(CDeviceRecord& r) { r.m_bHdVoice = 1; }
void SmartNavi(CDeviceRecord& r) { r.m_bSmartNavi = 1; }
void AutoOnOff(CDeviceRecord& r) { r.m_bAutoOnOff = 1; }
// Priority 2 still gives the 0x4000 bit that the all-flags test gets from priority 1, because only
// nonzero matters.
void SourcePriority(CDeviceRecord& r) { r.m_nAudioSourcePriority = 2; }
void MusicMix(CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; }

// The upper bits are shared between fields by model. 0x0400 is AudioBoost on 0x5410 and 0x5532 but
// nothing on 0x3030. 0x2000 is HdVoice on 0x5410 but SmartNavi on 0x6010, and 0x6038 moves
// SmartNavi to 0x4000. HdIntercom on 0x5510 only gets 0x0800 from version 1.1.
const GroupCase kGroupCases[] = {
    {0x5410, 1, 0, AudioBoost, 0x0400}, {0x5410, 1, 0, HdIntercom, 0x0800}, {0x5410, 1, 0, FmGuide, 0x1000},
    {0x5410, 1, 0, HdVoice, 0x2000},    {0x5410, 1, 0, SourcePriority, 0x4000}, {0x5410, 1, 0, MusicMix, 0x8000},
    {0x5410, 1, 0, SmartNavi, 0},       {0x5410, 1, 0, AutoOnOff, 0},
    {0x3030, 1, 0, AudioBoost, 0},      {0x3030, 1, 0, HdIntercom, 0},      {0x3030, 1, 0, FmGuide, 0x1000},
    {0x3030, 1, 0, SourcePriority, 0},  {0x3030, 1, 0, MusicMix, 0},
    {0x3300, 1, 0, AudioBoost, 0},      {0x3300, 1, 0, SourcePriority, 0x4000},
    {0x5532, 1, 0, AudioBoost, 0x0400}, {0x5532, 1, 0, SourcePriority, 0},
    {0x5510, 1, 0, HdIntercom, 0},      {0x5510, 1, 1, HdIntercom, 0x0800}, {0x5621, 2, 0, HdIntercom, 0x0800},
    {0x5536, 1, 0, HdIntercom, 0},      {0x5524, 1, 0, MusicMix, 0x8000},
    {0x6461, 1, 0, FmGuide, 0},         {0x6461, 1, 0, HdIntercom, 0x0800},
    {0x6010, 1, 0, SmartNavi, 0x2000},  {0x6010, 1, 0, HdVoice, 0},         {0x6010, 1, 0, MusicMix, 0},
    {0x6020, 1, 0, AudioBoost, 0},      {0x6020, 1, 0, HdIntercom, 0},      {0x6020, 1, 0, SmartNavi, 0x2000},
    {0x6030, 1, 0, AutoOnOff, 0x4000},  {0x6030, 1, 0, SmartNavi, 0x2000},  {0x6030, 1, 0, MusicMix, 0x8000},
    {0x6038, 1, 0, SmartNavi, 0x4000},  {0x6038, 1, 0, HdVoice, 0x2000},    {0x6038, 1, 0, FmGuide, 0x1000},
    {0x6320, 1, 0, HdIntercom, 0x0800}, {0x6320, 1, 0, AudioBoost, 0},
};

TEST(FeatureMask, ModelGroupsChooseTheUpperBits)
{
    for (const GroupCase& c : kGroupCases) {
        CDeviceRecord r = Record(c.model, c.major, c.minor);
        c.set(r);
        // The model is printed in hex because rows of different models otherwise fail with
        // identical messages.
        EXPECT_EQ(c.expected, r.GetFeatureMask()) << std::hex << c.model;
    }
}

// A mask read back from the device gives the flags that made it; a bit the
// model does not keep there gives nothing.
TEST(FeatureMask, TheUpperBitsComeBackAsTheirFlags)
{
    for (const GroupCase& c : kGroupCases) {
        // The trace names the model and expected mask for both checks below.
        SCOPED_TRACE(testing::Message() << std::hex << c.model << " " << c.expected);
        CDeviceRecord r = Record(c.model, c.major, c.minor);
        // The flag is set on a copy, so r starts with no flags and its mask can come only from
        // applying the copy's bits.
        CDeviceRecord set = r;
        c.set(set);
        r.ApplyModelFeatureBits(set.GetFeatureMask());
        // Rows that expect 0 also check that a bit the model ignores is never turned into a flag.
        EXPECT_EQ(c.expected, r.GetFeatureMask());
        // Applying 0 must turn the flag off again, so for these rows unpacking writes the model's
        // bits both ways and does not only set them.
        r.ApplyModelFeatureBits(0);
        EXPECT_EQ(0, r.GetFeatureMask());
    }
}

// 0xFF7F is every bit except 0x0080. The fixed fields give the low seven bits, and the remaining
// fields fill 0x0100 upward under the 0x5410 grouping. No field set here reaches 0x0080.
TEST(FeatureMask, BitSevenIsNeverSet)
{
    CDeviceRecord r = Record(0x5410);
    r.m_bVoxPhone = r.m_bVoxIntercom = r.m_bEdr = r.m_bVoicePrompt = r.m_bPlc = r.m_bHqA2dp = r.m_bMicBoost = 1;
    r.m_bSidetone = r.m_bNoiseControl = r.m_bAutoGainControl = r.m_bAudioBoost = r.m_bHdIntercom = 1;
    r.m_bFmStationGuide = r.m_bHdVoice = r.m_nAudioSourcePriority = r.m_bIntercomMusicMix = 1;
    EXPECT_EQ(0xFF7F, r.GetFeatureMask());
}

// full becomes IsChanged's second argument; change is applied to the edited copy only.
struct ChangeCase {
    const char* what;
    int model;
    int major, minor;
    BOOL full;
    Change change;
    BOOL expected;
};

TEST(IsChanged, ComparesWhatTheModelsPageCanChange)
{
    // Each row edits one thing and states whether IsChanged counts it for that model and version.
    // 0x6010 compares six FM presets, so preset 7 is ignored. Presets and region count only with
    // full TRUE. 0x3010 compares none of the mask, B1 or region. Some words count only from a
    // firmware version, such as B2 of 0x5570 from 1.4.
    const ChangeCase cases[] = {
        {"source priority outside the mask", 0x4D10, 5, 0, FALSE, [](CDeviceRecord& r) { r.m_nAudioSourcePriority = 1; }, FALSE},
        {"mask bit", 0x4D10, 5, 0, FALSE, [](CDeviceRecord& r) { r.m_bVoxPhone = 1; }, TRUE},
        {"source priority 1 to 2", 0x5410, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_nAudioSourcePriority = 1; }, FALSE},
        {"source priority 0 to 1", 0x5410, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_nAudioSourcePriority = 0; }, TRUE},
        {"HD intercom before 1.1", 0x5510, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_bHdIntercom = 1; }, FALSE},
        {"HD intercom from 1.1", 0x5510, 1, 1, FALSE, [](CDeviceRecord& r) { r.m_bHdIntercom = 1; }, TRUE},
        {"camera word", 0x5510, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_cameraSetting[3] = 1; }, TRUE},
        {"preset 7 of six", 0x6010, 1, 0, TRUE, [](CDeviceRecord& r) { r.m_fmPreset[6] = 9000; }, FALSE},
        {"preset 6 of six", 0x6010, 1, 0, TRUE, [](CDeviceRecord& r) { r.m_fmPreset[5] = 9000; }, TRUE},
        {"preset 6 without full", 0x6010, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_fmPreset[5] = 9000; }, FALSE},
        {"VOX phone of gain model", 0x5210, 1, 0, TRUE, [](CDeviceRecord& r) { r.m_bVoxPhone = 1; }, FALSE},
        {"channel timeout", 0x5210, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_nAudioChannelTimeout = 6; }, TRUE},
        {"transmit gain", 0x5210, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_nRadioTransmitGain = 17; }, TRUE},
        {"speed dial", 0x3050, 1, 0, TRUE, [](CDeviceRecord& r) { r.m_strSpeedDial[1] = L"5"; }, FALSE},
        {"unlisted model", 0x3010, 1, 0, TRUE, [](CDeviceRecord& r) { r.m_bVoxPhone = 1; r.m_basicSetting[0] = 1; r.m_nFmRegion = 2; }, FALSE},
        {"B word before 1.4", 0x5570, 1, 3, FALSE, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1; }, FALSE},
        {"B word from 1.4", 0x5570, 1, 4, FALSE, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1; }, TRUE},
        {"B word before 2.6", 0x5580, 2, 5, FALSE, [](CDeviceRecord& r) { r.m_basicSetting[0] = 1; }, FALSE},
        {"B word from 2.6", 0x5580, 2, 6, FALSE, [](CDeviceRecord& r) { r.m_basicSetting[0] = 1; }, TRUE},
        {"VOX word before 1.1", 0x5622, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_voxSensitivity[0] = 3; }, FALSE},
        {"VOX word from 1.1", 0x5622, 1, 1, FALSE, [](CDeviceRecord& r) { r.m_voxSensitivity[0] = 3; }, TRUE},
        {"smart volume", 0x5622, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_smartVolume[1] = 3; }, TRUE},
        {"VOX word of 5623 from 1.1", 0x5623, 1, 1, FALSE, [](CDeviceRecord& r) { r.m_voxSensitivity[1] = 3; }, TRUE},
        {"B2 alone", 0x6042, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_basicSetting[1] = 1; }, TRUE},
        {"B1 of the B2 model", 0x6042, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_basicSetting[0] = 1; }, FALSE},
        {"auto-start recording", 0x5576, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_bAutoStartRecording = 1; }, TRUE},
        {"FM radio function", 0x3136, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_bFmRadio = 1; }, TRUE},
        {"mask of a flag model", 0x3136, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_bVoxPhone = 1; }, FALSE},
        {"background volume", 0x6461, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_nBackgroundVolume = 3; }, TRUE},
        {"region without full", 0x3050, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_nFmRegion = 1; }, FALSE},
        {"region with full", 0x3050, 1, 0, TRUE, [](CDeviceRecord& r) { r.m_nFmRegion = 1; }, TRUE},
        {"marker with full", 0x3050, 1, 0, TRUE, [](CDeviceRecord& r) { r.m_nFmMagicCode = 0x66E9; }, TRUE},
        {"RDS with full", 0x2030, 1, 0, TRUE, [](CDeviceRecord& r) { r.m_bFmRds = 1; }, TRUE},
        {"preset 10 with full", 0x2030, 1, 0, TRUE, [](CDeviceRecord& r) { r.m_fmPreset[9] = 9000; }, TRUE},
        {"region of a model without FM", 0x5410, 1, 0, TRUE, [](CDeviceRecord& r) { r.m_nFmRegion = 1; }, FALSE},
        {"B word of the oldest code", 0x0068, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_basicSetting[9] = 1; }, TRUE},
        {"mask of the oldest code", 0x0068, 1, 0, FALSE, [](CDeviceRecord& r) { r.m_bVoxPhone = 1; }, FALSE},
    };
    for (const ChangeCase& c : cases) {
        CDeviceRecord device = Record(c.model, c.major, c.minor);
        // Nonzero baselines make the rows' values real changes. A priority of 2 against an edit of
        // 1 shows that two nonzero priorities compare equal, while 0 differs.
        device.m_nAudioSourcePriority = 2;
        device.m_nRadioTransmitGain = 15;
        device.m_nAudioChannelTimeout = 5;
        CDeviceRecord edit;
        // Assign with TRUE, followed by an unchanged IsChanged with TRUE, shows the copy covers
        // everything the fullest comparison reads. Any later difference therefore comes from the
        // row's change.
        edit.Assign(device, TRUE);
        EXPECT_FALSE(edit.IsChanged(device, TRUE)) << c.what;
        c.change(edit);
        // The row's own full flag decides this second comparison, so rows with FALSE show what
        // drops out without it.
        EXPECT_EQ(c.expected, edit.IsChanged(device, c.full)) << c.what;
    }
}

} // namespace
