#pragma once
#include "settings/SettingsPage.h"
#include "res/resource.h"

// The basic settings page.
class CDialogDeviceSetting : public CSettingsPage {
public:
    enum { IDD = IDD_DEVICE_SETTING };
    explicit CDialogDeviceSetting(CWnd* parent = nullptr) : CSettingsPage(IDD, parent) {}

    BOOL IsSettingsChanged() override;
    void WriteSettingsToDevice() override;
    // A drop-down list of the page's settings grid is open.
    BOOL m_bGridPopupOpen = FALSE;

protected:
    BOOL OnInitDialog() override;
    int PageNumber() const override { return 5; }
    void DeriveDefaults() override { CopyWithFactoryDefaults(&m_defaultsRecord, &m_editRecord); }
};
