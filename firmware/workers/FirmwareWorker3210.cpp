/*
 * Updates a device whose section loader is opened directly by its product id, with no command
 * asking the main interface to show it. The image must hold three sections. The loader section at
 * index 2 goes through SectionLoaderUpdate variant C, then sections 0 and 1 follow over the main
 * interface. After a 65 s wait, the restarted device is opened to set its voice-prompt language.
 */
#include "firmware/workers/FirmwareWorkers.h"
#include "app/UpdaterDlg.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/HidSectionDownload.h"
#include "firmware/workers/MainSectionUpdate.h"
#include "firmware/workers/SectionLoaderUpdate.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"

namespace {

constexpr int kLoaderSection = 2;
constexpr DWORD kRestartWaitMs = 65000;

// A list of one item offers no choice, so the device keeps its language.
void SetVoicePromptLanguage(CUpdaterDlg& main, const CDialogFirmwareUpdate& page, HANDLE* device) {
    // A count of zero skips the write as well.
    if (page.m_nVoicePromptItemsAtStart < 2) return;
    main.SetDeviceConfigBits(device, static_cast<BYTE>(GetVoicePromptLanguageNumber(main.m_strFirmwareLanguage)));
}

}  // namespace

DWORD WINAPI FirmwareWorker3210(LPVOID page) {
    auto* updatePage = static_cast<CDialogFirmwareUpdate*>(page);
    CFirmwareWorkerFrame frame(updatePage);
    // kLoaderSection + 1 gives 3 sections read and checked.
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long, kLoaderSection + 1)) return 0;
    frame.PrepareDeviceUpdate();
    if (!frame.OpenMainDeviceHandles(1)) return 0;
    CUpdaterDlg& main = frame.Main();
    const FirmwareImage& image = frame.Image();
    HANDLE* loader = frame.OwnHandle();
    *loader = OpenHidDeviceWithRetry(kSectionLoaderProductId);
    if (!*loader) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[7][Jq]", true);
        return 0;
    }
    const FirmwareSectionDescriptor loaderSection = GetSectionDescriptor(image, kLoaderSection);
    if (auto failure = SectionLoaderUpdate(main, SectionLoaderVariant::C, loaderSection, image, loader)) {
        // The loader section's kind fills the tag's number.
        frame.FailFirmwareJob(GetCannotGetStatusText, failure->tag, failure->alert, loaderSection.nKind);
        return 0;
    }
    if (auto failure = SendMainSections(&main.m_hHidDevice, image, {0, 1})) {
        frame.FailFirmwareJob(GetCannotGetStatusText, failure->tag, failure->alert);
        return 0;
    }
    platform::Win32().Sleep(kRestartWaitMs);
    // This handle is a local, not one of the frame's, so it is closed here explicitly once the
    // language is set.
    HANDLE restarted = OpenHidDeviceWithRetry(static_cast<WORD>(main.m_nTargetModel & 0xFFFF));
    if (!restarted) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[5][Jq]", true);
        return 0;
    }
    SetVoicePromptLanguage(main, *updatePage, &restarted);
    platform::Win32().CloseHandle(restarted);
    frame.FinishFirmwareWorker();
    return 0;
}
