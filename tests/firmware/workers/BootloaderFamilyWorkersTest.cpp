// The workers of the two-processor 0x5630 units and of the bootloader family
// with voice prompts and button holds, started from page 3 against simulated
// units: what reached the loader and the bootloader, what the user was asked
// to hold, and the text the user reads at the end.
#include <gtest/gtest.h>
#include <array>
#include <optional>
#include <string>
#include <vector>
#include "tests/firmware/FirmwarePageRoad.h"
#include "tests/firmware/ImageFixtures.h"
#include "tests/firmware/ServerForProgram.h"
#include "firmware/FirmwareRoutes.h"
#include "sim/FirmwareImageFile.h"
#include "sim/FirmwareServer.h"
#include "sim/HidBootloader.h"
#include "sim/HoldButtons.h"
#include "sim/ModelUnits.h"
#include "sim/SectionLoader.h"
#include "sim/UpdateLoaders.h"
#include "tests/support/ShortRateFloor.h"

namespace {

using fixtures::TempPath;
using sim::FaultKind;
using sim::ReportForm;

// The guide texts an update ends with; failures of the status kind carry a tag appended by Failed.
constexpr wchar_t kUpdated[] = L"Firmware updated successfully";
constexpr wchar_t kCorrupted[] = L"Failed to update firmware. Firmware corrupted";
constexpr wchar_t kFailedStatus[] = L"Failed to update firmware. Cannot get status";

// Deterministic section bytes: the same length and seed always give the same data.
std::vector<uint8_t> Data(size_t length, uint8_t seed) { return fixtures::SectionData(length, seed); }

// Refuses `count` consecutive exchanges of `command`, starting at its `occurrence`-th. For
// example, Refuse(0x05, 1, 2) fails the first two begins, while Refuse(0x05, 2) lets the first
// through and fails the second.
sim::Fault Refuse(unsigned command, unsigned occurrence = 1, unsigned count = 1) {
    return sim::Fault{L"", sim::Channel::HidCommand, command, FaultKind::Failure, occurrence, count};
}

// Only the model and sections are set; every other ImageSetup field keeps its default.
std::vector<uint8_t> Image(int model, const std::vector<sim::ImageSection>& sections) {
    sim::ImageSetup setup;
    setup.modelCode = model;
    setup.sections = sections;
    return sim::MakeFirmwareImage(setup);
}

// The tag follows the text with no space, e.g. Failed(L"[6][qm]") gives "Failed to update
// firmware. Cannot get status[6][qm]".
CString Failed(const wchar_t* tag) { return CString(kFailedStatus) + tag; }

class BootloaderFamilyRoad : public FirmwarePageRoad {
protected:
    // Members initialise in declaration order (serverFolder, server, pointed). The comma
    // expression therefore creates the folder before the server is built over it, and `pointed`
    // gets the running server's base URL.
    BootloaderFamilyRoad()
        : serverFolder(TempPath(L"bootloader-family-server")),
          server((::CreateDirectoryW(serverFolder.c_str(), nullptr), serverFolder)), pointed(server.BaseUrl()) {}

    // Removes the image, the package and the server folder; RemoveDirectoryW only succeeds once
    // the package is gone.
    void TearDown() override {
        ::DeleteFileW(image.c_str());
        ::DeleteFileW(PackagePath().c_str());
        ::RemoveDirectoryW(serverFolder.c_str());
        MainWindowFixture::TearDown();
    }

    // Removes the previous unit (named from `units` before the increment) and clears faults and
    // server answers, so nothing leaks between cases. The version is kept for Update, which shows
    // the page at that version.
    sim::Device& AddUnit(uint16_t model, const std::array<uint8_t, 4>& version = {1, 0, 0, 0}) {
        if (units) machine.Remove(Name());
        ++units;
        machine.ClearFaults();
        server.ClearAnswers();
        sim::UnitOptions options;
        options.model = model;
        options.version = version;
        unitVersion = version;
        sim::AddModelUnit(machine, Name(), options, L"");
        return machine.Get(Name());
    }

