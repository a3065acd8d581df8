// The feature mask (persistent-store key 0x028E) and the change detection that
// decides whether a settings page has something to save.
#include "device/DeviceRecord.h"
#include "device/CodeList.h"
#include <vector>

namespace {

// Whether bit 11 carries the HD intercom flag. FromFirmware1_1 is resolved per record by
// CarriesHdIntercom, so two devices of one model can differ by firmware.
enum class HdIntercomBit { No, Yes, FromFirmware1_1 };
// Which record flag bit 13 holds. Bit 13 is filled for every model; only its source field changes.
enum class Bit13 { HdVoice, SmartNavi };
// Which record field bit 14 holds. None leaves bit 14 clear in the mask and outside the carried
// bits.
enum class Bit14 { None, AudioSourcePriority, AutoOnOff, SmartNavi };

// One row of the model table: the models it covers and, for each model-dependent bit of the mask,
// whether it is filled and from which field. Bits 0 to 9 do not depend on the group.
struct MaskGroup {
    std::vector<int> models;
    // When true, bit 10 also takes the audio boost on top of the auto gain control, and
    // ApplyModelFeatureBits reads bit 10 back into the audio boost.
    bool audioBoostInBit10;
    // Bit 11, the HD intercom flag.
    HdIntercomBit hdIntercom;
    // Bit 12, the FM station guide flag.
    bool fmStationGuide;
    Bit13 bit13;
    Bit14 bit14;
    // Bit 15, the intercom music mix flag.
    bool intercomMusicMix;
};

// Models in no group get the same as a group of all "no" with HD voice in bit 13.
const MaskGroup kUngrouped = {{}, false, HdIntercomBit::No, false, Bit13::HdVoice, Bit14::None, false};

// Built once on first call as a function-local static, so the table exists before any lookup,
// whatever the order of static initialisation across files.
const std::vector<MaskGroup>& MaskGroups()
{
    using H = HdIntercomBit;
    static const std::vector<MaskGroup> groups = {
        {{0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x5560, 0x5562},
         false, H::No, true, Bit13::HdVoice, Bit14::None, false},
        {{0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410,
          0x3420, 0x3430, 0x3701, 0x4023, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426,
          0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5526,
          0x5530, 0x5534, 0x5538, 0x5550, 0x5570, 0x5576, 0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594,
          0x5595, 0x5596, 0x5597, 0x5598, 0x5622, 0x6042, 0x6112, 0x6210, 0x6322, 0x6400, 0x6900, 0x6910},
         true, H::Yes, true, Bit13::HdVoice, Bit14::AudioSourcePriority, true},
        {{0x3300}, false, H::Yes, true, Bit13::HdVoice, Bit14::AudioSourcePriority, true},
        {{0x3400, 0x5532, 0x5710, 0x5720, 0x5910, 0x5920}, true, H::Yes, true, Bit13::HdVoice, Bit14::None, false},
        {{0x5510, 0x5520, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621},
         true, H::FromFirmware1_1, true, Bit13::HdVoice, Bit14::AudioSourcePriority, true},
        {{0x5522, 0x5536, 0x6114}, true, H::No, true, Bit13::HdVoice, Bit14::None, false},
        {{0x5524}, true, H::No, true, Bit13::HdVoice, Bit14::AudioSourcePriority, true},
        {{0x5623, 0x5624, 0x6461, 0x6481, 0x6491}, true, H::Yes, false, Bit13::HdVoice, Bit14::AudioSourcePriority, true},
        {{0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026}, true, H::Yes, false, Bit13::SmartNavi, Bit14::None, false},
        {{0x6020, 0x6022, 0x6024}, false, H::No, false, Bit13::SmartNavi, Bit14::None, false},
        {{0x6028, 0x6030, 0x6032, 0x6034, 0x6036}, true, H::Yes, false, Bit13::SmartNavi, Bit14::AutoOnOff, true},
        {{0x6038, 0x6039}, true, H::Yes, true, Bit13::HdVoice, Bit14::SmartNavi, false},
        {{0x6320, 0x6330, 0x6335}, false, H::Yes, false, Bit13::HdVoice, Bit14::None, false},
    };
    return groups;
}

// Scans the groups in order and returns the first that lists the model, so a model listed twice
// takes its earlier group. Unlisted models, such as 0x3010, get kUngrouped: their mask holds bits
// 0 to 6 and 8 to 10, with bit 13 from HD voice.
const MaskGroup& MaskGroupOf(int model)
{
    for (const MaskGroup& group : MaskGroups()) {
        if (IsListed(model, group.models))
            return group;
    }
    return kUngrouped;
}

// True for Yes. For FromFirmware1_1 it is true only when the record's CompareVersion(1, 1) is not
// negative, so 0x5510 at 1.0 gives false and at 1.1 gives true. The same test gates writing,
// listing and reading back bit 11, which keeps the three public mask methods in step.
bool CarriesHdIntercom(const MaskGroup& group, const CDeviceRecord& record)
{
    return group.hdIntercom == HdIntercomBit::Yes
        || (group.hdIntercom == HdIntercomBit::FromFirmware1_1 && record.CompareVersion(1, 1) >= 0);
}

// Any nonzero field counts as set, so an int field holding 2 sets the same bit as 1.
WORD BitIf(int field, int bit)
{
    return field ? static_cast<WORD>(1u << bit) : 0;
}

// What IsChanged compares, per model.
enum Compared : unsigned {
    Mask = 1 << 0,
    BWords = 1 << 1,
    VoxWords = 1 << 2,
    SmartVolumeWords = 1 << 3,
    CameraWords = 1 << 4,
    // Compares only m_basicSetting[1], a narrower test than BWords.
    SecondWordOnly = 1 << 5,
    FmAndSmartphoneFlags = 1 << 6,
    // Only compared here. ChangeableSettingsOf maps neither this nor BackgroundVolume to a
    // settings flag.
    GainAndTimeout = 1 << 7,
    AutoStartRecording = 1 << 8,
    BackgroundVolume = 1 << 9,
};

// How much FM state IsChanged also compares when asked for a full comparison. Nothing skips it,
// Block checks the FM fields and 10 presets, and BlockOfSix checks the same fields and 6 presets.
enum class FmCompared { Nothing, Block, BlockOfSix };

struct ChangeRow {
    std::vector<int> models;
    // An OR of Compared bits, checked on every firmware.
    unsigned compared;
    FmCompared withFull;
    unsigned fromFirmware;        // compared in addition from the firmware below on
    // The version at or above which fromFirmware joins compared. Unused when fromFirmware is 0.
    int fromMajor, fromMinor;
};

// Also built once. ChangeRowOf returns pointers into this vector, and they stay valid because
// nothing modifies it after construction.
const std::vector<ChangeRow>& ChangeRows()
{
    using F = FmCompared;
    static const std::vector<ChangeRow> rows = {
        {{0x0068, 0x3500, 0x3540, 0x3560, 0x3570, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6807, 0x6808,
          0x6810, 0x6811, 0x6812, 0x6814, 0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825, 0x6828,
          0x6829, 0x6830, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840, 0x6846, 0x6847, 0x6848, 0x6A01, 0x6A02, 0x6A03, 0x6A04},
         BWords, F::Nothing, 0, 0, 0},
        {{0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040,
          0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D10, 0x4D20, 0x4D21, 0x4D30, 0x4D35, 0x4D40,
          0x4D50, 0x4D55, 0x4D75, 0x5010, 0x5011, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080, 0x6000,
          0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490},
         Mask, F::Nothing, 0, 0, 0},
        {{0x2030, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132,
          0x3134, 0x3140, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210,
          0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x321D,
          0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330, 0x3800, 0x3900,
          0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D06, 0x4D16, 0x4D76,
          0x4D86, 0x5552, 0x5553, 0x5600, 0x5630, 0x5632, 0x6500, 0x6510},
         BWords, F::Block, 0, 0, 0},
        {{0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x4D15, 0x4D45, 0x4D65, 0x4D85, 0x5040, 0x5050, 0x5420,
          0x5522, 0x5524, 0x5530, 0x5532, 0x5536, 0x5550, 0x5560, 0x5562, 0x5610, 0x5611, 0x5612, 0x5620,
          0x5621, 0x5710, 0x5910, 0x5920, 0x6210},
         Mask, F::Block, 0, 0, 0},
        {{0x3052, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x321B, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410,
          0x3701, 0x4023, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5534, 0x5538, 0x5590,
          0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6322, 0x6900, 0x6910},
         Mask | BWords, F::Block, 0, 0, 0},
        {{0x3136, 0x3142}, FmAndSmartphoneFlags | BWords, F::Block, 0, 0, 0},
        {{0x3300, 0x3340, 0x3341, 0x3400, 0x3420, 0x3430, 0x4050, 0x5564, 0x6310, 0x6320, 0x6330, 0x6335,
          0x6340},
         Mask | BWords, F::Nothing, 0, 0, 0},
        {{0x5210}, GainAndTimeout, F::Nothing, 0, 0, 0},
        {{0x5410}, Mask | VoxWords | SmartVolumeWords, F::Nothing, 0, 0, 0},
        {{0x5412, 0x5414, 0x5416, 0x5418}, Mask | VoxWords | SmartVolumeWords, F::Block, 0, 0, 0},
        {{0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434}, Mask | BWords | VoxWords | SmartVolumeWords, F::Block, 0, 0, 0},
        {{0x5510}, Mask | CameraWords, F::Block, 0, 0, 0},
        {{0x5520, 0x5526, 0x5720, 0x6112, 0x6114, 0x6400}, Mask | VoxWords, F::Block, 0, 0, 0},
        {{0x5570}, Mask, F::Block, BWords, 1, 4},
        {{0x5576}, Mask | AutoStartRecording, F::Block, 0, 0, 0},
        {{0x5580}, Mask, F::Block, BWords, 2, 6},
        {{0x5622, 0x5624}, Mask | SmartVolumeWords, F::Block, VoxWords, 1, 1},
        {{0x5623}, Mask, F::Block, VoxWords, 1, 1},
        {{0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036},
         Mask | BWords | VoxWords, F::BlockOfSix, 0, 0, 0},
        {{0x6020, 0x6022, 0x6024}, Mask | VoxWords, F::Nothing, 0, 0, 0},
        {{0x6038, 0x6039}, Mask | BWords | VoxWords, F::Block, 0, 0, 0},
        {{0x6042}, Mask | SecondWordOnly, F::Block, 0, 0, 0},
        {{0x6461, 0x6481, 0x6491}, Mask | BackgroundVolume, F::Block, 0, 0, 0},
        {{0x6806}, BWords, F::BlockOfSix, 0, 0, 0},
    };
    return rows;
}

// Returns the first row listing the model, or nullptr. A null row makes IsChanged report no change
// and ChangeableSettingsOf report nothing changeable.
const ChangeRow* ChangeRowOf(int model)
{
    for (const ChangeRow& row : ChangeRows()) {
        if (IsListed(model, row.models))
            return &row;
    }
    return nullptr;
}

// Each term is tested only when its bit is in compared, and || stops at the first differing term.
// Any nonzero return from a Compare member counts as a difference, whatever its sign.
bool DiffersIn(const CDeviceRecord& mine, const CDeviceRecord& theirs, unsigned compared)
{
    return ((compared & Mask) && mine.GetFeatureMask() != theirs.GetFeatureMask())
        || ((compared & BWords) && mine.CompareBasicSettings(&theirs) != 0)
        || ((compared & VoxWords) && mine.CompareVoxSensitivityWords(&theirs) != 0)
        || ((compared & SmartVolumeWords) && mine.CompareSmartVolumeWords(&theirs) != 0)
        || ((compared & CameraWords) && mine.CompareCameraSettings(&theirs) != 0)
        || ((compared & SecondWordOnly) && mine.m_basicSetting[1] != theirs.m_basicSetting[1])
        || ((compared & FmAndSmartphoneFlags)
            && (mine.m_bFmRadio != theirs.m_bFmRadio || mine.m_bSmartphoneConnection != theirs.m_bSmartphoneConnection))
        || ((compared & GainAndTimeout)
            && (mine.m_nRadioTransmitGain != theirs.m_nRadioTransmitGain
                || mine.m_nAudioChannelTimeout != theirs.m_nAudioChannelTimeout))
        || ((compared & AutoStartRecording) && mine.IsAutoStartRecordingOn() != theirs.IsAutoStartRecordingOn())
        || ((compared & BackgroundVolume) && mine.m_nBackgroundVolume != theirs.m_nBackgroundVolume);
}

// Checks the scalar FM fields first, then the first presets entries of m_fmPreset. Callers pass 10
// or 6, so both arrays must hold at least that many entries.
bool FmBlockDiffers(const CDeviceRecord& mine, const CDeviceRecord& theirs, int presets)
{
    if (mine.m_nFmRegion != theirs.m_nFmRegion || mine.m_nFmMagicCode != theirs.m_nFmMagicCode
        || mine.m_nFmCurrentFrequency != theirs.m_nFmCurrentFrequency
        || mine.m_nFmCurrentPreset != theirs.m_nFmCurrentPreset || mine.m_bFmRds != theirs.m_bFmRds)
        return true;
    for (int i = 0; i < presets; ++i) {
        if (mine.m_fmPreset[i] != theirs.m_fmPreset[i])
            return true;
    }
    return false;
}

} // namespace

