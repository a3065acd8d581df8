// The firmware update road as a user walks it on page 3: the server's latest
// version, the download, UPDATE, the progress, the success and the device
// recognised again with its new firmware.
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include "app/TextFileWriter.h"
#include "device/ModelCatalogue.h"
#include "platform/dfu/DFUBackend.h"
#include "sim/Binding.h"
#include "sim/DfuFile.h"
#include "sim/ModelUnits.h"
#include "tests/app/DialogAnswers.h"
#include "tests/app/ServerFolder.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/ShortRateFloor.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"
#include "text/TextCatalogue.h"

namespace {

using ui::Text;

// Fast enough for a short test, slow enough for the pump to see the bar move.
constexpr unsigned kTimeSpeed = 10;
constexpr const char* kImageName = "Pavelo120-v1.1.img";

std::string Utf8(const CString& text) {
    char buffer[1024] = {};
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer - 1, nullptr, nullptr);
    return buffer;
}

std::string Bytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class FirmwareRoad : public MainWindowFixture {
protected:
    FirmwareRoad() : server(L"fw-road"), scratch(L"fw-road-save"), machine(kTimeSpeed), binding(machine) {}

    void SetUp() override {
        server.Put(L"Firmware", sim::FirmwareIndexLine("Pavelo120", 1, 1, kImageName));
        server.Put(L"Pavelo120-v1.1.img", Bytes(sim::ChipFirmwareFile("Pavelo120", 0x6120, 11)));
        server.UseForProgram();
        machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x6120, 10));
        MainWindowFixture::SetUp();
        ::DeleteFileW(GetProgramFolder() + L"IMG\\Pavelo120.plixoarch");
    }

    // The user recognises the headset, which leads on to FIRMWARE UPDATE; the index
    // check's offer is answered with `answer` (IDOK: YES, IDCANCEL: NO) and
    // a save dialog with `savePath`.
    void OpenFirmwarePage(int answer, const std::wstring& savePath = L"") {
        answers.reset();  // one answerer at a time
        answers = std::make_unique<DialogAnswers>(answer, savePath);
        main.m_nTargetModel = 0x6120;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3 && !main.m_bBusy; }, 10000));
    }

    // Pumps until the device is recognised again at its new version, keeping
    // the highest percent the bar showed before the end.
    bool Updated() {
        const bool done = ui::PumpUntil(
            [&] {
                if (main.m_nProgress < 100) highestRunningPercent = std::max(highestRunningPercent, main.m_nProgress);
                if (main.m_nProgress >= 0 && (barValues.empty() || barValues.back() != main.m_nProgress))
                    barValues.push_back(main.m_nProgress);
                return main.m_nPage == 3 && !main.m_bBusy && main.m_deviceRecord.m_nVersionMinor == 1;
            },
            30000);
        if (!done) ADD_FAILURE() << "page " << main.m_nPage << " busy " << main.m_bBusy << " state "
                                 << main.m_pageFirmwareUpdate.m_job.m_nState << " percent "
                                 << main.m_pageFirmwareUpdate.m_job.m_nPercent << " guide "
                                 << CStringA(main.GetGuideText()).str();
        return done;
    }

    ServerFolder server;
    ScratchFolder scratch;
    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::unique_ptr<DialogAnswers> answers;
    int highestRunningPercent = -1;
    std::vector<int> barValues;  // each value the progress bar showed, in order
};

