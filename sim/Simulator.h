#pragma once
// One simulated machine with the maker's devices on it. A device has one USB
// entry, one DFU-engine entry with its persistent store, and HID interfaces;
// all three views come from the same state, so a device that restarts or
// switches into DFU mode changes everywhere at once. Every exchange and every
// persistent-store write is logged; faults are injected by device, command or
// key, and occurrence.
#include <windows.h>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class Simulator;

enum class ReportForm {
    Long,    // 1023-byte requests, 67-byte replies (WriteFile/ReadFile)
    Medium,  // 65-byte requests and replies (WriteFile/ReadFile)
    Short,   // 62-byte output reports, replies in chunked input reports of id 2
};

struct HidInterfaceSetup {
    uint16_t productId = 0;
    ReportForm form = ReportForm::Long;
    uint16_t usagePage = 0xFF00;
    uint16_t usage = 1;
};

// A request as the device received it, and what it answers.
struct HidRequest {
    uint16_t productId;  // of the interface that received it
    ReportForm form;
    std::vector<uint8_t> bytes;
    size_t interfaceIndex = 0;  // which of the device's HID interfaces, in enumeration order
    uint8_t Command() const { return form == ReportForm::Short ? bytes[2] : bytes[1]; }
    // The item of an item read or write.
    uint8_t Item() const { return form == ReportForm::Short ? bytes[3] : bytes[2]; }
};
struct HidReply {
    uint8_t status = 0;  // 0 done, 1 busy, other failed
    std::vector<uint8_t> data;
};

class Device;
using CommandHandler = std::function<HidReply(Device&, const HidRequest&)>;

// What a HID device tells of itself when asked for its device information
// (command 0x02; six data bytes: radio fitted, language variant, information
// 3, information 4, two unused).
struct DeviceInformation {
    bool fmRadio = true;
    uint8_t languageVariant = 0;
    uint8_t information3 = 0;
    uint8_t information4 = 0;
};

struct DeviceSetup {
    std::wstring name;  // names the device in faults and logs
    uint16_t vendorId = 0x092B;
    uint16_t usbProductId = 0;  // 0: no USB entry
    bool firmwareMode = false;  // the USB product id then carries 0x8000
    bool dfuListed = false;     // the DFU engine lists the device
    bool dfuConnectable = true; // the engine can open its persistent store
    std::map<uint16_t, std::vector<uint16_t>> persistentStore;
    std::vector<HidInterfaceSetup> hidInterfaces;
    std::map<uint8_t, std::vector<uint16_t>> hidItems;  // item number -> words, host order
    std::array<uint8_t, 5> versionReply = {1, 0, 0, 0, 0};  // data of command 0x01
    uint8_t stateReply = 0;                                 // data of command 0x12
    std::optional<DeviceInformation> deviceInformation;     // none: command 0x02 fails
    int shortChunkSize = 60;  // bytes per input report of the 62-byte form
    int serialPort = 0;       // COM number of a USB-serial bridge; 0 none, -1 a bridge without one
    DWORD restartMs = 3000;   // how long a DFU manifest keeps the device away
};

// A headset that the DFU engine serves: product code, packed version
// (10 x major + minor), Bluetooth address words and name in its store.
DeviceSetup DfuHeadset(const std::wstring& name, uint16_t usbProductId, uint16_t productCode, uint8_t packedVersion,
                      const std::string& deviceName = "Headset");

enum class Channel {
    HidCommand,  // code: command byte
    PsRead,      // code: key
    PsWrite,     // code: key
    DfuConnect,  // code ignored
    DfuStep,     // code: DFUEngine activity (2 reconfigure, 4 download, 5 manifest)
    HidOpen,     // code: the interface's product id; a failure: the open finds nothing
    ItemRead,    // code: the item a HID item read (command 0x03) asks for
};

