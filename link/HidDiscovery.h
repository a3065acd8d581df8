#pragma once
// Finding the maker's devices: its HID configuration interfaces by product id
// and its USB devices that recognition accepts.
#include <windows.h>
#include <functional>
#include "framework/Strings.h"

constexpr WORD kMakerVendorId = 0x092B;
// Device paths are held in buffers of this many wide characters.
constexpr int kHidPathLength = 260;

// Calls visit(path) for each present HID interface, in enumeration order,
// until visit returns false.
void ForEachHidInterfacePath(const std::function<bool(const wchar_t* path)>& visit);
// Opens a HID device path for synchronous reading and writing, shared for
// reading and writing; 0 when it cannot be opened.
HANDLE OpenHidPath(const wchar_t* path);

// Calls visit(path, productId) for each present HID interface that is the
// maker's configuration collection (vendor 0x092B, usage page 0xFF00, usage 1),
// in enumeration order, until visit returns false.
void ForEachMakerHidInterface(const std::function<bool(const wchar_t* path, WORD productId)>& visit);

// TRUE when the maker's configuration interface of this product id is present;
// its path is copied into path (when not null; at most min(size, 260) characters).
BOOL FindHidPath(wchar_t* path, int size, WORD productId);
// Opens that interface for synchronous reading and writing; 0 when none or
// the open failed. The caller owns and closes the handle.
HANDLE OpenHidDevice(WORD productId);

// Number of present USB devices of the maker with product id 0x6120, 0xE120,
// 0x6121 or 0xE121; the ids of the first `capacity` of them go into productIds.
// The count may exceed the capacity.
int CountUsbDevices(DWORD* productIds, int capacity);
// TRUE when at least `wanted` devices (one or two) are counted and each of
// the first `wanted` carries `productId`: the recognised device is what is
// on USB.
bool UsbDevicesMatch(DWORD productId, int wanted);
// The product id that a DFU-engine device path spells ("...VID_092B&PID_6120...")
// when it is one of those four of the maker; 0 for any other path.
DWORD AcceptedDfuProductId(const CString& internalPath);

class CDeviceRecord;
// The first unit's answer to the version query, as the device record keeps it.
void StoreFirstUnitVersion(CDeviceRecord& record, const int version[5]);
// A unit of a pair answers its version without a type: major, minor, the
// pair's type, secondary and extra, as recognition records the second unit
// and the writers check it.
void UnitVersionOfReply(const BYTE* reply, int version[5]);

// The second unit of a two-unit device: it never stands for the device.
inline bool IsSecondUnit(WORD productId) { return productId == 0x5346 || productId == 0xD340; }
// True when the maker's interface of a second unit is present.
bool IsSecondUnitListed();
