// The 62-byte section loader's conversation against the simulated loader:
// which sections are asked their version, the blocks and section CRC that
// arrive, and each failing step's tag and warning in the three variants.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>
#include "tests/firmware/ImageFixtures.h"
#include "app/UpdaterDlg.h"
#include "firmware/workers/Crc16.h"
#include "firmware/workers/HidSectionDownload.h"
#include "firmware/workers/SectionLoaderUpdate.h"
#include "link/HidDiscovery.h"
#include "platform/Win32.h"
#include "sim/Binding.h"
#include "sim/FirmwareImageFile.h"
#include "sim/SectionLoader.h"

namespace {

using fixtures::InMemory;
using sim::ReportForm;
using Variant = SectionLoaderVariant;

// Section bytes of the given length, built from `seed`.
std::vector<uint8_t> Data(size_t length, uint8_t seed) { return fixtures::SectionData(length, seed); }

// The unit's model and interfaces per variant: the loader is the unit itself
// (A, B) or stands beside its main interface (C).
struct UnitOf {
    // Product ID of the unit; it is also used as the target model and the image's model code.
    WORD model;
    // The unit's HID interfaces with their report forms; for variant C, the second one is the
    // loader.
    std::vector<sim::HidInterfaceSetup> interfaces;
};
// Variants A and B use their own product ID on one short-report interface. C falls out of the
// switch to 0x3210, which has a long-report main interface plus the loader's product ID, so any
// other value also gets C's unit.
UnitOf Unit(Variant variant) {
    switch (variant) {
    case Variant::A:
        return {0x6A02, {{0x6A02, ReportForm::Short}}};
    case Variant::B:
        return {0x6801, {{0x6801, ReportForm::Short}}};
    case Variant::C:
        break;
    }
    return {0x3210, {{0x3210, ReportForm::Long}, {kSectionLoaderProductId, ReportForm::Short}}};
}

class SectionLoaderConversation : public ::testing::Test {
protected:
    // Builds the simulator at speed 1000 with Clock::Waits, so time moves only by the waits that
    // are asked for and the reopen bounds below can be measured exactly.
    SectionLoaderConversation() : machine(1000, sim::Clock::Waits), binding(machine) {}
    // Closes the handle the last run left open, then main's own device handles.
    ~SectionLoaderConversation() override {
        if (handle) platform::Win32().CloseHandle(handle);
        main.CloseDeviceHandles();
    }

    // Every section of the image through the loader, as a worker sends them.
    std::optional<ConversationFailure> Run(Variant variant, const std::vector<sim::ImageSection>& sections,
                                           sim::SectionLoaderSetup setup = {}) {
        // Closes the previous run's handle before its unit is removed.
        if (handle) platform::Win32().CloseHandle(handle);
        const UnitOf unit = Unit(variant);
        // `name` is 0 before the first run, when there is no unit to remove yet.
        if (name) machine.Remove(Name());
        ++name;
        sim::DeviceSetup device = sim::DfuHeadset(Name(), unit.model, unit.model, 10);
        device.hidInterfaces = unit.interfaces;
        machine.Add(device);
        // For A and B, the device that comes back after the run gets the unit's own interfaces
        // unless the caller set some. For C, afterRun stays as the caller gave it.
        if (variant != Variant::C && setup.afterRun.empty()) setup.afterRun = unit.interfaces;
        record = sim::InstallSectionLoader(machine.Get(Name()), setup);
        main.m_nTargetModel = unit.model;
        // Variant C talks to the loader interface by its product ID; A and B talk to the unit's
        // own interface.
        handle = OpenHidDevice(variant == Variant::C ? kSectionLoaderProductId : unit.model);
        EXPECT_NE(nullptr, handle);
        sim::ImageSetup image;
        image.modelCode = unit.model;
        image.sections = sections;
        FirmwareImage loaded = InMemory(sim::MakeFirmwareImage(image));
        // `start` is taken after setup, so the time spent covers only the conversation.
        start = machine.Now();
        // Sends the sections in image order and returns the first failure, so the sections after
        // it are never sent. The handle is passed by address: after a good run it is open again,
        // and it is null when the device never comes back.
        for (int i = 0; i < GetSectionCount(loaded); ++i)
            if (auto failure = SectionLoaderUpdate(main, variant, GetSectionDescriptor(loaded, i), loaded, &handle))
                return failure;
        return std::nullopt;
    }

