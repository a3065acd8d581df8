/*
 * Simulates USB headsets for DFU and HID tests: the Simulator owns the devices, injected faults,
 * the log, open HID handles, mapped drives and a clock, and every Device keeps its setup
 * (persistent store, HID items, interfaces, modes) under the simulator's recursive lock.
 * SimulatorAccess is the shared path that backends use. ApplyDueChanges brings back devices whose
 * scheduled return time has passed, TakeFault counts matching faults, Exchange turns a HID request
 * into queued reply reports through a custom handler or BuiltInAnswer, and Leave and ReplyTaken
 * schedule restarts. Time is either real elapsed time scaled by timeSpeed or, under Clock::Waits,
 * only the sum of Sleep calls.
 */
#include "sim/Simulator.h"
#include <algorithm>
#include <cstring>
#include <winioctl.h>
#include <stdexcept>
#include "sim/DfuFile.h"
#include "sim/SimulatorInternal.h"

namespace sim {
namespace {

// Status 2 marks a failed reply; Exchange also uses status 1 for busy replies.
constexpr uint8_t kFailedStatus = 2;
constexpr uint8_t kCommandReadItem = 0x03;
// An input report of the 62-byte form: report id, length byte, then its data.
constexpr int kShortChunkLimit = static_cast<int>(ReplyLength(ReportForm::Short)) - 2;

// The device's own commands; loaders add theirs with SetCommandHandler.
HidReply BuiltInAnswer(Device& device, const DeviceSetup& setup, const HidRequest& request) {
    const std::vector<uint8_t>& b = request.bytes;
    bool isShort = request.form == ReportForm::Short;
    HidReply reply;
    // The switch is on the request's command byte; unknown commands get the failed status with no
    // data.
    switch (request.Command()) {
    case 0x01:
        reply.data.assign(setup.versionReply.begin(), setup.versionReply.end());
        break;
    case 0x02: {
        // Without deviceInformation the request fails. Otherwise six data bytes come back, the
        // last two always zero.
        if (!setup.deviceInformation) return HidReply{kFailedStatus, {}};
        const DeviceInformation& info = *setup.deviceInformation;
        reply.data = {static_cast<uint8_t>(info.fmRadio ? 1 : 0), info.languageVariant, info.information3,
                      info.information4, 0, 0};
        break;
    }
    case 0x03: {
        const uint8_t item = request.Item();
        auto words = device.Item(item);
        if (!words) return HidReply{kFailedStatus, {}};
        // A long-form read that asks for no particular count gets the whole item.
        const size_t wanted = isShort ? 28 : (b[3] ? b[3] : 31);
        size_t count = std::min<size_t>(words->size(), std::min<size_t>(wanted, 31));
        // The data begins with the item number and word count, followed by two bytes per word.
        reply.data = {item, static_cast<uint8_t>(count)};
        for (size_t i = 0; i < count; ++i) {
            uint8_t high = (*words)[i] >> 8, low = (*words)[i] & 0xFF;
            reply.data.push_back(isShort ? low : high);  // the long forms carry words high byte first
            reply.data.push_back(isShort ? high : low);
        }
        // Short replies are padded to 58 bytes: a 28-word read fills exactly 2 + 56 bytes.
        if (isShort) reply.data.resize(58, 0);
        break;
    }
    case 0x04: {
        const uint8_t item = request.Item();
        // A short-form write carries a fixed number of words, derived from the request length; a
        // long-form write takes its count from b[3]. In both forms the words start at byte 4.
        size_t count = isShort ? (RequestLength(ReportForm::Short) - 4) / 2 : b[3];
        size_t first = 4;
        // A request too short for the claimed count fails and leaves the item unchanged.
        if (first + 2 * count > b.size()) return HidReply{kFailedStatus, {}};
        std::vector<uint16_t> words;
        for (size_t i = 0; i < count; ++i) {
            uint8_t a = b[first + 2 * i], c = b[first + 2 * i + 1];
            // Words are little-endian in the short form and high byte first in the long forms,
            // matching the read.
            words.push_back(isShort ? static_cast<uint16_t>(a | (c << 8)) : static_cast<uint16_t>((a << 8) | c));
        }
        // The whole item is replaced, so a write shorter than the stored item truncates it.
        device.SetItem(item, words);
        break;
    }
    // Command 0x11 succeeds with empty data.
    case 0x11:
        break;
    case 0x12:
        reply.data = {setup.stateReply};
        break;
    default:
        reply.status = kFailedStatus;
    }
    return reply;
}

// The short form is echo, status and data, cut to kShortChunkLimit and not padded. The long form
// is a fixed ReplyLength buffer with report id 0x01, command and status, and the data cut to fit
// with zeros after it. wrongEcho inverts the echoed command only in the short form.
std::vector<uint8_t> Frame(ReportForm form, uint8_t command, const HidReply& reply, bool wrongEcho) {
    if (form == ReportForm::Short) {
        std::vector<uint8_t> assembled = {static_cast<uint8_t>(wrongEcho ? command ^ 0xFF : command), reply.status};
        assembled.insert(assembled.end(), reply.data.begin(), reply.data.end());
        assembled.resize(std::min<size_t>(assembled.size(), kShortChunkLimit));
        return assembled;
    }
    std::vector<uint8_t> frame(ReplyLength(form), 0);
    frame[0] = 0x01;
    frame[1] = command;
    frame[2] = reply.status;
    std::copy_n(reply.data.begin(), std::min(reply.data.size(), frame.size() - 3), frame.begin() + 3);
    return frame;
}

// Under Wine a drive letter that files can be opened through is made by its
// mount manager, which also gives it the removable type; elsewhere a DOS
// device name does. A null folder removes the letter.
void MapDrive(wchar_t letter, const wchar_t* folder) {
    // The lookup succeeds only when kernel32 exports wine_get_unix_file_name, so its absence
    // selects the DOS-device path.
    typedef char*(CDECL * ToUnixPath)(const wchar_t*);
    auto toUnix = reinterpret_cast<ToUnixPath>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    wchar_t drive[] = {letter, L':', 0};
    if (!toUnix) {
        ::DefineDosDeviceW(folder ? 0 : DDD_REMOVE_DEFINITION, drive, folder);
        return;
    }
    // The request is this header followed by the NUL-terminated Unix path, with offsets counted
    // from the start of the buffer.
    struct UnixDrive {
        ULONG size, type, fsType;
        DWORD serial;
        ULONGLONG unixDevice;
        WCHAR letter;
        USHORT mountPointOffset, deviceOffset, labelOffset;
    };
    std::vector<char> request(sizeof(UnixDrive), 0);
    UnixDrive header = {};
    // A removable type maps the letter; DRIVE_NO_ROOT_DIR with no mount point removes it.
    header.type = folder ? DRIVE_REMOVABLE : DRIVE_NO_ROOT_DIR;
    header.letter = static_cast<WCHAR>(towlower(letter));
    // If the path cannot be converted, mountPointOffset stays 0 and no path is appended.
    if (char* unixPath = folder ? toUnix(folder) : nullptr) {
        header.mountPointOffset = sizeof(UnixDrive);
        // The terminating NUL is copied too. The converted string is then freed from the process
        // heap.
        request.insert(request.end(), unixPath, unixPath + strlen(unixPath) + 1);
        ::HeapFree(::GetProcessHeap(), 0, unixPath);
    }
    // The header is copied in only after the path is appended, so its size covers both parts.
    header.size = static_cast<ULONG>(request.size());
    std::memcpy(request.data(), &header, sizeof header);
    HANDLE manager = ::CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    // If the mount manager cannot be opened the call quietly does nothing, and the result of the
    // control request is not checked either.
    if (manager == INVALID_HANDLE_VALUE) return;
    const DWORD defineUnixDrive = CTL_CODE(0x6D, 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);
    DWORD returned = 0;
    ::DeviceIoControl(manager, defineUnixDrive, request.data(), header.size, nullptr, 0, &returned, nullptr);
    ::CloseHandle(manager);
}

}  // namespace

std::vector<uint16_t> LittleEndianWords(const uint8_t* bytes, size_t length, size_t wordCount) {
    // Bytes pair up low byte first into wordCount zeroed words. Extra bytes are ignored, and
    // missing ones leave zeros; e.g. {0x41, 0x42, 0x43} with wordCount 2 gives {0x4241, 0x0043}.
    std::vector<uint16_t> words(wordCount, 0);
    for (size_t i = 0; i < length && i / 2 < wordCount; ++i)
        words[i / 2] |= static_cast<uint16_t>(bytes[i] << (i % 2 ? 8 : 0));
    return words;
}

DeviceSetup DfuHeadset(const std::wstring& name, uint16_t usbProductId, uint16_t productCode, uint8_t packedVersion,
                      const std::string& deviceName) {
    DeviceSetup setup;
    setup.name = name;
    setup.usbProductId = usbProductId;
    setup.dfuListed = true;
    // deviceName is stored as 128 words, so it is cut at 256 bytes or zero-padded. The version key
    // holds packedVersion followed by a zero word.
    setup.persistentStore = {
        {0x02A3, {productCode}},
        {0x0001, {0x0012, 0x3456, 0x005B, 0x0002}},  // address text "00025B[123456]"
        {0x0108, LittleEndianWords(reinterpret_cast<const uint8_t*>(deviceName.data()), deviceName.size(), 128)},
        {kChipVersionKey, {packedVersion, 0x0000}},
        {0x028E, {0x0070, 0x0000}},
        {0x2280, std::vector<uint16_t>(20, 0)},
        {0x2281, std::vector<uint16_t>(20, 0)},
        {0x2282, std::vector<uint16_t>(20, 0)},
        {0x00EF, {0xFEFF, 0xF88F, 0x1E18, 0x8359}},
        {0x0298, {0}},
        {0x0299, {0}},
    };
    return setup;
}

// ---- Device ----

Device::Device(Simulator& sim, const DeviceSetup& setup, int serial) : m_sim(sim), m_setup(setup), m_serial(serial) {}

bool Device::IsPresent() const {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    // Due changes are applied first so that a device scheduled to return reports present once its
    // time has come.
    SimulatorAccess(m_sim).ApplyDueChanges();
    return m_present;
}

uint16_t Device::UsbProductId() const {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    SimulatorAccess(m_sim).ApplyDueChanges();
    // Firmware mode sets bit 15 of the product id, as DfuName does, so the id differs between the
    // two modes.
    return m_setup.usbProductId | (m_setup.firmwareMode ? 0x8000 : 0);
}

void Device::Disconnect() {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    // The generation rises only on a present-to-absent change, so repeated Disconnect calls count
    // once.
    if (m_present) ++m_generation;
    m_present = false;
    // Both scheduled comebacks are cancelled, so a disconnected device stays absent until
    // something reconnects it.
    m_pendingReturn.reset();
    m_restartAfterReply.reset();
}

void Device::Reconnect() {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    m_present = true;
    // Reconnecting cancels any scheduled return but keeps a restart requested for after the next
    // reply.
    m_pendingReturn.reset();
}

void Device::RestartAs(const std::vector<HidInterfaceSetup>& interfaces, DWORD afterMs) {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    // The device disconnects now and returns after afterMs with the given interfaces; its firmware
    // mode is left as it is.
    SimulatorAccess(m_sim).Leave(*this, interfaces, afterMs, false);
}

void Device::RestartAfterReply(const std::vector<HidInterfaceSetup>& interfaces, DWORD afterMs) {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    // ReplyTaken carries this out once the handle's queued replies have all been read. An afterMs
    // of INFINITE makes it a plain disconnect.
    m_restartAfterReply = PendingRestart{interfaces, afterMs, std::nullopt};
}

void Device::SwitchToChipAfterReply(uint16_t usbProductId, bool dfuListed, DWORD afterMs) {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    // On return the product id and DFU listing are replaced and the HID interface list is left
    // empty.
    m_restartAfterReply = PendingRestart{{}, afterMs, ChipEntry{usbProductId, dfuListed}};
}

void Device::SetHidInterfaces(const std::vector<HidInterfaceSetup>& interfaces) {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    m_setup.hidInterfaces = interfaces;
}

std::vector<HidInterfaceSetup> Device::HidInterfaces() const {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    return m_setup.hidInterfaces;
}

CommandHandler Device::HandlerOf(uint8_t command) const {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    auto handler = m_handlers.find(command);
    if (handler != m_handlers.end()) return handler->second;
    // The fallback lambda reads device.m_setup when it is called, so later setup changes still
    // affect its answers.
    return [](Device& device, const HidRequest& request) { return BuiltInAnswer(device, device.m_setup, request); };
}

void Device::SetFirmwareMode(bool firmwareMode) {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    m_setup.firmwareMode = firmwareMode;
}

void Device::SetDfuConnectable(bool connectable) {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    m_setup.dfuConnectable = connectable;
}

std::optional<std::vector<uint16_t>> Device::Ps(uint16_t key) const {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    auto found = m_setup.persistentStore.find(key);
    if (found == m_setup.persistentStore.end()) return std::nullopt;
    return found->second;
}

void Device::SetPs(uint16_t key, const std::vector<uint16_t>& words) {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    m_setup.persistentStore[key] = words;
}

std::optional<std::vector<uint16_t>> Device::Item(uint8_t item) const {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    auto found = m_setup.hidItems.find(item);
    if (found == m_setup.hidItems.end()) return std::nullopt;
    return found->second;
}

void Device::SetItem(uint8_t item, const std::vector<uint16_t>& words) {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    m_setup.hidItems[item] = words;
}

Device::Held Device::Holds() const {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    return {m_setup.hidItems, m_setup.persistentStore};
}

void Device::SetStateReply(uint8_t state) {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    m_setup.stateReply = state;
}

void Device::SetCommandHandler(uint8_t command, CommandHandler handler) {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    m_handlers[command] = std::move(handler);
}

std::vector<std::vector<uint8_t>> Device::DownloadedImages() const {
    std::lock_guard<std::recursive_mutex> lock(m_sim.m_lock);
    return m_images;
}

// ---- Simulator ----

Simulator::Simulator(unsigned timeSpeed, Clock clock)
    : m_impl(std::make_unique<Impl>()), m_timeSpeed(timeSpeed ? timeSpeed : 1), m_clock(clock) {
    ::QueryPerformanceFrequency(&m_impl->frequency);
    ::QueryPerformanceCounter(&m_impl->start);
    // The tick count at construction anchors both clock modes. Zero timeSpeed was made 1 above, so
    // Sleep never divides by zero.
    m_impl->startTick = ::GetTickCount();
    SetTimeZone(L"UTC", 0);
}

Simulator::~Simulator() {
    // Handles still open are closed. HideDrive erases each entry, which lets the loop end.
    for (auto& [handle, open] : m_impl->handles) ::CloseHandle(handle);
    while (!m_impl->drives.empty()) HideDrive(m_impl->drives.begin()->first);
}

Device& Simulator::Add(const DeviceSetup& setup) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Serials start at 1 and follow the device count; DfuName and HidPath embed them.
    int serial = static_cast<int>(m_impl->devices.size()) + 1;
    m_impl->devices.push_back(std::unique_ptr<Device>(new Device(*this, setup, serial)));
    return *m_impl->devices.back();
}

