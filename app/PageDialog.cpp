#include "app/PageDialog.h"
#include "app/UpdaterDlg.h"

CUpdaterDlg* CPageDialog::GetMainDlg() const {
    HWND frame = ::GetParent(m_hWnd);
    return static_cast<CUpdaterDlg*>(CWnd::FromHandlePermanent(::GetParent(frame)));
}
