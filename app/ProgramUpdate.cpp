/*
 * Checks the server's update list for a newer version of the program, offers it, downloads the
 * installer and opens it only after its signature verifies. CheckForUpdate fetches and parses the
 * list. If the version is newer and the installer name is plain, OfferUpdate asks and takes a save
 * path, and StartInstallerDownload starts the background download and the IDT_UPDATE_DOWNLOAD
 * timer. StepInstallerDownload follows the progress and, once the download stops, warns or opens
 * the file. The shared state lives on the main window: m_bBusy, m_nProgress and the guide text
 * kept per language.
 */
#include "app/ProgramUpdate.h"
#include <softpub.h>
#include <wintrust.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include "app/FileDialogFolder.h"
#include "app/HttpDownload.h"
#include "app/InstallerDownload.h"
#include "app/MessageBox.h"
#include "app/ServerLocation.h"
#include "app/UpdaterDlg.h"
#include "device/FirmwareVersion.h"
#include "framework/SystemLibraries.h"
#include "framework/Threads.h"
#include "platform/Win32.h"
#include "text/CommonTexts.h"
#include "text/FirmwareMessages.h"

namespace {

// Compared exactly, case included, with a line's first field.
const wchar_t* const kProductKey = L"OxuBluetoothDeviceManagerForWindows";
// Appended to the x64 server URL to form the list's address.
const wchar_t* const kUpdateListName = L"Software";

// A line's fields: key, then the version or third number, then the
// installer (which may hold further colons). A colon at the start of what is
// left does not split.
int SplitUpdateLine(const CString& line, CString fields[3]) {
    // At most two colons split, so the third field keeps the rest: "Key:v1.3:dl:a.exe" gives
    // "Key", "v1.3" and "dl:a.exe". A line without a colon comes back as one field.
    int count = 0;
    CString rest = line;
    while (count < 2) {
        const int colon = rest.Find(L':');
        if (colon <= 0) break;
        fields[count++] = rest.Left(colon);
        rest = rest.Mid(colon + 1);
    }
    fields[count++] = rest;
    // Trimming also drops a carriage return left by "\r\n" line ends.
    for (int i = 0; i < count; ++i) fields[i].Trim();
    return count;
}

// The guide message in every UI language, so a language change keeps it.
void ShowGuideInEveryLanguage(CUpdaterDlg& main, CString (*text)(int language), BOOL warning) {
    // Every row is stored first so a later language switch finds its own text. Then whatever
    // GetGuideText returns is shown with the warning flag.
    for (int language = 0; language < UI_LANG_COUNT; ++language) main.SetGuideText(text(language), language);
    main.ShowGuideText(main.GetGuideText(), warning);
}

bool IsInstallerNameCharacter(wchar_t ch) {
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') || ch == L'.' ||
           ch == L'_' || ch == L'-';
}

}  // namespace

// Example: the lines "Other:v2.0:o.exe", "<key>:v1.3:Setup.exe" and "<key>:2" give the installer
// "Setup.exe", major and minor as ParseVersionString reads "1.3", and third 2.
UpdateList ParseUpdateList(const char* text) {
    UpdateList list;
    bool found = false;
    const CString whole(text);
    // Lines are split on '\n' alone, and the last line needs no newline. Empty lines are skipped
    // before the stop test, so a blank line between the product's line and its third number does
    // not end the search.
    for (int start = 0; start < whole.GetLength();) {
        int end = whole.Find(L'\n', start);
        if (end < 0) end = whole.GetLength();
        const CString line = whole.Mid(start, end - start);
        start = end + 1;
        if (line.IsEmpty()) continue;
        CString fields[3];
        const int count = SplitUpdateLine(line, fields);
        bool productVersionLine = false;
        // A two-field product line sets the third number. Before the product's three-field line,
        // each such line overwrites the last.
        if (count == 2 && fields[0] == kProductKey) {
            list.third = _wtoi(fields[1]);
        } else if (count == 3 && !found) {
            list.installer = fields[2];
            if (fields[0] == kProductKey) {
                found = productVersionLine = true;
                // Zeroed first, so any part ParseVersionString leaves unset reads as 0 rather than
                // as this program's version.
                list.major = list.minor = 0;
                // Mid(1) drops the field's first character before parsing.
                ParseVersionString(fields[1].Mid(1), &list.major, &list.minor);
            }
        }
        // The third number may only follow the product's line directly.
        if (found && !productVersionLine) break;
    }
    // Without a product line the fields keep their defaults, the current version, so nothing is
    // reported as newer.
    return list;
}

