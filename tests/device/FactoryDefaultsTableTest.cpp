// The whole factory-defaults table, row by row, at every firmware threshold it
// names: each listed code starts from a record of marker values, so a field the
// row leaves alone must keep its marker and a field it sets must hold its value.
#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#include "device/DeviceRecord.h"
#include "device/ModelCatalogue.h"

namespace {

// A flag entry of -1 leaves that field at its marker in Expected, so a row can set a flag to any
// value except -1.
constexpr int _ = -1;  // the row leaves the field as it is

// A firmware version compared as four parts. Major and minor are passed to the Load calls, while
// type and secondary reach the record only through Markers.
struct Version {
    int major, minor, type, secondary;
};

// A firmware range: at least `from`, below `below` when `bounded`.
struct Range {
    // EdgesOf tests `from` itself and, for a bounded range, the last build under `below`, so the
    // adjacent rows of one model are each checked right at the threshold they share.
    Version from;
    bool bounded;
    Version below;
};

constexpr Range kAll = {{0, 0, 0, 0}, false, {}};
constexpr Range Below(Version v) { return {{0, 0, 0, 0}, true, v}; }
constexpr Range From(Version v) { return {v, false, {}}; }
constexpr Range Between(Version from, Version below) { return {from, true, below}; }

// How a row treats the FM fields in PutFm. None leaves them alone. Block and SixPresets reset
// region, magic code, current frequency and current preset, then clear ten or six presets.
// PresetsAndRds clears ten presets. Every kind but None sets RDS.
enum class FmKind { None, Block, SixPresets, PresetsAndRds, RdsOnly };

// region is read only for Block and SixPresets; rds is read for every kind except None.
struct Fm {
    FmKind kind;
    int region, rds;
};

constexpr Fm kNoFm = {FmKind::None, 0, 0};
// Each helper fills only the parts its kind uses, so PresetsAndRds and RdsOnly carry a region of 0
// that PutFm never reads.
constexpr Fm Block(int region, int rds) { return {FmKind::Block, region, rds}; }
constexpr Fm SixPresets(int region, int rds) { return {FmKind::SixPresets, region, rds}; }
constexpr Fm PresetsAndRds(int rds) { return {FmKind::PresetsAndRds, 0, rds}; }
constexpr Fm RdsOnly(int rds) { return {FmKind::RdsOnly, 0, rds}; }

// Fields a row can set outside the sixteen flags. kB1 to kB5 must stay consecutive and in order,
// because PutOther indexes m_basicSetting by field - kB1.
enum Other {
    kB1, kB2, kB3, kB4, kB5, kC1, kC3, kVoxWord1, kSmartVolumeWords, kTransmitGain, kChannelTimeout,
    kAutoStartRecording, kBackgroundVolume, kSmartNavi, kAutoOnOff, kFmRadio, kSmartphone,
};

struct Row {
    // Hex codes separated by spaces, parsed by Codes. A code with several rows, such as 0x4210,
    // has one row per firmware range.
    const char* models;
    Range firmware;
    // VOX phone, VOX intercom, EDR, voice prompt, PLC, HQ A2DP, mic boost, sidetone, noise
    // control, AGC, audio boost, HD intercom, FM guide, HD voice, source priority, music mix.
    int flags[16];
    Fm fm;
    // Applied in order after the flags and FM, so a later pair overrides an earlier write to the
    // same field.
    std::vector<std::pair<Other, int>> others;
};

const std::vector<Row> kTable = {
    {"0x68 0x6801 0x6802 0x6803 0x6804 0x6805 0x6807 0x6808 0x6810 0x6811 0x6812 0x6814 "
     "0x6815 0x6816 0x6817 0x6821 0x6822 0x6824 0x6825 0x6828 0x6831 0x6839 0x683A 0x6840 "
     "0x6846 0x6847 0x6848 0x6A01 0x6A02 0x6A03 0x6A04",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {{kB1, 3}, {kB2, 0x2200}}},
    {"0x2010 0x2011 0x2110 0x2210 0x2310 0x4010 0x4020 0x4030",
     kAll, {1, _, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x2020",
     Below({1, 1, 0, 0}), {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x2020",
     From({1, 1, 0, 0}), {1, 0, 0, _, _, 1, _, 0, 0, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x2030 0x4310 0x4330 0x4350 0x4410 0x4430 0x4510 0x4530 0x4610",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {{kB1, 5}, {kB2, 3}, {kB3, 0xED21}, {kB4, 2}}},
    {"0x2120 0x4021 0x6430",
     kAll, {1, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x3030 0x3032 0x3040 0x3050 0x3060",
     kAll, {_, _, _, 0, _, _, _, _, 0, _, _, _, 1, _, _, _}, Block(0, 0), {}},
    {"0x3052 0x3072 0x3082 0x3340 0x3341 0x3420 0x3430 0x4023 0x6322",
     kAll, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, kNoFm, {}},
    {"0x3070",
     kAll, {_, _, _, 0, _, _, _, 0, _, _, _, _, 1, _, _, _}, Block(0, 0), {}},
    {"0x3080",
     kAll, {_, _, _, 0, _, _, _, 0, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x3085 0x3350 0x3360 0x3370 0x3380 0x3410 0x3701 0x5440 0x5442 0x5443 0x5444 0x5445 "
     "0x5534 0x5538 0x6900 0x6910",
     kAll, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, Block(0, 0), {}},
    {"0x3110 0x3124 0x3126 0x3127 0x3128 0x3144 0x3146 0x3152 0x3170 0x321D 0x3310 0x3320 "
     "0x3330",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {{kB1, 0x1C21}, {kB2, 0x583}}},
    {"0x3112 0x3114",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {{kB1, 0x1C21}, {kB2, 0x583}, {kB3, 0x66}}},
    {"0x3116 0x3118 0x3130 0x3136 0x3800",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {{kB1, 0x1C21}, {kB2, 0x583}, {kFmRadio, 1}, {kSmartphone, 1}}},
    {"0x3132 0x3134 0x3148 0x3154 0x3156 0x3162 0x3210 0x3211 0x3212 0x3213 0x3214 0x3215 "
     "0x3216 0x3217 0x3218 0x3219 0x321A 0x321C 0x3221 0x3223 0x3232 0x3233 0x3240 0x3260 "
     "0x3264 0x3900",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {{kB1, 0x1C21}, {kB2, 0x583}, {kB5, 0x111}}},
    {"0x3140",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {{kB1, 0x1821}, {kB2, 0x583}}},
    {"0x3142",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {{kB1, 0x1D21}, {kB2, 0x183}, {kFmRadio, 1}, {kSmartphone, 1}}},
    {"0x3150",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {{kB1, 0x1C21}}},
    {"0x321B 0x5590",
     kAll, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, Block(0, 0), {}},
    {"0x3300",
     kAll, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, _, 1, 0, 0}, PresetsAndRds(0), {}},
    {"0x3400",
     kAll, {1, _, _, 0, _, _, _, 0, _, _, 1, 1, 1, 1, _, _}, kNoFm, {}},
    {"0x3500",
     Below({2, 2, 0, 0}), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x3500",
     From({2, 2, 0, 0}), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {{kB1, 1}}},
    {"0x3540 0x3570",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {{kB1, 1}}},
    {"0x3560",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {{kB1, 1}, {kB2, 0xA}}},
    {"0x4040",
     kAll, {1, 0, 0, _, _, 1, _, 0, 0, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4050 0x4D16 0x4D86 0x5564",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x4110 0x4111 0x4112 0x4113",
     kAll, {1, 0, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4120",
     kAll, {1, 0, 0, _, _, 1, _, 0, 0, 0, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4210",
     Below({1, 1, 0, 0}), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {{kB1, 5}, {kB2, 3}, {kB3, 0xEC00}}},
    {"0x4210",
     Between({1, 1, 0, 0}, {1, 2, 0, 0}), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(1, 0), {{kB1, 5}, {kB2, 3}, {kB3, 0xEC00}, {kB4, 3}}},
    {"0x4210",
     Between({1, 2, 0, 0}, {1, 5, 0, 0}), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(1, 0), {{kB1, 5}, {kB2, 3}, {kB3, 0xED80}, {kB4, 3}}},
    {"0x4210",
     Between({1, 5, 0, 0}, {1, 6, 0, 0}), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(1, 0), {{kB1, 5}, {kB2, 3}, {kB3, 0xEDA0}, {kB4, 3}}},
    {"0x4210",
     From({1, 6, 0, 0}), {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(1, 0), {{kB1, 5}, {kB2, 3}, {kB3, 0xED20}, {kB4, 2}}},
    {"0x4D05 0x4D35 0x4D55",
     Below({1, 2, 0, 0}), {1, _, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D05 0x4D35 0x4D55",
     Between({1, 2, 0, 0}, {2, 0, 0, 0}), {1, _, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D05 0x4D35 0x4D55",
     From({2, 0, 0, 0}), {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D10 0x4D30 0x4D40",
     Below({4, 0, 0, 0}), {0, 0, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D10 0x4D30 0x4D40",
     Between({4, 0, 0, 0}, {4, 1, 0, 0}), {1, 0, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D10 0x4D30 0x4D40",
     Between({4, 1, 0, 0}, {4, 2, 0, 0}), {1, 0, 0, _, 1, 1, 1, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D10 0x4D30 0x4D40",
     Between({4, 2, 0, 0}, {5, 0, 0, 0}), {1, 0, 0, _, _, 1, 1, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D10 0x4D30 0x4D40",
     From({5, 0, 0, 0}), {1, 0, 0, _, _, 1, 1, 0, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D15 0x4D45 0x4D65",
     Below({1, 2, 0, 0}), {1, _, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x4D15 0x4D45 0x4D65",
     Between({1, 2, 0, 0}, {2, 0, 0, 0}), {1, _, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x4D15 0x4D45 0x4D65",
     From({2, 0, 0, 0}), {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x4D20 0x4D50 0x5010 0x5020 0x5030 0x5060 0x5061 0x5070 0x5080",
     Below({4, 0, 0, 0}), {0, 0, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D20 0x4D50 0x5010 0x5020 0x5030 0x5060 0x5061 0x5070 0x5080",
     Between({4, 0, 0, 0}, {4, 1, 0, 0}), {1, 0, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D20 0x4D50 0x5010 0x5020 0x5030 0x5060 0x5061 0x5070 0x5080",
     Between({4, 1, 0, 0}, {4, 2, 0, 0}), {1, 0, 0, _, 1, 1, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D20 0x4D50 0x5010 0x5020 0x5030 0x5060 0x5061 0x5070 0x5080",
     Between({4, 2, 0, 0}, {5, 0, 0, 0}), {1, 0, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D20 0x4D50 0x5010 0x5020 0x5030 0x5060 0x5061 0x5070 0x5080",
     From({5, 0, 0, 0}), {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D21",
     kAll, {_, _, _, _, _, _, _, 1, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D75 0x5011",
     kAll, {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x4D85",
     kAll, {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x5040 0x5050",
     Below({4, 0, 0, 0}), {0, 0, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x5040 0x5050",
     Between({4, 0, 0, 0}, {4, 1, 0, 0}), {1, 0, 0, _, 1, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x5040 0x5050",
     Between({4, 1, 0, 0}, {4, 2, 0, 0}), {1, 0, 0, _, 1, 1, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x5040 0x5050",
     Between({4, 2, 0, 0}, {5, 0, 0, 0}), {1, 0, 0, _, _, 1, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x5040 0x5050",
     From({5, 0, 0, 0}), {1, 0, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x5210",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {{kTransmitGain, 15}, {kChannelTimeout, 5}}},
    {"0x5410",
     Below({1, 1, 0, 0}), {1, _, _, 0, _, _, _, 0, _, _, 1, _, _, _, _, 0}, kNoFm, {{kVoxWord1, 3}, {kSmartVolumeWords, 0}}},
    {"0x5410",
     Between({1, 1, 0, 0}, {2, 0, 0, 0}), {1, _, _, 0, _, _, _, 0, _, _, 1, _, _, 0, _, 0}, kNoFm, {{kVoxWord1, 3}, {kSmartVolumeWords, 0}}},
    {"0x5410",
     From({2, 0, 0, 0}), {1, 0, _, 0, _, _, _, 0, 0, _, 1, 1, _, 0, 0, 0}, kNoFm, {{kVoxWord1, 3}, {kSmartVolumeWords, 0}}},
    {"0x5412 0x5414",
     Below({1, 1, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, 0, 0}, Block(0, 1), {{kVoxWord1, 3}, {kSmartVolumeWords, 0}}},
    {"0x5412 0x5414",
     From({1, 1, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 1), {{kVoxWord1, 3}, {kSmartVolumeWords, 0}}},
    {"0x5416 0x5418 0x5420",
     kAll, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 1), {{kVoxWord1, 3}, {kSmartVolumeWords, 0}}},
    {"0x5424 0x5426 0x5428 0x5430 0x5432 0x5434",
     kAll, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 1, 0, 0}, Block(0, 0), {{kVoxWord1, 3}, {kSmartVolumeWords, 0}}},
    {"0x5441 0x5451",
     kAll, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, Block(0, 0), {{kB2, 0x600}}},
    {"0x5510",
     Below({1, 0, 2, 3}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 0, _, _, _, _, _}, Block(0, 0), {{kC1, 0x7C0}}},
    {"0x5510",
     Between({1, 0, 2, 3}, {2, 0, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, _, _, _, _, _}, Block(0, 0), {{kC1, 0x7C0}}},
    {"0x5510",
     Between({2, 0, 0, 0}, {2, 2, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, Block(0, 0), {{kC1, 0x7C0}, {kC3, 0x14}}},
    {"0x5510",
     Between({2, 2, 0, 0}, {3, 0, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, Block(0, 0), {{kC1, 0x7C0}, {kC3, 0x14}}},
    {"0x5510",
     From({3, 0, 0, 0}), {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 0), {{kC1, 0x7C0}, {kC3, 0x14}}},
    {"0x5520",
     Below({1, 0, 2, 1}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 0, _, _, _, _, _}, Block(0, 0), {{kVoxWord1, 3}}},
    {"0x5520",
     Between({1, 0, 2, 1}, {1, 1, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, _, _, _, _, _}, Block(0, 0), {{kVoxWord1, 3}}},
    {"0x5520",
     Between({1, 1, 0, 0}, {1, 3, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, Block(0, 0), {{kVoxWord1, 3}}},
    {"0x5520",
     Between({1, 3, 0, 0}, {2, 0, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, Block(0, 0), {{kVoxWord1, 3}}},
    {"0x5520",
     From({2, 0, 0, 0}), {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 0), {{kVoxWord1, 3}}},
    {"0x5522",
     kAll, {_, _, 0, 0, _, 1, _, _, 0, _, 0, _, 1, _, _, _}, Block(0, 0), {}},
    {"0x5524",
     kAll, {_, _, _, 0, _, 1, _, _, 0, _, 0, _, 1, _, 0, 0}, Block(0, 0), {}},
    {"0x5526",
     Below({2, 0, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, Block(0, 0), {{kVoxWord1, 3}}},
    {"0x5526",
     From({2, 0, 0, 0}), {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 0), {{kVoxWord1, 3}}},
    {"0x5530",
     Below({1, 4, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, Block(0, 0), {}},
    {"0x5530",
     Between({1, 4, 0, 0}, {2, 0, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, _, _}, Block(0, 0), {}},
    {"0x5530",
     From({2, 0, 0, 0}), {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 0), {}},
    {"0x5532",
     kAll, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, _, _}, Block(0, 0), {}},
    {"0x5536",
     kAll, {_, _, _, 0, _, 1, _, _, 0, _, 0, _, 1, 0, _, _}, Block(0, 0), {}},
    {"0x5550",
     Below({2, 0, 0, 0}), {_, _, _, 0, _, 1, _, _, 0, _, 1, _, 1, _, _, _}, Block(0, 0), {}},
    {"0x5550",
     From({2, 0, 0, 0}), {_, _, _, 0, _, _, _, _, 0, _, 1, _, 1, 0, 0, 0}, Block(0, 0), {}},
    {"0x5552 0x5553 0x5600 0x5630 0x5632 0x6500 0x6510",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {{kB1, 0x1C21}, {kB2, 0x1980}}},
    {"0x5560 0x5562",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, 1, _, _, _}, Block(0, 0), {}},
    {"0x5570",
     kAll, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 0), {}},
    {"0x5576",
     kAll, {1, 0, 0, 0, _, _, _, 0, 0, _, 0, 1, 1, 0, 0, 0}, Block(0, 0), {{kAutoStartRecording, 0}}},
    {"0x5580",
     Below({2, 0, 0, 0}), {1, 0, _, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, Block(0, 0), {}},
    {"0x5580",
     From({2, 0, 0, 0}), {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 0), {}},
    {"0x5591 0x5592 0x5593 0x5594 0x5595 0x5596 0x5597 0x5598 0x6461 0x6481 0x6491",
     kAll, {1, 0, _, 0, _, _, _, 0, 0, _, _, 1, 1, 1, 0, 0}, Block(0, 0), {{kBackgroundVolume, 0}}},
    {"0x5610 0x5611 0x5612 0x5620 0x5621",
     Below({1, 1, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 0, _, _, _, _, _}, Block(0, 0), {}},
    {"0x5610 0x5611 0x5612 0x5620 0x5621",
     Between({1, 1, 0, 0}, {2, 0, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, Block(0, 0), {}},
    {"0x5610 0x5611 0x5612 0x5620 0x5621",
     From({2, 0, 0, 0}), {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 0), {}},
    {"0x5622 0x5624",
     kAll, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 0), {{kVoxWord1, 2}, {kSmartVolumeWords, 0}}},
    {"0x5623",
     kAll, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, 0, 0, 0}, Block(0, 0), {{kVoxWord1, 2}}},
    {"0x5710",
     Below({1, 2, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, Block(0, 0), {}},
    {"0x5710",
     From({1, 2, 0, 0}), {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, Block(0, 0), {}},
    {"0x5720",
     kAll, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, Block(0, 0), {{kVoxWord1, 3}}},
    {"0x5910 0x5920",
     kAll, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, 1, _, _, _}, Block(0, 0), {}},
    {"0x6000",
     kAll, {1, _, 0, _, _, 1, _, 0, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x6010 0x6012",
     kAll, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, SixPresets(0, 1), {{kB3, 0x68}, {kVoxWord1, 2}, {kSmartNavi, 0}}},
    {"0x6014 0x6016 0x6018 0x6026",
     kAll, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, _}, SixPresets(0, 1), {{kB3, 0x6B}, {kVoxWord1, 2}, {kSmartNavi, 0}}},
    {"0x6020 0x6022 0x6024",
     kAll, {1, _, _, 0, _, _, _, 0, 0, _, _, _, _, _, _, _}, SixPresets(0, 1), {{kVoxWord1, 2}, {kSmartNavi, 0}}},
    {"0x6028 0x6030 0x6032 0x6036",
     kAll, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, 0}, SixPresets(0, 1), {{kB3, 0x6B}, {kVoxWord1, 2}, {kSmartNavi, 0}, {kAutoOnOff, 1}}},
    {"0x6034",
     kAll, {1, 0, 0, 0, _, 1, _, 0, 0, _, 1, 1, _, _, _, 0}, SixPresets(0, 1), {{kB3, 0x68}, {kVoxWord1, 2}, {kSmartNavi, 0}, {kAutoOnOff, 1}}},
    {"0x6038 0x6039",
     kAll, {_, _, _, 0, _, _, _, _, _, _, 1, _, _, _, _, _}, kNoFm, {{kSmartNavi, 0}}},
    {"0x6042",
     kAll, {1, 0, _, 0, _, _, _, 0, 0, _, 1, 1, 1, 1, 0, 0}, Block(0, 0), {{kB1, 0x3C21}}},
    {"0x6110 0x6111 0x6120 0x6121",
     kAll, {_, _, 0, _, _, 1, _, 0, 0, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x6112",
     kAll, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 0), {{kVoxWord1, 3}}},
    {"0x6114",
     kAll, {1, 0, 0, 0, _, _, _, 0, 0, _, 1, _, 1, _, _, _}, Block(0, 0), {{kVoxWord1, 3}}},
    {"0x6210",
     kAll, {1, 0, 0, 0, _, _, _, _, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 0), {}},
    {"0x6310 0x6340",
     kAll, {_, _, _, 0, _, _, _, _, _, _, _, _, _, _, _, _}, Block(0, 0), {}},
    {"0x6320 0x6330 0x6335",
     kAll, {1, _, _, 0, _, _, _, _, 0, _, _, 1, _, 1, _, _}, kNoFm, {}},
    {"0x6400",
     kAll, {1, 0, 0, 0, _, _, _, _, 0, _, 1, 1, 1, 0, 0, 0}, Block(0, 0), {{kVoxWord1, 2}}},
    {"0x6420 0x6440 0x6450 0x6460 0x6470 0x6480 0x6490",
     kAll, {1, _, 0, _, _, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {}},
    {"0x6806",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, RdsOnly(1), {{kB1, 3}, {kB2, 0x2200}}},
    {"0x6838",
     kAll, {_, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _}, kNoFm, {{kB1, 0x20B}, {kB2, 0x2200}}},
};

// Pointers to the int flag members, in the same order as Row::flags, so flags[i] is written
// through kFlagFields[i]. Markers also walks this array to give each flag its marker. Reordering
// either list alone makes every check land on the wrong field.
int CDeviceRecord::* const kFlagFields[16] = {
    &CDeviceRecord::m_bVoxPhone,       &CDeviceRecord::m_bVoxIntercom,   &CDeviceRecord::m_bEdr,
    &CDeviceRecord::m_bVoicePrompt,    &CDeviceRecord::m_bPlc,           &CDeviceRecord::m_bHqA2dp,
    &CDeviceRecord::m_bMicBoost,       &CDeviceRecord::m_bSidetone,      &CDeviceRecord::m_bNoiseControl,
    &CDeviceRecord::m_bAutoGainControl, &CDeviceRecord::m_bAudioBoost,   &CDeviceRecord::m_bHdIntercom,
    &CDeviceRecord::m_bFmStationGuide, &CDeviceRecord::m_bHdVoice,       &CDeviceRecord::m_nAudioSourcePriority,
    &CDeviceRecord::m_bIntercomMusicMix,
};

// Splits the model list on spaces and parses each token as hex. std::stoi with base 16 accepts the
// 0x prefix, so "0x6A01" gives 0x6A01, and a malformed token throws.
std::vector<int> Codes(const char* models) {
    std::istringstream in(models);
    std::vector<int> codes;
    std::string code;
    while (in >> code) codes.push_back(std::stoi(code, nullptr, 16));
    return codes;
}

// A record whose every field holds a value of its own that no table row writes.
CDeviceRecord Markers(int model, const Version& v) {
    CDeviceRecord r;
    // Marker values count up from 40 in the order below: m_nManagerVersionMajor is 40,
    // m_nManagerVersionMinor 41 and m_nVersionExtra 42. Each field holds a number unlike its
    // neighbours and above every flag value a row writes, which is 0 or 1.
    int next = 40;
    // The cast lets one lambda mark int, DWORD and WORD fields alike, converting the running
    // counter to each field's type.
    auto mark = [&next](auto& field) { field = static_cast<std::remove_reference_t<decltype(field)>>(next++); };
    mark(r.m_nManagerVersionMajor);
    mark(r.m_nManagerVersionMinor);
    r.m_strBtAddress = L"0016A4000001";
    r.m_strHardwareVersion = L"HW 3";
    r.m_strDeviceName = L"Rider";
    mark(r.m_nVersionExtra);
    mark(r.m_nLanguageVariant);
    mark(r.m_nDeviceInfo3);
    mark(r.m_nDeviceInfo4);
    for (int& n : r.m_reportedVersion) mark(n);
    for (int& n : r.m_secondVersion) mark(n);
    // A fixed archive time; actual and expected match here because both come from Markers.
    r.m_timeArchived = CTime(1700000000);
    // Each flag is marked through kFlagFields, so the flags carry consecutive markers in
    // Row::flags order.
    for (auto field : kFlagFields) mark(r.*field);
    mark(r.m_nRadioTransmitGain);
    mark(r.m_nAudioChannelTimeout);
    // Basic and camera words take 0xA000 or 0xB000 plus the counter, so a word cleared to zero or
    // set by a row differs from its marker.
    for (DWORD& w : r.m_basicSetting) w = 0xA000 + next++;
    for (DWORD& w : r.m_cameraSetting) w = 0xB000 + next++;
    for (DWORD& w : r.m_voxSensitivity) mark(w);
    for (DWORD& w : r.m_smartVolume) mark(w);
    mark(r.m_bAutoStartRecording);
    mark(r.m_nBackgroundVolume);
    for (WORD& w : r.m_hidItem3F) mark(w);
    mark(r.m_bSmartNavi);
    mark(r.m_bAutoOnOff);
    mark(r.m_bFmRadio);
    mark(r.m_bSmartphoneConnection);
    mark(r.m_nFmRegion);
    // The magic code and frequency are set directly rather than counted. Block and SixPresets rows
    // change them to 0x56E9 and 0, while the FM-defaults test expects them kept.
    r.m_nFmMagicCode = 0x66E9;
    r.m_nFmCurrentFrequency = 10110;
    mark(r.m_nFmCurrentPreset);
    // Presets read 8750, 8780, up to 9020. A row that clears only six presets leaves presets 6 to
    // 9 at 8930 to 9020 for the check to see.
    for (int i = 0; i < 10; ++i) r.m_fmPreset[i] = 8750 + 30 * i;
    mark(r.m_bFmRds);
    r.m_strSpeedDial[0] = L"112";
    r.m_strSpeedDial[1] = L"+44 20 7946 0000";
    r.m_strSpeedDial[2] = L"*99";
    // Model and version are set last and not marked, since the Load calls receive the same model,
    // major and minor as arguments.
    r.m_nModelCode = model;
    r.m_nVersionMajor = v.major;
    r.m_nVersionMinor = v.minor;
    r.m_nVersionType = v.type;
    r.m_nVersionSecondary = v.secondary;
    return r;
}

using Fields = std::vector<std::pair<std::string, std::wstring>>;

// Every field of a record by name, so two records compare field by field.
Fields AllFields(const CDeviceRecord& r) {
    Fields fields;
    // Integers of every width are widened to long long and stored as text, so they compare in the
    // same list as the strings.
    auto add = [&fields](const std::string& name, long long value) {
        fields.emplace_back(name, std::to_wstring(value));
    };
    // Expands an array into one entry per element, named like m_basicSetting[3], so a mismatch
    // names the element.
    auto addWords = [&add](const char* name, const auto& words) {
        int i = 0;
        for (auto w : words) add(std::string(name) + "[" + std::to_string(i++) + "]", w);
    };
// FIELD names each entry after its member by stringising the argument.
#define FIELD(f) add(#f, r.f)
    FIELD(m_nManagerVersionMajor); FIELD(m_nManagerVersionMinor); FIELD(m_nModelCode);
    FIELD(m_nVersionMajor); FIELD(m_nVersionMinor); FIELD(m_nVersionType); FIELD(m_nVersionSecondary);
    FIELD(m_nVersionExtra); FIELD(m_nLanguageVariant); FIELD(m_nDeviceInfo3); FIELD(m_nDeviceInfo4);
    FIELD(m_bVoxPhone); FIELD(m_bVoxIntercom); FIELD(m_bEdr); FIELD(m_bVoicePrompt); FIELD(m_bPlc);
    FIELD(m_bHqA2dp); FIELD(m_bMicBoost); FIELD(m_bSidetone); FIELD(m_bNoiseControl);
    FIELD(m_bAutoGainControl); FIELD(m_nRadioTransmitGain); FIELD(m_nAudioChannelTimeout);
    FIELD(m_bAudioBoost); FIELD(m_bAutoStartRecording); FIELD(m_bHdIntercom); FIELD(m_bFmStationGuide);
    FIELD(m_bHdVoice); FIELD(m_nAudioSourcePriority); FIELD(m_bIntercomMusicMix); FIELD(m_nBackgroundVolume);
    FIELD(m_bSmartNavi); FIELD(m_bAutoOnOff); FIELD(m_bFmRadio); FIELD(m_bSmartphoneConnection);
    FIELD(m_nFmRegion); FIELD(m_nFmMagicCode); FIELD(m_nFmCurrentFrequency); FIELD(m_nFmCurrentPreset);
    FIELD(m_bFmRds);
#undef FIELD
    // The archive time enters as the value GetTime returns.
    add("m_timeArchived", r.m_timeArchived.GetTime());
    addWords("m_reportedVersion", r.m_reportedVersion);
    addWords("m_secondVersion", r.m_secondVersion);
    addWords("m_basicSetting", r.m_basicSetting);
    addWords("m_cameraSetting", r.m_cameraSetting);
    addWords("m_voxSensitivity", r.m_voxSensitivity);
    addWords("m_smartVolume", r.m_smartVolume);
    addWords("m_hidItem3F", r.m_hidItem3F);
    addWords("m_fmPreset", r.m_fmPreset);
    // The strings go in through str() last. The entry order must be the same for both records,
    // because ExpectSameFields pairs entries by index.
    fields.emplace_back("m_strBtAddress", r.m_strBtAddress.str());
    fields.emplace_back("m_strHardwareVersion", r.m_strHardwareVersion.str());
    fields.emplace_back("m_strDeviceName", r.m_strDeviceName.str());
    for (int i = 0; i < 3; ++i) fields.emplace_back("m_strSpeedDial[" + std::to_string(i) + "]", r.m_strSpeedDial[i].str());
    return fields;
}

void ExpectSameFields(const CDeviceRecord& expected, const CDeviceRecord& actual) {
    const Fields want = AllFields(expected), got = AllFields(actual);
    // Both lists come from AllFields and so match in length; the assert keeps the loop from
    // reading past either list.
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(want[i].second, got[i].second) << want[i].first;
}

// What every call does, listed model or not.
void ClearWordsAndSpeedDial(CDeviceRecord& r) {
    // Zeroes the basic and camera words and both VOX words but leaves the smart-volume words,
    // which change only through kSmartVolumeWords.
    for (DWORD& w : r.m_basicSetting) w = 0;
    for (DWORD& w : r.m_cameraSetting) w = 0;
    r.m_voxSensitivity[0] = r.m_voxSensitivity[1] = 0;
    for (CString& number : r.m_strSpeedDial) number = L"";
}

void ClearPresets(CDeviceRecord& r, int count) {
    // Clears the first `count` presets; a count of 6 leaves presets 6 to 9 untouched.
    for (int i = 0; i < count; ++i) r.m_fmPreset[i] = 0;
}

void PutFm(CDeviceRecord& r, const Fm& fm) {
    // None keeps every FM field at its marker.
    if (fm.kind == FmKind::None) return;
    // Block and SixPresets reset the whole FM block. For example, Block(1, 0) writes region 1,
    // magic code 0x56E9, frequency 0 and preset 0, then clears ten presets and sets RDS to 0.
    if (fm.kind == FmKind::Block || fm.kind == FmKind::SixPresets) {
        r.m_nFmRegion = fm.region;
        r.m_nFmMagicCode = 0x56E9;
        r.m_nFmCurrentFrequency = 0;
        r.m_nFmCurrentPreset = 0;
    }
    // RdsOnly leaves the presets alone; PresetsAndRds clears all ten, and SixPresets clears the
    // first six.
    if (fm.kind != FmKind::RdsOnly) ClearPresets(r, fm.kind == FmKind::SixPresets ? 6 : 10);
    r.m_bFmRds = fm.rds;
}

void PutOther(CDeviceRecord& r, Other field, int value) {
    switch (field) {
    // Relies on kB1 to kB5 being consecutive: kB3 writes m_basicSetting[2].
    case kB1: case kB2: case kB3: case kB4: case kB5: r.m_basicSetting[field - kB1] = value; break;
    // Only camera words 0 and 2 have entries; the other camera words stay cleared.
    case kC1: r.m_cameraSetting[0] = value; break;
    case kC3: r.m_cameraSetting[2] = value; break;
    case kVoxWord1: r.m_voxSensitivity[0] = value; break;
    // One entry sets both smart-volume words to the same value.
    case kSmartVolumeWords: r.m_smartVolume[0] = r.m_smartVolume[1] = value; break;
    case kTransmitGain: r.m_nRadioTransmitGain = value; break;
    case kChannelTimeout: r.m_nAudioChannelTimeout = value; break;
    case kAutoStartRecording: r.m_bAutoStartRecording = value; break;
    case kBackgroundVolume: r.m_nBackgroundVolume = value; break;
    case kSmartNavi: r.m_bSmartNavi = value; break;
    case kAutoOnOff: r.m_bAutoOnOff = value; break;
    case kFmRadio: r.m_bFmRadio = value; break;
    case kSmartphone: r.m_bSmartphoneConnection = value; break;
    }
}

// Builds the expected record from a copy of the markers in a fixed order: clear, flags, FM, then
// the row's other fields. This order lets a row's basic or camera word land on a word that is
// already cleared.
CDeviceRecord Expected(const Row& row, CDeviceRecord r) {
    ClearWordsAndSpeedDial(r);
    for (int i = 0; i < 16; ++i)
        if (row.flags[i] != _) r.*kFlagFields[i] = row.flags[i];
    PutFm(r, row.fm);
    for (const auto& [field, value] : row.others) PutOther(r, field, value);
    return r;
}

// The highest build that still lies below a bound.
Version JustBelow(const Version& bound) {
    // A nonzero type or secondary lowers only the secondary: {1, 0, 2, 3} gives {1, 0, 2, 2}.
    if (bound.type != 0 || bound.secondary != 0) return {bound.major, bound.minor, bound.type, bound.secondary - 1};
    // A bound with whole minor steps to the previous minor, using type 2 and secondary 99 as its
    // highest build: {1, 2, 0, 0} gives {1, 1, 2, 99}.
    if (bound.minor > 0) return {bound.major, bound.minor - 1, 2, 99};
    // A bound at minor 0 steps back one major: {2, 0, 0, 0} gives {1, 99, 2, 99}.
    return {bound.major - 1, 99, 2, 99};
}

// The firmware versions at the edges of a row's range.
std::vector<Version> EdgesOf(const Range& range) {
    std::vector<Version> edges = {range.from};
    edges.push_back(range.bounded ? JustBelow(range.below) : Version{range.from.major + 7, 9, 2, 99});
    return edges;
}

// Trace text such as "0x4210 at 1.1 type 0 secondary 0", printed with any failure.
std::string Describe(int model, const Version& v) {
    std::ostringstream text;
    text << std::hex << "0x" << model << std::dec << " at " << v.major << "." << v.minor << " type " << v.type
         << " secondary " << v.secondary;
    return text.str();
}

TEST(FactoryDefaultsTable, EveryListedCodeAtEveryThresholdSetsItsRowAndNothingElse) {
    for (const Row& row : kTable) {
        for (int model : Codes(row.models)) {
            for (const Version& v : EdgesOf(row.firmware)) {
                SCOPED_TRACE(Describe(model, v));
                // Both records start from identical markers, so any field LoadDefaults changes
                // outside the row, or fails to change within it, is reported by name.
                CDeviceRecord actual = Markers(model, v);
                actual.LoadDefaults(model, v.major, v.minor);
                ExpectSameFields(Expected(row, Markers(model, v)), actual);
            }
        }
    }
}

// Codes the table does not list: a few made up, and every catalogue code it leaves out.
std::vector<int> UnlistedCodes() {
    // Every code any row lists, duplicates kept, since only membership is checked.
    std::vector<int> listed;
    for (const Row& row : kTable)
        for (int code : Codes(row.models)) listed.push_back(code);
    // Made-up codes, including 0 and -1, are expected to get only the common clearing.
    std::vector<int> unlisted = {0x1234, 0, 0x6809, -1};
    for (int i = 0; i < g_modelNameCount; ++i)
        for (int code : g_modelNames[i].codes)
            if (code != 0 && std::find(listed.begin(), listed.end(), code) == listed.end()) unlisted.push_back(code);
    return unlisted;
}

TEST(FactoryDefaultsTable, AnUnlistedCodeOnlyClearsItsWordsAndSpeedDial) {
    for (int model : UnlistedCodes()) {
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << model);
        // One version serves every unlisted code, since no row applies to them at any version.
        const Version v = {3, 1, 0, 0};
        CDeviceRecord actual = Markers(model, v);
        actual.LoadDefaults(model, v.major, v.minor);
        CDeviceRecord expected = Markers(model, v);
        // Expected keeps every marker except the words and speed dial, so even the FM fields stay
        // as they were.
        ClearWordsAndSpeedDial(expected);
        ExpectSameFields(expected, actual);
    }
}

TEST(FactoryDefaultsTable, FmDefaultsSetRegionPresetsAndRdsOnly) {
    struct Case {
        int model;
        Version version;
        int region;
    } cases[] = {
        {0x4210, {1, 0, 2, 99}, 0}, {0x4210, {1, 1, 0, 0}, 1}, {0x4210, {7, 0, 0, 0}, 1},
        {0x4D15, {2, 0, 0, 0}, 0},  {0x6010, {1, 1, 0, 0}, 0}, {0x1234, {1, 1, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.model, c.version));
        CDeviceRecord actual = Markers(c.model, c.version);
        // Only model, major and minor are passed, as for LoadDefaults.
        actual.LoadFmDefaults(c.model, c.version.major, c.version.minor);
        CDeviceRecord expected = Markers(c.model, c.version);
        expected.m_nFmRegion = c.region;
        // All ten presets are cleared even for 0x6010, whose table row clears six. Unlike in the
        // Block rows, the magic code, current frequency and current preset keep their markers.
        ClearPresets(expected, 10);
        // RDS is 0 in every case, including 0x6010, whose table row sets it to 1.
        expected.m_bFmRds = 0;
        // The words and speed dial keep their markers, so LoadFmDefaults is expected to leave them
        // alone.
        ExpectSameFields(expected, actual);
    }
}

TEST(FactoryDefaultsTable, SpeedDialDefaultsEmptyTheNumbersOnly) {
    const Version v = {2, 0, 0, 0};
    CDeviceRecord actual = Markers(0x5410, v);
    actual.LoadSpeedDialDefaults(0x5410, 2, 0);
    CDeviceRecord expected = Markers(0x5410, v);
    // Only the speed-dial numbers become empty. The words keep their markers, unlike with
    // LoadDefaults, which clears them as well.
    for (CString& number : expected.m_strSpeedDial) number = L"";
    ExpectSameFields(expected, actual);
}

}  // namespace
