// Firmware updates of the headsets whose DFU road has a branch of its own:
// the 0x5310 pair of chip devices, the 0x5060 of the address lot and the
// HID-switched 0x6020, each recognised through NEXT and updated from page 3
// on a simulated machine. What the user reads and what reached the devices.
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "device/ModelCatalogue.h"
#include "platform/dfu/DFUBackend.h"
#include "sim/Binding.h"
#include "sim/DfuFile.h"
#include "sim/FirmwareServer.h"
#include "sim/ModelUnits.h"
#include "ServerForProgram.h"
#include "tests/support/MainWindowFixture.h"

namespace {

// Handed to the simulator in the fixture's constructor; waits in these rows are measured on the
// simulator's own clock through machine.Now, not on wall time.
constexpr unsigned kTimeSpeed = 1000;
// Update stops pumping when the guide shows exactly this text. The rows store this very array and
// test `c.guide == kSucceeded` by pointer, so a row must use kSucceeded itself; the same words in
// a separate literal would take the failure branch.
const wchar_t kSucceeded[] = L"Firmware updated successfully";
// When a notice carries this text, AnswerNotice also keeps the guide and the warning flag before
// pressing OK, because OK leads to page 1 and the guide changes.
const wchar_t kMismatch[] =
    L"Recognized device is not connected or is not the same as the connected device.\nSelect appropriate device.\n";
// The only notice the successful pair row expects; the bar is read when it shows and must be 100
// by then.
const wchar_t kPowerCycle[] = L"Firmware updated successfully.\nPower off and power on ZB62 to apply new firmware.";

using PsWrites = std::vector<std::pair<uint16_t, std::vector<uint8_t>>>;

// GetTempPathW returns a folder ending in a backslash, so the name is appended without a
// separator.
std::wstring TempPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

// Turns a CString into std::wstring so it can be compared with wide literals and with the rows'
// vectors of std::wstring.
std::wstring Wide(const CString& text) { return text.GetString(); }

// GetModelName(model, TRUE) narrowed to std::string, the form ChipFirmwareFile takes for its name.
std::string CompactName(int model) { return std::string(CStringA(GetModelName(model, TRUE)).str()); }

// The model code doubles as the image's 16-bit product code. The rows write 11 for headsets added
// at the default 10, and a successful update then shows minor version 1; the lot headset is added
// at 42 and given 43.
std::vector<uint8_t> ImageFor(int model, uint8_t packedVersion) {
    return sim::ChipFirmwareFile(CompactName(model), static_cast<uint16_t>(model), packedVersion);
}

// CREATE_ALWAYS replaces any file left from an earlier row, so each image starts from nothing.
void WriteBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

// An address in key 0x0001 whose lower part reads "333000": inside the 0x5060 lot.
const std::vector<uint16_t> kLotAddress = {0x0033, 0x3000, 0x005B, 0x0002};

// Public: the rows of a table reach the fixture through lambdas.
class ChipFamilyUpdate : public MainWindowFixture {
public:
    // Members are built in declaration order: machine comes before binding, so the binding is
    // handed an already built simulator.
    ChipFamilyUpdate() : machine(kTimeSpeed), binding(machine) {}

    // Device handles are closed before the base teardown, after the image file is deleted.
    void TearDown() override {
        ::DeleteFileW(image.c_str());
        main.CloseDeviceHandles();
        MainWindowFixture::TearDown();
    }

    // Each name goes into `added`, so RemoveAdded can clear it at the end of the row. restartMs is
    // how long the device takes to come back after its download; the pair row uses 300000 to keep
    // the first half away while the second device is removed.
    sim::Device& AddChipHeadset(const std::wstring& name, int productCode, uint8_t packedVersion = 10,
                                int usbProductId = 0x6120, DWORD restartMs = 3000) {
        added.push_back(name);
        sim::DeviceSetup setup = sim::DfuHeadset(name, static_cast<uint16_t>(usbProductId),
                                                 static_cast<uint16_t>(productCode), packedVersion);
        setup.restartMs = restartMs;
        return machine.Add(setup);
    }
    // Devices that a row already removed, such as the pair's right half, are skipped. The list is
    // cleared so the next row starts empty.
    void RemoveAdded() {
        for (const std::wstring& device : added)
            if (machine.Get(device).IsPresent()) machine.Remove(device);
        added.clear();
    }

