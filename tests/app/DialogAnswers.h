#pragma once
// Answers the program's message boxes and the common save dialog while it
// lives, as a user would, and keeps what they showed.
#include <windows.h>
#include <string>
#include <vector>
#include "framework/Strings.h"
#include "tests/support/MessageBoxGuard.h"

class DialogAnswers {
public:
    // `messageBoxButton`: IDOK or IDCANCEL; `savePath`: the file name typed
    // into a save dialog, or empty to cancel it.
    DialogAnswers(int messageBoxButton, std::wstring savePath);
    ~DialogAnswers();

    std::vector<CString> messageBoxTexts;
    int saveDialogsShown = 0;

private:
    static void CALLBACK Answer(HWND, UINT, UINT_PTR, DWORD);
    void AnswerWindow(HWND window);

    int m_button;
    std::wstring m_savePath;
    UINT_PTR m_timer;
    HWND m_lastAnswered = nullptr;
    ui::MessageBoxesExpected m_expected;
};
