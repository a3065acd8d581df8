// The frame every firmware worker runs in, step by step on image files: what
// the job says and which state it is in after the image check, the
// preparation and the finish, on the update and on the restore page.
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include "tests/firmware/ImageFixtures.h"
#include "JobHandOver.h"
#include "app/TextFileWriter.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/SettingsArchive.h"
#include "sim/Binding.h"
#include "sim/FileBytes.h"
#include "sim/FirmwareImageFile.h"
#include "tests/support/MainWindowFixture.h"
#include "text/FirmwareMessages.h"

namespace {

// `SetUp` recognises this model, so an image with another model code is refused by the frame.
constexpr int kModel = 0x6042;

using fixtures::TempPath;

// Two sections of 1500 and 17 bytes; the 17-byte one ends on the file's last byte, and `Build`
// applies each case's change on top of this setup.
std::vector<uint8_t> Build(const std::function<void(sim::ImageSetup&)>& change) {
    sim::ImageSetup setup;
    setup.modelCode = kModel;
    setup.sections = {{0, 2, fixtures::SectionData(1500, 1)}, {0, 0, fixtures::SectionData(17, 2)}};
    change(setup);
    return sim::MakeFirmwareImage(setup);
}

// The copy keeps `good` intact for later cases while a single byte is flipped by 0x40.
std::vector<uint8_t> ChangedAt(std::vector<uint8_t> bytes, size_t at) {
    bytes[at] ^= 0x40;
    return bytes;
}

// `machine` is the simulator whose HID log shows whether the frame spoke to a device at all.
class WorkerFrame : public MainWindowFixture {
protected:
    WorkerFrame() : machine(1000), binding(machine) {}

    // The archive path is removed both as a directory and as a file, so `ArchiveWritten` starts
    // false in every test.
    void SetUp() override {
        MainWindowFixture::SetUp();
        Recognise(kModel);
        ::RemoveDirectoryW(Archive().c_str());
        ::DeleteFileW(Archive().c_str());
    }
    void TearDown() override {
        ::DeleteFileW(image.c_str());
        ::RemoveDirectoryW(Archive().c_str());
        MainWindowFixture::TearDown();
    }

    std::wstring Archive() const { return GetSettingsArchivePath(GetProgramFolder(), kModel).GetString(); }

    // The job of `page` as the dispatcher hands it to a worker, with
    // `bytes` as its image (none: no file).
    CFirmwareJob& HandOver(int page, const std::optional<std::vector<uint8_t>>& bytes) {
        // The page number picks both the job handed over (3 is the update page, anything else the
        // restore page) and the wording the job uses.
        main.m_nPage = page;
        ::DeleteFileW(image.c_str());
        if (bytes) sim::WriteFileBytes(image, *bytes);
        return HandJobToWorker(main, page == 3 ? main.m_pageFirmwareUpdate.m_job : main.m_pageFirmwareRestore.m_job, image);
    }

    // Taking the texts also checks that none of the languages is empty; only the English text is
    // returned for comparison.
    static CString TakeEnglish(CFirmwareJob& job) {
        CString texts[UI_LANG_COUNT];
        job.TakeTexts(texts);
        for (const CString& text : texts) EXPECT_FALSE(text.IsEmpty()) << "every language has its text";
        return texts[UI_LANG_ENGLISH];
    }

