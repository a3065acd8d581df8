#include "settings/DialogDeviceSettingSpeedDial.h"
#include "app/UpdaterDlg.h"

BOOL CDialogDeviceSettingSpeedDial::IsSettingsChanged() {
    const CDeviceRecord& device = GetMainDlg()->m_deviceRecord;
    for (int i = 0; i < 3; ++i)
        if (m_editRecord.m_strSpeedDial[i] != device.m_strSpeedDial[i]) return TRUE;
    return FALSE;
}
