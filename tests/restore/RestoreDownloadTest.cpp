// FIRMWARE RESTORE against a local firmware server: the "Revisions" list the
// page's check fetches, and the download that RESTORE starts.
#include <gtest/gtest.h>
#include <fstream>
#include <memory>
#include "app/HttpDownload.h"
#include "app/LanguageDlg.h"
#include "app/TextFileWriter.h"
#include "firmware/SettingsArchive.h"
#include "platform/dfu/DFUBackend.h"
#include "sim/Binding.h"
#include "sim/FirmwareServer.h"
#include "tests/restore/WholeArchive.h"
#include "tests/support/FileText.h"
#include "tests/support/MainWindowFixture.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"

namespace {

using Answer = sim::FirmwareServer::Answer;
using ui::IsEnabled;
using ui::Text;

// The temporary stream is closed at the end of the statement, so the whole file is on disk before
// the next line runs; binary mode keeps each '\n' as a single byte.
void WriteFile(const CString& path, const std::string& bytes) {
    std::ofstream(CStringA(path).str(), std::ios::binary) << bytes;
}

// Each test gets its own firmware server that serves the files of `folder`. The program is pointed
// at it through DEVMGR_SERVER_URL, and a 0x6120 is recognised with a settings archive written for
// it. The list cases show that the archive's version is v1.2: a "v1.2" line offers RESTORE and a
// "v1.3" line alone does not.
class RestoreFromServer : public MainWindowFixture {
protected:
    // An engine stands behind the DFU layer, as a restore that downloads needs.
    RestoreFromServer() : binding(machine) {}

    // The base fixture is set up first, so the main window exists before the server and the
    // archive that its restore page reads.
    void SetUp() override {
        MainWindowFixture::SetUp();
        // With 1500 ms timeouts, the silent and refused cases end well inside the 8000 ms that
        // EnterRestorePage waits.
        SetHttpTimeouts(1500, 1500);
        folder = GetProgramFolder() + L"restore-server";
        ::CreateDirectoryW(folder, nullptr);
        ::CreateDirectoryW(GetProgramFolder() + L"IMG", nullptr);
        // The server and the environment variable must both be in place before any page check,
        // since the check reads the URL when it fetches "Revisions".
        server = std::make_unique<sim::FirmwareServer>(std::wstring(folder.GetString()));
        ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", server->BaseUrl().c_str());
        Recognise(0x6120, 1, 3);
        // ASSERT_TRUE in SetUp stops the test, so no case runs without an archive.
        ASSERT_TRUE(WriteAnsiTextFile(GetSettingsArchivePath(GetProgramFolder(), 0x6120), WholeArchiveText(0x6120, 1, 2)));
    }
    // The server is destroyed before the variable is cleared and the timeouts go back to 30000 ms,
    // so no later test inherits the short limits.
    void TearDown() override {
        server.reset();
        ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", nullptr);
        SetHttpTimeouts(30000, 30000);
        // These are the only two names this file serves; deleting both leaves the folder empty,
        // which RemoveDirectoryW needs.
        for (const wchar_t* name : {L"Revisions", L"p12.img"}) ::DeleteFileW(folder + L"\\" + name);
        ::RemoveDirectoryW(folder);
        ::DeleteFileW(GetSettingsArchivePath(GetProgramFolder(), 0x6120));
        ::DeleteFileW(Image());
        ::RemoveDirectoryW(Image());
        MainWindowFixture::TearDown();
    }

    // Serve places a file under the server's folder, where it is served under the same name.
    void Serve(const wchar_t* name, const std::string& bytes) { WriteFile(folder + L"\\" + name, bytes); }
    HWND Page() const { return main.m_pageFirmwareRestore.m_hWnd; }
    // Image() is the path where RESTORE stores the downloaded image of the recognised 0x6120.
    CString Image() const { return GetProgramFolder() + L"IMG\\Pavelo120.img"; }
    // Sending the command rather than clicking also works when the button is not clickable. The
    // wait ends when page 4 is shown and not busy, which means the page's check of the list has
    // finished.
    bool EnterRestorePage() {
        main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_FIRMWARE_RESTORE, BN_CLICKED), 0);
        return ui::PumpUntil([&] { return main.m_nPage == 4 && !main.m_bBusy; }, 8000);
    }
    bool AskedFor(const std::string& path) {
        for (const std::string& asked : server->Requests())
            if (asked == path) return true;
        return false;
    }

    // `machine` is declared before `binding`, so it is built first when the constructor passes it
    // to `binding`, and `binding` is destroyed before it.
    CString folder;
    std::unique_ptr<sim::FirmwareServer> server;
    sim::Simulator machine;
    sim::ScopedBinding binding;
};

