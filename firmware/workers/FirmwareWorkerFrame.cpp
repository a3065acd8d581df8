/*
 * Carries the steps every firmware worker shares, using the main dialog and job taken from
 * globals. It reads and checks the image, prepares the job (settings backup, texts, progress) and
 * opens the main interface handles. It ends the job either by failing with per-language texts or
 * by posting the done message to the page. The frame also keeps two device handles of its own,
 * which every failure, every finish and its destructor close, so a worker may return early without
 * closing them.
 */
#include "firmware/workers/FirmwareWorkerFrame.h"
#include <algorithm>
#include <string>
#include <vector>
#include "app/UpdaterDlg.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/HidSectionDownload.h"
#include "link/HidDiscovery.h"
#include "platform/Win32.h"
#include "text/CommonTexts.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"

namespace {

// After a failed backup the worker waits 5 s, then checks the acknowledgement flag every second.
constexpr DWORD kBackupFailedFirstWaitMs = 5000;
constexpr DWORD kBackupFailedPollMs = 1000;

const platform::Win32Table& Sys() { return platform::Win32(); }

// The callback returns false once the wanted number of paths for productId has been collected. For
// example, with wanted 2 the second match yields false.
std::vector<std::wstring> MakerInterfacePaths(WORD productId, size_t wanted) {
    std::vector<std::wstring> paths;
    ForEachMakerHidInterface([&](const wchar_t* path, WORD candidate) {
        if (candidate == productId) paths.push_back(path);
        return paths.size() < wanted;
    });
    return paths;
}

// Fewer matching paths than count returns false before anything is opened. Only slots still null
// are filled, so a handle opened on an earlier try is kept. With count 1 only m_hHidDevice is
// touched, and the result also needs m_hHidDevice2 when count is 2.
bool TryOpenMissing(CUpdaterDlg& main, int count) {
    HANDLE* handles[] = {&main.m_hHidDevice, &main.m_hHidDevice2};
    std::vector<std::wstring> paths =
        MakerInterfacePaths(static_cast<WORD>(main.m_nTargetModel & 0xFFFF), static_cast<size_t>(count));
    if (paths.size() < static_cast<size_t>(count)) return false;
    for (int i = 0; i < count; ++i)
        if (!*handles[i]) *handles[i] = OpenHidPath(paths[i].c_str());
    return main.m_hHidDevice && (count < 2 || main.m_hHidDevice2);
}

// A name field is well-formed when every byte after its first NUL is 0; one
// with no NUL in its 24 bytes counts as well-formed too.
bool NameFieldWellFormed(const FirmwareImage& image) {
    // "AB" followed by 22 zero bytes passes, and "AB", NUL, "C" fails. 24 non-NUL bytes pass
    // because find returns end and all_of over the empty range is true.
    constexpr size_t kNameLength = 24;
    const BYTE* name = image.bytes.get();
    const BYTE* end = name + kNameLength;
    const BYTE* nul = std::find(name, end, 0);
    return std::all_of(nul, end, [](BYTE b) { return b == 0; });
}

// A device of the first model takes an image made for the second.
constexpr int kSiblingImages[][2] = {{0x5451, 0x5441}};

// Only a target listed first in a pair gains a sibling. 0x5441 as the target gets nothing from
// this table.
bool NamesSibling(const FirmwareImage& image, int target) {
    for (const auto& pair : kSiblingImages)
        if (pair[0] == target && ImageNamesModel(image, pair[1])) return true;
    return false;
}

// The 0x3233 camera takes the 0x3232's image from version 1.2.3.1 on, never
// one made for itself.
constexpr int kVersionTextTarget = 0x3233;
constexpr int kVersionTextImageModel = 0x3232;
constexpr long long kVersionTextLowest = 1020301;

// Every other target needs the image to name that target directly.
bool ImageNamesTargetModel(const FirmwareImage& image, int target) {
    if (target != kVersionTextTarget) return ImageNamesModel(image, target);
    return ImageNamesModel(image, kVersionTextImageModel) && GetImageVersionTextValue(image) >= kVersionTextLowest;
}

// CompactUnit ignores the target. It accepts an image whose name field is malformed, or whose
// header model code is 0, 0x4210 or 0x4220. A rule outside the enum yields false.
bool ImageModelAccepted(const FirmwareImage& image, ImageModelRule rule, int target) {
    switch (rule) {
    case ImageModelRule::TargetModel: return ImageNamesTargetModel(image, target);
    case ImageModelRule::TargetOrSibling: return ImageNamesModel(image, target) || NamesSibling(image, target);
    case ImageModelRule::AnyModel: return true;
    case ImageModelRule::CompactUnit: {
        const int model = ReadFirmwareImageHeader(image).nModelCode;
        return !NameFieldWellFormed(image) || model == 0 || model == 0x4210 || model == 0x4220;
    }
    }
    return false;
}

enum class ImageFault { None, OtherModel, BeyondEnd, Digest };

// Checks run in order: the length and the model (both reported as OtherModel), then the section
// faults, then the count. With sectionsRead 3 the section at index 2 must exist, or the result is
// BeyondEnd; a value of 0 or less skips the count check.
ImageFault FindImageFault(const FirmwareImage& image, FirmwareImageLayout layout, int sectionsRead,
                          ImageModelRule rule, int targetModel) {
    if (image.size < kFirmwareHeaderLength || !ImageModelAccepted(image, rule, targetModel))
        return ImageFault::OtherModel;
    switch (FindSectionFault(image, layout)) {
    case SectionFault::BeyondEnd: return ImageFault::BeyondEnd;
    case SectionFault::Digest: return ImageFault::Digest;
    case SectionFault::None: break;
    }
    return sectionsRead <= 0 || HasSection(image, layout, sectionsRead - 1) ? ImageFault::None : ImageFault::BeyondEnd;
}

// Without tags every failure gets an empty tag. Open, TooShort and NoMemory have their own tags,
// and any other failure takes shortRead.
const wchar_t* ReadFailureTag(const ImageCheckTags* tags, ImageReadFailure failure) {
    if (!tags) return L"";
    switch (failure) {
    case ImageReadFailure::Open: return tags->open;
    case ImageReadFailure::TooShort: return tags->tooShort;
    case ImageReadFailure::NoMemory: return tags->noMemory;
    default: return tags->shortRead;
    }
}

// Any fault other than OtherModel and BeyondEnd takes the digest tag.
const wchar_t* ImageFaultTag(const ImageCheckTags* tags, ImageFault fault) {
    if (!tags) return L"";
    switch (fault) {
    case ImageFault::OtherModel: return tags->otherModel;
    case ImageFault::BeyondEnd: return tags->beyondEnd;
    default: return tags->digest;
    }
}

}  // namespace

