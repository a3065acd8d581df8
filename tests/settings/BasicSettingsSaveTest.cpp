// Saving and leaving the basic settings page as a user does it: a headset
// recognised through NEXT, a change on the page, the save question answered
// on the way to another page, and the page seen again afterwards.
#include <functional>
#include "sim/ModelUnits.h"
#include "tests/settings/WriterFixture.h"

namespace {

class BasicSettingsSave : public WriterTest {
protected:
    HWND Page() const { return main.m_pageDeviceSetting.m_hWnd; }

    // Recognition through NEXT, then DEVICE SETTING.
    void RecogniseAndOpenSettings(int model) {
        main.m_nTargetModel = model;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE; }, 3000));
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
        ASSERT_TRUE(OnPage(PAGE_DEVICE_SETTING));
    }
    // Leaves for the firmware update page, answering the save question.
    void LeaveAnswering(int answer) {
        CString question;
        ui::AnswerNextMessageBox(answer, &question);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_FIRMWARE_UPDATE));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }, 5000));
        EXPECT_NE(-1, question.Find(L"save")) << question.GetString();
    }

    // A unit of the model as the machine would hold it, named "unitN".
    sim::Device& AddUnit(uint16_t model, std::array<uint8_t, 4> version) {
        sim::UnitOptions options;
        options.model = model;
        options.version = version;
        const std::wstring name = NewName(L"unit");
        sim::AddModelUnit(machine, name, options, L"");
        return machine.Get(name);
    }
    // The write requests (command 0x04) the unit received from the writer,
    // each cut to the length of the one expected at its place.
    std::vector<Bytes> WriteRequests(const std::wstring& unit, const std::vector<Bytes>& expected) {
        std::vector<Bytes> writes;
        for (const Bytes& request : HidRequests(unit)) {
            if (request[1] != 0x04) continue;
            const size_t length = writes.size() < expected.size() ? expected[writes.size()].size() : request.size();
            writes.push_back(Head(request, std::min(length, request.size())));
        }
        return writes;
    }
};

TEST_F(BasicSettingsSave, YesWritesTheChangedKeyAndTheDeviceComesBackWithIt) {
    AddHeadset(0x4D10, 4, 2);
    RecogniseAndOpenSettings(0x4D10);
    ASSERT_TRUE(ui::IsChecked(Page(), IDC_DS_VOX_PHONE_ENABLE) || ui::IsChecked(Page(), IDC_DS_VOX_PHONE_DISABLE));
    const bool wasOn = ui::IsChecked(Page(), IDC_DS_VOX_PHONE_ENABLE);
    const WORD maskBefore = main.m_deviceRecord.GetFeatureMask();
    ASSERT_TRUE(ui::Click(Page(), wasOn ? IDC_DS_VOX_PHONE_DISABLE : IDC_DS_VOX_PHONE_ENABLE));
    const WORD maskAfter = main.m_pageDeviceSetting.m_editRecord.GetFeatureMask();
    ASSERT_NE(maskBefore, maskAfter);
    ASSERT_TRUE(ui::IsEnabled(Main(), IDC_BTN_ACTION));

    ClearExchanges();
    LeaveAnswering(IDOK);
    EXPECT_EQ((std::vector<PsWrite>{{0x028E, {LOBYTE(maskAfter), HIBYTE(maskAfter), 0, 0}}}), PsWrites(L"headset1"));

    // Recognised again from the device: the page shows what was saved.
    EXPECT_EQ(!wasOn, main.m_deviceRecord.m_bVoxPhone != 0);
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
    ASSERT_TRUE(OnPage(PAGE_DEVICE_SETTING));
    EXPECT_EQ(!wasOn, ui::IsChecked(Page(), IDC_DS_VOX_PHONE_ENABLE));
    EXPECT_EQ(wasOn, ui::IsChecked(Page(), IDC_DS_VOX_PHONE_DISABLE));
    EXPECT_FALSE(main.m_pageDeviceSetting.IsModified());
}

TEST_F(BasicSettingsSave, NoDiscardsAndWritesNothing) {
    AddHeadset(0x4D10, 4, 2);
    RecogniseAndOpenSettings(0x4D10);
    const bool wasOn = ui::IsChecked(Page(), IDC_DS_EDR_ENABLE);
    ASSERT_TRUE(ui::Click(Page(), wasOn ? IDC_DS_EDR_DISABLE : IDC_DS_EDR_ENABLE));
    ClearExchanges();
    LeaveAnswering(IDCANCEL);
    EXPECT_TRUE(PsWrites(L"headset1").empty());
    EXPECT_FALSE(main.m_pageDeviceSetting.IsModified());
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
    ASSERT_TRUE(OnPage(PAGE_DEVICE_SETTING));
    EXPECT_EQ(wasOn, ui::IsChecked(Page(), IDC_DS_EDR_ENABLE));
}

