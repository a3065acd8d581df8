/*
 * Drives a camera's SD card through a firmware update with HID card-mode commands. The card is
 * switched to the PC and found as a new removable drive; if its version differs from the image's
 * camera part, that part is copied to it and the card is handed back to the camera to install.
 * Each hand-over is a poll of the card state followed by a command. Every failure goes through one
 * exit that deletes card files, returns the card when it had been taken and reports the failure.
 * The target model picks the file names and whether an extra off/on cycle runs.
 */
#include "firmware/CameraCardStage.h"
#include "app/UpdaterDlg.h"
#include "device/FirmwareVersion.h"
#include "firmware/CameraCard.h"
#include "firmware/FirmwareWorkerFrame.h"
#include "platform/Win32.h"
#include "text/CommonTexts.h"
#include "text/FirmwareMessages.h"

namespace {

// Index of the image section that is copied to the card; its version is also what the card's
// version file is compared with.
constexpr int kCameraPartIndex = 2;
// With the one-second pause between passes, the card search lasts about 70 seconds.
constexpr int kFindPasses = 70;
constexpr int kVerifyPasses = 200;
constexpr int kExtraCycleModel = 0x5580;

struct CameraFiles {
    int model;
    const wchar_t* versionFile;
    const wchar_t* partFile;
    const wchar_t* finalFile;
};

// Each model's version file on the card, the name the part is written under, and the name it ends
// up with.
constexpr CameraFiles kCameraFiles[] = {
    {0x5510, L"V7T.VER", L"__v7t_firmware__.bin", L"FWCARCAM.bin"},
    {0x5580, L"v7tpro.bin", L"__v7t_pro_firmware__.bin", L"SD_V7TPRO.bin"},
    {0x5570, L"MISC/version.conf", L"__v7t_evo_firmware__.bin", L"AmbaSysFW_V7TEVO.bin"},
    {0x5576, L"MISC/version.conf", L"__mrv_qt5d_firmware__.bin", L"AmbaSysFW_MRV-QT5D.bin"},
    {0x3060, L"MISC/version.conf", L"__y4_zul_firmware__.bin", L"AmbaSysFW_Y4Zul.bin"},
};

// Linear search; an unlisted model gives nullptr, which IsCardCameraModel reports as false.
const CameraFiles* FilesOf(int model) {
    for (const CameraFiles& files : kCameraFiles)
        if (files.model == model) return &files;
    return nullptr;
}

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

// Each attempt queries the state once. A failed query pauses failedPauseMs, and a state other than
// the wanted one pauses 1000 ms. With kUntilPresented, a query that fails on attempt 5, the sixth,
// ends the poll at once; 30 attempts without the wanted state give Exhausted.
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
    // m_handle points at the main dialog's HID handle field, so each command uses the handle it
    // holds at that moment; m_part is read from the image once, here.
    CCameraCardStage(CFirmwareWorkerFrame& frame, const CameraFiles& files)
        : m_frame(frame), m_handle(&frame.Main().m_hHidDevice), m_files(files),
          m_part(GetSectionDescriptor(frame.Image(), kCameraPartIndex)) {}

    bool Run() {
        // The removable drives noted before the card is switched over; every card search is given
        // this note.
        m_before = NoteRemovableDrives();
        if (!SendCardCommand(m_handle, HID_CMD_CARD_MODE_ON)) return Fail(L" [1][0]", GetCannotGetStatusText);
        // Set only after the first command succeeds, so a failure before it does not hand the card
        // back.
        m_cardModeOn = true;
        Wait(1000);
        if (!RunStep({kUntilPresented, 0, nullptr, nullptr, L" [4][1]"})) return false;
        Wait(10000);
        bool current = false;
        // A card that never appears is the only failure reported without the try-again variant.
        if (!FindCard(&current)) return Fail(L"", GetCheckSdCardText, false, false);
        Wait(1000);
        // A card that already holds the part's version is handed straight back, and the stage
        // succeeds without a copy.
        if (current) {
            if (!RunStep({kUntilPresented, HID_CMD_CARD_MODE_OFF, L" [3][2]", L" [3][2]", L" [4][2]"})) return false;
            Wait(10000);
            return true;
        }
        // Copy also returns true without copying when no card drive is found; the camera steps
        // then still run.
        if (!Copy()) return false;
        return ApplyOnCamera() && VerifyOnCard();
    }

private:
    // Step 3: the card, a stale part file deleted, its version read.
    bool FindCard(bool* current) {
        for (int pass = 0; pass < kFindPasses; ++pass) {
            if (pass > 0) Wait(1000);
            const wchar_t drive = FindCardDrive(m_files.versionFile, m_before);
            if (!drive) continue;
            RealCardFiles().DeleteIfPresent(CardPath(drive, m_files.partFile));
            CardVersion version;
            *current = ReadCardVersion(CardPath(drive, m_files.versionFile), &version) &&
                       CompareVersionNumbers(version.major, version.minor, m_part.nVersionMajor,
                                             m_part.nVersionMinor) == 0;
            return true;
        }
        return false;
    }

