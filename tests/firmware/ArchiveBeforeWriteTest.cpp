// The settings archive is on disk, with the settings of the firmware the
// device runs, before anything is written into the device; when it cannot be
// written, the user is told before the update goes on.
#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <string>
#include <vector>
#include "FirmwarePageRoad.h"
#include "ImageFixtures.h"
#include "ServerForProgram.h"
#include "app/MessageBox.h"
#include "app/TextFileWriter.h"
#include "firmware/SettingsArchive.h"
#include "link/ModelFamilies.h"
#include "sim/DfuFile.h"
#include "sim/FirmwareServer.h"
#include "sim/ModelUnits.h"
#include "sim/UpdateLoaders.h"
#include "tests/support/FileText.h"

namespace {

using fixtures::TempPath;

constexpr wchar_t kUpdated[] = L"Firmware updated successfully";
// The archive line of the version the unit ran before the update.
constexpr char kVersionBefore[] = "keyDeviceVersion=1.0\r\n";

// An exchange that changes the device: a persistent-store write, a DFU
// step, or a HID command other than the reads of version, information and items.
bool WritesDevice(const sim::LogEntry& entry) {
    switch (entry.kind) {
    case sim::LogKind::PsWrite:
    case sim::LogKind::DfuStep: return true;
    case sim::LogKind::Hid: {
        const uint8_t command = entry.request.size() > 1 ? entry.request[1] : 0;
        return command != 0x01 && command != 0x02 && command != 0x03;
    }
    default: return false;
    }
}

class ArchiveFirst : public FirmwarePageRoad {
protected:
    void TearDown() override {
        machine.WatchLog({});
        ::DeleteFileW(image.c_str());
        ::RemoveDirectoryW(archive.c_str());
        MainWindowFixture::TearDown();
    }

    // A unit of `model` at 1.0 that takes the update to 1.1, named for the row.
    void AddUnit(uint16_t model, const std::array<uint8_t, 4>& version = {1, 0, 0, 0}) {
        NextUnit(model);
        if (sim::IsDfuServedModel(model)) {
            machine.Add(sim::DfuHeadset(name, model, model, static_cast<uint8_t>(version[0] * 10 + version[1])));
            return;
        }
        sim::UnitOptions options;
        options.model = model;
        options.version = version;
        sim::AddModelUnit(machine, name, options, L"");
        sim::InstallUpdateLoader(machine.Get(name), model, {1, 3, 0, 0});
        if (IsTwoChannelModel(model)) sim::InstallSecondDeviceLoader(machine.Get(name + L"-2"), {1, 3, 0, 0});
    }

    // The model's archive, gone before the update.
    void ForgetArchive(int model) {
        archive = GetSettingsArchivePath(GetProgramFolder(), model).GetString();
        ::RemoveDirectoryW(archive.c_str());
        ::DeleteFileW(archive.c_str());
    }

    // Every unit here comes back at 1.3; the guide at the end.
    CString Update(int model, const std::vector<uint8_t>& imageBytes, int major = 1, int minor = 0) {
        ShowPageFor(model, major, minor, IsTwoChannelModel(model));
        return UpdateWith(image, imageBytes, [&](const CFirmwareJob& job) {
            return main.m_deviceRecord.m_nVersionMinor == 3 || (job.m_bDone && job.m_nPercent != 100);
        });
    }

