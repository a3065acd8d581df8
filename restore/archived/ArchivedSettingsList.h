#pragma once
// Which archived settings the restore page's list shows: the model groups of
// the three dispatch chains, held as data, and the resolver that picks a
// group's row set by the archived firmware, the HID capability and the
// archived settings page on screen.
#include <vector>
#include "restore/archived/ArchivedRowKinds.h"

class CDeviceRecord;

using ArchivedRowSet = std::vector<ArchivedRowKind>;

// A range of archived firmware: from a.b (included) up to below c.d; a
// negative major leaves that side open.
struct ArchivedVersionRange {
    int fromMajor = -1, fromMinor = 0;
    int belowMajor = -1, belowMinor = 0;
};
constexpr ArchivedVersionRange kAnyVersion{};
constexpr ArchivedVersionRange Below(int major, int minor) { return {-1, 0, major, minor}; }
constexpr ArchivedVersionRange From(int major, int minor) { return {major, minor, -1, 0}; }
constexpr ArchivedVersionRange FromBelow(int fromMajor, int fromMinor, int belowMajor, int belowMinor) {
    return {fromMajor, fromMinor, belowMajor, belowMinor};
}

// The main window's HID capability A: 4 is a unit without FM radio.
enum class HidCapCase { Any, Is4, Not4 };

struct ArchivedRowLine {
    ArchivedVersionRange versions;
    HidCapCase hidCap = HidCapCase::Any;
    ArchivedRowSet rows;
};

enum class ArchivedGroupBody {
    RowSets,              // the Basic page shows a line's rows; other pages hide the list
    Nothing,              // no page shows rows, and the list is not hidden
    HideOutsideBasic,     // the Basic page shows no rows; other pages hide the list
    RowSetsAndSpeedDial,  // as RowSets, but the Speed Dial page shows the archived
                          // numbers in the label rows and leaves the list alone
};

struct ArchivedListGroup {
    int chain = 1;  // 1, 2 or 3: the chains run in turn, every one of them
    std::vector<int> models;
    ArchivedGroupBody body = ArchivedGroupBody::RowSets;
    std::vector<ArchivedRowLine> lines;  // tried from the top; the first that holds
};

// The groups of each model family, one function per family.
const std::vector<ArchivedListGroup>& ArchivedGroupsWithoutRows();
const std::vector<ArchivedListGroup>& ArchivedGroups4210();
const std::vector<ArchivedListGroup>& ArchivedGroups54xx();
const std::vector<ArchivedListGroup>& ArchivedGroups55xx();
const std::vector<ArchivedListGroup>& ArchivedGroups56xxTo59xx();
const std::vector<ArchivedListGroup>& ArchivedGroups6xxx4Dx6();
const std::vector<ArchivedListGroup>& ArchivedGroups5530To5580();
const std::vector<ArchivedListGroup>& ArchivedGroups5590And68xx();
const std::vector<ArchivedListGroup>& ArchivedGroups30xx35xx();
const std::vector<ArchivedListGroup>& ArchivedGroups31xx();
const std::vector<ArchivedListGroup>& ArchivedGroups3116To3800();
const std::vector<ArchivedListGroup>& ArchivedGroups3132To3900();
const std::vector<ArchivedListGroup>& ArchivedGroups60xx();

// What the list gets for one model: the row sets of the groups that ran, in
// chain order, whether a group hid the list, and whether the label rows
// show the archived speed-dial numbers.
struct ArchivedListPlan {
    std::vector<ArchivedRowSet> rowSets;
    bool hide = false;
    bool speedDial = false;
};

ArchivedListPlan ResolveArchivedList(int model, int viewKind, int hidCapA, const CDeviceRecord& archived);

// The kind of the archived settings page on screen; an index outside the
// pages the archive offers reads as no page (0).
int ArchivedViewKind(int pages, const int (&kinds)[3], int index);
