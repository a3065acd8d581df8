#include "app/UpdaterDlg.h"

BEGIN_MESSAGE_MAP(CUpdaterDlg, CDialog)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CUpdaterDlg::CUpdaterDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CUpdaterDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PIC_BACKGROUND, m_picBackground);
    DDX_Control(dx, IDC_PIC_MODEL, m_picModel);
    DDX_Control(dx, IDC_STATIC_DEVICE_NAME, m_staticDeviceName);
    DDX_Control(dx, IDC_STATIC_DEVICE_VERSION, m_staticDeviceVersion);
    DDX_Control(dx, IDC_BTN_ABOUT, m_btnAbout);
    DDX_Control(dx, IDOK, m_btnClose);
    DDX_Control(dx, IDC_BTN_WELCOME, m_btnWelcome);
    DDX_Control(dx, IDC_BTN_DEVICE_RECOGNITION, m_btnDeviceRecognition);
    DDX_Control(dx, IDC_BTN_FIRMWARE_UPDATE, m_btnFirmwareUpdate);
    DDX_Control(dx, IDC_BTN_FIRMWARE_RESTORE, m_btnFirmwareRestore);
    DDX_Control(dx, IDC_BTN_DEVICE_SETTING, m_btnDeviceSetting);
    DDX_Control(dx, IDC_STATIC_PAGE_TITLE, m_staticPageTitle);
    DDX_Control(dx, IDC_STATIC_GUIDE_BOX, m_staticGuideBox);
    DDX_Control(dx, IDC_STATIC_GUIDE_TEXT, m_staticGuideText);
    DDX_Control(dx, IDC_STATIC_PAGE_FRAME, m_staticPageFrame);
    DDX_Control(dx, IDC_BTN_BACK, m_btnBack);
    DDX_Control(dx, IDC_BTN_TO_FIRMWARE_UPDATE, m_btnToFirmwareUpdate);
    DDX_Control(dx, IDC_BTN_NEXT, m_btnNext);
    DDX_Control(dx, IDC_BTN_TO_FIRMWARE_RESTORE, m_btnToFirmwareRestore);
    DDX_Control(dx, IDC_PROGRESS, m_progress);
    DDX_Control(dx, IDC_STATIC_PERCENT_SIGN, m_staticPercentSign);
    DDX_Control(dx, IDC_STATIC_PERCENT, m_staticPercent);
    DDX_Control(dx, IDC_BTN_ACTION, m_btnAction);
    DDX_Control(dx, IDC_BTN_TAB1, m_btnTab1);
    DDX_Control(dx, IDC_BTN_TAB2, m_btnTab2);
    DDX_Control(dx, IDC_PIC_LANGUAGE_FLAG, m_picLanguageFlag);
    DDX_Control(dx, IDC_BTN_GUIDE_DETAILS, m_btnGuideDetails);
    DDX_Control(dx, IDC_LIST_PAGES, m_listPages);
}

BOOL CUpdaterDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CreatePages();
    return TRUE;
}

void CUpdaterDlg::CreatePages() {
    m_pageSelection.Create(CDialogDeviceSelection::IDD, &m_staticPageFrame);
    m_pageRecognition.Create(CDialogDeviceRecognition::IDD, &m_staticPageFrame);
    m_pageFirmwareUpdate.Create(CDialogFirmwareUpdate::IDD, &m_staticPageFrame);
    m_pageFirmwareRestore.Create(CDialogFirmwareRestore::IDD, &m_staticPageFrame);
    m_pageDeviceSetting.Create(CDialogDeviceSetting::IDD, &m_staticPageFrame);
    m_pageDeviceSettingSecond.Create(CDialogDeviceSettingSecond::IDD, &m_staticPageFrame);
    m_pageSpeedDial.Create(CDialogDeviceSettingSpeedDial::IDD, &m_staticPageFrame);
}

void CUpdaterDlg::OnOK() { CDialog::OnOK(); }

// Escape and every Cancel command leave the main window open.
void CUpdaterDlg::OnCancel() {}

// Pressing on the background drags the whole window: it has no caption bar.
void CUpdaterDlg::OnLButtonDown(UINT flags, CPoint point) {
    CDialog::OnLButtonDown(flags, point);
    DefWindowProc(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}
