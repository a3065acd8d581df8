// Pressing the settings grid of DEVICE SETTING as a user does, on a unit
// recognised through NEXT: what each place of the grid does to the marks, the
// greying, the edit record and the page, and the help boxes.
#include "app/TextFileWriter.h"
#include "grid/CellCheckBox.h"
#include "grid/CellDropDown.h"
#include "grid/CellKey.h"
#include "grid/ListCtrlCellWnd.h"
#include "link/HidItems.h"
#include "link/ModelFamilies.h"
#include "link/TextFill.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"
#include "text/SettingHelpTexts.h"
#include "tests/settings/SettingsPageFixture.h"

namespace {

using namespace DeviceSettingPageText;

constexpr int kHelp = 0, kName = 1, kValue = 2;

class GridClicksPage : public SettingsPageTest {
protected:
    HWND Page() const { return main.m_pageDeviceSetting.m_hWnd; }

    void Press(int row, int column) { ui::ClickAt(CellPoint(row, column, 0.5)); }
    WORD Edited(int word) const { return LOWORD(main.m_pageDeviceSetting.m_editRecord.m_basicSetting[word - 1]); }

    // A user's round trip: the unit recognised through NEXT and DEVICE SETTING
    // opened, `press` on its grid, the page left for FIRMWARE UPDATE with YES
    // to the save question, `held` reading what the unit then holds, and
    // `shown` reading the grid of DEVICE SETTING opened again.
    struct RoundTrip {
        std::function<void()> press, held, shown;
    };
    void PressSaveAndReopen(const sim::UnitOptions& unit, const std::wstring& name, const RoundTrip& trip) {
        RecogniseAndOpenSettings(unit, name);
        if (HasFatalFailure()) return;
        trip.press();
        if (HasFatalFailure()) return;
        CString question;
        ui::AnswerNextMessageBox(IDOK, &question);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_FIRMWARE_UPDATE));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }, 5000));
        EXPECT_NE(-1, question.Find(L"save")) << question.GetString();
        trip.held();
        if (HasFatalFailure()) return;
        OpenSettings();
        trip.shown();
    }

    // A page text put out of date: a refresh of the page writes it again.
    void StaleText() { ::SetDlgItemTextW(Page(), IDC_DS_DEFAULT, L"-"); }
    bool Refreshed() { return ui::Text(Page(), IDC_DS_DEFAULT) == GetDefaultText(UI_LANG_ENGLISH); }
};

// List I: a unit with an FM radio and six setting words, at 2.2. Every switch
// off (B3 0): the Duoflow rows and the equalizer greyed.
sim::UnitOptions UnitWithListI() {
    sim::UnitOptions unit;
    unit.model = 0x4210;
    unit.version = {2, 2, 0, 0};
    unit.capabilities = {3, 6, 0};
    unit.settingWords = {0x0005, 0x0000, 0x0000, 0x0001, 0x0000};
    return unit;
}

// Rows of list I.
constexpr int kDuoflow = 0, kOverlay = 1, kNavigation = 2, kSmartVolume = 3, kVoxPhone = 4, kAudioBoost = 11,
              kAccessory = 12, kEqualizer = 13;

