/*
 * Answers the program's dialogs on its own thread: a 20 ms thread timer lists the thread's visible
 * windows, takes the first with a message-box text control or a save dialog's name field, and
 * answers it. Message boxes get the chosen button; save dialogs get the path and OK, or Cancel
 * when the path is empty. The static timer reaches the live object through one global pointer, so
 * one instance at a time.
 */
#include "tests/app/DialogAnswers.h"
#include <dlgs.h>
#include "res/resource.h"
#include "tests/support/UiDriver.h"

namespace {

// Set by the constructor and cleared by the destructor; g_found is filled by FindDialog.
DialogAnswers* g_answers = nullptr;
HWND g_found = nullptr;

BOOL CALLBACK FindDialog(HWND window, LPARAM) {
    if (!::IsWindowVisible(window)) return TRUE;
    // cmb13 and edt1 are the common file dialog's name controls.
    if (::GetDlgItem(window, IDC_MESSAGE_TEXT) || ::GetDlgItem(window, cmb13) || ::GetDlgItem(window, edt1)) {
        g_found = window;
        // FALSE stops the listing at the first match.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

DialogAnswers::DialogAnswers(int messageBoxButton, std::wstring savePath)
    : m_button(messageBoxButton), m_savePath(std::move(savePath)) {
    g_answers = this;
    // With no window, the callback runs only while this thread dispatches messages, as the pumps
    // in the tests do.
    m_timer = ::SetTimer(nullptr, 0, 20, Answer);
}

DialogAnswers::~DialogAnswers() {
    ::KillTimer(nullptr, m_timer);
    g_answers = nullptr;
}

void CALLBACK DialogAnswers::Answer(HWND, UINT, UINT_PTR, DWORD) {
    g_found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, 0);
    if (g_answers && g_found) g_answers->AnswerWindow(g_found);
}

void DialogAnswers::AnswerWindow(HWND window) {
    // A dialog already answered may still be closing.
    if (window == m_lastAnswered) return;
    m_lastAnswered = window;
    if (::GetDlgItem(window, IDC_MESSAGE_TEXT)) {
        // The text is kept before the click closes the box.
        messageBoxTexts.push_back(ui::Text(window, IDC_MESSAGE_TEXT));
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(m_button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, m_button)));
        return;
    }
    // Counts every save dialog, cancelled ones too.
    ++saveDialogsShown;
    if (m_savePath.empty()) {
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
    }
    // cmb13 is tried first, then edt1.
    HWND name = ::GetDlgItem(window, cmb13) ? ::GetDlgItem(window, cmb13) : ::GetDlgItem(window, edt1);
    ::SetWindowTextW(name, m_savePath.c_str());
    ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
}
