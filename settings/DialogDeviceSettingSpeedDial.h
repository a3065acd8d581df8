#pragma once
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "settings/SettingsPage.h"
#include "res/resource.h"

constexpr int kSpeedDialCount = 3;

// The speed-dial page: three telephone numbers of at most 20 dial characters.
class CDialogDeviceSettingSpeedDial : public CSettingsPage {
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_SPEED_DIAL };
    explicit CDialogDeviceSettingSpeedDial(CWnd* parent = nullptr) : CSettingsPage(IDD, parent) {}

    void EnterSettingsPage() override;
    BOOL IsSettingsChanged() override;
    void WriteSettingsToDevice() override;
    // The three edits show the edit record's numbers.
    void UpdateNumberEdits();
    // Texts in the UI language and which controls take input.
    void RefreshControls();

    void OnBnClickedDefault();
    void OnBnClickedCancel() override;

    // The colours of this page and of the FM radio page: the red note 1140 on
    // a see-through background, every other control on the page brush.
    static HBRUSH OnCtlColor(CSettingsPage& page, CDC* dc, CWnd* control, UINT kind);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    int PageNumber() const override { return 7; }
    void DeriveDefaults() override { CopyWithSpeedDialDefaults(&m_defaultRecord, &m_editRecord); }

    void OnEnChangeSpeedDial1() { FilterNumber(0); }
    void OnEnChangeSpeedDial2() { FilterNumber(1); }
    void OnEnChangeSpeedDial3() { FilterNumber(2); }

private:
    // Keeps the dial characters of number k and at most 20 of them.
    void FilterNumber(int k);

    CButton m_btnDefault, m_btnCancel;
    CStatic m_staticLabel[kSpeedDialCount];
    CEdit m_editNumber[kSpeedDialCount];
    CStatic m_staticNote;
    CFont m_fontBold;
};

// The WM_CTLCOLOR entry of the speed-dial and FM radio pages' message maps.
#define ON_SETTINGS_PAGE_CTLCOLOR()                                                                          \
    FW_ENTRY(WM_CTLCOLORMSGBOX, 0, 0, 0,                                                                     \
             result = reinterpret_cast<LRESULT>(CDialogDeviceSettingSpeedDial::OnCtlColor(                   \
                 *self, CDC::FromHandle(reinterpret_cast<HDC>(wParam)),                                      \
                 CWnd::FromHandle(reinterpret_cast<HWND>(lParam)), message - WM_CTLCOLORMSGBOX));            \
             return TRUE;)
