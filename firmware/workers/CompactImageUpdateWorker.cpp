/*
 * Guards, loads and sends a compact-layout image over the main HID handle. The unit's hardware
 * variant is read first, and variants 16 and 27 refuse images whose file-name version is below
 * 1.7.5. The frame then loads and checks the image. Every section goes out through SendImageParts,
 * and SendUpdateEnds closes the transfer. The job is then marked restarting for five seconds
 * before the frame finishes it.
 */
#include "firmware/workers/FirmwareWorkers.h"
#include "app/UpdaterDlg.h"
#include "device/FirmwareVersion.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/HidPartTransfer.h"
#include "firmware/workers/ImageFileName.h"
#include "link/HidExchange.h"
#include "link/HidItems.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"

namespace {

constexpr BYTE kHidCmdReadItem = 0x03;
// The wait after the last part, while the job state says the unit is restarting.
constexpr DWORD kRestartPauseMs = 5000;

// The hardware variant the unit reports in item 5; 0 when two reads fail.
int ReadHardwareVariant(HANDLE* handle) {
    const BYTE item = kHidItemHardwareVariant;
    BYTE reply[kHidReplyLength];
    // A failed command is tried once more, and the first reply that arrives is used.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!SendHidCommand(handle, kHidCmdReadItem, &item, 1, reply)) continue;
        SwapReplyWords(reply);
        return reply[5];
    }
    return 0;
}

// The newer hardware runs firmware from 1.7.5 on; a name whose version text
// has no '.' passes.
bool ImageVersionSupported(const CString& path) {
    const CString stem = SplitImageFileName(path).stem;
    const CString version = stem.Mid(stem.ReverseFind(L'v') + 1);
    // Example: stem "app_v1.8" gives fields 1, 8, 0, which pass; "app_v1.7.4" gives 1, 7, 4, which
    // fail.
    if (version.Find(L'.') < 0) return true;
    int fields[3] = {};
    for (int i = 0; i < 3; ++i) {
        CString field;
        if (AfxExtractSubString(field, version, i, L'.')) fields[i] = _wtoi(field);
    }
    return CompareVersionTriple(fields[0], fields[1], fields[2], 1, 7, 5) >= 0;
}

}  // namespace

// Every failure is untagged and leaves the warning code as it is.
DWORD WINAPI CompactImageUpdateWorker(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    CUpdaterDlg& main = frame.Main();
    const int variant = ReadHardwareVariant(&main.m_hHidDevice);
    // A variant of 0, from two failed reads, skips the version check.
    if ((variant == 16 || variant == 27) && !ImageVersionSupported(frame.Job().m_strImagePath)) {
        frame.FailFirmwareJobWithout(GetFirmwareNotSupportedText, L"%s.[0]");
        return 0;
    }
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Compact, 0, ImageModelRule::CompactUnit)) return 0;
    frame.PrepareDeviceUpdate();
    UpdateEndsDue due;
    const FirmwareImage& image = frame.Image();
    if (SendImageParts(main, image, FirmwareImageLayout::Compact, GetSectionCount(image), &due)
        || !SendUpdateEnds(main, due)) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"", false);
        return 0;
    }
    frame.Job().m_nState = FW_STATE_RESTARTING;
    platform::Win32().Sleep(kRestartPauseMs);
    frame.FinishFirmwareWorker();
    return 0;
}
