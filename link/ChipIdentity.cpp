/*
 * Reads the device's product code and firmware version through a persistent store on the DFU
 * channel and compares them with a device record. The version goes through
 * ChipVersionAsRecognised, so both sides decode it alike.
 */
#include "link/ChipIdentity.h"
#include "device/DeviceRecord.h"
#include "link/PersistentStoreKeys.h"
#include "link/PersistentStoreRecognition.h"

ChipVersion ReadChipFirmwareVersion(PersistentStore& store) {
    BYTE value[4];
    const bool read = store.Read(PSKEY_FIRMWARE_VERSION, value, sizeof value);
    return ChipVersionAsRecognised(read, value);
}

ChipIdentity CheckChipIdentity(DFUTransportCOM& transport, const CDeviceRecord& record) {
    PersistentStore store(transport);
    BYTE code[2];
    // Devices of the first generation cannot read their product code back.
    const WORD productCode = store.Read(PSKEY_PRODUCT_CODE, code, sizeof code) ? WORD(code[0] | (code[1] << 8)) : 0x4D10;
    if (productCode != record.m_nModelCode) return CHIP_OTHER_PRODUCT;
    const ChipVersion version = ReadChipFirmwareVersion(store);
    return record.CompareFullVersion(version.major, version.minor, version.type, version.number) == 0
               ? CHIP_SAME_DEVICE
               : CHIP_OTHER_VERSION;
}
