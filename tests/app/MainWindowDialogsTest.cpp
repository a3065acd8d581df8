/*
 * Drives the main window's modal boxes, language chooser, context menu, about box and start-up
 * checks from inside their own message loops. WhileOpen arms a 15 ms thread timer whose step runs
 * inside whatever loop is pumping, such as DoModal, a popup menu or the chooser. Each step finds
 * its window with ShownWindowWith by a control id, checks it, and ends it with Command, EndDialog
 * or EndMenu. WhileOpen must come before the call that blocks, because nothing after that call
 * runs until the loop returns. Only one step is held at a time, in g_step.
 */
#include "tests/support/MainWindowFixture.h"
#include <gtest/gtest-spi.h>
#include "app/LanguageDlg.h"
#include "app/MessageBox.h"
#include "app/SettingsFile.h"
#include "app/TextFileWriter.h"
#include "platform/Win32.h"
#include "sim/Binding.h"
#include "text/CommonTexts.h"
#include "text/TextCatalogue.h"
#include <memory>
#include <vector>

namespace {

using ui::Text;

// Runs `step` on a timer of this thread until it answers true: the way to act
// inside a modal dialog or menu that the test itself opened. The boxes shown
// meanwhile are the step's to answer.
std::function<bool()> g_step;
// Created by WhileOpen and dropped by RunStep when the step answers true, so it lives exactly as
// long as the step is pending.
std::unique_ptr<ui::MessageBoxesExpected> g_stepAnswersBoxes;

// The timer has no window, so `timer` is the id SetTimer returned and is the one to kill. A step
// answering false is simply run again on the next tick. An empty g_step makes the tick do nothing
// and leaves the timer running.
void CALLBACK RunStep(HWND, UINT, UINT_PTR timer, DWORD) {
    if (g_step && g_step()) {
        ::KillTimer(nullptr, timer);
        g_step = nullptr;
        g_stepAnswersBoxes.reset();
    }
}

// A windowless thread timer is dispatched by any loop pumping this thread's messages. That
// includes the modal loops the tests start, which is how the step reaches inside them.
void WhileOpen(std::function<bool()> step) {
    g_step = std::move(step);
    g_stepAnswersBoxes = std::make_unique<ui::MessageBoxesExpected>();
    ::SetTimer(nullptr, 0, 15, RunStep);
}

// `found` stays null until MatchWindow sees a match.
struct WindowSearch {
    int id;
    HWND found;
};

// Returning FALSE stops the enumeration, so the first visible window holding the control wins.
// Hidden windows, or windows without the control, are passed over.
BOOL CALLBACK MatchWindow(HWND window, LPARAM param) {
    WindowSearch* search = reinterpret_cast<WindowSearch*>(param);
    if (!::IsWindowVisible(window) || !::GetDlgItem(window, search->id)) return TRUE;
    search->found = window;
    return FALSE;
}

// The visible top-level window of this thread that holds control `id`.
HWND ShownWindowWith(int id) {
    WindowSearch search = {id, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Maps both corners into the dialog's client space. It then repacks the result so that `right`
// holds the width and `bottom` the height, which the layout checks below rely on.
RECT ClientRectOf(HWND dialog, int id) {
    RECT rect;
    ::GetWindowRect(::GetDlgItem(dialog, id), &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};   // x, y, width, height
}

// Posted rather than sent, so the click is handled after the step returns to the timer. Being
// posted, it also reaches the dialog through its own loop.
void Command(HWND window, int id) {
    ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, id)));
}

class MainWindowDialogs : public MainWindowFixture {};

// Kills its timer first so it acts once, closing at most one box through OK.
void CALLBACK CloseShownBox(HWND, UINT, UINT_PTR timer, DWORD) {
    ::KillTimer(nullptr, timer);
    if (HWND box = ShownWindowWith(IDC_MESSAGE_TEXT)) Command(box, IDOK);
}

// A null caption means the box gets no such button.
struct BoxCase {
    const wchar_t *third, *cancel, *ok;
    SIZE size;
};

