#pragma once
// The devices one unit of a catalogue model is made of, as the demo and the
// tests put them on a simulated machine: a headset the DFU engine serves, or
// a HID unit speaking its model's report form, with its second unit and the
// memory card where the model has them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "sim/Simulator.h"

namespace sim {

struct UnitOptions {
    uint16_t model = 0x6120;
    std::array<uint8_t, 4> version = {1, 0, 0, 0};  // major, minor, type, secondary
    // What a HID unit reports of itself; a headset the DFU engine serves has none of these.
    uint8_t hardwareVariant = 0;
    std::array<uint8_t, 3> capabilities = {3, 5, 0};  // A (4: no FM radio), B (setting words, 5 or 6), C (speaker type)
    uint8_t languageVariant = 0;
    // The first setting words of a HID unit (B1 onwards, or the feature word
    // where the unit keeps that first) in place of the model's factory settings.
    std::vector<uint16_t> settingWords;
    // How many setting words the unit's settings item holds; 0: as many as capability B says.
    size_t heldSettingWords = 0;
    // The unit fails every read of its settings item (it still takes writes).
    bool refusesSettingsRead = false;
    uint16_t usbProductId = 0;  // of a DFU-served headset; 0: the model's own id where it has one, else 0x6120
    bool inAddressLot = false;  // a DFU-served headset whose address lies in the 0x5060 lot of 0x5011 hardware
    // The COM number of the 0x5345's USB-serial bridge; 0: no bridge, -1: a bridge without a COM number.
    int serialPort = 5;
};

// The first drive letter from R on that the machine does not use.
wchar_t FreeDriveLetter();

// The version a HID unit's version query tells of a version given without
// a type (type 0): the query reports type 2. Another type is told as given.
std::array<uint8_t, 4> HidReportedVersion(const std::array<uint8_t, 4>& version);

// Whether the model is a headset the DFU engine serves (otherwise a HID unit).
bool IsDfuServedModel(uint16_t model);

// The HID item a unit of the model keeps its setting words in, B1 first; a
// scenario changes the stored settings through it.
uint8_t SettingsItemOf(uint16_t model);

// Adds the unit's devices, named after `name` ("<name>" the first, "<name>-2"
// a second unit); a model that needs a memory card gets one at a free drive
// letter, backed by `cardFolder`. The 0x5310 is two chip devices that both
// carry its product code; the 0x6020 family is a HID-switched headset.
void AddModelUnit(Simulator& machine, const std::wstring& name, const UnitOptions& options,
                  const std::wstring& cardFolder);

// How a headset of the 0x6020 family behaves when it is asked (HID command
// 0x0E) to leave its HID interface for chip mode.
struct ChipSwitch {
    DWORD afterMs = 5000;      // until the chip device is on USB
    bool refused = false;      // the device answers the request with a failure and stays
    bool engineLists = true;   // the DFU engine lists the chip device
};

// A headset of the 0x6020 family: a HID unit that, on command 0x0E, comes back
// as a chip device (USB id 0x6120) whose store holds its product code and version.
Device& AddHidSwitchedHeadset(Simulator& machine, const std::wstring& name, const UnitOptions& options,
                              const ChipSwitch& chipSwitch = {});

}  // namespace sim
