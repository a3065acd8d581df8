#pragma once
// The 0x5060 headsets of one address lot carry the 0x5011 hardware: they are
// offered and given the 0x5011 image, and take the 0x5011 identity with it.
#include <functional>
#include "framework/Strings.h"

class DFUTransportCOM;

// Connects the first chip device of the DFU engine's list that passes the
// device filter and calls `use` with its transport and the lower part of its
// Bluetooth address ("%02X%02X%02X" of bytes 0, 3 and 2). false when that
// device does not connect or its address cannot be read.
bool WithFirstChipDeviceAddress(const std::function<void(DFUTransportCOM&, const CString& rangeText)>& use);

// Writes the four 0x5011 identity keys, each read back; stops at the first
// key that is not written as asked and returns false.
bool WriteLotIdentity(DFUTransportCOM& transport);