// Traced for {400,130} with buttons, the text sits at x 104 with width 276 and height 46 (cy-84).
// Buttons are 115 by 24 at y 86, with OK at x 265, cancel at 149 and the third at 33, each 116
// further left. Without buttons the text is 90 high (cy-40).
TEST_F(MainWindowDialogs, MessageBoxPlacesTheButtonsItsCallerAsksFor) {
    const BoxCase cases[] = {
        {nullptr, L"NO", L"YES", {400, 130}},
        {nullptr, nullptr, L"OK", {520, 130}},
        {nullptr, L"SEND Email", L"OK", {510, 200}},
        {L"THIRD", L"NO", L"YES", {520, 160}},
        {nullptr, nullptr, nullptr, {400, 110}},
    };
    for (const BoxCase& c : cases) {
        // Setup gets pointers to these, and they live until the iteration ends, after DoModal.
        const CString third = c.third ? c.third : L"", cancel = c.cancel ? c.cancel : L"", ok = c.ok ? c.ok : L"";
        CDialogMessageBox box(&main);
        box.Setup(L"Text & more", 0, c.third ? &third : nullptr, c.cancel ? &cancel : nullptr, c.ok ? &ok : nullptr,
                  &c.size, FALSE);
        const int cx = c.size.cx, cy = c.size.cy;
        const bool anyButton = c.third || c.cancel || c.ok;
        WhileOpen([&] {
            HWND shown = ShownWindowWith(IDC_MESSAGE_TEXT);
            if (!shown) return false;
            RECT window;
            ::GetWindowRect(shown, &window);
            EXPECT_EQ(cx, window.right - window.left);
            EXPECT_EQ(cy, window.bottom - window.top);
            const RECT text = ClientRectOf(shown, IDC_MESSAGE_TEXT);
            EXPECT_EQ(104, text.left);
            EXPECT_EQ(cx - 124, text.right);
            EXPECT_EQ(anyButton ? cy - 84 : cy - 40, text.bottom);
            EXPECT_EQ(CString(L"Text & more"), Text(shown, IDC_MESSAGE_TEXT));
            const struct {
                int id;
                const wchar_t* caption;
                int x;
            } buttons[] = {{IDOK, c.ok, cx - 135}, {IDCANCEL, c.cancel, cx - 251}, {IDC_MESSAGE_THIRD, c.third, cx - 367}};
            for (const auto& b : buttons) {
                EXPECT_EQ(b.caption != nullptr, ui::IsVisible(shown, b.id)) << b.id;
                if (!b.caption) continue;
                EXPECT_EQ(CString(b.caption), Text(shown, b.id));
                const RECT rect = ClientRectOf(shown, b.id);
                EXPECT_EQ(b.x, rect.left);
                EXPECT_EQ(cy - 44, rect.top);
                EXPECT_EQ(115, rect.right);
                EXPECT_EQ(24, rect.bottom);
            }
            // A box with no buttons has nothing to click, so it is ended directly.
            if (anyButton) Command(shown, c.ok ? IDOK : IDC_MESSAGE_THIRD);
            else box.EndDialog(IDOK);
            return true;
        });
        // Blocks until the step above has ended the box.
        box.DoModal();
    }
}

TEST_F(MainWindowDialogs, MessageBoxKeysAndTheButtonThatEndedIt) {
    const CString yes = L"YES", no = L"NO", third = L"MORE";
    const SIZE size = {400, 130};
    struct KeyCase {
        bool hasCancel, hasOk;
        int pressed;
        bool closes;
        int result;
    } cases[] = {
        {false, true, IDCANCEL, false, 0},   // a box with only OK ignores Escape and the close command
        {false, false, IDOK, false, 0},      // no buttons: Enter does nothing
        {false, false, IDCANCEL, false, 0},  // no buttons: Escape does nothing
        {true, true, IDCANCEL, true, IDCANCEL},
        {true, true, IDOK, true, IDOK},
    };
    for (const KeyCase& c : cases) {
        CDialogMessageBox box(&main);
        box.Setup(L"?", 1, nullptr, c.hasCancel ? &no : nullptr, c.hasOk ? &yes : nullptr, &size, FALSE);
        int ticks = 0;
        bool stayedOpen = false;
        WhileOpen([&] {
            HWND shown = ShownWindowWith(IDC_MESSAGE_TEXT);
            if (!shown) return false;
            if (++ticks == 1) {
                ::PostMessageW(shown, WM_COMMAND, c.pressed, 0);
                return false;
            }
            // Reached only if the box outlived the key for a tick; it is then ended with 0 so the
            // loop can go on.
            stayedOpen = true;
            box.EndDialog(0);
            return true;
        });
        const INT_PTR result = box.DoModal();
        EXPECT_EQ(!c.closes, stayedOpen) << c.pressed;
        if (c.closes) {
            EXPECT_EQ(c.result, result);
        }
    }
    // The third button ends the box with its own control id as the result.
    CDialogMessageBox withThird(&main);
    withThird.Setup(L"?", 0, &third, &no, &yes, &size, FALSE);
    WhileOpen([&] {
        HWND shown = ShownWindowWith(IDC_MESSAGE_TEXT);
        if (shown) Command(shown, IDC_MESSAGE_THIRD);
        return shown != nullptr;
    });
    EXPECT_EQ(IDC_MESSAGE_THIRD, withThird.DoModal());
}

