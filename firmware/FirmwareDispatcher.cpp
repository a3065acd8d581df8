// The start of a firmware job and the DFU road: device count, identity and
// image checks, settings archive, the engine's steps through its callbacks.
#include "firmware/DialogFirmwareUpdate.h"
#include <initializer_list>
#include "app/MessageBox.h"
#include "app/TextFileWriter.h"
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "device/FirmwareVersion.h"
#include "device/ModelCatalogue.h"
#include "firmware/AddressLot.h"
#include "firmware/card/CameraHeadsetImage.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/FirmwareWorkers.h"
#include "firmware/FirmwareOffer.h"
#include "firmware/ImageTag.h"
#include "firmware/SettingsArchive.h"
#include "link/ChipIdentity.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "link/HidItems.h"
#include "link/ModelFamilies.h"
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
// A switched headset's chip device may take this many one-second polls to
// appear for the engine.
constexpr int kChipPolls = 600;
constexpr DWORD kChipPollPeriod = 1000;
constexpr BYTE kHidCommandSwitchToChip = 0x0E;
constexpr int kAddressLotModel = 0x5060;
constexpr int kLotImageModel = 0x5011;
constexpr int kCameraHeadsetModel = 0x3020;

// Models whose engine steps show no hold notice.
constexpr int kNoHoldModels[] = {0x3010, 0x3020, 0x4120, 0x5310, 0x6000, 0x6020, 0x6022, 0x6024,
                                 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};

// Models whose firmware update clears their VOX keys (and, at 3.2, the version key).
constexpr int kSettingsResetModels[] = {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5020, 0x5060, 0x5061, 0x5070};

bool IsApplicationProductId(int productId) { return productId > 0 && productId < 0x8000; }

