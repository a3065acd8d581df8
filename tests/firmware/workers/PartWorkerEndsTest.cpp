// How the HID part workers end their update: the voice-prompt language and
// the button the unit waits for while it restarts, the update ends each
// device gets by the kinds of its parts, and the pause before the finish
// timer looks for the unit.
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "tests/firmware/FirmwarePageRoad.h"
#include "tests/firmware/ImageFixtures.h"
#include "app/MessageBox.h"
#include "link/ModelFamilies.h"
#include "sim/FirmwareImageFile.h"
#include "sim/ModelUnits.h"
#include "sim/PartReceiver.h"

namespace {

using fixtures::SectionData;
using fixtures::TempPath;

constexpr wchar_t kUpdated[] = L"Firmware updated successfully";
constexpr wchar_t kCannotGetStatus[] = L"Failed to update firmware. Cannot get status";
// The device's number of the German voice prompts.
constexpr uint16_t kGerman = 4;

// The simulated time at which the page took the worker's word that its
// conversation is over (0: not yet); the page then arms its finish timer.
const sim::Simulator* g_clock = nullptr;
DWORD g_workerDoneAt = 0;

LRESULT CALLBACK NoteWorkerDone(int code, WPARAM removed, LPARAM message) {
    const MSG* msg = reinterpret_cast<const MSG*>(message);
    if (code == HC_ACTION && removed == PM_REMOVE && msg->message == WM_FIRMWARE_WORKER_DONE && !g_workerDoneAt)
        g_workerDoneAt = g_clock->Now();
    return ::CallNextHookEx(nullptr, code, removed, message);
}

class PartWorkerEnds : public FirmwarePageRoad {
protected:
    void TearDown() override {
        ::DeleteFileW(image.c_str());
        MainWindowFixture::TearDown();
    }

    // A unit of `model` at 1.0 whose devices are away `restartMs` after their update end.
    void AddUnit(uint16_t model, DWORD restartMs) {
        NextUnit(model);
        sim::UnitOptions options;
        options.model = model;
        sim::AddModelUnit(machine, name, options, L"");
        sim::InstallPartReceiver(machine.Get(name), {0, restartMs, {1, 1, 0, 0}});
        if (IsTwoChannelModel(model)) sim::InstallPartReceiver(machine.Get(name + L"-2"), {0, restartMs / 2, {1, 1, 0, 0}});
    }

    // Page 3 for the unit, the image chosen, UPDATE pressed; `watch` sees the
    // job at each pump until the job ends. The guide it left.
    CString Update(int model, const std::vector<uint8_t>& bytes,
                   const std::function<void(const CFirmwareJob&)>& watch = [](const CFirmwareJob&) {}) {
        ShowPageFor(model, 1, 0, IsTwoChannelModel(model));
        sim::WriteFileBytes(image, bytes);
        EXPECT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, image.c_str()));
        main.RefreshPage();
        machine.ClearLog();
        // The guide of the last row's job says what this one will say.
        for (int language = 0; language < UI_LANG_COUNT; ++language) main.SetGuideText(CString(), language);
        EXPECT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
        // Unlike the page road's update, `watch` sees the job while the page is still busy.
        const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
        EXPECT_TRUE(ui::PumpUntil(
            [&] {
                watch(job);
                return !main.m_bBusy && DoneOrUpdated(job);
            },
            30000))
            << CStringA(main.GetGuideText()).str();
        return main.GetGuideText();
    }

    // The commands the device received until recognition asked it for its
    // version again, item reads left out.
    std::string Commands(const std::wstring& device) const {
        std::string commands;
        char hex[4];
        for (const std::vector<uint8_t>& request : machine.HidRequests(device)) {
            if (request.size() < 2 || request[1] == 0x03) continue;
            if (request[1] == 0x01) break;
            snprintf(hex, sizeof hex, "%02X ", request[1]);
            commands += hex;
        }
        return commands;
    }

    static std::vector<uint8_t> Image(int model, std::vector<sim::ImageSection> sections) {
        sim::ImageSetup setup;
        setup.modelCode = model;
        setup.compact = model == 0x4210;
        setup.sections = std::move(sections);
        return sim::MakeFirmwareImage(setup);
    }

    std::wstring image = TempPath(L"part-ends.img");
};

