// Every model of the catalogue, built at every firmware boundary and device
// variant the row tables test, with the factory defaults of that model and
// version: the grid a user could meet is never broken.
#include <set>
#include <string>
#include <utility>
#include "app/ModelListN.h"
#include "device/CodeList.h"
#include "device/ModelCatalogue.h"
#include "tests/settings/rows/GridCatalogueVariants.h"

namespace {

using namespace gridvariants;

// The models whose grid is empty by design: no rows at all, or none for a
// speaker nibble outside 0 to 15.
bool EmptyGridExpected(const GridDevice& d)
{
    if (IsListed(d.model, {0x3130, 0x6841, 0x6A01, 0x6A02, 0x6A03, 0x6A04})) return true;
    const bool nibbleOutside = d.capC < 0 || d.capC > 15;
    const bool newerThan1_0 = d.major > 1 || (d.major == 1 && d.minor >= 1);
    if (IsListed(d.model, {0x3132, 0x3134, 0x3210, 0x3218, 0x321c}) && newerThan1_0) return nibbleOutside;
    if (IsListed(d.model, {0x3211, 0x3212, 0x3214, 0x3216, 0x3217, 0x3219, 0x321a})) return nibbleOutside;
    return false;
}

// Factory defaults that select no item of their list: the cell stays empty
// until the user picks one. The defaults are kept as they are.
struct DefaultOutsideList { std::vector<int> models; const wchar_t* row; const char* reason; };
const DefaultOutsideList kDefaultsOutsideLists[] = {
    {{0x3350, 0x3360, 0x3370, 0x3380, 0x3410, 0x3701, 0x5440, 0x5443, 0x6038, 0x6039, 0x6042}, L"VOX Sensitivity",
     "the defaults leave the sensitivity at 0; the list starts at 1"},
    {{0x3132, 0x3134, 0x3210, 0x3211, 0x3212, 0x3214, 0x3216, 0x3217, 0x3218, 0x3219, 0x321a, 0x321c, 0x3221, 0x3223},
     L"Speakers", "the defaults store speaker type 1 in B5; the list starts at 8"},
    {{0x3128}, L"Channel Setting", "the defaults leave the channel at 0; the list starts at 1"},
    {{0x3500}, L"Channel", "below 2.2 the defaults leave B1 at 0; the list starts at 1"},
    {{0x3560, 0x3570}, L"Microphone sensitivity", "the defaults leave B3 at 0; the list starts at 8"},
    {{0x3570}, L"Volume", "the defaults leave B2 at 0; the list starts at 8"},
};

const DefaultOutsideList* KnownDefaultOutsideList(int model, const std::wstring& row)
{
    for (const DefaultOutsideList& known : kDefaultsOutsideLists)
        if (known.row == row && IsListed(model, known.models)) return &known;
    return nullptr;
}

// Rows the builder lays out at a firmware for which DEVICE SETTING enters no
// page: the user never sees them.
struct UnreachedRows { int model; int belowMajor, belowMinor; };
constexpr UnreachedRows kUnreachedRows[] = {{0x3500, 2, 2}, {0x3560, 1, 1}, {0x3570, 1, 1}};

bool RowsNeverShown(const GridDevice& d)
{
    for (const UnreachedRows& u : kUnreachedRows)
        if (u.model == d.model && DeviceRecordOf(d).CompareVersion(u.belowMajor, u.belowMinor) < 0) return true;
    return false;
}

std::vector<std::wstring> ItemsOf(const settings::ResolvedGridRow& row)
{
    std::vector<std::wstring> items;
    const std::wstring all = static_cast<const wchar_t*>(row.cellText);
    size_t start = 0;
    for (size_t end; (end = all.find(L'\n', start)) != std::wstring::npos; start = end + 1)
        items.push_back(all.substr(start, end - start));
    items.push_back(all.substr(start));
    return items;
}

// What a user sees of one row, for comparing two builds.
std::wstring Shown(const settings::ResolvedGridRow& row)
{
    return std::wstring(row.name) + L"|" + std::to_wstring(int(row.kind)) + L"|" + std::wstring(row.cellText) + L"|" +
           std::to_wstring(row.selection) + L"|" + std::to_wstring(row.hasGreying) + std::to_wstring(row.disabled) +
           std::to_wstring(row.helpCell) + std::to_wstring(row.captions);
}

// The exceptions met, with the model they were met for.
using UsedExceptions = std::set<std::pair<const DefaultOutsideList*, int>>;

// Every row has a name, every list items with text, every check cell is "0"
// or "1". With `used` given every selection points at one of the items, the
// known factory exceptions aside, which are noted there.
void ExpectSoundRows(const settings::ResolvedGridRows& rows, int model, UsedExceptions* used)
{
    for (size_t r = 0; r < rows.size(); ++r) {
        const settings::ResolvedGridRow& row = rows[r];
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_FALSE(row.name.IsEmpty());
        if (row.kind == settings::GridCellKind::Check) {
            EXPECT_TRUE(row.cellText == L"0" || row.cellText == L"1");
            continue;
        }
        ASSERT_EQ(settings::GridCellKind::List, row.kind);
        const std::vector<std::wstring> items = ItemsOf(row);
        for (const std::wstring& item : items) EXPECT_FALSE(item.empty());
        if (!used || (row.selection >= 0 && row.selection < static_cast<int>(items.size()))) continue;
        if (const DefaultOutsideList* known = KnownDefaultOutsideList(model, std::wstring(row.name)))
            used->insert({known, model});
        else
            ADD_FAILURE() << "factory default outside its list: row " << std::string(CStringA(row.name))
                          << " selection " << row.selection;
    }
}

// Builds the whole catalogue once; what the tests look at.
struct Sweep {
    std::set<int> modelsWithRows;
    std::vector<std::pair<GridDevice, settings::ResolvedGridRows>> builds;
};

const Sweep& TheSweep()
{
    static const Sweep sweep = [] {
        Sweep s;
        const std::vector<Variant> variants = Variants();
        for (int model : CatalogueCodes())
            for (const Version& v : kVersions)
                for (const Variant& x : variants) {
                    const GridDevice d = DeviceOf(model, v, x);
                    settings::ResolvedGridRows rows = BuildRows(d, FactoryRecordOf(d));
                    if (!rows.empty()) s.modelsWithRows.insert(model);
                    s.builds.emplace_back(d, std::move(rows));
                }
        return s;
    }();
    return sweep;
}

TEST(GridCatalogueSweep, AModelWithAGridHasRowsAtEveryFirmwareAndVariant) {
    const Sweep& sweep = TheSweep();
    EXPECT_FALSE(sweep.modelsWithRows.empty());
    for (const auto& [d, rows] : sweep.builds) {
        SCOPED_TRACE(TraceOf(d, 0));
        if (EmptyGridExpected(d)) {
            EXPECT_TRUE(rows.empty());
        } else if (sweep.modelsWithRows.count(d.model)) {
            EXPECT_FALSE(rows.empty());
        }
    }
}

TEST(GridCatalogueSweep, EveryRowIsSoundWithTheFactoryDefaults) {
    UsedExceptions used;
    for (const auto& [d, rows] : TheSweep().builds) {
        SCOPED_TRACE(TraceOf(d, 0));
        ExpectSoundRows(rows, d.model, &used);
    }
    // Each exception is still needed: a mended default leaves the table.
    for (const DefaultOutsideList& known : kDefaultsOutsideLists)
        for (int model : known.models) EXPECT_TRUE(used.count({&known, model})) << model << " " << known.reason;
}

// Row names and item texts follow the UI language alone; each distinct row
// list is read once in every language.
TEST(GridCatalogueSweep, EveryRowListReadsInEveryLanguage) {
    std::set<std::pair<const void*, int>> seen;
    for (const auto& [d, rows] : TheSweep().builds) {
        if (rows.empty()) continue;
        const CDeviceRecord device = DeviceRecordOf(d);
        const CDeviceRecord edit = FactoryRecordOf(d);
        const settings::GridContext context{d.model, device, edit, d.capA, d.capB, d.capC, d.hardwareVariant, 0};
        const settings::GridRowList list = settings::ChooseGridRows(context);
        if (!seen.insert({list.rows, list.count}).second) continue;
        for (int language = 0; language < UI_LANG_COUNT; ++language) {
            SCOPED_TRACE(TraceOf(d, language));
            const settings::ResolvedGridRows translated = BuildRows(d, edit, language);
            ASSERT_EQ(rows.size(), translated.size());
            ExpectSoundRows(translated, d.model, nullptr);
        }
    }
    EXPECT_FALSE(seen.empty());
}

TEST(GridCatalogueSweep, ASecondBuildShowsTheSame) {
    for (const auto& [d, rows] : TheSweep().builds) {
        SCOPED_TRACE(TraceOf(d, 0));
        const settings::ResolvedGridRows again = BuildRows(d, FactoryRecordOf(d));
        ASSERT_EQ(rows.size(), again.size());
        for (size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(Shown(rows[r]), Shown(again[r]));
    }
}

// DEVICE SETTING enters a page for every model and firmware the builder lays
// out rows for, the known unreached firmware aside; the models it leaves
// where they are have no rows.
TEST(GridCatalogueSweep, EveryGridIsReachedThroughDeviceSetting) {
    for (const auto& [d, rows] : TheSweep().builds) {
        SCOPED_TRACE(TraceOf(d, 0));
        const bool noPage = IsInModelListN(d.model, DeviceRecordOf(d));
        EXPECT_EQ(RowsNeverShown(d), noPage && !rows.empty());
    }
}

// How many rows each variant of the row tables has; one or more per family.
// Device fields: model, major, minor, type, secondary, capA, capB, capC,
// hardware variant.
TEST(GridCatalogueSweep, RowCountsPerModelAndVariant) {
    struct Case { GridDevice device; size_t count; };
    const Case cases[] = {
        {{0x4210, 1, 0}, 4}, {{0x4210, 1, 1}, 6}, {{0x4210, 1, 4}, 11}, {{0x4210, 2, 0, 0, 0, 3, 5, 0, 1}, 13},
        {{0x4210, 2, 0, 2, 2}, 13}, {{0x4210, 2, 0, 2, 3, 3, 5, 0, 1}, 13}, {{0x4210, 2, 5, 0, 0, 3, 5, 0, 1}, 15},
        {{0x4210, 2, 0, 2, 3}, 15}, {{0x4210, 2, 2}, 15}, {{0x4210, 2, 2, 0, 0, 4, 5}, 14},
        {{0x4210, 2, 2, 0, 0, 4, 6, 0, 7}, 13}, {{0x4210, 2, 2, 0, 0, 3, 6, 0, 2}, 14},
        {{0x4310}, 13}, {{0x4610}, 14}, {{0x4410}, 12},
        {{0x3052}, 5}, {{0x4023, 2, 3}, 6}, {{0x4023, 2, 2}, 5}, {{0x3085}, 2}, {{0x3080}, 3},
        {{0x3070, 1, 0, 0, 0, 4}, 3}, {{0x3070}, 4}, {{0x4050}, 1}, {{0x3030}, 3}, {{0x3032, 1, 0, 0, 0, 4}, 2},
        {{0x3032}, 3}, {{0x3050, 1, 3, 0, 0, 4}, 2}, {{0x3050, 1, 4, 0, 0, 4}, 1}, {{0x3050, 1, 3}, 3}, {{0x3050, 1, 4}, 2},
        {{0x3110, 1, 0}, 15}, {{0x3110, 1, 1}, 16}, {{0x3110, 2, 1}, 17}, {{0x3110, 3, 0}, 16},
        {{0x3110, 3, 1, 0, 0, 4}, 17}, {{0x3110, 3, 1}, 18}, {{0x3110, 3, 4, 0, 0, 4}, 18}, {{0x3110, 3, 4}, 19},
        {{0x3146}, 18}, {{0x3118}, 10},
        {{0x3128, 1, 0, 0, 0, 4}, 4}, {{0x3128}, 5}, {{0x3152}, 4}, {{0x3150, 1, 0, 0, 0, 4}, 2}, {{0x3150}, 3},
        {{0x3136, 1, 1}, 6}, {{0x3136, 1, 2}, 8}, {{0x3142, 1, 0, 0, 4}, 5}, {{0x3142, 1, 0, 0, 5}, 7},
        {{0x3162}, 15}, {{0x3132, 1, 0, 0, 0, 3, 5, 16}, 15}, {{0x3170, 1, 1}, 15}, {{0x3170, 1, 2}, 16},
        {{0x3132, 1, 2}, 17}, {{0x3132, 1, 3}, 18}, {{0x3132, 1, 2, 0, 0, 3, 5, 8}, 19}, {{0x3132, 1, 3, 0, 0, 3, 5, 8}, 20},
        {{0x3210, 2, 1}, 17}, {{0x3210, 2, 2}, 18}, {{0x3148, 1, 1}, 17}, {{0x3148, 1, 2}, 18},
        {{0x3211, 4, 0, 0, 0, 4}, 14}, {{0x3211, 4, 1, 0, 0, 4}, 15}, {{0x3211, 4, 3, 0, 0, 4}, 16},
        {{0x3211, 4, 3, 0, 0, 3, 5, 8}, 19}, {{0x3217, 2, 0}, 15}, {{0x3217, 2, 1}, 16},
        {{0x3214, 2, 3, 0, 0, 3, 5, 8}, 17}, {{0x3214, 2, 5, 0, 0, 3, 5, 8}, 19},
        {{0x3215}, 16}, {{0x321b}, 10}, {{0x3221}, 19}, {{0x3223}, 18}, {{0x3232, 1, 1}, 17}, {{0x3232, 1, 2}, 18},
        {{0x3260}, 14}, {{0x3264}, 17},
        {{0x3300}, 11}, {{0x3310}, 17}, {{0x3320}, 16}, {{0x3340}, 11}, {{0x3341}, 10}, {{0x3350, 3, 0}, 8},
        {{0x3350, 3, 1}, 10}, {{0x3370, 3, 0}, 9}, {{0x3370, 3, 1}, 11}, {{0x3400}, 6}, {{0x3410}, 12},
        {{0x3500, 2, 2}, 1}, {{0x3560, 1, 4, 0, 2}, 2}, {{0x3560, 1, 4, 0, 3}, 3}, {{0x3570, 1, 4, 0, 2}, 1},
        {{0x3570, 1, 4, 0, 3}, 3}, {{0x3701}, 9}, {{0x3800}, 6},
        {{0x5410, 1, 0}, 7}, {{0x5410, 1, 1}, 8}, {{0x5410, 2, 0}, 12}, {{0x5412, 1, 0}, 12}, {{0x5412, 1, 1}, 13},
        {{0x5416, 1, 0}, 11},
        {{0x5424, 1, 0, 0, 0, 4}, 13}, {{0x5424}, 14}, {{0x5426, 1, 0, 0, 0, 4}, 12}, {{0x5426}, 13}, {{0x5440}, 10},
        {{0x5441}, 11}, {{0x6900, 1, 0, 0, 0, 4}, 9}, {{0x6900}, 10},
        {{0x5510, 1, 9}, 18}, {{0x5510, 2, 0}, 22}, {{0x5510, 2, 2}, 23}, {{0x5510, 3, 0}, 25},
        {{0x5520, 1, 0}, 8}, {{0x5520, 1, 1}, 9}, {{0x5520, 1, 3}, 10}, {{0x5520, 2, 0}, 12}, {{0x5522}, 5},
        {{0x5524, 1, 0}, 4}, {{0x5524, 2, 0}, 7}, {{0x5530, 1, 3}, 8}, {{0x5530, 1, 4}, 10}, {{0x5530, 2, 0}, 11},
        {{0x5534}, 12}, {{0x5550, 1, 1}, 6}, {{0x5553}, 5}, {{0x5560}, 1}, {{0x5576}, 12}, {{0x5580, 1, 9}, 9},
        {{0x5580, 2, 6}, 13},
        {{0x5590, 1, 0, 0, 0, 4}, 9}, {{0x5590}, 10}, {{0x5592, 1, 0, 0, 0, 4}, 8}, {{0x5595}, 8}, {{0x5596}, 9},
        {{0x5600}, 9}, {{0x5610, 1, 0}, 7}, {{0x5610, 1, 1}, 8}, {{0x5610, 2, 0}, 11}, {{0x5622, 2, 0}, 12},
        {{0x5624, 2, 0}, 10}, {{0x5623, 2, 0}, 11}, {{0x5630}, 1}, {{0x5720}, 10},
        {{0x6010, 1, 1}, 11}, {{0x6010, 1, 2}, 12}, {{0x6014, 1, 1}, 9}, {{0x6014, 1, 2}, 10}, {{0x6020}, 6},
        {{0x6028}, 11}, {{0x6034}, 13}, {{0x6038}, 11}, {{0x6042}, 11},
        {{0x6112}, 12}, {{0x6114}, 8}, {{0x6210, 1, 9}, 8}, {{0x6210, 2, 0}, 10}, {{0x6310}, 2}, {{0x6320}, 6},
        {{0x6400}, 11}, {{0x6461}, 2}, {{0x6500}, 7},
        {{0x6810, 2, 1, 0, 1}, 7}, {{0x6810, 2, 1, 0, 2}, 8}, {{0x6801}, 2}, {{0x6804}, 4}, {{0x6806}, 8}, {{0x6808}, 7},
        {{0x6811}, 7}, {{0x6812, 1, 0, 0, 3}, 6}, {{0x6812, 1, 0, 0, 4}, 7}, {{0x6814, 1, 0, 0, 4}, 3},
        {{0x6814, 1, 0, 0, 5}, 2}, {{0x6821}, 9}, {{0x683a}, 9}, {{0x6838}, 9}, {{0x6839}, 5}, {{0x6840}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TraceOf(c.device, 0));
        EXPECT_EQ(c.count, BuildRows(c.device, FactoryRecordOf(c.device)).size());
    }
}

}  // namespace
