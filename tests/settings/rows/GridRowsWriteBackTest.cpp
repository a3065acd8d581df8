// Every choice a user can make in a grid cell is stored so that the next
// build shows that same choice: the write side is the inverse of the read.
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

// One device per row list of every family, with the language variants that
// change the lists.
const GridDevice kDevices[] = {
    {0x4210}, {0x4210, 1, 1}, {0x4210, 1, 2}, {0x4210, 2, 4, 0, 0, 3, 5, 0, 1}, {0x4210, 2, 5, 0, 0, 3, 5, 0, 1},
    {0x4210, 2, 1}, {0x4210, 2, 2, 0, 0, 4}, {0x4210, 2, 2, 0, 0, 4, 6}, {0x4210, 2, 2, 0, 0, 3, 6}, {0x4310},
    {0x4350}, {0x4330}, {0x4510}, {0x4530}, {0x2030}, {0x4610}, {0x4410}, {0x4430}, {0x3052}, {0x3072}, {0x3082},
    {0x4023, 2, 2}, {0x4023, 2, 3}, {0x3085}, {0x3080}, {0x3070, 1, 0, 0, 0, 4}, {0x3070}, {0x4050}, {0x3030},
    {0x3060}, {0x3040}, {0x3032}, {0x3050, 1, 3}, {0x3032, 1, 0, 0, 0, 4}, {0x3050, 1, 3, 0, 0, 4},
    {0x3050, 1, 4, 0, 0, 4}, {0x3050, 1, 4}, {0x3110}, {0x3112}, {0x3114}, {0x3110, 1, 1}, {0x3112, 2, 9},
    {0x3114, 1, 1}, {0x3127, 5}, {0x3110, 2, 1}, {0x3116, 1, 9}, {0x3110, 3}, {0x3116, 2}, {0x3140},
    {0x3110, 3, 1, 0, 0, 4}, {0x3110, 3, 3}, {0x3110, 3, 4, 0, 0, 4}, {0x3110, 3, 4}, {0x3112, 3}, {0x3114, 3},
    {0x3114, 4}, {0x3112, 3, 1}, {0x3112, 3, 3}, {0x3146}, {0x3118}, {0x3128, 1, 0, 0, 0, 4}, {0x3128},
    {0x3124, 1, 0, 0, 0, 4}, {0x3126, 1, 0, 0, 0, 4}, {0x3144, 1, 0, 0, 0, 4}, {0x3152}, {0x3124}, {0x3126}, {0x3144},
    {0x3150, 1, 0, 0, 0, 4}, {0x3150}, {0x3136, 1, 2}, {0x3142, 1, 0, 0, 5}, {0x3162}, {0x3900},
    {0x3132, 1, 0, 0, 0, 3, 5, 16}, {0x3134}, {0x3210}, {0x3218}, {0x321c}, {0x3170, 1, 2}, {0x3134, 1, 3},
    {0x321c, 1, 3, 0, 0, 3, 5, 7}, {0x3132, 1, 3}, {0x3210, 2, 2}, {0x3218, 2, 2}, {0x3134, 1, 3, 0, 0, 3, 5, 8},
    {0x3210, 2, 2, 0, 0, 3, 5, 15}, {0x3148, 1, 2}, {0x3154, 1, 2}, {0x3211, 4, 3, 0, 0, 4},
    {0x3211, 4, 3, 0, 0, 4, 5, 8}, {0x3211, 4, 3}, {0x3211, 4, 3, 0, 0, 3, 5, 8}, {0x3212, 1, 2}, {0x3216, 1, 2},
    {0x3219, 0, 1}, {0x321a, 1, 2}, {0x3212, 1, 2, 0, 0, 3, 5, 8}, {0x3216, 1, 2, 0, 0, 3, 5, 8},
    {0x3219, 1, 0, 0, 0, 3, 5, 9}, {0x321a, 1, 2, 0, 0, 3, 5, 8}, {0x3217, 2, 1}, {0x3217, 2, 1, 0, 0, 3, 5, 8},
    {0x3214, 2, 5}, {0x3214, 2, 5, 0, 0, 3, 5, 8}, {0x3215}, {0x321b}, {0x321d}, {0x3221}, {0x3223}, {0x3260},
    {0x3264}, {0x3300}, {0x3310}, {0x3330}, {0x3320}, {0x3340}, {0x3420}, {0x3430}, {0x3341}, {0x3350, 3},
    {0x3360, 3}, {0x3350, 3, 1}, {0x3360, 3, 1}, {0x3370, 3}, {0x3370, 3, 1}, {0x3400}, {0x3410}, {0x3500}, {0x3540},
    {0x3570, 1, 4, 0, 2}, {0x3560, 1, 4, 0, 3}, {0x3570, 1, 5}, {0x3701}, {0x3800},
    {0x3310, 1, 0, 0, 0, 3, 5, 0, 0, 1}, {0x3340, 1, 0, 0, 0, 3, 5, 0, 0, 2},
    {0x5410}, {0x5410, 1, 1}, {0x5410, 2}, {0x5412}, {0x5412, 1, 1}, {0x5412, 1, 2, 0, 0, 4}, {0x5416},
    {0x5424, 1, 0, 0, 0, 4}, {0x5424}, {0x5426, 1, 0, 0, 0, 4}, {0x5426}, {0x5440}, {0x5441}, {0x6900, 1, 0, 0, 0, 4}, {0x6910},
    {0x5510, 1, 9}, {0x5510, 2}, {0x5510, 2, 2}, {0x5510, 3},
    {0x5520}, {0x5520, 1, 1}, {0x5520, 1, 3}, {0x5520, 2}, {0x5520, 2, 0, 0, 0, 4}, {0x5522}, {0x5524}, {0x5524, 2},
    {0x5530}, {0x5530, 1, 4}, {0x5530, 2, 1}, {0x5530, 2, 1, 0, 0, 4}, {0x5534}, {0x5538, 1, 0, 0, 0, 4}, {0x5550},
    {0x5552}, {0x5552, 1, 0, 0, 0, 4}, {0x5553}, {0x5560}, {0x5564}, {0x5570, 1, 4}, {0x5570, 1, 4, 0, 0, 4}, {0x5576},
    {0x5580}, {0x5580, 2, 6},
    {0x5590}, {0x5590, 1, 0, 0, 0, 4}, {0x5592}, {0x5595}, {0x5596},
    {0x5600}, {0x5610}, {0x5610, 1, 1}, {0x5610, 2}, {0x5622}, {0x5622, 1, 1}, {0x5622, 2}, {0x5624, 2}, {0x5623, 1, 1},
    {0x5623, 2}, {0x5630}, {0x5710, 1, 2}, {0x5720},
    {0x6010}, {0x6010, 1, 2}, {0x6014}, {0x6014, 1, 2}, {0x6020}, {0x6028}, {0x6034}, {0x6038}, {0x6042},
    {0x6112}, {0x6114}, {0x6210}, {0x6210, 2}, {0x6310}, {0x6320}, {0x6322}, {0x6400}, {0x6461}, {0x6500},
    {0x6810, 2, 1, 0, 2}, {0x68, 2, 1, 0, 1}, {0x6801}, {0x6804}, {0x6806}, {0x6808}, {0x6811}, {0x6811, 1, 0, 0, 0, 3, 5, 0, 0, 1},
    {0x6811, 1, 0, 0, 0, 3, 5, 0, 0, 2}, {0x6812, 1, 0, 0, 4}, {0x6812, 1, 0, 0, 3}, {0x6814, 1, 0, 0, 4}, {0x6821}, {0x683a},
    {0x6838}, {0x6839}, {0x6840},
};

