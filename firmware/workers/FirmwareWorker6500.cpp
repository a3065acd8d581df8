/*
 * Updates a device through a loader that the main interface is asked to open.
 * MediumLoaderConversation queries the device, opens the loader and writes image section 1 to it
 * in pieces. It then has the loader run, checks that it comes back, writes section 0 over the main
 * interface and confirms with the restarted device. One request buffer and one reply buffer serve
 * every command, so a reply is read before the next command overwrites it.
 */
#include "firmware/workers/FirmwareWorkers.h"
#include <cstring>
#include <optional>
#include "app/UpdaterDlg.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/HidSectionDownload.h"
#include "firmware/workers/TwoInterfaceUpdate.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"

namespace {

// kCmdLoaderHello goes to the loader; the other three go to the main interface.
constexpr BYTE kCmdLoaderHello = 0x00;
constexpr BYTE kCmdMainAfterLoader = 0x10;
constexpr BYTE kCmdLoaderQuery = 0x12;
constexpr BYTE kCmdOpenLoader = 0x0F;
// The loader is looked for up to 15 times after a 2 s wait. kLoaderRunWaitMs comes before it is
// looked for again after running, and kRestartWaitMs comes before the restarted device is opened.
constexpr int kLoaderOpenTries = 15;
constexpr DWORD kLoaderOpenWaitMs = 2000;
constexpr DWORD kLoaderRunWaitMs = 5000;
constexpr DWORD kRestartWaitMs = 6000;
// Both indexes must exist, so the worker requires two sections.
constexpr int kMainSection = 0;
constexpr int kLoaderSection = 1;

// Failures whose alert is true also set the job's warning when the frame reports them.
constexpr ConversationFailure kQueryFailed = {L"[01][qm]", true};
constexpr ConversationFailure kQueryRefused = {L"[02][qm]", true};
constexpr ConversationFailure kOpenLoaderRefused = {L"[6][qm]", true};
constexpr ConversationFailure kNoLoader = {L"[7][qm]", true};
constexpr ConversationFailure kLoaderStartRefused = {L"[8][qm]", false};
constexpr ConversationFailure kLoaderPieceNotWritten = {L"[9][1][qm]", false};
constexpr ConversationFailure kLoaderPieceNotAcknowledged = {L"[10][1][qm]", false};
constexpr ConversationFailure kLoaderEndRefused = {L"[11][qm]", false};
constexpr ConversationFailure kLoaderRunRefused = {L"[12][qm]", true};
constexpr ConversationFailure kLoaderNotBack = {L"[14][qm]", true};
constexpr ConversationFailure kMainStartRefused = {L"[0][qm]", false};
constexpr ConversationFailure kMainBlockNotWritten = {L"[1][qm]", false};
constexpr ConversationFailure kMainBlockNotAcknowledged = {L"[2][qm]", false};
constexpr ConversationFailure kMainEndRefused = {L"[3][qm]", false};
constexpr ConversationFailure kMainRunRefused = {L"[4][qm]", true};
constexpr ConversationFailure kDeviceNotBack = {L"[5][qm]", true};
constexpr ConversationFailure kConfirmRefused = {L"[13][qm]", false};

// Loader interface and restarted device per model.
WORD LoaderProductId(int model) {
    // For example, 0x6510 uses 0x6511 and 0x3150 uses 0x3160; every other model uses 0x6501.
    switch (model) {
    case 0x6510:
        return 0x6511;
    case 0x3150:
        return 0x3160;
    }
    return 0x6501;
}

const platform::Win32Table& Sys() { return platform::Win32(); }

// Run calls the steps in order and returns the first failure. It returns nullopt only when the
// restarted device accepts the confirm command.
class MediumLoaderConversation {
public:
    // The model's low 16 bits serve as the product id of the restarted device.
    MediumLoaderConversation(CUpdaterDlg& main, const FirmwareImage& image, HANDLE* loader)
        : m_main(main), m_image(image), m_loader(loader),
          m_model(static_cast<WORD>(main.m_nTargetModel & 0xFFFF)) {}

    std::optional<ConversationFailure> Run() {
        if (auto failure = EnterLoader()) return failure;
        if (auto failure = WriteLoaderSection()) return failure;
        if (auto failure = WaitForLoaderBack()) return failure;
        if (auto failure = WriteMainSection()) return failure;
        return ConfirmRestart();
    }

private:
    // Main and Loader differ only in the handle and the transaction: HidTransact for the main
    // interface, HidTransact65 for the loader.
    bool Main(BYTE command, BYTE argument = 0) { return Send(&m_main.m_hHidDevice, command, argument, HidTransact); }
    bool Loader(BYTE command, BYTE argument = 0) { return Send(m_loader, command, argument, HidTransact65); }

    // Clears the whole request, then writes report id 0x01, the command and the argument. The
    // reply lands in m_reply for the caller to read.
    bool Send(HANDLE* handle, BYTE command, BYTE argument, BOOL (*transact)(HANDLE*, const BYTE*, BYTE*)) {
        std::memset(m_request, 0, sizeof m_request);
        m_request[0] = 0x01;
        m_request[1] = command;
        m_request[2] = argument;
        return transact(handle, m_request, m_reply) != FALSE;
    }

