#pragma once
// What the simulated loaders of the 1023-byte form share: their answers, the
// data block they take and the version they report after a restart.
#include <array>
#include <cstdint>
#include <vector>
#include "sim/Simulator.h"

namespace sim {

inline HidReply LoaderDone() { return HidReply{}; }
inline HidReply LoaderRefused() { return HidReply{2, {}}; }

// Appends the block of a data request (length high byte first in bytes 2
// and 3, data from byte 4); false for a length of 0 or above 1,019.
bool AppendLoaderBlock(const std::vector<uint8_t>& request, std::vector<uint8_t>* received);

// From now on the device answers the version query 0x01 with `version`
// (major, minor, type, number) and keeps 10 x major + minor in its packed
// version key, when it has one.
void ReportVersion(Device& device, const std::array<uint8_t, 4>& version);

// The version (major, minor, type, number) the device answers its version
// query 0x01 with now.
std::array<uint8_t, 4> AnsweredVersion(Device& device);

}  // namespace sim
