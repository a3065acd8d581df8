// The DFU road on page 3 through each fault the simulated engine can give, at
// each of its steps: the job ends, says why, frees the page, and the headset
// can be updated again.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "FirmwarePageRoad.h"
#include "ImageFixtures.h"
#include "app/TextFileWriter.h"
#include "firmware/SettingsArchive.h"
#include "sim/DfuFile.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"
#include "text/TextCatalogue.h"

namespace {

using fixtures::TempPath;

constexpr wchar_t kUpdated[] = L"Firmware updated successfully";
constexpr wchar_t kCannotUpdate[] = L"Failed to update firmware. Cannot update firmware";
constexpr wchar_t kNotBack[] = L"Failed to update firmware. Cannot get device";
constexpr uint16_t kModel = 0x6120;
constexpr uint16_t kVersionKey = 0x02A4;

class DfuRoadFaults : public FirmwarePageRoad {
protected:
    void TearDown() override {
        main.m_nLanguage = UI_LANG_ENGLISH;
        ::DeleteFileW(image.c_str());
        MainWindowFixture::TearDown();
    }

    // Page 3 for the headset as it is on the bus now (in DFU mode after a
    // fault that left it there), with no archive left from an earlier row;
    // the English guide it ends with.
    CString Update(const std::wstring& headset) {
        main.ShowWelcomePage();
        ShowPageFor(kModel, 1, 0);
        main.m_nUsbProductId = machine.Get(headset).UsbProductId();
        ::DeleteFileW(GetSettingsArchivePath(GetProgramFolder(), kModel));
        UpdateWith(image, sim::ChipFirmwareFile("Pavelo120", kModel, 11), [&](const CFirmwareJob&) {
            const CString& guide = main.m_strGuideText[UI_LANG_ENGLISH];
            return guide.Find(L"Failed to ") == 0 || guide == kUpdated;
        });
        return main.m_strGuideText[UI_LANG_ENGLISH];
    }

    std::wstring image = TempPath(L"dfu-road-faults.img");
};

// Phases by the engine's activity: 2 reconfigure (before the first write),
// 4 download, 5 manifest (the restart into the new firmware). Each fault is
// met with the page in German; the update after it in English.
TEST_F(DfuRoadFaults, EveryFaultAtEveryStepEndsAsAFailureAndTheHeadsetIsUpdatedAfterwards) {
    struct Row {
        const char* name;
        unsigned activity;
        sim::FaultKind fault;
        const wchar_t* english;
        CString (*reason)(int language);
        bool powerCycle;  // the fault took the headset off the bus
    };
    const Row rows[] = {
        {"reconfigure silent", 2, sim::FaultKind::Silence, kCannotUpdate, GetCannotUpdateFirmwareText, false},
        {"reconfigure refused", 2, sim::FaultKind::Failure, kCannotUpdate, GetCannotUpdateFirmwareText, false},
        {"reconfigure disconnect", 2, sim::FaultKind::Disconnect, kCannotUpdate, GetCannotUpdateFirmwareText, true},
        {"download silent", 4, sim::FaultKind::Silence, kCannotUpdate, GetCannotUpdateFirmwareText, false},
        {"download refused", 4, sim::FaultKind::Failure, kCannotUpdate, GetCannotUpdateFirmwareText, false},
        {"download disconnect midway", 4, sim::FaultKind::Disconnect, kCannotUpdate, GetCannotUpdateFirmwareText,
         true},
        {"manifest silent", 5, sim::FaultKind::Silence, kNotBack, GetCannotGetDeviceText, false},
        {"manifest refused", 5, sim::FaultKind::Failure, kCannotUpdate, GetCannotUpdateFirmwareText, false},
        {"manifest disconnect", 5, sim::FaultKind::Disconnect, kNotBack, GetCannotGetDeviceText, true},
    };
    int count = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::wstring headset = L"dfu-fault" + std::to_wstring(++count);
        machine.Add(sim::DfuHeadset(headset, kModel, kModel, 10));
        machine.Inject({headset, sim::Channel::DfuStep, row.activity, row.fault});

        main.m_nLanguage = UI_LANG_GERMAN;
        EXPECT_EQ(CString(row.english), Update(headset));
        EXPECT_EQ(GetFailedText(3, kModel, UI_LANG_GERMAN) + L". " + row.reason(UI_LANG_GERMAN), main.GetGuideText());
        EXPECT_FALSE(main.m_bGuideNormal);
        EXPECT_FALSE(main.m_bBusy);
        EXPECT_EQ(0, main.m_pageFirmwareUpdate.m_job.m_nState);
        EXPECT_EQ(3, main.m_nPage);
        EXPECT_EQ(10, machine.Get(headset).Ps(kVersionKey).value()[0]) << "the old firmware stays";

        main.m_nLanguage = UI_LANG_ENGLISH;
        if (row.powerCycle) machine.Get(headset).Reconnect();
        EXPECT_EQ(CString(kUpdated), Update(headset)) << "the same headset, fault gone";
        EXPECT_EQ(11, machine.Get(headset).Ps(kVersionKey).value()[0]);
        machine.Remove(headset);
    }
}

