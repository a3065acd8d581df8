/*
 * Decides, for a model code and the firmware in a device record, which rows the classic settings
 * page shows and at which band each row sits, and links each row to its dialog controls. ViewOf
 * sorts a model into the classic, grid or nothing view. ClassicRowsShown gives the row bits and
 * FindClassicLayout gives the placements, both walking model groups with firmware thresholds.
 * IsPairOn and SetRowSetting read and write a row's value in the record, choosing the B3
 * accessors, a bit of the first basic-setting word, or the row's own field, in that order. RowTop
 * turns a band number into a pixel top.
 */
#include "settings/rows/ClassicRows.h"
#include <cmath>
#include "device/CodeList.h"
#include "settings/rows/ReportedWords.h"
#include "res/resource.h"

namespace {

// ---- Controls ----

const ClassicRowControls kControls[ROW_COUNT] = {
    {{}, {IDC_DS_DEFAULT, IDC_DS_CANCEL}},
    {{}, {IDC_DS_MORE_SETTINGS}},
    {{IDC_DS_VOX_PHONE_LABEL}, {IDC_DS_VOX_PHONE_ENABLE, IDC_DS_VOX_PHONE_DISABLE}},
    {{IDC_DS_VOX_INTERCOM_LABEL}, {IDC_DS_VOX_INTERCOM_ENABLE, IDC_DS_VOX_INTERCOM_DISABLE}},
    {{IDC_DS_EDR_LABEL}, {IDC_DS_EDR_ENABLE, IDC_DS_EDR_DISABLE, IDC_DS_EDR_HELP}},
    {{IDC_DS_EDR_NOTE}, {}},
    {{IDC_DS_PLC_LABEL}, {IDC_DS_PLC_ENABLE, IDC_DS_PLC_DISABLE, IDC_DS_PLC_HELP}},
    {{IDC_DS_HQ_A2DP_LABEL}, {IDC_DS_HQ_A2DP_ENABLE, IDC_DS_HQ_A2DP_DISABLE, IDC_DS_HQ_A2DP_HELP}},
    {{IDC_DS_MIC_BOOST_LABEL}, {IDC_DS_MIC_BOOST_ENABLE, IDC_DS_MIC_BOOST_DISABLE, IDC_DS_MIC_BOOST_HELP}},
    {{IDC_DS_SIDETONE_LABEL}, {IDC_DS_SIDETONE_ENABLE, IDC_DS_SIDETONE_DISABLE, IDC_DS_SIDETONE_HELP}},
    {{IDC_DS_QUIETRA_LABEL}, {IDC_DS_QUIETRA_ENABLE, IDC_DS_QUIETRA_DISABLE, IDC_DS_QUIETRA_HELP}},
    {{IDC_DS_AGC_LABEL}, {IDC_DS_AGC_ENABLE, IDC_DS_AGC_DISABLE, IDC_DS_AGC_HELP}},
    {{IDC_DS_RADIO_GAIN_LABEL},
     {IDC_DS_RADIO_GAIN_LOW, IDC_DS_RADIO_GAIN_MEDIUM, IDC_DS_RADIO_GAIN_HIGH, IDC_DS_RADIO_GAIN_HELP}},
    {{IDC_DS_TIMEOUT_LABEL, IDC_DS_TIMEOUT_RANGE}, {IDC_DS_TIMEOUT_EDIT, IDC_DS_TIMEOUT_SPIN, IDC_DS_TIMEOUT_HELP}},
    {{IDC_DS_AUDIO_BOOST_LABEL}, {IDC_DS_AUDIO_BOOST_ENABLE, IDC_DS_AUDIO_BOOST_DISABLE, IDC_DS_AUDIO_BOOST_HELP}},
    {{IDC_DS_MOTION_LABEL}, {IDC_DS_MOTION_LIST, IDC_DS_MOTION_HELP}},
    {{IDC_DS_DUOFLOW_LABEL}, {IDC_DS_DUOFLOW_ENABLE, IDC_DS_DUOFLOW_DISABLE, IDC_DS_DUOFLOW_HELP}},
    {{IDC_DS_OVERLAY_LABEL}, {IDC_DS_OVERLAY_LIST, IDC_DS_OVERLAY_HELP}},
    {{IDC_DS_NAVIGATION_LABEL}, {IDC_DS_NAVIGATION_ENABLE, IDC_DS_NAVIGATION_DISABLE, IDC_DS_NAVIGATION_HELP}},
    {{IDC_DS_RESTART_NOTE}, {IDC_DS_NOTE_DETAILS}},
};

// ---- Model groups ----

constexpr int kClassicPlain[] = {0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030};
// VOX phone alone, with the restart note at band 7; 0x6430 shows the same row but gets a layout
// without the note.
constexpr int kVoxPhoneOnly[] = {0x2120, 0x4021};
constexpr int k4110[] = {0x4110, 0x4111, 0x4112, 0x4113};
// Below firmware 1.2 these show the EDR note and PLC instead of HQ A2DP; from 2.0 sidetone is
// added.
constexpr int k4D05[] = {0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65};
// Below 4.1 these follow the 0x4D20 group; from 4.1 mic boost and HQ A2DP are always shown.
constexpr int k4D10[] = {0x4D10, 0x4D30, 0x4D40};
constexpr int k4D20[] = {0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080};
// Below 4.2 these follow the 0x4D20 group. Their layout passes sideToneFrom5 as false, so sidetone
// is never placed.
constexpr int k5020[] = {0x5020, 0x5070};
// Used only for layouts; the rows come from a list that also holds 0x4D76, which has its own
// layout.
constexpr int k4D75[] = {0x4D75, 0x5011};
constexpr int k6110[] = {0x6110, 0x6111, 0x6120, 0x6121};
// VOX phone and EDR; their layout has no restart note.
constexpr int k6420[] = {0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};
// Models whose switches are bits of m_basicSetting[0], as B1FlagOf gives them.
constexpr int kB1Flags[] = {0x4D06, 0x4D16, 0x4D76, 0x4D86};
// For these, VOX phone and sidetone go through the B3 accessors instead of the record's fields.
constexpr int k4210Family[] = {0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610};

// Grid models whose layout places the classic rows of the grid-less
// variants before the grid covers them.
constexpr int kGridWithRows[] = {
    0x3070, 0x3080, 0x3300, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5526, 0x5534, 0x5538,
    0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5720, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018,
    0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6310, 0x6320, 0x6330,
    0x6335, 0x6340};
// Grid models whose layout holds only the page buttons, with 7 and 5 as its first two values.
constexpr int kGridButtonsSeven[] = {
    0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128,
    0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170,
    0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x321D, 0x3221,
    0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330, 0x3800, 0x3900, 0x5522, 0x5524, 0x5530,
    0x5532, 0x5536, 0x5550, 0x5622, 0x5623, 0x5624, 0x5710, 0x5910, 0x5920, 0x6210, 0x6400};
// Grid models whose layout holds only the page buttons, with 6 and 2 as its first two values.
constexpr int kGridButtonsSix[] = {
    0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3380, 0x3400, 0x3410, 0x3420,
    0x3430, 0x3701, 0x4023, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5590, 0x5591, 0x5592, 0x5593,
    0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6038, 0x6039, 0x6042, 0x6322, 0x6461, 0x6481, 0x6491, 0x6600, 0x6610,
    0x6620, 0x6700, 0x6900, 0x6910};

// Every grid model; a pair {a, b} with a < b stands for the codes a to b.
struct CodeRange {
    // Both ends are inclusive, so a single code is written {c, c}.
    int first, last;
};
// {0x3210, 0x321D} takes in all fourteen codes from 0x3210 to 0x321D.
constexpr CodeRange kGridModels[] = {
    {0x0068, 0x0068}, {0x2030, 0x2030}, {0x3030, 0x3030}, {0x3032, 0x3032}, {0x3040, 0x3040}, {0x3050, 0x3050},
    {0x3052, 0x3052}, {0x3060, 0x3060}, {0x3070, 0x3070}, {0x3072, 0x3072}, {0x3080, 0x3080}, {0x3082, 0x3082},
    {0x3085, 0x3085}, {0x3110, 0x3110}, {0x3112, 0x3112}, {0x3114, 0x3114}, {0x3116, 0x3116}, {0x3118, 0x3118},
    {0x3124, 0x3124}, {0x3126, 0x3128}, {0x3130, 0x3130}, {0x3132, 0x3132}, {0x3134, 0x3134}, {0x3136, 0x3136},
    {0x3140, 0x3140}, {0x3142, 0x3142}, {0x3144, 0x3144}, {0x3146, 0x3146}, {0x3148, 0x3148}, {0x3150, 0x3150},
    {0x3152, 0x3152}, {0x3154, 0x3154}, {0x3156, 0x3156}, {0x3162, 0x3162}, {0x3170, 0x3170}, {0x3210, 0x321D},
    {0x3221, 0x3221}, {0x3223, 0x3223}, {0x3232, 0x3233}, {0x3240, 0x3240}, {0x3260, 0x3260}, {0x3264, 0x3264},
    {0x3300, 0x3300}, {0x3310, 0x3310}, {0x3320, 0x3320}, {0x3330, 0x3330}, {0x3340, 0x3341}, {0x3350, 0x3350},
    {0x3360, 0x3360}, {0x3370, 0x3370}, {0x3380, 0x3380}, {0x3400, 0x3400}, {0x3410, 0x3410}, {0x3420, 0x3420},
    {0x3430, 0x3430}, {0x3500, 0x3500}, {0x3540, 0x3540}, {0x3560, 0x3560}, {0x3570, 0x3570}, {0x3701, 0x3701},
    {0x3800, 0x3800}, {0x3900, 0x3900}, {0x4023, 0x4023}, {0x4050, 0x4050}, {0x4210, 0x4210}, {0x4310, 0x4310},
    {0x4330, 0x4330}, {0x4350, 0x4350}, {0x4410, 0x4410}, {0x4430, 0x4430}, {0x4510, 0x4510}, {0x4530, 0x4530},
    {0x4610, 0x4610}, {0x5410, 0x5410}, {0x5412, 0x5412}, {0x5414, 0x5414}, {0x5416, 0x5416}, {0x5418, 0x5418},
    {0x5420, 0x5420}, {0x5424, 0x5424}, {0x5426, 0x5426}, {0x5428, 0x5428}, {0x5430, 0x5430}, {0x5432, 0x5432},
    {0x5434, 0x5434}, {0x5440, 0x5445}, {0x5451, 0x5451}, {0x5510, 0x5510}, {0x5520, 0x5520}, {0x5522, 0x5522},
    {0x5524, 0x5524}, {0x5526, 0x5526}, {0x5530, 0x5530}, {0x5532, 0x5532}, {0x5534, 0x5534}, {0x5536, 0x5536},
    {0x5538, 0x5538}, {0x5550, 0x5550}, {0x5552, 0x5553}, {0x5560, 0x5560}, {0x5562, 0x5562}, {0x5564, 0x5564},
    {0x5570, 0x5570}, {0x5576, 0x5576}, {0x5580, 0x5580}, {0x5590, 0x5598}, {0x5600, 0x5600}, {0x5610, 0x5612},
    {0x5620, 0x5624}, {0x5630, 0x5630}, {0x5632, 0x5632}, {0x5710, 0x5710}, {0x5720, 0x5720}, {0x5910, 0x5910},
    {0x5920, 0x5920}, {0x6010, 0x6010}, {0x6012, 0x6012}, {0x6014, 0x6014}, {0x6016, 0x6016}, {0x6018, 0x6018},
    {0x6020, 0x6020}, {0x6022, 0x6022}, {0x6024, 0x6024}, {0x6026, 0x6026}, {0x6028, 0x6028}, {0x6030, 0x6030},
    {0x6032, 0x6032}, {0x6034, 0x6034}, {0x6036, 0x6036}, {0x6038, 0x6039}, {0x6042, 0x6042}, {0x6112, 0x6112},
    {0x6114, 0x6114}, {0x6210, 0x6210}, {0x6310, 0x6310}, {0x6320, 0x6320}, {0x6322, 0x6322}, {0x6330, 0x6330},
    {0x6335, 0x6335}, {0x6340, 0x6340}, {0x6400, 0x6400}, {0x6461, 0x6461}, {0x6481, 0x6481}, {0x6491, 0x6491},
    {0x6500, 0x6500}, {0x6510, 0x6510}, {0x6600, 0x6600}, {0x6610, 0x6610}, {0x6620, 0x6620}, {0x6700, 0x6700},
    {0x6801, 0x6808}, {0x6810, 0x6812}, {0x6814, 0x6817}, {0x6821, 0x6822}, {0x6824, 0x6825}, {0x6828, 0x6829},
    {0x6830, 0x6831},
    {0x6838, 0x683A}, {0x6840, 0x6841}, {0x6846, 0x6848}, {0x6900, 0x6900}, {0x6910, 0x6910}, {0x6A01, 0x6A04},
};

// Linear scan that stops at the first range holding the code; 0x5593 falls in {0x5590, 0x5598}.
bool IsGridModel(int model) {
    for (const CodeRange& range : kGridModels)
        if (model >= range.first && model <= range.last) return true;
    return false;
}

// True when CompareVersion is not negative, so Since(device, 4, 1) holds at 4.1 and later. Every
// firmware threshold below uses this.
bool Since(const CDeviceRecord& device, int major, int minor) { return device.CompareVersion(major, minor) >= 0; }

// ORs the bit of each row. A repeated row changes nothing, and an empty list gives 0.
unsigned Rows(std::initializer_list<ClassicRow> rows) {
    unsigned bits = 0;
    for (ClassicRow row : rows) bits |= RowBit(row);
    return bits;
}

// ---- Rows shown ----

// The rows of the 0x4D20 group at the device's firmware.
unsigned RowsOf4D20Group(const CDeviceRecord& device) {
    const unsigned base = Rows({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR});
    // The checks climb in firmware, so the first threshold not reached picks the rows. At 4.1, the
    // 4.2 check is the first to fail, giving base plus EDR note, PLC and HQ A2DP.
    if (!Since(device, 4, 0)) return base | RowBit(ROW_EDR_NOTE);
    if (!Since(device, 4, 1)) return base | Rows({ROW_EDR_NOTE, ROW_PLC});
    if (!Since(device, 4, 2)) return base | Rows({ROW_EDR_NOTE, ROW_PLC, ROW_HQ_A2DP});
    // From 4.2 the EDR note and PLC drop out.
    if (!Since(device, 5, 0)) return base | RowBit(ROW_HQ_A2DP);
    return base | Rows({ROW_HQ_A2DP, ROW_SIDETONE});
}

unsigned RowsOf4D10Group(const CDeviceRecord& device) {
    // Below 4.1 the rows are exactly those of the 0x4D20 group.
    if (!Since(device, 4, 1)) return RowsOf4D20Group(device);
    const unsigned base = Rows({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_MIC_BOOST});
    if (!Since(device, 4, 2)) return base | Rows({ROW_EDR_NOTE, ROW_PLC});
    // Between 4.2 and 5.0 the base alone; the EDR note and PLC are gone.
    if (!Since(device, 5, 0)) return base;
    return base | RowBit(ROW_SIDETONE);
}

// Gives 0 for every model without classic rows, which is how ViewOf tells classic models apart.
unsigned ClassicRowsWithoutNote(int model, const CDeviceRecord& device) {
    const unsigned voxEdrHq = Rows({ROW_VOX_PHONE, ROW_EDR, ROW_HQ_A2DP});
    if (IsListed(model, kClassicPlain)) return voxEdrHq;
    if (model == 0x2020) {
        const unsigned rows = voxEdrHq | Rows({ROW_VOX_INTERCOM, ROW_SIDETONE});
        // The noise-control row joins from firmware 1.1.
        return Since(device, 1, 1) ? rows | RowBit(ROW_QUIETRA) : rows;
    }
    if (IsListed(model, kVoxPhoneOnly) || model == 0x6430) return RowBit(ROW_VOX_PHONE);
    if (IsListed(model, {0x4040, 0x4D21})) return RowBit(ROW_SIDETONE);
    if (IsListed(model, k4110)) return Rows({ROW_EDR, ROW_HQ_A2DP});
    if (model == 0x4120) return Rows({ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE, ROW_QUIETRA, ROW_AGC});
    if (IsListed(model, k4D05)) {
        if (!Since(device, 1, 2)) return Rows({ROW_VOX_PHONE, ROW_EDR, ROW_EDR_NOTE, ROW_PLC});
        return Since(device, 2, 0) ? voxEdrHq | RowBit(ROW_SIDETONE) : voxEdrHq;
    }
    // VOX phone, EDR, HQ A2DP and sidetone at any firmware.
    if (IsListed(model, {0x4D06, 0x4D16, 0x4D85, 0x4D86, 0x6000})) return voxEdrHq | RowBit(ROW_SIDETONE);
    if (IsListed(model, k4D10)) return RowsOf4D10Group(device);
    if (IsListed(model, k4D20)) return RowsOf4D20Group(device);
    if (IsListed(model, k5020)) {
        if (!Since(device, 4, 2)) return RowsOf4D20Group(device);
        return voxEdrHq | RowBit(ROW_VOX_INTERCOM);
    }
    if (IsListed(model, {0x4D75, 0x4D76, 0x5011})) return voxEdrHq | Rows({ROW_VOX_INTERCOM, ROW_SIDETONE});
    // Radio gain and timeout, the only value rows this function returns.
    if (model == 0x5210) return Rows({ROW_RADIO_GAIN, ROW_TIMEOUT});
    if (IsListed(model, k6110)) return Rows({ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE, ROW_QUIETRA});
    if (IsListed(model, k6420)) return Rows({ROW_VOX_PHONE, ROW_EDR});
    // Any other model, grid models and 0x4210 among them, has no classic rows.
    return 0;
}

// ---- Layouts ----

using Placements = std::vector<RowPlacement>;

// 0 page buttons, then the rows in bands 1, 2, ...
Placements Banded(std::initializer_list<ClassicRow> rows) {
    // Page buttons go at band 0 and each given row at the next whole band; Banded({ROW_VOX_PHONE,
    // ROW_EDR}) places VOX phone at 1 and EDR at 2.
    Placements placed = {{0, ROW_PAGE_BUTTONS}};
    float band = 1;
    for (ClassicRow row : rows) placed.push_back({band++, row});
    return placed;
}

// Takes the placements by value, so the caller's vector is not changed.
Placements WithNote(Placements placed, float band) {
    placed.push_back({band, ROW_RESTART_NOTE});
    return placed;
}

// With sideToneFrom5 false, sidetone is left out even from 5.0.
ClassicLayout LayoutOf4D20Group(const CDeviceRecord& device, bool sideToneFrom5) {
    if (!Since(device, 4, 0))
        return {6.5f, 5, WithNote(Banded({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_EDR_NOTE}), 7)};
    Placements early = Banded({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_EDR_NOTE});
    // PLC sits at 5.5, one and a half bands below the EDR note at band 4.
    early.push_back({5.5f, ROW_PLC});
    if (!Since(device, 4, 1)) return {7.5f, 5, WithNote(early, 7)};
    if (!Since(device, 4, 2)) {
        // HQ A2DP goes one band lower, at 6.5, and the note moves down to 7.5.
        early.push_back({6.5f, ROW_HQ_A2DP});
        return {8.5f, 2, WithNote(early, 7.5f)};
    }
    // From 4.2 the EDR note and PLC give way to HQ A2DP at band 4.
    if (!Since(device, 5, 0) || !sideToneFrom5)
        return {7, 5, WithNote(Banded({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP}), 7)};
    return {7, 5, WithNote(Banded({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE}), 7)};
}

ClassicLayout LayoutOf4D10Group(const CDeviceRecord& device) {
    // Below 4.1 the 0x4D20 group's layout; sidetone cannot appear there, since it starts at 5.0.
    if (!Since(device, 4, 1)) return LayoutOf4D20Group(device, true);
    if (!Since(device, 4, 2)) {
        Placements placed = Banded({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_EDR_NOTE});
        // PLC, HQ A2DP and mic boost follow the EDR note at half bands 5.5, 6.5 and 7.5, and the
        // note goes to 8.5.
        placed.insert(placed.end(), {{5.5f, ROW_PLC}, {6.5f, ROW_HQ_A2DP}, {7.5f, ROW_MIC_BOOST}});
        return {9.5f, 2, WithNote(placed, 8.5f)};
    }
    if (!Since(device, 5, 0))
        return {8, 5, WithNote(Banded({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_MIC_BOOST}), 7)};
    // From 5.0 sidetone takes band 5 and mic boost moves to band 6.
    return {8, 5,
            WithNote(Banded({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE, ROW_MIC_BOOST}), 7)};
}

ClassicLayout LayoutOf4D05Group(const CDeviceRecord& device) {
    if (!Since(device, 1, 2)) {
        Placements placed = Banded({ROW_VOX_PHONE, ROW_EDR, ROW_EDR_NOTE});
        // PLC at 4.5, one and a half bands below the EDR note at band 3.
        placed.push_back({4.5f, ROW_PLC});
        return {6.5f, 5, WithNote(placed, 7)};
    }
    if (!Since(device, 2, 0)) return {6, 2, WithNote(Banded({ROW_VOX_PHONE, ROW_EDR, ROW_HQ_A2DP}), 7)};
    return {6, 2, WithNote(Banded({ROW_VOX_PHONE, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE}), 7)};
}

ClassicLayout LayoutOf4210(const CDeviceRecord& device) {
    // Below 1.1 four rows, without motion, navigation or the more-settings button.
    if (!Since(device, 1, 1))
        return {4, 5, Banded({ROW_VOX_PHONE, ROW_SIDETONE, ROW_DUOFLOW, ROW_OVERLAY})};
    Placements placed = Banded({ROW_VOX_PHONE, ROW_SIDETONE, ROW_MOTION, ROW_DUOFLOW, ROW_OVERLAY, ROW_NAVIGATION});
    // Inserted at the front, so the more-settings button is the first placement, sharing band 0
    // with the page buttons.
    placed.insert(placed.begin(), {0, ROW_MORE_SETTINGS});
    if (!Since(device, 1, 2)) return {6, 5, placed};
    // From 1.2 ROW_MORE_SETTINGS gets a second placement at band 7, below navigation at band 6.
    placed.push_back({7, ROW_MORE_SETTINGS});
    return {7, 5, placed};
}

// Returns false and leaves *layout untouched for a model that none of the branches name.
bool FindClassicFamilyLayout(int model, const CDeviceRecord& device, ClassicLayout* layout) {
    // Built on every call; only the 0x4D85 list and 0x6000 use it.
    const Placements sideToneRows = Banded({ROW_VOX_PHONE, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE});
    if (IsListed(model, kClassicPlain)) *layout = {6, 2, WithNote(Banded({ROW_VOX_PHONE, ROW_EDR, ROW_HQ_A2DP}), 7)};
    else if (model == 0x2020) {
        Placements placed = Banded({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE});
        if (Since(device, 1, 1)) placed.push_back({6, ROW_QUIETRA});
        *layout = {7, 5, WithNote(placed, 7)};
    } else if (IsListed(model, kVoxPhoneOnly)) *layout = {6, 2, WithNote(Banded({ROW_VOX_PHONE}), 7)};
    else if (model == 0x4040) *layout = {7, 5, WithNote(Banded({ROW_SIDETONE}), 7)};
    else if (IsListed(model, k4110)) *layout = {7, 5, WithNote(Banded({ROW_EDR, ROW_HQ_A2DP}), 7)};
    else if (model == 0x4120)
        *layout = {7, 5, WithNote(Banded({ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE, ROW_QUIETRA, ROW_AGC}), 7)};
    else if (IsListed(model, k4D05)) *layout = LayoutOf4D05Group(device);
    else if (IsListed(model, k4D10)) *layout = LayoutOf4D10Group(device);
    else if (IsListed(model, k4D20)) *layout = LayoutOf4D20Group(device, true);
    else if (IsListed(model, k5020)) *layout = LayoutOf4D20Group(device, false);
    else if (model == 0x4D21) *layout = {7, 5, WithNote(Banded({ROW_SIDETONE}), 6)};
    else if (IsListed(model, k4D75))
        *layout = {7, 5, WithNote(Banded({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE}), 7)};
    else if (IsListed(model, {0x4D85, 0x4D06, 0x4D16, 0x4D86})) *layout = {6, 2, WithNote(sideToneRows, 7)};
    else if (model == 0x6000) *layout = {7, 5, WithNote(sideToneRows, 7)};
    else if (IsListed(model, k6110))
        *layout = {7, 5, WithNote(Banded({ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE, ROW_QUIETRA}), 5)};
    else if (IsListed(model, k6420)) *layout = {6, 2, Banded({ROW_VOX_PHONE, ROW_EDR})};
    else if (model == 0x6430) *layout = {6, 2, Banded({ROW_VOX_PHONE})};
    else if (model == 0x5210) *layout = {4, 5, WithNote(Banded({}), 7)};
    else if (model == 0x4D76)
        *layout = {7, 2, WithNote(Banded({ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR, ROW_HQ_A2DP, ROW_SIDETONE}), 7)};
    else return false;
    return true;
}

// 0x4210 is checked first; its layout depends on firmware, the grid lists' layouts do not.
bool FindGridFamilyLayout(int model, const CDeviceRecord& device, ClassicLayout* layout) {
    if (model == 0x4210) *layout = LayoutOf4210(device);
    else if (IsListed(model, kGridWithRows)) {
        // Seven rows in bands 1 to 7, with the more-settings button last.
        Placements placed = Banded({ROW_AUDIO_BOOST, ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_HQ_A2DP, ROW_SIDETONE,
                                    ROW_QUIETRA, ROW_MORE_SETTINGS});
        *layout = {7, 5, placed};
    } else if (IsListed(model, kGridButtonsSeven)) *layout = {7, 5, Banded({})};
    else if (IsListed(model, kGridButtonsSix)) *layout = {6, 2, Banded({})};
    else return false;
    return true;
}

// ---- Pair settings ----

// The bit of B1 that holds a pair's setting in the B1-flag group, 0 for none.
WORD B1FlagOf(ClassicRow row, int model) {
    // A zero result sends the row to its own record field in SetPairOn and IsPairOn. VOX intercom
    // has a bit only on 0x4D76.
    switch (row) {
    case ROW_VOX_PHONE: return 0x0001;
    case ROW_VOX_INTERCOM: return model == 0x4D76 ? 0x0002 : 0;
    case ROW_EDR: return 0x0004;
    case ROW_HQ_A2DP: return 0x0020;
    case ROW_SIDETONE: return 0x0100;
    default: return 0;
    }
}

// The record's own field of a pair, and whether 0 means on.
BOOL* FieldOf(ClassicRow row, CDeviceRecord& record, bool* zeroMeansOn) {
    *zeroMeansOn = row == ROW_EDR || row == ROW_QUIETRA || row == ROW_AGC || row == ROW_AUDIO_BOOST;
    // Also flags EDR, noise control, AGC and audio boost as stored inverted. Rows with no field of
    // their own give nullptr, which IsOnOffRow relies on.
    switch (row) {
    case ROW_VOX_PHONE: return &record.m_bVoxPhone;
    case ROW_VOX_INTERCOM: return &record.m_bVoxIntercom;
    case ROW_EDR: return &record.m_bEdr;
    case ROW_PLC: return &record.m_bPlc;
    case ROW_HQ_A2DP: return &record.m_bHqA2dp;
    case ROW_MIC_BOOST: return &record.m_bMicBoost;
    case ROW_SIDETONE: return &record.m_bSidetone;
    case ROW_QUIETRA: return &record.m_bNoiseControl;
    case ROW_AGC: return &record.m_bAutoGainControl;
    case ROW_AUDIO_BOOST: return &record.m_bAudioBoost;
    default: return nullptr;
    }
}

// DuoFlow and navigation are always B3 settings; VOX phone and sidetone are B3 only in the 0x4210
// family.
bool InB3(ClassicRow row, int model) {
    if (row == ROW_DUOFLOW || row == ROW_NAVIGATION) return true;
    return IsListed(model, k4210Family) && (row == ROW_VOX_PHONE || row == ROW_SIDETONE);
}

// The order of the checks must match IsPairOn, or a value written one way would be read another.
void SetPairOn(ClassicRow row, int model, CDeviceRecord& record, bool on) {
    if (InB3(row, model)) {
        if (row == ROW_VOX_PHONE) record.SetVoxPhoneEnabledB3(on);
        else if (row == ROW_SIDETONE) record.SetSidetoneEnabledB3(on);
        else if (row == ROW_DUOFLOW) record.SetIntercomMusicMixEnabledB3(on);
        else record.SetNavigationAppSupportEnabledB3(on);
        return;
    }
    // For 0x4D06, turning EDR on clears bit 0x0004 of m_basicSetting[0].
    const WORD flag = IsListed(model, kB1Flags) ? B1FlagOf(row, model) : 0;
    if (flag) {
        // The EDR bit set means EDR off.
        const bool set = row == ROW_EDR ? !on : on;
        // Only the flag bit changes; every other bit of the word is kept.
        record.m_basicSetting[0] = set ? (record.m_basicSetting[0] | flag) : (record.m_basicSetting[0] & ~DWORD(flag));
        return;
    }
    bool zeroMeansOn = false;
    // EDR on stores 0 and VOX phone on stores 1; a row without a field is ignored.
    if (BOOL* field = FieldOf(row, record, &zeroMeansOn)) *field = (on != zeroMeansOn) ? 1 : 0;
}

}  // namespace

