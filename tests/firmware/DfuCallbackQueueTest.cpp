/*
 * Tests CDfuCallbackQueue and SmartPtr. Records come out of Take in the order they were queued,
 * and Take on an empty queue returns null. A progress record queued while any record is still
 * waiting is dropped, while result records queue even when they repeat. A CCallbackData outlives
 * the release of one holder as long as a copy still holds it.
 */
#include <gtest/gtest.h>
#include "firmware/DfuCallbackQueue.h"

namespace {

// Builds a status from activity, state and result code; the result code defaults to success.
DFUEngine::Status Status(int activity, int state, int code = DFUEngine::success) {
    DFUEngine::Status status;
    status.activity = activity;
    status.state = state;
    status.result = DFUEngine::Result(code);
    return status;
}

// Records queued without a window post nowhere; each is taken as a posted
// message would take it.
TEST(DfuCallbackQueue, ResultsComeOutInOrderAndProgressWaitsForAnEmptyQueue) {
    CDfuCallbackQueue queue;
    queue.Queue(DFU_CALLBACK_PROGRESS, 10, Status(4, 16));
    queue.Queue(DFU_CALLBACK_PROGRESS, 20, Status(4, 16));  // one record waits: dropped
    queue.Queue(DFU_CALLBACK_RESULT, 100, Status(2, 0));
    queue.Queue(DFU_CALLBACK_RESULT, 100, Status(4, 17));
    queue.Queue(DFU_CALLBACK_RESULT, 100, Status(5, 19, DFUEngine::fail_no_response));

    struct Expected {
        int kind, arg, activity, state;
        bool ok;
    };
    const Expected expected[] = {{DFU_CALLBACK_PROGRESS, 10, 4, 16, true},
                                 {DFU_CALLBACK_RESULT, 100, 2, 0, true},
                                 {DFU_CALLBACK_RESULT, 100, 4, 17, true},
                                 {DFU_CALLBACK_RESULT, 100, 5, 19, false}};
    for (const Expected& e : expected) {
        // Each Take hands back one record, as a posted message would receive it.
        SmartPtr<CCallbackData> record = queue.Take();
        ASSERT_NE(nullptr, record.Get());
        EXPECT_EQ(e.kind, record->m_nKind);
        EXPECT_EQ(e.arg, record->m_nArg);
        EXPECT_EQ(e.activity, record->m_status.activity);
        EXPECT_EQ(e.state, record->m_status.state);
        EXPECT_EQ(e.ok, static_cast<bool>(record->m_status.result));
    }
    EXPECT_EQ(nullptr, queue.Take().Get()) << "a message that finds the queue empty does nothing";
    queue.Queue(DFU_CALLBACK_PROGRESS, 30, Status(4, 16));
    EXPECT_EQ(30, queue.Take()->m_nArg) << "progress is queued again once the queue drained";
}

TEST(DfuCallbackQueue, ARecordLivesAsLongAsItsLastHolder) {
    SmartPtr<CCallbackData> first(new CCallbackData(DFU_CALLBACK_EVENT, 1, Status(4, 16)), nullptr);
    SmartPtr<CCallbackData> second = first;
    // The first holder lets go; the copy must still reach the record.
    first.Release();
    ASSERT_NE(nullptr, second.Get());
    EXPECT_EQ(1, second->m_nArg);
    // Assigning a holder to itself must keep the record alive.
    second = second;
    EXPECT_EQ(1, second->m_nArg);
}

}  // namespace
