#pragma once
// The about box: the edition's logo, the program's name and version, and the
// line naming the rights holder.
#include "framework/Dialog.h"
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "res/resource.h"

class CAboutDlg : public CDialog {
    DECLARE_DYNAMIC(CAboutDlg)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_ABOUTBOX };
    CAboutDlg() : CDialog(IDD) {}

    CStatic m_textTitle;
    CStatic m_textRights;
    CButton m_btnOk;
    CStatic m_picture;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

private:
    CFont m_fontBold;
    CBitmap m_bmpLogo;
};