enum class FaultKind {
    Busy,        // HID: `count` busy replies, then the answer
    BusyOn,      // HID: busy to every read however long the host waits, the
                 // request never carried out (`count` exchanges affected)
    Failure,     // HID: status 2; persistent store and DFU: the call fails
    Silence,     // no answer: reads time out, polls stay empty
    Disconnect,  // the device leaves the bus in the middle of the exchange
    WrongData,   // HID: reply data inverted (62-byte form: wrong command echo);
                 // persistent store: value inverted
    Overlong,    // HID: the reply claims more than its report holds (long forms:
                 // word count byte 4 set to 0xFF; 62-byte form: the first input
                 // report's length byte says 0xFF)
    Late,        // HID: the answer comes only after the host gave up waiting for
                 // it: the next `count` reads or input-report requests run into
                 // the bound, and the answer stays queued behind them (the forms
                 // read with ReadFile keep it for the next read, whatever was
                 // asked meanwhile, as Windows queues input reports)
    Refused,     // HID, 62-byte form: the unit refuses input-report requests
                 // while it answers (the call fails as a live unit's refusal
                 // does, the buffer left as it was): every other request, the
                 // first among them, `count` times in all; the answer comes in
                 // the requests between
};

struct Fault {
    std::wstring device;  // empty: any device
    Channel channel = Channel::HidCommand;
    unsigned code = 0;
    FaultKind kind = FaultKind::Failure;
    unsigned occurrence = 1;  // the first matching exchange affected, counted from 1
    unsigned count = 1;       // Busy: busy replies; others: consecutive exchanges affected
};

enum class LogKind { Hid, PsRead, PsWrite, DfuConnect, DfuStep, Shell };

struct LogEntry {
    LogKind kind;
    std::wstring device;  // for Shell: the verb
    unsigned code = 0;    // HID: interface product id; PS: key; DFU step: activity
    bool ok = true;
    std::vector<uint8_t> request;  // HID request; PS write value; PS read: empty
    std::vector<uint8_t> reply;    // HID final reply; PS read value
    std::wstring text;             // Shell: file and parameters; DFU download: image size
};

class Device {
public:
    const std::wstring& Name() const { return m_setup.name; }
    // The machine the device is on, whose clock its loaders read.
    Simulator& Machine() const { return m_sim; }
    bool IsPresent() const;
    uint16_t UsbProductId() const;  // with 0x8000 in firmware mode

    // Leaves the bus at once; open handles fail from then on.
    void Disconnect();
    void Reconnect();
    // Leaves the bus now and comes back after `afterMs` of simulated time with
    // these HID interfaces (new product ids, new paths).
    void RestartAs(const std::vector<HidInterfaceSetup>& interfaces, DWORD afterMs);
    // As RestartAs, but once the reply to the request being handled has been
    // read, the way a device answers a restart command and then goes;
    // INFINITE: it never comes back.
    void RestartAfterReply(const std::vector<HidInterfaceSetup>& interfaces, DWORD afterMs);
    // As RestartAfterReply, but the device comes back as a chip device: no HID
    // interfaces, this USB product id, and listed by the DFU engine only when
    // `dfuListed`.
    void SwitchToChipAfterReply(uint16_t usbProductId, bool dfuListed, DWORD afterMs);
    void SetHidInterfaces(const std::vector<HidInterfaceSetup>& interfaces);
    std::vector<HidInterfaceSetup> HidInterfaces() const;
    void SetFirmwareMode(bool firmwareMode);
    void SetDfuConnectable(bool connectable);

    std::optional<std::vector<uint16_t>> Ps(uint16_t key) const;
    void SetPs(uint16_t key, const std::vector<uint16_t>& words);
    std::optional<std::vector<uint16_t>> Item(uint8_t item) const;
    void SetItem(uint8_t item, const std::vector<uint16_t>& words);
    // Everything the device holds: its HID items and its persistent store.
    struct Held {
        std::map<uint8_t, std::vector<uint16_t>> items;
        std::map<uint16_t, std::vector<uint16_t>> store;
    };
    Held Holds() const;
    void SetStateReply(uint8_t state);
    // Replaces or adds what the device does on a HID command.
    void SetCommandHandler(uint8_t command, CommandHandler handler);
    // What the device does on the command now, its own answer when no handler
    // was set; a loader that takes only one report form hands the others on.
    CommandHandler HandlerOf(uint8_t command) const;
    // Images the DFU engine downloaded into the device, oldest first.
    std::vector<std::vector<uint8_t>> DownloadedImages() const;

private:
    friend class Simulator;
    friend class SimulatorAccess;
    Device(Simulator& sim, const DeviceSetup& setup, int serial);

