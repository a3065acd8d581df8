/*
 * Binds the program's Win32 table to the operating system and bounds HID transfers in time. A HID
 * path opened without overlapped I/O is opened overlapped anyway and its handle recorded. A later
 * read, write or HID report call on a recorded handle, made without a caller's OVERLAPPED, goes
 * through BoundedTransfer. Closing the handle drops it from the record. BindWin32 copies a whole
 * table over the one that Win32() returns.
 */
#include "platform/Win32.h"
#include <winioctl.h>
#include <mutex>
#include <set>
#include <wctype.h>

namespace platform {
namespace {

// HID handles opened for overlapped I/O by the real binding, so their reads
// and writes can be given up after kHidIoTimeoutMs.
std::mutex g_hidHandlesLock;
// Every access holds g_hidHandlesLock, since any thread may open, use or close a handle.
std::set<HANDLE> g_hidHandles;

bool IsBoundedHidHandle(HANDLE handle) {
    std::lock_guard<std::mutex> lock(g_hidHandlesLock);
    return g_hidHandles.count(handle) != 0;
}

HANDLE WINAPI RealCreateFileW(LPCWSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                              DWORD disposition, DWORD flags, HANDLE templateFile) {
    // A caller that asks for overlapped I/O supplies its own OVERLAPPED, so its handle stays out
    // of the record.
    if (!IsHidDevicePath(path) || (flags & FILE_FLAG_OVERLAPPED))
        return ::CreateFileW(path, access, share, security, disposition, flags, templateFile);
    HANDLE handle = ::CreateFileW(path, access, share, security, disposition, flags | FILE_FLAG_OVERLAPPED,
                                  templateFile);
    if (handle != INVALID_HANDLE_VALUE) {
        std::lock_guard<std::mutex> lock(g_hidHandlesLock);
        g_hidHandles.insert(handle);
    }
    return handle;
}

BOOL WINAPI RealReadFile(HANDLE handle, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped) {
    // A caller's own OVERLAPPED, or a handle not in the record, goes straight to the system.
    if (overlapped || !IsBoundedHidHandle(handle)) return ::ReadFile(handle, buffer, size, read, overlapped);
    return BoundedTransfer(handle, kHidIoTimeoutMs, read,
                           [&](OVERLAPPED* o) { return ::ReadFile(handle, buffer, size, nullptr, o); });
}

BOOL WINAPI RealWriteFile(HANDLE handle, LPCVOID buffer, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
    if (overlapped || !IsBoundedHidHandle(handle)) return ::WriteFile(handle, buffer, size, written, overlapped);
    return BoundedTransfer(handle, kHidIoTimeoutMs, written,
                           [&](OVERLAPPED* o) { return ::WriteFile(handle, buffer, size, nullptr, o); });
}

// The HID class's I/O controls, which no header of the toolchain declares.
constexpr DWORD HidControlCode(DWORD function, DWORD method) {
    // HID class I/O controls are built on the keyboard device type; the same function number with
    // another method gives another code.
    return CTL_CODE(FILE_DEVICE_KEYBOARD, function, method, FILE_ANY_ACCESS);
}
constexpr DWORD IOCTL_HID_SET_OUTPUT_REPORT = HidControlCode(101, METHOD_IN_DIRECT);
constexpr DWORD IOCTL_HID_GET_INPUT_REPORT = HidControlCode(104, METHOD_OUT_DIRECT);
constexpr DWORD IOCTL_HID_FLUSH_QUEUE = HidControlCode(101, METHOD_NEITHER);

// HID's own calls for these would wait on the overlapped handle without an
// OVERLAPPED, which Windows leaves undefined, and without a bound.
BOOLEAN ControlHid(HANDLE handle, DWORD code, PVOID input, ULONG inputSize, PVOID output, ULONG outputSize) {
    DWORD returned = 0;
    if (!IsBoundedHidHandle(handle))
        return ::DeviceIoControl(handle, code, input, inputSize, output, outputSize, &returned, nullptr) ? TRUE : FALSE;
    return BoundedTransfer(handle, kHidIoTimeoutMs, &returned, [&](OVERLAPPED* o) {
        return ::DeviceIoControl(handle, code, input, inputSize, output, outputSize, nullptr, o);
    }) ? TRUE : FALSE;
}

BOOLEAN WINAPI RealSetOutputReport(HANDLE handle, PVOID report, ULONG length) {
    return ControlHid(handle, IOCTL_HID_SET_OUTPUT_REPORT, report, length, nullptr, 0);
}

// The report id goes in the first byte of the buffer the report comes back in.
BOOLEAN WINAPI RealGetInputReport(HANDLE handle, PVOID report, ULONG length) {
    return ControlHid(handle, IOCTL_HID_GET_INPUT_REPORT, nullptr, 0, report, length);
}

BOOLEAN WINAPI RealFlushQueue(HANDLE handle) { return ControlHid(handle, IOCTL_HID_FLUSH_QUEUE, nullptr, 0, nullptr, 0); }

BOOL WINAPI RealCloseHandle(HANDLE handle) {
    {
        std::lock_guard<std::mutex> lock(g_hidHandlesLock);
        // Dropped before the close, so a handle value the system hands out again afterwards is
        // never taken for a recorded one.
        g_hidHandles.erase(handle);
    }
    return ::CloseHandle(handle);
}

// Program time is real time here, so the period passes through unchanged.
UINT RealTimerPeriod(UINT milliseconds) { return milliseconds; }

// Aggregate initialisation: the entries must follow the member order of Win32Table exactly.
const Win32Table kRealTable = {
    ::SetupDiGetClassDevsW, ::SetupDiEnumDeviceInterfaces, ::SetupDiGetDeviceInterfaceDetailW,
    ::SetupDiGetDeviceInterfaceDetailA, ::SetupDiEnumDeviceInfo, ::SetupDiGetDeviceRegistryPropertyA,
    ::SetupDiGetDeviceRegistryPropertyW, ::SetupDiDestroyDeviceInfoList,
    ::HidD_GetHidGuid, ::HidD_GetAttributes, ::HidD_GetPreparsedData, ::HidD_FreePreparsedData, ::HidP_GetCaps,
    RealSetOutputReport, RealGetInputReport, RealFlushQueue,
    RealCreateFileW, RealReadFile, RealWriteFile, RealCloseHandle,
    ::GetLogicalDrives, ::GetDriveTypeW, ::GetDynamicTimeZoneInformation, ::ShellExecuteW, ::IsWow64Process,
    ::Sleep, ::GetTickCount, ::timeBeginPeriod, ::timeEndPeriod, RealTimerPeriod,
};

Win32Table g_table = kRealTable;

}  // namespace

BOOL BoundedTransfer(HANDLE handle, DWORD boundMs, LPDWORD transferred, const std::function<BOOL(OVERLAPPED*)>& start) {
    OVERLAPPED overlapped = {};
    // A manual-reset event, unsignalled at first, made for this one transfer and closed before
    // returning.
    overlapped.hEvent = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Fails without touching `transferred`.
    if (!overlapped.hEvent) return FALSE;
    DWORD count = 0;
    // A start that fails with any error but ERROR_IO_PENDING returns FALSE with zero transferred.
    BOOL ok = start(&overlapped);
    if (!ok && ::GetLastError() == ERROR_IO_PENDING) {
        // On a timeout or a failed wait the I/O is cancelled and then waited for, because the
        // OVERLAPPED and its event live in this stack frame and must not be written after return.
        if (::WaitForSingleObject(overlapped.hEvent, boundMs) == WAIT_OBJECT_0) {
            ok = ::GetOverlappedResult(handle, &overlapped, &count, FALSE);
        } else {
            ::CancelIo(handle);
            ::GetOverlappedResult(handle, &overlapped, &count, TRUE);
            count = 0;
            ::SetLastError(ERROR_TIMEOUT);
            ok = FALSE;
        }
    } else if (ok) {
        ::GetOverlappedResult(handle, &overlapped, &count, FALSE);
    }
    // CloseHandle may change the last error, so the transfer's error is kept and restored for the
    // caller.
    DWORD error = ::GetLastError();
    ::CloseHandle(overlapped.hEvent);
    ::SetLastError(error);
    if (transferred) *transferred = count;
    return ok;
}

const Win32Table& Win32() { return g_table; }
// Assigns over g_table, so a reference obtained earlier from Win32() sees the new entries.
void BindWin32(const Win32Table& table) { g_table = table; }
const Win32Table& RealWin32() { return kRealTable; }

bool IsHidDevicePath(const wchar_t* path) {
    if (!path) return false;
    const wchar_t* prefix = L"\\\\?\\hid#";
    // Case-insensitive, so "\\?\HID#VID_..." matches. At the end of a shorter path,
    // towlower(L'\0') differs from the prefix character, so the loop stops without reading past
    // the path.
    for (int i = 0; prefix[i]; ++i)
        if (towlower(path[i]) != prefix[i]) return false;
    return true;
}

}  // namespace platform
