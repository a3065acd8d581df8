#include "app/UpdaterApp.h"
#include "app/UpdaterDlg.h"
#include "framework/SystemLibraries.h"
#include <commctrl.h>

BOOL CUpdaterApp::InitInstance() {
    INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), 0xFF};
    ::InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    LoadSystemLibrary(L"msftedit.dll");   // the recognition page holds a rich-edit control
    SetRegistryKey(L"Local AppWizard-Generated Applications");
    CUpdaterDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    // The program ends here, without a message loop of the application's own.
    return FALSE;
}
