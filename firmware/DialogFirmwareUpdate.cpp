// The firmware update page: its controls, the index check, the Browse and
// Download buttons, the start of an update and the image download.
#include "firmware/DialogFirmwareUpdate.h"
#include <cstdlib>
#include "app/BoldFont.h"
#include "app/FileDialogFolder.h"
#include "app/HttpDownload.h"
#include "app/ServerLocation.h"
#include "app/TextFileWriter.h"
#include "app/UpdaterDlg.h"
#include "device/ModelCatalogue.h"
#include "firmware/DialogNewUpdateFound.h"
#include "firmware/FirmwareIndex.h"
#include "framework/Files.h"
#include "firmware/FirmwareRoutes.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"
#include "text/FirmwareUpdateTexts.h"
#include "text/GlobalTextTables.h"
#include "text/StatusTexts.h"
#include "text/TextCatalogue.h"

using namespace FirmwareUpdatePageText;

namespace {

// Offered once per visit: a UI-language change that reads the index again
// offers nothing.
BOOL g_bOfferNewFirmware = TRUE;

// Controls switched to the bold page font in OnInitDialog; an id with no control is skipped.
constexpr int kPageControls[] = {IDC_FIRMWARE_TO_UPDATE,  IDC_FIRMWARE_FILE_PATH, IDC_FIRMWARE_BROWSE,
                                 IDC_FIRMWARE_LATEST_VERSION, IDC_FIRMWARE_DOWNLOAD, IDC_FIRMWARE_VOICE_LIST,
                                 IDC_FIRMWARE_VOICE_LABEL, IDC_FIRMWARE_INSTRUCTION};

// Text colour of the latest-version label while the job has no version.
constexpr COLORREF kOrange = RGB(255, 112, 0);

}  // namespace

// WM_USER_CALLBACK is the message that CDfuCallbackQueue::Queue posts to the window set in
// OnInitDialog; OnEngineEvent handles each one.
BEGIN_MESSAGE_MAP(CDialogFirmwareUpdate, CPageDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
    ON_BN_CLICKED(IDC_FIRMWARE_BROWSE, OnBnClickedBrowse)
    ON_BN_CLICKED(IDC_FIRMWARE_DOWNLOAD, OnBnClickedDownload)
    ON_WM_TIMER()
    ON_MESSAGE(WM_USER_CALLBACK, OnEngineEvent)
    ON_MESSAGE(WM_FIRMWARE_WORKER_DONE, OnWorkerFinished)
END_MESSAGE_MAP()

CDialogFirmwareUpdate::CDialogFirmwareUpdate(CWnd* parent) : CPageDialog(IDD, parent) {}

void CDialogFirmwareUpdate::DoDataExchange(CDataExchange* dx) {
    CPageDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FIRMWARE_TO_UPDATE, m_staticFirmwareToUpdate);
    DDX_Control(dx, IDC_FIRMWARE_FILE_PATH, m_editPath);
    DDX_Control(dx, IDC_FIRMWARE_BROWSE, m_btnBrowse);
    DDX_Control(dx, IDC_FIRMWARE_LATEST_VERSION, m_staticLatestVersion);
    DDX_Control(dx, IDC_FIRMWARE_DOWNLOAD, m_btnDownload);
    DDX_Control(dx, IDC_FIRMWARE_VOICE_LIST, m_comboVoicePrompt);
    DDX_Control(dx, IDC_FIRMWARE_VOICE_LABEL, m_staticVoicePrompt);
    DDX_Control(dx, IDC_FIRMWARE_INSTRUCTION, m_staticSteps);
}

BOOL CDialogFirmwareUpdate::OnInitDialog() {
    CPageDialog::OnInitDialog();
    // 0 marks no running timer; StartUpdate kills the timer only when this is non-zero.
    m_nRunningTimer = 0;
    m_bManifestReached = FALSE;
    // From here on, each record the engine queues posts WM_USER_CALLBACK to this page.
    m_callbacks.SetWindow(m_hWnd);
    CreateBoldFontOf(*this, m_fontBold);
    for (int id : kPageControls)
        if (CWnd* control = GetDlgItem(id)) control->SetFont(&m_fontBold);
    return TRUE;
}

