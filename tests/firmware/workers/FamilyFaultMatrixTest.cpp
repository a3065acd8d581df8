// Every worker family through the same faults: each family's worker runs
// against its simulated loader, at the simulator's fast clock and without
// driving the window, once per fault and phase. Each run must end within its
// bound as a failure the page reports (never a success), the page must leave
// its busy state, and the same unit, the fault removed, must take the update
// afterwards.
#include <gtest/gtest.h>
#include <array>
#include <cstdio>
#include <string>
#include <vector>
#include "tests/firmware/ImageFixtures.h"
#include "JobHandOver.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/ProcessRunner.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "link/ModelFamilies.h"
#include "sim/Binding.h"
#include "sim/FileBytes.h"
#include "sim/ModelUnits.h"
#include "sim/UpdateLoaders.h"
#include "tests/support/MainWindowFixture.h"
#include "text/StatusTexts.h"

namespace {

using fixtures::TempPath;
using sim::FaultKind;

// The longest a failed worker may take: its longest wait (the 120 s a device
// may answer busy, or 100 one-second tries to find an interface) with the
// waits of the steps before it.
constexpr DWORD kJobBoundMs = 300000;
// The simulated clock runs a thousand times as fast as the real one, so a
// loaded machine's pauses show up a thousandfold in a job's simulated time.
constexpr DWORD kClockSlackMs = 1800000;
// How long a unit takes at most to come back from the restart after an update.
constexpr DWORD kRestartBoundMs = 60000;
constexpr WORD kRadioUnit = 0x5346;

struct WorkerEnd {
    bool finished = false;  // the conversation completed: the finish timer's turn
    CString guide;          // the failure as the page shows it, in the page's language
    CString english;
    bool warning = false;
    bool pageIdle = false;
    DWORD simulatedMs = 0;
};

class FamilyFaults : public MainWindowFixture {
protected:
    FamilyFaults() : machine(1000), binding(machine) {}

    void TearDown() override {
        ::DeleteFileW(imagePath.c_str());
        MainWindowFixture::TearDown();
    }

    // A fresh unit of the model in place of the last one, its loaders installed.
    sim::Device& AddUnit(uint16_t model) {
        if (!unit.empty()) machine.Remove(unit);
        if (twoDevices) machine.Remove(unit + L"-2");
        unit = L"unit" + std::to_wstring(++units);
        twoDevices = IsTwoChannelModel(model) || IsUnitPairModel(model);
        machine.ClearFaults();
        sim::UnitOptions options;
        options.model = model;
        sim::AddModelUnit(machine, unit, options, L"");
        sim::InstallUpdateLoader(machine.Get(unit), model, kNewVersion);
        // The 0x5345's second device got its loader with the first.
        if (IsTwoChannelModel(model)) sim::InstallSecondDeviceLoader(machine.Get(unit + L"-2"), kNewVersion);
        return machine.Get(unit);
    }

    // The model's worker run as the dispatcher starts it on page 3, the page's
    // language German; a failure is then shown by one tick of the progress timer.
    WorkerEnd RunWorker(int model) {
        const FirmwareRoute* route = FindWorkerRoute(model);
        EXPECT_TRUE(route);
        if (!route) return {};
        Recognise(model, 1, 0);
        main.m_nLanguage = UI_LANG_GERMAN;
        main.CloseDeviceHandles();
        main.m_hHidDevice = OpenHidDevice(static_cast<WORD>(model));
        // A unit of two devices has its radio unit open too, as recognition leaves it.
        main.m_hHidDevice2 = IsTwoChannelModel(model) ? OpenHidDevice(kRadioUnit) : nullptr;
        main.m_nPage = 3;
        main.m_bBusy = TRUE;
        CDialogFirmwareUpdate& page = main.m_pageFirmwareUpdate;
        sim::WriteFileBytes(imagePath, sim::UpdateLoaderImage(static_cast<uint16_t>(model)));
        CFirmwareJob& job = HandJobToWorker(main, page.m_job, imagePath);
        machine.ClearLog();

        WorkerEnd end;
        const DWORD start = machine.Now();
        HANDLE thread = ::CreateThread(nullptr, 0, route->worker, &page, 0, nullptr);
        EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(thread, 60000));
        ::CloseHandle(thread);
        end.simulatedMs = machine.Now() - start;
        // The device is looked for by the finish timer; here the unit is watched instead.
        MSG finished;
        while (::PeekMessageW(&finished, page.m_hWnd, WM_FIRMWARE_WORKER_DONE, WM_FIRMWARE_WORKER_DONE, PM_REMOVE)) {
        }
        end.finished = !job.m_bDone;
        if (job.m_bDone) {
            page.SendMessageW(WM_TIMER, IDT_FW_PROGRESS);
            end.guide = main.GetGuideText();
            end.english = main.m_strGuideText[UI_LANG_ENGLISH];
            end.warning = !main.m_bGuideNormal;
        }
        end.pageIdle = !main.m_bBusy && job.m_nState == FW_STATE_IDLE;
        main.m_bBusy = FALSE;
        main.CloseDeviceHandles();
        main.m_nLanguage = UI_LANG_ENGLISH;
        return end;
    }

