// The start of a firmware job on page 3 with a simulated machine behind it:
// what the user reads when the job is refused, and what reached the device.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include "ImageFixtures.h"
#include "app/MessageBox.h"
#include "app/TextFileWriter.h"
#include "firmware/SettingsArchive.h"
#include "link/HidDiscovery.h"
#include "platform/dfu/DFUBackend.h"
#include "sim/Binding.h"
#include "sim/CardCamera.h"
#include "sim/DfuFile.h"
#include "sim/ModelUnits.h"
#include "tests/support/MainWindowFixture.h"

namespace {

constexpr unsigned kTimeSpeed = 1000;

using fixtures::TempPath;

// Writes `bytes` to `path` with CREATE_ALWAYS, so any file left there by an earlier row is
// replaced and the page reads only this row's image.
void WriteBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

// Drives page 3 against a simulated machine and records what the user was shown. When a
// device-mismatch box appeared, the recorded guide is the one on screen while that box was up.
class FirmwareStart : public MainWindowFixture {
protected:
    // Members are built in declaration order, and `machine` is declared before `binding`, so the
    // binding always receives a constructed simulator.
    FirmwareStart() : machine(kTimeSpeed), binding(machine) {}

    // The chosen image file is removed before the main-window fixture is torn down.
    void TearDown() override {
        ::DeleteFileW(image.c_str());
        MainWindowFixture::TearDown();
    }

    // Page 3 for a device recognised as `model` at major.minor, with `imageBytes` chosen as the image.
    void OpenPage(int model, int major, int minor, int usbProductId, const std::vector<uint8_t>& imageBytes) {
        // The device is recognised and the USB product id set before the page is shown, so the
        // page opens for that device; the pump waits until the page is no longer busy.
        Recognise(model, major, minor);
        main.m_nUsbProductId = usbProductId;
        main.ShowFirmwareUpdatePage(TRUE);
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
        // The image is written only after the page has settled. Typing its path and refreshing
        // makes it the page's chosen file.
        WriteBytes(image, imageBytes);
        ASSERT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, image.c_str()));
        // Any settings archive of the model is deleted, so `ArchiveWritten` later reports only
        // what this row's update produced.
        main.RefreshPage();
        ::DeleteFileW(GetSettingsArchivePath(GetProgramFolder(), model));
    }

    // Presses UPDATE and pumps until the job is reported; a device-mismatch
    // notice is answered and the guide it came with is kept.
    void Update() {
        // The timer callback has no context argument, so it reaches this fixture through the
        // static `s_self`.
        s_self = this;
        ui::MessageBoxesExpected expected;
        // A thread timer runs `NoteMismatchBox` every 10 ms while the update runs, so a modal
        // notice is answered instead of blocking the pump.
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, NoteMismatchBox);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
        // The job counts as reported once the main window is not busy and the job state is back to
        // 0; the pump gives up after 20000 ms. On a timeout, the message shows page, state,
        // percent and guide.
        EXPECT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && main.m_pageFirmwareUpdate.m_job.m_nState == 0; },
                                  20000))
            << "page " << main.m_nPage << " state " << main.m_pageFirmwareUpdate.m_job.m_nState << " percent "
            << main.m_pageFirmwareUpdate.m_job.m_nPercent << " guide " << CStringA(main.GetGuideText()).str();
        // A further 50 ms of pumping lets a box that came up late still be answered before the
        // timer is killed.
        ui::PumpFor(50);
        ::KillTimer(nullptr, timer);
        // With `s_self` cleared, a callback still queued returns without touching the fixture.
        s_self = nullptr;
        // Answering the mismatch box moves the window to page 1, so the guide is taken here only
        // when no box was seen. Otherwise the guide noted while the box was up stands.
        if (mismatchBox.IsEmpty()) {
            guide = main.GetGuideText();
            guideWarning = !main.m_bGuideNormal;
        }
    }

    // Walks the top-level windows and takes the first visible one that has a message text control
    // and a visible OK button.
    static void CALLBACK NoteMismatchBox(HWND, UINT, UINT_PTR, DWORD) {
        HWND box = ::FindWindowExW(nullptr, nullptr, nullptr, nullptr);
        for (; box; box = ::FindWindowExW(nullptr, box, nullptr, nullptr)) {
            if (::IsWindowVisible(box) && ::GetDlgItem(box, IDC_MESSAGE_TEXT) && ::GetDlgItem(box, IDOK) &&
                ::IsWindowVisible(::GetDlgItem(box, IDOK)))
                break;
        }
        // Nothing is done when no such box is up or no fixture is waiting for one.
        if (!box || !s_self) return;
        // The box text, the guide and its warning flag are all read while the box is still up,
        // before OK is pressed.
        s_self->mismatchBox = ui::Text(box, IDC_MESSAGE_TEXT);
        s_self->guide = s_self->main.GetGuideText();
        s_self->guideWarning = !s_self->main.m_bGuideNormal;
        ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK)));
    }

    // True when the model's settings archive exists in the program folder.
    bool ArchiveWritten(int model) {
        return ::GetFileAttributesW(GetSettingsArchivePath(GetProgramFolder(), model)) != INVALID_FILE_ATTRIBUTES;
    }

    inline static FirmwareStart* s_self = nullptr;
    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::wstring image = TempPath(L"dispatcher-test.img");
    CString guide, mismatchBox;
    bool guideWarning = false;
};

