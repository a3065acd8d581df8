// The FM radio page's presets: switching one on or off, stepping it with its
// up-down control, typing a frequency, and the change of region. Every value
// that reaches the edit record is on the region's grid, or 0 (empty).
#include <cwchar>
#include "settings/DialogDeviceSettingSecond.h"
#include "app/MessageBox.h"
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "device/SettingConversions.h"
#include "link/TextFill.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"

namespace {

// The first grid frequency at or above (up) or at or below (down) a value
// inside the band.
int SnapToGrid(int region, int value, bool up) {
    const int lowest = g_fmRegionMinFreq[region], step = g_fmRegionStep[region];
    const int below = lowest + (value - lowest) / step * step;
    return up && below != value ? below + step : below;
}

// Where a step of the up-down control from `stored` to `reported` lands: one
// grid step further in a region of 0.2 MHz steps, past either end of the band
// round to the other end, and on the grid in the direction of travel (the
// up-down may move by a single unit, as a wheel notch does).
int LandingOfStep(int region, int stored, int reported) {
    int value = reported;
    if (CheckFmFrequency(region, value) == 2 && g_fmRegionStep[region] == 20)
        value += value > stored ? 10 : value < stored ? -10 : 0;
    if (value < g_fmRegionMinFreq[region]) return g_fmRegionMaxFreq[region];
    if (value > g_fmRegionMaxFreq[region]) return g_fmRegionMinFreq[region];
    return CheckFmFrequency(region, value) == 2 ? SnapToGrid(region, value, value > stored) : value;
}

// A typed text in 10 kHz units, rounded to the nearest 0.1 MHz (halves
// upwards); `inRange` is false for a number no band can hold, before it
// could overflow the conversion.
int TypedFrequency(const CString& text, int region, bool* inRange) {
    const float megahertz = static_cast<float>(std::wcstod(text, nullptr));
    const float highest = g_fmRegionMaxFreq[region] / 100.0f;
    *inRange = megahertz >= 0 && megahertz <= highest + 1;
    if (!*inRange) return 0;
    int value = static_cast<int>(megahertz * 100.0);
    const int remainder = value % 10;
    value -= remainder;
    return remainder >= 5 ? value + 10 : value;
}

CString MegahertzText(int frequency) {
    CString text;
    text.Format(L"%0.1f", frequency / 100.0);
    return text;
}

}  // namespace

int CDialogDeviceSettingSecond::PresetIndexOfControl(UINT id, const int (&ids)[kFmPresetCount]) {
    for (int i = 0; i < kFmPresetCount; ++i)
        if (ids[i] == static_cast<int>(id)) return i;
    return -1;
}

void CDialogDeviceSettingSecond::OnEnChangePresetSpin(UINT id) {
    if (const int i = PresetIndexOfControl(id, kFmPresetBuddyIds); i >= 0) ApplyPresetSpin(i);
}

void CDialogDeviceSettingSecond::OnEnSetfocusPresetFrequency(UINT id) {
    if (const int i = PresetIndexOfControl(id, kFmPresetFrequencyIds); i >= 0) SelectPresetFrequencyText(i);
}

void CDialogDeviceSettingSecond::OnEnChangePresetFrequency(UINT id) {
    if (const int i = PresetIndexOfControl(id, kFmPresetFrequencyIds); i >= 0) RedrawPresetFrequency(i);
}

void CDialogDeviceSettingSecond::OnEnKillfocusPresetFrequency(UINT id) {
    if (const int i = PresetIndexOfControl(id, kFmPresetFrequencyIds); i >= 0) CommitPresetFrequencyText(i);
}

void CDialogDeviceSettingSecond::ShowPresetValue(int index, int value) {
    m_bShowingPreset = true;
    m_spinPreset[index].SetPos(value);
    CString number;
    number.Format(L"%d", value);
    m_editBuddy[index].SetWindowText(number);
    m_editRecord.m_fmPreset[index] = m_checkPreset[index].GetCheck() == BST_CHECKED ? value : 0;
    ShowPresetText(index);
    m_bShowingPreset = false;
}

void CDialogDeviceSettingSecond::ShowPresetText(int index) {
    const int value = m_editRecord.m_fmPreset[index];
    const CString text = value == 0 ? CString(g_strEmpty[ClampUiLanguage(GetMainDlg()->m_nLanguage)])
                                    : MegahertzText(value);
    const bool wasShowing = m_bShowingPreset;
    m_bShowingPreset = true;
    m_editFrequency[index].SetWindowText(text);
    m_bShowingPreset = wasShowing;
}

