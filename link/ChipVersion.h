#pragma once
// The firmware version of a Bluetooth-chip device as recognition records it
// from the version key's four bytes; every reader of that key uses this rule,
// so a device recognised at one version is checked against the same version.
#include <windows.h>

struct ChipVersion {
    int major, minor, type, number;
};

// Byte 0 is ten times major plus minor, byte 3 the type, byte 2 the number;
// an unread key or a byte 0 of 0 is 1.0 type 0 number 0.
ChipVersion ChipVersionAsRecognised(bool keyRead, const BYTE key[4]);