// The exact text of the device-mismatch box, compared as a whole with what `NoteMismatchBox` read.
const wchar_t kMismatch[] =
    L"Recognized device is not connected or is not the same as the connected device.\nSelect appropriate device.\n";

struct Case {
    const char* name;
    uint16_t usbProductId, productCode;
    // Becomes the device's current version and is read back afterwards from key 0x02A4, which
    // proves the firmware was kept.
    uint8_t packedVersion;
    bool twoDevices;
    std::vector<uint8_t> image;
    const wchar_t* guide;
    bool mismatch;  // the device-mismatch notice, then page 1
};

TEST_F(FirmwareStart, EveryRefusalTellsTheUserWhy) {
    // Flipping every bit of byte 100 of a good image gives the row that expects the image to be
    // refused as no DFU file.
    const std::vector<uint8_t> good = sim::ChipFirmwareFile("Pavelo120", 0x6120, 11);
    std::vector<uint8_t> broken = good;
    broken[100] ^= 0xFF;
    const Case cases[] = {
        {"the device on USB has another product id", 0x6121, 0x6120, 10, false, good,
         L"Failed to update firmware. Not the recognized device[9][2]o", true},
        {"the device reports another product code", 0x6120, 0x6121, 10, false, good,
         L"Failed to update firmware. Not the recognized device[9][3]", true},
        {"the device runs another version", 0x6120, 0x6120, 12, false, good,
         L"Failed to update firmware. Not the recognized device[9][4]", true},
        {"the image is no DFU file", 0x6120, 0x6120, 10, false, broken,
         L"Failed to update firmware. Cannot get status[9][5]", false},
        {"the image is for another model", 0x6120, 0x6120, 10, false,
         sim::ChipFirmwareFile("Pavelo121", 0x6121, 11),
         L"Failed to update firmware. Firmware not for Pavelo 120[9][6]", false},
        {"two devices for the engine", 0x6120, 0x6120, 10, true, good,
         L"Failed to update firmware. USB not match(2)", false},
    };
    // Each row uses a new pair of names, so no device from an earlier row can be found in its
    // place.
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The simulator finds a device by its first name: every row has its own.
        const std::wstring headset = L"headset" + std::to_wstring(++row), second = L"second" + std::to_wstring(row);
        machine.Add(sim::DfuHeadset(headset, c.usbProductId, c.productCode, c.packedVersion));
        if (c.twoDevices) machine.Add(sim::DfuHeadset(second, 0x6120, 0x6120, c.packedVersion));
        // The page is always opened for model 0x6120 at 1.0 with product id 0x6120. Each row's
        // difference therefore lies in the simulated device, the image or a second device on the
        // engine.
        OpenPage(0x6120, 1, 0, 0x6120, c.image);
        guide.Empty();
        mismatchBox.Empty();
        Update();
        EXPECT_EQ(CString(c.guide), guide);
        EXPECT_TRUE(guideWarning);
        // Only the three rows where the device does not match expect the notice and a return to
        // page 1; every other row stays on page 3.
        EXPECT_EQ(c.mismatch ? CString(kMismatch) : CString(), mismatchBox);
        EXPECT_EQ(c.mismatch ? 1 : 3, main.m_nPage);
        EXPECT_EQ(c.packedVersion, machine.Get(headset).Ps(0x02A4).value()[0]) << "the device keeps its firmware";
        // No refused row may reach the download.
        EXPECT_TRUE(machine.Get(headset).DownloadedImages().empty());
        machine.Remove(headset);
        if (c.twoDevices) machine.Remove(second);
    }
}

