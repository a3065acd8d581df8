// The firmware update of the HID bootloader and loader families as a user
// walks it: NEXT recognises the unit, UPDATE sends the image through its
// loader, and the unit is recognised again at its new version; a unit pulled
// out in the middle of a section, or a loader that echoes a wrong block CRC,
// ends the job with the old firmware kept. The units that ask for a
// voice-prompt package or a button hold do so on the way.
#include <gtest/gtest.h>
#include <algorithm>
#include <utility>
#include <vector>
#include "app/MessageBox.h"
#include "app/TextFileWriter.h"
#include "device/ModelCatalogue.h"
#include "sim/Binding.h"
#include "sim/DfuFile.h"
#include "sim/FileBytes.h"
#include "sim/HoldButtons.h"
#include "sim/ModelUnits.h"
#include "sim/SectionLoader.h"
#include "sim/UpdateLoaders.h"
#include "tests/app/DialogAnswers.h"
#include "tests/app/ServerFolder.h"
#include "tests/support/MainWindowFixture.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"

namespace {

using ui::Text;

constexpr unsigned kTimeSpeed = 100;

class BootloaderRoad : public MainWindowFixture {
protected:
    BootloaderRoad() : server(L"loader-road"), scratch(L"loader-road-image"), machine(kTimeSpeed), binding(machine) {}

    void SetUp() override {
        std::string index;
        for (uint16_t model : {0x6042, 0x6036, 0x5630, 0x3340, 0x4D06, 0x5597, 0x5451})
            index += sim::FirmwareIndexLine(std::string(CStringA(GetModelName(model, TRUE)).str()), 1, 1, "new.img");
        server.Put(L"Firmware", index);
        const std::vector<uint8_t> package = sim::VoicePromptPackage(0x3340);
        server.Put(L"vrel3-v1.3-build0-lp1.img", std::string(package.begin(), package.end()));
        server.UseForProgram();
        MainWindowFixture::SetUp();
    }

    // A unit of `model` at 1.0 whose loader brings it to 1.1; NEXT on the
    // recognition page leads to FIRMWARE UPDATE, where the offer is declined.
    void RecogniseUnit(const std::wstring& name, uint16_t model) {
        sim::UnitOptions options;
        options.model = model;
        sim::AddModelUnit(machine, name, options, L"");
        sim::InstallUpdateLoader(machine.Get(name), model, {1, 1, 0, 0});
        DialogAnswers answers(IDCANCEL, L"");
        main.ShowWelcomePage();
        main.m_nTargetModel = model;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3 && !main.m_bBusy; }, 10000));
        EXPECT_EQ(L"v1.0", Text(Main(), IDC_STATIC_DEVICE_VERSION).Right(4));
    }

    void PressUpdate(uint16_t model) {
        const std::wstring image = scratch.File(L"new.img");
        sim::WriteFileBytes(image, sim::UpdateLoaderImage(model));
        ASSERT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, image.c_str()));
        main.RefreshPage();
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
    }

    ServerFolder server;
    ScratchFolder scratch;
    sim::Simulator machine;
    sim::ScopedBinding binding;
};

enum class Fault { None, PulledOut, WrongBlockCrc };

// The 62-byte loader of the unit, again, now echoing a wrong CRC for its
// first block.
void EchoWrongCrc(sim::Device& unit, uint16_t model) {
    sim::SectionLoaderSetup setup;
    setup.afterRun = {{model, sim::ReportForm::Short}};
    setup.wrongCrcBlock = 1;
    sim::InstallSectionLoader(unit, setup);
}

