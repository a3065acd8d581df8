// The bootloader families' workers started from page 3 against simulated
// units: what the user reads when a step fails, whether it is a warning, and
// what reached the device.
#include <gtest/gtest.h>
#include "tests/firmware/ImageFixtures.h"
#include <optional>
#include "app/TextFileWriter.h"
#include "firmware/SettingsArchive.h"
#include "link/HidDiscovery.h"
#include "sim/Binding.h"
#include "sim/FileBytes.h"
#include "sim/HidBootloader.h"
#include "sim/ModelUnits.h"
#include "sim/TwoInterfaceLoader.h"
#include "sim/UpdateLoaders.h"
#include "tests/support/MainWindowFixture.h"

namespace {

using fixtures::TempPath;

// Callback for EnumThreadWindows: a hidden window, or one without an IDC_MESSAGE_TEXT child,
// returns TRUE so enumeration goes on; the first visible match is written through the pointer
// passed as `result`, and FALSE stops the enumeration there.
BOOL CALLBACK TakeShownMessageBox(HWND window, LPARAM result) {
    if (!::IsWindowVisible(window) || !::GetDlgItem(window, IDC_MESSAGE_TEXT)) return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
}

// The program's own message box, when one is on screen.
HWND ShownMessageBox() {
    // Stays nullptr when no window of the calling thread matches, so callers can poll this until a
    // box appears; boxes owned by other threads are never found.
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), TakeShownMessageBox, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Each test runs the update page of the fixture's main window against one simulated unit named
// "unit"; `binding` is built from `machine` and relies on `machine` being declared first.
class WorkerRoad : public MainWindowFixture {
protected:
    WorkerRoad() : machine(1000), binding(machine) {}

    // Removes the image file that PressUpdate may have written before the window fixture tears
    // down.
    void TearDown() override {
        ::DeleteFileW(image.c_str());
        MainWindowFixture::TearDown();
    }

    void AddUnit(uint16_t model) {
        sim::UnitOptions options;
        options.model = model;
        sim::AddModelUnit(machine, L"unit", options, L"");
    }

    // Page 3 for the unit recognised at 1.`minor`, the loader's image chosen, UPDATE pressed.
    void PressUpdate(int model, int minor = 0) {
        // Order matters: the page is shown only after recognition and the handle are in place, and
        // the path is typed only once the page is no longer busy; RefreshPage lets the page take
        // up the typed path before UPDATE is clicked. An ASSERT failing here ends only this
        // helper, not the calling test.
        Recognise(model, 1, minor);
        main.m_hHidDevice = OpenHidDevice(static_cast<WORD>(model));  // as recognition leaves it
        main.ShowFirmwareUpdatePage(TRUE);
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
        sim::WriteFileBytes(image, sim::UpdateLoaderImage(static_cast<uint16_t>(model)));
        ASSERT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, image.c_str()));
        main.RefreshPage();
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
    }

    // Pumps until the job is reported as failed; the guide it left.
    CString Failure() {
        const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
        // A failed job is taken to be one that has left the busy state at state 0 with a
        // non-negative percent; on timeout the expectation prints the guide, and the current guide
        // is returned anyway.
        EXPECT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && job.m_nState == 0 && job.m_nPercent >= 0; }, 20000))
            << CStringA(main.GetGuideText()).str();
        return main.GetGuideText();
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::wstring image = TempPath(L"worker-test.img");
};

// `fault` empty means the case runs without an injected fault; `warning` is compared against the
// page's guide not being normal.
struct Case {
    const char* name;
    std::optional<sim::Fault> fault;
    const wchar_t* guide;
    bool warning;
};

TEST_F(WorkerRoad, BootloaderFailuresReadAlikeAndOnlyALostDeviceWarns) {
    const wchar_t kFailed[] = L"Failed to update firmware. Cannot get status";
    using sim::FaultKind;
    const Case cases[] = {
        {"no device to open", std::nullopt, kFailed, true},
        {"begin refused twice", sim::Fault{L"unit", sim::Channel::HidCommand, 0x05, FaultKind::Failure, 1, 2}, kFailed,
         false},
        {"restart refused", sim::Fault{L"unit", sim::Channel::HidCommand, 0x08, FaultKind::Failure}, kFailed, true},
        {"confirm refused", sim::Fault{L"unit", sim::Channel::HidCommand, 0x0A, FaultKind::Failure}, kFailed, false},
    };
    AddUnit(0x6042);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts clean: faults cleared, a disconnect from an earlier case undone, and a
        // fresh bootloader installed before this case's fault goes in.
        machine.ClearFaults();
        machine.Get(L"unit").Reconnect();
        auto record = sim::InstallHidBootloader(machine.Get(L"unit"), {8000, {1, 1, 0, 0}});
        if (c.fault) machine.Inject(*c.fault);
        else machine.Get(L"unit").Disconnect();
        PressUpdate(0x6042);
        EXPECT_EQ(CString(c.guide), Failure());
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        // A zero handle count shows the worker closes the handle taken at PressUpdate on each
        // failure path as well.
        EXPECT_EQ(0u, machine.Held().handles) << "the worker's handle is closed at the failure too";
    }
}

