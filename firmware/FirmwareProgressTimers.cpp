// The firmware update page's progress timer (what the user sees of a running
// job, and its report at the end) and its finish timer (the device found
// again after its restart).
#include "firmware/DialogFirmwareUpdate.h"
#include "app/MessageBox.h"
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "firmware/card/CameraHeadsetImage.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/ProcessRunner.h"
#include "link/ModelFamilies.h"
#include "link/TextFill.h"
#include "text/CommonTexts.h"
#include "text/FirmwareMessages.h"
#include "text/FirmwareUpdateTexts.h"
#include "text/StatusTexts.h"

namespace {

constexpr int kBackupBoxWidth = 500, kBackupBoxHeight = 180;
constexpr int kAdviceBoxWidth = 530, kAdviceBoxHeight = 160;
constexpr int kMismatchBoxWidth = 400, kMismatchBoxHeight = 165;
constexpr int kPowerCycleBoxWidth = 380, kPowerCycleBoxHeight = 145;
constexpr int kCameraStepsBoxWidth = 550, kCameraStepsBoxHeight = 180;
constexpr int kCameraHeadsetModel = 0x3020;
// Timer 205 gives up after 180 s of 500 ms ticks, and after 10 minutes of
// ticks with the hold box up.
constexpr int kFinishTicksBeforeGivingUp = 360;
constexpr int kHoldTicksBeforeGivingUp = 1200;
constexpr int kWarningIcon = 1;
constexpr int kLogoIcon = 0;

// Models whose phone should forget the old pairing after the update.
constexpr int kPairingAdviceModels[] = {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5011, 0x5020, 0x5060, 0x5061, 0x5070};

void ShowModalNotice(CUpdaterDlg* main, const CString& text, int width, int height, int icon = kWarningIcon) {
    const CString ok = GetOkText(main->m_nLanguage);
    const SIZE size = {width, height};
    CDialogMessageBox box(main);
    box.Setup(text, icon, nullptr, &ok, &size);
    box.DoModal();
}

}  // namespace

void CDialogFirmwareUpdate::AdvanceProgress() {
    CUpdaterDlg* main = GetMainDlg();
    CFirmwareJob& job = CurrentJob();
    ContinueDfuAfterBackupAck(job);
    CloseConfirmedNotice(job);
    // A worker still finishing its step keeps the page busy, its job's text shown.
    if (job.m_bDone && job.m_bWorkerRunning) return MoveJobTextsToGuide(job);
    if (job.m_bDone) return ReportJobEnd(job);
    if (job.m_nPercent >= 0) {
        ProgressCounters counters{m_nSettleTicks, m_nDfuSkipTicks, m_bNoDfuProgressYet != FALSE,
                                  job.m_pMessageBox != nullptr};
        switch (AdvanceDfuProgress(job, main->m_nTargetModel, counters)) {
        case PROGRESS_SHOW_BACKUP_BOX: {
            const CString ok = GetOkText(main->m_nLanguage);
            const SIZE size = {kBackupBoxWidth, kBackupBoxHeight};
            job.m_pMessageBox = new CDialogMessageBox(nullptr);
            job.m_pMessageBox->Setup(main->GetBackupFailedMessage(), kWarningIcon, nullptr, &ok, &size);
            job.m_pMessageBox->Create(IDD_MESSAGE_BOX, main);
            job.m_pMessageBox->ShowWindow(SW_SHOW);
            break;
        }
        case PROGRESS_CLOSE_BOX: CloseJobBox(job); break;
        case PROGRESS_SHOW_HOLD_BOX: ShowHoldBox(job, HoldInstruction(job)); break;
        case PROGRESS_STALLED: FinishJobWithError(); break;
        case PROGRESS_SETTLED:
            // The bar waits at 98 percent: a headset is updated only once it
            // runs its firmware again, and the finish timer alone says so
            // (and runs the model's closing step), within its bound, also
            // when the engine fell silent after the manifest step.
            if (!m_nRunningTimer) ArmFinishTimer();
            break;
        case PROGRESS_KEEP: break;
        }
        if (!job.m_bDone) main->m_nProgress = ProgressBarValue(main->m_nTargetModel, job.m_nPercent, m_nActiveEngine);
    }
    MoveJobTextsToGuide(job);
}

// The button-hold models ask for one button before their update and two
// after it; every other hold, and any hold while the device restarts, is of one button.
CString CDialogFirmwareUpdate::HoldInstruction(const CFirmwareJob& job) {
    const CUpdaterDlg* main = GetMainDlg();
    const bool twoButtons =
        IsListed(main->m_nTargetModel, kButtonHoldModels) && job.m_nState == FW_STATE_TRANSFER && !job.m_bSingleButton;
    return twoButtons ? main->GetHoldTwoButtonsInstruction() : main->GetHoldButtonInstruction();
}

void CDialogFirmwareUpdate::MoveJobTextsToGuide(CFirmwareJob& job) {
    CUpdaterDlg* main = GetMainDlg();
    CString texts[UI_LANG_COUNT];
    job.TakeTexts(texts);
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        if (!texts[language].IsEmpty()) main->SetGuideText(texts[language], language);
    main->ShowGuideText(main->GetGuideText(), job.m_nWarning != FW_WARNING_NONE);
    main->RefreshPage();
}