    // Each run has a unit of its own.
    std::wstring Name() const { return L"unit" + std::to_wstring(name); }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    CUpdaterDlg main;
    int name = 0;
    HANDLE handle = nullptr;
    DWORD start = 0;
    std::shared_ptr<const sim::SectionLoaderRecord> record;
};

// Builds an image section of the given kind and target, with `length` bytes made from `seed`.
sim::ImageSection Section(int kind, int target, size_t length, uint8_t seed) {
    return sim::ImageSection{kind, target, Data(length, seed)};
}

TEST_F(SectionLoaderConversation, EachVariantAsksItsVersionsAndSendsEverySectionWhole) {
    // A device version equal to the image's means the section is not sent; kOlder is the version
    // of a section that is sent.
    const std::array<uint8_t, 5> kImageVersion = {1, 0, 0, 0, 0}, kOlder = {0, 9, 0, 0, 0};
    struct Case {
        const char* name;
        Variant variant;
        std::vector<sim::ImageSection> sections;
        std::map<uint8_t, std::array<uint8_t, 5>> deviceVersions;
        // versionQueries and starts list section kinds as the loader recorded them. blocks lists
        // each block's length, and sections are cut into 58-byte blocks: 59 bytes go as 58 + 1,
        // 116 as 58 + 58, and 5 as one block of 5.
        std::vector<uint8_t> versionQueries, starts, blocks;
        // How many sections the loader verified; these are the first `written` sections of the
        // image.
        size_t written;
    } cases[] = {
        {"A: kind 3 is never asked", Variant::A, {Section(0, 0, 59, 1), Section(3, 1, 58, 2)},
         {{0, kOlder}, {3, kImageVersion}}, {0}, {0, 3}, {58, 1, 58}, 2},
        {"A: every version equal", Variant::A, {Section(0, 0, 59, 1), Section(1, 1, 116, 2)},
         {{0, kImageVersion}, {1, kImageVersion}}, {0, 1}, {}, {}, 0},
        {"B: target 1 only", Variant::B, {Section(0, 1, 116, 3), Section(2, 0, 5, 4)}, {{0, kOlder}, {2, kImageVersion}},
         {0}, {0, 0}, {58, 58, 5}, 2},
        {"B: target 1 already there", Variant::B, {Section(0, 1, 116, 3)}, {{0, kImageVersion}}, {0}, {}, {}, 0},
        {"C: never asked", Variant::C, {Section(4, 1, 59, 5)}, {{4, kImageVersion}}, {}, {0}, {58, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SectionLoaderSetup setup;
        setup.versions = c.deviceVersions;
        EXPECT_EQ(std::nullopt, Run(c.variant, c.sections, setup));
        EXPECT_EQ(c.versionQueries, record->VersionQueries());
        EXPECT_EQ(c.starts, record->Starts());
        EXPECT_EQ(c.blocks, record->BlockLengths());
        const std::vector<std::vector<uint8_t>> verified = record->Verified();
        ASSERT_EQ(c.written, verified.size());
        for (size_t i = 0; i < verified.size(); ++i) EXPECT_EQ(c.sections[i].data, verified[i]);
        if (c.written) {
            const std::vector<uint8_t>& last = c.sections[c.written - 1].data;
            // The CRC the loader checked last is Crc16 over the whole last written section.
            EXPECT_EQ(Crc16(last.data(), static_cast<int>(last.size())), record->VerifiedCrc());
        }
        EXPECT_NE(nullptr, handle) << "the loader or device that came back stays open";
    }
}

TEST_F(SectionLoaderConversation, EachFailingStepEndsWithItsVariantsTagAndWarning) {
    using sim::FaultKind;
    // Builds a fault on a HID command; by default it hits the command's first occurrence.
    auto fault = [](unsigned command, FaultKind kind, unsigned occurrence = 1) {
        return sim::Fault{L"", sim::Channel::HidCommand, command, kind, occurrence};
    };
    struct Case {
        const char* name;
        Variant variant;
        std::optional<sim::Fault> fault;
        // The simulated loader echoes the block CRC with the high byte first.
        bool crcHighByteFirst;
        // Number of the block whose CRC echo is wrong (2: the second block); 0 means none.
        int wrongCrcBlock;
        // The device never reappears after its run.
        bool neverBack;
        // The expected tag and flag that the section loader returns.
        ConversationFailure failure;
    } cases[] = {
        {"A version refused", Variant::A, fault(0x01, FaultKind::Failure), false, 0, false, {L"[20][ai][%d]", false}},
        {"A start refused", Variant::A, fault(0x05, FaultKind::Failure), false, 0, false, {L"[0][j5w][%d]", false}},
        {"A second block's echo wrong", Variant::A, std::nullopt, false, 2, false,
         {L"[Tq][crc][%d]_Write CRC Check Fail", false}},
        {"A gone in the middle of the section", Variant::A, fault(0x06, FaultKind::Disconnect, 2), false, 0, false,
         {L"[1][j5w][%d]", false}},
        {"A block never answered", Variant::A, fault(0x06, FaultKind::Silence), false, 0, false,
         {L"[2][j5w][%d]", false}},
        {"A verify refused", Variant::A, fault(0x5B, FaultKind::Failure), false, 0, false,
         {L"[verify][J5W][%d]_Verify All Fail", false}},
        {"A run refused", Variant::A, fault(0x08, FaultKind::Failure), false, 0, false, {L"[run loader][J5W][%d]", true}},
        {"A post-run refused", Variant::A, fault(0x0A, FaultKind::Failure), false, 0, false, {L"[dfu][J5W][%d]", true}},
        {"B echo high byte first", Variant::B, std::nullopt, true, 0, false,
         {L"[1][ai][%d]_Write CRC Check Fail", false}},
        {"B block busy", Variant::B, sim::Fault{L"", sim::Channel::HidCommand, 0x06, FaultKind::Busy, 1, 1}, false,
         0, false, {L"[1][ai][%d]", false}},
        {"B run refused", Variant::B, fault(0x08, FaultKind::Failure), false, 0, false, {L"[4][ai][%d]", true}},
        {"C start refused", Variant::C, fault(0x05, FaultKind::Failure), false, 0, false, {L"[0][ai][%d]", false}},
        {"C verify refused", Variant::C, fault(0x5B, FaultKind::Failure), false, 0, false,
         {L"[1][ai][%d]_Verify All Fail", false}},
        {"C post-run refused", Variant::C, fault(0x0A, FaultKind::Failure), false, 0, false, {L"[6][ai][%d]", false}},
        {"C loader not back", Variant::C, std::nullopt, false, 0, true, {L"[5][ai][%d]", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.ClearFaults();
        if (c.fault) machine.Inject(*c.fault);
        sim::SectionLoaderSetup setup;
        // Kind 5 is given version 0.1.0.0.0, which is not the image's, so the section goes through
        // every step up to the run.
        setup.versions = {{5, {0, 1, 0, 0, 0}}};
        setup.crcHighByteFirst = c.crcHighByteFirst;
        setup.wrongCrcBlock = c.wrongCrcBlock;
        if (c.neverBack) setup.restartMs = INFINITE;
        // 117 bytes give blocks of 58, 58 and 1. This means a second block exists for the wrong
        // echo, and for the disconnect on the second 0x06.
        EXPECT_EQ(std::optional<ConversationFailure>(c.failure), Run(c.variant, {Section(5, 1, 117, 6)}, setup));
    }
}

// A device that does not come back after its run is looked for 500 times
// in variant A and 100 times in the others, a second apart.
TEST_F(SectionLoaderConversation, TheReopenTriesDependOnTheVariant) {
    const struct {
        Variant variant;
        // Bounds on the time spent: 500 tries a second apart give at least 500000 ms for A, and
        // 100 give 100000 ms for B. The expected minimums allow 6000 ms more.
        DWORD atLeastMs, belowMs;
    } cases[] = {{Variant::A, 506000, 1000000}, {Variant::B, 106000, 300000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        sim::SectionLoaderSetup setup;
        // The device never returns, so every reopen try fails.
        setup.restartMs = INFINITE;
        EXPECT_EQ(std::optional<ConversationFailure>({L"[5][ai][%d]", true}),
                  Run(c.variant, {Section(3, 0, 10, 7)}, setup));
        const DWORD spent = machine.Now() - start;
        EXPECT_GE(spent, c.atLeastMs);
        EXPECT_LT(spent, c.belowMs);
        // After the reopen tries are used up, no handle is left open.
        EXPECT_EQ(nullptr, handle);
    }
}

}  // namespace
