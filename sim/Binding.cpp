/*
 * Serves the program's SetupAPI, HID, file, drive, time-zone, shell and clock calls from a bound
 * Simulator, installed by Bind as a platform Win32Table and replaced by the real table on Unbind.
 * Device-information sets, open HID handles and preparsed data live in maps inside the simulator's
 * impl, keyed by the pointer or handle handed to the caller, and each entry point takes the
 * simulator's recursive lock before using them. Short-form units are driven through
 * SetOutputReport and GetInputReport, the other forms through WriteFile and ReadFile; both kinds
 * pass requests to Exchange and read replies from the handle's pending queue. Calls on handles or
 * paths the simulator does not own go to the real functions.
 */
#include "sim/Binding.h"
#include <cwctype>
#include "platform/Win32.h"
#include "platform/d2xx/D2xx.h"
#include "platform/dfu/DFUBackend.h"
#include "sim/SimulatorInternal.h"

namespace sim {

// Bind installs this as the DFU backend.
dfu::Backend& SimulatedDfuBackend();  // SimDfu.cpp

namespace {

// Set by Bind and cleared by Unbind; every function below dereferences it, so none of them may run
// while nothing is bound.
Simulator* g_sim = nullptr;
// Bind sets this variable to "1" and Unbind removes it.
const wchar_t kSimulatedRunVariable[] = L"DEVMGR_SIMULATED";
// A device that stays busy repeats its busy report once per this interval.
constexpr DWORD kBusyReportIntervalMs = 10;

// Returned by GetHidGuid, matched in GetClassDevs to list HID interfaces, and reported by
// EnumDeviceInterfaces when the caller passes no class.
const GUID kHidClass = {0x4d1e55b2, 0xf16f, 0x11cf, {0x88, 0xcb, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};

// Calls on handles and paths the simulator does not own are passed through this table.
const platform::Win32Table& Real() { return platform::RealWin32(); }

// Case-insensitive; a null b never matches.
bool SameText(const std::wstring& a, const wchar_t* b) {
    return b && _wcsicmp(a.c_str(), b) == 0;
}

// Builds the REG_MULTI_SZ layout: each item followed by a NUL, then one more NUL; {L"A", L"B"}
// gives "A\0B\0\0", five characters.
std::wstring MultiString(std::initializer_list<std::wstring> items) {
    std::wstring result;
    for (const std::wstring& item : items) result += item + L'\0';
    return result + L'\0';
}

// ---- SetupAPI ----

HDEVINFO WINAPI GetClassDevs(const GUID* classGuid, PCWSTR enumerator, HWND, DWORD flags) {
    // The lock is held for the whole build, so the present devices cannot change midway.
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    auto set = std::make_unique<DevInfoSet>();
    // The three branches test only the flags, class and enumerator, apart from each device's own
    // setup, so a set holds entries of one kind only.
    bool interfaces = (flags & DIGCF_DEVICEINTERFACE) != 0;
    for (Device* device : access.PresentDevices()) {
        const DeviceSetup& setup = access.Setup(*device);
        wchar_t id[96];
        if (interfaces && classGuid && IsEqualGUID(*classGuid, kHidClass)) {
            // One path per HID interface; these entries have no hardware ids, so EnumDeviceInfo
            // stops at the first of them.
            for (size_t i = 0; i < setup.hidInterfaces.size(); ++i) set->entries.push_back({access.HidPath(*device, i)});
        } else if (!interfaces && enumerator && _wcsicmp(enumerator, L"USB") == 0 && setup.usbProductId) {
            // Vendor 0x0ABC and product 0x12 give "USB\VID_0ABC&PID_0012"; the entry lists it with
            // and without the revision suffix.
            swprintf(id, 96, L"USB\\VID_%04X&PID_%04X", setup.vendorId, device->UsbProductId());
            set->entries.push_back({L"", MultiString({std::wstring(id) + L"&REV_0100", id}), L"USB Composite Device"});
        } else if (!interfaces && classGuid && IsEqualGUID(*classGuid, d2xx::kPortsClass) && setup.serialPort) {
            wchar_t name[64] = L"USB Serial Port";
            // Any nonzero port passed the branch test; only a positive one puts its COM number
            // into the name.
            if (setup.serialPort > 0) swprintf(name, 64, L"USB Serial Port (COM%d)", setup.serialPort);
            set->entries.push_back({L"", MultiString({L"FTDIBUS\\COMPORT&VID_0403&PID_6001"}), name});
        }
    }
    // The handle is the set's own address; impl.sets owns the set until DestroyDeviceInfoList
    // erases it.
    void* key = set.get();
    access.impl.sets[key] = std::move(set);
    return key;
}

// Takes no lock; every caller already holds it. Unknown handles give null.
DevInfoSet* FindSet(HDEVINFO handle) {
    auto& sets = SimulatorAccess(*g_sim).impl.sets;
    auto found = sets.find(handle);
    return found == sets.end() ? nullptr : found->second.get();
}

BOOL WINAPI EnumDeviceInterfaces(HDEVINFO handle, PSP_DEVINFO_DATA, const GUID* classGuid, DWORD index,
                                 PSP_DEVICE_INTERFACE_DATA data) {
    std::lock_guard<std::recursive_mutex> lock(SimulatorAccess(*g_sim).Lock());
    DevInfoSet* set = FindSet(handle);
    // The caller's cbSize must match the structure, as the real API requires.
    if (!set || !data || data->cbSize != sizeof(SP_DEVICE_INTERFACE_DATA)) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Entries without a path, such as USB or port entries, end the enumeration just as the end of
    // the list does.
    if (index >= set->entries.size() || set->entries[index].path.empty()) {
        ::SetLastError(ERROR_NO_MORE_ITEMS);
        return FALSE;
    }
    data->InterfaceClassGuid = classGuid ? *classGuid : kHidClass;
    data->Flags = SPINT_ACTIVE;
    // Reserved keeps the index plus one so InterfaceDetail can find the entry again; zero means
    // this function never filled it.
    data->Reserved = index + 1;
    return TRUE;
}

// The detail of an interface, in either character width.
template <class Detail, class Char>
BOOL InterfaceDetail(HDEVINFO handle, PSP_DEVICE_INTERFACE_DATA data, Detail* detail, DWORD size, PDWORD required) {
    std::lock_guard<std::recursive_mutex> lock(SimulatorAccess(*g_sim).Lock());
    DevInfoSet* set = FindSet(handle);
    // Data that EnumDeviceInterfaces did not fill, or that belongs to another set, has a Reserved
    // outside 1..size.
    if (!set || !data || data->Reserved == 0 || data->Reserved > set->entries.size()) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::wstring& path = set->entries[data->Reserved - 1].path;
    // The size is the offset of DevicePath plus the path and its terminator in Char units: a
    // 10-character path in the wide form adds 22 bytes.
    DWORD needed = offsetof(Detail, DevicePath) + (path.size() + 1) * sizeof(Char);
    // The required size is given even on failure, so a caller can first ask with a null buffer and
    // then call again with a big enough one.
    if (required) *required = needed;
    if (!detail || size < needed) {
        ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    // cbSize is checked only once the buffer is known to be big enough.
    if (detail->cbSize != sizeof(Detail)) {
        ::SetLastError(ERROR_INVALID_USER_BUFFER);
        return FALSE;
    }
    // Copies the terminator too; the narrow form narrows each wchar_t to char.
    for (size_t i = 0; i <= path.size(); ++i) detail->DevicePath[i] = static_cast<Char>(path.c_str()[i]);
    return TRUE;
}

BOOL WINAPI InterfaceDetailW(HDEVINFO handle, PSP_DEVICE_INTERFACE_DATA data, PSP_DEVICE_INTERFACE_DETAIL_DATA_W detail,
                             DWORD size, PDWORD required, PSP_DEVINFO_DATA) {
    return InterfaceDetail<SP_DEVICE_INTERFACE_DETAIL_DATA_W, wchar_t>(handle, data, detail, size, required);
}

BOOL WINAPI InterfaceDetailA(HDEVINFO handle, PSP_DEVICE_INTERFACE_DATA data, PSP_DEVICE_INTERFACE_DETAIL_DATA_A detail,
                             DWORD size, PDWORD required, PSP_DEVINFO_DATA) {
    return InterfaceDetail<SP_DEVICE_INTERFACE_DETAIL_DATA_A, char>(handle, data, detail, size, required);
}

// Entries without hardware ids, the HID interface entries, end the enumeration.
BOOL WINAPI EnumDeviceInfo(HDEVINFO handle, DWORD index, PSP_DEVINFO_DATA info) {
    std::lock_guard<std::recursive_mutex> lock(SimulatorAccess(*g_sim).Lock());
    DevInfoSet* set = FindSet(handle);
    if (!set || !info || info->cbSize != sizeof(SP_DEVINFO_DATA)) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (index >= set->entries.size() || set->entries[index].hardwareIds.empty()) {
        ::SetLastError(ERROR_NO_MORE_ITEMS);
        return FALSE;
    }
    // DevInst keeps the index plus one for RegistryProperty to find the entry again.
    info->DevInst = index + 1;
    return TRUE;
}

// Answers only the hardware-id and friendly-name properties; any other fails with
// ERROR_INVALID_DATA.
template <class Char>
BOOL RegistryProperty(HDEVINFO handle, PSP_DEVINFO_DATA info, DWORD property, PDWORD type, PBYTE buffer, DWORD size,
                      PDWORD required) {
    std::lock_guard<std::recursive_mutex> lock(SimulatorAccess(*g_sim).Lock());
    DevInfoSet* set = FindSet(handle);
    if (!set || !info || info->DevInst == 0 || info->DevInst > set->entries.size()) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const DevInfoSet::Entry& entry = set->entries[info->DevInst - 1];
    std::wstring value;
    if (property == SPDRP_HARDWAREID) {
        // The hardware ids already carry their terminators from MultiString.
        value = entry.hardwareIds;
        if (type) *type = REG_MULTI_SZ;
    } else if (property == SPDRP_FRIENDLYNAME) {
        // The explicit NUL makes the size below count the terminator.
        value = entry.friendlyName + L'\0';
        if (type) *type = REG_SZ;
    } else {
        ::SetLastError(ERROR_INVALID_DATA);
        return FALSE;
    }
    // In bytes: "USB Serial Port" plus its NUL is 16 characters, so 32 bytes wide and 16 narrow.
    DWORD needed = static_cast<DWORD>(value.size() * sizeof(Char));
    if (required) *required = needed;
    if (!buffer || size < needed) {
        ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    Char* out = reinterpret_cast<Char*>(buffer);
    for (size_t i = 0; i < value.size(); ++i) out[i] = static_cast<Char>(value[i]);
    return TRUE;
}

BOOL WINAPI RegistryPropertyA(HDEVINFO h, PSP_DEVINFO_DATA i, DWORD p, PDWORD t, PBYTE b, DWORD s, PDWORD r) {
    return RegistryProperty<char>(h, i, p, t, b, s, r);
}

BOOL WINAPI RegistryPropertyW(HDEVINFO h, PSP_DEVINFO_DATA i, DWORD p, PDWORD t, PBYTE b, DWORD s, PDWORD r) {
    return RegistryProperty<wchar_t>(h, i, p, t, b, s, r);
}

BOOL WINAPI DestroyDeviceInfoList(HDEVINFO handle) {
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    // Erasing frees the set; an unknown handle gives FALSE.
    return access.impl.sets.erase(handle) ? TRUE : FALSE;
}

// ---- HID ----

void WINAPI GetHidGuid(LPGUID guid) { *guid = kHidClass; }

// The pointer points into the map, so it is usable only while the lock is held and until the
// handle is erased.
OpenHid* FindHid(HANDLE handle) {
    auto& handles = SimulatorAccess(*g_sim).impl.handles;
    auto found = handles.find(handle);
    return found == handles.end() ? nullptr : &found->second;
}

BOOLEAN WINAPI GetAttributes(HANDLE handle, PHIDD_ATTRIBUTES attributes) {
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    OpenHid* open = FindHid(handle);
    // Fails with no error code once IsLive rejects the open handle; the version number is the same
    // for every device.
    if (!open || !attributes || !access.IsLive(*open)) return FALSE;
    attributes->VendorID = access.Setup(*open->device).vendorId;
    attributes->ProductID = open->setup.productId;
    attributes->VersionNumber = 0x0100;
    return TRUE;
}

BOOLEAN WINAPI GetPreparsedData(HANDLE handle, PHIDP_PREPARSED_DATA* data) {
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    OpenHid* open = FindHid(handle);
    if (!open || !data || !access.IsLive(*open)) return FALSE;
    // The HIDP_CAPS is what GetPreparsedData hands out as preparsed data, its lengths taken from
    // the interface's report form; GetCaps copies it back and FreePreparsedData frees it.
    auto caps = std::make_unique<HIDP_CAPS>();
    caps->UsagePage = open->setup.usagePage;
    caps->Usage = open->setup.usage;
    caps->InputReportByteLength = static_cast<USHORT>(ReplyLength(open->setup.form));
    caps->OutputReportByteLength = static_cast<USHORT>(RequestLength(open->setup.form));
    *data = reinterpret_cast<PHIDP_PREPARSED_DATA>(caps.get());
    access.impl.preparsed[caps.get()] = std::move(caps);
    return TRUE;
}

BOOLEAN WINAPI FreePreparsedData(PHIDP_PREPARSED_DATA data) {
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    return access.impl.preparsed.erase(data) ? TRUE : FALSE;
}

NTSTATUS WINAPI GetCaps(PHIDP_PREPARSED_DATA data, PHIDP_CAPS caps) {
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    auto found = access.impl.preparsed.find(data);
    // A pointer not handed out by GetPreparsedData, or already freed, is refused.
    if (found == access.impl.preparsed.end()) return HIDP_STATUS_INVALID_PREPARSED_DATA;
    *caps = *found->second;
    return HIDP_STATUS_SUCCESS;
}

BOOLEAN WINAPI SetOutputReport(HANDLE handle, PVOID report, ULONG length) {
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    OpenHid* open = FindHid(handle);
    if (!open || !access.IsLive(*open)) {
        ::SetLastError(ERROR_DEVICE_NOT_CONNECTED);
        return FALSE;
    }
    // Only the short form goes through here, with exactly its request length and report ID 0x01 in
    // the first byte.
    if (open->setup.form != ReportForm::Short || length != RequestLength(ReportForm::Short) ||
        static_cast<uint8_t*>(report)[0] != 0x01) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A failed exchange reads to the caller as a disconnected device.
    if (!access.Exchange(*open, static_cast<uint8_t*>(report), length)) {
        ::SetLastError(ERROR_DEVICE_NOT_CONNECTED);
        return FALSE;
    }
    return TRUE;
}

// A device that has not answered yet: the call runs into the binding's bound.
BOOL TimedOut() {
    // Spends the whole HID I/O timeout on the simulated clock, then fails as a real timed-out read
    // would.
    g_sim->Sleep(platform::kHidIoTimeoutMs);
    ::SetLastError(ERROR_TIMEOUT);
    return FALSE;
}

// False while the device's answer is still late for this read; counts the read.
bool AnswerDue(OpenHid& open) {
    // With lateReads at 2, the first two reads are late and the third gets its answer.
    if (open.lateReads == 0) return true;
    --open.lateReads;
    return false;
}

// True when the unit refuses this input-report request: every other one,
// the first among them, while refusals remain.
bool RefusesPoll(OpenHid& open) {
    // With refusals at 2 and refuseNext set, calls go refuse, pass, refuse, pass, and from then on
    // always pass.
    if (open.refusals == 0) return false;
    const bool refuses = open.refuseNext;
    open.refuseNext = !refuses;
    if (refuses) --open.refusals;
    return refuses;
}

// The replies waiting to be read, the busy report of a device that stays
// busy once more when none is left; true when that report was repeated.
bool RefillWithBusyReport(OpenHid& open) {
    // Only on an empty queue: the whole busy sequence is copied back in, so a busy device's reads
    // never run dry.
    if (!open.pending.empty() || open.busyForGood.empty()) return false;
    open.pending = open.busyForGood;
    return true;
}

BOOLEAN WINAPI GetInputReport(HANDLE handle, PVOID report, ULONG length) {
    SimulatorAccess access(*g_sim);
    bool repeated = false, late = false;
    {
        std::lock_guard<std::recursive_mutex> lock(access.Lock());
        OpenHid* open = FindHid(handle);
        uint8_t* bytes = static_cast<uint8_t*>(report);
        if (!open || !access.IsLive(*open)) {
            ::SetLastError(ERROR_DEVICE_NOT_CONNECTED);
            return FALSE;
        }
        // The caller's buffer must hold a short reply and start with report ID 0x02.
        if (open->setup.form != ReportForm::Short || length < ReplyLength(ReportForm::Short) || bytes[0] != 0x02) {
            ::SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        // A refusal is checked before lateness, so a refused call does not use up a late read.
        if (RefusesPoll(*open)) {
            ::SetLastError(ERROR_GEN_FAILURE);
            return FALSE;
        }
        late = !AnswerDue(*open);
        if (!late) {
            // Everything after the report ID is cleared, so an empty queue reads as a reply of
            // length zero.
            memset(bytes + 1, 0, length - 1);
            repeated = RefillWithBusyReport(*open);
            if (!open->pending.empty()) {
                const std::vector<uint8_t>& chunk = open->pending.front();
                // Byte 1 holds the chunk's full size even when the copy is cut to the buffer's
                // length less two.
                bytes[1] = static_cast<uint8_t>(chunk.size());
                std::copy_n(chunk.begin(), std::min<size_t>(chunk.size(), length - 2), bytes + 2);
                open->pending.pop_front();
                access.ReplyTaken(*open);
            }
        }
    }
    // The sleeps run after the lock is released, so other threads can use the simulator while the
    // simulated time passes.
    if (late) return TimedOut();
    if (repeated) g_sim->Sleep(kBusyReportIntervalMs);
    return TRUE;
}

// Empties the queue of reports that ReadFile reads. The 62-byte form's chunks
// are not in it: the unit hands them out when asked.
BOOLEAN WINAPI FlushQueue(HANDLE handle) {
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    OpenHid* open = FindHid(handle);
    if (!open || !access.IsLive(*open)) {
        ::SetLastError(ERROR_DEVICE_NOT_CONNECTED);
        return FALSE;
    }
    // Short-form chunks stay queued: GetInputReport hands them out.
    if (open->setup.form != ReportForm::Short) open->pending.clear();
    return TRUE;
}

// ---- files ----

// True when the call would make or change a file in a folder its user may not write.
bool WriteDenied(SimulatorAccess& access, const std::wstring& path, DWORD wanted, DWORD disposition) {
    const DWORD writing = GENERIC_WRITE | GENERIC_ALL | FILE_WRITE_DATA | FILE_APPEND_DATA;
    // Opening an existing file without write access is never denied; any other disposition counts
    // as writing even with read-only access.
    if (!(wanted & writing) && disposition == OPEN_EXISTING) return false;
    // The folder keeps its trailing backslash, so "C:\x\a.txt" gives "C:\x\" and matches only an
    // entry written the same way; a path without a backslash gives an empty folder.
    const std::wstring folder = path.substr(0, path.rfind(L'\\') + 1);
    for (const std::wstring& denied : access.impl.unwritableFolders)
        if (SameText(denied, folder.c_str())) return true;
    return false;
}

HANDLE WINAPI CreateFile(LPCWSTR path, DWORD access_, DWORD share, LPSECURITY_ATTRIBUTES security, DWORD disposition,
                         DWORD flags, HANDLE templateFile) {
    SimulatorAccess access(*g_sim);
    // Paths other than HID device paths pass the write check under the lock, which is released
    // before the real CreateFileW runs.
    if (!platform::IsHidDevicePath(path)) {
        {
            std::lock_guard<std::recursive_mutex> lock(access.Lock());
            if (path && WriteDenied(access, path, access_, disposition)) {
                ::SetLastError(ERROR_ACCESS_DENIED);
                return INVALID_HANDLE_VALUE;
            }
        }
        return Real().CreateFileW(path, access_, share, security, disposition, flags, templateFile);
    }
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    for (Device* device : access.PresentDevices()) {
        const DeviceSetup& setup = access.Setup(*device);
        for (size_t i = 0; i < setup.hidInterfaces.size(); ++i) {
            if (!SameText(access.HidPath(*device, i), path)) continue;
            // A fault taken for this interface makes the open fail as if the path did not exist.
            if (access.TakeFault(*device, Channel::HidOpen, setup.hidInterfaces[i].productId, nullptr)) {
                ::SetLastError(ERROR_FILE_NOT_FOUND);
                return INVALID_HANDLE_VALUE;
            }
            // An event object gives the handle a value no real handle can have.
            HANDLE handle = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
            // The handle records the device, the device's generation at open time, the interface's
            // setup and its index.
            access.impl.handles[handle] = OpenHid{device, access.Generation(*device), setup.hidInterfaces[i], {}, i};
            return handle;
        }
    }
    ::SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
}

BOOL WINAPI ReadFile_(HANDLE handle, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped) {
    SimulatorAccess access(*g_sim);
    bool delivered = false, repeated = false;
    {
        std::lock_guard<std::recursive_mutex> lock(access.Lock());
        OpenHid* open = FindHid(handle);
        // Handles the simulator did not open go to the real ReadFile.
        if (!open) return Real().ReadFile(handle, buffer, size, read, overlapped);
        if (read) *read = 0;
        if (!access.IsLive(*open)) {
            ::SetLastError(ERROR_DEVICE_NOT_CONNECTED);
            return FALSE;
        }
        // Short-form units are read only through GetInputReport.
        if (open->setup.form == ReportForm::Short) {
            ::SetLastError(ERROR_INVALID_FUNCTION);
            return FALSE;
        }
        if (AnswerDue(*open)) {
            repeated = RefillWithBusyReport(*open);
            delivered = !open->pending.empty();
        }
        if (delivered) {
            const std::vector<uint8_t>& reply = open->pending.front();
            // A reply bigger than the buffer fails the read without being removed, so it is still
            // first for the next read.
            if (size < reply.size()) {
                ::SetLastError(ERROR_INVALID_USER_BUFFER);
                return FALSE;
            }
            std::copy(reply.begin(), reply.end(), static_cast<uint8_t*>(buffer));
            if (read) *read = static_cast<DWORD>(reply.size());
            open->pending.pop_front();
            access.ReplyTaken(*open);
        }
    }
    if (repeated) g_sim->Sleep(kBusyReportIntervalMs);
    if (delivered) return TRUE;
    // A late read or an empty queue both end in a simulated timeout.
    return TimedOut();
}

BOOL WINAPI WriteFile_(HANDLE handle, LPCVOID buffer, DWORD size, LPDWORD written, LPOVERLAPPED overlapped) {
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    OpenHid* open = FindHid(handle);
    if (!open) return Real().WriteFile(handle, buffer, size, written, overlapped);
    if (written) *written = 0;
    if (!access.IsLive(*open)) {
        ::SetLastError(ERROR_DEVICE_NOT_CONNECTED);
        return FALSE;
    }
    // Only the longer forms write here, with exactly their form's request length.
    if (open->setup.form == ReportForm::Short || size != RequestLength(open->setup.form)) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!access.Exchange(*open, static_cast<const uint8_t*>(buffer), size)) {
        ::SetLastError(ERROR_DEVICE_NOT_CONNECTED);
        return FALSE;
    }
    if (written) *written = size;
    return TRUE;
}

BOOL WINAPI CloseHandle_(HANDLE handle) {
    SimulatorAccess access(*g_sim);
    {
        std::lock_guard<std::recursive_mutex> lock(access.Lock());
        // A simulated handle is removed from the map, then its event object is closed with the
        // system CloseHandle once the lock is released.
        if (!access.impl.handles.erase(handle)) return Real().CloseHandle(handle);
    }
    return ::CloseHandle(handle);
}

// ---- drives, time zone, shell, clock ----

std::map<wchar_t, std::wstring> Drives() {
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    // A copy, so callers use it after the lock is released.
    return access.impl.drives;
}

DWORD WINAPI GetLogicalDrives_() {
    DWORD mask = Real().GetLogicalDrives();
    // Each simulated letter sets its bit on top of the real drives: 'E' sets bit 4, 0x10.
    for (auto& [letter, folder] : Drives()) mask |= 1u << (letter - L'A');
    return mask;
}

UINT WINAPI GetDriveType_(LPCWSTR root) {
    // Matches "e:" as well as "E:\", since the letter is upper-cased first.
    if (root && root[0] && root[1] == L':' && Drives().count(static_cast<wchar_t>(towupper(root[0]))))
        return DRIVE_REMOVABLE;
    return Real().GetDriveTypeW(root);
}

BOOL WINAPI IsWow64Process_(HANDLE, PBOOL wow64) {
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    *wow64 = access.impl.wow64;
    return TRUE;
}

DWORD WINAPI GetTimeZone(PDYNAMIC_TIME_ZONE_INFORMATION zone) {
    SimulatorAccess access(*g_sim);
    std::lock_guard<std::recursive_mutex> lock(access.Lock());
    *zone = access.impl.timeZone;
    // Always reports TIME_ZONE_ID_UNKNOWN, along with the configured zone.
    return TIME_ZONE_ID_UNKNOWN;
}

// Programs are really started (the stand-ins record that they ran); pages,
// mail links and documents are only logged.
HINSTANCE WINAPI ShellExecute_(HWND window, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder, INT show) {
    {
        SimulatorAccess access(*g_sim);
        std::lock_guard<std::recursive_mutex> lock(access.Lock());
        // Every call is logged, with the parameters after a space when there are any.
        LogEntry entry{LogKind::Shell, verb ? verb : L"", 0, true, {}, {}, file ? file : L""};
        if (parameters && *parameters) entry.text += std::wstring(L" ") + parameters;
        access.Record(entry);
    }
    size_t length = file ? wcslen(file) : 0;
    // Only a file name of more than four characters ending in ".exe", in any case, reaches the
    // real ShellExecuteW.
    if (length > 4 && _wcsicmp(file + length - 4, L".exe") == 0)
        return Real().ShellExecuteW(window, verb, file, parameters, folder, show);
    // Any result above 32 reads as success to callers of ShellExecute.
    return reinterpret_cast<HINSTANCE>(42);
}

void WINAPI Sleep_(DWORD milliseconds) { g_sim->Sleep(milliseconds); }
DWORD WINAPI GetTickCount_() { return g_sim->Now(); }
// Used for both the begin and the end of a timer period in the table below.
MMRESULT WINAPI TimePeriod(UINT) { return TIMERR_NOERROR; }
UINT TimerPeriod(UINT milliseconds) {
    // Timer periods shrink with the simulation's speed but never reach zero: 10 ms at speed 4
    // gives 2, and at speed 20 gives 1.
    UINT scaled = milliseconds / g_sim->TimeSpeed();
    return scaled ? scaled : 1;
}

// The table is filled by position, so its order must follow the Win32Table fields.
const platform::Win32Table kSimulatedTable = {
    GetClassDevs, EnumDeviceInterfaces, InterfaceDetailW, InterfaceDetailA, EnumDeviceInfo, RegistryPropertyA,
    RegistryPropertyW, DestroyDeviceInfoList,
    GetHidGuid, GetAttributes, GetPreparsedData, FreePreparsedData, GetCaps, SetOutputReport, GetInputReport,
    FlushQueue,
    CreateFile, ReadFile_, WriteFile_, CloseHandle_,
    GetLogicalDrives_, GetDriveType_, GetTimeZone, ShellExecute_, IsWow64Process_,
    Sleep_, GetTickCount_, TimePeriod, TimePeriod, TimerPeriod,
};

}  // namespace

Simulator* BoundSimulator() { return g_sim; }

void Bind(Simulator& sim) {
    // g_sim is set before the table is installed, so no simulated call finds it null.
    g_sim = &sim;
    platform::BindWin32(kSimulatedTable);
    dfu::SetBackend(&SimulatedDfuBackend());
    // The stand-in programs started from now on run as part of a simulated run.
    ::SetEnvironmentVariableW(kSimulatedRunVariable, L"1");
}

void Unbind() {
    // The real table goes back before g_sim is cleared, so a call arriving in between still finds
    // the simulator.
    platform::BindWin32(platform::RealWin32());
    dfu::SetBackend(nullptr);
    ::SetEnvironmentVariableW(kSimulatedRunVariable, nullptr);
    g_sim = nullptr;
}

}  // namespace sim
