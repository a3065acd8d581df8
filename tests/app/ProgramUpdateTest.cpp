/*
 * Tests the program's update path: reading the server's product list, deciding whether it offers a
 * newer version, vetting the installer name, wording the offer, choosing the server host by time
 * zone, and downloading, checking and starting the installer. The free functions are driven by
 * case tables. The UpdateCheck fixture opens the real main window against a local server whose
 * folder each test fills. DialogAnswers supplies the message box and save dialog answers. Each
 * test pumps messages until the busy flag, the progress value, the guide text or files on disk
 * reach the state it expects.
 */
#include <gtest/gtest.h>
#include "app/ProgramUpdate.h"
#include "app/ServerLocation.h"
#include "app/SettingsFile.h"
#include "app/TextFileWriter.h"
#include "sim/Binding.h"
#include "tests/app/DialogAnswers.h"
#include "tests/app/ServerFolder.h"
#include "tests/support/MainWindowFixture.h"

namespace {

// The product key of the update list; a line with any other key belongs to another product. It is
// a std::string so the cases can join it with list text by operator+.
const std::string kKey = "OxuBluetoothDeviceManagerForWindows";

// With no line for this key the result keeps 1.2.0 and takes another product's installer. A
// malformed version such as vX gives 0.0. A line that starts with a colon, or has none, is
// skipped. Spaces around fields are trimmed and CR LF ends a line as LF does. A drive-qualified
// installer name is still parsed; IsPlainInstallerName is what refuses it.
TEST(UpdateList, ReadsTheProductLinesAsTheServerWritesThem) {
    struct Case {
        std::string list;
        // third comes from a bare number line. The second case shows it taken even before the
        // version line, while the third case shows a foreign line in between blocks it.
        int major, minor, third;
        const wchar_t* installer;
    } cases[] = {
        {kKey + ":v1.2:Setup_1.2.1.exe\r\n" + kKey + ":1\r\n", 1, 2, 1, L"Setup_1.2.1.exe"},
        {kKey + ":3\n" + kKey + ":v1.2:a.exe", 1, 2, 3, L"a.exe"},
        // Only the line right after the version line may add the third number.
        {kKey + ":v1.2:a.exe\nOther:x\n" + kKey + ":5\n", 1, 2, 0, L"a.exe"},
        // Another product's line names an installer until the product's own does.
        {"Other:v9.9:other.exe\n\n" + kKey + ": v2.0 : Setup.exe \n", 2, 0, 0, L"Setup.exe"},
        {"Other:v9.9:other.exe\n", 1, 2, 0, L"other.exe"},
        {kKey + ":v1.3:C:\\evil.exe\n", 1, 3, 0, L"C:\\evil.exe"},
        {kKey + ":vX:a.exe\n:" + kKey + ":7\nno colon\n", 0, 0, 0, L"a.exe"},
        {"", 1, 2, 0, L""},
    };
    for (const Case& c : cases) {
        // The list goes in as a narrow C string, as the server's bytes would. The text streamed
        // after each expectation names the failing case.
        const UpdateList list = ParseUpdateList(c.list.c_str());
        EXPECT_EQ(c.major, list.major) << c.list;
        EXPECT_EQ(c.minor, list.minor) << c.list;
        EXPECT_EQ(c.third, list.third) << c.list;
        EXPECT_EQ(CString(c.installer), list.installer) << c.list;
    }
}

// The comparison is against 1.2.0. A third number above zero on 1.2, a higher minor or a higher
// major is newer. 1.2.0 itself, anything lower, and the 0.0.0 a malformed list yields are not.
TEST(UpdateList, NewerMeansAboveOnePointTwo) {
    EXPECT_TRUE(IsNewerManagerVersion(1, 2, 1));
    EXPECT_TRUE(IsNewerManagerVersion(1, 3, 0));
    EXPECT_TRUE(IsNewerManagerVersion(2, 0, 0));
    EXPECT_FALSE(IsNewerManagerVersion(1, 2, 0));
    EXPECT_FALSE(IsNewerManagerVersion(1, 1, 9));
    EXPECT_FALSE(IsNewerManagerVersion(0, 0, 0));
}

TEST(UpdateList, OnlyPlainInstallerNamesAreAccepted) {
    // Upper-case .EXE and names with digits, '_', '-' and inner dots pass.
    for (const wchar_t* name : {L"Setup.exe", L"Oxu_Manager-1.3.EXE"}) EXPECT_TRUE(IsPlainInstallerName(name)) << name;
    // Refused: empty and extension-only names, other extensions, any path part (.., a drive, / or
    // \\), spaces, a further extension after .exe, and a non-ASCII letter.
    for (const wchar_t* name : {L"", L".exe", L"setup.msi", L"..\\setup.exe", L"C:setup.exe", L"a/setup.exe",
                                L"set up.exe", L"setup.exe.lnk", L"s\u00e9tup.exe"})
        EXPECT_FALSE(IsPlainInstallerName(name)) << name;
}

TEST(UpdateList, OfferNamesTheNewVersionAndTheCurrentOne) {
    // Arguments are the language, then the offered major, minor and third number; language 0 is
    // English. The offered version drops a zero third number (2, 0, 0 shows as v2.0), and the text
    // also names the running v1.2.
    EXPECT_EQ(CString(L"Newer version of Oxu Bluetooth Device Manager is available. Would you like to update "
                      L"Oxu Bluetooth Device Manager to v1.2.1?\n\nPressing the [YES] button will close this program, "
                      L"start downloading the update and guide to installation.\nPressing the [NO] button will start "
                      L"Oxu Bluetooth Device Manager v1.2 without updating."),
              GetUpdateOfferText(0, 1, 2, 1));
    EXPECT_NE(-1, GetUpdateOfferText(0, 2, 0, 0).Find(L"to v2.0?"));
    // Languages 1 to 12 must each show the full v1.3.4, so no translation may lose any part of the
    // version.
    for (int language = 1; language < 13; ++language)
        EXPECT_NE(-1, GetUpdateOfferText(language, 1, 3, 4).Find(L"v1.3.4")) << language;
}

// The host depends on the zone name, matched exactly and with case, and on a bias of -480 minutes
// (UTC+8). Only China and Hong Kong standard time at that bias get the second host. Taipei and
// Singapore, the wrong bias and a lower-case name get the first.
TEST(ServerRegion, ChineseZonesAtUtcPlusEightUseTheSecondHost) {
    sim::Simulator machine;
    // The binding makes the program read the simulator's time zone, so SetTimeZone in the loop
    // decides what GetServerBaseUrl sees.
    sim::ScopedBinding binding(machine);
    // DEVMGR_SERVER_URL is what ServerFolder uses to point the program at a server, so it is saved
    // and cleared to get the built-in hosts. An unset variable leaves the buffer empty and is
    // restored as unset.
    wchar_t previous[1024] = L"";
    ::GetEnvironmentVariableW(L"DEVMGR_SERVER_URL", previous, 1024);
    ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", nullptr);
    struct Case {
        const wchar_t* zone;
        LONG bias;
        const wchar_t* base;
    } cases[] = {
        {L"China Standard Time", -480, L"https://firmware-cn.oxu.example/tarnbluetoothmanager/"},
        {L"Hong Kong Standard Time", -480, L"https://firmware-cn.oxu.example/tarnbluetoothmanager/"},
        {L"Taipei Standard Time", -480, L"https://firmware.oxu.example/tarnbluetoothmanager/"},
        {L"Singapore Standard Time", -480, L"https://firmware.oxu.example/tarnbluetoothmanager/"},
        {L"China Standard Time", -420, L"https://firmware.oxu.example/tarnbluetoothmanager/"},
        {L"china standard time", -480, L"https://firmware.oxu.example/tarnbluetoothmanager/"},
    };
    for (const Case& c : cases) {
        machine.SetTimeZone(c.zone, c.bias);
        CString base, x64;
        GetServerBaseUrl(base);
        GetServerX64Url(x64);
        EXPECT_EQ(CString(c.base), base) << c.zone;
        // The x64 URL is the base with x64/ appended: the folder the update list is read from.
        EXPECT_EQ(CString(c.base) + L"x64/", x64) << c.zone;
    }
    ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", previous[0] ? previous : nullptr);
}

// The main window as the program starts it, against the local server, with
// simulated time so the page's timers run fast.
class UpdateCheck : public MainWindowFixture {
protected:
    // Only points the program at the local server. Each test opens the window itself, because the
    // first page checks for an update as soon as it shows.
    void SetUp() override { served.UseForProgram(); }
    // Skips the base teardown when no window is open, so tests that tear down each case inside
    // their loop do not tear down twice.
    void TearDown() override {
        if (main.m_hWnd) MainWindowFixture::TearDown();
    }