// The same first-generation device is given an image for another model and then an image for its
// own model.
TEST_F(FirmwareStart, SettingsOfTheFirstGenerationAreClearedOnlyForAGoodImage) {
    machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x4D10, 30));
    OpenPage(0x4D10, 3, 0, 0x6120, sim::ChipFirmwareFile("Pavelo120", 0x6120, 31));
    Update();
    // The image for another model is refused before any key is written and before the archive is
    // saved.
    EXPECT_TRUE(machine.PsWrites(L"headset").empty()) << "nothing written before a refused image";
    EXPECT_FALSE(ArchiveWritten(0x4D10)) << "no archive for a refused image";
    machine.Remove(L"headset");

    machine.Add(sim::DfuHeadset(L"good", 0x6120, 0x4D10, 30));
    OpenPage(0x4D10, 3, 0, 0x6120, sim::ChipFirmwareFile("ArvelaD10", 0x4D10, 31));
    Update();
    // For the matching image, exactly two keys are written with two zero bytes each, and no other
    // write is made.
    const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> cleared = {{0x0298, {0, 0}}, {0x0299, {0, 0}}};
    EXPECT_EQ(cleared, machine.PsWrites(L"good")) << "VOX keys cleared, the version key kept at 3.0";
    EXPECT_TRUE(ArchiveWritten(0x4D10));
    EXPECT_EQ(1u, machine.Get(L"good").DownloadedImages().size());
}

// A headset that is already in firmware mode has no settings to read, so it
// is updated without an archive.
TEST_F(FirmwareStart, ADeviceAlreadyInDfuModeGetsNoArchive) {
    // `firmwareMode` puts the headset on the bus already in firmware mode.
    sim::DeviceSetup headset = sim::DfuHeadset(L"headset", 0x6120, 0x6120, 10);
    headset.firmwareMode = true;
    machine.Add(headset);
    // A USB product id differing from the model number is given, and the update must still
    // download exactly one image.
    OpenPage(0x6120, 1, 0, 0xE120, sim::ChipFirmwareFile("Pavelo120", 0x6120, 11));
    Update();
    EXPECT_FALSE(ArchiveWritten(0x6120));
    EXPECT_EQ(1u, machine.Get(L"headset").DownloadedImages().size());
}

// A headset already in DFU mode reports its transfer without a hold notice;
// the 21st report asks the user again to hold the button, except on the
// models that never need it.
TEST_F(FirmwareStart, TheTwentyFirstTransferReportInDfuModeAsksForTheButtonAgain) {
    struct Case {
        int model;
        bool asks;
    };
    // Model 0x6120 is expected to ask for the button again; 0x6020 never is.
    for (const Case& c : {Case{0x6120, true}, Case{0x6020, false}}) {
        SCOPED_TRACE(c.model);
        // Only the page is needed here, so an empty image is chosen and the reports are fed
        // straight to `OnDfuProgress`.
        OpenPage(c.model, 1, 0, 0xE120, {});
        CDialogFirmwareUpdate& page = main.m_pageFirmwareUpdate;
        DFUEngine::Status transferring;
        transferring.activity = DFUEngine::activity_download;
        transferring.state = DFUEngine::state_transferring;
        for (int call = 1; call <= 21; ++call) {
            SCOPED_TRACE(call);
            page.OnDfuProgress(call, transferring);
            // On a model that asks, the 21st report resets the page's report counter to 0; on the
            // other model it keeps counting, so 21 reports leave it at 21.
            const int counted = c.asks && call > 20 ? 0 : call;
            ASSERT_TRUE(ui::PumpUntil([&] { return page.m_nDfuProgressEvents == counted; }));
            if (call == 20) {
                EXPECT_EQ(nullptr, page.m_job.m_pMessageBox) << "no notice before the 21st report";
            }
        }
        if (c.asks) {
            ASSERT_NE(nullptr, page.m_job.m_pMessageBox);
            EXPECT_EQ(main.GetHoldButtonInstruction(), ui::Text(page.m_job.m_pMessageBox->m_hWnd, IDC_MESSAGE_TEXT));
            EXPECT_TRUE(::IsWindowVisible(page.m_job.m_pMessageBox->m_hWnd));
        } else {
            EXPECT_EQ(nullptr, page.m_job.m_pMessageBox);
        }
        // The box is closed, the counter reset and the welcome page shown, so the next model
        // starts from a clean page.
        page.m_job.CloseMessageBox();
        page.m_nDfuProgressEvents = 0;
        main.ShowWelcomePage();
    }
}

