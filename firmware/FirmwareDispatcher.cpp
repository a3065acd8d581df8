// The start of a firmware job and the DFU road: device count, identity and
// image checks, settings archive, the engine's steps through its callbacks.
#include "firmware/DialogFirmwareUpdate.h"
#include "app/MessageBox.h"
#include "app/TextFileWriter.h"
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/FirmwareWorkers.h"
#include "firmware/FirmwareOffer.h"
#include "firmware/ImageTag.h"
#include "firmware/SettingsArchive.h"
#include "link/ChipIdentity.h"
#include "link/HidDiscovery.h"
#include "link/PersistentStoreKeys.h"
#include "platform/Win32.h"
#include "text/CommonTexts.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"

namespace {

constexpr UINT kFinishTimerPeriod = 500;
constexpr int kHoldBoxWidth = 400, kHoldBoxHeight = 110;
constexpr int kTransferEventsBeforeHoldAgain = 20;
constexpr DWORD kDfuStartWait = 3000;

// Models whose engine steps show no hold notice.
constexpr int kNoHoldModels[] = {0x3010, 0x3020, 0x4120, 0x5310, 0x6000, 0x6020, 0x6022, 0x6024,
                                 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};

// Models whose firmware update clears their VOX keys (and, at 3.2, the version key).
constexpr int kSettingsResetModels[] = {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5020, 0x5060, 0x5061, 0x5070};

bool IsApplicationProductId(int productId) { return productId > 0 && productId < 0x8000; }

}  // namespace

void CDialogFirmwareUpdate::FailJob(CFirmwareJob& job, int warning, const wchar_t* format,
                                    CString (*reason)(int uiLanguage)) {
    CUpdaterDlg* main = GetMainDlg();
    job.Fail(warning, [&](int language) {
        CString text;
        text.Format(format, GetFailedText(main->m_nPage, main->m_nUsbProductId, language).GetString(),
                    reason(language).GetString());
        return text;
    });
}

// ---- Start ----

void CDialogFirmwareUpdate::StartFirmwareJob() {
    CUpdaterDlg* main = GetMainDlg();
    CFirmwareJob& job = CurrentJob();
    const int page = main->m_nPage;
    job.SetTexts([&](int language) {
        return GetInProgressText(page, main->m_nUsbProductId, language) + L" " +
               (page == PAGE_FIRMWARE_UPDATE ? GetCheckingFirmwareText(language)
                                             : GetCheckingBackupFirmwareText(language));
    });
    job.m_nPercent = 0;
    job.m_bDone = FALSE;
    job.m_bHoldButton = FALSE;
    job.CloseMessageBox();
    job.m_nWarning = FW_WARNING_FAILED;

    if (const FirmwareRoute* route = FindWorkerRoute(main->m_nTargetModel)) {
        if (route->worker == FirmwareWorker5410 && !EnterTwoInterfaceLoader(job)) return;
        g_pFirmwareMainDlg = main;
        g_pFirmwareJob = &job;
        HANDLE thread = ::CreateThread(nullptr, 0, route->worker, this, 0, nullptr);
        if (thread) ::CloseHandle(thread);
        return;
    }

    if (!CountsRecognisedDevice()) {
        m_bNewerFirmware = FALSE;
        return FailJob(job, FW_WARNING_OTHER_DEVICE, L"%s. %s[9][2]o", GetNotRecognizedDeviceText);
    }
    const bool applicationMode = IsApplicationProductId(main->m_nUsbProductId);
    if (applicationMode && !IsRecognisedChipDevice(job)) {
        m_bNewerFirmware = FALSE;
        return;
    }
    if (!CheckImage(job)) {
        m_bNewerFirmware = FALSE;
        return;
    }
    job.m_nState = FW_STATE_IMAGE_VALID;
    if (page == PAGE_FIRMWARE_UPDATE) {
        job.SetTexts([&](int language) {
            return GetInProgressText(page, main->m_nUsbProductId, language) + L" " +
                   (applicationMode ? GetAboutToMakeBackupText(language) : GetWithoutBackupFirmwareText(language));
        });
        // A settings archive that cannot be written does not hold the update back.
        if (applicationMode) WriteSettingsArchive(nullptr);
    }
    job.m_nState = FW_STATE_IMAGE_ACCEPTED;
    job.SetTexts([&](int language) { return GetInProgressText(page, main->m_nUsbProductId, language); });
    job.m_nWarning = FW_WARNING_NONE;
    m_nDfuProgressEvents = 0;
    m_bNoDfuProgressYet = TRUE;
    job.m_nBoxTicks = 0;
    job.m_nPhaseTicks = 0;
    StartDfuSequence();
    job.m_nState = FW_STATE_DFU_RECONFIGURE;
}