    Simulator& m_sim;
    DeviceSetup m_setup;
    int m_serial;
    bool m_present = true;
    unsigned m_generation = 1;  // grows each time the device leaves the bus
    std::map<uint8_t, CommandHandler> m_handlers;
    std::vector<std::vector<uint8_t>> m_images;
    // What a device switched into chip mode shows on USB.
    struct ChipEntry {
        uint16_t usbProductId;
        bool dfuListed;
    };
    struct PendingReturn {
        DWORD dueTick;
        std::vector<HidInterfaceSetup> interfaces;
        bool leaveFirmwareMode;
        std::optional<ChipEntry> chip;
    };
    std::optional<PendingReturn> m_pendingReturn;
    struct PendingRestart {
        std::vector<HidInterfaceSetup> interfaces;
        DWORD afterMs;
        std::optional<ChipEntry> chip;
    };
    std::optional<PendingRestart> m_restartAfterReply;
};

// How simulated time passes.
enum class Clock {
    Scaled,  // with real time, `timeSpeed` times as fast
    // Only by the waits asked of the machine: each Sleep moves it on by its
    // length (and real time by that length over `timeSpeed`), so the pauses
    // of a loaded machine never show in it. For one waiting thread at a
    // time: the waits of two threads side by side would add up.
    Waits,
};

class Simulator {
public:
    // `timeSpeed`: how much faster simulated time runs than real time.
    explicit Simulator(unsigned timeSpeed = 1, Clock clock = Clock::Scaled);
    ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    Device& Add(const DeviceSetup& setup);
    Device& Get(const std::wstring& name);
    void Remove(const std::wstring& name);

    void Inject(const Fault& fault);
    void ClearFaults();

    std::vector<LogEntry> Log() const;
    std::vector<LogEntry> Log(LogKind kind, const std::wstring& device = L"") const;
    // Key and value of each persistent-store write to the device, in order.
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> PsWrites(const std::wstring& device) const;
    std::vector<std::vector<uint8_t>> HidRequests(const std::wstring& device) const;
    void ClearLog();
    // Called with each exchange as it is logged, on the thread that made it
    // and under the machine's lock, so that a test sees the world as it was
    // at that exchange; an empty function stops the watching.
    void WatchLog(std::function<void(const LogEntry&)> watcher);

    // What the program holds open on the simulated machine: HID handles,
    // device-information sets and HID capability data not yet released.
    struct Outstanding {
        size_t handles = 0, deviceSets = 0, preparsedData = 0;
    };
    Outstanding Held() const;

    // A removable drive letter backed by a folder.
    void ShowDrive(wchar_t letter, const std::wstring& folder);
    void HideDrive(wchar_t letter);

    // A folder its user may not write in: a file is neither made there nor
    // opened there for writing (ERROR_ACCESS_DENIED), as Windows refuses it
    // to a user without the right.
    void DenyWritesIn(const std::wstring& folder);

    void SetTimeZone(const std::wstring& keyName, LONG biasMinutes);
    // Whether the program runs as a 32-bit process on 64-bit Windows.
    void SetWow64Process(bool wow64);

    // Simulated time.
    DWORD Now() const;
    void Sleep(DWORD milliseconds) const;
    unsigned TimeSpeed() const { return m_timeSpeed; }

private:
    friend class Device;
    friend class SimulatorAccess;
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    unsigned m_timeSpeed;
    Clock m_clock;
    mutable std::recursive_mutex m_lock;
};

}  // namespace sim
