#include "sim/UpdateLoaders.h"
#include "link/ModelFamilies.h"
#include "sim/FirmwareImageFile.h"
#include "sim/HidBootloader.h"
#include "sim/TwoInterfaceLoader.h"

namespace sim {
namespace {

constexpr uint16_t kBootloaderModel = 0x6042;

std::vector<uint8_t> Pattern(size_t length, uint8_t seed) {
    std::vector<uint8_t> data(length);
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<uint8_t>(i * 31 + seed);
    return data;
}

}  // namespace

bool HasUpdateLoader(uint16_t model) { return model == kBootloaderModel || IsTwoInterfaceModel(model); }

void InstallUpdateLoader(Device& device, uint16_t model, const std::array<uint8_t, 4>& newVersion) {
    if (model == kBootloaderModel)
        InstallHidBootloader(device, {HidBootloaderSetup{}.restartMs, newVersion});
    else if (IsTwoInterfaceModel(model))
        InstallTwoInterfaceLoader(device, model, {TwoInterfaceLoaderSetup{}.notReadyPolls,
                                                  TwoInterfaceLoaderSetup{}.restartMs, newVersion});
}

// Two main sections for the bootloader; a main and a second-interface
// section for the two-interface family.
std::vector<uint8_t> UpdateLoaderImage(uint16_t model) {
    ImageSetup setup;
    setup.modelCode = model;
    setup.sections = {{0, 0, Pattern(3000, 1)}, {IsTwoInterfaceModel(model) ? 1 : 0, 1, Pattern(1500, 2)}};
    return MakeFirmwareImage(setup);
}

}  // namespace sim