// Builds the 16-bit word. Bits 0 to 6 and 8 to 10 come straight from flags for every model, bit 7
// is never set, and the other bits follow the model's group. For example, an ungrouped model with
// only voice prompt and HD voice on yields 0x0008 | 0x2000 = 0x2008.
WORD CDeviceRecord::GetFeatureMask() const
{
    const MaskGroup& group = MaskGroupOf(m_nModelCode);
    WORD mask = BitIf(m_bVoxPhone, 0) | BitIf(m_bVoxIntercom, 1) | BitIf(m_bEdr, 2) | BitIf(m_bVoicePrompt, 3)
              | BitIf(m_bPlc, 4) | BitIf(m_bHqA2dp, 5) | BitIf(m_bMicBoost, 6) | BitIf(m_bSidetone, 8)
              | BitIf(m_bNoiseControl, 9) | BitIf(m_bAutoGainControl, 10);
    // Bit 10 already holds the auto gain control, so after this OR the bit reads set if either
    // feature is on.
    if (group.audioBoostInBit10)
        mask |= BitIf(m_bAudioBoost, 10);
    if (CarriesHdIntercom(group, *this))
        mask |= BitIf(m_bHdIntercom, 11);
    if (group.fmStationGuide)
        mask |= BitIf(m_bFmStationGuide, 12);
    // Every group fills bit 13: from smart navigation for Bit13::SmartNavi groups, from HD voice
    // otherwise.
    mask |= BitIf(group.bit13 == Bit13::SmartNavi ? m_bSmartNavi : m_bHdVoice, 13);
    switch (group.bit14) {
    case Bit14::None: break;
    case Bit14::AudioSourcePriority: mask |= BitIf(m_nAudioSourcePriority, 14); break;
    case Bit14::AutoOnOff: mask |= BitIf(m_bAutoOnOff, 14); break;
    case Bit14::SmartNavi: mask |= BitIf(m_bSmartNavi, 14); break;
    }
    if (group.intercomMusicMix)
        mask |= BitIf(m_bIntercomMusicMix, 15);
    return mask;
}

