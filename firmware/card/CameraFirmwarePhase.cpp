/*
 * Runs the camera-card sequence for the models in its table. It shows the card, checks the state
 * once and finds the card. When the version there already matches, it only hands the card back;
 * otherwise it copies, installs and checks the new firmware. Each step sends one card-mode command
 * and then waits fixed times rather than polling. Every failure goes through a CCameraCardRun
 * failure end with its own tag.
 */
#include "firmware/card/CameraFirmwarePhase.h"
#include "app/UpdaterDlg.h"
#include "firmware/card/CameraCardRun.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"

namespace {

constexpr int kCameraSection = 2;
// With 20 passes the card gets about 19 s beyond the 10 s wait before them to appear.
constexpr int kFindPasses = 20;
// Each pass takes at least 1,000 ms, or 3,000 ms when a drive shows but its version file is
// unreadable.
constexpr int kCheckPasses = 120;

constexpr CameraCardNames kCameraNames[] = {
    {0x3232, L"MISC/version.conf", L"__p6l_firmware__.bin", L"AmbaSysFW_P6L.bin"},
    {0x3233, L"MISC/version.conf", L"__p6l_firmware__.bin", L"AmbaSysFW_P6L.bin"},
    {0x3240, L"MISC/version.conf", L"__nw38f_firmware__.bin", L"AmbaSysFW_NW38F.bin"},
};

void Wait(DWORD milliseconds) { platform::Win32().Sleep(milliseconds); }

class CCameraFirmwarePhase {
public:
    CCameraFirmwarePhase(CFirmwareWorkerFrame& frame, const CameraCardNames& names, CCardFiles& files)
        : m_run(frame, names, kCameraSection, files) {}

    bool Run() {
        if (!m_run.ShowCard()) return m_run.Fail(L" [Jq][C][0]", GetCannotGetStatusText);
        Wait(2000);
        BYTE presented = 0;
        // A single state query: a failed exchange and a byte 3 of 0 both fail the job.
        if (!SendCardCommand(m_run.Handle(), HID_CMD_CARD_MODE_STATE, &presented) || !presented)
            return m_run.Fail(L" [Jq][C][1]", GetCannotGetStatusText);
        Wait(10000);
        bool current = false;
        if (!m_run.FindCard(kFindPasses, &current)) return m_run.FailNoCard();
        Wait(1000);
        if (current) {
            // The version is already current, so nothing is copied and the card only goes back to
            // the camera.
            if (!Send(HID_CMD_CARD_MODE_OFF)) return m_run.Fail(L" [Jq][c][2]", GetCannotGetStatusText);
            Wait(10000);
            return true;
        }
        if (!m_run.Copy({L" [Jq][c][3]", L" [Jq][c][4]", L" [Jq][c][5]", L" [Jq][c][6]", L" [Jq][c][7]"}))
            return false;
        return Install() && CheckOnCard();
    }

private:
    bool Send(BYTE command) { return SendCardCommand(m_run.Handle(), command) != FALSE; }

    // The card back to the camera, which installs the file, then shown again.
    bool Install() {
        Wait(2000);
        // Failures from here on pass deletesFinal, so the final file is removed from the card even
        // when its digest was confirmed.
        if (!Send(HID_CMD_CARD_MODE_OFF)) return m_run.Fail(L" [Jq][c][8]", GetCannotGetStatusText, true);
        Wait(10000);
        if (!Send(HID_CMD_CARD_MODE_ON)) return m_run.Fail(L" [Jq][c][9]", GetCannotGetStatusText, true);
        // Install waits 2 s, 10 s and 15 s, 27 s in all, before the check begins.
        Wait(15000);
        return true;
    }

    // The card's version file names the new version; then the camera holds
    // its card again.
    bool CheckOnCard() {
        // The tag for a version that differs comes first, and the tag for no readable file in 120
        // passes second.
        if (!m_run.CheckInstalled(kCheckPasses, L" [Jq][c][10]", L" [Jq][c][12]")) return false;
        Wait(3000);
        if (!Send(HID_CMD_CARD_MODE_OFF)) return m_run.Fail(L" [Jq][c][11]", GetCannotGetStatusText);
        return true;
    }

    CCameraCardRun m_run;
};

}  // namespace

bool IsCameraFirmwarePhaseModel(int model) { return FindCameraCardNames(kCameraNames, model) != nullptr; }

bool RunCameraFirmwarePhase(CFirmwareWorkerFrame& frame, CCardFiles& files) {
    // The row is dereferenced unchecked, so the target model must pass IsCameraFirmwarePhaseModel
    // first.
    return CCameraFirmwarePhase(frame, *FindCameraCardNames(kCameraNames, frame.Main().m_nTargetModel), files).Run();
}
