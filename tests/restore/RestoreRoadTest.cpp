// The restore road as a user walks it: the device is updated (its settings
// archived), FIRMWARE RESTORE offers the archived version, RESTORE downloads
// and flashes it, and the device comes back with its archived settings; a
// flashing that fails says so and leaves the device's settings alone.
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include "app/HttpDownload.h"
#include "app/LanguageDlg.h"
#include "app/SettingsFile.h"
#include "app/TextFileWriter.h"
#include "device/ModelCatalogue.h"
#include "firmware/SettingsArchive.h"
#include "sim/Binding.h"
#include "sim/DemoRestoreEntry.h"
#include "sim/DfuFile.h"
#include "sim/FileBytes.h"
#include "sim/FirmwareServer.h"
#include "sim/ModelUnits.h"
#include "sim/UpdateLoaders.h"
#include "tests/support/MainWindowFixture.h"
#include "text/FirmwareMessages.h"
#include "text/UiLanguage.h"

namespace {

using ui::Text;

// Slow enough for the pump to see the bar move.
constexpr unsigned kTimeSpeed = 10;

std::string Bytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A speed-dial key as the chip keeps it: one character in the low byte of each of 20 words.
std::vector<uint16_t> SpeedDialWords(const char* number) {
    std::vector<uint16_t> words(20, 0);
    for (size_t i = 0; number[i]; ++i) words[i] = static_cast<uint8_t>(number[i]);
    return words;
}

std::vector<uint8_t> LittleEndian(const std::vector<uint16_t>& words) {
    std::vector<uint8_t> bytes;
    for (uint16_t word : words) {
        bytes.push_back(LOBYTE(word));
        bytes.push_back(HIBYTE(word));
    }
    return bytes;
}

// The archive text with the line of the key that `line` names put in its place.
CString WithLine(const CString& text, const CString& line) {
    const int start = text.Find(L"\n" + line.Left(line.Find(L'=') + 1)) + 1;
    return text.Left(start) + line + text.Mid(text.Find(L'\n', start));
}

// An archive of a 0x6120 at firmware 1.0 with settings of its own.
CDeviceRecord Archived6120() {
    CDeviceRecord archived;
    archived.LoadDefaults(0x6120, 1, 0);
    archived.m_nModelCode = 0x6120;
    archived.m_nVersionMajor = 1;
    archived.m_bVoxIntercom = 1;
    archived.m_strSpeedDial[0] = L"0301555";
    archived.m_strSpeedDial[2] = L"112";
    archived.m_timeArchived = CTime::GetCurrentTime();
    return archived;
}

const CString kSettingsNotRestored = L"Firmware restored, but the device settings were not restored";

class RestoreRoad : public MainWindowFixture {
protected:
    RestoreRoad() : machine(kTimeSpeed), binding(machine) {}

    void SetUp() override {
        folder = GetProgramFolder() + L"restore-road-server";
        ::CreateDirectoryW(folder, nullptr);
        ::CreateDirectoryW(GetProgramFolder() + L"IMG", nullptr);
        server = std::make_unique<sim::FirmwareServer>(std::wstring(folder.GetString()));
        ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", server->BaseUrl().c_str());
        MainWindowFixture::SetUp();
    }
    void TearDown() override {
        MainWindowFixture::TearDown();
        server.reset();
        ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", nullptr);
        for (const wchar_t* name : served) ::DeleteFileW(folder + L"\\" + name);
        ::RemoveDirectoryW(folder);
        for (int model : {0x6120, 0x6121, 0x6042}) {
            ::DeleteFileW(GetSettingsArchivePath(GetProgramFolder(), model));
            ::DeleteFileW(GetProgramFolder() + L"IMG\\" + GetModelName(model, TRUE) + L".img");
        }
        ::DeleteFileW(scratchImage);
    }