TEST_F(GridClicksPage, EachPlaceOfTheGridOnTheSettingsPageAndOnPage4) {
    RecogniseAndOpenSettings(UnitWithListI());
    // List I: fourteen rows, with FM Station Guide (list G has none).
    ASSERT_EQ(14, grid.GetItemCount());
    ASSERT_EQ(CString(L"FM Station Guide"), grid.GetItemText(8, kName));
    ASSERT_EQ(CString(L"HD Speaker Accessory"), grid.GetItemText(kAccessory, kName));
    struct Case {
        const char* name;
        std::function<void()> press;
        std::function<void()> expect;
        bool refreshed;
    } cases[] = {
        {"the unmarked half moves the mark and writes the bit", [&] { PressHalf(kVoxPhone, true); },
         [&] {
             EXPECT_EQ(L"0", Cell(kVoxPhone));
             EXPECT_EQ(0x8000, Edited(3));
             EXPECT_TRUE(ui::IsEnabled(Main(), IDC_BTN_ACTION));
         },
         true},
        {"the marked half writes the shown state again", [&] { PressHalf(kVoxPhone, false); },
         [&] {
             EXPECT_EQ(L"1", Cell(kVoxPhone));
             EXPECT_EQ(0x0000, Edited(3));
             EXPECT_FALSE(ui::IsEnabled(Main(), IDC_BTN_ACTION));
         },
         true},
        {"a greyed cell does nothing", [&] { PressHalf(kNavigation, true); },
         [&] {
             EXPECT_EQ(L"1", Cell(kNavigation));
             EXPECT_TRUE(Greyed(kNavigation));
             EXPECT_EQ(0x0000, Edited(3));
         },
         false},
        {"the name column does nothing", [&] { Press(kVoxPhone, kName); },
         [&] {
             EXPECT_EQ(L"1", Cell(kVoxPhone));
             EXPECT_EQ(0x0000, Edited(3));
         },
         false},
        {"a list cell opens its list and writes nothing", [&] { Press(kSmartVolume, kValue); },
         [&] {
             auto* list = dynamic_cast<CCellDropDown*>(grid.GetActiveCell());
             ASSERT_NE(nullptr, list);
             EXPECT_TRUE(list->GetPopup() && list->GetPopup()->IsWindowVisible());
             EXPECT_EQ(0x0000, Edited(3));
             grid.GetActiveCell()->ClosePopup();
         },
         false},
        {"below the last row nothing", [&] {
             const int last = grid.GetItemCount() - 1;
             POINT below = CellPoint(last, kValue, 0.75);
             CRect row, client;
             grid.GetItemRect(last, &row, LVIR_BOUNDS);
             grid.GetClientRect(&client);
             ASSERT_LT(row.bottom + 4, client.bottom);
             below.y += (client.bottom - row.bottom) / 2 + row.Height() / 2;
             ui::ClickAt(below);
         },
         [&] { EXPECT_EQ(0x0000, Edited(3)); }, false},
        {"Duoflow on brings its rows back", [&] { PressHalf(kDuoflow, true); },
         [&] {
             EXPECT_EQ(0x0800, Edited(3));
             EXPECT_FALSE(Greyed(kOverlay));
             EXPECT_FALSE(Greyed(kNavigation));
         },
         true},
        {"the speaker accessory turns Audio Boost off and greys it",
         [&] {
             // Both rows in view, so the second press is not where the first was (a double click).
             grid.EnsureVisible(kEqualizer, FALSE);
             PressHalf(kAudioBoost, true);
             ASSERT_EQ(L"0", Cell(kAudioBoost));
             PressHalf(kAccessory, true);
         },
         [&] {
             EXPECT_EQ(0x0000, Edited(3));
             EXPECT_EQ(0x8000, Edited(5) & 0x8000);
             EXPECT_EQ(L"1", Cell(kAudioBoost));
             EXPECT_TRUE(Greyed(kAudioBoost));
             EXPECT_EQ(CString(L"Audio Boost"), grid.GetItemText(kAudioBoost, kName));
             EXPECT_FALSE(Greyed(kEqualizer));
             EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"grid-accessory-en.bmp"));
         },
         true},
        {"on page 4 only the mark moves",
         [&] {
             main.m_nPage = PAGE_FIRMWARE_RESTORE;
             PressHalf(kVoxPhone, true);
             main.m_nPage = PAGE_DEVICE_SETTING;
         },
         [&] {
             EXPECT_EQ(L"0", Cell(kVoxPhone));
             EXPECT_EQ(0x0000, Edited(3));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Click(Page(), IDC_DS_CANCEL);
        ASSERT_EQ(0x0000, Edited(3));
        StaleText();
        c.press();
        c.expect();
        EXPECT_EQ(c.refreshed, Refreshed());
    }
}

