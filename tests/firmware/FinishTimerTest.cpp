// The finish timer after a worker's successful end: the device looked for
// every half second, the job ended as updated once it is back, and given up
// after three minutes, except while the page asks the user to hold a button.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include "FirmwarePageRoad.h"
#include "app/MessageBox.h"
#include "link/ModelFamilies.h"
#include "sim/ModelUnits.h"
#include "tests/firmware/workers/JobHandOver.h"

namespace {

constexpr int kTicksOfThreeMinutes = 360;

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
        {"hold box shown, not back for ten minutes", 0x3030, none, true, 4 * kTicksOfThreeMinutes, false, false,
         nullptr},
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
        if (c.holdButton) {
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

}  // namespace
