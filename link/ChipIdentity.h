#pragma once
// Whether the chip device on the DFU engine's channel is the device that
// recognition recorded: product code and firmware version, the version
// derived the one way recognition derives it.
#include <windows.h>
#include "link/ChipVersion.h"

class CDeviceRecord;
class DFUTransportCOM;
class PersistentStore;

// Key 0x02A4 read from the device and taken as recognition takes it.
ChipVersion ReadChipFirmwareVersion(PersistentStore& store);

enum ChipIdentity {
    CHIP_SAME_DEVICE = 0,
    CHIP_OTHER_PRODUCT,  // key 0x02A3 (0x4D10 when unreadable) is another product code
    CHIP_OTHER_VERSION,  // the same product with another firmware version
};

// Compares the connected device with the record.
ChipIdentity CheckChipIdentity(DFUTransportCOM& transport, const CDeviceRecord& record);
