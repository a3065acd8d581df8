/*
 * Updates its model family in stages: it asks the running firmware to switch into its loader, then
 * writes the loader section through the section loader's HID device, and finally downloads the
 * bootloader section to the first HID device that opens. Each stage runs only if the one before
 * succeeded. Every failure calls FailFirmwareJob with its tag and ends the thread; success ends
 * with FinishFirmwareWorker.
 */
#include "firmware/FirmwareWorkers.h"
#include "app/UpdaterDlg.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/FirmwareWorkerFrame.h"
#include "firmware/HidSectionDownload.h"
#include "firmware/SectionLoaderUpdate.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"

namespace {

constexpr BYTE kCmdLoaderQuery = 0x12;
constexpr BYTE kCmdEnterLoader = 0x0F;
constexpr DWORD kLoaderEntryWaitMs = 2000;
constexpr int kBootloaderSection = 0;
constexpr int kLoaderSection = 1;
constexpr SectionChoice kBootloaderChoice = {0, false, false};

// The running firmware is asked whether it can switch, then told to show its
// loader; false after the job failed.
bool EnterLoader(CFirmwareWorkerFrame& frame) {
    HANDLE* device = &frame.Main().m_hHidDevice;
    BYTE request[kHidRequestLength] = {0x01, kCmdLoaderQuery};
    BYTE reply[kHidReplyLength] = {};
    if (!HidTransact(device, request, reply)) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[01][qm]", true);
        return false;
    }
    // A nonzero status in byte 3 means the firmware refuses the switch.
    if (reply[3] != 0) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[02][qm]", true);
        return false;
    }
    // Byte 0 and the reply buffer are reused; only the command changes.
    request[1] = kCmdEnterLoader;
    if (!HidTransact(device, request, reply)) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[6][qm]", true);
        return false;
    }
    // The 2 s pause comes before OpenHidDeviceWithRetry looks for the loader's product ID.
    platform::Win32().Sleep(kLoaderEntryWaitMs);
    return true;
}

}  // namespace

DWORD WINAPI FirmwareWorker5552(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    // The second argument is kLoaderSection + 1, that is 2, matching the two sections read below
    // (0 and 1).
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long, kLoaderSection + 1)) return 0;
    frame.PrepareDeviceUpdate();
    // Short-circuit order: the loader is requested only after the main handles have opened.
    if (!frame.OpenMainDeviceHandles(1) || !EnterLoader(frame)) return 0;
    CUpdaterDlg& main = frame.Main();
    const FirmwareImage& image = frame.Image();
    HANDLE* handle = frame.OwnHandle();
    *handle = OpenHidDeviceWithRetry(kSectionLoaderProductId);
    if (!*handle) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[7][Jq]", true);
        return 0;
    }
    const FirmwareSectionDescriptor loader = GetSectionDescriptor(image, kLoaderSection);
    if (auto failure = SectionLoaderUpdate(main, SectionLoaderVariant::C, loader, image, handle)) {
        frame.FailFirmwareJob(GetCannotGetStatusText, failure->tag, failure->alert, loader.nKind);
        return 0;
    }
    // Closed before the handle is overwritten by the next open.
    if (*handle) platform::Win32().CloseHandle(*handle);
    *handle = FirstOpenHidDevice(main);
    // When no device opens, the FirstOpen step stands as the failure and no download runs; the
    // step's number fills the %d of the tag.
    std::optional<SectionStep> failed =
        *handle ? DownloadHidSection(main, handle, image, GetSectionDescriptor(image, kBootloaderSection),
                                     kBootloaderChoice)
                : SectionStep::FirstOpen;
    if (failed) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[%d][qb]", SectionStepAlerts(*failed),
                              static_cast<int>(*failed));
        return 0;
    }
    frame.FinishFirmwareWorker();
    return 0;
}
