#include "link/ChipIdentity.h"
#include "device/DeviceRecord.h"
#include "link/PersistentStoreKeys.h"
#include "link/PersistentStoreRecognition.h"

ChipFirmwareVersion ReadChipFirmwareVersion(PersistentStore& store) {
    BYTE value[4];
    ChipFirmwareVersion version;
    if (store.Read(PSKEY_FIRMWARE_VERSION, value, sizeof value) && value[0] != 0) {
        version.major = value[0] / 10;
        version.minor = value[0] % 10;
        version.type = value[3];
        version.secondary = value[2];
    }
    return version;
}

ChipIdentity CheckChipIdentity(DFUTransportCOM& transport, const CDeviceRecord& record) {
    PersistentStore store(transport);
    BYTE code[2];
    // Devices of the first generation cannot read their product code back.
    const WORD productCode = store.Read(PSKEY_PRODUCT_CODE, code, sizeof code) ? WORD(code[0] | (code[1] << 8)) : 0x4D10;
    if (productCode != record.m_nModelCode) return CHIP_OTHER_PRODUCT;
    const ChipFirmwareVersion version = ReadChipFirmwareVersion(store);
    return record.CompareFullVersion(version.major, version.minor, version.type, version.secondary) == 0
               ? CHIP_SAME_DEVICE
               : CHIP_OTHER_VERSION;
}