// Every row of every device is written with each value it can take and then read back through
// ResolveRow. Check rows are written true, false, true, so each value lands over its opposite.
// List rows are written from the last item down to 0, so each write replaces a different value and
// the loop ends on the first item.
TEST(GridWriteBack, EveryChoiceIsShownAgainAfterTheBuild) {
    for (const GridDevice& d : kDevices) {
        const CDeviceRecord device = DeviceRecordOf(d);
        // The list is chosen from a context whose edit record equals the device record, so the
        // values written later can't change which rows there are.
        const settings::GridContext fresh{d.model, device, device, d.capA, d.capB, d.capC, d.hardwareVariant, 0};
        const settings::GridRowList list = settings::ChooseGridRows(fresh);
        // ASSERT stops the whole test at the first device whose grid is empty. The model is
        // streamed in hex to name it.
        ASSERT_GT(list.count, 0) << std::hex << d.model;
        for (int r = 0; r < list.count; ++r) {
            const settings::RowDescription& row = list.rows[r];
            SCOPED_TRACE(testing::Message() << std::hex << d.model << " " << std::dec << d.major << "." << d.minor << " row " << r);
            // Each row starts from a fresh copy of the device record, so a value written for an
            // earlier row can't change what this row reads.
            CDeviceRecord edit = device;
            const settings::GridContext context{d.model, device, edit, d.capA, d.capB, d.capC, d.hardwareVariant, 0};
            if (row.kind == settings::GridCellKind::Check) {
                for (bool enable : {true, false, true}) {
                    settings::WriteCheck(row, edit, enable);
                    // A checked row resolves to cell text "0" and an unchecked row to "1". CellOf
                    // turns these into Enable and Disable.
                    EXPECT_EQ(enable ? L"0" : L"1", std::wstring(static_cast<const wchar_t*>(settings::ResolveRow(row, context).cellText)));
                }
                continue;
            }
            // The item count comes from the row's items for this context. A list with zero items
            // makes the loop below write nothing.
            const int items = row.ItemsFor(context).count;
            for (int choice = items - 1; choice >= 0; --choice) {
                settings::WriteSelection(row, edit, choice);
                // The selection read back must equal the index just written. Any choice the write
                // side stores where the read side does not find it fails here.
                EXPECT_EQ(choice, settings::ResolveRow(row, context).selection);
            }
        }
    }
}

// Each device's grid is built in every UI language from 0 to UI_LANG_COUNT - 1, with the device
// record also serving as the edit record.
TEST(GridTexts, EveryNameAndItemIsThereInEveryLanguage) {
    for (const GridDevice& d : kDevices) {
        const CDeviceRecord device = DeviceRecordOf(d);
        for (int language = 0; language < UI_LANG_COUNT; ++language) {
            SCOPED_TRACE(testing::Message() << std::hex << d.model << " language " << std::dec << language);
            for (const auto& row : BuildRows(d, device, language)) {
                EXPECT_FALSE(row.name.IsEmpty());
                if (row.kind != settings::GridCellKind::List) continue;
                const std::wstring items = static_cast<const wchar_t*>(row.cellText);
                // An empty item text would split into a single empty item, so the list would offer
                // only a blank choice.
                EXPECT_FALSE(items.empty());
                // CellOf splits on every newline. A doubled newline would leave an empty item in
                // the middle of the list, and a trailing newline an empty last item.
                EXPECT_EQ(std::wstring::npos, items.find(L"\n\n")) << static_cast<const wchar_t*>(row.name);
                EXPECT_NE(L'\n', items.back());
            }
        }
    }
}

}  // namespace
