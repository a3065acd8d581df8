#pragma once
// The three calls of the USB-serial bridge library that the program uses
// (its ordinals 1, 80 and 2), written over SetupAPI: the bridge is a device of
// the Ports class with vendor id 0403, and its COM number is in its name.
#include <windows.h>

namespace d2xx {

// The SetupAPI class of serial and parallel ports, where the bridge is listed.
constexpr GUID kPortsClass = {0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};

typedef void* Handle;
typedef ULONG Status;

enum : Status {
    ok = 0,
    invalid_handle = 1,
    device_not_found = 2,
    other_error = 4,
};

// Ordinal 1: opens the bridge with the given index (0 is the first one present).
Status Open(int index, Handle* handle);
// Ordinal 80: the COM port number of an open bridge; `port` is left as it was
// when the bridge has no COM port.
Status GetComPortNumber(Handle handle, LONG* port);
// Ordinal 2.
Status Close(Handle handle);

}  // namespace d2xx
