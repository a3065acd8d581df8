/*
 * Shows the program's about box in the main window's UI language. OnInitDialog finds the main
 * window as the dialog's root owner and takes the language and the help caption from it. It then
 * fills the title, rights line and OK button in a bold copy of the dialog font and loads the logo.
 * OnCtlColor paints every control over the main window's page brush. The main window opens the box
 * modally from its About handler, after setting itself as the parent.
 */
#include "app/AboutDlg.h"
#include "app/BoldFont.h"
#include "app/ProgramUpdate.h"
#include "app/UpdaterDlg.h"
#include "text/CommonTexts.h"

IMPLEMENT_DYNAMIC(CAboutDlg, CDialog)

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {


// The about box always belongs to the main window.
CUpdaterDlg& MainWindowOf(const CWnd& dialog) {
    return *static_cast<CUpdaterDlg*>(CWnd::FromHandlePermanent(::GetAncestor(dialog.m_hWnd, GA_ROOTOWNER)));
}

}  // namespace

void CAboutDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ABOUT_TITLE, m_textTitle);
    DDX_Control(dx, IDC_ABOUT_RIGHTS, m_textRights);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDC_ABOUT_PICTURE, m_picture);
}

BOOL CAboutDlg::OnInitDialog() {
    // Runs DoDataExchange first, so the members are bound before they are used below.
    CDialog::OnInitDialog();
    CUpdaterDlg& main = MainWindowOf(*this);
    const int language = main.m_nLanguage;
    CreateBoldFontOf(*this, m_fontBold);
    // Null when the template has no help button; the loop and the block below then skip it.
    CWnd* help = GetDlgItem(IDC_ABOUT_HELP);
    for (CWnd* control : {static_cast<CWnd*>(&m_textTitle), static_cast<CWnd*>(&m_textRights),
                          static_cast<CWnd*>(&m_btnOk), help})
        if (control && m_fontBold.GetSafeHandle()) control->SetFont(&m_fontBold);

    CString title;
    title.Format(L"%s %s %d.%d", static_cast<const wchar_t*>(GetProductName(language)),
                 static_cast<const wchar_t*>(GetVersionText(language)), kManagerVersionMajor, kManagerVersionMinor);
    m_textTitle.SetWindowText(title);
    m_textRights.SetWindowText(GetCopyrightText(language));
    m_btnOk.SetWindowText(GetOkText(language));
    if (m_bmpLogo.LoadBitmap(IDB_LOGO)) m_picture.SetBitmap(m_bmpLogo);
    // The template keeps a help button that this program never offers.
    if (help) {
        help->SetWindowText(main.GetOnlineHelpText());
        help->EnableWindow(FALSE);
        help->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

HBRUSH CAboutDlg::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    CDialog::OnCtlColor(dc, control, kind);
    dc->SetBkMode(TRANSPARENT);
    dc->SetBkColor(RGB(236, 236, 216));
    return MainWindowOf(*this).m_brushPage;
}

void CUpdaterDlg::OnBnClickedAbout() {
    if (NavigationRefused()) return;
    CAboutDlg about;
    about.m_pParentWnd = this;
    about.DoModal();
}
