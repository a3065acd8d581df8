/*
 * Drives the FM radio settings page: the region combo, ten presets each made of a check box,
 * frequency edit, buddy edit, spin and unit label, and the RDS AF radio pair. EnterSettingsPage,
 * Default and Cancel all end in the same two steps. LoadControls copies the page's edit record
 * into the controls, then RefreshControls sets the texts in the UI language and decides which
 * controls take input. The RDS handlers write the edit record directly and ask the main dialog to
 * refresh its page. The main dialog's busy and page-list flags, language and target model steer
 * what is shown and enabled.
 */
#include "settings/DialogDeviceSettingSecond.h"
#include <vector>
#include "app/BoldFont.h"
#include "app/MessageBox.h"
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "device/SettingConversions.h"
#include "settings/DialogDeviceSettingSpeedDial.h"
#include "text/CommonTexts.h"
#include "text/FmRadioTexts.h"
#include "text/GlobalTextTables.h"

namespace {

// The models whose FM settings this page edits; whether a device offers the
// page at all is the settings-page list's business.
bool IsFmPageModel(int model) {
    // For a model where this returns false, LoadControls hands over to the device setting page
    // instead of filling the controls.
    return IsListed(model, {
        0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x3110,
        0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140,
        0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212,
        0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321B, 0x321C, 0x321D, 0x3221, 0x3223,
        0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410,
        0x3701, 0x3800, 0x3900, 0x4023, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610,
        0x4D15, 0x4D16, 0x4D45, 0x4D65, 0x4D85, 0x4D86, 0x5040, 0x5050, 0x5412, 0x5414, 0x5416, 0x5418, 0x5424,
        0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5510,
        0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5552, 0x5553, 0x5560,
        0x5562, 0x5570, 0x5576, 0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598,
        0x5600, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5630, 0x5632, 0x5710, 0x5720,
        0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036,
        0x6038, 0x6039, 0x6042, 0x6112, 0x6114, 0x6210, 0x6310, 0x6322, 0x6340, 0x6400, 0x6500, 0x6510, 0x6806,
        0x6900, 0x6910});
}

// Firmware from which these models switch the FM settings off with the FM feature.
bool HasFmFeatureGate(int model, const CDeviceRecord& device) {
    // The gate is on only from a device version that compares at or above the given one; both
    // checks read the main dialog's device record, not the page's edit record.
    if (model == 0x3136) return device.CompareVersion(1, 2) >= 0;
    if (model == 0x3142) return device.CompareVersionWithSecondary(1, 0, 5) >= 0;
    // Every other model is never gated, so ApplyFeatureGate leaves the page open for it.
    return false;
}

void SetText(CWnd& control, const wchar_t* text) { control.SetWindowText(text); }

}  // namespace

// ON_SETTINGS_PAGE_CTLCOLOR sends the colour messages to the speed-dial page's static OnCtlColor,
// so both pages paint alike; each preset check box has its own inline handler that passes its
// index to SwitchPreset.
BEGIN_MESSAGE_MAP(CDialogDeviceSettingSecond, CSettingsPage)
    ON_SETTINGS_PAGE_CTLCOLOR()
    ON_BN_CLICKED(IDC_FM_DEFAULT, OnBnClickedDefault)
    ON_BN_CLICKED(IDC_FM_CANCEL, OnBnClickedCancel)
    ON_BN_CLICKED(IDC_FM_RDS_ENABLE, OnBnClickedRdsAfEnable)
    ON_BN_CLICKED(IDC_FM_RDS_DISABLE, OnBnClickedRdsAfDisable)
    ON_BN_CLICKED(IDC_FM_RDS_HELP, OnBnClickedRdsAfHelp)
    ON_CBN_SELCHANGE(IDC_FM_REGION_LIST, OnCbnSelchangeRegion)
    ON_BN_CLICKED(IDC_FM_PRESET1_CHECK, OnBnClickedPreset1)
    ON_BN_CLICKED(IDC_FM_PRESET2_CHECK, OnBnClickedPreset2)
    ON_BN_CLICKED(IDC_FM_PRESET3_CHECK, OnBnClickedPreset3)
    ON_BN_CLICKED(IDC_FM_PRESET4_CHECK, OnBnClickedPreset4)
    ON_BN_CLICKED(IDC_FM_PRESET5_CHECK, OnBnClickedPreset5)
    ON_BN_CLICKED(IDC_FM_PRESET6_CHECK, OnBnClickedPreset6)
    ON_BN_CLICKED(IDC_FM_PRESET7_CHECK, OnBnClickedPreset7)
    ON_BN_CLICKED(IDC_FM_PRESET8_CHECK, OnBnClickedPreset8)
    ON_BN_CLICKED(IDC_FM_PRESET9_CHECK, OnBnClickedPreset9)
    ON_BN_CLICKED(IDC_FM_PRESET10_CHECK, OnBnClickedPreset10)
    // The buddies are the only edits in their id range, the frequency edits
    // the only controls in theirs.
    ON_CONTROL_RANGE(EN_CHANGE, IDC_FM_PRESET1_BUDDY, IDC_FM_PRESET10_BUDDY, OnEnChangePresetSpin)
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_FM_PRESET1_FREQUENCY, IDC_FM_PRESET10_FREQUENCY, OnEnSetfocusPresetFrequency)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_FM_PRESET1_FREQUENCY, IDC_FM_PRESET10_FREQUENCY, OnEnChangePresetFrequency)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_FM_PRESET1_FREQUENCY, IDC_FM_PRESET10_FREQUENCY, OnEnKillfocusPresetFrequency)
END_MESSAGE_MAP()

