#include "firmware/DialogFirmwareUpdate.h"
#include "app/UpdaterDlg.h"

void CDialogFirmwareUpdate::EnterPage() { GetMainDlg()->m_nProgress = -1; }
