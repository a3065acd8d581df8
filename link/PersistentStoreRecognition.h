#pragma once
// Reading a device through its persistent store while it is recognised, and
// the few corrections written into it once it is known.
#include <windows.h>
#include "device/DeviceRecord.h"
#include "framework/Strings.h"
#include "link/UnitReads.h"

class DFUTransportCOM;

// The persistent store of the device the transport is open on. Writes are
// held back until the caller allows them: nothing is written into a device
// before it is known.
class PersistentStore {
public:
    explicit PersistentStore(DFUTransportCOM& transport) : m_transport(transport) {}

    // Reads `length` bytes (at most 512) into value; false when the read
    // failed, and the value is then all zero rather than what the buffer held.
    bool Read(WORD key, void* value, int length);
    // The value is padded with zeros up to its length; true when the device
    // took it. A write held back is no write.
    bool Write(WORD key, const void* value, int length);
    void AllowWrites() { m_writable = true; }
    bool IsWritable() const { return m_writable; }

private:
    DFUTransportCOM& m_transport;
    bool m_writable = false;
};

// The on/off flags that the feature mask's bits carry: the two VOX switches, EDR, voice prompt,
// PLC, HQ A2DP, microphone boost, sidetone and noise control.
void ApplyFeatureMaskFlags(CDeviceRecord& record, WORD bits);

// What recognition reads from one device.
struct StoreReading {
    WORD productCode = 0;
    CString address;
    CString name;
    int major = 0, minor = 0, type = 0, secondary = 0;
    // The restore record given to recognition went into the device: every
    // one of its writes succeeded.
    bool restoreWritten = false;
    // Settings, FM and speed-dial values; what is not read keeps the start
    // value of a fresh record (flags and numbers 0, texts empty).
    CDeviceRecord values;
    // The keys of those values that were read.
    UnitReads reads;
};

// The product code (key 0x02A3); false when it cannot be read.
bool ReadProductCode(PersistentStore& store, WORD* productCode);
// TRUE when a removable drive holds the memory-card marker file in its root.
BOOL HasMemoryCardMarker();

// The address text "HHHHHH[LLLLLL]" and the lower part "LLLLLL" of an
// 8-byte address value.
CString AddressText(const BYTE value[8]);
CString AddressRangeText(const BYTE value[8]);
// The six hexadecimal digits of an address-range text as a number.
DWORD AddressRangeNumber(const CString& rangeText);

// The steps after the product code are members of the recognition page
// (CDialogDeviceRecognition::ReadPersistentStore), which owns the address tests.
