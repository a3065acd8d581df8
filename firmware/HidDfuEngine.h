#pragma once
// The shell of a firmware-download engine for devices that take firmware
// over HID reports: its device handle, its result messages, and the worker
// thread base it is built on. The program keeps one instance from start to
// exit; the family workers carry the firmware updates.
#include <windows.h>
#include <map>
#include <string>

// Classes derive from it privately to become non-copyable.
class NoCopy {
protected:
    NoCopy() = default;
    ~NoCopy() = default;

public:
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

CRITICAL_SECTION* NewLock();
void EnterLock(CRITICAL_SECTION* lock);
void LeaveLock(CRITICAL_SECTION* lock);
void DeleteLock(CRITICAL_SECTION* lock);

// Owns one lock made by NewLock.
class LockHolder : private NoCopy {
public:
    LockHolder() : m_pLock(NewLock()) {}
    ~LockHolder() { DeleteLock(m_pLock); }
    CRITICAL_SECTION* Get() const { return m_pLock; }

private:
    CRITICAL_SECTION* m_pLock;
};

// Holds the lock for its own lifetime, also when an exception passes.
class ScopedLock : private NoCopy {
public:
    explicit ScopedLock(const LockHolder& holder) : m_holder(holder) { EnterLock(m_holder.Get()); }
    ~ScopedLock() { LeaveLock(m_holder.Get()); }

private:
    const LockHolder& m_holder;
};

// Closes its handle, when it holds one, when it is destroyed.
class ScopedHandle : private NoCopy {
public:
    ~ScopedHandle();
    HANDLE m_handle = nullptr;
};

struct ThreadState {
    ThreadState();
    ~ThreadState();
    HANDLE hThread = nullptr;
    CRITICAL_SECTION lock;
    BYTE bStarted = 0;
    BYTE bStopRequestedBeforeStart = 0;
    BYTE bKeepRunning = 1;
};

class Threadable : private NoCopy {
public:
    Threadable();
    virtual DWORD Run() = 0;
    virtual ~Threadable();
    // Asks the thread body to end: before a start, the start is refused.
    virtual void RequestStop();

    // Runs Run on a new thread; false when a stop was requested first, a
    // thread was already started, or none could be made.
    bool Start();
    bool IsRunning() const;
    // Waits for the thread's end (0: without limit); true when it has ended
    // or none exists.
    bool Wait(DWORD milliseconds);
    // Asks the thread to stop and waits; a thread still running after that
    // is terminated.
    void Stop(DWORD milliseconds);
    // The thread body's signal to go on.
    bool KeepRunning() const;

private:
    static DWORD WINAPI ThreadMain(LPVOID self);
    ThreadState* m_pState;
};

// The engine's result codes and their messages, with the last result's text.
class CHidDfuErrorTable {
public:
    CHidDfuErrorTable();
    // Records the code's message (or "Unknown error code") as the last
    // error; returns the code unchanged.
    int SetLastError(int code);
    std::string LastError() const;

private:
    std::map<int, std::string> m_messages;
    std::string m_lastError;
    LockHolder m_lock;
};

class CHidDfuEngine : public Threadable {
public:
    CHidDfuEngine() = default;
    ~CHidDfuEngine() override;
    DWORD Run() override;
    // -14 while the thread runs; otherwise closes the device handle and returns 0.
    int Close();

    HANDLE m_hDevice = INVALID_HANDLE_VALUE;
    WORD m_wValue = 0;
    CHidDfuErrorTable m_errors;
    DWORD (CHidDfuEngine::*m_pRoutine)() = nullptr;
    std::string m_strSecond;
    LockHolder m_secondLock;
    BYTE m_bFlag = 0;
    DWORD m_dwValue = 0;
};

extern CHidDfuEngine g_hidDfuEngine;
extern ScopedHandle g_scopedHandle;
