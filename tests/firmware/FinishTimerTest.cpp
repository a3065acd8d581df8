// The finish timer after a worker's successful end and after the DFU
// engine's manifest step: the device looked for every half second, the job
// ended as updated once it is back (the model's closing step run first), and
// given up after three minutes, or after ten while the page asks the user to
// hold a button.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include "FirmwarePageRoad.h"
#include "ImageFixtures.h"
#include "app/MessageBox.h"
#include "app/TextFileWriter.h"
#include "firmware/card/CameraHeadsetImage.h"
#include "link/ModelFamilies.h"
#include "sim/CardCamera.h"
#include "sim/FileBytes.h"
#include "sim/ModelUnits.h"
#include "tests/firmware/workers/JobHandOver.h"
#include "tests/support/FileText.h"

namespace {

constexpr int kTicksOfThreeMinutes = 360;
constexpr int kTicksOfTenMinutes = 1200;

class FinishTimer : public FirmwarePageRoad {
protected:
    // Page 3 for a unit of `model`, its job as a worker leaves it at a
    // successful end: state 9, the finish timer armed. The ticks are then
    // sent by hand.
    CFirmwareJob& WorkerFinished(int model, bool holdButton) {
        ShowPageFor(model, 1, 0);
        CDialogFirmwareUpdate& page = main.m_pageFirmwareUpdate;
        CFirmwareJob& job = page.m_job;
        job.m_bDone = FALSE;
        job.m_nPercent = 98;
        job.m_nState = FW_STATE_RESTARTING;
        job.m_bHoldButton = holdButton;
        job.ClearTexts();
        ::SendMessageW(page.m_hWnd, WM_FIRMWARE_WORKER_DONE, 0, 0);
        page.KillTimer(IDT_FW_FINISH);
        return job;
    }

    void Ticks(int count) {
        for (int i = 0; i < count; ++i) ::SendMessageW(main.m_pageFirmwareUpdate.m_hWnd, WM_TIMER, IDT_FW_FINISH, 0);
    }

    void AddUnit(uint16_t model, const std::wstring& name) {
        sim::UnitOptions options;
        options.model = model;
        sim::AddModelUnit(machine, name, options, L"");
        added.push_back(name);
        if (IsTwoChannelModel(model)) added.push_back(name + L"-2");
    }

    // Page 3 for a headset of `model` the engine updates, its job where the
    // engine's manifest step leaves it: state 9, the headset gone to restart.
    // With `completeReported` the engine then reports its last step, which
    // arms the finish timer; its ticks, as the progress timer's, are sent by
    // hand.
    CFirmwareJob& Manifesting(int model, const std::wstring& name, bool completeReported) {
        ShowPageFor(model, 1, 0);
        CDialogFirmwareUpdate& page = main.m_pageFirmwareUpdate;
        CFirmwareJob& job = page.m_job;
        job.m_bDone = FALSE;
        job.m_nPercent = 90;
        job.ClearTexts();
        main.m_bBusy = TRUE;
        machine.Get(name).Disconnect();
        EngineReports(DFUEngine::state_manifesting);
        if (completeReported) EngineReports(DFUEngine::state_complete);
        return job;
    }

    // An engine callback, handled at once; a timer it arms ticks only by hand.
    void EngineReports(int state) {
        CDialogFirmwareUpdate& page = main.m_pageFirmwareUpdate;
        DFUEngine::Status status;
        status.activity = DFUEngine::activity_manifest;
        status.state = state;
        page.OnDfuEvent(0, status);
        ::SendMessageW(page.m_hWnd, WM_USER_CALLBACK, 0, 0);
        page.KillTimer(IDT_FW_FINISH);
    }

