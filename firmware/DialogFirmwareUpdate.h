#pragma once
#include "app/PageDialog.h"
#include "res/resource.h"

class CDialogFirmwareUpdate : public CPageDialog {
public:
    enum { IDD = IDD_FIRMWARE_UPDATE };
    explicit CDialogFirmwareUpdate(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}
};
