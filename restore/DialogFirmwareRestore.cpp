// The firmware restore page: its controls, the reset on entry, the tick that
// reads the settings archive, and the backup view over what it read.
#include "restore/DialogFirmwareRestore.h"
#include <cstdlib>
#include <memory>
#include "app/BoldFont.h"
#include "app/HttpDownload.h"
#include "app/ServerLocation.h"
#include "app/TextFileWriter.h"
#include "app/UpdaterDlg.h"
#include "device/ModelCatalogue.h"
#include "firmware/SettingsArchive.h"
#include "platform/Win32.h"
#include "restore/archived/ArchivedLabelRows.h"
#include "restore/archived/ArchivedSettingsList.h"
#include "restore/archived/BackupLayout.h"
#include "restore/RevisionList.h"
#include "restore/SettingsArchiveReader.h"
#include "text/CommonTexts.h"
#include "text/FirmwareMessages.h"
#include "text/FirmwareRestoreTexts.h"
#include "text/GlobalTextTables.h"
#include "text/LocalizedText.h"
#include "text/StatusTexts.h"
#include "text/TextCatalogue.h"

namespace {

constexpr COLORREF kTitleBlue = RGB(56, 117, 215);
constexpr UINT kRestoreCheckDelayMs = 500;
constexpr UINT kLanguageRecheckDelayMs = 10;
constexpr UINT kProgressPeriodMs = 1000;

// Every control of the page, in the order the bold font is set on them.
constexpr int kBoldControls[] = {IDC_FR_TITLE,  IDC_FR_VERSION_LABEL, IDC_FR_VERSION, IDC_FR_VOICE_LIST,
                                 IDC_FR_VOICE_LABEL, IDC_FR_DATE_LABEL, IDC_FR_DATE,   IDC_FR_LABEL1,
                                 IDC_FR_LABEL2, IDC_FR_LABEL3,        IDC_FR_LABEL4,  IDC_FR_LABEL5,
                                 IDC_FR_LABEL6, IDC_FR_VALUE1,        IDC_FR_VALUE2,  IDC_FR_VALUE3,
                                 IDC_FR_VALUE4, IDC_FR_VALUE5,        IDC_FR_VALUE6,  IDC_FR_BACKUP_LIST};

constexpr int kLabelIds[] = {IDC_FR_LABEL1, IDC_FR_LABEL2, IDC_FR_LABEL3, IDC_FR_LABEL4, IDC_FR_LABEL5, IDC_FR_LABEL6};
constexpr int kValueIds[] = {IDC_FR_VALUE1, IDC_FR_VALUE2, IDC_FR_VALUE3, IDC_FR_VALUE4, IDC_FR_VALUE5, IDC_FR_VALUE6};

// Widths of the list's label, ":" and value columns, in pixels.
constexpr int kListColumnWidths[] = {322, 11, 177};

// Maps a BOOL to a ShowWindow command, so any nonzero value shows the control.
int ShowCommand(BOOL show) { return show ? SW_SHOW : SW_HIDE; }

}  // namespace

// Routes control colours, the cursor, timers and the download thread's completion message to this
// page.
BEGIN_MESSAGE_MAP(CDialogFirmwareRestore, CPageDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_MESSAGE(WM_USER_DOWNLOAD_DONE, OnDownloadDone)
END_MESSAGE_MAP()

void CDialogFirmwareRestore::DoDataExchange(CDataExchange* dx) {
    CPageDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FR_TITLE, m_staticTitle);
    DDX_Control(dx, IDC_FR_VERSION_LABEL, m_staticVersionLabel);
    DDX_Control(dx, IDC_FR_VERSION, m_staticVersion);
    DDX_Control(dx, IDC_FR_VOICE_LIST, m_comboVoicePrompt);
    DDX_Control(dx, IDC_FR_DATE_LABEL, m_staticDateLabel);
    DDX_Control(dx, IDC_FR_DATE, m_staticDate);
    // Each kLabelRows loop in this page indexes these six-entry id arrays, so kLabelRows may not
    // exceed six.
    for (int row = 0; row < kLabelRows; ++row) DDX_Control(dx, kLabelIds[row], m_staticLabel[row]);
    for (int row = 0; row < kLabelRows; ++row) DDX_Control(dx, kValueIds[row], m_staticValue[row]);
    DDX_Control(dx, IDC_FR_VOICE_LABEL, m_staticVoicePrompt);
    DDX_Control(dx, IDC_FR_BACKUP_LIST, m_listBackup);
}

