// The settings grid on the page, as a user meets it: presses that must
// change nothing on every grid of the catalogue, and every check row pressed
// to its other mark on a simulated unit of each storage family, saved with
// YES on the way off the page and read back by the silent recognition.
#include <algorithm>
#include <chrono>
#include <iterator>
#include <cstdio>
#include <map>
#include "grid/CellCheckBox.h"
#include "tests/gridsweep/RecordFields.h"
#include "tests/gridsweep/SweptGrids.h"
#include "tests/settings/SettingsPageFixture.h"

namespace {

using namespace gridsweep;

constexpr int kName = 1, kValue = 2;

class GridRoundTrip : public SettingsPageTest {
protected:
    // Drawn once, as CANCEL leaves it: the check cells know their halves.
    void OpenSettings() override {
        SettingsPageTest::OpenSettings();
        ASSERT_TRUE(ui::Click(page.m_hWnd, IDC_DS_CANCEL));
    }
    // Leaving for FIRMWARE UPDATE, YES to the save question, the silent
    // recognition, and DEVICE SETTING again.
    void SaveWithYesAndReturn() {
        CString question;
        ui::AnswerNextMessageBox(IDOK, &question);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_FIRMWARE_UPDATE));
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; }, 5000));
        EXPECT_NE(-1, question.Find(L"save")) << question.GetString();
        OpenSettings();
    }

    bool IsCheck(int row) { return dynamic_cast<CCellCheckBox*>(grid.GetCellCtrl(static_cast<WORD>(row), kValue)); }
    // The unmarked option of a check cell (Enable left, Disable right); the
    // name column first, so that no two presses land on one point.
    void PressOtherMark(int row) {
        ui::ClickAt(CellPoint(row, kName, 0.5));
        grid.UpdateWindow();
        const bool disableShown = grid.GetItemText(row, kValue) == L"1";
        ui::ClickAt(CellPoint(row, kValue, disableShown ? 0.25 : 0.75));
    }
    // Each row's value cell as shown, "~" before a greyed one.
    std::vector<std::wstring> Shown() {
        std::vector<std::wstring> cells;
        for (int row = 0; row < grid.GetItemCount(); ++row)
            cells.push_back((Greyed(row) ? L"~" : L"") + std::wstring(grid.GetItemText(row, kValue).GetString()));
        return cells;
    }
    settings::GridContext Context() {
        return {main.m_nTargetModel, main.m_deviceRecord, page.m_editRecord, main.m_nHidCapA, main.m_nHidCapB,
                main.m_nHidCapC, main.m_nHidHardwareVariant, main.m_nLanguage};
    }
    // What a fresh build of the edit record shows, in Shown's form.
    std::vector<std::wstring> FreshBuild() {
        std::vector<std::wstring> cells;
        for (const auto& row : settings::ResolveGridRows(Context())) {
            std::wstring cell = row.kind == settings::GridCellKind::Check ? std::wstring(row.cellText.GetString()) : L"";
            cells.push_back((row.hasGreying && row.disabled ? L"~" : L"") + cell);
        }
        return cells;
    }
    std::vector<std::wstring> ChecksOf(const std::vector<std::wstring>& cells) {
        std::vector<std::wstring> checks;
        for (size_t row = 0; row < cells.size(); ++row)
            checks.push_back(IsCheck(static_cast<int>(row)) ? cells[row] : L"list");
        return checks;
    }
    // The bits and fields the grid's check rows keep their settings in.
    std::vector<std::string> GridFields() {
        const settings::GridRowList list = settings::ChooseGridRows(Context());
        std::vector<std::string> fields;
        for (int r = 0; r < list.count; ++r)
            if (list.rows[r].kind == settings::GridCellKind::Check)
                for (const std::string& field : FieldsOf(StoredBy(list.rows[r]))) fields.push_back(field);
        std::sort(fields.begin(), fields.end());
        return fields;
    }
    // Those of them that differ between the records.
    std::vector<std::string> GridFieldsChanged(const CDeviceRecord& a, const CDeviceRecord& b) {
        const std::vector<std::string> grid = GridFields(), changed = ChangedFields(a, b);
        std::vector<std::string> both;
        std::set_intersection(grid.begin(), grid.end(), changed.begin(), changed.end(), std::back_inserter(both));
        return both;
    }
    // Every check row not greyed at its turn pressed to its other mark; the
    // rows pressed.
    int PressEveryCheckRow() {
        int pressed = 0;
        for (int row = 0; row < grid.GetItemCount(); ++row) {
            if (!IsCheck(row) || Greyed(row)) continue;
            const CString before = grid.GetItemText(row, kValue);
            PressOtherMark(row);
            EXPECT_NE(before, grid.GetItemText(row, kValue)) << "row " << row;
            EXPECT_TRUE(page.IsModified()) << "row " << row;
            ++pressed;
        }
        return pressed;
    }
};

// Of each model, the grid with the most rows.
std::vector<const SweptGrid*> LargestGridPerModel()
{
    std::map<int, const SweptGrid*> largest;
    for (const SweptGrid& grid : DistinctGrids()) {
        const SweptGrid*& kept = largest[grid.device.model];
        if (!kept || grid.rows.size() > kept->rows.size()) kept = &grid;
    }
    std::vector<const SweptGrid*> grids;
    for (const auto& [model, grid] : largest) grids.push_back(grid);
    return grids;
}

