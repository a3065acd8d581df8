#pragma once
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "settings/SettingsPage.h"
#include "res/resource.h"

constexpr int kFmPresetCount = 10;

// Control ids of preset 1..10.
inline constexpr int kFmPresetCheckIds[kFmPresetCount] = {
    IDC_FM_PRESET1_CHECK, IDC_FM_PRESET2_CHECK, IDC_FM_PRESET3_CHECK, IDC_FM_PRESET4_CHECK, IDC_FM_PRESET5_CHECK,
    IDC_FM_PRESET6_CHECK, IDC_FM_PRESET7_CHECK, IDC_FM_PRESET8_CHECK, IDC_FM_PRESET9_CHECK, IDC_FM_PRESET10_CHECK};
inline constexpr int kFmPresetFrequencyIds[kFmPresetCount] = {
    IDC_FM_PRESET1_FREQUENCY, IDC_FM_PRESET2_FREQUENCY, IDC_FM_PRESET3_FREQUENCY, IDC_FM_PRESET4_FREQUENCY,
    IDC_FM_PRESET5_FREQUENCY, IDC_FM_PRESET6_FREQUENCY, IDC_FM_PRESET7_FREQUENCY, IDC_FM_PRESET8_FREQUENCY,
    IDC_FM_PRESET9_FREQUENCY, IDC_FM_PRESET10_FREQUENCY};
inline constexpr int kFmPresetBuddyIds[kFmPresetCount] = {
    IDC_FM_PRESET1_BUDDY, IDC_FM_PRESET2_BUDDY, IDC_FM_PRESET3_BUDDY, IDC_FM_PRESET4_BUDDY, IDC_FM_PRESET5_BUDDY,
    IDC_FM_PRESET6_BUDDY, IDC_FM_PRESET7_BUDDY, IDC_FM_PRESET8_BUDDY, IDC_FM_PRESET9_BUDDY, IDC_FM_PRESET10_BUDDY};
inline constexpr int kFmPresetSpinIds[kFmPresetCount] = {
    IDC_FM_PRESET1_SPIN, IDC_FM_PRESET2_SPIN, IDC_FM_PRESET3_SPIN, IDC_FM_PRESET4_SPIN, IDC_FM_PRESET5_SPIN,
    IDC_FM_PRESET6_SPIN, IDC_FM_PRESET7_SPIN, IDC_FM_PRESET8_SPIN, IDC_FM_PRESET9_SPIN, IDC_FM_PRESET10_SPIN};
inline constexpr int kFmPresetUnitIds[kFmPresetCount] = {
    IDC_FM_PRESET1_UNIT, IDC_FM_PRESET2_UNIT, IDC_FM_PRESET3_UNIT, IDC_FM_PRESET4_UNIT, IDC_FM_PRESET5_UNIT,
    IDC_FM_PRESET6_UNIT, IDC_FM_PRESET7_UNIT, IDC_FM_PRESET8_UNIT, IDC_FM_PRESET9_UNIT, IDC_FM_PRESET10_UNIT};

// The FM radio page: the region, ten station presets and RDS AF.
class CDialogDeviceSettingSecond : public CSettingsPage {
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_DEVICE_SETTING_SECOND };
    explicit CDialogDeviceSettingSecond(CWnd* parent = nullptr) : CSettingsPage(IDD, parent) {}

    void EnterSettingsPage() override;
    BOOL IsSettingsChanged() override;
    void WriteSettingsToDevice() override;
    // The region, presets and RDS marks from the edit record.
    void LoadControls();
    // Texts in the UI language and which controls take input.
    void RefreshControls();

    void OnBnClickedDefault();
    void OnBnClickedCancel() override;

    CString GetPresetRangeText();
    CString GetPresetInvalidText();
    CString GetHelpTextRdsAf();

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    int PageNumber() const override { return 6; }
    void DeriveDefaults() override { CopyWithFmDefaults(&m_defaultRecord, &m_editRecord); }
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

    void OnBnClickedRdsAfEnable();
    void OnBnClickedRdsAfDisable();
    void OnBnClickedRdsAfHelp();
    void OnCbnSelchangeRegion();

    // The preset workers, by preset index 0..9.
    void SwitchPreset(int index);
    void ApplyPresetSpin(int index);
    void SelectPresetFrequencyText(int index);
    void RedrawPresetFrequency(int index);
    BOOL CommitPresetFrequencyText(int index);
    // Presets 7 to 10 exist only for the models outside the 0x6010 group.
    void HidePresetsSevenToTen();

    void OnBnClickedPreset1() { SwitchPreset(0); }
    void OnBnClickedPreset2() { SwitchPreset(1); }
    void OnBnClickedPreset3() { SwitchPreset(2); }
    void OnBnClickedPreset4() { SwitchPreset(3); }
    void OnBnClickedPreset5() { SwitchPreset(4); }
    void OnBnClickedPreset6() { SwitchPreset(5); }
    void OnBnClickedPreset7() { SwitchPreset(6); }
    void OnBnClickedPreset8() { SwitchPreset(7); }
    void OnBnClickedPreset9() { SwitchPreset(8); }
    void OnBnClickedPreset10() { SwitchPreset(9); }
    void OnEnChangePresetSpin(UINT id);
    void OnEnSetfocusPresetFrequency(UINT id);
    void OnEnChangePresetFrequency(UINT id);
    void OnEnKillfocusPresetFrequency(UINT id);

private:
    BOOL ClicksRefused();
    int Region() const { return m_editRecord.m_nFmRegion; }
    // Stores the preset's value (0 when its box is unchecked) and shows it in
    // every control of the preset; the controls' own notifications of these
    // changes are not taken as the user's.
    void ShowPresetValue(int index, int value);
    void ShowPresetText(int index);
    void EnablePresetInput(int index, BOOL enable);
    int FindDonorPreset(int index);
    void ApplyControlTexts(int language);
    void ApplyInputStates();
    void ApplyFeatureGate();
    static int PresetIndexOfControl(UINT id, const int (&ids)[kFmPresetCount]);

    CButton m_btnDefault, m_btnCancel;
    CStatic m_staticRegion, m_staticPresets, m_staticRds, m_staticNote;
    CComboBox m_comboRegion;
    CBitmapButton m_btnRdsHelp;
    CButton m_radioRdsEnable, m_radioRdsDisable;
    CButton m_checkPreset[kFmPresetCount];
    CEdit m_editFrequency[kFmPresetCount];
    CEdit m_editBuddy[kFmPresetCount];
    CSpinButtonCtrl m_spinPreset[kFmPresetCount];
    CStatic m_staticUnit[kFmPresetCount];

    CFont m_fontBold;
    // Set while the page itself moves a preset's controls.
    bool m_bShowingPreset = false;
};