BOOL CDialogFirmwareRestore::OnInitDialog() {
    CPageDialog::OnInitDialog();
    // The font is created before the loop below so every control gets it. It is a member because
    // SetFont does not take ownership and the font must outlive the controls.
    CreateBoldFontOf(*this, m_fontBold);
    // An id missing from the dialog template gives a null window, which is skipped.
    for (int id : kBoldControls)
        if (CWnd* control = GetDlgItem(id)) control->SetFont(&m_fontBold);
    // Until an archive is read, RefreshBackupView only hides the backup info.
    m_bArchiveLoaded = FALSE;
    // Creates three columns: archived label, ":" and value. SetListColumnWidths then gives them
    // the widths from kListColumnWidths.
    for (int col = 0; col < 3; ++col) m_listBackup.InsertGridColumn(col, L"", LVCFMT_LEFT, -1, -1);
    // The archived labels end next to their values.
    m_listBackup.SetFirstColumnRightAligned(TRUE);
    SetListColumnWidths();
    return TRUE;
}

// The base brush is returned only when there is no main dialog. Otherwise every control is drawn
// with a transparent background on the main dialog's page brush.
HBRUSH CDialogFirmwareRestore::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    HBRUSH brush = CPageDialog::OnCtlColor(dc, control, kind);
    dc->SetBkMode(TRANSPARENT);
    if (control && control->GetDlgCtrlID() == IDC_FR_TITLE) dc->SetTextColor(kTitleBlue);
    CUpdaterDlg* main = GetMainDlg();
    if (!main) return brush;
    // The open page list keeps the keyboard.
    if (main->m_bPageListShown) main->m_listPages.SetFocus();
    return static_cast<HBRUSH>(main->m_brushPage);
}

BOOL CDialogFirmwareRestore::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    return GetMainDlg()->m_pageRecognition.OnSetCursor(wnd, hitTest, message);
}

// ---- Entry and the archive check ----

void CDialogFirmwareRestore::EnterPage(BOOL bSetGuide) {
    // Puts the page into a blank, busy state and leaves the archive read and server download to
    // the IDT_FW_RESTORE_CHECK timer. The busy page is therefore refreshed before that slower work
    // in LoadBackupInfo begins.
    CUpdaterDlg* main = GetMainDlg();
    // Cleared before RefreshBackupView below, so that call only hides the backup info.
    m_bArchiveLoaded = FALSE;
    m_bSetGuide = bSetGuide;
    main->m_nProgress = -1;
    ResetSettingsPages();
    m_job.Reset(4);
    m_job.m_bCanRestore = TRUE;
    m_comboVoicePrompt.ResetContent();
    main->m_bBusy = TRUE;
    main->RefreshPage();
    // Frozen until the check has shown what it found.
    SetRedraw(FALSE);
    RefreshBackupView();
    // The check runs once for each SetTimer, because LoadBackupInfo kills this timer first.
    SetTimer(IDT_FW_RESTORE_CHECK, platform::Win32().TimerPeriod(kRestoreCheckDelayMs), nullptr);
}

void CDialogFirmwareRestore::ResetSettingsPages() {
    ClearSettingsPages(&m_nSettingsPages, m_aSettingsPageKind, &m_nSettingsPageIndex);
    // Emptying the settings pages also closes the main dialog's page list.
    GetMainDlg()->m_bPageListShown = FALSE;
}

void CDialogFirmwareRestore::OnTimer(UINT_PTR id) {
    // Every timer, including the check, also goes to the base handler.
    if (id == IDT_FW_RESTORE_CHECK) LoadBackupInfo();
    CPageDialog::OnTimer(id);
}