// A headset slow to come back from its restart into the new firmware. The
// engine reports its last step at once; the headset stays away until the
// test brings it back, the page's timers then ticked by hand, each second a
// progress tick and two finish ticks. The bar waits at 98 percent, and the
// update succeeds only once the headset is back.
TEST_F(DfuRoadFaults, ASlowRestartIsWaitedForAt98Percent) {
    struct Row {
        const char* name;
        int backAt;  // seconds after the engine's last step
    };
    const Row rows[] = {{"back after 60 s", 60}, {"back after 170 s", 170}};
    int count = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::wstring headset = L"dfu-slow" + std::to_wstring(++count);
        sim::DeviceSetup setup = sim::DfuHeadset(headset, kModel, kModel, 10);
        setup.restartMs = 0;
        machine.Add(setup);
        main.ShowWelcomePage();
        ShowPageFor(kModel, 1, 0);
        ::DeleteFileW(GetSettingsArchivePath(GetProgramFolder(), kModel));
        machine.WatchLog([&](const sim::LogEntry& entry) {
            if (entry.kind == sim::LogKind::DfuStep && entry.code == DFUEngine::activity_manifest && entry.ok)
                machine.Get(headset).Disconnect();
        });
        sim::WriteFileBytes(image, sim::ChipFirmwareFile("Pavelo120", kModel, 11));
        ASSERT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, image.c_str()));
        main.RefreshPage();
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
        CDialogFirmwareUpdate& page = main.m_pageFirmwareUpdate;
        const CFirmwareJob& job = page.m_job;
        ASSERT_TRUE(ui::PumpUntil([&] { return page.m_nRunningTimer != 0 || job.m_bDone; }, 30000));
        page.KillTimer(IDT_FW_PROGRESS);
        page.KillTimer(IDT_FW_FINISH);
        machine.WatchLog(nullptr);

        int second = 0, highestBefore = 0;
        auto tick = [&](UINT_PTR timer) {
            if (job.m_bDone) return;
            highestBefore = std::max(highestBefore, main.m_nProgress);
            ::SendMessageW(page.m_hWnd, WM_TIMER, timer, 0);
            page.KillTimer(IDT_FW_FINISH);
        };
        sim::Device& device = machine.Get(headset);
        while (!job.m_bDone && ++second <= 400) {
            if (second == row.backAt) {
                device.SetFirmwareMode(false);
                device.SetDfuConnectable(true);
                device.Reconnect();
            }
            tick(IDT_FW_PROGRESS);
            tick(IDT_FW_FINISH);
            tick(IDT_FW_FINISH);
        }
        EXPECT_EQ(row.backAt, second) << "updated once it is back";
        EXPECT_EQ(98, highestBefore) << "the bar waits at 98 percent";
        // The progress timer reports the end; the headset is recognised again.
        ::SendMessageW(page.m_hWnd, WM_TIMER, IDT_FW_PROGRESS, 0);
        EXPECT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3 && !main.m_bBusy; }, 30000));
        EXPECT_EQ(CString(kUpdated), main.GetGuideText());
        EXPECT_TRUE(main.m_bGuideNormal);
        EXPECT_EQ(11, device.Ps(kVersionKey).value()[0]);
        EXPECT_EQ(1, main.m_deviceRecord.m_nVersionMinor) << "recognised again at the new version";
        machine.Remove(headset);
    }
}

}  // namespace
