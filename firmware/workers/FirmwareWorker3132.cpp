/*
 * Updates a device through a separate loader interface, in a fixed order. The image is loaded and
 * checked, the main device handle is opened, and camera-phase models first run their own phase.
 * CrcLoaderConversation then writes one section to the loader, has the loader run it and reopens
 * the loader, writes a second loader section, sends the main sections over the main interface, and
 * waits for the restarted device to set its voice-prompt language. Every step that fails reports
 * through the frame's FailFirmwareJob and ends the worker. The loader handle sits in the frame's
 * own handle slot.
 */
#include "firmware/workers/FirmwareWorkers.h"
#include <numeric>
#include <optional>
#include <vector>
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "firmware/card/CameraFirmwarePhase.h"
#include "firmware/workers/CrcLoaderTransfer.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/HidPartTransfer.h"
#include "firmware/workers/HidSectionDownload.h"
#include "firmware/workers/MainSectionUpdate.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"

namespace {

// 0x50, 0x52, 0x53 and 0x80 go to the main interface and 0x47 goes to the loader. kSectionA and
// kSectionB are the one-byte section numbers the loader's part-begin command takes.
constexpr BYTE kCmdShowLoader = 0x50;
constexpr BYTE kCmdBeforeLoaderRun = 0x52;
constexpr BYTE kCmdAfterLoaderRestart = 0x53;
constexpr BYTE kCmdAfterLoaderSections = 0x47;
constexpr BYTE kCmdReadyCheck = 0x80;
constexpr BYTE kSectionA = 0, kSectionB = 1;
constexpr BYTE kZero = 0;
// Pause after the main sections before the restarted device is looked for.
constexpr DWORD kRestartWaitMs = 65000;
// A section the device is not ready after goes out five times at most.
constexpr int kReadyCheckSends = 5;

// The tags of the loader transfer's failures, in the order of its steps.
constexpr const wchar_t* kTransferTags[] = {L"[9][1][Jq]",  L"[10][1][Jq]", L"[9][2][Jq]",
                                            L"[10][2][Jq]", L"[10][3][Jq]", L"[10][4][Jq]"};

const platform::Win32Table& Sys() { return platform::Win32(); }

// Models 0x3148 and 0x3154 get the section announcement and the readiness check, and they send
// every image section over the main interface.
bool ChecksReadiness(int model) { return IsListed(model, {0x3148, 0x3154}); }
// The count matches the plan's highest loader index. Camera-phase models need index 4, so five
// sections; other models need index 3, so four.
int SectionsRequired(int model) { return IsCameraFirmwarePhaseModel(model) ? 5 : 4; }

// Which sections of the image go to the loader and which to the main interface.
struct SectionPlan {
    // Image index of the section the loader takes before it restarts.
    int loaderA;
    // Image index of the section the loader takes after it has come back.
    int loaderB;
    // Image indexes handed to SendMainSections, in this order.
    std::vector<int> main;
};

// A camera-phase model gives {3, 4, {0, 1}}. A model ChecksReadiness accepts, with a six-section
// image, gives {2, 3, {0, 1, 2, 3, 4, 5}}, so the loader sections are also handed to
// SendMainSections.
SectionPlan PlanOf(int model, int sectionCount) {
    if (IsCameraFirmwarePhaseModel(model)) return {3, 4, {0, 1}};
    if (!ChecksReadiness(model)) return {2, 3, {0, 1}};
    std::vector<int> every(static_cast<size_t>(sectionCount));
    std::iota(every.begin(), every.end(), 0);
    return {2, 3, every};
}

// The voice-prompt language the page chose, written as the model takes it;
// some models keep their own. Its result is not examined.
void SetVoicePromptLanguage(CUpdaterDlg& main, HANDLE* device) {
    // 0x3148 and 0x3154 take the number through the V5 setter and 0x3320 takes the Ex numbering.
    // The five listed models are left alone, and every other model takes the plain number.
    const int model = main.m_nTargetModel;
    const CString& language = main.m_strFirmwareLanguage;
    if (model == 0x3148 || model == 0x3154)
        main.SetDeviceConfigBitsV5(device, static_cast<BYTE>(GetVoicePromptLanguageNumber(language)));
    else if (model == 0x3320)
        main.SetDeviceConfigBits(device, static_cast<BYTE>(GetVoicePromptLanguageNumberEx(language)));
    else if (!IsListed(model, {0x3162, 0x3170, 0x3260, 0x3264, 0x3900}))
        main.SetDeviceConfigBits(device, static_cast<BYTE>(GetVoicePromptLanguageNumber(language)));
}

// Holds the references and the section plan for one update. The public methods rely on the order
// the worker calls them in: RestartLoader and WriteLoaderSectionB use the loader handle that
// ShowLoader opened. Each bool method returns false only after the failure has been reported.
class CrcLoaderConversation {
public:
    // The plan is built once, from the target model and the image's section count.
    explicit CrcLoaderConversation(CFirmwareWorkerFrame& frame)
        : m_frame(frame), m_main(frame.Main()), m_image(frame.Image()), m_loader(frame.OwnHandle()),
          m_plan(PlanOf(m_main.m_nTargetModel, GetSectionCount(m_image))) {}