void CDialogDeviceSettingSecond::DoDataExchange(CDataExchange* dx) {
    // The loop walks the five id tables in step, so index i of every preset member array is preset
    // i + 1.
    DDX_Control(dx, IDC_FM_DEFAULT, m_btnDefault);
    DDX_Control(dx, IDC_FM_CANCEL, m_btnCancel);
    DDX_Control(dx, IDC_FM_REGION_LABEL, m_staticRegion);
    DDX_Control(dx, IDC_FM_REGION_LIST, m_comboRegion);
    DDX_Control(dx, IDC_FM_PRESETS_HEADING, m_staticPresets);
    for (int i = 0; i < kFmPresetCount; ++i) {
        DDX_Control(dx, kFmPresetCheckIds[i], m_checkPreset[i]);
        DDX_Control(dx, kFmPresetFrequencyIds[i], m_editFrequency[i]);
        DDX_Control(dx, kFmPresetBuddyIds[i], m_editBuddy[i]);
        DDX_Control(dx, kFmPresetSpinIds[i], m_spinPreset[i]);
        DDX_Control(dx, kFmPresetUnitIds[i], m_staticUnit[i]);
    }
    DDX_Control(dx, IDC_FM_RDS_LABEL, m_staticRds);
    DDX_Control(dx, IDC_FM_RDS_HELP, m_btnRdsHelp);
    DDX_Control(dx, IDC_FM_RDS_ENABLE, m_radioRdsEnable);
    DDX_Control(dx, IDC_FM_RDS_DISABLE, m_radioRdsDisable);
    DDX_Control(dx, IDC_FM_NOTE, m_staticNote);
}

BOOL CDialogDeviceSettingSecond::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    // Controls keep the dialog's font when the bold font cannot be made; m_fontBold is a member
    // because a font set on a control must outlive that control.
    if (CreateBoldFontOf(*this, m_fontBold)) {
        std::vector<CWnd*> bold = {&m_btnDefault,    &m_btnCancel, &m_staticRegion,  &m_comboRegion, &m_staticPresets,
                                   &m_staticNote,    &m_staticRds, &m_radioRdsEnable, &m_radioRdsDisable};
        for (int i = 0; i < kFmPresetCount; ++i)
            bold.insert(bold.end(), {&m_checkPreset[i], &m_editFrequency[i], &m_editBuddy[i], &m_staticUnit[i]});
        // The page is hidden while it is created: nothing to redraw yet.
        for (CWnd* control : bold) control->SetFont(&m_fontBold, FALSE);
    }
    // The same bitmap serves all four button states, and SizeToContent then fits the button to it.
    m_btnRdsHelp.LoadBitmaps(IDB_HELP_QUESTION, IDB_HELP_QUESTION, IDB_HELP_QUESTION, IDB_HELP_QUESTION);
    m_btnRdsHelp.SizeToContent();
    // A step is 0.1 MHz; after two seconds held, 1 MHz.
    UDACCEL steps[2] = {{1, 10}, {2, 100}};
    // SetAccel's count of 2 must match the length of steps.
    for (CSpinButtonCtrl& spin : m_spinPreset) spin.SetAccel(2, steps);
    return TRUE;
}

// Input is refused while the main dialog is busy or its page list is shown; ApplyInputStates then
// enables nothing that it governs.
BOOL CDialogDeviceSettingSecond::ClicksRefused() {
    const CUpdaterDlg* main = GetMainDlg();
    return main->m_bBusy || main->m_bPageListShown;
}

// The base call runs first, so the controls are loaded from the edit record as it stands after
// that call.
void CDialogDeviceSettingSecond::EnterSettingsPage() {
    CSettingsPage::EnterSettingsPage();
    LoadControls();
    RefreshControls();
}

