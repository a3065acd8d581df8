/*
 * Fills the new-firmware question dialog from the main window's state. It sets labels in the UI
 * language, shows the device's version beside the version held in the firmware page's job, and
 * copies that page's voice-prompt list. When the user accepts, the choice made in the copy is
 * written back to the page's list, so after YES the page holds the user's selection. The main
 * window behind m_pMain must outlive the dialog, and the page's list must be filled before
 * OnInitDialog runs.
 */
#include "firmware/DialogNewUpdateFound.h"
#include "app/BoldFont.h"
#include "app/UpdaterDlg.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"
#include "text/NewFirmwareTexts.h"

namespace {

// Controls given the bold font in OnInitDialog; an id with no control in the template is skipped.
constexpr int kBoldControls[] = {IDC_NEW_UPDATE_QUESTION,       IDC_NEW_UPDATE_CURRENT_LABEL, IDC_NEW_UPDATE_NEW_LABEL,
                                 IDC_NEW_UPDATE_CURRENT_VERSION, IDC_NEW_UPDATE_NEW_VERSION,  IDC_NEW_UPDATE_VOICE_LIST,
                                 IDC_NEW_UPDATE_VOICE_LABEL,     IDOK,                         IDCANCEL};

// ".N" of a secondary number that is not 0; models 0x5345 and 0x5346 show ".0" too.
CString SecondarySuffix(int model, int secondary) {
    CString suffix;
    // Example: model 0x5345 with secondary 0 gives ".0", another model with secondary 0 gives "",
    // and any model with secondary 3 gives ".3".
    if (secondary != 0 || model == 0x5345 || model == 0x5346) suffix.Format(L".%d", secondary);
    return suffix;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialogNewUpdateFound, CDialog)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDOK, OnBnClickedYes)
END_MESSAGE_MAP()

CDialogNewUpdateFound::CDialogNewUpdateFound(CUpdaterDlg* parent) : CDialog(IDD, parent), m_pMain(parent) {}

void CDialogNewUpdateFound::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_NEW_UPDATE_PICTURE, m_picture);
    DDX_Control(dx, IDC_NEW_UPDATE_QUESTION, m_staticQuestion);
    DDX_Control(dx, IDC_NEW_UPDATE_CURRENT_LABEL, m_staticCurrentLabel);
    DDX_Control(dx, IDC_NEW_UPDATE_NEW_LABEL, m_staticNewLabel);
    DDX_Control(dx, IDC_NEW_UPDATE_CURRENT_VERSION, m_staticCurrentVersion);
    DDX_Control(dx, IDC_NEW_UPDATE_NEW_VERSION, m_staticNewVersion);
    DDX_Control(dx, IDC_NEW_UPDATE_VOICE_LIST, m_comboVoicePrompt);
    DDX_Control(dx, IDOK, m_btnYes);
    DDX_Control(dx, IDCANCEL, m_btnNo);
    DDX_Control(dx, IDC_NEW_UPDATE_VOICE_LABEL, m_staticVoicePrompt);
}

BOOL CDialogNewUpdateFound::OnInitDialog() {
    // The base call runs DoDataExchange, so the members are attached to their controls before the
    // fonts and texts below are set.
    CDialog::OnInitDialog();
    const int language = m_pMain->m_nLanguage;
    CreateBoldFontOf(*this, m_fontBold);
    for (int id : kBoldControls)
        if (CWnd* control = GetDlgItem(id)) control->SetFont(&m_fontBold);
    // A logo that fails to load leaves the picture empty instead of failing the dialog.
    if (m_bmpLogo.LoadBitmap(IDB_LOGO)) m_picture.SetBitmap(m_bmpLogo);
    m_staticQuestion.SetWindowText(GetNewFirmwareQuestionText(language));
    m_staticCurrentLabel.SetWindowText(GetCurrentVersionText(language));
    m_staticNewLabel.SetWindowText(GetNewVersionText(language));
    m_btnYes.SetWindowText(GetYesText(language));
    m_btnNo.SetWindowText(GetNoText(language));
    ShowVersions();
    CopyVoiceList();
    return TRUE;
}