Device& Simulator::Get(const std::wstring& name) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    for (auto& device : m_impl->devices)
        if (device->Name() == name) return *device;
    // Remove passes this exception on for an unknown name.
    throw std::out_of_range("no simulated device of that name");
}

void Simulator::Remove(const std::wstring& name) { Get(name).Disconnect(); }

void Simulator::Inject(const Fault& fault) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Each fault starts with its match count at zero; TakeFault advances it.
    m_impl->faults.push_back({fault, 0});
}

void Simulator::ClearFaults() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_impl->faults.clear();
}

std::vector<LogEntry> Simulator::Log() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_impl->log;
}

std::vector<LogEntry> Simulator::Log(LogKind kind, const std::wstring& device) const {
    std::vector<LogEntry> result;
    // Log() returns a copy, so moving entries out is harmless. An empty device name matches every
    // device.
    for (LogEntry& entry : Log())
        if (entry.kind == kind && (device.empty() || entry.device == device)) result.push_back(std::move(entry));
    return result;
}

std::vector<std::pair<uint16_t, std::vector<uint8_t>>> Simulator::PsWrites(const std::wstring& device) const {
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> writes;
    for (const LogEntry& entry : Log(LogKind::PsWrite, device))
        writes.emplace_back(static_cast<uint16_t>(entry.code), entry.request);
    return writes;
}