// Compares the page's edit record with the main dialog's device record.
BOOL CDialogDeviceSettingSecond::IsSettingsChanged() {
    return GetMainDlg()->m_deviceRecord.IsChanged(m_editRecord, TRUE);
}

void CDialogDeviceSettingSecond::LoadControls() {
    CUpdaterDlg* main = GetMainDlg();
    // Presets 7 to 10 are handled before anything else, even when the model turns out not to be an
    // FM page model.
    HidePresetsSevenToTen();
    // A model that is not listed gets the device setting page in place of this one, and none of
    // the controls below are touched.
    if (!IsFmPageModel(main->m_nTargetModel)) {
        main->ShowDeviceSettingPage(TRUE);
        return;
    }
    // The region is an index into the per-region band tables and into the combo's items, which
    // RefreshControls fills in region order.
    const int region = Region();
    m_comboRegion.SetCurSel(region);
    for (int i = 0; i < kFmPresetCount; ++i) {
        // For a band of min..max the spin runs from min - 1 to max + 1, so it can step one past
        // either end of the band.
        m_spinPreset[i].SetRange32(g_fmRegionMinFreq[region] - 1, g_fmRegionMaxFreq[region] + 1);
        // An empty preset, or one the region's band does not hold, is off.
        const bool on = CheckFmFrequency(region, m_editRecord.m_fmPreset[i]) == 0;
        m_checkPreset[i].SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
        // ShowPresetValue stores what it shows, so a preset the band does not hold is cleared to 0
        // in the edit record here, not just shown as off.
        ShowPresetValue(i, on ? m_editRecord.m_fmPreset[i] : 0);
    }
    // Each radio button is set on its own, so both marks are written to keep exactly one of them
    // checked.
    m_radioRdsEnable.SetCheck(m_editRecord.m_bFmRds ? BST_CHECKED : BST_UNCHECKED);
    m_radioRdsDisable.SetCheck(m_editRecord.m_bFmRds ? BST_UNCHECKED : BST_CHECKED);
}

void CDialogDeviceSettingSecond::RefreshControls() {
    CUpdaterDlg* main = GetMainDlg();
    const int language = main->m_nLanguage;
    // Painting stays off until every control has its text and state; the page is then repainted
    // once.
    SetRedraw(FALSE);
    // This model has a single band.
    const int show = main->m_nTargetModel == 0x3128 ? SW_HIDE : SW_SHOW;
    m_comboRegion.ShowWindow(show);
    m_staticRegion.ShowWindow(show);
    // The combo is refilled in the current language on every refresh, and ResetContent drops the
    // selection, which is why the region is selected again.
    m_comboRegion.ResetContent();
    for (int region = 0; region < FM_REGION_COUNT; ++region) m_comboRegion.AddString(g_strFmRegion[ClampUiLanguage(language)][region]);
    m_comboRegion.SetCurSel(Region());
    ApplyControlTexts(language);
    // The order matters: ApplyInputStates enables controls by busy state and check marks, then
    // ApplyFeatureGate may disable them again; swapped, a gated page would take input.
    ApplyInputStates();
    ApplyFeatureGate();
    SetRedraw(TRUE);
    Invalidate(TRUE);
}

void CDialogDeviceSettingSecond::ApplyControlTexts(int language) {
    SetText(m_btnDefault, GetDefaultText(language));
    SetText(m_btnCancel, GetCancelText(language));
    SetText(m_staticRegion, g_strRegion[ClampUiLanguage(language)]);
    SetText(m_staticPresets, g_strFmRadioPresets[ClampUiLanguage(language)]);
    SetText(m_staticRds, g_strRdsAlternativeFrequencies[ClampUiLanguage(language)]);
    SetText(m_radioRdsEnable, GetEnableText(language));
    SetText(m_radioRdsDisable, GetDisableText(language));
    // Only presets whose stored value is 0 get ShowPresetText; presets holding a frequency keep
    // what LoadControls showed.
    for (int i = 0; i < kFmPresetCount; ++i)
        if (m_editRecord.m_fmPreset[i] == 0) ShowPresetText(i);
}

void CDialogDeviceSettingSecond::ApplyInputStates() {
    const BOOL open = !ClicksRefused();
    m_comboRegion.EnableWindow(open);
    for (int i = 0; i < kFmPresetCount; ++i) {
        m_checkPreset[i].EnableWindow(open);
        // A preset's frequency, buddy and spin take input only while the page is open and its box
        // is checked.
        EnablePresetInput(i, open && m_checkPreset[i].GetCheck() == BST_CHECKED);
    }
    m_radioRdsEnable.EnableWindow(open);
    m_radioRdsDisable.EnableWindow(open);
    m_btnRdsHelp.EnableWindow(open);
}