// The pixels of a bitmap, read as 32-bit colours.
std::vector<DWORD> PixelsOf(HBITMAP bitmap) {
    BITMAP size = {};
    if (!bitmap || !::GetObjectW(bitmap, sizeof size, &size)) return {};
    BITMAPINFO format = {};
    // A negative height asks for rows top-down. With 32 bits and BI_RGB, each pixel lands in one
    // DWORD in the same order for both bitmaps compared.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), size.bmWidth, -size.bmHeight, 1, 32, BI_RGB};
    std::vector<DWORD> pixels(static_cast<size_t>(size.bmWidth) * static_cast<size_t>(size.bmHeight));
    HDC dc = ::CreateCompatibleDC(nullptr);
    ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.bmHeight), pixels.data(), &format, DIB_RGB_COLORS);
    ::DeleteDC(dc);
    return pixels;
}

// WM_GETFONT gives the control's font handle. With no font set, GetObjectW fails and the zeroed
// description yields weight 0, which fails the bold checks.
LONG WeightOf(HWND box, int id) {
    LOGFONTW description = {};
    ::GetObjectW(reinterpret_cast<HGDIOBJ>(::SendDlgItemMessageW(box, id, WM_GETFONT, 0, 0)), sizeof description,
                 &description);
    return description.lfWeight;
}

// Boxes one after another each show the picture of their own kind, and their
// text and buttons in bold, whichever box came before.
TEST_F(MainWindowDialogs, EveryBoxShowsThePictureOfItsKindAndItsWordsInBold) {
    const struct {
        int iconKind;
        UINT picture;
        bool withCancel;
    } cases[] = {{1, 184, false}, {0, IDB_LOGO, true}, {0, IDB_LOGO, false}, {1, 184, true}};
    const CString ok = L"OK", no = L"NO";
    const SIZE size = {400, 130};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.iconKind);
        // Loaded from this program's own resources as the reference, and deleted once the box is
        // checked.
        HBITMAP expected = static_cast<HBITMAP>(
            ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(c.picture), IMAGE_BITMAP, 0, 0, 0));
        CDialogMessageBox box(&main);
        box.Setup(L"Words", c.iconKind, c.withCancel ? &no : nullptr, &ok, &size);
        bool seen = false;
        WhileOpen([&] {
            HWND shown = ShownWindowWith(IDC_MESSAGE_TEXT);
            if (!shown) return false;
            const auto picture = reinterpret_cast<HBITMAP>(
                ::SendDlgItemMessageW(shown, IDC_MESSAGE_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0));
            EXPECT_FALSE(PixelsOf(picture).empty());
            EXPECT_EQ(PixelsOf(expected), PixelsOf(picture));
            EXPECT_EQ(FW_BOLD, WeightOf(shown, IDC_MESSAGE_TEXT));
            EXPECT_EQ(FW_BOLD, WeightOf(shown, IDOK));
            if (c.withCancel) {
                EXPECT_EQ(FW_BOLD, WeightOf(shown, IDCANCEL));
            }
            seen = true;
            Command(shown, IDOK);
            return true;
        });
        EXPECT_EQ(IDOK, box.DoModal());
        EXPECT_TRUE(seen);
        ::DeleteObject(expected);
    }
}