void CDialogFirmwareRestore::LoadBackupInfo() {
    KillTimer(IDT_FW_RESTORE_CHECK);
    CUpdaterDlg* main = GetMainDlg();
    // The warning that a restored device did not take its archived settings
    // stays, as a warning, until the user acts: what the check finds does
    // not replace it.
    m_bGuideKept = GuideWarnsSettingsNotRestored();
    // The job starts idle. The archive result sets m_bCanRestore, and ReadRevisions then replaces
    // it with whether the server has a match.
    m_job.m_nState = FW_STATE_IDLE;
    m_job.m_bCanRestore = ReadSettingsArchive();
    // Without a usable archive the server is never asked for its revision list.
    if (!m_job.m_bCanRestore) ShowNoBackupGuide();
    else ReadRevisions();
    // The settings pages come from the archived record as ReadSettingsArchive left it. This
    // happens whether or not the read succeeded.
    GetSettingsPages(m_archivedRecord.m_nModelCode, m_archivedRecord.m_nVersionMajor, m_archivedRecord.m_nVersionMinor,
                     &m_nSettingsPages, m_aSettingsPageKind, &m_nSettingsPageIndex, main->m_nHidCapA);
    // The flag is TRUE when the kept warning stands or nothing can be restored; OnDownloadDone
    // passes TRUE as well after a failed download.
    main->ShowGuideText(main->GetGuideText(), m_bGuideKept || !m_job.m_bCanRestore);
    main->m_bBusy = FALSE;
    main->RefreshPage();
    RefreshBackupView();
    // Whatever the view did, the page draws again from here.
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool CDialogFirmwareRestore::GuideWarnsSettingsNotRestored() const {
    const CUpdaterDlg* main = GetMainDlg();
    // True only when the guide is not in its normal state and its text equals the
    // settings-not-restored text in the current UI language.
    return !main->m_bGuideNormal && main->GetGuideText() == GetSettingsNotRestoredText(main->m_nLanguage);
}

void CDialogFirmwareRestore::ShowNoBackupGuide() { SetFailedGuide(GetNoBackupFirmwareText); }

// Fills the guide for every UI language, so a later language switch shows the same message. Does
// nothing while m_bGuideKept holds.
void CDialogFirmwareRestore::SetGuideTexts(CString (*text)(int language)) {
    if (m_bGuideKept) return;
    CUpdaterDlg* main = GetMainDlg();
    for (int language = 0; language < UI_LANG_COUNT; ++language) main->SetGuideText(text(language), language);
}

// Each language gets "<failed text>. <reason>". For example, a failed text "A" and a reason "B"
// give "A. B".
void CDialogFirmwareRestore::SetFailedGuide(CString (*reason)(int language)) {
    if (m_bGuideKept) return;
    CUpdaterDlg* main = GetMainDlg();
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        CString text;
        text.Format(L"%s. %s", GetFailedText(main->m_nPage, main->m_nUsbProductId, language).GetString(),
                    reason(language).GetString());
        main->SetGuideText(text, language);
    }
}

// Unlike SetFailedGuide, this ignores m_bGuideKept, so a failed download always replaces the
// guide.
void CDialogFirmwareRestore::SetDownloadFailedGuide(CString (*reason)(int language)) {
    CUpdaterDlg* main = GetMainDlg();
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        CString text;
        text.Format(L"%s. %s", GetFailedDownloadLatestText(language).GetString(), reason(language).GetString());
        main->SetGuideText(text, language);
    }
}

// ---- The server's list of older images ----

void CDialogFirmwareRestore::ReadRevisions() {
    CUpdaterDlg* main = GetMainDlg();
    // Cleared first, so each early return below leaves the page unable to restore.
    m_job.m_bCanRestore = FALSE;
    CString url;
    GetServerBaseUrl(url);
    void* buffer = nullptr;
    const int received = HttpDownload(url + L"Revisions", &buffer, CString(), nullptr, kRevisionListDownload);
    // A zero-byte reply counts as a failure, just like a negative result.
    if (received <= 0) {
        // The buffer is released with std::free on both paths; when it is still null, free does
        // nothing.
        std::free(buffer);
        SetFailedGuide(GetCannotConnectServerText);
        return;
    }
    // The text is built from the bytes before the buffer is freed.
    const CString text = AnsiBytesToText(static_cast<const char*>(buffer), received);
    std::free(buffer);
    RevisionQuery query;
    query.modelName = GetModelName(main->m_nTargetModel, TRUE);
    // Model 0x3020 is the one model matched on four-part versions, just as ArchivedVersionLabel
    // and ArchivedVersionValue print four parts for it.
    query.fourPartVersion = main->m_nTargetModel == 0x3020;
    query.storedLanguage = main->m_strFirmwareLanguage;
    // Fills m_job's entry arrays and count, and returns whether an entry was found and which one
    // to select.
    const RevisionMatch match = ReadRevisionList(text, query, m_archivedRecord, m_job);
    m_job.m_bCanRestore = match.found;
    if (!match.found) {
        SetFailedGuide(GetNoBackupOnServerText);
        return;
    }
    OfferRevisionVariants(match.selected);
}