TEST_F(BootloaderRoad, UpdateReachesSuccessAndTheNewVersionOrKeepsTheOldOneOnAFault) {
    const CString updated = L"Firmware updated successfully";
    const CString failed = L"Failed to update firmware. Cannot get status";
    struct Case {
        const char* name;
        uint16_t model;
        Fault fault;
        int uiLanguage;
        CString guide;
        bool normal;
        const wchar_t* version;
        const wchar_t* screenshot;
    } cases[] = {
        {"0x6042", 0x6042, Fault::None, UI_LANG_ENGLISH, updated, true, L"v1.1", L"page3-6042-updated.bmp"},
        {"0x6036", 0x6036, Fault::None, UI_LANG_ENGLISH, updated, true, L"v1.1", L"page3-6036-updated.bmp"},
        {"0x6042 pulled out in its first section", 0x6042, Fault::PulledOut, UI_LANG_ENGLISH, failed, true, L"v1.0",
         L"page3-6042-failed.bmp"},
        // One model of each 62- and 65-byte loader family.
        {"0x6A02", 0x6A02, Fault::None, UI_LANG_ENGLISH, updated, true, L"v1.1", L"page3-6A02-updated.bmp"},
        {"0x6811", 0x6811, Fault::None, UI_LANG_ENGLISH, updated, true, L"v1.1", L"page3-6811-updated.bmp"},
        {"0x5552", 0x5552, Fault::None, UI_LANG_ENGLISH, updated, true, L"v1.1", L"page3-5552-updated.bmp"},
        {"0x6510", 0x6510, Fault::None, UI_LANG_ENGLISH, updated, true, L"v1.1", L"page3-6510-updated.bmp"},
        {"0x3210", 0x3210, Fault::None, UI_LANG_ENGLISH, updated, true, L"v1.1", L"page3-3210-updated.bmp"},
        {"0x6A02 wrong block CRC, in French", 0x6A02, Fault::WrongBlockCrc, UI_LANG_FRENCH,
         GetFailedText(3, 0x6A02, UI_LANG_FRENCH) + L". " + GetCannotGetStatusText(UI_LANG_FRENCH) +
             L"[Tq][crc][3]_Write CRC Check Fail",
         true, L"v1.0",
         L"page3-6A02-crc-french.bmp"},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring unit = L"unit" + std::to_wstring(++row);
        main.m_nLanguage = c.uiLanguage;
        RecogniseUnit(unit, c.model);
        if (c.fault == Fault::PulledOut)
            machine.Inject({unit, sim::Channel::HidCommand, 0x06, sim::FaultKind::Disconnect, 2});
        if (c.fault == Fault::WrongBlockCrc) EchoWrongCrc(machine.Get(unit), c.model);
        PressUpdate(c.model);
        const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
        EXPECT_TRUE(ui::PumpUntil(
            [&] {
                return main.m_nPage == 3 && !main.m_bBusy && job.m_nState == 0 &&
                       (c.fault != Fault::None ? job.m_nPercent >= 0 : main.m_deviceRecord.m_nVersionMinor == 1);
            },
            30000))
            << CStringA(main.GetGuideText()).str();
        EXPECT_EQ(std::string(CStringA(c.guide).str()), std::string(CStringA(main.GetGuideText()).str()));
        EXPECT_EQ(c.normal, main.m_bGuideNormal != FALSE);
        EXPECT_EQ(CString(c.version), Text(Main(), IDC_STATIC_DEVICE_VERSION).Right(4));
        EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + c.screenshot));
        machine.Remove(unit);
    }
    main.m_nLanguage = UI_LANG_ENGLISH;
}

// The byte 3 of each reply the unit gave to the hold poll `command`: 0 not held, 1 held.
std::vector<uint8_t> HoldAnswers(const sim::Simulator& machine, const std::wstring& unit, uint8_t command) {
    std::vector<uint8_t> answers;
    for (const sim::LogEntry& entry : machine.Log(sim::LogKind::Hid, unit))
        if (entry.request.size() == 1023 && entry.request[1] == command && entry.ok) answers.push_back(entry.reply[3]);
    return answers;
}

TEST_F(BootloaderRoad, TheBootloaderFamilyAndTheTwoProcessorUnitReachTheNewVersion) {
    struct Case {
        uint16_t model;
        int restarts;  // of the bootloader: one per section or package written
    } cases[] = {{0x5630, 2}, {0x3340, 2}, {0x4D06, 1}, {0x5597, 2}, {0x5451, 1}};
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const std::wstring unit = L"family" + std::to_wstring(++row);
        RecogniseUnit(unit, c.model);
        // A simulated minute each: long enough to be seen on a busy machine.
        constexpr DWORD kHeldAfterMs = 60000;
        if (c.model == 0x4D06) sim::InstallHoldButtons(machine.Get(unit), {kHeldAfterMs, kHeldAfterMs});
        machine.ClearLog();
        PressUpdate(c.model);
        const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
        if (c.model == 0x4D06) {
            // Each box is up before the unit reports its buttons held and closes once it has.
            for (auto [command, text] : {std::pair{uint8_t{0x0D}, main.GetHoldButtonInstruction()},
                                         std::pair{uint8_t{0x12}, main.GetHoldTwoButtonsInstruction()}}) {
                ASSERT_TRUE(ui::PumpUntil([&] { return job.m_pMessageBox && job.m_pMessageBox->m_strText == text; }, 10000));
                EXPECT_EQ(text, Text(job.m_pMessageBox->m_hWnd, IDC_MESSAGE_TEXT));
                const std::vector<uint8_t> before = HoldAnswers(machine, unit, command);
                EXPECT_EQ(0, std::count(before.begin(), before.end(), 1));
                EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page3-4D06-hold-" +
                                                           std::to_wstring(command) + L".bmp"));
                ASSERT_TRUE(ui::PumpUntil([&] { return !job.m_pMessageBox || job.m_pMessageBox->m_strText != text; }, 10000));
                const std::vector<uint8_t> answers = HoldAnswers(machine, unit, command);
                ASSERT_FALSE(answers.empty());
                EXPECT_EQ(1, answers.back()) << "closed once held";
                EXPECT_LT(1, std::count(answers.begin(), answers.end(), 0)) << "up while not held";
            }
        }
        EXPECT_TRUE(ui::PumpUntil(
            [&] { return main.m_nPage == 3 && !main.m_bBusy && job.m_nState == 0 && main.m_deviceRecord.m_nVersionMinor == 1; },
            30000))
            << CStringA(main.GetGuideText()).str();
        EXPECT_EQ(L"Firmware updated successfully", main.GetGuideText());
        EXPECT_EQ(L"v1.1", Text(Main(), IDC_STATIC_DEVICE_VERSION).Right(4));
        int restarts = 0;
        for (const std::vector<uint8_t>& request : machine.HidRequests(unit))
            if (request.size() == 1023 && request[1] == 0x08) ++restarts;
        EXPECT_EQ(c.restarts, restarts);
        machine.Remove(unit);
    }
}

}  // namespace