TEST_F(FirmwareRoad, DownloadThenUpdateReachesSuccessAndTheNewVersion) {
    OpenFirmwarePage(IDCANCEL);
    const HWND page = main.m_pageFirmwareUpdate.m_hWnd;
    ASSERT_FALSE(answers->messageBoxTexts.empty());
    EXPECT_EQ(L"New firmware is now available.\nWould you like to download it from the server and update onto it?",
              answers->messageBoxTexts.back());
    EXPECT_EQ(L"Latest Version: v1.1 (Pavelo120-v1.1.img)", Text(page, IDC_FIRMWARE_LATEST_VERSION));
    EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page3-en.bmp"));

    const std::wstring saved = scratch.File(L"Pavelo120-v1.1.img");
    answers.reset();  // one answerer at a time
    answers = std::make_unique<DialogAnswers>(IDOK, saved);
    ASSERT_TRUE(ui::Click(page, IDC_FIRMWARE_DOWNLOAD));
    ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && FileExists(saved); }, 10000));
    EXPECT_EQ(CString(saved.c_str()), Text(page, IDC_FIRMWARE_FILE_PATH));
    EXPECT_EQ(Bytes(sim::ChipFirmwareFile("Pavelo120", 0x6120, 11)), ReadWholeFile(saved));
    answers.reset();

    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
    ASSERT_TRUE(Updated());
    EXPECT_GE(highestRunningPercent, 5) << "the bar rises while the job runs";
    EXPECT_EQ(L"Firmware updated successfully", main.GetGuideText());
    EXPECT_TRUE(main.m_bGuideNormal);
    EXPECT_EQ(L"v1.1", Text(Main(), IDC_STATIC_DEVICE_VERSION).Right(4));
    EXPECT_EQ(std::vector<uint16_t>({11, 0}), machine.Get(L"headset").Ps(0x02A4).value());
    const std::string archive = ReadWholeFile(std::wstring(GetProgramFolder()) + L"IMG\\Pavelo120.plixoarch");
    EXPECT_NE(std::string::npos, archive.find("keyDeviceRecognized=24864\r\nkeyDeviceName=Headset\r\n"));
}

TEST_F(FirmwareRoad, AcceptedOfferDownloadsAndUpdatesByItselfInJapanese) {
    main.m_nLanguage = UI_LANG_JAPANESE;
    OpenFirmwarePage(IDOK, scratch.File(L"offer.img"));
    ASSERT_TRUE(Updated());
    EXPECT_EQ(GetSucceededText(3, 0x6120, UI_LANG_JAPANESE), main.GetGuideText()) << Utf8(main.GetGuideText());
    EXPECT_EQ(1u, answers->saveDialogsShown);
    EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page3-ja.bmp"));
}

// An image the user already has is chosen with Browse, shown in the path box,
// and UPDATE puts exactly that file on the device.
TEST_F(FirmwareRoad, BrowseChoosesAnImageOnDiskThatUpdatesTheDevice) {
    OpenFirmwarePage(IDCANCEL);
    const HWND page = main.m_pageFirmwareUpdate.m_hWnd;
    const std::wstring local = scratch.File(L"from-disk.img");
    const std::string image = Bytes(sim::ChipFirmwareFile("Pavelo120", 0x6120, 11));
    WriteWholeFile(local, image);

    answers.reset();  // one answerer at a time
    answers = std::make_unique<DialogAnswers>(IDOK, local);
    ASSERT_TRUE(ui::Click(page, IDC_FIRMWARE_BROWSE));
    ASSERT_TRUE(ui::PumpUntil([&] { return Text(page, IDC_FIRMWARE_FILE_PATH) == CString(local.c_str()); }, 10000));
    EXPECT_EQ(1, answers->saveDialogsShown) << "one open dialog";
    EXPECT_EQ(GetPressUpdateButtonText(UI_LANG_ENGLISH), main.GetGuideText());
    EXPECT_EQ(CString(local.substr(0, local.rfind(L'\\') + 1).c_str()), main.m_strCurrentPath)
        << "the next dialog opens in the same folder";
    answers.reset();

    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
    ASSERT_TRUE(Updated());
    EXPECT_EQ(L"Firmware updated successfully", main.GetGuideText());
    EXPECT_EQ(std::vector<uint16_t>({11, 0}), machine.Get(L"headset").Ps(0x02A4).value());
    // The engine sends the file's body, without its header and check suffix.
    const auto received = machine.Get(L"headset").DownloadedImages();
    ASSERT_EQ(1u, received.size());
    ASSERT_GT(received[0].size(), image.size() / 2);
    EXPECT_NE(std::string::npos, image.find(Bytes(received[0])));
}

