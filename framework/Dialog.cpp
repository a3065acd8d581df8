/*
 * Runs dialogs from resource templates through the object's own window procedure. DialogProc
 * attaches the object when WM_INITDIALOG arrives, reading it from the creation parameter, and
 * DefWindowProc passes whatever the object leaves unhandled to the procedure it replaced. DoModal
 * drives its own message loop and gives each message to PreTranslateMessage of the windows under
 * it before dispatch. EndDialog stops that loop through the shared m_modalRunning flag. OK and
 * Cancel commands reach OnOK and OnCancel, which end the dialog after UpdateData has run
 * DoDataExchange.
 */
#include "framework/Dialog.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
END_MESSAGE_MAP()

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // Binds only while the object has no window, so a second UpdateData does not subclass the same
    // control again.
    if (!control.m_hWnd) control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

BOOL WalkPreTranslateTree(HWND top, MSG* msg) {
    // Walks from the message's window up through its parents and stops after `top`. Windows with
    // no object attached are skipped, and a message with no window walks nothing.
    for (HWND at = msg->hwnd; at; at = ::GetParent(at)) {
        CWnd* wnd = CWnd::FromHandlePermanent(at);
        if (wnd && wnd->PreTranslateMessage(msg)) return TRUE;
        if (at == top) break;
    }
    return FALSE;
}

INT_PTR CALLBACK CDialog::DialogProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG) return FALSE;
    // The object rides in with the creation parameter; from here on its
    // window procedure sees every message before the dialog manager does.
    CDialog* dialog = reinterpret_cast<CDialog*>(lParam);
    // TRUE lets the dialog manager set the default focus.
    if (!dialog) return TRUE;
    dialog->SubclassWindow(hwnd);
    // If OnInitDialog throws, the result stays TRUE and the default focus is still set.
    BOOL result = TRUE;
    try {
        result = dialog->OnInitDialog();
    } catch (...) {
        ::OutputDebugStringW(L"unhandled exception in OnInitDialog");
    }
    return result;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_superProc ? ::CallWindowProcW(m_superProc, m_hWnd, message, wParam, lParam)
                       : ::DefDlgProcW(m_hWnd, message, wParam, lParam);
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDHelp = templateId;
    if (parent) m_pParentWnd = parent;
    HWND hwnd = ::CreateDialogParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(templateId),
                                     AfxGetSafeHwnd(m_pParentWnd), &CDialog::DialogProc,
                                     reinterpret_cast<LPARAM>(this));
    return hwnd != nullptr;
}

INT_PTR CDialog::DoModal() {
    HWND owner = AfxGetSafeHwnd(m_pParentWnd);
    if (owner) owner = ::GetAncestor(owner, GA_ROOT);
    // Only an owner that was enabled before is enabled again afterwards, so a window disabled
    // elsewhere stays disabled.
    const bool ownerWasEnabled = owner && ::IsWindowEnabled(owner);
    m_modalResult = -1;
    // Set before creation because OnInitDialog may call EndDialog, which clears it; the dialog is
    // then never shown and the loop never runs.
    m_modalRunning = true;
    HWND hwnd = ::CreateDialogParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nIDHelp), owner,
                                     &CDialog::DialogProc, reinterpret_cast<LPARAM>(this));
    if (!hwnd) {
        m_modalRunning = false;
        return -1;
    }
    if (ownerWasEnabled) ::EnableWindow(owner, FALSE);
    if (m_modalRunning) ::ShowWindow(hwnd, SW_SHOW);

    MSG msg;
    // A dialog destroyed without EndDialog (its owner went away) ends the loop too.
    while (m_modalRunning && ::IsWindow(hwnd)) {
        BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // Keep the quit for the loop outside ours.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        // A negative answer is an error from GetMessageW; the loop ends rather than spinning on
        // it.
        if (got < 0) break;
        if (!WalkPreTranslateTree(hwnd, &msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    m_modalRunning = false;
    // The owner is enabled again before the dialog is destroyed, so it can take the activation
    // back; it is activated only if the dialog still holds it.
    if (ownerWasEnabled) ::EnableWindow(owner, TRUE);
    if (owner && ::GetActiveWindow() == hwnd) ::SetActiveWindow(owner);
    CWnd::DestroyWindow();
    return m_modalResult;
}

void CDialog::EndDialog(int result) {
    m_modalResult = result;
    // In the modal case the window is only hidden here; DoModal destroys it once its loop sees the
    // cleared flag.
    if (m_modalRunning) {
        m_modalRunning = false;
        ::ShowWindow(m_hWnd, SW_HIDE);
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0);   // wakes the modal loop
    } else if (m_hWnd) {
        ::EndDialog(m_hWnd, result);
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    // Never answers FALSE, so OnOK always ends the dialog.
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CWnd::OnCommand(wParam, lParam)) return TRUE;
    HWND control = reinterpret_cast<HWND>(lParam);
    // Menu and accelerator commands carry no control handle, so their code is taken as 0.
    UINT code = control ? HIWORD(wParam) : 0;
    if (code != 0 && code != BN_CLICKED) return FALSE;
    if (LOWORD(wParam) == IDOK) {
        OnOK();
        return TRUE;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    // Keyboard navigation belongs to the top-level dialog: a child page
    // (DS_CONTROL) leaves it to the window that holds it.
    if (GetStyle() & WS_CHILD) return FALSE;
    // Only keyboard messages go to IsDialogMessageW; all others are dispatched normally.
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
    return ::IsDialogMessageW(m_hWnd, msg);
}

void CDialog::NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
// wParam 1 moves backwards; with lParam 0, wParam is a direction rather than a control.
void CDialog::PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }

// lParam TRUE makes wParam the handle of the control that takes the focus.
void CDialog::GotoDlgCtrl(CWnd* control) {
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(AfxGetSafeHwnd(control)), TRUE);
}
