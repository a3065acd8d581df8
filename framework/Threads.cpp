/*
 * Starts worker threads: AfxBeginThread allocates a CWinThread, CreateThread hands that object to
 * ThreadEntry, and ThreadEntry runs the stored procedure, then deletes the object when
 * m_bAutoDelete is set, its destructor closing the handle.
 */
#include "framework/Threads.h"

CWinThread::~CWinThread() {
    if (m_hThread) CloseHandle(m_hThread);
}

DWORD WINAPI CWinThread::ThreadEntry(LPVOID self) {
    auto* thread = static_cast<CWinThread*>(self);
    const UINT exitCode = thread->m_pfnThreadProc(thread->m_pThreadParams);
    // From here on the object may be gone, so only the local exit code is used.
    if (thread->m_bAutoDelete) delete thread;
    return exitCode;
}

BOOL CWinThread::CreateThread(DWORD createFlags, UINT stackSize, LPSECURITY_ATTRIBUTES security) {
    m_hThread = ::CreateThread(security, stackSize, &CWinThread::ThreadEntry, this, createFlags,
                               &m_nThreadID);
    return m_hThread != nullptr;
}

CWinThread* AfxBeginThread(AFX_THREADPROC threadProc, LPVOID param, int priority, UINT stackSize,
                           DWORD createFlags, LPSECURITY_ATTRIBUTES security) {
    auto* thread = new CWinThread(threadProc, param);
    // Started suspended so the object is complete before the thread can end and delete it.
    if (!thread->CreateThread(createFlags | CREATE_SUSPENDED, stackSize, security)) {
        delete thread;
        return nullptr;
    }
    // The priority is set while the thread is still suspended, so the procedure never runs at the
    // default priority.
    SetThreadPriority(thread->m_hThread, priority);
    if (!(createFlags & CREATE_SUSPENDED)) thread->ResumeThread();
    return thread;
}