// Presses that must change nothing, on a grid of every model: each list
// cell's value press, each greyed cell, the name column, and places outside
// the rows.
TEST_F(GridRoundTrip, ListCellsGreyedCellsAndMissesChangeNothingOnEveryModel) {
    Recognise(0x3110, 3, 4);
    main.GoToPage(PAGE_DEVICE_SETTING);
    ASSERT_EQ(PAGE_DEVICE_SETTING, main.m_nPage);
    size_t presses = 0;
    const std::vector<const SweptGrid*> grids = LargestGridPerModel();
    for (const SweptGrid* largest : grids) {
        const SweptGrid& swept = *largest;
        const GridDevice& d = swept.device;
        SCOPED_TRACE(TraceOf(d, 0));
        main.m_nTargetModel = d.model;
        main.m_deviceRecord = DeviceRecordOf(d);
        main.m_nHidCapA = d.capA, main.m_nHidCapB = d.capB, main.m_nHidCapC = d.capC;
        main.m_nHidHardwareVariant = d.hardwareVariant;
        page.m_editRecord = FactoryRecordOf(d);
        const CDeviceRecord before = page.m_editRecord;
        page.BuildSettingsGrid();
        ASSERT_EQ(swept.list.count, grid.GetItemCount());
        std::vector<std::pair<int, int>> places = {{-1, kValue}, {swept.list.count, kValue}, {0, kName}};
        for (int row = 0; row < swept.list.count; ++row)
            if (!IsCheck(row) || Greyed(row)) places.push_back({row, kValue});
        const std::vector<std::wstring> shown = Shown();
        for (const auto& [row, column] : places) {
            page.OnGridPress(row, column);
            EXPECT_TRUE(ChangedFields(before, page.m_editRecord).empty()) << "row " << row << " column " << column;
            ++presses;
        }
        EXPECT_EQ(shown, Shown());
    }
    printf("[ frame    ] %zu presses on the grids of %zu models changed nothing\n", presses, grids.size());
}

// One unit per storage family and per ruled exception: every check row
// pressed to its other mark, YES on the way off the page, the silent
// recognition, and the page shows what was pressed; then every row back.
TEST_F(GridRoundTrip, EveryCheckRowPressedSavedAndReadBackPerStorageFamily) {
    const auto start = std::chrono::steady_clock::now();
    struct Case {
        const char* family;
        sim::UnitOptions unit;
    };
    auto unit = [](uint16_t model, std::array<uint8_t, 4> version, std::array<uint8_t, 3> caps = {3, 5, 0},
                   uint8_t hardwareVariant = 0) {
        sim::UnitOptions options;
        options.model = model;
        options.version = version;
        options.capabilities = caps;
        options.hardwareVariant = hardwareVariant;
        return options;
    };
    const Case cases[] = {
        {"B3 setters", unit(0x4210, {2, 2, 0, 0}, {3, 6, 0})},
        {"B1 bits with B4 below 1.1", unit(0x3146, {1, 0, 0, 0})},
        {"B1, B2 and B4 bits", unit(0x3110, {3, 4, 0, 0})},
        {"on/off fields in the feature word", unit(0x5520, {2, 0, 0, 0})},
        {"the 0x68xx B1 setters", unit(0x6838, {1, 0, 0, 0})},
        {"camera word C1", unit(0x5510, {3, 0, 0, 0})},
        {"FM radio in the switch word", unit(0x3142, {1, 0, 0, 5})},
        {"0x5552 kept as 0x5553 keeps it", unit(0x5552, {1, 0, 0, 0})},
        {"0x4210 greyed by hardware variant", unit(0x4210, {2, 2, 0, 0}, {3, 6, 0}, 2)},
        {"0x3110 greyed by hardware variant", unit(0x3110, {3, 4, 0, 0}, {3, 5, 0}, 2)},
        {"0x5570 greyed by hardware variant", unit(0x5570, {1, 4, 0, 0}, {3, 5, 0}, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const std::wstring name = NewName(L"unit");
        RecogniseAndOpenSettings(c.unit, name);
        for (const char* way : {"there", "back"}) {
            SCOPED_TRACE(way);
            const int pressed = PressEveryCheckRow();
            EXPECT_GT(pressed, 0);
            const std::vector<std::wstring> marks = Shown();
            EXPECT_EQ(ChecksOf(FreshBuild()), ChecksOf(marks)) << "greying after the presses";
            const CDeviceRecord edited = page.m_editRecord;
            SaveWithYesAndReturn();
            EXPECT_FALSE(page.IsModified());
            EXPECT_EQ(marks, Shown());
            EXPECT_EQ(std::vector<std::string>{}, GridFieldsChanged(edited, main.m_deviceRecord));
            printf("[ family   ] %04X %s, %s: %d of %d rows pressed\n", c.unit.model, c.family, way, pressed,
                   grid.GetItemCount());
        }
        main.CloseDeviceHandles();
        Remove(name);
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    printf("[ round    ] %zu units there and back in %.1f s\n", std::size(cases), seconds);
}

}  // namespace