    void ServeList(const std::string& version, const std::string& installer) {
        // Another product's line comes first, so the check must find this product's own line.
        // version takes the v form, such as v1.3.
        served.Put(L"x64\\Software", "Other:v1.0:other.exe\n" + kKey + ":" + version + ":" + installer + "\n");
    }
    void ServeInstaller(const wchar_t* stubName) {
        // Serves a stub executable from the program's folder as the installer. Tests detect that
        // it started by a file at the saved path with .started appended.
        served.Put(L"Setup.exe", ReadWholeFile(ProgramFolder() + stubName));
    }
    static std::wstring ProgramFolder() { return GetProgramFolder().GetString(); }
    // Opens the window; its first page checks for an update at once.
    void OpenAndWaitForTheCheck() {
        OpenMainWindow();
        // The busy flag clears when the check ends, whether or not a list arrived.
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
    }
    // Counts fetches of the update list only; installer requests are not counted.
    int ListRequests() {
        int count = 0;
        for (const std::string& path : served.Server().Requests()) count += path == "x64/Software";
        return count;
    }

    // Declared before binding, which refers to it, and before the folders. Members are destroyed
    // in reverse order, so the server and folders go while the simulator is still bound.
    sim::Simulator machine{1000};
    sim::ScopedBinding binding{machine};
    ServerFolder served{L"devmgr-update-server"};
    ScratchFolder local{L"devmgr-update-local"};
};

// v1.2.1 is newer, so exactly one offer appears, and IDCANCEL refuses it. The check still counts
// as done, so returning to the welcome page neither turns busy nor fetches the list again.
TEST_F(UpdateCheck, RefusedOfferIsNotRepeatedInThisRun) {
    served.Put(L"x64\\Software", kKey + ":v1.2:Setup.exe\n" + kKey + ":1\n");
    DialogAnswers answers(IDCANCEL, L"");
    OpenAndWaitForTheCheck();
    ASSERT_EQ(1u, answers.messageBoxTexts.size());
    EXPECT_NE(-1, answers.messageBoxTexts[0].Find(L"to v1.2.1?"));
    EXPECT_EQ(0, answers.saveDialogsShown);
    EXPECT_TRUE(main.m_pageSelection.m_bUpdateChecked);
    EXPECT_TRUE(ui::IsVisible(main.m_pageSelection.m_hWnd, IDC_BTN_START));
    main.ShowWelcomePage();
    EXPECT_FALSE(main.m_bBusy);
    EXPECT_EQ(1, ListRequests());
}

// A refused connection leaves m_bUpdateChecked clear, so the next entry checks again. This time
// the list says v1.2, which is not newer, so there is no offer and the guide shows the normal
// text.
TEST_F(UpdateCheck, NoListMeansAnotherCheckAtTheNextEntry) {
    served.Server().RefuseConnections();
    DialogAnswers answers(IDCANCEL, L"");
    OpenAndWaitForTheCheck();
    EXPECT_FALSE(main.m_pageSelection.m_bUpdateChecked);
    ASSERT_TRUE(served.Server().AcceptConnections());
    ServeList("v1.2", "Setup.exe");
    main.ShowWelcomePage();
    EXPECT_TRUE(main.m_bBusy);
    ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
    EXPECT_TRUE(main.m_pageSelection.m_bUpdateChecked);
    EXPECT_TRUE(answers.messageBoxTexts.empty());
    EXPECT_EQ(CString(L"Press NEXT to proceed."), ui::Text(Main(), IDC_STATIC_GUIDE_TEXT));
}

// Whatever model was set before, the start button on the selection page sets 0x4D10 and moves to
// page 2.
TEST_F(UpdateCheck, PictureButtonAlwaysChoosesTheDefaultModel) {
    ServeList("v1.2", "Setup.exe");
    OpenAndWaitForTheCheck();
    main.m_nTargetModel = 0x6120;
    ASSERT_TRUE(ui::Click(main.m_pageSelection.m_hWnd, IDC_BTN_START));
    EXPECT_EQ(2, main.m_nPage);
    EXPECT_EQ(0x4D10, main.m_nTargetModel);
    EXPECT_EQ(CString(L"Ready for DEVICE RECOGNITION"), ui::Text(Main(), IDC_STATIC_GUIDE_TEXT));
}

// A newer version whose installer name carries a path is dropped without a word: no offer, no save
// dialog, and the list is the only request made.
TEST_F(UpdateCheck, HostileInstallerNameIsNotOffered) {
    ServeList("v2.0", "..\\..\\Windows\\evil.exe");
    DialogAnswers answers(IDOK, local.File(L"evil.exe"));
    OpenAndWaitForTheCheck();
    EXPECT_TRUE(answers.messageBoxTexts.empty());
    EXPECT_EQ(0, answers.saveDialogsShown);
    EXPECT_EQ(1u, served.Server().Requests().size());
}

// The busy flag stays clear while the installer comes, so the window can
// be closed; the picture button gives way to the progress bar.
TEST_F(UpdateCheck, DownloadShowsProgressAndLeavesTheWindowFree) {
    ServeList("v1.3", "Setup.exe");
    // Large and slow enough that the bar moves while the test watches.
    served.Server().SetBody("Setup.exe", {3 * 1024 * 1024, true, 0});
    const std::wstring target = local.File(L"Setup.exe");
    // IDOK accepts the offer, and the save dialog answers with target.
    DialogAnswers answers(IDOK, target);
    OpenMainWindow();
    // The 60000 ms limit leaves room for the slow body. A progress above zero means bytes are
    // arriving.
    ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nProgress > 0; }, 60000));
    EXPECT_FALSE(main.m_bBusy);
    EXPECT_TRUE(ui::IsEnabled(Main(), IDOK)) << "the close button";
    EXPECT_TRUE(ui::IsVisible(Main(), IDC_PROGRESS));
    EXPECT_FALSE(ui::IsVisible(main.m_pageSelection.m_hWnd, IDC_BTN_START));
    EXPECT_EQ(CString(L"Downloading the update file."), ui::Text(Main(), IDC_STATIC_GUIDE_TEXT));
    // -1 marks the download as finished with the bar gone. All 3 MiB (3145728 bytes) must then be
    // on disk.
    ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nProgress == -1; }, 60000));
    EXPECT_EQ(3 * 1024 * 1024, static_cast<int>(ReadWholeFile(target).size()));
    EXPECT_TRUE(ui::IsVisible(main.m_pageSelection.m_hWnd, IDC_BTN_START));
}

