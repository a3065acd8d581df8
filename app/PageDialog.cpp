/*
 * Paints every page with the main window's page brush as its dialog background, finding that
 * window two parents up through MFC's permanent handle map.
 */
#include "app/PageDialog.h"
#include "app/UpdaterDlg.h"

BEGIN_MESSAGE_MAP(CPageDialog, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

HBRUSH CPageDialog::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    HBRUSH brush = CDialog::OnCtlColor(dc, control, kind);
    CUpdaterDlg* main = GetMainDlg();
    if (kind != CTLCOLOR_DLG || !main) return brush;
    return static_cast<HBRUSH>(main->m_brushPage);
}

CUpdaterDlg* CPageDialog::GetMainDlg() const {
    HWND frame = ::GetParent(m_hWnd);
    return static_cast<CUpdaterDlg*>(CWnd::FromHandlePermanent(::GetParent(frame)));
}
