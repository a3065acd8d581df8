#pragma once
// A camera's firmware going onto its memory card inside a worker: the
// removable drives noted before card mode, the card found and its version
// compared with the camera section's, the copy, the check after the camera
// installed it, and the failure end that hands the card back. Each camera
// stage orders these steps, waits between them and names its own tags.
#include <windows.h>
#include <span>
#include "firmware/card/CameraCard.h"
#include "firmware/workers/FirmwareImage.h"
#include "firmware/workers/FirmwareWorkerFrame.h"

// A camera's file names on its card, from the card's root.
struct CameraCardNames {
    int model;
    const wchar_t* versionFile;
    const wchar_t* partFile;
    const wchar_t* finalFile;
};

// The model's row; nullptr when it has none.
const CameraCardNames* FindCameraCardNames(std::span<const CameraCardNames> table, int model);

// The tags of a failed copy, one per way it fails.
struct CardCopyTags {
    const wchar_t* shortWrite;
    const wchar_t* renameFailed;
    const wchar_t* notReadable;
    const wchar_t* digestDiffers;
    const wchar_t* sizeDiffers;
};

class CCameraCardRun {
public:
    // The camera firmware is the long-table section `cameraSection` of the
    // frame's image; the commands go to the main window's first HID device,
    // the card's files through `files`.
    CCameraCardRun(CFirmwareWorkerFrame& frame, const CameraCardNames& names, int cameraSection,
                   CCardFiles& files = RealCardFiles());

    HANDLE* Handle() const { return m_handle; }
    // Notes the removable drives, then asks the camera to show its card;
    // false when the request failed.
    bool ShowCard();
    // Up to `passes` searches 1,000 ms apart. On the card drive a part file
    // is deleted and the version file compared with the camera section's
    // (an unreadable one: different). False: no card.
    bool FindCard(int passes, bool* current);
    // One search, then the copy onto the card drive. No card drive, or no
    // part file created: nothing written, true. False after the job failed
    // with the copy's tag.
    bool Copy(const CardCopyTags& tags);
    // Up to `passes`: on a card drive, 2,000 ms and then its version file; a
    // pass without a readable version file ends with a 1,000 ms pause. The
    // file must name the camera section's version: another version fails at
    // once with `differsTag`, no readable file in `passes` with
    // `noVerdictTag`, both "Camera firmware update failed". False after the
    // job failed.
    bool CheckInstalled(int passes, const wchar_t* differsTag, const wchar_t* noVerdictTag);
    // The failure end: the final file deleted from the copy's card when
    // `deletesFinal`, the card handed back once it was shown, then the texts
    // "%s. %s" + tag + ". %s." with "Try again", as a warning. Always false.
    bool Fail(const wchar_t* tag, FailureReason reason, bool deletesFinal = false);
    // The failure end for a card that never appeared: "%s. %s" with "Check
    // your SD Card.", as a warning. Always false.
    bool FailNoCard();

private:
    void EndWithCardBack(bool deletesFinal);
    // Whether the drive's version file opened; `current` when it names the
    // camera section's version.
    bool ReadVersion(wchar_t drive, bool* current) const;

    CFirmwareWorkerFrame& m_frame;
    HANDLE* m_handle;
    const CameraCardNames& m_names;
    CCardFiles& m_files;
    const FirmwareSectionDescriptor m_section;
    DWORD m_before = 0;
    bool m_cardShown = false;
    wchar_t m_copyDrive = 0;   // the drive the copy wrote to
    bool m_confirmed = false;  // its final file has the section's digest and size
};
