// Page switches and language changes leave no graphics object and no window
// behind. GetGuiResources answers 0 under Wine, so the live GDI objects are
// counted by asking GetObjectType about every index of the process's handle
// table (Wine takes a handle without its upper word as its index).
#include "tests/support/MainWindowFixture.h"
#include "app/LanguageDlg.h"

namespace {

constexpr UINT_PTR kGdiHandleTableSize = 0x10000;

int LiveGdiObjects() {
    int live = 0;
    for (UINT_PTR index = 1; index < kGdiHandleTableSize; ++index)
        if (::GetObjectType(reinterpret_cast<HGDIOBJ>(index))) ++live;
    return live;
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM count) {
    CountChild(window, count);
    ::EnumChildWindows(window, CountChild, count);
    return TRUE;
}

int LiveWindows() {
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&count));
    return count;
}

class ResourceLeaks : public MainWindowFixture {
protected:
    // Model with all three settings pages, so the page list is opened too.
    static constexpr int kModel = 0x5040;

    void Draw() { ::RedrawWindow(Main(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN); }

    // One pass over the seven pages, each drawn, with the settings-page list
    // opened over its still and closed again; pages 1 and 2 forget the
    // device, so it is recognised again before the pages that need it.
    // Returns the number of page switches made.
    int SwitchThroughPages() {
        int switches = 0;
        for (int page = PAGE_WELCOME; page <= PAGE_SPEED_DIAL; ++page) {
            if (page == PAGE_FIRMWARE_UPDATE) Recognise(kModel, 4, 3);
            main.GoToPage(page);
            ++switches;
            // Page 3 is busy while it reads the server's firmware index.
            EXPECT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
            Draw();
            EXPECT_EQ(page, main.m_nPage);
            if (page != PAGE_DEVICE_SETTING) continue;
            for (int click = 0; click < 2; ++click) {
                EXPECT_TRUE(ui::Click(Main(), IDC_BTN_TAB2));
                Draw();
            }
            EXPECT_FALSE(main.m_bPageListShown);
        }
        return switches;
    }

    void ThroughAllLanguagesAndBack() {
        CDialogLanguageManager chooser(&main);
        for (int language = 1; language <= UI_LANG_COUNT; ++language) {
            chooser.m_nLanguage = language % UI_LANG_COUNT;
            main.ApplyLanguage(chooser);
            Draw();
        }
    }
};

TEST_F(ResourceLeaks, TheCountsSeeAForgottenBrushAndWindow) {
    const int objects = LiveGdiObjects(), windows = LiveWindows();
    HBRUSH forgotten = ::CreateSolidBrush(RGB(1, 2, 3));
    EXPECT_EQ(objects + 1, LiveGdiObjects());
    HWND extra = ::CreateWindowW(L"STATIC", L"", WS_CHILD, 0, 0, 1, 1, Main(), nullptr, nullptr, nullptr);
    EXPECT_EQ(windows + 1, LiveWindows());
    ::DestroyWindow(extra);
    ::DeleteObject(forgotten);
    EXPECT_EQ(objects, LiveGdiObjects());
    EXPECT_EQ(windows, LiveWindows());
}

TEST_F(ResourceLeaks, AThousandPageSwitchesAndEveryLanguageLeaveNothingBehind) {
    main.m_nTargetModel = kModel;
    int switches = SwitchThroughPages();
    ThroughAllLanguagesAndBack();
    ui::PumpFor(20);
    const int objects = LiveGdiObjects(), windows = LiveWindows();
    while (switches < 1000) switches += SwitchThroughPages();
    ThroughAllLanguagesAndBack();
    ui::PumpFor(20);
    EXPECT_EQ(objects, LiveGdiObjects());
    EXPECT_EQ(windows, LiveWindows());
}

}  // namespace