    // The main sections' targets told to the device before anything else.
    bool AnnounceMainSections() {
        // Only sections 0 and 1 are announced. A failure on index 1 becomes the tag "[0][Jq][1]",
        // because Fail passes the index as the number.
        for (int index : {0, 1}) {
            const BYTE target = static_cast<BYTE>(GetSectionDescriptor(m_image, index).nTarget & 0xFF);
            if (!SendHidCommand(MainHandle(), HID_CMD_PART_BEGIN, &target, 1)) return Fail(L"[0][Jq][%d]", false, index);
        }
        return true;
    }

    bool WriteLoaderSectionA() {
        if (!ShowLoader(L"[6][Jq]", L"[7][Jq]")) return false;
        // The loader is asked once, before the section starts, and its answer picks the guarded or
        // the plain transfer.
        const bool checked = LoaderChecksBlocks(m_loader);
        if (!SendHidCommand(m_loader, HID_CMD_PART_BEGIN, &kSectionA, 1)) return Fail(L"[8][Jq]", false);
        const FirmwareSectionDescriptor section = GetSectionDescriptor(m_image, m_plan.loaderA);
        const BYTE* data = m_image.bytes.get() + section.dwOffset;
        const auto failed = checked ? SendGuardedLoaderSection(m_loader, data, section.dwLength)
                                    : SendPlainLoaderSection(m_loader, data, section.dwLength);
        // The returned step indexes kTransferTags. For example, the third step's failure reports
        // "[9][2][Jq]".
        if (failed) return Fail(kTransferTags[static_cast<int>(*failed)], false);
        if (!SendHidCommand(m_loader, HID_CMD_PART_END)) return Fail(L"[11][Jq]", false);
        Sys().Sleep(1000);
        return true;
    }

    // The loader runs what it took and comes back.
    bool RestartLoader() {
        // The main interface's answers to 0x52 and 0x53 are not checked. Only the loader refusing
        // to run ends the update, and that failure alerts.
        SendHidCommand(MainHandle(), kCmdBeforeLoaderRun);
        Sys().Sleep(1000);
        if (!SendHidCommand(m_loader, HID_CMD_UPDATE_END, &kZero, 1)) return Fail(L"[12][Jq]", true);
        // The handle is closed and nulled while the loader runs what it took. After the 10 s wait,
        // ShowLoader opens the loader afresh into the same slot.
        Sys().CloseHandle(*m_loader);
        *m_loader = nullptr;
        Sys().Sleep(10000);
        SendHidCommand(MainHandle(), kCmdAfterLoaderRestart);
        return ShowLoader(L"[13][Jq]", L"[14][Jq]");
    }

    // Section B never ends the update, whatever the loader says of it.
    void WriteLoaderSectionB() {
        SendHidCommand(m_loader, HID_CMD_PART_BEGIN, &kSectionB, 1);
        const FirmwareSectionDescriptor section = GetSectionDescriptor(m_image, m_plan.loaderB);
        SendLenientLoaderSection(m_loader, m_image.bytes.get() + section.dwOffset, section.dwLength);
        SendHidCommand(m_loader, kCmdAfterLoaderSections);
    }