std::vector<std::vector<uint8_t>> Simulator::HidRequests(const std::wstring& device) const {
    std::vector<std::vector<uint8_t>> requests;
    for (const LogEntry& entry : Log(LogKind::Hid, device)) requests.push_back(entry.request);
    return requests;
}

void Simulator::ClearLog() {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_impl->log.clear();
}

void Simulator::WatchLog(std::function<void(const LogEntry&)> watcher) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_impl->logWatcher = std::move(watcher);
}

Simulator::Outstanding Simulator::Held() const {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return {m_impl->handles.size(), m_impl->sets.size(), m_impl->preparsed.size()};
}

void Simulator::ShowDrive(wchar_t letter, const std::wstring& folder) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    letter = static_cast<wchar_t>(towupper(letter));
    MapDrive(letter, folder.c_str());
    m_impl->drives[letter] = folder;
}

void Simulator::HideDrive(wchar_t letter) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    letter = static_cast<wchar_t>(towupper(letter));
    auto found = m_impl->drives.find(letter);
    if (found == m_impl->drives.end()) return;
    MapDrive(letter, nullptr);
    m_impl->drives.erase(found);
}

void Simulator::DenyWritesIn(const std::wstring& folder) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    // Folders are stored ending in a backslash; an empty folder is kept as it is.
    m_impl->unwritableFolders.push_back(folder.empty() || folder.back() == L'\\' ? folder : folder + L'\\');
}

