#include "settings/SettingsWriter.h"
#include <algorithm>
#include <cstring>
#include <vector>
#include "app/MessageBox.h"
#include "app/UpdaterDlg.h"
#include "device/FirmwareVersion.h"
#include "link/ChipIdentity.h"
#include "link/HidDiscovery.h"
#include "platform/dfu/DFUEngine.h"
#include "text/CommonTexts.h"
#include "text/StatusTexts.h"

// ---- Start and endings ----

namespace {

void ShowSaveMessage(CUpdaterDlg& main, CString (*text)(int language)) {
    const CString ok = GetOkText(main.m_nLanguage);
    const SIZE size = {400, 165};
    CDialogMessageBox box(&main);
    box.Setup(text(main.m_nLanguage), 1, nullptr, &ok, &size);
    box.DoModal();
}

}  // namespace

CSettingsWriter::CSettingsWriter(CSettingsPage& page) : m_page(page), m_main(page.GetMainDlg()) {}

// The pages grey their controls while the main window is busy and bring
// them back after.
void CSettingsWriter::RefreshPageTexts() {
    if (CDialogDeviceSetting* basic = dynamic_cast<CDialogDeviceSetting*>(&m_page)) basic->ApplyTexts();
    if (auto* fm = dynamic_cast<CDialogDeviceSettingSecond*>(&m_page)) fm->RefreshControls();
    if (auto* speedDial = dynamic_cast<CDialogDeviceSettingSpeedDial*>(&m_page)) speedDial->RefreshControls();
}

void CSettingsWriter::Start() {
    m_main->ShowGuideText(m_main->BuildInProgressGuide(), FALSE);
    m_main->m_bBusy = TRUE;
    m_main->RefreshPage();
    RefreshPageTexts();
}

void CSettingsWriter::Finish(BOOL ok) {
    if (ok) Succeed();
    else Fail();
}

void CSettingsWriter::Succeed() {
    m_main->m_bBusy = FALSE;
    m_main->RefreshPage();
    RefreshPageTexts();
    m_main->m_deviceRecord.Assign(m_page.m_editRecord, FALSE);
    // Above 100: the page the user was leaving for; else back to this page.
    const int next = m_page.m_nNextPage != 0 ? m_page.m_nNextPage + 100 : m_main->m_nPage;
    m_main->ShowRecognitionPage(FALSE, nullptr, next);
}

void CSettingsWriter::Fail() {
    // Cleared first: the page's CANCEL does nothing while the window is busy.
    m_main->m_bBusy = FALSE;
    // The page's CANCEL action, called directly rather than through a click
    // on its button.
    m_page.OnBnClickedCancel();
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        CString text;
        text.Format(L"%s. %s", GetFailedText(m_main->m_nPage, m_main->m_nUsbProductId, language).GetString(),
                    GetNotRecognizedDeviceText(language).GetString());
        m_main->SetGuideText(text, language);
    }
    m_main->ShowGuideText(m_main->GetGuideText(), TRUE);
    m_main->RefreshPage();

    ShowSaveMessage(*m_main, GetDeviceMismatchText);
    m_main->ShowWelcomePage();
}

void SaveWhatWasRead(CSettingsPage& page, bool everythingWasRead, const std::function<BOOL(CUpdaterDlg&)>& write) {
    if (!everythingWasRead) {
        page.m_nNextPage = 0;
        ShowSaveMessage(*page.GetMainDlg(), GetSettingsNotReadText);
        return;
    }
    CSettingsWriter writer(page);
    writer.Start();
    writer.Finish(write(writer.Main()));
}

// ---- Bluetooth-chip devices ----

