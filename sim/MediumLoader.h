#pragma once
// The loader interface that a device of the 0x6500 family shows beside its
// main interface once the running firmware is told 0x0F: 65-byte reports,
// a first request 0x00, start 0x05, data 0x06 (piece length high byte first
// in bytes 2 and 3, at most 61 bytes from byte 4), end 0x07 and run 0x08,
// after which it is found again. Requests in the other forms go on to what
// the device did before.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>
#include "sim/Simulator.h"

namespace sim {

struct MediumLoaderSetup {
    uint16_t mainProductId = 0;
    uint16_t loaderProductId = 0;
    bool backAfterRun = true;  // false: the loader interface is gone after its run
};

class MediumLoaderRecord {
public:
    // The section as it arrived, and each data report's piece length.
    std::vector<uint8_t> Received() const;
    std::vector<int> Pieces() const;
    int Runs() const;

private:
    friend class MediumLoader;
    mutable std::mutex m_lock;
    std::vector<uint8_t> m_received;
    std::vector<int> m_pieces;
    int m_runs = 0;
};

std::shared_ptr<const MediumLoaderRecord> InstallMediumLoader(Device& device, const MediumLoaderSetup& setup);

}  // namespace sim
