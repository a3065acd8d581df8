// One section through the simulated 1023-byte bootloader: what the device
// receives, in which requests, and which step a fault ends.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "app/UpdaterDlg.h"
#include "tests/firmware/ImageFixtures.h"
#include "firmware/workers/HidSectionDownload.h"
#include "link/HidDiscovery.h"
#include "platform/Win32.h"
#include "sim/Binding.h"
#include "sim/FirmwareImageFile.h"
#include "sim/HidBootloader.h"

namespace {

using fixtures::InMemory;
// Tests call Data again to build the bytes they expect, so it relies on SectionData giving equal
// bytes for equal arguments.
std::vector<uint8_t> Data(size_t length) { return fixtures::SectionData(length, 5); }

// Serves as the model, the product ID of the one HID interface, and the job's target model.
constexpr WORD kModel = 0x6042;

// A request as the device saw it: command, then the item of a begin or the
// block length of a data block.
std::string Describe(const std::vector<uint8_t>& request) {
    // Example: a request {0x01, 0x06, 0x03, 0xFB, ...} reads "06:1019", since 0x03 << 8 | 0xFB is
    // 1019; a begin reads "05:" plus its item byte, and any other command shows only its code.
    char text[32];
    uint8_t command = request[1];
    if (command == 0x06 || command == 0x0E)
        snprintf(text, sizeof text, "%02X:%d", command, request[2] << 8 | request[3]);
    else if (command == 0x05)
        snprintf(text, sizeof text, "05:%d", request[2]);
    else
        snprintf(text, sizeof text, "%02X", command);
    return text;
}

// A single simulated device with one long-report HID interface of kModel; each Run installs a
// fresh bootloader on it.
class SectionDownload : public ::testing::Test {
protected:
    SectionDownload() : machine(1000), binding(machine) {
        sim::DeviceSetup setup = sim::DfuHeadset(L"headset", kModel, kModel, 10);
        setup.hidInterfaces = {{kModel, sim::ReportForm::Long}};
        machine.Add(setup);
        main.m_nTargetModel = kModel;
    }
    // Closes the handle a test left open, then the handles the dialog still holds.
    ~SectionDownload() override {
        if (handle) platform::Win32().CloseHandle(handle);
        main.CloseDeviceHandles();
    }

    // Runs the first open and one section of `length` bytes for item 3.
    std::optional<SectionStep> Run(size_t length, DWORD restartMs = 8000, SectionChoice choice = {3, true, false}) {
        // Reinstalled on each Run, so `record` shows only what this run sent.
        record = sim::InstallHidBootloader(machine.Get(L"headset"), {restartMs, {1, 2, 0, 0}});
        main.m_hHidDevice = OpenHidDevice(kModel);  // as recognition might have left it
        sim::ImageSetup setup;
        setup.modelCode = kModel;
        setup.sections = {{0, 3, Data(length)}};
        image = InMemory(sim::MakeFirmwareImage(setup));
        // The log is cleared only after the first open, so Conversation lists only the section's
        // requests; a failed open ends the run as FirstOpen.
        handle = FirstOpenHidDevice(main);
        if (!handle) return SectionStep::FirstOpen;
        machine.ClearLog();
        // `handle` is passed by address so the download can replace it with the handle reopened
        // after the device restarts.
        return DownloadHidSection(main, &handle, image, GetSectionDescriptor(image, 0), choice);
    }

