// The two-interface family's conversation against the simulated device: what
// each interface receives, when the run goes out, and each failing step's tag.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "app/UpdaterDlg.h"
#include "tests/firmware/ImageFixtures.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/TwoInterfaceUpdate.h"
#include "platform/Win32.h"
#include "sim/Binding.h"
#include "sim/FirmwareImageFile.h"
#include "sim/TwoInterfaceLoader.h"

namespace {

using fixtures::InMemory;
// Section bytes of the given length, built from `seed`.
std::vector<uint8_t> Data(size_t length, uint8_t seed) { return fixtures::SectionData(length, seed); }

// Product ID of both of the headset's interfaces and of the target model.
constexpr WORD kModel = 0x6036;

class TwoInterfaceUpdate : public ::testing::Test {
protected:
    // Time moves only by the waits asked for, so the bounds are measured exactly.
    TwoInterfaceUpdate() : machine(1000, sim::Clock::Waits), binding(machine) {
        sim::DeviceSetup setup = sim::DfuHeadset(L"headset", kModel, kModel, 10);
        // Two long-report interfaces with the same product ID; the checks below number them 0 and
        // 1.
        setup.hidInterfaces = {{kModel, sim::ReportForm::Long}, {kModel, sim::ReportForm::Long}};
        machine.Add(setup);
        main.m_nTargetModel = kModel;
    }
    ~TwoInterfaceUpdate() override { main.CloseDeviceHandles(); }

    std::optional<ConversationFailure> Run(const std::vector<sim::ImageSection>& sections, int notReadyPolls = 2) {
        // Installs a fresh loader record each run. notReadyPolls is the number of ready polls
        // answered "not ready" before "ready".
        record = sim::InstallTwoInterfaceLoader(machine.Get(L"headset"), kModel, {notReadyPolls, 30000, {2, 0, 0, 0}});
        // Closes and reopens both interfaces, so every run starts with two fresh handles.
        main.CloseDeviceHandles();
        EXPECT_TRUE(OpenMainDeviceHandles(main, 2));
        sim::ImageSetup setup;
        setup.modelCode = kModel;
        setup.sections = sections;
        image = InMemory(sim::MakeFirmwareImage(setup));
        // Clears the log, so Commands and HidRequests see only this run.
        machine.ClearLog();
        start = machine.Now();
        return UpdateThroughTwoInterfaces(main, image);
    }

    // Takes byte 1 of each request in order and folds consecutive 0x0D polls into one. For
    // example, 07 0D 0D 0D 08 becomes 07 0D 08.
    std::vector<uint8_t> Commands() {
        std::vector<uint8_t> commands;
        for (const std::vector<uint8_t>& request : machine.HidRequests(L"headset"))
            if (commands.empty() || request[1] != 0x0D || commands.back() != 0x0D) commands.push_back(request[1]);
        return commands;  // a run of ready polls counts once
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    CUpdaterDlg main;
    FirmwareImage image;
    DWORD start = 0;
    std::shared_ptr<const sim::TwoInterfaceLoaderRecord> record;
};

TEST_F(TwoInterfaceUpdate, SectionsGoWhereTheirKindSaysAndTheRunFollowsAMainSection) {
    struct Case {
        const char* name;
        std::vector<sim::ImageSection> sections;
        std::vector<uint8_t> commands;
        int runs;
    } cases[] = {
        {"kinds 0, 1 and 2",
         {{0, 0x101, Data(1020, 1)}, {1, 2, Data(1019, 2)}, {2, 3, Data(0, 3)}},
         {0x05, 0x06, 0x06, 0x07, 0x05, 0x06, 0x07, 0x05, 0x07, 0x0D, 0x08},
         1},
        {"kinds 1 and 3 only", {{1, 1, Data(5, 4)}, {3, 2, Data(6, 5)}}, {0x05, 0x06, 0x07, 0x05, 0x06, 0x07, 0x0D}, 0},
        {"kind 2 only", {{2, 1, Data(5, 6)}}, {0x05, 0x06, 0x07, 0x0D}, 0},
        {"no section", {}, {0x0D}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reconnects the headset before each case.
        machine.Get(L"headset").Reconnect();
        EXPECT_EQ(std::nullopt, Run(c.sections));
        EXPECT_EQ(c.commands, Commands());
        EXPECT_EQ(c.runs, record->Runs());
        EXPECT_EQ(3, record->ReadyPolls());  // two not ready, then ready
        // Even with no section, at least 65000 ms pass, counted exactly by the Waits clock.
        EXPECT_GE(machine.Now() - start, 65000u);
        for (const sim::ImageSection& section : c.sections) {
            // Kinds 0 and 2 go to interface 0, and kinds 1 and 3 go to interface 1, keyed by each
            // section's target.
            size_t unit = section.kind == 0 || section.kind == 2 ? 0 : 1;
            EXPECT_EQ(section.data, record->Received(unit, static_cast<uint8_t>(section.target)));
        }
    }
}

TEST_F(TwoInterfaceUpdate, RequestsKeepWhatEarlierOnesLeft) {
    ASSERT_EQ(std::nullopt, Run({{1, 7, Data(17, 1)}, {0, 9, Data(0, 2)}}));
    std::vector<std::vector<uint8_t>> requests = machine.HidRequests(L"headset");
    // The requests are start, block and end for the 17-byte section, then start and end for the
    // empty one, which sends no block.
    ASSERT_GE(requests.size(), 5u);
    std::vector<uint8_t> end = requests[2], emptyEnd = requests[4];
    EXPECT_EQ(0x07, end[1]);
    // Bytes 2 and 3 hold 0x00 0x11, which is 17, matching the section's 17 bytes. The block's data
    // follows them.
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x11}), std::vector<uint8_t>(end.begin() + 2, end.begin() + 4));
    EXPECT_EQ(Data(17, 1), std::vector<uint8_t>(end.begin() + 4, end.begin() + 21));
    // The empty section's end still carries its start's target and the earlier block's bytes.
    EXPECT_EQ(0x07, emptyEnd[1]);
    EXPECT_EQ(9, emptyEnd[2]);
    EXPECT_EQ(Data(17, 1), std::vector<uint8_t>(emptyEnd.begin() + 4, emptyEnd.begin() + 21));
}