// Compared part by part against 1.2.0: 1.3.0 and 1.2.1 are newer, while 1.2.0 and 0.9.9 are not. A
// later part counts only when the earlier ones are equal.
BOOL IsNewerManagerVersion(int major, int minor, int third) {
    if (major != kManagerVersionMajor) return major > kManagerVersionMajor;
    if (minor != kManagerVersionMinor) return minor > kManagerVersionMinor;
    return third > kManagerVersionThird;
}

bool IsPlainInstallerName(const CString& name) {
    // Four characters or fewer fail, so ".exe" alone is rejected, and the suffix test ignores
    // case. "Setup_1.3.exe" passes, while "..\a.exe" and "a b.exe" fail on their characters.
    if (name.GetLength() <= 4 || name.Right(4).CompareNoCase(L".exe") != 0) return false;
    for (int i = 0; i < name.GetLength(); ++i)
        if (!IsInstallerNameCharacter(name[i])) return false;
    return true;
}

namespace {

// The trust library is loaded when an installer is checked: loading it with
// the program would lengthen every start for a check seldom made.
LONG VerifyTrust(GUID* action, WINTRUST_DATA* trust) {
    using VerifyCall = LONG(WINAPI*)(HWND, GUID*, LPVOID);
    // Static, so the library is loaded on the first call only, and a failed load is not retried.
    static const HMODULE library = LoadSystemLibrary(L"wintrust.dll");
    const auto verify = library ? reinterpret_cast<VerifyCall>(
                                      reinterpret_cast<void*>(::GetProcAddress(library, "WinVerifyTrust")))
                                : nullptr;
    // A missing library or entry point gives TRUST_E_PROVIDER_UNKNOWN.
    return verify ? verify(static_cast<HWND>(INVALID_HANDLE_VALUE), action, trust) : TRUST_E_PROVIDER_UNKNOWN;
}

}  // namespace

BOOL IsInstallerTrusted(const CString& path) {
    WINTRUST_FILE_INFO file{};
    file.cbStruct = sizeof(file);
    file.pcwszFilePath = path;
    WINTRUST_DATA trust{};
    trust.cbStruct = sizeof(trust);
    // No UI and no revocation check, so the check runs silently.
    trust.dwUIChoice = WTD_UI_NONE;
    trust.fdwRevocationChecks = WTD_REVOKE_NONE;
    trust.dwUnionChoice = WTD_CHOICE_FILE;
    trust.pFile = &file;
    trust.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG result = VerifyTrust(&action, &trust);
    // The second call releases the state the verify call left in trust. Its result is ignored.
    trust.dwStateAction = WTD_STATEACTION_CLOSE;
    VerifyTrust(&action, &trust);
    // Any other result, including a failed library load, counts as untrusted.
    return result == ERROR_SUCCESS;
}

// ---- the selection page's timers ----

void CDialogDeviceSelection::CheckForUpdate() {
    // Killed first, so the check runs once per timer start, even while the modal offer below is
    // open.
    KillTimer(IDT_UPDATE_CHECK);
    CString url;
    GetServerX64Url(url);
    url += kUpdateListName;
    void* listText = nullptr;
    bool downloading = false;
    // Only a positive result counts as a downloaded list.
    if (HttpDownload(url, &listText, L"", nullptr, kUpdateListDownload) > 0) {
        m_bUpdateChecked = TRUE;
        const UpdateList list = ParseUpdateList(static_cast<const char*>(listText));
        // Kept even when nothing newer is offered.
        m_strUpdateFile = list.installer;
        if (IsNewerManagerVersion(list.major, list.minor, list.third) && IsPlainInstallerName(list.installer))
            downloading = OfferUpdate(list);
    }
    // Freed on both paths, since free of nullptr does nothing.
    std::free(listText);
    // When a download has started, its own end clears the progress instead.
    if (!downloading) EndUpdateWork();
}

