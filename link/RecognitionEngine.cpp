// One recognition run: the USB devices the DFU engine lists (or, when none
// is counted, the maker's HID interface), the device state it fills, and the
// guide line, message box and page change that end it.
#include <algorithm>
#include <iterator>
#include "app/MessageBox.h"
#include "app/UpdaterDlg.h"
#include "device/ModelCatalogue.h"
#include "link/DialogDeviceRecognition.h"
#include "link/HidDiscovery.h"
#include "link/ModelFamilies.h"
#include "link/PersistentStoreRecognition.h"
#include "link/TextFill.h"
#include "platform/Win32.h"
#include "platform/dfu/DFUEngine.h"
#include "text/CommonTexts.h"
#include "text/MakerIdentity.h"
#include "text/StatusTexts.h"

namespace {

constexpr int kFirmwareModeBit = 0x8000;
constexpr int kListedIdCapacity = 2;

// The chip products that have a USB product id of their own; every other
// chip product is served under one of these ids.
bool HasOwnUsbId(int model) { return model == 0x6120 || model == 0x6121; }

int ModelOfUsbId(DWORD productId) {
    return static_cast<int>(productId >= kFirmwareModeBit ? productId - kFirmwareModeBit : productId);
}

int CountAcceptedEntries(const CStringListX& devices) {
    int accepted = 0;
    for (POSITION position = devices.GetHeadPosition(); position;)
        if (AcceptedDfuProductId(DFUTransportUSB::PathInternal(devices.GetNext(position)))) ++accepted;
    return accepted;
}

}  // namespace

struct CDialogDeviceRecognition::UsbTally {
    int counted = 0;  // matching USB devices present
    DWORD listedIds[kListedIdCapacity] = {};
    int accepted = 0, opened = 0, unopened = 0;
    bool pair = false;  // the second device of a 0x5310 was found beside the first
    bool restoreWritten = false;
};

int CDialogDeviceRecognition::RecognizeDevice(const CDeviceRecord* restore, BOOL showResult) {
    if (restore && restore != &m_pendingRestore) {
        // Only these models take archived settings back: for the others nothing is due.
        m_bRestorePending = TakesRestoreRecord(restore->m_nModelCode);
        if (m_bRestorePending) m_pendingRestore = *restore;
    }
    const CDeviceRecord* due = m_bRestorePending ? &m_pendingRestore : nullptr;
    CUpdaterDlg* main = GetMainDlg();
    main->ShowGuideText(main->BuildInProgressGuide(), FALSE);
    main->m_bBusy = TRUE;
    main->RefreshPage();
    ShowInstructions();
    main->ResetUnitReadings();

    UsbTally tally;
    int result = RecognizeOnUsb(due, tally);
    const bool onUsb = tally.counted > 0;
    if (!onUsb) result = RecognizeHidDevice();

    main->m_bBusy = FALSE;
    main->RefreshPage();
    ShowInstructions();
    if (onUsb && (result == RECOG_OK || result == RECOG_OK_STORED)) {
        const bool normalMode = tally.listedIds[0] > 0 && tally.listedIds[0] < kFirmwareModeBit;
        if (tally.counted > (tally.pair ? 2 : 1)) result = RECOG_TOO_MANY_INTERFACES;
        else if ((normalMode ? 1 : 0) != tally.opened || (normalMode ? 0 : 1) != tally.unopened)
            result = RECOG_MODE_MISMATCH;
    }
    const bool succeeded = result == RECOG_OK || result == RECOG_OK_STORED;
    const bool restoreLost = succeeded && due && !tally.restoreWritten;
    if (succeeded && due) SettleRestoreRecord(tally.restoreWritten);
    // A device on USB was seen although no engine stands behind the program to open it.
    if (result == RECOG_NO_DEVICE && onUsb && !DFUEngine::IsAvailable())
        ShowFailureGuide(GetNoDfuEngineText);
    else
        Report(result, showResult);
    if (restoreLost) main->ShowSettingsNotRestored();
    return result;
}