// Closing the window ends the download: the server is left with most of the
// body unsent and the partial file goes with the page.
TEST_F(UpdateCheck, ClosingTheWindowEndsTheInstallerDownload) {
    ServeList("v1.3", "Setup.exe");
    // 20000 bytes sent slowly. After the close, under a quarter of them (5000 bytes) may have gone
    // out, so the transfer was cut short and did not finish.
    const uint64_t length = 20000;
    served.Server().SetBody("Setup.exe", {length, false, 20});
    const std::wstring target = local.File(L"Setup.exe");
    DialogAnswers answers(IDOK, target);
    OpenMainWindow();
    // The target appearing shows that the download has begun writing.
    ASSERT_TRUE(ui::PumpUntil([&] { return FileExists(target); }));
    EXPECT_FALSE(main.m_bBusy);
    // WM_CLOSE only hides the window; the file is expected to be gone only after DestroyWindow.
    main.SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindowVisible(Main()));
    main.DestroyWindow();  // as the program does once its window has closed
    EXPECT_FALSE(FileExists(target));
    EXPECT_LT(served.Server().BodyBytesSent("Setup.exe"), length / 4);
}

// The one message box is the offer. Then the window hides, the saved file matches the stub byte
// for byte, and the chosen folder becomes the current path with a trailing backslash. The settings
// file is written, and the stub's .started file shows it ran.
TEST_F(UpdateCheck, SignedInstallerIsStartedAndTheProgramCloses) {
    ServeList("v1.3", "Setup.exe");
    ServeInstaller(L"InstallerStubSigned.exe");
    const std::wstring target = local.File(L"Setup.exe");
    DialogAnswers answers(IDOK, target);
    OpenMainWindow();
    ASSERT_TRUE(ui::PumpUntil([&] { return !::IsWindowVisible(Main()); }));
    EXPECT_EQ(1u, answers.messageBoxTexts.size());
    EXPECT_EQ(ReadWholeFile(ProgramFolder() + L"InstallerStubSigned.exe"), ReadWholeFile(target));
    EXPECT_EQ(CString(L"Successfully downloaded the update file."), ui::Text(Main(), IDC_STATIC_GUIDE_TEXT));
    EXPECT_EQ(CString((local.Path() + L"\\").c_str()), main.m_strCurrentPath);
    EXPECT_TRUE(FileExists(GetSettingsFilePath().GetString()));
    ASSERT_TRUE(ui::PumpUntil([&] { return FileExists(target + L".started"); }));
}

