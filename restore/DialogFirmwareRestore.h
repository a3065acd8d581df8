#pragma once
// The FIRMWARE RESTORE page: the settings archive of the target model, read
// back and shown, for putting back the firmware that the device ran before
// its last update.
#include <vector>
#include "app/PageDialog.h"
#include "device/DeviceRecord.h"
#include "firmware/FirmwareJob.h"
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "grid/ConfigListCtrl.h"
#include "res/resource.h"
#include "restore/archived/ArchivedRowKinds.h"
#include "restore/SettingsArchiveReader.h"

// The restore download's result, posted by its thread to the page.
constexpr UINT WM_USER_DOWNLOAD_DONE = WM_USER + 1000;
enum RestoreDownloadResult { DOWNLOAD_DONE = 0, DOWNLOAD_FILE_ERROR = 1, DOWNLOAD_FAILED = 2 };

// What the download thread works on, built on the user-interface thread and
// posted back with the result; the thread touches nothing else.
struct RestoreDownload {
    HWND page = nullptr;
    CString url;
    CString localPath;  // empty when the program's folder is unknown
};

DWORD WINAPI RestoreDownloadThread(LPVOID download);

class CDialogFirmwareRestore : public CPageDialog {
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_FIRMWARE_RESTORE };
    static constexpr int kLabelRows = 6;

    explicit CDialogFirmwareRestore(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}

    // The reset on each entry: frozen, busy, nothing shown, timer 202 armed.
    void EnterPage(BOOL bSetGuide);
    void ResetSettingsPages();
    void HideBackupInfo();
    void ShowLabelRows(BOOL show);
    void ShowBackupList();
    void SetListColumnWidths();
    void GetBackupInfoTitle(CString& out) const;
    void ShowSpeedDialRows();

    // The archive of the target model into m_archivedRecord; 1 when it can
    // serve a restore.
    int ReadSettingsArchive();

    // RESTORE: the chosen image downloaded on a thread of its own.
    void StartRestore();
    LRESULT OnDownloadDone(WPARAM code, LPARAM download);
    // A new UI language: the list is fetched again when the voice prompts
    // follow the UI language, else only the texts change.
    void ApplyLanguage();

    // Which parts of the backup information are visible, from the page's state.
    void RefreshBackupView();
    // The texts of the title, the header rows and the label rows.
    void ShowBackupInfoLabels();
    // The archived settings as label / ":" / value rows of the list.
    void FillBackupSettingsList();
    void WriteArchivedRowSet(const std::vector<ArchivedRowKind>& rows, int language);

    // The settings pages of the archived device and the one shown.
    int m_nSettingsPages = 0;
    int m_aSettingsPageKind[3] = {0, 0, 0};
    int m_nSettingsPageIndex = 0;
    BOOL m_bArchiveLoaded = FALSE;
    BOOL m_bSetGuide = FALSE;
    // The job of a restore, run by the firmware update page; it holds the
    // can-restore flag.
    CFirmwareJob m_job;
    CDeviceRecord m_archivedRecord;
    // Which of the writer's keys the archive held; rows of extra keys an
    // older archive lacks show no value.
    ArchiveContents m_archiveContents = ArchiveContents::NoBackup;

    CStatic m_staticTitle;
    CStatic m_staticVersionLabel;
    CStatic m_staticVersion;
    CComboBox m_comboVoicePrompt;
    CStatic m_staticVoicePrompt;
    CStatic m_staticDateLabel;
    CStatic m_staticDate;
    CStatic m_staticLabel[kLabelRows];
    CStatic m_staticValue[kLabelRows];
    CConfigListCtrl m_listBackup;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnTimer(UINT_PTR id);

private:
    // The single tick of timer 202: the archive read and the view shown.
    void LoadBackupInfo();
    // The guide line shows the warning that the archived settings were not restored.
    bool GuideWarnsSettingsNotRestored() const;
    void ShowNoBackupGuide();
    // Steps of the tick after the archive: the server's list of older images.
    void ReadRevisions();
    void OfferRevisionVariants(int selected);
    void ApplyUiLanguageToVoicePrompt();
    void SetGuideTexts(CString (*text)(int language));
    void SetFailedGuide(CString (*reason)(int language));
    void SetDownloadFailedGuide(CString (*reason)(int language));
    // The job on `imagePath` (none for a job that cannot run), its progress
    // shown by the update page's timer.
    void StartJob(const CString& imagePath);
    // The kind of the archived settings page shown, 0 when there is none.
    int ViewKind() const;
    void ShowHeaderRows(BOOL show);
    void RefreshVoicePromptList();
    void ApplyBackupLayout();
    // Empties the shown pairs that the label rows did not write (bits as BackupLayout's rows).
    void BlankUnwrittenRows(int written);
    CString ArchivedVersionValue() const;
    CString ArchivedVersionLabel() const;
    CString ArchiveDateText() const;

    CFont m_fontBold;
    // The tick leaves the guide line as it found it.
    bool m_bGuideKept = false;
};