CFirmwareJob& CDialogFirmwareUpdate::CurrentJob() {
    CUpdaterDlg* main = GetMainDlg();
    // On any page other than the firmware update page, the restore page's job is the current one.
    return main->m_nPage == PAGE_FIRMWARE_UPDATE ? m_job : main->m_pageFirmwareRestore.m_job;
}

CString CDialogFirmwareUpdate::ProgramImgFolder() const {
    const CString folder = GetProgramFolder();
    return folder.IsEmpty() ? CString(L"\\") : folder + L"IMG\\";
}

// The page stays busy, with Browse and Download disabled, until CheckFirmwareIndex clears it from
// the IDT_FW_CHECK timer.
void CDialogFirmwareUpdate::EnterPage() {
    CUpdaterDlg* main = GetMainDlg();
    main->m_nProgress = -1;
    m_nActiveEngine = 0;
    m_bEngine1Created = FALSE;
    m_bEngine2Created = FALSE;
    m_bNewerFirmware = FALSE;
    m_job.Reset(3);
    m_editPath.SetWindowText(L"");
    m_comboVoicePrompt.ResetContent();
    main->m_bBusy = TRUE;
    main->RefreshPage();
    UpdateVersionLabels();
    SetTimer(IDT_FW_CHECK, platform::Win32().TimerPeriod(500), nullptr);
}

void CDialogFirmwareUpdate::ApplyLanguage() {
    CUpdaterDlg* main = GetMainDlg();
    // Only a page with a voice-prompt list whose language follows the UI reads the index again,
    // because the query then carries the UI language; otherwise only the texts are relabelled.
    if (m_comboVoicePrompt.GetCount() > 0 && main->m_bApplyToVoicePrompt) {
        // CheckFirmwareIndex sees this, skips the offer and sets it back to TRUE.
        g_bOfferNewFirmware = FALSE;
        m_job.Reset(3);
        m_comboVoicePrompt.ResetContent();
        SetTimer(IDT_FW_CHECK, platform::Win32().TimerPeriod(10), nullptr);
    } else {
        UpdateVersionLabels();
    }
}

// ---- Labels ----

CString CDialogFirmwareUpdate::VersionLabel() const {
    const int language = GetMainDlg()->m_nLanguage;
    const int model = GetMainDlg()->m_nTargetModel;
    CString version;
    // Model 0x3020 shows four parts: type 1, secondary 2, major 3 and minor 4 give v1.2.3.4.
    if (model == 0x3020) {
        version.Format(L"v%d.%d.%d.%d", m_job.m_nVersionType, m_job.m_nVersionSecondary, m_job.m_nVersionMajor,
                       m_job.m_nVersionMinor);
    } else {
        CString suffix;
        // Other models show v3.4, or v3.4.2 when the secondary part is non-zero; models 0x5345 and
        // 0x5346 always show it, as v3.4.0 for a zero.
        if (m_job.m_nVersionSecondary != 0 || model == 0x5345 || model == 0x5346)
            suffix.Format(L".%d", m_job.m_nVersionSecondary);
        version.Format(L"v%d.%d%s", m_job.m_nVersionMajor, m_job.m_nVersionMinor, suffix.GetString());
    }
    CString label;
    label.Format(L"%s: %s", GetLatestVersionText(language).GetString(), version.GetString());
    // The server file name is shown only when there is no list to choose from.
    if (m_comboVoicePrompt.GetCount() < 2) label.AppendFormat(L" (%s)", m_job.m_strServerFile.GetString());
    return label;
}

void CDialogFirmwareUpdate::FillVoiceList(int selected) {
    const int language = GetMainDlg()->m_nLanguage;
    m_comboVoicePrompt.ResetContent();
    for (int i = 0; i < m_job.m_nEntryCount; ++i)
        m_comboVoicePrompt.AddString(LocalizeLanguageName(m_job.m_pEntryLanguages[i], language));
    // A negative index, such as GetCurSel's result on an empty list, leaves nothing selected.
    if (selected >= 0) m_comboVoicePrompt.SetCurSel(selected);
}

