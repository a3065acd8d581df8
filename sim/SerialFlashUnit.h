#pragma once
// The unit of two processors while its loaders run: two devices, one loader
// interface each (0x5345 and 0x5346), answering the preparation 0x30, the
// interface query 0x32 (reply byte 3 set on the control interface), the
// serial-flash brackets 0x33 and 0x34, and the part commands of the part
// receiver; after its update end each device is away for a while.
#include <array>
#include <cstdint>
#include <memory>
#include "sim/PartReceiver.h"
#include "sim/Simulator.h"

namespace sim {

struct SerialFlashUnitSetup {
    bool firstIsControl = true;    // 0x32 on 0x5345 sets reply byte 3
    bool secondIsControl = false;  // 0x32 on 0x5346 sets reply byte 3
    DWORD restartMs = 10000;       // away after the update end; INFINITE: never back
    std::array<uint8_t, 4> versionAfterRestart = {1, 1, 0, 0};
};

// What each loader interface received, part by part.
struct SerialFlashUnitRecords {
    std::shared_ptr<const PartReceiverRecord> first, second;
};

SerialFlashUnitRecords InstallSerialFlashUnit(Device& first, Device& second, const SerialFlashUnitSetup& setup);

}  // namespace sim
