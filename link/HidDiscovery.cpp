/*
 * Finds the maker's devices through SetupAPI and HID calls, all made through the platform::Win32
 * table. One walk lists the present HID interfaces. A second walk opens each one and passes on
 * only the maker's configuration collection, with its product id. FindHidPath, OpenHidDevice and
 * IsSecondUnitListed are visitors on that second walk, and each stops the walk by returning false.
 * A separate USB enumeration reads the hardware id of each device to count accepted product ids.
 * AcceptedDfuProductId reads the same VID_ and PID_ pattern from a path string.
 */
#include "link/HidDiscovery.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>
#include "platform/Win32.h"

namespace {

// Every system call in this file goes through this table.
const platform::Win32Table& Sys() { return platform::Win32(); }

constexpr USHORT kConfigurationUsagePage = 0xFF00;
constexpr USHORT kConfigurationUsage = 1;

// USB product ids that recognition accepts; bit 15 is firmware management mode.
constexpr DWORD kAcceptedUsbProductIds[] = {0x6120, 0xE120, 0x6121, 0xE121};

// The device path of one enumerated interface; empty when it cannot be read.
std::wstring InterfacePath(HDEVINFO set, SP_DEVICE_INTERFACE_DATA& data) {
    DWORD size = 0;
    // The first call passes no buffer and only learns the needed size. Its failure here is
    // expected.
    Sys().SetupDiGetDeviceInterfaceDetailW(set, &data, nullptr, 0, &size, nullptr);
    if (size < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W)) return L"";
    // The buffer is zero-filled and has one wide character more than reported, so DevicePath
    // always ends.
    std::vector<BYTE> buffer(size + sizeof(wchar_t), 0);
    auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
    // SetupAPI wants cbSize to be the fixed size of the structure, not the size of the buffer.
    detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
    if (!Sys().SetupDiGetDeviceInterfaceDetailW(set, &data, detail, size, nullptr, nullptr)) return L"";
    return detail->DevicePath;
}

// The product id of an open interface that is the maker's configuration
// collection; false for any other interface.
bool ReadConfigurationProductId(HANDLE device, WORD* productId) {
    HIDD_ATTRIBUTES attributes = {sizeof attributes, 0, 0, 0};
    // The vendor is checked first, so other makers' devices never have their preparsed data read.
    if (!Sys().HidD_GetAttributes(device, &attributes) || attributes.VendorID != kMakerVendorId) return false;
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    if (!Sys().HidD_GetPreparsedData(device, &preparsed)) return false;
    HIDP_CAPS caps = {};
    bool configuration = Sys().HidP_GetCaps(preparsed, &caps) == HIDP_STATUS_SUCCESS &&
                         caps.UsagePage == kConfigurationUsagePage && caps.Usage == kConfigurationUsage;
    // Freed whether or not the caps matched.
    Sys().HidD_FreePreparsedData(preparsed);
    *productId = attributes.ProductID;
    return configuration;
}

bool IsAcceptedUsbProductId(DWORD productId) {
    return std::count(std::begin(kAcceptedUsbProductIds), std::end(kAcceptedUsbProductIds), productId) > 0;
}

// The hexadecimal number after `tag` in an upper-cased hardware id.
bool ReadHexAfter(const char* text, const char* tag, DWORD* value) {
    const char* at = std::strstr(text, tag);
    if (!at) return false;
    *value = std::strtoul(at + std::strlen(tag), nullptr, 16);
    return true;
}

// The product id of a USB device that recognition accepts, read from the
// first of its hardware ids.
bool ReadAcceptedUsbProductId(HDEVINFO set, SP_DEVINFO_DATA& info, DWORD* productId) {
    char hardwareId[257] = {};  // one more than read, so the text always ends
    // SPDRP_HARDWAREID is a list of strings separated by NULs, so strstr sees only the first id.
    if (!Sys().SetupDiGetDeviceRegistryPropertyA(set, &info, SPDRP_HARDWAREID, nullptr,
                                                  reinterpret_cast<BYTE*>(hardwareId), 256, nullptr))
        return false;
    // Upper-casing lets lower-case "vid_" and "pid_" match the tags.
    for (char& c : hardwareId)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    DWORD vendorId = 0;
    if (!ReadHexAfter(hardwareId, "VID_", &vendorId) || !ReadHexAfter(hardwareId, "PID_", productId)) return false;
    return vendorId == kMakerVendorId && IsAcceptedUsbProductId(*productId);
}

}  // namespace

