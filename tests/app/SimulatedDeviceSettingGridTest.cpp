// The settings grid of a simulated unit of every row family, as a user meets
// it: the unit reports its version, its radio, its setting words, its
// speaker type, its hardware and language variants; the user presses NEXT
// on WELCOME, DEVICE RECOGNITION and FIRMWARE UPDATE and sees on DEVICE
// SETTING the rows the row builder gives for what the unit reported. Its
// stored settings may differ from the factory's: DEFAULT, also after an edit
// in the grid, then shows the factory settings, CANCEL the stored ones again.
#include <array>
#include <string>
#include "app/LanguageDlg.h"
#include "grid/CellCheckBox.h"
#include "grid/CellComboBox.h"
#include "grid/CellPushButton.h"
#include "settings/BasicDefaults.h"
#include "settings/rows/GridRows.h"
#include "sim/Binding.h"
#include "sim/ModelUnits.h"
#include "tests/support/MainWindowFixture.h"
#include "text/CommonTexts.h"

namespace {

constexpr WORD kHelpColumn = 0, kNameColumn = 1, kValueColumn = 2;

CString Joined(const CString& items) {
    CString joined = items;
    joined.Replace(L"\n", L"/");
    return joined;
}

// One row as a user reads it: the help cell, the name, the value shown, the
// items of a list, the captions of a check cell, whether it is greyed.
std::wstring ShownRow(const CConfigListCtrl& grid, WORD row) {
    CString shown = dynamic_cast<CCellPushButton*>(grid.GetCellCtrl(row, kHelpColumn)) ? L"?" : L"";
    shown += L"|" + grid.GetItemText(row, kNameColumn) + L"|" + grid.GetItemText(row, kValueColumn);
    CCellCtrl* value = grid.GetCellCtrl(row, kValueColumn);
    if (auto* list = dynamic_cast<CCellComboBox*>(value)) {
        CString items;
        for (int i = 0; i < list->GetItemCount(); ++i) items += (i ? L"/" : L"") + list->GetItem(i);
        shown += L"|" + items;
    }
    if (auto* check = dynamic_cast<CCellCheckBox*>(value); check && !check->GetEnableLabel().IsEmpty())
        shown += L"|" + check->GetEnableLabel() + L"/" + check->GetDisableLabel();
    if (value && (value->GetStyle() & CELLSTYLE_DISABLED)) shown += L"|greyed";
    return shown.str();
}

// The same, from a row the builder resolved.
std::wstring ExpectedRow(const settings::ResolvedGridRow& row, int language) {
    CString shown = row.helpCell ? L"?" : L"";
    CString value;
    if (row.kind == settings::GridCellKind::Check) value = row.cellText;
    if (row.kind == settings::GridCellKind::List) {
        const CString items = row.cellText + L"\n";
        for (int i = 0, start = 0; start < items.GetLength(); ++i) {
            const int end = items.Find(L'\n', start);
            if (i == row.selection) value = items.Mid(start, end - start);
            start = end + 1;
        }
    }
    shown += L"|" + row.name + L"|" + value;
    if (row.kind == settings::GridCellKind::List) shown += L"|" + Joined(row.cellText);
    if (row.kind == settings::GridCellKind::Check && row.captions)
        shown += L"|" + GetEnableText(language) + L"/" + GetDisableText(language);
    if (row.hasGreying && row.disabled) shown += L"|greyed";
    return shown.str();
}

std::vector<std::wstring> ExpectedRows(const settings::GridContext& context) {
    std::vector<std::wstring> rows;
    for (const settings::ResolvedGridRow& row : settings::ResolveGridRows(context))
        rows.push_back(ExpectedRow(row, context.uiLanguage));
    return rows;
}

struct Case {
    const char* name;
    uint16_t model;
    std::array<uint8_t, 4> version;  // major, minor, type, secondary
    uint8_t hardwareVariant;
    std::array<uint8_t, 3> capabilities;  // A (4: no FM radio), B (setting words), C (speaker type)
    uint8_t languageVariant;
    int language;
    bool changedSettings = false;  // the unit's stored settings differ from the factory's
    bool emptyGrid = false;
    const wchar_t* screenshot = nullptr;
};

class SimulatedDeviceSettingGrid : public MainWindowFixture {
protected:
    SimulatedDeviceSettingGrid() : machine(1000), binding(machine) {}
    void TearDown() override {
        main.CloseDeviceHandles();
        MainWindowFixture::TearDown();
    }

    void SetLanguage(int language) {
        CDialogLanguageManager chooser(nullptr);
        chooser.m_nLanguage = language;
        main.ApplyLanguage(chooser);
    }

