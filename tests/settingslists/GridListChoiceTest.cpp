// What a choice from a list cell of the settings grid does besides storing
// the item: the rows that follow it, and the notifications that choose
// nothing.
#include <functional>
#include "text/CommonTexts.h"
#include "tests/settingslists/GridListChoiceFixture.h"

namespace {

// Builds a mask of width one-bits moved up by shift, clears those bits in word and ORs in value
// cut to the same width. For example, shift 11, width 5 and value 3 give the mask 0xF800, and the
// field becomes 0x1800 with the rest of word kept. Any bits of value above width are dropped.
void SetBits(DWORD& word, int shift, int width, int value) {
    const DWORD mask = ((DWORD(1) << width) - 1) << shift;
    word = (word & ~mask) | ((DWORD(value) << shift) & mask);
}

// A row as the user sees its value cell after a choice.
struct Shown {
    // Grid row whose value cell is checked after the step's choice.
    int row;
    const wchar_t* value;  // the selected item, or a check cell's "0"/"1"
    // Expected greyed state. It is checked for every entry, even when value is null and the text
    // is not compared.
    bool greyed;
};

// One choice: item n picked from the list cell at row, then the rows in shown are checked.
struct Step {
    int row;
    int n;
    std::vector<Shown> shown;
};

TEST_F(GridListChoice, RowsThatFollowAChoiceLookAsANewBuildOfTheRecord) {
    // B4 speaker type and equalizer of 0x3112, B5 speaker nibble and B4
    // equalizer of the partner-speaker units, B5 speakers of 0x4210.
    const auto speakers3112 = [](CDeviceRecord& r) {
        SetBits(r.m_basicSetting[3], 11, 5, 3);
        SetBits(r.m_basicSetting[0], 10, 1, 0);
    };
    // Puts 8 in the low four bits of word 4 and 2 in the four bits from bit 11 of word 3, so the
    // stored equalizer is not the one the first step picks.
    const auto tarnWithBassBoost = [](CDeviceRecord& r) {
        SetBits(r.m_basicSetting[4], 0, 4, 8);
        SetBits(r.m_basicSetting[3], 11, 4, 2);
    };
    const auto basicSpeakers4210 = [](CDeviceRecord& r) { SetBits(r.m_basicSetting[4], 10, 2, 0); };
    // Each case opens the page with its own model, version and variants on a pattern record
    // changed by setup, then runs its steps in order. Each step starts from the state the step
    // before it left.
    struct Case {
        const char* name;
        int model;
        ListChoiceVersion version;
        ListChoiceVariants variants;
        std::function<void(CDeviceRecord&)> setup;
        std::vector<Step> steps;
    } cases[] = {
        {"0x3112 speakers at 3.3", 0x3112, {3, 3, 0, 0}, {}, speakers3112,
         {{15, 2, {{14, L"1", true}, {16, L"Mid Boost", false}}},
          {15, 1, {{14, L"1", true}, {16, L"Bass Boost", false}}},
          {15, 0, {{14, L"1", false}, {16, L"Mid Boost", true}}}}},
        {"0x4210 speakers with hardware variant 1 at 2.5", 0x4210, {2, 5, 0, 0}, {3, 5, 0, 1, 0}, basicSpeakers4210,
         {{13, 1, {{12, nullptr, true}, {14, nullptr, false}}}, {13, 0, {{12, nullptr, false}, {14, nullptr, true}}}}},
        {"0x3134 at 1.3", 0x3134, {1, 3, 0, 0}, {3, 5, 8, 0, 0}, tarnWithBassBoost,
         {{2, 0, {{4, nullptr, true}, {3, L"Bass Boost", false}}}, {2, 1, {{4, nullptr, false}, {3, L"Voice", false}}}}},
        {"0x3134 at 1.4", 0x3134, {1, 4, 0, 0}, {3, 5, 8, 0, 0}, tarnWithBassBoost,
         {{2, 0, {{4, nullptr, false}}}, {2, 1, {{4, nullptr, false}}}}},
        {"0x3210 at 1.4", 0x3210, {1, 4, 0, 0}, {3, 5, 15, 0, 0}, tarnWithBassBoost,
         {{2, 0, {{4, nullptr, true}}}, {2, 1, {{4, nullptr, false}, {3, L"Voice", false}}}}},
        {"0x3211 without a radio", 0x3211, {1, 0, 0, 0}, {4, 5, 8, 0, 0}, tarnWithBassBoost,
         {{2, 1, {{3, L"Voice", false}}}, {2, 0, {{3, L"Bass Boost", false}}}}},
        {"0x3211 with a radio", 0x3211, {1, 0, 0, 0}, {3, 5, 15, 0, 0}, tarnWithBassBoost,
         {{2, 1, {{3, L"Voice", false}}}, {2, 1, {{3, L"Voice", false}}}}},
        {"0x3212", 0x3212, {1, 2, 0, 0}, {3, 5, 8, 0, 0}, tarnWithBassBoost, {{2, 1, {{3, L"Voice", false}}}}},
        {"0x321a's third speakers", 0x321a, {1, 2, 0, 0}, {3, 5, 8, 0, 0}, tarnWithBassBoost,
         {{2, 1, {{3, L"Voice", false}}}, {2, 2, {{3, L"Bass Boost", false}}}}},
        {"0x3221", 0x3221, {1, 0, 0, 0}, {}, tarnWithBassBoost, {{2, 1, {{3, L"Voice", false}}}}},
        {"0x3223", 0x3223, {1, 0, 0, 0}, {}, tarnWithBassBoost,
         {{1, 1, {{2, L"Voice", false}}}, {1, 0, {{2, L"Bass Boost", false}}}}},
        {"0x3217", 0x3217, {2, 1, 0, 0}, {3, 5, 8, 0, 0}, tarnWithBassBoost, {{2, 1, {{3, L"Voice", false}}}}},
        {"0x3214", 0x3214, {2, 5, 0, 0}, {3, 5, 8, 0, 0}, tarnWithBassBoost, {{2, 1, {{3, L"Voice", false}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDeviceRecord record = PatternRecord(c.model, c.version, 0);
        c.setup(record);
        OpenSettings(c.model, c.version, c.variants, record);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(testing::Message() << "item " << step.n);
            // A model whose grid has no cell at this row stops the test here instead of choosing
            // into nothing.
            ASSERT_NE(nullptr, ListAt(step.row));
            Choose(step.row, step.n);
            // The rows are captured straight after the choice, and the grid is then rebuilt from
            // the edit record. Equal results mean the choice leaves nothing shown that a new build
            // would not also show.
            const std::vector<std::wstring> afterChoice = ShownRows();
            page.BuildSettingsGrid();
            EXPECT_EQ(ShownRows(), afterChoice);
            for (const Shown& shown : step.shown) {
                SCOPED_TRACE(testing::Message() << "row " << shown.row);
                // A null value checks only the greyed state, for rows whose text the case does not
                // fix.
                if (shown.value) {
                    EXPECT_EQ(std::wstring(shown.value), grid.GetItemText(shown.row, kValueColumn).GetString());
                }
                EXPECT_EQ(shown.greyed, Greyed(shown.row));
            }
        }
    }
}

TEST_F(GridListChoice, OnlyAChoiceOfAnItemInTheListWritesAndRefreshes) {
    // 0x3112 at 3.3 with HD speakers stored while Audio Boost is on (B1 bit 10 clear).
    CDeviceRecord record = PatternRecord(0x3112, {3, 3, 0, 0}, 0);
    // (2 << 3) | 3 is 19, or 0b10011, in the 5-bit field at bit 11. Bits 14-15 hold 2, which is
    // what speaker item 2 writes, and the low three bits hold 3.
    SetBits(record.m_basicSetting[3], 11, 5, (2 << 3) | 3);
    SetBits(record.m_basicSetting[0], 10, 1, 0);
    OpenSettings(0x3112, {3, 3, 0, 0}, {}, record);
    constexpr int kAudioBoost = 14, kSpeakers = 15, kEqualizer = 16;
    const HWND pageWindow = page.m_hWnd;
    CDeviceRecord boostOff = record;
    // Sets bit 10 of word 0, the bit cleared above. Choosing the stored speakers again is expected
    // to set it.
    boostOff.m_basicSetting[0] |= 0x400;
    CDeviceRecord basicSpeakers = record;
    // Clears only bits 14-15, the two bits item 0 writes. All other fields stay as in record.
    SetBits(basicSpeakers.m_basicSetting[3], 14, 2, 0);
    struct Case {
        const char* name;
        std::function<void()> notify;
        // A reference to one of three records. The checks below compare its address to tell which
        // outcome a case expects.
        const CDeviceRecord& after;
        const wchar_t* speakersShown;
        bool refreshed;
    } cases[] = {
        {"the item already chosen is written again", [&] { Choose(kSpeakers, 2); }, boostOff, L"Tarn HD Speakers", true},
        {"a new item", [&] { Choose(kSpeakers, 0); }, basicSpeakers, L"Basic Speakers", true},
        {"an index before the list", [&] { Choose(kSpeakers, -1); }, record, L"Tarn HD Speakers", false},
        {"an index after the list", [&] { Choose(kSpeakers, 3); }, record, L"Tarn HD Speakers", false},
        {"a highlight", [&] { Choose(kSpeakers, 0, CELLN_HIGHLIGHT); }, record, L"Tarn HD Speakers", false},
        {"a cancel", [&] { Choose(kSpeakers, 0, CELLN_CANCEL); }, record, L"Tarn HD Speakers", false},
        {"no active cell",
         [&] {
             // With no active cell, the select notification has no list to take an item from.
             grid.DeactivateActiveCell();
             grid.SendMessage(WM_CELL_NOTIFY, CELLN_SELECT, 0);
         },
         record, L"Tarn HD Speakers", false},
        {"a check cell", [&] { Choose(kAudioBoost, 1); }, record, L"Tarn HD Speakers", false},
        {"a list in the name column",
         [&] {
             // Gives the name column of the speakers row a list of two items, so a choice can
             // arrive from outside the value column.
             grid.SetCellCtrl(kSpeakers, kNameColumn, new CCellComboBox, L"first\nsecond");
             Choose(kSpeakers, 1, CELLN_SELECT, kNameColumn);
             EXPECT_EQ(CString(L"second"), grid.GetItemText(kSpeakers, kNameColumn));
         },
         record, L"Tarn HD Speakers", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cancel returns the edit record to record before each case, so the cases do not depend on
        // one another. The next line asserts that.
        ASSERT_TRUE(ui::Click(pageWindow, IDC_DS_CANCEL));
        ASSERT_EQ(FieldsOf(record), FieldsOf(page.m_editRecord));
        const std::wstring boostBefore = grid.GetItemText(kAudioBoost, kValueColumn).GetString();
        ::SetDlgItemTextW(pageWindow, IDC_DS_DEFAULT, L"-");
        c.notify();
        EXPECT_EQ(FieldsOf(c.after), FieldsOf(page.m_editRecord));
        EXPECT_EQ(CString(c.speakersShown), grid.GetItemText(kSpeakers, kValueColumn));
        // The default control was set to "-", so finding the default text again shows that the
        // page refreshed after the notification.
        EXPECT_EQ(c.refreshed, ui::Text(pageWindow, IDC_DS_DEFAULT) == GetDefaultText(UI_LANG_ENGLISH));
        // The action button is enabled only in cases whose expected record differs from record.
        EXPECT_EQ(&c.after != &record, ui::IsEnabled(Main(), IDC_BTN_ACTION));
        // HD speakers keep Audio Boost greyed and off; basic ones grey the equalizer instead.
        EXPECT_EQ(&c.after != &basicSpeakers, Greyed(kAudioBoost));
        EXPECT_EQ(&c.after == &basicSpeakers, Greyed(kEqualizer));
        // Notifications that choose nothing must also leave the Audio Boost cell's text as it was.
        if (&c.after == &record) {
            EXPECT_EQ(boostBefore, grid.GetItemText(kAudioBoost, kValueColumn).GetString());
        }
    }
}

}  // namespace