bool ImageAccepted(const FirmwareImage& image, FirmwareImageLayout layout, int sectionsRead, ImageModelRule rule,
                   int targetModel) {
    return FindImageFault(image, layout, sectionsRead, rule, targetModel) == ImageFault::None;
}

BOOL OpenMainDeviceHandles(CUpdaterDlg& main, int count) {
    // TryEverySecond repeats the attempt; handles opened on earlier tries stay open.
    return TryEverySecond([&] { return TryOpenMissing(main, count); });
}

// Only the page comes from the thread argument; the main dialog and job come from the globals.
CFirmwareWorkerFrame::CFirmwareWorkerFrame(CDialogFirmwareUpdate* page)
    : m_pPage(page), m_pMain(g_pFirmwareMainDlg), m_pJob(g_pFirmwareJob) {}

// The frame's own handles are closed even when a worker returns early.
CFirmwareWorkerFrame::~CFirmwareWorkerFrame() { CloseOwnHandle(); }

bool CFirmwareWorkerFrame::LoadFirmwareImage(FirmwareImageLayout layout, int sectionsRead, ImageModelRule rule) {
    return LoadImage(layout, sectionsRead, rule, nullptr);
}

// The tagged variant always checks with the TargetModel rule.
bool CFirmwareWorkerFrame::LoadFirmwareImage(FirmwareImageLayout layout, int sectionsRead,
                                             const ImageCheckTags& tags) {
    return LoadImage(layout, sectionsRead, ImageModelRule::TargetModel, &tags);
}

bool CFirmwareWorkerFrame::LoadImage(FirmwareImageLayout layout, int sectionsRead, ImageModelRule rule,
                                     const ImageCheckTags* tags) {
    if (const ImageReadFailure read = ReadFirmwareImageFileStep(m_pJob->m_strImagePath, &m_image);
        read != ImageReadFailure::None) {
        // A read failure reports the corrupted-image text with the read tag and no alert.
        FailFirmwareJob(GetFirmwareCorruptedText, ReadFailureTag(tags, read), false);
        return false;
    }
    // The state rises as soon as the file is read, so a model or section fault still leaves it at
    // FW_STATE_IMAGE_VALID.
    m_pJob->m_nState = FW_STATE_IMAGE_VALID;
    const ImageFault fault = FindImageFault(m_image, layout, sectionsRead, rule, m_pMain->m_nTargetModel);
    if (fault != ImageFault::None) {
        FailFirmwareJob(GetFirmwareCorruptedText, ImageFaultTag(tags, fault), false);
        return false;
    }
    return true;
}

// The state ends at FW_STATE_TRANSFER, while the variant without transfer leaves it at
// FW_STATE_IMAGE_ACCEPTED.
void CFirmwareWorkerFrame::PrepareDeviceUpdate(bool restartProgress) {
    Prepare(restartProgress);
    BeginTransfer();
}

void CFirmwareWorkerFrame::PrepareDeviceUpdateWithoutTransfer() { Prepare(true); }

void CFirmwareWorkerFrame::BeginTransfer() { m_pJob->m_nState = FW_STATE_TRANSFER; }

