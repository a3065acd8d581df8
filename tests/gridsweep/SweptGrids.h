#pragma once
// The grids of the whole catalogue that differ in what they show, built once
// per test run: every model code at every firmware boundary and HID-field
// variant, with the factory settings of that model and version.
#include <cstdint>
#include <set>
#include <string>
#include <vector>
#include "tests/settings/rows/GridCatalogueVariants.h"

namespace gridsweep {

using namespace gridvariants;

// One grid the builder lays out, and what the sweep learnt of it.
struct SweptGrid {
    GridDevice device;
    settings::GridRowList list;
    settings::ResolvedGridRows rows;
};

// The builds that differ in what they show: a variant that shows the same
// rows the same way as one met before adds nothing.
inline const std::vector<SweptGrid>& DistinctGrids()
{
    static const std::vector<SweptGrid> grids = [] {
        std::vector<SweptGrid> found;
        std::set<std::wstring> seen;
        const std::vector<Variant> variants = Variants();
        for (int model : CatalogueCodes())
            for (const Version& v : kVersions)
                for (const Variant& x : variants) {
                    const GridDevice d = DeviceOf(model, v, x);
                    const CDeviceRecord device = DeviceRecordOf(d);
                    const CDeviceRecord edit = FactoryRecordOf(d);
                    const settings::GridContext context = ContextOf(d, device, edit);
                    const settings::GridRowList list = settings::ChooseGridRows(context);
                    if (!list.count) continue;
                    settings::ResolvedGridRows rows = settings::ResolveGridRows(list, context);
                    std::wstring key = std::to_wstring(model) + L"@" +
                                       std::to_wstring(reinterpret_cast<uintptr_t>(list.rows)) + L"#" +
                                       std::to_wstring(list.count);
                    for (const auto& row : rows) key += L"|" + CellOf(row) + std::to_wstring(row.hasGreying);
                    for (int r = 0; r < list.count; ++r) {
                        const settings::HelpTopic help = list.rows[r].HelpFor(context);
                        key += L"?" + std::to_wstring(reinterpret_cast<uintptr_t>(help.text)) + L"," +
                               std::to_wstring(help.height);
                    }
                    if (seen.insert(key).second) found.push_back({d, list, std::move(rows)});
                }
        return found;
    }();
    return grids;
}

}  // namespace gridsweep