    std::vector<std::wstring> added;
};

struct Case {
    const char* name;
    int model;
    std::function<void(const std::wstring&)> before;  // the machine while the device restarts
    bool holdButton;
    int ticks;
    bool done;
    bool updated;
    const wchar_t* text;  // the job's text when it failed
};

TEST_F(FinishTimer, DecidesByTheDeviceItFindsAndTheBoxOnScreen) {
    auto unit = [this](uint16_t model) { return [this, model](const std::wstring& name) { AddUnit(model, name); }; };
    auto none = [](const std::wstring&) {};
    auto firstUnitOnly = [this](const std::wstring& name) {
        AddUnit(0x2030, name);
        machine.Remove(name + L"-2");
    };
    constexpr wchar_t kCannotGetDevice[] = L"Failed to update firmware. Cannot get device";
    const Case cases[] = {
        {"device back", 0x6042, unit(0x6042), false, 1, true, true, nullptr},
        {"not back, just before three minutes", 0x6042, none, false, kTicksOfThreeMinutes - 1, false, false, nullptr},
        {"not back for three minutes", 0x6042, none, false, kTicksOfThreeMinutes, true, false, kCannotGetDevice},
        {"two-unit device, both units back", 0x2030, unit(0x2030), false, 1, true, true, nullptr},
        {"two-unit device, one unit back", 0x2030, firstUnitOnly, false, kTicksOfThreeMinutes, true, false,
         kCannotGetDevice},
        {"hold box shown, not back just before ten minutes", 0x3030, none, true, kTicksOfTenMinutes - 1, false,
         false, nullptr},
        {"hold box shown, not back for ten minutes", 0x3030, none, true, kTicksOfTenMinutes, true, false,
         kCannotGetDevice},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The simulator finds a device by its first name: every row has its own.
        const std::wstring name = L"unit" + std::to_wstring(++row);
        c.before(name);
        CFirmwareJob& job = WorkerFinished(c.model, c.holdButton);
        if (c.holdButton) {
            // The progress timer puts the hold box up for a unit that waits for its button.
            ::SendMessageW(main.m_pageFirmwareUpdate.m_hWnd, WM_TIMER, IDT_FW_PROGRESS, 0);
            ASSERT_NE(nullptr, job.m_pMessageBox);
            EXPECT_EQ(main.GetHoldButtonInstruction(), ui::Text(job.m_pMessageBox->m_hWnd, IDC_MESSAGE_TEXT));
        }
        Ticks(c.ticks);
        EXPECT_EQ(c.done, !!job.m_bDone);
        EXPECT_EQ(c.updated ? 100 : 98, job.m_nPercent);
        EXPECT_EQ(c.done, main.m_pageFirmwareUpdate.m_nRunningTimer == 0) << "the timer ends with the job";
        if (c.text) {
            EXPECT_EQ(CString(c.text), TakeEnglishText(job));
            EXPECT_EQ(FW_WARNING_FAILED, job.m_nWarning);
        }
        if (c.holdButton && c.done) {
            EXPECT_EQ(nullptr, job.m_pMessageBox) << "the box goes with the job";
        } else if (c.holdButton) {
            // The user holds the button after all: the unit comes back and the update went through.
            AddUnit(static_cast<uint16_t>(c.model), name + L"-back");
            Ticks(1);
            EXPECT_TRUE(job.m_bDone);
            EXPECT_EQ(100, job.m_nPercent);
            EXPECT_EQ(nullptr, job.m_pMessageBox) << "the box goes with the job";
        }
        job.CloseMessageBox();
        job.m_bDone = FALSE;
        for (const std::wstring& device : added) machine.Remove(device);
        added.clear();
    }
}

// A second update in the same run, after a first whose device came back just
// before the bound, is given the whole bound again: the device gone for
// good, the box stays up and the job goes on until the bound has passed.
TEST_F(FinishTimer, EachJobIsGivenTheWholeBound) {
    const struct {
        const char* name;
        int model;
        bool holdButton;
        int bound;
    } cases[] = {
        {"device restarting", 0x6042, false, kTicksOfThreeMinutes},
        {"hold box up", 0x3030, true, kTicksOfTenMinutes},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFirmwareJob* job = nullptr;
        auto startJob = [&] {
            job = &WorkerFinished(c.model, c.holdButton);
            // The progress timer puts the hold box up for a unit that waits for its button.
            if (c.holdButton) ::SendMessageW(main.m_pageFirmwareUpdate.m_hWnd, WM_TIMER, IDT_FW_PROGRESS, 0);
            EXPECT_EQ(c.holdButton, job->m_pMessageBox != nullptr);
        };
        auto endJob = [&] {
            job->CloseMessageBox();
            job->m_bDone = FALSE;
            for (const std::wstring& device : added) machine.Remove(device);
            added.clear();
        };
        startJob();
        Ticks(c.bound - 1);
        AddUnit(static_cast<uint16_t>(c.model), L"first" + std::to_wstring(++row));
        Ticks(1);
        EXPECT_EQ(100, job->m_nPercent) << "the first update went through";
        endJob();

        startJob();
        Ticks(c.bound - 1);
        EXPECT_FALSE(job->m_bDone) << "one tick before the bound";
        EXPECT_EQ(c.holdButton, job->m_pMessageBox != nullptr);
        Ticks(1);
        EXPECT_TRUE(job->m_bDone);
        EXPECT_EQ(CString(L"Failed to update firmware. Cannot get device"), TakeEnglishText(*job));
        EXPECT_EQ(nullptr, job->m_pMessageBox) << "the box goes with the job";
        endJob();
    }
}

// Seconds of the DFU road after the manifest step: each second one progress
// tick, then two finish ticks; the headset back at `backAt` (0: never),
// before that second's progress tick, so that tick looks for it first.
struct DfuCase {
    const char* name;
    int model;
    bool completeReported;  // false: the engine reported the manifest step and then nothing
    int backAt;
    int endsAt;             // the second the job ends
    const wchar_t* text;    // the job's text when it failed
};

TEST_F(FinishTimer, OnTheDfuRoadOnlyTheFinishTimerEndsTheJob) {
    const std::wstring card = fixtures::TempPath(L"finish-card");
    const CString folder = GetProgramFolder() + L"IMG\\";
    const std::vector<uint8_t> cameraPart = fixtures::SectionData(900, 7);
    // 0x6120 asks for both buttons at the manifest step: its bar settles at
    // 98 percent once that box has been up for 30 s and 13 ticks have
    // counted (second 43); the finish timer is then armed and gives up 180 s on.
    const DfuCase cases[] = {
        {"0x3020 back after 30 s, the progress tick first", 0x3020, true, 30, 30, nullptr},
        {"manifest step and then nothing, back after 60 s", 0x6120, false, 60, 60, nullptr},
        {"manifest step and then nothing, never back", 0x6120, false, 0, 222,
         L"Failed to update firmware. Cannot get device"},
    };
    int row = 0;
    for (const DfuCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = L"dfu" + std::to_wstring(++row);
        sim::UnitOptions options;
        options.model = static_cast<uint16_t>(c.model);
        std::filesystem::remove_all(card);
        sim::AddModelUnit(machine, name, options, card);
        const bool camera = c.model == 0x3020;
        if (camera) {
            // The dispatcher's split leaves the camera part in IMG for the finish.
            const std::wstring image = fixtures::TempPath(L"finish-camera.img");
            sim::WriteFileBytes(image, sim::CameraHeadsetImage("Cam", 11, cameraPart));
            CString path = image.c_str();
            ASSERT_TRUE(SplitCameraHeadsetImage(&path));
            ::DeleteFileW(image.c_str());
        }
        CFirmwareJob& job = Manifesting(c.model, name, c.completeReported);
        CDialogFirmwareUpdate& page = main.m_pageFirmwareUpdate;
        int second = 0, highestBefore = 0;
        auto tick = [&](UINT_PTR timer) {
            if (job.m_bDone) return;
            highestBefore = std::max(highestBefore, static_cast<int>(job.m_nPercent));
            ::SendMessageW(page.m_hWnd, WM_TIMER, timer, 0);
            // A finish timer the progress tick armed ticks only by hand.
            page.KillTimer(IDT_FW_FINISH);
        };
        while (!job.m_bDone && ++second <= 400) {
            if (second == c.backAt) machine.Get(name).Reconnect();
            tick(IDT_FW_PROGRESS);
            tick(IDT_FW_FINISH);
            tick(IDT_FW_FINISH);
        }
        EXPECT_EQ(c.endsAt, second);
        EXPECT_EQ(98, highestBefore) << "the bar waits at 98 percent";
        EXPECT_EQ(c.text ? 98 : 100, job.m_nPercent);
        if (c.text) {
            EXPECT_EQ(CString(c.text), TakeEnglishText(job));
            EXPECT_EQ(FW_WARNING_FAILED, job.m_nWarning);
        }
        if (camera) {
            EXPECT_TRUE(ReadWholeFile(card + L"\\tolq7_100.bin") == std::string(cameraPart.begin(), cameraPart.end()))
                << "the camera part on the card";
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(folder + L"__vexil_firmware__.bin"));
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(folder + L"__vexil_dfu_bluetooth__.img"));
        }
        job.CloseMessageBox();
        job.m_bDone = FALSE;
        main.m_bBusy = FALSE;
        for (wchar_t letter = L'R'; letter <= L'Z'; ++letter) machine.HideDrive(letter);
        machine.Remove(name);
    }
    std::filesystem::remove_all(card);
}

// An engine report still queued when the job failed arms the finish timer
// late; the headset found then does not turn the failure into a success.
TEST_F(FinishTimer, AJobThatFailedStaysFailedWhenALateEngineReportFindsTheHeadset) {
    sim::UnitOptions options;
    options.model = 0x6120;
    sim::AddModelUnit(machine, L"late", options, L"");
    CFirmwareJob& job = Manifesting(0x6120, L"late", false);
    machine.Get(L"late").Reconnect();
    const CString failure = L"Failed to update firmware. Cannot get status[26]";
    job.Fail(FW_WARNING_FAILED, [&](int) { return failure; });
    EngineReports(DFUEngine::state_complete);
    Ticks(1);
    EXPECT_EQ(FW_WARNING_FAILED, job.m_nWarning);
    EXPECT_EQ(90, job.m_nPercent);
    EXPECT_EQ(failure, TakeEnglishText(job));
    EXPECT_EQ(0u, main.m_pageFirmwareUpdate.m_nRunningTimer) << "the late timer is stopped";
    job.CloseMessageBox();
    job.m_bDone = FALSE;
    main.m_bBusy = FALSE;
    machine.Remove(L"late");
}

}  // namespace