    // Page 3 for the unit at its version, the image chosen, UPDATE pressed;
    // the guide at the end.
    CString Update(int model, const std::vector<uint8_t>& imageBytes) {
        // The page recognises the model at the major and minor version given to AddUnit.
        ShowPageFor(model, unitVersion[0], unitVersion[1]);
        const CString guide = UpdateWith(image, imageBytes, [&](const CFirmwareJob& job) { return DoneOrUpdated(job); });
        const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
        // Checked after every update, successful or not: the global package pointer, the hold flag
        // and the message box must all be cleared when the job ends.
        EXPECT_EQ(nullptr, g_pVoicePromptPackage) << "no later job finds a package";
        EXPECT_FALSE(job.m_bHoldButton);
        EXPECT_EQ(nullptr, job.m_pMessageBox) << "no notice outlives its job";
        return guide;
    }

    // The commands the unit received, in order.
    std::vector<uint8_t> Commands(uint8_t command) {
        // Each match pushes the command itself, so callers use only the size: the number of times
        // it was sent.
        std::vector<uint8_t> seen;
        for (const std::vector<uint8_t>& request : machine.HidRequests(Name()))
            if (request.size() == 1023 && request[1] == command) seen.push_back(command);
        return seen;
    }

    // The file the server serves under "vrel3-v1.3-build0-lp1.img"; a case makes the server hold a
    // package by writing it here.
    std::wstring PackagePath() const { return serverFolder + L"\\vrel3-v1.3-build0-lp1.img"; }
    std::wstring Name() const { return L"unit" + std::to_wstring(units); }