// Every classic switch a chip headset shows, saved through the page, shows
// its new state once the headset is recognised again: the writer keeps the
// switches in the feature mask (or, before 4.0, VOX in keys of their own),
// and a bit recognition did not read back would be lost at the next save.
TEST_F(BasicSettingsSave, EverySavedChipSwitchComesBackAtRecognition) {
    const std::pair<int, int> kPairs[] = {
        {IDC_DS_VOX_PHONE_ENABLE, IDC_DS_VOX_PHONE_DISABLE}, {IDC_DS_VOX_INTERCOM_ENABLE, IDC_DS_VOX_INTERCOM_DISABLE},
        {IDC_DS_EDR_ENABLE, IDC_DS_EDR_DISABLE},             {IDC_DS_PLC_ENABLE, IDC_DS_PLC_DISABLE},
        {IDC_DS_HQ_A2DP_ENABLE, IDC_DS_HQ_A2DP_DISABLE},     {IDC_DS_MIC_BOOST_ENABLE, IDC_DS_MIC_BOOST_DISABLE},
        {IDC_DS_SIDETONE_ENABLE, IDC_DS_SIDETONE_DISABLE},   {IDC_DS_QUIETRA_ENABLE, IDC_DS_QUIETRA_DISABLE},
        {IDC_DS_AGC_ENABLE, IDC_DS_AGC_DISABLE}};
    struct Case {
        const char* name;
        int model, major, minor;
        size_t switches;  // how many of the pairs the page shows
    } cases[] = {
        {"0x4D20 3.9, VOX in keys of their own", 0x4D20, 3, 9, 3},
        {"0x4D10 4.1, mask from 4.0", 0x4D10, 4, 1, 6},
        {"0x4D10 5.0", 0x4D10, 5, 0, 6},
        {"0x2020 1.1", 0x2020, 1, 1, 6},
        {"0x4120", 0x4120, 1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring name = AddHeadset(c.model, c.major, c.minor).Name();
        RecogniseAndOpenSettings(c.model);
        size_t switches = 0;
        for (const auto& [enable, disable] : kPairs) {
            if (!ui::IsVisible(Page(), enable)) continue;
            ++switches;
            SCOPED_TRACE(enable);
            const bool wasOn = ui::IsChecked(Page(), enable);
            ASSERT_TRUE(ui::Click(Page(), wasOn ? disable : enable));
            LeaveAnswering(IDOK);
            ASSERT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
            ASSERT_TRUE(OnPage(PAGE_DEVICE_SETTING));
            EXPECT_EQ(!wasOn, ui::IsChecked(Page(), enable));
            EXPECT_EQ(wasOn, ui::IsChecked(Page(), disable));
        }
        EXPECT_EQ(c.switches, switches);
        main.ShowWelcomePage();
        Remove(name);
    }
}

// What a user does on the page before saving.
using PageAction = std::function<void(HWND page)>;

void ClickDefault(HWND page) { ASSERT_TRUE(ui::Click(page, IDC_DS_DEFAULT)); }

// Flips a classic Enable/Disable pair.
PageAction Flip(int enableId, int disableId) {
    return [=](HWND page) { ASSERT_TRUE(ui::Click(page, ui::IsChecked(page, enableId) ? disableId : enableId)); };
}

// Bits of item 0x36 set (`set`) and cleared (`cleared`) on the unit, so that
// DEFAULT has something to put back.
std::function<void(sim::Device&)> SettingsAwayFromDefaults(int word, WORD set, WORD cleared) {
    return [=](sim::Device& unit) {
        std::vector<uint16_t> words = *unit.Item(0x36);
        words[word] = static_cast<uint16_t>((words[word] | set) & ~cleared);
        unit.SetItem(0x36, words);
    };
}

TEST_F(BasicSettingsSave, SavedSettingsReachTheDeviceAndComeBackOnTheRecognisedPage) {
    struct Case {
        const char* name;
        uint16_t model;
        std::array<uint8_t, 4> version;
        std::function<void(sim::Device&)> before;  // the unit's state before recognition
        PageAction change;
        int answer;                   // IDOK saves, IDCANCEL discards
        std::vector<PsWrite> keys;    // persistent-store writes
        std::vector<Bytes> requests;  // HID write requests, as far as given
        std::function<void(HWND page, const CDeviceRecord& device)> after;
    } cases[] = {
        {"classic headset, EDR off",
         0x4D10, {4, 1, 0, 0}, nullptr, Flip(IDC_DS_EDR_ENABLE, IDC_DS_EDR_DISABLE), IDOK,
         {{0x00EF, {0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83}}, {0x028E, {0x74, 0x00, 0x00, 0x00}}}, {},
         [](HWND page, const CDeviceRecord&) { EXPECT_TRUE(ui::IsChecked(page, IDC_DS_EDR_DISABLE)); }},
        {"0x5210 gain and timeout",
         0x5210, {1, 0, 0, 0}, nullptr,
         [](HWND page) {
             ASSERT_TRUE(ui::Click(page, IDC_DS_RADIO_GAIN_HIGH));
             ASSERT_TRUE(ui::Type(page, IDC_DS_TIMEOUT_EDIT, L"60"));
         },
         IDOK, {{0x02AC, {0x11, 0x00}}, {0x02AA, {0x60, 0xEA}}}, {},
         [](HWND page, const CDeviceRecord&) {
             EXPECT_TRUE(ui::IsChecked(page, IDC_DS_RADIO_GAIN_HIGH));
             EXPECT_EQ(L"60", ui::Text(page, IDC_DS_TIMEOUT_EDIT));
         }},
        {"0x4D76 setting words after DEFAULT",
         0x4D76, {1, 0, 0, 0}, SettingsAwayFromDefaults(0, 0x0100, 0x0001), ClickDefault, IDOK, {},
         {{0x01, 0x04, 0x36, 0x02, 0x00, 0x21, 0x00, 0x00}},
         [](HWND, const CDeviceRecord& device) {
             EXPECT_EQ(0x0001u, device.m_basicSetting[0] & 0x0101);
         }},
        {"0x3052 after DEFAULT",
         0x3052, {1, 0, 0, 0}, SettingsAwayFromDefaults(1, 0x0200, 0), ClickDefault, IDOK, {},
         {{0x01, 0x04, 0x36, 0x02, 0x38, 0x01, 0x06, 0x00}, {0x01, 0x04, 0x17, 0x01, 0x00, 0x00}},
         [](HWND, const CDeviceRecord& device) { EXPECT_EQ(3, device.GetVoxSensitivityB2Bits9To11()); }},
        {"0x3052 discarded",
         0x3052, {1, 0, 0, 0}, SettingsAwayFromDefaults(1, 0x0200, 0), ClickDefault, IDCANCEL, {}, {},
         [](HWND, const CDeviceRecord& device) { EXPECT_EQ(1, device.GetVoxSensitivityB2Bits9To11()); }},
        {"0x3110 through the vendor device",
         0x3110, {1, 0, 0, 0}, SettingsAwayFromDefaults(0, 0x8000, 0), ClickDefault, IDOK, {},
         // The whole settings item of five words, B4 and B5 included.
         {{0x01, 0x04, 0x36, 0x05, 0x1C, 0x21, 0x05, 0x83, 0x00, 0x00}},
         [](HWND, const CDeviceRecord& device) { EXPECT_EQ(0u, device.m_basicSetting[0] & 0x8000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(c.model, c.version);
        const std::wstring name = unit.Name();
        if (c.before) c.before(unit);
        RecogniseAndOpenSettings(c.model);
        c.change(Page());
        ASSERT_TRUE(main.m_pageDeviceSetting.IsModified());

        ClearExchanges();
        LeaveAnswering(c.answer);
        EXPECT_EQ(c.keys, PsWrites(name));
        EXPECT_EQ(c.requests, WriteRequests(name, c.requests));

        // Recognised again from the device: the page shows what it holds.
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
        ASSERT_TRUE(OnPage(PAGE_DEVICE_SETTING));
        EXPECT_FALSE(main.m_pageDeviceSetting.IsModified());
        c.after(Page(), main.m_deviceRecord);
        Remove(name);
    }
}

// HD Voice, bit 13 of a chip headset's feature mask, has no switch on its
// page: each save of another switch keeps it, and so does the recognition
// between two saves.
TEST_F(BasicSettingsSave, HdVoiceBitOfTheFeatureMaskSurvivesSavesAndRecognition) {
    sim::Device& headset = AddHeadset(0x4D10, 4, 2);
    headset.SetPs(0x028E, {0x2070, 0x0000});  // HD Voice on, VOX Phone off
    RecogniseAndOpenSettings(0x4D10);
    const Bytes voxPhoneOn = {0x71, 0x20, 0x00, 0x00}, voxPhoneOff = {0x70, 0x20, 0x00, 0x00};
    for (const Bytes& saved : {voxPhoneOn, voxPhoneOff}) {
        SCOPED_TRACE(saved[0]);
        Flip(IDC_DS_VOX_PHONE_ENABLE, IDC_DS_VOX_PHONE_DISABLE)(Page());
        ClearExchanges();
        LeaveAnswering(IDOK);
        EXPECT_EQ((std::vector<PsWrite>{{0x028E, saved}}), PsWrites(headset.Name()));
        EXPECT_EQ((std::vector<uint16_t>{static_cast<uint16_t>(saved[0] | saved[1] << 8), 0x0000}),
                  headset.Ps(0x028E).value());
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_DEVICE_SETTING));
        ASSERT_TRUE(OnPage(PAGE_DEVICE_SETTING));
        EXPECT_EQ(saved[0] & 0x01, ui::IsChecked(Page(), IDC_DS_VOX_PHONE_ENABLE) ? 1 : 0);
    }
}

// What happens to the unit once it has been recognised.
using AfterRecognition = std::function<void(sim::Simulator&, sim::Device&)>;

AfterRecognition Inject(sim::Channel channel, unsigned code, sim::FaultKind kind, unsigned occurrence = 1,
                        unsigned count = 1) {
    return [=](sim::Simulator& machine, sim::Device& unit) {
        machine.Inject({unit.Name(), channel, code, kind, occurrence, count});
    };
}

TEST_F(BasicSettingsSave, AFaultOnTheWayEndsInTheMismatchBoxAndTheDeviceKeepsItsSettings) {
    using sim::Channel;
    using sim::FaultKind;
    const PsWrite edrOn = {0x00EF, {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83}};
    struct Case {
        const char* name;
        uint16_t model;
        AfterRecognition before;  // before recognition
        PageAction change;
        AfterRecognition fault;
        bool saves;
        std::vector<PsWrite> keys;
        uint8_t keptItem;  // an item the unit must still hold as before; 0 none
        std::vector<uint16_t> settings = {};  // the first words of item 0x36 after the save
    } cases[] = {
        {"refused key write", 0x5210, nullptr, [](HWND page) { ASSERT_TRUE(ui::Click(page, IDC_DS_RADIO_GAIN_HIGH)); },
         Inject(Channel::PsWrite, 0x02AC, FaultKind::Failure), false, {}, 0},
        {"HID silence", 0x4D76, nullptr, ClickDefault, Inject(Channel::HidCommand, 0x04, FaultKind::Silence), false,
         {}, 0x36},
        {"disconnect in the middle of the write", 0x3052, nullptr, ClickDefault,
         Inject(Channel::HidCommand, 0x04, FaultKind::Disconnect, 2), false, {}, 0x17},
        {"busy replies are waited out", 0x4D76, nullptr, ClickDefault,
         Inject(Channel::HidCommand, 0x04, FaultKind::Busy, 1, 3), true, {}, 0, {0x0021, 0x0200}},
        {"another product code on the channel", 0x4D10, nullptr, Flip(IDC_DS_EDR_ENABLE, IDC_DS_EDR_DISABLE),
         [](sim::Simulator&, sim::Device& unit) { unit.SetPs(0x02A3, {0x4D20}); }, false, {}, 0},
        {"no version key: recognised and saved as 1.0", 0x4D10, Inject(Channel::PsRead, 0x02A4, FaultKind::Failure, 1, 100),
         Flip(IDC_DS_EDR_ENABLE, IDC_DS_EDR_DISABLE), nullptr, true, {edrOn}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Device& unit = AddUnit(c.model, {4, 1, 0, 0});
        const std::wstring name = unit.Name();
        // The HID units hold other words than DEFAULT gives, so DEFAULT changes something.
        if (c.model != 0x4D10 && c.model != 0x5210) SettingsAwayFromDefaults(1, 0x0200, 0x0001)(unit);
        if (c.before) c.before(machine, unit);
        RecogniseAndOpenSettings(c.model);
        const std::optional<std::vector<uint16_t>> kept = c.keptItem ? unit.Item(c.keptItem) : std::nullopt;
        if (c.fault) c.fault(machine, unit);
        c.change(Page());
        ASSERT_TRUE(main.m_pageDeviceSetting.IsModified());

        ClearExchanges();
        CString shown;
        if (!c.saves) ui::AnswerNextMessageBox(IDOK, &shown);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_ACTION));
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy && main.m_nPage == (c.saves ? 5 : 1); }, 5000));
        EXPECT_EQ(c.keys, PsWrites(name));
        if (c.saves) {
            EXPECT_FALSE(main.m_pageDeviceSetting.IsModified());
        } else {
            EXPECT_EQ(L"Recognized device is not connected or is not the same as the connected device.\n"
                      L"Select appropriate device.\n",
                      shown);
        }
        if (kept) {
            EXPECT_EQ(kept, unit.Item(c.keptItem));
        }
        if (!c.settings.empty()) {
            const std::vector<uint16_t> held = unit.Item(0x36).value_or(std::vector<uint16_t>{});
            EXPECT_EQ(c.settings, std::vector<uint16_t>(held.begin(), held.begin() + std::min(held.size(), c.settings.size())));
        }
        machine.ClearFaults();
        Remove(name);
    }
}

}  // namespace