// The wait cursor while the page blocks for a device.
class WaitCursor {
public:
    WaitCursor() : m_previous(::SetCursor(::LoadCursorW(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { ::SetCursor(m_previous); }

private:
    HCURSOR m_previous;
};

// The version the HID interface reports (1.0 when it does not answer), against the record's.
bool RunsRecordedVersion(CUpdaterDlg& main) {
    BYTE request[kHidRequestLength] = {0x01, kHidCommandVersion};
    BYTE reply[kHidReplyLength] = {};
    int version[4] = {1, 0, 0, 0};
    if (HidTransact(&main.m_hHidDevice, request, reply))
        for (int i = 0; i < 4; ++i) version[i] = reply[3 + i];
    const CDeviceRecord& record = main.m_deviceRecord;
    return CompareFirmwareVersion(version[0], version[1], version[2], version[3], record.m_nVersionMajor,
                                  record.m_nVersionMinor, record.m_nVersionType, record.m_nVersionSecondary,
                                  FALSE) == 0;
}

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
    m_bDfuWaitsForBackupAck = FALSE;

    if (const FirmwareRoute* route = FindWorkerRoute(main->m_nTargetModel)) {
        if (route->worker == FirmwareWorker5410 && !EnterTwoInterfaceLoader(job)) return;
        g_pFirmwareMainDlg = main;
        g_pFirmwareJob = &job;
        m_nVoicePromptItemsAtStart = m_comboVoicePrompt.m_hWnd ? m_comboVoicePrompt.GetCount() : 0;
        HANDLE thread = ::CreateThread(nullptr, 0, route->worker, this, 0, nullptr);
        if (thread) ::CloseHandle(thread);
        return;
    }

    // With no engine behind it the DFU road cannot end well: the job ends
    // before anything reaches the device or the IMG folder (a switched
    // headset could only be brought back from chip mode by an update).
    if (!CanJobRun()) {
        m_bNewerFirmware = FALSE;
        return FailJob(job, FW_WARNING_FAILED,
                       IsHidSwitchedChipModel(main->m_nTargetModel) ? L"%s. %s[8][0]" : L"%s. %s[8][2]",
                       GetCannotGetDeviceText);
    }
    if (IsHidSwitchedChipModel(main->m_nTargetModel)) {
        if (!SwitchHidDeviceToChip(job)) {
            m_bNewerFirmware = FALSE;
            return;
        }
    }
    if (!CountsRecognisedDevice()) {
        m_bNewerFirmware = FALSE;
        return FailJob(job, FW_WARNING_OTHER_DEVICE,
                       IsChipPairModel(main->m_nTargetModel) ? L"%s. %s[9][1]" : L"%s. %s[9][2]o",
                       GetNotRecognizedDeviceText);
    }
    const bool applicationMode = IsApplicationProductId(main->m_nUsbProductId);
    if (applicationMode && !IsRecognisedChipDevice(job)) {
        m_bNewerFirmware = FALSE;
        return;
    }
    if (main->m_nTargetModel == kCameraHeadsetModel && !SplitCameraHeadsetImage(&job.m_strImagePath)) {
        m_bNewerFirmware = FALSE;
        return FailJob(job, FW_WARNING_FAILED, L"%s. %s", GetFirmwareCorruptedText);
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
        // A settings archive that cannot be written holds the update back until
        // the user has read that the restore page will have nothing to offer;
        // the progress timer shows the notice and starts the DFU on its OK.
        if (applicationMode && !WriteSettingsArchive(nullptr)) {
            job.m_nState = FW_STATE_BACKUP_FAILED;
            main->m_bWaitBackupFailedAck = TRUE;
            m_bDfuWaitsForBackupAck = TRUE;
            return;
        }
    }
    StartDfuAfterArchive(job);
}

void CDialogFirmwareUpdate::StartDfuAfterArchive(CFirmwareJob& job) {
    CUpdaterDlg* main = GetMainDlg();
    const int page = main->m_nPage;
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

void CDialogFirmwareUpdate::ContinueDfuAfterBackupAck(CFirmwareJob& job) {
    if (!m_bDfuWaitsForBackupAck || GetMainDlg()->m_bWaitBackupFailedAck) return;
    m_bDfuWaitsForBackupAck = FALSE;
    CloseJobBox(job);
    StartDfuAfterArchive(job);
}

bool CDialogFirmwareUpdate::CanJobRun() const {
    return FindWorkerRoute(GetMainDlg()->m_nTargetModel) || DFUEngine::IsAvailable();
}

// Both devices of a pair carry the recognised product id.
bool CDialogFirmwareUpdate::CountsRecognisedDevice() {
    const CUpdaterDlg* main = GetMainDlg();
    return UsbDevicesMatch(static_cast<DWORD>(main->m_nUsbProductId), IsChipPairModel(main->m_nTargetModel) ? 2 : 1);
}

// The 0x6020 family runs behind a HID interface: it is asked for its
// version, then told to switch into chip mode, and the chip device that comes
// up is what the device count and the identity check then compare.
bool CDialogFirmwareUpdate::SwitchHidDeviceToChip(CFirmwareJob& job) {
    CUpdaterDlg* main = GetMainDlg();
    WaitCursor wait;
    if (main->m_nUsbProductId < 0x8000) {
        int productId = 0;
        if (!main->m_pageRecognition.FindVendorHidDevice(1, &productId, nullptr)) {
            FailJob(job, FW_WARNING_FAILED, L"%s. %s", GetNotRecognizedDeviceText);
            return false;
        }
        if (!main->m_hHidDevice) main->m_hHidDevice = OpenHidDevice(static_cast<WORD>(productId));
        if (!RunsRecordedVersion(*main)) {
            FailJob(job, FW_WARNING_FAILED, L"%s. %s", GetNotRecognizedDeviceText);
            return false;
        }
        BYTE request[kHidRequestLength] = {0x01, kHidCommandSwitchToChip};
        BYTE reply[kHidReplyLength] = {};
        HidTransact(&main->m_hHidDevice, request, reply);
        main->ResetDeviceHandles();
        for (DWORD pause : {3000u, 4000u, 3000u}) platform::Win32().Sleep(pause);
        DWORD chipIds[2] = {0, 0};
        if (CountUsbDevices(chipIds, 2) > 0) main->m_nUsbProductId = static_cast<int>(chipIds[0]);
    } else {
        platform::Win32().Sleep(1000);
    }
    platform::Win32().Sleep(1000);
    return true;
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
    m_bLotIdentityFailed = FALSE;
    const BOOL forDevice = IsImageForDevice();
    // A half-rewritten identity must not go on into the DFU.
    if (m_bLotIdentityFailed) {
        FailJob(job, FW_WARNING_FAILED, L"%s. %s", GetCannotUpdateFirmwareText);
        return false;
    }
    if (!forDevice) {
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
    const CString& path = CurrentJob().m_strImagePath;
    if (IsImageTaggedFor(path, main->m_deviceRecord.m_nModelCode, main->m_nTargetModel)) return TRUE;
    return main->m_nTargetModel == kAddressLotModel && IsLotImageAccepted(path);
}

// A 0x5060 of the address lot takes the 0x5011 image, and the 0x5011
// identity is written only then; m_bLotIdentityFailed tells of a write that
// did not hold.
BOOL CDialogFirmwareUpdate::IsLotImageAccepted(const CString& path) {
    CUpdaterDlg* main = GetMainDlg();
    bool accepted = false;
    WithFirstChipDeviceAddress([&](DFUTransportCOM& transport, const CString& rangeText) {
        if (!main->m_pageRecognition.IsInAddressLot5060(rangeText) ||
            !IsImageTaggedFor(path, kLotImageModel, kLotImageModel))
            return;
        accepted = true;
        m_bLotIdentityFailed = !WriteLotIdentity(transport);
    });
    return accepted && !m_bLotIdentityFailed;
}

// The model name the index lists the device under: a 0x5060 of the address
// lot is listed as the 0x5011; no name when no device answers.
CString CDialogFirmwareUpdate::IndexModelName() {
    CUpdaterDlg* main = GetMainDlg();
    if (main->m_nTargetModel != kAddressLotModel) return GetModelName(main->m_nTargetModel, TRUE);
    CString name;
    WithFirstChipDeviceAddress([&](DFUTransportCOM&, const CString& rangeText) {
        name = GetModelName(main->m_pageRecognition.IsInAddressLot5060(rangeText) ? kLotImageModel
                                                                                  : kAddressLotModel,
                            TRUE);
    });
    return name;
}

BOOL CDialogFirmwareUpdate::WriteSettingsArchive(CUpdaterDlg* main) {
    if (!main) main = GetMainDlg();
    const CString folder = GetProgramFolder();
    if (folder.IsEmpty()) return FALSE;
    ::CreateDirectoryW(folder + L"IMG", nullptr);
    // A worker thread writes the archive: the main window's record is only
    // read, and the archive's date goes on a copy.
    CDeviceRecord archived(main->m_deviceRecord);
    archived.m_timeArchived = CTime::GetCurrentTime();
    return WriteAnsiTextFile(GetSettingsArchivePath(folder, main->m_nTargetModel), BuildSettingsArchiveText(archived));
}

BOOL CDialogFirmwareUpdate::IsNewerFirmwareOnServer() {
    CUpdaterDlg* main = GetMainDlg();
    if (main->m_nTargetModel != kAddressLotModel)
        return IsServerFirmwareNewer(main->m_nTargetModel, main->m_deviceRecord, m_job);
    // A 0x5060 of the address lot is always offered the lot's image.
    bool newer = false;
    WithFirstChipDeviceAddress([&](DFUTransportCOM&, const CString& rangeText) {
        newer = main->m_pageRecognition.IsInAddressLot5060(rangeText) ||
                IsServerFirmwareNewer(main->m_nTargetModel, main->m_deviceRecord, m_job);
    });
    return newer;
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
    const bool switched = IsHidSwitchedChipModel(main->m_nTargetModel);
    CStringListX names;
    if (switched) {
        WaitCursor wait;
        int listed = 0;
        for (int poll = 0; poll < kChipPolls && (listed = DFUEngine::GetUSBDeviceNames(names)) != 1; ++poll)
            platform::Win32().Sleep(kChipPollPeriod);
        if (listed == 0) return FailJob(job, FW_WARNING_FAILED, L"%s. %s[8][0]", GetCannotGetDeviceText);
    } else if (DFUEngine::GetUSBDeviceNames(names) == 0) {
        return FailJob(job, FW_WARNING_FAILED, L"%s. %s[8][2]", GetCannotGetDeviceText);
    }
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
    if (passing != (IsChipPairModel(main->m_nTargetModel) ? 2 : 1)) {
        CString count;
        count.Format(L"(%d)", passing);
        return job.Fail(FW_WARNING_FAILED, [&](int language) {
            return GetFailedText(main->m_nPage, main->m_nUsbProductId, language) + L". " + GetUsbNotMatchText(language) +
                   count;
        });
    }
    if (IsApplicationProductId(main->m_nUsbProductId)) ClearSettingsBeforeUpdate(*main);
    if (!m_engine1.StartReconfigure(false, true, job.m_strImagePath))
        return FailJob(job, FW_WARNING_FAILED, switched ? L"%s. %s[8][1]" : L"%s. %s[8][3]", GetCannotGetDeviceText);
    m_nActiveEngine = 1;
}

BOOL CDialogFirmwareUpdate::ReopenDeviceAfterUpdate() {
    CUpdaterDlg* main = GetMainDlg();
    if (IsUnitPairModel(main->m_nTargetModel)) {
        main->CloseDeviceHandles();
        if (main->m_pageRecognition.FindHidDevicePair()) return TRUE;
        main->CloseDeviceHandles();
        return FALSE;
    }
    // A worker's device is back when the maker's HID interface is, and a
    // two-unit device when its second unit is too: recognition needs both.
    if (FindWorkerRoute(main->m_nTargetModel)) {
        main->CloseDeviceHandles();
        return main->m_pageRecognition.FindVendorHidDevice(1, nullptr, nullptr) &&
               (!IsTwoChannelModel(main->m_nTargetModel) || IsSecondUnitListed());
    }
    DWORD productIds[2] = {0, 0};
    const int counted = CountUsbDevices(productIds, 2);
    // A pair is back when the device of the engine in use runs its firmware again.
    if (IsChipPairModel(GetMainDlg()->m_nTargetModel))
        return counted > 1 && IsApplicationProductId(static_cast<int>(productIds[m_nActiveEngine == 2 ? 1 : 0]));
    return counted >= 1 && IsApplicationProductId(static_cast<int>(productIds[0]));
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
        if (!IsChipPairModel(main->m_nTargetModel)) CloseJobBox(job);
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
    const int code = status.result.GetCode();
    const bool deviceGone = code == DFUEngine::fail_no_response || code == DFUEngine::fail_device_not_found;
    // A device that goes silent or away once it has begun its restart is
    // taken as updated: the finish timer looks for it coming back. A restart
    // the device refused is a failure.
    if (m_bManifestReached && deviceGone) {
        if (!m_nRunningTimer) ArmFinishTimer();
        return;
    }
    const bool secondEngineMayTry = status.activity == DFUEngine::activity_reconnect && deviceGone &&
                                    !IsChipPairModel(GetMainDlg()->m_nTargetModel) && m_nActiveEngine != 2;
    if (!secondEngineMayTry) return FailJob(job, FW_WARNING_FAILED, L"%s. %s", GetCannotUpdateFirmwareText);
    StartSecondEngine(job);
}

// The second engine takes over at half way; it runs only when it was bound to
// a device.
void CDialogFirmwareUpdate::StartSecondEngine(CFirmwareJob& job) {
    if (!m_bEngine2Created || !m_engine2.StartReconfigure(false, true, job.m_strImagePath))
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
    m_nHoldTicks = 0;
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

// A notice whose OK the user pressed is only hidden; once its wait is over
// it goes, so that it neither stands in for a hold box nor holds the finish
// timer's count.
void CDialogFirmwareUpdate::CloseConfirmedNotice(CFirmwareJob& job) {
    if (job.m_nState == FW_STATE_BACKUP_FAILED || !job.m_pMessageBox || !job.m_pMessageBox->m_bHasOk ||
        job.m_pMessageBox->IsWindowVisible())
        return;
    CloseJobBox(job);
}
