// The workers of the families whose firmware passes through a separate
// loader, started from page 3 against simulated units: what reached the
// loader and the main interface, and the text the user reads at the end.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include "tests/firmware/FirmwarePageRoad.h"
#include "tests/firmware/ImageFixtures.h"
#include "sim/FirmwareImageFile.h"
#include "sim/HidBootloader.h"
#include "sim/MediumLoader.h"
#include "sim/ModelUnits.h"
#include "sim/SectionLoader.h"
#include "sim/SideLoader.h"
#include "text/FirmwareMessages.h"

namespace {

using fixtures::TempPath;
using sim::FaultKind;
using sim::ReportForm;

// Guide text of a finished update. Where a case keeps its guide as a const wchar_t*, comparing it
// with kUpdated compares pointers, so a successful case must name kUpdated itself; an equal
// literal would be read as a failure.
constexpr wchar_t kUpdated[] = L"Firmware updated successfully";

// Each section in a case is built with its own seed (1, 2, 3 and so on). The checks compare what a
// loader or bootloader received against the exact vector built here.
std::vector<uint8_t> Data(size_t length, uint8_t seed) { return fixtures::SectionData(length, seed); }

// A failure of the HID command `command` at its `occurrence`-th sending. Refuse(0x07, 2) lets the
// first 0x07 through and fails the second, which is how the cases reach the main interface's end
// after the loader's end.
sim::Fault Refuse(unsigned command, unsigned occurrence = 1) {
    return sim::Fault{L"", sim::Channel::HidCommand, command, FaultKind::Failure, occurrence};
}

// The first `times` opens of the interface find nothing.
sim::Fault NotFound(unsigned productId, unsigned times) {
    // Keyed by product id on the open channel, starting with the first open. In the 0x6510 cases,
    // NotFound(0x6511, 14) still ends updated, while NotFound(0x6511, 15) ends with tag [7].
    return sim::Fault{L"", sim::Channel::HidOpen, productId, FaultKind::Failure, 1, times};
}

// Fixture for all cases: AddUnit gives each case a fresh simulated unit, Update drives page 3, and
// MainDataReports and Commands read back what reached the unit.
class LoaderFamilyRoad : public FirmwarePageRoad {
protected:
    // Deletes the image file that Update writes, then runs the window fixture's teardown.
    void TearDown() override {
        ::DeleteFileW(image.c_str());
        MainWindowFixture::TearDown();
    }

    // Order matters. The old unit is removed under the current Name() before the counter moves, so
    // the first call removes nothing and adds "unit1", and the second removes "unit1" and adds
    // "unit2". Clearing faults here keeps one case's fault from reaching the next, so a case must
    // inject its faults after calling this.
    sim::Device& AddUnit(uint16_t model) {
        if (units) machine.Remove(Name());
        ++units;
        machine.ClearFaults();
        sim::UnitOptions options;
        options.model = model;
        sim::AddModelUnit(machine, Name(), options, L"");
        return machine.Get(Name());
    }

    // Page 3 for the unit, the image chosen, UPDATE pressed; the guide at the end.
    CString Update(int model, const std::vector<sim::ImageSection>& sections, int voicePromptItems = 0) {
        // Shows page 3 for the model before the combo and image are prepared.
        ShowPageFor(model, 1, 0);
        CComboBox& voicePrompts = main.m_pageFirmwareUpdate.m_comboVoicePrompt;
        // The combo is emptied and refilled so that the number of voice prompts comes from the
        // case. The first entry is English and every further one is German, so 2 gives English and
        // German, and 0 leaves the combo empty.
        voicePrompts.ResetContent();
        for (int i = 0; i < voicePromptItems; ++i) voicePrompts.AddString(i ? L"German" : L"English");
        sim::ImageSetup setup;
        setup.modelCode = model;
        setup.sections = sections;
        // The image built from the model code and sections is what UpdateWith receives with the
        // image path; the guide it returns is what every case compares.
        const CString guide =
            UpdateWith(image, sim::MakeFirmwareImage(setup), [&](const CFirmwareJob& job) { return DoneOrUpdated(job); });
        // Handles the simulator still holds, minus the ones the main dialog keeps in m_hHidDevice
        // and m_hHidDevice2, must be zero. Any handle the worker opened and left open makes the
        // difference nonzero.
        EXPECT_EQ(0u, machine.Held().handles - (main.m_hHidDevice ? 1u : 0u) - (main.m_hHidDevice2 ? 1u : 0u))
            << "the worker's own handles are closed";
        return guide;
    }

