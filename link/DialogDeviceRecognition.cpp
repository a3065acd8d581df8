/*
 * Sets up and paints the recognition page. The instructions and note get a bold font. The
 * instruction text is filled in, with the leftover template controls hidden and their buttons
 * disabled. The main window's page brush goes behind the page and its text controls, and a wait
 * cursor shows while the main window is busy.
 */
#include "link/DialogDeviceRecognition.h"
#include "app/BoldFont.h"
#include "app/UpdaterDlg.h"

namespace {

// Controls the template carries for layouts this page no longer shows.
constexpr int kUnusedControls[] = {IDC_RECOGNITION_NOTE, IDC_RECOGNITION_EDIT, IDC_RECOGNITION_RICH_EDIT,
                                   IDC_RECOGNITION_BUTTON1, IDC_RECOGNITION_BUTTON2};
// Controls drawn on the page's own background.
constexpr int kTransparentControls[] = {IDC_RECOGNITION_INSTRUCTIONS, IDC_RECOGNITION_NOTE, IDC_RECOGNITION_EDIT,
                                        IDC_RECOGNITION_RICH_EDIT};

}  // namespace

BEGIN_MESSAGE_MAP(CDialogDeviceRecognition, CPageDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

void CDialogDeviceRecognition::DoDataExchange(CDataExchange* dx) {
    CPageDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_RECOGNITION_INSTRUCTIONS, m_staticInstructions);
}

BOOL CDialogDeviceRecognition::OnInitDialog() {
    CPageDialog::OnInitDialog();
    CreateBoldFontOf(*this, m_fontBold, 1);
    m_staticInstructions.SetFont(&m_fontBold);
    if (CWnd* note = GetDlgItem(IDC_RECOGNITION_NOTE)) note->SetFont(&m_fontBold);
    return TRUE;
}

void CDialogDeviceRecognition::SetStep(int step) {
    m_nStep = step;
    // Choosing a step also sets the main window's progress value to -1 before the text is redrawn.
    GetMainDlg()->m_nProgress = -1;
    ShowInstructions();
}

void CDialogDeviceRecognition::ShowInstructions() {
    // Before the page window exists this does nothing; the instructions are set only by a later
    // call.
    if (!m_hWnd) return;
    m_staticInstructions.SetWindowText(GetMicroUsbInstructionText());
    for (int id : kUnusedControls) {
        CWnd* control = GetDlgItem(id);
        if (!control) continue;
        control->ShowWindow(SW_HIDE);
        if (id == IDC_RECOGNITION_BUTTON1 || id == IDC_RECOGNITION_BUTTON2) control->EnableWindow(FALSE);
    }
}

HBRUSH CDialogDeviceRecognition::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    const int id = control ? control->GetDlgCtrlID() : 0;
    bool transparent = kind == CTLCOLOR_DLG || control == this;
    // The dialog itself and the controls in kTransparentControls get the page brush; every other
    // control keeps the base colours.
    for (int own : kTransparentControls) transparent = transparent || id == own;
    if (!transparent) return CPageDialog::OnCtlColor(dc, control, kind);
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetMainDlg()->m_brushPage);
}

BOOL CDialogDeviceRecognition::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (GetMainDlg()->m_bBusy) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        // Returning TRUE keeps the default handling from putting the normal cursor back.
        return TRUE;
    }
    return CPageDialog::OnSetCursor(wnd, hitTest, message);
}
