#pragma once
// The program reaches devices, drives, the clock and the shell through this
// table, and checks through it that it may write in its own folder, so tests
// and the demo can put a simulated machine behind it. Members
// carry the Win32 names and signatures: `platform::Win32().CreateFileW(...)`.
#include <windows.h>
#include <setupapi.h>
// These two headers of the toolchain declare no C linkage of their own.
extern "C" {
#include <hidsdi.h>
#include <hidpi.h>
}
#include <shellapi.h>
#include <mmsystem.h>
#include <functional>

namespace platform {

struct Win32Table {
    decltype(&::SetupDiGetClassDevsW) SetupDiGetClassDevsW;
    decltype(&::SetupDiEnumDeviceInterfaces) SetupDiEnumDeviceInterfaces;
    decltype(&::SetupDiGetDeviceInterfaceDetailW) SetupDiGetDeviceInterfaceDetailW;
    decltype(&::SetupDiGetDeviceInterfaceDetailA) SetupDiGetDeviceInterfaceDetailA;
    decltype(&::SetupDiEnumDeviceInfo) SetupDiEnumDeviceInfo;
    decltype(&::SetupDiGetDeviceRegistryPropertyA) SetupDiGetDeviceRegistryPropertyA;
    decltype(&::SetupDiGetDeviceRegistryPropertyW) SetupDiGetDeviceRegistryPropertyW;
    decltype(&::SetupDiDestroyDeviceInfoList) SetupDiDestroyDeviceInfoList;

    decltype(&::HidD_GetHidGuid) HidD_GetHidGuid;
    decltype(&::HidD_GetAttributes) HidD_GetAttributes;
    decltype(&::HidD_GetPreparsedData) HidD_GetPreparsedData;
    decltype(&::HidD_FreePreparsedData) HidD_FreePreparsedData;
    decltype(&::HidP_GetCaps) HidP_GetCaps;
    // The real binding sends these three as their I/O controls on the
    // overlapped handle, bounded as reads and writes are.
    decltype(&::HidD_SetOutputReport) HidD_SetOutputReport;
    decltype(&::HidD_GetInputReport) HidD_GetInputReport;
    decltype(&::HidD_FlushQueue) HidD_FlushQueue;

    decltype(&::CreateFileW) CreateFileW;
    decltype(&::ReadFile) ReadFile;
    decltype(&::WriteFile) WriteFile;
    decltype(&::CloseHandle) CloseHandle;

    decltype(&::GetLogicalDrives) GetLogicalDrives;
    decltype(&::GetDriveTypeW) GetDriveTypeW;
    decltype(&::GetDynamicTimeZoneInformation) GetDynamicTimeZoneInformation;
    decltype(&::ShellExecuteW) ShellExecuteW;
    decltype(&::IsWow64Process) IsWow64Process;

    // Every wait of the program goes through these, so a simulated machine
    // can run a long device restart in a fraction of the time.
    decltype(&::Sleep) Sleep;
    decltype(&::GetTickCount) GetTickCount;
    decltype(&::timeBeginPeriod) timeBeginPeriod;
    decltype(&::timeEndPeriod) timeEndPeriod;
    // A window timer's period in milliseconds of program time, as SetTimer wants it.
    UINT (*TimerPeriod)(UINT milliseconds);
};

// The table in force.
const Win32Table& Win32();
// Puts another table in force; call it before any thread uses the table.
void BindWin32(const Win32Table& table);
// The operating system's own functions (HID transfers bounded, see below).
const Win32Table& RealWin32();

// A read, write or I/O control on a HID device path that the device does not
// complete in this time fails with ERROR_TIMEOUT instead of blocking its
// thread for ever.
constexpr DWORD kHidIoTimeoutMs = 10000;

// One transfer on a handle opened for overlapped I/O, as if it were
// synchronous: `start` begins it with the OVERLAPPED given. One that has not
// completed after `boundMs` is cancelled and fails with ERROR_TIMEOUT.
BOOL BoundedTransfer(HANDLE handle, DWORD boundMs, LPDWORD transferred, const std::function<BOOL(OVERLAPPED*)>& start);

// True for a path that names a HID interface ("\\?\hid#...").
bool IsHidDevicePath(const wchar_t* path);

}  // namespace platform
