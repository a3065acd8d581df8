/*
 * Tests how the window framework routes messages through a class's message map and then its
 * base's. It also covers WM_COMMAND and WM_DRAWITEM routing between parent and child objects, the
 * handle-to-object map, and the modal and modeless dialog loops. Handlers append to g_calls, which
 * the fixture clears before each test, so each test checks the order in which handlers ran. The
 * fixture makes a top-level DerivedWindow and subclasses an owner-drawn button with id 100 into a
 * SelfDrawnButton. The dialog tests build their own windows from a dialog resource.
 */
#include <gtest/gtest.h>
#include <vector>
#include <stdexcept>
#include <thread>
#include "framework/Dialog.h"
#include "res/resource.h"

namespace {

// Shared log of handler calls for every window in a test; tests compare it as a whole, so the
// order of entries matters.
std::vector<CString> g_calls;

class BaseWindow : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    LRESULT OnFirst(WPARAM, LPARAM) { g_calls.push_back(L"base first"); return 1; }
    LRESULT OnOnlyInBase(WPARAM, LPARAM) { g_calls.push_back(L"base only"); return 2; }
};

// Answers WM_APP+1 with 1 and WM_APP+2 with 2; DerivedWindow's map is searched first, so in the
// tests only WM_APP+2 reaches this map.
BEGIN_MESSAGE_MAP(BaseWindow, CWnd)
    ON_MESSAGE(WM_APP + 1, OnFirst)
    ON_MESSAGE(WM_APP + 2, OnOnlyInBase)
END_MESSAGE_MAP()

class DerivedWindow : public BaseWindow {
    DECLARE_MESSAGE_MAP()
public:
    // Shadows BaseWindow::OnFirst; the derived map points WM_APP+1 here, and the first test
    // expects 10 rather than the base's 1.
    LRESULT OnFirst(WPARAM, LPARAM) { g_calls.push_back(L"derived first"); return 10; }
    LRESULT OnSecondEntry(WPARAM, LPARAM) { g_calls.push_back(L"derived second entry"); return 11; }
    LRESULT OnThrow(WPARAM, LPARAM) { throw std::runtime_error("handler fault"); }
    void OnButton() { g_calls.push_back(L"parent clicked"); }
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem) {
        g_calls.push_back(L"parent draws");
        CWnd::OnDrawItem(id, drawItem);   // and lets the control draw itself
    }
};

// WM_APP+1 has two entries, and the first test expects OnFirst (10) and never OnSecondEntry (11).
// Both button ids route to OnButton, yet the notification test expects only the click from id 101
// to log "parent clicked", because the control's reflected handler takes the click from id 100.
BEGIN_MESSAGE_MAP(DerivedWindow, BaseWindow)
    ON_MESSAGE(WM_APP + 1, OnFirst)
    ON_MESSAGE(WM_APP + 1, OnSecondEntry)
    ON_MESSAGE(WM_APP + 3, OnThrow)
    ON_BN_CLICKED(100, OnButton)
    ON_BN_CLICKED(101, OnButton)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

class SelfDrawnButton : public CWnd {
    DECLARE_MESSAGE_MAP()
public:
    // Marks the control as one that draws itself; the owner-draw test expects the parent's
    // CWnd::OnDrawItem to end in DrawItem here, with CtlID 100.
    BOOL HandlesOwnerDraw() const override { return TRUE; }
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override {
        g_calls.push_back(CString(L"control draws ") + (drawItem->CtlID == 100 ? L"100" : L"?"));
    }
    void OnClickedHere() { g_calls.push_back(L"control clicked"); }
};

BEGIN_MESSAGE_MAP(SelfDrawnButton, CWnd)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClickedHere)
END_MESSAGE_MAP()

struct WindowFixture : ::testing::Test {
    DerivedWindow parent;
    SelfDrawnButton button;
    // Creates the parent, then a raw child button with id 100, then subclasses it, so the button
    // object takes over a window that already exists. A failed ASSERT in SetUp skips the test
    // body.
    void SetUp() override {
        g_calls.clear();
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), L"test", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                    nullptr, nullptr));
        HWND raw = ::CreateWindowExW(0, L"Button", L"b", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0, 50, 20,
                                     parent.m_hWnd, reinterpret_cast<HMENU>(100), nullptr, nullptr);
        ASSERT_TRUE(button.SubclassWindow(raw));
    }
};