// 0x3215 with B4 bit 10 set: the build greys Audio Boost and frees the
// equalizer; the accessory's click greys them by what the accessory shows,
// and that stands through a press on another row until the grid is built
// again.
TEST_F(GridClicksPage, AccessoryGreyingStandsUntilTheNextBuild) {
    constexpr int kBoost = 1, kSpeakerAccessory = 2, kSpeakerEqualizer = 3, kVox = 4;
    sim::UnitOptions unit;
    unit.model = 0x3215;
    unit.settingWords = {0x0400, 0x0000, 0x0000, 0x0400, 0x000A};  // Audio Boost off, accessory off
    RecogniseAndOpenSettings(unit);
    ASSERT_EQ(CString(L"HD Speaker Accessory"), grid.GetItemText(kSpeakerAccessory, kName));
    auto expectGreyed = [&](bool boost, bool equalizer) {
        EXPECT_EQ(boost, Greyed(kBoost));
        EXPECT_EQ(equalizer, Greyed(kSpeakerEqualizer));
    };
    expectGreyed(true, false);
    PressHalf(kSpeakerAccessory, true);
    EXPECT_EQ(8, Edited(5) & 0x000F);
    expectGreyed(true, false);
    PressHalf(kSpeakerAccessory, true);
    EXPECT_EQ(10, Edited(5) & 0x000F);
    expectGreyed(false, true);
    PressHalf(kVox, true);
    expectGreyed(false, true);
    // Audio Boost can be switched on again.
    PressHalf(kBoost, true);
    EXPECT_EQ(L"0", Cell(kBoost));
    EXPECT_EQ(0, Edited(1) & 0x0400);
    ASSERT_TRUE(ui::Click(Page(), IDC_DS_CANCEL));
    expectGreyed(true, false);
}

// A press in the help column of a row without a help topic opens no box;
// only the camera unit's record-source rows then refresh the page. A row
// with help opens its box and leaves the page as it is.
TEST_F(GridClicksPage, HelpColumnOfARowWithoutHelp) {
    struct Case {
        const char* name;
        sim::UnitOptions unit;
        const wchar_t* row;   // the row without help
        bool refreshed;
        bool rowAboveHasHelp;  // the row above it opens a box
    } cases[] = {
        {"0x5510: a record source", {0x5510, {1, 0, 0, 0}}, g_strRecordSourceMusic[UI_LANG_ENGLISH], true, true},
        {"0x3560 at 1.4.3: list rows without help cells", {0x3560, {1, 4, 0, 3}}, nullptr, false, false},
    };
    int units = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = L"help" + std::to_wstring(++units);
        RecogniseAndOpenSettings(c.unit, name);
        if (HasFatalFailure()) return;
        int row = c.row ? -1 : 0;
        for (int r = 0; r < grid.GetItemCount() && row < 0; ++r)
            if (grid.GetItemText(r, kName) == c.row) row = r;
        ASSERT_LE(0, row);
        EXPECT_EQ(nullptr, grid.GetCellCtrl(static_cast<WORD>(row), kHelp));
        const CDeviceRecord before = main.m_pageDeviceSetting.m_editRecord;
        StaleText();
        Press(row, kHelp);
        EXPECT_EQ(c.refreshed, Refreshed());
        EXPECT_FALSE(main.m_pageDeviceSetting.m_editRecord.IsChanged(before, TRUE));
        if (c.rowAboveHasHelp) {
            StaleText();
            CString box;
            ui::AnswerNextMessageBox(IDOK, &box);
            Press(row - 1, kHelp);
            EXPECT_NE(-1, box.Find(L"["));
            EXPECT_FALSE(Refreshed());
        }
        main.ShowWelcomePage();
        main.CloseDeviceHandles();
        Remove(name);
    }
}