    std::wstring serverFolder;
    sim::FirmwareServer server;
    ServerForProgram pointed;
    int units = 0;
    std::array<uint8_t, 4> unitVersion = {1, 0, 0, 0};
    std::wstring image = TempPath(L"bootloader-family.img");
};

// The running firmware shows the loader 0x3220 `loaderAfterMs` after 0x0F;
// after its run the loader shows again and after its post-run check the
// bootloader comes back under the model code.
struct TwoProcessorUnit {
    // Kept so a test can read back what the bootloader confirmed after the worker ends.
    std::shared_ptr<const sim::HidBootloaderRecord> bootloader;
    // Kept so a test can count the loader runs that were verified.
    std::shared_ptr<const sim::SectionLoaderRecord> loader;
};

// The bootloader is installed first, then command 0x0F is overridden: it replies empty and
// restarts the unit as 0x3220 on short reports after `loaderAfterMs`. INFINITE means the loader
// never shows.
TwoProcessorUnit InstallTwoProcessorUnit(sim::Device& unit, uint16_t model, DWORD loaderAfterMs) {
    TwoProcessorUnit installed;
    installed.bootloader = sim::InstallHidBootloader(unit, {8000, {1, 1, 0, 0}});
    unit.SetCommandHandler(0x0F, [loaderAfterMs](sim::Device& target, const sim::HidRequest&) {
        target.RestartAfterReply({{0x3220, ReportForm::Short}}, loaderAfterMs);
        return sim::HidReply{};
    });
    sim::SectionLoaderSetup setup;
    setup.afterRun = {{0x3220, ReportForm::Short}};
    // After the post-run check the unit shows under its own model code on long reports, which is
    // where the bootloader answers again.
    setup.afterPostRun = {{model, ReportForm::Long}};
    installed.loader = sim::InstallSectionLoader(unit, setup);
    return installed;
}

// Item 0x3E with the packed version in the low byte of word 5 (reply byte 16).
std::vector<uint16_t> MainVersionItem(uint8_t packed) { return {0, 0, 0, 0, 0, packed}; }

// The loader (image section 2) is written first, then main section 0, then section 1 unless the
// unit already runs that version. A failure before the loader runs writes nothing at all.
TEST_F(BootloaderFamilyRoad, The5630WritesItsLoaderThenTheMainSectionsItDoesNotRun) {
    struct Case {
        const char* name;
        std::optional<uint8_t> runningPacked;  // none: the unit keeps no item 0x3E
        // The version of image section 1, compared with the running packed value; per the cases,
        // 1.1 matches 11 and 1.10 does not match 20.
        int secondMajor, secondMinor;
        std::optional<sim::Fault> fault;
        // The state reply to the switch check; 1 means it cannot switch and ends in [02][qm].
        uint8_t switchState;
        DWORD loaderAfterMs;
        CString guide;
        bool warning;
        // How many loader runs were verified.
        size_t loadersWritten;
        // How many of main0 and main1, in order, the bootloader confirmed.
        size_t mainSections;
    } cases[] = {
        {"second section older: both written", 10, 1, 1, std::nullopt, 0, 1000, kUpdated, false, 1, 2},
        {"second section running: three restarts", 11, 1, 1, std::nullopt, 0, 1000, kUpdated, false, 1, 1},
        {"no version item: counts as 0, a 0.0 section is skipped", std::nullopt, 0, 0, std::nullopt, 0, 1000, kUpdated,
         false, 1, 1},
        {"version read refused: counts as 0", 11, 1, 1, Refuse(0x03), 0, 1000, kUpdated, false, 1, 2},
        {"minor 10 is written though 1.10 packs as 2.0", 20, 1, 10, std::nullopt, 0, 1000, kUpdated, false, 1, 2},
        {"switch check answers it cannot switch", 10, 1, 1, std::nullopt, 1, 1000, Failed(L"[02][qm]"), true, 0, 0},
        {"switch check refused", 10, 1, 1, Refuse(0x12), 0, 1000, Failed(L"[01][qm]"), true, 0, 0},
        {"enter loader refused", 10, 1, 1, Refuse(0x0F), 0, 1000, Failed(L"[6][qm]"), true, 0, 0},
        {"loader shows after 95 seconds", 10, 1, 1, std::nullopt, 0, 95000, kUpdated, false, 1, 2},
        {"loader never shows", 10, 1, 1, std::nullopt, 0, INFINITE, Failed(L"[7][Jq]"), true, 0, 0},
        {"first main section's begin refused", 10, 1, 1, Refuse(0x05, 2), 0, 1000, Failed(L"[0][qvz]"), false, 1, 0},
        {"second main section's restart refused", 10, 1, 1, Refuse(0x08, 3), 0, 1000, Failed(L"[4][qb]"), true, 1, 1},
    };
    // The loader is small and the two main sections differ in size, so a swapped or mixed-up
    // section shows in the bytes compared.
    const std::vector<uint8_t> main0 = Data(2100, 1), main1 = Data(1100, 2), loader = Data(130, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(0x5632);
        unit.SetStateReply(c.switchState);
        const TwoProcessorUnit installed = InstallTwoProcessorUnit(unit, 0x5632, c.loaderAfterMs);
        // Without a running value the unit keeps no item 0x3E, which the worker counts as 0.
        if (c.runningPacked) unit.SetItem(0x3E, MainVersionItem(*c.runningPacked));
        if (c.fault) machine.Inject(*c.fault);
        sim::ImageSection second{1, 0, main1, c.secondMajor, c.secondMinor};
        // The image order is main0, section 1, then the loader as section 2; the worker still
        // sends the loader first.
        EXPECT_EQ(c.guide, Update(0x5632, Image(0x5632, {{0, 0, main0}, second, {2, 0, loader}})));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        EXPECT_EQ(c.loadersWritten, installed.loader->Verified().size());
        const std::vector<std::vector<uint8_t>> expected = {main0, main1};
        // Compares a prefix of {main0, main1}; 0 expects nothing confirmed.
        EXPECT_EQ(std::vector<std::vector<uint8_t>>(expected.begin(), expected.begin() + c.mainSections),
                  installed.bootloader->ConfirmedBytes());
    }
}

// The 0x5630 needs three sections, so a two-section image is refused as corrupted before any
// request is sent.
TEST_F(BootloaderFamilyRoad, The5630RefusesAnImageOfTwoSections) {
    sim::Device& unit = AddUnit(0x5630);
    InstallTwoProcessorUnit(unit, 0x5630, 1000);
    EXPECT_EQ(CString(kCorrupted), Update(0x5630, Image(0x5630, {{0, 0, Data(100, 1)}, {1, 0, Data(50, 2)}})));
    EXPECT_TRUE(machine.HidRequests(Name()).empty()) << "nothing reached the device";
}

// Sibling models accept each other's images in only one direction: 0x5451 takes 0x5441 and its own
// images but not 0x5440, and 0x5441 refuses 0x5451. A refused confirm is tagged [qb] or [qb_vrel]
// depending on the group. Some models resend busy confirms or one refused begin.
TEST_F(BootloaderFamilyRoad, EachGroupAcceptsItsImagesAndConfirmsInItsOwnWay) {
    struct Case {
        const char* name;
        uint16_t model;
        int imageModel;
        std::optional<sim::Fault> fault;
        CString guide;
        bool warning;
        // The sections the bootloader took, even where the worker then failed on the confirm
        // reply.
        std::vector<uint8_t> confirmed;  // as the bootloader took them, whatever its reply said
    } cases[] = {
        {"0x5451 takes a 0x5441 image", 0x5451, 0x5441, std::nullopt, kUpdated, false, {0}},
        {"0x5451 takes its own image", 0x5451, 0x5451, std::nullopt, kUpdated, false, {0}},
        {"0x5451 refuses a 0x5440 image", 0x5451, 0x5440, std::nullopt, kCorrupted, true, {}},
        {"0x5441 refuses a 0x5451 image", 0x5441, 0x5451, std::nullopt, kCorrupted, true, {}},
        {"plain 0x3052: confirm refused", 0x3052, 0x3052, Refuse(0x0A), Failed(L"[6][qb]"), false, {0}},
        {"voice 0x3420: confirm refused", 0x3420, 0x3420, Refuse(0x0A), Failed(L"[6][qb_vrel]"), false, {0}},
        {"dual 0x5597: confirm refused", 0x5597, 0x5597, Refuse(0x0A), Failed(L"[6][qb_vrel]"), false, {0}},
        {"sibling 0x5451: confirm refused", 0x5451, 0x5451, Refuse(0x0A), Failed(L"[6][qb]"), false, {0}},
        {"voice 0x3341: 60 busy confirms are resent until done", 0x3341, 0x3341,
         sim::Fault{L"", sim::Channel::HidCommand, 0x0A, FaultKind::Busy, 1, 60}, kUpdated, false, {0}},
        {"0x6910: a refused begin is sent once more", 0x6910, 0x6910, Refuse(0x05), kUpdated, false, {0}},
        {"0x3072: begin refused twice", 0x3072, 0x3072, Refuse(0x05, 1, 2), Failed(L"[0][qb]"), false, {}},
        {"0x4023: restart refused", 0x4023, 0x4023, Refuse(0x08), Failed(L"[4][qb]"), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(c.model);
        auto bootloader = sim::InstallHidBootloader(unit, {8000, {1, 1, 0, 0}});
        // 0x5597 already runs its section 1.
        unit.SetItem(0x18, {0, 1, 0, 0});
        if (c.fault) machine.Inject(*c.fault);
        // The second section's version is 1.0; with item 0x18 set, no case confirms it.
        EXPECT_EQ(c.guide, Update(c.model, Image(c.imageModel, {{0, 0, Data(1500, 1)}, {0, 1, Data(40, 2), 1, 0}})));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        EXPECT_EQ(c.confirmed, bootloader->Confirmed());
    }
}

// Item 0x18's word 1 is the major and word 0 the minor, so {0x0002, 0x0001} reads as 1.2. Section
// 1 is 1.2: it is skipped only at a reported 1.2 and written at 1.3 or with no reply. A
// one-section image is refused as corrupted.
TEST_F(BootloaderFamilyRoad, The5597ReceivesSection1UnlessItRunsItsVersion) {
    struct Case {
        const char* name;
        std::optional<std::vector<uint16_t>> item18;
        size_t sections;
        CString guide;
        std::vector<uint8_t> confirmed;
    } cases[] = {
        {"reports 1.2: section 1.2 skipped", std::vector<uint16_t>{0x0002, 0x0001, 0, 0}, 2, kUpdated, {0}},
        {"reports 1.3: section 1.2 written", std::vector<uint16_t>{0x0003, 0x0001, 0, 0}, 2, kUpdated, {0, 1}},
        {"does not answer: section 1.2 written", std::nullopt, 2, kUpdated, {0, 1}},
        {"an image of one section", std::vector<uint16_t>{0x0003, 0x0001, 0, 0}, 1, kCorrupted, {}},
    };
    const sim::ImageSection section0{0, 0, Data(1500, 1)}, section1{1, 1, Data(700, 2), 1, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(0x5597);
        auto bootloader = sim::InstallHidBootloader(unit, {8000, {1, 1, 0, 0}});
        if (c.item18) unit.SetItem(0x18, *c.item18);
        std::vector<sim::ImageSection> sections = {section0, section1};
        sections.resize(c.sections);
        EXPECT_EQ(c.guide, Update(0x5597, Image(0x5597, sections)));
        EXPECT_EQ(c.confirmed, bootloader->Confirmed());
        // When section 1 was confirmed, its bytes must also match exactly.
        if (c.confirmed.size() == 2) {
            EXPECT_EQ(section1.data, bootloader->Received(1));
        }
    }
}

// Firmware below 1.3 first gets the server's voice prompt package, then the image, with one
// restart for each. A missing, failing or truncated download skips the package and still succeeds.
// A bad package, or a bad image alongside a good package, ends as corrupted with nothing written.
TEST_F(BootloaderFamilyRoad, OldVoiceFirmwareFirstReceivesTheVoicePromptPackageTheServerHolds) {
    const std::vector<uint8_t> packageData = Data(1800, 7), image0 = Data(1500, 1);
    sim::ImageSection beyondEnd{0, 0, Data(40, 8)};
    // A length of 1 << 20 (1,048,576) against 40 bytes of data puts the section beyond the
    // package's end.
    beyondEnd.length = 1 << 20;
    struct Case {
        const char* name;
        std::array<uint8_t, 4> version;
        std::optional<std::vector<uint8_t>> package;
        std::optional<sim::FirmwareServer::Answer> answer;
        std::optional<sim::Fault> fault;
        bool corruptImage;
        CString guide;
        std::vector<std::vector<uint8_t>> written;
        // When set, the server serves a made-up body at the given pace instead of the file.
        std::optional<sim::FirmwareServer::MadeBody> body = std::nullopt;  // the package, made up
    } cases[] = {
        {"package at 1.2", {1, 2, 0, 0}, Image(0x3340, {{0, 0, packageData}}), std::nullopt, std::nullopt, false,
         kUpdated, {packageData, image0}},
        {"no package at 1.3", {1, 3, 0, 0}, Image(0x3340, {{0, 0, packageData}}), std::nullopt, std::nullopt, false,
         kUpdated, {image0}},
        {"server has none (404)", {1, 2, 0, 0}, std::nullopt, std::nullopt, std::nullopt, false, kUpdated, {image0}},
        {"server error (500)", {1, 2, 0, 0}, Image(0x3340, {{0, 0, packageData}}),
         sim::FirmwareServer::Answer::ServerError, std::nullopt, false, kUpdated, {image0}},
        {"truncated body", {1, 2, 0, 0}, Image(0x3340, {{0, 0, packageData}}), sim::FirmwareServer::Answer::Truncated,
         std::nullopt, false, kUpdated, {image0}},
        {"package of another model", {1, 2, 0, 0}, Image(0x3341, {{0, 0, packageData}}), std::nullopt, std::nullopt,
         false, kCorrupted, {}},
        {"package section beyond its end", {1, 2, 0, 0}, Image(0x3340, {beyondEnd}), std::nullopt, std::nullopt, false,
         kCorrupted, {}},
        {"package without a section", {1, 2, 0, 0}, Image(0x3340, {}), std::nullopt, std::nullopt, false, kCorrupted,
         {}},
        {"good package, corrupt image", {1, 2, 0, 0}, Image(0x3340, {{0, 0, packageData}}), std::nullopt, std::nullopt,
         true, kCorrupted, {}},
        {"package begin refused", {1, 2, 0, 0}, Image(0x3340, {{0, 0, packageData}}), std::nullopt, Refuse(0x05),
         false, Failed(L"[0][qb_pre]"), {}},
        // The package comes on the window's thread: the rate floor frees it long before the deadline.
        {"package trickling below the rate floor", {1, 2, 0, 0}, Image(0x3340, {{0, 0, packageData}}), std::nullopt,
         std::nullopt, false, kUpdated, {image0}, sim::FirmwareServer::MadeBody{64 * 1024, true, 0, kPaceBelowFloor}},
        {"package server silent partway, unannounced", {1, 2, 0, 0}, Image(0x3340, {{0, 0, packageData}}),
         std::nullopt, std::nullopt, false, kUpdated, {image0},
         sim::FirmwareServer::MadeBody{64 * 1024, false, 0, 0, 1000}},
    };
    // Held for the whole loop, so the trickling case meets the lowered floor.
    const ShortRateFloor floor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::DeleteFileW(PackagePath().c_str());
        if (c.package) sim::WriteFileBytes(PackagePath(), *c.package);
        sim::Device& unit = AddUnit(0x3340, c.version);
        auto bootloader = sim::InstallHidBootloader(unit, {8000, {1, 3, 0, 0}});
        if (c.answer) server.SetAnswer("vrel3-v1.3-build0-lp1.img", *c.answer);
        if (c.body) server.SetBody("vrel3-v1.3-build0-lp1.img", *c.body);
        if (c.fault) machine.Inject(*c.fault);
        sim::ImageSection section0{0, 0, image0};
        // Spoils only the image's descriptor digest, for the "corrupt image" case.
        section0.wrongDescriptorDigest = c.corruptImage;
        EXPECT_EQ(CStringA(c.guide).str(), CStringA(Update(0x3340, Image(0x3340, {section0}))).str());
        EXPECT_EQ(c.written, bootloader->ConfirmedBytes());
        // Each written image is followed by exactly one restart.
        EXPECT_EQ(static_cast<int>(c.written.size()), bootloader->Restarts());
    }
}

// Hold models wait for a first button hold before writing and for both buttons after it. Up to 29
// refused polls in a row are tolerated and 30 are not. A first hold that never comes fails [8] as
// a warning and sends no 0x13. Both buttons never held fails [9] after the section was taken.
TEST_F(BootloaderFamilyRoad, HoldModelsWaitForTheButtonsWithinTheirBounds) {
    constexpr DWORD kNever = INFINITE;
    struct Case {
        const char* name;
        uint16_t model;
        DWORD heldBeforeMs, heldAfterMs;
        std::optional<sim::Fault> fault;
        CString guide;
        bool warning;
        // 0x13 is sent once the first hold was seen.
        size_t holdOvers;  // 0x13 sent
        std::vector<uint8_t> confirmed;
    } cases[] = {
        {"held at once", 0x4D06, 0, 0, std::nullopt, kUpdated, false, 1, {0}},
        {"held after 20 s, then both after 40 s", 0x4D86, 20000, 40000, std::nullopt, kUpdated, false, 1, {0}},
        {"29 refused polls, then held", 0x4D16, 0, 0, Refuse(0x0D, 1, 29), kUpdated, false, 1, {0}},
        {"30 refused polls in a row", 0x4D76, 0, 0, Refuse(0x0D, 1, 30), Failed(L"[8][qb]"), true, 0, {}},
        {"button not held within 10 minutes", 0x4D06, kNever, 0, std::nullopt, Failed(L"[8][qb]"), true, 0, {}},
        {"two buttons not held within 10 minutes", 0x4D06, 0, kNever, std::nullopt, Failed(L"[9][qb]"), false, 1, {0}},
        {"poll after the update refused", 0x4D06, 0, 0, Refuse(0x12), Failed(L"[7][qb]"), false, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(c.model);
        auto bootloader = sim::InstallHidBootloader(unit, {8000, {1, 1, 0, 0}});
        sim::InstallHoldButtons(unit, {c.heldBeforeMs, c.heldAfterMs});
        if (c.fault) machine.Inject(*c.fault);
        EXPECT_EQ(c.guide, Update(c.model, Image(c.model, {{0, 0, Data(1500, 1)}})));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        EXPECT_EQ(c.holdOvers, Commands(0x13).size());
        EXPECT_EQ(c.confirmed, bootloader->Confirmed());
    }
}

}  // namespace