    // True for any file or directory at the archive path.
    bool ArchiveWritten() const { return ::GetFileAttributesW(Archive().c_str()) != INVALID_FILE_ATTRIBUTES; }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::wstring image = TempPath(L"frame-test.img");
};

TEST_F(WorkerFrame, TheImageCheckRefusesEveryBrokenImageBeforeAnyDeviceExchange) {
    const std::vector<uint8_t> good = Build([](sim::ImageSetup&) {});
    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> bytes;
        bool accepted;
        // State 4 is seen on every case where the file was read, whether the image is then
        // accepted or refused.
        int state;  // 3: the failure came before the image was read
    } cases[] = {
        {"missing", std::nullopt, false, 3},
        {"35 bytes", std::vector<uint8_t>(35, 0), false, 3},
        {"36 bytes with no section", Build([](sim::ImageSetup& s) { s.sections.clear(); }), true, 4},
        {"another model", Build([](sim::ImageSetup& s) { s.modelCode = 0x6036; }), false, 4},
        {"tables beyond the file", Build([](sim::ImageSetup& s) { s.sectionCount = 9; }), false, 4},
        {"huge section count", Build([](sim::ImageSetup& s) { s.sectionCount = 0x7FFFFFFF; }), false, 4},
        {"a section ending on the last byte", good, true, 4},
        {"a section one byte beyond", Build([](sim::ImageSetup& s) { s.sections[1].length = 18; }), false, 4},
        {"a changed section byte", ChangedAt(good, good.size() - 1), false, 4},
        {"a changed unread descriptor byte", ChangedAt(good, 36 + 2 * 32 + 312 + 100), true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CFirmwareJob& job = HandOver(3, c.bytes);
        // The log is cleared per case, so the HID check below sees only this frame's traffic.
        machine.ClearLog();
        CFirmwareWorkerFrame frame(&main.m_pageFirmwareUpdate);
        EXPECT_EQ(c.accepted, frame.LoadFirmwareImage(FirmwareImageLayout::Long));
        EXPECT_EQ(c.state, job.m_nState);
        // `m_bDone` is set exactly when the image is refused; an accepted image leaves the job
        // running.
        EXPECT_EQ(!c.accepted, job.m_bDone != FALSE);
        if (!c.accepted) {
            EXPECT_EQ(L"Failed to update firmware. Firmware corrupted", TakeEnglish(job));
            EXPECT_EQ(FW_WARNING_FAILED, job.m_nWarning);
        }
        EXPECT_TRUE(machine.Log(sim::LogKind::Hid).empty());
    }
}

TEST_F(WorkerFrame, UpdateAndRestorePagesWordTheirJobAndOnlyTheUpdateWritesAnArchive) {
    struct Case {
        int page;
        const wchar_t* title;
        const wchar_t* conversation;
        bool archive;
    } cases[] = {
        {3, L"Failed to update firmware", L"On updating firmware.", true},
        {4, L"Failed to restore firmware", L"On restoring firmware.", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        CFirmwareJob& refused = HandOver(c.page, std::nullopt);
        // The frame is built on the update page even for page 4, yet the title follows the page
        // the job was handed over for.
        CFirmwareWorkerFrame(&main.m_pageFirmwareUpdate).LoadFirmwareImage(FirmwareImageLayout::Long);
        EXPECT_EQ(CString(c.title) + L". Firmware corrupted", TakeEnglish(refused));

        ::DeleteFileW(Archive().c_str());
        CFirmwareJob& job = HandOver(c.page, Build([](sim::ImageSetup&) {}));
        CFirmwareWorkerFrame frame(&main.m_pageFirmwareUpdate);
        ASSERT_TRUE(frame.LoadFirmwareImage(FirmwareImageLayout::Long));
        // Only the preparation step moves the job into the transfer state and, on the update page
        // alone, writes the settings archive.
        frame.PrepareDeviceUpdate();
        EXPECT_EQ(FW_STATE_TRANSFER, job.m_nState);
        EXPECT_EQ(CString(c.conversation), TakeEnglish(job));
        EXPECT_EQ(FW_WARNING_NONE, job.m_nWarning);
        EXPECT_EQ(c.archive, ArchiveWritten());

        // A failure in the conversation keeps the warning off unless the step asks for it.
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[9][%d]", false, 7);
        CString texts[UI_LANG_COUNT];
        job.TakeTexts(texts);
        EXPECT_EQ(CString(c.title) + L". Cannot get status[9][7]", texts[UI_LANG_ENGLISH]);
        // With 7 in `%d`, the tag becomes "[9][7]", six characters, and every language ends with
        // it.
        for (const CString& text : texts) EXPECT_EQ(L"[9][7]", text.Right(6)) << "the tag reads alike in every language";
        EXPECT_EQ(FW_WARNING_NONE, job.m_nWarning);
        // The failure ends the job even though no warning is raised.
        EXPECT_TRUE(job.m_bDone);
    }
}

TEST_F(WorkerFrame, AFinishedConversationWaitsInState9ForOneFinishTimer) {
    CFirmwareJob& job = HandOver(3, Build([](sim::ImageSetup&) {}));
    CDialogFirmwareUpdate& page = main.m_pageFirmwareUpdate;
    {
        CFirmwareWorkerFrame frame(&page);
        ASSERT_TRUE(frame.LoadFirmwareImage(FirmwareImageLayout::Long));
        frame.PrepareDeviceUpdate();
        frame.FinishFirmwareWorker();
    }
    // After finishing, the job waits in the restarting state and is not yet done.
    EXPECT_EQ(FW_STATE_RESTARTING, job.m_nState);
    EXPECT_FALSE(job.m_bDone);
    ASSERT_TRUE(ui::PumpUntil([&] { return page.m_nRunningTimer != 0; }));
    // Killing the timer keeps it from firing into later tests.
    page.KillTimer(IDT_FW_FINISH);

    // A timer already recorded is not armed again.
    page.m_nRunningTimer = 4711;
    // Finishing again with a recorded timer must leave 4711 in place rather than arming a new
    // timer.
    CFirmwareWorkerFrame(&page).FinishFirmwareWorker();
    ui::PumpFor(50);
    EXPECT_EQ(4711u, page.m_nRunningTimer);
    // Clearing the made-up timer id leaves the page as the test found it.
    page.m_nRunningTimer = 0;
}

TEST_F(WorkerFrame, AJobThatStoppedMovingFailsWithTag26) {
    CFirmwareJob& job = HandOver(3, std::nullopt);
    // The warning is cleared first, so the check below shows that the error path sets it.
    job.m_nWarning = FW_WARNING_NONE;
    // The flag is set so the test can show that the error path clears it.
    main.m_pageFirmwareUpdate.m_bNewerFirmware = TRUE;
    main.m_pageFirmwareUpdate.FinishJobWithError();
    EXPECT_EQ(L"Failed to update firmware. Cannot get status[26]", TakeEnglish(job));
    EXPECT_EQ(FW_WARNING_FAILED, job.m_nWarning);
    EXPECT_TRUE(job.m_bDone);
    EXPECT_FALSE(main.m_pageFirmwareUpdate.m_bNewerFirmware);
}

}  // namespace
