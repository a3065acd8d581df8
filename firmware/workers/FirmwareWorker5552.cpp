/*
 * Writes section 1 through the shown loader, opens the frame's own handle again, and then writes
 * section 0. The image must hold two sections, and the worker stops at the first step that fails.
 */
#include "firmware/workers/FirmwareWorkers.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/SectionSteps.h"

namespace {

constexpr int kBootloaderSection = 0;
constexpr int kLoaderSection = 1;
constexpr SectionChoice kBootloaderChoice = {0, false, false};

}  // namespace

DWORD WINAPI FirmwareWorker5552(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long, kLoaderSection + 1)) return 0;
    frame.PrepareDeviceUpdate();
    // Section 0 is written only after section 1 and the fresh own handle have both succeeded.
    if (!WriteSectionThroughShownLoader(frame, kLoaderSection) || !FirstOpenOwnHandle(frame) ||
        !WriteSection(frame, frame.Image(), GetSectionDescriptor(frame.Image(), kBootloaderSection), kBootloaderChoice))
        return 0;
    frame.FinishFirmwareWorker();
    return 0;
}