// kControls is listed in ClassicRow order, so a row's value is its index; the value must be below
// ROW_COUNT.
const ClassicRowControls& ControlsOf(ClassicRow row) { return kControls[row]; }

// Built once on the first call and shared after that.
const std::vector<int>& HelpButtonIds() {
    static const std::vector<int> ids = {IDC_DS_EDR_HELP,        IDC_DS_PLC_HELP,         IDC_DS_HQ_A2DP_HELP,
                                         IDC_DS_MIC_BOOST_HELP,  IDC_DS_SIDETONE_HELP,    IDC_DS_QUIETRA_HELP,
                                         IDC_DS_AGC_HELP,        IDC_DS_RADIO_GAIN_HELP,  IDC_DS_TIMEOUT_HELP,
                                         IDC_DS_AUDIO_BOOST_HELP, IDC_DS_MOTION_HELP,     IDC_DS_DUOFLOW_HELP,
                                         IDC_DS_OVERLAY_HELP,    IDC_DS_NAVIGATION_HELP};
    return ids;
}

// Every row except the page buttons, the more-settings button and the restart note.
const std::vector<ClassicRow>& SwitchableRows() {
    static const std::vector<ClassicRow> rows = {
        ROW_VOX_PHONE, ROW_VOX_INTERCOM, ROW_EDR,         ROW_EDR_NOTE, ROW_PLC,     ROW_HQ_A2DP,
        ROW_MIC_BOOST, ROW_SIDETONE,     ROW_QUIETRA,     ROW_AGC,      ROW_RADIO_GAIN, ROW_TIMEOUT,
        ROW_AUDIO_BOOST, ROW_MOTION,     ROW_DUOFLOW,     ROW_OVERLAY,  ROW_NAVIGATION};
    return rows;
}