TEST_F(WindowFixture, DerivedMapWinsAndFirstEntryOfAMapTakesTheMessage) {
    // WM_APP+1 goes to the derived map's first entry and returns 10; WM_APP+2 has no derived
    // entry, so it falls through to BaseWindow and returns 2.
    EXPECT_EQ(10, parent.SendMessage(WM_APP + 1));
    EXPECT_EQ(2, parent.SendMessage(WM_APP + 2));
    EXPECT_EQ((std::vector<CString>{L"derived first", L"base only"}), g_calls);
}

TEST_F(WindowFixture, AControlGetsItsOwnNotificationsBeforeItsParent) {
    // The click from button 100 goes to the SelfDrawnButton's reflected handler and is not logged
    // by the parent; the click from 101, a child with no object of its own, reaches
    // DerivedWindow::OnButton.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(100, BN_CLICKED), reinterpret_cast<LPARAM>(button.m_hWnd));
    HWND other = ::CreateWindowExW(0, L"Button", L"o", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd,
                                   reinterpret_cast<HMENU>(101), nullptr, nullptr);
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(101, BN_CLICKED), reinterpret_cast<LPARAM>(other));
    EXPECT_EQ((std::vector<CString>{L"control clicked", L"parent clicked"}), g_calls);
}

TEST_F(WindowFixture, OwnerDrawReachesTheControlObjectThroughItsParent) {
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_BUTTON;
    draw.CtlID = 100;
    draw.hwndItem = button.m_hWnd;
    // wParam 100 and hwndItem both name the subclassed button; the parent logs first, then the
    // control draws, and the message returns TRUE.
    EXPECT_EQ(TRUE, parent.SendMessage(WM_DRAWITEM, 100, reinterpret_cast<LPARAM>(&draw)));
    EXPECT_EQ((std::vector<CString>{L"parent draws", L"control draws 100"}), g_calls);
}

TEST_F(WindowFixture, AFaultInAHandlerDoesNotEndTheProgram) {
    // OnThrow throws, yet SendMessage returns 0 and the next message is still dispatched normally,
    // returning 10.
    EXPECT_EQ(0, parent.SendMessage(WM_APP + 3));
    EXPECT_EQ(10, parent.SendMessage(WM_APP + 1));
}

TEST_F(WindowFixture, HandlesMapToOneObjectFromAnyThread) {
    EXPECT_EQ(&parent, CWnd::FromHandle(parent.m_hWnd));
    CWnd* seenByWorker = nullptr;
    // FromHandlePermanent on a worker thread finds the same object, so the map is not tied to the
    // thread that created the window.
    std::thread worker([&] { seenByWorker = CWnd::FromHandlePermanent(parent.m_hWnd); });
    worker.join();
    EXPECT_EQ(&parent, seenByWorker);
    HWND hwnd = parent.m_hWnd;
    // After DestroyWindow the object drops its handle, and the old handle no longer maps to any
    // object.
    parent.DestroyWindow();
    EXPECT_EQ(nullptr, parent.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hwnd));
}

TEST_F(WindowFixture, AStandInHandedOutBeforeAnObjectTakesTheWindowOverStaysUsable) {
    HWND raw = ::CreateWindowExW(0, L"Button", L"late", WS_CHILD, 0, 30, 50, 20, parent.m_hWnd,
                                 reinterpret_cast<HMENU>(102), nullptr, nullptr);
    // No object owns id 102 yet, but GetDlgItem must still hand back an object for the raw window.
    CWnd* standIn = parent.GetDlgItem(102);
    ASSERT_NE(nullptr, standIn);
    CWnd late;
    ASSERT_TRUE(late.SubclassWindow(raw));
    // Once the window is subclassed, lookups return the new owner, while the pointer taken earlier
    // still wraps the same handle and can read the window text.
    EXPECT_EQ(&late, parent.GetDlgItem(102));
    EXPECT_EQ(raw, standIn->m_hWnd);
    EXPECT_EQ(CString(L"late"), standIn->GetWindowText());
}

