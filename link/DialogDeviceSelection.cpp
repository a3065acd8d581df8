#include "link/DialogDeviceSelection.h"
#include "app/UpdaterDlg.h"

void CDialogDeviceSelection::EnterPage() {
    CUpdaterDlg* main = GetMainDlg();
    main->m_nProgress = -1;
    m_nSelectedModel = main->m_nTargetModel ? main->m_nTargetModel : 0x4D10;
    main->m_btnNext.SetFocus();
}
