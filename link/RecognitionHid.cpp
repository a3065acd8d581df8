// The recognition page's HID discovery, used by the main window and the
// firmware update page.
#include <algorithm>
#include <cwchar>
#include "app/UpdaterDlg.h"
#include "link/DialogDeviceRecognition.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "link/HidItems.h"
#include "platform/Win32.h"

namespace {

constexpr WORD kPairUnitIds[] = {0x5345, 0x5346, 0xD340};
// This unit is opened but never asked for its version.
constexpr WORD kSilentPairUnit = 0xD340;

constexpr BYTE kCommandAfterVersion = 0x30;

// What a unit that does not answer is taken to run.
constexpr int kUnknownUnitVersion[5] = {1, 0, 2, 0, 0};
// Units report no version type; the pair's versions carry this one.
constexpr int kUnitVersionType = 2;

// The hexadecimal number after the lower-case `tag`, searched from `from`.
const wchar_t* ReadHexAfter(const wchar_t* from, const wchar_t* tag, WORD* value) {
    const wchar_t* at = wcsstr(from, tag);
    if (!at) return nullptr;
    at += wcslen(tag);
    *value = static_cast<WORD>(wcstoul(at, nullptr, 16));
    return at;
}

// Vendor and product id spelled in a device path ("...vid_092b&pid_5345...").
bool ReadPathIds(const wchar_t* path, WORD* vendorId, WORD* productId) {
    if (wcslen(path) < 6) return false;
    const wchar_t* afterVendor = ReadHexAfter(path + 5, L"vid_", vendorId);
    return afterVendor && ReadHexAfter(afterVendor, L"pid_", productId);
}

bool IsPairUnit(WORD vendorId, WORD productId) {
    if (vendorId != kMakerVendorId) return false;
    for (WORD id : kPairUnitIds)
        if (id == productId) return true;
    return false;
}

// Major, minor, type, secondary and extra of a unit that answers the version query.
void ReadUnitVersion(HANDLE* unit, int version[5]) {
    BYTE request[kHidRequestLength] = {0x01, kHidCommandVersion};
    BYTE reply[kHidReplyLength] = {};
    if (HidTransact(unit, request, reply)) UnitVersionOfReply(reply, version);
    // Command 0x30 follows the version query; its answer is not needed.
    request[1] = kCommandAfterVersion;
    HidTransact(unit, request, reply);
}

}  // namespace

void UnitVersionOfReply(const BYTE* reply, int version[5]) {
    const int answered[5] = {reply[3], reply[4], kUnitVersionType, reply[5], reply[6]};
    std::copy(answered, answered + 5, version);
}

void StoreFirstUnitVersion(CDeviceRecord& record, const int version[5]) {
    record.m_nVersionMajor = version[0];
    record.m_nVersionMinor = version[1];
    record.m_nVersionType = version[2];
    record.m_nVersionSecondary = version[3];
    record.m_nVersionExtra = version[4];
    std::copy(version, version + 5, record.m_reportedVersion);
}

BOOL CDialogDeviceRecognition::FindHidDevicePair() {
    CUpdaterDlg* main = GetMainDlg();
    BOOL paired = FALSE;
    ForEachHidInterfacePath([&](const wchar_t* path) {
        WORD vendorId = 0, productId = 0;
        if (!ReadPathIds(path, &vendorId, &productId) || !IsPairUnit(vendorId, productId)) return true;
        HANDLE unit = OpenHidPath(path);
        if (!unit) return true;
        bool isFirst = main->m_hHidDevice == nullptr;
        HANDLE& field = isFirst ? main->m_hHidDevice : main->m_hHidDevice2;
        if (field) platform::Win32().CloseHandle(field);
        field = unit;
        int version[5];
        std::copy(kUnknownUnitVersion, kUnknownUnitVersion + 5, version);
        if (productId != kSilentPairUnit) ReadUnitVersion(&field, version);
        if (isFirst)
            StoreFirstUnitVersion(main->m_deviceRecord, version);
        else
            std::copy(version, version + 5, main->m_deviceRecord.m_secondVersion);
        paired = main->m_hHidDevice && main->m_hHidDevice2;
        return !paired;
    });
    return paired;
}

int CDialogDeviceRecognition::ReadHidHardwareVariant() {
    HANDLE* device = &GetMainDlg()->m_hHidDevice;
    BYTE request[kHidRequestLength] = {0x01, kHidCommandReadItem, kHidItemHardwareVariant};
    BYTE reply[kHidReplyLength] = {};
    if (!HidTransact(device, request, reply) && !HidTransact(device, request, reply)) return 0;
    SwapReplyWords(reply);
    return reply[5];
}

BOOL CDialogDeviceRecognition::FindVendorHidDevice(int, int* productId, int*) {
    BOOL found = FALSE;
    // A two-unit device's second unit may be listed first; the device is its first unit.
    ForEachMakerHidInterface([&](const wchar_t*, WORD id) {
        if (IsSecondUnit(id)) return true;
        if (productId) *productId = id;
        found = TRUE;
        return false;
    });
    return found;
}
