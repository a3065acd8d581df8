#include "settings/DialogDeviceSetting.h"
#include "app/UpdaterDlg.h"

BOOL CDialogDeviceSetting::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    m_bGridPopupOpen = FALSE;
    return TRUE;
}

BOOL CDialogDeviceSetting::IsSettingsChanged() {
    return m_editRecord.IsChanged(GetMainDlg()->m_deviceRecord, FALSE);
}