    void Serve(const wchar_t* name, const std::string& bytes) {
        sim::WriteFileBytes(std::wstring((folder + L"\\" + name).GetString()),
                            std::vector<uint8_t>(bytes.begin(), bytes.end()));
        served.push_back(name);
    }
    CDialogFirmwareRestore& Page() { return main.m_pageFirmwareRestore; }
    CFirmwareJob& RestoreJob() { return Page().m_job; }

    // NEXT on the recognition page finds the device and leads to FIRMWARE UPDATE.
    void RecogniseThroughNext(int model) {
        main.ShowWelcomePage();
        main.m_nTargetModel = model;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3 && !main.m_bBusy; }, 10000));
    }
    // UPDATE with an image on disk, until the device is back at `minor`.
    void UpdateThroughPage3(const std::vector<uint8_t>& image, int minor) {
        scratchImage = GetProgramFolder() + L"restore-road-update.img";
        sim::WriteFileBytes(std::wstring(scratchImage.GetString()), image);
        ASSERT_TRUE(ui::Type(main.m_pageFirmwareUpdate.m_hWnd, IDC_FIRMWARE_FILE_PATH, scratchImage));
        main.RefreshPage();
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
        ASSERT_TRUE(ui::PumpUntil(
            [&] { return main.m_nPage == 3 && !main.m_bBusy && main.m_deviceRecord.m_nVersionMinor == minor; }, 30000))
            << CStringA(main.GetGuideText()).str();
    }
    // The page button is hidden on this window; its command still enters the page.
    bool EnterRestorePage() {
        main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_FIRMWARE_RESTORE, BN_CLICKED), 0);
        return ui::PumpUntil([&] { return main.m_nPage == 4 && !main.m_bBusy; }, 8000);
    }
    void ChooseVoicePrompt(int index) {
        const HWND combo = ::GetDlgItem(Page().m_hWnd, IDC_FR_VOICE_LIST);
        ::SendMessageW(combo, CB_SETCURSEL, index, 0);
        ::SendMessageW(Page().m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_FR_VOICE_LIST, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(combo));
    }
    // RESTORE, then the pump until the job has ended and page 4 has loaded
    // again; keeps the highest percent the bar showed on the way.
    bool PressRestoreUntilEnded() {
        if (!ui::Click(Main(), IDC_BTN_ACTION)) return false;
        highestPercent = -1;
        const bool ended = ui::PumpUntil(
            [&] {
                if (main.m_nProgress < 100) highestPercent = std::max(highestPercent, main.m_nProgress);
                const CString guide = main.GetGuideText();
                return main.m_nPage == 4 && !main.m_bBusy && RestoreJob().m_nState == 0 &&
                       (guide.Find(L"restored successfully") >= 0 || guide.Find(L"Failed") == 0);
            },
            40000);
        if (!ended) ADD_FAILURE() << "page " << main.m_nPage << " busy " << main.m_bBusy << " state "
                                  << RestoreJob().m_nState << " guide " << CStringA(main.GetGuideText()).str();
        return ended;
    }
    bool WriteArchive(const CString& text) {
        return WriteAnsiTextFile(GetSettingsArchivePath(GetProgramFolder(), 0x6120), text);
    }
    std::vector<uint16_t> KeysWritten(const std::wstring& device) {
        std::vector<uint16_t> keys;
        for (const auto& write : machine.PsWrites(device)) keys.push_back(write.first);
        return keys;
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    CString folder;
    std::unique_ptr<sim::FirmwareServer> server;
    std::vector<const wchar_t*> served;
    CString scratchImage;
    int highestPercent = -1;
};

