#pragma once
#include "app/PageDialog.h"
#include "res/resource.h"

class CDialogDeviceSettingSecond : public CPageDialog {
public:
    enum { IDD = IDD_DEVICE_SETTING_SECOND };
    explicit CDialogDeviceSettingSecond(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}
};
