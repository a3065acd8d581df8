// The update of the unit of two processors against its simulated loaders and
// the serial loader stand-in, a real program beside the tests: what the job
// says, whether it warns, which part files stay beside the program, what the
// serial loader was given and what each loader interface received.
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "tests/firmware/ImageFixtures.h"
#include "JobHandOver.h"
#include "app/TextFileWriter.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/FirmwareWorkers.h"
#include "sim/Binding.h"
#include "sim/FileBytes.h"
#include "sim/FirmwareImageFile.h"
#include "sim/ModelUnits.h"
#include "sim/SerialFlashUnit.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/FileText.h"

namespace {

using fixtures::SectionData;
using fixtures::TempPath;
using sim::FaultKind;

constexpr int kModel = 0x5345;
constexpr wchar_t kBluetoothPart[] = L"__yuf_bluetooth_fw__.dfu";
constexpr wchar_t kHexPart[] = L"__yuf_can_fw__.hex";
const std::vector<uint8_t> kBluetoothData = SectionData(2100, 1);

std::vector<uint8_t> Image(const std::function<void(sim::ImageSetup&)>& change = [](sim::ImageSetup&) {}) {
    sim::ImageSetup setup;
    setup.modelCode = kModel;
    setup.sections = {{0, 0, kBluetoothData}, {0, 1, SectionData(700, 2)}};
    change(setup);
    return sim::MakeFirmwareImage(setup);
}

sim::Fault CommandFault(const wchar_t* device, uint8_t command, FaultKind kind, unsigned occurrence = 1) {
    return sim::Fault{device, sim::Channel::HidCommand, command, kind, occurrence, 1};
}

std::wstring Folder() { return GetProgramFolder().GetString(); }

bool Exists(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// What a run is made of: the unit, its loaders, the faults, the image and the serial loader's mode.
struct Scenario {
    sim::UnitOptions unit;
    sim::SerialFlashUnitSetup loaders;
    std::vector<sim::Fault> faults;
    std::optional<std::vector<uint8_t>> image = Image();
    const wchar_t* loaderMode = L"";
    bool secondInterface = true;
    bool hexPartBlocked = false;  // something else stands where the hex part goes
};

class TwoProcessorUnit : public MainWindowFixture {
protected:
    explicit TwoProcessorUnit(unsigned timeSpeed = 100) : machine(timeSpeed), binding(machine) {}

    void SetUp() override {
        MainWindowFixture::SetUp();
        Recognise(kModel);
        Tidy();
    }
    void TearDown() override {
        Tidy();
        MainWindowFixture::TearDown();
    }

    void Tidy() {
        ::DeleteFileW(imagePath.c_str());
        ::DeleteFileW((Folder() + kBluetoothPart).c_str());
        ::DeleteFileW((Folder() + kHexPart).c_str());
        ::RemoveDirectoryW((Folder() + kHexPart).c_str());
        ::DeleteFileW(LoaderLog().c_str());
        ::SetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", nullptr);
    }

    static std::wstring LoaderLog() { return Folder() + L"STMFlashLoader.log"; }

    // A fresh unit in place of the last one, as the scenario has it.
    void Arrange(const Scenario& s) {
        for (const std::wstring& name : {unit, unit + L"-2"})
            if (!unit.empty()) machine.Remove(name);
        unit = L"unit" + std::to_wstring(++units);
        sim::UnitOptions options = s.unit;
        options.model = kModel;
        sim::AddModelUnit(machine, unit, options, L"");
        records = sim::InstallSerialFlashUnit(machine.Get(unit), machine.Get(unit + L"-2"), s.loaders);
        if (!s.secondInterface) machine.Get(unit + L"-2").SetHidInterfaces({});
        machine.ClearFaults();
        for (sim::Fault fault : s.faults) {
            fault.device = fault.device.empty() ? L"" : (fault.device == L"second" ? unit + L"-2" : unit);
            machine.Inject(fault);
        }
        Tidy();
        if (s.image) sim::WriteFileBytes(imagePath, *s.image);
        if (s.hexPartBlocked) ::CreateDirectoryW((Folder() + kHexPart).c_str(), nullptr);
        ::SetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", *s.loaderMode ? s.loaderMode : nullptr);
        machine.ClearLog();
    }

    // The job handed to the worker as the dispatcher hands it over, run to the worker's end.
    CFirmwareJob& Run(const Scenario& s) {
        Arrange(s);
        main.m_nPage = 3;
        CFirmwareJob& job = HandJobToWorker(main, main.m_pageFirmwareUpdate.m_job, imagePath);
        HANDLE thread = ::CreateThread(nullptr, 0, TwoProcessorUpdateWorker, &main.m_pageFirmwareUpdate, 0, nullptr);
        EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(thread, 60000));
        ::CloseHandle(thread);
        return job;
    }

    // The devices (0 the first interface's, 1 the second's) that received `command`, in order.
    std::string Receivers(uint8_t command) const {
        std::string receivers;
        for (const sim::LogEntry& entry : machine.Log(sim::LogKind::Hid))
            if (entry.request.size() > 1 && entry.request[1] == command)
                receivers += entry.device == unit ? '0' : '1';
        return receivers;
    }

    // The command line the stand-in logged last, or "" when it did not run.
    static std::string LoggedCommand() {
        std::string text = ReadWholeFile(LoaderLog());
        const std::string byteOrderMark = "\xEF\xBB\xBF";
        if (text.rfind(byteOrderMark, 0) == 0) text.erase(0, byteOrderMark.size());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        return text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::wstring unit;
    int units = 0;
    sim::SerialFlashUnitRecords records;
    std::wstring imagePath = TempPath(L"two-processor.img");
};

TEST_F(TwoProcessorUnit, EachFailureSaysItsStepAndLeavesTheRightPartFiles) {
    const std::wstring failed = L"Failed to update firmware. ";
    struct Case {
        const char* name;
        std::function<void(Scenario&)> change;
        std::wstring text;  // empty: the worker finished
        int warning;
        bool bluetoothPartLeft, hexPartLeft;
        const char* port;  // in the serial loader's command line; nullptr: it did not run
    } cases[] = {
        {"no image file", [](Scenario& s) { s.image.reset(); }, failed + L"Firmware corrupted[2]", 1, false, false},
        {"35 bytes", [](Scenario& s) { s.image = std::vector<uint8_t>(35, 0); }, failed + L"Firmware corrupted[3]", 1,
         false, false},
        {"another model", [](Scenario& s) { s.image = Image([](sim::ImageSetup& i) { i.modelCode = 0x5346; }); },
         failed + L"Firmware corrupted[6]", 1, false, false},
        {"a part beyond the end",
         [](Scenario& s) { s.image = Image([](sim::ImageSetup& i) { i.sections[1].length = 701; }); },
         failed + L"Firmware corrupted[7]", 1, false, false},
        {"one record only", [](Scenario& s) { s.image = Image([](sim::ImageSetup& i) { i.sections.pop_back(); }); },
         failed + L"Firmware corrupted[7]", 1, false, false},
        {"a changed part byte",
         [](Scenario& s) { s.image = Image([](sim::ImageSetup& i) { i.sections[0].wrongDescriptorDigest = true; }); },
         failed + L"Firmware corrupted[8]", 1, false, false},
        {"hex part cannot be made", [](Scenario& s) { s.hexPartBlocked = true; }, failed + L"Firmware corrupted[11]",
         1, true, false},
        {"second interface missing", [](Scenario& s) { s.secondInterface = false; },
         failed + L"Cannot get status[16]", 1, false, false},
        {"0x33 refused", [](Scenario& s) { s.faults = {CommandFault(L"", 0x33, FaultKind::Failure)}; },
         failed + L"Cannot get status[21]", 1, false, false},
        {"no bridge", [](Scenario& s) { s.unit.serialPort = 0; }, failed + L"Cannot get status[24]", 1, false,
         false},
        {"bridge without a COM number", [](Scenario& s) { s.unit.serialPort = -1; },
         failed + L"Cannot get status[25]", 1, false, false, "-1"},
        {"serial loader fails", [](Scenario& s) { s.loaderMode = L"fail"; }, failed + L"Cannot get status[25]", 1,
         false, false, "5"},
        {"first loader refuses 0x30 after the flash",
         [](Scenario& s) { s.faults = {CommandFault(L"first", 0x30, FaultKind::Failure, 2)}; },
         failed + L"Cannot get status[27]", 1, false, false, "5"},
        {"second loader refuses 0x30 after the flash",
         [](Scenario& s) { s.faults = {CommandFault(L"second", 0x30, FaultKind::Failure, 2)}; },
         failed + L"Cannot get status[28]", 1, false, false, "5"},
        {"part begin refused", [](Scenario& s) { s.faults = {CommandFault(L"first", 0x05, FaultKind::Failure)}; },
         failed + L"Cannot get status[29]", 1, false, false, "5"},
        {"unit gone during a block",
         [](Scenario& s) { s.faults = {CommandFault(L"first", 0x06, FaultKind::Disconnect)}; },
         failed + L"Cannot get status[30]", 0, false, false, "5"},
        {"block refused by the second loader",
         [](Scenario& s) { s.faults = {CommandFault(L"second", 0x06, FaultKind::Failure)}; },
         failed + L"Cannot get status[31]", 0, false, false, "5"},
        {"part end refused", [](Scenario& s) { s.faults = {CommandFault(L"first", 0x07, FaultKind::Failure)}; },
         failed + L"Cannot get status[32]", 0, false, false, "5"},
        {"first update end refused",
         [](Scenario& s) { s.faults = {CommandFault(L"first", 0x08, FaultKind::Failure)}; },
         failed + L"Cannot get status[33]", 0, false, false, "5"},
        {"second update end refused",
         [](Scenario& s) { s.faults = {CommandFault(L"second", 0x08, FaultKind::Failure)}; },
         failed + L"Cannot get status[34]", 0, false, false, "5"},
        {"the pair not back", [](Scenario& s) { s.loaders.restartMs = INFINITE; },
         failed + L"Cannot get status[35]", 1, false, false, "5"},
        {"noisy serial loader", [](Scenario& s) { s.loaderMode = L"noisy"; }, L"", 0, false, false, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        c.change(scenario);
        CFirmwareJob& job = Run(scenario);
        if (c.text.empty()) {
            EXPECT_FALSE(job.m_bDone);
            EXPECT_EQ(L"On updating firmware.", TakeEnglishText(job));
        } else {
            EXPECT_TRUE(job.m_bDone);
            EXPECT_EQ(c.text.c_str(), TakeEnglishText(job));
        }
        EXPECT_EQ(c.warning, job.m_nWarning);
        EXPECT_EQ(c.bluetoothPartLeft, Exists(Folder() + kBluetoothPart));
        EXPECT_EQ(c.hexPartLeft, Exists(Folder() + kHexPart));
        if (c.port) {
            EXPECT_NE(std::string::npos, LoggedCommand().find(std::string(" --pn ") + c.port + " --br "));
        } else {
            EXPECT_EQ("", LoggedCommand());
        }
    }
}

TEST_F(TwoProcessorUnit, TheSerialLoaderGetsQuotedPathsAndBothLoadersTheBluetoothPart) {
    CFirmwareJob& job = Run(Scenario{});
    EXPECT_FALSE(job.m_bDone);
    const std::string folder = CStringA(GetProgramFolder()).str();
    EXPECT_EQ("\"" + folder + "STMFlashLoader.exe\" -c --pn 5 --br 115200 -i STM32F1_Med-density_128K -e --all -d "
              "--a 8000000 --fn \"" + folder + "__yuf_can_fw__.hex\"",
              LoggedCommand());
    EXPECT_EQ(kBluetoothData, records.first->Received(0, 0));
    EXPECT_EQ(kBluetoothData, records.second->Received(0, 0));
    EXPECT_EQ("01", Receivers(0x08));
    EXPECT_FALSE(Exists(Folder() + kBluetoothPart));
    EXPECT_FALSE(Exists(Folder() + kHexPart));
}

// The interface whose 0x32 answer carries byte 3 takes 0x33 and 0x34; when
// neither does, the one chosen before keeps them.
TEST_F(TwoProcessorUnit, TheControlInterfaceIsTheOneThatSaysSo) {
    struct Case {
        const char* name;
        bool firstSays, secondSays;
        int before;
        const char* receivers;  // of 0x33 and of 0x34
    } cases[] = {
        {"first", true, false, 1, "00"},
        {"second", false, true, 0, "11"},
        {"both: the second", true, true, 0, "11"},
        {"neither, first before", false, false, 0, "00"},
        {"neither, second before", false, false, 1, "11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        scenario.loaders.firstIsControl = c.firstSays;
        scenario.loaders.secondIsControl = c.secondSays;
        g_nLoaderControlIndex = c.before;
        CFirmwareJob& job = Run(scenario);
        EXPECT_FALSE(job.m_bDone);
        EXPECT_EQ(c.receivers, Receivers(0x33) + Receivers(0x34));
    }
    g_nLoaderControlIndex = 0;
}

// The worker's own marks on the bar while the progress timer counts on.
TEST_F(TwoProcessorUnit, PercentIs28AfterTheSerialStageAtMost75AfterEachPartAnd88AtTheEnd) {
    Scenario scenario;
    Arrange(scenario);
    CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
    std::vector<int> seen;
    // Observes the percent when `command` reaches `device`, then moves it as the timer would.
    auto watch = [&](const std::wstring& device, uint8_t command, unsigned occurrence, int moveTo) {
        sim::CommandHandler previous = machine.Get(device).HandlerOf(command);
        auto count = std::make_shared<unsigned>(0);
        machine.Get(device).SetCommandHandler(command, [&, previous, count, occurrence, moveTo](
                                                           sim::Device& d, const sim::HidRequest& r) {
            if (++*count == occurrence) {
                seen.push_back(job.m_nPercent);
                if (moveTo >= 0) job.m_nPercent = moveTo;
            }
            return previous(d, r);
        });
    };
    watch(unit, 0x30, 2, -1);          // the Bluetooth stage begins at 28
    watch(unit, 0x05, 1, 90);          // still 28; the timer then counts far during the first part
    watch(unit + L"-2", 0x05, 1, 60);  // held at 75 after it; lower during the second
    watch(unit, 0x08, 1, -1);          // not raised after the second: 60
    job.m_nPercent = 97;
    // Run arranges afresh; keep this unit by handing the job over directly.
    main.m_nPage = 3;
    job.m_strImagePath = imagePath.c_str();
    job.m_nState = FW_STATE_START_REQUESTED;
    job.m_bDone = FALSE;
    g_pFirmwareMainDlg = &main;
    g_pFirmwareJob = &job;
    HANDLE thread = ::CreateThread(nullptr, 0, TwoProcessorUpdateWorker, &main.m_pageFirmwareUpdate, 0, nullptr);
    ASSERT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(thread, 60000));
    ::CloseHandle(thread);
    EXPECT_EQ((std::vector<int>{28, 28, 75, 60}), seen);
    EXPECT_EQ(88, job.m_nPercent);
    EXPECT_TRUE(job.m_bLoaderStageDone);
    EXPECT_FALSE(job.m_bDone);
}

// A serial loader that never ends: the timer's stall guard fails the job,
// the page stays busy until the worker has ended, and nothing more reaches
// the unit. An hour of program time passes in about 15 s of real time here:
// soon enough for the runner's bound on the loader to end it, late enough
// that a loaded machine still sees the stall before the worker ends.
class StalledTwoProcessorUnit : public TwoProcessorUnit {
protected:
    StalledTwoProcessorUnit() : TwoProcessorUnit(250) {}
};

TEST_F(StalledTwoProcessorUnit, AHangingSerialLoaderEndsWith26AndTheWorkerStopsBeforeTheBluetoothStage) {
    Scenario scenario;
    scenario.loaderMode = L"hang";
    Arrange(scenario);
    main.ShowFirmwareUpdatePage(TRUE);
    ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
    ASSERT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, imagePath.c_str()));
    main.RefreshPage();
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
    const CString stalled = L"Failed to update firmware. Cannot get status[26]";
    ASSERT_TRUE(ui::PumpUntil([&] { return main.GetGuideText() == stalled; }, 20000));
    EXPECT_TRUE(main.m_bBusy) << "the worker still waits for the loader";
    ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }, 60000));
    EXPECT_EQ(stalled, main.GetGuideText());
    EXPECT_EQ("", Receivers(0x34));
    EXPECT_EQ("", Receivers(0x05));
    EXPECT_FALSE(Exists(Folder() + kBluetoothPart));
    EXPECT_FALSE(Exists(Folder() + kHexPart));
}

}  // namespace
