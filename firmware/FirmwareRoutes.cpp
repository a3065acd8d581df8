#include "firmware/FirmwareRoutes.h"
#include "device/CodeList.h"
#include "firmware/FirmwareWorkers.h"
#include "link/ModelFamilies.h"

namespace {

// The family workers' rows; a model without one takes the DFU road.
const std::vector<FirmwareRoute>& WorkerRoutes() {
    static const std::vector<FirmwareRoute> routes = {
        {FirmwareWorker6042, {5, 700, 65}, {0x6042}},
        {FirmwareWorker5410, {5, 250, 10}, {std::begin(kTwoInterfaceModels), std::end(kTwoInterfaceModels)}},
        {FirmwareWorker6A01, {5, 700, 65}, {std::begin(kSectionLoader6A01Models), std::end(kSectionLoader6A01Models)}},
        {FirmwareWorker6801, {5, 700, 65}, {std::begin(kSectionLoader6801Models), std::end(kSectionLoader6801Models)}},
        {FirmwareWorker5552, {5, 700, 65},
         {std::begin(kLoaderThenBootloaderModels), std::end(kLoaderThenBootloaderModels)}},
        {FirmwareWorker6500, {5, 700, 65}, {std::begin(kMediumLoaderModels), std::end(kMediumLoaderModels)}},
        {FirmwareWorker3210, {5, 700, 65}, {std::begin(kLoaderBesideMainModels), std::end(kLoaderBesideMainModels)}},
    };
    return routes;
}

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
constexpr PhaseDurations kDefaultDurations = {20, 420, 20};

}  // namespace

const FirmwareRoute* FindWorkerRoute(int model) {
    for (const FirmwareRoute& route : WorkerRoutes())
        if (IsListed(model, route.models)) return &route;
    return nullptr;
}

PhaseDurations GetPhaseDurations(int model) {
    if (const FirmwareRoute* route = FindWorkerRoute(model)) return route->durations;
    for (const DfuDurationRow& row : kDfuDurations)
        if (IsListed(model, row.models)) return row.durations;
    return kDefaultDurations;
}

CUpdaterDlg* g_pFirmwareMainDlg = nullptr;
CFirmwareJob* g_pFirmwareJob = nullptr;
void* g_pVoicePromptPackage = nullptr;
int g_nVoicePromptPackageLength = 0;
