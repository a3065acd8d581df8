#pragma once
// The bootloader that takes a firmware section in 1023-byte requests: begin
// 0x05 (item), data blocks 0x06 and 0x0E (the last one), end 0x07, restart
// 0x08 (the device answers, leaves the bus and comes back with the one
// interface of that product id after a set time, then reporting the new
// version) and confirm 0x0A. Faults come from the simulator's own, by
// (device, command, occurrence).
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>
#include "sim/Simulator.h"

namespace sim {

struct HidBootloaderSetup {
    DWORD restartMs = 8000;  // away after a restart; INFINITE: never back
    // Major, minor, type and number that the device reports after a restart.
    std::array<uint8_t, 4> versionAfterRestart = {1, 1, 0, 0};
};

// What the bootloader received, readable while a worker talks to it.
class HidBootloaderRecord {
public:
    // The bytes of the last write of `item`, as far as they came.
    std::vector<uint8_t> Received(uint8_t item) const;
    // Items in the order their writes were confirmed after a restart.
    std::vector<uint8_t> Confirmed() const;
    // The bytes of each confirmed write, in the same order.
    std::vector<std::vector<uint8_t>> ConfirmedBytes() const;
    int Restarts() const;

private:
    friend class HidBootloader;
    mutable std::mutex m_lock;
    std::map<uint8_t, std::vector<uint8_t>> m_received;
    std::vector<uint8_t> m_confirmed;
    std::vector<std::vector<uint8_t>> m_confirmedBytes;
    int m_restarts = 0;
};

// Gives `device` the bootloader's commands; the record lives as long as
// the device keeps them.
std::shared_ptr<const HidBootloaderRecord> InstallHidBootloader(Device& device, const HidBootloaderSetup& setup);

}  // namespace sim