    std::wstring archive;
    std::wstring image = TempPath(L"archive-first.img");
};

// One unit of each road: at the first exchange that changes the device the
// archive already holds the version the unit ran.
TEST_F(ArchiveFirst, TheArchiveHoldsTheOldVersionWhenTheFirstWriteArrives) {
    struct Case {
        const char* name;
        uint16_t model;
        std::function<std::vector<uint8_t>()> image;
    };
    auto loaderImage = [](uint16_t model) { return [model] { return sim::UpdateLoaderImage(model); }; };
    const Case cases[] = {
        {"DFU road", 0x6120, [] { return sim::ChipFirmwareFile("Pavelo120", 0x6120, 13); }},
        {"bootloader", 0x6042, loaderImage(0x6042)},
        {"bootloader family", 0x3052, loaderImage(0x3052)},
        {"HID parts", 0x3050, loaderImage(0x3050)},
        {"HID pair parts", 0x2030, loaderImage(0x2030)},
        {"compact image", 0x4210, loaderImage(0x4210)},
        {"HID loader", 0x3110, loaderImage(0x3110)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddUnit(c.model);
        ForgetArchive(c.model);
        std::vector<std::string> atWrites;
        std::vector<sim::LogEntry> writes;
        machine.WatchLog([&](const sim::LogEntry& entry) {
            if (entry.device.find(name) != 0 || !WritesDevice(entry)) return;
            writes.push_back(entry);
            atWrites.push_back(ReadWholeFile(archive));
        });
        EXPECT_EQ(CString(kUpdated), Update(c.model, c.image()));
        machine.WatchLog({});
        ASSERT_FALSE(atWrites.empty()) << "the update wrote into the unit";
        EXPECT_NE(std::string::npos, atWrites.front().find(kVersionBefore))
            << "at the first write (log kind " << static_cast<int>(writes.front().kind) << ", code "
            << writes.front().code << ") the archive held: " << atWrites.front();
    }
}

// A 0x3340 below 1.3 with a voice-prompt package on the server: the archive
// is written before the package and once more before the firmware.
TEST_F(ArchiveFirst, AVoicePromptPackageAndTheFirmwareEachFollowAnArchive) {
    const std::wstring serverFolder = TempPath(L"archive-first-server");
    ::CreateDirectoryW(serverFolder.c_str(), nullptr);
    const std::wstring package = serverFolder + L"\\vrel3-v1.3-build0-lp1.img";
    sim::WriteFileBytes(package, sim::VoicePromptPackage(0x3340));
    sim::FirmwareServer server(serverFolder);
    const ServerForProgram pointed(server.BaseUrl());

    AddUnit(0x3340, {1, 2, 0, 0});
    ForgetArchive(0x3340);
    // Each section begins with 0x05: the package's, then the firmware's. At
    // each the archive must be there; it is taken away after the first, so
    // the second finds it only when it was written again.
    std::vector<bool> archivedAtBegin;
    machine.WatchLog([&](const sim::LogEntry& entry) {
        if (entry.kind != sim::LogKind::Hid || entry.request.size() < 2 || entry.request[1] != 0x05) return;
        archivedAtBegin.push_back(ReadWholeFile(archive).find("keyDeviceVersion=1.2\r\n") != std::string::npos);
        ::DeleteFileW(archive.c_str());
    });
    EXPECT_EQ(CString(kUpdated), Update(0x3340, sim::UpdateLoaderImage(0x3340), 1, 2));
    machine.WatchLog({});
    EXPECT_EQ(std::vector<bool>({true, true}), archivedAtBegin);
    ::DeleteFileW(package.c_str());
    ::RemoveDirectoryW(serverFolder.c_str());
}

// The DFU road tells of an archive it could not write as the workers do, and
// starts the engine only on the notice's OK.
TEST_F(ArchiveFirst, AFailedArchiveHoldsTheDfuRoadUntilTheUserConfirms) {
    AddUnit(0x6120);
    ForgetArchive(0x6120);
    ASSERT_TRUE(::CreateDirectoryW(archive.c_str(), nullptr)) << "a folder in the archive's place";
    ShowPageFor(0x6120, 1, 0);
    sim::WriteFileBytes(image, sim::ChipFirmwareFile("Pavelo120", 0x6120, 11));
    ASSERT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, image.c_str()));
    main.RefreshPage();
    machine.ClearLog();
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));

    const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
    ASSERT_TRUE(ui::PumpUntil([&] {
        return job.m_nState == FW_STATE_BACKUP_FAILED && job.m_pMessageBox && job.m_pMessageBox->IsWindowVisible();
    }));
    const HWND box = job.m_pMessageBox->m_hWnd;
    EXPECT_EQ(main.GetBackupFailedMessage(), ui::Text(box, IDC_MESSAGE_TEXT));
    EXPECT_EQ(500, job.m_pMessageBox->m_size.cx);
    EXPECT_EQ(180, job.m_pMessageBox->m_size.cy);
    EXPECT_EQ(L"On updating firmware. about to make backup firmware", main.GetGuideText());
    const DWORD since = machine.Now();
    ASSERT_TRUE(ui::PumpUntil([&] { return machine.Now() - since > 60000; }));
    EXPECT_EQ(FW_STATE_BACKUP_FAILED, job.m_nState) << "still waiting a simulated minute later";
    EXPECT_TRUE(main.m_bBusy);
    EXPECT_TRUE(machine.Log(sim::LogKind::DfuStep).empty()) << "no DFU step before the OK";
    EXPECT_TRUE(machine.PsWrites(name).empty());

    ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK)));
    EXPECT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && DoneOrUpdated(job); }, 30000))
        << CStringA(main.GetGuideText()).str();
    EXPECT_EQ(kUpdated, main.GetGuideText());
    EXPECT_EQ(1u, machine.Get(name).DownloadedImages().size());
    EXPECT_EQ(nullptr, job.m_pMessageBox) << "the notice is gone";
}

}  // namespace