// What follows the download when the headset does not come back as it
// should: a restart it refuses fails the update and keeps the old firmware;
// a headset that leaves the bus as its restart begins and never returns
// fails once the finish timer gives up on it, the bar settled at 98 percent.
TEST_F(FirmwareStart, AHeadsetThatDoesNotComeBackAfterItsDownload) {
    struct Case {
        const char* name;
        sim::FaultKind fault;
        int page;
        const wchar_t* guide;
    };
    const Case cases[] = {
        {"the restart refused", sim::FaultKind::Failure, 3, L"Failed to update firmware. Cannot update firmware"},
        {"never back", sim::FaultKind::Disconnect, 3, L"Failed to update firmware. Cannot get device"},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring headset = L"restart" + std::to_wstring(++row);
        machine.Add(sim::DfuHeadset(headset, 0x6120, 0x6120, 10));
        // The fault is placed on the engine's activity 5, after the download, so the image is
        // downloaded but the new firmware does not take over.
        machine.Inject({headset, sim::Channel::DfuStep, 5, c.fault});
        OpenPage(0x6120, 1, 0, 0x6120, sim::ChipFirmwareFile("Pavelo120", 0x6120, 11));
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
        // The pump waits for a guide starting with "Failed to ", so progress texts shown on the
        // way do not end the wait.
        EXPECT_TRUE(ui::PumpUntil([&] { return main.m_nPage == c.page && !main.m_bBusy &&
                                               main.GetGuideText().Find(L"Failed to ") == 0; },
                                  20000))
            << CStringA(main.GetGuideText()).str();
        EXPECT_EQ(CString(c.guide), main.GetGuideText());
        EXPECT_FALSE(main.m_bGuideNormal);
        EXPECT_EQ(1u, machine.Get(headset).DownloadedImages().size());
        EXPECT_EQ(10, machine.Get(headset).Ps(0x02A4).value()[0]) << "the new firmware never took over";
        machine.Remove(headset);
        main.ShowWelcomePage();
    }
}

// The names of the files in the program's IMG folder.
std::set<std::wstring> ImgFiles() {
    // Returns an empty set when the search finds nothing. Comparing the set before and after a job
    // shows whether a part file or archive was added.
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(GetProgramFolder() + L"IMG\\*", &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        names.insert(found.cFileName);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return names;
}

// With no engine behind its layer the DFU road cannot run: every job on it
// ends where it starts, with its model's text, before the settings archive,
// and neither the device nor the IMG folder is touched.
TEST_F(FirmwareStart, WithoutAnEngineEveryDfuJobEndsBeforeTheArchive) {
    const wchar_t kNoEngine[] = L"Failed to update firmware. Cannot get device[8][2]";
    const std::wstring card = TempPath(L"no-engine-card");
    struct Case {
        const char* name;
        uint16_t model;
        std::vector<uint8_t> image;
        const wchar_t* guide;
    };
    const Case cases[] = {
        {"a headset the engine serves", 0x6120, sim::ChipFirmwareFile("Pavelo120", 0x6120, 11), kNoEngine},
        {"a first-generation headset, its keys kept", 0x4D10, sim::ChipFirmwareFile("ArvelaD10", 0x4D10, 31),
         kNoEngine},
        {"the camera headset, its image not split", 0x3020,
         sim::CameraHeadsetImage("Cam", 11, std::vector<uint8_t>(600, 0x5A)), kNoEngine},
        {"the pair of chip devices", 0x5310, sim::ChipFirmwareFile("ZB62", 0x5310, 11), kNoEngine},
        {"a headset switched from HID stays on HID", 0x6020, sim::ChipFirmwareFile("Pavelo20", 0x6020, 11),
         L"Failed to update firmware. Cannot get device[8][0]"},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = L"no-engine" + std::to_wstring(++row);
        sim::UnitOptions options;
        options.model = c.model;
        // Each unit is added with the shared card folder, and its USB product id is then used to
        // open the page.
        sim::AddModelUnit(machine, name, options, card);
        OpenPage(c.model, 1, 0, machine.Get(name).UsbProductId(), c.image);
        // A HID handle is opened for the model before the job, so the HID road is available; the
        // test then checks that nothing was sent over it.
        main.m_hHidDevice = OpenHidDevice(c.model);
        const std::set<std::wstring> before = ImgFiles();
        // The log is cleared and the DFU backend removed only after the IMG snapshot is taken.
        // `sim::Bind` restores the backend right after the update, so later rows and teardown have
        // it again.
        machine.ClearLog();
        dfu::SetBackend(nullptr);
        guide.Empty();
        Update();
        sim::Bind(machine);
        EXPECT_EQ(CString(c.guide), guide);
        EXPECT_TRUE(guideWarning);
        EXPECT_EQ(3, main.m_nPage);
        EXPECT_TRUE(machine.HidRequests(name).empty()) << "nothing sent to the device";
        EXPECT_TRUE(machine.PsWrites(name).empty());
        EXPECT_EQ(before, ImgFiles()) << "no archive, no part files";
        // Device handles are closed and drive letters R through Z hidden before the unit is
        // removed, so the next row starts without them.
        main.CloseDeviceHandles();
        for (wchar_t letter = L'R'; letter <= L'Z'; ++letter) machine.HideDrive(letter);
        machine.Remove(name);
    }
    std::filesystem::remove_all(card);
}

}  // namespace
