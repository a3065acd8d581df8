#pragma once
// The percent a running DFU job shows, advanced once per progress tick from
// the job's state and the time its phases are given.
class CFirmwareJob;

// What the tick asks of the page beyond the new percent.
enum ProgressOutcome {
    PROGRESS_KEEP,              // nothing more
    PROGRESS_SHOW_BACKUP_BOX,   // the settings archive failed: tell the user
    PROGRESS_CLOSE_BOX,         // a notice has been up long enough
    PROGRESS_SETTLED,           // the restart's time is over: the device is looked for
    PROGRESS_SHOW_HOLD_BOX,     // the device waits for the user to hold its button
    PROGRESS_STALLED,           // the job stopped moving: it fails
};

// The page's counters the tick reads and moves.
struct ProgressCounters {
    int& settleTicks;       // ticks spent at 98 percent while the device restarts
    int& skipTicks;         // ticks skipped before counting (models 0x3010, 0x3020)
    bool noDfuProgressYet;  // no progress callback arrived in this step
    bool boxShown;          // a notice of the job is on screen
};

ProgressOutcome AdvanceDfuProgress(CFirmwareJob& job, int model, ProgressCounters counters);

// The progress bar's value for the job's percent: the two engines of model
// 0x5310 share the bar.
int ProgressBarValue(int model, int percent, int activeEngine);
