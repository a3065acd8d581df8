#pragma once
// The chooser of the user-interface language: it speaks the language the
// user clicks at once, and the main window takes it on OK.
#include "framework/Dialog.h"
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "text/UiLanguage.h"
#include "res/resource.h"

class CDialogLanguageManager : public CDialog {
    DECLARE_DYNAMIC(CDialogLanguageManager)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_LANGUAGE };
    explicit CDialogLanguageManager(CWnd* parent) : CDialog(IDD, parent) {}

    // Every text of the dialog in m_nLanguage, and that language's radio checked.
    void RefreshTexts();

    int m_nLanguage = UI_LANG_ENGLISH;
    CStatic m_group;
    CStatic m_name[UI_LANG_COUNT];
    CButton m_btnOk;
    CButton m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // The radio, the flag or the name of a language was clicked.
    void OnLanguageClicked(UINT id);

private:
    CFont m_fontBold;
    CBitmap m_bmpFlag[UI_LANG_COUNT];
};
