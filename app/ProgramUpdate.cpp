#include "app/ProgramUpdate.h"
#include <softpub.h>
#include <wintrust.h>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include "app/FileDialogFolder.h"
#include "app/HttpDownload.h"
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

const wchar_t* const kProductKey = L"OxuBluetoothDeviceManagerForWindows";
const wchar_t* const kUpdateListName = L"Software";

// A line's fields: key, then the version or third number, then the
// installer (which may hold further colons). A colon at the start of what is
// left does not split.
int SplitUpdateLine(const CString& line, CString fields[3]) {
    int count = 0;
    CString rest = line;
    while (count < 2) {
        const int colon = rest.Find(L':');
        if (colon <= 0) break;
        fields[count++] = rest.Left(colon);
        rest = rest.Mid(colon + 1);
    }
    fields[count++] = rest;
    for (int i = 0; i < count; ++i) fields[i].Trim();
    return count;
}

// The guide message in every UI language, so a language change keeps it.
void ShowGuideInEveryLanguage(CUpdaterDlg& main, CString (*text)(int language), BOOL warning) {
    for (int language = 0; language < UI_LANG_COUNT; ++language) main.SetGuideText(text(language), language);
    main.ShowGuideText(main.GetGuideText(), warning);
}

bool IsInstallerNameCharacter(wchar_t ch) {
    return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') || ch == L'.' ||
           ch == L'_' || ch == L'-';
}

}  // namespace

UpdateList ParseUpdateList(const char* text) {
    UpdateList list;
    bool found = false;
    const CString whole(text);
    for (int start = 0; start < whole.GetLength();) {
        int end = whole.Find(L'\n', start);
        if (end < 0) end = whole.GetLength();
        const CString line = whole.Mid(start, end - start);
        start = end + 1;
        if (line.IsEmpty()) continue;
        CString fields[3];
        const int count = SplitUpdateLine(line, fields);
        bool productVersionLine = false;
        if (count == 2 && fields[0] == kProductKey) {
            list.third = _wtoi(fields[1]);
        } else if (count == 3 && !found) {
            list.installer = fields[2];
            if (fields[0] == kProductKey) {
                found = productVersionLine = true;
                list.major = list.minor = 0;
                ParseVersionString(fields[1].Mid(1), &list.major, &list.minor);
            }
        }
        // The third number may only follow the product's line directly.
        if (found && !productVersionLine) break;
    }
    return list;
}

BOOL IsNewerManagerVersion(int major, int minor, int third) {
    if (major != kManagerVersionMajor) return major > kManagerVersionMajor;
    if (minor != kManagerVersionMinor) return minor > kManagerVersionMinor;
    return third > kManagerVersionThird;
}

bool IsPlainInstallerName(const CString& name) {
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
    static const HMODULE library = LoadSystemLibrary(L"wintrust.dll");
    const auto verify = library ? reinterpret_cast<VerifyCall>(
                                      reinterpret_cast<void*>(::GetProcAddress(library, "WinVerifyTrust")))
                                : nullptr;
    return verify ? verify(static_cast<HWND>(INVALID_HANDLE_VALUE), action, trust) : TRUST_E_PROVIDER_UNKNOWN;
}

}  // namespace

BOOL IsInstallerTrusted(const CString& path) {
    WINTRUST_FILE_INFO file{};
    file.cbStruct = sizeof(file);
    file.pcwszFilePath = path;
    WINTRUST_DATA trust{};
    trust.cbStruct = sizeof(trust);
    trust.dwUIChoice = WTD_UI_NONE;
    trust.fdwRevocationChecks = WTD_REVOKE_NONE;
    trust.dwUnionChoice = WTD_CHOICE_FILE;
    trust.pFile = &file;
    trust.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG result = VerifyTrust(&action, &trust);
    trust.dwStateAction = WTD_STATEACTION_CLOSE;
    VerifyTrust(&action, &trust);
    return result == ERROR_SUCCESS;
}

