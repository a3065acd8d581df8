#pragma once
#include "settings/SettingsPage.h"
#include "res/resource.h"

// The FM radio page.
class CDialogDeviceSettingSecond : public CSettingsPage {
public:
    enum { IDD = IDD_DEVICE_SETTING_SECOND };
    explicit CDialogDeviceSettingSecond(CWnd* parent = nullptr) : CSettingsPage(IDD, parent) {}

    BOOL IsSettingsChanged() override;
    void WriteSettingsToDevice() override;

protected:
    int PageNumber() const override { return 6; }
    void DeriveDefaults() override { CopyWithFmDefaults(&m_defaultRecord, &m_editRecord); }
};