bool CDialogFirmwareUpdate::CountsRecognisedDevice() {
    DWORD productIds[2] = {0, 0};
    return CountUsbDevices(productIds, 2) >= 1 &&
           productIds[0] == static_cast<DWORD>(GetMainDlg()->m_nUsbProductId);
}

// Every connectable device of the DFU list must be the recognised one. Its
// VOX keys are cleared only once the image is known to be good.
bool CDialogFirmwareUpdate::IsRecognisedChipDevice(CFirmwareJob& job) {
    CUpdaterDlg* main = GetMainDlg();
    DFUTransportCOM transport;
    CStringListX names;
    DFUTransportUSB::init();
    DFURequestsUSB::EnumerateDevices(names);
    ChipIdentity identity = CHIP_SAME_DEVICE;
    for (POSITION position = names.GetHeadPosition(); position && identity == CHIP_SAME_DEVICE;) {
        const CStringX& name = names.GetNext(position);
        if (!AcceptedDfuProductId(DFUTransportUSB::PathInternal(name))) continue;
        if (!DFURequestsUSB::ConnectDevice(name, transport)) continue;
        identity = CheckChipIdentity(transport, main->m_deviceRecord);
    }
    DFUTransportUSB::deinit();
    if (identity == CHIP_OTHER_PRODUCT)
        FailJob(job, FW_WARNING_OTHER_DEVICE, L"%s. %s[9][3]", GetNotRecognizedDeviceText);
    else if (identity == CHIP_OTHER_VERSION)
        FailJob(job, FW_WARNING_OTHER_DEVICE, L"%s. %s[9][4]", GetNotRecognizedDeviceText);
    return identity == CHIP_SAME_DEVICE;
}

bool CDialogFirmwareUpdate::CheckImage(CFirmwareJob& job) {
    if (!DFUEngine::IsDFUFileValid(job.m_strImagePath)) {
        FailJob(job, FW_WARNING_FAILED, L"%s. %s[9][5]", GetCannotGetStatusText);
        return false;
    }
    if (!IsImageForDevice()) {
        const int model = GetMainDlg()->m_nTargetModel;
        CUpdaterDlg* main = GetMainDlg();
        job.Fail(FW_WARNING_FAILED, [&](int language) {
            CString text;
            text.Format(L"%s. %s[9][6]", GetFailedText(main->m_nPage, main->m_nUsbProductId, language).GetString(),
                        GetFirmwareNotForModelText(model, language).GetString());
            return text;
        });
        return false;
    }
    return true;
}

BOOL CDialogFirmwareUpdate::IsImageForDevice() {
    CUpdaterDlg* main = GetMainDlg();
    return IsImageTaggedFor(CurrentJob().m_strImagePath, main->m_deviceRecord.m_nModelCode, main->m_nTargetModel);
}

BOOL CDialogFirmwareUpdate::WriteSettingsArchive(CUpdaterDlg* main) {
    if (!main) main = GetMainDlg();
    const CString folder = GetProgramFolder();
    if (folder.IsEmpty()) return FALSE;
    ::CreateDirectoryW(folder + L"IMG", nullptr);
    main->m_deviceRecord.m_timeArchived = CTime::GetCurrentTime();
    return WriteAnsiTextFile(GetSettingsArchivePath(folder, main->m_nTargetModel),
                             BuildSettingsArchiveText(main->m_deviceRecord));
}

BOOL CDialogFirmwareUpdate::IsNewerFirmwareOnServer() {
    CUpdaterDlg* main = GetMainDlg();
    return IsServerFirmwareNewer(main->m_nTargetModel, main->m_deviceRecord, m_job);
}

// ---- The DFU sequence ----

// The VOX keys (and the version key at 3.2) of eight models are cleared
// just before their firmware changes.
static void ClearSettingsBeforeUpdate(const CUpdaterDlg& main) {
    if (!IsListed(main.m_nTargetModel, kSettingsResetModels)) return;
    DFUTransportCOM transport;
    CStringListX names;
    DFUTransportUSB::init();
    DFURequestsUSB::EnumerateDevices(names);
    const BYTE zeros[4] = {};
    for (POSITION position = names.GetHeadPosition(); position;) {
        const CStringX& name = names.GetNext(position);
        if (!AcceptedDfuProductId(DFUTransportUSB::PathInternal(name))) continue;
        if (!DFURequestsUSB::ConnectDevice(name, transport)) continue;
        if (main.m_deviceRecord.CompareVersion(3, 2) == 0) transport.BCCMDSetPS(PSKEY_FIRMWARE_VERSION, zeros, 4);
        transport.BCCMDSetPS(PSKEY_VOX_INTERCOM, zeros, 2);
        transport.BCCMDSetPS(PSKEY_VOX_PHONE, zeros, 2);
    }
    DFUTransportUSB::deinit();
}