// A 0x6120 the DFU engine serves: updated from 1.0 to 1.1, its settings
// changed on the new firmware, then restored to 1.0 in French. Flashing
// faults come first; the device keeps 1.1 and its settings through them.
TEST_F(RestoreRoad, ADfuHeadsetGetsItsArchivedFirmwareAndSettingsBack) {
    const std::vector<uint16_t> archivedMask = {0x0174, 0x0000};
    const char* archivedNumbers[] = {"0301555", "", "112"};
    sim::DeviceSetup headset = sim::DfuHeadset(L"headset", 0x6120, 0x6120, 10);
    headset.persistentStore[0x028E] = archivedMask;
    for (int i = 0; i < 3; ++i) headset.persistentStore[static_cast<uint16_t>(0x2280 + i)] = SpeedDialWords(archivedNumbers[i]);
    machine.Add(headset);
    const std::string name(CStringA(GetModelName(0x6120, TRUE)).str());

    RecogniseThroughNext(0x6120);
    UpdateThroughPage3(sim::ChipFirmwareFile(name, 0x6120, 11), 1);
    EXPECT_EQ(L"Firmware updated successfully", main.GetGuideText());
    // The user changes the settings on the new firmware.
    sim::Device& device = machine.Get(L"headset");
    device.SetPs(0x028E, {0x0070, 0x0000});
    for (int i = 0; i < 3; ++i) device.SetPs(static_cast<uint16_t>(0x2280 + i), SpeedDialWords("999"));

    const std::string restored = Bytes(sim::ChipFirmwareFile(name, 0x6120, 10));
    Serve(L"Revisions", sim::FirmwareIndexLine(name, 1, 1, "now.img") +
                            sim::FirmwareIndexVariantLine(name, 1, 0, "English", "en.img") +
                            sim::FirmwareIndexVariantLine(name, 1, 0, "French", "fr.img"));
    Serve(L"en.img", restored);

    struct Case {
        const char* what;
        std::string image;                     // served as the French variant
        std::optional<sim::Fault> fault;
        CString guide;                         // what the guide says at the end
    };
    const Case cases[] = {
        {"an image of another model", Bytes(sim::ChipFirmwareFile("Other", 0x6121, 10)), std::nullopt,
         L"Failed to restore firmware. " + GetFirmwareNotForModelText(0x6120, UI_LANG_ENGLISH) + L"[9][6]"},
        {"disconnect in the middle of the transfer", restored,
         sim::Fault{L"headset", sim::Channel::DfuStep, 4, sim::FaultKind::Disconnect},
         L"Failed to restore firmware. Cannot update firmware"},
        {"the archived image", restored, std::nullopt, L"Firmware restored successfully"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool succeeds = c.guide == L"Firmware restored successfully";
        Serve(L"fr.img", c.image);
        // A headset left in its loader by a failed flashing is switched off and on.
        if (!device.IsPresent()) device.Reconnect();
        device.SetFirmwareMode(false);
        ASSERT_TRUE(EnterRestorePage());
        EXPECT_EQ(L"Press the [RESTORE] button after selecting voice prompt language", main.GetGuideText());
        EXPECT_EQ((std::vector<CString>{L"English", L"French"}), ui::Rows(Page().m_hWnd, IDC_FR_VOICE_LIST));
        ChooseVoicePrompt(1);
        if (c.fault) machine.Inject(*c.fault);
        machine.ClearLog();
        const size_t imagesBefore = device.DownloadedImages().size();

        // A flashed headset of this model advises clearing its pairings.
        ASSERT_TRUE(PressRestoreUntilEnded());
        EXPECT_EQ(c.guide, main.GetGuideText());
        EXPECT_EQ(succeeds, main.m_bGuideNormal != FALSE);
        EXPECT_EQ(L"RESTORE", Text(Main(), IDC_BTN_ACTION));
        EXPECT_TRUE(ui::IsEnabled(Main(), IDC_BTN_ACTION)) << "RESTORE can be pressed again";
        EXPECT_EQ(L"French", main.m_strFirmwareLanguage);
        if (!succeeds) {
            EXPECT_TRUE(machine.PsWrites(L"headset").empty()) << "nothing written back";
            EXPECT_EQ(11, device.Ps(sim::kChipVersionKey).value()[0]) << "the new firmware stays";
            EXPECT_EQ(SpeedDialWords("999"), device.Ps(0x2280).value());
            continue;
        }
        EXPECT_GE(highestPercent, 5) << "the bar rises while the image is flashed";
        const auto images = device.DownloadedImages();
        ASSERT_EQ(imagesBefore + 1, images.size());
        EXPECT_NE(std::string::npos, restored.find(Bytes(images.back()))) << "the engine sends the file's body";
        EXPECT_EQ(10, device.Ps(sim::kChipVersionKey).value()[0]);
        EXPECT_EQ(L"v1.0", Text(Main(), IDC_STATIC_DEVICE_VERSION).Right(4)) << "read back after the restart";
        EXPECT_EQ((std::vector<uint16_t>{0x028E, 0x2280, 0x2281, 0x2282}), KeysWritten(L"headset"));
        EXPECT_EQ(LittleEndian(archivedMask), machine.PsWrites(L"headset")[0].second);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(archivedNumbers[i]);
            EXPECT_EQ(SpeedDialWords(archivedNumbers[i]), device.Ps(static_cast<uint16_t>(0x2280 + i)).value());
        }
        EXPECT_EQ(archivedMask, device.Ps(0x028E).value());
    }
    EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page4-restored.bmp"));
    main.SendMessage(WM_CLOSE);
    ProgramSettings saved;
    ReadSettingsFrom(GetSettingsFilePath(), saved);
    EXPECT_EQ(L"French", saved.firmwareLanguage);
}

