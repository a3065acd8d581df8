/*
 * Works out what the archived settings list shows for one model. For each chain from 1 to 3,
 * GroupInChain scans the family tables in kFamilies order and takes the first group of that chain
 * that lists the model. RunBody then applies that group's body to one shared plan. The body and
 * the page kind decide whether rows are added, the list is hidden or the speed-dial numbers are
 * shown. In a row-set body, the first line whose firmware range and HID case both hold supplies
 * the rows, so rowSets ends up in chain order.
 */
#include "restore/archived/ArchivedSettingsList.h"
#include "device/CodeList.h"
#include "device/DeviceRecord.h"

namespace {

constexpr int kBasicView = 1;
constexpr int kSpeedDialView = 2;

// Every family's groups; a family joins the list by adding its function here.
using FamilyGroups = const std::vector<ArchivedListGroup>& (*)();
// Order matters here. Within a chain, the first group that lists the model wins, so an earlier
// family, or an earlier entry inside one family, shadows any later group of the same chain.
constexpr FamilyGroups kFamilies[] = {ArchivedGroupsWithoutRows, ArchivedGroups4210,       ArchivedGroups54xx,
                                      ArchivedGroups55xx,        ArchivedGroups56xxTo59xx, ArchivedGroups6xxx4Dx6,
                                      ArchivedGroups5530To5580,  ArchivedGroups5590And68xx, ArchivedGroups30xx35xx,
                                      ArchivedGroups31xx,        ArchivedGroups3116To3800, ArchivedGroups3132To3900,
                                      ArchivedGroups60xx};

bool InRange(const ArchivedVersionRange& range, const CDeviceRecord& archived) {
    // A negative major leaves that side open. For FromBelow(2, 0, 3, 0), archived 2.5 passes,
    // while 3.0 fails the second test because the comparison with 3.0 is not below zero.
    if (range.fromMajor >= 0 && archived.CompareVersion(range.fromMajor, range.fromMinor) < 0) return false;
    if (range.belowMajor >= 0 && archived.CompareVersion(range.belowMajor, range.belowMinor) >= 0) return false;
    return true;
}

bool MatchesHidCap(HidCapCase hidCase, int hidCapA) {
    // HidCapCase::Any accepts every capability value.
    if (hidCase == HidCapCase::Is4) return hidCapA == 4;
    if (hidCase == HidCapCase::Not4) return hidCapA != 4;
    return true;
}

const ArchivedListGroup* GroupInChain(int chain, int model) {
    for (FamilyGroups family : kFamilies)
        for (const ArchivedListGroup& group : family())
            if (group.chain == chain && IsListed(model, group.models)) return &group;
    // No group of this chain lists the model, so the chain adds nothing to the plan.
    return nullptr;
}

void RunBody(const ArchivedListGroup& group, int viewKind, int hidCapA, const CDeviceRecord& archived,
             ArchivedListPlan& plan) {
    if (group.body == ArchivedGroupBody::Nothing) return;
    // Speed Dial turns on label-row numbers only for RowSetsAndSpeedDial, and it returns before
    // the hide check, so the list stays as it is.
    if (viewKind == kSpeedDialView && group.body == ArchivedGroupBody::RowSetsAndSpeedDial) {
        plan.speedDial = true;
        return;
    }
    // Every page other than Basic hides the list here, including page kind 0 (no page) and 3.
    // Hiding also applies to Speed Dial for the RowSets and HideOutsideBasic bodies.
    if (viewKind != kBasicView) {
        plan.hide = true;
        return;
    }
    if (group.body == ArchivedGroupBody::HideOutsideBasic) return;
    // Only the first line that holds adds rows. If no line holds, this group adds nothing and
    // hides nothing.
    for (const ArchivedRowLine& line : group.lines) {
        if (!InRange(line.versions, archived) || !MatchesHidCap(line.hidCap, hidCapA)) continue;
        plan.rowSets.push_back(line.rows);
        return;
    }
}

}  // namespace

ArchivedListPlan ResolveArchivedList(int model, int viewKind, int hidCapA, const CDeviceRecord& archived) {
    ArchivedListPlan plan;
    // Every chain runs even after an earlier one hid the list or added rows, so the flags and row
    // sets build up across chains.
    for (int chain = 1; chain <= 3; ++chain)
        if (const ArchivedListGroup* group = GroupInChain(chain, model)) RunBody(*group, viewKind, hidCapA, archived, plan);
    return plan;
}

int ArchivedViewKind(int pages, const int (&kinds)[3], int index) {
    // An index past the offered pages or past the three slots reads as 0, which RunBody treats as
    // a non-Basic page.
    if (index < 0 || index >= pages || index >= 3) return 0;
    return kinds[index];
}

// ---- Groups whose bodies write no rows ----

const std::vector<ArchivedListGroup>& ArchivedGroupsWithoutRows() {
    // The table is built once, on the first call, and the returned reference stays valid for the
    // rest of the program.
    static const std::vector<ArchivedListGroup> groups = {
        {1,
         {0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040,
          0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4d05, 0x4d10, 0x4d15, 0x4d20, 0x4d21, 0x4d30, 0x4d35,
          0x4d40, 0x4d45, 0x4d50, 0x4d55, 0x4d65, 0x4d75, 0x4d85, 0x5010, 0x5011, 0x5020, 0x5030, 0x5040,
          0x5050, 0x5060, 0x5061, 0x5070, 0x5080, 0x5210, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121, 0x6420,
          0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490, 0x6841, 0x6a01, 0x6a04},
         ArchivedGroupBody::Nothing,
         {}},
        {2, {0x3130}, ArchivedGroupBody::Nothing, {}},
        {1, {0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6620, 0x6700}, ArchivedGroupBody::HideOutsideBasic, {}},
    };
    return groups;
}
