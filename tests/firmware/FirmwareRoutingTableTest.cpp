// Which road each model's firmware job takes and how its progress bar moves,
// written out here as the routing and duration tables list them, so that a
// code dropped from its row, a row moved to another group or a changed
// duration shows.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "device/ModelCatalogue.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/FirmwareWorkers.h"

namespace {

// Turns a brace list into a vector, so plain lists and Range results can be mixed in Join.
std::vector<int> Codes(std::initializer_list<int> codes) { return codes; }

// "0x3210 to 0x321C": every code between, both ends included.
std::vector<int> Range(int first, int last) {
    // Both ends are included; Range(0x3210, 0x321C) gives 13 codes, and first greater than last
    // gives none.
    std::vector<int> codes;
    for (int code = first; code <= last; ++code) codes.push_back(code);
    return codes;
}

// Concatenates in order and keeps duplicates, so a code repeated across parts is still caught by
// the group test's insert check.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> codes;
    for (const std::vector<int>& part : parts) codes.insert(codes.end(), part.begin(), part.end());
    return codes;
}

// One routing row: worker names the row in failure traces, routine must equal the route's worker,
// and models are the codes sent to it.
struct RoutingRow {
    const char* worker;
    FirmwareWorkerRoutine routine;
    std::vector<int> models;
};

// The worker rows; every other code takes the DFU road.
const std::vector<RoutingRow>& Routing() {
    // A function-local static, built once on first use and shared by every test and by each
    // RoutedCodes call.
    static const std::vector<RoutingRow> rows = {
        {"CompactImageUpdateWorker", CompactImageUpdateWorker, Codes({0x4210})},
        {"HidPairPartUpdateWorker", HidPairPartUpdateWorker,
         Codes({0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610})},
        {"TwoProcessorUpdateWorker", TwoProcessorUpdateWorker, Codes({0x5345})},
        {"HidLoaderUpdateWorker", HidLoaderUpdateWorker,
         Codes({0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3136,
                0x3140, 0x3142, 0x3144, 0x3146, 0x3152, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x3800})},
        {"HidPartUpdateWorker", HidPartUpdateWorker,
         Codes({0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x321D, 0x3300, 0x3310, 0x3330, 0x4050,
                0x5320, 0x5330, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524,
                0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576,
                0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910,
                0x5920, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340, 0x6400})},
        {"UpdateWorker3052", FirmwareWorker3052,
         Codes({0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3380, 0x3400,
                0x3410, 0x3420, 0x3430, 0x3701, 0x4023, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5440, 0x5441, 0x5442,
                0x5443, 0x5444, 0x5445, 0x5451, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597,
                0x5598, 0x6038, 0x6039, 0x6322, 0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6620, 0x6700, 0x6900,
                0x6910})},
        {"UpdateWorker6042", FirmwareWorker6042, Codes({0x6042})},
        {"UpdateWorker6500", FirmwareWorker6500, Codes({0x3150, 0x6500, 0x6510})},
        {"UpdateWorker5630", FirmwareWorker5630, Codes({0x5630, 0x5632})},
        {"UpdateWorker5552", FirmwareWorker5552, Codes({0x5552, 0x5553, 0x5600})},
        {"UpdateWorker6A01", FirmwareWorker6A01, Codes({0x6A01, 0x6A02, 0x6A03, 0x6A04})},
        {"UpdateWorker6801", FirmwareWorker6801,
         Codes({0x0068, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6806, 0x6807, 0x6808, 0x6810, 0x6811,
                0x6812, 0x6814, 0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825, 0x6828, 0x6831,
                0x6838, 0x6839, 0x683A, 0x6840, 0x6841, 0x6846, 0x6847, 0x6848})},
        {"UpdateWorker3132", FirmwareWorker3132,
         Codes({0x3132, 0x3134, 0x3148, 0x3154, 0x3156, 0x3162, 0x3170, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264,
                0x3320, 0x3900})},
        {"UpdateWorker3210", FirmwareWorker3210,
         Codes({0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C,
                0x3221, 0x3223})},
        {"UpdateWorker5410", FirmwareWorker5410,
         Codes({0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                0x6028, 0x6030, 0x6032, 0x6034, 0x6036})},
    };
    return rows;
}

// One progress group: name labels the trace, group must match the route's group, and durations
// must match GetPhaseDurations for each model.
struct GroupRow {
    char name;
    ProgressGroup group;
    PhaseDurations durations;
    std::vector<int> models;
};