// After a restore the device is not found at once: its archived settings
// stay due, and NEXT writes them once it is back. A user who leaves the
// recognition page before that is told that they were not restored, and
// nothing is written later.
TEST_F(RestoreRoad, ArchivedSettingsStayDueUntilARecognitionWritesThem) {
    machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x6120, 10));
    sim::Device& device = machine.Get(L"headset");
    CDeviceRecord archived;
    archived.m_nModelCode = 0x6120;
    archived.m_nVersionMajor = 1;
    archived.m_bVoxPhone = 1;
    archived.m_strSpeedDial[0] = L"0301555";
    // Page 4, entered again after the write-back, finds its archive and list.
    ASSERT_TRUE(WriteAnsiTextFile(GetSettingsArchivePath(GetProgramFolder(), 0x6120), BuildSettingsArchiveText(archived)));
    Serve(L"Revisions", sim::FirmwareIndexLine(CStringA(GetModelName(0x6120, TRUE)).str(), 1, 0, "archived.img"));
    const auto recognisedAfterRestore = [&] {
        device.Disconnect();
        machine.ClearLog();
        main.m_nTargetModel = 0x6120;
        main.ShowRecognitionPage(FALSE, &archived, PAGE_FIRMWARE_RESTORE);
        // The retry through NEXT finds no device either.
        return ui::PumpUntil([&] { return !main.m_bBusy && main.GetGuideText().Find(L"Failed to recognize") == 0; },
                             5000);
    };

    ASSERT_TRUE(recognisedAfterRestore());
    EXPECT_EQ(2, main.m_nPage);
    device.Reconnect();
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
    ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 4 && !main.m_bBusy; }, 8000))
        << main.m_nPage << " " << CStringA(main.GetGuideText()).str();
    EXPECT_EQ(L"Firmware restored successfully", main.GetGuideText()) << CStringA(main.GetGuideText()).str();
    EXPECT_EQ((std::vector<uint16_t>{0x028E, 0x2280, 0x2281, 0x2282}), KeysWritten(L"headset"));
    EXPECT_EQ(SpeedDialWords("0301555"), device.Ps(0x2280).value());
    EXPECT_EQ(1, device.Ps(0x028E).value()[0] & 1) << "VOX phone in the feature mask";

    ASSERT_TRUE(recognisedAfterRestore());
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_BACK));
    ASSERT_TRUE(OnPage(1));
    EXPECT_EQ(L"Firmware restored, but the device settings were not restored", main.GetGuideText());
    EXPECT_FALSE(main.m_bGuideNormal);
    EXPECT_EQ(GetSettingsNotRestoredText(UI_LANG_GERMAN), main.m_strGuideText[UI_LANG_GERMAN]);
    device.Reconnect();
    RecogniseThroughNext(0x6120);
    EXPECT_TRUE(machine.PsWrites(L"headset").empty()) << "the settings left behind are not written later";

    // A headset still in its loader is recognised by its product id alone,
    // and nothing can be written into it.
    device.SetFirmwareMode(true);
    device.SetDfuConnectable(false);
    machine.ClearLog();
    main.ShowRecognitionPage(FALSE, &archived, PAGE_FIRMWARE_RESTORE);
    ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 4 && !main.m_bBusy; }, 8000));
    EXPECT_EQ(L"Firmware restored, but the device settings were not restored", main.GetGuideText());
    EXPECT_TRUE(machine.PsWrites(L"headset").empty());
}

