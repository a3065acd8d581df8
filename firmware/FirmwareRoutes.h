#pragma once
// Which road a firmware job takes, by model code: a family worker thread, or
// the DFU engine's reconfigure, download and manifest on the page itself.
#include <windows.h>
#include <initializer_list>
#include <vector>

// How many seconds the progress bar gives each phase of a job.
struct PhaseDurations {
    int preparation;
    int transfer;
    int finishing;
};

// A family worker thread's routine; its one argument is the update page.
using FirmwareWorkerRoutine = DWORD(WINAPI*)(LPVOID page);

// The progress groups of the worker rows: each group gives its phases their
// durations and moves the bar its own way while the worker transfers and
// while the device restarts.
enum class ProgressGroup { A, B, C, D, E, F, G, H, I, J };

// Groups E to I ask the user to hold the device's button while the job's
// hold flag is set.
inline bool AsksToHoldButton(ProgressGroup group) { return group >= ProgressGroup::E && group <= ProgressGroup::I; }

// One row of the routing table: the worker, its progress group and its
// models. Each model code stands in one row only.
struct FirmwareRoute {
    FirmwareWorkerRoutine worker;
    ProgressGroup group;
    std::vector<int> models;
};

// The worker row of the model; NULL: the job takes the DFU road.
const FirmwareRoute* FindWorkerRoute(int model);

// The phase durations of the model's road.
PhaseDurations GetPhaseDurations(int model);

class CUpdaterDlg;
class CFirmwareJob;

// The main window and the job of the current run, for a worker thread:
// written by the dispatcher just before it starts the thread.
extern CUpdaterDlg* g_pFirmwareMainDlg;
extern CFirmwareJob* g_pFirmwareJob;
// The voice-prompt package fetched at the start (NULL when none) and its
// length in bytes; freed at the next start.
extern void* g_pVoicePromptPackage;
extern int g_nVoicePromptPackageLength;
