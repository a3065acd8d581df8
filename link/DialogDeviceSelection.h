#pragma once
#include "app/PageDialog.h"
#include "res/resource.h"

class CDialogDeviceSelection : public CPageDialog {
public:
    enum { IDD = IDD_DEVICE_SELECTION };
    explicit CDialogDeviceSelection(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}
};