// A headset that refuses one of the archived settings' writes has not got
// its settings back: FIRMWARE RESTORE warns so, whatever its check finds
// then, and the warning keeps its style. The settings stay due until the
// user leaves the page; a later recognition writes nothing.
TEST_F(RestoreRoad, ARefusedWriteOfTheArchivedSettingsIsReportedAndTheWarningStays) {
    machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x6120, 10));
    sim::Device& device = machine.Get(L"headset");
    const CDeviceRecord archived = Archived6120();
    struct Case {
        const char* what;
        bool archive, revisions;  // on disk and on the server when the page checks
    };
    const Case cases[] = {
        {"no list of revisions", true, false},
        {"no archive any more", false, true},
        {"the archived version on the server", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::DeleteFileW(GetSettingsArchivePath(GetProgramFolder(), 0x6120));
        if (c.archive) {
            ASSERT_TRUE(WriteArchive(BuildSettingsArchiveText(archived)));
        }
        ::DeleteFileW(folder + L"\\Revisions");
        if (c.revisions)
            Serve(L"Revisions",
                  sim::FirmwareIndexVariantLine(CStringA(GetModelName(0x6120, TRUE)).str(), 1, 0, "English", "en.img"));
        device.SetPs(0x2281, SpeedDialWords("999"));
        machine.ClearLog();
        machine.Inject({L"headset", sim::Channel::PsWrite, 0x2281, sim::FaultKind::Failure});
        main.m_nTargetModel = 0x6120;
        main.ShowRecognitionPage(FALSE, &archived, PAGE_FIRMWARE_RESTORE);
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 4 && !main.m_bBusy; }, 8000));
        EXPECT_EQ((std::vector<uint16_t>{0x028E, 0x2280, 0x2281, 0x2282}), KeysWritten(L"headset"));
        EXPECT_EQ(SpeedDialWords("999"), device.Ps(0x2281).value()) << "the refused key";
        EXPECT_EQ(kSettingsNotRestored, Text(Main(), IDC_STATIC_GUIDE_TEXT));
        EXPECT_FALSE(main.m_bGuideNormal);
    }
    EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page4-settings-not-restored.bmp"));
    // A new UI language that the voice prompts follow checks the page again:
    // the warning stays, in that language.
    main.m_bApplyToVoicePrompt = TRUE;
    CDialogLanguageManager chooser(nullptr);
    chooser.m_nLanguage = UI_LANG_JAPANESE;
    main.ApplyLanguage(chooser);
    ASSERT_EQ(0, Page().m_comboVoicePrompt.GetCount());
    ASSERT_TRUE(ui::PumpUntil([&] { return Page().m_comboVoicePrompt.GetCount() == 1; }, 3000));
    EXPECT_EQ(GetSettingsNotRestoredText(UI_LANG_JAPANESE), Text(Main(), IDC_STATIC_GUIDE_TEXT));
    EXPECT_FALSE(main.m_bGuideNormal);
    EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page4-settings-not-restored-ja.bmp"));
    chooser.m_nLanguage = UI_LANG_ENGLISH;
    main.ApplyLanguage(chooser);
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_BACK));
    ASSERT_TRUE(OnPage(2));
    EXPECT_EQ(kSettingsNotRestored, main.GetGuideText()) << "still due when the user left";
    machine.ClearLog();
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
    ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3 && !main.m_bBusy; }, 10000));
    EXPECT_TRUE(machine.PsWrites(L"headset").empty()) << "the settings left behind are not written later";
}