    // Every stored setting word differs from the factory's, but for the
    // speaker type in B5, which decides the rows of some models.
    static void ChangeStoredSettings(sim::Device& unit, uint16_t model) {
        const uint8_t item = sim::SettingsItemOf(model);
        std::vector<uint16_t> words = unit.Item(item).value();
        for (size_t i = 0; i < words.size(); ++i) words[i] ^= (i == 4 ? 0xFFF0 : 0xFFFF);
        unit.SetItem(item, words);
    }

    // From WELCOME to DEVICE SETTING by NEXT alone.
    void WalkToDeviceSetting() {
        main.ShowWelcomePage();
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_EQ(PAGE_RECOGNITION, main.m_nPage);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        // The firmware page is busy while it reads the server's index.
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }));
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_EQ(PAGE_DEVICE_SETTING, main.m_nPage);
    }

    // Presses the unmarked half of the first check cell that is not greyed
    // (Enable is drawn on the left, Disable on the right; a cell learns its
    // halves when it is painted) and sees its mark move.
    void MoveFirstMark() {
        CConfigListCtrl& grid = main.m_pageDeviceSetting.m_listSettings;
        for (int row = 0; row < grid.GetItemCount(); ++row) {
            CCellCtrl* cell = grid.GetCellCtrl(static_cast<WORD>(row), kValueColumn);
            if (!dynamic_cast<CCellCheckBox*>(cell) || (cell->GetStyle() & CELLSTYLE_DISABLED)) continue;
            const CString before = grid.GetItemText(row, kValueColumn);
            ASSERT_TRUE(ui::BringToFront(Main()));
            grid.EnsureVisible(row, FALSE);
            grid.UpdateWindow();
            CRect rect;
            grid.GetSubItemRect(row, kValueColumn, LVIR_LABEL, rect);
            POINT unmarked = {rect.left + rect.Width() * (before == L"1" ? 1 : 3) / 4, rect.top + rect.Height() / 2};
            grid.ClientToScreen(&unmarked);
            ui::ClickAt(unmarked);
            ASSERT_NE(before, grid.GetItemText(row, kValueColumn));
            return;
        }
        FAIL() << "no check cell to press";
    }

    std::vector<std::wstring> Shown() {
        std::vector<std::wstring> rows;
        const CConfigListCtrl& grid = main.m_pageDeviceSetting.m_listSettings;
        for (int row = 0; row < grid.GetItemCount(); ++row) rows.push_back(ShownRow(grid, static_cast<WORD>(row)));
        return rows;
    }

    // Ends a case's unit: the program lets go of it and the fixture's
    // machine is bound again, also when the case stops early.
    struct CaseUnit {
        CUpdaterDlg& main;
        sim::Simulator& back;
        ~CaseUnit() {
            main.CloseDeviceHandles();
            sim::Bind(back);
        }
    };

    sim::Simulator machine;
    sim::ScopedBinding binding;
};