TEST_F(UpdateCheck, InstallerThatCannotBeTrustedOrFetchedIsNotStarted) {
    std::string tampered = ReadWholeFile(ProgramFolder() + L"InstallerStubSigned.exe");
    // XOR on one middle byte keeps the size but breaks the signature.
    tampered[tampered.size() / 2] ^= 0x5A;
    struct Case {
        const char* what;
        std::string installer;  // empty: not on the server
        const wchar_t* guide;
    } cases[] = {
        {"unsigned", ReadWholeFile(ProgramFolder() + L"InstallerStub.exe"),
         L"The downloaded update file has no valid digital signature. It was not started."},
        {"tampered", tampered, L"The downloaded update file has no valid digital signature. It was not started."},
        {"missing", "", L"Cannot open file."},
    };
    // Each case refills the server and removes the last target. It ends with its own teardown, so
    // the next OpenMainWindow builds a new window.
    for (const Case& c : cases) {
        ServeList("v1.3", "Setup.exe");
        if (!c.installer.empty()) served.Put(L"Setup.exe", c.installer);
        else ::DeleteFileW((served.Path() + L"\\Setup.exe").c_str());
        const std::wstring target = local.File(L"Setup.exe");
        ::DeleteFileW(target.c_str());
        DialogAnswers answers(IDOK, target);
        OpenMainWindow();
        // The busy flag stays clear while the installer comes; the bar goes when it ends.
        ASSERT_TRUE(ui::PumpUntil([&] { return answers.saveDialogsShown == 1 && main.m_nProgress == -1; })) << c.what;
        EXPECT_EQ(CString(c.guide), ui::Text(Main(), IDC_STATIC_GUIDE_TEXT)) << c.what;
        // For every failure the guide is left out of its normal state.
        EXPECT_FALSE(main.m_bGuideNormal) << c.what;
        EXPECT_EQ(-1, main.m_nProgress) << c.what;
        EXPECT_TRUE(::IsWindowVisible(Main())) << c.what;
        EXPECT_TRUE(ui::IsVisible(main.m_pageSelection.m_hWnd, IDC_BTN_START)) << c.what;
        // Gives an installer that was wrongly started time to leave its .started file before the
        // check that it is absent.
        ui::PumpFor(50);
        EXPECT_FALSE(FileExists(target + L".started")) << c.what;
        MainWindowFixture::TearDown();
    }
}

