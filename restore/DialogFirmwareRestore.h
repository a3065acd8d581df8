#pragma once
#include "app/PageDialog.h"
#include "res/resource.h"

class CDialogFirmwareRestore : public CPageDialog {
public:
    enum { IDD = IDD_FIRMWARE_RESTORE };
    explicit CDialogFirmwareRestore(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}
};
