/*
 * Per-job card state shared by the camera stages: the drive mask taken before card mode, whether
 * card mode went on, which drive a copy wrote to, and whether its digest matched. ShowCard must
 * come first, so that FindCard, Copy and CheckInstalled can tell a newly appeared card drive from
 * other removable drives. Those steps compare against that mask and read the camera section's
 * version and bytes. Every failure path goes through Fail or FailNoCard, which use the same state
 * to clean the card and hand it back before the job is failed.
 */
#include "firmware/card/CameraCardRun.h"
#include "app/UpdaterDlg.h"
#include "device/FirmwareVersion.h"
#include "platform/Win32.h"
#include "text/CommonTexts.h"
#include "text/FirmwareMessages.h"

namespace {

// The pause between search passes, and at the end of each CheckInstalled pass.
constexpr DWORD kPassPauseMs = 1000;
// Given after a card drive appears, before its version file is read.
constexpr DWORD kBeforeVersionFileMs = 2000;

void Wait(DWORD milliseconds) { platform::Win32().Sleep(milliseconds); }

}  // namespace

const CameraCardNames* FindCameraCardNames(std::span<const CameraCardNames> table, int model) {
    for (const CameraCardNames& names : table)
        if (names.model == model) return &names;
    return nullptr;
}

CCameraCardRun::CCameraCardRun(CFirmwareWorkerFrame& frame, const CameraCardNames& names, int cameraSection,
                               CCardFiles& files)
    : m_frame(frame), m_handle(&frame.Main().m_hHidDevice), m_names(names), m_files(files),
      m_section(GetSectionDescriptor(frame.Image(), cameraSection)) {}

bool CCameraCardRun::ShowCard() {
    // Taken before the command, so a card drive that appears because of it counts as new against
    // this mask.
    m_before = NoteRemovableDrives();
    // Only a successful command marks the card as shown; when it failed, the failure end sends no
    // card-mode-off.
    m_cardShown = SendCardCommand(m_handle, HID_CMD_CARD_MODE_ON) != FALSE;
    return m_cardShown;
}

bool CCameraCardRun::ReadVersion(wchar_t drive, bool* current) const {
    CardVersion version;
    if (!ReadCardVersion(CardPath(drive, m_names.versionFile), &version)) return false;
    *current =
        CompareVersionNumbers(version.major, version.minor, m_section.nVersionMajor, m_section.nVersionMinor) == 0;
    return true;
}

bool CCameraCardRun::FindCard(int passes, bool* current) {
    for (int pass = 0; pass < passes; ++pass) {
        if (pass > 0) Wait(kPassPauseMs);
        const wchar_t drive = FindCardDrive(m_names.versionFile, m_before);
        // No drive yet: on to the next pass; e.g. 70 passes wait through at most 69 pauses of
        // 1,000 ms.
        if (!drive) continue;
        // A part file left on the card by an earlier run is removed; the result of the delete is
        // not looked at.
        m_files.DeleteIfPresent(CardPath(drive, m_names.partFile));
        *current = false;
        ReadVersion(drive, current);
        return true;
    }
    return false;
}

bool CCameraCardRun::Copy(const CardCopyTags& tags) {
    const wchar_t drive = FindCardDrive(m_names.versionFile, m_before);
    if (!drive) return true;
    const CardCopySource source = {m_frame.Image().bytes.get() + m_section.dwOffset, m_section.dwLength,
                                   m_section.digest};
    const CardCopyResult result = CopyToCard(drive, m_names.partFile, m_names.finalFile, source, m_files);
    // Every result except NotCreated may have left files on this drive, so the failure end needs
    // to know where to delete.
    if (result != CardCopyResult::NotCreated) m_copyDrive = drive;
    switch (result) {
    // A confirmed copy keeps HandCardBack from deleting the card's files on a later failure.
    case CardCopyResult::Copied: m_confirmed = true; return true;
    case CardCopyResult::NotCreated: return true;
    case CardCopyResult::ShortWrite: return Fail(tags.shortWrite, GetCannotGetStatusText);
    case CardCopyResult::RenameFailed: return Fail(tags.renameFailed, GetCameraUpdateFailedText);
    case CardCopyResult::NotReadable: return Fail(tags.notReadable, GetCannotGetStatusText);
    case CardCopyResult::DigestDiffers: return Fail(tags.digestDiffers, GetCannotGetStatusText);
    case CardCopyResult::SizeDiffers: return Fail(tags.sizeDiffers, GetCannotGetStatusText);
    }
    return true;
}

bool CCameraCardRun::CheckInstalled(int passes, const wchar_t* differsTag, const wchar_t* noVerdictTag) {
    for (int pass = 0; pass < passes; ++pass) {
        const wchar_t drive = FindCardDrive(m_names.versionFile, m_before);
        if (drive) {
            Wait(kBeforeVersionFileMs);
            bool current = false;
            // A readable file settles the check at once: the matching version gives true, and any
            // other version fails the job.
            if (ReadVersion(drive, &current)) return current || Fail(differsTag, GetCameraUpdateFailedText);
        }
        Wait(kPassPauseMs);
    }
    return Fail(noVerdictTag, GetCameraUpdateFailedText);
}

void CCameraCardRun::EndWithCardBack(bool deletesFinal) {
    // This deletion runs even after a confirmed copy, unlike HandCardBack's, which covers only
    // unconfirmed files.
    if (deletesFinal && m_copyDrive) m_files.DeleteIfPresent(CardPath(m_copyDrive, m_names.finalFile));
    if (m_cardShown) HandCardBack(m_handle, m_copyDrive, m_names.partFile, m_names.finalFile, m_confirmed, m_files);
}

bool CCameraCardRun::Fail(const wchar_t* tag, FailureReason reason, bool deletesFinal) {
    // The card is cleaned and handed back before the job is reported as failed.
    EndWithCardBack(deletesFinal);
    m_frame.FailFirmwareJobTryAgain(reason, tag);
    return false;
}

bool CCameraCardRun::FailNoCard() {
    EndWithCardBack(false);
    m_frame.FailFirmwareJob(GetCheckSdCardText, L"", true);
    return false;
}
