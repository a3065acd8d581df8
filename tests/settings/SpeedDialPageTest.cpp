// The speed-dial page as the user works it: what typing and pasting leave in
// a number and where the caret ends, DEFAULT, CANCEL, the smartphone gate.
#include "app/LanguageDlg.h"
#include "text/GlobalTextTables.h"
#include "tests/support/MainWindowFixture.h"

namespace {

// Each test gets the main window recognised as a model and moved to the speed-dial page; the edits
// are then read back through both the controls and the page object.
class SpeedDialPage : public MainWindowFixture {
protected:
    CDialogDeviceSettingSpeedDial& page = main.m_pageSpeedDial;
    HWND Page() const { return page.m_hWnd; }

    // Recognises the model at firmware major.minor, then lets `device` change the record
    // recognition left before the page is entered, so the page starts from the changed numbers and
    // flags.
    void Enter(int model, int major = 1, int minor = 0, const std::function<void(CDeviceRecord&)>& device = nullptr) {
        Recognise(model, major, minor);
        if (device) device(main.m_deviceRecord);
        main.GoToPage(PAGE_SPEED_DIAL);
        ASSERT_EQ(PAGE_SPEED_DIAL, main.m_nPage);
    }
    // EM_GETSEL fills in the selection's start and end; with nothing selected, both are the
    // caret's position.
    std::pair<int, int> Selection(int id) {
        DWORD start = 0, end = 0;
        ::SendMessageW(ui::Control(Page(), id), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                       reinterpret_cast<LPARAM>(&end));
        return {static_cast<int>(start), static_cast<int>(end)};
    }
};

TEST_F(SpeedDialPage, OnlyDialCharactersAndAtMostTwentyOfThem) {
    struct Case {
        const char* name;
        const wchar_t* before;  // the number as the device holds it
        int caret;              // where the user types
        const wchar_t* typed;   // typed key by key at the caret, or pasted whole when `pasted`
        bool pasted;
        const wchar_t* kept;
        std::pair<int, int> selection;
    };
    const Case cases[] = {
        {"a letter after 123", L"123", 3, L"a", false, L"123", {3, 3}},
        {"a letter between digits", L"1234", 2, L"x", false, L"1234", {2, 2}},
        {"dial signs", L"", 0, L"+49#*1", false, L"+49#*1", {6, 6}},
        {"a pasted number with a hyphen and a blank", L"", 0, L"12-34 56", true, L"123456", {0, 0}},
        {"25 pasted digits", L"", 0, L"1234567890123456789012345", true, L"12345678901234567890", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case enters the page anew with the first number set to `before`, so no case sees
        // the text left by the one before.
        Enter(0x3110, 1, 0, [&](CDeviceRecord& device) { device.m_strSpeedDial[0] = c.before; });
        HWND edit = ui::Control(Page(), IDC_SD_NUMBER1);
        if (c.pasted) {
            // For pasted text only what is kept is checked, not the caret.
            ASSERT_TRUE(ui::Type(Page(), IDC_SD_NUMBER1, c.typed));
        } else {
            ASSERT_TRUE(ui::BringToFront(Main()));
            ::SetFocus(edit);
            ::SendMessageW(edit, EM_SETSEL, c.caret, c.caret);
            for (const wchar_t* ch = c.typed; *ch; ++ch) {
                // VkKeyScanW gives the virtual key in the low byte and the shift state in the high
                // byte, whose bit 0 asks for Shift.
                const SHORT key = ::VkKeyScanW(*ch);
                ui::TypeKey(LOBYTE(key), (HIBYTE(key) & 1) != 0);
            }
            // Lets the key messages reach the edit control before its text is read.
            ui::PumpFor(30);
        }
        EXPECT_EQ(c.kept, ui::Text(Page(), IDC_SD_NUMBER1));
        EXPECT_EQ(c.kept, page.m_editRecord.m_strSpeedDial[0]);
        if (!c.pasted) {
            // For "a letter after 123" the letter is refused, so the caret stays at {3, 3}; for
            // "dial signs" six kept characters move it from 0 to {6, 6}.
            EXPECT_EQ(c.selection, Selection(IDC_SD_NUMBER1));
        }
        // The page counts as modified exactly when the kept text differs from the device's: the
        // refused letter leaves "123" as it was, while 25 pasted digits cut to 20 differ from "".
        EXPECT_EQ(CString(c.kept) != c.before, page.IsModified() != FALSE);
    }
}

TEST_F(SpeedDialPage, DefaultEmptiesCancelRestoresAndTypingBackIsNoChange) {
    Enter(0x3110, 1, 0, [](CDeviceRecord& device) {
        device.m_strSpeedDial[0] = L"112";
        device.m_strSpeedDial[2] = L"+4930";
    });
    // Labels count from 1 while m_strSpeedDial counts from 0, so index 2 shows as Speed Dial 3.
    EXPECT_EQ(L"Speed Dial 1", ui::Text(Page(), IDC_SD_LABEL1));
    EXPECT_EQ(L"Speed Dial 3", ui::Text(Page(), IDC_SD_LABEL3));
    EXPECT_EQ(L"+4930", ui::Text(Page(), IDC_SD_NUMBER3));
    ASSERT_TRUE(ui::Click(Page(), IDC_SD_DEFAULT));
    for (int id : {IDC_SD_NUMBER1, IDC_SD_NUMBER2, IDC_SD_NUMBER3}) EXPECT_EQ(L"", ui::Text(Page(), id));
    EXPECT_TRUE(page.IsModified());
    ASSERT_TRUE(ui::Click(Page(), IDC_SD_CANCEL));
    EXPECT_EQ(L"112", ui::Text(Page(), IDC_SD_NUMBER1));
    EXPECT_EQ(L"+4930", ui::Text(Page(), IDC_SD_NUMBER3));
    EXPECT_FALSE(page.IsModified());
    ASSERT_TRUE(ui::Type(Page(), IDC_SD_NUMBER1, L"113"));
    EXPECT_TRUE(page.IsModified());
    // Typing back the device's own number clears the modified state, so the page compares against
    // the record rather than noting that an edit happened.
    ASSERT_TRUE(ui::Type(Page(), IDC_SD_NUMBER1, L"112"));
    EXPECT_FALSE(page.IsModified());
}

TEST_F(SpeedDialPage, SmartphoneConnectionGate) {
    struct Case {
        const char* name;
        int model, minor;
        bool gated;
    };
    const Case cases[] = {
        {"0x3136 from 1.2", 0x3136, 2, true},
        {"0x3136 before 1.2", 0x3136, 1, false},
        {"0x3142 never", 0x3142, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The connection is off in every case, so only the model and the firmware minor decide the
        // gate.
        Enter(c.model, 1, c.minor, [](CDeviceRecord& device) { device.m_bSmartphoneConnection = FALSE; });
        // When gated, these labels, edits and buttons are disabled; the id is printed with a
        // failure to tell which control it was.
        for (int id : {IDC_SD_LABEL1, IDC_SD_NUMBER1, IDC_SD_NUMBER3, IDC_SD_DEFAULT, IDC_SD_CANCEL})
            EXPECT_EQ(!c.gated, ui::IsEnabled(Page(), id)) << id;
        EXPECT_EQ(c.gated ? L"Speed Dial settings are active only when the Smartphone Connection feature is enabled."
                          : L"",
                  ui::Text(Page(), IDC_SD_NOTE));
    }
}

TEST_F(SpeedDialPage, ScreenshotsInEnglishAndRussianWithTheNote) {
    const struct {
        int language;
        const wchar_t* file;
    } shots[] = {{UI_LANG_ENGLISH, L"page7-en.bmp"}, {UI_LANG_RUSSIAN, L"page7-ru.bmp"}};
    for (const auto& shot : shots) {
        CDialogLanguageManager chooser(nullptr);
        chooser.m_nLanguage = shot.language;
        main.ApplyLanguage(chooser);
        // Model 0x3136 at 1.2 with the connection off is the gated case, so the note appears in
        // each screenshot.
        Enter(0x3136, 1, 2, [](CDeviceRecord& device) {
            device.m_bSmartphoneConnection = FALSE;
            device.m_strSpeedDial[1] = L"+4930#";
        });
        ui::PumpFor(50);
        EXPECT_EQ(CString(g_strSpeedDialSettingsNote[shot.language]), ui::Text(Page(), IDC_SD_NOTE));
        EXPECT_TRUE(ui::SaveScreenshot(Main(), shot.file));
        // Leaving the page makes the next language's Enter recognise the unit and build the page
        // again.
        main.ShowWelcomePage();
    }
    CDialogLanguageManager english(nullptr);
    english.m_nLanguage = UI_LANG_ENGLISH;
    main.ApplyLanguage(english);
}

}  // namespace