void CDialogFirmwareUpdate::UpdateVersionLabels() {
    // Nothing can be laid out before the page window exists.
    if (!m_hWnd) return;
    CUpdaterDlg* main = GetMainDlg();
    const int language = main->m_nLanguage;
    // Redraw stays off until all texts, states and the button position are set, and then the whole
    // page is redrawn once.
    SendMessage(WM_SETREDRAW, FALSE);
    CRect browse, download, list;
    m_btnBrowse.GetWindowRect(&browse);
    m_btnDownload.GetWindowRect(&download);
    m_comboVoicePrompt.GetWindowRect(&list);
    // The Download rectangle, still in screen coordinates, is centred on the list with Browse's
    // height: a list from 100 to 130 and a Browse 24 high give 103 to 127.
    download.top = (list.top + list.bottom) / 2 - browse.Height() / 2;
    download.bottom = download.top + browse.Height();

    m_staticFirmwareToUpdate.SetWindowText(GetFirmwareToUpdateText(language));
    m_btnBrowse.SetWindowText(GetBrowseText(language));
    m_btnDownload.SetWindowText(GetDownloadText(language));
    m_staticSteps.SetWindowText(GetVoicePromptStepsText(language));
    const BOOL idle = !main->m_bBusy;
    m_btnBrowse.EnableWindow(idle);
    m_btnDownload.EnableWindow(idle);
    m_comboVoicePrompt.EnableWindow(idle);

    CString label;
    // With no version, Download stays disabled even when idle, and the label shows the
    // cannot-connect text, drawn orange by OnCtlColor.
    if (!m_job.HasVersion()) {
        m_btnDownload.EnableWindow(FALSE);
        label = GetCannotConnectServerText(language);
        m_comboVoicePrompt.ShowWindow(SW_HIDE);
        m_staticVoicePrompt.ShowWindow(SW_HIDE);
        m_staticSteps.ShowWindow(SW_HIDE);
    } else if (m_comboVoicePrompt.GetCount() < 2) {
        label = VersionLabel();
        m_comboVoicePrompt.ShowWindow(SW_HIDE);
        m_staticVoicePrompt.ShowWindow(SW_HIDE);
        m_staticSteps.SetWindowText(GetPressUpdateToProceedText(language));
        m_staticSteps.ShowWindow(SW_SHOW);
    } else {
        // Refilling keeps the selection and renames the entries in the current UI language.
        const int selected = m_comboVoicePrompt.GetCurSel();
        FillVoiceList(selected);
        label = VersionLabel();
        m_comboVoicePrompt.ShowWindow(SW_SHOW);
        m_staticVoicePrompt.SetWindowText(g_strVoicePrompt[ClampUiLanguage(language)]);
        m_staticVoicePrompt.ShowWindow(SW_SHOW);
        m_staticSteps.ShowWindow(SW_SHOW);
        download.OffsetRect(0, list.bottom - browse.bottom);
    }
    ScreenToClient(&download);
    m_btnDownload.MoveWindow(&download, TRUE);
    m_staticLatestVersion.SetWindowText(label);
    SendMessage(WM_SETREDRAW, TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

HBRUSH CDialogFirmwareUpdate::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    CPageDialog::OnCtlColor(dc, control, kind);
    dc->SetBkMode(TRANSPARENT);
    if (control && control->GetDlgCtrlID() == IDC_FIRMWARE_LATEST_VERSION)
        dc->SetTextColor(m_job.HasVersion() ? RGB(0, 0, 0) : kOrange);
    // The base class's brush is ignored; every control on the page is painted on the main dialog's
    // page brush with a transparent text background.
    return static_cast<HBRUSH>(GetMainDlg()->m_brushPage);
}

// Cursor handling is shared with the recognition page.
BOOL CDialogFirmwareUpdate::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    return GetMainDlg()->m_pageRecognition.OnSetCursor(wnd, hitTest, message);
}

void CDialogFirmwareUpdate::ShowPathInEdit(const CString& path) {
    m_editPath.SetWindowText(path);
    const int end = path.GetLength();
    // The caret goes to the end so that a long path shows its file name.
    m_editPath.SetSel(end, end);
}

// ---- Timers ----

