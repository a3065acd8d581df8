#include "firmware/workers/FirmwareWorkers.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/HidSectionDownload.h"
#include "text/FirmwareMessages.h"

DWORD WINAPI FirmwareWorker6042(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    CFirmwareJob& job = frame.Job();
    // This family counts the image as read before the file is opened.
    job.m_nState = FW_STATE_IMAGE_VALID;
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long)) return 0;
    frame.PrepareDeviceUpdate();
    job.m_bHoldButton = FALSE;
    job.m_bSingleButton = FALSE;
    // Every device failure reads the same, untagged.
    if (std::optional<SectionStep> failed = DownloadEverySection(frame.Main(), frame.OwnHandle(), frame.Image())) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"", SectionStepAlerts(*failed));
        return 0;
    }
    job.m_bHoldButton = FALSE;
    frame.FinishFirmwareWorker();
    return 0;
}