// After a successful recognition: a record the device took is done, and one
// of another model can never be written; a record the device refused, or a
// device that could not be opened, stays due.
void CDialogDeviceRecognition::SettleRestoreRecord(bool written) {
    const bool otherModel = GetMainDlg()->m_deviceRecord.m_nModelCode != m_pendingRestore.m_nModelCode;
    if (written || otherModel) m_bRestorePending = FALSE;
}

BOOL CDialogDeviceRecognition::DropPendingRestore() {
    const BOOL pending = m_bRestorePending;
    m_bRestorePending = FALSE;
    return pending;
}

int CDialogDeviceRecognition::RecognizeOnUsb(const CDeviceRecord* restore, UsbTally& tally) {
    CUpdaterDlg* main = GetMainDlg();
    main->CloseDeviceHandles();
    DFUTransportUSB::init();
    CStringListX devices;
    DFURequestsUSB::EnumerateDevices(devices);
    DFUTransportCOM transport;
    int result = RECOG_NO_DEVICE;
    tally.counted = CountUsbDevices(tally.listedIds, kListedIdCapacity);
    if (tally.counted > 0) {
        main->m_nTargetModel = 0;
        // Corrections are written only while exactly one device is connected.
        const bool onlyDevice = tally.counted == 1 && CountAcceptedEntries(devices) == 1;
        for (POSITION position = devices.GetHeadPosition(); position;) {
            const CString path = DFUTransportUSB::PathInternal(devices.GetNext(position));
            const DWORD productId = AcceptedDfuProductId(path);
            if (!productId) continue;
            if (++tally.accepted > 1) {
                // The two devices of a 0x5310 are one headset: the first stands for it.
                if (tally.accepted == 2 && result == RECOG_OK && IsSecondDeviceOfPair(path, transport)) {
                    tally.pair = true;
                    continue;
                }
                result = RECOG_MULTIPLE_DEVICES;
                break;
            }
            if (main->m_nTargetModel == 0) main->m_nTargetModel = ModelOfUsbId(productId);
            result = RecognizeUsbDevice(path, transport, tally, restore, onlyDevice);
            if (result != RECOG_OK && result != RECOG_OK_STORED) break;
        }
    }
    DFUTransportUSB::deinit();
    return result;
}

int CDialogDeviceRecognition::RecognizeUsbDevice(const wchar_t* path, DFUTransportCOM& transport, UsbTally& tally,
                                                  const CDeviceRecord* restore, bool onlyDevice) {
    CUpdaterDlg* main = GetMainDlg();
    const int listedId = static_cast<int>(tally.listedIds[tally.accepted - 1]);
    StoreReading reading;
    if (!DFURequestsUSB::ConnectDevice(path, transport)) {
        ++tally.unopened;
        if (!main->IsCompatibleModel(listedId - kFirmwareModeBit)) return RECOG_OTHER_DEVICE;
        // Nothing can be read: the model is known from the listed id alone.
        reading.productCode = static_cast<WORD>(main->m_nTargetModel);
        StoreReadingInRecord(reading, listedId);
        return RECOG_OK_STORED;
    }
    ++tally.opened;
    PersistentStore store(transport);
    // A device that does not tell its product code is taken for the first
    // chip generation (0x4D10 or 0x5010 by its name), never a USB target.
    if (!ReadProductCode(store, &reading.productCode)) return RECOG_OTHER_DEVICE;
    if (!AcceptProductCode(reading.productCode)) return RECOG_OTHER_DEVICE;
    if (onlyDevice) store.AllowWrites();
    const int outcome = ReadPersistentStore(store, restore, reading);
    tally.restoreWritten = tally.restoreWritten || reading.restoreWritten;
    if (outcome != RECOG_OK) return outcome;
    StoreReadingInRecord(reading, listedId);
    return RECOG_OK;
}

// A second chip device beside a recognised 0x5310 that reads product code
// 0x5310 too is the headset's other half.
bool CDialogDeviceRecognition::IsSecondDeviceOfPair(const wchar_t* path, DFUTransportCOM& transport) {
    const int model = GetMainDlg()->m_deviceRecord.m_nModelCode;
    if (!IsChipPairModel(model) || !DFURequestsUSB::ConnectDevice(path, transport)) return false;
    PersistentStore store(transport);
    WORD productCode = 0;
    return ReadProductCode(store, &productCode) && productCode == model;
}