void Simulator::SetWow64Process(bool wow64) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_impl->wow64 = wow64;
}

void Simulator::SetTimeZone(const std::wstring& keyName, LONG biasMinutes) {
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    DYNAMIC_TIME_ZONE_INFORMATION zone = {};
    zone.Bias = biasMinutes;
    // lstrcpynW truncates to the array size and always terminates the string.
    lstrcpynW(zone.TimeZoneKeyName, keyName.c_str(), ARRAYSIZE(zone.TimeZoneKeyName));
    lstrcpynW(zone.StandardName, keyName.c_str(), ARRAYSIZE(zone.StandardName));
    m_impl->timeZone = zone;
}

DWORD Simulator::Now() const {
    // Under Clock::Waits time moves only when something calls Sleep.
    if (m_clock == Clock::Waits) return m_impl->startTick + m_impl->waited;
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    // Real elapsed time is scaled by timeSpeed; e.g. 300 real ms at speed 10 reads as 3000
    // simulated ms. The DWORD result wraps like GetTickCount.
    long long realMs = (now.QuadPart - m_impl->start.QuadPart) * 1000 / m_impl->frequency.QuadPart;
    return m_impl->startTick + static_cast<DWORD>(realMs * m_timeSpeed);
}

void Simulator::Sleep(DWORD milliseconds) const {
    // The real wait is divided by the speed, e.g. 5000 ms at speed 10 sleeps 500 ms; waits shorter
    // than the speed factor sleep 0.
    if (m_clock == Clock::Waits) m_impl->waited += milliseconds;
    ::Sleep(milliseconds / m_timeSpeed);
}