// Bodies far larger than a list, or trickling in, are given up within the
// download's bounds: no offer, the page usable, and the next entry to the
// page asks again. Each body starts with a list that would offer an update.
TEST_F(UpdateCheck, AListTooLargeOrTooSlowIsGivenUpAndAskedForAgain) {
    const ShortDownloadDeadlines deadlines(1500);
    // 4u << 20 is 4 MiB and 1u << 20 is 1 MiB; the endless body is 1ull << 30, 1 GiB. The trickle
    // must stop before 2000 of its 20000 bytes.
    const HostileBody bodies[] = {
        {"far too large, announced", {4u << 20, true, 0}, 1u << 20},
        {"far too large, unannounced", {4u << 20, false, 0}, 1u << 20},
        {"endless", {1ull << 30, false, 0}, 1u << 20},
        {"trickling in", {20000, false, 20}, 2000},
    };
    ServeList("v1.3", "Setup.exe");
    for (const HostileBody& c : bodies) {
        SCOPED_TRACE(c.what);
        served.Server().SetBody("x64/Software", c.body);
        DialogAnswers answers(IDOK, local.File(L"Setup.exe"));
        // The server keeps its requests across cases, so the count is taken before each case; each
        // entry to the page must add exactly one.
        const int asked = ListRequests();
        OpenAndWaitForTheCheck();
        EXPECT_EQ(asked + 1, ListRequests());
        EXPECT_LT(served.Server().BodyBytesSent("x64/Software"), c.mostSent);
        EXPECT_TRUE(answers.messageBoxTexts.empty());
        // Given up means not checked, which is why the following ShowWelcomePage fetches the list
        // a second time.
        EXPECT_FALSE(main.m_pageSelection.m_bUpdateChecked);
        EXPECT_TRUE(ui::IsVisible(main.m_pageSelection.m_hWnd, IDC_BTN_START));
        EXPECT_TRUE(ui::IsEnabled(Main(), IDC_BTN_NEXT));
        EXPECT_EQ(CString(L"Press NEXT to proceed."), ui::Text(Main(), IDC_STATIC_GUIDE_TEXT));
        main.ShowWelcomePage();
        EXPECT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
        EXPECT_EQ(asked + 2, ListRequests());
        // Closes this case's window so the next case opens a fresh one.
        MainWindowFixture::TearDown();
    }
}

