#pragma once
// A page's job as the dispatcher hands it to a worker thread.
#include <string>
#include "firmware/FirmwareJob.h"
#include "firmware/FirmwareRoutes.h"

inline CFirmwareJob& HandJobToWorker(CUpdaterDlg& main, CFirmwareJob& job, const std::wstring& imagePath) {
    job.m_strImagePath = imagePath.c_str();
    job.m_nState = FW_STATE_START_REQUESTED;
    job.m_nPercent = 0;
    job.m_bDone = FALSE;
    job.m_nWarning = FW_WARNING_FAILED;
    job.ClearTexts();
    g_pFirmwareMainDlg = &main;
    g_pFirmwareJob = &job;
    return job;
}

// The job's text in English, taken from the job.
inline CString TakeEnglishText(CFirmwareJob& job) {
    CString texts[UI_LANG_COUNT];
    job.TakeTexts(texts);
    return texts[UI_LANG_ENGLISH];
}
