#include "sim/UpdateLoaders.h"
#include "link/ModelFamilies.h"
#include "sim/FirmwareImageFile.h"
#include "sim/HidBootloader.h"
#include "sim/PartReceiver.h"
#include "sim/SideLoader.h"
#include "sim/TwoInterfaceLoader.h"

namespace sim {
namespace {

constexpr uint16_t kBootloaderModel = 0x6042;

std::vector<uint8_t> Pattern(size_t length, uint8_t seed) {
    std::vector<uint8_t> data(length);
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<uint8_t>(i * 31 + seed);
    return data;
}

// The families of the HID part workers, as the program routes them.
bool IsSideLoaderModel(uint16_t model) {
    return IsListed(model, {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3136,
                            0x3140, 0x3142, 0x3144, 0x3146, 0x3152, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x3800});
}

bool IsPartReceiverModel(uint16_t model) {
    return IsTwoChannelModel(model)
           || IsListed(model, {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x321D, 0x3300, 0x3310,
                               0x3330, 0x4050, 0x5320, 0x5330, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434,
                               0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538,
                               0x5550, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612,
                               0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6112,
                               0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340, 0x6400});
}

bool Is35xxModel(uint16_t model) { return IsListed(model, {0x3500, 0x3540, 0x3550, 0x3560, 0x3570}); }

// A state-poll unit is ready once the user has held its button a moment.
constexpr int kDemoNotReadyAnswers = 6;

}  // namespace

bool HasUpdateLoader(uint16_t model) {
    return model == kBootloaderModel || IsTwoInterfaceModel(model) || IsSideLoaderModel(model)
           || IsPartReceiverModel(model);
}

void InstallUpdateLoader(Device& device, uint16_t model, const std::array<uint8_t, 4>& newVersion) {
    if (model == kBootloaderModel)
        InstallHidBootloader(device, {HidBootloaderSetup{}.restartMs, newVersion});
    else if (IsTwoInterfaceModel(model))
        InstallTwoInterfaceLoader(device, model, {TwoInterfaceLoaderSetup{}.notReadyPolls,
                                                  TwoInterfaceLoaderSetup{}.restartMs, newVersion});
    else if (IsSideLoaderModel(model)) {
        SideLoaderSetup setup;
        setup.versionAfterRestart = newVersion;
        InstallSideLoader(device, setup);
    } else if (IsPartReceiverModel(model))
        InstallPartReceiver(device, {kDemoNotReadyAnswers, PartReceiverSetup{}.restartMs, newVersion});
}

void InstallSecondDeviceLoader(Device& device) {
    InstallPartReceiver(device, {0, PartReceiverSetup{}.restartMs / 2, {1, 1, 0, 0}});
}

// Two main sections for the bootloader; a main and a second-interface
// section for the two-interface family and the units of two devices; the
// application parts and the loader part for the units with a loader.
std::vector<uint8_t> UpdateLoaderImage(uint16_t model) {
    ImageSetup setup;
    setup.modelCode = model;
    if (IsSideLoaderModel(model)) {
        setup.sections = {{0, 0, Pattern(2500, 3)}};
        if (!Is35xxModel(model)) setup.sections.push_back({0, 1, Pattern(1500, 4)});
        setup.sections.push_back({0, 0, Pattern(600, 5)});
        return MakeFirmwareImage(setup);
    }
    if (IsPartReceiverModel(model) && !IsTwoChannelModel(model)) {
        setup.sections = {{0, 0, Pattern(2500, 6)}, {2, 1, Pattern(1100, 7)}};
        return MakeFirmwareImage(setup);
    }
    setup.compact = model == 0x4210;
    setup.sections = {{0, 0, Pattern(3000, 1)}, {IsTwoInterfaceModel(model) || IsTwoChannelModel(model) ? 1 : 0, 1, Pattern(1500, 2)}};
    return MakeFirmwareImage(setup);
}

}  // namespace sim
