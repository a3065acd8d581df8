#include "sim/UpdateLoaders.h"
#include "link/ModelFamilies.h"
#include "sim/FirmwareImageFile.h"
#include "sim/HidBootloader.h"
#include "sim/MediumLoader.h"
#include "sim/SectionLoader.h"
#include "sim/TwoInterfaceLoader.h"

namespace sim {
namespace {

constexpr uint16_t kBootloaderModel = 0x6042;
constexpr uint16_t kSectionLoaderProductId = 0x3220;
constexpr uint8_t kCmdOpenLoader = 0x0F;

std::vector<uint8_t> Pattern(size_t length, uint8_t seed) {
    std::vector<uint8_t> data(length);
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<uint8_t>(i * 31 + seed);
    return data;
}

bool IsSectionLoaderModel(uint16_t model) {
    return IsListed(model, kSectionLoader6A01Models) || IsListed(model, kSectionLoader6801Models);
}

uint16_t MediumLoaderProductId(uint16_t model) {
    switch (model) {
    case 0x6510:
        return 0x6511;
    case 0x3150:
        return 0x3160;
    }
    return 0x6501;
}

// The running firmware leaves for its loader, which comes up under 0x3220;
// after the loader's post-run check the device is back with its bootloader.
void InstallLoaderThenBootloader(Device& device, uint16_t model, const std::array<uint8_t, 4>& newVersion) {
    InstallHidBootloader(device, {HidBootloaderSetup{}.restartMs, newVersion});
    const std::vector<HidInterfaceSetup> loader = {{kSectionLoaderProductId, ReportForm::Short}};
    device.SetCommandHandler(kCmdOpenLoader, [loader](Device& target, const HidRequest&) {
        target.RestartAfterReply(loader, 1000);
        return HidReply{};
    });
    SectionLoaderSetup setup;
    setup.afterRun = loader;
    setup.afterPostRun = {{model, ReportForm::Long}};
    InstallSectionLoader(device, setup);
}

}  // namespace

bool HasUpdateLoader(uint16_t model) {
    return model == kBootloaderModel || IsTwoInterfaceModel(model) || IsSectionLoaderModel(model) ||
           IsListed(model, kLoaderThenBootloaderModels) || IsListed(model, kMediumLoaderModels) ||
           IsListed(model, kLoaderBesideMainModels);
}

void InstallUpdateLoader(Device& device, uint16_t model, const std::array<uint8_t, 4>& newVersion) {
    if (model == kBootloaderModel) {
        InstallHidBootloader(device, {HidBootloaderSetup{}.restartMs, newVersion});
    } else if (IsTwoInterfaceModel(model)) {
        InstallTwoInterfaceLoader(device, model, {TwoInterfaceLoaderSetup{}.notReadyPolls,
                                                  TwoInterfaceLoaderSetup{}.restartMs, newVersion});
    } else if (IsSectionLoaderModel(model)) {
        SectionLoaderSetup setup;
        setup.afterRun = {{model, ReportForm::Short}};
        setup.versionAfterRun = newVersion;
        InstallSectionLoader(device, setup);
    } else if (IsListed(model, kLoaderThenBootloaderModels)) {
        InstallLoaderThenBootloader(device, model, newVersion);
    } else if (IsListed(model, kMediumLoaderModels)) {
        InstallHidBootloader(device, {HidBootloaderSetup{}.restartMs, newVersion});
        InstallMediumLoader(device, {model, MediumLoaderProductId(model)});
    } else if (IsListed(model, kLoaderBesideMainModels)) {
        device.SetHidInterfaces({{model, ReportForm::Long}, {kSectionLoaderProductId, ReportForm::Short}});
        InstallHidBootloader(device, {HidBootloaderSetup{}.restartMs, newVersion});
        InstallSectionLoader(device, {});
    }
}

// Sections as each family's worker reads them: two main sections for the
// bootloader; a main and a second-interface section for the two-interface
// family; a loader section after the main ones where a loader takes one.
std::vector<uint8_t> UpdateLoaderImage(uint16_t model) {
    ImageSetup setup;
    setup.modelCode = model;
    if (IsSectionLoaderModel(model))
        setup.sections = {{0, 1, Pattern(200, 1)}, {3, 0, Pattern(100, 2)}};
    else if (IsListed(model, kLoaderBesideMainModels))
        setup.sections = {{0, 0, Pattern(2100, 1)}, {1, 1, Pattern(1200, 2)}, {2, 0, Pattern(130, 3)}};
    else if (IsListed(model, kLoaderThenBootloaderModels) || IsListed(model, kMediumLoaderModels))
        setup.sections = {{0, 0, Pattern(3000, 1)}, {1, 1, Pattern(150, 2)}};
    else
        setup.sections = {{0, 0, Pattern(3000, 1)}, {IsTwoInterfaceModel(model) ? 1 : 0, 1, Pattern(1500, 2)}};
    return MakeFirmwareImage(setup);
}

}  // namespace sim