    // A unit that left the bus is switched off and on: back as it was left.
    void PowerCycleIfGone() {
        for (const std::wstring& name : {unit, unit + L"-2"}) {
            if (name != unit && !twoDevices) continue;
            sim::Device& device = machine.Get(name);
            if (!device.IsPresent()) device.Reconnect();
        }
    }

    // Whether the unit shows its application interface again within the
    // bound of a restart.
    bool BackAfterRestart(int model) {
        const DWORD since = machine.Now();
        while (machine.Now() - since < kRestartBoundMs) {
            HANDLE handle = OpenHidDevice(static_cast<WORD>(model));
            if (handle) {
                ::CloseHandle(handle);
                return true;
            }
            machine.Sleep(500);
        }
        return false;
    }

    static constexpr std::array<uint8_t, 4> kNewVersion = {1, 1, 0, 0};
    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::wstring unit;
    bool twoDevices = false;
    int units = 0;
    std::wstring imagePath = TempPath(L"family-faults.img");
};

// How the unit is left after a failure, fault removed and, where it left
// the bus, power-cycled.
enum class Left {
    Updatable,  // a second update succeeds and the unit comes back
    InLoader,   // only its loader shows: the update finds no application interface
};

// One phase of a family's conversation: where the fault strikes (the command
// and which of its exchanges, counted over all the unit's interfaces) and the
// failure it must end in, "!" first where the page shows it as a warning.
struct Phase {
    const char* name;
    uint8_t command;
    unsigned occurrence;
    const wchar_t* failure;
    const wchar_t* afterDisconnect = nullptr;  // when a lost device fails another step
    bool checkValue = false;                   // the reply carries a check value the program compares
    int resends = 0;                           // how often the program sends the command again
    Left left = Left::Updatable;
};

struct Family {
    const char* worker;
    int model;
    std::vector<Phase> phases;
    DWORD stageBeforeMs = 0;  // the bound of a stage the phases follow
};

// The status text of a failure, its tag and warning mark as the table writes them.
struct Expected {
    CString tag;
    CString text;
    bool warning;
};
Expected Expect(const wchar_t* failure) {
    const bool warning = failure[0] == L'!';
    const CString tag = failure + (warning ? 1 : 0);
    return {tag, L"Failed to update firmware. Cannot get status" + tag, warning};
}

