/*
 * Routes a firmware job by model code: WorkerRoutes holds an ordered table of rows, each pairing a
 * worker thread routine and a progress group with the models it serves. FindWorkerRoute returns
 * the first row that lists the model, or null for the DFU road. GetPhaseDurations reuses that
 * lookup, so a model in a worker row takes its group's durations; otherwise a DFU duration row
 * applies, and otherwise the default. One worker can stand in several rows with different groups,
 * so the row, not the worker, decides the progress behaviour. The file also defines the firmware
 * globals shared with the worker threads.
 */
#include "firmware/FirmwareRoutes.h"
#include "device/CodeList.h"
#include "firmware/workers/FirmwareWorkers.h"
#include "firmware/HidDfuEngine.h"
#include "link/ModelFamilies.h"

namespace {

// The family workers' rows; a model without one takes the DFU road.
const std::vector<FirmwareRoute>& WorkerRoutes() {
    // Built once, on the first call, and kept for the program's life, so the row pointers that
    // FindWorkerRoute hands out stay valid. Rows that name a family array fill their vector
    // through the iterator-pair constructor.
    static const std::vector<FirmwareRoute> routes = {
        {FirmwareWorker6042, ProgressGroup::B, {0x6042}},
        {FirmwareWorker5410, ProgressGroup::D, {std::begin(kTwoInterfaceModels), std::end(kTwoInterfaceModels)}},
        {CompactImageUpdateWorker, ProgressGroup::A, {0x4210}},
        {HidPairPartUpdateWorker, ProgressGroup::A, {0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}},
        {HidLoaderUpdateWorker, ProgressGroup::C, {0x3500, 0x3540, 0x3550, 0x3560, 0x3570}},
        {HidLoaderUpdateWorker, ProgressGroup::B, {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128,
                                                   0x3130, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3152, 0x3800}},
        {HidPartUpdateWorker, ProgressGroup::C, {0x5320, 0x5330}},
        {HidPartUpdateWorker, ProgressGroup::F, {0x5610, 0x5611, 0x5612, 0x5620, 0x5621}},
        {HidPartUpdateWorker, ProgressGroup::G, {0x3300, 0x5520, 0x5526, 0x5560, 0x5562, 0x5720}},
        {HidPartUpdateWorker, ProgressGroup::H, {0x3060, 0x5510, 0x5570, 0x5576, 0x5580}},
        {HidPartUpdateWorker, ProgressGroup::I, {0x3030, 0x3032, 0x3040, 0x3050, 0x3070, 0x3080, 0x321D, 0x3310, 0x3330,
                                                 0x4050, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5522, 0x5524,
                                                 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5564, 0x5622, 0x5623,
                                                 0x5624, 0x5710, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320,
                                                 0x6330, 0x6335, 0x6340, 0x6400}},
        {FirmwareWorker6A01, ProgressGroup::B, {std::begin(kSectionLoader6A01Models), std::end(kSectionLoader6A01Models)}},
        {FirmwareWorker6801, ProgressGroup::B, {std::begin(kSectionLoader6801Models), std::end(kSectionLoader6801Models)}},
        {FirmwareWorker5552, ProgressGroup::B,
         {std::begin(kLoaderThenBootloaderModels), std::end(kLoaderThenBootloaderModels)}},
        {FirmwareWorker6500, ProgressGroup::B, {std::begin(kMediumLoaderModels), std::end(kMediumLoaderModels)}},
        {FirmwareWorker3210, ProgressGroup::B, {std::begin(kLoaderBesideMainModels), std::end(kLoaderBesideMainModels)}},
        {FirmwareWorker5630, ProgressGroup::B,
         {std::begin(kTwoProcessorLoaderModels), std::end(kTwoProcessorLoaderModels)}},
        {FirmwareWorker3132, ProgressGroup::B, {std::begin(kCrcLoaderModels), std::end(kCrcLoaderModels)}},
        {FirmwareWorker3052, ProgressGroup::B, {std::begin(kBootloaderFamilyModels), std::end(kBootloaderFamilyModels)}},
        {FirmwareWorker3052, ProgressGroup::E, {std::begin(kButtonHoldModels), std::end(kButtonHoldModels)}},
        {TwoProcessorUpdateWorker, ProgressGroup::J, {0x5345}},
    };
    return routes;
}

// A DFU-road row: durations for models that no worker row lists.
struct DfuDurationRow {
    PhaseDurations durations;
    std::initializer_list<int> models;
};

const DfuDurationRow kDfuDurations[] = {
    {{5, 400, 10}, {0x6020, 0x6022, 0x6024}},
    {{20, 360, 20}, {0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030, 0x4D05,
                     0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65, 0x4D85, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460,
                     0x6470, 0x6480, 0x6490}},
    {{15, 80, 15}, {0x5210}},
    {{20, 90, 20}, {0x5310}},
    {{15, 273, 20}, {0x3010, 0x3020}},
};
// For a model in neither table; equal to group J's entry.
constexpr PhaseDurations kDefaultDurations = {20, 420, 20};

// Groups A to J, in order.
constexpr PhaseDurations kGroupDurations[] = {{5, 245, 40}, {5, 700, 65}, {5, 240, 10}, {5, 250, 10}, {5, 700, 65},
                                              {5, 210, 10}, {5, 220, 10}, {5, 300, 10}, {5, 240, 10}, {20, 420, 20}};

}  // namespace

// Scans in table order; the first row whose list holds the model wins, and the pointer refers into
// the static table.
const FirmwareRoute* FindWorkerRoute(int model) {
    for (const FirmwareRoute& route : WorkerRoutes())
        if (IsListed(model, route.models)) return &route;
    return nullptr;
}

PhaseDurations GetPhaseDurations(int model) {
    // The worker table is checked first, so a DFU row never overrides a worker row. The group's
    // enum value indexes kGroupDurations: model 0x4210 is in the CompactImageUpdateWorker row,
    // group A, index 0, and gets 5, 245 and 40 seconds.
    if (const FirmwareRoute* route = FindWorkerRoute(model)) return kGroupDurations[static_cast<int>(route->group)];
    // Reached only for models without a worker row; e.g. a code listed only in the 0x5310 row gets
    // 20, 90 and 20.
    for (const DfuDurationRow& row : kDfuDurations)
        if (IsListed(model, row.models)) return row.durations;
    return kDefaultDurations;
}

CUpdaterDlg* g_pFirmwareMainDlg = nullptr;
CFirmwareJob* g_pFirmwareJob = nullptr;
void* g_pVoicePromptPackage = nullptr;
int g_nVoicePromptPackageLength = 0;
// Made at start-up and gone at exit; nothing in between uses them. They
// live beside the other firmware globals so the program always holds them.
CHidDfuEngine g_hidDfuEngine;
// Its handle starts null, so its destructor at exit closes nothing unless a handle was stored in
// it.
ScopedHandle g_scopedHandle;
