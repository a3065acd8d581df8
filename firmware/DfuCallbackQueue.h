#pragma once
// The DFU engine's callbacks, queued on the engine's thread and taken one per
// posted message on the user-interface thread.
#include <windows.h>
#include "framework/Collections.h"
#include "framework/Threads.h"
#include "platform/dfu/DFUEngine.h"

// A shared object with a plain reference count: copies and releases happen
// under the queue's lock or on the user-interface thread alone.
template <class T, class Count = int>
class SmartPtr {
public:
    SmartPtr() { Attach(nullptr, nullptr); }
    SmartPtr(T* p, Count* count) { Attach(p, count); }
    SmartPtr(const SmartPtr& other) { Attach(other.m_p, other.m_pCount); }
    SmartPtr& operator=(const SmartPtr& other) {
        if (other.m_p == m_p) return *this;
        Release();
        Attach(other.m_p, other.m_pCount);
        return *this;
    }
    ~SmartPtr() { Release(); }

    void Attach(T* p, Count* count) {
        m_p = p;
        if (count) {
            m_pCount = count;
            ++*m_pCount;
        } else {
            m_pCount = p ? new Count(1) : nullptr;
        }
    }
    void Release() {
        if (m_pCount && --*m_pCount == 0) {
            delete m_p;
            delete m_pCount;
        }
        m_p = nullptr;
        m_pCount = nullptr;
    }
    T* operator->() const { return m_p; }
    T* Get() const { return m_p; }

private:
    T* m_p;
    Count* m_pCount;
};

enum CallbackKind {
    DFU_CALLBACK_EVENT = 0,
    DFU_CALLBACK_PROGRESS = 1,
    DFU_CALLBACK_RESULT = 2,
};

class CCallbackData {
public:
    CCallbackData(int kind, int arg, const DFUEngine::Status& status) : m_nKind(kind), m_nArg(arg) { m_status = status; }
    int m_nKind;
    int m_nArg;
    DFUEngine::Status m_status;
};

class CDfuCallbackQueue {
public:
    // The window that receives WM_USER_CALLBACK for every record queued.
    void SetWindow(HWND window) { m_hWnd = window; }
    // Queues the record and posts; a progress record only while nothing waits.
    void Queue(int kind, int arg, const DFUEngine::Status& status);
    // The oldest record; an empty holder when none waits.
    SmartPtr<CCallbackData> Take();

    CList<SmartPtr<CCallbackData>> m_listCallbacks;
    CCriticalSection m_csCallbacks;

private:
    HWND m_hWnd = nullptr;
};
