/*
 * Implements the lock helpers, the thread base and the engine shell declared beside it. Threadable
 * keeps its flags and thread handle in a heap ThreadState guarded by a critical section. Start
 * creates a thread whose static entry calls the virtual Run, RequestStop clears the keep-running
 * flag, and Stop asks, waits and then terminates. CHidDfuEngine's Run calls whichever member
 * routine m_pRoutine points at, and results go through CHidDfuErrorTable, which maps codes to
 * messages under its own lock.
 */
#include "firmware/HidDfuEngine.h"

namespace {

// The exit code of a thread that Stop has to terminate.
constexpr DWORD kTerminatedExitCode = 0xDEAD2;
// The destructor's wait, 1 s, before a still-running thread is terminated.
constexpr DWORD kDestructorStopMs = 1000;
// The table's "Busy, operation in progress" code.
constexpr int kBusy = -14;

}  // namespace

CRITICAL_SECTION* NewLock() {
    auto* lock = new CRITICAL_SECTION;
    ::InitializeCriticalSection(lock);
    return lock;
}

void EnterLock(CRITICAL_SECTION* lock) { ::EnterCriticalSection(lock); }
void LeaveLock(CRITICAL_SECTION* lock) { ::LeaveCriticalSection(lock); }

void DeleteLock(CRITICAL_SECTION* lock) {
    ::DeleteCriticalSection(lock);
    delete lock;
}

ScopedHandle::~ScopedHandle() {
    if (m_handle) ::CloseHandle(m_handle);
}

ThreadState::ThreadState() { ::InitializeCriticalSection(&lock); }

ThreadState::~ThreadState() {
    if (hThread) ::CloseHandle(hThread);
    ::DeleteCriticalSection(&lock);
}

Threadable::Threadable() : m_pState(new ThreadState) {}

Threadable::~Threadable() {
    if (IsRunning()) Stop(kDestructorStopMs);
    delete m_pState;
}

void Threadable::RequestStop() {
    EnterLock(&m_pState->lock);
    if (!m_pState->bStarted) m_pState->bStopRequestedBeforeStart = 1;
    m_pState->bKeepRunning = 0;
    LeaveLock(&m_pState->lock);
}

DWORD WINAPI Threadable::ThreadMain(LPVOID self) { return static_cast<Threadable*>(self)->Run(); }

bool Threadable::Start() {
    EnterLock(&m_pState->lock);
    bool started = false;
    if (!m_pState->bStopRequestedBeforeStart && !m_pState->bStarted) {
        m_pState->hThread = ::CreateThread(nullptr, 0, ThreadMain, this, 0, nullptr);
        // CreateThread returns null on failure, so bStarted is set only when a thread exists.
        started = m_pState->hThread != nullptr;
        m_pState->bStarted = started ? 1 : 0;
    }
    LeaveLock(&m_pState->lock);
    return started;
}

bool Threadable::IsRunning() const {
    // A zero-timeout wait: anything but a signalled handle, including a failed wait, counts as
    // running.
    return m_pState->bStarted && m_pState->hThread && ::WaitForSingleObject(m_pState->hThread, 0) != WAIT_OBJECT_0;
}

bool Threadable::Wait(DWORD milliseconds) {
    if (!m_pState->hThread) return true;
    if (::WaitForSingleObject(m_pState->hThread, milliseconds ? milliseconds : INFINITE) != WAIT_OBJECT_0)
        return false;
    ::CloseHandle(m_pState->hThread);
    m_pState->hThread = nullptr;
    m_pState->bStarted = 0;
    return true;
}

void Threadable::Stop(DWORD milliseconds) {
    EnterLock(&m_pState->lock);
    if (!m_pState->bStarted) {
        m_pState->bStopRequestedBeforeStart = 1;
        m_pState->bKeepRunning = 0;
    } else {
        // RequestStop enters the same critical section again; a thread may re-enter a critical
        // section it already owns, so the calls nest.
        RequestStop();
    }
    LeaveLock(&m_pState->lock);
    if (Wait(milliseconds)) return;
    ::TerminateThread(m_pState->hThread, kTerminatedExitCode);
    ::CloseHandle(m_pState->hThread);
    m_pState->hThread = nullptr;
    m_pState->bStarted = 0;
}

bool Threadable::KeepRunning() const { return m_pState->bKeepRunning != 0; }

// Codes 0 to -16 and -20 are listed; any other code, such as -17, yields "Unknown error code".
CHidDfuErrorTable::CHidDfuErrorTable()
    : m_messages{{0, ""},
                 {-1, "Invalid sequence (hidDfuConnect must be called first)"},
                 {-2, "Failed to connect to device"},
                 {-3, "Failed to open file"},
                 {-4, "Failed to write to file"},
                 {-5, "File format is invalid"},
                 {-6, "File CRC is incorrect"},
                 {-7, "File read failed"},
                 {-8, "Upgrade failed"},
                 {-9, "Device reset failed"},
                 {-10, "Out of memory"},
                 {-11, "Invalid parameter"},
                 {-12, "Driver operation failed"},
                 {-13, "Operation failed to start"},
                 {-14, "Busy, operation in progress"},
                 {-15, "Failed to clear device status"},
                 {-16, "Device firmware is corrupt"},
                 {-20, "Unknown error"}} {}

int CHidDfuErrorTable::SetLastError(int code) {
    ScopedLock hold(m_lock);
    m_lastError.clear();
    auto found = m_messages.find(code);
    m_lastError = found != m_messages.end() ? found->second : "Unknown error code";
    // Returned unchanged so callers can record and return in one statement, as Close does.
    return code;
}

std::string CHidDfuErrorTable::LastError() const {
    ScopedLock hold(m_lock);
    return m_lastError;
}

// Runs before Threadable's destructor, which stops any thread still running.
CHidDfuEngine::~CHidDfuEngine() { Close(); }

// With no routine set, the thread ends at once with 0.
DWORD CHidDfuEngine::Run() { return m_pRoutine ? (this->*m_pRoutine)() : 0; }

int CHidDfuEngine::Close() {
    if (IsRunning()) return m_errors.SetLastError(kBusy);
    // The handle's empty value is INVALID_HANDLE_VALUE, not null.
    if (m_hDevice != INVALID_HANDLE_VALUE) {
        ::CloseHandle(m_hDevice);
        m_hDevice = INVALID_HANDLE_VALUE;
    }
    return 0;
}