PageView ViewOf(int model) {
    // Every branch of ClassicRowsWithoutNote that names a model returns at least one row at any
    // firmware, so a default record is enough here. Classic is checked before grid.
    if (ClassicRowsWithoutNote(model, CDeviceRecord()) != 0) return PageView::Classic;
    if (IsGridModel(model)) return PageView::Grid;
    return PageView::Nothing;
}

unsigned ClassicRowsShown(int model, const CDeviceRecord& device) {
    const unsigned rows = ClassicRowsWithoutNote(model, device);
    // The restart note is added only when some row is shown, so grid and nothing models get 0.
    return rows ? rows | RowBit(ROW_RESTART_NOTE) : 0;
}

bool FindClassicLayout(int model, const CDeviceRecord& device, ClassicLayout* layout) {
    return FindClassicFamilyLayout(model, device, layout) || FindGridFamilyLayout(model, device, layout);
}

// FieldOf is probed with a throwaway record. DuoFlow and navigation have no field but switch
// through B3.
bool IsOnOffRow(ClassicRow row) {
    bool zeroMeansOn = false;
    CDeviceRecord probe;
    return FieldOf(row, probe, &zeroMeansOn) != nullptr || row == ROW_DUOFLOW || row == ROW_NAVIGATION;
}

bool IsPairOn(ClassicRow row, int model, const CDeviceRecord& record) {
    if (InB3(row, model)) {
        if (row == ROW_VOX_PHONE) return record.IsVoxPhoneEnabledB3();
        if (row == ROW_SIDETONE) return record.IsSidetoneEnabledB3();
        if (row == ROW_DUOFLOW) return record.IsIntercomMusicMixEnabledB3();
        return record.IsNavigationAppSupportEnabledB3();
    }
    // Only models of the B1-flag group look for a bit; any other model falls through to the field.
    const WORD flag = IsListed(model, kB1Flags) ? B1FlagOf(row, model) : 0;
    if (flag) {
        // Reads only the low word, where every B1 flag lies.
        const bool set = (LOWORD(record.m_basicSetting[0]) & flag) != 0;
        return row == ROW_EDR ? !set : set;
    }
    bool zeroMeansOn = false;
    // The const_cast only lets FieldOf find the field; the field is read, never written.
    const BOOL* field = FieldOf(row, const_cast<CDeviceRecord&>(record), &zeroMeansOn);
    // A row without a field reads as off.
    return field && (zeroMeansOn ? *field == 0 : *field != 0);
}

