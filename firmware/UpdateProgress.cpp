#include "firmware/UpdateProgress.h"
#include <algorithm>
#include "firmware/FirmwareJob.h"
#include "firmware/FirmwareRoutes.h"

namespace {

bool SkipsTicks(int model) { return model == 0x3010 || model == 0x3020; }

// Counts one more tick of a phase, at most `limit`.
int CountTick(CFirmwareJob& job, int limit) {
    const int ticks = std::min(job.m_nPhaseTicks + 1, limit);
    job.m_nPhaseTicks = ticks;
    return ticks;
}

ProgressOutcome Transfer(CFirmwareJob& job, int model, const PhaseDurations& d, ProgressCounters& c) {
    if (!c.boxShown && c.noDfuProgressYet) {
        if (SkipsTicks(model) && c.skipTicks < 1) {
            ++c.skipTicks;
            return PROGRESS_KEEP;
        }
        const int ticks = CountTick(job, d.transfer);
        job.m_nPercent = std::min(15 + 100 * ticks / (d.transfer + d.finishing), 90);
        return PROGRESS_KEEP;
    }
    job.m_nBoxTicks = job.m_nBoxTicks + 1;
    return c.boxShown && job.m_nBoxTicks > 3 * d.transfer / 2 ? PROGRESS_CLOSE_BOX : PROGRESS_KEEP;
}

ProgressOutcome Restart(CFirmwareJob& job, int model, const PhaseDurations& d, ProgressCounters& c) {
    if (c.boxShown) {
        job.m_nBoxTicks = job.m_nBoxTicks + 1;
        if (job.m_nBoxTicks <= 3 * d.finishing / 2) return PROGRESS_KEEP;
        c.settleTicks = 0;
        return PROGRESS_CLOSE_BOX;
    }
    if (SkipsTicks(model) && c.skipTicks < 3) {
        ++c.skipTicks;
        return PROGRESS_KEEP;
    }
    const int ticks = CountTick(job, d.finishing);
    int percent = 90 + 100 * ticks / d.finishing;
    if (percent > 98) {
        percent = 98;
        ++c.settleTicks;
    }
    job.m_nPercent = percent;
    return c.settleTicks > 10 ? PROGRESS_SETTLED : PROGRESS_KEEP;
}

// A worker's transfer: 2 + 100c/(d2+d3), at most `limit` (A, C, D: 77; B: 97).
ProgressOutcome WorkerTransfer(CFirmwareJob& job, const PhaseDurations& d, int limit) {
    const int ticks = CountTick(job, d.transfer);
    job.m_nPercent = std::min(2 + 100 * ticks / (d.transfer + d.finishing), limit);
    return PROGRESS_KEEP;
}

// The groups that ask for the button: while the job's hold flag is set the
// notice stays up and the percent stands; otherwise the transfer counts on.
ProgressOutcome HoldTransfer(CFirmwareJob& job, const PhaseDurations& d, const ProgressCounters& c) {
    if (job.m_bHoldButton) return c.boxShown ? PROGRESS_KEEP : PROGRESS_SHOW_HOLD_BOX;
    const int ticks = CountTick(job, d.transfer);
    job.m_nPercent = 2 + 100 * ticks / (d.transfer + d.finishing);
    return c.boxShown ? PROGRESS_CLOSE_BOX : PROGRESS_KEEP;
}

// A worker's device restarting: the count goes on from the end of the
// transfer and stops at the end of the finishing, the bar at 98 percent.
// The job ends when the finish timer finds the device, never here.
ProgressOutcome WorkerFinishing(CFirmwareJob& job, const PhaseDurations& d) {
    const int ticks = std::max(d.transfer, std::min(job.m_nPhaseTicks + 1, d.transfer + d.finishing));
    job.m_nPhaseTicks = ticks;
    job.m_nPercent = std::min(2 + 100 * ticks / (d.transfer + d.finishing), 98);
    return PROGRESS_KEEP;
}

// Group J: one more per tick, held below 100 until the unit is found again;
// a serial stage that has not reported by 50 to 55 percent stalled the job.
ProgressOutcome SerialStageTransfer(CFirmwareJob& job) {
    constexpr int kStallFrom = 50, kStallTo = 55, kHighestBeforeSuccess = 99;
    const int percent = std::min(job.m_nPercent + 1, kHighestBeforeSuccess);
    job.m_nPercent = percent;
    const bool stalled = percent >= kStallFrom && percent <= kStallTo && !job.m_bLoaderStageDone;
    return stalled ? PROGRESS_STALLED : PROGRESS_KEEP;
}

// A worker's job ends when its device is found again, never by time: a unit
// that is slow to come back would be reported updated while it is still away.
ProgressOutcome WorkerRestart(CFirmwareJob& job, int model, const PhaseDurations& d, ProgressCounters& c) {
    const ProgressOutcome outcome = Restart(job, model, d, c);
    return outcome == PROGRESS_SETTLED ? PROGRESS_KEEP : outcome;
}

ProgressOutcome TransferOf(const FirmwareRoute* route, CFirmwareJob& job, int model, const PhaseDurations& d,
                           ProgressCounters& c) {
    if (!route) return Transfer(job, model, d, c);
    switch (route->group) {
    case ProgressGroup::A:
    case ProgressGroup::C:
    case ProgressGroup::D: return WorkerTransfer(job, d, 77);
    case ProgressGroup::B: return WorkerTransfer(job, d, 97);
    case ProgressGroup::J: return SerialStageTransfer(job);
    default: return HoldTransfer(job, d, c);
    }
}

ProgressOutcome RestartOf(const FirmwareRoute* route, CFirmwareJob& job, int model, const PhaseDurations& d,
                          ProgressCounters& c) {
    if (!route) return Restart(job, model, d, c);
    switch (route->group) {
    case ProgressGroup::A: return WorkerFinishing(job, d);
    case ProgressGroup::C:
    case ProgressGroup::D:
    case ProgressGroup::J: return WorkerRestart(job, model, d, c);
    default:
        if (job.m_bHoldButton) return c.boxShown ? PROGRESS_KEEP : PROGRESS_SHOW_HOLD_BOX;
        WorkerFinishing(job, d);
        return c.boxShown && AsksToHoldButton(route->group) ? PROGRESS_CLOSE_BOX : PROGRESS_KEEP;
    }
}

}  // namespace

