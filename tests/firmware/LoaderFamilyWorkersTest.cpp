// The workers of the families whose firmware passes through a separate
// loader, started from page 3 against simulated units: what reached the
// loader and the main interface, and the text the user reads at the end.
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include "FirmwarePageRoad.h"
#include "ImageFixtures.h"
#include "sim/FirmwareImageFile.h"
#include "sim/HidBootloader.h"
#include "sim/MediumLoader.h"
#include "sim/ModelUnits.h"
#include "sim/SectionLoader.h"
#include "text/FirmwareMessages.h"

namespace {

using fixtures::TempPath;
using sim::FaultKind;
using sim::ReportForm;

// The cases use this array itself, and the checks compare `c.guide == kUpdated` by address. A case
// written with an equal literal would skip the checks that run only after a good update.
constexpr wchar_t kUpdated[] = L"Firmware updated successfully";

std::vector<uint8_t> Data(size_t length, uint8_t seed) { return fixtures::SectionData(length, seed); }

// Passes `occurrence` through as the fault's occurrence. The cases use it to refuse, for example,
// the second 0x07 or the second 0x08 rather than the first.
sim::Fault Refuse(unsigned command, unsigned occurrence = 1) {
    return sim::Fault{L"", sim::Channel::HidCommand, command, FaultKind::Failure, occurrence};
}

// The first `times` opens of the interface find nothing.
sim::Fault NotFound(unsigned productId, unsigned times) {
    // For 0x6511, 14 misses still let the worker find the loader on the 15th try. Fifteen misses
    // end the run with status [7].
    return sim::Fault{L"", sim::Channel::HidOpen, productId, FaultKind::Failure, 1, times};
}

// Each case runs on its own freshly named unit. All cases share one temporary image file.
class LoaderFamilyRoad : public FirmwarePageRoad {
protected:
    // Removes the image file the cases wrote before the main window fixture tears down.
    void TearDown() override {
        ::DeleteFileW(image.c_str());
        MainWindowFixture::TearDown();
    }

    // Removes the previous unit under its old name before `units` grows. It clears faults so that
    // a fault injected for one case cannot reach the next one. The first call skips the removal
    // because `units` is still 0.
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
        ShowPageFor(model, 1, 0);
        CComboBox& voicePrompts = main.m_pageFirmwareUpdate.m_comboVoicePrompt;
        // The combo gets `voicePromptItems` entries: "English" first, then "German". With 0 it
        // stays empty.
        voicePrompts.ResetContent();
        for (int i = 0; i < voicePromptItems; ++i) voicePrompts.AddString(i ? L"German" : L"English");
        sim::ImageSetup setup;
        setup.modelCode = model;
        setup.sections = sections;
        const CString guide =
            UpdateWith(image, sim::MakeFirmwareImage(setup), [&](const CFirmwareJob& job) { return DoneOrUpdated(job); });
        // Held() counts the handles open on the machine. The main window may still hold its two
        // HID handles, and those are subtracted, so anything left over was opened by the worker
        // and not closed.
        EXPECT_EQ(0u, machine.Held().handles - (main.m_hHidDevice ? 1u : 0u) - (main.m_hHidDevice2 ? 1u : 0u))
            << "the worker's own handles are closed";
        return guide;
    }

    // The 1023-byte data reports the main interface received: command and length.
    std::vector<std::pair<int, int>> MainDataReports() {
        // Keeps only 1023-byte requests whose command byte at index 1 is 0x06 or 0x0E. The length
        // is read big-endian from bytes 2 and 3. For 1020 bytes of section 0 the cases expect
        // (0x06, 1019) then (0x0E, 1). For 1019 bytes they expect a single (0x0E, 1019).
        std::vector<std::pair<int, int>> reports;
        for (const std::vector<uint8_t>& request : machine.HidRequests(Name()))
            if (request.size() == 1023 && (request[1] == 0x06 || request[1] == 0x0E))
                reports.push_back({request[1], request[2] << 8 | request[3]});
        return reports;
    }

    // Each case has a unit of its own.
    std::wstring Name() const { return L"unit" + std::to_wstring(units); }

    // Number of units added so far, which also names the current one.
    int units = 0;
    std::wstring image = TempPath(L"loader-family.img");
};

// The loader gets section 1 in pieces of at most 61 bytes: 122 bytes go as 61+61 and 123 as
// 61+61+1. An empty section 0 sends no data report at all.
TEST_F(LoaderFamilyRoad, The65ByteLoaderTakesSection1AndTheMainInterfaceSection0) {
    struct Case {
        const char* name;
        size_t loaderLength, mainLength;
        std::optional<sim::Fault> fault;
        // 0 lets the run go on. 1 makes it fail with status [02] before any loader piece is sent.
        uint8_t stateReply;
        // When false, the loader takes its pieces but the main interface gets no data, and the
        // guide shows status [14].
        bool loaderBack;
        const wchar_t* guide;
        // Most failures leave a warning guide, but a refused 0x07 at the main interface's end
        // shows its failure text with the guide still normal.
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
        unit.SetStateReply(c.stateReply);
        auto bootloader = sim::InstallHidBootloader(unit, {8000, {1, 1, 0, 0}});
        // The loader answers as 0x6511, the product the NotFound cases target.
        auto loader = sim::InstallMediumLoader(unit, {0x6510, 0x6511, c.loaderBack});
        // Injected after AddUnit has cleared the faults, so it applies to this case alone.
        if (c.fault) machine.Inject(*c.fault);
        const std::vector<uint8_t> section0 = Data(c.mainLength, 1), section1 = Data(c.loaderLength, 2);
        EXPECT_EQ(CString(c.guide), Update(0x6510, {{0, 0, section0}, {1, 1, section1}}));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        EXPECT_EQ(c.pieces, loader->Pieces());
        // Section 1 is compared only when pieces reached the loader.
        if (!c.pieces.empty()) EXPECT_EQ(section1, loader->Received());
        EXPECT_EQ(c.mainReports, MainDataReports());
        // Section 0 is checked at target 0 of the bootloader only after a good update.
        if (c.guide == kUpdated) EXPECT_EQ(section0, bootloader->Received(0));
    }
}

