/*
 * Checks CDeviceRecord against its expected behaviour: a fresh record reads zero and empty, Assign
 * copies a source except for a few fields it keeps or leaves alone, the copy-with-defaults helpers
 * start from a source and then overwrite what the model's defaults name, and the small queries and
 * word-group comparisons give the expected numbers. FilledRecord gives each test a source whose
 * fields differ from a fresh record's. Its seed offsets let two filled records be told apart field
 * by field.
 */
#include <gtest/gtest.h>
#include <cstring>
#include "device/DeviceRecord.h"

namespace {

// A record with every field set to something that is not a start value.
CDeviceRecord FilledRecord(int seed)
{
    CDeviceRecord r;
    // Seeded fields read seed plus a fixed offset. With seed 0 the version is 3.4, type 2,
    // secondary 5; with seed 100 the manager version major is 101. The Assign tests compare
    // against these numbers.
    r.m_nManagerVersionMajor = seed + 1;
    r.m_nManagerVersionMinor = seed + 2;
    r.m_nModelCode = 0x5576;
    r.m_strBtAddress = L"0012A1B2C3D4";
    r.m_strHardwareVersion = L"HW-B";
    r.m_strDeviceName = L"Front rider";
    r.m_nVersionMajor = seed + 3;
    r.m_nVersionMinor = seed + 4;
    r.m_nVersionType = 2;
    r.m_nVersionSecondary = seed + 5;
    r.m_nVersionExtra = seed + 6;
    r.m_nLanguageVariant = 1;
    r.m_nDeviceInfo3 = seed + 7;
    r.m_nDeviceInfo4 = seed + 8;
    for (int i = 0; i < 5; ++i) {
        // The reported and second versions take seed+10 to seed+14 and seed+20 to seed+24. At seed
        // 0, m_secondVersion[3] is 23 and the fifth words are 14 and 24, nonzero values that show
        // whether Assign copied them.
        r.m_reportedVersion[i] = seed + 10 + i;
        r.m_secondVersion[i] = seed + 20 + i;
    }
    r.m_timeArchived = CTime(1700000000 + seed);
    r.m_bVoxPhone = r.m_bVoxIntercom = r.m_bEdr = r.m_bVoicePrompt = r.m_bPlc = 1;
    r.m_bHqA2dp = r.m_bMicBoost = r.m_bSidetone = r.m_bNoiseControl = r.m_bAutoGainControl = 1;
    r.m_nRadioTransmitGain = 17;
    r.m_nAudioChannelTimeout = 30 + seed;
    for (int i = 0; i < 10; ++i)
        r.m_basicSetting[i] = 0x1000 + seed + i;
    for (int i = 0; i < 4; ++i)
        r.m_cameraSetting[i] = 0x2000 + seed + i;
    r.m_voxSensitivity[0] = r.m_voxSensitivity[1] = 3 + seed;
    r.m_smartVolume[0] = r.m_smartVolume[1] = 2 + seed;
    r.m_bAudioBoost = r.m_bAutoStartRecording = r.m_bHdIntercom = r.m_bFmStationGuide = r.m_bHdVoice = 1;
    r.m_nAudioSourcePriority = 1;
    r.m_bIntercomMusicMix = 1;
    r.m_nBackgroundVolume = 7;
    // A single nonzero HID word, so a copy that carries it shows up in the Assign test.
    r.m_hidItem3F[7] = 5;
    r.m_bSmartNavi = r.m_bAutoOnOff = r.m_bFmRadio = r.m_bSmartphoneConnection = 1;
    r.m_nFmRegion = 4;
    r.m_nFmMagicCode = 0x66E9;
    r.m_nFmCurrentFrequency = 9870;
    r.m_nFmCurrentPreset = 3;
    for (int i = 0; i < 10; ++i)
        r.m_fmPreset[i] = 8800 + 20 * i + seed;
    r.m_bFmRds = 1;
    r.m_strSpeedDial[0] = L"112";
    r.m_strSpeedDial[1] = L"+4930#";
    r.m_strSpeedDial[2] = L"*99";
    return r;
}

TEST(DeviceRecord, StartsWithEveryFieldZeroAndEveryStringEmpty)
{
    CDeviceRecord r;
    EXPECT_EQ(0, r.m_nModelCode);
    EXPECT_EQ(0, r.m_nVersionMajor);
    EXPECT_EQ(0, r.m_timeArchived.GetTime());
    EXPECT_TRUE(r.m_strBtAddress.IsEmpty());
    EXPECT_TRUE(r.m_strHardwareVersion.IsEmpty());
    EXPECT_TRUE(r.m_strDeviceName.IsEmpty());
    for (const CString& number : r.m_strSpeedDial)
        EXPECT_TRUE(number.IsEmpty());

    // Every other field is plain data: constructed over garbage, it must still come out zero.
    alignas(CDeviceRecord) unsigned char storage[sizeof(CDeviceRecord)];
    // Filling the bytes with 0xA5 before placement new means any plain field the constructor does
    // not set reads back nonzero and fails its check.
    std::memset(storage, 0xA5, sizeof(storage));
    CDeviceRecord* placed = new (storage) CDeviceRecord;
    EXPECT_EQ(0, placed->m_nRadioTransmitGain);
    EXPECT_EQ(0u, placed->m_basicSetting[9]);
    EXPECT_EQ(0u, placed->m_cameraSetting[3]);
    EXPECT_EQ(0, placed->m_reportedVersion[4]);
    EXPECT_EQ(0, placed->m_secondVersion[0]);
    EXPECT_EQ(0, placed->m_hidItem3F[7]);
    EXPECT_EQ(0, placed->m_fmPreset[9]);
    EXPECT_EQ(0, placed->m_bFmRds);
    EXPECT_EQ(0, placed->m_nBackgroundVolume);
    EXPECT_EQ(0, placed->m_nVersionExtra);
    EXPECT_EQ(0, placed->GetFeatureMask());
    // Placement new needs the destructor called by hand so the record's members are destroyed; the
    // stack bytes themselves need no freeing.
    placed->~CDeviceRecord();
}

TEST(DeviceRecordAssign, AllCopiesVersionsButNeverHardwareVersionOrFifthWords)
{
    // The destination starts fresh with its own hardware version, so a zero or "HW-A" below means
    // the source value was not copied.
    CDeviceRecord src = FilledRecord(0);
    CDeviceRecord dst;
    dst.m_strHardwareVersion = L"HW-A";
    dst.Assign(src, TRUE);

    EXPECT_EQ(src.m_nVersionMajor, dst.m_nVersionMajor);
    EXPECT_EQ(src.m_nVersionMinor, dst.m_nVersionMinor);
    EXPECT_EQ(src.m_nVersionType, dst.m_nVersionType);
    EXPECT_EQ(src.m_nVersionSecondary, dst.m_nVersionSecondary);
    EXPECT_EQ(src.m_reportedVersion[3], dst.m_reportedVersion[3]);
    EXPECT_EQ(src.m_secondVersion[3], dst.m_secondVersion[3]);
    // The fifth words, m_nVersionExtra and m_hidItem3F[7] are 14, 24, 6 and 5 in the source; zero
    // means the destination kept its fresh value.
    EXPECT_EQ(0, dst.m_reportedVersion[4]);
    EXPECT_EQ(0, dst.m_secondVersion[4]);
    EXPECT_EQ(0, dst.m_nVersionExtra);
    EXPECT_EQ(0, dst.m_hidItem3F[7]);
    EXPECT_EQ(CString(L"HW-A"), dst.m_strHardwareVersion);

    // Everything else follows src.
    EXPECT_EQ(src.m_strBtAddress, dst.m_strBtAddress);
    EXPECT_EQ(src.m_timeArchived, dst.m_timeArchived);
    EXPECT_EQ(src.m_nLanguageVariant, dst.m_nLanguageVariant);
    EXPECT_EQ(src.m_nDeviceInfo4, dst.m_nDeviceInfo4);
    EXPECT_EQ(0, dst.CompareBasicSettings(&src));
    EXPECT_EQ(0, dst.CompareCameraSettings(&src));
    EXPECT_EQ(0, dst.CompareVoxSensitivityWords(&src));
    EXPECT_EQ(0, dst.CompareSmartVolumeWords(&src));
    EXPECT_EQ(src.GetFeatureMask(), dst.GetFeatureMask());
    EXPECT_EQ(src.m_nRadioTransmitGain, dst.m_nRadioTransmitGain);
    EXPECT_EQ(src.m_nAudioChannelTimeout, dst.m_nAudioChannelTimeout);
    EXPECT_EQ(src.m_bAutoStartRecording, dst.m_bAutoStartRecording);
    EXPECT_EQ(src.m_bSmartNavi, dst.m_bSmartNavi);
    EXPECT_EQ(src.m_bAutoOnOff, dst.m_bAutoOnOff);
    EXPECT_EQ(src.m_bFmRadio, dst.m_bFmRadio);
    EXPECT_EQ(src.m_bSmartphoneConnection, dst.m_bSmartphoneConnection);
    EXPECT_EQ(src.m_nBackgroundVolume, dst.m_nBackgroundVolume);
    EXPECT_EQ(src.m_nFmRegion, dst.m_nFmRegion);
    EXPECT_EQ(src.m_nFmMagicCode, dst.m_nFmMagicCode);
    EXPECT_EQ(src.m_nFmCurrentFrequency, dst.m_nFmCurrentFrequency);
    EXPECT_EQ(src.m_nFmCurrentPreset, dst.m_nFmCurrentPreset);
    EXPECT_EQ(src.m_fmPreset[9], dst.m_fmPreset[9]);
    EXPECT_EQ(src.m_bFmRds, dst.m_bFmRds);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(src.m_strSpeedDial[i], dst.m_strSpeedDial[i]);
}

TEST(DeviceRecordAssign, WithoutAllKeepsTheDestinationsVersions)
{
    // Destination and source are seeded 0 and 100. Each version below equals the seed-0 numbers
    // (3, 4, 2, 5, 10, 23), while fields taken from the source show 100 more, such as manager
    // version major 101.
    CDeviceRecord dst = FilledRecord(0);
    CDeviceRecord src = FilledRecord(100);
    src.m_strDeviceName = L"Pillion";
    dst.Assign(src, FALSE);

    EXPECT_EQ(3, dst.m_nVersionMajor);
    EXPECT_EQ(4, dst.m_nVersionMinor);
    EXPECT_EQ(2, dst.m_nVersionType);
    EXPECT_EQ(5, dst.m_nVersionSecondary);
    EXPECT_EQ(10, dst.m_reportedVersion[0]);
    EXPECT_EQ(23, dst.m_secondVersion[3]);

    EXPECT_EQ(101, dst.m_nManagerVersionMajor);
    EXPECT_EQ(CString(L"Pillion"), dst.m_strDeviceName);
    EXPECT_EQ(0, dst.CompareBasicSettings(&src));
    EXPECT_EQ(src.m_fmPreset[0], dst.m_fmPreset[0]);
    EXPECT_EQ(src.m_nAudioChannelTimeout, dst.m_nAudioChannelTimeout);
}

TEST(CopyWithDefaults, StartFromSourceAndOverwriteOnlyTheModelsDefaults)
{
    CDeviceRecord src = FilledRecord(0);
    src.m_nModelCode = 0x3150;   // defaults: B1 0x1C21 and the FM block
    src.m_nVersionMajor = 1;
    src.m_nVersionMinor = 0;

    CDeviceRecord factory;
    // The factory copy starts from src and then the model's defaults overwrite it. Basic word 0
    // becomes 0x1C21, the other basic words and the speed dial are cleared, and the FM magic code
    // changes from src's 0x66E9 to 0x56E9. Fields such as VOX phone and the secondary version keep
    // src's values.
    CopyWithFactoryDefaults(&factory, &src);
    EXPECT_EQ(0x1C21u, factory.m_basicSetting[0]);
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(0u, factory.m_basicSetting[i]) << i;
    EXPECT_EQ(src.m_bVoxPhone, factory.m_bVoxPhone);
    EXPECT_EQ(src.m_nVersionSecondary, factory.m_nVersionSecondary);
    EXPECT_EQ(0x56E9, factory.m_nFmMagicCode);
    EXPECT_TRUE(factory.m_strSpeedDial[1].IsEmpty());

    CDeviceRecord fm;
    // The FM copy clears region, presets and RDS but keeps src's magic code 0x66E9 and frequency
    // 9870, and copies the basic words unchanged.
    CopyWithFmDefaults(&fm, &src);
    EXPECT_EQ(0, fm.m_nFmRegion);
    EXPECT_EQ(0, fm.m_fmPreset[9]);
    EXPECT_EQ(0, fm.m_bFmRds);
    EXPECT_EQ(0x66E9, fm.m_nFmMagicCode);
    EXPECT_EQ(9870, fm.m_nFmCurrentFrequency);
    EXPECT_EQ(0, fm.CompareBasicSettings(&src));

    CDeviceRecord speedDial;
    // The speed-dial copy empties every number and leaves the rest, such as the basic words and
    // preset 2, as in src.
    CopyWithSpeedDialDefaults(&speedDial, &src);
    for (const CString& number : speedDial.m_strSpeedDial)
        EXPECT_TRUE(number.IsEmpty());
    EXPECT_EQ(0, speedDial.CompareBasicSettings(&src));
    EXPECT_EQ(src.m_fmPreset[2], speedDial.m_fmPreset[2]);
}

TEST(DeviceRecord, AutoStartRecordingBitOnlyForItsModel)
{
    CDeviceRecord r;
    r.m_nModelCode = 0x5576;
    // Only model 0x5576 reports the flag: 0 gives 0, any nonzero value such as 5 gives 1, and
    // model 0x5570 gives 0 even with the flag set.
    EXPECT_EQ(0, r.IsAutoStartRecordingOn());
    r.m_bAutoStartRecording = 5;
    EXPECT_EQ(1, r.IsAutoStartRecordingOn());
    r.m_nModelCode = 0x5570;
    EXPECT_EQ(0, r.IsAutoStartRecordingOn());
}

TEST(DeviceRecord, FmSmartphoneMask)
{
    CDeviceRecord r;
    // FM radio sets bit 0x100 and smartphone connection sets bit 0x200. A smartphone value of 2
    // still gives only 0x200, so any nonzero value counts as on.
    EXPECT_EQ(0, r.GetFmSmartphoneMask());
    r.m_bFmRadio = 1;
    EXPECT_EQ(0x100, r.GetFmSmartphoneMask());
    r.m_bSmartphoneConnection = 2;
    EXPECT_EQ(0x300, r.GetFmSmartphoneMask());
    r.m_bFmRadio = 0;
    EXPECT_EQ(0x200, r.GetFmSmartphoneMask());
}

TEST(DeviceRecord, WordGroupsCompareAtTheFirstDifference)
{
    CDeviceRecord a, b;
    EXPECT_EQ(0, a.CompareBasicSettings(&b));
    a.m_basicSetting[6] = 9;
    b.m_basicSetting[6] = 4;
    b.m_basicSetting[8] = 100;
    // The comparison stops at index 6, the first difference, and returns 9 - 4 = 5. The larger gap
    // at index 8 (0 against 100) is never reached, and swapping the operands gives -5.
    EXPECT_EQ(5, a.CompareBasicSettings(&b));
    EXPECT_EQ(-5, b.CompareBasicSettings(&a));

    a.m_cameraSetting[3] = 0;
    b.m_cameraSetting[3] = 1;
    // Camera word 3 compares 0 against 1, which gives -1.
    EXPECT_EQ(-1, a.CompareCameraSettings(&b));
    a.m_voxSensitivity[1] = 0x80000000u;
    // A top-bit difference is checked only for being nonzero, not for its sign.
    EXPECT_NE(0, a.CompareVoxSensitivityWords(&b));
    a.m_smartVolume[0] = 3;
    b.m_smartVolume[0] = 3;
    EXPECT_EQ(0, a.CompareSmartVolumeWords(&b));
}

} // namespace
