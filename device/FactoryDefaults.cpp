// Factory defaults per model and firmware version. Nothing here reaches the
// device: the settings pages copy a defaults record into their edit record.
#include "device/DeviceRecord.h"
#include "device/CodeList.h"
#include "device/FirmwareVersion.h"
#include <vector>

namespace {

// Put skips this marker, so no column can default a field to -1.
constexpr int _ = -1;   // column left as the record holds it

// The on/off columns, each in its field's own polarity.
struct FlagDefaults {
    // Aggregate initialisation fills these by position, so the table's sixteen columns must follow
    // this order. EDR, voice prompt, noise control and audio boost are stored as disable flags, so
    // a 0 in those columns means the feature is on.
    int voxPhone, voxIntercom, edr, voicePrompt, plc, hqA2dp, micBoost, sidetone,
        noiseControl, autoGainControl, audioBoost, hdIntercom, fmStationGuide, hdVoice,
        audioSourcePriority, intercomMusicMix;
};

// None leaves every FM field, RDS included, untouched. RdsOnly sets only RDS. PresetsAndRds clears
// all ten presets and sets RDS. Block resets the region, magic code, frequency, current preset and
// all ten presets. BlockSixPresets does the same but clears only the first six presets.
enum class FmPart { None, Block, BlockSixPresets, PresetsAndRds, RdsOnly };

struct FmDefaults {
    FmPart part;
    // Read only by the two Block parts; the others pass 0 and ApplyFm ignores it.
    int region;
    int rds;
};

constexpr FmDefaults NoFm = {FmPart::None, 0, 0};
// FmBlock(1, 0) gives the region-1 factory block with RDS off.
constexpr FmDefaults FmBlock(int region, int rds) { return {FmPart::Block, region, rds}; }
constexpr FmDefaults FmBlockSix(int region, int rds) { return {FmPart::BlockSixPresets, region, rds}; }
// The region is fixed at 0 because ApplyFm never reads it for this part.
constexpr FmDefaults PresetsAndRds(int rds) { return {FmPart::PresetsAndRds, 0, rds}; }
constexpr FmDefaults RdsOnly(int rds) { return {FmPart::RdsOnly, 0, rds}; }

// B1 to B5 select m_basicSetting[0] to [4]. C1 and C3 select m_cameraSetting[0] and [2]. VoxWord1
// writes only the first VOX word, while SmartVolumeWords writes both smart-volume words.
enum Field {
    B1, B2, B3, B4, B5, C1, C3, VoxWord1, SmartVolumeWords, RadioTransmitGain, AudioChannelTimeout,
    AutoStartRecording, BackgroundVolume, SmartNavi, AutoOnOff, FmRadio, Smartphone,
};

// The value is written as the field's type, so one int holds a packed word such as 0xED21 as well
// as a flag.
struct FieldValue {
    Field field;
    int value;
};

// The upper end of a firmware range; a range that names a build compares the
// record's own four version numbers.
struct VersionBound {
    // An unbounded row matches any version. With namesBuild, the bound's type and secondary are
    // also compared against the record's stored version instead of the passed major and minor.
    bool bounded;
    bool namesBuild;
    int major, minor, type, secondary;
};

// Used as the last row of an entry, it catches every version that no earlier row took.
constexpr VersionBound Always = {false, false, 0, 0, 0, 0};
// Below(2, 0) matches versions under 2.0 by major and minor alone.
constexpr VersionBound Below(int major, int minor) { return {true, false, major, minor, 0, 0}; }
constexpr VersionBound BelowBuild(int major, int minor, int type, int secondary)
{
    return {true, true, major, minor, type, secondary};
}

// One firmware range of one group of models. Its flag columns, FM part and field list are all
// applied together when the row matches.
struct VersionRow {
    VersionBound below;
    FlagDefaults flags;
    FmDefaults fm;
    std::vector<FieldValue> fields;
};

// A model listed here takes its rows from this entry. FindRow keeps scanning later entries only
// when none of this entry's rows matched.
struct ModelDefaults {
    std::vector<int> models;
    std::vector<VersionRow> rows;   // in version order; the first whose bound lies above applies
};

// The function-local static is built once, on the first call, and shared by every later lookup.
// Within an entry, rows must run from the lowest bound up, because FindRow takes the first match
// and an early Always would hide every later row. Take model 0x4210 at firmware 1.3: it is not
// below 1.1 or 1.2 but is below 1.5, so B3 becomes 0xED80 and the FM region 1.
const std::vector<ModelDefaults>& DefaultsTable()
{
    // Flag columns: VOX phone, VOX intercom, EDR, voice prompt, PLC, HQ A2DP, mic boost, sidetone,
    // noise control, AGC, audio boost, HD intercom, FM guide, HD voice, source priority, music mix.
    static const std::vector<ModelDefaults> table = {
        {{0x0068, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6807, 0x6808, 0x6810, 0x6811, 0x6812, 0x6814, 0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825, 0x6828, 0x6831, 0x6839, 0x683A, 0x6840, 0x6846, 0x6847, 0x6848, 0x6A01, 0x6A02, 0x6A03, 0x6A04},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {{B1, 3}, {B2, 0x2200}}}}},
        {{0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030},
         {{Always, {1, _, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x2020},
         {{Below(1, 1), {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Always, {1, 0, 0, _, _, 1, _, 0, 0, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {{B1, 5}, {B2, 3}, {B3, 0xED21}, {B4, 2}}}}},
        {{0x2120, 0x4021, 0x6430},
         {{Always, {1, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x3030, 0x3032, 0x3040, 0x3050, 0x3060},
         {{Always, {_, _, _, 0, _, _, _, _, 0, _, _, _, 1, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x3052, 0x3072, 0x3082, 0x3340, 0x3341, 0x3420, 0x3430, 0x4023, 0x6322},
         {{Always, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, NoFm, {}}}},
        {{0x3070},
         {{Always, {_, _, _, 0, _, _, _, 0, _, _, _, _, 1, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x3080},
         {{Always, {_, _, _, 0, _, _, _, 0, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x3085, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410, 0x3701, 0x5440, 0x5442, 0x5443, 0x5444, 0x5445, 0x5534, 0x5538, 0x6900, 0x6910},
         {{Always, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, FmBlock(0, 0), {}}}},
        {{0x3110, 0x3124, 0x3126, 0x3127, 0x3128, 0x3144, 0x3146, 0x3152, 0x3170, 0x321D, 0x3310, 0x3320, 0x3330},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {{B1, 0x1C21}, {B2, 0x583}}}}},
        {{0x3112, 0x3114},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {{B1, 0x1C21}, {B2, 0x583}, {B3, 0x66}}}}},
        {{0x3116, 0x3118, 0x3130, 0x3136, 0x3800},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {{B1, 0x1C21}, {B2, 0x583}, {FmRadio, 1}, {Smartphone, 1}}}}},
        {{0x3132, 0x3134, 0x3148, 0x3154, 0x3156, 0x3162, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3900},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {{B1, 0x1C21}, {B2, 0x583}, {B5, 0x111}}}}},
        {{0x3140},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {{B1, 0x1821}, {B2, 0x583}}}}},
        {{0x3142},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {{B1, 0x1D21}, {B2, 0x183}, {FmRadio, 1}, {Smartphone, 1}}}}},
        {{0x3150},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {{B1, 0x1C21}}}}},
        {{0x321B, 0x5590},
         {{Always, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, FmBlock(0, 0), {}}}},
        {{0x3300},
         {{Always, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, _, 1, 0, 0}, PresetsAndRds(0), {}}}},
        {{0x3400},
         {{Always, {1, _, _, 0, _, _, _, 0, _, _, 1, 1, 1, 1, _, _}, NoFm, {}}}},
        {{0x3500},
         {{Below(2, 2), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {{B1, 1}}}}},
        {{0x3540, 0x3570},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {{B1, 1}}}}},
        {{0x3560},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {{B1, 1}, {B2, 0xA}}}}},
        {{0x4040},
         {{Always, {1, 0, 0, _, _, 1, _, 0, 0, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x4050, 0x4D16, 0x4D86, 0x5564},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x4110, 0x4111, 0x4112, 0x4113},
         {{Always, {1, 0, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x4120},
         {{Always, {1, 0, 0, _, _, 1, _, 0, 0, 0, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x4210},
         {{Below(1, 1), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {{B1, 5}, {B2, 3}, {B3, 0xEC00}}},
           {Below(1, 2), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(1, 0), {{B1, 5}, {B2, 3}, {B3, 0xEC00}, {B4, 3}}},
           {Below(1, 5), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(1, 0), {{B1, 5}, {B2, 3}, {B3, 0xED80}, {B4, 3}}},
           {Below(1, 6), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(1, 0), {{B1, 5}, {B2, 3}, {B3, 0xEDA0}, {B4, 3}}},
           {Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(1, 0), {{B1, 5}, {B2, 3}, {B3, 0xED20}, {B4, 2}}}}},
        {{0x4D05, 0x4D35, 0x4D55},
         {{Below(1, 2), {1, _, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Below(2, 0), {1, _, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Always, {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x4D10, 0x4D30, 0x4D40},
         {{Below(4, 0), {0, 0, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Below(4, 1), {1, 0, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Below(4, 2), {1, 0, 0, _, 1, 1, 1, _, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Below(5, 0), {1, 0, 0, _, _, 1, 1, _, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Always, {1, 0, 0, _, _, 1, 1, 0, _, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x4D15, 0x4D45, 0x4D65},
         {{Below(1, 2), {1, _, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}},
           {Below(2, 0), {1, _, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}},
           {Always, {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080},
         {{Below(4, 0), {0, 0, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Below(4, 1), {1, 0, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Below(4, 2), {1, 0, 0, _, 1, 1, _, _, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Below(5, 0), {1, 0, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, NoFm, {}},
           {Always, {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x4D21},
         {{Always, {_, _, _, _, _, _, _, 1, _, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x4D75, 0x5011},
         {{Always, {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x4D85},
         {{Always, {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x5040, 0x5050},
         {{Below(4, 0), {0, 0, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}},
           {Below(4, 1), {1, 0, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}},
           {Below(4, 2), {1, 0, 0, _, 1, 1, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}},
           {Below(5, 0), {1, 0, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}},
           {Always, {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x5210},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {{RadioTransmitGain, 15}, {AudioChannelTimeout, 5}}}}},
        {{0x5410},
         {{Below(1, 1), {1, _, _, 0, _, _, _, 0, _, _, 1, _, _, _, _, 0}, NoFm, {{VoxWord1, 3}, {SmartVolumeWords, 0}}},
           {Below(2, 0), {1, _, _, 0, _, _, _, 0, _, _, 1, _, _, 0, _, 0}, NoFm, {{VoxWord1, 3}, {SmartVolumeWords, 0}}},
           {Always, {1, 0, _, 0, _, _, _, 0, 0, _, 1, 1, _, 0, 0, 0}, NoFm, {{VoxWord1, 3}, {SmartVolumeWords, 0}}}}},
        {{0x5412, 0x5414},
         {{Below(1, 1), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, 0, 0}, FmBlock(0, 1), {{VoxWord1, 3}, {SmartVolumeWords, 0}}},
           {Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 1), {{VoxWord1, 3}, {SmartVolumeWords, 0}}}}},
        {{0x5416, 0x5418, 0x5420},
         {{Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 1), {{VoxWord1, 3}, {SmartVolumeWords, 0}}}}},
        {{0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434},
         {{Always, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 1, 0, 0}, FmBlock(0, 0), {{VoxWord1, 3}, {SmartVolumeWords, 0}}}}},
        {{0x5441, 0x5451},
         {{Always, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, FmBlock(0, 0), {{B2, 0x600}}}}},
        {{0x5510},
         {{BelowBuild(1, 0, 2, 3), {1, 0, 0, 0, _, 1, _, 0, 0, _, 0, _, _, _, _, _}, FmBlock(0, 0), {{C1, 0x7C0}}},
           {Below(2, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, _, _, _, _, _}, FmBlock(0, 0), {{C1, 0x7C0}}},
           {Below(2, 2), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, FmBlock(0, 0), {{C1, 0x7C0}, {C3, 0x14}}},
           {Below(3, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, FmBlock(0, 0), {{C1, 0x7C0}, {C3, 0x14}}},
           {Always, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 0), {{C1, 0x7C0}, {C3, 0x14}}}}},
        {{0x5520},
         {{BelowBuild(1, 0, 2, 1), {1, 0, 0, 0, _, 1, _, 0, 0, _, 0, _, _, _, _, _}, FmBlock(0, 0), {{VoxWord1, 3}}},
           {Below(1, 1), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, _, _, _, _, _}, FmBlock(0, 0), {{VoxWord1, 3}}},
           {Below(1, 3), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, FmBlock(0, 0), {{VoxWord1, 3}}},
           {Below(2, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, FmBlock(0, 0), {{VoxWord1, 3}}},
           {Always, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 0), {{VoxWord1, 3}}}}},
        {{0x5522},
         {{Always, {_, _, 0, 0, _, 1, _, _, 0, _, 0, _, 1, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x5524},
         {{Always, {_, _, _, 0, _, 1, _, _, 0, _, 0, _, 1, _, 0, 0}, FmBlock(0, 0), {}}}},
        {{0x5526},
         {{Below(2, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, FmBlock(0, 0), {{VoxWord1, 3}}},
           {Always, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 0), {{VoxWord1, 3}}}}},
        {{0x5530},
         {{Below(1, 4), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, FmBlock(0, 0), {}},
           {Below(2, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, _, _}, FmBlock(0, 0), {}},
           {Always, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 0), {}}}},
        {{0x5532},
         {{Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, _, _}, FmBlock(0, 0), {}}}},
        {{0x5536},
         {{Always, {_, _, _, 0, _, 1, _, _, 0, _, 0, _, 1, 0, _, _}, FmBlock(0, 0), {}}}},
        {{0x5550},
         {{Below(2, 0), {_, _, _, 0, _, 1, _, _, 0, _, 1, _, 1, _, _, _}, FmBlock(0, 0), {}},
           {Always, {_, _, _, 0, _, _, _, _, 0, _, 1, _, 1, 0, 0, 0}, FmBlock(0, 0), {}}}},
        {{0x5552, 0x5553, 0x5600, 0x5630, 0x5632, 0x6500, 0x6510},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {{B1, 0x1C21}, {B2, 0x1980}}}}},
        {{0x5560, 0x5562},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, 1, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x5570},
         {{Always, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 0), {}}}},
        {{0x5576},
         {{Always, {1, 0, 0, 0, _, _, _, 0, 0, _, 0, 1, 1, 0, 0, 0}, FmBlock(0, 0), {{AutoStartRecording, 0}}}}},
        {{0x5580},
         {{Below(2, 0), {1, 0, _, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, FmBlock(0, 0), {}},
           {Always, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 0), {}}}},
        {{0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6461, 0x6481, 0x6491},
         {{Always, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, FmBlock(0, 0), {{BackgroundVolume, 0}}}}},
        {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621},
         {{Below(1, 1), {1, 0, 0, 0, _, 1, _, 0, 0, _, 0, _, _, _, _, _}, FmBlock(0, 0), {}},
           {Below(2, 0), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, FmBlock(0, 0), {}},
           {Always, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 0), {}}}},
        {{0x5622, 0x5624},
         {{Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 0), {{VoxWord1, 2}, {SmartVolumeWords, 0}}}}},
        {{0x5623},
         {{Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, 0, 0, 0}, FmBlock(0, 0), {{VoxWord1, 2}}}}},
        {{0x5710},
         {{Below(1, 2), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, FmBlock(0, 0), {}},
           {Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x5720},
         {{Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, FmBlock(0, 0), {{VoxWord1, 3}}}}},
        {{0x5910, 0x5920},
         {{Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x6000},
         {{Always, {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x6010, 0x6012},
         {{Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, FmBlockSix(0, 1), {{B3, 0x68}, {VoxWord1, 2}, {SmartNavi, 0}}}}},
        {{0x6014, 0x6016, 0x6018, 0x6026},
         {{Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, FmBlockSix(0, 1), {{B3, 0x6B}, {VoxWord1, 2}, {SmartNavi, 0}}}}},
        {{0x6020, 0x6022, 0x6024},
         {{Always, {1, _, _, 0, _, _, _, 0, 0, _, _, _, _, _, _, _}, FmBlockSix(0, 1), {{VoxWord1, 2}, {SmartNavi, 0}}}}},
        {{0x6028, 0x6030, 0x6032, 0x6036},
         {{Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, 0}, FmBlockSix(0, 1), {{B3, 0x6B}, {VoxWord1, 2}, {SmartNavi, 0}, {AutoOnOff, 1}}}}},
        {{0x6034},
         {{Always, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, 0}, FmBlockSix(0, 1), {{B3, 0x68}, {VoxWord1, 2}, {SmartNavi, 0}, {AutoOnOff, 1}}}}},
        {{0x6038, 0x6039},
         {{Always, {_, _, _, 0, _, _, _, _, _, _, 1, _, _, _, _, _}, NoFm, {{SmartNavi, 0}}}}},
        {{0x6042},
         {{Always, {1, 0, _, 0, _, _, _, 0, 0, _, 1, 1, 1, 1, 0, 0}, FmBlock(0, 0), {{B1, 0x3C21}}}}},
        {{0x6110, 0x6111, 0x6120, 0x6121},
         {{Always, {_, _, 0, _, _, 1, _, 0, 0, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x6112},
         {{Always, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 0), {{VoxWord1, 3}}}}},
        {{0x6114},
         {{Always, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, _, 1, _, _, _}, FmBlock(0, 0), {{VoxWord1, 3}}}}},
        {{0x6210},
         {{Always, {1, 0, 0, 0, _, _, _, _, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 0), {}}}},
        {{0x6310, 0x6340},
         {{Always, {_, _, _, 0, _, _, _, _, _, _, _, _, _, _, _, _}, FmBlock(0, 0), {}}}},
        {{0x6320, 0x6330, 0x6335},
         {{Always, {1, _, _, 0, _, _, _, _, 0, _, _, 1, _, 1, _, _}, NoFm, {}}}},
        {{0x6400},
         {{Always, {1, 0, 0, 0, _, _, _, _, 0, _, 1, 1, 1, 0, 0, 0}, FmBlock(0, 0), {{VoxWord1, 2}}}}},
        {{0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490},
         {{Always, {1, _, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {}}}},
        {{0x6806},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, RdsOnly(1), {{B1, 3}, {B2, 0x2200}}}}},
        {{0x6838},
         {{Always, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, NoFm, {{B1, 0x20B}, {B2, 0x2200}}}}},
    };
    // Returned by reference, so callers must not keep copies of rows expecting them to change.
    return table;
}

// An unbounded bound always passes. A build-level bound reads the record's own four version fields
// with FALSE as the last argument, so the 0x3020 ordering never applies here. A plain bound
// compares the caller's major and minor, which may differ from the record's when LoadDefaults is
// called directly.
bool IsBelow(const CDeviceRecord& record, int major, int minor, const VersionBound& bound)
{
    if (!bound.bounded)
        return true;
    if (bound.namesBuild)
        return CompareFirmwareVersion(record.m_nVersionMajor, record.m_nVersionMinor, record.m_nVersionType,
                                      record.m_nVersionSecondary, bound.major, bound.minor, bound.type,
                                      bound.secondary, FALSE) < 0;
    return CompareVersionNumbers(major, minor, bound.major, bound.minor) < 0;
}

// The scan runs in table order and returns a pointer into the static table. The result is nullptr
// when no entry lists the model, or when the listing entries have no row whose bound lies above
// the version.
const VersionRow* FindRow(const CDeviceRecord& record, int model, int major, int minor)
{
    for (const ModelDefaults& entry : DefaultsTable()) {
        if (!IsListed(model, entry.models))
            continue;
        for (const VersionRow& row : entry.rows) {
            if (IsBelow(record, major, minor, row.below))
                return &row;
        }
    }
    return nullptr;
}

// BOOL is an int, so one helper serves flags and values.
void Put(int& field, int value)
{
    if (value != _)
        field = value;
}

// Only columns holding a value are written. In the CopyWith paths the unwritten flags therefore
// keep what Assign copied from the source.
void ApplyFlags(CDeviceRecord& record, const FlagDefaults& flags)
{
    Put(record.m_bVoxPhone, flags.voxPhone);
    Put(record.m_bVoxIntercom, flags.voxIntercom);
    Put(record.m_bEdr, flags.edr);
    Put(record.m_bVoicePrompt, flags.voicePrompt);
    Put(record.m_bPlc, flags.plc);
    Put(record.m_bHqA2dp, flags.hqA2dp);
    Put(record.m_bMicBoost, flags.micBoost);
    Put(record.m_bSidetone, flags.sidetone);
    Put(record.m_bNoiseControl, flags.noiseControl);
    Put(record.m_bAutoGainControl, flags.autoGainControl);
    Put(record.m_bAudioBoost, flags.audioBoost);
    Put(record.m_bHdIntercom, flags.hdIntercom);
    Put(record.m_bFmStationGuide, flags.fmStationGuide);
    Put(record.m_bHdVoice, flags.hdVoice);
    Put(record.m_nAudioSourcePriority, flags.audioSourcePriority);
    Put(record.m_bIntercomMusicMix, flags.intercomMusicMix);
}

// The count must not exceed ten, the size of m_fmPreset. ApplyFm passes 10 or 6.
void ClearPresets(CDeviceRecord& record, int count)
{
    for (int i = 0; i < count; ++i)
        record.m_fmPreset[i] = 0;
}

// The early return for None is what leaves RDS alone. Every other part falls through to the RDS
// assignment below.
void ApplyFm(CDeviceRecord& record, const FmDefaults& fm)
{
    switch (fm.part) {
    case FmPart::None:
        return;
    case FmPart::RdsOnly:
        break;
    case FmPart::PresetsAndRds:
        ClearPresets(record, 10);
        break;
    case FmPart::Block:
    case FmPart::BlockSixPresets:
        record.m_nFmRegion = fm.region;
        // Every Block row stamps the factory-block code, whatever the region.
        record.m_nFmMagicCode = 0x56E9;
        record.m_nFmCurrentFrequency = 0;
        record.m_nFmCurrentPreset = 0;
        // With six presets cleared, presets 7 to 10 keep whatever the record held.
        ClearPresets(record, fm.part == FmPart::Block ? 10 : 6);
        break;
    }
    record.m_bFmRds = fm.rds;
}

void ApplyField(CDeviceRecord& record, const FieldValue& item)
{
    // Converted once here; the per-field cases below take the int value directly.
    DWORD word = static_cast<DWORD>(item.value);
    switch (item.field) {
    case B1: record.m_basicSetting[0] = word; break;
    case B2: record.m_basicSetting[1] = word; break;
    case B3: record.m_basicSetting[2] = word; break;
    case B4: record.m_basicSetting[3] = word; break;
    case B5: record.m_basicSetting[4] = word; break;
    case C1: record.m_cameraSetting[0] = word; break;
    case C3: record.m_cameraSetting[2] = word; break;
    case VoxWord1: record.m_voxSensitivity[0] = word; break;
    // One value goes to both words, so SmartVolumeWords 0 clears the pair.
    case SmartVolumeWords: record.m_smartVolume[0] = record.m_smartVolume[1] = word; break;
    case RadioTransmitGain: record.m_nRadioTransmitGain = item.value; break;
    case AudioChannelTimeout: record.m_nAudioChannelTimeout = item.value; break;
    case AutoStartRecording: record.m_bAutoStartRecording = item.value; break;
    case BackgroundVolume: record.m_nBackgroundVolume = item.value; break;
    case SmartNavi: record.m_bSmartNavi = item.value; break;
    case AutoOnOff: record.m_bAutoOnOff = item.value; break;
    case FmRadio: record.m_bFmRadio = item.value; break;
    case Smartphone: record.m_bSmartphoneConnection = item.value; break;
    }
}

// Walks the array by reference, so it works for both the DWORD word arrays and the int preset
// array.
template <typename T, size_t N>
void Zero(T (&words)[N])
{
    for (T& word : words)
        word = 0;
}

} // namespace

// Zeroing runs before the row so that any B or camera word the row does not name ends at 0. The
// same holds for the second VOX word, since VoxWord1 sets only the first. An unlisted model still
// gets these zeroed words and an empty speed dial, but keeps all its flags and FM fields.
void CDeviceRecord::LoadDefaults(int model, int major, int minor)
{
    // The smart-volume words are cleared only by the models that use them.
    Zero(m_basicSetting);
    Zero(m_voxSensitivity);
    Zero(m_cameraSetting);

    // Flags, then FM, then fields. The orders do not overlap, except that a field list cannot undo
    // an FM or flag value because none of its entries touch those fields.
    if (const VersionRow* row = FindRow(*this, model, major, minor)) {
        ApplyFlags(*this, row->flags);
        ApplyFm(*this, row->fm);
        for (const FieldValue& item : row->fields)
            ApplyField(*this, item);
    }
    // Runs for every model, listed or not, so factory defaults always leave the speed dial empty.
    LoadSpeedDialDefaults(model, major, minor);
}

// The region is 1 only for model 0x4210 at 1.1 or later, and 0 for every other model and version.
// For example, 1.0 gives 0 and 1.1 gives 1, which matches the table's 0x4210 rows. All ten presets
// are cleared and RDS is turned off. The magic code, current frequency and current preset are left
// as they were.
void CDeviceRecord::LoadFmDefaults(int model, int major, int minor)
{
    bool americas = model == 0x4210 && CompareVersionNumbers(major, minor, 1, 1) >= 0;
    m_nFmRegion = americas ? 1 : 0;
    Zero(m_fmPreset);
    m_bFmRds = 0;
}
