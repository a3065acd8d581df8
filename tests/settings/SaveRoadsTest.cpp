// Saves on every road against units that hold more than the program reads
// or models: a unit recognised through NEXT (a read it refuses, bits that no
// setting of the program carries), one setting changed on a settings page,
// the page saved, and everything the unit holds read back. A save that would
// write an item, word or key recognition did not read is refused with the
// page's not-read text and leaves the unit as it was; a save that goes
// through keeps every bit and word it does not change; a setting in a word
// the unit did not report takes no change.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include "app/LanguageDlg.h"
#include "app/TextFileWriter.h"
#include "text/CommonTexts.h"
#include "tests/settings/SettingsPageFixture.h"

namespace {

enum class Road { BasicPage, FmPage, SpeedDialPage, RestoreWriteBack };

// What the user changes before the save.
enum class Change {
    GridSwitch,        // the grid's switch of the case's row name: its unmarked option
    ClassicSidetone,   // the classic sidetone pair turned over
    ClassicEdr,        // the classic EDR pair turned over
    ClassicMotionNext, // the classic motion list's next item, where the grid hides the list
    ClassicMusicMix,   // the classic music-mix pair turned over, where the grid hides the pair
    FmPreset2,         // preset 2 ticked or cleared
    SpeedDialNumber,   // number 1 typed in
    Nothing,           // ACTION saves without a change
};

using Held = sim::Device::Held;

class SaveRoads : public SettingsPageTest {
protected:
    // The unit on the machine as the case prepares it, then recognised
    // through NEXT.
    void Recognise(const sim::UnitOptions& unit, const std::wstring& name, const std::function<void(sim::Device&)>& holds,
                   const std::optional<sim::Fault>& refusedRead) {
        sim::AddModelUnit(machine, name, unit, L"");
        if (holds) holds(machine.Get(name));
        if (refusedRead) {
            sim::Fault fault = *refusedRead;
            fault.device = name;
            machine.Inject(fault);
        }
        main.m_nTargetModel = unit.model;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }, 5000));
    }
    void Open(Road road) {
        if (road == Road::BasicPage) {
            OpenSettings();
            return;
        }
        const int number = road == Road::FmPage ? PAGE_DEVICE_SETTING_SECOND : PAGE_SPEED_DIAL;
        main.GoToPage(number);
        ASSERT_EQ(number, main.m_nPage);
    }
    CSettingsPage& PageOf(Road road) {
        if (road == Road::FmPage) return main.m_pageDeviceSettingSecond;
        if (road == Road::SpeedDialPage) return main.m_pageSpeedDial;
        return page;
    }
    void Make(Change change, const wchar_t* row) {
        switch (change) {
        case Change::GridSwitch: ASSERT_LE(0, PressSwitch(row)) << "no switch " << CStringA(row).str(); break;
        case Change::ClassicSidetone: TurnOver(IDC_DS_SIDETONE_ENABLE, IDC_DS_SIDETONE_DISABLE); break;
        case Change::ClassicEdr: TurnOver(IDC_DS_EDR_ENABLE, IDC_DS_EDR_DISABLE); break;
        case Change::ClassicMotionNext: {
            HWND list = ui::Control(page.m_hWnd, IDC_DS_MOTION_LIST);
            const LRESULT shown = ::SendMessageW(list, CB_GETCURSEL, 0, 0);
            ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>((shown + 1) % 3), 0);
            NotifyFromHidden(IDC_DS_MOTION_LIST, CBN_SELCHANGE);
            break;
        }
        case Change::ClassicMusicMix:
            NotifyFromHidden(ui::IsChecked(page.m_hWnd, IDC_DS_DUOFLOW_ENABLE) ? IDC_DS_DUOFLOW_DISABLE
                                                                              : IDC_DS_DUOFLOW_ENABLE,
                             BN_CLICKED);
            break;
        case Change::FmPreset2: ASSERT_TRUE(ui::Click(main.m_pageDeviceSettingSecond.m_hWnd, IDC_FM_PRESET2_CHECK)); break;
        case Change::SpeedDialNumber: ASSERT_TRUE(ui::Type(main.m_pageSpeedDial.m_hWnd, IDC_SD_NUMBER1, L"112")); break;
        case Change::Nothing: break;
        }
    }
    void TurnOver(int enable, int disable) {
        ASSERT_TRUE(ui::Click(page.m_hWnd, ui::IsChecked(page.m_hWnd, enable) ? disable : enable));
    }
    // A classic control under the grid is out of the user's reach: its
    // notification goes to the page as the control would send it.
    void NotifyFromHidden(int control, int code) {
        EXPECT_FALSE(ui::IsVisible(page.m_hWnd, control));
        EXPECT_FALSE(ui::IsEnabled(page.m_hWnd, control));
        page.SendMessage(WM_COMMAND, MAKEWPARAM(control, code), reinterpret_cast<LPARAM>(ui::Control(page.m_hWnd, control)));
    }
    // Saved as a user saves it: ACTION without a change, else leaving for
    // FIRMWARE UPDATE with YES. The texts of the boxes that opened.
    std::vector<CString> Save(Change change, int ownPage) {
        const std::vector<CString> shown = AnswerEveryBox(
            [&] {
                if (change == Change::Nothing)
                    main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_ACTION, BN_CLICKED),
                                     reinterpret_cast<LPARAM>(ui::Control(Main(), IDC_BTN_ACTION)));
                else
                    EXPECT_TRUE(ui::Click(Main(), IDC_BTN_FIRMWARE_UPDATE));
            },
            (GetProgramFolder() + L"save-roads-box.bmp").GetString());
        EXPECT_TRUE(ui::PumpUntil(
            [&] { return !main.m_bBusy && (main.m_nPage == PAGE_FIRMWARE_UPDATE || main.m_nPage == ownPage); }, 5000));
        return shown;
    }
    // What the writers sent the unit: item writes and persistent-store writes.
    size_t WritesTo(const std::wstring& unit) {
        size_t writes = PsWrites(unit).size();
        for (const Bytes& request : HidRequests(unit)) {
            const bool shortForm = request.size() == static_cast<size_t>(kHidShortReportLength);
            if (request[shortForm ? 2 : 1] == kWriteItemCommand) ++writes;
        }
        return writes;
    }
    // The grid rows whose value cells are greyed, by name.
    std::set<CString> GreyedRows() {
        std::set<CString> greyed;
        for (int r = 0; r < grid.GetItemCount(); ++r)
            if (Greyed(r)) greyed.insert(grid.GetItemText(r, 1));
        return greyed;
    }
    std::vector<int> GreyedRowNumbers() {
        std::vector<int> greyed;
        for (int r = 0; r < grid.GetItemCount(); ++r)
            if (Greyed(r)) greyed.push_back(r);
        return greyed;
    }
    // The page in English and in Japanese, the same rows greyed in both.
    void SaveScreenshots(const wchar_t* stem) {
        const std::vector<int> greyed = GreyedRowNumbers();
        const CString firstName = grid.GetItemText(0, 1);
        EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + stem + L"-en.bmp"));
        SetLanguage(UI_LANG_JAPANESE);
        EXPECT_NE(firstName, grid.GetItemText(0, 1)) << "the names are Japanese";
        EXPECT_EQ(greyed, GreyedRowNumbers());
        EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + stem + L"-ja.bmp"));
        SetLanguage(UI_LANG_ENGLISH);
    }
    void SetLanguage(int language) {
        CDialogLanguageManager chooser(nullptr);
        chooser.m_nLanguage = language;
        main.ApplyLanguage(chooser);
    }
};