    // Not recorded in `added`: the switched-headset rows remove their device by name.
    sim::Device& AddSwitchedHeadset(const std::wstring& name, const sim::ChipSwitch& chipSwitch) {
        sim::UnitOptions options;
        options.model = 0x6020;
        return sim::AddHidSwitchedHeadset(machine, name, options, chipSwitch);
    }

    // The user recognises the device through NEXT, which leads on to page 3.
    void RecogniseThroughNext() {
        main.ShowWelcomePage();
        // Set before the recognition page is shown; the rows then assert the model code that
        // recognition found.
        main.m_nTargetModel = 0x4D10;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        // Waits at most 5000 ms for page 3 with the window no longer busy; on failure the guide
        // text is printed.
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3 && !main.m_bBusy; }, 5000))
            << CStringA(main.GetGuideText()).str();
    }

    // Chooses the image and presses UPDATE; pumps until the job has been
    // reported, answering its notices with OK. `during` runs at each pump.
    void Update(const std::vector<uint8_t>& imageBytes, const std::function<void()>& during = [] {}) {
        WriteBytes(image, imageBytes);
        ASSERT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, image.c_str()));
        main.RefreshPage();
        // Results of the previous row are cleared here; a bar of -1 means no value has been taken
        // yet.
        boxes.clear();
        guide.Empty();
        bar = -1;
        // The timer procedure is a static function and can reach the fixture only through s_self,
        // which is set before the timer starts and cleared after it is killed.
        s_self = this;
        ui::MessageBoxesExpected expected;
        // A timer with no window calls AnswerNotice from the thread's message loop every 10 ms, so
        // notices are answered while PumpUntil pumps.
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 10, AnswerNotice);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
        const bool reported = ui::PumpUntil(
            [&] {
                during();
                const CString shown = main.GetGuideText();
                // Done once the window is not busy and one of three ends is reached: page 1 (the
                // mismatch path), a guide that starts with the failure text, or the success text.
                // The limit is 30000 ms.
                return !main.m_bBusy && (main.m_nPage == 1 || shown.Find(L"Failed to update firmware") == 0 ||
                                         shown == kSucceeded);
            },
            30000);
        ::KillTimer(nullptr, timer);
        s_self = nullptr;
        EXPECT_TRUE(reported) << "page " << main.m_nPage << " percent " << main.m_pageFirmwareUpdate.m_job.m_nPercent
                              << " guide " << CStringA(main.GetGuideText()).str();
        // The guide is read here only when no mismatch notice stored it earlier; a mismatch row
        // keeps the guide shown before page 1 took over.
        if (guide.IsEmpty()) {
            guide = main.GetGuideText();
            warning = !main.m_bGuideNormal;
        }
        // With no notice the bar is read at the end; otherwise it holds the progress at the last
        // notice.
        if (boxes.empty()) bar = main.m_nProgress;
    }

    // Notices are answered with OK; the guide and the bar they came with are
    // kept (the success's recognition and the mismatch's page 1 change both).
    static void CALLBACK AnswerNotice(HWND, UINT, UINT_PTR, DWORD) {
        // FindWindowExW with no parent walks the top-level windows. The first one that is visible,
        // has a message-text control and shows an OK button is taken as the notice.
        HWND box = ::FindWindowExW(nullptr, nullptr, nullptr, nullptr);
        for (; box; box = ::FindWindowExW(nullptr, box, nullptr, nullptr))
            if (::IsWindowVisible(box) && ::GetDlgItem(box, IDC_MESSAGE_TEXT) && ::IsWindowVisible(::GetDlgItem(box, IDOK)))
                break;
        // The timer can still fire after Update has cleared s_self; then nothing is recorded.
        if (!box || !s_self) return;
        s_self->boxes.push_back(ui::Text(box, IDC_MESSAGE_TEXT));
        s_self->bar = s_self->main.m_nProgress;
        // Notices other than the mismatch are just answered; the mismatch first has its guide and
        // warning stored.
        if (s_self->boxes.back() != kMismatch) return Press(box);
        s_self->guide = s_self->main.GetGuideText();
        s_self->warning = !s_self->main.m_bGuideNormal;
        Press(box);
    }

    // SendMessageW delivers the OK click at once, in the form a real button press sends to its
    // parent.
    static void Press(HWND box) {
        ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK)));
    }

    size_t Images(const std::wstring& device) { return machine.Get(device).DownloadedImages().size(); }

    // The only path from the static timer procedure back to the running fixture.
    inline static ChipFamilyUpdate* s_self = nullptr;
    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::wstring image = TempPath(L"chip-family-test.img");
    CString guide;
    bool warning = false;
    // Progress taken at the last notice or at the end of Update; -1 until then.
    int bar = -1;
    std::vector<CString> boxes;
    std::wstring left, right, foreign;  // the devices of the pair's current row
    std::vector<std::wstring> added;
};