// Where the server has one image per voice-prompt language, the list offers
// them and preselects the one of the user's language; DOWNLOAD fetches that one.
TEST_F(FirmwareRoad, VoiceVariantOfTheUserLanguageIsPreselectedAndDownloaded) {
    server.Put(L"Firmware", sim::FirmwareIndexVariantLine("Pavelo120", 1, 1, "English", "Pavelo120-v1.1-en.img") +
                                sim::FirmwareIndexVariantLine("Pavelo120", 1, 1, "Japanese", "Pavelo120-v1.1-ja.img"));
    server.Put(L"Pavelo120-v1.1-en.img", "English voice image");
    server.Put(L"Pavelo120-v1.1-ja.img", "Japanese voice image");
    struct Case {
        int uiLanguage;
        const wchar_t* listedLanguage;  // English name of the language preselected
        const char* downloaded;
    };
    const Case cases[] = {
        {UI_LANG_ENGLISH, L"English", "English voice image"},
        {UI_LANG_JAPANESE, L"Japanese", "Japanese voice image"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.downloaded);
        main.m_nLanguage = c.uiLanguage;
        main.ShowWelcomePage();
        OpenFirmwarePage(IDCANCEL);
        const HWND page = main.m_pageFirmwareUpdate.m_hWnd;
        const HWND list = ::GetDlgItem(page, IDC_FIRMWARE_VOICE_LIST);
        ASSERT_TRUE(::IsWindowVisible(list));
        EXPECT_EQ(2, ::SendMessageW(list, CB_GETCOUNT, 0, 0));
        EXPECT_EQ(LocalizeLanguageName(c.listedLanguage, c.uiLanguage), Text(page, IDC_FIRMWARE_VOICE_LIST));

        const std::wstring saved = scratch.File(c.uiLanguage == UI_LANG_ENGLISH ? L"voice-en.img" : L"voice-ja.img");
        answers.reset();
        answers = std::make_unique<DialogAnswers>(IDOK, saved);
        ASSERT_TRUE(ui::Click(page, IDC_FIRMWARE_DOWNLOAD));
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && FileExists(saved); }, 10000));
        EXPECT_EQ(c.downloaded, ReadWholeFile(saved));
    }
}

TEST_F(FirmwareRoad, AnIndexTheServerDoesNotDeliverLeavesNoVersion) {
    const sim::FirmwareServer::Answer answers[] = {sim::FirmwareServer::Answer::NotFound,
                                                   sim::FirmwareServer::Answer::ServerError,
                                                   sim::FirmwareServer::Answer::Truncated};
    for (sim::FirmwareServer::Answer answer : answers) {
        SCOPED_TRACE(static_cast<int>(answer));
        server.Server().SetAnswer("Firmware", answer);
        main.ShowWelcomePage();
        OpenFirmwarePage(IDCANCEL);
        EXPECT_EQ(L"Cannot connect to the server", Text(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_LATEST_VERSION));
        EXPECT_FALSE(ui::IsEnabled(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_DOWNLOAD));
    }
}

// Bodies far larger than an index, or trickling in, are given up within the
// download's bounds: no version, no offer, the page usable, and the next
// visit asks again. Each body starts with an index that offers v1.1.
TEST_F(FirmwareRoad, AnIndexTooLargeOrTooSlowIsGivenUpAndAskedForAgain) {
    const ShortDownloadDeadlines deadlines(1500);
    const HostileBody bodies[] = {
        {"far too large, announced", {16u << 20, true, 0}, 1u << 20},
        {"far too large, unannounced", {16u << 20, false, 0}, 2u << 20},
        {"endless", {1ull << 30, false, 0}, 2u << 20},
        {"trickling in", {20000, false, 20}, 2000},
    };
    const auto indexRequests = [&] {
        const std::vector<std::string> asked = server.Server().Requests();
        return std::count(asked.begin(), asked.end(), "Firmware");
    };
    for (const HostileBody& c : bodies) {
        SCOPED_TRACE(c.what);
        server.Server().SetBody("Firmware", c.body);
        main.ShowWelcomePage();
        const auto asked = indexRequests();
        OpenFirmwarePage(IDOK, scratch.File(L"offer.img"));
        EXPECT_EQ(asked + 1, indexRequests());
        EXPECT_LT(server.Server().BodyBytesSent("Firmware"), c.mostSent);
        EXPECT_TRUE(answers->messageBoxTexts.empty()) << "no offer";
        EXPECT_EQ(L"Cannot connect to the server", Text(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_LATEST_VERSION));
        EXPECT_FALSE(ui::IsEnabled(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_DOWNLOAD));
        EXPECT_TRUE(ui::IsEnabled(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_BROWSE));
        EXPECT_TRUE(ui::IsEnabled(Main(), IDC_BTN_BACK));
    }
}

