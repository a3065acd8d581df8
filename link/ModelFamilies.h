#pragma once
// The model families that recognition and the settings writers must agree
// on: recognition reads a setting back from where the writers put it.
#include "device/CodeList.h"

// ---- Bluetooth-chip models ----

// The VOX switches live in keys of their own below firmware 4.0 and in the
// feature mask from 4.0 on.
inline bool IsVoxKeyFamily(int model) {
    return IsListed(model, {0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5040, 0x5050, 0x5060,
                             0x5061, 0x5070, 0x5080});
}

// The settings live in the feature mask of key 0x028E.
inline bool IsFeatureMaskFamily(int model) {
    return IsListed(model, {0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030,
                             0x4040, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D15, 0x4D21, 0x4D35, 0x4D45,
                             0x4D55, 0x4D65, 0x4D75, 0x4D85, 0x5011, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121, 0x6420,
                             0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490});
}

// Recognition writes the archived settings of a restore back into these
// (feature mask and speed-dial numbers); other models take none.
inline bool TakesRestoreRecord(int target) { return target == 0x6120 || target == 0x6121; }

// The FM radio keeps its block in key 0x029F.
inline bool HasFmBlockKey(int model) { return IsListed(model, {0x4D15, 0x4D45, 0x4D65, 0x4D85, 0x5040, 0x5050}); }

// The headset of two chip devices, updated one after the other.
inline bool IsChipPairModel(int model) { return model == 0x5310; }

// Headsets that run behind a HID interface and are switched into chip mode
// for their firmware update.
inline bool IsHidSwitchedChipModel(int model) { return IsListed(model, {0x6020, 0x6022, 0x6024}); }

// The models the DFU engine serves: a chip device tells its product code
// from its store, and the engine updates it (a HID-switched headset once in
// chip mode).
inline bool IsDfuRoadModel(int model) {
    return IsVoxKeyFamily(model) || IsFeatureMaskFamily(model) || IsListed(model, {0x3010, 0x3020, 0x5210, 0x5310}) ||
           IsHidSwitchedChipModel(model);
}

// ---- HID models ----

// The two-unit device, whose units are opened as a pair.
inline bool IsUnitPairModel(int model) { return model == 0x5345; }

// Models with two maker interfaces of one product id, one device, which
// take firmware through both.
inline constexpr int kTwoInterfaceModels[] = {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010, 0x6012, 0x6014,
                                              0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
inline bool IsTwoInterfaceModel(int model) { return IsListed(model, kTwoInterfaceModels); }

// Models that speak the 62-byte report form on their configuration interface.
inline bool UsesShortReports(int model) {
    return model == 0x0068 || (model >= 0x6800 && model <= 0x68FF) || (model >= 0x6A01 && model <= 0x6A04);
}

// The radio is a second unit on the second handle.
inline bool IsTwoChannelModel(int model) {
    return IsListed(model, {0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610});
}

// The feature word and B2 in item 0x36, and the first VOX sensitivity in item 0x17.
inline bool HasVoxSensitivityItem(int model) {
    return IsListed(model, {0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3380,
                             0x3400, 0x3410, 0x3420, 0x3430, 0x3701, 0x4023, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444,
                             0x5445, 0x5451, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598,
                             0x6038, 0x6039, 0x6042, 0x6322, 0x6900, 0x6910});
}

// The feature word and B2 in item 0x36, and the background volume in the
// last word of item 0x3F.
inline bool HasBlockItem(int model) { return IsListed(model, {0x6461, 0x6481, 0x6491}); }

// The row of fixed HID requests the basic settings writer sends a model's
// settings with (1 to 10; row 10 sends nothing); 0: the model's settings go
// into the items recognition reads them from, or into the persistent store.
inline int HidRequestRowOf(int model) {
    if (IsListed(model, {0x4D06, 0x4D16, 0x4D76, 0x4D86})) return 1;
    if (HasVoxSensitivityItem(model)) return 2;
    if (HasBlockItem(model)) return 3;
    if (IsListed(model, {0x3150, 0x6500, 0x6510})) return 4;
    if (IsListed(model, {0x5552, 0x5553, 0x5600})) return 5;
    if (IsListed(model, {0x5630, 0x5632})) return 6;
    if (model == 0x321A) return 7;
    if (IsListed(model, {0x6A01, 0x6A02, 0x6A03, 0x6A04})) return 8;
    if (IsListed(model, {0x0068, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6806, 0x6807, 0x6808, 0x6810,
                          0x6811, 0x6812, 0x6814, 0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825,
                          0x6828, 0x6829, 0x6830, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840, 0x6846, 0x6847,
                          0x6848}))
        return 9;
    if (model == 0x6841) return 10;
    return 0;
}

// ---- Models whose firmware goes through a 62-byte section loader ----

inline constexpr int kSectionLoader6A01Models[] = {0x6A01, 0x6A02, 0x6A03, 0x6A04};
inline constexpr int kSectionLoader6801Models[] = {
    0x0068, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6806, 0x6807, 0x6808, 0x6810, 0x6811, 0x6812, 0x6814, 0x6815, 0x6816,
    0x6817, 0x6821, 0x6822, 0x6824, 0x6825, 0x6828, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840, 0x6841, 0x6846, 0x6847, 0x6848};
// The running firmware shows the loader 0x3220 when asked.
inline constexpr int kLoaderThenBootloaderModels[] = {0x5552, 0x5553, 0x5600};
// The loader 0x3220 stands beside the main interface from the start.
inline constexpr int kLoaderBesideMainModels[] = {0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216,
                                                  0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x3221, 0x3223};
// A 65-byte loader interface appears when the running firmware is asked.
inline constexpr int kMediumLoaderModels[] = {0x6500, 0x6510, 0x3150};
// The two-processor units: the loader 0x3220 the running firmware shows, then
// one or two main sections through the bootloader under the model code.
inline constexpr int kTwoProcessorLoaderModels[] = {0x5630, 0x5632};

// The running firmware shows the loader 0x3120, which takes two sections
// guarded by CRC-16 checks; the main sections follow through the main interface.
inline constexpr int kCrcLoaderModels[] = {0x3132, 0x3134, 0x3148, 0x3154, 0x3156, 0x3162, 0x3170,
                                           0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3320, 0x3900};

// ---- The bootloader family with voice prompts and button holds ----

// Old firmware of these first receives a voice-prompt package.
inline constexpr int kVoicePromptPackageModels[] = {0x3340, 0x3341, 0x3420, 0x3430};
// The user holds a button before the update and two after it.
inline constexpr int kButtonHoldModels[] = {0x4D06, 0x4D16, 0x4D76, 0x4D86};
// The rest of the family, the voice-prompt models among them.
inline constexpr int kBootloaderFamilyModels[] = {
    0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3380, 0x3400, 0x3410,
    0x3420, 0x3430, 0x3701, 0x4023, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5590, 0x5591,
    0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6038, 0x6039, 0x6322, 0x6461, 0x6481, 0x6491,
    0x6600, 0x6610, 0x6620, 0x6700, 0x6900, 0x6910};
