// Saves of the basic settings page against units that hold from three to
// ten setting words: the unit recognised through NEXT, one switch pressed
// (or none), the page saved, and the unit's settings item read back. Every
// word the unit held and the page did not change comes back as it was, and
// no save writes a word that recognition did not read.
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "app/TextFileWriter.h"
#include "link/HidExchange.h"
#include "text/CommonTexts.h"
#include "tests/settings/SettingsPageFixture.h"

namespace {

class SettingWordsSave : public SettingsPageTest {
protected:
    // The unit recognised through NEXT and DEVICE SETTING opened; the words
    // its settings item holds then. The exchanges so far are forgotten.
    std::vector<uint16_t> OpenSettingsOf(const sim::UnitOptions& unit, const std::wstring& name) {
        RecogniseAndOpenSettings(unit, name);
        const std::optional<std::vector<uint16_t>> held = machine.Get(name).Item(sim::SettingsItemOf(unit.model));
        ClearExchanges();
        return held.value_or(std::vector<uint16_t>{});
    }
};

sim::UnitOptions Unit(uint16_t model, std::array<uint8_t, 4> version, size_t held, std::vector<uint16_t> words = {},
                      bool refusesRead = false) {
    sim::UnitOptions unit;
    unit.model = model;
    unit.version = version;
    unit.heldSettingWords = held;
    unit.settingWords = std::move(words);
    unit.refusesSettingsRead = refusesRead;
    return unit;
}

TEST_F(SettingWordsSave, EveryWordTheUnitHeldComesBackAndNoneItDidNotHold) {
    struct Case {
        const char* name;
        sim::UnitOptions unit;
        const wchar_t* pressed;        // the switch whose unmarked option is pressed; none: saved with ACTION
        std::vector<uint16_t> flipped; // the bits the press turns over, word by word from the first
    };
    const Case cases[] = {
        {"0x3215 of ten words at 1.2: VOX Phone in B1", Unit(0x3215, {1, 2, 0, 0}, 10), L"VOX Phone", {0x0001}},
        {"0x3215 of ten words at 3.4: Sidetone in B1", Unit(0x3215, {3, 4, 0, 0}, 10), L"Sidetone", {0x0100}},
        {"0x6020 of five words at 1.0: VOX Phone in the feature word", Unit(0x6020, {1, 0, 0, 0}, 5), L"VOX Phone",
         {0x0001}},
        {"0x6020 of five words at 1.2: Sidetone in the feature word", Unit(0x6020, {1, 2, 0, 0}, 5), L"Sidetone",
         {0x0100}},
        {"0x3130 of five words, ACTION without a change", Unit(0x3130, {1, 0, 0, 0}, 5), nullptr, {}},
        {"0x6010 of four words with bits 7, 12, 14 and 15 of its feature word set",
         Unit(0x6010, {1, 0, 0, 0}, 4, {0xD080}), L"VOX Phone", {0x0001}},
        {"0x3146 of three words at 1.0: Voice Prompt in B1", Unit(0x3146, {1, 0, 0, 0}, 3), L"Voice Prompt", {0x0008}},
    };
    int units = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = L"held" + std::to_wstring(++units);
        const uint8_t item = sim::SettingsItemOf(c.unit.model);
        const std::vector<uint16_t> held = OpenSettingsOf(c.unit, name);
        if (HasFatalFailure()) return;
        ASSERT_EQ(c.unit.heldSettingWords, held.size());

        int row = -1;
        CString mark;
        if (c.pressed) {
            row = PressSwitch(c.pressed);
            ASSERT_LE(0, row);
            mark = Cell(row);
            ASSERT_TRUE(page.IsModified());
            CString question;
            ui::AnswerNextMessageBox(IDOK, &question);
            ASSERT_TRUE(ui::Click(Main(), IDC_BTN_FIRMWARE_UPDATE));
            ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }, 5000));
            EXPECT_NE(-1, question.Find(L"save")) << question.GetString();
        } else {
            SaveWithAction();
            if (HasFatalFailure()) return;
        }

        std::vector<uint16_t> expected = held;
        for (size_t w = 0; w < c.flipped.size(); ++w) expected[w] ^= c.flipped[w];
        EXPECT_EQ(expected, machine.Get(name).Item(item).value());
        EXPECT_EQ(std::vector<int>{static_cast<int>(held.size())}, SettingsWriteCounts(name, item));
        if (c.pressed) {
            OpenSettings();
            EXPECT_FALSE(page.IsModified());
            EXPECT_EQ(mark, Cell(row));
        }
        main.ShowWelcomePage();
        main.CloseDeviceHandles();
        Remove(name);
    }
}

// A unit whose settings item could not be read is recognised (update and
// restore still serve it), but the basic settings page does not save over
// what it holds: the page says why and keeps the user's change.
TEST_F(SettingWordsSave, AUnitWhoseSettingsWereNotReadIsNotSavedOver) {
    struct Case {
        const char* name;
        sim::UnitOptions unit;
        const wchar_t* pressed;
        bool byAction;  // else leaving for FIRMWARE UPDATE with YES
        int language = UI_LANG_ENGLISH;
    };
    const Case cases[] = {
        {"0x3215 through its settings item, ACTION", Unit(0x3215, {3, 4, 0, 0}, 10, {}, true), L"VOX Phone", true},
        {"0x6020 through its settings item, YES", Unit(0x6020, {1, 2, 0, 0}, 5, {}, true), L"Sidetone", false},
        {"0x6838 through its HID request, in Japanese", Unit(0x6838, {1, 0, 0, 0}, 5, {}, true), L"VOX Phone", true,
         UI_LANG_JAPANESE},
    };
    int units = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = L"unread" + std::to_wstring(++units);
        const uint8_t item = sim::SettingsItemOf(c.unit.model);
        const std::vector<uint16_t> held = OpenSettingsOf(c.unit, name);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(main.m_bRecognized);

        const int row = PressSwitch(c.pressed);
        ASSERT_LE(0, row);
        const CString mark = Cell(row);
        ASSERT_TRUE(page.IsModified());
        main.m_nLanguage = c.language;
        CString screenshot;
        screenshot.Format(L"%ssettings-not-read-%d.bmp", GetProgramFolder().GetString(), units);
        const std::vector<CString> shown = AnswerEveryBox(
            [&] { ASSERT_TRUE(ui::Click(Main(), c.byAction ? IDC_BTN_ACTION : IDC_BTN_FIRMWARE_UPDATE)); },
            screenshot.GetString());
        // YES to the save question first, when the page was left.
        ASSERT_EQ(c.byAction ? 1u : 2u, shown.size());
        if (!c.byAction) {
            EXPECT_NE(-1, shown.front().Find(L"save")) << shown.front().GetString();
        }
        EXPECT_EQ(GetSettingsNotReadText(c.language), shown.back());
        EXPECT_EQ(PAGE_DEVICE_SETTING, main.m_nPage);
        EXPECT_FALSE(main.m_bBusy);
        EXPECT_TRUE(page.IsModified());
        EXPECT_EQ(mark, Cell(row));
        EXPECT_TRUE(SettingsWriteCounts(name, item).empty());
        EXPECT_EQ(held, machine.Get(name).Item(item).value());

        main.m_nLanguage = UI_LANG_ENGLISH;
        ASSERT_TRUE(ui::Click(page.m_hWnd, IDC_DS_CANCEL));
        main.ShowWelcomePage();
        main.CloseDeviceHandles();
        Remove(name);
    }
}

}  // namespace
