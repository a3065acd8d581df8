/*
 * Passes DFU engine callbacks from the engine's thread to the window under one critical section.
 */
#include "firmware/DfuCallbackQueue.h"
#include "res/resource.h"

void CDfuCallbackQueue::Queue(int kind, int arg, const DFUEngine::Status& status) {
    m_csCallbacks.Lock();
    // A progress record is dropped while anything waits, and it gets no message.
    if (kind == DFU_CALLBACK_PROGRESS && !m_listCallbacks.IsEmpty()) {
        m_csCallbacks.Unlock();
        return;
    }
    {
        SmartPtr<CCallbackData> record(new CCallbackData(kind, arg, status), nullptr);
        m_listCallbacks.AddTail(record);
    }
    m_csCallbacks.Unlock();
    ::PostMessageW(m_hWnd, WM_USER_CALLBACK, 0, 0);
}

SmartPtr<CCallbackData> CDfuCallbackQueue::Take() {
    SmartPtr<CCallbackData> record;
    m_csCallbacks.Lock();
    if (!m_listCallbacks.IsEmpty()) record = m_listCallbacks.RemoveHead();
    m_csCallbacks.Unlock();
    return record;
}
