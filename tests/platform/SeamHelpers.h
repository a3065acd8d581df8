#pragma once
// Discovery written the way the program's code reaches devices: only through
// platform::Win32(), with the Win32 call shapes.
#include <algorithm>
#include <cstdint>
#include <optional>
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

// A 1023-byte request: 0x01, the command, byte 2, then zeros.
inline std::vector<uint8_t> LoaderRequest(uint8_t command, uint8_t byte2 = 0) {
    std::vector<uint8_t> request(1023, 0);
    request[0] = 0x01, request[1] = command, request[2] = byte2;
    return request;
}

// A data block request: its length high byte first in bytes 2 and 3, the data from byte 4.
inline std::vector<uint8_t> LoaderBlock(uint8_t command, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> request = LoaderRequest(command, static_cast<uint8_t>(data.size() >> 8));
    request[3] = static_cast<uint8_t>(data.size());
    std::copy(data.begin(), data.end(), request.begin() + 4);
    return request;
}

// Writes a request on `handle` and reads its reply; nothing when either fails.
inline std::optional<std::vector<uint8_t>> Exchange(HANDLE handle, const std::vector<uint8_t>& request) {
    DWORD done = 0;
    std::vector<uint8_t> reply(67, 0);
    if (!platform::Win32().WriteFile(handle, request.data(), static_cast<DWORD>(request.size()), &done, nullptr))
        return std::nullopt;
    if (!platform::Win32().ReadFile(handle, reply.data(), 67, &done, nullptr)) return std::nullopt;
    return reply;
}

// The reply's status byte, or -1 when the exchange failed.
inline int ExchangeStatus(HANDLE handle, const std::vector<uint8_t>& request) {
    std::optional<std::vector<uint8_t>> reply = Exchange(handle, request);
    return reply ? (*reply)[2] : -1;
}

}  // namespace seam

