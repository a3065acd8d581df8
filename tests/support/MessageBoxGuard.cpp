#include "tests/support/MessageBoxGuard.h"
#include <gtest/gtest.h>
#include <windows.h>
#include "framework/Dialog.h"
#include "res/resource.h"

namespace ui {

namespace {

int g_expected = 0;

// A window of its own with the box's text (the pages, children of the main
// window, use the same control id for a control of theirs).
bool IsMessageBox(HWND window) {
    return !(::GetWindowLongW(window, GWL_STYLE) & WS_CHILD) && ::GetDlgItem(window, IDC_MESSAGE_TEXT) != nullptr;
}

// A modal box disables its owner before it shows (one without an owner holds
// its caller all the same); a box the program leaves up while it works (the
// hold box) is shown over the enabled main window and holds nothing.
bool IsModal(HWND box) {
    const HWND owner = ::GetWindow(box, GW_OWNER);
    return !owner || !::IsWindowEnabled(owner);
}

std::string TextOf(HWND box) {
    wchar_t text[2048] = L"";
    ::GetDlgItemTextW(box, IDC_MESSAGE_TEXT, text, ARRAYSIZE(text));
    char utf8[4 * ARRAYSIZE(text)] = "";
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    return utf8;
}

// A box is activated while it is made, before its owner is disabled, so it
// is looked at again once its own loop runs; ending it from inside its
// making would leave that half done.
void CALLBACK EndUnexpectedBox(HWND box, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(box, timer);
    if (g_expected != 0 || !::IsWindowVisible(box) || !IsModal(box)) return;
    ADD_FAILURE() << "A message box the test did not expect: \"" << TextOf(box) << "\"";
    if (CDialog* dialog = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(box))) dialog->EndDialog(IDCANCEL);
}

// Activations rather than every message sent: under Wine each hooked
// message costs two more round trips to its server, which tripled the time
// of the tests that send the most.
LRESULT CALLBACK WatchShownBoxes(int code, WPARAM wParam, LPARAM lParam) {
    const HWND activated = reinterpret_cast<HWND>(wParam);
    constexpr UINT_PTR kLookAgain = 0x7E57;
    if (code == HCBT_ACTIVATE && g_expected == 0 && IsMessageBox(activated))
        ::SetTimer(activated, kLookAgain, 0, EndUnexpectedBox);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The tests run on the thread that starts the executable.
const HHOOK g_watch = ::SetWindowsHookExW(WH_CBT, WatchShownBoxes, nullptr, ::GetCurrentThreadId());

}  // namespace

MessageBoxesExpected::MessageBoxesExpected() { ++g_expected; }
MessageBoxesExpected::~MessageBoxesExpected() { --g_expected; }

}  // namespace ui
