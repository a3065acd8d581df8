#pragma once
// The FIRMWARE UPDATE page: the server's latest firmware for the recognised
// model, the image to flash, the start of a firmware job and its timers.
#include <atomic>
#include "app/PageDialog.h"
#include "firmware/DfuCallbackQueue.h"
#include "firmware/FirmwareJob.h"
#include "firmware/UpdateProgress.h"
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "platform/dfu/DFUEngine.h"
#include "res/resource.h"

class CDialogFirmwareUpdate : public CPageDialog, public DFUEngine::Callback {
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_FIRMWARE_UPDATE };
    explicit CDialogFirmwareUpdate(CWnd* parent = nullptr);

    void EnterPage();
    void UpdateVersionLabels();
    void StartUpdate();
    void StartFirmwareJob();
    // A job on the DFU road cannot run without an engine behind it: it ends
    // at its start, so nothing is downloaded for it first.
    bool CanJobRun() const;
    // The job of the page the user is on: this page's on page 3, the restore page's otherwise.
    CFirmwareJob& CurrentJob();
    BOOL WriteSettingsArchive(CUpdaterDlg* main);
    BOOL IsImageForDevice();
    void StartDfuSequence();
    BOOL ReopenDeviceAfterUpdate();
    BOOL IsNewerFirmwareOnServer();
    // Fails the job that stopped making progress and asks its worker to stop
    // at its next step.
    void FinishJobWithError();
    // Runs an external program without a window; m_strProcessOutput then
    // holds whether it started and all it wrote. Called on a worker thread.
    CString RunProcessCaptureOutput(const CString& commandLine);
    // After a UI-language change on this page.
    void ApplyLanguage();

    // Engine callbacks, on the engine's thread.
    void OnDfuEvent(int arg, const DFUEngine::Status& status) override;
    void OnDfuProgress(int arg, const DFUEngine::Status& status) override;
    void OnDfuResult(int arg, const DFUEngine::Status& status) override;

    CDfuCallbackQueue m_callbacks;
    int m_nActiveEngine = 0;
    DFUEngine m_engine1;
    BOOL m_bEngine1Created = FALSE;
    DFUEngine m_engine2;
    BOOL m_bEngine2Created = FALSE;
    CFirmwareJob m_job;
    BOOL m_bNewerFirmware = FALSE;
    // Also written by a worker thread at its transfer start.
    std::atomic<int> m_nDfuProgressEvents{0};
    std::atomic<int> m_bNoDfuProgressYet{TRUE};
    CStatic m_staticFirmwareToUpdate;
    CEdit m_editPath;
    CButton m_btnBrowse;
    CStatic m_staticLatestVersion;
    CButton m_btnDownload;
    CComboBox m_comboVoicePrompt;
    // The voice-prompt list's item count when the job started, for a worker
    // that must not ask the window.
    int m_nVoicePromptItemsAtStart = 0;
    CStatic m_staticVoicePrompt;
    UINT_PTR m_nRunningTimer = 0;
    int m_nSettleTicks = 0;
    BOOL m_bManifestReached = FALSE;
    CString m_strProcessOutput;
    CStatic m_staticSteps;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnBnClickedBrowse();
    void OnBnClickedDownload();
    void OnTimer(UINT_PTR id);
    LRESULT OnEngineEvent(WPARAM, LPARAM);
    LRESULT OnWorkerFinished(WPARAM, LPARAM);

private:
    // Timers.
    void CheckFirmwareIndex();
    void AdvanceProgress();
    void FinishAfterRestart();
    void StopFinishTimer();
    void DownloadImage();
    void ArmFinishTimer();
    void ReportJobEnd(CFirmwareJob& job);
    void MoveJobTextsToGuide(CFirmwareJob& job);

    // The DFU road.
    bool CountsRecognisedDevice();
    bool SwitchHidDeviceToChip(CFirmwareJob& job);
    BOOL IsLotImageAccepted(const CString& path);
    CString IndexModelName();
    bool IsRecognisedChipDevice(CFirmwareJob& job);
    bool CheckImage(CFirmwareJob& job);
    // The DFU road from its settings archive on: state 5, then the engine's start.
    void StartDfuAfterArchive(CFirmwareJob& job);
    // The DFU road held back by a failed settings archive goes on once the
    // user has confirmed the notice.
    void ContinueDfuAfterBackupAck(CFirmwareJob& job);
    // The two-interface family's loader, entered and checked before its worker starts.
    bool EnterTwoInterfaceLoader(CFirmwareJob& job);
    void NextDfuStep(const DFUEngine::Status& status);
    void HandleTransferState(const DFUEngine::Status& status);
    void HandleResult(const DFUEngine::Status& status);
    void StartSecondEngine(CFirmwareJob& job);
    void ReleaseEngines();

    // Notices and texts.
    void ShowHoldBox(CFirmwareJob& job, const CString& text);
    // The text of the hold box the job asks for.
    CString HoldInstruction(const CFirmwareJob& job);
    void CloseJobBox(CFirmwareJob& job);
    void CloseConfirmedNotice(CFirmwareJob& job);
    bool IsNoHoldModel() const;
    void FailJob(CFirmwareJob& job, int warning, const wchar_t* format, CString (*reason)(int uiLanguage));
    CString ProgramImgFolder() const;
    void FillVoiceList(int selected);
    CString VersionLabel() const;
    void ShowPathInEdit(const CString& path);

    void FetchVoicePromptPackage();

    CFont m_fontBold;
    // Ticks timer 205 has looked for the device in vain, without and with
    // the hold box up.
    int m_nFinishTicks = 0;
    int m_nHoldTicks = 0;
    // Progress ticks skipped before counting (two camera models).
    int m_nDfuSkipTicks = 0;
    // The DFU road waits for the OK of the backup-failed notice.
    BOOL m_bDfuWaitsForBackupAck = FALSE;
    // A 0x5060 identity key of the address lot was not written as asked.
    BOOL m_bLotIdentityFailed = FALSE;
};