    // The 1023-byte data reports the main interface received: command and length.
    std::vector<std::pair<int, int>> MainDataReports() {
        // Only 1023-byte requests with 0x06 or 0x0E in byte 1 count, and bytes 2 and 3 hold the
        // length, high byte first. In the cases, a 1019-byte section 0 goes as one 0x0E report of
        // 1019, and a 1020-byte one goes as 0x06 of 1019 followed by 0x0E of 1.
        std::vector<std::pair<int, int>> reports;
        for (const std::vector<uint8_t>& request : machine.HidRequests(Name()))
            if (request.size() == 1023 && (request[1] == 0x06 || request[1] == 0x0E))
                reports.push_back({request[1], request[2] << 8 | request[3]});
        return reports;
    }

    // The command bytes the interface of `productId` received, up to and
    // including the first `last` (the whole log when none).
    std::string Commands(unsigned productId, int last = -1) {
        std::string commands;
        // Room for the two hex digits, the space and the terminator that "%02X " writes.
        char hex[4];
        for (const sim::LogEntry& entry : machine.Log(sim::LogKind::Hid, Name())) {
            // Entries for the unit's other interfaces are skipped, so each product id gets its own
            // trace.
            if (entry.code != productId) continue;
            snprintf(hex, sizeof hex, "%02X ", entry.request[1]);
            commands += hex;
            if (entry.request[1] == last) break;
        }
        return commands;
    }

    // Each case has a unit of its own.
    std::wstring Name() const { return L"unit" + std::to_wstring(units); }