namespace {

// Connects to the accepted devices of the engine's list, up to `wanted` of
// them, and checks each against the record; FALSE as soon as one is another
// device, or when fewer than `wanted` could be connected and checked.
BOOL CheckAcceptedChipDevices(CStringListX& names, DFUTransportCOM& transport, const CDeviceRecord& record,
                              int wanted, std::vector<CStringX>* checked) {
    int accepted = 0;
    for (POSITION position = names.GetHeadPosition(); position;) {
        const CStringX path = DFUTransportUSB::PathInternal(names.GetNext(position));
        if (!AcceptedDfuProductId(path)) continue;
        if (++accepted > wanted) break;
        if (!DFURequestsUSB::ConnectDevice(path, transport)) continue;
        if (CheckChipIdentity(transport, record) != CHIP_SAME_DEVICE) return FALSE;
        checked->push_back(path);
    }
    return static_cast<int>(checked->size()) == wanted;
}

// The transport still holds the one checked device; each of a pair is
// connected again for its keys.
BOOL WriteCheckedChipDevices(const std::vector<CStringX>& checked, DFUTransportCOM& transport,
                             const std::function<BOOL(DFUTransportCOM&)>& writeKeys) {
    for (const CStringX& path : checked) {
        if (checked.size() > 1 && !DFURequestsUSB::ConnectDevice(path, transport)) return FALSE;
        if (!writeKeys(transport)) return FALSE;
    }
    return TRUE;
}

}  // namespace

// Every device of the model is checked before the first key is written, so
// a second unit that is not the recognised one leaves the first untouched.
BOOL WriteThroughChipPath(CUpdaterDlg& main, const std::function<BOOL(DFUTransportCOM&)>& writeKeys) {
    // Model 0x5310 is a pair of devices on USB; every other model is one.
    const int wanted = main.m_nTargetModel == 0x5310 ? 2 : 1;
    if (!UsbDevicesMatch(static_cast<DWORD>(main.m_nUsbProductId), wanted)) return FALSE;

    DFUTransportCOM transport;
    CStringListX names;
    DFUTransportUSB::init();
    DFURequestsUSB::EnumerateDevices(names);
    std::vector<CStringX> checked;
    const BOOL ok = CheckAcceptedChipDevices(names, transport, main.m_deviceRecord, wanted, &checked) &&
                    WriteCheckedChipDevices(checked, transport, writeKeys);
    DFUTransportUSB::deinit();
    return ok;
}

void PackWordsLowFirst(const WORD* words, int count, BYTE* bytes) {
    for (int i = 0; i < count; ++i) {
        bytes[2 * i] = LOBYTE(words[i]);
        bytes[2 * i + 1] = HIBYTE(words[i]);
    }
}

BOOL WritePsKey(DFUTransportCOM& transport, WORD key, const BYTE* bytes, int length) {
    if (length < 0 || length > kPsWriteBufferSize) return FALSE;
    BYTE buffer[kPsWriteBufferSize] = {};
    std::memcpy(buffer, bytes, static_cast<size_t>(length));
    return transport.BCCMDSetPS(key, buffer, static_cast<uint16_t>(length)) ? TRUE : FALSE;
}

// ---- HID models ----

HidVersion FirmwareVersionOf(const CDeviceRecord& record) {
    return {record.m_nVersionMajor, record.m_nVersionMinor, record.m_nVersionType, record.m_nVersionSecondary};
}

HidVersion ReportedVersionOf(const CDeviceRecord& record) {
    const int* v = record.m_reportedVersion;
    return {v[0], v[1], v[2], v[3]};
}

HidVersion SecondVersionOf(const CDeviceRecord& record) {
    const int* v = record.m_secondVersion;
    return {v[0], v[1], v[2], v[3]};
}

BOOL ReadHidVersion(HANDLE* handle, HidVersion* version) {
    BYTE request[kHidRequestLength] = {0x01, 0x01};
    BYTE reply[kHidReplyLength] = {};
    if (!HidTransact(handle, request, reply)) return FALSE;
    *version = {reply[3], reply[4], reply[5], reply[6]};
    return TRUE;
}

BOOL HidVersionMatches(HANDLE* handle, const HidVersion& expected) {
    HidVersion read;
    return ReadHidVersion(handle, &read) &&
           CompareFirmwareVersion(expected.major, expected.minor, expected.type, expected.number, read.major,
                                  read.minor, read.type, read.number, FALSE) == 0;
}

