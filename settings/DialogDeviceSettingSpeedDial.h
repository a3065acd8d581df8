#pragma once
#include "settings/SettingsPage.h"
#include "res/resource.h"

// The speed-dial page.
class CDialogDeviceSettingSpeedDial : public CSettingsPage {
public:
    enum { IDD = IDD_SPEED_DIAL };
    explicit CDialogDeviceSettingSpeedDial(CWnd* parent = nullptr) : CSettingsPage(IDD, parent) {}

    BOOL IsSettingsChanged() override;
    void WriteSettingsToDevice() override;

protected:
    int PageNumber() const override { return 7; }
    void DeriveDefaults() override { CopyWithSpeedDialDefaults(&m_defaultRecord, &m_editRecord); }
};