void CFirmwareWorkerFrame::Prepare(bool restartProgress) {
    CUpdaterDlg& main = *m_pMain;
    CFirmwareJob& job = *m_pJob;
    const int page = main.m_nPage, productId = main.m_nUsbProductId;
    job.m_nState = FW_STATE_IMAGE_ACCEPTED;
    // Only the update page makes the backup. Its texts announce the backup first, and a failed
    // archive waits for the user before the update goes on.
    if (page == PAGE_FIRMWARE_UPDATE) {
        job.SetTexts([&](int language) {
            return GetInProgressText(page, productId, language) + L" " + GetAboutToMakeBackupText(language);
        });
        if (!m_pPage->WriteSettingsArchive(&main)) WaitForBackupFailedAck();
    }
    // The texts then go back to the plain in-progress text for every language.
    job.SetTexts([&](int language) { return GetInProgressText(page, productId, language); });
    job.m_nWarning = FW_WARNING_NONE;
    m_pPage->m_nDfuProgressEvents = 0;
    m_pPage->m_bNoDfuProgressYet = TRUE;
    // Without restartProgress, the box and phase ticks carry on from an earlier phase.
    if (restartProgress) {
        job.m_nBoxTicks = 0;
        job.m_nPhaseTicks = 0;
    }
}

// The update goes on without the archive once the user has read why.
void CFirmwareWorkerFrame::WaitForBackupFailedAck() {
    // Sets the state and the flag the dialog reads. The loop returns only once
    // m_bWaitBackupFailedAck has been cleared from outside this thread.
    m_pJob->m_nState = FW_STATE_BACKUP_FAILED;
    m_pMain->m_bWaitBackupFailedAck = TRUE;
    Sys().Sleep(kBackupFailedFirstWaitMs);
    while (m_pMain->m_bWaitBackupFailedAck) Sys().Sleep(kBackupFailedPollMs);
}

bool CFirmwareWorkerFrame::OpenMainDeviceHandles(int count) {
    if (::OpenMainDeviceHandles(*m_pMain, count)) return true;
    // A failure to open the handles is reported untagged, with an alert.
    FailFirmwareJob(GetCannotGetStatusText, L"", true);
    return false;
}

void CFirmwareWorkerFrame::FailFirmwareJob(FailureReason reason, const wchar_t* tag, bool alert, int number) {
    if (alert) m_pJob->m_nWarning = FW_WARNING_FAILED;
    // The form "%s. %s" plus the tag takes the failed text and the reason. A tag such as
    // "[0][Jq][%d]" also takes number, so number 1 gives "[0][Jq][1]".
    FailWithTexts(CString(L"%s. %s") + tag, reason, nullptr, number);
}

void CFirmwareWorkerFrame::FailFirmwareJobTryAgain(FailureReason reason, const wchar_t* tag) {
    // Always alerts, and the try-again text fills the third %s.
    m_pJob->m_nWarning = FW_WARNING_FAILED;
    FailWithTexts(CString(L"%s. %s") + tag + L". %s.", reason, GetTryAgainText, 0);
}

// `third`, when given, fills the form's third placeholder; `number` otherwise.
void CFirmwareWorkerFrame::FailWithTexts(const CString& form, FailureReason reason, FailureReason third, int number) {
    // Own handles close before the texts change. m_bDone is set last, after the texts and the hold
    // button.
    CloseOwnHandle();
    const int page = m_pMain->m_nPage, productId = m_pMain->m_nUsbProductId;
    m_pJob->SetTexts([&](int language) {
        CString text;
        if (third)
            text.Format(form, GetFailedText(page, productId, language).GetString(), reason(language).GetString(),
                        third(language).GetString());
        else
            text.Format(form, GetFailedText(page, productId, language).GetString(), reason(language).GetString(),
                        number);
        return text;
    });
    m_pJob->m_bHoldButton = FALSE;
    m_pJob->m_bDone = TRUE;
}

void CFirmwareWorkerFrame::FailFirmwareJobWithout(FailureReason text, const wchar_t* form) {
    // The caller's form has one placeholder, filled with text. No failed-text prefix is added and
    // the warning is left untouched.
    CloseOwnHandle();
    m_pJob->SetTexts([&](int language) {
        CString filled;
        filled.Format(form, text(language).GetString());
        return filled;
    });
    m_pJob->m_bHoldButton = FALSE;
    m_pJob->m_bDone = TRUE;
}

void CFirmwareWorkerFrame::FinishFirmwareWorker(bool restarting) {
    // Unlike the failure paths, this does not set m_bDone; the page learns of the end from
    // WM_FIRMWARE_WORKER_DONE.
    CloseOwnHandle();
    if (restarting) m_pJob->m_nState = FW_STATE_RESTARTING;
    ::PostMessageW(m_pPage->m_hWnd, WM_FIRMWARE_WORKER_DONE, 0, 0);
}

void CFirmwareWorkerFrame::CloseOwnHandle() {
    // Each handle is nulled after closing, so later calls skip it.
    for (HANDLE* handle : {&m_hOwnDevice, &m_hSecondOwnDevice}) {
        if (!*handle) continue;
        Sys().CloseHandle(*handle);
        *handle = nullptr;
    }
}