BOOL IsHidDeviceReady(HANDLE* handle) {
    BYTE request[kHidRequestLength] = {0x01, 0x12};
    BYTE reply[kHidReplyLength] = {};
    return HidTransact(handle, request, reply) && reply[3] == 0;
}

BOOL IsTargetHidDevicePresent(CUpdaterDlg& main) {
    int productId = 0, unused = 0;
    return main.m_pageRecognition.FindVendorHidDevice(0, &productId, &unused) && productId == main.m_nTargetModel;
}

namespace {

// The second unit's answer read the way recognition recorded it.
BOOL SecondUnitVersionMatches(HANDLE* handle, const HidVersion& expected) {
    BYTE request[kHidRequestLength] = {0x01, 0x01};
    BYTE reply[kHidReplyLength] = {};
    if (!HidTransact(handle, request, reply)) return FALSE;
    int read[5];
    UnitVersionOfReply(reply, read);
    return CompareFirmwareVersion(expected.major, expected.minor, expected.type, expected.number, read[0], read[1],
                                  read[2], read[3], FALSE) == 0;
}

}  // namespace

BOOL IsRecordedTwoChannelDevice(CUpdaterDlg& main) {
    return IsTargetHidDevicePresent(main) &&
           HidVersionMatches(&main.m_hHidDevice, ReportedVersionOf(main.m_deviceRecord)) &&
           SecondUnitVersionMatches(&main.m_hHidDevice2, SecondVersionOf(main.m_deviceRecord));
}

BOOL IsRecordedOneChannelDevice(CUpdaterDlg& main, bool compareReported) {
    const CDeviceRecord& record = main.m_deviceRecord;
    return IsTargetHidDevicePresent(main) &&
           HidVersionMatches(&main.m_hHidDevice, compareReported ? ReportedVersionOf(record) : FirmwareVersionOf(record));
}

CHidItemRequest::CHidItemRequest() { std::memset(m_bytes, 0, sizeof m_bytes); }

void CHidItemRequest::Fill(BYTE command, BYTE item, const WORD* words, int count) {
    // The count byte names at most 255 words; the request has room for them.
    const int sent = std::clamp(count, 0, 255);
    std::memset(m_bytes, 0, sizeof m_bytes);
    m_bytes[0] = 0x01;
    m_bytes[1] = command;
    m_bytes[2] = item;
    m_bytes[3] = static_cast<BYTE>(sent);
    PackWordsLowFirst(words, sent, m_bytes + 4);
}

void CHidItemRequest::Fill(BYTE command, BYTE item, std::initializer_list<WORD> words) {
    Fill(command, item, words.begin(), static_cast<int>(words.size()));
}

BOOL CHidItemRequest::Send(HANDLE* handle) {
    BYTE reply[kHidReplyLength] = {};
    SwapRequestWords(m_bytes);
    return HidTransact(handle, m_bytes, reply);
}

BOOL WriteHidItem(HANDLE* handle, BYTE item, std::initializer_list<WORD> words) {
    CHidItemRequest request;
    request.Fill(0x04, item, words);
    return request.Send(handle);
}

CHidShortRequest::CHidShortRequest(BYTE item, const BYTE* data, int length) {
    std::memset(m_bytes, 0, sizeof m_bytes);
    m_bytes[0] = 0x01;
    m_bytes[2] = 0x04;
    m_bytes[3] = item;
    const int room = kHidShortReportLength - 4;
    std::memcpy(m_bytes + 4, data, static_cast<size_t>(length < room ? length : room));
}

int CHidShortRequest::SendTimed(HANDLE* handle, int timeoutMs) {
    BYTE reply[kHidShortReportLength] = {};
    // A write is answered by its echo and status alone.
    reply[1] = 2;
    return HidRequest(handle, m_bytes, reply, timeoutMs);
}

BOOL CHidShortRequest::SendByTable(HANDLE* handle) {
    BYTE reply[kHidShortReportLength] = {};
    return HidRequestByTable(handle, m_bytes, reply);
}
