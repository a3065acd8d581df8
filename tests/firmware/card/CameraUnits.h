#pragma once
// One simulated camera at a time for the card tests, and a camera phase run
// as the worker runs it.
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include "app/UpdaterDlg.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "link/HidDiscovery.h"
#include "platform/Win32.h"
#include "sim/FileBytes.h"
#include "sim/ModelUnits.h"
#include "tests/firmware/workers/JobHandOver.h"

// Replaces the last camera (`unit`, none when empty) by a fresh one of the
// model, named after the running count `units`: no removable drive shown,
// the card's and the reader's folders emptied. Gives the new unit.
inline sim::Device& ReplaceCamera(sim::Simulator& machine, uint16_t model, std::wstring& unit, int& units,
                                  const std::wstring& card, const std::wstring& reader) {
    if (!unit.empty()) machine.Remove(unit);
    for (wchar_t letter = L'R'; letter <= L'Z'; ++letter) machine.HideDrive(letter);
    std::filesystem::remove_all(card);
    std::filesystem::remove_all(reader);
    unit = L"camera" + std::to_wstring(++units);
    sim::UnitOptions options;
    options.model = model;
    sim::AddModelUnit(machine, unit, options, L"");
    return machine.Get(unit);
}

// Runs `phase` on page 3 for the camera of `model` the main window
// recognised, inside a worker frame that read `image` (written to
// `imagePath`, `sections` sections in its long table) and prepared the job,
// with the job's texts and the machine's log cleared; the texts the phase
// leaves stay on the job. Gives what `phase` gave.
inline bool RunInCameraWorker(CUpdaterDlg& main, sim::Simulator& machine, int model, const std::wstring& imagePath,
                              const std::vector<uint8_t>& image, int sections,
                              const std::function<bool(CFirmwareWorkerFrame&)>& phase) {
    main.m_nPage = 3;
    sim::WriteFileBytes(imagePath, image);
    CFirmwareJob& job = HandJobToWorker(main, main.m_pageFirmwareUpdate.m_job, imagePath);
    main.m_hHidDevice = OpenHidDevice(static_cast<WORD>(model));
    CFirmwareWorkerFrame frame(&main.m_pageFirmwareUpdate);
    EXPECT_TRUE(frame.LoadFirmwareImage(FirmwareImageLayout::Long, sections));
    frame.PrepareDeviceUpdate();
    job.ClearTexts();
    machine.ClearLog();
    const bool done = phase(frame);
    platform::Win32().CloseHandle(main.m_hHidDevice);
    main.m_hHidDevice = nullptr;
    return done;
}
