#pragma once
// What the three settings pages share: the edit record the page changes, the
// defaults record it can reset to, and the page to go on to after the
// question whether to save.
#include "app/PageDialog.h"
#include "device/DeviceRecord.h"

class CSettingsPage : public CPageDialog {
public:
    CSettingsPage(UINT templateId, CWnd* parent) : CPageDialog(templateId, parent) {}

    // Entry of the page: a fresh copy of the device record to edit.
    virtual void EnterSettingsPage();
    // The settings this page shows differ between the edit record and the device record.
    virtual BOOL IsSettingsChanged() = 0;
    BOOL IsModified() { return IsSettingsChanged(); }
    // Writes the changed settings into the device, then recognises it again.
    virtual void WriteSettingsToDevice() = 0;
    // CANCEL: the edit record takes the device record's values again.
    virtual void OnBnClickedCancel();
    // Drops the edits and enters the page stored by the save question.
    void DiscardAndSwitchPage();

    CDeviceRecord m_editRecord;
    CDeviceRecord m_defaultRecord;
    int m_nNextPage = 0;

protected:
    // The page number this page is shown as.
    virtual int PageNumber() const = 0;
    // Derives the defaults record from the edit record.
    virtual void DeriveDefaults() = 0;
};
