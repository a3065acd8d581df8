#pragma once
// Builds the settings grid's rows for a described device without a window,
// and reads them back as the user sees them.
#include <cstddef>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "settings/rows/GridRows.h"

struct GridDevice {
    int model = 0;
    int major = 1, minor = 0, type = 0, secondary = 0;
    int capA = 3, capB = 5, capC = 0, hardwareVariant = 0;
    int languageVariant = 0;
};

// B1 to B5 of the edit record.
using SettingWords = std::vector<DWORD>;

inline CDeviceRecord DeviceRecordOf(const GridDevice& d)
{
    CDeviceRecord record;
    record.m_nModelCode = d.model;
    record.m_nVersionMajor = d.major;
    record.m_nVersionMinor = d.minor;
    record.m_nVersionType = d.type;
    record.m_nVersionSecondary = d.secondary;
    record.m_nLanguageVariant = d.languageVariant;
    return record;
}

inline settings::ResolvedGridRows BuildRows(const GridDevice& d, const CDeviceRecord& edit, int uiLanguage = 0)
{
    const CDeviceRecord device = DeviceRecordOf(d);
    const settings::GridContext context{d.model, device, edit, d.capA, d.capB, d.capC, d.hardwareVariant, uiLanguage};
    return settings::ResolveGridRows(context);
}

// The grid's context for the device, in English.
inline settings::GridContext ContextOf(const GridDevice& d, const CDeviceRecord& device, const CDeviceRecord& edit)
{
    return {d.model, device, edit, d.capA, d.capB, d.capC, d.hardwareVariant, UI_LANG_ENGLISH};
}

// The rows the page shows after a press on a row that greys others: a greyed
// cell takes no press, so without one the build's greying stays.
inline settings::ResolvedGridRows RowsAfterPress(const settings::GridRowList& list, const settings::GridContext& context,
                                                 bool pressed)
{
    return settings::ResolveGridRows(list, context, pressed ? settings::GreyingBy::Click : settings::GreyingBy::Builder);
}

// The words B1 to B5 as the device keeps them.
inline std::vector<DWORD> Words(const CDeviceRecord& r) { return {r.m_basicSetting, r.m_basicSetting + 5}; }

inline CDeviceRecord EditRecordOf(const GridDevice& d, const SettingWords& words)
{
    CDeviceRecord edit = DeviceRecordOf(d);
    for (size_t i = 0; i < words.size(); ++i) edit.m_basicSetting[i] = words[i];
    return edit;
}

inline settings::ResolvedGridRows BuildRows(const GridDevice& d, const SettingWords& words = {})
{
    return BuildRows(d, EditRecordOf(d, words));
}

// Changes made to a fresh edit record before the build.
using RecordSetup = void (*)(CDeviceRecord&);

inline CDeviceRecord EditOf(const GridDevice& d, RecordSetup setup)
{
    CDeviceRecord edit = DeviceRecordOf(d);
    if (setup) setup(edit);
    return edit;
}

// B5's speaker-type and partner-microphone nibbles as the device stores them.
inline void StoreSpeakerAndMic(CDeviceRecord& record, int speaker, int mic)
{
    record.m_basicSetting[4] = (record.m_basicSetting[4] & ~0xFFu) | DWORD(speaker) | (DWORD(mic) << 4);
}

inline std::vector<std::wstring> NamesOf(const settings::ResolvedGridRows& rows)
{
    std::vector<std::wstring> names;
    for (const auto& row : rows) names.push_back(static_cast<const wchar_t*>(row.name));
    return names;
}

inline std::wstring NameAt(const settings::ResolvedGridRows& rows, size_t r)
{
    return static_cast<const wchar_t*>(rows.at(r).name);
}

inline std::wstring LastName(const settings::ResolvedGridRows& rows)
{
    return rows.empty() ? L"" : NameAt(rows, rows.size() - 1);
}

