// The DFU engine's backend on the simulated machine.
#include <cstring>
#include "platform/dfu/DFUBackend.h"
#include "platform/dfu/DFUEngine.h"
#include "sim/DfuFile.h"
#include "sim/SimulatorInternal.h"

namespace sim {
namespace {

// Simulated time a silent device keeps the engine waiting.
constexpr DWORD kEngineTimeoutMs = 5000;
// A download is paced as ten steps of 200 ms simulated time, so a full transfer waits 2000 ms and
// progress rises by 10 per step.
constexpr int kDownloadSteps = 10;
constexpr DWORD kDownloadStepMs = 200;
// A device switching into DFU mode comes back on the bus after this long.
constexpr DWORD kReconfigureMs = 2000;

// Each method takes the simulator lock through SimulatorAccess and resolves the name with Find. It
// then consults injected faults for its channel and records a log entry. Simulated waits happen
// only after the lock scope closes, so a long sleep does not hold the lock.
class SimDfuBackend : public dfu::Backend {
public:
    // The result holds only present devices whose setup marks them DFU-listed. Each name embeds
    // the device serial that FindByDfuName later parses back.
    std::vector<std::wstring> DeviceNames() override {
        SimulatorAccess access(Sim());
        std::lock_guard<std::recursive_mutex> lock(access.Lock());
        std::vector<std::wstring> names;
        for (Device* device : access.PresentDevices())
            if (access.Setup(*device).dfuListed) names.push_back(access.DfuName(*device));
        return names;
    }

    // Success needs a dfuConnectable device and no DfuConnect fault. TakeFault ignores the code on
    // this channel, so any fault aimed at this device (or at every device) counts.
    bool Connect(const std::wstring& name) override {
        SimulatorAccess access(Sim());
        std::lock_guard<std::recursive_mutex> lock(access.Lock());
        Device* device = Find(access, name);
        if (!device) return false;
        bool ok = access.Setup(*device).dfuConnectable &&
                  !access.TakeFault(*device, Channel::DfuConnect, 0, nullptr).has_value();
        access.Record(LogEntry{LogKind::DfuConnect, device->Name(), 0, ok, {}, {}, {}});
        return ok;
    }

    bool GetPS(const std::wstring& name, uint16_t key, uint8_t* value, uint16_t length) override {
        bool silent = false;
        {
            SimulatorAccess access(Sim());
            std::lock_guard<std::recursive_mutex> lock(access.Lock());
            Device* device = Find(access, name);
            if (!device) return false;
            // PsRead faults are matched on the persistent-store key, so a fault can target one
            // key.
            std::optional<FaultKind> fault = access.TakeFault(*device, Channel::PsRead, key, nullptr);
            // After a Disconnect fault the read still fails below, because only no fault or
            // WrongData lets it succeed.
            if (fault == FaultKind::Disconnect) device->Disconnect();
            LogEntry entry{LogKind::PsRead, device->Name(), key, false, {}, {}, {}};
            auto stored = device->Ps(key);
            if (stored && access.Setup(*device).dfuConnectable && (!fault || fault == FaultKind::WrongData)) {
                // Stored words are unpacked low byte first into a zero-filled buffer of exactly
                // length bytes, so extra words are dropped and short values padded; e.g. stored
                // {0x1234} with length 3 gives {0x34, 0x12, 0x00}.
                std::vector<uint8_t> bytes(length, 0);
                for (size_t i = 0; i < stored->size() && 2 * i < length; ++i) {
                    bytes[2 * i] = (*stored)[i] & 0xFF;
                    if (2 * i + 1 < length) bytes[2 * i + 1] = (*stored)[i] >> 8;
                }
                // WrongData inverts every byte of the buffer, including the zero padding.
                if (fault == FaultKind::WrongData)
                    for (uint8_t& b : bytes) b ^= 0xFF;
                std::memcpy(value, bytes.data(), length);
                entry.ok = true;
                entry.reply = bytes;
            }
            access.Record(entry);
            if (entry.ok) return true;
            // Silence is noted here but slept on outside the locked block, to stand in for the
            // engine timing out.
            silent = fault == FaultKind::Silence;
        }
        if (silent) Sim().Sleep(kEngineTimeoutMs);
        return false;
    }

