// Every worker family through the same faults: each family's worker runs
// against its simulated loader, on a clock that moves only by the waits the
// program and the devices ask for, and without driving the window, once per
// fault and phase. Each run must end within its family's bound as a failure
// the page reports (never a success), the page must leave its busy state,
// and the same unit, the fault removed, must take the update afterwards and
// come back at its new version.
#include <gtest/gtest.h>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>
#include "tests/firmware/ImageFixtures.h"
#include "JobHandOver.h"
#include "firmware/FirmwareRoutes.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "link/HidItems.h"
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

// What a cell may take beyond its bound: the busy reports and the
// exchanges between the waits.
constexpr DWORD kSlackMs = 1000;
// An exchange answered busy gives up after 120 s; one on the 62-byte form
// that waits for its reply by the table of reply lengths gathers it for
// 10,000 one-millisecond polls.
constexpr DWORD kBusyExchangeMs = kHidBusyTimeoutMs;
constexpr DWORD kTableReplyMs = 10000;
// How long a unit takes at most to come back from the restart after an update.
constexpr DWORD kRestartBoundMs = 60000;
constexpr WORD kRadioUnit = 0x5346;
constexpr uint8_t kCmdAfterSerialFlash = 0x34;

struct WorkerEnd {
    bool finished = false;  // the conversation completed: the finish timer's turn
    CString guide;          // the failure as the page shows it, in the page's language
    CString english;
    bool warning = false;
    bool pageIdle = false;
    DWORD simulatedMs = 0;  // from the worker's start, or from the first request of `timedFrom`
};

class FamilyFaults : public MainWindowFixture {
protected:
    FamilyFaults() : machine(1000, sim::Clock::Waits), binding(machine) {}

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
    // language German; a failure is then shown by one tick of the progress
    // timer. Its time runs from the first request of command `timedFrom`
    // (0: from the worker's start).
    WorkerEnd RunWorker(int model, uint8_t timedFrom = 0) {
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
        std::optional<DWORD> start;
        if (!timedFrom) start = machine.Now();
        machine.WatchLog([&](const sim::LogEntry& entry) {
            if (!start && entry.kind == sim::LogKind::Hid && entry.request.size() > 1 && entry.request[1] == timedFrom)
                start = machine.Now();
        });
        HANDLE thread = ::CreateThread(nullptr, 0, route->worker, &page, 0, nullptr);
        EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(thread, 60000));
        ::CloseHandle(thread);
        machine.WatchLog(nullptr);
        EXPECT_TRUE(start) << "the clock's first request was sent";
        end.simulatedMs = machine.Now() - start.value_or(machine.Now());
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

    // The version ("major.minor") the unit's application interface reports
    // once it is back within the bound of a restart; empty when it is not.
    CString VersionAfterRestart(int model) {
        const DWORD since = machine.Now();
        while (machine.Now() - since < kRestartBoundMs) {
            HANDLE handle = OpenHidDevice(static_cast<WORD>(model));
            if (handle) {
                CString version = ReportedVersion(&handle, UsesShortReports(model));
                ::CloseHandle(handle);
                return version;
            }
            machine.Sleep(500);
        }
        return CString();
    }

