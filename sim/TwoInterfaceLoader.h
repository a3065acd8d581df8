#pragma once
// The device families that take firmware through two maker interfaces of
// the same product id: on either interface begin 0x05 (item), data blocks
// 0x06 and end 0x07; on the first, the ready poll 0x0D (byte 3 of the reply
// 0 while not ready), the run 0x08 (the device answers, leaves the bus and
// comes back with both interfaces after a set time, reporting the new
// version) and 0x0E, which the update's preparation sends before it starts.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>
#include "sim/Simulator.h"

namespace sim {

struct TwoInterfaceLoaderSetup {
    int notReadyPolls = 3;   // ready polls answered not ready before the first ready
    DWORD restartMs = 20000; // away after a run; INFINITE: never back
    std::array<uint8_t, 4> versionAfterRestart = {1, 1, 0, 0};
};

class TwoInterfaceLoaderRecord {
public:
    // The bytes of the last write of `item` through interface 0 or 1.
    std::vector<uint8_t> Received(size_t interfaceIndex, uint8_t item) const;
    int ReadyPolls() const;
    int Runs() const;
    int Preparations() const;  // 0x0E requests

private:
    friend class TwoInterfaceLoader;
    mutable std::mutex m_lock;
    std::map<std::pair<size_t, uint8_t>, std::vector<uint8_t>> m_received;
    int m_readyPolls = 0, m_runs = 0, m_preparations = 0;
};

// Gives `device`, whose two maker interfaces carry `productId`, the family's
// commands.
std::shared_ptr<const TwoInterfaceLoaderRecord> InstallTwoInterfaceLoader(Device& device, uint16_t productId,
                                                                           const TwoInterfaceLoaderSetup& setup);

}  // namespace sim
