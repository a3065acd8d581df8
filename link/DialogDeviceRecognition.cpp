#include "link/DialogDeviceRecognition.h"
#include "app/UpdaterDlg.h"

void CDialogDeviceRecognition::SetStep(int step) {
    m_nStep = step;
    GetMainDlg()->m_nProgress = -1;
}