void CDialogFirmwareRestore::OfferRevisionVariants(int selected) {
    CUpdaterDlg* main = GetMainDlg();
    // Items are added in m_job's entry order, so a combo index equals an entry index; StartRestore
    // relies on this.
    m_comboVoicePrompt.ResetContent();
    for (int i = 0; i < m_job.m_nEntryCount; ++i)
        m_comboVoicePrompt.AddString(LocalizeLanguageName(m_job.m_pEntryLanguages[i], main->m_nLanguage));
    // With no entries nothing is selected, and the guide simply asks the user to press restore.
    if (m_job.m_nEntryCount == 0) {
        if (m_bSetGuide) SetGuideTexts(GetPressRestoreButtonText);
        return;
    }
    m_comboVoicePrompt.SetCurSel(selected);
    // May replace the server's selection with the entry for the UI language.
    if (main->m_bApplyToVoicePrompt) ApplyUiLanguageToVoicePrompt();
    if (m_bSetGuide) SetGuideTexts(GetPressRestoreAfterVoicePromptText);
}

void CDialogFirmwareRestore::ApplyUiLanguageToVoicePrompt() {
    // Looks up the English name of the UI language. With no match, the current selection and
    // server file stay.
    const int entry = m_job.FindEntry(GetEnglishLanguageName(GetMainDlg()->m_nLanguage));
    if (entry < 0) return;
    m_comboVoicePrompt.SetCurSel(entry);
    m_job.m_strServerFile = m_job.m_pEntryFiles[entry];
}

void CDialogFirmwareRestore::ApplyLanguage() {
    // With an empty list or the option off, only the texts are refreshed. Otherwise the job and
    // list are cleared and the whole check, download included, runs again on the timer.
    if (m_comboVoicePrompt.GetCount() < 1 || !GetMainDlg()->m_bApplyToVoicePrompt) {
        RefreshBackupView();
        return;
    }
    m_job.Reset(4);
    m_job.m_bCanRestore = TRUE;
    m_comboVoicePrompt.ResetContent();
    // Unlike EnterPage, this neither marks the main dialog busy nor freezes redraw.
    SetTimer(IDT_FW_RESTORE_CHECK, platform::Win32().TimerPeriod(kLanguageRecheckDelayMs), nullptr);
}

// ---- The restore ----

void CDialogFirmwareRestore::StartRestore() {
    CUpdaterDlg* main = GetMainDlg();
    m_job.m_nState = FW_STATE_START_REQUESTED;
    main->m_bBusy = TRUE;
    main->RefreshPage();
    RefreshBackupView();
    const int selected = m_comboVoicePrompt.GetCurSel();
    // Any other index keeps the preselected file and language.
    if (m_comboVoicePrompt.GetCount() > 0 && selected >= 0 && selected < m_job.m_nEntryCount) {
        main->m_strFirmwareLanguage = m_job.m_pEntryLanguages[selected];
        m_job.m_strServerFile = m_job.m_pEntryFiles[selected];
    }
    // A job that cannot run ends at its start, with nothing downloaded over
    // the copy the IMG folder holds.
    if (!main->m_pageFirmwareUpdate.CanJobRun()) return StartJob(CString());
    // The in-progress texts are joined with a space only, whereas the failure texts use ". ".
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        CString text;
        text.Format(L"%s %s", GetInProgressText(main->m_nPage, main->m_nUsbProductId, language).GetString(),
                    GetAboutToDownloadBackupText(language).GetString());
        main->SetGuideText(text, language);
    }
    main->ShowGuideText(main->GetGuideText(), FALSE);

    // The heap object goes to the thread and then, through the posted message, to OnDownloadDone,
    // which deletes it. If the thread cannot start, it goes straight to OnDownloadDone.
    auto* download = new RestoreDownload;
    download->page = m_hWnd;
    GetServerBaseUrl(download->url);
    download->url += m_job.m_strServerFile;
    // Without the program's folder there is no IMG folder to store into.
    const CString folder = GetProgramFolder();
    // For example, a folder "C:\App\" and a model name "M" give "C:\App\IMG\M.img"; the folder
    // text must already end in a separator. An empty path makes the thread report
    // DOWNLOAD_FILE_ERROR without downloading.
    if (!folder.IsEmpty())
        download->localPath.Format(L"%sIMG\\%s.%s", folder.GetString(),
                                   GetModelName(main->m_nTargetModel, TRUE).GetString(), L"img");
    HANDLE thread = ::CreateThread(nullptr, 0, RestoreDownloadThread, download, 0, nullptr);
    if (!thread) {
        OnDownloadDone(DOWNLOAD_FAILED, reinterpret_cast<LPARAM>(download));
        return;
    }
    ::CloseHandle(thread);
    // OnDownloadDone runs from the message loop and so always after this line. A completion can
    // therefore never be overwritten by this state.
    m_job.m_nState = FW_STATE_DOWNLOADING;
}