// Where a click greys Audio Boost otherwise than the build does, the
// click's greying stands from the accessory's click through a later list
// choice, and the build's is back once the grid is built again: by DEFAULT,
// or by a click on a row that builds the grid anew.
TEST_F(GridClicksPage, ClickGreyingStandsUntilTheGridIsBuiltAgain) {
    struct Case {
        const char* name;
        sim::UnitOptions unit;
        const wchar_t* list;     // chosen after the accessory's clicks
        const wchar_t* rebuild;  // a row whose click builds the grid again; none: DEFAULT
        bool asBuilt;            // Audio Boost greyed by the build: on entry and after the rebuild
    };
    sim::UnitOptions listI = UnitWithListI();
    listI.hardwareVariant = 3;
    listI.settingWords = {0x0005, 0x0000, 0x0000, 0x0001, 0x8000};  // the accessory on
    const auto unit = [](uint16_t model, std::array<uint8_t, 4> version, uint8_t hardwareVariant,
                         std::vector<uint16_t> words) {
        sim::UnitOptions options;
        options.model = model;
        options.version = version;
        options.hardwareVariant = hardwareVariant;
        options.settingWords = std::move(words);
        return options;
    };
    const wchar_t* equalizer = g_strAudioEqualizer[UI_LANG_ENGLISH];
    const Case cases[] = {
        {"0x4210 list I, hardware variant 3", listI, equalizer, nullptr, false},
        {"0x5570 at 1.4, hardware variant 1", unit(0x5570, {1, 4, 0, 0}, 1, {0x0000, 0x0200}), equalizer, nullptr,
         false},
        {"0x3110 at 3.4, hardware variant 1", unit(0x3110, {3, 4, 0, 0}, 1, {0x0000, 0x0000, 0x0000, 0x0400, 0x0000}),
         equalizer, nullptr, false},
        // B4 bit 10 greys Audio Boost in the build; the accessory, off, frees it on its click.
        {"0x3215, Duoflow builds the grid again", unit(0x3215, {1, 0, 0, 0}, 0, {0x0400, 0x0000, 0x0000, 0x0400, 0x000A}),
         g_strHeadsetLanguage[UI_LANG_ENGLISH], g_strBtIntercomMusicMix[UI_LANG_ENGLISH], true},
    };
    int units = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = L"greying" + std::to_wstring(++units);
        RecogniseAndOpenSettings(c.unit, name);
        if (HasFatalFailure()) return;
        const auto rowNamed = [&](const wchar_t* text) {
            for (int row = 0; row < grid.GetItemCount(); ++row)
                if (grid.GetItemText(row, kName) == text) return row;
            return -1;
        };
        const int boost = rowNamed(L"Audio Boost"), accessory = rowNamed(L"HD Speaker Accessory"),
                  list = rowNamed(c.list);
        ASSERT_LE(0, boost);
        ASSERT_LE(0, accessory);
        ASSERT_LE(0, list);
        // Drawn once, as CANCEL leaves it: the check cells know their halves.
        ASSERT_TRUE(ui::Click(Page(), IDC_DS_CANCEL));
        EXPECT_EQ(c.asBuilt, Greyed(boost)) << "on entry";

        // The accessory over and back: as it was, with its click's greying.
        grid.EnsureVisible(grid.GetItemCount() - 1, FALSE);
        PressHalf(accessory, true);
        PressHalf(accessory, true);
        EXPECT_EQ(!c.asBuilt, Greyed(boost)) << "after the accessory's clicks";
        grid.ActivateCell(MakeCellKey(static_cast<WORD>(list), kValue));
        grid.SendMessage(WM_CELL_NOTIFY, CELLN_SELECT, 1);
        EXPECT_EQ(!c.asBuilt, Greyed(boost)) << "after a list choice";

        if (c.rebuild) {
            const int row = rowNamed(c.rebuild);
            ASSERT_LE(0, row);
            PressHalf(row, true);
        } else {
            ASSERT_TRUE(ui::Click(Page(), IDC_DS_DEFAULT));
        }
        EXPECT_EQ(c.asBuilt, Greyed(boost)) << "built again";
        ASSERT_TRUE(ui::Click(Page(), IDC_DS_CANCEL));
        main.ShowWelcomePage();
        main.CloseDeviceHandles();
        Remove(name);
    }
}

