#pragma once
#include "app/PageDialog.h"
#include "res/resource.h"

class CDialogDeviceSettingSpeedDial : public CPageDialog {
public:
    enum { IDD = IDD_SPEED_DIAL };
    explicit CDialogDeviceSettingSpeedDial(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}
};