void ForEachHidInterfacePath(const std::function<bool(const wchar_t* path)>& visit) {
    GUID hidClass;
    Sys().HidD_GetHidGuid(&hidClass);
    HDEVINFO set = Sys().SetupDiGetClassDevsW(&hidClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) return;
    SP_DEVICE_INTERFACE_DATA data = {sizeof data, {}, 0, 0};
    // The loop ends when enumeration fails, which happens after the last index.
    for (DWORD index = 0; Sys().SetupDiEnumDeviceInterfaces(set, nullptr, &hidClass, index, &data); ++index) {
        std::wstring path = InterfacePath(set, data);
        // An unreadable path is skipped without calling visit.
        if (!path.empty() && !visit(path.c_str())) break;
    }
    // Also reached after visit stops the walk, because break only leaves the loop.
    Sys().SetupDiDestroyDeviceInfoList(set);
}

HANDLE OpenHidPath(const wchar_t* path) {
    HANDLE device = Sys().CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Mapped to null so callers can test the handle with !.
    return device == INVALID_HANDLE_VALUE ? nullptr : device;
}

void ForEachMakerHidInterface(const std::function<bool(const wchar_t* path, WORD productId)>& visit) {
    ForEachHidInterfacePath([&](const wchar_t* path) {
        HANDLE device = OpenHidPath(path);
        // An interface that cannot be opened is skipped, and the walk goes on.
        if (!device) return true;
        WORD productId = 0;
        bool configuration = ReadConfigurationProductId(device, &productId);
        // The probe handle is closed before visit runs, so a visitor gets only the path and must
        // open it again.
        Sys().CloseHandle(device);
        // Other interfaces return true, so the walk continues past them.
        return !configuration || visit(path, productId);
    });
}

bool IsSecondUnitListed() {
    bool listed = false;
    ForEachMakerHidInterface([&](const wchar_t*, WORD productId) {
        listed = IsSecondUnit(productId);
        // The first second unit found stops the walk, so listed ends true only when one was seen.
        return !listed;
    });
    return listed;
}

BOOL FindHidPath(wchar_t* path, int size, WORD productId) {
    BOOL found = FALSE;
    ForEachMakerHidInterface([&](const wchar_t* candidate, WORD candidateId) {
        if (candidateId != productId) return true;
        // lstrcpynW copies at most room - 1 characters plus the terminator. With size 100, a path
        // of 150 characters is cut to 99.
        int room = std::min(size, kHidPathLength);
        if (path && room > 0) lstrcpynW(path, candidate, room);
        found = TRUE;
        // The first matching interface in enumeration order wins.
        return false;
    });
    return found;
}

HANDLE OpenHidDevice(WORD productId) {
    wchar_t path[kHidPathLength];
    return FindHidPath(path, kHidPathLength, productId) ? OpenHidPath(path) : nullptr;
}

int CountUsbDevices(DWORD* productIds, int capacity) {
    // Every present device under the USB enumerator, of any setup class.
    HDEVINFO set = Sys().SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    if (set == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    SP_DEVINFO_DATA info = {sizeof info, {}, 0, 0};
    for (DWORD index = 0; Sys().SetupDiEnumDeviceInfo(set, index, &info); ++index) {
        DWORD productId = 0;
        if (!ReadAcceptedUsbProductId(set, info, &productId)) continue;
        // Devices beyond capacity are still counted. With capacity 2 and three accepted devices,
        // two ids are stored and 3 is returned.
        if (count < capacity) productIds[count] = productId;
        ++count;
    }
    Sys().SetupDiDestroyDeviceInfoList(set);
    return count;
}

bool UsbDevicesMatch(DWORD productId, int wanted) {
    DWORD productIds[2] = {0, 0};
    // Extra devices are allowed, and only the first `wanted` are compared. With wanted 1 and three
    // devices, a matching first device gives true.
    if (wanted < 1 || wanted > 2 || CountUsbDevices(productIds, 2) < wanted) return false;
    for (int i = 0; i < wanted; ++i)
        if (productIds[i] != productId) return false;
    return true;
}

DWORD AcceptedDfuProductId(const CString& internalPath) {
    CString path = internalPath;
    path.MakeUpper();
    const int vendorAt = path.Find(L"VID_");
    // Returns 0 when VID_ is missing, and also when VID_ stands at the very start of the path.
    if (vendorAt <= 0) return 0;
    const int productAt = path.Find(L"PID_", vendorAt + 4);
    if (productAt < 0) return 0;
    // Exactly four characters are taken after each tag.
    const DWORD vendorId = wcstoul(path.Mid(vendorAt + 4, 4), nullptr, 16);
    const DWORD productId = wcstoul(path.Mid(productAt + 4, 4), nullptr, 16);
    return vendorId == kMakerVendorId && IsAcceptedUsbProductId(productId) ? productId : 0;
}