const Family kFamilies[] = {
    {"CompactImageUpdateWorker", 0x4210,
     {{"first write", 0x05, 1, L""}, {"mid-transfer", 0x06, 3, L""}, {"end", 0x07, 2, L""}, {"restart", 0x08, 2, L""}}},
    {"HidPairPartUpdateWorker", 0x4310,
     {{"first write", 0x05, 1, L""}, {"mid-transfer", 0x06, 3, L""}, {"end", 0x07, 2, L""}, {"restart", 0x08, 2, L""}}},
    // The serial stage runs the flash-loader program; its faults are the
    // two-processor tests'. Here the Bluetooth stage, to both loader interfaces.
    {"TwoProcessorUpdateWorker", 0x5345,
     {{"first write", 0x05, 1, L"![29]"},
      {"mid-transfer", 0x06, 3, L"[31]", L"[30]"},
      {"end", 0x07, 1, L"[32]"},
      {"restart", 0x08, 1, L"[33]"}},
     kProcessTimeoutMs},
    {"HidLoaderUpdateWorker", 0x3110,
     {{"first write", 0x50, 1, L"![6]"},
      {"mid-transfer", 0x06, 9, L"[10][2]", L"[9][2]"},
      {"verify", 0x5B, 1, L"[10][3]", L"[9][2]", false, 6},
      {"restart", 0x08, 2, L"![4]"}}},
    {"HidLoaderUpdateWorker, loader record 1", 0x3500,
     {{"first write", 0x50, 1, L"![6]"},
      {"mid-transfer", 0x06, 8, L"[10][2]", L"[9][2]"},
      {"verify", 0x5B, 1, L"[10][3]", L"[9][2]", false, 6},
      {"restart", 0x08, 2, L"![4]"}}},
    {"HidPartUpdateWorker", 0x3030,
     {{"first write", 0x05, 1, L" [e]"},
      {"mid-transfer", 0x06, 3, L" [h] ", L" [w]"},
      {"end", 0x07, 2, L" [v]"},
      {"restart", 0x08, 1, L"!"}}},
    {"HidPartUpdateWorker, state poll", 0x3310,
     {{"first write", 0x05, 1, L" [e]"},
      {"mid-transfer", 0x06, 3, L" [h] ", L" [w]"},
      {"end", 0x07, 2, L" [v]"},
      {"restart", 0x08, 1, L"! [r]"}}},
    {"UpdateWorker3052", 0x3052,
     {{"first write", 0x05, 1, L"[0][qb]"},
      {"mid-transfer", 0x06, 2, L"[2][qb]", L"[1][qb]"},
      {"end", 0x07, 1, L"[3][qb]"},
      {"restart", 0x08, 1, L"![4][qb]"}}},
    {"UpdateWorker3052, button holds", 0x4D06,
     {{"first write", 0x05, 1, L"[0][qb]"},
      {"mid-transfer", 0x06, 2, L"[2][qb]", L"[1][qb]"},
      {"end", 0x07, 1, L"[3][qb]"},
      {"restart", 0x08, 1, L"![4][qb]"}}},
    {"UpdateWorker6042", 0x6042,
     {{"first write", 0x05, 1, L""}, {"mid-transfer", 0x06, 2, L""}, {"end", 0x07, 2, L""}, {"restart", 0x08, 2, L"!"}}},
    {"UpdateWorker6500", 0x6510,
     {{"first write", 0x0F, 1, L"![6][qm]"},
      {"mid-transfer", 0x06, 3, L"[10][1][qm]", L"[9][1][qm]"},
      {"end", 0x07, 2, L"[3][qm]"},
      {"restart", 0x08, 2, L"![4][qm]"}}},
    {"UpdateWorker5630", 0x5630,
     {{"first write", 0x0F, 1, L"![6][qm]"},
      {"mid-transfer", 0x06, 4, L"[2][qb]", L"[1][qb]"},
      {"verify", 0x5B, 1, L"[1][ai][2]_Verify All Fail", nullptr, true, 0, Left::InLoader},
      {"restart", 0x08, 3, L"![4][qb]"}}},
    {"UpdateWorker5552", 0x5553,
     {{"first write", 0x0F, 1, L"![6][qm]"},
      {"mid-transfer", 0x06, 3, L"[1][ai][1]", nullptr, false, 0, Left::InLoader},
      {"verify", 0x5B, 1, L"[1][ai][1]_Verify All Fail", nullptr, true, 0, Left::InLoader},
      {"restart", 0x08, 2, L"![4][qb]"}}},
    {"UpdateWorker6A01", 0x6A01,
     {{"first write", 0x05, 1, L"[0][j5w][3]"},
      {"mid-transfer", 0x06, 2, L"[2][j5w][3]", L"[1][j5w][3]"},
      {"verify", 0x5B, 1, L"[verify][J5W][3]_Verify All Fail", nullptr, true},
      {"restart", 0x08, 1, L"![run loader][J5W][3]"}}},
    {"UpdateWorker6801", 0x6801,
     {{"first write", 0x05, 1, L"[0][ai][3]"},
      {"mid-transfer", 0x06, 2, L"[1][ai][3]"},
      {"verify", 0x5B, 1, L"[1][ai][3]_Verify All Fail", nullptr, true},
      {"restart", 0x08, 1, L"![4][ai][3]"}}},
    {"UpdateWorker3132", 0x3132,
     {{"first write", 0x50, 1, L"![6][Jq]"},
      {"mid-transfer", 0x06, 6, L"[10][2][Jq]", L"[9][2][Jq]"},
      {"verify", 0x5B, 1, L"[10][3][Jq]", L"[9][2][Jq]", false, 6},
      {"restart", 0x08, 2, L"![4][Jq]"}}},
    {"UpdateWorker3210", 0x3212,
     {{"first write", 0x05, 1, L"[0][ai][2]"},
      {"mid-transfer", 0x06, 5, L"[2][Jq]", L"[1][Jq]"},
      {"verify", 0x5B, 1, L"[1][ai][2]_Verify All Fail", nullptr, true},
      {"restart", 0x08, 2, L"![4][Jq]"}}},
    {"UpdateWorker5410", 0x6036,
     {{"first write", 0x05, 1, L""},
      {"mid-transfer", 0x06, 3, L"[9][1]", L"[9][0]"},
      {"end", 0x07, 2, L"[9][2]"},
      {"restart", 0x08, 1, L"![9][3]"}}},
};