void CDialogFirmwareUpdate::OnTimer(UINT_PTR id) {
    // CheckFirmwareIndex and DownloadImage kill their own timer first, so each runs once per
    // SetTimer.
    switch (id) {
    case IDT_FW_CHECK: CheckFirmwareIndex(); break;
    case IDT_FW_PROGRESS: AdvanceProgress(); break;
    case IDT_FW_FINISH: FinishAfterRestart(); break;
    case IDT_FW_DOWNLOAD: DownloadImage(); break;
    default: CPageDialog::OnTimer(id); break;
    }
}

void CDialogFirmwareUpdate::CheckFirmwareIndex() {
    KillTimer(IDT_FW_CHECK);
    CUpdaterDlg* main = GetMainDlg();
    CString url;
    GetServerBaseUrl(url);
    void* buffer = nullptr;
    // The index is read into a buffer; a result of 0 or below is a failed download.
    const int received = HttpDownload(url + L"Firmware", &buffer, CString(), nullptr, kFirmwareIndexDownload);
    // A failed read zeroes all four version parts, and the voice list is not refilled.
    if (received <= 0) {
        m_job.m_nVersionMajor = m_job.m_nVersionMinor = m_job.m_nVersionType = m_job.m_nVersionSecondary = 0;
    } else {
        FirmwareIndexQuery query;
        query.modelName = IndexModelName();
        query.fourPartVersion = main->m_nTargetModel == 0x3020;
        query.storedLanguage = main->m_strFirmwareLanguage;
        if (main->m_bApplyToVoicePrompt) query.uiLanguageName = GetEnglishLanguageName(main->m_nLanguage);
        // The body is read as a narrow string; the index returns the entry to select, which
        // FillVoiceList applies.
        const int selected = ReadFirmwareIndex(CString(static_cast<const char*>(buffer)), query, m_job);
        FillVoiceList(selected);
    }
    // Freed on both paths; std::free does nothing with nullptr.
    std::free(buffer);

    if (g_bOfferNewFirmware) {
        m_bNewerFirmware = m_job.HasVersion() && IsNewerFirmwareOnServer();
        if (m_bNewerFirmware) {
            // YES downloads the image and updates onto it; a job that cannot
            // run ends at its start instead, before the save dialog.
            CDialogNewUpdateFound question(main);
            // Both clicks are posted, so they run after this check has finished and cleared the
            // busy flag that the Download handler would otherwise refuse on.
            if (question.DoModal() != IDOK)
                m_bNewerFirmware = FALSE;
            else if (CanJobRun())
                PostMessage(WM_COMMAND, MAKEWPARAM(IDC_FIRMWARE_DOWNLOAD, BN_CLICKED),
                            reinterpret_cast<LPARAM>(m_btnDownload.m_hWnd));
            else
                main->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_ACTION, BN_CLICKED),
                                  reinterpret_cast<LPARAM>(main->m_btnAction.m_hWnd));
        }
    } else {
        g_bOfferNewFirmware = TRUE;
    }
    // Every index check ends idle, with the page no longer busy.
    m_job.m_nState = FW_STATE_IDLE;
    main->m_bBusy = FALSE;
    main->RefreshPage();
    UpdateVersionLabels();
}

// ---- Buttons ----

void CDialogFirmwareUpdate::OnBnClickedBrowse() {
    // Browse does nothing while the page is busy.
    CUpdaterDlg* main = GetMainDlg();
    if (main->m_bBusy) return;
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, L"*.img|*.IMG|", this);
    const CString folder = main->m_strCurrentPath.IsEmpty() ? ProgramImgFolder() : main->m_strCurrentPath;
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK) return;
    const CString path = dialog.GetPathName();
    // The chosen file's folder is remembered with its trailing backslash: C:\fw\a.img gives
    // C:\fw\.
    main->m_strCurrentPath = path.Left(path.ReverseFind(L'\\') + 1);
    ShowPathInEdit(path);
    // The guide text is set for every UI language, so a later language change keeps it.
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        main->SetGuideText(GetPressUpdateButtonText(language), language);
    main->ShowGuideText(main->GetGuideText(), FALSE);
    // Clears the previous run's progress and done flag for the new file.
    m_job.m_nPercent = -1;
    m_job.m_bDone = FALSE;
    main->RefreshPage();
    UpdateVersionLabels();
}