UINT __cdecl DownloadUpdateThread(LPVOID selectionPage) {
    CDialogDeviceSelection* page = static_cast<CDialogDeviceSelection*>(selectionPage);
    CString url;
    GetServerBaseUrl(url);
    url += page->m_strUpdateFile;
    const int result = HttpDownload(url, nullptr, page->m_strUpdatePath, &page->m_updateProgress);
    if (result < 0) page->m_updateProgress.nDone = result;
    return 0;
}

// ---- the selection page's timers ----

void CDialogDeviceSelection::CheckForUpdate() {
    KillTimer(IDT_UPDATE_CHECK);
    CString url;
    GetServerX64Url(url);
    url += kUpdateListName;
    void* listText = nullptr;
    bool downloading = false;
    if (HttpDownload(url, &listText, L"", nullptr) > 0) {
        m_bUpdateChecked = TRUE;
        const UpdateList list = ParseUpdateList(static_cast<const char*>(listText));
        m_strUpdateFile = list.installer;
        if (IsNewerManagerVersion(list.major, list.minor, list.third) && IsPlainInstallerName(list.installer))
            downloading = OfferUpdate(list);
    }
    std::free(listText);
    if (!downloading) EndUpdateWork();
}

bool CDialogDeviceSelection::OfferUpdate(const UpdateList& list) {
    CUpdaterDlg* main = GetMainDlg();
    main->m_bBusy = FALSE;
    const int language = main->m_nLanguage;
    const CString no = GetNoText(language), yes = GetYesText(language);
    const SIZE size = {530, 230};
    CDialogMessageBox offer(main);
    offer.Setup(GetUpdateOfferText(language, list.major, list.minor, list.third), 0, &no, &yes, &size);
    if (offer.DoModal() != IDOK) return false;
    if (!ChooseInstallerPath()) return false;
    StartInstallerDownload();
    return true;
}

bool CDialogDeviceSelection::ChooseInstallerPath() {
    return AskSavePath(m_strUpdateFile, GetUpdateFileFilterText(), GetMainDlg()->m_strCurrentPath, m_strUpdatePath);
}

void CDialogDeviceSelection::StartInstallerDownload() {
    CUpdaterDlg* main = GetMainDlg();
    main->m_nProgress = 0;
    m_updateProgress.nTotal = 0;
    m_updateProgress.nDone = 0;
    ShowGuideInEveryLanguage(*main, GetUpdateDownloadingText, FALSE);
    // Busy until the thread has ended: the program must not close under it.
    main->m_bBusy = TRUE;
    m_downloadThread.reset(AfxBeginThread(DownloadUpdateThread, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
    m_downloadThread->m_bAutoDelete = FALSE;
    m_downloadThread->ResumeThread();
    SetTimer(IDT_UPDATE_DOWNLOAD, platform::Win32().TimerPeriod(1000), nullptr);
    main->RefreshPage();
    ShowModelButtons();
}

void CDialogDeviceSelection::StepInstallerDownload() {
    CUpdaterDlg* main = GetMainDlg();
    const int total = m_updateProgress.nTotal, done = m_updateProgress.nDone;
    if (::WaitForSingleObject(m_downloadThread->m_hThread, 0) == WAIT_TIMEOUT) {
        if (total > 0 && done >= 0) {
            main->m_nProgress = static_cast<int>(std::min<long long>(100, done * 100LL / total));
            main->RefreshPage();
            ShowModelButtons();
        }
        return;
    }
    KillTimer(IDT_UPDATE_DOWNLOAD);
    m_downloadThread.reset();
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
        EndUpdateWork();
        main->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return;
    }
    EndUpdateWork();
}

void CDialogDeviceSelection::ShowUpdateWarning(CString (*text)(int language)) {
    ShowGuideInEveryLanguage(*GetMainDlg(), text, TRUE);
}

void CDialogDeviceSelection::EndUpdateWork() {
    CUpdaterDlg* main = GetMainDlg();
    main->m_bBusy = FALSE;
    main->m_nProgress = -1;
    main->RefreshPage();
    ShowModelButtons();
}