TEST_F(TwoInterfaceUpdate, EachFailingStepHasItsTag) {
    using sim::FaultKind;
    struct Case {
        const char* name;
        uint8_t command;
        FaultKind kind;
        // How many times in a row the fault repeats from the first occurrence; 0 means no fault.
        unsigned count;
        // Ready polls answered "not ready" before "ready"; 1000000 means the device is never ready
        // within the bound.
        int notReadyPolls;
        ConversationFailure failure;
    } cases[] = {
        {"start refused", 0x05, FaultKind::Failure, 1, 2, {L"", false}},
        {"device gone during a block", 0x06, FaultKind::Disconnect, 1, 2, {L"[9][0]", false}},
        {"block refused", 0x06, FaultKind::Failure, 1, 2, {L"[9][1]", false}},
        {"end refused", 0x07, FaultKind::Failure, 1, 2, {L"[9][2]", false}},
        {"run refused", 0x08, FaultKind::Failure, 1, 2, {L"[9][3]", true}},
        {"ready poll failing for two minutes", 0x0D, FaultKind::Failure, 1000000, 2, {L"[9][4]", true}},
        {"never ready within ten minutes", 0x0D, FaultKind::Failure, 0, 1000000, {L"[9][4]", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.Get(L"headset").Reconnect();
        machine.ClearFaults();
        // The fault is tied to the headset and lasts `count` occurrences of `command`.
        if (c.count) machine.Inject({L"headset", sim::Channel::HidCommand, c.command, c.kind, 1, c.count});
        std::optional<ConversationFailure> failure = Run({{0, 1, Data(30, 1)}}, c.notReadyPolls);
        ASSERT_TRUE(failure);
        // Narrows the wide tag to chars, so a mismatch prints it.
        EXPECT_EQ(c.failure, *failure) << std::string(failure->tag, failure->tag + wcslen(failure->tag));
    }
}

TEST_F(TwoInterfaceUpdate, ReadyPollBoundsByTheClock) {
    // Every ready poll fails, so the worker gives up between 120000 and 121000 ms of clock time.
    machine.Inject({L"headset", sim::Channel::HidCommand, 0x0D, sim::FaultKind::Failure, 1, 1000000});
    Run({});
    DWORD failingFor = machine.Now() - start;
    EXPECT_GE(failingFor, 120000u);
    EXPECT_LE(failingFor, 121000u);

    machine.ClearFaults();
    // The device is never ready, and the bound here is at least ten minutes.
    Run({}, 1000000);
    EXPECT_GE(machine.Now() - start, 10u * 60 * 1000);
}

TEST_F(TwoInterfaceUpdate, HandlesOpenOnBothInterfacesOrNotAtAll) {
    EXPECT_TRUE(OpenMainDeviceHandles(main, 2));
    EXPECT_NE(nullptr, main.m_hHidDevice);
    EXPECT_NE(nullptr, main.m_hHidDevice2);
    EXPECT_NE(main.m_hHidDevice, main.m_hHidDevice2);
    // Exactly two handles are held by the simulator, one per interface.
    EXPECT_EQ(2u, machine.Held().handles);
    HANDLE first = main.m_hHidDevice;
    // A second call keeps the open handles instead of opening new ones.
    EXPECT_TRUE(OpenMainDeviceHandles(main, 2));  // open ones are kept
    EXPECT_EQ(first, main.m_hHidDevice);
    EXPECT_EQ(2u, machine.Held().handles);

    main.CloseDeviceHandles();
    // Leaves the headset with only one interface.
    machine.Get(L"headset").SetHidInterfaces({{kModel, sim::ReportForm::Long}});
    DWORD began = machine.Now();
    EXPECT_FALSE(OpenMainDeviceHandles(main, 2));
    // Asking for two interfaces fails only after the full set of tries.
    EXPECT_GE(machine.Now() - began, 100000u);  // a hundred tries a second apart
    // Asking for one interface succeeds with the single interface that is left.
    EXPECT_TRUE(OpenMainDeviceHandles(main, 1));
}

}  // namespace