// An installer past its limit or its deadline ends in the failure text with
// no file left, no installer started and the page usable.
TEST_F(UpdateCheck, AnInstallerTooLargeOrTooSlowEndsWithTheFailureText) {
    const ShortDownloadDeadlines deadlines(1500);
    // kDownloadAnnouncedTotal + 1 announces one byte over the limit. The endless body is 16ull <<
    // 30, 16 GiB, of which under 1 GiB may be sent.
    const HostileBody bodies[] = {
        {"beyond its limit, announced", {kDownloadAnnouncedTotal + 1ull, true, 0}, 1u << 20},
        {"endless", {16ull << 30, false, 0}, 1ull << 30},
        {"trickling in", {20000, false, 20}, 2000},
    };
    for (const HostileBody& c : bodies) {
        SCOPED_TRACE(c.what);
        ServeList("v1.3", "Setup.exe");
        served.Server().SetBody("Setup.exe", c.body);
        const std::wstring target = local.File(L"Setup.exe");
        DialogAnswers answers(IDOK, target);
        OpenMainWindow();
        // Waits until the deadline or the limit has ended the transfer and the failure text shows.
        ASSERT_TRUE(ui::PumpUntil([&] { return ui::Text(Main(), IDC_STATIC_GUIDE_TEXT) == L"Cannot open file."; }));
        EXPECT_LT(served.Server().BodyBytesSent("Setup.exe"), c.mostSent);
        EXPECT_FALSE(main.m_bGuideNormal);
        EXPECT_EQ(-1, main.m_nProgress);
        EXPECT_FALSE(ui::IsVisible(Main(), IDC_PROGRESS));
        EXPECT_TRUE(ui::IsVisible(main.m_pageSelection.m_hWnd, IDC_BTN_START));
        EXPECT_TRUE(ui::IsEnabled(Main(), IDC_BTN_NEXT));
        // No partial installer may be left behind at the chosen path.
        EXPECT_FALSE(FileExists(target));
        ui::PumpFor(50);
        EXPECT_FALSE(FileExists(target + L".started"));
        MainWindowFixture::TearDown();
    }
}

}  // namespace
