/*
 * Sends a multi-part long-layout image over HID, each part to the device its kind names. Camera
 * models first put part 2 onto their card, then send parts 0 and 1 over HID. The update then ends
 * on the first device: directly on the listed models, or on the others once the user has held the
 * button and the device reports ready. After a 65 s restart wait the page's finish timer takes
 * over.
 */
#include "firmware/workers/FirmwareWorkers.h"
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "firmware/card/CameraCardStage.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/HidPartTransfer.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"

namespace {

constexpr DWORD kDirectEndPauseMs = 500;
constexpr DWORD kRestartWaitMs = 65000;
// The image must hold at least three sections for a camera, although only the first two are sent
// over HID.
constexpr int kCameraPartsRead = 3;
constexpr int kCameraHidParts = 2;
bool IsDirectEndModel(int model) {
    return IsListed(model, {0x3050, 0x3060, 0x3070, 0x3080, 0x321D, 0x3310, 0x3330, 0x4050, 0x5424, 0x5426,
                            0x5428, 0x5430, 0x5432, 0x5434, 0x5534, 0x5538, 0x5564, 0x5570, 0x5576, 0x5720,
                            0x6112, 0x6114, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340, 0x6400});
}

bool SetsVoiceLanguage(int model) { return model == 0x3310 || model == 0x3330; }

const wchar_t* PartStepTag(PartStep step) {
    switch (step) {
    case PartStep::Begin: return L" [e]";
    case PartStep::BlockWrite: return L" [w]";
    case PartStep::BlockReply: return L" [h] ";
    case PartStep::End: return L" [v]";
    }
    return L"";
}

// The end of the update on the first device; false after the job failed.
bool EndUpdate(CFirmwareWorkerFrame& frame, const UpdateEndsDue& due) {
    CUpdaterDlg& main = frame.Main();
    CFirmwareJob& job = frame.Job();
    // Only the first device gets an update end here, even when a kind-1 part went out.
    const UpdateEndsDue firstOnly = {due.first, false};
    if (IsDirectEndModel(main.m_nTargetModel)) {
        if (!SendUpdateEnds(main, firstOnly)) {
            frame.FailFirmwareJob(GetCannotGetStatusText, L" [r]", true);
            return false;
        }
        platform::Win32().Sleep(kDirectEndPauseMs);
        return true;
    }
    // The device gets ready once the user holds its button.
    job.m_bHoldButton = TRUE;
    // The request is zeroed because WaitForUpdateReady sets only bytes 0 and 1 of it.
    BYTE request[kHidRequestLength] = {};
    if (!WaitForUpdateReady(&main.m_hHidDevice, request)) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L" [s]", true);
        return false;
    }
    if (!SendUpdateEnds(main, firstOnly)) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"", true);
        return false;
    }
    // The hold flag is cleared only when an update end was actually sent. Otherwise it stays set.
    if (due.first) job.m_bHoldButton = FALSE;
    return true;
}

}  // namespace

DWORD WINAPI HidPartUpdateWorker(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    const bool camera = IsCardCameraModel(frame.Main().m_nTargetModel);
    // A camera's part 2 goes onto its card, parts 0 and 1 over HID.
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long, camera ? kCameraPartsRead : 0)) return 0;
    frame.PrepareDeviceUpdate();
    // The worker stops without further steps when the card stage returns false.
    if (camera && !RunCameraCardStage(frame)) return 0;
    CUpdaterDlg& main = frame.Main();
    const int model = main.m_nTargetModel;
    UpdateEndsDue due;
    const int partLimit = camera ? kCameraHidParts : GetSectionCount(frame.Image());
    if (auto failed = SendImageParts(main, frame.Image(), FirmwareImageLayout::Long, partLimit, &due)) {
        frame.FailFirmwareJob(GetCannotGetStatusText, PartStepTag(*failed), false);
        return 0;
    }
    // The voice language is set after the parts and before the update end, using the Ex variant of
    // the language number.
    if (SetsVoiceLanguage(model))
        main.SetDeviceConfigBits(&main.m_hHidDevice,
                                 static_cast<BYTE>(GetVoicePromptLanguageNumberEx(main.m_strFirmwareLanguage)));
    if (!EndUpdate(frame, due)) return 0;
    platform::Win32().Sleep(kRestartWaitMs);
    // Models that need a button hold get the flag set again before finishing.
    frame.Job().m_bHoldButton = IsDirectEndModel(model) ? FALSE : TRUE;
    frame.FinishFirmwareWorker();
    return 0;
}