TEST_F(GridClicksPage, HelpBoxesAre520WideWithTheirTopicsHeight) {
    RecogniseAndOpenSettings(UnitWithListI());
    struct Case {
        int row;
        CString text;
        int height;
    } cases[] = {
        {kDuoflow,
         FillPlaceholders(GetHelpTextIntercomMusicMix(UI_LANG_ENGLISH), {L"Duoflow™", g_strFmRadio[UI_LANG_ENGLISH]}), 260},
        {kVoxPhone, GetHelpTextVoxPhone(UI_LANG_ENGLISH), 150},
        {kEqualizer, GetHelpTextAudioEqualizer(UI_LANG_ENGLISH), 270},
        {kAccessory, GetHelpTextHdSpeakerAccessory(UI_LANG_ENGLISH), 160},
    };
    // The rows are pressed at different points: a second press where the
    // last one was is a double click.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CString shown;
        SIZE size = {0, 0};
        StaleText();
        ui::AnswerNextMessageBox(IDOK, &shown, &size);
        Press(c.row, kHelp);
        EXPECT_EQ(c.text, shown);
        EXPECT_EQ(520, size.cx);
        EXPECT_EQ(c.height, size.cy);
        EXPECT_FALSE(Refreshed());
    }
}

// A click kept: leaving the page, the user answers the save question with YES;
// the unit's settings item then holds the changed bits and nothing else, and
// the grid of the silently recognised unit shows the new marks.
TEST_F(GridClicksPage, ClickSavedThroughYesIsWhatTheUnitHoldsAfterRecognition) {
    struct Case {
        const char* name;
        sim::UnitOptions unit;
        int row;
        std::array<WORD, 5> changed;  // bits of B1 to B5 the click changes
        std::vector<std::pair<int, const wchar_t*>> shown;  // rows and their marks after recognition ("0" Enable)
    } cases[] = {
        {"0x4210, list F at 2.0 type 2 number 3: VOX Phone", {0x4210, {2, 0, 2, 3}}, 5, {0, 0, 0x8000, 0, 0}, {}},
        {"0x4310 at 1.2: Voice Prompt", {0x4310, {1, 2, 0, 0}}, 8, {0, 0, 0x0400, 0, 0}, {}},
        {"0x4410 at 1.2: HD Intercom", {0x4410, {1, 2, 0, 0}}, 5, {0, 0, 0x2000, 0, 0}, {}},
        // HD Intercom and HD Voice on: Duoflow switches both off.
        {"0x3211: Duoflow", {0x3211, {4, 3, 0, 0}, 0, {3, 5, 0}, 0, {0x0800, 0, 0, 0x0400}}, 4,
         {0x0800, 0x0800, 0, 0x0400, 0}, {{4, L"0"}, {5, L"1"}, {6, L"1"}}},
        // No HD Voice row: B4 bit 10 stays as it was.
        {"0x3215: Duoflow", {0x3215, {1, 2, 0, 0}, 0, {3, 5, 0}, 0, {0x0800, 0, 0, 0x0400}}, 6, {0x0800, 0x0800, 0, 0, 0},
         {{6, L"0"}, {7, L"1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint16_t model = c.unit.model;
        // The simulator finds a device by its first name: each unit has its own.
        const std::wstring name = NewName(L"unit");
        const uint8_t item = sim::SettingsItemOf(model);
        std::vector<uint16_t> stored;
        CString after;
        RoundTrip trip;
        trip.press = [&] {
            stored = machine.Get(name).Item(item).value();
            const CString before = Cell(c.row);
            PressHalf(c.row, true);
            after = Cell(c.row);
            ASSERT_NE(before, after);
        };
        trip.held = [&] {
            EXPECT_EQ(PAGE_FIRMWARE_UPDATE + 100, main.m_pageRecognition.m_nNextPage);
            std::vector<uint16_t> expected = stored;
            for (size_t w = 0; w < c.changed.size(); ++w) expected[w] ^= c.changed[w];
            const std::vector<uint16_t> written = machine.Get(name).Item(item).value();
            ASSERT_GE(written.size(), expected.size());
            EXPECT_EQ(expected, std::vector<uint16_t>(written.begin(), written.begin() + expected.size()));
        };
        trip.shown = [&] {
            EXPECT_EQ(after, Cell(c.row));
            for (const auto& [row, mark] : c.shown) EXPECT_EQ(CString(mark), Cell(row)) << "row " << row;
        };
        PressSaveAndReopen(c.unit, name, trip);
        if (HasFatalFailure()) return;

        main.ShowWelcomePage();
        main.CloseDeviceHandles();
        machine.Remove(name);
        if (IsTwoChannelModel(model)) machine.Remove(name + L"-2");
        ClearExchanges();
    }
}

// Presses on the unmarked halves, then leaving for FIRMWARE UPDATE with YES:
// the unit's settings item holds the new switches, and after the unit is
// recognised again the grid shows them.
TEST_F(GridClicksPage, SavedPressesReachTheUnitAndComeBackAfterRecognition) {
    struct Case {
        const char* name;
        sim::UnitOptions unit;
        std::vector<int> rows;  // pressed
        size_t word;            // of the settings item
        WORD bits;              // that the presses turn over in it
    } cases[] = {
        {"0x6838: VOX Phone, Voice Prompt and AUTO OFF in B1", {0x6838, {1, 0, 0, 0}}, {2, 3, 8}, 0, 0x0203},
        {"0x6028: Duoflow, Auto On-Off and Audio Boost in the feature word", {0x6028, {1, 0, 0, 0}}, {0, 2, 3}, 0, 0xC400},
        {"0x5552: HD Voice, Voice Prompt and FM Station Guide in B1", {0x5552, {1, 0, 0, 0}}, {1, 3, 4}, 0, 0x3008},
    };
    int units = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = L"saved" + std::to_wstring(++units);
        const uint8_t item = sim::SettingsItemOf(c.unit.model);
        WORD stored = 0;
        std::vector<CString> marks;
        RoundTrip trip;
        trip.press = [&] {
            stored = machine.Get(name).Item(item).value().at(c.word);
            // The page's grid drawn once, as CANCEL leaves it: the check cells know their halves.
            ASSERT_TRUE(ui::Click(Page(), IDC_DS_CANCEL));
            for (int row : c.rows) {
                const CString before = Cell(row);
                PressHalf(row, true);
                ASSERT_NE(before, Cell(row)) << "row " << row << " " << CStringA(grid.GetItemText(row, kName)).str()
                                             << " " << CStringA(before).str() << " of " << grid.GetItemCount();
                marks.push_back(Cell(row));
            }
            ASSERT_TRUE(page.IsModified());
        };
        trip.held = [&] { EXPECT_EQ(stored ^ c.bits, machine.Get(name).Item(item).value().at(c.word)); };
        trip.shown = [&] {
            EXPECT_FALSE(page.IsModified());
            for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(marks[i], Cell(c.rows[i])) << "row " << c.rows[i];
        };
        PressSaveAndReopen(c.unit, name, trip);
        if (HasFatalFailure()) return;
        main.CloseDeviceHandles();
        Remove(name);
    }
}

// A user's round trip on the settings of two units: switches pressed, the
// page left with YES, and the unit recognised again shows what was saved.
TEST_F(GridClicksPage, PressedSwitchesAreSavedAndComeBackAfterRecognition) {
    constexpr WORD kHdVoiceBit = 0x2000, kMusicMixBit = 0x8000;
    struct Case {
        const char* name;
        uint16_t model;
        std::array<uint8_t, 4> version;
        std::vector<int> pressed;  // rows whose unmarked half is pressed, in order: HD Voice, Duoflow, ...
        DWORD camera;              // C1 as saved; 0: the unit keeps none
        std::vector<int> seen;     // rows read after recognition
        std::vector<std::wstring> shown;  // their marks, "~" when greyed
    } cases[] = {
        {"0x5520 at 2.0 with an FM radio", 0x5520, {2, 0, 0, 0}, {5, 3}, 0, {5, 3}, {L"~0", L"0"}},
        // The factory's speaker recording takes music, FM radio and intercom
        // (rows 20 to 22); with the last of them off it is off too.
        {"0x5510 at 3.0", 0x5510, {3, 0, 0, 0}, {5, 3, 20, 21, 22}, 0x0080, {5, 3, 19, 20, 21, 22, 23},
         {L"~0", L"0", L"1", L"~1", L"~1", L"~1", L"~1"}},
    };
    // The seen rows' marks, "~" before a greyed one.
    const auto marksOf = [&](const std::vector<int>& rows) {
        std::vector<std::wstring> marks;
        for (int row : rows) marks.push_back((Greyed(row) ? L"~" : L"") + std::wstring(Cell(row).GetString()));
        return marks;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::UnitOptions unit;
        unit.model = c.model;
        unit.version = c.version;
        const std::wstring name = NewName(L"round-trip-unit");
        const auto settingsWord = [&] { return machine.Get(name).Item(kHidItemSettings).value().at(0); };
        RoundTrip trip;
        trip.press = [&] {
            ASSERT_EQ(0, settingsWord() & (kHdVoiceBit | kMusicMixBit));
            for (int row : c.pressed) {
                // The page shows about nine rows: lower ones are pressed with the
                // last row in view, so no two presses land on one point (a double click).
                if (row > 8) grid.EnsureVisible(grid.GetItemCount() - 1, FALSE);
                PressHalf(row, true);
            }
            ASSERT_TRUE(page.IsModified());
            // The presses' marks on the page as they will be saved.
            EXPECT_EQ(c.shown, marksOf(c.seen));
            EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"grid-pressed-" + std::to_wstring(c.model) + L".bmp"));
        };
        trip.held = [&] {
            EXPECT_EQ(kHdVoiceBit | kMusicMixBit, settingsWord() & (kHdVoiceBit | kMusicMixBit));
            if (c.camera) {
                EXPECT_EQ(c.camera, machine.Get(name).Item(kHidItemCamera).value().at(0));
            }
        };
        trip.shown = [&] {
            EXPECT_FALSE(page.IsModified());
            EXPECT_EQ(c.shown, marksOf(c.seen));
        };
        PressSaveAndReopen(unit, name, trip);
        if (HasFatalFailure()) return;
        Remove(name);
    }
}

}  // namespace