// ---- shared state ----

void SimulatorAccess::ApplyDueChanges() {
    DWORD now = sim.Now();
    for (auto& device : impl.devices) {
        auto& pending = device->m_pendingReturn;
        // The signed difference keeps the due check correct across tick wraparound: a device is
        // due once now reaches dueTick.
        if (!pending || static_cast<LONG>(now - pending->dueTick) < 0) continue;
        device->m_setup.hidInterfaces = pending->interfaces;
        if (pending->leaveFirmwareMode) {
            device->m_setup.firmwareMode = false;
            device->m_setup.dfuConnectable = true;
        }
        if (pending->chip) {
            device->m_setup.usbProductId = pending->chip->usbProductId;
            device->m_setup.dfuListed = pending->chip->dfuListed;
        }
        device->m_present = true;
        pending.reset();
    }
}

// Disconnect must come first because it clears m_pendingReturn; the new return is set after it.
void SimulatorAccess::Leave(Device& device, std::vector<HidInterfaceSetup> interfaces, DWORD afterMs,
                            bool leaveFirmwareMode, std::optional<Device::ChipEntry> chip) {
    device.Disconnect();
    device.m_pendingReturn =
        Device::PendingReturn{sim.Now() + afterMs, std::move(interfaces), leaveFirmwareMode, chip};
}