bool CDialogDeviceSelection::OfferUpdate(const UpdateList& list) {
    CUpdaterDlg* main = GetMainDlg();
    // Cleared before the modal question, so the window does not stay busy while it is open.
    main->m_bBusy = FALSE;
    const int language = main->m_nLanguage;
    const CString no = GetNoText(language), yes = GetYesText(language);
    const SIZE size = {530, 230};
    CDialogMessageBox offer(main);
    offer.Setup(GetUpdateOfferText(language, list.major, list.minor, list.third), 0, &no, &yes, &size);
    // Any result but IDOK, and a cancelled save path below, returns false, so CheckForUpdate ends
    // the update work.
    if (offer.DoModal() != IDOK) return false;
    if (!ChooseInstallerPath()) return false;
    StartInstallerDownload();
    return true;
}

bool CDialogDeviceSelection::ChooseInstallerPath() {
    return AskSavePath(m_strUpdateFile, GetUpdateFileFilterText(), GetMainDlg()->m_strCurrentPath, m_strUpdatePath);
}

// The busy flag stays clear, so the window can be closed, which ends the download.
void CDialogDeviceSelection::StartInstallerDownload() {
    CUpdaterDlg* main = GetMainDlg();
    CString url;
    GetServerBaseUrl(url);
    // The installer comes from the base URL, not the x64 URL the list came from.
    m_installerDownload = CInstallerDownload::Start(url + m_strUpdateFile, m_strUpdatePath);
    main->m_nProgress = 0;
    ShowGuideInEveryLanguage(*main, GetUpdateDownloadingText, FALSE);
    SetTimer(IDT_UPDATE_DOWNLOAD, platform::Win32().TimerPeriod(1000), nullptr);
    main->RefreshPage();
    ShowModelButtons();
}

void CDialogDeviceSelection::StepInstallerDownload() {
    CUpdaterDlg* main = GetMainDlg();
    if (m_installerDownload && m_installerDownload->IsRunning()) {
        const DownloadProgress& progress = m_installerDownload->Progress();
        const int total = progress.nTotal, done = progress.nDone;
        // Off the welcome page, or while the total is unknown, the bar is left alone but the timer
        // keeps running.
        if (main->m_nPage != PAGE_WELCOME || total <= 0 || done < 0) return;
        // 64-bit math keeps done*100 from overflowing. For example, 512 of 2048 gives 25, and a
        // done count above the total is held to 100.
        const int percent = static_cast<int>(std::min<long long>(100, done * 100LL / total));
        // Only a moved bar is worth redrawing the window for.
        if (percent == main->m_nProgress) return;
        main->m_nProgress = percent;
        main->RefreshPage();
        ShowModelButtons();
        return;
    }
    KillTimer(IDT_UPDATE_DOWNLOAD);
    // A missing download object and a negative count are both reported as a file that cannot be
    // opened.
    const int done = m_installerDownload ? m_installerDownload->Progress().nDone.load() : -1;
    m_installerDownload.reset();
    if (done < 0) {
        ShowUpdateWarning([](int language) {
            CString text;
            text.Format(L"%s.", static_cast<const wchar_t*>(GetCannotOpenFileText(language)));
            return text;
        });
    } else if (!IsInstallerTrusted(m_strUpdatePath)) {
        ShowUpdateWarning(GetInstallerNotTrustedText);
    } else {
        ShowGuideInEveryLanguage(*main, GetUpdateDownloadedText, FALSE);
        platform::Win32().ShellExecuteW(main->m_hWnd, L"open", m_strUpdatePath, nullptr, nullptr, SW_SHOWNORMAL);
        // Progress is cleared before the command below, which may close the main window.
        EndDownloadWork();
        // Sent synchronously, as if the main window's OK button had been clicked.
        main->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return;
    }
    EndDownloadWork();
}

void CDialogDeviceSelection::ShowUpdateWarning(CString (*text)(int language)) {
    ShowGuideInEveryLanguage(*GetMainDlg(), text, TRUE);
}

// The download never set the busy flag, and its progress shows on this page
// only: another page's progress belongs to that page's work.
void CDialogDeviceSelection::EndDownloadWork() {
    CUpdaterDlg* main = GetMainDlg();
    // Left untouched while another page is showing.
    if (main->m_nPage != PAGE_WELCOME) return;
    main->m_nProgress = -1;
    main->RefreshPage();
    ShowModelButtons();
}

void CDialogDeviceSelection::EndUpdateWork() {
    CUpdaterDlg* main = GetMainDlg();
    // Unlike EndDownloadWork, this also clears the busy flag and runs on any page.
    main->m_bBusy = FALSE;
    main->m_nProgress = -1;
    main->RefreshPage();
    ShowModelButtons();
}