TEST_F(MainWindowDialogs, HeldOkWaitsTenSecondsBusyWithoutSpinningThenCloses) {
    // Half a second of real waiting: long enough to tell waiting from spinning.
    sim::Simulator machine(20);
    sim::ScopedBinding binding(machine);
    main.m_nTargetModel = 0x3020;
    main.m_bHoldMessageBoxOk = TRUE;
    main.m_bWaitBackupFailedAck = TRUE;
    const CString ok = L"OK";
    const SIZE size = {400, 130};
    CDialogMessageBox box(&main);
    box.Setup(L"Hold", 0, nullptr, &ok, &size);
    bool pressed = false, sawHeld = false;
    DWORD heldAt = 0;
    WhileOpen([&] {
        HWND shown = ShownWindowWith(IDC_MESSAGE_TEXT);
        if (!shown) return false;
        if (!pressed) {
            pressed = true;
            heldAt = platform::Win32().GetTickCount();
            Command(shown, IDOK);
            return false;
        }
        // The step ends only once the hold is seen, with OK greyed and the window busy. The box
        // then closes by itself when the hold ends, so DoModal still returns IDOK.
        if (!ui::IsEnabled(shown, IDOK) && main.m_bBusy) sawHeld = true;
        return sawHeld;
    });
    FILETIME created, exited, kernelBefore, userBefore, kernelAfter, userAfter;
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernelBefore, &userBefore);
    const DWORD realStart = ::GetTickCount();
    EXPECT_EQ(IDOK, box.DoModal());
    const DWORD realElapsed = ::GetTickCount() - realStart;
    ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernelAfter, &userAfter);
    EXPECT_TRUE(sawHeld);
    EXPECT_GE(platform::Win32().GetTickCount() - heldAt, 10000u);
    EXPECT_FALSE(main.m_bBusy);
    EXPECT_FALSE(main.m_bHoldMessageBoxOk);
    EXPECT_FALSE(main.m_bWaitBackupFailedAck);
    // FILETIME counts 100 ns units, so dividing by 10000 gives milliseconds. The sum of kernel and
    // user time is the CPU this thread spent inside DoModal.
    auto ms = [](const FILETIME& t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 10000; };
    const ULONGLONG cpu = ms(kernelAfter) + ms(userAfter) - ms(kernelBefore) - ms(userBefore);
    // A spinning wait burns about all of it; a waiting one little, even on a busy machine.
    EXPECT_LT(cpu, realElapsed * 3 / 4 + 20) << "the hold waited by spinning";

    // The flag is spent: the next box of the model closes at the first press.
    CDialogMessageBox next(&main);
    next.Setup(L"Again", 0, nullptr, &ok, &size);
    WhileOpen([&] {
        HWND shown = ShownWindowWith(IDC_MESSAGE_TEXT);
        if (shown) Command(shown, IDOK);
        return shown != nullptr;
    });
    const DWORD before = platform::Win32().GetTickCount();
    EXPECT_EQ(IDOK, next.DoModal());
    // Well under the ten-second hold, in simulated ticks.
    EXPECT_LT(platform::Win32().GetTickCount() - before, 5000u);
}

TEST_F(MainWindowDialogs, AQuitDuringTheHoldEndsItAndReachesTheOuterLoop) {
    sim::Simulator machine(20);
    sim::ScopedBinding binding(machine);
    main.m_nTargetModel = 0x3020;
    main.m_bHoldMessageBoxOk = TRUE;
    const CString ok = L"OK";
    const SIZE size = {400, 130};
    CDialogMessageBox box(&main);
    box.Setup(L"Hold", 0, nullptr, &ok, &size);
    bool pressed = false;
    WhileOpen([&] {
        HWND shown = ShownWindowWith(IDC_MESSAGE_TEXT);
        if (!shown) return false;
        if (!pressed) {
            pressed = true;
            Command(shown, IDOK);
            return false;
        }
        // Keeps posting quit on every tick while the hold lasts; the step ends once the window is
        // busy.
        if (main.m_bBusy) ::PostQuitMessage(7);
        return main.m_bBusy != FALSE;
    });
    const DWORD start = platform::Win32().GetTickCount();
    box.DoModal();
    EXPECT_LT(platform::Win32().GetTickCount() - start, 10000u);
    MSG quit;
    // The quit must still be queued for the outer loop with its code. Removing it here also keeps
    // it from ending the fixture's own loop.
    EXPECT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, quit.wParam);
}