// The value cell as the user sees it: "Enable"/"Disable" for a check cell,
// the selected item for a list cell ("" when the selection is refused);
// a greyed cell is marked with a leading '~'.
inline std::wstring CellOf(const settings::ResolvedGridRow& row)
{
    std::wstring text;
    if (row.kind == settings::GridCellKind::Check) {
        text = row.cellText == L"0" ? L"Enable" : L"Disable";
    } else if (row.kind == settings::GridCellKind::List) {
        std::vector<std::wstring> items;
        std::wstring all = static_cast<const wchar_t*>(row.cellText);
        size_t start = 0;
        for (size_t end; (end = all.find(L'\n', start)) != std::wstring::npos; start = end + 1)
            items.push_back(all.substr(start, end - start));
        items.push_back(all.substr(start));
        if (row.selection >= 0 && row.selection < static_cast<int>(items.size())) text = items[row.selection];
    }
    return (row.hasGreying && row.disabled ? L"~" : L"") + text;
}

inline std::vector<std::wstring> CellsOf(const settings::ResolvedGridRows& rows)
{
    std::vector<std::wstring> cells;
    for (const auto& row : rows) cells.push_back(CellOf(row));
    return cells;
}

// The cells of the given rows, in that order.
inline std::vector<std::wstring> CellsAt(const settings::ResolvedGridRows& rows, const std::vector<size_t>& picks)
{
    const std::vector<std::wstring> all = CellsOf(rows);
    std::vector<std::wstring> picked;
    for (size_t r : picks) picked.push_back(all.at(r));
    return picked;
}

// How many rows the device's grid has, and the name of one of them.
inline void ExpectCountAndName(const GridDevice& d, size_t count, size_t row, const wchar_t* name)
{
    const settings::ResolvedGridRows rows = BuildRows(d);
    EXPECT_EQ(count, rows.size());
    EXPECT_EQ(name, NameAt(rows, row));
}

// How many rows the device's grid has, and the names of its first and last rows.
inline void ExpectCountFirstAndLast(const GridDevice& d, size_t count, const wchar_t* first, const wchar_t* last)
{
    const settings::ResolvedGridRows rows = BuildRows(d);
    EXPECT_EQ(count, rows.size());
    EXPECT_EQ(first, NameAt(rows, 0));
    EXPECT_EQ(last, LastName(rows));
}

// A branch of a row table: a device, or a named case that holds one.
inline const GridDevice& DeviceOfBranch(const GridDevice& d) { return d; }
template <class Branch>
const GridDevice& DeviceOfBranch(const Branch& branch) { return branch.device; }

inline std::string BranchName(const GridDevice& d)
{
    return (testing::Message() << std::hex << "0x" << d.model << std::dec << " at " << d.major << "." << d.minor
                               << " capA " << d.capA << " variant " << d.hardwareVariant)
        .GetString();
}
template <class Branch>
std::string BranchName(const Branch& branch) { return branch.name; }

// One row of a branch's grid, laid out for the device as it was read: the
// read record is the edit record the grid shows.
template <class Branch>
struct LaidOutRow {
    const Branch& branch;
    const GridDevice& device;
    const CDeviceRecord& read;
    const settings::GridContext& context;
    const settings::RowDescription& row;
    int index;
};

// What a branch's grid must hold before its rows are looked at: any count,
// or one row for each entry the branch lists in `Entries`.
struct AnyRowCount {
    template <class Branch>
    void operator()(const Branch&, int) const {}
};
template <auto Entries>
struct RowPerEntry {
    template <class Branch>
    void operator()(const Branch& branch, int count) const
    {
        ASSERT_EQ((branch.*Entries).size(), static_cast<size_t>(count));
    }
};

// Hands every row of every branch's grid to `check`, under a trace of the
// branch and the row; `expectCount` sees each grid's row count first. A fatal
// failure ends the walk, as it would end the test.
template <class Branch, size_t N, class Check, class ExpectCount = AnyRowCount>
void ForEachLaidOutRow(const Branch (&branches)[N], Check check, ExpectCount expectCount = {})
{
    for (const Branch& branch : branches) {
        SCOPED_TRACE(BranchName(branch));
        const GridDevice& d = DeviceOfBranch(branch);
        const CDeviceRecord read = DeviceRecordOf(d);
        const settings::GridContext context = ContextOf(d, read, read);
        const settings::GridRowList list = settings::ChooseGridRows(context);
        expectCount(branch, list.count);
        if (testing::Test::HasFatalFailure()) return;
        for (int r = 0; r < list.count; ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r);
            check(LaidOutRow<Branch>{branch, d, read, context, list.rows[r], r});
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}
