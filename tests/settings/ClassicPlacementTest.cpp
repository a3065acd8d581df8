// Where the basic settings page puts its classic rows, model by model: every
// control of a placed row sits in its band of the page, the page cut into
// `rows` equal bands (eight when fewer) between margins top and bottom.
#include <map>
#include <vector>
#include "settings/rows/ClassicRows.h"
#include "tests/support/MainWindowFixture.h"

namespace {

// The rows the page moves, each with every control it moves together.
enum Row { Buttons, More, VoxPhone, VoxIntercom, Edr, EdrNote, Plc, HqA2dp, MicBoost, SideTone, Quietra, Agc,
           AudioBoost, Motion, Duoflow, Overlay, Navigation, RestartNote };

// Maps each row to every control id it moves, and the test reads this map twice per case: to give
// placed controls their band, and to record every control's top for the next case. A row used in a
// case but absent here makes `at` throw.
const std::map<Row, std::vector<int>> kRowControls = {
    {Buttons, {IDC_DS_DEFAULT, IDC_DS_CANCEL}},
    {More, {IDC_DS_MORE_SETTINGS}},
    {VoxPhone, {IDC_DS_VOX_PHONE_LABEL, IDC_DS_VOX_PHONE_ENABLE, IDC_DS_VOX_PHONE_DISABLE}},
    {VoxIntercom, {IDC_DS_VOX_INTERCOM_LABEL, IDC_DS_VOX_INTERCOM_ENABLE, IDC_DS_VOX_INTERCOM_DISABLE}},
    {Edr, {IDC_DS_EDR_LABEL, IDC_DS_EDR_ENABLE, IDC_DS_EDR_DISABLE, IDC_DS_EDR_HELP}},
    {EdrNote, {IDC_DS_EDR_NOTE}},
    {Plc, {IDC_DS_PLC_LABEL, IDC_DS_PLC_ENABLE, IDC_DS_PLC_DISABLE, IDC_DS_PLC_HELP}},
    {HqA2dp, {IDC_DS_HQ_A2DP_LABEL, IDC_DS_HQ_A2DP_ENABLE, IDC_DS_HQ_A2DP_DISABLE, IDC_DS_HQ_A2DP_HELP}},
    {MicBoost, {IDC_DS_MIC_BOOST_LABEL, IDC_DS_MIC_BOOST_ENABLE, IDC_DS_MIC_BOOST_DISABLE, IDC_DS_MIC_BOOST_HELP}},
    {SideTone, {IDC_DS_SIDETONE_LABEL, IDC_DS_SIDETONE_ENABLE, IDC_DS_SIDETONE_DISABLE, IDC_DS_SIDETONE_HELP}},
    {Quietra, {IDC_DS_QUIETRA_LABEL, IDC_DS_QUIETRA_ENABLE, IDC_DS_QUIETRA_DISABLE, IDC_DS_QUIETRA_HELP}},
    {Agc, {IDC_DS_AGC_LABEL, IDC_DS_AGC_ENABLE, IDC_DS_AGC_DISABLE, IDC_DS_AGC_HELP}},
    {AudioBoost, {IDC_DS_AUDIO_BOOST_LABEL, IDC_DS_AUDIO_BOOST_ENABLE, IDC_DS_AUDIO_BOOST_DISABLE,
                  IDC_DS_AUDIO_BOOST_HELP}},
    {Motion, {IDC_DS_MOTION_LABEL, IDC_DS_MOTION_LIST, IDC_DS_MOTION_HELP}},
    {Duoflow, {IDC_DS_DUOFLOW_LABEL, IDC_DS_DUOFLOW_ENABLE, IDC_DS_DUOFLOW_DISABLE, IDC_DS_DUOFLOW_HELP}},
    {Overlay, {IDC_DS_OVERLAY_LABEL, IDC_DS_OVERLAY_LIST, IDC_DS_OVERLAY_HELP}},
    {Navigation, {IDC_DS_NAVIGATION_LABEL, IDC_DS_NAVIGATION_ENABLE, IDC_DS_NAVIGATION_DISABLE,
                  IDC_DS_NAVIGATION_HELP}},
    {RestartNote, {IDC_DS_RESTART_NOTE, IDC_DS_NOTE_DETAILS}},
};

// One expected placement: a row and the band its controls must start in. The band can be
// fractional, such as 5.5, and is passed unchanged to RowTop.
struct Placed {
    Row row;
    float band;
};

// One recognised model and firmware version, with the band count and margin the page is expected
// to use for it.
struct Case {
    const char* what;
    int model, major, minor;
    // Passed to RowTop as the number of bands; it may be fractional, as in 9.5 for 0x4D10 at 4.1.
    float rows;
    int margin;
    std::vector<Placed> placed;  // a row placed twice ends in its last band
    std::vector<Row> kept;       // rows left where the model before put them
};

// In this order: a kept row is compared with where the case before left it.
const Case kCases[] = {
    {"0x4D10 at 4.1", 0x4D10, 4, 1, 9.5f, 2,
     {{Buttons, 0}, {VoxPhone, 1}, {VoxIntercom, 2}, {Edr, 3}, {EdrNote, 4}, {Plc, 5.5f}, {HqA2dp, 6.5f},
      {MicBoost, 7.5f}, {RestartNote, 8.5f}}},
    {"0x4D10 at 3.9", 0x4D10, 3, 9, 6.5f, 5,
     {{Buttons, 0}, {VoxPhone, 1}, {VoxIntercom, 2}, {Edr, 3}, {EdrNote, 4}, {RestartNote, 7}}},
    {"0x4D20 at 4.1", 0x4D20, 4, 1, 8.5f, 2,
     {{Buttons, 0}, {VoxPhone, 1}, {VoxIntercom, 2}, {Edr, 3}, {EdrNote, 4}, {Plc, 5.5f}, {HqA2dp, 6.5f},
      {RestartNote, 7.5f}}},
    {"0x4D05 at 1.1", 0x4D05, 1, 1, 6.5f, 5,
     {{Buttons, 0}, {VoxPhone, 1}, {Edr, 2}, {EdrNote, 3}, {Plc, 4.5f}, {RestartNote, 7}}},
    {"0x5020 at 4.2", 0x5020, 4, 2, 7, 5,
     {{Buttons, 0}, {VoxPhone, 1}, {VoxIntercom, 2}, {Edr, 3}, {HqA2dp, 4}, {RestartNote, 7}}},
    {"0x4D21", 0x4D21, 1, 0, 7, 5, {{Buttons, 0}, {SideTone, 1}, {RestartNote, 6}}},
    {"0x4120", 0x4120, 1, 0, 7, 5,
     {{Buttons, 0}, {Edr, 1}, {HqA2dp, 2}, {SideTone, 3}, {Quietra, 4}, {Agc, 5}, {RestartNote, 7}}},
    {"0x2020 at 1.1", 0x2020, 1, 1, 7, 5,
     {{Buttons, 0}, {VoxPhone, 1}, {VoxIntercom, 2}, {Edr, 3}, {HqA2dp, 4}, {SideTone, 5}, {Quietra, 6},
      {RestartNote, 7}}},
    {"0x4D76: seven rows make eight bands", 0x4D76, 1, 0, 7, 2,
     {{Buttons, 0}, {VoxPhone, 1}, {VoxIntercom, 2}, {Edr, 3}, {HqA2dp, 4}, {SideTone, 5}, {RestartNote, 7}}},
    {"0x5210: four rows make eight bands", 0x5210, 1, 0, 4, 5, {{Buttons, 0}, {RestartNote, 7}}},
    {"0x6110", 0x6110, 1, 0, 7, 5,
     {{Buttons, 0}, {Edr, 1}, {HqA2dp, 2}, {SideTone, 3}, {Quietra, 4}, {RestartNote, 5}}},
    {"0x6430 keeps the restart note", 0x6430, 1, 0, 6, 2, {{Buttons, 0}, {VoxPhone, 1}}, {RestartNote}},
    {"0x6420 keeps the restart note", 0x6420, 1, 0, 6, 2, {{Buttons, 0}, {VoxPhone, 1}, {Edr, 2}}, {RestartNote}},
    {"0x4210 at 1.2: MORE SETTINGS placed twice", 0x4210, 1, 2, 7, 5,
     {{More, 0}, {Buttons, 0}, {VoxPhone, 1}, {SideTone, 2}, {Motion, 3}, {Duoflow, 4}, {Overlay, 5},
      {Navigation, 6}, {More, 7}}},
    {"0x4210 at 1.0", 0x4210, 1, 0, 4, 5,
     {{Buttons, 0}, {VoxPhone, 1}, {SideTone, 2}, {Duoflow, 3}, {Overlay, 4}}, {More}},
    {"0x5424", 0x5424, 1, 0, 7, 5,
     {{Buttons, 0}, {AudioBoost, 1}, {VoxPhone, 2}, {VoxIntercom, 3}, {HqA2dp, 4}, {SideTone, 5}, {Quietra, 6},
      {More, 7}}},
    {"0x3110", 0x3110, 3, 4, 7, 5, {{Buttons, 0}}},
    {"0x3052", 0x3052, 1, 0, 6, 2, {{Buttons, 0}}},
};

class ClassicPlacement : public MainWindowFixture {
protected:
    HWND Page() const { return main.m_pageDeviceSetting.m_hWnd; }
    // Screen rectangle of control `id` on the page. The rectangle starts zeroed, so a control that
    // cannot be found reads as top 0 rather than as leftover memory.
    RECT WindowOf(int id) const {
        RECT rect = {};
        ::GetWindowRect(ui::Control(Page(), id), &rect);
        return rect;
    }
};

TEST_F(ClassicPlacement, EveryPlacedControlSitsInItsBand) {
    // Empty for the first case, so a first case that listed `kept` rows would make `before.at`
    // throw.
    std::map<int, LONG> before;  // each control's top on the page after the case before
    // Order matters. 0x6420 keeps RestartNote where 0x6430 left it, and 0x6430 kept it where
    // 0x6110 placed it in band 5, so all three cases check the same position.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Recognise(c.model, c.major, c.minor);
        main.GoToPage(PAGE_DEVICE_SETTING);
        ASSERT_EQ(PAGE_DEVICE_SETTING, main.m_nPage);
        // Every top is compared relative to the page's top, so where the window sits on screen
        // does not matter.
        RECT area = {};
        ::GetWindowRect(Page(), &area);
        // Keyed by control id, so a later placement of the same row overwrites an earlier one. In
        // the 0x4210 at 1.2 case, More is set to band 0 and then 7, and only band 7 is checked.
        std::map<int, float> bands;
        for (const Placed& placed : c.placed)
            for (int id : kRowControls.at(placed.row)) bands[id] = placed.band;
        for (const auto& [id, band] : bands) {
            SCOPED_TRACE(testing::Message() << "control " << id << " in band " << band);
            const RECT w = WindowOf(id);
            // The control's own height goes into RowTop, so controls of different heights in one
            // row can have different expected tops.
            const int expected = RowTop(area.top, area.bottom - area.top, c.rows, c.margin, band, w.bottom - w.top);
            EXPECT_EQ(expected - area.top, w.top - area.top);
        }
        for (Row row : c.kept)
            for (int id : kRowControls.at(row)) EXPECT_EQ(before.at(id), WindowOf(id).top - area.top) << id;
        // Records every row's controls, not only the placed ones, so the next case can list any
        // row as kept.
        for (const auto& [row, ids] : kRowControls)
            for (int id : ids) before[id] = WindowOf(id).top - area.top;
        // Returns to the welcome page before the next case recognises another model and enters the
        // settings page again.
        main.ShowWelcomePage();
    }
}

}  // namespace