    // Step 6: one search; no card, or no part file created, goes on without a copy.
    bool Copy() {
        const wchar_t drive = FindCardDrive(m_files.versionFile, m_before);
        if (!drive) return true;
        const FirmwareImage& image = m_frame.Image();
        const CardCopySource source = {image.bytes.get() + m_part.dwOffset, m_part.dwLength, m_part.digest};
        const CardCopyResult result = CopyToCard(drive, m_files.partFile, m_files.finalFile, source);
        // Every result but NotCreated means something was written to this drive, so the failure
        // path knows where to delete or return files.
        if (result != CardCopyResult::NotCreated) m_copyDrive = drive;
        switch (result) {
        case CardCopyResult::Copied: m_confirmed = true; return true;
        case CardCopyResult::NotCreated: return true;
        case CardCopyResult::ShortWrite: return Fail(L" [2][0]", GetCannotGetStatusText);
        case CardCopyResult::RenameFailed: return Fail(L" [2][1]", GetCameraUpdateFailedText);
        case CardCopyResult::NotReadable: return Fail(L" [2][9]", GetCannotGetStatusText);
        case CardCopyResult::DigestDiffers: return Fail(L" [2][10]", GetCannotGetStatusText);
        case CardCopyResult::SizeDiffers: return Fail(L" [2][4]", GetCannotGetStatusText);
        }
        // Reached only by a result value outside the listed cases.
        return true;
    }

    // Steps 7 to 9: the card back to the camera, which installs the file, and
    // shown again (0x5580 takes one more cycle).
    bool ApplyOnCamera() {
        Wait(2000);
        // The card goes back to the camera with HID_CMD_CARD_MODE_OFF, then, once the camera holds
        // it, it is taken again with HID_CMD_CARD_MODE_ON; a failure in any of these steps also
        // deletes the final file from the copy drive.
        if (!RunStep({kUntilPresented, HID_CMD_CARD_MODE_OFF, L" [0][0]", L" [3][2]", L" [4][2]"}, true)) return false;
        Wait(2000);
        if (!RunStep({kUntilHeld, HID_CMD_CARD_MODE_ON, L" [3][3]", L" [1][1]", L" [4][3]"}, true)) return false;
        Wait(15000);
        // Only model 0x5580 runs the extra cycle; its two polls have no index-5 rule, and the
        // second waits 5000 ms in the wanted state before its command.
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
        bool verified = false;
        // A pass with no drive waits 1000 ms; a pass with a drive waits 2000 ms before reading,
        // and 1000 ms more if the read fails. The first readable version ends the loop: a match
        // goes on, a mismatch fails at once.
        for (int pass = 0; pass < kVerifyPasses && !verified; ++pass) {
            const wchar_t drive = FindCardDrive(m_files.versionFile, m_before);
            CardVersion version;
            if (drive) {
                Wait(2000);
                verified = ReadCardVersion(CardPath(drive, m_files.versionFile), &version) != FALSE;
            }
            if (!verified) {
                Wait(1000);
                continue;
            }
            if (CompareVersionNumbers(version.major, version.minor, m_part.nVersionMajor, m_part.nVersionMinor) != 0)
                return Fail(L" [2][2]", GetCameraUpdateFailedText);
        }
        if (!verified) return Fail(L" [2][3]", GetCameraUpdateFailedText);
        Wait(3000);
        if (!RunStep({kUntilPresented, HID_CMD_CARD_MODE_OFF, L" [3][4]", L" [3][2]", L" [4][4]"})) return false;
        Wait(1000);
        return RunStep({kUntilHeld, 0, nullptr, nullptr, L" [4][5]"});
    }

    // A command of 0 means poll only, so FailedAtIndex5 also passes such a step. After
    // FailedAtIndex5 the command is sent without the pre-command pause, and a failed send is
    // reported with the tag for the way the poll ended.
    bool RunStep(const PollStep& step, bool deletesFinal = false) {
        const Poll poll = PollCardState(m_handle, step.rule);
        if (poll == Poll::Exhausted) return Fail(step.exhaustedTag, GetCannotGetStatusText, deletesFinal);
        if (!step.command) return true;
        if (poll == Poll::Wanted) Wait(step.pauseBeforeCommandMs);
        if (SendCardCommand(m_handle, step.command)) return true;
        return Fail(poll == Poll::Wanted ? step.wantedTag : step.index5Tag, GetCannotGetStatusText, deletesFinal);
    }

    // The failure end: the Part's deletions, the card handed back when the
    // camera had shown it, then the texts. Always false.
    bool Fail(const wchar_t* tag, FailureReason reason, bool deletesFinal = false, bool tryAgain = true) {
        // The final file is deleted only on the drive the copy wrote to, and only for steps that
        // ask for it.
        if (deletesFinal && m_copyDrive) RealCardFiles().DeleteIfPresent(CardPath(m_copyDrive, m_files.finalFile));
        // The hand-back is also told whether the copy was confirmed.
        if (m_cardModeOn) HandCardBack(m_handle, m_copyDrive, m_files.partFile, m_files.finalFile, m_confirmed);
        // Only the missing-card case in Run passes tryAgain as false.
        if (tryAgain) m_frame.FailFirmwareJobTryAgain(reason, tag);
        else m_frame.FailFirmwareJob(reason, tag, true);
        return false;
    }

    CFirmwareWorkerFrame& m_frame;
    HANDLE* m_handle;
    const CameraFiles& m_files;
    const FirmwareSectionDescriptor m_part;
    DWORD m_before = 0;
    bool m_cardModeOn = false;
    wchar_t m_copyDrive = 0;   // the drive the copy wrote to
    bool m_confirmed = false;  // its final file has the part's digest and size
};

}  // namespace

bool IsCardCameraModel(int model) { return FilesOf(model) != nullptr; }

bool RunCameraCardStage(CFirmwareWorkerFrame& frame) {
    // The lookup result is dereferenced unchecked, so the target model must pass IsCardCameraModel
    // before this is called.
    return CCameraCardStage(frame, *FilesOf(frame.Main().m_nTargetModel)).Run();
}
