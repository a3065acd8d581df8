/*
 * Starts the main window the way the program does, with no settings file on disk, and lets a test
 * pretend a device was recognised by setting the fields recognition sets, working out the settings
 * pages and refreshing the page. Message boxes are answered from a 20 ms thread timer.
 * AnswerNextMessageBox stores the answer and the places for the results in file-level variables,
 * which a later call overwrites. It also keeps one MessageBoxesExpected alive for each timer, so
 * the box guard leaves that box for the timer to answer.
 */
#include "tests/support/MainWindowFixture.h"
#include "app/SettingsFile.h"
#include "device/ModelCatalogue.h"
#include <map>
#include <memory>

// An assertion failing inside OpenMainWindow only returns from that helper, so SetUp still goes on
// to the wait.
void MainWindowFixture::SetUp() {
    OpenMainWindow();
    // The first visit of page 1 checks for a newer program, busy meanwhile.
    ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
    // Tests that do not test the check treat it as done, so page 1 is not busy again.
    main.m_pageSelection.m_bUpdateChecked = TRUE;
}

// Deleting the settings file first keeps any test from starting with settings an earlier one
// saved; TearDown deletes it again.
void MainWindowFixture::OpenMainWindow() {
    ::DeleteFileW(GetSettingsFilePath());
    ASSERT_TRUE(main.Create(CUpdaterDlg::IDD));
    main.ShowWindow(SW_SHOW);
    ASSERT_TRUE(OnPage(1));
}

void MainWindowFixture::TearDown() {
    main.m_bBusy = FALSE;
    main.m_bPageListShown = FALSE;
    main.DestroyWindow();
    ::DeleteFileW(GetSettingsFilePath());
}

void MainWindowFixture::Recognise(int model, int major, int minor) {
    main.m_nTargetModel = model;
    main.m_bRecognized = TRUE;
    main.m_nUsbProductId = model;
    main.m_deviceRecord.LoadDefaults(model, major, minor);
    // The model and version are set after LoadDefaults, so they hold the given values whatever it
    // leaves in them; the settings pages are then worked out from the same model and version
    // before the page is refreshed.
    main.m_deviceRecord.m_nModelCode = model;
    main.m_deviceRecord.m_nVersionMajor = major;
    main.m_deviceRecord.m_nVersionMinor = minor;
    GetSettingsPages(model, major, minor, &main.m_nSettingsPages, main.m_aSettingsPageKind,
                     &main.m_nSettingsPageIndex, main.m_nHidCapA);
    main.RefreshPage();
}

namespace ui {

namespace {
int g_answer = IDOK;
CString* g_shownText = nullptr;
SIZE* g_shownSize = nullptr;
std::wstring g_screenshot;
std::function<void()> g_whenShown;
// One box expected for each answer not yet given.
std::map<UINT_PTR, std::unique_ptr<MessageBoxesExpected>> g_pending;

BOOL CALLBACK FindMessageBox(HWND window, LPARAM found) {
    // EnumThreadWindows visits only top-level windows, so the pages' control with the same id is
    // not matched; returning FALSE stops at the first box found.
    if (::IsWindowVisible(window) && ::GetDlgItem(window, IDC_MESSAGE_TEXT)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// Fires every 20 ms until the box is up. Then it stops the timer, ends the expectation kept for
// it, and takes the screenshot, runs the callback, and reads the text and size before sending the
// answer button's click. The send returns once the box has handled the click.
void CALLBACK AnswerWhenShown(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindMessageBox, reinterpret_cast<LPARAM>(&box));
    // No box yet: the timer stays and looks again in 20 ms.
    if (!box) return;
    ::KillTimer(nullptr, timer);
    g_pending.erase(timer);
    if (!g_screenshot.empty()) SaveScreenshot(box, g_screenshot.c_str());
    if (g_whenShown) g_whenShown();
    if (g_shownText) *g_shownText = Text(box, IDC_MESSAGE_TEXT);
    if (g_shownSize) {
        RECT rect;
        ::GetWindowRect(box, &rect);
        *g_shownSize = {rect.right - rect.left, rect.bottom - rect.top};
    }
    ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(g_answer, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, g_answer)));
}
}  // namespace

void AnswerNextMessageBox(int button, CString* shownText, SIZE* shownSize, const wchar_t* screenshot,
                          std::function<void()> whenShown) {
    g_answer = button;
    g_screenshot = screenshot ? screenshot : L"";
    g_whenShown = std::move(whenShown);
    g_shownText = shownText;
    g_shownSize = shownSize;
    // SetTimer without a window picks a new id, which keys the expectation so the callback can
    // drop it.
    g_pending[::SetTimer(nullptr, 0, 20, AnswerWhenShown)] = std::make_unique<MessageBoxesExpected>();
}

}  // namespace ui
