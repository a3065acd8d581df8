#pragma once
// One settings-grid row as the builder decided it, with nothing left to
// compute: the name in the UI language, the value cell's text and selection,
// and whether the cell is greyed. The grid is filled from a list of these.
#include <vector>
#include "framework/Strings.h"

namespace settings {

enum class GridCellKind { None, Check, List };

struct ResolvedGridRow {
    CString name;                 // column 1
    GridCellKind kind = GridCellKind::None;
    CString cellText;             // check: "0" shows Enable, "1" Disable; list: items joined by '\n'
    int selection = -1;           // list rows: index into the items, outside them leaves the cell empty
    bool hasGreying = false;      // the row has a greying rule: DisableCell is called with `disabled`
    bool disabled = false;
    bool helpCell = true;         // column 0 holds the help picture
    bool captions = true;         // check rows: the Enable/Disable captions are set
};

using ResolvedGridRows = std::vector<ResolvedGridRow>;

}  // namespace settings
