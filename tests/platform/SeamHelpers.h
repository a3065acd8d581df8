#pragma once
// Discovery written the way the program's code reaches devices: only through
// platform::Win32(), with the Win32 call shapes.
#include <string>
#include <vector>
#include "platform/Win32.h"

namespace seam {

struct HidMatch {
    std::wstring path;
    USHORT usagePage;
};

// Every present HID interface of vendor/product, with its usage page.
inline std::vector<HidMatch> HidInterfacesOf(USHORT vendorId, USHORT productId) {
    const platform::Win32Table& w = platform::Win32();
    std::vector<HidMatch> found;
    GUID hidGuid;
    w.HidD_GetHidGuid(&hidGuid);
    HDEVINFO set = w.SetupDiGetClassDevsW(&hidGuid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE) return found;
    SP_DEVICE_INTERFACE_DATA data = {sizeof data};
    for (DWORD i = 0; w.SetupDiEnumDeviceInterfaces(set, nullptr, &hidGuid, i, &data); ++i) {
        DWORD size = 0;
        w.SetupDiGetDeviceInterfaceDetailW(set, &data, nullptr, 0, &size, nullptr);
        std::vector<BYTE> buffer(size);
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
        detail->cbSize = sizeof *detail;
        if (!w.SetupDiGetDeviceInterfaceDetailW(set, &data, detail, size, nullptr, nullptr)) continue;
        HANDLE handle = w.CreateFileW(detail->DevicePath, GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) continue;
        HIDD_ATTRIBUTES attributes = {sizeof attributes};
        PHIDP_PREPARSED_DATA preparsed = nullptr;
        HIDP_CAPS caps = {};
        if (w.HidD_GetAttributes(handle, &attributes) && attributes.VendorID == vendorId &&
            attributes.ProductID == productId && w.HidD_GetPreparsedData(handle, &preparsed)) {
            if (w.HidP_GetCaps(preparsed, &caps) == HIDP_STATUS_SUCCESS) found.push_back({detail->DevicePath, caps.UsagePage});
            w.HidD_FreePreparsedData(preparsed);
        }
        w.CloseHandle(handle);
    }
    w.SetupDiDestroyDeviceInfoList(set);
    return found;
}

// The maker's configuration interface (usage page FF00) of a product id, or "".
inline std::wstring ConfigurationInterface(USHORT productId) {
    for (const HidMatch& match : HidInterfacesOf(0x092B, productId))
        if (match.usagePage == 0xFF00) return match.path;
    return L"";
}

inline HANDLE OpenPath(const std::wstring& path) {
    return platform::Win32().CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// First hardware ids ("USB\VID_xxxx&PID_xxxx...") of the USB devices present.
inline std::vector<std::string> UsbHardwareIds() {
    const platform::Win32Table& w = platform::Win32();
    std::vector<std::string> ids;
    HDEVINFO set = w.SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    if (set == INVALID_HANDLE_VALUE) return ids;
    SP_DEVINFO_DATA info = {sizeof info};
    for (DWORD i = 0; w.SetupDiEnumDeviceInfo(set, i, &info); ++i) {
        char buffer[256] = {};
        if (w.SetupDiGetDeviceRegistryPropertyA(set, &info, SPDRP_HARDWAREID, nullptr,
                                                reinterpret_cast<BYTE*>(buffer), sizeof buffer - 2, nullptr))
            ids.push_back(buffer);
    }
    w.SetupDiDestroyDeviceInfoList(set);
    return ids;
}

}  // namespace seam
