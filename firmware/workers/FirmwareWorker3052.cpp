#include "firmware/workers/FirmwareWorkers.h"
#include <cstdlib>
#include <cstring>
#include <new>
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/SectionSteps.h"
#include "link/HidExchange.h"
#include "link/ModelFamilies.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"

namespace {

// What the worker does around the common section 0, by model.
enum class Group {
    Voice,    // a handed-over voice-prompt package first; confirms by resending
    Hold,     // one button held before the update, two after it
    Dual,     // section 1 too, unless the device runs its version; confirms by resending
    Sibling,  // takes its sibling's image
    Plain,
};

Group GroupOf(int model) {
    if (IsListed(model, kVoicePromptPackageModels)) return Group::Voice;
    if (IsListed(model, kButtonHoldModels)) return Group::Hold;
    if (model == 0x5597) return Group::Dual;
    if (model == 0x5451) return Group::Sibling;
    return Group::Plain;
}

constexpr BYTE kCmdReadItem = 0x03;
constexpr BYTE kItemSection1Version = 0x18;
constexpr BYTE kSection1VersionWords = 4;
constexpr BYTE kCmdHeldBefore = 0x0D;
constexpr BYTE kCmdAfterHold = 0x13;
constexpr BYTE kCmdHeldAfter = 0x12;
constexpr DWORD kHoldPollPauseMs = 1000;
constexpr DWORD kHoldWaitMs = 10 * 60 * 1000;
// Refused polls in a row the running firmware is allowed before the update.
constexpr int kRefusedPollsBefore = 30;
constexpr SectionTags kResendTags = {L"[0][qb]", L"[6][qb_vrel]"};
constexpr SectionChoice kPackageChoice = {0, false, true};
constexpr SectionTags kPackageTags = {L"[0][qb_pre]", L"[6][qb_vrel]"};
constexpr SectionChoice kSection1Choice = {1, true, true};

const platform::Win32Table& Sys() { return platform::Win32(); }

bool ConfirmsByResending(Group group) { return group == Group::Voice || group == Group::Dual; }

// The package the page fetched, taken out of the hand-over slot so that no
// later job finds it; the slot's buffer is freed here.
FirmwareImage TakeVoicePromptPackage() {
    FirmwareImage package;
    if (g_pVoicePromptPackage && g_nVoicePromptPackageLength > 0) {
        const size_t length = static_cast<size_t>(g_nVoicePromptPackageLength);
        package.bytes.reset(new (std::nothrow) BYTE[length]);
        if (package.bytes) {
            std::memcpy(package.bytes.get(), g_pVoicePromptPackage, length);
            package.size = length;
        }
    }
    std::free(g_pVoicePromptPackage);
    g_pVoicePromptPackage = nullptr;
    g_nVoicePromptPackageLength = 0;
    return package;
}

enum class HoldWait { Held, Refused, NotHeld };

// Polls `command` a second apart until reply byte 3 says the buttons are
// held; Refused when `refusalsAllowed` polls in a row are refused, NotHeld
// when nobody holds them within ten minutes.
HoldWait WaitForHeldButtons(HANDLE* device, BYTE command, int refusalsAllowed) {
    const DWORD start = Sys().GetTickCount();
    for (int refusedInRow = 0;;) {
        BYTE request[kHidRequestLength] = {0x01, command};
        BYTE reply[kHidReplyLength] = {};
        if (HidTransact(device, request, reply)) {
            if (reply[3] != 0) return HoldWait::Held;
            refusedInRow = 0;
        } else if (++refusedInRow >= refusalsAllowed) {
            return HoldWait::Refused;
        }
        if (Sys().GetTickCount() - start >= kHoldWaitMs) return HoldWait::NotHeld;
        Sys().Sleep(kHoldPollPauseMs);
    }
}

void SetHoldPrompt(CFirmwareJob& job, bool shown, bool singleButton) {
    job.m_bSingleButton = singleButton;
    job.m_bHoldButton = shown;
}

// The running firmware reports its button held while the page asks for it,
// then hears that the hold is over.
bool HoldButtonBeforeUpdate(CFirmwareWorkerFrame& frame) {
    if (!frame.OpenMainDeviceHandles(1)) return false;
    HANDLE* device = &frame.Main().m_hHidDevice;
    SetHoldPrompt(frame.Job(), true, true);
    if (WaitForHeldButtons(device, kCmdHeldBefore, kRefusedPollsBefore) != HoldWait::Held) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[8][qb]", true);
        return false;
    }
    SetHoldPrompt(frame.Job(), false, false);
    BYTE request[kHidRequestLength] = {0x01, kCmdAfterHold};
    BYTE reply[kHidReplyLength] = {};
    HidTransact(device, request, reply);
    return true;
}

