#pragma once
// What DEFAULT keeps of the device: per model, the packed setting words
// copied from the device record into the defaults record, and the bits set
// on top of them.
#include "device/DeviceRecord.h"

// Changes `defaults` (the factory defaults made at page entry) for DEFAULT on
// `model`; a model no rule names keeps the plain factory defaults.
void ApplyModelDefaults(int model, const CDeviceRecord& device, CDeviceRecord& defaults);