ProgressOutcome AdvanceDfuProgress(CFirmwareJob& job, int model, ProgressCounters counters) {
    const PhaseDurations d = GetPhaseDurations(model);
    const FirmwareRoute* route = FindWorkerRoute(model);
    switch (job.m_nState) {
    case FW_STATE_IDLE:
    case FW_STATE_INDEX_CHECK:
    case FW_STATE_DOWNLOADING:
    case FW_STATE_START_REQUESTED:
    case FW_STATE_IMAGE_VALID:
        job.m_nPercent = 1;
        return PROGRESS_KEEP;
    case FW_STATE_IMAGE_ACCEPTED:
        job.m_nPercent = route && route->group == ProgressGroup::A ? 2 : 5;
        job.m_nBoxTicks = 0;
        return PROGRESS_KEEP;
    case FW_STATE_DFU_RECONFIGURE:
        counters.skipTicks = 0;
        if (!counters.boxShown) {
            const int ticks = CountTick(job, d.preparation);
            job.m_nPercent = std::min(5 + 100 * ticks / (d.preparation + d.transfer + d.finishing), 15);
        }
        return PROGRESS_KEEP;
    case FW_STATE_BACKUP_FAILED: return counters.boxShown ? PROGRESS_KEEP : PROGRESS_SHOW_BACKUP_BOX;
    case FW_STATE_TRANSFER: return TransferOf(route, job, model, d, counters);
    case FW_STATE_RESTARTING: return RestartOf(route, job, model, d, counters);
    default: return PROGRESS_KEEP;
    }
}

int ProgressBarValue(int model, int percent, int activeEngine) {
    if (model != 0x5310) return percent;
    return activeEngine == 2 ? percent / 2 + 50 : percent / 2;
}
