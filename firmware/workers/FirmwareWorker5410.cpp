/*
 * Updates a device that is reached over two main-interface handles. After the image is checked,
 * both handles are opened, and UpdateThroughTwoInterfaces carries out the whole exchange. Its
 * failure tag and alert are passed on to the frame.
 */
#include "firmware/workers/FirmwareWorkers.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/TwoInterfaceUpdate.h"
#include "text/FirmwareMessages.h"

namespace {

// With 2, both m_hHidDevice and m_hHidDevice2 must be open before the exchange starts.
constexpr int kMakerInterfaces = 2;

}  // namespace

DWORD WINAPI FirmwareWorker5410(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long)) return 0;
    frame.PrepareDeviceUpdate();
    // The dispatcher closed the main window's handles on the way into the loader.
    if (!frame.OpenMainDeviceHandles(kMakerInterfaces)) return 0;
    if (std::optional<ConversationFailure> failed = UpdateThroughTwoInterfaces(frame.Main(), frame.Image())) {
        frame.FailFirmwareJob(GetCannotGetStatusText, failed->tag, failed->alert);
        return 0;
    }
    frame.FinishFirmwareWorker();
    return 0;
}
