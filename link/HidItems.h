#pragma once
// What recognition asks a HID unit on its configuration channel: the commands
// and the items it reads, as the units (and the simulated ones) answer them.
#include <windows.h>

constexpr BYTE kHidCommandVersion = 0x01;
constexpr BYTE kHidCommandReadItem = 0x03;
// Six data bytes: FM radio fitted (non-zero), language variant, two more values.
constexpr BYTE kHidCommandDeviceInformation = 0x02;
constexpr int kHidDeviceInformationBytes = 6;

// The items the settings writers write, read back the same way.
constexpr BYTE kHidItemSettings = 0x36;       // the setting words B1 onwards
constexpr BYTE kHidItemShortSettings = 0x03;  // the same in the 62-byte form
constexpr BYTE kHidItemVoxSensitivity = 0x17;
constexpr BYTE kHidItemBlock = 0x3F;  // its last word holds the background volume
constexpr int kHidBlockWords = 8;
// Items of the settings that only the units without a row of their own keep.
constexpr BYTE kHidItemSwitches = 0x07;     // on/off settings outside the feature mask
constexpr BYTE kHidItemSmartVolume = 0x09;  // the two smart-volume words
constexpr BYTE kHidItemCamera = 0x12;       // camera words C1 .. C4
constexpr BYTE kHidItemHardwareVariant = 0x05;

// The FM block and the speed-dial numbers, by the path the model takes
// (link/SettingsPaths.h).
constexpr BYTE kHidItemFmBlock = 0x15;
constexpr BYTE kHidItemFmBlockAfterState = 0x44;
constexpr BYTE kHidItemShortFmBlock = 0x08;
constexpr int kShortFmBlockWords = 11;  // presets 1 to 6
constexpr BYTE kHidItemsSpeedDial[3] = {0x5A, 0x5B, 0x5C};
constexpr BYTE kHidItemsSpeedDialAfterState[3] = {0x37, 0x38, 0x39};
constexpr BYTE kHidItemsShortSpeedDial[3] = {0x05, 0x06, 0x07};