// While a state-poll unit restarts (state 9) the page keeps asking for its
// button, however long that takes; 0x3310 and 0x3330 have the chosen
// voice-prompt language in the low five bits of configuration byte 12.
TEST_F(PartWorkerEnds, RestartingUnitsWaitForTheirButtonOrTakeTheirLanguage) {
    struct Case {
        const char* name;
        uint16_t model;
        DWORD restartMs;
        bool holdInRestart;
        uint16_t languageWord;  // item 4's word 3 after the update
    };
    const Case cases[] = {
        // Away for ten minutes: longer than the finish timer's bound without the hold box.
        {"state poll", 0x3030, 600000, true, 0x44FF},
        {"0x3310, German", 0x3310, 20000, false, static_cast<uint16_t>(0x44E0 | kGerman)},
        {"0x3330, German", 0x3330, 20000, false, static_cast<uint16_t>(0x44E0 | kGerman)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddUnit(c.model, c.restartMs);
        machine.Get(name).SetItem(4, {0x1111, 0x2222, 0x3333, 0x44FF});
        main.m_strFirmwareLanguage = L"German";
        bool holdInRestart = false;
        CString box;
        const CString guide = Update(c.model, Image(c.model, {{0, 0, SectionData(1500, 1)}}), [&](const CFirmwareJob& job) {
            if (job.m_nState != FW_STATE_RESTARTING || job.m_bDone || !job.m_bHoldButton) return;
            holdInRestart = true;
            if (job.m_pMessageBox) box = ui::Text(job.m_pMessageBox->m_hWnd, IDC_MESSAGE_TEXT);
        });
        EXPECT_EQ(CString(kUpdated), guide);
        EXPECT_EQ(c.holdInRestart, holdInRestart);
        EXPECT_EQ(c.holdInRestart ? main.GetHoldButtonInstruction() : CString(), box);
        const std::vector<uint16_t> item = *machine.Get(name).Item(4);
        ASSERT_EQ(4u, item.size());
        EXPECT_EQ(c.languageWord, item[3]) << "only the low five bits change";
    }
}

// A unit of two devices sends the update end only to a device that received
// a part of its own kind; with no parts it sends nothing and still finishes.
TEST_F(PartWorkerEnds, PairWorkerEndsOnlyWhatItsPartsCallFor) {
    struct Case {
        const char* name;
        std::vector<sim::ImageSection> sections;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"parts of kind 2 only", {{2, 0, SectionData(40, 1)}, {2, 1, SectionData(30, 2)}}, "05 06 07 05 06 07 ", ""},
        {"no parts", {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddUnit(0x2030, 20000);
        EXPECT_EQ(CString(kUpdated), Update(0x2030, Image(0x4310, c.sections)));
        EXPECT_EQ(c.first, Commands(name)) << "no update end";
        EXPECT_EQ(c.second, Commands(name + L"-2"));
    }
}

// The compact image's worker: a refusal on the first device ends the job
// there, without a warning, and the second device gets nothing more; a good transfer
// shows state 9 for five seconds before the finish timer looks for the unit.
TEST_F(PartWorkerEnds, CompactWorkerFailsOnItsFirstDeviceAndPausesBeforeTheFinishTimer) {
    struct Case {
        const char* name;
        std::optional<sim::Fault> fault;
        const wchar_t* guide;
        const char* first;
        const char* second;
    };
    auto refuse = [](uint8_t command) { return sim::Fault{L"", sim::Channel::HidCommand, command, sim::FaultKind::Failure}; };
    const Case cases[] = {
        {"update end refused", refuse(0x08), kCannotGetStatus, "05 06 07 05 06 07 08 ", "05 06 07 "},
        {"first part refused", refuse(0x05), kCannotGetStatus, "05 ", ""},
        {"good transfer", std::nullopt, kUpdated, "05 06 07 05 06 07 08 ", "05 06 07 08 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddUnit(0x4210, 100000);
        machine.ClearFaults();
        if (c.fault) machine.Inject(*c.fault);
        DWORD lastEnd = 0;
        machine.WatchLog([&](const sim::LogEntry& entry) {
            if (entry.kind == sim::LogKind::Hid && entry.request.size() > 1 && entry.request[1] == 0x08)
                lastEnd = machine.Now();
        });
        g_clock = &machine;
        g_workerDoneAt = 0;
        const HHOOK hook = ::SetWindowsHookExW(WH_GETMESSAGE, NoteWorkerDone, nullptr, ::GetCurrentThreadId());
        const CString guide = Update(0x4210, Image(0x4210, {{0, 0, SectionData(60, 1)}, {2, 1, SectionData(50, 2)},
                                                            {1, 2, SectionData(40, 3)}}));
        ::UnhookWindowsHookEx(hook);
        machine.WatchLog({});
        EXPECT_EQ(CString(c.guide), guide);
        EXPECT_TRUE(main.m_bGuideNormal) << "no failure of this worker is a warning";
        EXPECT_EQ(c.first, Commands(name));
        EXPECT_EQ(c.second, Commands(name + L"-2")) << "nothing after the failure";
        if (c.fault) {
            EXPECT_EQ(0u, g_workerDoneAt) << "no finish timer after a failure";
            continue;
        }
        ASSERT_NE(0u, g_workerDoneAt);
        EXPECT_GE(g_workerDoneAt - lastEnd, 5000u) << "state 9 held five seconds after the last update end";
    }
}

}  // namespace
