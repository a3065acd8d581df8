#include "firmware/card/CameraCardStage.h"
#include "app/UpdaterDlg.h"
#include "firmware/card/CameraCardRun.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"

namespace {

constexpr int kCameraPartIndex = 2;
constexpr int kFindPasses = 70;
constexpr int kVerifyPasses = 200;
constexpr int kExtraCycleModel = 0x5580;

constexpr CameraCardNames kCameraNames[] = {
    {0x5510, L"V7T.VER", L"__v7t_firmware__.bin", L"FWCARCAM.bin"},
    {0x5580, L"v7tpro.bin", L"__v7t_pro_firmware__.bin", L"SD_V7TPRO.bin"},
    {0x5570, L"MISC/version.conf", L"__v7t_evo_firmware__.bin", L"AmbaSysFW_V7TEVO.bin"},
    {0x5576, L"MISC/version.conf", L"__mrv_qt5d_firmware__.bin", L"AmbaSysFW_MRV-QT5D.bin"},
    {0x3060, L"MISC/version.conf", L"__y4_zul_firmware__.bin", L"AmbaSysFW_Y4Zul.bin"},
};

void Wait(DWORD milliseconds) { platform::Win32().Sleep(milliseconds); }

// How a poll of the card state ends.
enum class Poll { Wanted, FailedAtIndex5, Exhausted };

struct PollRule {
    int attempts;
    bool wantPresented;    // the poll waits for byte 3 non-zero, else for zero
    bool index5Rule;       // a failed query on attempt index 5 counts as the camera having switched
    DWORD failedPauseMs;   // after a failed query
};
constexpr DWORD kUnwantedPauseMs = 1000;

Poll PollCardState(HANDLE* handle, const PollRule& rule) {
    for (int attempt = 0; attempt < rule.attempts; ++attempt) {
        BYTE presented = 0;
        if (!SendCardCommand(handle, HID_CMD_CARD_MODE_STATE, &presented)) {
            if (rule.index5Rule && attempt == 5) return Poll::FailedAtIndex5;
            Wait(rule.failedPauseMs);
            continue;
        }
        if ((presented != 0) == rule.wantPresented) return Poll::Wanted;
        Wait(kUnwantedPauseMs);
    }
    return Poll::Exhausted;
}

constexpr PollRule kUntilPresented = {30, true, true, 500};
constexpr PollRule kUntilHeld = {30, false, true, 500};

// A step that polls and then sends a command (none: 0); which tag failed.
struct PollStep {
    PollRule rule;
    BYTE command;
    const wchar_t* wantedTag;   // the command after the wanted state failed
    const wchar_t* index5Tag;   // the command after the index-5 rule failed
    const wchar_t* exhaustedTag;
    DWORD pauseBeforeCommandMs = 0;
};

class CCameraCardStage {
public:
    CCameraCardStage(CFirmwareWorkerFrame& frame, const CameraCardNames& names, CCardFiles& files)
        : m_frame(frame), m_run(frame, names, kCameraPartIndex, files), m_handle(m_run.Handle()) {}

    bool Run() {
        if (!m_run.ShowCard()) return m_run.Fail(L" [1][0]", GetCannotGetStatusText);
        Wait(1000);
        if (!RunStep({kUntilPresented, 0, nullptr, nullptr, L" [4][1]"})) return false;
        Wait(10000);
        bool current = false;
        if (!m_run.FindCard(kFindPasses, &current)) return m_run.FailNoCard();
        Wait(1000);
        if (current) {
            if (!RunStep({kUntilPresented, HID_CMD_CARD_MODE_OFF, L" [3][2]", L" [3][2]", L" [4][2]"})) return false;
            Wait(10000);
            return true;
        }
        if (!m_run.Copy({L" [2][0]", L" [2][1]", L" [2][9]", L" [2][10]", L" [2][4]"})) return false;
        return ApplyOnCamera() && VerifyOnCard();
    }

private:
    // Steps 7 to 9: the card back to the camera, which installs the file, and
    // shown again (0x5580 takes one more cycle).
    bool ApplyOnCamera() {
        Wait(2000);
        if (!RunStep({kUntilPresented, HID_CMD_CARD_MODE_OFF, L" [0][0]", L" [3][2]", L" [4][2]"}, true)) return false;
        Wait(2000);
        if (!RunStep({kUntilHeld, HID_CMD_CARD_MODE_ON, L" [3][3]", L" [1][1]", L" [4][3]"}, true)) return false;
        Wait(15000);
        if (m_frame.Main().m_nTargetModel != kExtraCycleModel) return true;
        Wait(30000);
        if (!RunStep({{100, false, false, 1000}, HID_CMD_CARD_MODE_OFF, L" [5][0]", nullptr, L" [5][1]"}, true))
            return false;
        Wait(10000);
        if (!RunStep({{30, false, false, 1000}, HID_CMD_CARD_MODE_ON, L" [5][2]", nullptr, L" [5][3]", 5000}, true))
            return false;
        Wait(10000);
        return true;
    }

    // Steps 10 and 11: the card's version file names the new version, then
    // the camera holds its card again.
    bool VerifyOnCard() {
        if (!m_run.CheckInstalled(kVerifyPasses, L" [2][2]", L" [2][3]")) return false;
        Wait(3000);
        if (!RunStep({kUntilPresented, HID_CMD_CARD_MODE_OFF, L" [3][4]", L" [3][2]", L" [4][4]"})) return false;
        Wait(1000);
        return RunStep({kUntilHeld, 0, nullptr, nullptr, L" [4][5]"});
    }

    bool RunStep(const PollStep& step, bool deletesFinal = false) {
        const Poll poll = PollCardState(m_handle, step.rule);
        if (poll == Poll::Exhausted) return m_run.Fail(step.exhaustedTag, GetCannotGetStatusText, deletesFinal);
        if (!step.command) return true;
        if (poll == Poll::Wanted) Wait(step.pauseBeforeCommandMs);
        if (SendCardCommand(m_handle, step.command)) return true;
        return m_run.Fail(poll == Poll::Wanted ? step.wantedTag : step.index5Tag, GetCannotGetStatusText,
                          deletesFinal);
    }

    CFirmwareWorkerFrame& m_frame;
    CCameraCardRun m_run;
    HANDLE* m_handle;
};

}  // namespace

bool IsCardCameraModel(int model) { return FindCameraCardNames(kCameraNames, model) != nullptr; }

bool RunCameraCardStage(CFirmwareWorkerFrame& frame, CCardFiles& files) {
    return CCameraCardStage(frame, *FindCameraCardNames(kCameraNames, frame.Main().m_nTargetModel), files).Run();
}
