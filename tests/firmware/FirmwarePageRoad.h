#pragma once
// Page 3 driven as a user drives it, against a simulated machine: the unit
// recognised, its image chosen, UPDATE pressed, and the job pumped to its end.
#include <windows.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "link/HidDiscovery.h"
#include "link/ModelFamilies.h"
#include "sim/Binding.h"
#include "sim/FileBytes.h"
#include "tests/support/MainWindowFixture.h"

class FirmwarePageRoad : public MainWindowFixture {
protected:
    FirmwarePageRoad() : machine(1000), binding(machine) {}

    // Page 3 for the unit of `model` recognised at major.minor, with its
    // interface open as recognition leaves it (and the second interface,
    // 0x5346, where asked for).
    void ShowPageFor(int model, int major, int minor, bool secondDevice = false) {
        Recognise(model, major, minor);
        main.CloseDeviceHandles();
        main.m_hHidDevice = OpenHidDevice(static_cast<WORD>(model));
        main.m_hHidDevice2 = secondDevice ? OpenHidDevice(0x5346) : nullptr;
        main.ShowFirmwareUpdatePage(TRUE);
        EXPECT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
    }

    // The image written to `path` and chosen on the page, UPDATE pressed;
    // pumps until the page is idle and `ended` holds, and gives the guide it left.
    CString UpdateWith(const std::wstring& path, const std::vector<uint8_t>& image,
                       const std::function<bool(const CFirmwareJob&)>& ended) {
        sim::WriteFileBytes(path, image);
        EXPECT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, path.c_str()));
        main.RefreshPage();
        machine.ClearLog();
        EXPECT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
        const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
        EXPECT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && ended(job); }, 30000))
            << CStringA(main.GetGuideText()).str();
        return main.GetGuideText();
    }

    // The end of a worker that marks its job done, or of an update after
    // which the unit was recognised again.
    bool DoneOrUpdated(const CFirmwareJob& job) {
        return job.m_bDone || main.GetGuideText() == L"Firmware updated successfully";
    }

    // One unit on the machine at a time: the last unit's devices go, and the
    // next unit of `model` is named and its devices listed.
    const std::wstring& NextUnit(uint16_t model) {
        for (const std::wstring& device : devices) machine.Remove(device);
        name = L"unit" + std::to_wstring(++unitCount);
        devices = {name};
        if (IsTwoChannelModel(model)) devices.push_back(name + L"-2");
        return name;
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::wstring name;                  // of the current unit
    std::vector<std::wstring> devices;  // of the current unit
    int unitCount = 0;
};