void CDialogFirmwareUpdate::StartDfuSequence() {
    CUpdaterDlg* main = GetMainDlg();
    platform::Win32().Sleep(kDfuStartWait);
    CFirmwareJob& job = CurrentJob();
    CStringListX names;
    if (DFUEngine::GetUSBDeviceNames(names) == 0)
        return FailJob(job, FW_WARNING_FAILED, L"%s. %s[8][2]", GetCannotGetDeviceText);
    int passing = 0;
    for (POSITION position = names.GetHeadPosition(); position;) {
        const CStringX& name = names.GetNext(position);
        if (!AcceptedDfuProductId(DFUTransportUSB::PathInternal(name))) continue;
        DFUEngine& engine = passing == 0 ? m_engine1 : m_engine2;
        engine.CreateUSB(name);
        engine.SetCallback(this);
        (passing == 0 ? m_bEngine1Created : m_bEngine2Created) = TRUE;
        ++passing;
    }
    if (passing != 1) {
        CString count;
        count.Format(L"(%d)", passing);
        return job.Fail(FW_WARNING_FAILED, [&](int language) {
            return GetFailedText(main->m_nPage, main->m_nUsbProductId, language) + L". " + GetUsbNotMatchText(language) +
                   count;
        });
    }
    if (IsApplicationProductId(main->m_nUsbProductId)) ClearSettingsBeforeUpdate(*main);
    if (!m_engine1.StartReconfigure(false, true, job.m_strImagePath))
        return FailJob(job, FW_WARNING_FAILED, L"%s. %s[8][3]", GetCannotGetDeviceText);
    m_nActiveEngine = 1;
}

BOOL CDialogFirmwareUpdate::ReopenDeviceAfterUpdate() {
    CUpdaterDlg* main = GetMainDlg();
    // A worker's device is back when the maker's HID interface is.
    if (FindWorkerRoute(main->m_nTargetModel)) {
        main->CloseDeviceHandles();
        return main->m_pageRecognition.FindVendorHidDevice(1, nullptr, nullptr);
    }
    DWORD productIds[2] = {0, 0};
    return CountUsbDevices(productIds, 2) >= 1 && IsApplicationProductId(static_cast<int>(productIds[0]));
}

// ---- Engine callbacks: the engine's thread only queues and posts ----

void CDialogFirmwareUpdate::OnDfuEvent(int arg, const DFUEngine::Status& status) {
    m_callbacks.Queue(DFU_CALLBACK_EVENT, arg, status);
}

void CDialogFirmwareUpdate::OnDfuProgress(int arg, const DFUEngine::Status& status) {
    m_callbacks.Queue(DFU_CALLBACK_PROGRESS, arg, status);
}

void CDialogFirmwareUpdate::OnDfuResult(int arg, const DFUEngine::Status& status) {
    m_callbacks.Queue(DFU_CALLBACK_RESULT, arg, status);
}

LRESULT CDialogFirmwareUpdate::OnEngineEvent(WPARAM, LPARAM) {
    SmartPtr<CCallbackData> record = m_callbacks.Take();
    if (!record.Get()) return 0;
    switch (record->m_nKind) {
    // An event is handled at once: queued again as progress behind other
    // records it would be dropped, and a lost state 18 or 19 would leave the
    // job waiting for ever.
    case DFU_CALLBACK_EVENT:
    case DFU_CALLBACK_PROGRESS: HandleTransferState(record->m_status); break;
    case DFU_CALLBACK_RESULT: HandleResult(record->m_status); break;
    default: break;
    }
    return 0;
}

bool CDialogFirmwareUpdate::IsNoHoldModel() const { return IsListed(GetMainDlg()->m_nTargetModel, kNoHoldModels); }

void CDialogFirmwareUpdate::HandleTransferState(const DFUEngine::Status& status) {
    CUpdaterDlg* main = GetMainDlg();
    CFirmwareJob& job = CurrentJob();
    switch (status.state) {
    case DFUEngine::state_transferring:
        job.m_nState = FW_STATE_TRANSFER;
        if (IsApplicationProductId(main->m_nUsbProductId) && !job.m_pMessageBox) {
            if (!IsNoHoldModel()) ShowHoldBox(job, main->GetHoldButtonInstruction());
        } else {
            m_bNoDfuProgressYet = FALSE;
            if (++m_nDfuProgressEvents > kTransferEventsBeforeHoldAgain && !IsNoHoldModel()) {
                m_nDfuProgressEvents = 0;
                if (!job.m_pMessageBox) ShowHoldBox(job, main->GetHoldButtonInstruction());
            }
        }
        job.m_nBoxTicks = 0;
        job.m_nPhaseTicks = 0;
        break;
    case DFUEngine::state_transferred:
        if (main->m_nTargetModel != 0x5310) CloseJobBox(job);
        break;
    case DFUEngine::state_manifesting:
        m_bManifestReached = TRUE;
        job.m_nState = FW_STATE_RESTARTING;
        m_nSettleTicks = 0;
        if (!IsNoHoldModel() && !job.m_pMessageBox) ShowHoldBox(job, main->GetHoldTwoButtonsInstruction());
        job.m_nBoxTicks = 0;
        job.m_nPhaseTicks = 0;
        break;
    case DFUEngine::state_complete:
        if (!m_nRunningTimer) ArmFinishTimer();
        break;
    default: break;
    }
}

