/*
 * Checks AfxBeginThread. Four workers start suspended at below-normal priority with auto-delete
 * off, and are resumed together. Each adds 500 to a shared counter under a CCriticalSection, so a
 * total of 2000 shows that no increment was lost. Exit code 7, the stored thread ID and the
 * priority are checked before the test deletes each object. A second test shows that a thread
 * started without flags runs at once, by having it signal an event.
 */
#include <gtest/gtest.h>
#include <vector>
#include "framework/Threads.h"

namespace {

struct SharedCounter {
    CCriticalSection lock;
    volatile long value = 0;
};

UINT __cdecl AddManyTimes(LPVOID param) {
    auto* counter = static_cast<SharedCounter*>(param);
    for (int i = 0; i < 500; ++i) {
        counter->lock.Lock();
        // A read, a yield to the other threads and a write: without the lock,
        // increments get lost.
        const long seen = counter->value;
        SwitchToThread();
        counter->value = seen + 1;
        counter->lock.Unlock();
    }
    return 7;
}

TEST(AfxBeginThread, WorkersShareACounterUnderACriticalSection) {
    SharedCounter counter;
    std::vector<CWinThread*> threads;
    for (int i = 0; i < 4; ++i) {
        CWinThread* thread = AfxBeginThread(AddManyTimes, &counter, THREAD_PRIORITY_BELOW_NORMAL, 0,
                                            CREATE_SUSPENDED);
        ASSERT_NE(nullptr, thread);
        // With auto-delete off, the object outlives the thread's exit, so the test can still wait
        // on m_hThread, read the exit code and delete it.
        thread->m_bAutoDelete = FALSE;
        EXPECT_EQ(THREAD_PRIORITY_BELOW_NORMAL, GetThreadPriority(thread->m_hThread));
        threads.push_back(thread);
    }
    // Reads 0 because the workers were created suspended and have not yet run.
    EXPECT_EQ(0, counter.value);  // suspended threads have not run
    for (CWinThread* thread : threads) thread->ResumeThread();
    for (CWinThread* thread : threads) {
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread->m_hThread, 30000));
        DWORD exitCode = 0;
        GetExitCodeThread(thread->m_hThread, &exitCode);
        EXPECT_EQ(7u, exitCode);
        EXPECT_EQ(GetThreadId(thread->m_hThread), thread->m_nThreadID);
        delete thread;
    }
    // 4 workers × 500 increments each.
    EXPECT_EQ(2000, counter.value);
}

UINT __cdecl SignalDone(LPVOID param) {
    SetEvent(static_cast<HANDLE>(param));
    return 0;
}

TEST(AfxBeginThread, RunsAtOnceWithoutFlags) {
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Passing no flags, only the event signalled by the worker shows that it began running without
    // a ResumeThread call.
    ASSERT_NE(nullptr, AfxBeginThread(SignalDone, done));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(done, 30000));
    CloseHandle(done);
}

}  // namespace
