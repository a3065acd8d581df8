// The HID part workers started from page 3 against simulated units: what
// the user reads at the end, whether it is a warning, and what each device
// received, part by part.
#include <gtest/gtest.h>
#include "tests/firmware/FirmwarePageRoad.h"
#include "tests/firmware/ImageFixtures.h"
#include <algorithm>
#include <optional>
#include <string>
#include "link/ModelFamilies.h"
#include "sim/FirmwareImageFile.h"
#include "sim/ModelUnits.h"
#include "sim/PartReceiver.h"
#include "sim/SideLoader.h"
#include "text/StatusTexts.h"

namespace {

using fixtures::SectionData;
using fixtures::TempPath;
using sim::FaultKind;

constexpr wchar_t kSucceeded[] = L"Firmware updated successfully";
constexpr wchar_t kCorrupted[] = L"Failed to update firmware. Firmware corrupted";

// A fault on whichever device the command reaches first.
sim::Fault CommandFault(uint8_t command, FaultKind kind, unsigned occurrence = 1, unsigned count = 1) {
    return sim::Fault{L"", sim::Channel::HidCommand, command, kind, occurrence, count};
}

class HidPartRoad : public FirmwarePageRoad {
protected:
    void TearDown() override {
        ::DeleteFileW(imagePath.c_str());
        MainWindowFixture::TearDown();
    }

    // A fresh unit of the model at 1.0 in place of the last one, with its
    // second device where it has one.
    void AddUnit(uint16_t model, uint8_t hardwareVariant = 0) {
        for (const std::wstring& name : {unit, second})
            if (!name.empty()) machine.Remove(name);
        unit = L"unit" + std::to_wstring(++units);
        second = unit + L"-2";
        sim::UnitOptions options;
        options.model = model;
        options.hardwareVariant = hardwareVariant;
        sim::AddModelUnit(machine, unit, options, L"");
        if (!IsTwoChannelModel(model)) second.clear();
    }

    // Page 3 for the unit recognised at 1.0, the image chosen, UPDATE pressed;
    // pumps until the job ends and gives the guide it left.
    CString Update(int model, const std::vector<uint8_t>& image, const wchar_t* fileName = L"part-test.img",
                   bool secondDevice = false, int newMajor = 1, int newMinor = 1) {
        ::DeleteFileW(imagePath.c_str());
        imagePath = TempPath(fileName);
        ShowPageFor(model, 1, 0, secondDevice);
        // A failed job ends on page 3; a finished one once the unit is recognised at its new version.
        return UpdateWith(imagePath, image, [&](const CFirmwareJob& job) {
            return (job.m_nState == 0 && job.m_nPercent >= 0 && job.m_nPercent != 100) ||
                   (main.m_deviceRecord.m_nVersionMajor == newMajor && main.m_deviceRecord.m_nVersionMinor == newMinor);
        });
    }

    // The command bytes a device received through the interface of
    // `productId` until recognition asked the application for its version
    // again. Item reads (the 0x4210 worker asks for its hardware variant) are
    // left out.
    std::string Commands(const std::wstring& device, unsigned productId) const {
        std::string commands;
        char hex[4];
        for (const sim::LogEntry& entry : machine.Log(sim::LogKind::Hid, device)) {
            if (entry.code != productId || entry.request[1] == 0x03) continue;
            if (entry.request[1] == 0x01 && productId != 0x3120) break;
            snprintf(hex, sizeof hex, "%02X ", entry.request[1]);
            commands += hex;
        }
        return commands;
    }

