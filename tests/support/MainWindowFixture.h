#pragma once
// A main window on screen, started as the program starts it, for tests that
// drive it through its controls.
#include <gtest/gtest.h>
#include <functional>
#include "app/UpdaterDlg.h"
#include "tests/support/MessageBoxGuard.h"
#include "tests/support/UiDriver.h"

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program's start as far as page 1, its update check still running.
    void OpenMainWindow();
    HWND Main() const { return main.m_hWnd; }
    bool OnPage(int page) { return ui::PumpUntil([&] { return main.m_nPage == page; }, 3000); }
    // Pretends a device of `model` was recognised, as recognition leaves the window.
    void Recognise(int model, int major = 1, int minor = 0);

    CUpdaterDlg main;
};

namespace ui {
// Answers the next message box the program opens with `button` (IDOK or
// IDCANCEL) and hands back the text it showed and, when asked, its size;
// with `screenshot`, the box is saved there first, and `whenShown` is called
// while it is up.
void AnswerNextMessageBox(int button, CString* shownText, SIZE* shownSize = nullptr,
                          const wchar_t* screenshot = nullptr, std::function<void()> whenShown = nullptr);
}
