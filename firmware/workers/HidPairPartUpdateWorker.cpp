#include "firmware/workers/FirmwareWorkers.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/HidPartTransfer.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"

namespace {

constexpr DWORD kRestartPauseMs = 5000;

}  // namespace

// Every device failure reads the same, untagged, and none is a warning.
DWORD WINAPI HidPairPartUpdateWorker(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    // Pair images may carry a shared code: the digests guard the image.
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long, 0, ImageModelRule::AnyModel)) return 0;
    frame.PrepareDeviceUpdate();
    UpdateEndsDue due;
    const FirmwareImage& image = frame.Image();
    if (SendImageParts(frame.Main(), image, FirmwareImageLayout::Long, GetSectionCount(image), &due)
        || !SendUpdateEnds(frame.Main(), due)) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"", false);
        return 0;
    }
    frame.Job().m_nState = FW_STATE_RESTARTING;
    platform::Win32().Sleep(kRestartPauseMs);
    frame.FinishFirmwareWorker();
    return 0;
}