TEST_F(RestoreFromServer, TheCheckReportsWhatTheListOffers) {
    struct Case {
        const char* what;
        const char* revisions;  // nullptr: no list on the server
        // `arrange` changes the server's behaviour for the case after the list has been written.
        void (*arrange)(sim::FirmwareServer&);
        const wchar_t* guide;
        // The German reason is searched for as a substring, so the German guide must carry the
        // same reason as the English one.
        CString (*germanReason)(int);
        BOOL canRestore;
    };
    const auto none = [](sim::FirmwareServer&) {};
    const Case cases[] = {
        {"variants of the version", "Pavelo120:v1.2:English:e.img\nPavelo120:v1.2:French:f.img\n", none,
         L"Press the [RESTORE] button after selecting voice prompt language", GetPressRestoreAfterVoicePromptText,
         TRUE},
        {"a single image", "Pavelo120:v1.2:p12.img\n", none, L"Press the [RESTORE] button", GetPressRestoreButtonText,
         TRUE},
        {"other versions only", "Pavelo120:v1.3:p13.img\n", none,
         L"Failed to restore firmware. No backup firmware on the server", GetNoBackupOnServerText, FALSE},
        {"404", nullptr, none, L"Failed to restore firmware. Cannot connect to the server", GetCannotConnectServerText,
         FALSE},
        {"500", "Pavelo120:v1.2:p12.img\n", [](sim::FirmwareServer& s) { s.SetAnswer("Revisions", Answer::ServerError); },
         L"Failed to restore firmware. Cannot connect to the server", GetCannotConnectServerText, FALSE},
        {"truncated", "Pavelo120:v1.2:p12.img\n", [](sim::FirmwareServer& s) { s.SetAnswer("Revisions", Answer::Truncated); },
         L"Failed to restore firmware. Cannot connect to the server", GetCannotConnectServerText, FALSE},
        {"empty", "", none, L"Failed to restore firmware. Cannot connect to the server", GetCannotConnectServerText,
         FALSE},
        {"silent", "Pavelo120:v1.2:p12.img\n", [](sim::FirmwareServer& s) { s.SetAnswer("Revisions", Answer::Silent); },
         L"Failed to restore firmware. Cannot connect to the server", GetCannotConnectServerText, FALSE},
        {"refused", "Pavelo120:v1.2:p12.img\n", [](sim::FirmwareServer& s) { s.RefuseConnections(); },
         L"Failed to restore firmware. Cannot connect to the server", GetCannotConnectServerText, FALSE},
    };
    // Each case starts from a fresh list, cleared answers and accepted connections, so a refusal
    // or a forced answer from the previous case cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::DeleteFileW(folder + L"\\Revisions");
        if (c.revisions) Serve(L"Revisions", c.revisions);
        server->ClearAnswers();
        server->AcceptConnections();
        c.arrange(*server);
        const size_t asked = server->Requests().size();
        ASSERT_TRUE(EnterRestorePage());
        EXPECT_EQ(c.guide, Text(Main(), IDC_STATIC_GUIDE_TEXT));
        // Negating both sides turns them into bools, so any nonzero BOOL in m_bGuideNormal counts
        // as normal.
        EXPECT_EQ(!c.canRestore, !main.m_bGuideNormal);
        EXPECT_EQ(c.canRestore, IsEnabled(Main(), IDC_BTN_ACTION));
        EXPECT_EQ(L"RESTORE", Text(Main(), IDC_BTN_ACTION));
        const CString german = main.m_strGuideText[UI_LANG_GERMAN];
        EXPECT_NE(-1, german.Find(c.germanReason(UI_LANG_GERMAN))) << CStringA(german).str();
        // A listening server must record exactly one new request, "Revisions"; in the "refused"
        // case IsListening is false and no request may be added.
        const bool reached = server->IsListening();
        EXPECT_EQ(reached, server->Requests().size() == asked + 1 && server->Requests().back() == "Revisions");
    }
    // Without an archive the list is not asked for.
    server->AcceptConnections();
    server->ClearAnswers();
    Serve(L"Revisions", "Pavelo120:v1.2:p12.img\n");
    ::DeleteFileW(GetSettingsArchivePath(GetProgramFolder(), 0x6120));
    // The archive is deleted before the count is taken, so any request after that count would come
    // from the check itself.
    const size_t asked = server->Requests().size();
    ASSERT_TRUE(EnterRestorePage());
    EXPECT_EQ(L"Failed to restore firmware. NO backup firmware", Text(Main(), IDC_STATIC_GUIDE_TEXT));
    EXPECT_EQ(asked, server->Requests().size());
}

