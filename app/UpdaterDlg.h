#pragma once
// The main window: the program's only top-level window, the frame of the
// seven pages and the holder of the state they share.
#include "framework/Dialog.h"
#include "res/resource.h"
#include "link/DialogDeviceSelection.h"
#include "link/DialogDeviceRecognition.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "restore/DialogFirmwareRestore.h"
#include "settings/DialogDeviceSetting.h"
#include "settings/DialogDeviceSettingSecond.h"
#include "settings/DialogDeviceSettingSpeedDial.h"

class CUpdaterDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_UPDATER_DIALOG };
    explicit CUpdaterDlg(CWnd* parent = nullptr);

    // Controls of the template, bound in this order.
    CWnd m_picBackground, m_picModel, m_staticDeviceName, m_staticDeviceVersion;
    CWnd m_btnAbout, m_btnClose;
    CWnd m_btnWelcome, m_btnDeviceRecognition, m_btnFirmwareUpdate, m_btnFirmwareRestore, m_btnDeviceSetting;
    CWnd m_staticPageTitle, m_staticGuideBox, m_staticGuideText, m_staticPageFrame;
    CWnd m_btnBack, m_btnToFirmwareUpdate, m_btnNext, m_btnToFirmwareRestore;
    CWnd m_progress, m_staticPercentSign, m_staticPercent, m_btnAction, m_btnTab1, m_btnTab2;
    CWnd m_picLanguageFlag, m_btnGuideDetails, m_listPages;

    // The pages, constructed in this order and destroyed in the reverse.
    CDialogDeviceSelection m_pageSelection;
    CDialogDeviceRecognition m_pageRecognition;
    CDialogFirmwareUpdate m_pageFirmwareUpdate;
    CDialogFirmwareRestore m_pageFirmwareRestore;
    CDialogDeviceSetting m_pageDeviceSetting;
    CDialogDeviceSettingSecond m_pageDeviceSettingSecond;
    CDialogDeviceSettingSpeedDial m_pageSpeedDial;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnLButtonDown(UINT flags, CPoint point);

private:
    void CreatePages();
};