void CDialogNewUpdateFound::ShowVersions() {
    const CFirmwareJob& job = m_pMain->m_pageFirmwareUpdate.m_job;
    const CDeviceRecord& device = m_pMain->m_deviceRecord;
    const int model = m_pMain->m_nTargetModel;
    CString current, offered;
    if (model == 0x3020) {
        offered.Format(L"%d.%d.%d.%d", job.m_nVersionType, job.m_nVersionSecondary, job.m_nVersionMajor,
                       job.m_nVersionMinor);
        current.Format(L"%d.%d.%d.%d", device.m_nVersionType, device.m_nVersionSecondary, device.m_nVersionMajor,
                       device.m_nVersionMinor);
    } else {
        offered.Format(L"%d.%d%s", job.m_nVersionMajor, job.m_nVersionMinor,
                       SecondarySuffix(model, job.m_nVersionSecondary).GetString());
        CString suffix;
        // Device type 1 reads as a release candidate: 2.1 with secondary 3 gives "2.1rc3", and
        // with secondary 0 gives "2.1rc". Type 2 uses the offer's suffix rule, and any other type
        // shows major.minor only.
        if (device.m_nVersionType == 1) {
            if (device.m_nVersionSecondary != 0) suffix.Format(L"%d", device.m_nVersionSecondary);
            current.Format(L"%d.%drc%s", device.m_nVersionMajor, device.m_nVersionMinor, suffix.GetString());
        } else {
            if (device.m_nVersionType == 2) suffix = SecondarySuffix(model, device.m_nVersionSecondary);
            current.Format(L"%d.%d%s", device.m_nVersionMajor, device.m_nVersionMinor, suffix.GetString());
        }
    }
    m_staticCurrentVersion.SetWindowText(current);
    m_staticNewVersion.SetWindowText(offered);
}

void CDialogNewUpdateFound::CopyVoiceList() {
    const CComboBox& pageList = m_pMain->m_pageFirmwareUpdate.m_comboVoicePrompt;
    m_comboVoicePrompt.ResetContent();
    // With one item or none, the combo stays empty and is hidden and disabled, so OnOK writes
    // nothing back.
    const bool shown = pageList.GetCount() > 1;
    if (shown) {
        for (int i = 0; i < pageList.GetCount(); ++i) {
            CString item;
            pageList.GetLBText(i, item);
            m_comboVoicePrompt.AddString(item);
        }
        // Copying by index works because the items were added in the page's order.
        m_comboVoicePrompt.SetCurSel(pageList.GetCurSel());
        m_staticVoicePrompt.SetWindowText(g_strVoicePrompt[ClampUiLanguage(m_pMain->m_nLanguage)]);
    }
    m_comboVoicePrompt.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    m_comboVoicePrompt.EnableWindow(shown);
    m_staticVoicePrompt.ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CDialogNewUpdateFound::OnOK() {
    if (m_comboVoicePrompt.GetCount() > 0)
        m_pMain->m_pageFirmwareUpdate.m_comboVoicePrompt.SetCurSel(m_comboVoicePrompt.GetCurSel());
    CDialog::OnOK();
}

// YES is mapped to OnOK by hand; NO goes through the dialog's default IDCANCEL handling.
void CDialogNewUpdateFound::OnBnClickedYes() { OnOK(); }

HBRUSH CDialogNewUpdateFound::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    // The base brush is dropped in favour of the main window's page brush. Transparent text lets
    // that brush show behind each control's text.
    CDialog::OnCtlColor(dc, control, kind);
    dc->SetBkMode(TRANSPARENT);
    dc->SetBkColor(RGB(236, 236, 216));
    return static_cast<HBRUSH>(m_pMain->m_brushPage);
}