void SetRowSetting(ClassicRow row, int model, CDeviceRecord& record, int value) {
    switch (row) {
    // A list index is stored one higher, so index 0 becomes 1.
    case ROW_MOTION: record.SetBasicSetting4(value + 1); break;
    // Stored reversed: index 3 becomes 7.
    case ROW_OVERLAY: record.SetBasicSetting1(10 - value); break;
    case ROW_RADIO_GAIN: record.m_nRadioTransmitGain = value; break;
    case ROW_TIMEOUT: record.m_nAudioChannelTimeout = value; break;
    default:
        // Any other value counts as on when nonzero. Rows that are neither value rows nor on/off
        // rows are ignored.
        if (IsOnOffRow(row)) SetPairOn(row, model, record, value != 0);
    }
}

bool RowLiesBeyondReportedWords(ClassicRow row, int model, const CDeviceRecord& edit, int reportedWords) {
    // The row's setter is handed over as a lambda holding row and model, so the shared check can
    // apply values through SetRowSetting without knowing the row.
    return settings::LiesBeyondReportedWords(
        edit, reportedWords, [row, model](CDeviceRecord& record, int value) { SetRowSetting(row, model, record, value); });
}

int RowTop(int areaTop, int areaHeight, float rows, int margin, float row, int height) {
    // At least 8 bands, so layouts with fewer rows keep the same band height.
    const float bands = rows < 8 ? 8.0f : rows;
    const float band = static_cast<float>(areaHeight - 2 * margin) / bands;
    float slack = band - static_cast<float>(height);
    // A control taller than its band gets no slack and starts at the band's top.
    if (slack < 0) slack = 0;
    // With areaTop 10, areaHeight 420, margin 10, rows 6, row 2 and height 30: band = 400/8 = 50
    // and slack = 20, giving a top of 20 + 100 + 10 = 130.
    const double top = static_cast<double>(areaTop + margin) + static_cast<double>(band * row) + slack / 2.0;
    return static_cast<int>(std::trunc(top));
}