TEST_F(SimulatedDeviceSettingGrid, EachFamilyShowsTheRowsOfTheVariantItsUnitReports) {
    // One model of each row family, most with a variant other than the default.
    const Case cases[] = {
        {"0x4210 hw 1 at 2.5", 0x4210, {2, 5, 0, 0}, 1, {3, 5, 0}, 0, UI_LANG_ENGLISH, true, false,
         L"page5-grid-sim-en.bmp"},
        {"0x3070 without FM radio", 0x3070, {1, 0, 0, 0}, 0, {4, 5, 0}, 0, UI_LANG_FRENCH},
        {"0x3110 without FM radio at 3.4", 0x3110, {3, 4, 0, 0}, 0, {4, 5, 0}, 0, UI_LANG_ENGLISH},
        {"0x3150 without FM radio", 0x3150, {1, 0, 0, 0}, 0, {4, 5, 0}, 0, UI_LANG_GERMAN},
        {"0x3132 partner speakers at 1.1", 0x3132, {1, 1, 0, 0}, 0, {3, 5, 8}, 0, UI_LANG_ENGLISH},
        {"0x3211 six words, partner speakers at 2.1", 0x3211, {2, 1, 0, 0}, 0, {3, 6, 8}, 0, UI_LANG_ITALIAN, true},
        {"0x3232 at 1.2", 0x3232, {1, 2, 0, 0}, 0, {3, 5, 0}, 0, UI_LANG_ENGLISH},
        {"0x3341 language variant 2", 0x3341, {1, 0, 0, 0}, 0, {3, 5, 0}, 2, UI_LANG_ENGLISH},
        {"0x3560 at 1.4.3", 0x3560, {1, 4, 0, 3}, 0, {3, 5, 0}, 0, UI_LANG_SPANISH},
        {"0x5412 without FM radio at 1.2", 0x5412, {1, 2, 0, 0}, 0, {4, 5, 0}, 0, UI_LANG_ENGLISH},
        {"0x5424 without FM radio", 0x5424, {1, 0, 0, 0}, 0, {4, 5, 0}, 0, UI_LANG_DUTCH},
        {"0x5510 at 3.0", 0x5510, {3, 0, 0, 0}, 0, {3, 5, 0}, 0, UI_LANG_JAPANESE, true, false,
         L"page5-grid-sim-ja.bmp"},
        {"0x5570 hw 2 at 1.4", 0x5570, {1, 4, 0, 0}, 2, {3, 5, 0}, 0, UI_LANG_ENGLISH},
        {"0x5596", 0x5596, {1, 0, 0, 0}, 0, {3, 5, 0}, 0, UI_LANG_RUSSIAN, true},
        {"0x5624 at 2.0", 0x5624, {2, 0, 0, 0}, 0, {3, 5, 0}, 0, UI_LANG_KOREAN},
        {"0x6010 at 1.2", 0x6010, {1, 2, 0, 0}, 0, {3, 5, 0}, 0, UI_LANG_CHINESE},
        {"0x6210 at 2.0", 0x6210, {2, 0, 0, 0}, 0, {3, 5, 0}, 0, UI_LANG_FINNISH},
        {"0x6811 language variant 1", 0x6811, {1, 0, 0, 0}, 0, {3, 5, 0}, 1, UI_LANG_CZECH, true},
        {"0x6812 at 1.0.4", 0x6812, {1, 0, 0, 4}, 0, {3, 5, 0}, 0, UI_LANG_POLISH},
        {"0x6A01 lays out no rows", 0x6A01, {1, 0, 0, 0}, 0, {3, 5, 0}, 0, UI_LANG_ENGLISH, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLanguage(c.language);
        sim::Simulator unit(1000);
        sim::Bind(unit);
        const CaseUnit ending{main, machine};
        sim::UnitOptions options;
        options.model = c.model;
        options.version = c.version;
        options.hardwareVariant = c.hardwareVariant;
        options.capabilities = c.capabilities;
        options.languageVariant = c.languageVariant;
        sim::AddModelUnit(unit, L"unit", options, L"");
        if (c.changedSettings) ChangeStoredSettings(unit.Get(L"unit"), c.model);
        ASSERT_NO_FATAL_FAILURE(WalkToDeviceSetting());

        // What the unit reported, with its stored settings as read.
        CDeviceRecord device = main.m_deviceRecord;
        device.m_nVersionMajor = c.version[0];
        device.m_nVersionMinor = c.version[1];
        device.m_nVersionType = c.version[2];
        device.m_nVersionSecondary = c.version[3];
        device.m_nLanguageVariant = c.languageVariant;
        const auto expected = [&](const CDeviceRecord& edit) {
            return ExpectedRows({c.model, device, edit, c.capabilities[0], c.capabilities[1], c.capabilities[2],
                                 c.hardwareVariant, c.language});
        };
        const std::vector<std::wstring> stored = Shown();
        EXPECT_EQ(expected(device), stored);
        EXPECT_EQ(c.emptyGrid, stored.empty());
        if (c.screenshot) {
            EXPECT_TRUE(ui::SaveScreenshot(Main(), c.screenshot));
        }

        if (c.changedSettings) {
            CDeviceRecord factory;
            CopyWithFactoryDefaults(&factory, &device);
            ApplyModelDefaults(c.model, device, factory);
            // An edit in the grid first: DEFAULT drops it as well.
            ASSERT_NO_FATAL_FAILURE(MoveFirstMark());
            EXPECT_NE(stored, Shown());
            ASSERT_TRUE(ui::Click(main.m_pageDeviceSetting.m_hWnd, IDC_DS_DEFAULT));
            const std::vector<std::wstring> defaults = Shown();
            EXPECT_EQ(expected(factory), defaults);
            EXPECT_NE(stored, defaults);
            ASSERT_TRUE(ui::Click(main.m_pageDeviceSetting.m_hWnd, IDC_DS_CANCEL));
            EXPECT_EQ(stored, Shown());
        }
        main.ShowWelcomePage();
    }
    SetLanguage(UI_LANG_ENGLISH);
}

}  // namespace