TEST_F(FirmwareRoad, AFailedImageDownloadLeavesNoFileAndStartsNothing) {
    struct Case {
        const char* name;
        std::optional<sim::FirmwareServer::Answer> answer;  // none: the image is served
        const wchar_t* guide;
        bool unwritable;  // the download's file cannot be created where the user saves it
        std::optional<sim::FirmwareServer::MadeBody> body;  // in place of the image
    };
    const Case cases[] = {
        {"not found", sim::FirmwareServer::Answer::NotFound,
         L"Failed to download latest firmware. Cannot connect to the server", false, std::nullopt},
        {"server error", sim::FirmwareServer::Answer::ServerError,
         L"Failed to download latest firmware. Cannot connect to the server", false, std::nullopt},
        {"truncated", sim::FirmwareServer::Answer::Truncated,
         L"Failed to download latest firmware. Cannot connect to the server", false, std::nullopt},
        {"a place that cannot be written", std::nullopt,
         L"Failed to download latest firmware. Cannot open file", true, std::nullopt},
        {"announced far larger than any image", std::nullopt,
         L"Failed to download latest firmware. Cannot connect to the server", false,
         sim::FirmwareServer::MadeBody{4ull << 30, true, 0}},
        // The download holds the window: the rate floor frees it long before the deadline.
        {"trickling below the rate floor", std::nullopt,
         L"Failed to download latest firmware. Cannot connect to the server", false,
         sim::FirmwareServer::MadeBody{64 * 1024, true, 0, kPaceBelowFloor}},
        {"silent partway, unannounced", std::nullopt,
         L"Failed to download latest firmware. Cannot connect to the server", false,
         sim::FirmwareServer::MadeBody{64 * 1024, false, 0, 0, 3000}},
    };
    const ShortRateFloor floor;
    const std::wstring chosen = scratch.File(L"chosen.img");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Server().ClearAnswers();
        if (c.answer) server.Server().SetAnswer(kImageName, *c.answer);
        if (c.body) server.Server().SetBody(kImageName, *c.body);
        // A folder in the place of the download's file: nothing can be written there.
        if (c.unwritable) ::CreateDirectoryW((chosen + L".download").c_str(), nullptr);
        main.ShowWelcomePage();
        OpenFirmwarePage(IDOK, chosen);  // YES to the offer: the download would start the update
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && main.m_pageFirmwareUpdate.m_job.m_nState == 0; }));
        ui::PumpFor(100);
        if (c.unwritable) ::RemoveDirectoryW((chosen + L".download").c_str());
        EXPECT_EQ(CString(c.guide), main.GetGuideText());
        EXPECT_FALSE(main.m_bGuideNormal);
        EXPECT_FALSE(FileExists(chosen));
        EXPECT_FALSE(FileExists(chosen + L".download"));
        EXPECT_FALSE(main.m_pageFirmwareUpdate.m_bNewerFirmware);
        EXPECT_EQ(-10, main.m_pageFirmwareUpdate.m_job.m_nPercent) << "no update started";
        EXPECT_TRUE(machine.Get(L"headset").DownloadedImages().empty());
        if (c.body) {
            EXPECT_LT(server.Server().BodyBytesSent(kImageName), 1u << 20);
        }
    }
}