    // The version as recognition asks for it, in the unit's report form.
    static CString ReportedVersion(HANDLE* handle, bool shortReports) {
        BYTE request[kHidRequestLength] = {0x01, kHidCommandVersion};
        BYTE reply[kHidRequestLength] = {};
        const BYTE* data = reply + 3;
        bool answered;
        if (shortReports) {
            request[1] = 0;
            request[2] = kHidCommandVersion;
            answered = HidRequestByTable(handle, request, reply);
            data = reply + 4;
        } else {
            answered = HidTransact(handle, request, reply);
        }
        CString version;
        if (answered) version.Format(L"%d.%d", data[0], data[1]);
        return version;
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

// A family's bound: the longest wait of one failing exchange, from the
// program's own bounds, once more for each resend of the faulted command,
// and the pauses its conversation makes on purpose before its last faulted
// step (a loader or a unit given time to show, buttons held).
struct Family {
    const char* worker;
    int model;
    DWORD exchangeMs;
    DWORD pausesMs;
    std::vector<Phase> phases;
    // The serial stage of the two-processor unit runs a real program, whose
    // real time no simulated clock keeps out: its cells are timed from the
    // first request of the Bluetooth stage.
    uint8_t timedFrom = 0;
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
    {"CompactImageUpdateWorker", 0x4210, kBusyExchangeMs, 0,
     {{"first write", 0x05, 1, L""}, {"mid-transfer", 0x06, 3, L""}, {"end", 0x07, 2, L""}, {"restart", 0x08, 2, L""}}},
    {"HidPairPartUpdateWorker", 0x4310, kBusyExchangeMs, 0,
     {{"first write", 0x05, 1, L""}, {"mid-transfer", 0x06, 3, L""}, {"end", 0x07, 2, L""}, {"restart", 0x08, 2, L""}}},
    // The serial stage runs the flash-loader program; its faults are the
    // two-processor tests'. Here the Bluetooth stage, to both loader interfaces.
    {"TwoProcessorUpdateWorker", 0x5345, kBusyExchangeMs, 2000,
     {{"first write", 0x05, 1, L"![29]"},
      {"mid-transfer", 0x06, 3, L"[31]", L"[30]"},
      {"end", 0x07, 1, L"[32]"},
      {"restart", 0x08, 1, L"[33]"}},
     kCmdAfterSerialFlash},
    {"HidLoaderUpdateWorker", 0x3110, kBusyExchangeMs, 18000,
     {{"first write", 0x50, 1, L"![6]"},
      {"mid-transfer", 0x06, 9, L"[10][2]", L"[9][2]"},
      {"verify", 0x5B, 1, L"[10][3]", L"[9][2]", false, 5},
      {"restart", 0x08, 2, L"![4]"}}},
    {"HidLoaderUpdateWorker, loader record 1", 0x3500, kBusyExchangeMs, 18000,
     {{"first write", 0x50, 1, L"![6]"},
      {"mid-transfer", 0x06, 8, L"[10][2]", L"[9][2]"},
      {"verify", 0x5B, 1, L"[10][3]", L"[9][2]", false, 5},
      {"restart", 0x08, 2, L"![4]"}}},
    {"HidPartUpdateWorker, state poll", 0x3030, kBusyExchangeMs, 3000,
     {{"first write", 0x05, 1, L" [e]"},
      {"mid-transfer", 0x06, 3, L" [h] ", L" [w]"},
      {"end", 0x07, 2, L" [v]"},
      // Failed polls end the wait 120 s after the first of them began.
      {"state poll", 0x0D, 1, L"! [s]"},
      {"restart", 0x08, 1, L"!"}}},
    {"HidPartUpdateWorker, direct end", 0x3310, kBusyExchangeMs, 0,
     {{"first write", 0x05, 1, L" [e]"},
      {"mid-transfer", 0x06, 3, L" [h] ", L" [w]"},
      {"end", 0x07, 2, L" [v]"},
      {"restart", 0x08, 1, L"! [r]"}}},
    {"UpdateWorker3052", 0x3052, kBusyExchangeMs, 3000,
     {{"first write", 0x05, 1, L"[0][qb]", nullptr, false, 1},
      {"mid-transfer", 0x06, 2, L"[2][qb]", L"[1][qb]"},
      {"end", 0x07, 1, L"[3][qb]"},
      {"restart", 0x08, 1, L"![4][qb]"}}},
    {"UpdateWorker3052, button holds", 0x4D06, kBusyExchangeMs, 6000,
     {{"first write", 0x05, 1, L"[0][qb]", nullptr, false, 1},
      {"mid-transfer", 0x06, 2, L"[2][qb]", L"[1][qb]"},
      {"end", 0x07, 1, L"[3][qb]"},
      {"restart", 0x08, 1, L"![4][qb]"}}},
    {"UpdateWorker6042", 0x6042, kBusyExchangeMs, 10000,
     {{"first write", 0x05, 1, L"", nullptr, false, 1},
      {"mid-transfer", 0x06, 2, L""},
      {"end", 0x07, 2, L""},
      {"restart", 0x08, 2, L"!"}}},
    {"UpdateWorker6500", 0x6510, kBusyExchangeMs, 7000,
     {{"first write", 0x0F, 1, L"![6][qm]"},
      {"mid-transfer", 0x06, 3, L"[10][1][qm]", L"[9][1][qm]"},
      {"end", 0x07, 2, L"[3][qm]"},
      {"restart", 0x08, 2, L"![4][qm]"}}},
    {"UpdateWorker5630", 0x5630, kBusyExchangeMs, 20000,
     {{"first write", 0x0F, 1, L"![6][qm]"},
      {"mid-transfer", 0x06, 4, L"[2][qb]", L"[1][qb]"},
      {"verify", 0x5B, 1, L"[1][ai][2]_Verify All Fail", nullptr, true, 0, Left::InLoader},
      {"restart", 0x08, 3, L"![4][qb]"}}},
    {"UpdateWorker5552", 0x5553, kBusyExchangeMs, 10000,
     {{"first write", 0x0F, 1, L"![6][qm]"},
      {"mid-transfer", 0x06, 3, L"[1][ai][1]", nullptr, false, 0, Left::InLoader},
      {"verify", 0x5B, 1, L"[1][ai][1]_Verify All Fail", nullptr, true, 0, Left::InLoader},
      {"restart", 0x08, 2, L"![4][qb]"}}},
    {"UpdateWorker6A01", 0x6A01, kBusyExchangeMs, 1000,
     {{"first write", 0x05, 1, L"[0][j5w][3]"},
      {"mid-transfer", 0x06, 2, L"[2][j5w][3]", L"[1][j5w][3]"},
      {"verify", 0x5B, 1, L"[verify][J5W][3]_Verify All Fail", nullptr, true},
      {"restart", 0x08, 1, L"![run loader][J5W][3]"}}},
    {"UpdateWorker6801", 0x6801, kTableReplyMs, 1000,
     {{"first write", 0x05, 1, L"[0][ai][3]"},
      {"mid-transfer", 0x06, 2, L"[1][ai][3]"},
      {"verify", 0x5B, 1, L"[1][ai][3]_Verify All Fail", nullptr, true},
      {"restart", 0x08, 1, L"![4][ai][3]"}}},
    {"UpdateWorker3132", 0x3132, kBusyExchangeMs, 18000,
     {{"first write", 0x50, 1, L"![6][Jq]"},
      {"mid-transfer", 0x06, 6, L"[10][2][Jq]", L"[9][2][Jq]"},
      {"verify", 0x5B, 1, L"[10][3][Jq]", L"[9][2][Jq]", false, 5},
      {"restart", 0x08, 2, L"![4][Jq]"}}},
    {"UpdateWorker3210", 0x3212, kBusyExchangeMs, 6000,
     {{"first write", 0x05, 1, L"[0][ai][2]"},
      {"mid-transfer", 0x06, 5, L"[2][Jq]", L"[1][Jq]"},
      {"verify", 0x5B, 1, L"[1][ai][2]_Verify All Fail", nullptr, true},
      {"restart", 0x08, 2, L"![4][Jq]"}}},
    {"UpdateWorker5410", 0x6036, kBusyExchangeMs, 1500,
     {{"first write", 0x05, 1, L""},
      {"mid-transfer", 0x06, 3, L"[9][1]", L"[9][0]"},
      {"end", 0x07, 2, L"[9][2]"},
      {"state poll", 0x0D, 1, L"![9][4]"},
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

DWORD BoundOf(const Family& family, const Phase& phase) {
    return family.exchangeMs * static_cast<DWORD>(1 + phase.resends) + family.pausesMs + kSlackMs;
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
                const WorkerEnd end = RunWorker(family.model, family.timedFrom);
                printf("  %-12s %-11s %s%s [%lu ms]\n", phase.name, kFaultNames[f], end.finished ? "FINISHED " : "",
                       CStringA(end.english).str().c_str(), end.simulatedMs);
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
                    EXPECT_EQ(L"1.1", VersionAfterRestart(family.model)) << "back at the new version";
                } else {
                    EXPECT_EQ(Expect(L"!").text, again.english) << "the application interface is not found";
                    EXPECT_TRUE(again.warning);
                    EXPECT_EQ(L"", VersionAfterRestart(family.model)) << "not back";
                }
            }
        }
    }
    printf("matrix: %lu ms\n", ::GetTickCount() - realStart);
}

}  // namespace