// The progress groups of the worker models (and 0x5346, counted with them).
const std::vector<GroupRow>& Groups() {
    // The tests below index this vector by position: row 1 must stay group B and row 8 group I.
    static const std::vector<GroupRow> rows = {
        {'A', ProgressGroup::A, {5, 245, 40},
         Codes({0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610})},
        {'B', ProgressGroup::B, {5, 700, 65},
         Join({Codes({0x0068, 0x3052, 0x3072, 0x3082, 0x3085, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124,
                      0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146,
                      0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170}),
               Range(0x3210, 0x321C),
               Codes({0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3320, 0x3340, 0x3341, 0x3350,
                      0x3360, 0x3370, 0x3380, 0x3400, 0x3410, 0x3420, 0x3430, 0x3701, 0x3800, 0x3900, 0x4023}),
               Range(0x5440, 0x5445), Codes({0x5451, 0x5552, 0x5553}), Range(0x5590, 0x5598),
               Codes({0x5600, 0x5630, 0x5632, 0x6038, 0x6039, 0x6042, 0x6322, 0x6461, 0x6481, 0x6491, 0x6500,
                      0x6510, 0x6600, 0x6610, 0x6620, 0x6700}),
               Range(0x6801, 0x6808),
               Codes({0x6810, 0x6811, 0x6812, 0x6814, 0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825,
                      0x6828, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840, 0x6841, 0x6846, 0x6847, 0x6848, 0x6900,
                      0x6910}),
               Range(0x6A01, 0x6A04)})},
        {'C', ProgressGroup::C, {5, 240, 10}, Codes({0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x5320, 0x5330})},
        {'D', ProgressGroup::D, {5, 250, 10},
         Codes({0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                0x6028, 0x6030, 0x6032, 0x6034, 0x6036})},
        {'E', ProgressGroup::E, {5, 700, 65}, Codes({0x4D06, 0x4D16, 0x4D76, 0x4D86})},
        {'F', ProgressGroup::F, {5, 210, 10}, Codes({0x5610, 0x5611, 0x5612, 0x5620, 0x5621})},
        {'G', ProgressGroup::G, {5, 220, 10}, Codes({0x3300, 0x5520, 0x5526, 0x5560, 0x5562, 0x5720})},
        {'H', ProgressGroup::H, {5, 300, 10}, Codes({0x3060, 0x5510, 0x5570, 0x5576, 0x5580})},
        {'I', ProgressGroup::I, {5, 240, 10},
         Codes({0x3030, 0x3032, 0x3040, 0x3050, 0x3070, 0x3080, 0x321D, 0x3310, 0x3330, 0x4050, 0x5424, 0x5426,
                0x5428, 0x5430, 0x5432, 0x5434, 0x5522, 0x5524, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550,
                0x5564, 0x5622, 0x5623, 0x5624, 0x5710, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320,
                0x6330, 0x6335, 0x6340, 0x6400})},
        {'J', ProgressGroup::J, {20, 420, 20}, Codes({0x5345, 0x5346})},
    };
    return rows;
}

// The durations of the DFU road's own models; every other model of that road
// takes the last row's.
struct DfuDurationRow {
    // One row of DFU models that share phase durations other than the fallback.
    PhaseDurations durations;
    std::vector<int> models;
};
// Every code here must have no worker route, and its durations are checked against its own row.
const DfuDurationRow kDfuDurations[] = {
    {{5, 400, 10}, Codes({0x6020, 0x6022, 0x6024})},
    {{20, 360, 20}, Codes({0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030, 0x4D05,
                           0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65, 0x4D85, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460,
                           0x6470, 0x6480, 0x6490})},
    {{15, 80, 15}, Codes({0x5210})},
    {{20, 90, 20}, Codes({0x5310})},
    {{15, 273, 20}, Codes({0x3010, 0x3020})},
};
// The durations of any DFU model not listed above, including unknown codes; they equal group J's.
constexpr PhaseDurations kOtherModels = {20, 420, 20};

// A set, so a code listed in two rows counts once; comparing its size with the listed total
// reveals such a code.
std::set<int> RoutedCodes() {
    std::set<int> codes;
    for (const RoutingRow& row : Routing()) codes.insert(row.models.begin(), row.models.end());
    return codes;
}

// Flattens every catalogue model's codes and skips zero entries; a code shared by two models
// appears twice.
std::vector<int> CatalogueCodes() {
    std::vector<int> codes;
    for (int i = 0; i < g_modelNameCount; ++i)
        for (int code : g_modelNames[i].codes)
            if (code) codes.push_back(code);
    return codes;
}

