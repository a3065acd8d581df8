#include "sim/UpdateLoaders.h"
#include "link/ModelFamilies.h"
#include "sim/CardCamera.h"
#include "sim/FirmwareImageFile.h"
#include "sim/HidBootloader.h"
#include "sim/HoldButtons.h"
#include "sim/LoaderCommon.h"
#include "sim/PartReceiver.h"
#include "sim/SideLoader.h"
#include "sim/MediumLoader.h"
#include "sim/SectionLoader.h"
#include "sim/SerialFlashUnit.h"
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

bool IsCrcLoaderModel(uint16_t model) { return IsListed(model, kCrcLoaderModels); }

bool Is35xxModel(uint16_t model) { return IsListed(model, {0x3500, 0x3540, 0x3550, 0x3560, 0x3570}); }

// A state-poll unit is ready once the user has held its button a moment.
constexpr int kDemoNotReadyAnswers = 6;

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

bool IsBootloaderFamilyModel(uint16_t model) {
    return IsListed(model, kBootloaderFamilyModels) || IsListed(model, kButtonHoldModels);
}

constexpr uint8_t kItemMainVersion = 0x3E;
constexpr size_t kMainVersionWord = 5;  // its low byte is reply byte 16

// As the loader-then-bootloader units, and the bootloader tells the version
// of the second main section it runs, packed as major x 10 + minor.
void InstallTwoProcessorLoader(Device& device, uint16_t model, const std::array<uint8_t, 4>& newVersion) {
    const std::array<uint8_t, 4> running = AnsweredVersion(device);
    std::vector<uint16_t> words(kMainVersionWord + 1, 0);
    words[kMainVersionWord] = static_cast<uint16_t>(running[0] * 10 + running[1]);
    device.SetItem(kItemMainVersion, words);
    InstallLoaderThenBootloader(device, model, newVersion);
}

}  // namespace

bool HasUpdateLoader(uint16_t model) {
    return model == kBootloaderModel || IsUnitPairModel(model) || IsTwoInterfaceModel(model) || IsSideLoaderModel(model) ||
           IsCrcLoaderModel(model) ||
           IsPartReceiverModel(model) || IsSectionLoaderModel(model) || IsListed(model, kLoaderThenBootloaderModels) ||
           IsListed(model, kMediumLoaderModels) || IsListed(model, kLoaderBesideMainModels) ||
           IsListed(model, kTwoProcessorLoaderModels) || IsBootloaderFamilyModel(model);
}

void InstallUpdateLoader(Device& device, uint16_t model, const std::array<uint8_t, 4>& newVersion) {
    if (model == kBootloaderModel) {
        InstallHidBootloader(device, {HidBootloaderSetup{}.restartMs, newVersion});
    } else if (IsTwoInterfaceModel(model)) {
        InstallTwoInterfaceLoader(device, model, {TwoInterfaceLoaderSetup{}.notReadyPolls,
                                                  TwoInterfaceLoaderSetup{}.restartMs, newVersion});
    } else if (IsSideLoaderModel(model) || IsCrcLoaderModel(model)) {
        SideLoaderSetup setup;
        setup.versionAfterRestart = newVersion;
        InstallSideLoader(device, setup);
    } else if (IsPartReceiverModel(model)) {
        InstallPartReceiver(device, {kDemoNotReadyAnswers, PartReceiverSetup{}.restartMs, newVersion});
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
    } else if (IsListed(model, kTwoProcessorLoaderModels)) {
        InstallTwoProcessorLoader(device, model, newVersion);
    } else if (IsUnitPairModel(model)) {
        SerialFlashUnitSetup setup;
        setup.versionAfterRestart = newVersion;
        InstallSerialFlashUnit(device, device.Machine().Get(device.Name() + L"-2"), setup);
    } else if (IsBootloaderFamilyModel(model)) {
        InstallHidBootloader(device, {HidBootloaderSetup{}.restartMs, newVersion});
        if (IsListed(model, kButtonHoldModels)) InstallHoldButtons(device, {});
    }
}