DWORD WINAPI RestoreDownloadThread(LPVOID parameter) {
    auto* download = static_cast<RestoreDownload*>(parameter);
    // Results: more than zero bytes is DOWNLOAD_DONE; a file that could not be created, or an
    // empty path, is DOWNLOAD_FILE_ERROR; anything else is DOWNLOAD_FAILED.
    int code = DOWNLOAD_FILE_ERROR;
    if (!download->localPath.IsEmpty()) {
        const int received = HttpDownload(download->url, nullptr, download->localPath, nullptr, kRestoreImageDownload);
        if (received > 0) code = DOWNLOAD_DONE;
        else if (received != HTTP_DOWNLOAD_FILE_NOT_CREATED) code = DOWNLOAD_FAILED;
        // An empty body is no image.
        if (received == 0) ::DeleteFileW(download->localPath);
    }
    // If the post fails, the page never receives the object, so the thread frees it itself.
    if (!::PostMessageW(download->page, WM_USER_DOWNLOAD_DONE, code, reinterpret_cast<LPARAM>(download)))
        delete download;
    return 0;
}

LRESULT CDialogFirmwareRestore::OnDownloadDone(WPARAM code, LPARAM parameter) {
    // Taking ownership here means the object is deleted on every return path.
    std::unique_ptr<RestoreDownload> download(reinterpret_cast<RestoreDownload*>(parameter));
    CUpdaterDlg* main = GetMainDlg();
    if (code == DOWNLOAD_DONE && download) {
        StartJob(download->localPath);
        return 0;
    }
    // A file error reports that the file cannot be opened; any other failure reports that the
    // server cannot be reached.
    SetDownloadFailedGuide(code == DOWNLOAD_FILE_ERROR ? GetCannotOpenFileText : GetCannotConnectServerText);
    m_job.m_nState = FW_STATE_DOWNLOADING;
    main->ShowGuideText(main->GetGuideText(), TRUE);
    main->m_bBusy = FALSE;
    main->RefreshPage();
    return 0;
}

// The image path is stored in m_job before the firmware update page starts the job. That page then
// polls progress every kProgressPeriodMs.
void CDialogFirmwareRestore::StartJob(const CString& imagePath) {
    m_job.m_strImagePath = imagePath;
    CDialogFirmwareUpdate& jobs = GetMainDlg()->m_pageFirmwareUpdate;
    jobs.StartFirmwareJob();
    jobs.SetTimer(IDT_FW_PROGRESS, platform::Win32().TimerPeriod(kProgressPeriodMs), nullptr);
}

