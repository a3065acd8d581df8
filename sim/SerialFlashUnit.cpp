/*
 * Puts the same loader on both devices of the unit: fixed answers for 0x30, 0x32, 0x33 and 0x34,
 * then a part receiver that takes its restart time and version from the setup.
 */
#include "sim/SerialFlashUnit.h"
#include "sim/LoaderCommon.h"

namespace sim {
namespace {

constexpr uint8_t kPrepare = 0x30, kInterfaceQuery = 0x32, kBeforeSerialFlash = 0x33, kAfterSerialFlash = 0x34;

std::shared_ptr<const PartReceiverRecord> InstallLoader(Device& device, bool control, const SerialFlashUnitSetup& setup) {
    for (uint8_t command : {kPrepare, kBeforeSerialFlash, kAfterSerialFlash})
        device.SetCommandHandler(command, [](Device&, const HidRequest&) { return LoaderDone(); });
    // Either device, both or neither may claim the control interface, as the setup says.
    device.SetCommandHandler(kInterfaceQuery, [control](Device&, const HidRequest&) {
        return HidReply{0, {static_cast<uint8_t>(control ? 1 : 0)}};
    });
    // Zero not-ready answers, so the first update-state query already reports ready.
    return InstallPartReceiver(device, {0, setup.restartMs, setup.versionAfterRestart});
}

}  // namespace

SerialFlashUnitRecords InstallSerialFlashUnit(Device& first, Device& second, const SerialFlashUnitSetup& setup) {
    return {InstallLoader(first, setup.firstIsControl, setup), InstallLoader(second, setup.secondIsControl, setup)};
}

}  // namespace sim
