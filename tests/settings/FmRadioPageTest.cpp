// The FM radio page as the user works it: presets stepped with the up-down
// control's arrows and the wheel, typed in MHz, switched on and off; the
// region, the models with six presets or no region, the feature gate, busy
// greying, DEFAULT, CANCEL and the language.
#include "app/LanguageDlg.h"
#include "text/GlobalTextTables.h"
#include "tests/support/MainWindowFixture.h"

namespace {

// Index i is preset i+1; for example, kCheck[4] is preset 5's check box.
const auto& kCheck = kFmPresetCheckIds;
const auto& kFrequency = kFmPresetFrequencyIds;
const auto& kSpin = kFmPresetSpinIds;

// Order matters: these values are stored as m_nFmRegion, used as the region list's selection
// index, and used to index g_strFmRegion.
enum Region { WORLDWIDE, AMERICAS, ASIA, AUSTRALIA, EUROPE, JAPAN };

class FmRadioPage : public MainWindowFixture {
protected:
    CDialogDeviceSettingSecond& page = main.m_pageDeviceSettingSecond;
    HWND Page() const { return page.m_hWnd; }

    // On page 6 for `model` whose device holds `presets` (10 kHz units) in `region`.
    void Enter(int model, int region, std::initializer_list<int> presets, int major = 1, int minor = 0,
               const std::function<void(CDeviceRecord&)>& device = nullptr) {
        Recognise(model, major, minor);
        CDeviceRecord& record = main.m_deviceRecord;
        record.m_nFmRegion = region;
        // Every preset is zeroed first, so presets not listed are 0, which the page shows as
        // "Empty".
        int i = 0;
        for (int& preset : record.m_fmPreset) preset = 0;
        for (int preset : presets) record.m_fmPreset[i++] = preset;
        // Runs after region and presets are set and before the page is entered, so it can override
        // them or set other fields such as m_bFmRds.
        if (device) device(record);
        main.GoToPage(PAGE_DEVICE_SETTING_SECOND);
        ASSERT_EQ(PAGE_DEVICE_SETTING_SECOND, main.m_nPage);
    }
    // A point of the control on screen, as fractions of its width and height.
    POINT At(int id, double x, double y) {
        RECT rect;
        ::GetWindowRect(ui::Control(Page(), id), &rect);
        // For a spin control 20 pixels tall with its top at 100, y = 0.25 gives 105, on the up
        // arrow, and y = 0.75 gives 115, on the down arrow.
        return {rect.left + static_cast<LONG>((rect.right - rect.left) * x),
                rect.top + static_cast<LONG>((rect.bottom - rect.top) * y)};
    }
    // Types over preset 1's frequency, which entering the edit selects,
    // with real keys and leaves it with Tab.
    void TypeIntoFirstPreset(const wchar_t* text) {
        ::SetFocus(ui::Control(Page(), kFrequency[0]));
        ui::PumpFor(30);
        for (const wchar_t* ch = text; *ch; ++ch) {
            // The low byte is the virtual key. Bit 0 of the high byte means Shift, so a character
            // such as '+' is typed with Shift held.
            const SHORT key = ::VkKeyScanW(*ch);
            ui::TypeKey(LOBYTE(key), (HIBYTE(key) & 1) != 0);
        }
        // Rounding, rejection and warnings are checked only after this Tab moves focus out of the
        // edit.
        ui::TypeKey(VK_TAB);
        ui::PumpFor(50);
    }
    void SetLanguage(int language) {
        CDialogLanguageManager chooser(nullptr);
        chooser.m_nLanguage = language;
        main.ApplyLanguage(chooser);
    }
    // Shown reads the edit's text. Stored reads the page's edit record, not the device record, in
    // 10 kHz units.
    CString Shown(int preset) { return ui::Text(Page(), kFrequency[preset]); }
    int Stored(int preset) { return page.m_editRecord.m_fmPreset[preset]; }
};

TEST_F(FmRadioPage, PresetOneSteppedOrTyped) {
    enum Action { ARROW_UP, ARROW_DOWN, WHEEL_UP, TYPE };
    struct Case {
        const char* name;
        int region, stored;
        Action action;
        const wchar_t* typed;
        int expected;                // 10 kHz units, after the action
        const wchar_t* warning;      // the box's text, or nullptr for none
    };
    const wchar_t* americasRange = L"FM Radio preset should be between 87.5 MHz and 107.9 MHz. Enter valid value again.";
    const wchar_t* invalid = L"FM Radio preset is not valid. Enter valid value again.";
    // Worked cases: "88.15" is 8815 units and rounds up to 8820. "87.6" in the Americas is 8760,
    // and 8760 - 8750 = 10 is not a multiple of the 20-unit step, so it is rejected.
    const Case cases[] = {
        {"a step up in 0.2 MHz steps skips the odd channel", AMERICAS, 8750, ARROW_UP, nullptr, 8770, nullptr},
        {"past the top of the band to the bottom", AMERICAS, 10790, ARROW_UP, nullptr, 8750, nullptr},
        {"below the bottom of the band to the top", AMERICAS, 8750, ARROW_DOWN, nullptr, 10790, nullptr},
        {"the top of the European band wraps too", EUROPE, 10800, ARROW_UP, nullptr, 8750, nullptr},
        {"a one-unit wheel step lands on the next channel", AMERICAS, 8750, WHEEL_UP, nullptr, 8770, nullptr},
        {"a typed half rounds up", EUROPE, 8750, TYPE, L"88.15", 8820, nullptr},
        {"a typed value rounds down", EUROPE, 8750, TYPE, L"88.14", 8810, nullptr},
        {"off the 0.2 MHz grid", AMERICAS, 8750, TYPE, L"87.6", 8750, invalid},
        {"above the band", AMERICAS, 8770, TYPE, L"120", 8770, americasRange},
        {"no number", AMERICAS, 8770, TYPE, L"abc", 8770, americasRange},
        {"a number no band holds", AMERICAS, 8770, TYPE, L"1e12", 8770, americasRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case recognises the model and enters the page again, so it starts from its own
        // stored value.
        Enter(0x3110, c.region, {c.stored});
        ASSERT_TRUE(ui::BringToFront(Main()));
        CString warning;
        // The answer is armed before the action, because the warning box is modal and would block
        // the click or key that raises it.
        if (c.warning) ui::AnswerNextMessageBox(IDOK, &warning);
        switch (c.action) {
        case ARROW_UP: ui::ClickAt(At(kSpin[0], 0.5, 0.25)); break;
        case ARROW_DOWN: ui::ClickAt(At(kSpin[0], 0.5, 0.75)); break;
        case WHEEL_UP:
            // The up and down clicks cancel out, which leaves 8750 and makes the wheel the only
            // net change.
            ui::ClickAt(At(kSpin[0], 0.5, 0.25));
            ui::ClickAt(At(kSpin[0], 0.5, 0.75));
            ui::TurnWheelAt(At(kSpin[0], 0.5, 0.5), 1);
            break;
        case TYPE: TypeIntoFirstPreset(c.typed); break;
        }
        ui::PumpFor(50);
        EXPECT_EQ(c.expected, Stored(0));
        CString expectedText;
        // For example, 8820 / 100.0 formats as "88.2".
        expectedText.Format(L"%0.1f", c.expected / 100.0);
        EXPECT_EQ(expectedText, Shown(0));
        // With no warning expected, the captured text must stay empty.
        EXPECT_EQ(c.warning ? CString(c.warning) : CString(), warning);
        // Wrapping steps and accepted typed values mark the page modified, while rejected values
        // leave the flag clear.
        EXPECT_EQ(c.expected != c.stored, page.IsModified() != FALSE);
    }
}

TEST_F(FmRadioPage, SwitchingPresetsOnAndOff) {
    // Preset 5 on: the nearest preset that is on lends its value; with none
    // on, the region's lowest frequency.
    Enter(0x3110, WORLDWIDE, {0, 0, 0, 0, 0, 0, 9000});
    ASSERT_TRUE(ui::Click(Page(), kCheck[4]));
    EXPECT_EQ(9000, Stored(4));
    EXPECT_EQ(L"90.0", Shown(4));
    EXPECT_TRUE(ui::IsEnabled(Page(), kFrequency[4]));

    Enter(0x3110, WORLDWIDE, {});
    EXPECT_EQ(L"Empty", Shown(4));
    EXPECT_FALSE(ui::IsEnabled(Page(), kFrequency[4]));
    ASSERT_TRUE(ui::Click(Page(), kCheck[4]));
    // With no preset on, the value comes from WORLDWIDE's lowest frequency, 76.0 MHz.
    EXPECT_EQ(7600, Stored(4));
    EXPECT_EQ(L"76.0", Shown(4));

    Enter(0x3110, EUROPE, {8750, 9000, 9500});
    // Switching preset 3 off stores 0 and disables its edit and spin control, and the page counts
    // this as a change.
    ASSERT_TRUE(ui::Click(Page(), kCheck[2]));
    EXPECT_EQ(0, Stored(2));
    EXPECT_EQ(L"Empty", Shown(2));
    EXPECT_FALSE(ui::IsEnabled(Page(), kFrequency[2]));
    EXPECT_FALSE(ui::IsEnabled(Page(), kSpin[2]));
    EXPECT_TRUE(page.IsModified());
}

TEST_F(FmRadioPage, EntryRegionChangeDefaultAndCancel) {
    // A stored preset off the Americas grid is cleared at entry.
    Enter(0x3110, AMERICAS, {8760, 9010});
    EXPECT_FALSE(ui::IsChecked(Page(), kCheck[0]));
    EXPECT_EQ(L"Empty", Shown(0));
    EXPECT_EQ(0, Stored(0));
    EXPECT_EQ(L"90.1", Shown(1));

    // Japan's band ends at 95.0 MHz.
    Enter(0x3110, WORLDWIDE, {7600, 9500, 9510, 10800});
    HWND list = ui::Control(Page(), IDC_FM_REGION_LIST);
    ::SendMessageW(list, CB_SETCURSEL, JAPAN, 0);
    ::SendMessageW(Page(), WM_COMMAND, MAKEWPARAM(IDC_FM_REGION_LIST, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    EXPECT_EQ((std::vector<int>{7600, 9500, 0, 0}), (std::vector<int>{Stored(0), Stored(1), Stored(2), Stored(3)}));
    EXPECT_EQ(L"Empty", Shown(2));
    EXPECT_FALSE(ui::IsChecked(Page(), kCheck[3]));

    // CANCEL brings back what the device holds; DEFAULT the factory region and no presets.
    ASSERT_TRUE(ui::Click(Page(), IDC_FM_CANCEL));
    // The device record still holds 9510, which the Japan region cleared only from the edit
    // record.
    EXPECT_EQ(9510, Stored(2));
    EXPECT_EQ(L"95.1", Shown(2));
    EXPECT_FALSE(page.IsModified());
    // RDS is on in the device, so DEFAULT switching it off can be seen.
    Enter(0x4210, EUROPE, {9000}, 1, 1, [](CDeviceRecord& device) { device.m_bFmRds = 1; });
    ASSERT_TRUE(ui::Click(Page(), IDC_FM_DEFAULT));
    EXPECT_EQ(L"Americas", ui::Text(Page(), IDC_FM_REGION_LIST));
    EXPECT_EQ(L"Empty", Shown(0));
    EXPECT_TRUE(ui::IsChecked(Page(), IDC_FM_RDS_DISABLE));
    EXPECT_TRUE(page.IsModified());
}

TEST_F(FmRadioPage, WhatEachModelShows) {
    struct Case {
        const char* name;
        int model, major, minor, secondary;
        bool fmFeatureOn;
        bool regionShown, presetSevenShown, gated;
    };
    const Case cases[] = {
        {"six presets", 0x6012, 1, 0, 0, true, true, false, false},
        {"ten again for the next model", 0x3110, 1, 0, 0, true, true, true, false},
        {"one band, no region", 0x3128, 1, 0, 0, true, false, true, false},
        {"before the feature gate", 0x3136, 1, 1, 0, false, true, true, false},
        {"behind the feature gate", 0x3136, 1, 2, 0, false, true, true, true},
        {"the gate open", 0x3136, 1, 2, 0, true, true, true, false},
        {"before the gate's build", 0x3142, 1, 0, 4, false, true, true, false},
        {"from the gate's build", 0x3142, 1, 0, 5, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.model, EUROPE, {9000}, c.major, c.minor, [&](CDeviceRecord& device) {
            device.m_nVersionSecondary = c.secondary;
            device.m_bFmRadio = c.fmFeatureOn;
        });
        EXPECT_EQ(c.regionShown, ui::IsVisible(Page(), IDC_FM_REGION_LIST));
        EXPECT_EQ(c.regionShown, ui::IsVisible(Page(), IDC_FM_REGION_LABEL));
        EXPECT_EQ(c.presetSevenShown, ui::IsVisible(Page(), kCheck[6]));
        // Preset 10's edit follows the same flag as preset 7's check box, so the six-preset model
        // hides presets 7 to 10.
        EXPECT_EQ(c.presetSevenShown, ui::IsVisible(Page(), kFrequency[9]));
        // Controls the gate disables: a preset, DEFAULT, CANCEL and RDS.
        for (int id : {kCheck[0], kFrequency[0], IDC_FM_DEFAULT, IDC_FM_CANCEL, IDC_FM_RDS_ENABLE})
            EXPECT_EQ(!c.gated, ui::IsEnabled(Page(), id)) << id;
        EXPECT_EQ(c.gated ? L"The FM Radio settings are only active when the FM Radio feature is enabled." : L"",
                  ui::Text(Page(), IDC_FM_NOTE));
    }
}

TEST_F(FmRadioPage, BusyGreysTheInputsAndALanguageChangeRetextsThePage) {
    Enter(0x3110, EUROPE, {9000});
    main.m_bBusy = TRUE;
    // The busy flag takes effect on the controls only through this refresh.
    page.RefreshControls();
    for (int id : {IDC_FM_REGION_LIST, kCheck[0], kFrequency[0], kSpin[0], kCheck[1], IDC_FM_RDS_ENABLE,
                   IDC_FM_RDS_DISABLE})
        EXPECT_FALSE(ui::IsEnabled(Page(), id)) << id;
    // DEFAULT is the only control checked as staying enabled while busy.
    EXPECT_TRUE(ui::IsEnabled(Page(), IDC_FM_DEFAULT));
    main.m_bBusy = FALSE;
    page.RefreshControls();
    EXPECT_TRUE(ui::IsEnabled(Page(), kFrequency[0]));
    // Preset 2 holds 0, so its edit stays disabled once the busy flag clears.
    EXPECT_FALSE(ui::IsEnabled(Page(), kFrequency[1]));

    EXPECT_TRUE(ui::SaveScreenshot(Main(), L"page6-en.bmp"));
    SetLanguage(UI_LANG_JAPANESE);
    // The region, the "Empty" text and the label are compared with the Japanese tables, while the
    // stored and shown frequency stay unchanged.
    EXPECT_EQ(CString(g_strFmRegion[UI_LANG_JAPANESE][EUROPE]), ui::Text(Page(), IDC_FM_REGION_LIST));
    EXPECT_EQ(CString(g_strEmpty[UI_LANG_JAPANESE]), Shown(1));
    EXPECT_EQ(CString(g_strRegion[UI_LANG_JAPANESE]), ui::Text(Page(), IDC_FM_REGION_LABEL));
    EXPECT_EQ(L"90.0", Shown(0));
    EXPECT_EQ(9000, Stored(0));
    EXPECT_TRUE(ui::SaveScreenshot(Main(), L"page6-ja.bmp"));
    main.ShowWelcomePage();
    // English is restored after leaving the page so that later tests see English text.
    SetLanguage(UI_LANG_ENGLISH);
}

}  // namespace