int CDialogFirmwareRestore::ReadSettingsArchive() {
    const CString folder = GetProgramFolder();
    // Without a program folder the page stays unloaded, and RefreshBackupView keeps hiding
    // everything.
    if (folder.IsEmpty()) return 0;
    // From here on the page counts as loaded, even on the failures below. Those failures leave a
    // default record and show it.
    m_bArchiveLoaded = TRUE;
    m_archivedRecord = CDeviceRecord();
    // NoBackup is set before each early return below, so a failed read never keeps the previous
    // model's contents.
    m_archiveContents = ArchiveContents::NoBackup;
    CUpdaterDlg* main = GetMainDlg();
    // Every unnamed model would share one file name.
    if (GetModelName(main->m_nTargetModel, TRUE).IsEmpty()) return 0;
    m_archiveContents = LoadSettingsArchive(GetSettingsArchivePath(folder, main->m_nTargetModel), m_archivedRecord);
    if (m_archiveContents == ArchiveContents::NoBackup) return 0;
    // An archive from an incompatible model is never offered for restore.
    if (!main->IsCompatibleModel(m_archivedRecord.m_nModelCode)) return 0;
    return CanRestoreArchivedFirmware(m_archivedRecord) ? 1 : 0;
}

// ---- Show and hide ----

void CDialogFirmwareRestore::ShowHeaderRows(BOOL show) {
    // Covers the two header pairs: version and archive date.
    for (CStatic* row : {&m_staticVersionLabel, &m_staticVersion, &m_staticDateLabel, &m_staticDate})
        row->ShowWindow(ShowCommand(show));
}

void CDialogFirmwareRestore::HideBackupInfo() {
    ShowHeaderRows(FALSE);
    ShowLabelRows(FALSE);
    m_listBackup.ShowWindow(SW_HIDE);
}

void CDialogFirmwareRestore::ShowLabelRows(BOOL show) {
    for (int row = 0; row < kLabelRows; ++row) {
        m_staticLabel[row].ShowWindow(ShowCommand(show));
        m_staticValue[row].ShowWindow(ShowCommand(show));
    }
}

// The list appears only when the job can restore.
void CDialogFirmwareRestore::ShowBackupList() { m_listBackup.ShowWindow(ShowCommand(m_job.m_bCanRestore)); }

void CDialogFirmwareRestore::SetListColumnWidths() {
    for (int col = 0; col < 3; ++col) m_listBackup.SetColumnWidth(col, kListColumnWidths[col]);
}

void CDialogFirmwareRestore::GetBackupInfoTitle(CString& out) const {
    out = GetBackupInfoTitleText(GetMainDlg()->m_nLanguage);
}

// Fills the first three label rows. For example, n = 2 writes "<speed dial> 2:" into row index 1,
// with the stored number or the empty-text word.
void CDialogFirmwareRestore::ShowSpeedDialRows() {
    const int language = ClampUiLanguage(GetMainDlg()->m_nLanguage);
    for (int n = 1; n <= 3; ++n) {
        CString label;
        label.Format(L"%s %d:", g_strSpeedDial[language], n);
        m_staticLabel[n - 1].SetWindowText(label);
        const CString& number = m_archivedRecord.m_strSpeedDial[n - 1];
        m_staticValue[n - 1].SetWindowText(number.IsEmpty() ? CString(g_strEmpty[language]) : number);
    }
}

// ---- The backup view ----

int CDialogFirmwareRestore::ViewKind() const {
    // An index outside the page list, or past the third page, gives view kind 0.
    if (m_nSettingsPageIndex < 0 || m_nSettingsPageIndex >= m_nSettingsPages || m_nSettingsPageIndex >= 3) return 0;
    return m_aSettingsPageKind[m_nSettingsPageIndex];
}