TEST_F(ChipFamilyUpdate, PairIsUpdatedOneDeviceAfterTheOther) {
    struct Case {
        const char* name;
        std::function<void(ChipFamilyUpdate&)> afterRecognition;
        std::function<void(ChipFamilyUpdate&)> during;
        // Success and removal both depend on this delay for the first device's return.
        DWORD firstRestartMs;  // how long the first device takes to come back after its download
        const wchar_t* guide;
        std::vector<std::wstring> boxes;
        size_t firstImages, secondImages;
    };
    const Case cases[] = {
        {"both halves", [](ChipFamilyUpdate&) {}, [](ChipFamilyUpdate&) {}, 3000, kSucceeded, {kPowerCycle}, 1, 1},
        {"only one device on USB", [](ChipFamilyUpdate& t) { t.machine.Remove(t.right); },
         [](ChipFamilyUpdate&) {}, 3000, L"Failed to update firmware. Not the recognized device[9][1]", {kMismatch}, 0,
         0},
        {"a foreign second device",
         [](ChipFamilyUpdate& t) {
             // The right half is swapped for a device with another product code and USB id, so the
             // pair no longer matches what was recognised.
             t.machine.Remove(t.right);
             t.AddChipHeadset(t.foreign, 0x6121, 10, 0x6121);
         },
         [](ChipFamilyUpdate&) {}, 3000, L"Failed to update firmware. Not the recognized device[9][1]", {kMismatch}, 0,
         0},
        {"the second device gone after the first half", [](ChipFamilyUpdate&) {},
         [](ChipFamilyUpdate& t) {
             // Runs at every pump: once the left device holds its image and is still restarting,
             // the right device is taken away before the second half can start.
             if (t.Images(t.left) == 1 && t.machine.Get(t.right).IsPresent()) t.machine.Remove(t.right);
         },
         // Long enough for the test to take the second device away meanwhile.
         300000, L"Failed to update firmware. Cannot get device", {}, 1, 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The simulator finds a device by its first name: every row has its own.
        const std::wstring suffix = std::to_wstring(++row);
        // Names carry the row number, since the simulator finds a device by its first name.
        left = L"left" + suffix, right = L"right" + suffix, foreign = L"foreign" + suffix;
        AddChipHeadset(left, 0x5310, 10, 0x6120, c.firstRestartMs);
        AddChipHeadset(right, 0x5310);
        RecogniseThroughNext();
        ASSERT_EQ(0x5310, main.m_deviceRecord.m_nModelCode);
        c.afterRecognition(*this);
        Update(ImageFor(0x5310, 11), [&] { c.during(*this); });
        EXPECT_EQ(std::wstring(c.guide), Wide(guide));
        std::vector<std::wstring> shown;
        for (const CString& box : boxes) shown.push_back(Wide(box));
        EXPECT_EQ(c.boxes, shown);
        EXPECT_EQ(c.firstImages, Images(left));
        // Rows that expect nothing on the right device do not count its images, because that
        // device may have been removed.
        if (c.secondImages) {
            EXPECT_EQ(c.secondImages, Images(right));
        }
        // Pointer comparison: only rows that store kSucceeded itself take the success checks.
        if (c.guide == kSucceeded) {
            EXPECT_EQ(100, bar);
            EXPECT_EQ(1, main.m_deviceRecord.m_nVersionMinor) << "the pair recognised again with its new firmware";
        } else {
            EXPECT_TRUE(warning);
            EXPECT_LE(bar, 50) << "the second half never ran";
        }
        RemoveAdded();
    }
}

// The server lists the lot's hardware under the 0x5011 name, at the version
// the headsets run: only the lot makes it an offer.
TEST_F(ChipFamilyUpdate, AddressLotHeadsetIsOfferedTheLotImageAndTakesItsIdentity) {
    const std::wstring serverFolder = TempPath(L"chip-family-server");
    ::CreateDirectoryW(serverFolder.c_str(), nullptr);
    // Both names are listed at 4.2. The lot headset, at packed 42, is offered the Istora11 image
    // only when its address falls inside the lot.
    const std::string index = sim::FirmwareIndexLine("Istora10", 4, 2, "Istora10-v4.2.img") +
                              sim::FirmwareIndexLine("Istora11", 4, 2, "Istora11-v4.2.img");
    WriteBytes(serverFolder + L"\\Firmware", std::vector<uint8_t>(index.begin(), index.end()));
    sim::FirmwareServer server(serverFolder);
    // For this object's lifetime the program is pointed at the local server.
    const ServerForProgram pointed(server.BaseUrl());

    struct Case {
        const char* name;
        std::vector<uint16_t> address;
        std::optional<sim::Fault> fault;
        const wchar_t* latest;  // the page's latest-version label
        bool offered;
        const wchar_t* guide;
        PsWrites writes;
        size_t images;
    };
    // The expected key writes of a good lot update, in order. The row whose 0x02BF write fails
    // expects the log to stop at that key, with no image downloaded.
    const PsWrites identityThenReset = {{0x02A3, {0x11, 0x50}}, {0x02BF, {0x11, 0x50}}, {0x02CB, {0x11, 0xD0}},
                                        {0x02C2, {0x42, 0x00}}, {0x0298, {0, 0}},       {0x0299, {0, 0}}};
    const wchar_t kLotLatest[] = L"Latest Version: v4.2 (Istora11-v4.2.img)";
    const Case cases[] = {
        {"inside the lot", kLotAddress, std::nullopt, kLotLatest, true, kSucceeded, identityThenReset, 1},
        {"outside the lot", {0x0012, 0x3456, 0x005B, 0x0002}, std::nullopt,
         L"Latest Version: v4.2 (Istora10-v4.2.img)", false,
         L"Failed to update firmware. Firmware not for Istora 10[9][6]", {}, 0},
        // Recognition reads the address first; every later read fails.
        {"address unreadable after recognition", kLotAddress,
         sim::Fault{L"", sim::Channel::PsRead, 0x0001, sim::FaultKind::Failure, 2, 100},
         L"Cannot connect to the server", false, L"Failed to update firmware. Firmware not for Istora 10[9][6]", {},
         0},
        {"an identity key not written", kLotAddress,
         sim::Fault{L"", sim::Channel::PsWrite, 0x02BF, sim::FaultKind::Failure, 1, 1}, kLotLatest, true,
         L"Failed to update firmware. Cannot update firmware", {{0x02A3, {0x11, 0x50}}, {0x02BF, {0x11, 0x50}}}, 0},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults from the previous row are cleared before this row adds its own.
        machine.ClearFaults();
        const std::wstring lot = L"lot" + std::to_wstring(++row);
        AddChipHeadset(lot, 0x5060, 42).SetPs(0x0001, c.address);
        if (c.fault) {
            sim::Fault fault = *c.fault;
            // The fault is aimed at this row's device by name.
            fault.device = lot;
            machine.Inject(fault);
        }
        CString offer;
        // The offer appears during recognition, so its answer (Cancel) and its text are arranged
        // before the NEXT click.
        if (c.offered) ui::AnswerNextMessageBox(IDCANCEL, &offer);
        RecogniseThroughNext();
        ASSERT_EQ(0x5060, main.m_deviceRecord.m_nModelCode);
        EXPECT_EQ(std::wstring(c.latest), Wide(ui::Text(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_LATEST_VERSION)));
        EXPECT_EQ(c.offered, offer.Find(L"New firmware is now available.") == 0);
        // Log cleared after recognition, so PsWrites shows only the update's writes.
        machine.ClearLog();
        Update(ImageFor(0x5011, 43));
        EXPECT_EQ(std::wstring(c.guide), Wide(guide));
        EXPECT_EQ(c.writes, machine.PsWrites(lot));
        EXPECT_EQ(c.images, Images(lot));
        if (c.guide == kSucceeded) {
            // After success the recognised record takes the identity of the image's 0x5011 model.
            EXPECT_EQ(0x5011, main.m_deviceRecord.m_nModelCode);
        }
        RemoveAdded();
    }
    ::DeleteFileW((serverFolder + L"\\Firmware").c_str());
    ::RemoveDirectoryW(serverFolder.c_str());
}

TEST_F(ChipFamilyUpdate, SwitchedHeadsetLeavesHidForChipMode) {
    struct Case {
        const char* name;
        sim::ChipSwitch chipSwitch;
        std::vector<uint8_t> versionReply;  // empty: the device tells the version it was recognised with
        const wchar_t* guide;
        bool switchAsked;
        size_t images;
        bool engine = true;  // false: no DFU engine stands behind the layer
    };
    const Case cases[] = {
        {"switched and updated", {}, {}, kSucceeded, true, 1},
        {"the switch refused", {5000, true, true}, {},
         L"Failed to update firmware. Not the recognized device[9][2]o", true, 0},
        {"another version on the HID interface", {}, {1, 2, 0, 0, 0},
         L"Failed to update firmware. Not the recognized device", false, 0},
        {"the chip never listed by the engine", {5000, false, false}, {},
         L"Failed to update firmware. Cannot get device[8][0]", true, 0},
        {"no DFU engine: the headset stays on HID", {}, {}, L"Failed to update firmware. Cannot get device[8][0]",
         false, 0, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new name for each row, since the simulator finds a device by its first name.
        const std::wstring name = L"switched" + std::to_wstring(++row);
        sim::Device& headset = AddSwitchedHeadset(name, c.chipSwitch);
        RecogniseThroughNext();
        ASSERT_EQ(0x6020, main.m_deviceRecord.m_nModelCode);
        if (!c.versionReply.empty())
            headset.SetCommandHandler(0x01, [&c](sim::Device&, const sim::HidRequest&) {
                return sim::HidReply{0, c.versionReply};
            });
        machine.ClearLog();
        // Without a DFU backend, the update cannot find the chip.
        if (!c.engine) dfu::SetBackend(nullptr);
        const uint16_t usbBefore = headset.UsbProductId();
        const DWORD started = machine.Now();
        Update(ImageFor(0x6020, 11));
        // The simulator is bound again after each row; the no-engine row cleared the DFU backend
        // above.
        sim::Bind(machine);
        EXPECT_EQ(std::wstring(c.guide), Wide(guide));
        if (!c.engine) {
            // With no engine the headset keeps its USB id and its single HID interface.
            EXPECT_EQ(usbBefore, headset.UsbProductId());
            ASSERT_EQ(1u, headset.HidInterfaces().size());
            EXPECT_EQ(0x6020, headset.HidInterfaces().front().productId);
        }
        bool asked = false;
        // True if any HID request to this headset used command 0x0E.
        for (const std::vector<uint8_t>& request : machine.HidRequests(name)) asked = asked || request[1] == 0x0E;
        EXPECT_EQ(c.switchAsked, asked);
        EXPECT_EQ(c.images, Images(name));
        if (c.guide == kSucceeded) {
            EXPECT_EQ(1, main.m_deviceRecord.m_nVersionMinor);
        }
        if (!c.chipSwitch.engineLists) {
            // Measured on the simulator clock from just before UPDATE.
            EXPECT_GE(machine.Now() - started, 600000u) << "the engine is asked for a whole 600 seconds";
        }
        machine.Remove(name);
    }
}

}  // namespace
