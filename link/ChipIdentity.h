#pragma once
// Whether the chip device on the DFU engine's channel is the device that
// recognition recorded: product code and firmware version, the version
// derived the one way recognition derives it.
#include <windows.h>

class CDeviceRecord;
class DFUTransportCOM;
class PersistentStore;

struct ChipFirmwareVersion {
    int major = 1, minor = 0, type = 0, secondary = 0;
};

// Key 0x02A4: byte 0 the packed version (10 x major + minor), byte 3 the
// type, byte 2 the secondary number; 1.0 when the key cannot be read or
// its byte 0 is 0.
ChipFirmwareVersion ReadChipFirmwareVersion(PersistentStore& store);

enum ChipIdentity {
    CHIP_SAME_DEVICE = 0,
    CHIP_OTHER_PRODUCT,  // key 0x02A3 (0x4D10 when unreadable) is another product code
    CHIP_OTHER_VERSION,  // the same product with another firmware version
};

// Compares the connected device with the record.
ChipIdentity CheckChipIdentity(DFUTransportCOM& transport, const CDeviceRecord& record);