// The faults the simulator injects, each from its exchange on for as long
// as the case runs. A wrong check value is a reply whose data is changed; it
// applies where the program compares the check value it gets back.
enum MatrixFault { kSilence, kBusy, kRefused, kDisconnect, kWrongCheck, kFaultCount };
constexpr const char* kFaultNames[kFaultCount] = {"silence", "busy", "refused", "disconnect", "wrong check"};

sim::Fault FaultAt(MatrixFault fault, const Phase& phase) {
    constexpr unsigned kForGood = 100000;
    const FaultKind kinds[kFaultCount] = {FaultKind::Silence, FaultKind::BusyOn, FaultKind::Failure,
                                          FaultKind::Disconnect, FaultKind::WrongData};
    return sim::Fault{L"", sim::Channel::HidCommand, phase.command, kinds[fault], phase.occurrence, kForGood};
}

// The bound of a failed job: the longest wait of any worker step, and the
// busy bound again for each time the command is sent once more.
DWORD BoundOf(const Family& family, const Phase& phase) {
    return family.stageBeforeMs + kJobBoundMs + static_cast<DWORD>(phase.resends) * kHidBusyTimeoutMs + kClockSlackMs;
}

TEST_F(FamilyFaults, EveryFamilyEndsEachFaultAsAFailureAndTakesTheUpdateAfterwards) {
    const DWORD realStart = ::GetTickCount();
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.worker);
        printf("%s (%04X)\n", family.worker, family.model);
        for (const Phase& phase : family.phases) {
            for (int f = 0; f < kFaultCount; ++f) {
                const MatrixFault fault = static_cast<MatrixFault>(f);
                if (fault == kWrongCheck && !phase.checkValue) continue;
                SCOPED_TRACE(testing::Message() << phase.name << ", " << kFaultNames[f]);
                AddUnit(static_cast<uint16_t>(family.model));
                machine.Inject(FaultAt(fault, phase));
                const WorkerEnd end = RunWorker(family.model);
                printf("  %-12s %-11s %s%s [%lu s]\n", phase.name, kFaultNames[f], end.finished ? "FINISHED " : "",
                       CStringA(end.english).str().c_str(), end.simulatedMs / 1000);
                const Expected expected =
                    Expect(fault == kDisconnect && phase.afterDisconnect ? phase.afterDisconnect : phase.failure);
                EXPECT_FALSE(end.finished);
                EXPECT_LE(end.simulatedMs, BoundOf(family, phase));
                EXPECT_EQ(expected.text, end.english);
                EXPECT_EQ(expected.warning, end.warning);
                EXPECT_EQ(GetFailedText(3, family.model, UI_LANG_GERMAN) + L". ", end.guide.Left(end.guide.Find(L". ") + 2))
                    << "the page's language";
                EXPECT_EQ(expected.tag, end.guide.Right(expected.tag.GetLength())) << "the same tag";
                EXPECT_TRUE(end.pageIdle);

                // The same unit again, the fault removed, power-cycled where it left the bus.
                machine.ClearFaults();
                PowerCycleIfGone();
                const WorkerEnd again = RunWorker(family.model);
                if (phase.left == Left::Updatable) {
                    EXPECT_TRUE(again.finished) << CStringA(again.english).str();
                    EXPECT_TRUE(BackAfterRestart(family.model));
                } else {
                    EXPECT_EQ(Expect(L"!").text, again.english) << "the application interface is not found";
                    EXPECT_FALSE(BackAfterRestart(family.model));
                }
            }
        }
    }
    printf("matrix: %lu ms\n", ::GetTickCount() - realStart);
}

}  // namespace
