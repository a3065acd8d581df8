/*
 * Worker steps built on the section downloads, each reporting its own failure through the frame.
 * One does a first open of the worker's handle. Another writes a section by the 1023-byte
 * download, giving begin and confirm failures the caller's tags. A third writes a section through
 * the variant-C loader, which the running firmware is first asked to show. Each returns false
 * after failing the job, so the caller only has to stop.
 */
#include "firmware/workers/SectionSteps.h"
#include "app/UpdaterDlg.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/SectionLoaderUpdate.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"

namespace {

constexpr BYTE kCmdLoaderQuery = 0x12;
constexpr BYTE kCmdEnterLoader = 0x0F;
constexpr DWORD kLoaderEntryWaitMs = 2000;

// The running firmware is asked whether it can switch, then told to show its
// loader; false after the job failed.
bool EnterLoader(CFirmwareWorkerFrame& frame) {
    HANDLE* device = &frame.Main().m_hHidDevice;
    // Byte 0 is 0x01 and byte 1 the query command; only byte 1 is changed before the enter
    // command.
    BYTE request[kHidRequestLength] = {0x01, kCmdLoaderQuery};
    BYTE reply[kHidReplyLength] = {};
    if (!HidTransact(device, request, reply)) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[01][qm]", true);
        return false;
    }
    // Any nonzero status in reply byte 3 ends the job before the loader is asked for.
    if (reply[3] != 0) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[02][qm]", true);
        return false;
    }
    request[1] = kCmdEnterLoader;
    if (!HidTransact(device, request, reply)) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[6][qm]", true);
        return false;
    }
    // Two seconds pass before the loader is looked for under its own product id.
    platform::Win32().Sleep(kLoaderEntryWaitMs);
    return true;
}

}  // namespace

bool FirstOpenOwnHandle(CFirmwareWorkerFrame& frame) {
    // Any handle left over is closed before the first open replaces it.
    frame.CloseOwnHandle();
    *frame.OwnHandle() = FirstOpenHidDevice(frame.Main());
    if (*frame.OwnHandle()) return true;
    frame.FailFirmwareJob(GetCannotGetStatusText, L"[10][qb]", true);
    return false;
}

bool WriteSection(CFirmwareWorkerFrame& frame, const FirmwareImage& image, const FirmwareSectionDescriptor& section,
                  const SectionChoice& choice, const SectionTags& tags) {
    const std::optional<SectionStep> failed = DownloadHidSection(frame.Main(), frame.OwnHandle(), image, section, choice);
    if (!failed) return true;
    // Begin and confirm failures take the caller's tags and never alert. Every other step gets the
    // shared tag with its step number, for example 5 for Reopen, and alerts as SectionStepAlerts
    // decides.
    if (*failed == SectionStep::Begin) frame.FailFirmwareJob(GetCannotGetStatusText, tags.begin, false);
    else if (*failed == SectionStep::Confirm) frame.FailFirmwareJob(GetCannotGetStatusText, tags.confirm, false);
    else
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[%d][qb]", SectionStepAlerts(*failed), static_cast<int>(*failed));
    return false;
}

bool WriteSectionThroughShownLoader(CFirmwareWorkerFrame& frame, int loaderSection) {
    // The main device must be open first because EnterLoader talks over the main window's HID
    // handle.
    if (!frame.OpenMainDeviceHandles(1) || !EnterLoader(frame)) return false;
    HANDLE* handle = frame.OwnHandle();
    *handle = OpenHidDeviceWithRetry(kSectionLoaderProductId);
    if (!*handle) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[7][Jq]", true);
        return false;
    }
    const FirmwareSectionDescriptor loader = GetSectionDescriptor(frame.Image(), loaderSection);
    // Variant C keeps the main window's handles open through the reopen after the run.
    if (auto failure = SectionLoaderUpdate(frame.Main(), SectionLoaderVariant::C, loader, frame.Image(), handle)) {
        frame.FailFirmwareJob(GetCannotGetStatusText, failure->tag, failure->alert, loader.nKind);
        return false;
    }
    // The handle is closed here only on success.
    frame.CloseOwnHandle();
    return true;
}
