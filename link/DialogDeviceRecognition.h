#pragma once
#include "app/PageDialog.h"
#include "res/resource.h"

class CDialogDeviceRecognition : public CPageDialog {
public:
    enum { IDD = IDD_DEVICE_RECOGNITION };
    explicit CDialogDeviceRecognition(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}
};
