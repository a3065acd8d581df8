#pragma once
#include "app/PageDialog.h"
#include "res/resource.h"

class CDialogDeviceSetting : public CPageDialog {
public:
    enum { IDD = IDD_DEVICE_SETTING };
    explicit CDialogDeviceSetting(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}
};