// The bits that GetFeatureMask can fill for this record's model and firmware. Bit 7 is never
// included; bits 10 and 13 are in the base for every group.
WORD CDeviceRecord::GetFeatureMaskBits() const
{
    const MaskGroup& group = MaskGroupOf(m_nModelCode);
    // Bits 0 to 6, 8 to 10 and 13 in every group.
    WORD bits = 0x277F;
    if (CarriesHdIntercom(group, *this))
        bits |= 1u << 11;
    if (group.fmStationGuide)
        bits |= 1u << 12;
    if (group.bit14 != Bit14::None)
        bits |= 1u << 14;
    if (group.intercomMusicMix)
        bits |= 1u << 15;
    return bits;
}

// Merges the computed mask into a word held elsewhere: carried bits come from this record, and all
// other bits keep their held value. For example, held 0xFFFF, carried 0x277F and mask 0x0001 give
// (0xFFFF & 0xD880) | 0x0001 = 0xD881.
WORD CDeviceRecord::GetFeatureWordOver(WORD held) const
{
    const WORD carried = GetFeatureMaskBits();
    return static_cast<WORD>((held & ~carried) | (GetFeatureMask() & carried));
}

// Reads back only the model-dependent bits 10 to 15 of a stored mask. Bits 0 to 9, and bit 10
// outside audio boost groups, leave the record untouched. Each written field becomes 0 or 1. For
// FromFirmware1_1 models the record's version must be in place before this call, because it
// decides whether bit 11 is read.
void CDeviceRecord::ApplyModelFeatureBits(WORD mask)
{
    const MaskGroup& group = MaskGroupOf(m_nModelCode);
    // Extracts bit n as 0 or 1.
    auto bit = [mask](int n) { return static_cast<BOOL>((mask >> n) & 1); };
    if (group.audioBoostInBit10) {
        // The bit is the audio boost's: a gain control left in it would hold it set.
        m_bAudioBoost = bit(10);
        m_bAutoGainControl = 0;
    }
    if (CarriesHdIntercom(group, *this))
        m_bHdIntercom = bit(11);
    if (group.fmStationGuide)
        m_bFmStationGuide = bit(12);
    (group.bit13 == Bit13::SmartNavi ? m_bSmartNavi : m_bHdVoice) = bit(13);
    switch (group.bit14) {
    case Bit14::None: break;
    // The priority receives only 0 or 1 here, although GetFeatureMask treats any nonzero value as
    // set.
    case Bit14::AudioSourcePriority: m_nAudioSourcePriority = bit(14); break;
    case Bit14::AutoOnOff: m_bAutoOnOff = bit(14); break;
    case Bit14::SmartNavi: m_bSmartNavi = bit(14); break;
    }
    if (group.intercomMusicMix)
        m_bIntercomMusicMix = bit(15);
}