// The target model or its partner; a chip product without a USB id of its
// own (served under the target's id) becomes the target. A code no chip
// model carries (a HID model's) is another device.
BOOL CDialogDeviceRecognition::AcceptProductCode(int productCode) {
    CUpdaterDlg* main = GetMainDlg();
    if (main->IsCompatibleModel(productCode)) return TRUE;
    if (HasOwnUsbId(productCode) || !IsDfuRoadModel(productCode) || GetModelName(productCode, FALSE).IsEmpty())
        return FALSE;
    main->m_nTargetModel = productCode;
    return TRUE;
}

void CDialogDeviceRecognition::StoreReadingInRecord(const StoreReading& reading, int usbProductId) {
    CUpdaterDlg* main = GetMainDlg();
    CDeviceRecord& record = main->m_deviceRecord;
    const CDeviceRecord& values = reading.values;
    record.m_nManagerVersionMajor = 1;
    record.m_nManagerVersionMinor = 2;
    record.m_nModelCode = reading.productCode;
    record.m_strDeviceName = reading.name;
    record.m_nVersionMajor = reading.major;
    record.m_nVersionMinor = reading.minor;
    record.m_nVersionType = reading.type;
    record.m_nVersionSecondary = reading.secondary;
    record.m_nVersionExtra = 0;
    for (int i = 0; i < 5; ++i) record.m_reportedVersion[i] = record.m_secondVersion[i] = 0;
    record.m_strBtAddress = reading.address;
    record.m_strHardwareVersion.Empty();
    record.m_bVoxPhone = values.m_bVoxPhone;
    record.m_bVoxIntercom = values.m_bVoxIntercom;
    record.m_bEdr = values.m_bEdr;
    record.m_bVoicePrompt = values.m_bVoicePrompt;
    record.m_bPlc = values.m_bPlc;
    record.m_bHqA2dp = values.m_bHqA2dp;
    record.m_bMicBoost = values.m_bMicBoost;
    record.m_bSidetone = values.m_bSidetone;
    record.m_bNoiseControl = values.m_bNoiseControl;
    record.m_bAutoGainControl = values.m_bAutoGainControl;
    record.m_bHdVoice = values.m_bHdVoice;
    record.m_nRadioTransmitGain = values.m_nRadioTransmitGain;
    record.m_nAudioChannelTimeout = values.m_nAudioChannelTimeout;
    record.m_nFmMagicCode = values.m_nFmMagicCode;
    record.m_nFmCurrentFrequency = values.m_nFmCurrentFrequency;
    record.m_nFmCurrentPreset = values.m_nFmCurrentPreset;
    for (int i = 0; i < 10; ++i) record.m_fmPreset[i] = values.m_fmPreset[i];
    record.m_bFmRds = values.m_bFmRds;
    record.m_nFmRegion = values.m_nFmRegion;
    for (int i = 0; i < 3; ++i) record.m_strSpeedDial[i] = values.m_strSpeedDial[i];
    std::copy(std::begin(values.m_userConfigKey), std::end(values.m_userConfigKey), record.m_userConfigKey);
    main->m_unitReads = reading.reads;
    main->m_bRecognized = TRUE;
    main->m_nUsbProductId = usbProductId;
    GetSettingsPages(reading.productCode, reading.major, reading.minor, &main->m_nSettingsPages,
                     main->m_aSettingsPageKind, &main->m_nSettingsPageIndex, main->m_nHidCapA);
}

// ---- Reporting ----

