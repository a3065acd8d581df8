#pragma once
// Shared by the simulator's sources: its state behind the public classes.
#include <atomic>
#include <deque>
#include "platform/Win32.h"
#include "sim/Simulator.h"

namespace sim {

// Bytes of a request and of a reply (or input report) in each report form.
constexpr size_t RequestLength(ReportForm form) {
    return form == ReportForm::Long ? 1023 : form == ReportForm::Medium ? 65 : 62;
}
constexpr size_t ReplyLength(ReportForm form) {
    return form == ReportForm::Long ? 67 : form == ReportForm::Medium ? 65 : 62;
}

// Bytes packed into 16-bit words low byte first, as the persistent store holds
// them; cut or zero-padded to `wordCount` words.
std::vector<uint16_t> LittleEndianWords(const uint8_t* bytes, size_t length, size_t wordCount);

struct OpenHid {
    Device* device;
    unsigned generation;
    HidInterfaceSetup setup;
    // Long and medium forms: whole replies; short form: input-report chunks.
    std::deque<std::vector<uint8_t>> pending;
    size_t interfaceIndex = 0;
    // A device busy on its request for good: what each read finds again once
    // `pending` is spent.
    std::deque<std::vector<uint8_t>> busyForGood;
    // Reads or input-report requests that run into the bound before the
    // device's answer is delivered.
    unsigned lateReads = 0;
    // Input-report requests still to be refused, and whether the next one is.
    unsigned refusals = 0;
    bool refuseNext = false;
};

struct DevInfoSet {
    struct Entry {
        std::wstring path;         // interface sets
        std::wstring hardwareIds;  // device sets, multi-string
        std::wstring friendlyName;
    };
    std::vector<Entry> entries;
};

struct Simulator::Impl {
    std::vector<std::unique_ptr<Device>> devices;
    struct ActiveFault {
        Fault fault;
        unsigned seen = 0;
    };
    std::vector<ActiveFault> faults;
    std::vector<LogEntry> log;
    std::function<void(const LogEntry&)> logWatcher;
    std::map<wchar_t, std::wstring> drives;
    std::vector<std::wstring> unwritableFolders;  // each with its closing backslash
    DYNAMIC_TIME_ZONE_INFORMATION timeZone = {};
    bool wow64 = false;
    std::map<HANDLE, OpenHid> handles;
    std::map<void*, std::unique_ptr<DevInfoSet>> sets;
    std::map<void*, std::unique_ptr<HIDP_CAPS>> preparsed;
    LARGE_INTEGER start = {}, frequency = {};
    DWORD startTick = 0;
    std::atomic<DWORD> waited{0};  // the time the Waits clock has moved on
};

// What the seams and the DFU backend need of the simulator.
class SimulatorAccess {
public:
    explicit SimulatorAccess(Simulator& sim) : sim(sim), impl(*sim.m_impl) {}
    std::recursive_mutex& Lock() { return sim.m_lock; }
    void ApplyDueChanges();
    // The fault that hits this exchange, if any; `count` gets the fault's count.
    std::optional<FaultKind> TakeFault(const Device& device, Channel channel, unsigned code, unsigned* count);
    void Record(LogEntry entry) {
        if (impl.logWatcher) impl.logWatcher(entry);
        impl.log.push_back(std::move(entry));
    }
    bool IsLive(const OpenHid& open) const {
        return open.device->m_present && open.device->m_generation == open.generation;
    }
    // Handles one request on an open interface and queues its replies.
    // false when the device left the bus during the exchange.
    bool Exchange(OpenHid& open, const uint8_t* bytes, size_t length);
    unsigned Generation(const Device& device) const { return device.m_generation; }
    std::wstring HidPath(const Device& device, size_t interfaceIndex) const;
    std::wstring DfuName(const Device& device) const;
    Device* FindByDfuName(const std::wstring& canonicalName);
    std::vector<Device*> PresentDevices();
    DeviceSetup& Setup(Device& device) { return device.m_setup; }
    std::vector<std::vector<uint8_t>>& Images(Device& device) { return device.m_images; }
    void Leave(Device& device, std::vector<HidInterfaceSetup> interfaces, DWORD afterMs, bool leaveFirmwareMode,
               std::optional<Device::ChipEntry> chip = std::nullopt);
    // The program has read the last reply queued on `open`.
    void ReplyTaken(OpenHid& open);

    Simulator& sim;
    Simulator::Impl& impl;
};

// The simulator the seams are bound to, or nullptr.
Simulator* BoundSimulator();

}  // namespace sim
