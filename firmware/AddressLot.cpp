/*
 * Finds the first USB DFU device that passes the product-id filter, reads its Bluetooth address
 * over BCCMD and hands the open transport to a callback. It also writes a fixed set of
 * persistent-store keys to a transport, checking each by reading it back. The USB layer is set up
 * before the search and shut down after the callback has run.
 */
#include "firmware/AddressLot.h"
#include "link/HidDiscovery.h"
#include "link/PersistentStoreKeys.h"
#include "link/PersistentStoreRecognition.h"
#include "platform/dfu/DFUEngine.h"

namespace {

constexpr int kAddressLength = 8;

struct IdentityKey {
    WORD key;
    WORD value;
};
constexpr IdentityKey kLotIdentity[] = {
    {PSKEY_PRODUCT_CODE, 0x5011}, {0x02BF, 0x5011}, {0x02CB, 0xD011}, {0x02C2, 0x0042}};

bool WriteAndReadBack(DFUTransportCOM& transport, const IdentityKey& identity) {
    // The word is stored low byte first, so 0x5011 goes out as {0x11, 0x50}.
    const BYTE value[2] = {LOBYTE(identity.value), HIBYTE(identity.value)};
    if (!transport.BCCMDSetPS(identity.key, value, sizeof value)) return false;
    BYTE stored[2] = {};
    uint16_t words = 0;
    // Only the two bytes are compared; the word count that the read reports is not checked.
    return transport.BCCMDGetPS(identity.key, stored, sizeof stored, &words) && stored[0] == value[0] &&
           stored[1] == value[1];
}

}  // namespace

bool WithFirstChipDeviceAddress(const std::function<void(DFUTransportCOM&, const CString& rangeText)>& use) {
    DFUTransportCOM transport;
    CStringListX names;
    DFUTransportUSB::init();
    DFURequestsUSB::EnumerateDevices(names);
    bool read = false;
    for (POSITION position = names.GetHeadPosition(); position;) {
        const CStringX& name = names.GetNext(position);
        if (!AcceptedDfuProductId(DFUTransportUSB::PathInternal(name))) continue;
        // Only the first device that passes the filter is asked.
        BYTE address[kAddressLength] = {};
        uint16_t words = 0;
        read = DFURequestsUSB::ConnectDevice(name, transport) &&
               transport.BCCMDGetPS(PSKEY_BT_ADDRESS, address, kAddressLength, &words);
        if (read) use(transport, AddressRangeText(address));
        // The loop ends at the first accepted device whether or not it connects, so no later
        // device is tried; with none accepted, the result stays false.
        break;
    }
    DFUTransportUSB::deinit();
    return read;
}

bool WriteLotIdentity(DFUTransportCOM& transport) {
    for (const IdentityKey& identity : kLotIdentity)
        if (!WriteAndReadBack(transport, identity)) return false;
    return true;
}