// The new firmware reports its two buttons held while the page asks for
// them. Buttons nobody holds have a tag of their own, apart from a refused poll.
bool HoldButtonsAfterUpdate(CFirmwareWorkerFrame& frame) {
    frame.Job().m_bHoldButton = TRUE;
    const HoldWait wait = WaitForHeldButtons(frame.OwnHandle(), kCmdHeldAfter, 1);
    if (wait == HoldWait::Held) return true;
    frame.FailFirmwareJob(GetCannotGetStatusText, wait == HoldWait::Refused ? L"[7][qb]" : L"[9][qb]", false);
    return false;
}

bool SendVoicePromptPackage(CFirmwareWorkerFrame& frame, const FirmwareImage& package) {
    frame.PrepareDeviceUpdate();
    SetHoldPrompt(frame.Job(), false, false);
    if (!FirstOpenOwnHandle(frame) ||
        !WriteSection(frame, package, GetSectionDescriptor(package, 0), kPackageChoice, kPackageTags))
        return false;
    frame.CloseOwnHandle();
    return true;
}

bool WriteSection0(CFirmwareWorkerFrame& frame, Group group) {
    frame.PrepareDeviceUpdate();
    if (group == Group::Hold) {
        if (!HoldButtonBeforeUpdate(frame)) return false;
    } else {
        SetHoldPrompt(frame.Job(), false, false);
    }
    const SectionChoice choice = {0, true, ConfirmsByResending(group)};
    if (!FirstOpenOwnHandle(frame) ||
        !WriteSection(frame, frame.Image(), GetSectionDescriptor(frame.Image(), 0), choice,
                      ConfirmsByResending(group) ? kResendTags : SectionTags{}))
        return false;
    if (group == Group::Hold && !HoldButtonsAfterUpdate(frame)) return false;
    frame.Job().m_bHoldButton = FALSE;
    frame.CloseOwnHandle();
    return true;
}

// The device runs section 1 already when item 0x18 carries its minor and
// major in the low bytes of words 0 and 1; a device that does not answer does not.
bool RunsSection1(HANDLE* device, const FirmwareSectionDescriptor& section) {
    BYTE request[kHidRequestLength] = {0x01, kCmdReadItem, kItemSection1Version, kSection1VersionWords};
    BYTE reply[kHidReplyLength] = {};
    if (!HidTransact(device, request, reply)) return false;
    SwapReplyWords(reply);
    return reply[5] == section.nVersionMinor && reply[7] == section.nVersionMajor;
}

bool WriteSection1(CFirmwareWorkerFrame& frame) {
    frame.PrepareDeviceUpdate(false);
    SetHoldPrompt(frame.Job(), false, false);
    if (!FirstOpenOwnHandle(frame)) return false;
    const FirmwareSectionDescriptor section = GetSectionDescriptor(frame.Image(), 1);
    if (!RunsSection1(frame.OwnHandle(), section) &&
        !WriteSection(frame, frame.Image(), section, kSection1Choice, kResendTags))
        return false;
    frame.Job().m_bHoldButton = FALSE;
    frame.CloseOwnHandle();
    return true;
}

}  // namespace

DWORD WINAPI FirmwareWorker3052(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    const FirmwareImage package = TakeVoicePromptPackage();
    frame.Job().m_nState = FW_STATE_IMAGE_VALID;
    const int model = frame.Main().m_nTargetModel;
    const Group group = GroupOf(model);
    const bool sendsPackage = group == Group::Voice && package.bytes;
    // Image and package are both checked before either reaches the device, so
    // a bad image never leaves it with a new package on old firmware.
    if (sendsPackage && !ImageAccepted(package, FirmwareImageLayout::Long, 1, ImageModelRule::TargetModel, model)) {
        frame.FailFirmwareJob(GetFirmwareCorruptedText, L"", false);
        return 0;
    }
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long, group == Group::Dual ? 2 : 1,
                                 group == Group::Sibling ? ImageModelRule::TargetOrSibling : ImageModelRule::TargetModel))
        return 0;
    if (sendsPackage) {
        if (!SendVoicePromptPackage(frame, package)) return 0;
        // The page sees the image taken up after the package, as ever.
        frame.Job().m_nState = FW_STATE_IMAGE_VALID;
    }
    if (!WriteSection0(frame, group)) return 0;
    if (group == Group::Dual && !WriteSection1(frame)) return 0;
    frame.FinishFirmwareWorker();
    return 0;
}