// With the device's FM radio feature off, nothing on the page takes input.
void CDialogDeviceSettingSecond::ApplyFeatureGate() {
    CUpdaterDlg* main = GetMainDlg();
    // The page is closed only for a gated model and firmware whose edit record has bit 0x100 of
    // the mask clear.
    const bool closed = HasFmFeatureGate(main->m_nTargetModel, main->m_deviceRecord) &&
                        !(m_editRecord.GetFmSmartphoneMask() & 0x100);
    // These frame controls are enabled exactly when the page is not closed.
    std::vector<CWnd*> frame = {&m_btnDefault, &m_btnCancel, &m_staticRds, &m_btnRdsHelp, &m_staticRegion,
                                &m_staticPresets};
    for (CStatic& unit : m_staticUnit) frame.push_back(&unit);
    // Only a closed page adds the inputs to the list, so an open page leaves their states as
    // ApplyInputStates set them.
    if (closed) {
        for (CWnd* control : {static_cast<CWnd*>(&m_comboRegion), static_cast<CWnd*>(&m_radioRdsEnable),
                              static_cast<CWnd*>(&m_radioRdsDisable)})
            frame.push_back(control);
        for (int i = 0; i < kFmPresetCount; ++i) {
            frame.push_back(&m_checkPreset[i]);
            EnablePresetInput(i, FALSE);
        }
    }
    for (CWnd* control : frame) control->EnableWindow(!closed);
    // The note is cleared whenever the page is open.
    SetText(m_staticNote, closed ? g_strFmRadioSettingsNote[ClampUiLanguage(main->m_nLanguage)] : L"");
}

void CDialogDeviceSettingSecond::EnablePresetInput(int index, BOOL enable) {
    m_editFrequency[index].EnableWindow(enable);
    m_editBuddy[index].EnableWindow(enable);
    m_spinPreset[index].EnableWindow(enable);
}

// ---- DEFAULT, CANCEL, RDS AF ----

void CDialogDeviceSettingSecond::OnBnClickedDefault() {
    // m_defaultRecord comes from DeriveDefaults; after the copy the main dialog refreshes first,
    // then the controls are reloaded and refreshed from the new values.
    m_editRecord.Assign(m_defaultRecord, FALSE);
    GetMainDlg()->RefreshPage();
    LoadControls();
    RefreshControls();
}

void CDialogDeviceSettingSecond::OnBnClickedCancel() {
    // The base handler runs first; the controls are then reloaded from the edit record it leaves.
    CSettingsPage::OnBnClickedCancel();
    LoadControls();
    RefreshControls();
}

void CDialogDeviceSettingSecond::OnBnClickedRdsAfEnable() {
    // The record changes before RefreshPage so the main dialog sees the new value; both marks are
    // set because each button is set on its own.
    m_editRecord.m_bFmRds = 1;
    m_radioRdsEnable.SetCheck(BST_CHECKED);
    m_radioRdsDisable.SetCheck(BST_UNCHECKED);
    GetMainDlg()->RefreshPage();
}

void CDialogDeviceSettingSecond::OnBnClickedRdsAfDisable() {
    m_editRecord.m_bFmRds = 0;
    m_radioRdsEnable.SetCheck(BST_UNCHECKED);
    m_radioRdsDisable.SetCheck(BST_CHECKED);
    GetMainDlg()->RefreshPage();
}

// Shows the RDS AF help in the page's message box at a fixed 540 by 195 size, with the OK text in
// the UI language.
void CDialogDeviceSettingSecond::OnBnClickedRdsAfHelp() {
    CUpdaterDlg* main = GetMainDlg();
    const CString ok = GetOkText(main->m_nLanguage);
    const SIZE size = {540, 195};
    CDialogMessageBox box(main);
    box.Setup(GetHelpTextRdsAf(), 0, nullptr, &ok, &size);
    box.DoModal();
}

// ---- Texts ----

CString CDialogDeviceSettingSecond::GetPresetRangeText() {
    // Each text getter passes the main dialog's current UI language to FmRadioPageText.
    return FmRadioPageText::GetPresetRangeText(GetMainDlg()->m_nLanguage);
}

CString CDialogDeviceSettingSecond::GetPresetInvalidText() {
    return FmRadioPageText::GetPresetInvalidText(GetMainDlg()->m_nLanguage);
}

CString CDialogDeviceSettingSecond::GetHelpTextRdsAf() {
    return FmRadioPageText::GetHelpTextRdsAf(GetMainDlg()->m_nLanguage);
}
