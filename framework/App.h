#pragma once
// The application object: one global instance whose InitInstance runs the program.
#include "framework/Window.h"

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    CWinApp();
    ~CWinApp() override;

    // TRUE runs a message loop after it; FALSE ends the program.
    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    virtual int Run();
    void SetRegistryKey(const wchar_t* company);

    HINSTANCE m_hInstance = nullptr;
    CWnd* m_pMainWnd = nullptr;
    CString m_registryKey;
};

CWinApp* AfxGetApp();
// Runs the application object built during static initialisation; the
// program's entry point hands over to it.
int AfxWinMain(HINSTANCE instance);
CWnd* AfxGetMainWnd();
// Prepares the process for hosting controls; the program holds none that
// need more than the system's own OLE start.
void AfxEnableControlContainer();