    std::vector<std::string> Conversation() {
        std::vector<std::string> seen;
        for (const std::vector<uint8_t>& request : machine.HidRequests(L"headset")) seen.push_back(Describe(request));
        return seen;
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    CUpdaterDlg main;
    FirmwareImage image;
    HANDLE handle = nullptr;
    std::shared_ptr<const sim::HidBootloaderRecord> record;
};

// A block carries at most 1019 bytes, and the last one goes as 0x0E. Trace: 1020 bytes are one
// 06:1019 and then 0E:1; exactly 1019 is a single 0E:1019; 2038 is 06:1019 then 0E:1019; an empty
// section sends no block at all.
TEST_F(SectionDownload, BlocksAsLargeAsTheRequestAllowsAndTheLastOneMarked) {
    struct Case {
        size_t length;
        std::vector<std::string> conversation;
    } cases[] = {
        {0, {"05:3", "07", "08", "0A"}},
        {1019, {"05:3", "0E:1019", "07", "08", "0A"}},
        {1020, {"05:3", "06:1019", "0E:1", "07", "08", "0A"}},
        {2038, {"05:3", "06:1019", "0E:1019", "07", "08", "0A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(std::nullopt, Run(c.length));
        EXPECT_EQ(c.conversation, Conversation());
        EXPECT_EQ(Data(c.length), record->Received(3));
        EXPECT_EQ(std::vector<uint8_t>{3}, record->Confirmed());
        EXPECT_NE(nullptr, handle);  // the handle opened after the restart
        EXPECT_EQ(nullptr, main.m_hHidDevice);
        // The only handle still held is the reopened one; the dialog's own handle has been closed
        // and cleared.
        EXPECT_EQ(1u, machine.Held().handles);
        platform::Win32().CloseHandle(handle);
        handle = nullptr;
    }
}

// 1036 bytes give 05, 06, 0E, 07, 08, 0A, so index 3 is the end request.
TEST_F(SectionDownload, EndRequestKeepsTheLastBlockOrTheBegin) {
    ASSERT_EQ(std::nullopt, Run(1019 + 17));
    std::vector<std::vector<uint8_t>> requests = machine.HidRequests(L"headset");
    ASSERT_EQ(6u, requests.size());
    const std::vector<uint8_t>& end = requests[3];
    std::vector<uint8_t> expected(1023, 0);
    // Report byte 0x01, command 0x07, big-endian length 0x0011 = 17, then the last block's 17
    // bytes, zero-padded to 1023.
    expected[0] = 0x01, expected[1] = 0x07, expected[2] = 0x00, expected[3] = 0x11;
    std::vector<uint8_t> data = Data(1019 + 17);
    std::copy(data.begin() + 1019, data.end(), expected.begin() + 4);
    EXPECT_EQ(expected, end);
    platform::Win32().CloseHandle(handle);
    handle = nullptr;

    ASSERT_EQ(std::nullopt, Run(0));
    std::vector<uint8_t> emptyEnd(1023, 0);
    // With no data block, the end request keeps the begin's item 3 in byte 2, and every other byte
    // after the command is zero.
    emptyEnd[0] = 0x01, emptyEnd[1] = 0x07, emptyEnd[2] = 3;
    EXPECT_EQ(emptyEnd, machine.HidRequests(L"headset")[1]);
}

// Each case ends at the step its fault hits: a disconnect while writing a block ends at
// BlockWrite, while a refused or unanswered block ends at BlockReply. A begin is retried once only
// when the choice allows it.
TEST_F(SectionDownload, EachFailingStepEndsTheSectionThere) {
    using sim::FaultKind;
    struct Case {
        const char* name;
        uint8_t command;
        FaultKind kind;
        unsigned occurrence, count;
        bool beginRetry;
        std::optional<SectionStep> result;
        std::vector<std::string> conversation;
    } cases[] = {
        {"begin refused once, retried", 0x05, FaultKind::Failure, 1, 1, true, std::nullopt,
         {"05:3", "05:3", "06:1019", "0E:1", "07", "08", "0A"}},
        {"begin refused twice", 0x05, FaultKind::Failure, 1, 2, true, SectionStep::Begin, {"05:3", "05:3"}},
        {"begin refused without retry", 0x05, FaultKind::Failure, 1, 1, false, SectionStep::Begin, {"05:3"}},
        {"device gone during a block", 0x06, FaultKind::Disconnect, 1, 1, true, SectionStep::BlockWrite,
         {"05:3", "06:1019"}},
        {"block refused", 0x0E, FaultKind::Failure, 1, 1, true, SectionStep::BlockReply, {"05:3", "06:1019", "0E:1"}},
        {"block unanswered", 0x06, FaultKind::Silence, 1, 1, true, SectionStep::BlockReply, {"05:3", "06:1019"}},
        {"end refused", 0x07, FaultKind::Failure, 1, 1, true, SectionStep::End, {"05:3", "06:1019", "0E:1", "07"}},
        {"restart refused", 0x08, FaultKind::Failure, 1, 1, true, SectionStep::Restart,
         {"05:3", "06:1019", "0E:1", "07", "08"}},
        {"confirm refused", 0x0A, FaultKind::Failure, 1, 1, true, SectionStep::Confirm,
         {"05:3", "06:1019", "0E:1", "07", "08", "0A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.Inject({L"headset", sim::Channel::HidCommand, c.command, c.kind, c.occurrence, c.count});
        EXPECT_EQ(c.result, Run(1020, 8000, {3, c.beginRetry, false}));
        EXPECT_EQ(c.conversation, Conversation());
        // The handle is closed and the device reconnected, so a disconnect in one case does not
        // carry into the next.
        if (handle) platform::Win32().CloseHandle(handle);
        handle = nullptr;
        machine.Get(L"headset").Reconnect();
    }
}

// A restart of 40 s is still waited out and confirmed; a device that never returns ends at Reopen
// after the 08.
TEST_F(SectionDownload, ADeviceBackAfter40SecondsIsConfirmedOneNeverBackIsStep5) {
    DWORD start = machine.Now();
    EXPECT_EQ(std::nullopt, Run(10, 40000));
    EXPECT_EQ(std::vector<uint8_t>{3}, record->Confirmed());
    EXPECT_EQ((std::vector<std::string>{"05:3", "0E:10", "07", "08", "0A"}), Conversation());
    platform::Win32().CloseHandle(handle);
    handle = nullptr;

    // Reconnected first, so the second run starts from a present device.
    machine.Get(L"headset").Reconnect();
    start = machine.Now();
    EXPECT_EQ(SectionStep::Reopen, Run(10, INFINITE));
    EXPECT_GE(machine.Now() - start, 106000u);  // 2 s first open, 6 s wait, 100 attempts a second apart
    EXPECT_EQ((std::vector<std::string>{"05:3", "0E:10", "07", "08"}), Conversation());
}

// FirstOpen, Restart and Reopen are the steps that alert; the others do not.
TEST_F(SectionDownload, FirstOpenWithoutTheDeviceAndWhichStepsWarn) {
    machine.Remove(L"headset");
    main.m_nTargetModel = kModel;
    EXPECT_EQ(nullptr, FirstOpenHidDevice(main));
    for (SectionStep step : {SectionStep::FirstOpen, SectionStep::Restart, SectionStep::Reopen})
        EXPECT_TRUE(SectionStepAlerts(step));
    for (SectionStep step : {SectionStep::Begin, SectionStep::BlockWrite, SectionStep::BlockReply, SectionStep::End,
                             SectionStep::Confirm})
        EXPECT_FALSE(SectionStepAlerts(step));
}

// Sections go in table order, each confirmed under its target's low byte (0x101 gives 1), with one
// restart per section.
TEST_F(SectionDownload, EverySectionInTableOrderToItsTargetsItem) {
    struct Case {
        const char* name;
        std::vector<int> targets;
        std::vector<uint8_t> confirmed;
    } cases[] = {
        {"targets 2, 0 and 1", {2, 0, 1}, {2, 0, 1}},
        {"target 0x101", {0x101}, {1}},
        {"no section", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto bootloader = sim::InstallHidBootloader(machine.Get(L"headset"), {8000, {1, 2, 0, 0}});
        sim::ImageSetup setup;
        setup.modelCode = kModel;
        for (size_t i = 0; i < c.targets.size(); ++i)
            setup.sections.push_back({0, c.targets[i], fixtures::SectionData(100 * (i + 1), static_cast<uint8_t>(i))});
        image = InMemory(sim::MakeFirmwareImage(setup));
        machine.ClearLog();
        EXPECT_EQ(std::nullopt, DownloadEverySection(main, &handle, image));
        // Even with no section the call leaves an open handle while sending no request.
        EXPECT_NE(nullptr, handle);
        EXPECT_EQ(c.confirmed, bootloader->Confirmed());
        EXPECT_EQ(static_cast<int>(c.targets.size()), bootloader->Restarts());
        for (size_t i = 0; i < c.targets.size(); ++i)
            EXPECT_EQ(setup.sections[i].data, bootloader->Received(static_cast<uint8_t>(c.targets[i])));
        if (c.targets.empty()) {
            EXPECT_TRUE(machine.HidRequests(L"headset").empty());
        }
        platform::Win32().CloseHandle(handle);
        handle = nullptr;
    }
}

TEST_F(SectionDownload, AFailureInTheSecondSectionLeavesTheFirstWritten) {
    auto bootloader = sim::InstallHidBootloader(machine.Get(L"headset"), {8000, {1, 2, 0, 0}});
    sim::ImageSetup setup;
    setup.modelCode = kModel;
    setup.sections = {{0, 4, Data(50)}, {0, 5, Data(60)}};
    image = InMemory(sim::MakeFirmwareImage(setup));
    // Each section is a single 0E block, so the second 0x0E is the second section's only block.
    machine.Inject({L"headset", sim::Channel::HidCommand, 0x0E, sim::FaultKind::Disconnect, 2, 1});
    EXPECT_EQ(SectionStep::BlockWrite, DownloadEverySection(main, &handle, image));
    EXPECT_EQ(Data(50), bootloader->Received(4));
    EXPECT_EQ(std::vector<uint8_t>{4}, bootloader->Confirmed());
    // The failed block write leaves nothing of the second section on the device.
    EXPECT_TRUE(bootloader->Received(5).empty());
}

}  // namespace
