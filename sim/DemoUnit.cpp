#include "sim/DemoUnit.h"
#include "link/ModelFamilies.h"
#include "sim/CardCamera.h"
#include "sim/UpdateLoaders.h"

namespace sim {

void AddDemoUnit(Simulator& machine, const std::wstring& name, const UnitOptions& options,
                 const std::wstring& cardFolder, const std::array<uint8_t, 4>& offered) {
    AddModelUnit(machine, name, options, cardFolder);
    const uint16_t model = options.model;
    if (HasUpdateLoader(model)) InstallUpdateLoader(machine.Get(name), model, offered);
    if (HasCardCamera(model))
        InstallCardCamera(machine, machine.Get(name), CardCameraOf(model, cardFolder, CardCameraFirmware(model)));
    if (HasUpdateLoader(model) && IsTwoChannelModel(model)) InstallSecondDeviceLoader(machine.Get(name + L"-2"), offered);
}

}  // namespace sim
