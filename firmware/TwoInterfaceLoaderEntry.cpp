// The way into the two-interface family's loader, on the user-interface
// thread before its worker starts: the device is asked into its loader, and
// the loader must report the version recognition read.
#include <algorithm>
#include <iterator>
#include "app/UpdaterDlg.h"
#include "device/FirmwareVersion.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "link/HidItems.h"
#include "platform/Win32.h"
#include "text/CommonTexts.h"

namespace {

constexpr BYTE kHidCmdEnterLoader = 0x0E;
constexpr DWORD kLoaderEntryWaitMs = 3000;

}  // namespace

bool CDialogFirmwareUpdate::EnterTwoInterfaceLoader(CFirmwareJob& job) {
    CUpdaterDlg* main = GetMainDlg();
    BYTE request[kHidRequestLength] = {0x01, kHidCmdEnterLoader};
    BYTE reply[kHidReplyLength] = {};
    HidTransact(&main->m_hHidDevice, request, reply);  // the device leaves without a reliable answer
    main->ResetDeviceHandles();
    platform::Win32().Sleep(kLoaderEntryWaitMs);
    if (main->m_pageRecognition.FindVendorHidDevice(1, nullptr, nullptr)) {
        // The loader answers under the model's product id; one that does not
        // answer is taken as version 1.0.
        main->m_hHidDevice = OpenHidDevice(static_cast<WORD>(main->m_nTargetModel & 0xFFFF));
        std::fill(std::begin(request), std::end(request), 0);
        request[0] = 0x01;
        request[1] = kHidCommandVersion;
        int version[4] = {1, 0, 0, 0};
        if (HidTransact(&main->m_hHidDevice, request, reply))
            for (int i = 0; i < 4; ++i) version[i] = reply[3 + i];
        const CDeviceRecord& record = main->m_deviceRecord;
        if (CompareFirmwareVersion(version[0], version[1], version[2], version[3], record.m_nVersionMajor,
                                   record.m_nVersionMinor, record.m_nVersionType, record.m_nVersionSecondary,
                                   FALSE) == 0)
            return true;
    }
    m_bNewerFirmware = FALSE;
    FailJob(job, FW_WARNING_FAILED, L"%s. %s", GetNotRecognizedDeviceText);
    return false;
}
