#pragma once
// The loaders through which a HID unit of the demo and the tests takes new
// firmware, and an image its loader accepts: model 0x6042's 1023-byte
// bootloader, the two-interface family's loader, the part receiver of the
// HID part families (on each device of a two-device unit), the side loader
// of the units with one, the 62-byte section loader (alone, before a
// bootloader, or beside a main interface), the 65-byte loader interface, and
// the bootloader family with its button holds.
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "sim/Simulator.h"

namespace sim {

// Whether the model's unit takes its firmware through one of these loaders.
bool HasUpdateLoader(uint16_t model);
// Gives the device its model's loader; after its restart it reports
// `newVersion` (major, minor, type, number).
void InstallUpdateLoader(Device& device, uint16_t model, const std::array<uint8_t, 4>& newVersion);
// Gives the second device of a two-device unit its part receiver; it is back
// from its restart at `newVersion` before the first device, so the unit is
// whole again when the first one shows.
void InstallSecondDeviceLoader(Device& device, const std::array<uint8_t, 4>& newVersion);
// An image of a few sections for the model's loader.
std::vector<uint8_t> UpdateLoaderImage(uint16_t model);
// A voice-prompt package for the model: an image whose section 0 is sent.
std::vector<uint8_t> VoicePromptPackage(uint16_t model);

}  // namespace sim
