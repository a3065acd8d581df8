#include "app/MessageBox.h"
#include "app/ControlState.h"
#include "framework/Gdi.h"
#include "app/UpdaterDlg.h"
#include "platform/Win32.h"

IMPLEMENT_DYNAMIC(CDialogMessageBox, CDialog)

BEGIN_MESSAGE_MAP(CDialogMessageBox, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
    ON_BN_CLICKED(IDC_MESSAGE_THIRD, OnBnClickedThird)
END_MESSAGE_MAP()

namespace {

const UINT kWarningBitmap = 184;

// A box opens for every help press: one picture of each kind serves every
// box, loaded by the first that shows it and kept for the program's life.
HBITMAP SharedPicture(int iconKind) {
    static CBitmap logo, warning;
    CBitmap& picture = iconKind ? warning : logo;
    if (!picture.GetSafeHandle()) picture.LoadBitmap(iconKind ? kWarningBitmap : IDB_LOGO);
    return picture;
}

}  // namespace

CDialogMessageBox::CDialogMessageBox(CWnd* parent) : CDialog(IDD, parent) {}

void CDialogMessageBox::Setup(const CString& text, int iconKind, const CString* cancelCaption,
                              const CString* okCaption, const SIZE* size) {
    m_strText = text;
    m_nIconKind = iconKind;
    m_bHasCancel = cancelCaption != nullptr;
    m_strCancel = cancelCaption ? *cancelCaption : CString();
    m_bHasOk = okCaption != nullptr;
    m_strOk = okCaption ? *okCaption : CString();
    if (size) m_size = *size;
}

void CDialogMessageBox::Setup(const CString& text, int iconKind, const CString* thirdCaption,
                              const CString* cancelCaption, const CString* okCaption, const SIZE* size, BOOL nested) {
    Setup(text, iconKind, cancelCaption, okCaption, size);
    m_bHasThird = thirdCaption != nullptr;
    m_strThird = thirdCaption ? *thirdCaption : CString();
    m_bNested = nested;
}

void CDialogMessageBox::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MESSAGE_PICTURE, m_picture);
    DDX_Control(dx, IDC_MESSAGE_TEXT, m_text);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, IDC_MESSAGE_THIRD, m_btnThird);
}

// The main window, whatever window the box was opened over.
CUpdaterDlg* CDialogMessageBox::Owner() const {
    return static_cast<CUpdaterDlg*>(CWnd::FromHandlePermanent(::GetAncestor(m_hWnd, GA_ROOTOWNER)));
}

BOOL CDialogMessageBox::OnInitDialog() {
    CDialog::OnInitDialog();
    const ButtonRow buttons[] = {{m_btnThird, m_bHasThird, m_strThird, 367},
                                 {m_btnCancel, m_bHasCancel, m_strCancel, 251},
                                 {m_btnOk, m_bHasOk, m_strOk, 135}};
    // The text and the buttons are bold from their creation: the template's
    // font is the bold one.
    m_text.SetWindowText(m_strText);
    if (HBITMAP picture = SharedPicture(m_nIconKind)) m_picture.SetBitmap(picture);
    // A button without a caption is hidden for the box's life: neither the
    // mouse nor the keyboard reaches it, and Enter and Escape ask whether the
    // box has that button, so it is neither captioned nor disabled.
    for (const ButtonRow& b : buttons) {
        if (b.shown) b.button.SetWindowText(b.caption);
        ShowControl(b.button, b.shown);
    }
    // The box is not shown yet: it is sized and laid out without drawing,
    // and becomes active when it is shown.
    SetWindowPos(nullptr, 0, 0, m_size.cx, m_size.cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
    PlaceControls(buttons);
    return TRUE;
}

void CDialogMessageBox::PlaceControls(const ButtonRow (&buttons)[3]) {
    const int cx = m_size.cx, cy = m_size.cy;
    bool anyButton = false;
    for (const ButtonRow& b : buttons) anyButton = anyButton || b.shown;
    m_picture.MoveWindow(20, 20, 64, 64, FALSE);
    m_text.MoveWindow(104, 20, cx - 124, anyButton ? cy - 84 : cy - 40, FALSE);
    for (const ButtonRow& b : buttons)
        if (b.shown) b.button.MoveWindow(cx - b.fromRight, cy - 44, 115, 24, FALSE);
}

void CDialogMessageBox::OnOK() {
    if (!m_bHasOk) return;
    CUpdaterDlg* owner = Owner();
    if (owner && owner->m_nTargetModel == 0x3020 && owner->m_bHoldMessageBoxOk) {
        // The camera needs the steps carried out before the box may go.
        owner->m_bHoldMessageBoxOk = FALSE;
        m_btnOk.EnableWindow(FALSE);
        owner->m_bBusy = TRUE;
        PumpMessages(10000);
        owner->m_bBusy = FALSE;
        m_btnOk.EnableWindow(TRUE);
    }
    if (owner && owner->m_bWaitBackupFailedAck) owner->m_bWaitBackupFailedAck = FALSE;
    EndDialog(IDOK);
}

void CDialogMessageBox::OnCancel() {
    if (m_bHasCancel) EndDialog(IDCANCEL);
}

void CDialogMessageBox::OnBnClickedThird() {
    if (m_bHasThird) EndDialog(IDC_MESSAGE_THIRD);
}

// Keeps the program's windows alive while the box holds: waits for messages
// instead of spinning, and leaves a quit request for the loop that owns it.
void CDialogMessageBox::PumpMessages(DWORD milliseconds) {
    const platform::Win32Table& clock = platform::Win32();
    const DWORD start = clock.GetTickCount();
    for (;;) {
        const DWORD elapsed = clock.GetTickCount() - start;
        if (elapsed >= milliseconds) return;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, clock.TimerPeriod(milliseconds - elapsed), QS_ALLINPUT);
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

HBRUSH CDialogMessageBox::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    CDialog::OnCtlColor(dc, control, kind);
    dc->SetBkMode(TRANSPARENT);
    dc->SetBkColor(RGB(236, 236, 216));
    CUpdaterDlg* owner = Owner();
    if (!owner) return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    return m_nIconKind ? static_cast<HBRUSH>(owner->m_brushWarning) : static_cast<HBRUSH>(owner->m_brushPage);
}

BOOL CDialogMessageBox::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    CUpdaterDlg* owner = Owner();
    if (owner && owner->m_bBusy) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    }
    return CDialog::OnSetCursor(wnd, hitTest, message);
}
