// A camera's firmware reaching its memory card through page 3: a HID camera
// whose card the update asks it to show, and the headset 0x3020, whose DFU
// update ends with the camera part moved onto its card and the steps the
// user then carries out on the camera.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include "app/TextFileWriter.h"
#include "device/ModelCatalogue.h"
#include "sim/Binding.h"
#include "sim/CardCamera.h"
#include "sim/DfuFile.h"
#include "sim/FileBytes.h"
#include "sim/FirmwareImageFile.h"
#include "sim/ModelUnits.h"
#include "sim/PartReceiver.h"
#include "tests/support/MainWindowFixture.h"
#include "text/FirmwareUpdateTexts.h"

namespace {

// Returns `length` bytes where byte i is (i * 13 + seed) modulo 256, so Pattern(3, 9) is {9, 22,
// 35}; each seed gives its sections their own bytes.
std::vector<uint8_t> Pattern(size_t length, uint8_t seed) {
    std::vector<uint8_t> data(length);
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<uint8_t>(i * 13 + seed);
    return data;
}

// Reads the whole file as binary; a file that cannot be opened reads as an empty vector, so a
// comparison with cameraPart fails instead of throwing.
std::vector<uint8_t> ReadBytes(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// True for folders as well as files, since any valid attributes count.
bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class CameraUpdateRoad : public MainWindowFixture {
public:
    using MainWindowFixture::main;

    // Members are built in declaration order, so machine exists before binding takes it, and card
    // and imagePath are set from Temp.
    CameraUpdateRoad() : machine(1000), binding(machine) {}

public:  // the cases' set-ups reach the machine, the card and the window
    // The window goes first, then drive letters R through Z are hidden on the simulator and the
    // card folder and image file are removed, so no case's card or image outlives the test.
    void TearDown() override {
        MainWindowFixture::TearDown();
        for (wchar_t letter = L'R'; letter <= L'Z'; ++letter) machine.HideDrive(letter);
        std::filesystem::remove_all(card);
        ::DeleteFileW(imagePath.c_str());
    }

    // GetTempPathW gives the folder with its trailing backslash, so the name is appended directly.
    std::wstring Temp(const wchar_t* name) const {
        wchar_t folder[MAX_PATH];
        ::GetTempPathW(MAX_PATH, folder);
        return std::wstring(folder) + name;
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    // The camera section's bytes; set-ups put it into images and checks compare the card's files
    // against it.
    const std::vector<uint8_t> cameraPart = Pattern(2600, 9);
    std::wstring card = Temp(L"road-card"), imagePath = Temp(L"camera-road.img");
};

// The three cases share one fixture in order: the third set-up adds no unit and uses the headset
// added by the second, first deleting the camera file the second left on the card.
TEST_F(CameraUpdateRoad, CameraPartReachesTheCardThroughPage3) {
    // The program's IMG folder; checks confirm the update's temporary files are gone from it.
    const CString folder = GetProgramFolder() + L"IMG\\";
    struct Case {
        const char* name;
        uint16_t model;
        // Adds the unit to the simulator and returns the image bytes that are written to
        // imagePath.
        std::function<std::vector<uint8_t>(CameraUpdateRoad&)> setUp;  // the unit; gives its image
        std::function<void(CameraUpdateRoad&)> check;                  // the card afterwards
        // When true, a box with the camera steps is expected during the update and answered with
        // OK.
        bool stepsBox;
        // The guide text expected once the job has ended.
        const wchar_t* guide = L"Firmware updated successfully";
    } cases[] = {
        {"HID camera 0x5510", 0x5510,
         [](CameraUpdateRoad& t) {
             sim::UnitOptions options;
             options.model = 0x5510;
             sim::AddModelUnit(t.machine, L"camera", options, L"");
             sim::InstallPartReceiver(t.machine.Get(L"camera"), {2, 20000, {1, 1, 0, 0}});
             sim::InstallCardCamera(t.machine, t.machine.Get(L"camera"), sim::CardCameraOf(0x5510, t.card, t.cameraPart));
             sim::ImageSetup image;
             image.modelCode = 0x5510;
             image.sections = {{0, 0, Pattern(1500, 1)}, {2, 1, Pattern(40, 2)}, {0, 2, t.cameraPart, 1, 1}};
             return sim::MakeFirmwareImage(image);
         },
         [](CameraUpdateRoad& t) {
             std::ifstream version(std::filesystem::path(t.card + L"\\V7T.VER"));
             EXPECT_EQ("1.1", std::string(std::istreambuf_iterator<char>(version), std::istreambuf_iterator<char>()));
             // The card must keep the version file but not the firmware file.
             EXPECT_FALSE(Exists(t.card + L"\\FWCARCAM.bin")) << "installed by the camera";
         },
         false},
        {"headset with a camera 0x3020", 0x3020,
         [](CameraUpdateRoad& t) {
             sim::UnitOptions options;
             options.model = 0x3020;
             sim::AddModelUnit(t.machine, L"headset", options, t.card);
             // The model name, narrowed to a std::string for the image builder.
             const std::string name(CStringA(GetModelName(0x3020, TRUE)).str());
             return sim::CameraHeadsetImage(name, 11, t.cameraPart);
         },
         [&](CameraUpdateRoad& t) {
             EXPECT_EQ(t.cameraPart, ReadBytes(t.card + L"\\tolq7_100.bin"));
             EXPECT_FALSE(Exists(std::wstring(folder + L"__vexil_firmware__.bin")));
             EXPECT_FALSE(Exists(std::wstring(folder + L"__vexil_dfu_bluetooth__.img")));
         },
         true},
        {"0x3020 whose camera part is damaged", 0x3020,
         [](CameraUpdateRoad& t) {
             ::DeleteFileW((t.card + L"\\tolq7_100.bin").c_str());
             const std::string name(CStringA(GetModelName(0x3020, TRUE)).str());
             sim::ImageSetup image;
             image.modelCode = 0x3020;
             image.compact = true;
             image.sections = {{0, 0, sim::ChipFirmwareFile(name, 0x3020, 12)}, {1, 1, t.cameraPart}};
             // The camera section's entry digest does not match, which this case expects to end as
             // "Firmware corrupted".
             image.sections.back().wrongEntryDigest = true;
             return sim::MakeFirmwareImage(image);
         },
         [&](CameraUpdateRoad& t) {
             EXPECT_FALSE(Exists(t.card + L"\\tolq7_100.bin"));
             EXPECT_FALSE(Exists(std::wstring(folder + L"__vexil_firmware__.bin")));
             // The failure is shown as a warning, not as normal guide text.
             EXPECT_FALSE(t.main.m_bGuideNormal) << "shown as a warning";
         },
         false, L"Failed to update firmware. Firmware corrupted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same image file before the page reads it.
        sim::WriteFileBytes(imagePath, c.setUp(*this));
        // Recognised as the user has it recognised, then on to FIRMWARE UPDATE.
        main.m_nTargetModel = c.model;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        // Recognition may take up to 10 seconds before the page is left.
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_bRecognized && !main.m_bBusy; }, 10000));
        // Recognition does not always lead to page 3 by itself, so the page is opened directly.
        if (main.m_nPage != 3) main.ShowFirmwareUpdatePage(TRUE);
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3 && !main.m_bBusy; }));
        ASSERT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, imagePath.c_str()));
        // Refreshes the page after the path is typed so it uses the new path.
        main.RefreshPage();
        CString boxText;
        SIZE boxSize = {};
        const CString boxShot = GetProgramFolder() + L"camera-steps-box.bmp";
        // Set up before the click because the box appears while the update runs; it keeps the
        // box's text, its size and a screenshot.
        if (c.stepsBox) ui::AnswerNextMessageBox(IDOK, &boxText, &boxSize, boxShot);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
        const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
        // EXPECT rather than ASSERT, so the guide and card checks still run and report after a
        // timeout.
        EXPECT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3 && !main.m_bBusy && job.m_nState == 0; }, 30000));
        EXPECT_EQ(CString(c.guide), main.GetGuideText()) << CStringA(main.GetGuideText()).str();
        c.check(*this);
        if (c.stepsBox) {
            EXPECT_EQ(FirmwareUpdatePageText::GetCameraPostUpdateStepsText(UI_LANG_ENGLISH), boxText);
            // The steps box must be 550 by 180.
            EXPECT_EQ(550, boxSize.cx);
            EXPECT_EQ(180, boxSize.cy);
            EXPECT_FALSE(main.m_bHoldMessageBoxOk) << "its OK held the program for a moment";
        }
        EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"camera-road.bmp"));
    }
}

}  // namespace
