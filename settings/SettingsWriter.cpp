#include "settings/SettingsWriter.h"
#include <cstring>
#include "app/MessageBox.h"
#include "app/UpdaterDlg.h"
#include "device/FirmwareVersion.h"
#include "link/HidDiscovery.h"
#include "platform/dfu/DFUEngine.h"
#include "text/CommonTexts.h"
#include "text/StatusTexts.h"

// ---- Start and endings ----

CSettingsWriter::CSettingsWriter(CSettingsPage& page) : m_page(page), m_main(page.GetMainDlg()) {}

void CSettingsWriter::Start() {
    m_main->ShowGuideText(m_main->BuildInProgressGuide(), FALSE);
    m_main->m_bBusy = TRUE;
    m_main->RefreshPage();
}

void CSettingsWriter::Finish(BOOL ok) {
    if (ok) Succeed();
    else Fail();
}

void CSettingsWriter::Succeed() {
    m_main->m_bBusy = FALSE;
    m_main->RefreshPage();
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

    const CString ok = GetOkText(m_main->m_nLanguage);
    const SIZE size = {400, 165};
    CDialogMessageBox box(m_main);
    box.Setup(GetDeviceMismatchText(m_main->m_nLanguage), 1, nullptr, &ok, &size);
    box.DoModal();
    m_main->ShowWelcomePage();
}

// ---- Bluetooth-chip devices ----

namespace {

// The USB devices counted must be the recognised one: `wanted` of them, each
// with the recognised product id.
bool UsbDevicesMatch(const CUpdaterDlg& main, int wanted) {
    DWORD productIds[2] = {0, 0};
    if (CountUsbDevices(productIds, 2) < wanted) return false;
    for (int i = 0; i < wanted; ++i)
        if (productIds[i] != static_cast<DWORD>(main.m_nUsbProductId)) return false;
    return true;
}

// 0x4D10, 0x4D30 and 0x4D40 keep their version in a key of their own.
int OwnKeyPackedVersion(DFUTransportCOM& transport, WORD productCode, BYTE bytes[4]) {
    uint16_t wordsRead = 0;
    if (transport.BCCMDGetPS(PSKEY_FALLBACK_VERSION, bytes, 4, &wordsRead)) return bytes[0];
    return productCode == 0x4D10 ? 30 : productCode == 0x4D30 ? 42 : 43;
}

HidVersion ReadChipVersion(DFUTransportCOM& transport, WORD productCode, PackedVersionTable fallbackVersion) {
    BYTE b[4] = {0, 0, 0, 0};
    uint16_t wordsRead = 0;
    const bool read = static_cast<bool>(transport.BCCMDGetPS(PSKEY_FIRMWARE_VERSION, b, 4, &wordsRead));
    if (productCode == 0x3020) return read ? HidVersion{b[3], b[2], b[1], b[0]} : HidVersion{1, 0, 1, 0};
    int packed = 0, type = 0, number = 0;
    if (read && b[0] != 0) {
        packed = b[0];
        type = b[3];
        number = b[2];
    } else if (productCode == 0x4D10 || productCode == 0x4D30 || productCode == 0x4D40) {
        packed = OwnKeyPackedVersion(transport, productCode, b);
    } else {
        packed = fallbackVersion(productCode);
    }
    return {packed / 10, packed % 10, type, number};
}

// The connected device has the recorded product code and firmware version.
bool IsRecordedChipDevice(DFUTransportCOM& transport, const CDeviceRecord& record,
                          PackedVersionTable fallbackVersion) {
    WORD productCode = 0;
    uint16_t wordsRead = 0;
    // Devices of the first generation cannot read their product code back.
    if (!transport.BCCMDGetPS(PSKEY_PRODUCT_CODE, &productCode, 2, &wordsRead)) productCode = 0x4D10;
    if (productCode != record.m_nModelCode) return false;
    const HidVersion version = ReadChipVersion(transport, productCode, fallbackVersion);
    return record.CompareFullVersion(version.major, version.minor, version.type, version.number) == 0;
}

}  // namespace