void CDialogFirmwareUpdate::ReportJobEnd(CFirmwareJob& job) {
    CUpdaterDlg* main = GetMainDlg();
    const int page = main->m_nPage;
    // No notice outlives its job.
    CloseJobBox(job);
    m_bNewerFirmware = FALSE;
    KillTimer(IDT_FW_PROGRESS);
    ReleaseEngines();
    job.m_nState = FW_STATE_IDLE;
    main->m_bBusy = FALSE;
    main->RefreshPage();
    if (page == PAGE_FIRMWARE_UPDATE) UpdateVersionLabels();
    else main->m_pageFirmwareRestore.RefreshBackupView();
    job.m_nBoxTicks = 0;
    job.m_nPhaseTicks = 0;
    if (job.m_nPercent != 100) {
        if (job.m_nWarning == FW_WARNING_OTHER_DEVICE) {
            MoveJobTextsToGuide(job);
            ShowModalNotice(main, GetDeviceMismatchText(main->m_nLanguage), kMismatchBoxWidth, kMismatchBoxHeight);
            main->ShowWelcomePage();
            return;
        }
        return MoveJobTextsToGuide(job);
    }
    job.SetTexts([&](int language) { return GetSucceededText(page, main->m_nUsbProductId, language); });
    main->m_nProgress = 100;
    const int model = main->m_nTargetModel;
    if (IsListed(model, kPairingAdviceModels))
        ShowModalNotice(main, FirmwareUpdatePageText::GetClearPairingAdviceText(main->m_nLanguage), kAdviceBoxWidth,
                        kAdviceBoxHeight);
    if (IsChipPairModel(model))
        ShowModalNotice(main,
                        FillPlaceholders(FirmwareUpdatePageText::GetPowerCycleToApplyText(main->m_nLanguage),
                                         {GetSucceededText(page, main->m_nUsbProductId, main->m_nLanguage)}),
                        kPowerCycleBoxWidth, kPowerCycleBoxHeight, kLogoIcon);
    if (model == kCameraHeadsetModel) {
        // The camera applies its part only after the user's steps; the box's OK holds a moment.
        main->m_bHoldMessageBoxOk = TRUE;
        ShowModalNotice(main, FirmwareUpdatePageText::GetCameraPostUpdateStepsText(main->m_nLanguage),
                        kCameraStepsBoxWidth, kCameraStepsBoxHeight);
    }
    // The success stays in the guide after the device is recognised again.
    CString texts[UI_LANG_COUNT];
    job.TakeTexts(texts);
    if (page != PAGE_FIRMWARE_UPDATE) {
        // A restored device gets its archived settings back; the recognition
        // that writes them reports the restore's success, and until then
        // the guide tells what keeps them from the device.
        main->ShowRecognitionPage(FALSE, &main->m_pageFirmwareRestore.m_archivedRecord, page);
        return;
    }
    main->ShowRecognitionPage(FALSE, nullptr, page);
    for (int language = 0; language < UI_LANG_COUNT; ++language) main->SetGuideText(texts[language], language);
    main->ShowGuideText(main->GetGuideText(), FALSE);
    main->RefreshPage();
}

// The device is back when it shows its application product id again; a
// device that never comes back ends the job after three minutes. Time spent
// with the hold box up is the user's and counts apart: a device waiting for
// its button is given ten minutes.
void CDialogFirmwareUpdate::FinishAfterRestart() {
    CUpdaterDlg* main = GetMainDlg();
    CFirmwareJob& job = CurrentJob();
    // An engine report that was still queued when the job ended can arm this
    // timer late: a job that has ended, failed or not, is not ended again.
    if (job.m_bDone) return StopFinishTimer();
    if (!ReopenDeviceAfterUpdate()) {
        const bool holding = job.m_pMessageBox != nullptr;
        if (holding ? ++m_nHoldTicks < kHoldTicksBeforeGivingUp : ++m_nFinishTicks < kFinishTicksBeforeGivingUp)
            return;
        StopFinishTimer();
        CloseJobBox(job);
        FailJob(job, FW_WARNING_FAILED, L"%s. %s", GetCannotGetDeviceText);
        return;
    }
    StopFinishTimer();
    CloseJobBox(job);
    if (IsChipPairModel(main->m_nTargetModel) && m_nActiveEngine != 2) {
        // The first device is done: half the bar, whether or not the second starts.
        job.m_nPercent = 50;
        StartSecondEngine(job);
    } else {
        // The headset is updated whether or not its camera's card is there.
        if (main->m_nTargetModel == kCameraHeadsetModel) MoveCameraPartToCard();
        job.Succeed();
    }
    main->m_nProgress = job.m_nPercent;
    main->RefreshPage();
}

void CDialogFirmwareUpdate::StopFinishTimer() {
    KillTimer(IDT_FW_FINISH);
    m_nRunningTimer = 0;
    m_bManifestReached = FALSE;
}

// A worker completed its conversation: the device is looked for after its
// restart, by one finish timer only.
LRESULT CDialogFirmwareUpdate::OnWorkerFinished(WPARAM, LPARAM) {
    if (!m_nRunningTimer) ArmFinishTimer();
    return 0;
}

void CDialogFirmwareUpdate::FinishJobWithError() {
    CFirmwareJob& job = *g_pFirmwareJob;
    const CUpdaterDlg& main = *g_pFirmwareMainDlg;
    job.m_bCancelled = TRUE;
    job.Fail(FW_WARNING_FAILED, [&](int language) {
        CString text;
        text.Format(L"%s. %s[26]", GetFailedText(main.m_nPage, main.m_nUsbProductId, language).GetString(),
                    GetCannotGetStatusText(language).GetString());
        return text;
    });
    m_bNewerFirmware = FALSE;
}

CString CDialogFirmwareUpdate::RunProcessCaptureOutput(const CString& commandLine) {
    DWORD exitCode = 0;
    m_strProcessOutput = CaptureProcessOutput(commandLine, kProcessTimeoutMs, &exitCode);
    // Nothing is known of the program's exit codes: they are kept for whoever looks.
    CString note;
    note.Format(L"external program ended with exit code %ld", static_cast<long>(exitCode));
    ::OutputDebugStringW(note);
    return m_strProcessOutput;
}
