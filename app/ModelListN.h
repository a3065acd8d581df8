#pragma once
// The models the DEVICE SETTING button leaves where they are: no settings
// page is entered for them at the given firmware version.
#include "device/DeviceRecord.h"

bool IsInModelListN(int model, const CDeviceRecord& device);
