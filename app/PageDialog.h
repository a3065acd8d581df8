#pragma once
// What every page of the main window shares: it lives inside the page frame,
// so the main window is its grandparent.
#include "framework/Dialog.h"

class CUpdaterDlg;

class CPageDialog : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    CPageDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}
    CUpdaterDlg* GetMainDlg() const;

protected:
    // Every page lies on the main window's white page background.
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    // Enter and Escape inside a page must not end the page: the main window
    // decides what they do.
    void OnOK() override {}
    void OnCancel() override {}
};
