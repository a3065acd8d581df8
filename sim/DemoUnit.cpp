#include "sim/DemoUnit.h"
#include "link/ModelFamilies.h"
#include "sim/CardCamera.h"
#include "sim/ModelUnits.h"
#include "sim/UpdateLoaders.h"

namespace sim {

void AddDemoUnit(Simulator& machine, const std::wstring& name, const UnitOptions& options,
                 const std::wstring& cardFolder, const std::array<uint8_t, 4>& offered) {
    // The demo's HID units tell type 2, as their version query does.
    UnitOptions unit = options;
    if (!IsDfuServedModel(options.model)) unit.version = HidReportedVersion(options.version);
    AddModelUnit(machine, name, unit, cardFolder);
    const uint16_t model = options.model;
    // The main unit tells the offered version as its version query does; the
    // units of a pair tell no type.
    const std::array<uint8_t, 4> told = IsUnitPairModel(model) ? offered : HidReportedVersion(offered);
    if (HasUpdateLoader(model)) InstallUpdateLoader(machine.Get(name), model, told);
    if (HasCardCamera(model))
        InstallCardCamera(machine, machine.Get(name), CardCameraOf(model, cardFolder, CardCameraFirmware(model)));
    if (HasUpdateLoader(model) && IsTwoChannelModel(model)) InstallSecondDeviceLoader(machine.Get(name + L"-2"), offered);
}

}  // namespace sim