// A list of more than 1 MiB is refused as it arrives, whether the server
// announces its length or not; a list of 1 MiB is read. Of a body many times
// the limit the server sends only a little before the program closes.
TEST_F(RestoreFromServer, AListOfMoreThanOneMebibyteIsRefused) {
    struct Case {
        size_t size;
        bool announced;
        const wchar_t* guide;
        bool made;  // made up by the server, which counts what it sent
    };
    // 1024 * 1024 = 1048576 bytes is accepted, and 1048577 bytes, one over the limit, is refused.
    const Case cases[] = {
        {1024 * 1024, true, L"Press the [RESTORE] button", false},
        {1024 * 1024, false, L"Press the [RESTORE] button", false},
        {1024 * 1024 + 1, true, L"Failed to restore firmware. Cannot connect to the server", false},
        {1024 * 1024 + 1, false, L"Failed to restore firmware. Cannot connect to the server", false},
        {64 * 1024 * 1024, false, L"Failed to restore firmware. Cannot connect to the server", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << (c.announced ? " bytes announced" : " bytes unannounced"));
        std::string list = "Pavelo120:v1.2:p12.img\n";
        // The list is padded with '\n' up to exactly c.size, so the real line stays first. In the
        // made-up case the server generates the body itself.
        if (!c.made) list.resize(c.size, '\n');
        Serve(L"Revisions", list);
        server->ClearAnswers();
        if (c.made) server->SetBody("Revisions", {c.size, c.announced, 0});
        else if (!c.announced) server->SetAnswer("Revisions", Answer::Unannounced);
        ASSERT_TRUE(EnterRestorePage());
        EXPECT_EQ(c.guide, Text(Main(), IDC_STATIC_GUIDE_TEXT));
        // RESTORE is enabled exactly when the size is at most 1 MiB.
        EXPECT_EQ(c.size <= 1024 * 1024, IsEnabled(Main(), IDC_BTN_ACTION));
        if (c.made) {
            // For 64 MiB the server must have sent under 4 MiB, so the program has to stop reading
            // early rather than drain the body.
            EXPECT_LT(server->BodyBytesSent("Revisions"), c.size / 16);
        }
    }
}

// The voice prompts follow the UI language: its variant is preselected, and
// a change of language asks the server again.
TEST_F(RestoreFromServer, TheUiLanguagePicksTheVoicePromptVariant) {
    // The variants are served in the order English, Japanese, German, which is the order of the
    // combo's rows.
    Serve(L"Revisions", "Pavelo120:v1.2:English:e.img\nPavelo120:v1.2:Japanese:j.img\nPavelo120:v1.2:German:g.img\n");
    main.m_bApplyToVoicePrompt = TRUE;
    main.m_nLanguage = UI_LANG_JAPANESE;
    ASSERT_TRUE(EnterRestorePage());
    // Japanese is row 1, so the preselection follows the UI language, and the job takes that
    // variant's file.
    EXPECT_EQ(1, main.m_pageFirmwareRestore.m_comboVoicePrompt.GetCurSel());
    EXPECT_EQ(L"j.img", main.m_pageFirmwareRestore.m_job.m_strServerFile);
    const size_t asked = server->Requests().size();
    CDialogLanguageManager chooser(nullptr);
    chooser.m_nLanguage = UI_LANG_GERMAN;
    main.ApplyLanguage(chooser);
    // Applying the language must trigger exactly one new request. The second wait is needed
    // because the combo is refilled after that request.
    ASSERT_TRUE(ui::PumpUntil([&] { return server->Requests().size() == asked + 1 && !main.m_bBusy; }, 5000));
    ASSERT_TRUE(ui::PumpUntil([&] { return main.m_pageFirmwareRestore.m_comboVoicePrompt.GetCount() == 3; }, 5000));
    EXPECT_EQ("Revisions", server->Requests().back());
    // German is row 2, and the row shows the language's own name.
    EXPECT_EQ(2, main.m_pageFirmwareRestore.m_comboVoicePrompt.GetCurSel());
    EXPECT_EQ(L"Deutsch", ui::Rows(Page(), IDC_FR_VOICE_LIST)[2]);
}

