#include "settings/DialogDeviceSettingSecond.h"
#include "app/UpdaterDlg.h"
#include <algorithm>

BOOL CDialogDeviceSettingSecond::IsSettingsChanged() {
    const CDeviceRecord& device = GetMainDlg()->m_deviceRecord;
    return m_editRecord.m_nFmRegion != device.m_nFmRegion || m_editRecord.m_bFmRds != device.m_bFmRds ||
           !std::equal(std::begin(m_editRecord.m_fmPreset), std::end(m_editRecord.m_fmPreset),
                       std::begin(device.m_fmPreset));
}
