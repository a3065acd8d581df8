#pragma once
// Dialogs from resource templates, modal or modeless, with data exchange that
// binds template controls to control objects.
#include "framework/Window.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// Gives the window under a message and its ancestors, up to `top`, a look
// at it before it is dispatched; TRUE when one of them consumed it.
BOOL WalkPreTranslateTree(HWND top, MSG* msg);

// Binds the template control `id` to `control` (subclassing it) once.
void DDX_Control(CDataExchange* dx, int id, CWnd& control);

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
    DECLARE_MESSAGE_MAP()
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDHelp(templateId), m_pParentWnd(parent) {}

    // Runs the dialog in a message loop of our own, so PreTranslateMessage
    // sees every message; answers the value given to EndDialog, or -1.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless, as a child or owned window of `parent`.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx) {}
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);

    UINT m_nIDHelp = 0;   // the template id
    CWnd* m_pParentWnd = nullptr;

    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool m_modalRunning = false;
    int m_modalResult = -1;
};
