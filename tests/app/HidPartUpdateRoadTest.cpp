// The firmware update of the HID part families as a user walks it: NEXT
// recognises the unit, UPDATE sends the image's parts (through the unit's
// loader, or after the user held the button), and the unit is recognised
// again at its new version.
#include <gtest/gtest.h>
#include "app/MessageBox.h"
#include "app/TextFileWriter.h"
#include "device/ModelCatalogue.h"
#include "firmware/workers/FirmwareImage.h"
#include "link/ModelFamilies.h"
#include "sim/Binding.h"
#include "sim/CardCamera.h"
#include "sim/DemoUnit.h"
#include "sim/DfuFile.h"
#include "sim/FileBytes.h"
#include "sim/ModelUnits.h"
#include "sim/PartReceiver.h"
#include "sim/SideLoader.h"
#include "sim/UpdateLoaders.h"
#include "tests/app/DialogAnswers.h"
#include "tests/app/ServerFolder.h"
#include "tests/support/MainWindowFixture.h"

namespace {

using ui::Text;

constexpr unsigned kTimeSpeed = 100;
// The two-device units: the 0x2030 pair and the compact-image 0x4210; the
// 0x3132 takes two sections through its CRC loader, and so does the camera
// 0x3240 after its camera firmware went through its card.
constexpr uint16_t kModels[] = {0x3030, 0x3110, 0x2030, 0x4210, 0x3132, 0x3240};

std::vector<uint8_t> SectionBytes(const FirmwareImage& image, int index) {
    const FirmwareSectionDescriptor section = GetSectionDescriptor(image, index);
    const BYTE* start = image.bytes.get() + section.dwOffset;
    return std::vector<uint8_t>(start, start + section.dwLength);
}

// Its serial loader is a real program, given its real seconds against the
// progress timer's stall guard.
constexpr uint16_t kSerialFlashModel = 0x5345;
constexpr unsigned kSerialFlashTimeSpeed = 10;

class HidPartRoad : public MainWindowFixture {
protected:
    explicit HidPartRoad(unsigned timeSpeed = kTimeSpeed)
        : server(L"part-road"), scratch(L"part-road-image"), machine(timeSpeed), binding(machine) {}

    void SetUp() override {
        std::string index;
        for (uint16_t model : kModels)
            index += sim::FirmwareIndexLine(std::string(CStringA(GetModelName(model, TRUE)).str()), 1, 1, "new.img");
        index += sim::FirmwareIndexLine(std::string(CStringA(GetModelName(kSerialFlashModel, TRUE)).str()), 1, 1,
                                        "new.img");
        server.Put(L"Firmware", index);
        server.UseForProgram();
        MainWindowFixture::SetUp();
    }

    // The unit recognised from page 2 at `before`, its loader image chosen
    // on page 3 and UPDATE pressed.
    void Update(uint16_t model, const CString& before = L"v1.0") {
        main.ShowWelcomePage();
        main.m_nTargetModel = model;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3 && !main.m_bBusy; }, 10000));
        EXPECT_EQ(before, Text(Main(), IDC_STATIC_DEVICE_VERSION).Right(before.GetLength()));
        sim::WriteFileBytes(image, sim::UpdateLoaderImage(model));
        ASSERT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, image.c_str()));
        main.RefreshPage();
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
    }

    // The unit recognised at `before`, updated through page 3 and
    // recognised again at `after`.
    void UpdateThroughPage(uint16_t model, const std::wstring& unit, const CString& before = L"v1.0",
                           const CString& after = L"v1.1") {
        sim::UnitOptions options;
        options.model = model;
        sim::AddModelUnit(machine, unit, options, L"");
        std::shared_ptr<const sim::SideLoaderRecord> crcLoader;
        const bool camera = sim::HasCardCamera(model);
        if (model == 0x3132 || camera) {
            sim::SideLoaderSetup setup;
            setup.versionAfterRestart = {1, 1, 0, 0};
            crcLoader = sim::InstallSideLoader(machine.Get(unit), setup);
        } else {
            sim::InstallUpdateLoader(machine.Get(unit), model, {1, 1, 0, 0});
        }
        if (camera)
            sim::InstallCardCamera(machine, machine.Get(unit),
                                   sim::CardCameraOf(model, card, sim::CardCameraFirmware(model)));
        if (IsTwoChannelModel(model)) sim::InstallSecondDeviceLoader(machine.Get(unit + L"-2"), {1, 1, 0, 0});
        // The state-poll unit gets ready a simulated minute after the user took hold of its button.
        if (model == 0x3030) sim::InstallPartReceiver(machine.Get(unit), {120, 20000, {1, 1, 0, 0}});

        DialogAnswers answers(IDCANCEL, L"");
        ASSERT_NO_FATAL_FAILURE(Update(model, before));
        const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
        if (model == 0x3030) {
            ASSERT_TRUE(ui::PumpUntil([&] { return job.m_nState == FW_STATE_TRANSFER && job.m_pMessageBox; }, 10000));
            EXPECT_EQ(main.GetHoldButtonInstruction(), Text(job.m_pMessageBox->m_hWnd, IDC_MESSAGE_TEXT));
            EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page3-3030-hold.bmp"));
        }
        EXPECT_TRUE(ui::PumpUntil(
            [&] { return main.m_nPage == 3 && !main.m_bBusy && job.m_nState == 0 && main.m_deviceRecord.m_nVersionMinor == 1; },
            30000))
            << CStringA(main.GetGuideText()).str();
        EXPECT_EQ(L"Firmware updated successfully", main.GetGuideText());
        EXPECT_EQ(after, Text(Main(), IDC_STATIC_DEVICE_VERSION).Right(after.GetLength()));
        EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page3-" + std::to_wstring(model) + L"-updated.bmp"));
        if (crcLoader) {
            FirmwareImage sent;
            ASSERT_TRUE(ReadFirmwareImageFile(image.c_str(), &sent));
            const int loaderSection = camera ? 3 : 2;  // after the camera's section 2
            EXPECT_EQ(SectionBytes(sent, loaderSection), crcLoader->LoaderPart(0));
            EXPECT_EQ(SectionBytes(sent, loaderSection + 1), crcLoader->LoaderPart(1));
            EXPECT_EQ(SectionBytes(sent, 0), crcLoader->ApplicationPart(0));
            EXPECT_EQ(SectionBytes(sent, 1), crcLoader->ApplicationPart(1));
        }
        if (camera) {
            EXPECT_EQ("1.1", ReadWholeFile(card + L"\\MISC\\version.conf")) << "the camera installed its new version";
        }
        machine.Remove(unit);
        if (IsTwoChannelModel(model) || IsUnitPairModel(model)) machine.Remove(unit + L"-2");
    }

    ServerFolder server;
    ScratchFolder scratch;
    const std::wstring image = scratch.File(L"new.img");
    const std::wstring card = scratch.File(L"card");
    sim::Simulator machine;
    sim::ScopedBinding binding;
};