    bool SetPS(const std::wstring& name, uint16_t key, const uint8_t* value, uint16_t length) override {
        bool silent = false;
        {
            SimulatorAccess access(Sim());
            std::lock_guard<std::recursive_mutex> lock(access.Lock());
            Device* device = Find(access, name);
            if (!device) return false;
            std::optional<FaultKind> fault = access.TakeFault(*device, Channel::PsWrite, key, nullptr);
            if (fault == FaultKind::Disconnect) device->Disconnect();
            bool ok = access.Setup(*device).dfuConnectable && (!fault || fault == FaultKind::WrongData);
            // The log keeps the bytes as the caller sent them, before any WrongData inversion, so
            // the log and the stored value differ under that fault.
            std::vector<uint8_t> bytes(value, value + length);
            access.Record(LogEntry{LogKind::PsWrite, device->Name(), key, ok, bytes, {}, {}});
            if (ok) {
                if (fault == FaultKind::WrongData)
                    for (uint8_t& b : bytes) b ^= 0xFF;
                // Bytes are packed low byte first into (length + 1) / 2 words; e.g. length 3 gives
                // 2 words, the second with a zero high byte.
                device->SetPs(key, LittleEndianWords(bytes.data(), bytes.size(), (length + 1) / 2));
                return true;
            }
            silent = fault == FaultKind::Silence;
        }
        if (silent) Sim().Sleep(kEngineTimeoutMs);
        return false;
    }

    bool IsInDfuMode(const std::wstring& name) override {
        SimulatorAccess access(Sim());
        std::lock_guard<std::recursive_mutex> lock(access.Lock());
        Device* device = Find(access, name);
        // An absent device reports false rather than an error.
        return device && access.Setup(*device).firmwareMode;
    }

    // On success the device enters firmware mode and refuses PS access (dfuConnectable false)
    // until ApplyDueChanges restores it after a Leave with leaveFirmwareMode.
    int Reconfigure(const std::wstring& name) override {
        const int code = BeginStep(name, DFUEngine::activity_reconfigure, [](SimulatorAccess& access, Device& device) {
            access.Setup(device).firmwareMode = true;
            access.Setup(device).dfuConnectable = false;
        });
        if (code == DFUEngine::success) Sim().Sleep(kReconfigureMs);
        return code;
    }

    int Download(const std::wstring& name, const std::vector<uint8_t>& image,
                 const std::function<void(int)>& progress) override {
        bool dropMidway = false;
        int code = BeginStep(name, DFUEngine::activity_download,
                             [&](SimulatorAccess& access, Device& device) {
                                 // Downloading is refused unless Reconfigure has already put the
                                 // device into firmware mode.
                                 if (!access.Setup(device).firmwareMode) throw DFUEngine::fail_device_not_found;
                             },
                             &dropMidway);
        // With dropMidway set, the code is fail_device_not_found, but the transfer still starts so
        // the failure lands partway through.
        if (code != DFUEngine::success && !dropMidway) return code;
        for (int step = 1; step <= kDownloadSteps; ++step) {
            Sim().Sleep(kDownloadStepMs);
            // With kDownloadSteps 10 the caller sees progress 10 to 50, then the device
            // disconnects during step 6.
            if (dropMidway && step > kDownloadSteps / 2) {
                SimulatorAccess access(Sim());
                std::lock_guard<std::recursive_mutex> lock(access.Lock());
                if (Device* device = Find(access, name)) device->Disconnect();
                return DFUEngine::fail_device_not_found;
            }
            progress(step * 100 / kDownloadSteps);
        }
        // The device is looked up again because it may have gone while the lock was released
        // during the sleeps.
        SimulatorAccess access(Sim());
        std::lock_guard<std::recursive_mutex> lock(access.Lock());
        Device* device = Find(access, name);
        if (!device) return DFUEngine::fail_device_not_found;
        // The image is kept on the device so that Manifest can apply the latest one.
        access.Images(*device).push_back(image);
        return DFUEngine::success;
    }