int ChipFallbackPackedVersion(int productCode) {
    if (IsListed(productCode, {0x2010, 0x2020, 0x2110, 0x2120, 0x2310, 0x3010, 0x4010, 0x4020, 0x4021, 0x4030,
                                0x4040, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D21, 0x4D35, 0x4D75,
                                0x4D85, 0x5011, 0x5210, 0x5310, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121, 0x6420,
                                0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}))
        return 10;
    if (IsListed(productCode, {0x2011, 0x2210, 0x4D15, 0x4D45})) return 12;
    if (IsListed(productCode, {0x4D55, 0x4D65})) return 20;
    if (productCode == 0x5010) return 32;
    if (productCode == 0x5020) return 33;
    if (productCode == 0x5030) return 41;
    if (IsListed(productCode, {0x4D20, 0x5040, 0x5050, 0x5060, 0x5070, 0x5080})) return 42;
    if (productCode == 0x4D50) return 50;
    if (productCode == 0x5061) return 52;
    return 0;
}

BOOL WriteThroughChipPath(CUpdaterDlg& main, PackedVersionTable fallbackVersion,
                          const std::function<BOOL(DFUTransportCOM&)>& writeKeys) {
    // Model 0x5310 is a pair of devices on USB; every other model is one.
    const int wanted = main.m_nTargetModel == 0x5310 ? 2 : 1;
    if (!UsbDevicesMatch(main, wanted)) return FALSE;

    DFUTransportCOM transport;
    CStringListX names;
    DFUTransportUSB::init();
    DFURequestsUSB::EnumerateDevices(names);
    BOOL ok = TRUE;
    int accepted = 0, written = 0;
    for (POSITION position = names.GetHeadPosition(); position;) {
        const CStringX path = DFUTransportUSB::PathInternal(names.GetNext(position));
        if (!AcceptedDfuProductId(path)) continue;
        if (++accepted > wanted) break;
        if (!DFURequestsUSB::ConnectDevice(path, transport)) continue;
        if (!IsRecordedChipDevice(transport, main.m_deviceRecord, fallbackVersion)) {
            ok = FALSE;
            break;
        }
        if (!writeKeys(transport)) {
            ok = FALSE;
            break;
        }
        ++written;
    }
    DFUTransportUSB::deinit();
    // A save that reached fewer devices than the model has did not happen.
    return ok && written == wanted;
}

void PackWordsLowFirst(const WORD* words, int count, BYTE* bytes) {
    for (int i = 0; i < count; ++i) {
        bytes[2 * i] = LOBYTE(words[i]);
        bytes[2 * i + 1] = HIBYTE(words[i]);
    }
}

BOOL WritePsKey(DFUTransportCOM& transport, WORD key, const BYTE* bytes, int length) {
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

HidVersion ReadHidVersion(HANDLE* handle) {
    BYTE request[kHidRequestLength] = {0x01, 0x01};
    BYTE reply[kHidReplyLength] = {};
    if (!HidTransact(handle, request, reply)) return {1, 0, 0, 0};
    return {reply[3], reply[4], reply[5], reply[6]};
}

BOOL HidVersionMatches(HANDLE* handle, const HidVersion& expected) {
    const HidVersion read = ReadHidVersion(handle);
    return CompareFirmwareVersion(expected.major, expected.minor, expected.type, expected.number, read.major,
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

BOOL IsRecordedTwoChannelDevice(CUpdaterDlg& main) {
    return IsTargetHidDevicePresent(main) &&
           HidVersionMatches(&main.m_hHidDevice, ReportedVersionOf(main.m_deviceRecord)) &&
           HidVersionMatches(&main.m_hHidDevice2, SecondVersionOf(main.m_deviceRecord));
}

BOOL IsRecordedOneChannelDevice(CUpdaterDlg& main, bool compareReported) {
    const CDeviceRecord& record = main.m_deviceRecord;
    return IsTargetHidDevicePresent(main) &&
           HidVersionMatches(&main.m_hHidDevice, compareReported ? ReportedVersionOf(record) : FirmwareVersionOf(record));
}

CHidItemRequest::CHidItemRequest() { std::memset(m_bytes, 0, sizeof m_bytes); }

void CHidItemRequest::Fill(BYTE command, BYTE item, const WORD* words, int count) {
    std::memset(m_bytes, 0, sizeof m_bytes);
    m_bytes[0] = 0x01;
    m_bytes[1] = command;
    m_bytes[2] = item;
    m_bytes[3] = static_cast<BYTE>(count);
    PackWordsLowFirst(words, count, m_bytes + 4);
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