// ---- language chooser ----

const int kJapaneseFlag = 1173, kJapaneseRadio = 1172, kRussianName = 1162, kEnglishName = 1152;

TEST_F(MainWindowDialogs, ChooserSpeaksTheClickedLanguageAndCancelKeepsTheOldOne) {
    bool checked = false;
    WhileOpen([&] {
        HWND chooser = ShownWindowWith(IDC_LANGUAGE_GROUP);
        if (!chooser) return false;
        EXPECT_TRUE(ui::IsChecked(chooser, 1144));   // English, row 1
        ::SendMessageW(chooser, WM_COMMAND, MAKEWPARAM(kJapaneseFlag, STN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(chooser, kJapaneseFlag)));
        EXPECT_EQ(GetManagerLanguageText(UI_LANG_JAPANESE), Text(chooser, IDC_LANGUAGE_GROUP));
        EXPECT_EQ(GetLanguageName(UI_LANG_ENGLISH, UI_LANG_JAPANESE), Text(chooser, kEnglishName));
        EXPECT_EQ(GetOkText(UI_LANG_JAPANESE), Text(chooser, IDOK));
        EXPECT_EQ(GetCancelText(UI_LANG_JAPANESE), Text(chooser, IDCANCEL));
        EXPECT_TRUE(ui::IsChecked(chooser, kJapaneseRadio));
        EXPECT_FALSE(ui::IsChecked(chooser, 1144));
        checked = true;
        Command(chooser, IDCANCEL);
        return true;
    });
    // The click opens the chooser modally, and the step above runs inside it.
    ASSERT_TRUE(ui::Click(Main(), IDC_PIC_LANGUAGE_FLAG));
    EXPECT_TRUE(checked);
    EXPECT_EQ(UI_LANG_ENGLISH, main.m_nLanguage);
    EXPECT_EQ(CString(L"NEXT        >  "), Text(Main(), IDC_BTN_NEXT));
}

TEST_F(MainWindowDialogs, ChoosingALanguageRetextsTheMainWindowAtOnce) {
    WhileOpen([&] {
        HWND chooser = ShownWindowWith(IDC_LANGUAGE_GROUP);
        if (!chooser) return false;
        ::SendMessageW(chooser, WM_COMMAND, MAKEWPARAM(kRussianName, STN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(chooser, kRussianName)));
        Command(chooser, IDOK);
        return true;
    });
    // SendMessage returns only after the chooser has closed with OK and the new language is
    // applied.
    main.SendMessage(WM_COMMAND, ID_MENU_LANGUAGE);
    EXPECT_EQ(UI_LANG_RUSSIAN, main.m_nLanguage);
    EXPECT_EQ(main.GetNextCaption(), Text(Main(), IDC_BTN_NEXT));
    EXPECT_EQ(GetPageName(1, UI_LANG_RUSSIAN), Text(Main(), IDC_BTN_WELCOME));
    EXPECT_EQ(main.m_strGuideText[UI_LANG_RUSSIAN], Text(Main(), IDC_STATIC_GUIDE_TEXT));
    EXPECT_NE(main.m_strGuideText[UI_LANG_ENGLISH], main.m_strGuideText[UI_LANG_RUSSIAN]);
}

TEST_F(MainWindowDialogs, ChooserStaysShutWhileTheWindowIsBusyOrTheListIsOpen) {
    bool opened = false;
    WhileOpen([&] {
        HWND chooser = ShownWindowWith(IDC_LANGUAGE_GROUP);
        if (chooser) {
            opened = true;
            Command(chooser, IDCANCEL);
        }
        return chooser != nullptr;
    });
    main.m_bPageListShown = TRUE;
    // Both routes are tried, the flag click while the list is shown and the menu command while
    // busy. Neither may open the chooser.
    main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PIC_LANGUAGE_FLAG, STN_CLICKED));
    main.m_bPageListShown = FALSE;
    main.m_bBusy = TRUE;
    main.SendMessage(WM_COMMAND, ID_MENU_LANGUAGE);
    main.m_bBusy = FALSE;
    // Gives the timer several ticks to notice a chooser had one opened.
    ui::PumpFor(60);
    EXPECT_FALSE(opened);
    // The step never answered true, so it is cleared by hand.
    g_step = nullptr;
}