void CDialogFirmwareUpdate::OnBnClickedDownload() {
    CUpdaterDlg* main = GetMainDlg();
    if (main->m_bBusy) return;
    const int selected = m_comboVoicePrompt.GetCurSel();
    // The chosen voice entry's file replaces the server file only for an index inside the entry
    // count; otherwise the file named by the index stays.
    if (m_comboVoicePrompt.GetCount() > 0 && selected >= 0 && selected < m_job.m_nEntryCount)
        m_job.m_strServerFile = m_job.m_pEntryFiles[selected];
    m_job.m_nState = FW_STATE_DOWNLOADING;
    main->m_bBusy = TRUE;
    main->RefreshPage();
    UpdateVersionLabels();

    CString path;
    const CString filter = GetFirmwareFileFilterText(main->m_nLanguage) + L"*.img||";
    // A cancelled save dialog also drops an accepted offer, so no update starts.
    if (!AskSavePath(m_job.m_strServerFile, filter, main->m_strCurrentPath, path)) {
        m_bNewerFirmware = FALSE;
        main->m_bBusy = FALSE;
        main->RefreshPage();
        UpdateVersionLabels();
        return;
    }
    m_job.m_strImagePath = path;
    // The texts are built for each UI language, passed through the job and then shown as the guide
    // text.
    m_job.SetTexts([&](int language) {
        return GetInProgressText(PAGE_FIRMWARE_UPDATE, main->m_nUsbProductId, language) + L" " +
               GetAboutToDownloadLatestText(language);
    });
    CString texts[UI_LANG_COUNT];
    m_job.TakeTexts(texts);
    for (int language = 0; language < UI_LANG_COUNT; ++language) main->SetGuideText(texts[language], language);
    main->ShowGuideText(main->GetGuideText(), FALSE);
    // The download itself runs from IDT_FW_DOWNLOAD after this handler returns.
    SetTimer(IDT_FW_DOWNLOAD, platform::Win32().TimerPeriod(500), nullptr);
}

// The image goes to a temporary file first, so a failed download keeps the
// file the user chose as it was. An empty body is no image: it would only
// fail the update as corrupted.
void CDialogFirmwareUpdate::DownloadImage() {
    KillTimer(IDT_FW_DOWNLOAD);
    CUpdaterDlg* main = GetMainDlg();
    CString url;
    GetServerBaseUrl(url);
    // For example, C:\fw\a.img downloads to C:\fw\a.img.download.
    const CString temporary = m_job.m_strImagePath + L".download";
    int received = HttpDownload(url + m_job.m_strServerFile, nullptr, temporary, nullptr, kFirmwareImageDownload);
    // A download that cannot be moved onto the chosen path is reported like a file that could not
    // be created.
    if (received > 0 && !::MoveFileExW(temporary, m_job.m_strImagePath, MOVEFILE_REPLACE_EXISTING))
        received = HTTP_DOWNLOAD_FILE_NOT_CREATED;
    const BOOL failed = received <= 0;
    // On success the temporary file has been moved, so only a failure leaves one to delete.
    if (failed) ::DeleteFileW(temporary);
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        CString text;
        // Only the could-not-create case names the file; every other failure is reported as a
        // server connection problem.
        if (failed)
            text = GetFailedDownloadLatestText(language) + L". " +
                   (received == HTTP_DOWNLOAD_FILE_NOT_CREATED ? GetCannotOpenFileText(language)
                                                                : GetCannotConnectServerText(language));
        else
            text = m_bNewerFirmware ? GetInProgressText(PAGE_FIRMWARE_UPDATE, main->m_nUsbProductId, language)
                                    : GetPressUpdateButtonText(language);
        main->SetGuideText(text, language);
    }
    // Only a successful download puts its path in the edit box, where StartUpdate reads it.
    if (!failed) ShowPathInEdit(m_job.m_strImagePath);
    m_job.m_nState = FW_STATE_IDLE;
    main->m_bBusy = FALSE;
    main->RefreshPage();
    UpdateVersionLabels();
    main->ShowGuideText(main->GetGuideText(), failed);
    if (!m_bNewerFirmware) return;
    // An accepted offer starts the update only with the image it asked for.
    if (failed) {
        // The offer is cleared so that a later manual download does not start an update.
        m_bNewerFirmware = FALSE;
        return;
    }
    // A posted click on the main Action button starts the update after this handler has returned.
    main->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_ACTION, BN_CLICKED),
                      reinterpret_cast<LPARAM>(main->m_btnAction.m_hWnd));
}