    bool WriteMainSections() {
        // The check is true for a section of kind 1 when DeviceReady reports false. It carries the
        // tag "[15][Jq]" with an alert.
        SectionReadyCheck readyCheck = {[this](const FirmwareSectionDescriptor& section) {
                                            return section.nKind == 1 && !DeviceReady();
                                        },
                                        kReadyCheckSends, {L"[15][Jq]", true}};
        // Models outside ChecksReadiness pass a null check to SendMainSections.
        const bool checks = ChecksReadiness(m_main.m_nTargetModel);
        if (auto failure = SendMainSections(MainHandle(), m_image, m_plan.main, checks ? &readyCheck : nullptr))
            return Fail(failure->tag, failure->alert);
        return true;
    }

    bool AwaitRestartAndSetLanguage() {
        // 65 s for the device to restart. It is then opened with the low 16 bits of the model as
        // product id.
        Sys().Sleep(kRestartWaitMs);
        // The restarted device's handle is kept in the frame's second own handle rather than in a
        // local.
        HANDLE* restarted = m_frame.SecondOwnHandle();
        *restarted = OpenHidDeviceWithRetry(static_cast<WORD>(m_main.m_nTargetModel & 0xFFFF));
        if (!*restarted) return Fail(L"[5][Jq]", true);
        SetVoicePromptLanguage(m_main, restarted);
        return true;
    }

private:
    // The main interface handle lives in the main dialog, not in the frame.
    HANDLE* MainHandle() { return &m_main.m_hHidDevice; }

    // Reports through the frame, whose failure path closes the frame's own handles. It returns
    // false so callers can write return Fail(...). number fills a %d in the tag.
    bool Fail(const wchar_t* tag, bool alert, int number = 0) {
        m_frame.FailFirmwareJob(GetCannotGetStatusText, tag, alert, number);
        return false;
    }

    // Asks the main interface to bring up the loader, waits 3 s and opens it by
    // kCrcLoaderProductId into m_loader. One tag is for a refused command and the other for a
    // loader that never appeared; both alert.
    bool ShowLoader(const wchar_t* refusedTag, const wchar_t* missingTag) {
        if (!SendHidCommand(MainHandle(), kCmdShowLoader)) return Fail(refusedTag, true);
        Sys().Sleep(3000);
        *m_loader = OpenHidDeviceWithRetry(kCrcLoaderProductId);
        if (!*m_loader) return Fail(missingTag, true);
        return true;
    }

    // After a section of kind 1 the device says whether it took it; a
    // refusal that names a reason asks for the section again.
    bool DeviceReady() {
        // Waits 10 s before asking with 0x80. The result is true when the command succeeds, or
        // otherwise when byte 3 of the zero-initialised reply is 0.
        Sys().Sleep(10000);
        BYTE reply[kHidReplyLength] = {};
        return SendHidCommand(MainHandle(), kCmdReadyCheck, nullptr, 0, reply) || reply[3] == 0;
    }

    CFirmwareWorkerFrame& m_frame;
    CUpdaterDlg& m_main;
    const FirmwareImage& m_image;
    HANDLE* m_loader;
    SectionPlan m_plan;
};

}  // namespace

// Thread entry given the update page. It returns 0 on every path; success or failure is told
// through the frame's job instead.
DWORD WINAPI FirmwareWorker3132(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    const int model = frame.Main().m_nTargetModel;
    // The image must hold as many sections as the plan reaches.
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long, SectionsRequired(model))) return 0;
    frame.PrepareDeviceUpdate();
    if (!frame.OpenMainDeviceHandles(1)) return 0;
    if (IsCameraFirmwarePhaseModel(model) && !RunCameraFirmwarePhase(frame)) return 0;
    CrcLoaderConversation conversation(frame);
    // Announcing comes before the loader is shown, and only for models that check readiness.
    if (ChecksReadiness(model) && !conversation.AnnounceMainSections()) return 0;
    // The || chains keep the steps in sequence. WriteLoaderSectionB returns nothing, so it never
    // stops the chain.
    if (!conversation.WriteLoaderSectionA() || !conversation.RestartLoader()) return 0;
    conversation.WriteLoaderSectionB();
    if (!conversation.WriteMainSections() || !conversation.AwaitRestartAndSetLanguage()) return 0;
    // Reached only when every step has passed.
    frame.FinishFirmwareWorker();
    return 0;
}