// Each phase is compared on its own, with the model printed in hex, so a failure names both the
// phase and the code.
void ExpectDurations(const PhaseDurations& expected, int model) {
    const PhaseDurations actual = GetPhaseDurations(model);
    EXPECT_EQ(expected.preparation, actual.preparation) << std::hex << model;
    EXPECT_EQ(expected.transfer, actual.transfer) << std::hex << model;
    EXPECT_EQ(expected.finishing, actual.finishing) << std::hex << model;
}

TEST(FirmwareRouting, EveryListedCodeReachesItsWorkerAndNoCodeStandsInTwoRows) {
    size_t listed = 0;
    for (const RoutingRow& row : Routing()) {
        SCOPED_TRACE(row.worker);
        listed += row.models.size();
        for (int model : row.models) {
            // A null route means the code falls through to the DFU road, which would be wrong for
            // a listed code.
            const FirmwareRoute* route = FindWorkerRoute(model);
            ASSERT_NE(nullptr, route) << std::hex << model << " takes the DFU road";
            EXPECT_EQ(row.routine, route->worker) << std::hex << model;
        }
    }
    // The expected total over all rows; a dropped or added code changes it.
    EXPECT_EQ(228u, listed);
    EXPECT_EQ(listed, RoutedCodes().size()) << "a code in two rows";
}

TEST(FirmwareRouting, EveryOtherCodeTakesTheDfuRoad) {
    const std::set<int> routed = RoutedCodes();
    std::vector<int> others = CatalogueCodes();
    // The HID-switched headsets go the DFU road after their pre-step; codes
    // that no table names go it too.
    others.insert(others.end(), {0x6020, 0x6022, 0x6024, 0x0000, 0x1234, 0xFFFF});
    // Counts the catalogue and extra codes that were checked for the DFU road.
    int dfu = 0;
    for (int model : others) {
        if (routed.count(model)) continue;
        ++dfu;
        EXPECT_EQ(nullptr, FindWorkerRoute(model)) << std::hex << model;
    }
    // Guards against an empty or fully routed catalogue letting the loop pass without checking
    // anything.
    EXPECT_GT(dfu, 20) << "the catalogue holds DFU models";
}

// The groups hold exactly the worker models (and 0x5346); each model's
// route names its group, and its phases last as the group says.
TEST(FirmwareRouting, EachWorkerModelHasItsProgressGroupAndPhaseDurations) {
    std::set<int> grouped;
    for (const GroupRow& row : Groups()) {
        SCOPED_TRACE(std::string("group ") + row.name);
        for (int model : row.models) {
            // insert fails when the model is already in a group, whether another group or the same
            // one.
            EXPECT_TRUE(grouped.insert(model).second) << std::hex << model << " in two groups";
            ExpectDurations(row.durations, model);
            if (model == 0x5346) continue;  // the second unit of 0x5345: no route of its own
            const FirmwareRoute* route = FindWorkerRoute(model);
            ASSERT_NE(nullptr, route) << std::hex << model;
            EXPECT_EQ(row.group, route->group) << std::hex << model;
        }
    }
    std::set<int> expected = RoutedCodes();
    expected.insert(0x5346);
    // Set equality: the groups must cover every routed code plus 0x5346, and nothing more.
    EXPECT_EQ(expected, grouped);
    // Counts catch a code dropped from or added to the two largest groups, which the set check
    // alone would only report as a route mismatch.
    EXPECT_EQ(133u, Groups()[1].models.size()) << "group B";
    EXPECT_EQ(40u, Groups()[8].models.size()) << "group I";
}

TEST(FirmwareRouting, DfuModelsHaveTheirPhaseDurations) {
    std::set<int> own;
    for (const DfuDurationRow& row : kDfuDurations)
        for (int model : row.models) {
            own.insert(model);
            // A DFU-row model with a worker route would take a different road from the one its
            // durations describe.
            EXPECT_EQ(nullptr, FindWorkerRoute(model)) << std::hex << model;
            ExpectDurations(row.durations, model);
        }
    const std::set<int> routed = RoutedCodes();
    for (int model : CatalogueCodes())
        if (!routed.count(model) && !own.count(model) && model != 0x5346) ExpectDurations(kOtherModels, model);
    // A code absent from every table and the catalogue also gets the fallback.
    ExpectDurations(kOtherModels, 0x1234);
}

}  // namespace
