/*
 * Runs the speed-dial page, where three edits hold telephone numbers that are copied into the
 * page's edit record as the user types. Every change passes through FilterNumber, which keeps only
 * digits, #, * and +, and at most 20 of them. When anything was dropped it rewrites the edit and
 * keeps the caret in place. EnterSettingsPage, Default and Cancel end in UpdateNumberEdits then
 * RefreshControls, which set the texts and decide input from the main dialog's busy and page-list
 * flags and a firmware gate. The static OnCtlColor also colours the FM radio page through the
 * shared message-map macro.
 */
#include "settings/DialogDeviceSettingSpeedDial.h"
#include <algorithm>
#include <cwchar>
#include "app/BoldFont.h"
#include "app/UpdaterDlg.h"
#include "link/TextFill.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"

namespace {

constexpr int kLabelIds[kSpeedDialCount] = {IDC_SD_LABEL1, IDC_SD_LABEL2, IDC_SD_LABEL3};
constexpr int kNumberIds[kSpeedDialCount] = {IDC_SD_NUMBER1, IDC_SD_NUMBER2, IDC_SD_NUMBER3};
// The longest number FilterNumber keeps, in characters.
constexpr int kLongestNumber = 20;

// Firmware from which this model switches the numbers off with the smartphone connection.
bool HasSmartphoneGate(int model, const CDeviceRecord& device) {
    // Only this model is gated, and only from a device version that compares at or above 1.2.
    return model == 0x3136 && device.CompareVersion(1, 2) >= 0;
}

// The ch != 0 test is needed: wcschr also finds the terminating null, so without it a null
// character would count as a dial character.
bool IsDialCharacter(wchar_t ch) { return ch != 0 && std::wcschr(L"0123456789#*+", ch) != nullptr; }

// How many characters before `position` are not dial characters.
int DroppedBefore(const CString& text, int position) {
    // Example: for "12-3" and position 3, one character ('-') was dropped, so caret 3 in the typed
    // text is caret 2 in "123".
    int dropped = 0;
    for (int i = 0; i < position && i < text.GetLength(); ++i)
        if (!IsDialCharacter(text[i])) ++dropped;
    return dropped;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialogDeviceSettingSpeedDial, CSettingsPage)
    ON_SETTINGS_PAGE_CTLCOLOR()
    ON_BN_CLICKED(IDC_SD_DEFAULT, OnBnClickedDefault)
    ON_BN_CLICKED(IDC_SD_CANCEL, OnBnClickedCancel)
    ON_EN_CHANGE(IDC_SD_NUMBER1, OnEnChangeSpeedDial1)
    ON_EN_CHANGE(IDC_SD_NUMBER2, OnEnChangeSpeedDial2)
    ON_EN_CHANGE(IDC_SD_NUMBER3, OnEnChangeSpeedDial3)
END_MESSAGE_MAP()

HBRUSH CDialogDeviceSettingSpeedDial::OnCtlColor(CSettingsPage& page, CDC* dc, CWnd* control, UINT) {
    // Text is transparent for every control; only the note draws red over a hollow brush, so the
    // page background shows through it.
    dc->SetBkMode(TRANSPARENT);
    if (control && control->GetDlgCtrlID() == IDC_SD_NOTE) {
        dc->SetTextColor(RGB(255, 0, 0));
        return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
    }
    return static_cast<HBRUSH>(page.GetMainDlg()->m_brushPage);
}

void CDialogDeviceSettingSpeedDial::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_SD_DEFAULT, m_btnDefault);
    DDX_Control(dx, IDC_SD_CANCEL, m_btnCancel);
    for (int k = 0; k < kSpeedDialCount; ++k) {
        DDX_Control(dx, kLabelIds[k], m_staticLabel[k]);
        DDX_Control(dx, kNumberIds[k], m_editNumber[k]);
    }
    DDX_Control(dx, IDC_SD_NOTE, m_staticNote);
}

BOOL CDialogDeviceSettingSpeedDial::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    if (CreateBoldFontOf(*this, m_fontBold)) {
        for (CWnd* control : {static_cast<CWnd*>(&m_btnDefault), static_cast<CWnd*>(&m_btnCancel),
                              static_cast<CWnd*>(&m_staticNote)})
            control->SetFont(&m_fontBold, TRUE);
        for (int k = 0; k < kSpeedDialCount; ++k) {
            m_staticLabel[k].SetFont(&m_fontBold, TRUE);
            m_editNumber[k].SetFont(&m_fontBold, TRUE);
        }
    }
    return TRUE;
}

