/*
 * Implements copying, comparison and the defaults-loading wrappers of the device record. Assign
 * copies identity and settings field by field, with the version groups only on request. The
 * CopyWith functions call Assign with all TRUE and then overwrite part of the copy with defaults
 * keyed by the source's model and version. The comparisons either scan the packed setting arrays
 * word by word or hand the numbers to the firmware-version helpers.
 */
#include "device/DeviceRecord.h"
#include "device/FirmwareVersion.h"
#include <algorithm>

// Copies only src[0] to src[count-1] and leaves the later elements of dst as they were; count must
// not exceed N.
template <typename T, size_t N>
static void CopyFirst(T (&dst)[N], const T (&src)[N], size_t count)
{
    std::copy(src, src + count, dst);
}

// Both arrays share N through the template, so a size mismatch fails to compile instead of
// overrunning.
template <typename T, size_t N>
static void CopyAll(T (&dst)[N], const T (&src)[N])
{
    std::copy(src, src + N, dst);
}

void CDeviceRecord::Assign(const CDeviceRecord& src, BOOL all)
{
    m_nManagerVersionMajor = src.m_nManagerVersionMajor;
    m_nManagerVersionMinor = src.m_nManagerVersionMinor;
    m_nModelCode = src.m_nModelCode;
    m_strDeviceName = src.m_strDeviceName;

    // With all FALSE the four version numbers and both version arrays keep this record's values,
    // so the record takes another's settings while keeping its own firmware identity.
    if (all) {
        m_nVersionMajor = src.m_nVersionMajor;
        m_nVersionMinor = src.m_nVersionMinor;
        m_nVersionType = src.m_nVersionType;
        m_nVersionSecondary = src.m_nVersionSecondary;
        // The fifth word (extra) is never copied.
        CopyFirst(m_reportedVersion, src.m_reportedVersion, 4);
        CopyFirst(m_secondVersion, src.m_secondVersion, 4);
    }

    m_nLanguageVariant = src.m_nLanguageVariant;
    m_nDeviceInfo3 = src.m_nDeviceInfo3;
    m_nDeviceInfo4 = src.m_nDeviceInfo4;
    m_strBtAddress = src.m_strBtAddress;
    m_timeArchived = src.m_timeArchived;

    m_bVoxPhone = src.m_bVoxPhone;
    m_bVoxIntercom = src.m_bVoxIntercom;
    m_bEdr = src.m_bEdr;
    m_bVoicePrompt = src.m_bVoicePrompt;
    m_bPlc = src.m_bPlc;
    m_bHqA2dp = src.m_bHqA2dp;
    m_bMicBoost = src.m_bMicBoost;
    m_bSidetone = src.m_bSidetone;
    m_bNoiseControl = src.m_bNoiseControl;
    m_bAutoGainControl = src.m_bAutoGainControl;
    m_nRadioTransmitGain = src.m_nRadioTransmitGain;
    m_nAudioChannelTimeout = src.m_nAudioChannelTimeout;
    m_bAudioBoost = src.m_bAudioBoost;
    m_bAutoStartRecording = src.m_bAutoStartRecording;
    m_bHdIntercom = src.m_bHdIntercom;
    m_bFmStationGuide = src.m_bFmStationGuide;
    m_bHdVoice = src.m_bHdVoice;
    m_nAudioSourcePriority = src.m_nAudioSourcePriority;
    m_bIntercomMusicMix = src.m_bIntercomMusicMix;
    m_bSmartNavi = src.m_bSmartNavi;
    m_bAutoOnOff = src.m_bAutoOnOff;
    m_bFmRadio = src.m_bFmRadio;
    m_bSmartphoneConnection = src.m_bSmartphoneConnection;
    m_nBackgroundVolume = src.m_nBackgroundVolume;

    CopyAll(m_basicSetting, src.m_basicSetting);
    CopyAll(m_voxSensitivity, src.m_voxSensitivity);
    CopyAll(m_smartVolume, src.m_smartVolume);
    CopyAll(m_cameraSetting, src.m_cameraSetting);

    m_nFmRegion = src.m_nFmRegion;
    m_nFmMagicCode = src.m_nFmMagicCode;
    m_nFmCurrentFrequency = src.m_nFmCurrentFrequency;
    m_nFmCurrentPreset = src.m_nFmCurrentPreset;
    CopyAll(m_fmPreset, src.m_fmPreset);
    m_bFmRds = src.m_bFmRds;

    CopyAll(m_strSpeedDial, src.m_strSpeedDial);
}