// An image the server sends empty is no image: the download fails as a lost
// connection does, no file is left where the user saved it, the path box
// keeps the user's file, and an accepted offer starts no update.
TEST_F(FirmwareRoad, AnEmptyImageIsAFailedDownload) {
    server.Put(L"Pavelo120-v1.1.img", "");
    const std::wstring chosen = scratch.File(L"chosen.img"), previous = scratch.File(L"previous.img");
    const CString kFailed = L"Failed to download latest firmware. Cannot connect to the server";

    OpenFirmwarePage(IDOK, chosen);  // YES to the offer: the download would start the update
    ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && main.m_pageFirmwareUpdate.m_job.m_nState == 0; }));
    ui::PumpFor(100);
    EXPECT_EQ(kFailed, main.GetGuideText());
    EXPECT_FALSE(main.m_bGuideNormal);
    EXPECT_FALSE(FileExists(chosen));
    EXPECT_FALSE(FileExists(chosen + L".download"));
    EXPECT_EQ(-10, main.m_pageFirmwareUpdate.m_job.m_nPercent) << "no update started";
    EXPECT_TRUE(machine.Get(L"headset").DownloadedImages().empty());

    // The Download button with another file in the path box.
    const HWND page = main.m_pageFirmwareUpdate.m_hWnd;
    ASSERT_TRUE(ui::Type(page, IDC_FIRMWARE_FILE_PATH, previous.c_str()));
    answers.reset();  // one answerer at a time
    answers = std::make_unique<DialogAnswers>(IDOK, chosen);
    ASSERT_TRUE(ui::Click(page, IDC_FIRMWARE_DOWNLOAD));
    ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && main.m_pageFirmwareUpdate.m_job.m_nState == 0; }));
    EXPECT_EQ(kFailed, main.GetGuideText());
    EXPECT_EQ(CString(previous.c_str()), Text(page, IDC_FIRMWARE_FILE_PATH));
    EXPECT_FALSE(FileExists(chosen));
    EXPECT_FALSE(FileExists(chosen + L".download"));
}

TEST_F(FirmwareRoad, DeviceFaultsDuringTheUpdateEndTheJobAsFailed) {
    struct Case {
        const char* name;
        sim::Fault fault;
        const wchar_t* savedAs;
    };
    const Case cases[] = {
        {"silence when switching to DFU mode", {L"headset", sim::Channel::DfuStep, 2, sim::FaultKind::Silence},
         L"silence.img"},
        {"disconnect in the middle of the download",
         {L"headset", sim::Channel::DfuStep, 4, sim::FaultKind::Disconnect}, L"disconnect.img"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.Inject(c.fault);
        main.ShowWelcomePage();
        // A name of its own: the save dialog would ask before replacing a file.
        OpenFirmwarePage(IDOK, scratch.File(c.savedAs));
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && main.m_pageFirmwareUpdate.m_job.m_nState == 0 &&
                                               main.m_pageFirmwareUpdate.m_job.m_nPercent >= 0; }, 20000))
            << CStringA(main.GetGuideText()).str();
        EXPECT_EQ(L"Failed to update firmware. Cannot update firmware", main.GetGuideText());
        EXPECT_FALSE(main.m_bGuideNormal);
        EXPECT_EQ(3, main.m_nPage);
        EXPECT_EQ(10, machine.Get(L"headset").Ps(0x02A4).value()[0]) << "the old firmware stays";
    }
}