// ---- context menu and about box ----

std::vector<CString> ShownMenuItems() {
    std::vector<CString> items;
    // "#32768" is the system class of popup menus, and MN_GETHMENU gives the menu it shows.
    HWND menuWindow = ::FindWindowW(L"#32768", nullptr);
    if (!menuWindow || !::IsWindowVisible(menuWindow)) return items;
    HMENU menu = reinterpret_cast<HMENU>(::SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
        wchar_t text[128] = {};
        // Items without text, such as separators, give 0 and are left out.
        if (::GetMenuStringW(menu, i, text, 128, MF_BYPOSITION) > 0) items.push_back(text);
    }
    return items;
}

TEST_F(MainWindowDialogs, ContextMenuIsCaptionedInTheUiLanguage) {
    main.m_nLanguage = UI_LANG_FRENCH;
    std::vector<CString> items;
    WhileOpen([&] {
        items = ShownMenuItems();
        if (items.empty()) return false;
        ::EndMenu();
        return true;
    });
    main.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Main()), MAKELPARAM(200, 200));
    const std::vector<CString> expected = {main.GetAboutText(), GetManagerLanguageText(UI_LANG_FRENCH),
                                           main.GetDiagnosticLogText(), main.GetCloseText()};
    EXPECT_EQ(expected, items);
    main.m_nLanguage = UI_LANG_FINNISH;
    EXPECT_EQ(CString(L"Tietoja..."), main.GetAboutText());
    main.m_nLanguage = UI_LANG_FRENCH;

    // Busy: no menu at all.
    bool shown = false;
    WhileOpen([&] {
        // Answers true on its first tick whether or not a menu appeared, recording whether one
        // did.
        shown = shown || !ShownMenuItems().empty();
        ::EndMenu();
        return true;
    });
    main.m_bBusy = TRUE;
    main.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Main()), MAKELPARAM(200, 200));
    ui::PumpFor(50);
    main.m_bBusy = FALSE;
    EXPECT_FALSE(shown);
}

TEST_F(MainWindowDialogs, AboutCommandOpensTheAboutBox) {
    CString title, rights;
    bool helpHidden = false;
    WhileOpen([&] {
        HWND about = ShownWindowWith(IDC_ABOUT_RIGHTS);
        if (!about) return false;
        title = Text(about, IDC_ABOUT_TITLE);
        rights = Text(about, IDC_ABOUT_RIGHTS);
        // The help button must be both hidden and disabled.
        helpHidden = !ui::IsVisible(about, IDC_ABOUT_HELP) && !ui::IsEnabled(about, IDC_ABOUT_HELP);
        Command(about, IDOK);
        return true;
    });
    main.SendMessage(WM_COMMAND, ID_MENU_ABOUT);
    // Waits in case the about box is still open when SendMessage returns.
    EXPECT_TRUE(ui::PumpUntil([&] { return !title.IsEmpty(); }, 3000));
    EXPECT_EQ(CString(L"Oxu Bluetooth Device Manager Version 1.2"), title);
    EXPECT_EQ(GetCopyrightText(0), rights);
    EXPECT_TRUE(helpHidden);
}

TEST_F(MainWindowDialogs, CloseCommandEndsTheProgramUnlessTheListIsOpen) {
    main.m_bPageListShown = TRUE;
    main.SendMessage(WM_COMMAND, ID_MENU_CLOSE);
    ui::PumpFor(30);
    EXPECT_TRUE(::IsWindowVisible(Main()));
    main.m_bPageListShown = FALSE;
    main.SendMessage(WM_COMMAND, ID_MENU_CLOSE);
    // Closing also leaves the settings file on disk.
    EXPECT_TRUE(ui::PumpUntil([&] { return !::IsWindowVisible(Main()); }, 2000));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(GetSettingsFilePath()));
}

