#pragma once
// The question when the server offers firmware newer than the device's: the
// two versions, the voice-prompt language of the new image, YES or NO.
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "res/resource.h"

class CUpdaterDlg;

class CDialogNewUpdateFound : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_NEW_UPDATE_FOUND };
    explicit CDialogNewUpdateFound(CUpdaterDlg* parent);

    CStatic m_picture;
    CStatic m_staticQuestion, m_staticCurrentLabel, m_staticNewLabel, m_staticCurrentVersion, m_staticNewVersion;
    CComboBox m_comboVoicePrompt;
    CStatic m_staticVoicePrompt;
    CButton m_btnYes, m_btnNo;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnBnClickedYes();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

private:
    void ShowVersions();
    void CopyVoiceList();

    CUpdaterDlg* m_pMain;
    CFont m_fontBold;
    CBitmap m_bmpLogo;
};