sim::UnitOptions Unit(uint16_t model, std::vector<uint16_t> settingWords = {}, size_t heldWords = 0) {
    sim::UnitOptions unit;
    unit.model = model;
    unit.settingWords = std::move(settingWords);
    unit.heldSettingWords = heldWords;
    return unit;
}

sim::UnitOptions At(sim::UnitOptions unit, std::array<uint8_t, 4> version) {
    unit.version = version;
    return unit;
}

// A speed-dial number as a chip headset keeps it: one character a word, 20 words.
std::vector<uint16_t> NumberWords(const char* number) {
    std::vector<uint16_t> words(20, 0);
    for (size_t i = 0; number[i]; ++i) words[i] = static_cast<uint8_t>(number[i]);
    return words;
}

sim::Fault ItemReadRefused(uint8_t item) { return {L"", sim::Channel::ItemRead, item, sim::FaultKind::Failure, 1, 1000}; }
sim::Fault KeyReadRefused(uint16_t key) { return {L"", sim::Channel::PsRead, key, sim::FaultKind::Failure, 1, 1000}; }

// The unit holds these words in an item, or a key, before it is recognised.
std::function<void(sim::Device&)> HoldsItem(uint8_t item, std::vector<uint16_t> words) {
    return [=](sim::Device& unit) { unit.SetItem(item, words); };
}
std::function<void(sim::Device&)> HoldsKey(uint16_t key, std::vector<uint16_t> words) {
    return [=](sim::Device& unit) { unit.SetPs(key, words); };
}

