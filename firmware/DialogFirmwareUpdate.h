#pragma once
#include "app/PageDialog.h"
#include "res/resource.h"

// The FIRMWARE UPDATE page.
class CDialogFirmwareUpdate : public CPageDialog {
public:
    enum { IDD = IDD_FIRMWARE_UPDATE };
    explicit CDialogFirmwareUpdate(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}

    void EnterPage();
};