// After the restore of a 0x6120 a 0x6121 is plugged in instead: NEXT
// recognises it, writes none of the archived settings into it, warns that
// they were not restored, and leaves nothing due.
TEST_F(RestoreRoad, ArchivedSettingsNeverGoIntoAnotherModel) {
    machine.Add(sim::DfuHeadset(L"restored", 0x6120, 0x6120, 10));
    machine.Add(sim::DfuHeadset(L"other", 0x6121, 0x6121, 10));
    machine.Get(L"restored").Disconnect();
    sim::Device& other = machine.Get(L"other");
    other.Disconnect();
    const CDeviceRecord archived = Archived6120();
    main.m_nTargetModel = 0x6120;
    main.ShowRecognitionPage(FALSE, &archived, PAGE_FIRMWARE_RESTORE);
    ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && main.GetGuideText().Find(L"Failed to recognize") == 0; },
                              5000));
    other.Reconnect();
    machine.ClearLog();
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
    ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 4 && !main.m_bBusy; }, 8000));
    EXPECT_EQ(0x6121, main.m_deviceRecord.m_nModelCode);
    EXPECT_TRUE(machine.PsWrites(L"other").empty());
    EXPECT_EQ(kSettingsNotRestored, Text(Main(), IDC_STATIC_GUIDE_TEXT));
    EXPECT_FALSE(main.m_bGuideNormal);
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_BACK));
    ASSERT_TRUE(OnPage(2));
    EXPECT_NE(kSettingsNotRestored, main.GetGuideText()) << "nothing due any more";
}

// Only the two chip headsets take archived settings back: after the restore
// of another model nothing is due, and leaving the recognition page before a
// device was found says nothing about settings.
TEST_F(RestoreRoad, OnlyTheModelsThatTakeSettingsBackHaveThemDue) {
    struct Case {
        int model;
        bool due;
    };
    for (const Case& c : {Case{0x6042, false}, Case{0x6120, true}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.model);
        CDeviceRecord archived;
        archived.m_nModelCode = c.model;
        archived.m_nVersionMajor = 1;
        main.m_nTargetModel = c.model;
        main.ShowRecognitionPage(FALSE, &archived, PAGE_FIRMWARE_RESTORE);
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && main.GetGuideText().Find(L"Failed") == 0; }, 5000))
            << CStringA(main.GetGuideText()).str();
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_BACK));
        ASSERT_TRUE(OnPage(1));
        EXPECT_EQ(c.due, main.GetGuideText() == kSettingsNotRestored);
    }
}