// Every other window test starts the program in a folder it can write, and
// reaches page 1 without a message.
TEST_F(MainWindowDialogs, AFolderTheProgramCannotWriteIsSaidInTheMessageBox) {
    const CString unwritable = L"Z:\\proc\\";
    const struct {
        int language;
        const wchar_t* opening;
        const wchar_t* screenshot;
    } cases[] = {{UI_LANG_ENGLISH, L"The Device Manager cannot write to its folder Z:\\proc\\. ", L"folder-en.bmp"},
                 {UI_LANG_JAPANESE, L"Device Managerはフォルダー Z:\\proc\\ に書き込めません。", L"folder-ja.bmp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screenshot);
        main.m_nLanguage = c.language;
        CString shown;
        // Arms the answer before the check opens its box. The box's text is captured in `shown`.
        ui::AnswerNextMessageBox(IDOK, &shown, nullptr, c.screenshot);
        main.CheckFolderIsWritable(unwritable);
        // Find returning 0 means the box's text begins with the expected opening.
        EXPECT_EQ(0, shown.Find(c.opening)) << static_cast<const wchar_t*>(shown);
    }
}

// A box that nobody answers would hold the run until ctest ends it: the test
// that meets one it did not ask for fails at once, with the box's text, and
// the box is closed, so the test goes on.
TEST_F(MainWindowDialogs, AMessageBoxNoTestExpectsFailsTheTestAtOnceNamingIt) {
    // Should the guard miss it, the box is closed here after a while rather
    // than hold the run; the guard's failure would be missing then.
    const UINT_PTR rescue = ::SetTimer(nullptr, 0, 5000, CloseShownBox);
    // From gtest-spi: the call must raise exactly one nonfatal failure whose message holds this
    // text.
    EXPECT_NONFATAL_FAILURE(main.CheckFolderIsWritable(L"Z:\\proc\\"),
                            "A message box the test did not expect: \"The Device Manager cannot write to its folder "
                            "Z:\\proc\\. ");
    ::KillTimer(nullptr, rescue);
    // The guard closed the box itself, so none is left on screen.
    EXPECT_EQ(nullptr, ShownWindowWith(IDC_MESSAGE_TEXT));
}

// Started from a folder it may not write, the program says so before page 1,
// whose update check could open a message of its own.
class UnwritableProgramFolder : public MainWindowFixture {
protected:
    // Writes are denied and the answer armed before the base SetUp, since the folder check runs
    // while the program starts there.
    void SetUp() override {
        machine.DenyWritesIn(GetProgramFolder().GetString());
        ui::AnswerNextMessageBox(IDOK, &shown, nullptr, nullptr,
                                 [this] { pageOneWithTheBox = ::IsWindowVisible(main.m_pageSelection.m_hWnd); });
        MainWindowFixture::SetUp();
    }

    sim::Simulator machine;
    sim::ScopedBinding binding{machine};
    CString shown;
    // Starts TRUE so that a callback that never ran fails the check below.
    BOOL pageOneWithTheBox = TRUE;
};

TEST_F(UnwritableProgramFolder, TheStartSaysSoBeforePageOne) {
    const CString opening = L"The Device Manager cannot write to its folder " + GetProgramFolder() + L". ";
    EXPECT_EQ(0, shown.Find(opening)) << CStringA(shown).str();
    EXPECT_FALSE(pageOneWithTheBox);
    EXPECT_TRUE(::IsWindowVisible(main.m_pageSelection.m_hWnd)) << "page 1 once the box is answered";
}

TEST_F(MainWindowDialogs, FirstPageScreenshotsInFiveScripts) {
    const struct {
        int language;
        const wchar_t* file;
    } shots[] = {{UI_LANG_ENGLISH, L"page1-en.bmp"}, {UI_LANG_JAPANESE, L"page1-ja.bmp"},
                 {UI_LANG_RUSSIAN, L"page1-ru.bmp"}, {UI_LANG_CHINESE, L"page1-zh.bmp"},
                 {UI_LANG_KOREAN, L"page1-ko.bmp"}};
    for (const auto& shot : shots) {
        // Only carries the chosen language; it is never shown.
        CDialogLanguageManager chooser(nullptr);
        chooser.m_nLanguage = shot.language;
        main.ApplyLanguage(chooser);
        // Lets the window repaint in the new script before the screenshot.
        ui::PumpFor(30);
        EXPECT_EQ(GetPageName(2, shot.language), Text(Main(), IDC_BTN_DEVICE_RECOGNITION));
        EXPECT_TRUE(ui::SaveScreenshot(Main(), shot.file));
    }
}

}  // namespace