void InstallSecondDeviceLoader(Device& device, const std::array<uint8_t, 4>& newVersion) {
    InstallPartReceiver(device, {0, PartReceiverSetup{}.restartMs / 2, newVersion});
}

// Sections as each family's worker reads them: two main sections for the
// bootloader; a main and a second-interface section for the two-interface
// family and the units of two devices; the application parts and the loader
// part for the units with a HID loader; a loader section after the main ones
// where a 62- or 65-byte loader takes one.
std::vector<uint8_t> UpdateLoaderImage(uint16_t model) {
    ImageSetup setup;
    setup.modelCode = model;
    if (IsSideLoaderModel(model)) {
        setup.sections = {{0, 0, Pattern(2500, 3)}};
        if (!Is35xxModel(model)) setup.sections.push_back({0, 1, Pattern(1500, 4)});
        setup.sections.push_back({0, 0, Pattern(600, 5)});
        return MakeFirmwareImage(setup);
    }
    if (IsCrcLoaderModel(model)) {
        // Two main sections, then the loader's two; the ready-checked units
        // take every section through the main interface, each to its own target.
        setup.sections = {{0, 0, Pattern(2500, 3)}, {1, 1, Pattern(1500, 4)}, {0, 2, Pattern(600, 5)},
                          {0, 3, Pattern(300, 6)}};
        // A camera's section 2 goes onto its card, at the version its card then shows.
        if (HasCardCamera(model))
            setup.sections.insert(setup.sections.begin() + 2, {0, 2, CardCameraFirmware(model), 1, 1});
        // The 0x3233 takes the 0x3232's image by the version in its header text.
        if (model == 0x3233) {
            setup.modelCode = 0x3232;
            setup.name = "v1.2.3.1";
        }
        return MakeFirmwareImage(setup);
    }
    if (IsPartReceiverModel(model) && !IsTwoChannelModel(model)) {
        setup.sections = {{0, 0, Pattern(2500, 6)}, {2, 1, Pattern(1100, 7)}};
        // A camera's part 2 goes onto its card, at the version its card then shows.
        if (HasCardCamera(model)) setup.sections.push_back({0, 2, CardCameraFirmware(model), 1, 1});
        return MakeFirmwareImage(setup);
    }
    setup.compact = model == 0x4210;
    if (IsSectionLoaderModel(model))
        setup.sections = {{0, 1, Pattern(200, 1)}, {3, 0, Pattern(100, 2)}};
    else if (IsListed(model, kLoaderBesideMainModels))
        setup.sections = {{0, 0, Pattern(2100, 1)}, {1, 1, Pattern(1200, 2)}, {2, 0, Pattern(130, 3)}};
    else if (IsUnitPairModel(model))
        setup.sections = {{0, 0, Pattern(2100, 1)}, {0, 1, Pattern(700, 2)}};
    else if (IsListed(model, kTwoProcessorLoaderModels))
        setup.sections = {{0, 0, Pattern(2100, 1)}, {1, 0, Pattern(1100, 2), 1, 1}, {2, 0, Pattern(130, 3)}};
    else if (IsListed(model, kLoaderThenBootloaderModels) || IsListed(model, kMediumLoaderModels))
        setup.sections = {{0, 0, Pattern(3000, 1)}, {1, 1, Pattern(150, 2)}};
    else
        setup.sections = {{0, 0, Pattern(3000, 1)},
                          {IsTwoInterfaceModel(model) || IsTwoChannelModel(model) ? 1 : 0, 1, Pattern(1500, 2)}};
    return MakeFirmwareImage(setup);
}

std::vector<uint8_t> VoicePromptPackage(uint16_t model) {
    ImageSetup setup;
    setup.modelCode = model;
    setup.sections = {{0, 0, Pattern(1800, 9)}};
    return MakeFirmwareImage(setup);
}

}  // namespace sim