// A number line that is not an optional sign and digits is no line the
// writer wrote: the archive is no backup, RESTORE cannot be pressed, and
// nothing reaches the device.
TEST_F(RestoreRoad, AnArchiveWithAMalformedNumberRestoresNothing) {
    machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x6120, 11));
    const CString whole = BuildSettingsArchiveText(Archived6120());
    Serve(L"Revisions", sim::FirmwareIndexLine(CStringA(GetModelName(0x6120, TRUE)).str(), 1, 0, "archived.img"));
    RecogniseThroughNext(0x6120);
    struct Case {
        const wchar_t* line;
        bool restorable;
    };
    const Case cases[] = {
        {L"keyEDR=on", false},
        {L"keyVoicePrompt=", false},
        {L"keyHandsfreeVOX=x1", false},
        {L"keyEDR=1x", false},
        {L"keyEDR=+", false},
        {L"keyEDR=- 1", false},
        {L"keyPLC=1.0", false},
        {L"keyBasicSettingH8Y03=0x10", false},
        {L"keyFMRadioPreset05=8750 MHz", false},
        {L"keyAutoOnOff=yes", false},
        {L"keyEDR=+1", true},
        {L"keyEDR=-0", true},
        {L"keyHandsfreeVOX=  1 ", true},
        {L"keyDeviceName=x1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CStringA(c.line).str());
        const CString text = WithLine(whole, c.line);
        ASSERT_NE(whole, text);
        ASSERT_TRUE(WriteArchive(text));
        machine.ClearLog();
        ASSERT_TRUE(EnterRestorePage());
        EXPECT_EQ(c.restorable ? 1 : 0, Page().ReadSettingsArchive());
        EXPECT_EQ(c.restorable, ui::IsEnabled(Main(), IDC_BTN_ACTION));
        if (c.restorable) continue;
        EXPECT_EQ(L"Failed to restore firmware. NO backup firmware", main.GetGuideText());
        EXPECT_FALSE(ui::Click(Main(), IDC_BTN_ACTION));
        EXPECT_TRUE(machine.PsWrites(L"headset").empty());
    }
}

// An archive of the writer before the camera and radio keys (the 58 fixed
// lines and the first four extra keys) restores its firmware and settings.
TEST_F(RestoreRoad, AnEarlierWritersArchiveRestores) {
    machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x6120, 11));
    sim::Device& device = machine.Get(L"headset");
    const CDeviceRecord archived = Archived6120();
    const CString whole = BuildSettingsArchiveText(archived);
    const CString earlier = whole.Left(whole.Find(L"keyBasicSettingV7TCamera03="));
    ASSERT_EQ(62, std::count(earlier.GetString(), earlier.GetString() + earlier.GetLength(), L'\n'));
    ASSERT_TRUE(WriteArchive(earlier));
    const std::string name(CStringA(GetModelName(0x6120, TRUE)).str());
    Serve(L"Revisions", sim::FirmwareIndexLine(name, 1, 0, "archived.img"));
    Serve(L"archived.img", Bytes(sim::ChipFirmwareFile(name, 0x6120, 10)));

    RecogniseThroughNext(0x6120);
    ASSERT_TRUE(EnterRestorePage());
    EXPECT_EQ(L"Press the [RESTORE] button", main.GetGuideText());
    machine.ClearLog();
    ASSERT_TRUE(PressRestoreUntilEnded());
    EXPECT_EQ(L"Firmware restored successfully", main.GetGuideText());
    EXPECT_TRUE(main.m_bGuideNormal);
    EXPECT_EQ(10, device.Ps(sim::kChipVersionKey).value()[0]);
    EXPECT_EQ((std::vector<uint16_t>{archived.GetFeatureMask(), 0}), device.Ps(0x028E).value());
    EXPECT_EQ(SpeedDialWords("0301555"), device.Ps(0x2280).value());
    EXPECT_EQ(SpeedDialWords("112"), device.Ps(0x2282).value());
}

