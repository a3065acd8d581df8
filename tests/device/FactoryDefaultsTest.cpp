/*
 * Checks CopyWithFactoryDefaults, CopyWithFmDefaults and LoadDefaults against model codes and
 * firmware versions. DeviceState builds a record whose every setting is off its factory value, and
 * Defaults copies it into a fresh record with defaults applied. Each test then checks which fields
 * got a model- or firmware-specific value and which kept the device's value. Table-driven cases
 * place rows on both sides of each version threshold, so moving a threshold fails a specific row.
 */
#include <gtest/gtest.h>
#include "device/DeviceRecord.h"

namespace {

// A device whose every setting is off its factory value.
CDeviceRecord DeviceState(int model, int major = 1, int minor = 0, int type = 0, int secondary = 0)
{
    CDeviceRecord r;
    r.m_nModelCode = model;
    r.m_nVersionMajor = major;
    r.m_nVersionMinor = minor;
    r.m_nVersionType = type;
    r.m_nVersionSecondary = secondary;
    // Seven is neither 0 nor 1, so any flag still reading 7 after the defaults copy was carried
    // over from the device rather than reset.
    r.m_bVoxPhone = r.m_bVoxIntercom = r.m_bEdr = r.m_bVoicePrompt = r.m_bPlc = 7;
    r.m_bHqA2dp = r.m_bMicBoost = r.m_bSidetone = r.m_bNoiseControl = r.m_bAutoGainControl = 7;
    r.m_bAudioBoost = r.m_bHdIntercom = r.m_bFmStationGuide = r.m_bHdVoice = r.m_bIntercomMusicMix = 7;
    r.m_nAudioSourcePriority = 7;
    r.m_bAutoStartRecording = r.m_bSmartNavi = r.m_bAutoOnOff = r.m_bFmRadio = r.m_bSmartphoneConnection = 7;
    r.m_nRadioTransmitGain = 12;
    r.m_nAudioChannelTimeout = 40;
    r.m_nBackgroundVolume = 6;
    // The 0xFFFF fill makes any packed word that the defaults leave untouched stand out against
    // the expected values.
    for (DWORD& word : r.m_basicSetting)
        word = 0xFFFF;
    for (DWORD& word : r.m_cameraSetting)
        word = 0xFFFF;
    r.m_voxSensitivity[0] = r.m_voxSensitivity[1] = 5;
    r.m_smartVolume[0] = r.m_smartVolume[1] = 2;
    r.m_nFmRegion = 4;
    r.m_nFmMagicCode = 0x66E9;
    r.m_nFmCurrentFrequency = 9870;
    r.m_nFmCurrentPreset = 3;
    // Presets become 8800, 8820, … 8980, so preset i is 8800 + 20 * i;
    // SixPresetModelsKeepPresetsSevenToTen relies on this formula for indices 6 to 9.
    for (int i = 0; i < 10; ++i)
        r.m_fmPreset[i] = 8800 + 20 * i;
    r.m_bFmRds = 7;
    r.m_strSpeedDial[0] = L"112";
    r.m_strSpeedDial[2] = L"*99";
    return r;
}

// The device is the source and the fresh record is the target, so the result holds only what
// CopyWithFactoryDefaults writes or copies across.
CDeviceRecord Defaults(const CDeviceRecord& device)
{
    CDeviceRecord defaults;
    CopyWithFactoryDefaults(&defaults, &device);
    return defaults;
}

// Baseline reset that the unknown-model path produces: all basic and camera words zero, both vox
// sensitivity words zero and every speed-dial number empty.
void ExpectPackedWordsCleared(const CDeviceRecord& r)
{
    for (DWORD word : r.m_basicSetting)
        EXPECT_EQ(0u, word);
    for (DWORD word : r.m_cameraSetting)
        EXPECT_EQ(0u, word);
    EXPECT_EQ(0u, r.m_voxSensitivity[0]);
    EXPECT_EQ(0u, r.m_voxSensitivity[1]);
    for (const CString& number : r.m_strSpeedDial)
        EXPECT_TRUE(number.IsEmpty());
}

// An unrecognised code and model 0 both reset only the baseline fields, while smart volume, flags,
// transmit gain and FM values keep the values DeviceState gave them.
TEST(FactoryDefaults, UnknownModelOnlyClearsWordsAndSpeedDial)
{
    for (int model : {0x1234, 0}) {
        CDeviceRecord device = DeviceState(model);
        CDeviceRecord r = Defaults(device);
        ExpectPackedWordsCleared(r);
        EXPECT_EQ(2u, r.m_smartVolume[0]);
        EXPECT_EQ(7, r.m_bVoxPhone);
        EXPECT_EQ(7, r.m_bEdr);
        EXPECT_EQ(12, r.m_nRadioTransmitGain);
        EXPECT_EQ(0x66E9, r.m_nFmMagicCode);
        EXPECT_EQ(8800, r.m_fmPreset[0]);
    }

    // What the main window does on the welcome page.
    CDeviceRecord main = DeviceState(0x4D10, 5, 0);
    // The record is coded 0x4D10 at 5.0, which through Defaults would set VoxPhone to 1, yet it
    // stays 7 here, so the zero arguments select the unknown-model path rather than the record's
    // own code.
    main.LoadDefaults(0, 0, 0);
    ExpectPackedWordsCleared(main);
    EXPECT_EQ(7, main.m_bVoxPhone);
}

// b3 and b4 are the expected values of basicSetting[2] and basicSetting[3] for that firmware.
struct VersionCase {
    int major, minor;
    int region;
    DWORD b3, b4;
};

TEST(FactoryDefaults, Model4210FollowsItsFirmware)
{
    // Rows bracket each threshold: for example 1.5 yields 0xEDA0 with region 1, while 1.6 yields
    // 0xED20 with region 2 and fourth word 2.
    const VersionCase cases[] = {
        {1, 0, 0, 0xEC00, 0}, {1, 1, 1, 0xEC00, 3}, {1, 2, 1, 0xED80, 3}, {1, 4, 1, 0xED80, 3},
        {1, 5, 1, 0xEDA0, 3}, {1, 6, 1, 0xED20, 2}, {2, 0, 1, 0xED20, 2},
    };
    for (const VersionCase& c : cases) {
        CDeviceRecord r = Defaults(DeviceState(0x4210, c.major, c.minor));
        EXPECT_EQ(5u, r.m_basicSetting[0]) << c.major << "." << c.minor;
        EXPECT_EQ(3u, r.m_basicSetting[1]);
        EXPECT_EQ(c.b3, r.m_basicSetting[2]) << c.major << "." << c.minor;
        EXPECT_EQ(c.b4, r.m_basicSetting[3]) << c.major << "." << c.minor;
        EXPECT_EQ(c.region, r.m_nFmRegion) << c.major << "." << c.minor;
        EXPECT_EQ(0x56E9, r.m_nFmMagicCode);
        EXPECT_EQ(0, r.m_nFmCurrentFrequency);
        EXPECT_EQ(0, r.m_fmPreset[9]);
        EXPECT_EQ(0, r.m_bFmRds);

        // The FM-only copy must choose the same region as the full defaults for every firmware
        // row.
        CDeviceRecord device = DeviceState(0x4210, c.major, c.minor), fm;
        CopyWithFmDefaults(&fm, &device);
        EXPECT_EQ(c.region, fm.m_nFmRegion) << c.major << "." << c.minor;
    }
    // A different model at 2.0 gets region 0 from the FM-only copy, so the 0x4210 regions are
    // specific to that model.
    CDeviceRecord otherDevice = DeviceState(0x4D15, 2, 0), other;
    CopyWithFmDefaults(&other, &otherDevice);
    EXPECT_EQ(0, other.m_nFmRegion);
}

struct FlagsCase {
    int major, minor;
    int voxPhone, voxIntercom, edr, plc, hqA2dp, micBoost, sidetone;
};

TEST(FactoryDefaults, Model4D10FlagsByFirmware)
{
    // Columns follow FlagsCase order, and 7 means the flag is not defaulted at that firmware; for
    // example, PLC is reset to 1 only at 4.0 and 4.1 and is kept again from 4.2.
    const FlagsCase cases[] = {
        {3, 9, 0, 0, 0, 7, 7, 7, 7},
        {4, 0, 1, 0, 0, 1, 7, 7, 7},
        {4, 1, 1, 0, 0, 1, 1, 1, 7},
        {4, 2, 1, 0, 0, 7, 1, 1, 7},
        {5, 0, 1, 0, 0, 7, 1, 1, 0},
    };
    // All three model codes must follow one shared firmware table.
    for (int model : {0x4D10, 0x4D30, 0x4D40}) {
        for (const FlagsCase& c : cases) {
            CDeviceRecord r = Defaults(DeviceState(model, c.major, c.minor));
            const int actual[] = {r.m_bVoxPhone, r.m_bVoxIntercom, r.m_bEdr, r.m_bPlc, r.m_bHqA2dp, r.m_bMicBoost, r.m_bSidetone};
            const int expected[] = {c.voxPhone, c.voxIntercom, c.edr, c.plc, c.hqA2dp, c.micBoost, c.sidetone};
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(expected[i], actual[i]) << std::hex << model << " " << c.major << "." << c.minor << " column " << i;
        }
    }
}

// version holds major, minor, type and secondary in the order DeviceState takes them.
struct BuildCase {
    int model;
    int version[4];
    int audioBoost;
    int hdIntercom;
};

TEST(FactoryDefaults, BuildThresholdsCompareTheFullVersion)
{
    const BuildCase cases[] = {
        {0x5520, {1, 0, 0, 0}, 0, 7},
        {0x5520, {1, 0, 1, 5}, 0, 7},
        {0x5520, {1, 0, 2, 0}, 0, 7},
        {0x5520, {1, 0, 2, 1}, 1, 7},
        {0x5520, {1, 1, 0, 0}, 1, 1},
        {0x5510, {1, 0, 2, 2}, 0, 7},
        {0x5510, {1, 0, 2, 3}, 1, 7},
        {0x5510, {2, 0, 0, 0}, 1, 1},
    };
    for (const BuildCase& c : cases) {
        CDeviceRecord r = Defaults(DeviceState(c.model, c.version[0], c.version[1], c.version[2], c.version[3]));
        EXPECT_EQ(c.audioBoost, r.m_bAudioBoost) << std::hex << c.model << std::dec << " " << c.version[2] << " " << c.version[3];
        EXPECT_EQ(c.hdIntercom, r.m_bHdIntercom) << std::hex << c.model << std::dec << " " << c.version[0] << "." << c.version[1];
    }
    CDeviceRecord camera = Defaults(DeviceState(0x5510, 2, 0));
    EXPECT_EQ(0x7C0u, camera.m_cameraSetting[0]);
    EXPECT_EQ(0x14u, camera.m_cameraSetting[2]);
    EXPECT_EQ(0u, camera.m_cameraSetting[1]);
}

// Only the first six presets are zeroed; index 6 keeps 8800 + 20 * 6 = 8920, up to 8980 at index
// 9.
TEST(FactoryDefaults, SixPresetModelsKeepPresetsSevenToTen)
{
    CDeviceRecord r = Defaults(DeviceState(0x6010));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(0, r.m_fmPreset[i]) << i;
    for (int i = 6; i < 10; ++i)
        EXPECT_EQ(8800 + 20 * i, r.m_fmPreset[i]) << i;
    EXPECT_EQ(1, r.m_bFmRds);
    EXPECT_EQ(0, r.m_nFmRegion);
    EXPECT_EQ(0x56E9, r.m_nFmMagicCode);
    EXPECT_EQ(0x68u, r.m_basicSetting[2]);
    EXPECT_EQ(2u, r.m_voxSensitivity[0]);
    EXPECT_EQ(0, r.m_bSmartNavi);
    EXPECT_EQ(7, r.m_bAutoOnOff);

    // A neighbouring model also sets auto on/off and gets a different third basic word.
    CDeviceRecord autoOnOff = Defaults(DeviceState(0x6028));
    EXPECT_EQ(1, autoOnOff.m_bAutoOnOff);
    EXPECT_EQ(0x6Bu, autoOnOff.m_basicSetting[2]);
}

TEST(FactoryDefaults, Model6806ChangesOnlyItsWordsRdsAndSpeedDial)
{
    CDeviceRecord device = DeviceState(0x6806);
    CDeviceRecord r = Defaults(device);
    EXPECT_EQ(3u, r.m_basicSetting[0]);
    EXPECT_EQ(0x2200u, r.m_basicSetting[1]);
    EXPECT_EQ(0u, r.m_basicSetting[2]);
    EXPECT_EQ(1, r.m_bFmRds);
    EXPECT_TRUE(r.m_strSpeedDial[0].IsEmpty());

    // The expected record starts from the device's values and patches only the fields defaults may
    // touch, so any other setting the defaults change fails the comparisons below.
    CDeviceRecord expected;
    expected.Assign(device, TRUE);
    for (int i = 0; i < 10; ++i)
        expected.m_basicSetting[i] = r.m_basicSetting[i];
    for (int i = 0; i < 4; ++i)
        expected.m_cameraSetting[i] = 0;
    expected.m_voxSensitivity[0] = expected.m_voxSensitivity[1] = 0;
    expected.m_bFmRds = 1;
    EXPECT_EQ(expected.GetFeatureMask(), r.GetFeatureMask());
    // With IsChanged false and equal feature masks, no tracked setting outside the patched ones
    // differs.
    EXPECT_FALSE(expected.IsChanged(r, TRUE));
    EXPECT_EQ(0, expected.CompareSmartVolumeWords(&r));
    EXPECT_EQ(expected.m_nFmRegion, r.m_nFmRegion);
    EXPECT_EQ(expected.m_nFmCurrentFrequency, r.m_nFmCurrentFrequency);
    EXPECT_EQ(expected.m_fmPreset[0], r.m_fmPreset[0]);
    EXPECT_EQ(expected.m_nRadioTransmitGain, r.m_nRadioTransmitGain);
    EXPECT_EQ(expected.m_bSmartNavi, r.m_bSmartNavi);
}

TEST(FactoryDefaults, OtherFieldsPerModel)
{
    // Each model below checks only the fields that its defaults set, one model at a time on a
    // reused record.
    CDeviceRecord r = Defaults(DeviceState(0x5210));
    EXPECT_EQ(15, r.m_nRadioTransmitGain);
    EXPECT_EQ(5, r.m_nAudioChannelTimeout);

    r = Defaults(DeviceState(0x5412));
    EXPECT_EQ(0u, r.m_smartVolume[0]);
    EXPECT_EQ(0u, r.m_smartVolume[1]);
    EXPECT_EQ(3u, r.m_voxSensitivity[0]);
    EXPECT_EQ(1, r.m_bFmRds);

    r = Defaults(DeviceState(0x3150));
    EXPECT_EQ(2u, r.m_smartVolume[0]);
    EXPECT_EQ(0x1C21u, r.m_basicSetting[0]);
    EXPECT_EQ(0u, r.m_basicSetting[1]);

    r = Defaults(DeviceState(0x5576));
    EXPECT_EQ(0, r.m_bAutoStartRecording);
    EXPECT_EQ(0, r.m_bAudioBoost);

    r = Defaults(DeviceState(0x6461));
    EXPECT_EQ(0, r.m_nBackgroundVolume);

    r = Defaults(DeviceState(0x3116));
    EXPECT_EQ(1, r.m_bFmRadio);
    EXPECT_EQ(1, r.m_bSmartphoneConnection);

    r = Defaults(DeviceState(0x5441));
    EXPECT_EQ(0x600u, r.m_basicSetting[1]);
    EXPECT_EQ(3, r.GetVoxSensitivityB2Bits9To11());

    // This model clears preset 10 and RDS but keeps region, magic code, current frequency and
    // station guide from the device.
    r = Defaults(DeviceState(0x3300));
    EXPECT_EQ(0, r.m_fmPreset[9]);
    EXPECT_EQ(0, r.m_bFmRds);
    EXPECT_EQ(4, r.m_nFmRegion);
    EXPECT_EQ(0x66E9, r.m_nFmMagicCode);
    EXPECT_EQ(9870, r.m_nFmCurrentFrequency);
    EXPECT_EQ(7, r.m_bFmStationGuide);

    // The first basic word for 0x3500 switches from 0 to 1 between firmware 2.1 and 2.2.
    r = Defaults(DeviceState(0x3500, 2, 1));
    EXPECT_EQ(0u, r.m_basicSetting[0]);
    r = Defaults(DeviceState(0x3500, 2, 2));
    EXPECT_EQ(1u, r.m_basicSetting[0]);
}

} // namespace