// A 0x5310 is two chip devices, updated one after the other, each filling
// half the bar, and then asks to be switched off and on; a 0x6020 leaves its
// HID interface for chip mode and is updated there.
TEST_F(FirmwareRoad, PairAndSwitchedHeadsetAreUpdatedThroughPage3) {
    machine.Remove(L"headset");
    server.Put(L"Firmware", sim::FirmwareIndexLine("Istora310", 1, 1, "Istora310-v1.1.img") +
                                sim::FirmwareIndexLine("Pavelo20", 1, 1, "Pavelo20-v1.1.img"));
    server.Put(L"Istora310-v1.1.img", Bytes(sim::ChipFirmwareFile("Istora310", 0x5310, 11)));
    server.Put(L"Pavelo20-v1.1.img", Bytes(sim::ChipFirmwareFile("Pavelo20", 0x6020, 11)));
    struct Case {
        const char* name;
        uint16_t model;
        const wchar_t* savedAs;
        const wchar_t* advice;  // the last box the user answered
        bool halves;            // the bar is shared by two devices
    };
    const Case cases[] = {
        {"0x5310 pair", 0x5310, L"pair.img",
         L"Firmware updated successfully.\nPower off and power on ZB62 to apply new firmware.", true},
        {"0x6020 switched into chip mode", 0x6020, L"switched.img",
         L"New firmware is now available.\nWould you like to download it from the server and update onto it?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::UnitOptions unit;
        unit.model = c.model;
        const std::wstring name = c.halves ? L"pair" : L"switched";
        sim::AddModelUnit(machine, name, unit, L"");
        main.ShowWelcomePage();
        barValues.clear();
        // NEXT, YES to the offer and the save dialog: the update runs by itself.
        answers.reset();
        answers = std::make_unique<DialogAnswers>(IDOK, scratch.File(c.savedAs));
        main.m_nTargetModel = 0x6120;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_TRUE(Updated());
        EXPECT_EQ(L"Firmware updated successfully", main.GetGuideText());
        EXPECT_EQ(CString(c.advice), answers->messageBoxTexts.back());
        EXPECT_EQ(1u, machine.Get(name).DownloadedImages().size());
        // The bar's last values last only a moment: the pump may miss some of them.
        ASSERT_FALSE(barValues.empty());
        EXPECT_GE(*std::max_element(barValues.begin(), barValues.end()), 95) << "the bar runs to its end";
        if (c.halves) {
            EXPECT_EQ(1u, machine.Get(name + L"-2").DownloadedImages().size());
            const auto secondHalf =
                std::find_if(barValues.begin(), barValues.end(), [](int value) { return value >= 50; });
            EXPECT_NE(barValues.begin(), secondHalf) << "the first device fills the bar's first half";
            EXPECT_TRUE(std::all_of(secondHalf, barValues.end(), [](int value) { return value >= 50; }))
                << "the second device fills the second half";
        }
        answers.reset();
        machine.Remove(name);
        if (c.halves) machine.Remove(name + L"-2");
    }
}

// A headset switched from HID into chip mode needs the engine for its
// update: without one, YES to the offer ends the job as UPDATE does at its
// start, before the save dialog and the download: nothing is written.
TEST_F(FirmwareRoad, WithoutAnEngineTheAcceptedOfferDownloadsNothing) {
    machine.Remove(L"headset");
    for (uint16_t model : {0x6020, 0x6022, 0x6024}) {
        const std::string name(CStringA(GetModelName(model, TRUE)).str());
        SCOPED_TRACE(name);
        const std::string imageName = name + "-v1.1.img";
        server.Put(L"Firmware", sim::FirmwareIndexLine(name, 1, 1, imageName));
        server.Put(CString(imageName.c_str()).GetString(), Bytes(sim::ChipFirmwareFile(name, model, 11)));
        sim::UnitOptions unit;
        unit.model = model;
        const std::wstring unitName = L"switched" + std::to_wstring(model);
        sim::AddModelUnit(machine, unitName, unit, L"");
        const std::wstring saved = scratch.File((unitName + L".img").c_str());
        const size_t asked = server.Server().Requests().size();
        dfu::SetBackend(nullptr);
        main.ShowWelcomePage();
        OpenFirmwarePage(IDOK, saved);
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && main.GetGuideText().Find(L"Failed") == 0; }));
        sim::Bind(machine);
        EXPECT_EQ(L"Failed to update firmware. Cannot get device[8][0]", main.GetGuideText());
        EXPECT_FALSE(main.m_bGuideNormal);
        EXPECT_EQ(std::vector<CString>{L"New firmware is now available.\nWould you like to download it from the "
                                       L"server and update onto it?"},
                  answers->messageBoxTexts);
        EXPECT_EQ(0, answers->saveDialogsShown);
        const std::vector<std::string> requests = server.Server().Requests();
        EXPECT_EQ(std::vector<std::string>{"Firmware"},
                  std::vector<std::string>(requests.begin() + asked, requests.end()));
        EXPECT_FALSE(FileExists(saved));
        EXPECT_FALSE(FileExists(saved + L".download"));
        for (const std::vector<uint8_t>& request : machine.HidRequests(unitName))
            EXPECT_NE(0x0E, request[1]) << "the headset is not switched into chip mode";
        EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page3-offer-no-engine.bmp"));
        answers.reset();
        machine.Remove(unitName);
    }
}

}  // namespace