    std::wstring unit, second;  // the current unit's devices
    int units = 0;
    std::wstring imagePath = TempPath(L"part-test.img");
};

std::vector<uint8_t> Image(int model, std::vector<sim::ImageSection> sections, bool compact = false) {
    sim::ImageSetup setup;
    setup.modelCode = model;
    setup.compact = compact;
    setup.sections = std::move(sections);
    return sim::MakeFirmwareImage(setup);
}

// Model 0x3050 ends its update directly, 0x3030 once its button made it ready.
TEST_F(HidPartRoad, PartWorkerSendsEveryPartAndEndsAsItsModelDoes) {
    const std::vector<uint8_t> first = SectionData(1020, 1), second = SectionData(0, 2);
    struct Case {
        const char* name;
        int model;
        std::optional<sim::Fault> fault;
        int notReady;
        int imageModel;
        const wchar_t* guide;
        bool warning;
        const char* commands;
    } cases[] = {
        {"direct end", 0x3050, std::nullopt, 0, 0x3050, kSucceeded, false, "05 06 06 07 05 07 08 "},
        {"state poll", 0x3030, std::nullopt, 3, 0x3030, kSucceeded, false, "05 06 06 07 05 07 0D 0D 0D 0D 08 "},
        {"image of another model", 0x3050, std::nullopt, 0, 0x3030, kCorrupted, true, ""},
        {"begin refused", 0x3050, CommandFault(0x05, FaultKind::Failure), 0, 0x3050,
         L"Failed to update firmware. Cannot get status [e]", false, "05 "},
        {"block lost", 0x3050, CommandFault(0x06, FaultKind::Disconnect, 2), 0, 0x3050,
         L"Failed to update firmware. Cannot get status [w]", false, "05 06 06 "},
        {"block refused", 0x3050, CommandFault(0x06, FaultKind::Failure), 0, 0x3050,
         L"Failed to update firmware. Cannot get status [h] ", false, "05 06 "},
        {"part end refused", 0x3050, CommandFault(0x07, FaultKind::Failure), 0, 0x3050,
         L"Failed to update firmware. Cannot get status [v]", false, "05 06 06 07 "},
        {"update end refused", 0x3050, CommandFault(0x08, FaultKind::Failure), 0, 0x3050,
         L"Failed to update firmware. Cannot get status [r]", true, "05 06 06 07 05 07 08 "},
        {"update end refused after the poll", 0x3030, CommandFault(0x08, FaultKind::Failure), 0, 0x3030,
         L"Failed to update firmware. Cannot get status", true, "05 06 06 07 05 07 0D 08 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddUnit(static_cast<uint16_t>(c.model));
        auto record = sim::InstallPartReceiver(machine.Get(unit), {c.notReady, 20000, {1, 1, 0, 0}});
        machine.ClearFaults();
        if (c.fault) machine.Inject(*c.fault);
        EXPECT_EQ(CString(c.guide), Update(c.model, Image(c.imageModel, {{0, 0x100, first}, {2, 1, second}})));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        EXPECT_EQ(c.commands, Commands(unit, static_cast<unsigned>(c.model)));
        if (c.guide != kSucceeded) continue;
        EXPECT_EQ(first, record->Received(0, 0x00)) << "the part id's low byte names the part";
        EXPECT_EQ(1, main.m_deviceRecord.m_nVersionMinor) << "recognised again with the new version";
    }
}

// A device that keeps failing the update-state query is given up after two
// minutes of failed exchanges, as a warning.
TEST_F(HidPartRoad, StatePollGivesUpOnASilentDevice) {
    AddUnit(0x3030);
    sim::InstallPartReceiver(machine.Get(unit), {0, 20000, {1, 1, 0, 0}});
    machine.Inject(CommandFault(0x0D, FaultKind::Failure, 1, 100000));
    const DWORD since = machine.Now();
    EXPECT_EQ(CString(L"Failed to update firmware. Cannot get status [s]"),
              Update(0x3030, Image(0x3030, {{0, 0, SectionData(10, 1)}})));
    EXPECT_FALSE(main.m_bGuideNormal);
    EXPECT_GE(machine.Now() - since, 120000u);
    EXPECT_EQ(std::string::npos, Commands(unit, 0x3030).find("08")) << "no update end";
}

// The units of two devices (0x2030) and the compact image of 0x4210: each
// part to the device its kind names, an update end to each device that
// received a part of its kind, the first first.
TEST_F(HidPartRoad, TwoDeviceWorkersRouteEachPartByItsKind) {
    const std::vector<uint8_t> a = SectionData(2039, 1), b = SectionData(30, 2), c = SectionData(40, 3);
    struct Case {
        const char* name;
        int model;
        bool compact;
        std::vector<sim::ImageSection> sections;
        std::optional<sim::Fault> fault;
        const wchar_t* guide;
        const char* first;
        const char* second;
    } cases[] = {
        {"pair, kinds 0, 1 and 3", 0x2030, false, {{0, 0, a}, {1, 1, b}, {3, 2, c}}, std::nullopt, kSucceeded,
         "05 06 06 06 07 08 ", "05 06 07 05 06 07 08 "},
        {"pair, first device refuses its end", 0x2030, false, {{0, 0, b}, {1, 1, c}},
         CommandFault(0x08, FaultKind::Failure), L"Failed to update firmware. Cannot get status", "05 06 07 08 ",
         "05 06 07 "},
        {"compact, kinds 0, 2 and 1", 0x4210, true, {{0, 0, a}, {2, 1, b}, {1, 2, c}}, std::nullopt, kSucceeded,
         "05 06 06 06 07 05 06 07 08 ", "05 06 07 08 "},
        {"compact, second device refuses a block", 0x4210, true, {{1, 0, b}},
         CommandFault(0x06, FaultKind::Failure), L"Failed to update firmware. Cannot get status",
         "", "05 06 "},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        AddUnit(static_cast<uint16_t>(k.model));
        auto firstRecord = sim::InstallPartReceiver(machine.Get(unit), {0, 20000, {1, 1, 0, 0}});
        auto secondRecord = sim::InstallPartReceiver(machine.Get(second), {0, 20000, {1, 1, 0, 0}});
        machine.ClearFaults();
        if (k.fault) machine.Inject(*k.fault);
        // Pair images may carry a shared model code.
        EXPECT_EQ(CString(k.guide), Update(k.model, Image(k.compact ? 0x4220 : 0x4310, k.sections, k.compact),
                                           L"part-test.img", true));
        EXPECT_TRUE(main.m_bGuideNormal) << "no failure of these workers is a warning";
        EXPECT_EQ(k.first, Commands(unit, static_cast<unsigned>(k.model)));
        EXPECT_EQ(k.second, Commands(second, 0x5346));
        EXPECT_EQ(k.guide == kSucceeded ? 1 : 0, main.m_deviceRecord.m_nVersionMinor);
        if (k.guide != kSucceeded) continue;
        for (const sim::ImageSection& s : k.sections)
            EXPECT_EQ(s.data, (s.kind == 0 || s.kind == 2 ? firstRecord : secondRecord)->Received(0, static_cast<uint8_t>(s.target)));
    }
}

// The newer hardware of 0x4210 (variants 16 and 27) takes firmware from
// 1.7.5 on, as the image's file name gives its version.
TEST_F(HidPartRoad, CompactUnitRefusesOldFirmwareOnItsNewerHardware) {
    const CString refused = GetFirmwareNotSupportedText(0) + L".[0]";
    struct Case {
        uint8_t variant;
        const wchar_t* file;
        bool accepted;
    } cases[] = {
        {16, L"fw-v1.7.4-fr.img", false}, {16, L"fw-v1.7.5-fr.img", true}, {27, L"fw-v1.8.0_de.img", true},
        {11, L"fw-v1.0.0-fr.img", true},  {27, L"fwv2-fr.img", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CStringA(c.file).str());
        AddUnit(0x4210, c.variant);
        auto record = sim::InstallPartReceiver(machine.Get(unit), {0, 20000, {1, 1, 0, 0}});
        sim::InstallPartReceiver(machine.Get(second), {0, 10000, {1, 1, 0, 0}});
        const std::vector<uint8_t> data = SectionData(50, c.variant);
        EXPECT_EQ(c.accepted ? CString(kSucceeded) : refused,
                  Update(0x4210, Image(0x4210, {{0, 0, data}}, true), c.file, true));
        EXPECT_EQ(c.accepted ? data : std::vector<uint8_t>{}, record->Received(0, 0));
        EXPECT_EQ(!c.accepted, !main.m_bGuideNormal);
    }
}

// The compact image names its unit only when its name field is well-formed
// (text, then zeros): 0, 0x4210 and 0x4220 are taken.
TEST_F(HidPartRoad, CompactImageModelCodeCountsOnlyBehindAWellFormedName) {
    struct Case {
        const char* name;
        std::string field;
        int model;
        bool accepted;
    } cases[] = {
        {"its own code", "IMAGE", 0x4210, true},
        {"code 0", "IMAGE", 0, true},
        {"another unit's code", "IMAGE", 0x4310, false},
        {"another code behind a malformed name", std::string("AB\0CD", 5), 0x4310, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddUnit(0x4210);
        sim::InstallPartReceiver(machine.Get(unit), {0, 20000, {1, 1, 0, 0}});
        sim::InstallPartReceiver(machine.Get(second), {0, 10000, {1, 1, 0, 0}});
        sim::ImageSetup setup;
        setup.name = c.field;
        setup.modelCode = c.model;
        setup.compact = true;
        setup.sections = {{0, 0, SectionData(20, 1)}};
        EXPECT_EQ(CString(c.accepted ? kSucceeded : kCorrupted),
                  Update(0x4210, sim::MakeFirmwareImage(setup), L"part-test.img", true));
    }
}

// The 0x4210's page chooses its model picture by asking the unit for its
// hardware variant. While the worker talks to the unit the page's refreshes
// ask nothing: a question from the page's thread on the same handle would
// take the worker's reply, or leave the worker reading from a unit that has
// gone to restart, and a good update would end as failed.
TEST_F(HidPartRoad, CompactUnitIsAskedNothingByItsPageWhileTheWorkerTalksToIt) {
    AddUnit(0x4210, 16);
    sim::InstallPartReceiver(machine.Get(unit), {0, 20000, {1, 1, 0, 0}});
    sim::InstallPartReceiver(machine.Get(second), {0, 10000, {1, 1, 0, 0}});
    const DWORD pageThread = ::GetCurrentThreadId();
    const CFirmwareJob& job = main.m_pageFirmwareUpdate.m_job;
    std::vector<bool> byPage;  // each HID exchange with the unit: whether the page's thread made it
    std::optional<bool> pageTicked;
    machine.WatchLog([&](const sim::LogEntry& entry) {
        if (entry.kind != sim::LogKind::Hid) return;
        byPage.push_back(::GetCurrentThreadId() == pageThread);
        if (pageTicked || byPage.back() || entry.request[1] != 0x06) return;
        // The worker's first block waits, holding the machine, for two
        // progress ticks of the page, each of which refreshes it; at most
        // 5 s, as a page that waits for the unit does not tick.
        const int ticks = job.m_nPhaseTicks;
        for (int waited = 0; waited < 5000 && job.m_nPhaseTicks < ticks + 2; ++waited) ::Sleep(1);
        pageTicked = job.m_nPhaseTicks >= ticks + 2;
    });
    const std::vector<uint8_t> image = Image(0x4210, {{0, 0, SectionData(2039, 1)}, {1, 1, SectionData(30, 2)}}, true);
    EXPECT_EQ(CString(kSucceeded), Update(0x4210, image, L"part-test.img", true));
    machine.WatchLog({});
    ASSERT_TRUE(pageTicked.has_value()) << "the worker sent a block";
    EXPECT_TRUE(*pageTicked) << "the page's progress went on while the worker was in the middle of an exchange";
    const auto first = std::find(byPage.begin(), byPage.end(), false);
    const auto last = std::find(byPage.rbegin(), byPage.rend(), false).base();
    EXPECT_EQ(0, std::count(first, last, true)) << "exchanges of the page between the worker's first and last";
}

// Model 0x3110: the loader part through the loader interface, checked
// block by block when the loader is new enough, then the application parts,
// the restart and the voice language the image's name gives.
TEST_F(HidPartRoad, LoaderWorkerCarriesTheLoaderPartThenTheApplication) {
    const std::vector<uint8_t> app0 = SectionData(1020, 1), app1 = SectionData(30, 2), loader = SectionData(59, 3);
    constexpr wchar_t kStatus[] = L"Failed to update firmware. Cannot get status";
    struct Case {
        const char* name;
        sim::SideLoaderSetup setup;
        std::optional<sim::Fault> fault;
        const wchar_t* file;
        std::wstring guide;
        bool warning;
        const char* loaderCommands;
        std::vector<uint8_t> voice;
    };
    auto setup = [](std::array<uint8_t, 4> loaderVersion, int blockRefusals, int partRefusals) {
        sim::SideLoaderSetup s;
        s.loaderVersion = loaderVersion;
        s.refusedBlockCrcs = blockRefusals;
        s.refusedPartCrcs = partRefusals;
        return s;
    };
    sim::SideLoaderSetup hidden, gone;
    hidden.loaderAppears = false;
    gone.restartMs = INFINITE;
    const std::array<uint8_t, 4> crcLoader = {1, 0, 2, 1}, plainLoader = {1, 0, 2, 0};
    const Case cases[] = {
        {"CRC loader, French name", setup(crcLoader, 0, 0), std::nullopt, L"fw-fr.img", kSucceeded, false,
         "01 05 06 5A 06 5A 5B 07 08 ", {1}},
        {"plain loader, German name", setup(plainLoader, 0, 0), std::nullopt, L"fw_de.img", kSucceeded, false,
         "01 05 06 06 07 08 ", {4}},
        {"version query failed", setup(crcLoader, 0, 0), CommandFault(0x01, FaultKind::Failure), L"fw.img",
         kSucceeded, false, "01 05 06 06 07 08 ", {0}},
        {"five part CRCs refused", setup(crcLoader, 0, 5), std::nullopt, L"fw.img", kSucceeded, false, nullptr, {0}},
        {"six part CRCs refused", setup(crcLoader, 0, 6), std::nullopt, L"fw.img", std::wstring(kStatus) + L"[10][3]",
         false, nullptr, {}},
        {"a block CRC refused five times", setup(crcLoader, 5, 0), std::nullopt, L"fw.img", kSucceeded, false,
         "01 05 06 5A 06 5A 06 5A 06 5A 06 5A 06 5A 06 5A 5B 07 08 ", {0}},
        {"a block CRC refused six times", setup(crcLoader, 6, 0), std::nullopt, L"fw.img",
         std::wstring(kStatus) + L"[10][4]", false, "01 05 06 5A 06 5A 06 5A 06 5A 06 5A 06 5A ", {}},
        {"switch refused", setup(crcLoader, 0, 0), CommandFault(0x50, FaultKind::Failure), L"fw.img",
         std::wstring(kStatus) + L"[6]", true, "", {}},
        {"loader never appears", hidden, std::nullopt, L"fw.img", std::wstring(kStatus) + L"[7]", true, "", {}},
        {"unit never back", gone, std::nullopt, L"fw.img", std::wstring(kStatus) + L"[5]", true, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddUnit(0x3110);
        auto record = sim::InstallSideLoader(machine.Get(unit), c.setup);
        machine.ClearFaults();
        if (c.fault) machine.Inject(*c.fault);
        EXPECT_EQ(CString(c.guide.c_str()),
                  Update(0x3110, Image(0x3110, {{0, 0, app0}, {0, 1, app1}, {0, 9, loader}}), c.file));
        EXPECT_EQ(c.warning, !main.m_bGuideNormal);
        if (c.loaderCommands) {
            EXPECT_EQ(c.loaderCommands, Commands(unit, 0x3120));
        }
        EXPECT_EQ(c.voice, record->VoiceLanguages());
        if (c.guide != kSucceeded) continue;
        EXPECT_EQ(loader, record->LoaderPart());
        EXPECT_EQ(app0, record->ApplicationPart(0));
        EXPECT_EQ(app1, record->ApplicationPart(1));
    }
}

// Model 0x3110 gets its configuration bits from firmware 2.1 on, not at 3.0;
// an image without its loader record is refused before any exchange.
TEST_F(HidPartRoad, LoaderWorkerConfigurationBitsAndLoaderRecord) {
    struct Case {
        const char* name;
        std::array<uint8_t, 4> newVersion;
        int records;
        const wchar_t* guide;
        bool itemWritten;
    } cases[] = {
        {"comes back at 2.1", {2, 1, 0, 0}, 3, kSucceeded, true},
        {"comes back at 3.0", {3, 0, 0, 0}, 3, kSucceeded, false},
        {"no loader record", {1, 1, 0, 0}, 2, kCorrupted, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddUnit(0x3110);
        machine.Get(unit).SetItem(4, {0x0102, 0x0304, 0x0506, 0x0708});
        sim::SideLoaderSetup setup;
        setup.versionAfterRestart = c.newVersion;
        sim::InstallSideLoader(machine.Get(unit), setup);
        std::vector<sim::ImageSection> sections;
        for (int i = 0; i < c.records; ++i) sections.push_back({0, i, SectionData(100, static_cast<uint8_t>(i))});
        EXPECT_EQ(CString(c.guide), Update(0x3110, Image(0x3110, sections), L"fw.img", false, c.newVersion[0],
                                           c.newVersion[1]));
        bool written = false;
        for (const sim::LogEntry& entry : machine.Log(sim::LogKind::Hid, unit))
            written |= entry.request[1] == 0x04 && entry.request[2] == 0x04;
        EXPECT_EQ(c.itemWritten, written);
        if (c.records < 3) {
            EXPECT_TRUE(machine.Log(sim::LogKind::Hid, unit).empty());
        }
    }
}

}  // namespace