void CDialogDeviceRecognition::Report(int result, BOOL showResult) {
    CUpdaterDlg* main = GetMainDlg();
    switch (result) {
    case RECOG_OK:
    case RECOG_OK_STORED:
        ReportSuccess(result);
        return;
    case RECOG_NO_DEVICE:
        ShowFailureGuide(GetCannotOpenUsbText);
        return;
    case RECOG_NO_SD_CARD:
        ShowFailureGuide(GetCheckSdCardText);
        return;
    case RECOG_TOO_MANY_INTERFACES:
    case RECOG_MULTIPLE_DEVICES:
        // Without showResult the caller retries through NEXT, whose run shows the box.
        if (!showResult) return;
        AskToMailSupport(GetUsbInterfaceMismatchText(result == RECOG_TOO_MANY_INTERFACES, result));
        break;
    case RECOG_MODE_MISMATCH:
        AskToMailSupport(GetUsbInterfaceProblemText());
        break;
    default:
        ShowOtherDeviceBox();
        break;
    }
    main->ShowWelcomePage();
}

void CDialogDeviceRecognition::ShowFailureGuide(CString (*reason)(int uiLanguage)) {
    CUpdaterDlg* main = GetMainDlg();
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        main->SetGuideText(GetFailedText(main->m_nPage, main->m_nUsbProductId, language) + L". " + reason(language),
                           language);
    main->ShowGuideText(main->GetGuideText(), TRUE);
}

void CDialogDeviceRecognition::AskToMailSupport(const CString& text) {
    CUpdaterDlg* main = GetMainDlg();
    const CString ok = GetOkText(main->m_nLanguage), mail = GetSendEmailText(main->m_nLanguage);
    const SIZE size = {520, 180};
    CDialogMessageBox box(main);
    box.Setup(text, 1, &mail, &ok, &size);
    if (box.DoModal() == IDCANCEL)
        platform::Win32().ShellExecuteW(main->m_hWnd, L"open", L"mailto:" MAKER_SUPPORT_EMAIL, nullptr, nullptr,
                                        SW_SHOWNORMAL);
}

void CDialogDeviceRecognition::ShowOtherDeviceBox() {
    CUpdaterDlg* main = GetMainDlg();
    const CString ok = GetOkText(main->m_nLanguage);
    const SIZE size = {440, 130};
    CDialogMessageBox box(main);
    box.Setup(FillPlaceholders(GetOtherDeviceText(), {GetModelName(main->m_nTargetModel, FALSE)}), 1, nullptr, &ok,
              &size);
    box.DoModal();
}

void CDialogDeviceRecognition::ReportSuccess(int result) {
    CUpdaterDlg* main = GetMainDlg();
    const int productId = main->m_nUsbProductId;
    const BOOL firmwareMode = productId >= kFirmwareModeBit;
    const int next = m_nNextPage;
    if (next > 100) {
        main->GoToPage(next - 100);
        if (!firmwareMode) return;
        const int page = main->m_nPage;
        for (int language = 0; language < UI_LANG_COUNT; ++language)
            main->SetGuideText(FillPlaceholders(GetSucceededText(page, productId, language),
                                                {GetReadyText(page + 1, productId, language)}),
                               language);
        main->ShowGuideText(main->GetGuideText(), TRUE);
        return;
    }
    if (next >= PAGE_FIRMWARE_UPDATE && next <= PAGE_SPEED_DIAL) {
        void (CUpdaterDlg::*const showPage[])(BOOL) = {
            &CUpdaterDlg::ShowFirmwareUpdatePage, &CUpdaterDlg::ShowFirmwareRestorePage,
            &CUpdaterDlg::ShowDeviceSettingPage, &CUpdaterDlg::ShowDeviceSettingSecondPage,
            &CUpdaterDlg::ShowSpeedDialPage};
        (main->*showPage[next - PAGE_FIRMWARE_UPDATE])(FALSE);
        for (int language = 0; language < UI_LANG_COUNT; ++language)
            main->SetGuideText(GetSucceededText(next, productId, language), language);
        main->ShowGuideText(main->GetGuideText(), FALSE);
        return;
    }
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        const CString ready = GetReadyText(main->m_nPage + 1, 0, language);
        main->SetGuideText(result == RECOG_OK
                               ? FillPlaceholders(GetSucceededText(main->m_nPage, productId, language), {ready})
                               : GetFirmwareManagementModeText(language) + L". " + ready,
                           language);
    }
    main->ShowFirmwareUpdatePage(FALSE);
    main->ShowGuideText(main->GetGuideText(), firmwareMode);
}
