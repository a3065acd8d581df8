#pragma once
// The units with a separate loader: request 0x50 on the application
// interface brings up a second interface, product id 0x3120, that answers
// the version query 0x01 with its own version and takes loader sections
// (begin 0x05 naming section 0 or 1, blocks 0x06 of at most 58 bytes, end
// 0x07), each block's CRC-16 (0x5A) when the sender checks blocks, and the
// whole section's (0x5B); a refused block is dropped, and the blocks after a
// section CRC start the section's data over. 0x47 closes the sections.
// Its update end 0x08 closes it. The application side takes its parts as
// the part receiver does, 0x52, 0x53, the voice language 0x59 and the ready
// check 0x80; its update end restarts the unit, which comes back with the
// new version.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>
#include "sim/Simulator.h"

namespace sim {

struct SideLoaderSetup {
    std::array<uint8_t, 4> loaderVersion = {1, 0, 2, 1};  // the answer to its version query
    bool loaderAppears = true;   // false: 0x50 is answered but no interface comes up
    int refusedBlockCrcs = 0;    // the first block CRCs refused, whatever they say
    int refusedPartCrcs = 0;     // the first whole-part CRCs refused, whatever they say
    int notReadyChecks = 0;      // the first ready checks answered "not ready", with a reason
    DWORD restartMs = 20000;     // away after the application's update end; INFINITE: never back
    // The application's answer to the version query; unset: the version the
    // unit answered before the loader was installed.
    std::optional<std::array<uint8_t, 4>> versionBefore;
    std::array<uint8_t, 4> versionAfterRestart = {1, 1, 0, 0};
};

class SideLoaderRecord {
public:
    // A loader section as the loader accepted it.
    std::vector<uint8_t> LoaderPart(uint8_t section = 0) const;
    // Application part `partId` as received.
    std::vector<uint8_t> ApplicationPart(uint8_t partId) const;
    // The language bytes of the 0x59 requests, in order.
    std::vector<uint8_t> VoiceLanguages() const;

private:
    friend class SideLoader;
    mutable std::mutex m_lock;
    std::map<uint8_t, std::vector<uint8_t>> m_loaderParts;
    std::map<uint8_t, std::vector<uint8_t>> m_applicationParts;
    std::vector<uint8_t> m_voiceLanguages;
};

std::shared_ptr<const SideLoaderRecord> InstallSideLoader(Device& device, const SideLoaderSetup& setup);

}  // namespace sim
