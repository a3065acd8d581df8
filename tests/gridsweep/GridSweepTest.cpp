// Every grid of the catalogue, in every firmware and HID-field variant, set
// against the rows written down for its model group, and every check row
// clicked both ways on the edit record, saved through the settings items and
// read back as recognition reads them.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "link/HidItemMap.h"
#include "settings/SettingsWriter.h"
#include "tests/gridsweep/ExpectedRows.h"
#include "tests/gridsweep/RecordFields.h"
#include "tests/gridsweep/SweptGrids.h"
#include "text/GlobalTextTables.h"

namespace {

using namespace gridvariants;
using namespace gridsweep;

// Models whose row tables name no rows: their grids hold list rows only, on
// which a value click writes nothing anyway.
bool OnlyListRows(const settings::GridRowList& list)
{
    for (int r = 0; r < list.count; ++r)
        if (list.rows[r].kind != settings::GridCellKind::List) return false;
    return true;
}

// A model no row table names that lays out check rows: its clicks store as
// those of the model it is a variant of.
struct BorrowedRows {
    int model, like;
};
constexpr BorrowedRows kBorrowedRows[] = {{0x0068, 0x6810}};


const ModelGroup* GroupOf(int model)
{
    for (const ModelGroup& group : kModelGroups)
        for (const CodeRange& range : group.models)
            if (model >= range.first && model <= range.last) return &group;
    return nullptr;
}

const ModelGroup* GroupOrBorrowedOf(int model)
{
    for (const BorrowedRows& borrowed : kBorrowedRows)
        if (borrowed.model == model) return GroupOf(borrowed.like);
    return GroupOf(model);
}

std::wstring ExpectedName(const ExpectedRow& row)
{
    return row.name ? row.name : static_cast<const wchar_t*>(g_strPartnerMic[UI_LANG_ENGLISH]);
}

std::vector<const ExpectedRow*> RowsNamed(const ModelGroup& group, const std::wstring& name)
{
    std::vector<const ExpectedRow*> rows;
    for (const ExpectedRow& row : group.rows)
        if (ExpectedName(row) == name) rows.push_back(&row);
    return rows;
}

// The same topic: the same text in English and in a second language.
bool SameHelp(HelpGetter expected, settings::TextFn shown)
{
    if (!expected || !shown) return expected == shown;
    return expected(UI_LANG_ENGLISH) == shown(UI_LANG_ENGLISH) && expected(1) == shown(1);
}

bool HelpAllowed(const settings::HelpTopic& shown, const ExpectedRow& row)
{
    for (HelpGetter help : row.helps) {
        if (!SameHelp(help, shown.text)) continue;
        if (!help || std::count(row.heights.begin(), row.heights.end(), shown.height)) return true;
        for (const HelpHeights& topic : kHelpHeights)
            if (SameHelp(topic.help, shown.text) &&
                std::count(topic.heights.begin(), topic.heights.end(), shown.height))
                return true;
    }
    return false;
}

std::string Narrow(const std::wstring& text) { return std::string(CStringA(text.c_str())); }

// The device as recognition finds it after the writer saved `edit` to a unit
// that held `before`: the unit holds as many setting words as capability B
// says and keeps each item as it was last written; recognition reads every
// word it holds, and the writer sends back as many.
struct ReadBack {
    GridDevice device;
    CDeviceRecord record;
};

ReadBack SavedAndReadBack(const GridDevice& d, const CDeviceRecord& before, const CDeviceRecord& edit)
{
    const HidItemMap map = HidItemMapOf(d.model);
    const int held = d.capB >= 6 ? 6 : 5;
    std::map<BYTE, std::vector<WORD>> unit;
    const auto recognise = [&] {
        CDeviceRecord record = before;
        for (auto& [item, words] : unit) {
            words.resize(std::min(words.size(), static_cast<size_t>(WordsReadOf(map, item))));
            ApplyItemWords(record, map, item, words);
        }
        return record;
    };
    for (const HidItemWords& item : SettingsItemWrites(d.model, before, before, held)) unit[item.item] = item.words;
    const CDeviceRecord recognised = recognise();
    for (const HidItemWords& item : SettingsItemWrites(d.model, recognised, edit, held)) unit[item.item] = item.words;
    ReadBack read{d, recognise()};
    read.device.capB = unit[map.settings].size() >= 6 ? 6 : 5;
    return read;
}

// The marks of every check row of the grid, as a user reads them.
std::vector<std::wstring> MarksOf(const SweptGrid& grid, const CDeviceRecord& edit)
{
    const CDeviceRecord device = DeviceRecordOf(grid.device);
    return CellsOf(settings::ResolveGridRows(grid.list, ContextOf(grid.device, device, edit)));
}

std::string RowTrace(const SweptGrid& grid, int r)
{
    return TraceOf(grid.device, 0) + " row " + std::to_string(r) + " \"" + Narrow(NameAt(grid.rows, r)) + "\"";
}

TEST(GridSweep, EveryRowIsTheRowItsModelGroupDescribes) {
    std::set<std::pair<const ExpectedRow*, int>> met;
    for (const SweptGrid& grid : DistinctGrids()) {
        const ModelGroup* group = GroupOrBorrowedOf(grid.device.model);
        if (!group || group->rows.empty()) {
            EXPECT_TRUE(OnlyListRows(grid.list)) << TraceOf(grid.device, 0) << ": check rows no table names";
            continue;
        }
        const CDeviceRecord device = DeviceRecordOf(grid.device);
        const CDeviceRecord edit = FactoryRecordOf(grid.device);
        const settings::GridContext context = ContextOf(grid.device, device, edit);
        for (int r = 0; r < grid.list.count; ++r) {
            SCOPED_TRACE(RowTrace(grid, r));
            const settings::RowDescription& row = grid.list.rows[r];
            const bool isList = row.kind == settings::GridCellKind::List;
            const std::string stored = isList ? "list" : StoredBy(row);
            const settings::HelpTopic help = row.HelpFor(context);
            const std::vector<const ExpectedRow*> named = RowsNamed(*group, NameAt(grid.rows, r));
            // A grid of list rows alone whose clicks the group's rows leave out.
            if (named.empty() && OnlyListRows(grid.list)) continue;
            ASSERT_FALSE(named.empty()) << "a row the group does not name";
            const ExpectedRow* match = nullptr;
            for (const ExpectedRow* expected : named)
                if (expected->stored == stored && HelpAllowed(help, *expected)) match = expected;
            if (!match) {
                std::string choices;
                for (const ExpectedRow* expected : named) choices += std::string(" ") + expected->stored;
                const std::wstring title = help.text ? std::wstring(help.text(UI_LANG_ENGLISH).GetString()) : L"none";
                ADD_FAILURE() << "stores " << stored << " with help " << Narrow(title.substr(0, title.find(L']') + 1))
                              << " height " << help.height << "; the group gives" << choices;
                continue;
            }
            met.insert({match, grid.device.model});
        }
    }
    EXPECT_FALSE(met.empty());
}

// A click on a check row, then on it again: the mark follows each click, the
// record changes only where the row keeps its setting (rows that switch
// others off aside), the page reports a change, and the second click leaves
// the record as it was.
TEST(GridSweep, EveryCheckRowTogglesBothWaysAndChangesOnlyItsOwnSetting) {
    for (const SweptGrid& grid : DistinctGrids()) {
        const CDeviceRecord device = DeviceRecordOf(grid.device);
        const CDeviceRecord before = FactoryRecordOf(grid.device);
        for (int r = 0; r < grid.list.count; ++r) {
            const settings::RowDescription& row = grid.list.rows[r];
            if (row.kind != settings::GridCellKind::Check) continue;
            SCOPED_TRACE(RowTrace(grid, r));
            CDeviceRecord edit = before;
            const bool wasEnable = grid.rows[r].cellText == L"0";
            settings::WriteCheck(row, edit, !wasEnable);
            const std::wstring mark = MarksOf(grid, edit)[r];
            EXPECT_EQ(wasEnable ? L"Disable" : L"Enable", mark.substr(mark[0] == L'~' ? 1 : 0));
            const std::vector<std::string> changed = ChangedFields(before, edit);
            const std::vector<std::string> own = FieldsOf(StoredBy(row));
            EXPECT_FALSE(changed.empty());
            if (!row.effect) {
                EXPECT_TRUE(std::includes(own.begin(), own.end(), changed.begin(), changed.end()))
                    << testing::PrintToString(changed) << " beside its own " << testing::PrintToString(own);
            }
            EXPECT_TRUE(edit.IsChanged(before, FALSE)) << "the page would not ask to save";
            settings::WriteCheck(row, edit, wasEnable);
            EXPECT_EQ(CellOf(grid.rows[r]), CellOf(settings::ResolveRow(row, ContextOf(grid.device, device, edit))));
            if (row.effect) continue;  // the settings it switched off stay off
            EXPECT_EQ(MarksOf(grid, before), MarksOf(grid, edit));
            // A setting of several bits keeps the value a click stores, which
            // may read the same as the factory's.
            if (own.size() == 1) {
                EXPECT_TRUE(ChangedFields(before, edit).empty());
            }
        }
    }
}

// What a click stored reaches the unit and comes back: the grid built from
// the record recognition reads shows every mark the clicked grid showed.
TEST(GridSweep, EveryCheckRowClickComesBackFromTheUnit) {
    std::set<int> notThroughItems;
    for (const SweptGrid& grid : DistinctGrids()) {
        if (!WritesThroughSettingsItems(grid.device.model)) {
            notThroughItems.insert(grid.device.model);
            continue;
        }
        const CDeviceRecord before = FactoryRecordOf(grid.device);
        for (int r = 0; r < grid.list.count; ++r) {
            const settings::RowDescription& row = grid.list.rows[r];
            if (row.kind != settings::GridCellKind::Check) continue;
            SCOPED_TRACE(RowTrace(grid, r));
            for (bool enable : {true, false}) {
                CDeviceRecord edit = before;
                settings::WriteCheck(row, edit, enable);
                const ReadBack read = SavedAndReadBack(grid.device, before, edit);
                EXPECT_EQ(CellsOf(BuildRows(grid.device, edit)), CellsOf(BuildRows(read.device, read.record)))
                    << (enable ? "Enable" : "Disable");
            }
        }
    }
    printf("[ sweep    ] %zu models save through other roads (the window round trip covers their families)\n",
           notThroughItems.size());
}

// The last setting word, counted from B1, that any choice of the grid's
// rows writes: every choice written over a record of clear words and over
// one of set words.
int LastWordTheGridChanges(const SweptGrid& grid)
{
    const GridDevice& d = grid.device;
    const settings::GridContext context = ContextOf(d, DeviceRecordOf(d), FactoryRecordOf(d));
    CDeviceRecord clear = context.edit, full = context.edit;
    std::fill(std::begin(clear.m_basicSetting), std::end(clear.m_basicSetting), DWORD(0));
    std::fill(std::begin(full.m_basicSetting), std::end(full.m_basicSetting), DWORD(0xFFFF));
    const CDeviceRecord clearBefore = clear, fullBefore = full;
    for (int r = 0; r < grid.list.count; ++r) {
        const settings::RowDescription& row = grid.list.rows[r];
        const bool check = row.kind == settings::GridCellKind::Check;
        const int choices = check ? 2 : row.ItemsFor(context).count;
        for (int choice = 0; choice < choices; ++choice)
            for (CDeviceRecord* record : {&clear, &full}) {
                if (check) settings::WriteCheck(row, *record, choice == 0);
                else settings::WriteSelection(row, *record, choice);
            }
    }
    int last = 0;
    for (int w = 0; w < 10; ++w)
        if (clear.m_basicSetting[w] != clearBefore.m_basicSetting[w] || full.m_basicSetting[w] != fullBefore.m_basicSetting[w])
            last = w + 1;
    return last;
}

// A save sends back the words recognition read, and a unit's settings item
// holds five or six (capability B): no grid may change a word beyond B5, or
// a unit of five words would lose the change.
TEST(GridSweep, NoGridChangesASettingWordBeyondB5) {
    for (const SweptGrid& grid : DistinctGrids()) EXPECT_LE(LastWordTheGridChanges(grid), 5) << TraceOf(grid.device, 0);
}

// For people to read: how many rows each model shows in each variant met.
TEST(GridSweep, ReportsRowsPerModel) {
    std::map<int, std::set<size_t>> counts;
    size_t checks = 0, lists = 0;
    for (const SweptGrid& grid : DistinctGrids()) {
        counts[grid.device.model].insert(grid.rows.size());
        for (const auto& row : grid.rows) (row.kind == settings::GridCellKind::Check ? checks : lists)++;
    }
    std::string line;
    for (const auto& [model, sizes] : counts) {
        char entry[64];
        std::string shown;
        for (size_t n : sizes) shown += (shown.empty() ? "" : "/") + std::to_string(n);
        snprintf(entry, sizeof entry, "%04X:%s ", model, shown.c_str());
        line += entry;
        if (line.size() > 100) {
            printf("[ rows     ] %s\n", line.c_str());
            line.clear();
        }
    }
    if (!line.empty()) printf("[ rows     ] %s\n", line.c_str());
    printf("[ sweep    ] %zu models, %zu distinct grids, %zu check and %zu list rows swept\n", counts.size(),
           DistinctGrids().size(), checks, lists);
    EXPECT_FALSE(counts.empty());
}

}  // namespace
