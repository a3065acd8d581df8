// The camera card stage of the HID cameras, started from page 3 against a
// simulated camera: what the user reads at the end, what stays on the card,
// the camera's version, and the commands the camera received.
#include <gtest/gtest.h>
#include "tests/firmware/ImageFixtures.h"
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include "CameraUnits.h"
#include "CardFileFaults.h"
#include "tests/firmware/FirmwarePageRoad.h"
#include "firmware/card/CameraCardStage.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "sim/CardCamera.h"
#include "sim/FileBytes.h"
#include "sim/FirmwareImageFile.h"
#include "sim/ModelUnits.h"
#include "sim/PartReceiver.h"
#include "tests/support/FileText.h"

namespace {

using fixtures::SectionData;
using fixtures::TempPath;
using sim::FaultKind;

constexpr wchar_t kSucceeded[] = L"Firmware updated successfully";
constexpr wchar_t kFailed[] = L"Failed to update firmware. ";

class CameraCardStage : public FirmwarePageRoad {
public:  // the cases reach the machine and the card folders
    using FirmwarePageRoad::machine;

    void TearDown() override {
        ::DeleteFileW(imagePath.c_str());
        std::filesystem::remove_all(card);
        std::filesystem::remove_all(reader);
        MainWindowFixture::TearDown();
    }

    // A fresh camera of the model, its card at `version`, installing `cameraPart`.
    void AddCamera(uint16_t model, const std::function<void(sim::CardCameraSetup&)>& change) {
        sim::Device& camera = ReplaceCamera(machine, model, unit, units, card, reader);
        record = sim::InstallPartReceiver(camera, {0, 20000, {1, 1, 0, 0}});
        setup = sim::CardCameraOf(model, card, cameraPart);
        change(setup);
        sim::InstallCardCamera(machine, camera, setup);
    }

    // Page 3 for the camera recognised at 1.0, the image chosen, UPDATE
    // pressed; pumps until the job ends and gives the guide it left.
    CString Update(int model, const std::vector<uint8_t>& image) {
        ShowPageFor(model, 1, 0);
        return UpdateWith(imagePath, image, [&](const CFirmwareJob& job) {
            return (job.m_nState == 0 && job.m_nPercent != 100) || main.m_deviceRecord.m_nVersionMinor == 1;
        });
    }

    // The camera's commands of the update in order, two hex digits each; a
    // run of state queries shows as one "22".
    std::string Commands(unsigned productId) const {
        std::string commands;
        char hex[4];
        for (const sim::LogEntry& entry : machine.Log(sim::LogKind::Hid, unit)) {
            if (entry.code != productId) continue;
            if (entry.request[1] == 0x01) break;
            snprintf(hex, sizeof hex, "%02X ", entry.request[1]);
            if (commands.size() >= 3 && entry.request[1] == 0x22 && commands.substr(commands.size() - 3) == "22 ")
                continue;
            commands += hex;
        }
        return commands;
    }

    // The stage alone, inside a worker frame that read `image` and prepared
    // the job on page 3, the card's files through `files`; the English text
    // it left (empty when it went through).
    CString RunStage(int model, const std::vector<uint8_t>& image, CCardFiles& files) {
        Recognise(model, 1, 0);
        const auto stage = [&](CFirmwareWorkerFrame& frame) { return RunCameraCardStage(frame, files); };
        const bool done = RunInCameraWorker(main, machine, model, imagePath, image, 3, stage);
        const CString english = TakeEnglishText(main.m_pageFirmwareUpdate.m_job);
        EXPECT_EQ(done, english.IsEmpty());
        return english;
    }

