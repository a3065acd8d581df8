#pragma once
#include "app/PageDialog.h"
#include "res/resource.h"

// The WELCOME page.
class CDialogDeviceSelection : public CPageDialog {
public:
    enum { IDD = IDD_DEVICE_SELECTION };
    explicit CDialogDeviceSelection(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}

    // Every entry of the page: no progress, the target model preselected and
    // the keyboard on NEXT.
    void EnterPage();

    int m_nSelectedModel = 0;
};
