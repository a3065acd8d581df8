/*
 * Updates units that have a separate loader, in two stages. First the running firmware is switched
 * into its loader (product 0x3120), and the image's loader record is written in 58-byte blocks,
 * with block and whole-part CRC checks when the loader's version supports them. The loader is then
 * closed and, after a 10 s wait, switched into and opened a second time. Next the earlier records
 * go to the main HID device, and after 65 s the application reopens under the target model's ID.
 * The voice language and, for some models, the configuration bits come last.
 */
#include "firmware/FirmwareWorkers.h"
#include <algorithm>
#include <cstring>
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "device/FirmwareVersion.h"
#include "firmware/Crc16.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/FirmwareWorkerFrame.h"
#include "firmware/HidPartTransfer.h"
#include "firmware/HidSectionDownload.h"
#include "firmware/ImageFileName.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"

namespace {

constexpr WORD kLoaderProductId = 0x3120;
constexpr BYTE kHidCmdVersion = 0x01;
constexpr BYTE kHidCmdSwitchToLoader = 0x50;
constexpr BYTE kHidCmdAfterLoaderPart = 0x52;
constexpr BYTE kHidCmdAfterLoaderClosed = 0x53;
constexpr BYTE kHidCmdSetVoiceLanguage = 0x59;
constexpr BYTE kHidCmdBlockCrc = 0x5A;
constexpr BYTE kHidCmdImageCrc = 0x5B;
// The largest data block per report; a 130-byte part goes as 58, 58 and 14 bytes.
constexpr DWORD kLoaderBlockLength = 58;
// A whole-part CRC is sent again from the start five times; a refused block
// CRC resends that block at most five times.
constexpr int kPartRestarts = 5;
constexpr int kBlockResends = 5;

const platform::Win32Table& Sys() { return platform::Win32(); }

// The same codes as this worker's group C row.
bool Is35xxModel(int model) { return IsListed(model, {0x3500, 0x3540, 0x3550, 0x3560, 0x3570}); }

// Models outside this list, apart from 0x3110, never get their configuration bits set.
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

// Report layout: byte 0 is 0x01, byte 1 the part-data command, bytes 2 and 3 the length (high byte
// first), and the data from byte 4. replyFailed tells a failed reply read apart from a failed
// write, which leaves it false.
BOOL SendLoaderBlock(HANDLE* handle, const BYTE* data, DWORD length, bool* replyFailed) {
    BYTE request[kHidRequestLength] = {0x01, kHidCmdPartData, static_cast<BYTE>(length >> 8),
                                       static_cast<BYTE>(length & 0xFF)};
    std::memcpy(request + 4, data, length);
    *replyFailed = false;
    if (!WriteHidReport(handle, request)) return FALSE;
    *replyFailed = !ReadHidReply(handle);
    return !*replyFailed;
}

BOOL SendCrc(HANDLE* handle, BYTE command, WORD crc) {
    // Unlike the block length, the CRC goes low byte first: 0x1234 is sent as 00 02 34 12.
    const BYTE arguments[] = {0x00, 0x02, static_cast<BYTE>(crc & 0xFF), static_cast<BYTE>(crc >> 8)};
    return SendHidCommand(handle, command, arguments, 4);
}

Outcome PlainTransfer(HANDLE* loader, const BYTE* data, DWORD length) {
    for (DWORD position = 0; position < length;) {
        const DWORD n = std::min(length - position, kLoaderBlockLength);
        bool replyFailed = false;
        if (!SendLoaderBlock(loader, data + position, n, &replyFailed))
            return LoaderFailure{replyFailed ? L"[10][1]" : L"[9][1]", false};
        position += n;
    }
    return std::nullopt;
}

// One pass over the part, each block checked by its CRC; the running CRC of
// the accepted blocks in `partCrc`.
Outcome CrcPass(HANDLE* loader, const BYTE* data, DWORD length, WORD* partCrc) {
    *partCrc = 0;
    int resends = 0;
    for (DWORD position = 0; position < length;) {
        const DWORD n = std::min(length - position, kLoaderBlockLength);
        bool replyFailed = false;
        if (!SendLoaderBlock(loader, data + position, n, &replyFailed))
            return LoaderFailure{replyFailed ? L"[10][2]" : L"[9][2]", false};
        // A refused block CRC loops without advancing, so the same block and its CRC are sent
        // again; the sixth refusal in a row fails.
        if (!SendCrc(loader, kHidCmdBlockCrc, Crc16(data + position, static_cast<int>(n)))) {
            if (++resends > kBlockResends) return LoaderFailure{L"[10][4]", false};
            continue;
        }
        // Only accepted blocks enter the part CRC, so a resent block counts once.
        resends = 0;
        *partCrc = Crc16Update(*partCrc, data + position, static_cast<int>(n));
        position += n;
    }
    return std::nullopt;
}

Outcome CrcTransfer(HANDLE* loader, const BYTE* data, DWORD length) {
    for (int restarts = 0;; ++restarts) {
        WORD partCrc = 0;
        if (Outcome failed = CrcPass(loader, data, length, &partCrc)) return failed;
        if (SendCrc(loader, kHidCmdImageCrc, partCrc)) return std::nullopt;
        // Restarts count from 0, so a refused part CRC allows six passes in all before [10][3].
        if (restarts == kPartRestarts) return LoaderFailure{L"[10][3]", false};
    }
}

// Loaders from 1.0 type 2 number 1 on check every block by its CRC.
bool LoaderChecksCrc(HANDLE* loader) {
    BYTE reply[kHidReplyLength];
    BYTE version[4] = {1, 0, 0, 0};
    if (SendHidCommand(loader, kHidCmdVersion, nullptr, 0, reply)) std::memcpy(version, reply + 3, 4);
    return CompareFirmwareVersion(version[0], version[1], version[2], version[3], 1, 0, 2, 1, FALSE) >= 0;
}

// The switch into the loader and its interface opened; 0x50 refused and no
// interface are failures with these tags.
Outcome OpenLoader(CUpdaterDlg& main, HANDLE* loader, const wchar_t* refusedTag, const wchar_t* missingTag) {
    if (!SendHidCommand(&main.m_hHidDevice, kHidCmdSwitchToLoader)) return LoaderFailure{refusedTag, true};
    Sys().Sleep(3000);
    *loader = OpenHidDeviceWithRetry(kLoaderProductId);
    if (!*loader) return LoaderFailure{missingTag, true};
    return std::nullopt;
}

Outcome UpdateLoaderPart(CUpdaterDlg& main, HANDLE* loader, const FirmwareImage& image, int loaderRecord) {
    if (Outcome failed = OpenLoader(main, loader, L"[6]", L"[7]")) return failed;
    const bool crc = LoaderChecksCrc(loader);
    if (!SendHidCommand(loader, kHidCmdPartBegin, &kZero, 1)) return LoaderFailure{L"[8]", false};
    const ImagePart part = GetImagePart(image, FirmwareImageLayout::Long, loaderRecord);
    const BYTE* data = image.bytes.get() + part.dwOffset;
    if (Outcome failed = crc ? CrcTransfer(loader, data, part.dwLength) : PlainTransfer(loader, data, part.dwLength))
        return failed;
    if (!SendHidCommand(loader, kHidCmdPartEnd)) return LoaderFailure{L"[11]", false};
    Sys().Sleep(1000);
    // The results of 0x52 here and of 0x53 below, both sent to the main device, are not checked.
    SendHidCommand(&main.m_hHidDevice, kHidCmdAfterLoaderPart);
    Sys().Sleep(1000);
    if (!SendHidCommand(loader, kHidCmdUpdateEnd, &kZero, 1)) return LoaderFailure{L"[12]", true};
    Sys().CloseHandle(*loader);
    *loader = nullptr;
    Sys().Sleep(10000);
    SendHidCommand(&main.m_hHidDevice, kHidCmdAfterLoaderClosed);
    // The loader comes up once more; nothing is sent to it.
    return OpenLoader(main, loader, L"[13]", L"[14]");
}

Outcome UpdateApplicationParts(CUpdaterDlg& main, HANDLE* application, const FirmwareImage& image,
                               int loaderRecord) {
    static const wchar_t* const kTags[] = {L"[0]", L"[1]", L"[2]", L"[3]"};
    bool endDue = false;
    // Records before the loader record are application parts: record 0 alone for the Is35xxModel
    // codes, records 0 and 1 for the others.
    for (int i = 0; i < loaderRecord; ++i) {
        const ImagePart part = GetImagePart(image, FirmwareImageLayout::Long, i);
        endDue |= part.nKind == 0;
        // Only the low byte of the part ID is sent; a failure's step value, 0 to 3, picks its tag.
        if (auto failed = SendHidPart(&main.m_hHidDevice, static_cast<BYTE>(part.nId & 0xFF),
                                      image.bytes.get() + part.dwOffset, part.dwLength))
            return LoaderFailure{kTags[static_cast<int>(*failed)], false};
    }
    if (endDue && !SendHidCommand(&main.m_hHidDevice, kHidCmdUpdateEnd, &kZero, 1))
        return LoaderFailure{L"[4]", true};
    Sys().Sleep(65000);
    *application = OpenHidDeviceWithRetry(static_cast<WORD>(main.m_nTargetModel & 0xFFFF));
    if (!*application) return LoaderFailure{L"[5]", true};
    return std::nullopt;
}

// Neither step can fail the job.
void SetVoiceAndConfiguration(CUpdaterDlg& main, HANDLE* application, const CString& imagePath) {
    const BYTE language =
        static_cast<BYTE>(MapVoicePromptLanguageNumber(GetLanguageNumberFromCode(SplitImageFileName(imagePath).code)));
    // A refused language is retried as 0; neither result is checked further.
    if (!SendHidCommand(application, kHidCmdSetVoiceLanguage, &language, 1))
        SendHidCommand(application, kHidCmdSetVoiceLanguage, &kZero, 1);
    const int model = main.m_nTargetModel;
    bool setBits = AlwaysSetsConfigBits(model);
    // Each version byte is compared on its own: 2.1 and 3.1 pass, while 3.0 fails because byte 4
    // is below 1.
    if (model == 0x3110) {
        BYTE reply[kHidReplyLength];
        setBits = SendHidCommand(application, kHidCmdVersion, nullptr, 0, reply) && reply[3] >= 2 && reply[4] >= 1;
    }
    // The configuration language comes from m_strFirmwareLanguage, not from the image file name
    // used above.
    if (setBits)
        main.SetDeviceConfigBits(application,
                                 static_cast<BYTE>(GetVoicePromptLanguageNumber(main.m_strFirmwareLanguage)));
}

}  // namespace