// Failed downloads leave no image and let RESTORE be pressed again.
TEST_F(RestoreFromServer, AFailedDownloadIsReportedAndRestoreOfferedAgain) {
    struct Case {
        const char* what;
        void (*arrange)(sim::FirmwareServer&, const CString& image);
        const wchar_t* guide;
    };
    const Case cases[] = {
        {"404", [](sim::FirmwareServer& s, const CString&) { s.SetAnswer("p12.img", Answer::NotFound); },
         L"Failed to download latest firmware. Cannot connect to the server"},
        {"500", [](sim::FirmwareServer& s, const CString&) { s.SetAnswer("p12.img", Answer::ServerError); },
         L"Failed to download latest firmware. Cannot connect to the server"},
        {"truncated", [](sim::FirmwareServer& s, const CString&) { s.SetAnswer("p12.img", Answer::Truncated); },
         L"Failed to download latest firmware. Cannot connect to the server"},
        {"silent", [](sim::FirmwareServer& s, const CString&) { s.SetAnswer("p12.img", Answer::Silent); },
         L"Failed to download latest firmware. Cannot connect to the server"},
        {"refused", [](sim::FirmwareServer& s, const CString&) { s.RefuseConnections(); },
         L"Failed to download latest firmware. Cannot connect to the server"},
        {"image file cannot be created",
         [](sim::FirmwareServer&, const CString& image) { ::CreateDirectoryW(image, nullptr); },
         L"Failed to download latest firmware. Cannot open file"},
    };
    // The list and the 5000-byte image are served once; each case only changes how the server
    // answers.
    Serve(L"Revisions", "Pavelo120:v1.2:p12.img\n");
    Serve(L"p12.img", std::string(5000, 'i'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->ClearAnswers();
        server->AcceptConnections();
        ASSERT_TRUE(EnterRestorePage());
        // The check must have offered RESTORE, or the click could not start a download.
        ASSERT_TRUE(IsEnabled(Main(), IDC_BTN_ACTION));
        // The case is arranged after the page has been entered, so the list fetch succeeds and
        // only the image download meets the fault. In the last case a directory at the image path
        // stops the file from being created.
        c.arrange(*server, Image());
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
        // 30000 ms allows for the silent case, whose answer never comes.
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }, 30000)) << "still busy";
        EXPECT_EQ(c.guide, Text(Main(), IDC_STATIC_GUIDE_TEXT));
        EXPECT_FALSE(main.m_bGuideNormal);
        EXPECT_EQ(4, main.m_nPage);
        EXPECT_TRUE(IsEnabled(Main(), IDC_BTN_ACTION));
        // Only a regular file counts as a left image; the directory made by the last case is
        // removed just below.
        EXPECT_FALSE(::GetFileAttributesW(Image()) != INVALID_FILE_ATTRIBUTES &&
                     !(::GetFileAttributesW(Image()) & FILE_ATTRIBUTE_DIRECTORY))
            << "no image is left";
        ::RemoveDirectoryW(Image());
    }
}

// Without an engine the restore of a headset on the DFU road cannot run:
// RESTORE ends it as the job's start does, before the image is asked for,
// and the copy the IMG folder holds stays as it was.
TEST_F(RestoreFromServer, WithoutAnEngineRestoreDownloadsNothing) {
    struct Case {
        int model;
        const char* revisions;
        const wchar_t* image;
        const wchar_t* guide;
    };
    const Case cases[] = {
        {0x6120, "Pavelo120:v1.2:p12.img\n", L"IMG\\Pavelo120.img",
         L"Failed to restore firmware. Cannot get device[8][2]"},
        {0x6020, "Pavelo20:v1.2:p12.img\n", L"IMG\\Pavelo20.img",
         L"Failed to restore firmware. Cannot get device[8][0]"},
    };
    Serve(L"p12.img", std::string(5000, 'i'));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Each model is recognised and given its own archive and list before its case runs.
        Recognise(c.model, 1, 3);
        const CString archive = GetSettingsArchivePath(GetProgramFolder(), c.model);
        ASSERT_TRUE(WriteAnsiTextFile(archive, WholeArchiveText(c.model, 1, 2)));
        Serve(L"Revisions", c.revisions);
        const CString image = GetProgramFolder() + c.image;
        // A known earlier copy shows whether RESTORE touched the IMG file.
        WriteFile(image, "an earlier copy");
        ASSERT_TRUE(EnterRestorePage());
        ASSERT_TRUE(IsEnabled(Main(), IDC_BTN_ACTION));
        const size_t asked = server->Requests().size();
        // The backend is removed only after the check, so the page still offers RESTORE.
        dfu::SetBackend(nullptr);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
        // The wait's result is kept, and the engine is rebound before the ASSERT. This way a
        // timeout still leaves the machine bound for the next case and for TearDown.
        const bool ended = ui::PumpUntil([&] { return !main.m_bBusy && !main.m_bGuideNormal; }, 10000);
        sim::Bind(machine);
        ASSERT_TRUE(ended);
        EXPECT_EQ(c.guide, Text(Main(), IDC_STATIC_GUIDE_TEXT));
        // The request count is unchanged, so RESTORE ended before the image was asked for.
        EXPECT_EQ(asked, server->Requests().size()) << "the image is not asked for";
        EXPECT_EQ("an earlier copy", ReadWholeFile(image.GetString()));
        EXPECT_TRUE(IsEnabled(Main(), IDC_BTN_ACTION)) << "RESTORE may be pressed again";
        EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page4-no-engine.bmp"));
        ::DeleteFileW(image);
        ::DeleteFileW(archive);
    }
}

}  // namespace
