#pragma once
// The program's own message box: a picture, a text and up to three captioned
// buttons, at a size the caller gives in pixels.
#include "framework/Dialog.h"
#include "framework/Controls.h"
#include "res/resource.h"

class CUpdaterDlg;

class CDialogMessageBox : public CDialog {
    DECLARE_DYNAMIC(CDialogMessageBox)
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_MESSAGE_BOX };
    explicit CDialogMessageBox(CWnd* parent);

    // A NULL caption hides that button. Call before DoModal or Create.
    void Setup(const CString& text, int iconKind, const CString* cancelCaption, const CString* okCaption,
               const SIZE* size);
    // The same with a third button (id 3, left of the cancel button) and the nested flag.
    void Setup(const CString& text, int iconKind, const CString* thirdCaption, const CString* cancelCaption,
               const CString* okCaption, const SIZE* size, BOOL nested);

    CString m_strText;
    int m_nIconKind = 0;
    BOOL m_bHasOk = FALSE;
    BOOL m_bHasCancel = FALSE;
    BOOL m_bHasThird = FALSE;
    BOOL m_bNested = FALSE;
    CString m_strCancel;
    CString m_strOk;
    CString m_strThird;
    SIZE m_size = {0, 0};
    CStatic m_picture;
    CStatic m_text;
    CButton m_btnOk;
    CButton m_btnCancel;
    CButton m_btnThird;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnBnClickedThird();

private:
    CUpdaterDlg* Owner() const;
    void PumpMessages(DWORD milliseconds);
    // A button of the box: shown when its caption was given, placed this far
    // from the right edge.
    struct ButtonRow {
        CButton& button;
        BOOL shown;
        const CString& caption;
        int fromRight;
    };
    void PlaceControls(const ButtonRow (&buttons)[3]);
};