TEST_F(WorkerRoad, TwoInterfaceFamilyChecksItsLoaderThenTagsEachFailingStep) {
    using sim::FaultKind;
    const wchar_t kOther[] = L"Failed to update firmware. Not the recognized device";
    struct Row {
        Case c;
        int recognisedMinor;
        bool oneInterface;
        bool sectionsSent;
    } rows[] = {
        {{"the loader reports another version", std::nullopt, kOther, true}, 3, false, false},
        {{"gone after the loader request",
          sim::Fault{L"unit", sim::Channel::HidCommand, 0x0E, FaultKind::Disconnect}, kOther, true},
         0, false, false},
        {{"one interface only", std::nullopt, L"Failed to update firmware. Cannot get status", true}, 0, true, false},
        {{"end refused", sim::Fault{L"unit", sim::Channel::HidCommand, 0x07, FaultKind::Failure},
          L"Failed to update firmware. Cannot get status[9][2]", false},
         0, false, false},
        {{"run refused", sim::Fault{L"unit", sim::Channel::HidCommand, 0x08, FaultKind::Failure},
          L"Failed to update firmware. Cannot get status[9][3]", true},
         0, false, true},
    };
    AddUnit(0x6036);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.c.name);
        machine.ClearFaults();
        sim::Device& unit = machine.Get(L"unit");
        unit.Reconnect();
        // The same product ID on one or on two HID interfaces; the single-interface row fails with
        // the plain status text.
        unit.SetHidInterfaces(row.oneInterface ? std::vector<sim::HidInterfaceSetup>{{0x6036}}
                                               : std::vector<sim::HidInterfaceSetup>{{0x6036}, {0x6036}});
        auto record = sim::InstallTwoInterfaceLoader(unit, 0x6036, {2, 20000, {1, 1, 0, 0}});
        if (row.c.fault) machine.Inject(*row.c.fault);
        // Cleared just before the update so HidRequests holds only this case's requests, and
        // front() is the first one the worker sent; byte 1 of a request is its command.
        machine.ClearLog();
        PressUpdate(0x6036, row.recognisedMinor);
        EXPECT_EQ(CString(row.c.guide), Failure());
        EXPECT_EQ(row.c.warning, !main.m_bGuideNormal);
        const std::vector<std::vector<uint8_t>> requests = machine.HidRequests(L"unit");
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(0x0E, requests.front()[1]) << "the unit is asked into its loader first";
        // Sections reach the device only in the row where the failure comes after them, at the run
        // step.
        EXPECT_EQ(row.sectionsSent, !record->Received(1, 1).empty());
    }
}

// The settings archive cannot be written: the job holds in state 11 behind
// the user's OK however long that takes, then goes on to the end.
TEST_F(WorkerRoad, AFailedArchiveHoldsTheUpdateUntilTheUserConfirms) {
    AddUnit(0x6042);
    sim::InstallUpdateLoader(machine.Get(L"unit"), 0x6042, {1, 1, 0, 0});
    const CString archive = GetSettingsArchivePath(GetProgramFolder(), 0x6042);
    ::DeleteFileW(archive);
    // A folder under the archive's own path makes writing the settings archive fail.
    ASSERT_TRUE(::CreateDirectoryW(archive, nullptr)) << "a folder in the archive's place";
    PressUpdate(0x6042);

    const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
    HWND box = nullptr;
    // The lambda both checks the state and captures the box, so `box` is non-null once this
    // passes.
    ASSERT_TRUE(ui::PumpUntil([&] { return job.m_nState == FW_STATE_BACKUP_FAILED && (box = ShownMessageBox()); }));
    EXPECT_EQ(main.GetBackupFailedMessage(), ui::Text(box, IDC_MESSAGE_TEXT));
    EXPECT_EQ(L"On updating firmware. about to make backup firmware", main.GetGuideText());
    const DWORD since = machine.Now();
    // One simulated minute with the box still open; neither the state nor the device may move in
    // that time.
    ui::PumpUntil([&] { return machine.Now() - since > 60000; });
    EXPECT_EQ(FW_STATE_BACKUP_FAILED, job.m_nState) << "still waiting a simulated minute later";
    EXPECT_TRUE(machine.HidRequests(L"unit").empty());

    ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK)));
    // Success is recognised on page 3 with the new minor version 1 that the installed loader
    // reports.
    EXPECT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3 && !main.m_bBusy && main.m_deviceRecord.m_nVersionMinor == 1; },
                              20000))
        << CStringA(main.GetGuideText()).str();
    EXPECT_EQ(L"Firmware updated successfully", main.GetGuideText());
    ::RemoveDirectoryW(archive);
}

}  // namespace