    std::optional<ConversationFailure> EnterLoader() {
        if (!Main(kCmdLoaderQuery)) return kQueryFailed;
        // Byte 3 of the query's reply must be 0. Any other value ends the update before the loader
        // is asked to open.
        if (m_reply[3] != 0) return kQueryRefused;
        if (!Main(kCmdOpenLoader)) return kOpenLoaderRefused;
        Sys().Sleep(kLoaderOpenWaitMs);
        *m_loader = OpenHidDeviceWithRetry(LoaderProductId(m_model), kLoaderOpenTries);
        if (!*m_loader) return kNoLoader;
        // Its result is ignored; only the part-begin that follows can fail this step.
        Loader(kCmdLoaderHello);  // only wakes the loader
        if (!Loader(HID_CMD_PART_BEGIN)) return kLoaderStartRefused;
        return std::nullopt;
    }

    std::optional<ConversationFailure> WriteLoaderSection() {
        const FirmwareSectionEntry section = GetSectionEntry(m_image, kLoaderSection);
        // A piece that cannot be written and a piece the loader does not acknowledge get separate
        // tags.
        switch (SendHidPieces65(m_loader, m_request, m_image.bytes.get() + section.dwOffset, section.dwLength)) {
        case BlockFailure::Write:
            return kLoaderPieceNotWritten;
        case BlockFailure::Reply:
            return kLoaderPieceNotAcknowledged;
        case BlockFailure::None:
            break;
        }
        if (!Loader(HID_CMD_PART_END)) return kLoaderEndRefused;
        // After the part ends, the update-end command makes the loader run what it took. A refusal
        // here alerts.
        if (!Loader(HID_CMD_UPDATE_END)) return kLoaderRunRefused;
        return std::nullopt;
    }

    // Nothing is said to the loader that came back: finding it is enough.
    std::optional<ConversationFailure> WaitForLoaderBack() {
        // The loader handle is closed and nulled before the loader restarts. The handle opened
        // afterwards is closed at once.
        Sys().CloseHandle(*m_loader);
        *m_loader = nullptr;
        Sys().Sleep(kLoaderRunWaitMs);
        HANDLE back = OpenHidDeviceWithRetry(LoaderProductId(m_model));
        if (!back) return kLoaderNotBack;
        Sys().CloseHandle(back);
        return std::nullopt;
    }

    // The end request goes out in the report of the last data block, as the
    // device expects it.
    std::optional<ConversationFailure> WriteMainSection() {
        Main(kCmdMainAfterLoader);  // its answer decides nothing
        if (!Main(HID_CMD_PART_BEGIN)) return kMainStartRefused;
        const FirmwareSectionEntry section = GetSectionEntry(m_image, kMainSection);
        // Blocks go out through the main handle, and the last one carries kHidCmdLastPartData.
        switch (SendHidBlocks(&m_main.m_hHidDevice, m_request, m_image.bytes.get() + section.dwOffset,
                              section.dwLength, kHidCmdLastPartData, true)) {
        case BlockFailure::Write:
            return kMainBlockNotWritten;
        case BlockFailure::Reply:
            return kMainBlockNotAcknowledged;
        case BlockFailure::None:
            break;
        }
        // Only bytes 0 and 1 are rewritten, so the rest of m_request still holds what
        // SendHidBlocks left in it when part-end goes out.
        m_request[0] = 0x01;
        m_request[1] = HID_CMD_PART_END;
        if (!HidTransact(&m_main.m_hHidDevice, m_request, m_reply)) return kMainEndRefused;
        if (!Main(HID_CMD_UPDATE_END)) return kMainRunRefused;
        return std::nullopt;
    }

    std::optional<ConversationFailure> ConfirmRestart() {
        // The main handles are closed because the device restarts. After 6 s the device is opened
        // by model and sent kHidCmdConfirm, and that handle is closed whatever the answer.
        m_main.CloseDeviceHandles();
        Sys().Sleep(kRestartWaitMs);
        HANDLE restarted = OpenHidDeviceWithRetry(m_model);
        if (!restarted) return kDeviceNotBack;
        const bool confirmed = Send(&restarted, kHidCmdConfirm, 0, HidTransact);
        Sys().CloseHandle(restarted);
        if (!confirmed) return kConfirmRefused;
        return std::nullopt;
    }

    CUpdaterDlg& m_main;
    const FirmwareImage& m_image;
    HANDLE* m_loader;
    WORD m_model;
    // Send clears it before each command; the part-end in WriteMainSection does not.
    BYTE m_request[kHidRequestLength] = {};
    BYTE m_reply[kHidReplyLength] = {};
};

}  // namespace

// Short layout with two sections and one main handle. Run's failure is passed to the frame, and
// the worker returns 0 either way.
DWORD WINAPI FirmwareWorker6500(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Short, kLoaderSection + 1)) return 0;
    frame.PrepareDeviceUpdate();
    if (!frame.OpenMainDeviceHandles(1)) return 0;
    if (auto failure = MediumLoaderConversation(frame.Main(), frame.Image(), frame.OwnHandle()).Run()) {
        frame.FailFirmwareJob(GetCannotGetStatusText, failure->tag, failure->alert);
        return 0;
    }
    frame.FinishFirmwareWorker();
    return 0;
}