// A control found by its id once is the one found again only while it still
// is the parent's child with that id.
TEST_F(WindowFixture, AControlFoundByIdFollowsItsReplacementAndItsNewId) {
    auto child = [&](const wchar_t* text, int id) {
        return ::CreateWindowExW(0, L"Button", text, WS_CHILD, 0, 30, 50, 20, parent.m_hWnd,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    };
    HWND first = child(L"first", 104);
    // The first lookup finds "first"; after that window is destroyed and "second" takes id 104,
    // the lookup must return the new window.
    ASSERT_EQ(first, parent.GetDlgItem(104)->m_hWnd);
    ::DestroyWindow(first);
    HWND second = child(L"second", 104);
    EXPECT_EQ(second, parent.GetDlgItem(104)->m_hWnd);
    ::SetWindowLongPtrW(second, GWLP_ID, 105);
    // After the id changes to 105, id 105 finds "second" and id 104 is free for "third";
    // GetDlgItemText then reads the current child's text.
    EXPECT_EQ(second, parent.GetDlgItem(105)->m_hWnd);
    HWND third = child(L"third", 104);
    EXPECT_EQ(third, parent.GetDlgItem(104)->m_hWnd);
    CString text;
    parent.GetDlgItemText(104, text);
    EXPECT_EQ(CString(L"third"), text);
}

// A control bound by its id is found by id afterwards, and its replacement
// once it is gone.
TEST_F(WindowFixture, ABoundControlIsFoundByIdUntilItIsReplaced) {
    auto child = [&](const wchar_t* text) {
        return ::CreateWindowExW(0, L"Button", text, WS_CHILD, 0, 30, 50, 20, parent.m_hWnd,
                                 reinterpret_cast<HMENU>(106), nullptr, nullptr);
    };
    child(L"bound");
    CWnd bound;
    // SubclassDlgItem binds the existing child with id 106 to bound, so GetDlgItem returns that
    // object itself.
    ASSERT_TRUE(bound.SubclassDlgItem(106, &parent));
    EXPECT_EQ(&bound, parent.GetDlgItem(106));
    // Destroying the window through the object frees id 106, so the next lookup finds the
    // replacement window.
    bound.DestroyWindow();
    HWND replacement = child(L"replacement");
    EXPECT_EQ(replacement, parent.GetDlgItem(106)->m_hWnd);
    CString text;
    parent.GetDlgItemText(106, text);
    EXPECT_EQ(CString(L"replacement"), text);
}

// Ends itself from its own timer and counts what its pre-translation saw.
class TimedDialog : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    TimedDialog() : CDialog(IDD_UPDATER_DIALOG) {}
    int pretranslatedTimers = 0;
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Timer 7 fires after about 10 ms inside the modal loop and ends the dialog.
        SetTimer(7, 10);
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_TIMER) ++pretranslatedTimers;
        return CDialog::PreTranslateMessage(msg);
    }
    void OnTimer(UINT_PTR id) {
        // The timer is killed before EndDialog so that no second WM_TIMER arrives before the loop
        // ends; the test expects a count of 1.
        KillTimer(id);
        EndDialog(42);
    }
};

BEGIN_MESSAGE_MAP(TimedDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(Dialog, ModalLoopPreTranslatesAndReturnsTheEndValue) {
    TimedDialog dialog;
    // DoModal returns the value given to EndDialog; the next checks expect its loop to have run
    // PreTranslateMessage and to have cleared m_hWnd when it ended.
    EXPECT_EQ(42, dialog.DoModal());
    EXPECT_EQ(1, dialog.pretranslatedTimers);
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

// Destroys its own window from a timer, as happens when its owner goes away.
class VanishingDialog : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    VanishingDialog() : CDialog(IDD_UPDATER_DIALOG) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        SetTimer(8, 10);
        return TRUE;
    }
    // Destroys the window without EndDialog; the test expects DoModal to return -1 and clear
    // m_hWnd.
    void OnTimer(UINT_PTR) { DestroyWindow(); }
};

BEGIN_MESSAGE_MAP(VanishingDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(Dialog, ModalLoopEndsWhenItsWindowIsDestroyedWithoutEndDialog) {
    VanishingDialog dialog;
    EXPECT_EQ(-1, dialog.DoModal());
    EXPECT_EQ(nullptr, dialog.m_hWnd);
}

TEST(Dialog, ModelessChildBindsItsControlsAndEscapeEndsAPlainDialog) {
    CDialog dialog(IDD_UPDATER_DIALOG);
    // Create makes the dialog modeless; DDX_Control with FALSE binds the IDC_BTN_NEXT control to
    // next, so FromHandle returns that object.
    ASSERT_TRUE(dialog.Create(IDD_UPDATER_DIALOG));
    CWnd next;
    CDataExchange dx(&dialog, FALSE);
    DDX_Control(&dx, IDC_BTN_NEXT, next);
    EXPECT_EQ(::GetDlgItem(dialog.m_hWnd, IDC_BTN_NEXT), next.m_hWnd);
    EXPECT_EQ(&next, CWnd::FromHandle(next.m_hWnd));
    // IDCANCEL on a plain CDialog hides the dialog without destroying it, so DestroyWindow is
    // still needed afterwards.
    dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_FALSE(::IsWindowVisible(dialog.m_hWnd));
    dialog.DestroyWindow();
}

}  // namespace
