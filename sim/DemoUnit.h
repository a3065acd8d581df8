#pragma once
// The unit the demo launcher puts on its machine, as a user meets it: the
// model's devices (sim/ModelUnits.h) with the loader their update goes
// through (sim/UpdateLoaders.h), a camera's memory card and a second unit's
// loader. Each device answers with its own version until it has switched to
// its loader, and comes back from an update at the version offered to it;
// a HID unit tells type 2, as its version query does, where type 0 is given.
#include <array>
#include <cstdint>
#include <string>
#include "sim/ModelUnits.h"
#include "sim/Simulator.h"

namespace sim {

// Adds the unit's devices, named as AddModelUnit names them; `offered` is the
// version (major, minor, type, number) the server's image carries.
void AddDemoUnit(Simulator& machine, const std::wstring& name, const UnitOptions& options,
                 const std::wstring& cardFolder, const std::array<uint8_t, 4>& offered);

}  // namespace sim
