/*
 * Drives AdvanceDfuProgress one tick at a time for a model and the job state set before each tick.
 * After each tick it checks the returned outcome and, unless the tick says kAny, the job's
 * percent. Each case passes the same two local counters on every tick, starting at 0, along with
 * the box flag of that case. Separate tests cover the 0x5345 serial-loader window and
 * ProgressBarValue's split for 0x5310.
 */
#include <gtest/gtest.h>
#include "firmware/FirmwareJob.h"
#include "firmware/UpdateProgress.h"

namespace {

// The state to set before the call, the percent expected afterwards, and the outcome expected.
struct Tick {
    int state;
    int percentAfter;
    ProgressOutcome outcome;
};

struct Case {
    const char* name;
    int model;
    bool boxShown;
    std::vector<Tick> ticks;
};

// `count` - 1 copies of `tick` followed by `last`. `count` must be at least 1, because 0 would
// make count - 1 wrap around.
std::vector<Tick> Repeat(size_t count, Tick tick, Tick last) {
    std::vector<Tick> ticks(count - 1, tick);
    ticks.push_back(last);
    return ticks;
}

// Percent value that is not checked.
constexpr int kAny = -1;

// The job starts at 0 percent with its tick counters cleared.
const Case kCases[] = {
    {"0x5210 preparing: 5 + 100c/110", 0x5210, false,
     {{6, 5, PROGRESS_KEEP}, {6, 6, PROGRESS_KEEP}, {6, 7, PROGRESS_KEEP}}},
    {"preparation counts at most its 20 s", 0x6120, false,
     Repeat(25, {6, kAny, PROGRESS_KEEP}, {6, 9, PROGRESS_KEEP})},
    {"transfer: 15 + 100c/440", 0x6120, false,
     {{7, 15, PROGRESS_KEEP}, {7, 15, PROGRESS_KEEP}, {7, 15, PROGRESS_KEEP}, {7, 15, PROGRESS_KEEP},
      {7, 16, PROGRESS_KEEP}}},
    {"transfer stops at 90", 0x5210, false, Repeat(200, {7, kAny, PROGRESS_KEEP}, {7, 90, PROGRESS_KEEP})},
    {"restart: 95, then 98, the restart's time is over on the twelfth tick", 0x6120, false,
     [] {
         // Twelve restart ticks: the first shows 95 and the rest 98, and only the twelfth returns
         // PROGRESS_SETTLED.
         std::vector<Tick> ticks = Repeat(12, {9, 98, PROGRESS_KEEP}, {9, 98, PROGRESS_SETTLED});
         ticks[0].percentAfter = 95;
         return ticks;
     }()},
    // The worker groups.
    {"image accepted: group A shows 2, the others 5", 0x4210, false, {{5, 2, PROGRESS_KEEP}}},
    {"image accepted: group B", 0x3110, false, {{5, 5, PROGRESS_KEEP}}},
    {"group A transfer: 2 + 100c/285, 37 after 100 ticks", 0x4210, false,
     Repeat(100, {7, kAny, PROGRESS_KEEP}, {7, 37, PROGRESS_KEEP})},
    {"group A transfer: 76 at 213 ticks, 77 from 214 on", 0x4210, false,
     [] {
         // With c counted from 1, 2 + 100c/285 gives 2 + 21200/285 = 76 at tick 212, 2 + 21300/285
         // = 76 at tick 213 and 2 + 21400/285 = 77 at tick 214, which is index 213.
         std::vector<Tick> ticks = Repeat(260, {7, kAny, PROGRESS_KEEP}, {7, 77, PROGRESS_KEEP});
         ticks[212].percentAfter = 76;
         ticks[213].percentAfter = 77;
         return ticks;
     }()},
    {"group B transfer: 2 + 100c/765", 0x3110, false, Repeat(100, {7, kAny, PROGRESS_KEEP}, {7, 15, PROGRESS_KEEP})},
    {"group A restarting goes on from the transfer's end and stops at 98", 0x4210, false,
     [] {
         // Only the first two restart ticks, 87 and 88, and the last one, 98, are pinned.
         std::vector<Tick> ticks = Repeat(60, {9, kAny, PROGRESS_KEEP}, {9, 98, PROGRESS_KEEP});
         ticks[0].percentAfter = 87;
         ticks[1].percentAfter = 88;
         return ticks;
     }()},
    {"group C settles at 98 but the device's return ends the job", 0x3500, false,
     Repeat(40, {9, kAny, PROGRESS_KEEP}, {9, 98, PROGRESS_KEEP})},
    {"a notice stops the bar until it has been up for 3 x 15 / 2 ticks", 0x5210, true,
     Repeat(23, {9, 0, PROGRESS_KEEP}, {9, 0, PROGRESS_CLOSE_BOX})},
    {"a failed settings archive asks for its notice", 0x6120, false, {{11, 0, PROGRESS_SHOW_BACKUP_BOX}}},
    {"start states show 1 percent", 0x6120, false, {{3, 1, PROGRESS_KEEP}, {4, 1, PROGRESS_KEEP}}},
};

// The formulas in the case names count c from 1 after each tick. For 0x5210 preparing, 5 + 100/110
// gives 5 and 5 + 300/110 gives 7. For transfer, 15 + 400/440 still gives 15 and 15 + 500/440
// gives 16. With a notice up, 3 x 15 / 2 is 22, so the 23rd tick closes the box.
TEST(UpdateProgress, PercentPerTickOfTheDfuRoad) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CFirmwareJob job;
        // Starts at 0 percent, as the case table assumes.
        job.m_nPercent = 0;
        int settleTicks = 0, skipTicks = 0;
        for (size_t i = 0; i < c.ticks.size(); ++i) {
            // The traced tick number is 1-based, matching the counts in the case names.
            SCOPED_TRACE(i + 1);
            job.m_nState = c.ticks[i].state;
            const ProgressOutcome outcome =
                AdvanceDfuProgress(job, c.model, ProgressCounters{settleTicks, skipTicks, true, c.boxShown});
            EXPECT_EQ(c.ticks[i].outcome, outcome);
            if (c.ticks[i].percentAfter != kAny) {
                EXPECT_EQ(c.ticks[i].percentAfter, job.m_nPercent);
            }
        }
    }
}