    // Counts the units added so far; Name() builds each unit's name from it.
    int units = 0;
    std::wstring image = TempPath(L"loader-family.img");
};

// The loader receives section 1 in pieces of at most 61 bytes: 122 bytes go as 61 and 61, and 123
// go as 61, 61 and 1. Among the failing cases, only the refused end on the main interface leaves
// the guide normal; the others warn.
TEST_F(LoaderFamilyRoad, The65ByteLoaderTakesSection1AndTheMainInterfaceSection0) {
    struct Case {
        const char* name;
        size_t loaderLength, mainLength;
        std::optional<sim::Fault> fault;
        uint8_t stateReply;
        bool loaderBack;
        const wchar_t* guide;
        bool warning;
        std::vector<int> pieces;
        std::vector<std::pair<int, int>> mainReports;
    } cases[] = {
        {"122 and 1019 bytes", 122, 1019, std::nullopt, 0, true, kUpdated, false, {61, 61}, {{0x0E, 1019}}},
        {"123 and 1020 bytes", 123, 1020, std::nullopt, 0, true, kUpdated, false, {61, 61, 1}, {{0x06, 1019}, {0x0E, 1}}},
        {"empty section 0", 5, 0, std::nullopt, 0, true, kUpdated, false, {5}, {}},
        {"0x10 refused", 5, 7, Refuse(0x10), 0, true, kUpdated, false, {5}, {{0x0E, 7}}},
        {"the running firmware cannot switch", 5, 7, std::nullopt, 1, true,
         L"Failed to update firmware. Cannot get status[02][qm]", true, {}, {}},
        {"loader found on the 15th try", 5, 7, NotFound(0x6511, 14), 0, true, kUpdated, false, {5}, {{0x0E, 7}}},
        {"loader not found in 15 tries", 5, 7, NotFound(0x6511, 15), 0, true,
         L"Failed to update firmware. Cannot get status[7][qm]", true, {}, {}},
        {"loader not back after its run", 5, 7, std::nullopt, 0, false,
         L"Failed to update firmware. Cannot get status[14][qm]", true, {5}, {}},
        {"main interface's end refused", 5, 7, Refuse(0x07, 2), 0, true,
         L"Failed to update firmware. Cannot get status[3][qm]", false, {5}, {{0x0E, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(0x6510);
        // The state reply is 0 in every case but one. There, 1 ends the update with tag [02]
        // before the loader gets anything.
        unit.SetStateReply(c.stateReply);
        auto bootloader = sim::InstallHidBootloader(unit, {8000, {1, 1, 0, 0}});
        // The third value decides whether the loader comes back after its run; false gives the
        // [14] failure after the loader has taken its pieces.
        auto loader = sim::InstallMediumLoader(unit, {0x6510, 0x6511, c.loaderBack});
        // Injected after AddUnit, which has already cleared the previous case's faults.
        if (c.fault) machine.Inject(*c.fault);
        const std::vector<uint8_t> section0 = Data(c.mainLength, 1), section1 = Data(c.loaderLength, 2);
        // Section 0 goes to the main interface and section 1 to the loader, as MainDataReports and
        // Pieces show.
        EXPECT_EQ(CString(c.guide), Update(0x6510, {{0, 0, section0}, {1, 1, section1}}));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        EXPECT_EQ(c.pieces, loader->Pieces());
        // When the loader got no pieces, its received data is not compared.
        if (!c.pieces.empty()) {
            EXPECT_EQ(section1, loader->Received());
        }
        EXPECT_EQ(c.mainReports, MainDataReports());
        // Section 0 at the bootloader's target 0 is checked only when the guide is kUpdated.
        if (c.guide == kUpdated) {
            EXPECT_EQ(section0, bootloader->Received(0));
        }
    }
}

TEST_F(LoaderFamilyRoad, The3210FamilyLoadsSection2ThenTheMainSectionsAndSetsTheVoiceLanguage) {
    // Sections for the 0x3212 unit: two main ones, the loader section, an extra one, and one used
    // in place of a main section.
    const sim::ImageSection section0{0, 0, Data(2100, 1)}, section1{1, 1, Data(59, 2)}, loader{2, 0, Data(59, 3)},
        extra{3, 2, Data(40, 4)}, notMain{4, 0, Data(30, 5)};
    struct Case {
        const char* name;
        std::vector<sim::ImageSection> sections;
        int voicePromptItems;
        int wrongCrcBlock;
        const wchar_t* guide;
        bool warning;
        bool run;
        bool languageSet;
    } cases[] = {
        {"four sections, two voice prompts", {section0, section1, loader, extra}, 2, 0, kUpdated, false, true, true},
        {"no main section of kind 0, one voice prompt", {section1, notMain, loader}, 1, 0, kUpdated, false, false,
         false},
        {"loader echoes a wrong CRC", {section0, section1, loader}, 2, 2,
         L"Failed to update firmware. Cannot get status[1][ai][2]_Write CRC Check Fail", false, false, false},
        {"two sections only", {section0, section1}, 2, 0, L"Failed to update firmware. Firmware corrupted", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(0x3212);
        // The unit offers two interfaces: 0x3212 with long reports and 0x3220 with short ones.
        unit.SetHidInterfaces({{0x3212, ReportForm::Long}, {0x3220, ReportForm::Short}});
        // Word 3 of item 4 starts at 0x0400, whose low five bits are 0. Any nonzero language
        // number found there afterwards was written by the worker.
        unit.SetItem(4, {0x0101, 0x0202, 0x0303, 0x0400});
        auto bootloader = sim::InstallHidBootloader(unit, {8000, {1, 1, 0, 0}});
        sim::SectionLoaderSetup setup;
        setup.wrongCrcBlock = c.wrongCrcBlock;
        auto sectionLoader = sim::InstallSectionLoader(unit, setup);
        // German is the chosen language in every case; only the first case, with four sections and
        // two voice prompts, ends with it written.
        main.m_strFirmwareLanguage = L"German";
        EXPECT_EQ(CString(c.guide), Update(0x3212, c.sections, c.voicePromptItems));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        const bool updated = c.guide == kUpdated;
        // Only a successful update leaves the section loader with exactly one verified section:
        // the loader section's data.
        EXPECT_EQ(updated ? std::vector<std::vector<uint8_t>>{loader.data} : std::vector<std::vector<uint8_t>>{},
                  sectionLoader->Verified());
        if (updated) {
            // Each of the first two sections in the case's list must reach the bootloader target
            // it names.
            EXPECT_EQ(c.sections[0].data, bootloader->Received(static_cast<uint8_t>(c.sections[0].target)));
            EXPECT_EQ(c.sections[1].data, bootloader->Received(static_cast<uint8_t>(c.sections[1].target)));
        }
        // The extra section is never sent, so the bootloader's target 2 stays empty, even on
        // success.
        EXPECT_TRUE(bootloader->Received(2).empty()) << "section 3 is never sent";
        // The bootloader restarts once, and only in the case marked run.
        EXPECT_EQ(c.run ? 1 : 0, bootloader->Restarts());
        const std::vector<uint16_t> item = unit.Item(4).value_or(std::vector<uint16_t>{});
        // ASSERT_EQ ends the whole test on a missing or short item, so the cases after it do not
        // run.
        ASSERT_EQ(4u, item.size());
        EXPECT_EQ(c.languageSet ? GetVoicePromptLanguageNumber(L"German") : 0, item[3] & 0x1F);
    }
}

// Command 0x0F restarts the unit as the 0x3220 short-report interface. The section loader stays on
// 0x3220 after its run and comes back as 0x5553 after the post-run step. Refusing 0x5B fails with
// a normal guide; refusing 0x0F or the second 0x08 warns.
TEST_F(LoaderFamilyRoad, The5552FamilyWritesSection1ThroughItsLoaderAndSection0ThroughItsBootloader) {
    struct Case {
        const char* name;
        std::optional<sim::Fault> fault;
        const wchar_t* guide;
        bool warning;
    } cases[] = {
        {"through", std::nullopt, kUpdated, false},
        {"loader verify refused", Refuse(0x5B), L"Failed to update firmware. Cannot get status[1][ai][1]_Verify All Fail",
         false},
        {"enter loader refused", Refuse(0x0F), L"Failed to update firmware. Cannot get status[6][qm]", true},
        {"bootloader restart refused", Refuse(0x08, 2), L"Failed to update firmware. Cannot get status[4][qb]", true},
    };
    // The same two sections serve every case: 1500 bytes for the bootloader and 117 for the
    // loader.
    const std::vector<uint8_t> section0 = Data(1500, 1), section1 = Data(117, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(0x5553);
        auto bootloader = sim::InstallHidBootloader(unit, {8000, {1, 1, 0, 0}});
        unit.SetCommandHandler(0x0F, [](sim::Device& target, const sim::HidRequest&) {
            target.RestartAfterReply({{0x3220, ReportForm::Short}}, 1000);
            return sim::HidReply{};
        });
        sim::SectionLoaderSetup setup;
        // Interfaces the unit offers after the loader's run and after the post-run step, in that
        // order.
        setup.afterRun = {{0x3220, ReportForm::Short}};
        setup.afterPostRun = {{0x5553, ReportForm::Long}};
        auto loader = sim::InstallSectionLoader(unit, setup);
        if (c.fault) machine.Inject(*c.fault);
        EXPECT_EQ(CString(c.guide), Update(0x5553, {{0, 0, section0}, {1, 1, section1}}));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        if (c.guide == kUpdated) {
            EXPECT_EQ(std::vector<std::vector<uint8_t>>{section1}, loader->Verified());
            EXPECT_EQ(section0, bootloader->Received(0));
        }
    }
}

// ---- The CRC-loader family: two sections through the loader 0x3120 ----

constexpr wchar_t kStatus[] = L"Failed to update firmware. Cannot get status";

// Tagged(L"[6][Jq]") gives kStatus followed directly by "[6][Jq]".
std::wstring Tagged(const wchar_t* tag) { return std::wstring(kStatus) + tag; }

// The sections of a CRC-loader image: two main ones, then the loader's A and B.
struct CrcLoaderImage {
    // Four sections: main0 of 1100 bytes, main1 of 40, loaderA of 59 and loaderB of 30. Sections
    // keeps that order, so cutting the list to three drops loaderB.
    sim::ImageSection main0{0, 0, Data(1100, 1)}, main1{1, 1, Data(40, 2)}, loaderA{2, 2, Data(59, 3)},
        loaderB{3, 3, Data(30, 4)};
    std::vector<sim::ImageSection> Sections() const { return {main0, main1, loaderA, loaderB}; }
};

// The guarded trace adds 5A after each block and 5B after each section. A failed version query and
// version 1.0 type 2 number 0 get the plain transfer; 1.0 type 2 number 1 and both 1.1 cases get
// the guarded one.
TEST_F(LoaderFamilyRoad, The3132LoaderVersionChoosesPlainOrGuardedTransfer) {
    const CrcLoaderImage image;
    // Section A of two blocks, then the restarted loader's section B of one.
    constexpr char kPlain[] = "01 05 06 06 07 08 05 06 5A 5B 47 ";
    // Same blocks as kPlain, with 5A after each block of section A and 5A 5B closing each section.
    constexpr char kGuarded[] = "01 05 06 5A 06 5A 5B 07 08 05 06 5A 5B 47 ";
    struct Case {
        const char* name;
        std::array<uint8_t, 4> loaderVersion;
        bool versionQueryFails;
        const char* loaderCommands;
    } cases[] = {
        {"version query fails", {1, 0, 2, 1}, true, kPlain},
        {"1.0 type 2 number 1", {1, 0, 2, 1}, false, kGuarded},
        {"1.0 type 2 number 0", {1, 0, 2, 0}, false, kPlain},
        {"1.1 type 0", {1, 1, 0, 0}, false, kGuarded},
        {"1.1 type 1", {1, 1, 1, 0}, false, kGuarded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(0x3132);
        sim::SideLoaderSetup setup;
        setup.loaderVersion = c.loaderVersion;
        auto record = sim::InstallSideLoader(unit, setup);
        // 0x01 opens both traces, so refusing it makes the version query fail.
        if (c.versionQueryFails) machine.Inject(Refuse(0x01));
        EXPECT_EQ(CString(kUpdated), Update(0x3132, image.Sections()));
        EXPECT_EQ(c.loaderCommands, Commands(0x3120));
        // Up to its first 0x08, the main interface's trace is the same whichever transfer the
        // loader got.
        EXPECT_EQ("50 52 53 50 05 06 06 07 05 06 07 08 ", Commands(0x3132, 0x08));
        // Each loader part and application part must arrive complete.
        EXPECT_EQ(image.loaderA.data, record->LoaderPart(0));
        EXPECT_EQ(image.loaderB.data, record->LoaderPart(1));
        EXPECT_EQ(image.main0.data, record->ApplicationPart(0));
        EXPECT_EQ(image.main1.data, record->ApplicationPart(1));
    }
}

// Retry bounds, as the cases give them: up to five refused block checks, or one refused check of
// section A, are retried and end updated. A sixth refused block check fails with [10][4], and six
// refused checks of section A fail with [10][3]. Six refusals that start at the second 5B, section
// B's check, are passed over.
TEST_F(LoaderFamilyRoad, The3132GuardedTransferBoundsAndFailureTexts) {
    const CrcLoaderImage image;
    // From the `first`-th 0x5B on, refuse `count` of them.
    auto sectionChecksRefused = [](unsigned first, unsigned count) {
        return sim::Fault{L"", sim::Channel::HidCommand, 0x5B, FaultKind::Failure, first, count};
    };
    struct Case {
        const char* name;
        int refusedBlockChecks, refusedSectionChecks;
        std::optional<sim::Fault> fault;
        std::optional<sim::Fault> hidden;  // the loader's interface
        std::wstring guide;
        bool warning;
        const char* loaderCommands;  // nullptr: not compared
        // Four sections and a restart time of 20000 are the defaults. INFINITE in the last case
        // means the unit never returns, which gives tag [5].
        int sections = 4;
        DWORD restartMs = 20000;
    } cases[] = {
        {"section check refused once: section A again from its start", 0, 1, {}, {}, kUpdated, false,
         "01 05 06 5A 06 5A 5B 06 5A 06 5A 5B 07 08 05 06 5A 5B 47 "},
        {"section check refused six times", 0, 6, {}, {}, Tagged(L"[10][3][Jq]"), false,
         "01 05 06 5A 06 5A 5B 06 5A 06 5A 5B 06 5A 06 5A 5B 06 5A 06 5A 5B 06 5A 06 5A 5B 06 5A 06 5A 5B "},
        {"section B refused six times goes on", 0, 0, sectionChecksRefused(2, 6), {}, kUpdated, false,
         "01 05 06 5A 06 5A 5B 07 08 05 06 5A 5B 06 5A 5B 06 5A 5B 06 5A 5B 06 5A 5B 06 5A 5B 47 "},
        {"a block check refused five times", 5, 0, {}, {}, kUpdated, false,
         "01 05 06 5A 06 5A 06 5A 06 5A 06 5A 06 5A 06 5A 5B 07 08 05 06 5A 5B 47 "},
        {"a block check refused six times", 6, 0, {}, {}, Tagged(L"[10][4][Jq]"), false,
         "01 05 06 5A 06 5A 06 5A 06 5A 06 5A 06 5A "},
        {"three sections", 0, 0, {}, {}, L"Failed to update firmware. Firmware corrupted", true, "", 3},
        {"loader not shown", 0, 0, Refuse(0x50), {}, Tagged(L"[6][Jq]"), true, ""},
        {"loader not found", 0, 0, {}, NotFound(0x3120, 100), Tagged(L"[7][Jq]"), true, ""},
        {"loader start refused", 0, 0, Refuse(0x05), {}, Tagged(L"[8][Jq]"), false, "01 05 "},
        {"loader end refused", 0, 0, Refuse(0x07), {}, Tagged(L"[11][Jq]"), false, nullptr},
        {"loader run refused", 0, 0, Refuse(0x08), {}, Tagged(L"[12][Jq]"), true, nullptr},
        {"loader not shown after its run", 0, 0, Refuse(0x50, 2), {}, Tagged(L"[13][Jq]"), true, nullptr},
        // Finding the loader the first time opens it twice: to read its product id, then to keep it.
        {"loader not back after its run", 0, 0, {}, sim::Fault{L"", sim::Channel::HidOpen, 0x3120, FaultKind::Failure, 3, 100},
         Tagged(L"[14][Jq]"), true, nullptr},
        {"main section's end refused", 0, 0, Refuse(0x07, 2), {}, Tagged(L"[3][Jq]"), false, nullptr},
        {"run refused", 0, 0, Refuse(0x08, 2), {}, Tagged(L"[4][Jq]"), true, nullptr},
        {"device never back", 0, 0, {}, {}, Tagged(L"[5][Jq]"), true, nullptr, 4, INFINITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(0x3132);
        sim::SideLoaderSetup setup;
        setup.refusedBlockCrcs = c.refusedBlockChecks;
        setup.refusedPartCrcs = c.refusedSectionChecks;
        setup.restartMs = c.restartMs;
        auto record = sim::InstallSideLoader(unit, setup);
        // Both optional faults are injected when set.
        for (const auto& fault : {c.fault, c.hidden})
            if (fault) machine.Inject(*fault);
        std::vector<sim::ImageSection> sections = image.Sections();
        // Cutting to three sections drops loaderB and ends with "Firmware corrupted" before the
        // loader logs any command.
        sections.resize(static_cast<size_t>(c.sections));
        EXPECT_EQ(CString(c.guide.c_str()), Update(0x3132, sections));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        // A nullptr trace is not compared.
        if (c.loaderCommands) {
            EXPECT_EQ(c.loaderCommands, Commands(0x3120));
        }
        if (c.guide == kUpdated) {
            EXPECT_EQ(image.loaderA.data, record->LoaderPart(0));
        }
    }
}

// The HID loader units (0x3110 and the others): each step that fails, with its
// tag and whether it warns; the 0x35xx units send only record 0 to the
// application side, their loader being record 1.
TEST_F(LoaderFamilyRoad, TheHidLoaderWorkerTagsEachFailingStep) {
    // Application parts of 2500 and 1500 bytes, and a 600-byte loader part.
    const std::vector<uint8_t> part0 = Data(2500, 1), part1 = Data(1500, 2), loaderPart = Data(600, 3);
    // The version that took plain transfer in the 0x3132 cases; only cases marked plainLoader
    // install it.
    constexpr std::array<uint8_t, 4> kPlainLoader = {1, 0, 2, 0};
    constexpr unsigned kLoaderBlocks = 11;  // 600 bytes in blocks of 58
    // Disconnect fault, used for the failed-write cases, against Refuse for the refused-reply
    // ones.
    const auto lost = [](unsigned command, unsigned occurrence) {
        return sim::Fault{L"", sim::Channel::HidCommand, command, FaultKind::Disconnect, occurrence};
    };
    struct Case {
        const char* name;
        int model;
        std::optional<sim::Fault> fault;
        std::wstring guide;
        bool warning;
        bool plainLoader = false;
    } cases[] = {
        {"loader part begin refused", 0x3110, Refuse(0x05), Tagged(L"[8]"), false},
        {"plain transfer: block reply refused", 0x3110, Refuse(0x06), Tagged(L"[10][1]"), false, true},
        {"plain transfer: block write fails", 0x3110, lost(0x06, 1), Tagged(L"[9][1]"), false, true},
        {"loader part end refused", 0x3110, Refuse(0x07), Tagged(L"[11]"), false},
        {"loader update end refused", 0x3110, Refuse(0x08), Tagged(L"[12]"), true},
        {"second switch to the loader refused", 0x3110, Refuse(0x50, 2), Tagged(L"[13]"), true},
        {"loader not found again", 0x3110,
         sim::Fault{L"", sim::Channel::HidOpen, 0x3120, FaultKind::Failure, 3, 1000}, Tagged(L"[14]"), true},
        {"application part begin refused", 0x3110, Refuse(0x05, 2), Tagged(L"[0]"), false},
        {"application block write fails", 0x3110, lost(0x06, kLoaderBlocks + 1), Tagged(L"[1]"), false},
        {"application block reply refused", 0x3110, Refuse(0x06, kLoaderBlocks + 1), Tagged(L"[2]"), false},
        {"application part end refused", 0x3110, Refuse(0x07, 2), Tagged(L"[3]"), false},
        {"application update end refused", 0x3110, Refuse(0x08, 2), Tagged(L"[4]"), true},
        {"0x3500 through, loader record 1", 0x3500, std::nullopt, kUpdated, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model of each case picks the worker; every case but the last is 0x3110.
        sim::Device& unit = AddUnit(static_cast<uint16_t>(c.model));
        sim::SideLoaderSetup setup;
        if (c.plainLoader) setup.loaderVersion = kPlainLoader;
        auto record = sim::InstallSideLoader(unit, setup);
        // 0x06 sends are counted across both parts, so the 12th, kLoaderBlocks + 1, is the first
        // application block after the 11 loader blocks.
        if (c.fault) machine.Inject(*c.fault);
        // For 0x3500, the second entry is erased, so the loader part becomes record 1.
        const bool loaderRecord1 = c.model == 0x3500;
        std::vector<sim::ImageSection> sections = {{0, 0, part0}, {0, 1, part1}, {0, 0, loaderPart}};
        if (loaderRecord1) sections.erase(sections.begin() + 1);
        EXPECT_EQ(CString(c.guide.c_str()), Update(c.model, sections));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        // Failing cases stop after the guide and warning checks.
        if (c.guide != kUpdated) continue;
        EXPECT_EQ(loaderPart, record->LoaderPart(0));
        EXPECT_EQ(part0, record->ApplicationPart(0)) << "record 0 alone on the application side";
    }
}

// Models 0x3148 and 0x3154 announce their first two targets, take every
// section through the main interface too, and after a section of kind 1 say
// whether they are ready for the next.
TEST_F(LoaderFamilyRoad, The3148AnnouncesItsSectionsAndRepeatsOneItIsNotReadyAfter) {
    const CrcLoaderImage image;
    // Ready at once: two 05 announcements, then 50 52 53 50, the sections, a single 80 readiness
    // check, and the rest up to 08.
    constexpr char kOnce[] = "05 05 50 52 53 50 05 06 06 07 05 06 07 80 05 06 07 05 06 07 08 ";
    struct Case {
        const char* name;
        // Each not-ready answer repeats the section as 05 06 07 80. Four repeats still end
        // updated; a fifth gives tag [15] and a warning. A refused 0x80 gives the same trace as
        // ready at once.
        int notReadyChecks;
        std::optional<sim::Fault> fault;
        std::wstring guide;
        bool warning;
        const char* mainCommands;
    } cases[] = {
        {"ready at once", 0, {}, kUpdated, false, kOnce},
        {"not ready, without a reason", 0, Refuse(0x80), kUpdated, false, kOnce},
        {"not ready four times", 4, {}, kUpdated, false,
         "05 05 50 52 53 50 05 06 06 07 05 06 07 80 05 06 07 80 05 06 07 80 05 06 07 80 05 06 07 80 "
         "05 06 07 05 06 07 08 "},
        {"not ready five times", 5, {}, Tagged(L"[15][Jq]"), true,
         "05 05 50 52 53 50 05 06 06 07 05 06 07 80 05 06 07 80 05 06 07 80 05 06 07 80 05 06 07 80 "},
        {"first announcement refused", 0, Refuse(0x05), Tagged(L"[0][Jq][0]"), false, "05 "},
        {"second announcement refused", 0, Refuse(0x05, 2), Tagged(L"[0][Jq][1]"), false, "05 05 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(0x3148);
        sim::SideLoaderSetup setup;
        setup.notReadyChecks = c.notReadyChecks;
        auto record = sim::InstallSideLoader(unit, setup);
        if (c.fault) machine.Inject(*c.fault);
        EXPECT_EQ(CString(c.guide.c_str()), Update(0x3148, image.Sections()));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        // Compared up to the first 0x08.
        EXPECT_EQ(c.mainCommands, Commands(0x3148, 0x08));
        if (c.guide != kUpdated) continue;
        // On success, every section must reach the application part of its target.
        for (const sim::ImageSection& section : image.Sections())
            EXPECT_EQ(section.data, record->ApplicationPart(static_cast<uint8_t>(section.target)));
    }
}

// The voice-prompt language reaches the configuration item each model's way.
TEST_F(LoaderFamilyRoad, The3132FamilySetsTheVoicePromptLanguageAsEachModelTakesIt) {
    const CrcLoaderImage image;
    // All five low bits set, so a word 3 that still holds 0x1F was not written.
    constexpr int kUntouched = 0x1F;
    struct Case {
        int model;
        size_t itemWords;
        const wchar_t* language;
        int languageBits;
    } cases[] = {
        {0x3132, 4, L"French", 1},
        {0x3132, 4, L"Czech", 0},
        {0x3156, 4, L"French", 1},
        {0x3148, 5, L"French", 1},
        {0x3154, 4, L"French", kUntouched},  // its way needs five words
        {0x3320, 4, L"Czech", 11},
        {0x3162, 4, L"French", kUntouched},
        {0x3900, 4, L"French", kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.model << " " << CStringA(c.language).str());
        sim::Device& unit = AddUnit(static_cast<uint16_t>(c.model));
        // Five words, cut to the case's count: four for every model but 0x3148.
        std::vector<uint16_t> item = {0x0101, 0x0202, 0x0303, 0x0400 | kUntouched, 0x0505};
        item.resize(c.itemWords);
        unit.SetItem(4, item);
        sim::InstallSideLoader(unit, {});
        // The same language gives different bits by model: Czech is 0 on 0x3132 and 11 on 0x3320.
        main.m_strFirmwareLanguage = c.language;
        EXPECT_EQ(CString(kUpdated), Update(c.model, image.Sections()));
        // A missing item reads as four zero words, so word 3 then gives 0 and the index stays in
        // range.
        EXPECT_EQ(c.languageBits, unit.Item(4).value_or(std::vector<uint16_t>(4))[3] & 0x1F);
    }
}

}  // namespace