TEST_F(HidPartRoad, EachWorkerBringsItsUnitToTheNewVersion) {
    int row = 0;
    for (uint16_t model : kModels) {
        SCOPED_TRACE(model);
        UpdateThroughPage(model, L"unit" + std::to_wstring(++row));
    }
}

// The demo's two-device unit, updated from 2.2 to the 2.3 offered to it, comes
// back with both units at 2.3. Both units tell type 2, as the version query
// reports it, so the caption shows their one version.
TEST_F(HidPartRoad, TheDemoTwoDeviceUnitShowsItsOneVersionBeforeAndAfterTheUpdate) {
    sim::UnitOptions options;
    options.model = 0x4210;
    options.version = {2, 2, 0, 0};
    sim::AddDemoUnit(machine, L"unit", options, L"", {2, 3, 0, 0});
    DialogAnswers answers(IDCANCEL, L"");
    ASSERT_NO_FATAL_FAILURE(Update(0x4210, L"v2.2"));
    const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
    EXPECT_TRUE(ui::PumpUntil(
        [&] { return !main.m_bBusy && job.m_nState == 0 && main.m_deviceRecord.m_nVersionMinor == 3; }, 30000))
        << CStringA(main.GetGuideText()).str();
    EXPECT_EQ(L"Firmware updated successfully", main.GetGuideText());
    EXPECT_EQ(L"v2.3", Text(Main(), IDC_STATIC_DEVICE_VERSION));
}

// A camera that keeps its old firmware ends the update at its card, before
// the HID way, in the user's language and as a warning.
TEST_F(HidPartRoad, ACameraKeepingItsOldFirmwareFailsInTheUsersLanguage) {
    sim::UnitOptions options;
    options.model = 0x3240;
    sim::AddModelUnit(machine, L"camera", options, L"");
    const auto crcLoader = sim::InstallSideLoader(machine.Get(L"camera"), sim::SideLoaderSetup{});
    sim::CardCameraSetup setup = sim::CardCameraOf(0x3240, card, sim::CardCameraFirmware(0x3240));
    setup.applies = false;
    sim::InstallCardCamera(machine, machine.Get(L"camera"), setup);
    DialogAnswers answers(IDCANCEL, L"");
    main.m_nLanguage = UI_LANG_GERMAN;
    ASSERT_NO_FATAL_FAILURE(Update(0x3240));
    const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
    EXPECT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && job.m_nState == 0; }, 30000));
    EXPECT_EQ(std::wstring(L"Firmware konnte nicht aktualisiert werden. Kamera-Firmware-Update fehlgeschlagen "
                           L"[Jq][c][10]. Erneut versuchen."),
              main.GetGuideText().GetString());
    EXPECT_FALSE(main.m_bGuideNormal);
    EXPECT_EQ(L"v1.0", Text(Main(), IDC_STATIC_DEVICE_VERSION).Right(4));
    EXPECT_EQ("1.0", ReadWholeFile(card + L"\\MISC\\version.conf"));
    EXPECT_TRUE(crcLoader->LoaderPart(0).empty()) << "the HID way never starts";
    EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page3-3240-camera-failed-german.bmp"));
    main.m_nLanguage = UI_LANG_ENGLISH;
}

class SerialFlashRoad : public HidPartRoad {
protected:
    SerialFlashRoad() : HidPartRoad(kSerialFlashTimeSpeed) {}
};

// A serial loader that writes much on both streams still counts as a flash;
// the part files it read are gone from beside the program afterwards.
TEST_F(SerialFlashRoad, TheTwoProcessorUnitIsUpdatedAndNoPartFileStays) {
    ::SetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", L"noisy");
    // The pair shows its version with a third number.
    UpdateThroughPage(kSerialFlashModel, L"unit", L"v1.0.0", L"v1.1.0");
    ::SetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", nullptr);
    for (const wchar_t* part : {L"__yuf_bluetooth_fw__.dfu", L"__yuf_can_fw__.hex"})
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(GetProgramFolder() + part)) << CStringA(part).str();
    ::DeleteFileW(GetProgramFolder() + L"STMFlashLoader.log");
}

}  // namespace
