/*
 * Looks up USB-serial bridges among the present devices of the Ports class. A device counts as a
 * bridge when its hardware id contains VID_0403 in any case. Open hands out a heap-allocated
 * Bridge holding the COM number taken from the friendly name; GetComPortNumber reads it and Close
 * frees it.
 */
#include "platform/d2xx/D2xx.h"
#include <string>
#include <wctype.h>
#include "platform/Win32.h"

namespace d2xx {
namespace {

struct Bridge {
    LONG comPort;  // -1: none found in the name
};

std::wstring Property(HDEVINFO set, SP_DEVINFO_DATA& info, DWORD property) {
    wchar_t buffer[512] = {};
    // The size given is four bytes short of the zeroed buffer, so the last two characters stay
    // zero and the text ends even when the property fills the rest. A failed read gives an empty
    // string, which is no bridge.
    if (!platform::Win32().SetupDiGetDeviceRegistryPropertyW(set, &info, property, nullptr,
                                                             reinterpret_cast<BYTE*>(buffer), sizeof buffer - 4,
                                                             nullptr))
        return std::wstring();
    return buffer;
}

bool IsBridge(const std::wstring& hardwareId) {
    std::wstring upper;
    for (wchar_t c : hardwareId) upper += static_cast<wchar_t>(towupper(c));
    return upper.find(L"VID_0403") != std::wstring::npos;
}

// "USB Serial Port (COM5)" gives 5.
LONG ComPortOf(const std::wstring& friendlyName) {
    size_t at = friendlyName.rfind(L"(COM");
    if (at == std::wstring::npos) return -1;
    LONG port = 0;
    size_t i = at + 4;
    // For "USB Serial Port (COM12)" the digits 1 and 2 give 12; "(COM)" with no digits gives -1.
    for (; i < friendlyName.size() && iswdigit(friendlyName[i]); ++i) port = port * 10 + (friendlyName[i] - L'0');
    return i > at + 4 ? port : -1;
}

}  // namespace

Status Open(int index, Handle* handle) {
    if (!handle) return invalid_handle;
    *handle = nullptr;
    const platform::Win32Table& win32 = platform::Win32();
    HDEVINFO set = win32.SetupDiGetClassDevsW(&kPortsClass, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE) return device_not_found;
    int seen = 0;
    SP_DEVINFO_DATA info = {sizeof info};
    for (DWORD i = 0; win32.SetupDiEnumDeviceInfo(set, i, &info); ++i) {
        if (!IsBridge(Property(set, info, SPDRP_HARDWAREID))) continue;
        // Only bridges are counted, so index 1 is the second bridge however many other ports lie
        // between; a negative index matches none.
        if (seen++ == index) {
            *handle = new Bridge{ComPortOf(Property(set, info, SPDRP_FRIENDLYNAME))};
            break;
        }
    }
    win32.SetupDiDestroyDeviceInfoList(set);
    return *handle ? ok : device_not_found;
}

Status GetComPortNumber(Handle handle, LONG* port) {
    if (!handle || !port) return invalid_handle;
    LONG found = static_cast<Bridge*>(handle)->comPort;
    if (found >= 0) *port = found;
    return ok;
}

Status Close(Handle handle) {
    if (!handle) return invalid_handle;
    delete static_cast<Bridge*>(handle);
    return ok;
}

}  // namespace d2xx
