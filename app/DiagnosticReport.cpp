/*
 * Builds the diagnostic report as three sections joined in order, each ending with the header line
 * of the next: manager and device state, then the Windows version, then the hardware id of every
 * present USB device. OnMenuDiagnosticLog asks for a save path under a timestamped default name
 * and writes the report there as ANSI text.
 */
#include "app/DiagnosticReport.h"
#include "app/FileDialogFolder.h"
#include "app/ProgramUpdate.h"
#include "app/TextFileWriter.h"
#include "app/UpdaterDlg.h"
#include "framework/Time.h"
#include "link/ModelFamilies.h"
#include "platform/Win32.h"

namespace {

const wchar_t* const kFailedToGetInformation = L"Failed to get information\n";

// Two-channel devices report a version for each of their two units.
CString DescribeVersions(const CDeviceRecord& record) {
    CString text;
    // Two-channel models print four numbers per unit: major and minor, then secondary type and
    // secondary version.
    if (IsTwoChannelModel(record.m_nModelCode)) {
        const int* first = record.m_reportedVersion;
        const int* second = record.m_secondVersion;
        text.Format(L"Device Version 01: %d.%d\nSecondary Version Type 01: %d\nSecondary Version 01: %d\n"
                    L"Device Version 02: %d.%d\nSecondary Version Type 02: %d\nSecondary Version 02: %d\n\n",
                    first[0], first[1], first[2], first[3], second[0], second[1], second[2], second[3]);
    } else {
        text.Format(L"Device Version: %d.%d\nSecondary Version Type: %d\nSecondary Version: %d\n\n",
                    record.m_nVersionMajor, record.m_nVersionMinor, record.m_nVersionType, record.m_nVersionSecondary);
    }
    return text;
}

CString DescribeManagerAndDevice(const CUpdaterDlg& main, const CString& status) {
    const CDeviceRecord& record = main.m_deviceRecord;
    CString text;
    // Model and product ids print as four hex digits, so 0x2010 reads 2010; Recognized prints as a
    // number.
    text.Format(L"[Manager Information]\nStatus: %s\nVersion: %d.%d\n\n[Device Information]\nRecognized: %d\n"
                L"Target Device: %04X\nUSB Status: %04X\nRecognized Device: %04X\nBD Address: %s\n"
                L"HardwareVersion: %s\nDevice Name: %s\n%s[Windows Information]\n",
                static_cast<const wchar_t*>(status), kManagerVersionMajor, kManagerVersionMinor,
                main.m_bRecognized, main.m_nTargetModel, main.m_nUsbProductId, record.m_nModelCode,
                static_cast<const wchar_t*>(record.m_strBtAddress),
                static_cast<const wchar_t*>(record.m_strHardwareVersion),
                static_cast<const wchar_t*>(record.m_strDeviceName),
                static_cast<const wchar_t*>(DescribeVersions(record)));
    return text;
}

struct OsName {
    const wchar_t* name;
    int number;
};

OsName NameOs(const OSVERSIONINFOEXW& version, bool extended) {
    const DWORD major = version.dwMajorVersion, minor = version.dwMinorVersion;
    if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS && major == 4) {
        if (minor == 0) return {L"Windows95", 1};
        if (minor == 10) return {L"Windows98", 2};
        if (minor == 90) return {L"WindowsME", 3};
    } else if (version.dwPlatformId == VER_PLATFORM_WIN32_NT) {
        if (major <= 4) return {L"WindowsNT", 4};
        if (major == 5 && minor == 0) return {L"Windows2000", 5};
        if (extended) return {L"WindowsXP", 6};
    }
    return {L"???", 0};
}

// A 32-bit process on 64-bit Windows.
bool RunsUnder64BitEmulation() {
    BOOL emulated = FALSE;
    // False when the query fails, so the report then says 32 bits.
    return platform::Win32().IsWow64Process(::GetCurrentProcess(), &emulated) && emulated;
}

CString DescribeWindows() {
    OSVERSIONINFOEXW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    // The extended structure is tried first; when the system rejects that size, the call is
    // repeated with the plain size, and the extended fields keep their zeroes.
    bool extended = ::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version));
    if (!extended) {
        version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
        if (!::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version))) return kFailedToGetInformation;
    }
    const OsName os = NameOs(version, extended);
    CString text;
    text.Format(L"OS: %s\nOS Version: %d\nMajor Version: %d\nMinor Version: %d\nBuild Number: %d\nCSD Version: %s\n"
                L"Windows: %s\nApp Installed: %s\n\n[USB Information]\n",
                os.name, os.number, static_cast<int>(version.dwMajorVersion), static_cast<int>(version.dwMinorVersion),
                static_cast<int>(version.dwBuildNumber), version.szCSDVersion,
                RunsUnder64BitEmulation() ? L"64bits" : L"32bits", L"64bit");
    return text;
}

CString DescribeUsbDevices() {
    const platform::Win32Table& win32 = platform::Win32();
    // DIGCF_ALLCLASSES with the USB enumerator lists every present device under it, whatever its
    // class.
    HDEVINFO devices = win32.SetupDiGetClassDevsW(nullptr, L"USB", nullptr, DIGCF_PRESENT | DIGCF_ALLCLASSES);
    if (devices == INVALID_HANDLE_VALUE) return kFailedToGetInformation;
    CString text;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof(device);
    for (DWORD index = 0; win32.SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        // The property is a list of strings; 256 bytes are read into 258 zeroed ones, so the text
        // stays terminated, and the CString below stops at the first id.
        char hardwareIds[256 + 2] = {};
        if (!win32.SetupDiGetDeviceRegistryPropertyA(devices, &device, SPDRP_HARDWAREID, nullptr,
                                                     reinterpret_cast<BYTE*>(hardwareIds), 256, nullptr))
            continue;
        text += CString(hardwareIds);
        text += L"\n";
    }
    win32.SetupDiDestroyDeviceInfoList(devices);
    return text;
}

}  // namespace

CString BuildDiagnosticReport(const CUpdaterDlg& main, const CString& status) {
    // The order matters: each part ends with the header the next one starts under.
    return DescribeManagerAndDevice(main, status) + DescribeWindows() + DescribeUsbDevices();
}

void CUpdaterDlg::OnMenuDiagnosticLog() {
    if (NavigationRefused()) return;
    CString defaultName;
    // The default name starts with the local time to the second, as 14 digits.
    defaultName.Format(L"%s_DiagnosticLog.plixolog",
                       static_cast<const wchar_t*>(CTime::GetCurrentTime().Format(L"%Y%m%d%H%M%S")));
    CString path;
    // Cancelling ends here; on OK AskSavePath also moves m_strCurrentPath to the chosen folder.
    if (!AskSavePath(defaultName, L"Diagnostic Log Files(*.plixolog)|", m_strCurrentPath, path)) return;
    // A report that cannot be written is dropped without a message.
    WriteAnsiTextFile(path, BuildDiagnosticReport(*this, m_staticGuideText.GetWindowText()));
}