// Returns 1 only for model 0x5576 with the stored flag non-zero, and 0 for every other model
// whatever the flag holds. Because the flag is stored as a disable flag, 1 means auto-start is
// off.
WORD CDeviceRecord::IsAutoStartRecordingOn() const
{
    return m_nModelCode == 0x5576 && m_bAutoStartRecording ? 1 : 0;
}

// With both flags set the result is 0x300; with neither it is 0.
WORD CDeviceRecord::GetFmSmartphoneMask() const
{
    return (m_bFmRadio ? 0x100 : 0) | (m_bSmartphoneConnection ? 0x200 : 0);
}

// The first unequal word decides, as a 32-bit wrap-around difference.
template <size_t N>
static int CompareWords(const DWORD (&mine)[N], const DWORD (&theirs)[N])
{
    // Lower indexes decide first. For example, mine {5, 9} against theirs {5, 2} gives 7. Mine {1}
    // against theirs {3} gives 0xFFFFFFFE, which reads as -2.
    for (size_t i = 0; i < N; ++i) {
        if (mine[i] != theirs[i])
            return static_cast<int>(mine[i] - theirs[i]);
    }
    return 0;
}

// Covers all ten words, B1 to B10, including those no defaults row sets.
int CDeviceRecord::CompareBasicSettings(const CDeviceRecord* other) const
{
    return CompareWords(m_basicSetting, other->m_basicSetting);
}

int CDeviceRecord::CompareVoxSensitivityWords(const CDeviceRecord* other) const
{
    return CompareWords(m_voxSensitivity, other->m_voxSensitivity);
}

int CDeviceRecord::CompareSmartVolumeWords(const CDeviceRecord* other) const
{
    return CompareWords(m_smartVolume, other->m_smartVolume);
}

int CDeviceRecord::CompareCameraSettings(const CDeviceRecord* other) const
{
    return CompareWords(m_cameraSetting, other->m_cameraSetting);
}

int CDeviceRecord::CompareVersion(int major, int minor) const
{
    return CompareVersionNumbers(m_nVersionMajor, m_nVersionMinor, major, minor);
}

int CDeviceRecord::CompareVersionWithSecondary(int major, int minor, int secondary) const
{
    return CompareVersionTripleRaw(m_nVersionMajor, m_nVersionMinor, m_nVersionSecondary,
                                   major, minor, secondary);
}

int CDeviceRecord::CompareFullVersion(int major, int minor, int type, int secondary) const
{
    // Model 0x3020 numbers its firmware type.secondary.major.minor.
    return CompareFirmwareVersion(m_nVersionMajor, m_nVersionMinor, m_nVersionType, m_nVersionSecondary,
                                  major, minor, type, secondary, m_nModelCode == 0x3020);
}

// The parser writes straight into the record's major and minor numbers; type and secondary are
// left untouched. The parser's result is returned as is.
BOOL CDeviceRecord::SetVersionString(CString text)
{
    return ParseVersionString(text, &m_nVersionMajor, &m_nVersionMinor);
}

// Ignores model and version and empties all three speed-dial numbers for any model.
void CDeviceRecord::LoadSpeedDialDefaults(int, int, int)
{
    for (CString& number : m_strSpeedDial)
        number.Empty();
}

void CopyWithFactoryDefaults(CDeviceRecord* dst, const CDeviceRecord* src)
{
    // Assign must come first so that the defaults overwrite the copied values. After it, this
    // record's own version equals src's, so build-level bounds in the defaults table test the same
    // firmware as the passed numbers. LoadDefaults also empties the speed dial.
    dst->Assign(*src, TRUE);
    dst->LoadDefaults(src->m_nModelCode, src->m_nVersionMajor, src->m_nVersionMinor);
}

void CopyWithFmDefaults(CDeviceRecord* dst, const CDeviceRecord* src)
{
    // Only the FM region, the presets and RDS are reset. The magic code, current frequency and
    // current preset stay as copied from src.
    dst->Assign(*src, TRUE);
    dst->LoadFmDefaults(src->m_nModelCode, src->m_nVersionMajor, src->m_nVersionMinor);
}

void CopyWithSpeedDialDefaults(CDeviceRecord* dst, const CDeviceRecord* src)
{
    dst->Assign(*src, TRUE);
    dst->LoadSpeedDialDefaults(src->m_nModelCode, src->m_nVersionMajor, src->m_nVersionMinor);
}