void CDialogFirmwareUpdate::HandleResult(const DFUEngine::Status& status) {
    if (status.result) return NextDfuStep(status);
    CFirmwareJob& job = CurrentJob();
    // A device that goes silent once it has begun its restart is taken as
    // updated: the finish timer looks for it coming back.
    if (m_bManifestReached) {
        if (!m_nRunningTimer) ArmFinishTimer();
        return;
    }
    const int code = status.result.GetCode();
    const bool secondEngineMayTry = status.activity == DFUEngine::activity_reconnect &&
                                    (code == DFUEngine::fail_no_response || code == DFUEngine::fail_device_not_found) &&
                                    GetMainDlg()->m_nTargetModel != 0x5310 && m_nActiveEngine != 2;
    if (!secondEngineMayTry) return FailJob(job, FW_WARNING_FAILED, L"%s. %s", GetCannotUpdateFirmwareText);
    if (!m_engine2.StartReconfigure(false, true, job.m_strImagePath))
        return FailJob(job, FW_WARNING_FAILED, L"%s. %s", GetCannotGetDeviceText);
    m_nActiveEngine = 2;
    job.m_nWarning = FW_WARNING_NONE;
    m_nDfuProgressEvents = 0;
    m_bNoDfuProgressYet = TRUE;
    job.m_nBoxTicks = 0;
    job.m_nPhaseTicks = 0;
    job.m_nPercent = 50;
    job.m_nState = FW_STATE_DFU_RECONFIGURE;
}

void CDialogFirmwareUpdate::NextDfuStep(const DFUEngine::Status& status) {
    CFirmwareJob& job = CurrentJob();
    m_nDfuProgressEvents = 0;
    m_bNoDfuProgressYet = TRUE;
    DFUEngine& engine = m_nActiveEngine == 2 ? m_engine2 : m_engine1;
    bool started = true;
    switch (status.activity) {
    case DFUEngine::activity_reconfigure:
        CloseJobBox(job);
        started = engine.StartDownload(job.m_strImagePath);
        break;
    case DFUEngine::activity_reconnect: started = engine.StartDownload(job.m_strImagePath); break;
    case DFUEngine::activity_download: started = engine.StartManifest(); break;
    default:
        if (!m_nRunningTimer && m_bManifestReached) ArmFinishTimer();
        break;
    }
    if (!started) FailJob(job, FW_WARNING_FAILED, L"%s. %s", GetCannotUpdateFirmwareText);
}

void CDialogFirmwareUpdate::ArmFinishTimer() {
    m_nFinishTicks = 0;
    m_nRunningTimer = SetTimer(IDT_FW_FINISH, platform::Win32().TimerPeriod(kFinishTimerPeriod), nullptr);
}

void CDialogFirmwareUpdate::ReleaseEngines() {
    if (m_bEngine1Created) {
        m_engine1.Destroy();
        m_bEngine1Created = FALSE;
    }
    if (m_bEngine2Created) {
        m_engine2.Destroy();
        m_bEngine2Created = FALSE;
    }
}

// ---- Notices ----

void CDialogFirmwareUpdate::ShowHoldBox(CFirmwareJob& job, const CString& text) {
    CUpdaterDlg* main = GetMainDlg();
    const SIZE size = {kHoldBoxWidth, kHoldBoxHeight};
    job.CloseMessageBox();
    job.m_pMessageBox = new CDialogMessageBox(nullptr);
    job.m_pMessageBox->Setup(text, 1, nullptr, nullptr, &size);
    job.m_pMessageBox->Create(IDD_MESSAGE_BOX, main);
    CRect frame, box;
    main->GetWindowRect(&frame);
    job.m_pMessageBox->GetWindowRect(&box);
    job.m_pMessageBox->MoveWindow((frame.left + frame.right - box.Width()) / 2,
                                  (frame.top + frame.bottom - box.Height()) / 2, box.Width(), box.Height());
    job.m_pMessageBox->ShowWindow(SW_SHOW);
}

void CDialogFirmwareUpdate::CloseJobBox(CFirmwareJob& job) {
    if (!job.m_pMessageBox) return;
    job.CloseMessageBox();
}