// The nearest switched-on preset before `index`, else after it; -1 when none is on.
int CDialogDeviceSettingSecond::FindDonorPreset(int index) {
    for (int step : {-1, 1})
        for (int donor = index + step; donor >= 0 && donor < kFmPresetCount; donor += step)
            if (m_checkPreset[donor].GetCheck() == BST_CHECKED && m_editRecord.m_fmPreset[donor] > 0) return donor;
    return -1;
}

void CDialogDeviceSettingSecond::SwitchPreset(int index) {
    if (ClicksRefused()) return;
    const bool on = m_checkPreset[index].GetCheck() == BST_CHECKED;
    const int donor = on ? FindDonorPreset(index) : -1;
    EnablePresetInput(index, on);
    ShowPresetValue(index, donor >= 0 ? m_editRecord.m_fmPreset[donor] : g_fmRegionMinFreq[Region()]);
    GetMainDlg()->RefreshPage();
}

// Runs on every change of the hidden buddy, which the up-down control writes;
// the page's own changes of it are not steps.
void CDialogDeviceSettingSecond::ApplyPresetSpin(int index) {
    CUpdaterDlg* main = GetMainDlg();
    if (m_bShowingPreset || ClicksRefused() || main->m_nPage != PAGE_DEVICE_SETTING_SECOND) return;
    const bool on = m_checkPreset[index].GetCheck() == BST_CHECKED;
    const int value = on ? LandingOfStep(Region(), m_editRecord.m_fmPreset[index], m_spinPreset[index].GetPos()) : 0;
    if (on) {
        ShowPresetValue(index, value);
    } else {
        m_editRecord.m_fmPreset[index] = 0;
        ShowPresetText(index);
    }
    main->RefreshPage();
}

void CDialogDeviceSettingSecond::SelectPresetFrequencyText(int index) {
    m_editFrequency[index].SetSel(0, -1);
}

// The edit's background is transparent: what was typed over must go.
void CDialogDeviceSettingSecond::RedrawPresetFrequency(int index) {
    if (!m_bShowingPreset) m_editFrequency[index].Invalidate(TRUE);
}

BOOL CDialogDeviceSettingSecond::CommitPresetFrequencyText(int index) {
    CString text;
    m_editFrequency[index].GetWindowText(text);
    const int region = Region();
    bool inRange = false;
    const int value = TypedFrequency(text, region, &inRange);
    const int check = inRange ? CheckFmFrequency(region, value) : 1;
    if (check == 0) {
        ShowPresetValue(index, value);
        GetMainDlg()->RefreshPage();
        return TRUE;
    }
    CUpdaterDlg* main = GetMainDlg();
    const CString warning =
        check == 1 ? FillPlaceholders(GetPresetRangeText(), {MegahertzText(g_fmRegionMinFreq[region]),
                                                             MegahertzText(g_fmRegionMaxFreq[region])})
                   : GetPresetInvalidText();
    const CString ok = GetOkText(main->m_nLanguage);
    const SIZE size = {415, 130};
    CDialogMessageBox box(this);
    box.Setup(warning, 1, nullptr, &ok, &size);
    box.DoModal();
    // The typed text goes; the preset keeps the value it had.
    ShowPresetText(index);
    m_editFrequency[index].SetFocus();
    return FALSE;
}

void CDialogDeviceSettingSecond::HidePresetsSevenToTen() {
    const bool sixPresets = IsListed(GetMainDlg()->m_nTargetModel, {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                                                                     0x6028, 0x6030, 0x6032, 0x6034, 0x6036});
    // A model recognised after one of these has all ten again.
    for (int i = 6; i < kFmPresetCount; ++i)
        for (CWnd* control : {static_cast<CWnd*>(&m_checkPreset[i]), static_cast<CWnd*>(&m_editFrequency[i]),
                              static_cast<CWnd*>(&m_spinPreset[i]), static_cast<CWnd*>(&m_staticUnit[i])})
            control->ShowWindow(sixPresets ? SW_HIDE : SW_SHOW);
}

void CDialogDeviceSettingSecond::OnCbnSelchangeRegion() {
    const int region = m_comboRegion.GetCurSel();
    if (region < 0 || region >= FM_REGION_COUNT) return;
    m_editRecord.m_nFmRegion = region;
    for (int& preset : m_editRecord.m_fmPreset)
        if (CheckFmFrequency(region, preset) != 0) preset = 0;
    GetMainDlg()->RefreshPage();
    LoadControls();
    RefreshControls();
}
