#pragma once
// The loader that takes a firmware section in 62-byte reports: version 0x01
// per section kind, start 0x05, data 0x06 answered with the CRC-16 of the
// block it received (low byte first), verify 0x5B with the section's CRC-16,
// run 0x08 and the post-run check 0x0A. Requests in the other report forms go
// on to what the device did before.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>
#include "sim/Simulator.h"

namespace sim {

struct SectionLoaderSetup {
    // The version (major, minor, type, number, build) the loader reports per
    // kind; a kind not listed is answered as the device's own 0x01.
    std::map<uint8_t, std::array<uint8_t, 5>> versions;
    // After a run the device leaves and comes back with these interfaces
    // after `restartMs`; none: the loader stays where it is. INFINITE: the
    // loader does not come back.
    std::vector<HidInterfaceSetup> afterRun;
    DWORD restartMs = 3000;
    // After the post-run check the device leaves and comes back with these.
    std::vector<HidInterfaceSetup> afterPostRun;
    // What the device's own 0x01 reports after a run; none: as before.
    std::optional<std::array<uint8_t, 4>> versionAfterRun;
    bool crcHighByteFirst = false;
    int wrongCrcBlock = 0;  // the data block (from 1) whose echo is wrong; 0 none
};

class SectionLoaderRecord {
public:
    // Sections that were verified, in order, as the loader received them.
    std::vector<std::vector<uint8_t>> Verified() const;
    // The arguments of the start and version requests, in order.
    std::vector<uint8_t> Starts() const;
    std::vector<uint8_t> VersionQueries() const;
    // Each data block's length, in order.
    std::vector<uint8_t> BlockLengths() const;
    // The CRC-16 the verify request carried last.
    uint16_t VerifiedCrc() const;

private:
    friend class SectionLoader;
    mutable std::mutex m_lock;
    std::vector<std::vector<uint8_t>> m_verified;
    std::vector<uint8_t> m_starts, m_versionQueries, m_blockLengths;
    uint16_t m_verifiedCrc = 0;
};

std::shared_ptr<const SectionLoaderRecord> InstallSectionLoader(Device& device, const SectionLoaderSetup& setup);

}  // namespace sim
