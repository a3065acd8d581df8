// The "?" boxes of the basic settings page: their size per language and the
// EDR box's mail button.
#include "app/LanguageDlg.h"
#include "tests/settings/WriterFixture.h"

namespace {

struct HelpBox {
    SIZE size = {0, 0};
    CString text;
};
HelpBox* g_seen = nullptr;
int g_button = IDOK;

BOOL CALLBACK FindHelpBox(HWND window, LPARAM found) {
    if (!::IsWindowVisible(window) || !::GetDlgItem(window, IDC_MESSAGE_TEXT)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Notes the box's size and text, then presses g_button.
void CALLBACK AnswerHelpBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindHelpBox, reinterpret_cast<LPARAM>(&box));
    if (!box) return;
    ::KillTimer(nullptr, timer);
    RECT rect;
    ::GetWindowRect(box, &rect);
    g_seen->size = {rect.right - rect.left, rect.bottom - rect.top};
    g_seen->text = ui::Text(box, IDC_MESSAGE_TEXT);
    ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(g_button, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, g_button)));
}

class BasicSettingsHelp : public WriterTest {
protected:
    HelpBox Press(int helpButton, int answer = IDOK) {
        HelpBox seen;
        g_seen = &seen;
        g_button = answer;
        ui::MessageBoxesExpected expected;
        ::SetTimer(nullptr, 0, 20, AnswerHelpBox);
        EXPECT_TRUE(ui::Click(main.m_pageDeviceSetting.m_hWnd, helpButton));
        g_seen = nullptr;
        return seen;
    }
    void SetLanguage(int language) {
        CDialogLanguageManager chooser(nullptr);
        chooser.m_nLanguage = language;
        main.ApplyLanguage(chooser);
    }
};

TEST_F(BasicSettingsHelp, MicrophoneBoostingBoxIsLargerInJapanese) {
    struct Case {
        int language;
        SIZE size;
    } cases[] = {{UI_LANG_JAPANESE, {550, 250}}, {UI_LANG_ENGLISH, {510, 210}}, {UI_LANG_KOREAN, {510, 210}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        SetLanguage(c.language);
        EnterPage(5, 0x4D10, 4, 2);
        const HelpBox seen = Press(IDC_DS_MIC_BOOST_HELP);
        EXPECT_EQ(c.size.cx, seen.size.cx);
        EXPECT_EQ(c.size.cy, seen.size.cy);
        EXPECT_FALSE(seen.text.IsEmpty());
        main.ShowWelcomePage();
    }
    SetLanguage(UI_LANG_ENGLISH);
}

TEST_F(BasicSettingsHelp, EdrBoxOpensTheSupportMailOnlyFromItsMailButton) {
    EnterPage(5, 0x4D10, 4, 2);
    HelpBox seen = Press(IDC_DS_EDR_HELP, IDOK);
    EXPECT_EQ(510, seen.size.cx);
    EXPECT_EQ(200, seen.size.cy);
    EXPECT_TRUE(machine.Log(sim::LogKind::Shell).empty());
    Press(IDC_DS_EDR_HELP, IDCANCEL);
    const auto shell = machine.Log(sim::LogKind::Shell);
    ASSERT_EQ(1u, shell.size());
    EXPECT_EQ(L"mailto:support@oxu.example", shell[0].text);
}

TEST_F(BasicSettingsHelp, BusyPageOpensNoBox) {
    EnterPage(5, 0x4D10, 4, 2);
    main.m_bBusy = TRUE;
    HelpBox seen;
    g_seen = &seen;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, AnswerHelpBox);
    main.m_pageDeviceSetting.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DS_PLC_HELP, BN_CLICKED));
    ui::PumpFor(100);
    ::KillTimer(nullptr, timer);
    g_seen = nullptr;
    EXPECT_TRUE(seen.text.IsEmpty());
    main.m_bBusy = FALSE;
}

}  // namespace