void CDialogFirmwareUpdate::FetchVoicePromptPackage() {
    // Any package from an earlier run is freed first, so a call with no match leaves none.
    std::free(g_pVoicePromptPackage);
    g_pVoicePromptPackage = nullptr;
    g_nVoicePromptPackageLength = 0;
    CUpdaterDlg* main = GetMainDlg();
    const CDeviceRecord& device = main->m_deviceRecord;
    struct Package {
        int model;
        int belowMajor, belowMinor;
        const wchar_t* variant1;
        const wchar_t* variant2;
    };
    static const Package kPackages[] = {
        {0x3340, 1, 3, L"vrel3-v1.3-build0-lp1.img", L"vrel3-v1.3-build0-lp2.img"},
        {0x3341, 1, 3, L"vrel3hd-v1.3-build0-lp1.img", L"vrel3hd-v1.3-build0-lp2.img"},
        {0x3420, 1, 2, L"VREL6R-v1.2-build0-lp1.img", L"VREL6R-v1.2-build0-lp2.img"},
        {0x3430, 1, 2, L"VREL7R-v1.2-build0-lp1.img", L"VREL7R-v1.2-build0-lp2.img"},
    };
    for (const Package& package : kPackages) {
        // A package applies only to its own model, and only while the device's version is below
        // the listed one; the four models differ, so at most one is downloaded.
        if (package.model != main->m_nTargetModel || device.CompareVersion(package.belowMajor, package.belowMinor) >= 0)
            continue;
        // Selections from index 10 on take the second file; index 9 still takes the first.
        const bool second = m_comboVoicePrompt.GetCount() > 0 && m_comboVoicePrompt.GetCurSel() > 9;
        CString url;
        GetServerBaseUrl(url);
        void* buffer = nullptr;
        const int received = HttpDownload(url + (second ? package.variant2 : package.variant1), &buffer, CString(),
                                          nullptr, kVoicePromptPackageDownload);
        // On success the buffer becomes the global package; otherwise it is freed and the globals
        // stay empty.
        if (received > 0) {
            g_pVoicePromptPackage = buffer;
            g_nVoicePromptPackageLength = received;
        } else {
            std::free(buffer);
        }
    }
}

void CDialogFirmwareUpdate::StartUpdate() {
    CUpdaterDlg* main = GetMainDlg();
    // The package is fetched before the job starts.
    FetchVoicePromptPackage();
    // A timer left from an earlier run is stopped before the progress timer is set again.
    if (m_nRunningTimer) {
        KillTimer(m_nRunningTimer);
        m_nRunningTimer = 0;
    }
    m_bManifestReached = FALSE;
    m_job.m_nState = FW_STATE_START_REQUESTED;
    m_job.ClearTexts();
    main->m_bBusy = TRUE;
    main->RefreshPage();
    UpdateVersionLabels();
    const int selected = m_comboVoicePrompt.GetCurSel();
    // The selected entry's language is stored on the main dialog, where the next index check reads
    // it.
    if (m_comboVoicePrompt.GetCount() > 0 && selected >= 0 && selected < m_job.m_nEntryCount)
        main->m_strFirmwareLanguage = m_job.m_pEntryLanguages[selected];
    // The path is read from the edit box, so a path typed there is used as well as one set by
    // Browse or a download.
    m_job.m_strImagePath = m_editPath.GetWindowText();
    StartFirmwareJob();
    // IDT_FW_PROGRESS then drives AdvanceProgress.
    SetTimer(IDT_FW_PROGRESS, platform::Win32().TimerPeriod(1000), nullptr);
}