    bool OnCard(const wchar_t* name) const {
        return ::GetFileAttributesW((card + L"\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    std::wstring unit;
    int units = 0;
    std::shared_ptr<const sim::PartReceiverRecord> record;
    sim::CardCameraSetup setup;
    const std::vector<uint8_t> part0 = SectionData(1020, 1), part1 = SectionData(30, 2),
                               cameraPart = SectionData(2100, 3);
    std::wstring card = TempPath(L"camera-card"), reader = TempPath(L"reader-card");
    std::wstring imagePath = TempPath(L"camera-test.img");
};

std::vector<uint8_t> CameraImage(int model, const std::vector<uint8_t>& part0, const std::vector<uint8_t>& part1,
                                 const std::vector<uint8_t>& cameraPart, int major = 1, int minor = 1,
                                 bool withCameraPart = true) {
    sim::ImageSetup image;
    image.modelCode = model;
    image.sections = {{0, 0, part0}, {2, 1, part1}};
    if (withCameraPart) image.sections.push_back({0, 2, cameraPart, major, minor});
    image.sections.push_back({0, 3, SectionData(10, 4)});
    return sim::MakeFirmwareImage(image);
}

// Each scenario from UPDATE to the end: the guide, the version the card's
// version file then names, whether the camera's firmware file stays on the
// card, and the card commands before the HID parts.
TEST_F(CameraCardStage, CardStageScenarios) {
    const std::string run = "20 22 21 22 20 22 21 22 05 06 06 07 05 06 07 08 ";
    using Change = std::function<void(sim::CardCameraSetup&)>;
    const Change none = [](sim::CardCameraSetup&) {};
    struct Case {
        const char* name;
        uint16_t model;
        Change change;
        std::function<void(CameraCardStage&)> before;  // on the machine before UPDATE
        int partMajor, partMinor;
        std::wstring guide;
        std::string version;  // the card's version file afterwards
        std::string commands;
        bool finalLeft = false;
    };
    const auto stale = [](const wchar_t* name) {
        return [name](CameraCardStage& t) {
            std::ofstream(std::filesystem::path(t.card + L"\\" + name)) << "left from an earlier attempt";
        };
    };
    const auto nothing = [](CameraCardStage&) {};
    const Case cases[] = {
        {"0x5570 updated", 0x5570, none, nothing, 1, 1, kSucceeded, "1.1", run},
        {"0x5510 with a stale part file", 0x5510, none, stale(L"__v7t_firmware__.bin"), 1, 1, kSucceeded, "1.1",
         "20 22 21 22 20 22 21 22 05 06 06 07 05 06 07 0D 08 "},
        {"card already current", 0x3060, [](sim::CardCameraSetup& s) { s.version = "1.1"; }, nothing, 1, 1,
         kSucceeded, "1.1", "20 22 21 05 06 06 07 05 06 07 08 "},
        {"version file 2.10 is current at 2.10", 0x5576, [](sim::CardCameraSetup& s) { s.version = "2.10"; },
         nothing, 2, 10, kSucceeded, "2.10", "20 22 21 05 06 06 07 05 06 07 08 "},
        {"version file 3 is current at 3.0", 0x5576, [](sim::CardCameraSetup& s) { s.version = "3"; }, nothing, 3,
         0, kSucceeded, "3", "20 22 21 05 06 06 07 05 06 07 08 "},
        {"version file unreadable: copied", 0x5570, [](sim::CardCameraSetup& s) { s.versionUnreadable = true; },
         nothing, 1, 1, kSucceeded, "1.1", run},
        {"0x5580 with its extra cycle", 0x5580, none, nothing, 1, 1, kSucceeded, "1.1",
         "20 22 21 22 20 22 21 22 20 22 21 22 05 06 06 07 05 06 07 0D 08 "},
        {"0x5580 whose camera never takes its card", 0x5580, [](sim::CardCameraSetup& s) { s.reclaimMs = 0; },
         nothing, 1, 1, std::wstring(kFailed) + L"Cannot get status [5][1]. Try again.", "1.1", "20 22 21 22 20 22 21 "},
        {"final file of an earlier attempt", 0x5570, none, stale(L"AmbaSysFW_V7TEVO.bin"), 1, 1,
         std::wstring(kFailed) + L"Camera firmware update failed [2][1]. Try again.", "1.0", "20 22 21 "},
        {"card never shown", 0x5570, [](sim::CardCameraSetup& s) { s.showsCard = false; }, nothing, 1, 1,
         std::wstring(kFailed) + L"Check your SD Card.", "1.0", "20 22 21 "},
        {"camera keeps its old version", 0x5570, [](sim::CardCameraSetup& s) { s.applies = false; }, nothing, 1, 1,
         std::wstring(kFailed) + L"Camera firmware update failed [2][2]. Try again.", "1.0", "20 22 21 22 20 21 ",
         true},
        {"card mode refused", 0x5570, none,
         [](CameraCardStage& t) { t.machine.Inject({L"", sim::Channel::HidCommand, 0x20, FaultKind::Failure}); }, 1,
         1, std::wstring(kFailed) + L"Cannot get status [1][0]. Try again.", "1.0", "20 "},
        {"camera takes its card but answers with a failure", 0x5570, none,
         [](CameraCardStage& t) { t.machine.Inject({L"", sim::Channel::HidCommand, 0x21, FaultKind::Failure, 1, 2}); },
         1, 1, std::wstring(kFailed) + L"Cannot get status [0][0]. Try again.", "1.1", "20 22 21 21 "},
        {"state queries refused: the sixth counts as switched", 0x5570, none,
         [](CameraCardStage& t) {
             t.machine.Inject({L"", sim::Channel::HidCommand, 0x22, FaultKind::Failure, 1, 1000});
         },
         1, 1, kSucceeded, "1.1", run},
        {"another camera's card in a reader", 0x5570, none,
         [](CameraCardStage& t) {
             std::filesystem::create_directories(t.reader + L"\\MISC");
             std::ofstream(std::filesystem::path(t.reader + L"\\MISC\\version.conf")) << "1.0";
             t.machine.ShowDrive(sim::FreeDriveLetter(), t.reader);
         },
         1, 1, kSucceeded, "1.1", run},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.ClearFaults();
        AddCamera(c.model, c.change);
        c.before(*this);
        EXPECT_EQ(CString(c.guide.c_str()),
                  Update(c.model, CameraImage(c.model, part0, part1, cameraPart, c.partMajor, c.partMinor)));
        EXPECT_EQ(c.guide != kSucceeded, !main.m_bGuideNormal) << "a failure is a warning";
        EXPECT_EQ(c.version, ReadWholeFile(card + L"\\" + setup.versionFile));
        EXPECT_EQ(c.commands, Commands(c.model));
        EXPECT_EQ(c.finalLeft, OnCard(setup.finalFile.c_str()));
        EXPECT_FALSE(OnCard(L"__v7t_firmware__.bin") || OnCard(L"__v7t_evo_firmware__.bin")) << "no part file stays";
        if (c.guide == kSucceeded) {
            EXPECT_EQ(part0, record->Received(0, 0));
            EXPECT_EQ(std::vector<uint8_t>{}, record->Received(0, 2)) << "the camera part never goes over HID";
            EXPECT_EQ(std::vector<uint8_t>{}, record->Received(0, 3));
        } else {
            EXPECT_EQ(std::vector<uint8_t>{}, record->Received(0, 0)) << "no HID part after a failed stage";
        }
        if (std::string(c.name).find("reader") != std::string::npos) {
            EXPECT_EQ("1.0", ReadWholeFile(reader + L"\\MISC\\version.conf")) << "the reader's card is left alone";
        }
    }
}

// A card that fails the copy: the stage's tag, the card handed back to the
// camera, and no camera file left on it that was not checked (an unread copy
// goes too, so the camera cannot install it).
TEST_F(CameraCardStage, ACardThatFailsTheCopyEndsWithItsTagAndHandsTheCardBack) {
    struct Case {
        CardFault fault;
        const wchar_t* failure;
    } cases[] = {
        {CardFault::ShortWrite, L"Cannot get status [2][0]. Try again."},
        {CardFault::NotReadBack, L"Cannot get status [2][9]. Try again."},
        {CardFault::ChangedReadBack, L"Cannot get status [2][10]. Try again."},
        {CardFault::OtherSize, L"Cannot get status [2][4]. Try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        machine.ClearFaults();
        AddCamera(0x5570, [](sim::CardCameraSetup&) {});
        FaultyCard files(c.fault);
        EXPECT_EQ(CString(kFailed) + c.failure, RunStage(0x5570, CameraImage(0x5570, part0, part1, cameraPart), files));
        EXPECT_EQ(FW_WARNING_FAILED, main.m_pageFirmwareUpdate.m_job.m_nWarning);
        EXPECT_FALSE(OnCard(setup.finalFile.c_str()) || OnCard(L"__v7t_evo_firmware__.bin"));
        EXPECT_EQ("1.0", ReadWholeFile(card + L"\\" + setup.versionFile));
        EXPECT_EQ("20 22 21 ", Commands(0x5570)) << "the card goes back to the camera";
    }
}

// Each poll of the card state that ends the stage, with its tag: the camera
// stops answering its state, refuses the card command that follows, answers
// a card command without carrying it out, keeps its card hidden once it
// installed the file, stops reporting the card as the computer's, or never
// lets go of it. A failure between the copy and the check deletes the final
// file before the card goes back, so the camera cannot install it; the card
// keeps the version the camera last installed.
TEST_F(CameraCardStage, EachPollingStepThatFailsEndsWithItsTag) {
    using Camera = std::function<void(sim::CardCameraSetup&)>;
    const Camera truthful = [](sim::CardCameraSetup&) {};
    const auto ignoring = [](unsigned cardCommand) {
        return [=](sim::CardCameraSetup& s) { s.ignoredCardCommand = cardCommand; };
    };
    // State queries counted from 1: while the camera answers truly, each
    // poll of the stage asks once.
    const auto stuckFrom = [](unsigned query, bool shown, const char* version = "1.0") {
        return [=](sim::CardCameraSetup& s) {
            s.stuckFromQuery = query;
            s.stuckShown = shown;
            s.version = version;
        };
    };
    const Camera hiddenAfterInstall = [](sim::CardCameraSetup& s) { s.showsCardAfterInstall = false; };
    const auto refused = [](uint8_t command, unsigned occurrence, unsigned count = 1) {
        return sim::Fault{L"", sim::Channel::HidCommand, command, FaultKind::Failure, occurrence, count};
    };
    constexpr unsigned kSixQueries = 6;  // attempt indexes 0 to 5
    struct Case {
        const char* name;
        uint16_t model;
        Camera camera;
        std::vector<sim::Fault> faults;
        const wchar_t* failure;
        bool finalDeleted;
        std::string version;  // the card's version file afterwards
    } cases[] = {
        {"card mode answered but the card never shown", 0x5570, ignoring(1), {},
         L"Cannot get status [4][1]. Try again.", false, "1.0"},
        {"current card never reported as the computer's", 0x5570, stuckFrom(2, false, "1.1"), {},
         L"Cannot get status [4][2]. Try again.", false, "1.1"},
        {"copied card never reported as the computer's", 0x5570, stuckFrom(2, false), {},
         L"Cannot get status [4][2]. Try again.", true, "1.0"},
        {"hand-back answered but the card kept shown", 0x5570, ignoring(2), {},
         L"Cannot get status [4][3]. Try again.", true, "1.0"},
        {"last hand-back answered but the card kept shown", 0x5570, ignoring(4), {},
         L"Cannot get status [4][5]. Try again.", false, "1.1"},
        {"hand-back after six failed queries refused", 0x5570, truthful,
         {refused(0x22, 2, kSixQueries), refused(0x21, 1)}, L"Cannot get status [3][2]. Try again.", true, "1.1"},
        {"showing again after six failed queries refused", 0x5570, truthful,
         {refused(0x22, 3, kSixQueries), refused(0x20, 2)}, L"Cannot get status [1][1]. Try again.", true, "1.1"},
        {"showing again refused", 0x5570, truthful, {refused(0x20, 2)}, L"Cannot get status [3][3]. Try again.",
         true, "1.1"},
        {"hand-back after the check refused", 0x5570, truthful, {refused(0x21, 2)},
         L"Cannot get status [3][4]. Try again.", false, "1.1"},
        {"checked card no longer reported as the computer's", 0x5570, stuckFrom(4, false), {},
         L"Cannot get status [4][4]. Try again.", false, "1.1"},
        {"card hidden after the install: no verdict", 0x5570, hiddenAfterInstall, {},
         L"Camera firmware update failed [2][3]. Try again.", false, "1.1"},
        {"extra cycle's hand-back refused", 0x5580, truthful, {refused(0x21, 2)},
         L"Cannot get status [5][0]. Try again.", true, "1.1"},
        {"extra cycle's showing refused", 0x5580, truthful, {refused(0x20, 3)},
         L"Cannot get status [5][2]. Try again.", true, "1.1"},
        {"camera never lets go of its card after its restart", 0x5580, stuckFrom(5, true), {},
         L"Cannot get status [5][3]. Try again.", true, "1.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.ClearFaults();
        AddCamera(c.model, c.camera);
        for (const sim::Fault& fault : c.faults) machine.Inject(fault);
        FaultyCard files(CardFault::None);
        EXPECT_EQ(CString(kFailed) + c.failure,
                  RunStage(c.model, CameraImage(c.model, part0, part1, cameraPart), files));
        EXPECT_EQ(FW_WARNING_FAILED, main.m_pageFirmwareUpdate.m_job.m_nWarning);
        EXPECT_EQ(c.finalDeleted, files.Deleted(setup.finalFile));
        EXPECT_FALSE(OnCard(setup.finalFile.c_str()));
        EXPECT_EQ(c.version, ReadWholeFile(card + L"\\" + setup.versionFile));
    }
}

// A camera image must carry the camera part: one without is refused before
// the camera is asked for anything.
TEST_F(CameraCardStage, CameraImageWithoutItsCameraPartIsCorrupted) {
    AddCamera(0x5570, [](sim::CardCameraSetup&) {});
    sim::ImageSetup image;
    image.modelCode = 0x5570;
    image.sections = {{0, 0, part0}, {2, 1, part1}};
    EXPECT_EQ(CString(L"Failed to update firmware. Firmware corrupted"),
              Update(0x5570, sim::MakeFirmwareImage(image)));
    EXPECT_EQ("", Commands(0x5570));
}

}  // namespace