// The demo's way in: once NEXT has recognised the device, FIRMWARE RESTORE
// opens by itself, and RESTORE puts the archived firmware and settings back.
TEST_F(RestoreRoad, TheDemoOpensFirmwareRestoreOnceTheDeviceIsRecognised) {
    machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x6120, 11));
    sim::Device& device = machine.Get(L"headset");
    const CDeviceRecord archived = Archived6120();
    ASSERT_TRUE(WriteArchive(BuildSettingsArchiveText(archived)));
    const std::string name(CStringA(GetModelName(0x6120, TRUE)).str());
    Serve(L"Revisions", sim::FirmwareIndexLine(name, 1, 0, "archived.img"));
    Serve(L"archived.img", Bytes(sim::ChipFirmwareFile(name, 0x6120, 10)));

    // The watch outlives no test: it asks for the window through this.
    static CUpdaterDlg* watched = nullptr;
    watched = &main;
    struct Unwatch {
        ~Unwatch() { watched = nullptr; }
    } unwatch;
    sim::OpenRestoreOnceRecognised([] { return watched; });
    main.m_nTargetModel = 0x6120;
    main.ShowRecognitionPage(TRUE, nullptr, 0);
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
    ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 4 && !main.m_bBusy; }, 10000));
    EXPECT_EQ(L"Press the [RESTORE] button", main.GetGuideText());
    ASSERT_TRUE(ui::IsEnabled(Main(), IDC_BTN_ACTION));
    machine.ClearLog();
    ASSERT_TRUE(PressRestoreUntilEnded());
    EXPECT_EQ(L"Firmware restored successfully", main.GetGuideText());
    EXPECT_EQ(10, device.Ps(sim::kChipVersionKey).value()[0]);
    const WORD mask = archived.GetFeatureMask();
    EXPECT_EQ((std::vector<uint16_t>{mask, 0}), device.Ps(0x028E).value());
    EXPECT_EQ(SpeedDialWords("112"), device.Ps(0x2282).value());
}

// A HID unit takes the archived image through its loader and comes back at
// the archived version; no write-back exists for it, so its settings stay.
TEST_F(RestoreRoad, AHidUnitIsRestoredThroughItsLoaderWithItsSettingsLeft) {
    constexpr uint16_t kModel = 0x6042;
    sim::UnitOptions options;
    options.model = kModel;
    options.version = {1, 1, 0, 0};
    sim::AddModelUnit(machine, L"unit", options, L"");
    sim::InstallUpdateLoader(machine.Get(L"unit"), kModel, {1, 0, 0, 0});
    const uint8_t item = sim::SettingsItemOf(kModel);
    const std::vector<uint16_t> settings = machine.Get(L"unit").Item(item).value();

    CDeviceRecord archived;
    archived.LoadDefaults(kModel, 1, 0);
    archived.m_nModelCode = kModel;
    archived.m_nVersionMajor = 1;
    archived.m_nVersionMinor = 0;
    archived.m_basicSetting[0] = settings[0] ^ 0x0001u;
    archived.m_timeArchived = CTime::GetCurrentTime();
    ASSERT_TRUE(WriteAnsiTextFile(GetSettingsArchivePath(GetProgramFolder(), kModel),
                                  BuildSettingsArchiveText(archived)));
    const std::string name(CStringA(GetModelName(kModel, TRUE)).str());
    Serve(L"Revisions", sim::FirmwareIndexLine(name, 1, 0, "archived.img"));
    Serve(L"archived.img", Bytes(sim::UpdateLoaderImage(kModel)));

    RecogniseThroughNext(kModel);
    EXPECT_EQ(L"v1.1", Text(Main(), IDC_STATIC_DEVICE_VERSION).Right(4));
    ASSERT_TRUE(EnterRestorePage());
    EXPECT_EQ(L"Press the [RESTORE] button", main.GetGuideText());
    EXPECT_FALSE(ui::IsVisible(Page().m_hWnd, IDC_FR_VOICE_LIST));
    ASSERT_TRUE(PressRestoreUntilEnded());
    EXPECT_EQ(L"Firmware restored successfully", main.GetGuideText());
    EXPECT_TRUE(main.m_bGuideNormal);
    EXPECT_EQ(4, main.m_nPage);
    EXPECT_EQ(L"v1.0", Text(Main(), IDC_STATIC_DEVICE_VERSION).Right(4));
    EXPECT_EQ(settings, machine.Get(L"unit").Item(item).value()) << "nothing written back";
}

}  // namespace