// Clicks on units that keep their switches as single bits of the setting
// words: the presses, the way off the page answered YES, what the unit then
// holds, and the grid of the unit recognised again.
TEST_F(GridClicksPage, SettingWordClicksAreSavedAndShownAfterRecognition) {
    struct Case {
        const char* name;
        sim::UnitOptions unit;
        std::vector<int> presses;            // rows whose unmarked option is pressed, in turn
        std::function<void()> seen;          // the grid before leaving
        std::vector<uint16_t> held;          // the first setting words the unit holds afterwards
        uint16_t switchesFlipped;            // the FM radio and smartphone bits the save flips
        std::vector<std::pair<int, const wchar_t*>> marks;  // rows and their marks after recognition
        std::vector<int> greyed;             // rows greyed after recognition
    };
    sim::UnitOptions headset;
    headset.model = 0x3110;
    headset.version = {3, 4, 0, 0};
    headset.settingWords = {0, 0, 0, 0, 0};
    sim::UnitOptions radio;
    radio.model = 0x3142;
    radio.version = {1, 0, 0, 5};
    radio.settingWords = {0x0000, 0x0040, 0x0000, 0x0000, 0x0000};
    // 0x3110 at 3.4 with an FM radio: VOX Phone 1, Duoflow 3, HD Intercom 4,
    // Voice Prompt 5, Audio Boost 15, the accessory 16, Reach-Out 18.
    const Case cases[] = {
        {"0x3110 3.4", headset, {1, 3, 5, 18, 16},
         [&] {
             EXPECT_TRUE(Greyed(4));
             EXPECT_EQ(CString(L"Audio Boost"), grid.GetItemText(15, kName));
             EXPECT_EQ(L"1", Cell(15));
             EXPECT_TRUE(Greyed(15));
             const auto* boost = dynamic_cast<CCellCheckBox*>(grid.GetCellCtrl(15, kValue));
             ASSERT_NE(nullptr, boost);
             EXPECT_EQ(GetEnableText(UI_LANG_ENGLISH), boost->GetEnableLabel());
             EXPECT_EQ(GetDisableText(UI_LANG_ENGLISH), boost->GetDisableLabel());
             EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"grid-3110-accessory-en.bmp"));
         },
         {0x0409, 0x0800, 0x0000, 0x4400, 0x0000}, 0,
         {{1, L"0"}, {3, L"0"}, {5, L"1"}, {15, L"1"}, {16, L"0"}, {18, L"0"}}, {4, 15}},
        // 0x3142 at 1.0.5: Sidetone 1, Velmix Volume Management 3 (bit set
        // while disabled), FM Radio 5.
        {"0x3142 1.0.5", radio, {1, 3, 5}, [&] { EXPECT_EQ(L"0", Cell(3)); },
         {0x0100, 0x0000, 0x0000, 0x0000}, 0x0100, {{1, L"0"}, {3, L"0"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = NewName(L"unit");
        uint16_t switchesBefore = 0;
        CString radioBefore;
        RoundTrip trip;
        trip.press = [&] {
            switchesBefore = machine.Get(name).Item(kHidItemSwitches).value_or(std::vector<uint16_t>{0}).at(0);
            radioBefore = c.switchesFlipped ? Cell(5) : CString();
            // In an order in which no press lands where the last one did (a double click).
            for (const int row : c.presses) PressHalf(row, true);
            c.seen();
        };
        trip.held = [&] {
            const std::vector<uint16_t> held = machine.Get(name).Item(kHidItemSettings).value_or(std::vector<uint16_t>{});
            ASSERT_GE(held.size(), c.held.size());
            EXPECT_EQ(c.held, std::vector<uint16_t>(held.begin(), held.begin() + c.held.size()));
            if (c.switchesFlipped) {
                EXPECT_EQ(switchesBefore ^ c.switchesFlipped, machine.Get(name).Item(kHidItemSwitches).value().at(0));
            }
        };
        trip.shown = [&] {
            EXPECT_FALSE(page.IsModified());
            for (const auto& [row, mark] : c.marks) {
                SCOPED_TRACE(row);
                EXPECT_EQ(CString(mark), Cell(row));
            }
            if (c.switchesFlipped) {
                EXPECT_NE(radioBefore, Cell(5));
            }
            for (const int row : c.greyed) {
                EXPECT_TRUE(Greyed(row)) << row;
            }
        };
        PressSaveAndReopen(c.unit, name, trip);
        if (HasFatalFailure()) return;
        Remove(name);
    }
}