DWORD WINAPI HidLoaderUpdateWorker(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long)) return 0;
    CUpdaterDlg& main = frame.Main();
    // Is35xxModel codes keep their loader in record 1; every other model uses record 2.
    const int loaderRecord = Is35xxModel(main.m_nTargetModel) ? 1 : 2;
    if (!HasSection(frame.Image(), FirmwareImageLayout::Long, loaderRecord)) {
        // A missing loader record fails the job with an empty tag before the device is touched.
        frame.FailFirmwareJob(GetFirmwareCorruptedText, L"", false);
        return 0;
    }
    frame.PrepareDeviceUpdate();
    // Application parts are sent only after the loader stage succeeds; the loader handle stays in
    // OwnHandle, and the application's goes in SecondOwnHandle.
    Outcome failed = UpdateLoaderPart(main, frame.OwnHandle(), frame.Image(), loaderRecord);
    if (!failed) failed = UpdateApplicationParts(main, frame.SecondOwnHandle(), frame.Image(), loaderRecord);
    if (failed) {
        frame.FailFirmwareJob(GetCannotGetStatusText, failed->tag, failed->alert);
        return 0;
    }
    SetVoiceAndConfiguration(main, frame.SecondOwnHandle(), frame.Job().m_strImagePath);
    frame.FinishFirmwareWorker();
    return 0;
}