void CDialogDeviceSettingSpeedDial::EnterSettingsPage() {
    CSettingsPage::EnterSettingsPage();
    UpdateNumberEdits();
    RefreshControls();
}

// Only the three numbers are compared, as exact strings.
BOOL CDialogDeviceSettingSpeedDial::IsSettingsChanged() {
    const CDeviceRecord& device = GetMainDlg()->m_deviceRecord;
    for (int k = 0; k < kSpeedDialCount; ++k)
        if (m_editRecord.m_strSpeedDial[k] != device.m_strSpeedDial[k]) return TRUE;
    return FALSE;
}

void CDialogDeviceSettingSpeedDial::UpdateNumberEdits() {
    for (int k = 0; k < kSpeedDialCount; ++k) m_editNumber[k].SetWindowText(m_editRecord.m_strSpeedDial[k]);
}

void CDialogDeviceSettingSpeedDial::RefreshControls() {
    CUpdaterDlg* main = GetMainDlg();
    const int language = main->m_nLanguage;
    SetRedraw(FALSE);
    m_btnDefault.SetWindowText(GetDefaultText(language));
    m_btnCancel.SetWindowText(GetCancelText(language));
    for (int k = 0; k < kSpeedDialCount; ++k) {
        CString number;
        number.Format(L"%d", k + 1);
        m_staticLabel[k].SetWindowText(FillPlaceholders(L"%s %d", {g_strSpeedDial[ClampUiLanguage(language)], number}));
        m_editNumber[k].EnableWindow(!(main->m_bBusy || main->m_bPageListShown));
    }
    // The page is closed only when the model is gated and bit 0x200 of the edit record's mask is
    // clear; the edits are then disabled even when the main dialog is not busy.
    const bool closed = HasSmartphoneGate(main->m_nTargetModel, main->m_deviceRecord) &&
                        !(m_editRecord.GetFmSmartphoneMask() & 0x200);
    for (CWnd* control : {static_cast<CWnd*>(&m_btnDefault), static_cast<CWnd*>(&m_btnCancel),
                          static_cast<CWnd*>(&m_staticLabel[0]), static_cast<CWnd*>(&m_staticLabel[1]),
                          static_cast<CWnd*>(&m_staticLabel[2])})
        control->EnableWindow(!closed);
    if (closed)
        for (CEdit& edit : m_editNumber) edit.EnableWindow(FALSE);
    m_staticNote.SetWindowText(closed ? g_strSpeedDialSettingsNote[ClampUiLanguage(language)] : L"");
    m_staticNote.EnableWindow(closed);
    SetRedraw(TRUE);
    Invalidate(TRUE);
}

void CDialogDeviceSettingSpeedDial::OnBnClickedDefault() {
    CUpdaterDlg* main = GetMainDlg();
    // Refused while busy or while the page list is shown, the same condition that disables the
    // edits.
    if (main->m_bBusy || main->m_bPageListShown) return;
    m_editRecord.Assign(m_defaultRecord, FALSE);
    main->RefreshPage();
    UpdateNumberEdits();
    RefreshControls();
}

void CDialogDeviceSettingSpeedDial::OnBnClickedCancel() {
    CSettingsPage::OnBnClickedCancel();
    UpdateNumberEdits();
    RefreshControls();
}

// The raw text is stored first; only when filtering changes it is the filtered number stored and
// written back to the edits. Any EN_CHANGE raised by that rewrite re-enters here with text that is
// already clean, so nothing further is dropped.
void CDialogDeviceSettingSpeedDial::FilterNumber(int k) {
    CEdit& edit = m_editNumber[k];
    CString text;
    edit.GetWindowText(text);
    m_editRecord.m_strSpeedDial[k] = text;
    int start = 0, end = 0;
    edit.GetSel(start, end);
    CString kept;
    for (int i = 0; i < text.GetLength(); ++i)
        if (IsDialCharacter(text[i])) kept += text[i];
    kept = kept.Left(kLongestNumber);
    if (kept != text) {
        m_editRecord.m_strSpeedDial[k] = kept;
        UpdateNumberEdits();
        RefreshControls();
        // The caret stays where it was among the characters that were kept.
        const int length = kept.GetLength();
        // Example: "1a23" with the caret at 4 has one character dropped before it, so the caret
        // moves to 3, clamped to the kept length.
        start = std::min(std::max(start - DroppedBefore(text, start), 0), length);
        end = std::min(std::max(end - DroppedBefore(text, end), 0), length);
        edit.SetSel(start, end);
    }
    // The main dialog is refreshed on every change, whether filtered or not.
    GetMainDlg()->RefreshPage();
    edit.Invalidate(TRUE);
}