void SimulatorAccess::ReplyTaken(OpenHid& open) {
    Device& device = *open.device;
    // Nothing happens until every queued report on this handle has been read and a restart was
    // requested.
    if (!open.pending.empty() || !device.m_restartAfterReply) return;
    Device::PendingRestart restart = std::move(*device.m_restartAfterReply);
    if (restart.afterMs == INFINITE)
        device.Disconnect();
    else
        Leave(device, std::move(restart.interfaces), restart.afterMs, false, restart.chip);
}

std::optional<FaultKind> SimulatorAccess::TakeFault(const Device& device, Channel channel, unsigned code,
                                                    unsigned* count) {
    std::optional<FaultKind> hit;
    for (auto& active : impl.faults) {
        const Fault& f = active.fault;
        if (f.channel != channel || (!f.device.empty() && f.device != device.Name())) continue;
        if (channel != Channel::DfuConnect && f.code != code) continue;
        // Every matching fault advances its count, even after an earlier one has already hit, so
        // counts follow all matching calls. The first hit wins.
        unsigned seen = ++active.seen;
        // Busy hits only on exactly its occurrence. Other kinds hit on calls occurrence through
        // occurrence + count - 1; e.g. occurrence 2 and count 3 hit calls 2, 3 and 4.
        bool hits = f.kind == FaultKind::Busy ? seen == f.occurrence
                                              : seen >= f.occurrence && seen < f.occurrence + f.count;
        if (hits && !hit) {
            hit = f.kind;
            if (count) *count = f.count;
        }
    }
    return hit;
}

