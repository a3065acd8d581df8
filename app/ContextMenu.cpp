// The main window's right-click menu: about box, language chooser,
// diagnostic report and closing, captioned in the UI language at each opening.
#include "app/UpdaterDlg.h"
#include "text/CommonTexts.h"

void CUpdaterDlg::OnContextMenu(CWnd* wnd, CPoint point) {
    if (NavigationRefused()) return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_CONTEXT_MENU)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    const struct {
        UINT command;
        CString caption;
    } captions[] = {{ID_MENU_ABOUT, GetAboutText()},
                    {ID_MENU_LANGUAGE, GetManagerLanguageText(m_nLanguage)},
                    {ID_MENU_DIAGNOSTIC_LOG, GetDiagnosticLogText()},
                    {ID_MENU_CLOSE, GetCloseText()}};
    for (const auto& item : captions) popup->ModifyMenu(item.command, MF_BYCOMMAND | MF_STRING, item.command, item.caption);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// Posted, so the command runs after the menu has closed, through the button's own handler.
void CUpdaterDlg::OnMenuAbout() {
    if (NavigationRefused()) return;
    PostMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_ABOUT, BN_CLICKED), reinterpret_cast<LPARAM>(m_btnAbout.m_hWnd));
}

void CUpdaterDlg::OnMenuClose() {
    if (NavigationRefused()) return;
    PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(m_btnClose.m_hWnd));
}
