/*
 * Updates a unit that has a separate loader, using a long-layout image whose loader part is record
 * 1 on the 35xx models and record 2 on the others. The running firmware is switched into its
 * loader, the loader record is sent through the loader's own interface, and the loader is brought
 * up once more. Then the records before the loader record go over the main HID handle, and the
 * restarted application gets its voice language and configuration bits. Every failed step yields a
 * tag and a warning flag, reported as "Cannot get status". The loader handle lives in the frame's
 * own handle and the application handle in its second one, so the frame closes whichever is still
 * open.
 */
#include "firmware/workers/FirmwareWorkers.h"
#include <optional>
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "firmware/workers/CrcLoaderTransfer.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/HidPartTransfer.h"
#include "firmware/workers/HidSectionDownload.h"
#include "firmware/workers/ImageFileName.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"

namespace {

constexpr BYTE kHidCmdVersion = 0x01;
constexpr BYTE kHidCmdSwitchToLoader = 0x50;
constexpr BYTE kHidCmdAfterLoaderPart = 0x52;
constexpr BYTE kHidCmdAfterLoaderClosed = 0x53;
constexpr BYTE HID_CMD_SET_VOICE_LANGUAGE = 0x59;

const platform::Win32Table& Sys() { return platform::Win32(); }

bool Is35xxModel(int model) { return IsListed(model, {0x3500, 0x3540, 0x3550, 0x3560, 0x3570}); }

bool AlwaysSetsConfigBits(int model) {
    return IsListed(model, {0x3116, 0x3118, 0x3124, 0x3126, 0x3130, 0x3136, 0x3140, 0x3144, 0x3800});
}

// A device failure: its tag and whether the page shows it as a warning.
struct LoaderFailure {
    const wchar_t* tag;
    bool alert;
};
using Outcome = std::optional<LoaderFailure>;

constexpr BYTE kZero = 0;  // the argument of the part begin and the update end

// The tags of the loader transfer's failures, in the order of its steps.
constexpr const wchar_t* kTransferTags[] = {L"[9][1]", L"[10][1]", L"[9][2]", L"[10][2]", L"[10][3]", L"[10][4]"};

// The transfer's failed step, cast to an int, indexes kTransferTags, so a step with value 3 reads
// "[10][2]". Loader failures are never warnings.
Outcome SendLoaderSection(HANDLE* loader, const BYTE* data, DWORD length, bool checked) {
    const auto failed = checked ? SendGuardedLoaderSection(loader, data, length)
                                : SendPlainLoaderSection(loader, data, length);
    if (!failed) return std::nullopt;
    return LoaderFailure{kTransferTags[static_cast<int>(*failed)], false};
}

// The switch into the loader and its interface opened; 0x50 refused and no
// interface are failures with these tags.
Outcome OpenLoader(CUpdaterDlg& main, HANDLE* loader, const wchar_t* refusedTag, const wchar_t* missingTag) {
    // The 0x50 command goes to the running firmware on the main handle. The 3 s pause gives the
    // loader interface time to appear before it is searched for by its product ID.
    if (!SendHidCommand(&main.m_hHidDevice, kHidCmdSwitchToLoader)) return LoaderFailure{refusedTag, true};
    Sys().Sleep(3000);
    *loader = OpenHidDeviceWithRetry(kCrcLoaderProductId);
    if (!*loader) return LoaderFailure{missingTag, true};
    return std::nullopt;
}

// The steps run in this order: open the loader ([6]/[7]), part begin ([8]), loader data, part end
// ([11]), the 0x52 command to the main handle, update end ([12]), close, the 0x53 command, then
// reopen ([13]/[14]). On success the reopened loader handle is left in `loader`.
Outcome UpdateLoaderPart(CUpdaterDlg& main, HANDLE* loader, const FirmwareImage& image, int loaderRecord) {
    if (Outcome failed = OpenLoader(main, loader, L"[6]", L"[7]")) return failed;
    // This is asked before the part begin and picks between the CRC-guarded transfer and the plain
    // one.
    const bool checked = LoaderChecksBlocks(loader);
    if (!SendHidCommand(loader, HID_CMD_PART_BEGIN, &kZero, 1)) return LoaderFailure{L"[8]", false};
    const ImagePart part = GetImagePart(image, FirmwareImageLayout::Long, loaderRecord);
    const BYTE* data = image.bytes.get() + part.dwOffset;
    if (Outcome failed = SendLoaderSection(loader, data, part.dwLength, checked)) return failed;
    if (!SendHidCommand(loader, HID_CMD_PART_END)) return LoaderFailure{L"[11]", false};
    Sys().Sleep(1000);
    // The reply is not checked: a refusal here does not fail the job.
    SendHidCommand(&main.m_hHidDevice, kHidCmdAfterLoaderPart);
    Sys().Sleep(1000);
    if (!SendHidCommand(loader, HID_CMD_UPDATE_END, &kZero, 1)) return LoaderFailure{L"[12]", true};
    // The handle is set to null so that the frame, which closes its own handle at either end,
    // never closes it a second time.
    Sys().CloseHandle(*loader);
    *loader = nullptr;
    Sys().Sleep(10000);
    SendHidCommand(&main.m_hHidDevice, kHidCmdAfterLoaderClosed);
    // The loader comes up once more; nothing is sent to it.
    return OpenLoader(main, loader, L"[13]", L"[14]");
}

// Sends records 0 up to `loaderRecord`, excluding it: record 0 alone on a 35xx model, records 0
// and 1 on the others. All go to the main handle, whatever their kind. A PartStep failure maps
// Begin, BlockWrite, BlockReply and End to "[0]" through "[3]".
Outcome UpdateApplicationParts(CUpdaterDlg& main, HANDLE* application, const FirmwareImage& image,
                               int loaderRecord) {
    static const wchar_t* const kTags[] = {L"[0]", L"[1]", L"[2]", L"[3]"};
    bool endDue = false;
    for (int i = 0; i < loaderRecord; ++i) {
        const ImagePart part = GetImagePart(image, FirmwareImageLayout::Long, i);
        endDue |= part.nKind == 0;
        if (auto failed = SendHidPart(&main.m_hHidDevice, static_cast<BYTE>(part.nId & 0xFF),
                                      image.bytes.get() + part.dwOffset, part.dwLength))
            return LoaderFailure{kTags[static_cast<int>(*failed)], false};
    }
    // The update end is sent only when a kind-0 record went out. Its refusal is a warning.
    if (endDue && !SendHidCommand(&main.m_hHidDevice, HID_CMD_UPDATE_END, &kZero, 1))
        return LoaderFailure{L"[4]", true};
    // The 65 s wait covers the device's restart. The application is then found by the low 16 bits
    // of the target model.
    Sys().Sleep(65000);
    *application = OpenHidDeviceWithRetry(static_cast<WORD>(main.m_nTargetModel & 0xFFFF));
    if (!*application) return LoaderFailure{L"[5]", true};
    return std::nullopt;
}

// Neither step can fail the job.
void SetVoiceAndConfiguration(CUpdaterDlg& main, HANDLE* application, const CString& imagePath) {
    // The language comes from the code in the image file's name, not from the page's firmware
    // language that the configuration bits use below.
    const BYTE language =
        static_cast<BYTE>(MapVoicePromptLanguageNumber(GetLanguageNumberFromCode(SplitImageFileName(imagePath).code)));
    // A refused language is retried once with 0, and the result of that retry is ignored.
    if (!SendHidCommand(application, HID_CMD_SET_VOICE_LANGUAGE, &language, 1))
        SendHidCommand(application, HID_CMD_SET_VOICE_LANGUAGE, &kZero, 1);
    const int model = main.m_nTargetModel;
    bool setBits = AlwaysSetsConfigBits(model);
    // On model 0x3110 the bits are set only when reply byte 3 is at least 2 and byte 4 at least 1.
    // For example, bytes 3 and 0 do not qualify.
    if (model == 0x3110) {
        BYTE reply[kHidReplyLength];
        setBits = SendHidCommand(application, kHidCmdVersion, nullptr, 0, reply) && reply[3] >= 2 && reply[4] >= 1;
    }
    if (setBits)
        main.SetDeviceConfigBits(application,
                                 static_cast<BYTE>(GetVoicePromptLanguageNumber(main.m_strFirmwareLanguage)));
}

}  // namespace

DWORD WINAPI HidLoaderUpdateWorker(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long)) return 0;
    CUpdaterDlg& main = frame.Main();
    const int loaderRecord = Is35xxModel(main.m_nTargetModel) ? 1 : 2;
    // LoadFirmwareImage ran with no sections required, so the loader record's presence is checked
    // here.
    if (!HasSection(frame.Image(), FirmwareImageLayout::Long, loaderRecord)) {
        frame.FailFirmwareJob(GetFirmwareCorruptedText, L"", false);
        return 0;
    }
    frame.PrepareDeviceUpdate();
    Outcome failed = UpdateLoaderPart(main, frame.OwnHandle(), frame.Image(), loaderRecord);
    // The application parts are sent only after the whole loader stage succeeded.
    if (!failed) failed = UpdateApplicationParts(main, frame.SecondOwnHandle(), frame.Image(), loaderRecord);
    if (failed) {
        frame.FailFirmwareJob(GetCannotGetStatusText, failed->tag, failed->alert);
        return 0;
    }
    // Nothing in this step can fail the job, so the worker always finishes after it.
    SetVoiceAndConfiguration(main, frame.SecondOwnHandle(), frame.Job().m_strImagePath);
    frame.FinishFirmwareWorker();
    return 0;
}