bool SimulatorAccess::Exchange(OpenHid& open, const uint8_t* bytes, size_t length) {
    Device& device = *open.device;
    HidRequest request{open.setup.productId, open.setup.form, std::vector<uint8_t>(bytes, bytes + length),
                       open.interfaceIndex};
    uint8_t command = request.Command();
    LogEntry entry{LogKind::Hid, device.Name(), open.setup.productId, true, request.bytes, {}, {}};
    unsigned count = 0;
    std::optional<FaultKind> fault = TakeFault(device, Channel::HidCommand, command, &count);
    // Item-read faults are checked only for the read-item command and only when no command fault
    // hit.
    if (!fault && command == kCommandReadItem) fault = TakeFault(device, Channel::ItemRead, request.Item(), &count);
    // A new request takes the device off the last one. Replies queued on the
    // handle and not read stay there, as Windows keeps them; the 62-byte
    // form's chunks are the unit's own, which it hands out on request only
    // for the request it works on.
    if (open.setup.form == ReportForm::Short) open.pending.clear();
    open.busyForGood.clear();
    // Late-read and refusal counts come from the hitting fault, and every new request resets them
    // and busyForGood.
    open.lateReads = fault == FaultKind::Late ? count : 0;
    open.refusals = fault == FaultKind::Refused ? count : 0;
    open.refuseNext = true;
    // A disconnect queues nothing and returns false.
    if (fault == FaultKind::Disconnect) {
        device.Disconnect();
        entry.ok = false;
        Record(entry);
        return false;
    }
    // Silence returns true but queues no reply, so readers find nothing.
    if (fault == FaultKind::Silence) {
        entry.ok = false;
        Record(entry);
        return true;
    }
    auto handler = device.m_handlers.find(command);
    HidReply reply = handler != device.m_handlers.end() ? handler->second(device, request)
                                                        : BuiltInAnswer(device, device.m_setup, request);
    if (fault == FaultKind::Failure) reply.status = kFailedStatus;
    // WrongData inverts the data in the long forms. In the short form it shows as an inverted
    // command echo instead.
    if (fault == FaultKind::WrongData && open.setup.form != ReportForm::Short)
        for (uint8_t& b : reply.data) b ^= 0xFF;
    std::vector<std::vector<uint8_t>> frames;
    // A refused request, or one whose answer never comes, announces no restart.
    if (fault == FaultKind::Failure || fault == FaultKind::BusyOn) device.m_restartAfterReply.reset();
    // BusyOn replaces the answer with busy status 1 and zero data of the same length.
    if (fault == FaultKind::BusyOn) reply = HidReply{1, std::vector<uint8_t>(reply.data.size(), 0)};
    // Busy queues count busy frames before the real reply.
    if (fault == FaultKind::Busy)
        for (unsigned i = 0; i < count; ++i)
            frames.push_back(Frame(open.setup.form, command, HidReply{1, std::vector<uint8_t>(reply.data.size(), 0)},
                                   false));
    frames.push_back(Frame(open.setup.form, command, reply, fault == FaultKind::WrongData));
    if (fault == FaultKind::Overlong && open.setup.form != ReportForm::Short) frames.back()[4] = 0xFF;
    // The log keeps only the final frame, and counts the request as ok only when status is 0 and
    // no fault hit.
    entry.reply = frames.back();
    entry.ok = reply.status == 0 && !fault;
    Record(entry);
    std::deque<std::vector<uint8_t>> reports;
    for (auto& frame : frames) {
        if (open.setup.form != ReportForm::Short) {
            reports.push_back(frame);
            continue;
        }
        // Short-form frames are split into chunks of shortChunkSize, clamped to 1 through
        // kShortChunkLimit; e.g. a 60-byte frame with chunk 25 gives reports of 25, 25 and 10
        // bytes.
        size_t chunk = static_cast<size_t>(std::clamp(device.m_setup.shortChunkSize, 1, kShortChunkLimit));
        for (size_t at = 0; at < frame.size(); at += chunk)
            reports.emplace_back(frame.begin() + at, frame.begin() + std::min(frame.size(), at + chunk));
    }
    // A chunk longer than a report can carry: its length byte claims it all.
    if (fault == FaultKind::Overlong && open.setup.form == ReportForm::Short) reports.front().resize(0xFF);
    // BusyOn keeps a copy of these reports in busyForGood.
    if (fault == FaultKind::BusyOn) open.busyForGood = reports;
    open.pending.insert(open.pending.end(), reports.begin(), reports.end());
    return true;
}

std::wstring SimulatorAccess::HidPath(const Device& device, size_t interfaceIndex) const {
    // The path combines vendor id, the interface's product id, the interface index and the device
    // serial.
    const HidInterfaceSetup& setup = device.m_setup.hidInterfaces[interfaceIndex];
    wchar_t path[160];
    swprintf(path, 160, L"\\\\?\\hid#vid_%04x&pid_%04x&mi_%02u#8&%04x&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}",
             device.m_setup.vendorId, setup.productId, static_cast<unsigned>(interfaceIndex), device.m_serial);
    return path;
}

std::wstring SimulatorAccess::DfuName(const Device& device) const {
    wchar_t name[160];
    swprintf(name, 160, L"\\\\?\\usb#vid_%04x&pid_%04x#sim%04d#{a5dcbf10-6530-11d2-901f-00c04fb951ed}",
             device.m_setup.vendorId, device.m_setup.usbProductId | (device.m_setup.firmwareMode ? 0x8000 : 0),
             device.m_serial);
    return name;
}

Device* SimulatorAccess::FindByDfuName(const std::wstring& canonicalName) {
    size_t at = canonicalName.find(L"#sim");
    if (at == std::wstring::npos) return nullptr;
    // _wtoi reads the decimal digits after "#sim". Only a present device with that serial matches,
    // whatever the rest of the name says.
    int serial = _wtoi(canonicalName.c_str() + at + 4);
    for (auto& device : impl.devices)
        if (device->m_serial == serial && device->m_present) return device.get();
    return nullptr;
}

std::vector<Device*> SimulatorAccess::PresentDevices() {
    // Due changes are applied first so that devices whose return time has passed are listed.
    ApplyDueChanges();
    std::vector<Device*> present;
    for (auto& device : impl.devices)
        if (device->m_present) present.push_back(device.get());
    return present;
}

}  // namespace sim
