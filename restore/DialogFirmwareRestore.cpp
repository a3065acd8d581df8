#include "restore/DialogFirmwareRestore.h"
#include "app/UpdaterDlg.h"

void CDialogFirmwareRestore::EnterPage(BOOL) {
    GetMainDlg()->m_nProgress = -1;
    m_bCanRestore = FALSE;
}