void CDialogFirmwareRestore::RefreshBackupView() {
    if (!m_bArchiveLoaded) {
        HideBackupInfo();
        return;
    }
    CUpdaterDlg* main = GetMainDlg();
    // One repaint at the end instead of one per control shown or hidden.
    SetRedraw(FALSE);
    // The texts are written before the rows and list are shown and before ApplyBackupLayout hides
    // some of them.
    ShowBackupInfoLabels();
    m_comboVoicePrompt.EnableWindow(!main->m_bBusy && !main->m_bPageListShown);
    ShowHeaderRows(TRUE);
    ShowLabelRows(TRUE);
    FillBackupSettingsList();
    // Hidden here. Only ApplyBackupLayout shows the list again, and only when the layout asks for
    // it and the job can restore.
    m_listBackup.ShowWindow(SW_HIDE);
    RefreshVoicePromptList();
    if (!m_job.m_bCanRestore) {
        m_comboVoicePrompt.ShowWindow(SW_HIDE);
        m_staticVoicePrompt.ShowWindow(SW_HIDE);
        HideBackupInfo();
    }
    // This runs even after HideBackupInfo. It only hides label rows, and ShowBackupList keeps the
    // list hidden while m_bCanRestore is false, so nothing reappears.
    ApplyBackupLayout();
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// A single language is no choice: the list shows from two entries on.
void CDialogFirmwareRestore::RefreshVoicePromptList() {
    const int language = ClampUiLanguage(GetMainDlg()->m_nLanguage);
    if (m_comboVoicePrompt.GetCount() < 2) {
        m_comboVoicePrompt.ShowWindow(SW_HIDE);
        m_staticVoicePrompt.ShowWindow(SW_HIDE);
        return;
    }
    // The selection index survives the rebuild because the items are added again in the same entry
    // order, now in the current language.
    const int selected = m_comboVoicePrompt.GetCurSel();
    m_comboVoicePrompt.ResetContent();
    for (int i = 0; i < m_job.m_nEntryCount; ++i)
        m_comboVoicePrompt.AddString(LocalizeLanguageName(m_job.m_pEntryLanguages[i], language));
    m_comboVoicePrompt.SetCurSel(selected);
    m_comboVoicePrompt.ShowWindow(SW_SHOW);
    m_staticVoicePrompt.SetWindowText(g_strVoicePrompt[language]);
    m_staticVoicePrompt.ShowWindow(SW_SHOW);
}

// Only hides label rows, and shows the list where the model lists its settings.
void CDialogFirmwareRestore::ApplyBackupLayout() {
    // Bit n of layout.rows keeps row n. For example, rows 0b000111 leaves rows 0 to 2 visible and
    // hides rows 3 to 5.
    const BackupLayout layout = GetBackupLayout(GetMainDlg()->m_nTargetModel, ViewKind(), m_archivedRecord);
    if (layout.list) {
        ShowLabelRows(FALSE);
        ShowBackupList();
        return;
    }
    for (int row = 0; row < kLabelRows; ++row) {
        if (layout.rows & (1 << row)) continue;
        m_staticLabel[row].ShowWindow(SW_HIDE);
        m_staticValue[row].ShowWindow(SW_HIDE);
    }
}

// ---- Texts of the archived settings ----

void CDialogFirmwareRestore::ShowBackupInfoLabels() {
    const int language = ClampUiLanguage(GetMainDlg()->m_nLanguage);
    // The FM Radio rows left-align the first five labels; every call starts right-aligned.
    for (int row = 0; row < kLabelRows - 1; ++row) m_staticLabel[row].ModifyStyle(0, SS_RIGHT);
    CString title;
    GetBackupInfoTitle(title);
    m_staticTitle.SetWindowText(title);
    // The label is centered when the combo has entries, because it then carries the version
    // itself; otherwise it is right-aligned before the separate value.
    if (m_comboVoicePrompt.GetCount() > 0) m_staticVersionLabel.ModifyStyle(SS_RIGHT, SS_CENTER);
    else m_staticVersionLabel.ModifyStyle(SS_CENTER, SS_RIGHT);
    m_staticVersionLabel.SetWindowText(ArchivedVersionLabel());
    m_staticVersion.SetWindowText(ArchivedVersionValue());
    m_staticDateLabel.SetWindowText(FillPlaceholder(L"%s:", g_strDate[language]));
    m_staticDate.SetWindowText(ArchiveDateText());
    // The writer returns a bit mask of the rows it filled, using the same indexing as layout.rows.
    const int written = WriteArchivedLabelRows(*this, GetMainDlg()->m_nTargetModel, ViewKind(), language);
    BlankUnwrittenRows(written);
}

// A pair that the view shows but this page's rows left alone would still
// show an earlier model's or page's settings.
void CDialogFirmwareRestore::BlankUnwrittenRows(int written) {
    // For example, layout rows 0b0111 with written 0b0011 blanks only row 2.
    const BackupLayout layout = GetBackupLayout(GetMainDlg()->m_nTargetModel, ViewKind(), m_archivedRecord);
    if (layout.list) return;
    for (int row = 0; row < kLabelRows; ++row) {
        if (!(layout.rows & (1 << row)) || (written & (1 << row))) continue;
        m_staticLabel[row].SetWindowText(L"");
        m_staticValue[row].SetWindowText(L"");
    }
}

// Three forms: with no combo entries, "<Version>:" and the value shows beside it; for model
// 0x3020, four parts; otherwise, for example, major 2 and minor 5 give "<Version>: v2.5".
CString CDialogFirmwareRestore::ArchivedVersionLabel() const {
    const int language = GetMainDlg()->m_nLanguage;
    const CDeviceRecord& a = m_archivedRecord;
    CString label;
    if (m_comboVoicePrompt.GetCount() <= 0) label.Format(L"%s:", GetVersionText(language).GetString());
    else if (GetMainDlg()->m_nTargetModel == 0x3020)
        label.Format(L"%s: v%d.%d.%d.%d", GetVersionText(language).GetString(), a.m_nVersionType,
                     a.m_nVersionSecondary, a.m_nVersionMajor, a.m_nVersionMinor);
    else
        label.Format(L"%s: v%d.%d", GetVersionText(language).GetString(), a.m_nVersionMajor, a.m_nVersionMinor);
    return label;
}

CString CDialogFirmwareRestore::ArchivedVersionValue() const {
    const int model = GetMainDlg()->m_nTargetModel;
    const CDeviceRecord& a = m_archivedRecord;
    CString value;
    // Models 0x5345 and 0x5346 put the secondary number last. For example, major 1, minor 2 and
    // secondary 3 give "v1.2.3".
    if (model == 0x3020)
        value.Format(L"v%d.%d.%d.%d", a.m_nVersionType, a.m_nVersionSecondary, a.m_nVersionMajor, a.m_nVersionMinor);
    else if (model == 0x5345 || model == 0x5346)
        value.Format(L"v%d.%d.%d", a.m_nVersionMajor, a.m_nVersionMinor, a.m_nVersionSecondary);
    else
        value.Format(L"v%d.%d", a.m_nVersionMajor, a.m_nVersionMinor);
    return value;
}

// An archive without a readable date shows none.
CString CDialogFirmwareRestore::ArchiveDateText() const {
    // A zero archive time means the archive has no date.
    if (m_archivedRecord.m_timeArchived.GetTime() == 0) return CString();
    CString date = m_archivedRecord.m_timeArchived.Format(GetDateTimeFormat(GetMainDlg()->m_nLanguage));
    // Trim removes any leading or trailing spaces the localized format leaves.
    return date.Trim();
}

void CDialogFirmwareRestore::FillBackupSettingsList() {
    // Old rows are cleared so that a refresh does not add to them.
    if (m_listBackup.GetItemCount() != 0) m_listBackup.DeleteAllRows();
    CUpdaterDlg* main = GetMainDlg();
    // The view kind comes from ArchivedViewKind rather than ViewKind.
    const int viewKind = ArchivedViewKind(m_nSettingsPages, m_aSettingsPageKind, m_nSettingsPageIndex);
    const ArchivedListPlan plan = ResolveArchivedList(main->m_nTargetModel, viewKind, main->m_nHidCapA, m_archivedRecord);
    // Each set is inserted at the top, so the last set ends up first in the list.
    for (const ArchivedRowSet& rows : plan.rowSets) WriteArchivedRowSet(rows, main->m_nLanguage);
    if (plan.hide) m_listBackup.ShowWindow(SW_HIDE);
    // The speed-dial texts overwrite whatever label rows 0 to 2 held.
    if (plan.speedDial) ShowSpeedDialRows();
}

// Rows are inserted from the top, so a later row set lands above the rows
// already in the list.
void CDialogFirmwareRestore::WriteArchivedRowSet(const std::vector<ArchivedRowKind>& rows, int language) {
    // Two passes: the first inserts count blank rows with ":" in the middle column, and the second
    // fills the label and value of those same indices 0 to count-1.
    const int count = static_cast<int>(rows.size());
    for (int row = 0; row < count; ++row) {
        m_listBackup.InsertRow(row, L"");
        m_listBackup.SetItem(row, 1, LVIF_TEXT, L":");
    }
    for (int row = 0; row < count; ++row) {
        const ArchivedRowText text =
            ApplyRowKind(rows[row], m_archivedRecord, m_archiveContents, language);
        m_listBackup.SetItem(row, 0, LVIF_TEXT, text.label);
        m_listBackup.SetItem(row, 2, LVIF_TEXT, text.value);
    }
}
