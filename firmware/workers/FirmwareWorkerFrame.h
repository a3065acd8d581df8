#pragma once
// The frame every family worker thread runs in: the image read and checked,
// the settings archive on the update page, the job put into its device
// conversation, and the two ends, finished (the page's finish timer looks
// for the device) or failed (13 texts, then the done flag). The worker
// touches no window: its finish reaches the page as a posted message.
#include <windows.h>
#include "firmware/workers/FirmwareImage.h"
#include "framework/Strings.h"

class CDialogFirmwareUpdate;
class CUpdaterDlg;
class CFirmwareJob;

// The reason of a failure text, in one UI language.
using FailureReason = CString (*)(int uiLanguage);

// Which model code an image's header must carry.
enum class ImageModelRule {
    TargetModel,  // the device's model code; for 0x3233, 0x3232 with a version text from 1.2.3.1 on
    AnyModel,     // not compared: the image's digests guard it
    CompactUnit,  // with a well-formed name field: 0, 0x4210 or 0x4220
    TargetOrSibling,  // the device's model code, or a sibling's whose image the device takes
};

// The failure tags of a worker whose texts say which image check failed.
struct ImageCheckTags {
    const wchar_t* open;
    const wchar_t* tooShort;
    const wchar_t* noMemory;
    const wchar_t* shortRead;
    const wchar_t* otherModel;
    const wchar_t* beyondEnd;  // also tables beyond the end, or fewer sections than read
    const wchar_t* digest;
};

// The image names an accepted model, its tables and every section of the
// layout's table lie inside it with their digests, and it holds at least
// `sectionsRead` sections.
bool ImageAccepted(const FirmwareImage& image, FirmwareImageLayout layout, int sectionsRead, ImageModelRule rule,
                   int targetModel);

class CFirmwareWorkerFrame {
public:
    // The main window and the job are the ones the dispatcher handed over
    // just before it started the thread.
    explicit CFirmwareWorkerFrame(CDialogFirmwareUpdate* page);
    ~CFirmwareWorkerFrame();
    CFirmwareWorkerFrame(const CFirmwareWorkerFrame&) = delete;
    CFirmwareWorkerFrame& operator=(const CFirmwareWorkerFrame&) = delete;

    // Reads the whole image and checks its model and every section of the
    // layout's table, which must hold at least `sectionsRead` sections (the
    // ones the worker reads by position), and the image's model by `rule`;
    // state 4 once it is read. False after the job failed with "Firmware
    // corrupted".
    bool LoadFirmwareImage(FirmwareImageLayout layout, int sectionsRead = 0,
                           ImageModelRule rule = ImageModelRule::TargetModel);
    // As above with the device's model, each failed check with its own tag.
    bool LoadFirmwareImage(FirmwareImageLayout layout, int sectionsRead, const ImageCheckTags& tags);
    // Writes the settings archive on the update page (a failed one waits for
    // the user's OK in state 11), then puts the job into state 7; the page's
    // progress clock starts again unless `restartProgress` is false.
    void PrepareDeviceUpdate(bool restartProgress = true);
    // As PrepareDeviceUpdate, but the job stays in state 5 until the worker's
    // device exchanges begin with BeginTransfer.
    void PrepareDeviceUpdateWithoutTransfer();
    void BeginTransfer();
    // Opens the main window's first `count` handles on the target model's
    // interfaces where they are 0, up to 100 tries a second apart; false
    // after the job failed with "Cannot get status" as a warning.
    bool OpenMainDeviceHandles(int count);
    // Ends the job as failed: Format("%s. %s" + tag, failure title, reason,
    // number) in every UI language, then the done flag. With `alert` the
    // page shows it as a warning. The worker's own handle is closed and the
    // page asked for no more button holds.
    void FailFirmwareJob(FailureReason reason, const wchar_t* tag, bool alert, int number = 0);
    // Ends the job as failed with Format("%s. %s" + tag + ". %s.", failure
    // title, reason, "Try again") in every UI language, as a warning.
    void FailFirmwareJobTryAgain(FailureReason reason, const wchar_t* tag);
    // Ends the job as failed with Format(form, text) in every UI language,
    // without the failure title.
    void FailFirmwareJobWithout(FailureReason text, const wchar_t* form);
    // Ends a completed conversation: the worker's own handle closed, state 9
    // unless `restarting` is false, and the page told to arm its finish timer.
    void FinishFirmwareWorker(bool restarting = true);
    // Closes the device handles the worker opened itself.
    void CloseOwnHandle();

    CUpdaterDlg& Main() { return *m_pMain; }
    CFirmwareJob& Job() { return *m_pJob; }
    const FirmwareImage& Image() const { return m_image; }
    // The device handles the worker opens itself, 0 while none is open; both
    // are closed at either end.
    HANDLE* OwnHandle() { return &m_hOwnDevice; }
    HANDLE* SecondOwnHandle() { return &m_hSecondOwnDevice; }

private:
    void Prepare(bool restartProgress);
    bool LoadImage(FirmwareImageLayout layout, int sectionsRead, ImageModelRule rule, const ImageCheckTags* tags);
    void FailWithTexts(const CString& form, FailureReason reason, FailureReason third, int number);
    void WaitForBackupFailedAck();

    CDialogFirmwareUpdate* m_pPage;
    CUpdaterDlg* m_pMain;
    CFirmwareJob* m_pJob;
    FirmwareImage m_image;
    HANDLE m_hOwnDevice = nullptr;
    HANDLE m_hSecondOwnDevice = nullptr;
};

// Opens the main window's first `count` handles (1 or 2) on the target
// model's maker interfaces, in enumeration order, where a handle is 0; up to
// 100 tries a second apart. FALSE when they did not all open.
BOOL OpenMainDeviceHandles(CUpdaterDlg& main, int count);
