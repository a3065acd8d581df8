#include "sim/DemoRestoreEntry.h"
#include <windows.h>
#include <utility>
#include "app/UpdaterDlg.h"

namespace sim {

namespace {

constexpr UINT kWatchPeriodMs = 100;

std::function<CUpdaterDlg*()> g_main;
UINT_PTR g_watch = 0;

// A recognition ends on FIRMWARE UPDATE, which then loads the server's
// index (busy) and may ask about new firmware in a box (the window disabled).
bool WaitsIdleAfterRecognition(CUpdaterDlg& main) {
    return ::IsWindow(main.m_hWnd) && main.m_bRecognized && !main.m_bBusy &&
           main.m_nPage == PAGE_FIRMWARE_UPDATE && ::IsWindowEnabled(main.m_hWnd);
}

void CALLBACK EnterRestoreWhenRecognised(HWND, UINT, UINT_PTR, DWORD) {
    CUpdaterDlg* main = g_main();
    if (!main || !WaitsIdleAfterRecognition(*main)) return;
    ::KillTimer(nullptr, g_watch);
    g_watch = 0;
    main->GoToPage(PAGE_FIRMWARE_RESTORE);
}

}  // namespace

void OpenRestoreOnceRecognised(std::function<CUpdaterDlg*()> main) {
    g_main = std::move(main);
    if (!g_watch) g_watch = ::SetTimer(nullptr, 0, kWatchPeriodMs, EnterRestoreWhenRecognised);
}

}  // namespace sim