// Compares this record with other on the fields its model's row names, adding the version-gated
// fields when this record's firmware is new enough. For example, 0x5580 at 2.6 also compares the
// basic setting words, while at 2.5 it compares only the mask. With full FALSE the FM state is
// never compared.
BOOL CDeviceRecord::IsChanged(const CDeviceRecord& other, BOOL full) const
{
    const ChangeRow* row = ChangeRowOf(m_nModelCode);
    if (!row)
        return FALSE;
    unsigned compared = row->compared;
    // A zero fromFirmware skips the version call entirely.
    if (row->fromFirmware && CompareVersion(row->fromMajor, row->fromMinor) >= 0)
        compared |= row->fromFirmware;
    if (DiffersIn(*this, other, compared))
        return TRUE;
    // The FM comparison is reached only when every other compared field matched.
    if (!full || row->withFull == FmCompared::Nothing)
        return FALSE;
    // Block compares 10 presets and BlockOfSix compares 6.
    return FmBlockDiffers(*this, other, row->withFull == FmCompared::Block ? 10 : 6);
}

// Lists which kinds of settings a model can change on any firmware. Version-gated bits are
// included unconditionally, so 0x5580 reports setting words even below 2.6. Unlisted models get a
// value-initialised ChangeableSettings.
ChangeableSettings ChangeableSettingsOf(int model)
{
    const ChangeRow* row = ChangeRowOf(model);
    if (!row)
        return {};
    const unsigned compared = row->compared | row->fromFirmware;
    ChangeableSettings changeable;
    changeable.featureMask = compared & Mask;
    // Either way of comparing the basic words makes the setting words changeable.
    changeable.settingWords = compared & (BWords | SecondWordOnly);
    changeable.voxSensitivityWords = compared & VoxWords;
    changeable.smartVolumeWords = compared & SmartVolumeWords;
    changeable.cameraWords = compared & CameraWords;
    // One flag covers both the FM and smartphone flags and auto start recording.
    changeable.switchWord = compared & (FmAndSmartphoneFlags | AutoStartRecording);
    return changeable;
}