TEST_F(LoaderFamilyRoad, The3210FamilyLoadsSection2ThenTheMainSectionsAndSetsTheVoiceLanguage) {
    // The first field is the section kind and the second is the target. The loader is kind 2.
    // `extra` is kind 3 aimed at target 2, which must never receive anything.
    const sim::ImageSection section0{0, 0, Data(2100, 1)}, section1{1, 1, Data(59, 2)}, loader{2, 0, Data(59, 3)},
        extra{3, 2, Data(40, 4)}, notMain{4, 0, Data(30, 5)};
    struct Case {
        const char* name;
        std::vector<sim::ImageSection> sections;
        int voicePromptItems;
        // 0 means every CRC echo is right. 2 gives "[1][ai][2]_Write CRC Check Fail", with nothing
        // verified and no restart.
        int wrongCrcBlock;
        const wchar_t* guide;
        bool warning;
        // The bootloader restarts once only in the case that has a kind-0 section and ends in
        // kUpdated.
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
        // The unit shows 0x3212 with long reports and 0x3220 with short ones.
        unit.SetHidInterfaces({{0x3212, ReportForm::Long}, {0x3220, ReportForm::Short}});
        // Item 4 starts with its fourth word at 0x0400, and 0x0400 & 0x1F is 0. A language number
        // in the low five bits can therefore only come from the worker.
        unit.SetItem(4, {0x0101, 0x0202, 0x0303, 0x0400});
        auto bootloader = sim::InstallHidBootloader(unit, {8000, {1, 1, 0, 0}});
        sim::SectionLoaderSetup setup;
        setup.wrongCrcBlock = c.wrongCrcBlock;
        auto sectionLoader = sim::InstallSectionLoader(unit, setup);
        // In the case with two prompt items, "German" is in the combo and the language gets set.
        // With only "English" in the one-item case, item 4 keeps 0.
        main.m_strFirmwareLanguage = L"German";
        EXPECT_EQ(CString(c.guide), Update(0x3212, c.sections, c.voicePromptItems));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        const bool updated = c.guide == kUpdated;
        // Only the loader section (kind 2) passes through the section loader's verify, and only in
        // an update that went through.
        EXPECT_EQ(updated ? std::vector<std::vector<uint8_t>>{loader.data} : std::vector<std::vector<uint8_t>>{},
                  sectionLoader->Verified());
        if (updated) {
            // In the case without a kind-0 section, sections[1] is `notMain`, so its data is
            // expected at target 0.
            EXPECT_EQ(c.sections[0].data, bootloader->Received(static_cast<uint8_t>(c.sections[0].target)));
            EXPECT_EQ(c.sections[1].data, bootloader->Received(static_cast<uint8_t>(c.sections[1].target)));
        }
        EXPECT_TRUE(bootloader->Received(2).empty()) << "section 3 is never sent";
        EXPECT_EQ(c.run ? 1 : 0, bootloader->Restarts());
        const std::vector<uint16_t> item = unit.Item(4).value_or(std::vector<uint16_t>{});
        ASSERT_EQ(4u, item.size());
        // For example, the untouched word 0x0400 gives 0 here.
        EXPECT_EQ(c.languageSet ? GetVoicePromptLanguageNumber(L"German") : 0, item[3] & 0x1F);
    }
}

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
    // A 117-byte section 1 goes to the loader and a 1500-byte section 0 goes to the bootloader,
    // the same for every case.
    const std::vector<uint8_t> section0 = Data(1500, 1), section1 = Data(117, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(0x5553);
        auto bootloader = sim::InstallHidBootloader(unit, {8000, {1, 1, 0, 0}});
        // Answering 0x0F restarts the unit as 0x3220 with short reports. Refusing it ends with
        // status [6][qm].
        unit.SetCommandHandler(0x0F, [](sim::Device& target, const sim::HidRequest&) {
            target.RestartAfterReply({{0x3220, ReportForm::Short}}, 1000);
            return sim::HidReply{};
        });
        sim::SectionLoaderSetup setup;
        // The loader brings the unit back as 0x3220 after its run and as 0x5553 with long reports
        // after its post-run.
        setup.afterRun = {{0x3220, ReportForm::Short}};
        setup.afterPostRun = {{0x5553, ReportForm::Long}};
        auto loader = sim::InstallSectionLoader(unit, setup);
        // Refusing the second 0x08 gives [4][qb]. Refusing 0x5B gives "[1][ai][1]_Verify All Fail"
        // with the guide still normal.
        if (c.fault) machine.Inject(*c.fault);
        EXPECT_EQ(CString(c.guide), Update(0x5553, {{0, 0, section0}, {1, 1, section1}}));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        if (c.guide == kUpdated) {
            // Section 1 is the only data the loader verifies, and section 0 arrives at bootloader
            // target 0.
            EXPECT_EQ(std::vector<std::vector<uint8_t>>{section1}, loader->Verified());
            EXPECT_EQ(section0, bootloader->Received(0));
        }
    }
}

}  // namespace