// The save turned over these bits of one word of an item, or of a key.
std::function<void(Held&)> ItemBits(uint8_t item, size_t word, uint16_t bits) {
    return [=](Held& held) { held.items[item].at(word) ^= bits; };
}
std::function<void(Held&)> KeyBecomes(uint16_t key, std::vector<uint16_t> words) {
    return [=](Held& held) { held.store[key] = words; };
}

constexpr uint16_t kBitsNoGroupCarries = 0xD080;  // bits 7, 12, 14 and 15 of the feature word
constexpr uint8_t kSettings = 0x36;
constexpr uint8_t kShortSettings = 0x03;  // the settings item of the 62-byte units
constexpr uint8_t kBlock = 0x3F;

TEST_F(SaveRoads, NothingUnreadIsWrittenAndNoBitTheUnitHoldsIsCleared) {
    struct Case {
        const char* name;
        sim::UnitOptions unit;
        Road road;
        Change change;
        const wchar_t* row = nullptr;                   // the grid switch of GridSwitch
        std::function<void(sim::Device&)> holds;         // beyond the model's factory settings
        std::optional<sim::Fault> refusedRead;           // every read of one item or key fails
        std::function<void(Held&)> saved;                // what the save changes; none: refused (or not taken)
        std::set<CString> greyed;                        // where given: the grid rows shown greyed
        bool afterAnotherBlock = false;                  // a unit of the model with another block recognised first
        const wchar_t* screenshots = nullptr;            // the page's pictures, where taken
        bool changeNotTaken = false;                     // the page takes no change: leaving asks and writes nothing
    };
    // A 0x4210 whose grid (and the classic rows under it) has settings in
    // B1, B3 and B4: B3 all off (so the music mix greys the overlay and
    // navigation rows where B3 is read), the motion sensor off.
    const std::vector<uint16_t> k4210Words = {0x0005, 0x0000, 0x0000, 0x0001};
    const auto unit4210 = [&](size_t reported) { return At(Unit(0x4210, k4210Words, reported), {1, 1, 0, 0}); };
    const wchar_t* const motion = L"Motion Sensor Sensitivity";
    const wchar_t* const overlay = L"Intercom-velmix Sensitivity";
    const wchar_t* const navigation = L"Navigation App Support";
    const Case cases[] = {
        // Settings-item road: each item beside the settings item unread in turn.
        {"0x5424, VOX-sensitivity item unread", Unit(0x5424), Road::BasicPage, Change::GridSwitch, L"VOX Phone", {},
         ItemReadRefused(0x17)},
        {"0x5424, smart-volume item unread", Unit(0x5424), Road::BasicPage, Change::GridSwitch, L"VOX Phone", {},
         ItemReadRefused(0x09)},
        {"0x5510, camera item unread", Unit(0x5510), Road::BasicPage, Change::GridSwitch, L"VOX Phone", {},
         ItemReadRefused(0x12)},
        {"0x3136, switch item unread", Unit(0x3136), Road::BasicPage, Change::GridSwitch, L"Sidetone", {},
         ItemReadRefused(0x07)},
        {"0x3136, switch word with bit 0 and bits no setting carries", Unit(0x3136), Road::BasicPage,
         Change::GridSwitch, L"Sidetone", HoldsItem(0x07, {0x8111}), std::nullopt, ItemBits(kSettings, 0, 0x0100)},
        // HID request rows 2 and 3: word 1 of item 0x36 as read, the group's bits aside.
        {"row 2, 0x3400: bits 7, 12, 14 and 15 of the feature word", Unit(0x3400, {kBitsNoGroupCarries}),
         Road::BasicPage, Change::GridSwitch, L"VOX Phone", {}, std::nullopt, ItemBits(kSettings, 0, 0x0001)},
        {"row 2, 0x6038: bits 7, 12, 14 and 15 of the feature word", Unit(0x6038, {kBitsNoGroupCarries}),
         Road::BasicPage, Change::GridSwitch, L"VOX Phone", {}, std::nullopt, ItemBits(kSettings, 0, 0x0001)},
        {"row 2, 0x3400, VOX-sensitivity item unread", Unit(0x3400), Road::BasicPage, Change::GridSwitch,
         L"VOX Phone", {}, ItemReadRefused(0x17)},
        {"row 3, 0x6461: bits 7, 12, 14 and 15 of the feature word", At(Unit(0x6461, {kBitsNoGroupCarries}), {2, 1, 0, 0}),
         Road::BasicPage, Change::GridSwitch, L"Duoflow™", HoldsItem(kBlock, {1, 2, 3, 4, 5, 6, 7, 0x0802}),
         std::nullopt, ItemBits(kSettings, 0, 0x8000)},
        {"row 3, 0x6491: block unread after a unit with another block", At(Unit(0x6491), {1, 1, 0, 0}), Road::BasicPage,
         Change::GridSwitch, L"Duoflow™", HoldsItem(kBlock, {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x2803}),
         ItemReadRefused(kBlock), {}, {}, true},
        {"row 6, 0x5632 that reported three words", Unit(0x5632, {}, 3), Road::BasicPage, Change::Nothing},
        // FM radio and speed-dial pages.
        {"FM page, 0x3110 block unread", Unit(0x3110), Road::FmPage, Change::FmPreset2, nullptr, {},
         ItemReadRefused(0x15)},
        {"FM page, 0x3110 block with a region no band has", Unit(0x3110), Road::FmPage, Change::FmPreset2, nullptr,
         HoldsItem(0x15, {0x66E9, 9000, 1, 8750, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9})},
        {"FM page, chip 0x4D15 block key unread", Unit(0x4D15), Road::FmPage, Change::FmPreset2, nullptr, {},
         KeyReadRefused(0x029F)},
        {"speed-dial page, 0x3110 number 1 unread", Unit(0x3110), Road::SpeedDialPage, Change::SpeedDialNumber,
         nullptr, {}, ItemReadRefused(0x5A)},
        {"speed-dial page, chip 0x4D10 at 4.3", At(Unit(0x4D10), {4, 3, 0, 0}), Road::SpeedDialPage,
         Change::SpeedDialNumber, nullptr, {}, std::nullopt, KeyBecomes(0x2280, NumberWords("112"))},
        {"speed-dial page, chip 0x4D10 at 4.3, number 3 unread", At(Unit(0x4D10), {4, 3, 0, 0}),
         Road::SpeedDialPage, Change::SpeedDialNumber, nullptr, {}, KeyReadRefused(0x2282)},
        // Persistent-store road and the restore's write-back: key 0x028E.
        {"chip 0x4D21: bits 7, 11, 12, 14, 15 and word 1 of key 0x028E", Unit(0x4D21), Road::BasicPage,
         Change::ClassicSidetone, nullptr, HoldsKey(0x028E, {0xD8F0, 0x1234}), std::nullopt,
         KeyBecomes(0x028E, {0xD9F0, 0x1234})},
        {"chip 0x4D10 at 3.0, EDR key unread", At(Unit(0x4D10), {3, 0, 0, 0}), Road::BasicPage, Change::ClassicEdr,
         nullptr, {}, KeyReadRefused(0x00EF)},
        {"chip 0x4D21, key 0x028E unread", Unit(0x4D21), Road::BasicPage, Change::ClassicSidetone, nullptr, {},
         KeyReadRefused(0x028E)},
        {"write-back into 0x6120: bits 7, 11, 12, 14, 15 and word 1 of key 0x028E", Unit(0x6120),
         Road::RestoreWriteBack, Change::Nothing, nullptr, HoldsKey(0x028E, {0xD8F0, 0x1234}), std::nullopt,
         KeyBecomes(0x028E, {0xD881, 0x1234})},
        // A unit that reports fewer words than the grid changes.
        {"0x3146 of three words: its B4 rows greyed", Unit(0x3146, {}, 3), Road::BasicPage, Change::GridSwitch,
         L"Voice Prompt", {}, std::nullopt, ItemBits(kSettings, 0, 0x0008),
         {L"Unit Language", L"HD Speaker Accessory", L"Audio Equalizer"}, false, L"page5-three-words"},
        {"0x3146 of four words: only the rule's greying", Unit(0x3146, {}, 4), Road::BasicPage, Change::GridSwitch,
         L"Voice Prompt", {}, std::nullopt, ItemBits(kSettings, 0, 0x0008), {L"Audio Equalizer"}},
        // The classic rows of a unit that reports fewer words take no change
        // in the words beyond them, as its grid rows show greyed.
        {"0x4210 of three words: the classic motion list (B4)", unit4210(3), Road::BasicPage,
         Change::ClassicMotionNext, nullptr, {}, std::nullopt, {}, {motion, overlay, navigation}, false,
         L"page5-4210-three-words", true},
        {"0x4210 of two words: the classic music-mix pair (B3)", unit4210(2), Road::BasicPage,
         Change::ClassicMusicMix, nullptr, {}, std::nullopt, {},
         {L"VOX Phone", L"Sidetone", motion, L"Duoflow™", navigation}, false, nullptr, true},
        {"0x4210 of four words: the classic motion list saved", unit4210(4), Road::BasicPage,
         Change::ClassicMotionNext, nullptr, {}, std::nullopt, ItemBits(kSettings, 3, 0x0003), {overlay, navigation}},
        {"0x4210 of three words: the classic music-mix pair saved", unit4210(3), Road::BasicPage,
         Change::ClassicMusicMix, nullptr, {}, std::nullopt, ItemBits(kSettings, 2, 0x0800)},
        // The 62-byte write of rows 8 and 9 carries B1 to B3 alone.
        {"row 9, 0x6801: the words beyond B3 kept", Unit(0x6801, {0x0000, 0x1111, 0x0002, 0x3333, 0x4444, 0x5555}, 6),
         Road::BasicPage, Change::GridSwitch, L"Voice Prompt", {}, std::nullopt, ItemBits(kShortSettings, 0, 0x0002)},
    };
    int units = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = L"unit" + std::to_wstring(++units);
        if (c.afterAnotherBlock) {
            const std::wstring earlier = name + L"-earlier";
            Recognise(c.unit, earlier, HoldsItem(kBlock, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x1801}), {});
            if (HasFatalFailure()) return;
            main.ShowWelcomePage();
            main.CloseDeviceHandles();
            Remove(earlier);
        }
        Held expected;
        std::vector<CString> shown;
        CSettingsPage& settings = PageOf(c.road);
        if (c.road == Road::RestoreWriteBack) {
            // The archived settings: VOX phone on, every other switch of the mask off.
            CDeviceRecord archived;
            archived.m_nModelCode = c.unit.model;
            archived.m_nVersionMajor = 1;
            archived.m_bVoxPhone = 1;
            sim::AddModelUnit(machine, name, c.unit, L"");
            c.holds(machine.Get(name));
            expected = machine.Get(name).Holds();
            main.m_nTargetModel = c.unit.model;
            main.ShowRecognitionPage(FALSE, &archived, PAGE_FIRMWARE_UPDATE);
            ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }, 5000));
        } else {
            Recognise(c.unit, name, c.holds, c.refusedRead);
            if (HasFatalFailure()) return;
            Open(c.road);
            if (HasFatalFailure()) return;
            if (!c.greyed.empty()) {
                EXPECT_EQ(c.greyed, GreyedRows());
                // A press on a greyed cell changes nothing; CANCEL draws the
                // grid once, so the check cells know their halves.
                ASSERT_TRUE(ui::Click(page.m_hWnd, IDC_DS_CANCEL));
                for (int r = 0; r < grid.GetItemCount(); ++r) {
                    if (!Greyed(r) || !grid.GetCellCtrl(static_cast<WORD>(r), kValueColumn)) continue;
                    const CString mark = Cell(r);
                    PressHalf(r, true);
                    EXPECT_EQ(mark, Cell(r)) << CStringA(grid.GetItemText(r, 1)).str();
                }
                EXPECT_FALSE(settings.IsModified());
                if (c.screenshots) SaveScreenshots(c.screenshots);
            }
            Make(c.change, c.row);
            if (HasFatalFailure()) return;
            EXPECT_EQ(c.change != Change::Nothing && !c.changeNotTaken, settings.IsModified() != FALSE);
            expected = machine.Get(name).Holds();
            ClearExchanges();
            shown = Save(c.change, main.m_nPage);
        }

        if (c.saved) {
            EXPECT_EQ(PAGE_FIRMWARE_UPDATE, main.m_nPage);
            for (const CString& text : shown) EXPECT_EQ(-1, text.Find(L"could not be read")) << text.GetString();
            c.saved(expected);
        } else if (c.changeNotTaken) {
            EXPECT_EQ(std::vector<CString>{}, shown) << "nothing to save";
            EXPECT_EQ(PAGE_FIRMWARE_UPDATE, main.m_nPage);
            EXPECT_EQ(0u, WritesTo(name));
        } else {
            EXPECT_EQ(GetSettingsNotReadText(UI_LANG_ENGLISH).str(), shown.empty() ? L"" : shown.back().str());
            EXPECT_NE(PAGE_FIRMWARE_UPDATE, main.m_nPage) << "the page stays";
            EXPECT_EQ(c.change != Change::Nothing, settings.IsModified() != FALSE) << "with the user's change";
            EXPECT_EQ(0u, WritesTo(name));
        }
        const Held now = machine.Get(name).Holds();
        EXPECT_EQ(expected.items, now.items);
        EXPECT_EQ(expected.store, now.store);

        machine.ClearFaults();
        settings.OnBnClickedCancel();
        main.ShowWelcomePage();
        main.CloseDeviceHandles();
        Remove(name);
    }
}

}  // namespace
