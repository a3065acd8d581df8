#pragma once
// The HID units that take a multi-part image in 1023-byte reports: on each
// interface part begin 0x05 (part id), data blocks 0x06, part end 0x07 and
// update end 0x08; on the first interface the update state 0x0D (byte 3 of
// the reply 0 while the device is not ready to end the update). Each
// interface keeps every part byte for byte. After an update end the device
// answers, leaves the bus and comes back after a set time with a new version.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>
#include "sim/Simulator.h"

namespace sim {

struct PartReceiverSetup {
    int notReadyAnswers = 0;  // update-state answers "not ready" before the first "ready"
    DWORD restartMs = 20000;  // away after an update end; INFINITE: never back
    std::array<uint8_t, 4> versionAfterRestart = {1, 1, 0, 0};
};

class PartReceiverRecord {
public:
    // The bytes of part `partId` as interface 0 or 1 received them.
    std::vector<uint8_t> Received(size_t interfaceIndex, uint8_t partId) const;

private:
    friend class PartReceiver;
    mutable std::mutex m_lock;
    std::map<std::pair<size_t, uint8_t>, std::vector<uint8_t>> m_received;
};

// Gives `device` the part commands; it comes back with the interfaces it has now.
std::shared_ptr<const PartReceiverRecord> InstallPartReceiver(Device& device, const PartReceiverSetup& setup);

}  // namespace sim
