#pragma once
// One firmware job, handed between the page that starts it, the dispatcher,
// the worker thread or DFU engine that carries it out and the page's
// one-second progress timer that shows it.
#include <atomic>
#include "framework/Strings.h"
#include "framework/Threads.h"
#include "text/UiLanguage.h"

class CDialogMessageBox;

// Job states.
enum FirmwareJobState {
    FW_STATE_IDLE = 0,
    FW_STATE_INDEX_CHECK = 1,
    FW_STATE_DOWNLOADING = 2,
    FW_STATE_START_REQUESTED = 3,
    FW_STATE_IMAGE_VALID = 4,
    FW_STATE_IMAGE_ACCEPTED = 5,
    FW_STATE_DFU_RECONFIGURE = 6,
    FW_STATE_TRANSFER = 7,
    FW_STATE_RESTARTING = 9,
    FW_STATE_BACKUP_FAILED = 11,
};

// Warning codes.
enum FirmwareJobWarning {
    FW_WARNING_NONE = 0,
    FW_WARNING_FAILED = 1,
    FW_WARNING_OTHER_DEVICE = 2,
};

// Integer fields are atomic: a worker thread writes them while the
// user-interface thread polls. The 13 texts are written and taken under the
// job's lock, always before the done flag is raised.
class CFirmwareJob {
public:
    CFirmwareJob();
    ~CFirmwareJob();
    CFirmwareJob(const CFirmwareJob&) = delete;
    CFirmwareJob& operator=(const CFirmwareJob&) = delete;

    // Kind 3 (update page): state 1 and no version known; any other kind
    // (restore page): state 0, the version kept, restoring allowed.
    void Reset(int kind);
    void AddEntry(CString file, CString language);
    void GrowEntries();
    int FindEntry(CString language) const;
    BOOL ParseVersion(CString text);
    BOOL ParseVersion4(CString text);
    void CloseMessageBox();

    BOOL HasVersion() const {
        return m_nVersionMajor || m_nVersionMinor || m_nVersionType || m_nVersionSecondary;
    }

    // The 13 texts, one per UI language, set together.
    template <class Build>
    void SetTexts(Build build) {
        CString texts[UI_LANG_COUNT];
        for (int language = 0; language < UI_LANG_COUNT; ++language) texts[language] = build(language);
        m_csTexts.Lock();
        for (int language = 0; language < UI_LANG_COUNT; ++language) m_strText[language] = texts[language];
        m_csTexts.Unlock();
    }
    void ClearTexts();
    // Moves the non-empty texts out (the entries become empty); TRUE when any was there.
    BOOL TakeTexts(CString texts[UI_LANG_COUNT]);
    // Ends the job as failed with these texts: texts first, then the flags.
    template <class Build>
    void Fail(int warning, Build build) {
        SetTexts(build);
        m_nWarning = warning;
        m_bDone = TRUE;
    }
    void Succeed() {
        m_nWarning = FW_WARNING_NONE;
        m_nPercent = 100;
        m_bDone = TRUE;
    }

    std::atomic<int> m_nState{FW_STATE_IDLE};
    CString m_strServerFile;
    CString* m_pEntryFiles = nullptr;
    CString* m_pEntryLanguages = nullptr;
    int m_nEntryCapacity = 0;
    int m_nEntryCount = 0;
    CString m_strImagePath;
    int m_nVersionMajor = 0;
    int m_nVersionMinor = 0;
    int m_nVersionType = 0;
    int m_nVersionSecondary = 0;
    BOOL m_bCanRestore = TRUE;
    std::atomic<int> m_nPercent{-10};
    std::atomic<int> m_bLoaderStageDone{FALSE};
    // The progress timer gave up on the job; its worker stops at its next step.
    std::atomic<int> m_bCancelled{FALSE};
    // A worker that stops on its own is still at work: the page stays busy.
    std::atomic<int> m_bWorkerRunning{FALSE};
    std::atomic<int> m_bDone{FALSE};
    std::atomic<int> m_nWarning{FW_WARNING_NONE};
    CDialogMessageBox* m_pMessageBox = nullptr;
    std::atomic<int> m_bHoldButton{FALSE};
    std::atomic<int> m_bSingleButton{FALSE};
    std::atomic<int> m_nBoxTicks{0};
    std::atomic<int> m_nPhaseTicks{0};

private:
    static constexpr int kEntryStep = 50;
    CCriticalSection m_csTexts;
    CString m_strText[UI_LANG_COUNT];
};