    int Manifest(const std::wstring& name) override {
        DWORD restartMs = 0;
        // Manifest applies the last image and then leaves the bus. The device returns after
        // restartMs with its configured HID interfaces, out of firmware mode and PS-connectable
        // again.
        int code = BeginStep(name, DFUEngine::activity_manifest, [&](SimulatorAccess& access, Device& device) {
            restartMs = access.Setup(device).restartMs;
            ApplyLastImage(access, device);
            access.Leave(device, access.Setup(device).hidInterfaces, restartMs, true);
        });
        // restartMs stays 0 when a fault stops the step, but the sleep happens only on success, so
        // by return the device is due to reappear.
        if (code == DFUEngine::success) Sim().Sleep(restartMs);
        return code;
    }

private:
    static Simulator& Sim() { return *BoundSimulator(); }

    // The new firmware carries its version key's value in its first bytes.
    static void ApplyLastImage(SimulatorAccess& access, Device& device) {
        const auto& images = access.Images(device);
        // With no image, or one shorter than the version value, the version key is left unchanged.
        if (images.empty() || images.back().size() < kChipVersionValueLength) return;
        // The image's first kChipVersionValueLength bytes become half as many words, low byte
        // first.
        device.SetPs(kChipVersionKey, LittleEndianWords(images.back().data(), kChipVersionValueLength,
                                                        kChipVersionValueLength / 2));
    }

    static Device* Find(SimulatorAccess& access, const std::wstring& name) {
        // Due changes are applied first so that a device whose restart time has passed is found as
        // present.
        access.ApplyDueChanges();
        return access.FindByDfuName(name);
    }

    // Logs the step, applies its fault, and otherwise lets `apply` change the
    // device (it may throw a result code to refuse). A disconnect fault on a
    // download is left to the caller (`dropMidway`), which drops mid-transfer.
    template <class Apply>
    int BeginStep(const std::wstring& name, int activity, Apply apply, bool* dropMidway = nullptr) {
        bool silent = false;
        int code = DFUEngine::success;
        {
            SimulatorAccess access(Sim());
            std::lock_guard<std::recursive_mutex> lock(access.Lock());
            Device* device = Find(access, name);
            if (!device) return DFUEngine::fail_device_not_found;
            // DfuStep faults are matched on the activity code, so a fault can target reconfigure,
            // download or manifest separately.
            std::optional<FaultKind> fault = access.TakeFault(*device, Channel::DfuStep, activity, nullptr);
            // The branch order matters: a Disconnect with dropMidway defers the disconnect to
            // Download, and without it the device leaves at once.
            if (fault == FaultKind::Disconnect && dropMidway) {
                *dropMidway = true;
                code = DFUEngine::fail_device_not_found;
            } else if (fault == FaultKind::Disconnect) {
                device->Disconnect();
                code = DFUEngine::fail_device_not_found;
            } else if (fault == FaultKind::Silence) {
                silent = true;
                code = DFUEngine::fail_no_response;
            } else if (fault) {
                code = DFUEngine::fail_unknown;
            } else {
                try {
                    apply(access, *device);
                } catch (DFUEngine::ResultCode refused) {
                    code = refused;
                }
            }
            // The activity is logged as the code, and success is logged only when the step
            // succeeds, so a deferred mid-download drop is logged as a failure before the transfer
            // begins.
            access.Record(LogEntry{LogKind::DfuStep, device->Name(), static_cast<unsigned>(activity),
                                   code == DFUEngine::success, {}, {}, {}});
        }
        if (silent) Sim().Sleep(kEngineTimeoutMs);
        return code;
    }
};

}  // namespace

dfu::Backend& SimulatedDfuBackend() {
    // A single backend is created on first call. It holds no state of its own and reaches the
    // simulator through BoundSimulator on each call.
    static SimDfuBackend backend;
    return backend;
}

}  // namespace sim