// Group J counts one a tick while its worker runs the serial loader; a loader
// that has not reported by 50 to 55 percent stalls the job, and the bar never
// reaches 100 before the unit is found again.
TEST(UpdateProgress, TheSerialStageOf5345MustReportBeforeHalfWay) {
    // Without the serial stage reported, the percents 50 to 55 after the tick return
    // PROGRESS_STALLED. Once it is reported, 50 passes. At 99 the count holds and does not go up.
    struct JCase {
        const char* name;
        int percentBefore;
        bool serialStageDone;
        int percentAfter;
        ProgressOutcome outcome;
    } cases[] = {
        {"counting", 30, false, 31, PROGRESS_KEEP},
        {"first tick of the window", 49, false, 50, PROGRESS_STALLED},
        {"last tick of the window", 54, false, 55, PROGRESS_STALLED},
        {"past the window", 55, false, 56, PROGRESS_KEEP},
        {"serial stage reported", 49, true, 50, PROGRESS_KEEP},
        {"held below success", 99, true, 99, PROGRESS_KEEP},
        {"the worker's end at 88 counts on", 88, true, 89, PROGRESS_KEEP},
    };
    for (const JCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFirmwareJob job;
        job.m_nState = 7;
        job.m_nPercent = c.percentBefore;
        job.m_bLoaderStageDone = c.serialStageDone;
        int settleTicks = 0, skipTicks = 0;
        // State 7, the transfer state in the case table, with the counters starting at 0.
        EXPECT_EQ(c.outcome, AdvanceDfuProgress(job, 0x5345, ProgressCounters{settleTicks, skipTicks, true, false}));
        EXPECT_EQ(c.percentAfter, job.m_nPercent);
    }
}

TEST(UpdateProgress, TheTwoEnginesOf5310ShareTheBar) {
    // For 0x5310, 80 percent shows as 40 on the first engine and 90 on the second. For 0x6120 the
    // bar shows 80 unchanged whatever the engine.
    EXPECT_EQ(40, ProgressBarValue(0x5310, 80, 1));
    EXPECT_EQ(90, ProgressBarValue(0x5310, 80, 2));
    EXPECT_EQ(80, ProgressBarValue(0x6120, 80, 2));
}

}  // namespace
