#pragma once
// Where a HID unit keeps each group of the settings its basic settings page
// can change. Recognition reads the groups from these items and the settings
// writer writes them there, so a save is what the next recognition finds.
#include <windows.h>
#include <vector>
#include "device/DeviceRecord.h"
#include "link/HidItems.h"
#include "link/ModelFamilies.h"

struct HidItemMap {
    BYTE settings = 0;              // the setting words B1 onwards
    bool featureWordFirst = false;  // word 0 of the settings carries the feature mask in place of B1
    BYTE voxSensitivity = 0;        // 0: the unit keeps no such item
    BYTE smartVolume = 0;
    BYTE camera = 0;
    BYTE switches = 0;
    BYTE block = 0;                 // the background volume in its last word
};

inline HidItemMap HidItemMapOf(int model) {
    const ChangeableSettings changeable = ChangeableSettingsOf(model);
    const bool shortReports = UsesShortReports(model);
    HidItemMap map;
    map.settings = shortReports ? kHidItemShortSettings : kHidItemSettings;
    map.featureWordFirst = changeable.featureMask && !shortReports;
    if (HasVoxSensitivityItem(model) || changeable.voxSensitivityWords) map.voxSensitivity = kHidItemVoxSensitivity;
    if (changeable.smartVolumeWords) map.smartVolume = kHidItemSmartVolume;
    if (changeable.cameraWords) map.camera = kHidItemCamera;
    if (changeable.switchWord) map.switches = kHidItemSwitches;
    if (HasBlockItem(model)) map.block = kHidItemBlock;
    return map;
}

// The on/off settings that live in neither the feature mask nor the setting
// words: FM radio 0x100, smartphone connection 0x200, auto-start recording 0x001.
inline WORD SwitchWordOf(const CDeviceRecord& record) {
    return static_cast<WORD>(record.GetFmSmartphoneMask() | record.IsAutoStartRecordingOn());
}

// The bits of the switch word the model's settings carry; the unit keeps its
// other bits there for itself. Only 0x5576 has the auto-start setting.
inline WORD SwitchBitsOf(int model) { return static_cast<WORD>(0x0300 | (model == 0x5576 ? 0x0001 : 0)); }

// The switch word to write over the one the unit holds.
inline WORD SwitchWordOver(const CDeviceRecord& edit, WORD held) {
    const WORD carried = SwitchBitsOf(edit.m_nModelCode);
    return static_cast<WORD>((held & ~carried) | (SwitchWordOf(edit) & carried));
}

inline void ApplySwitchWord(CDeviceRecord& record, WORD word) {
    record.m_hidSwitchWord = word;
    record.m_bFmRadio = (word & 0x0100) != 0;
    record.m_bSmartphoneConnection = (word & 0x0200) != 0;
    if (SwitchBitsOf(record.m_nModelCode) & 0x0001) record.m_bAutoStartRecording = (word & 0x0001) != 0;
}

// One item's words as the settings writer sends them and recognition reads them.
struct HidItemWords {
    BYTE item = 0;
    std::vector<WORD> words;
};

// What the settings writer puts into the unit's items, in the order sent:
// the first `settingWords` setting words of the edit record, then each other
// group the unit keeps. Where the unit keeps its feature word in place of B1,
// that word goes as `device` holds it (as recognition read it) with only the
// bits of the feature mask taken from the edit record; the switch word goes
// the same way with only the model's switch bits taken from the edit record.
std::vector<HidItemWords> SettingsItemWrites(int model, const CDeviceRecord& device, const CDeviceRecord& edit,
                                             int settingWords);

// How many words recognition asks of each item the map names.
int WordsReadOf(const HidItemMap& map, BYTE item);

// One item's words as recognition takes them into the record; the words the
// unit did not hold leave the record's values.
void ApplyItemWords(CDeviceRecord& record, const HidItemMap& map, BYTE item, const std::vector<WORD>& words);
