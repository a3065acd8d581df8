// What the basic settings page shows: where its classic rows stand, their
// values, texts and fonts, and whether the rows or the grid are seen.
#include "settings/DialogDeviceSetting.h"
#include "settings/rows/GridRows.h"
#include "settings/SettingsGridFiller.h"
#include "app/BoldFont.h"
#include "app/ControlState.h"
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "device/SettingConversions.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"
#include "text/SettingHelpTexts.h"

// Moves a control onto band row of the area, keeping its left edge, width and height, with RowTop
// choosing the top. Both rects are in screen coordinates, so subtracting the area's corner gives
// the position MoveWindow takes relative to the page.
void PlaceInRow(const RECT* area, float rows, int margin, float row, CWnd* ctrl) {
    RECT w;
    ctrl->GetWindowRect(&w);
    const int height = w.bottom - w.top;
    const int top = RowTop(area->top, area->bottom - area->top, rows, margin, row, height);
    ctrl->MoveWindow(w.left - area->left, top - area->top, w.right - w.left, height, TRUE);
}

namespace {

// The combo box lists exactly these items, in this order.
template <size_t N>
bool ComboHolds(const CComboBox& combo, const CString (&items)[N]) {
    // A count mismatch rejects at once; otherwise every item must equal its text exactly and in
    // order.
    if (combo.GetCount() != static_cast<int>(N)) return false;
    CString text;
    for (size_t i = 0; i < N; ++i) {
        combo.GetLBText(static_cast<int>(i), text);
        if (text != items[i]) return false;
    }
    return true;
}

}  // namespace

// ---- Layout ----

void CDialogDeviceSetting::PlaceRow(const RECT& area, const ClassicLayout& layout, const RowPlacement& placement) {
    // A row's labels and operable controls land on the same band, each placed by its own height.
    const ClassicRowControls& controls = ControlsOf(placement.row);
    for (const std::vector<int>* ids : {&controls.labels, &controls.operable})
        for (int id : *ids) PlaceInRow(&area, layout.rows, layout.margin, placement.band, GetDlgItem(id));
}

void CDialogDeviceSetting::ShowValues(const ClassicLayout& layout) {
    const int model = GetMainDlg()->m_nTargetModel;
    for (const RowPlacement& placement : layout.placed) {
        // The combos store settings as offsets: motion setting 1 is item 0, overlay setting 10 is
        // item 0 and overlay setting 7 is item 3.
        if (IsOnOffRow(placement.row)) SetPairMarks(placement.row, IsPairOn(placement.row, model, m_editRecord));
        else if (placement.row == ROW_MOTION) m_comboMotion.SetCurSel(m_editRecord.GetBasicSetting4() - 1);
        else if (placement.row == ROW_OVERLAY) m_comboOverlay.SetCurSel(10 - m_editRecord.GetBasicSetting1());
    }
    // Only this model has the radio gain and timeout rows filled in.
    if (model != 0x5210) return;
    const int level = RadioTransmitGainToLevel(m_editRecord.m_nRadioTransmitGain);
    const int gainIds[3] = {IDC_DS_RADIO_GAIN_LOW, IDC_DS_RADIO_GAIN_MEDIUM, IDC_DS_RADIO_GAIN_HIGH};
    // Only the button matching the gain's level is checked; the other two are cleared.
    for (int i = 0; i < 3; ++i) ::SendDlgItemMessageW(m_hWnd, gainIds[i], BM_SETCHECK, i == level ? BST_CHECKED : BST_UNCHECKED, 0);
    CString seconds;
    seconds.Format(L"%d", m_editRecord.m_nAudioChannelTimeout);
    // The spin keeps a timeout outside its range to its bounds: what it
    // shows then is not the user's choice.
    m_bShowingTimeout = TRUE;
    m_editTimeout.SetWindowText(seconds);
    m_spinTimeout.SetPos(m_editRecord.m_nAudioChannelTimeout);
    m_bShowingTimeout = FALSE;
}

void CDialogDeviceSetting::LayoutControls() {
    CUpdaterDlg* main = GetMainDlg();
    RECT area;
    GetWindowRect(&area);
    ClassicLayout layout;
    // When no classic layout is found for the model, values and placement are skipped; the
    // settings grid is built in either case.
    if (FindClassicLayout(main->m_nTargetModel, main->m_deviceRecord, &layout)) {
        ShowValues(layout);
        for (const RowPlacement& placement : layout.placed) PlaceRow(area, layout, placement);
    }
    BuildSettingsGrid();
}

settings::GridContext CDialogDeviceSetting::GridContextNow() const {
    const CUpdaterDlg* main = GetMainDlg();
    // A snapshot of the main dialog's model, device record, HID values, language and setting
    // words, together with the page's edit record.
    return {main->m_nTargetModel, main->m_deviceRecord,        m_editRecord,     main->m_nHidCapA,
            main->m_nHidCapB,     main->m_nHidCapC,            main->m_nHidHardwareVariant, main->m_nLanguage,
            main->m_nHidSettingWords};
}

void CDialogDeviceSetting::BuildSettingsGrid() {
    const settings::GridContext context = GridContextNow();
    // The chosen rows are kept in m_gridRows, resolved against the same context, and filled into
    // the list with Enable and Disable texts in the UI language.
    m_gridRows = settings::ChooseGridRows(context);
    m_gridGreying = settings::GreyingBy::Builder;
    settings::FillSettingsGrid(m_listSettings, settings::ResolveGridRows(m_gridRows, context),
                               GetEnableText(context.uiLanguage), GetDisableText(context.uiLanguage));
}

// ---- Texts and visibility ----

bool CDialogDeviceSetting::LabelFontsCurrent() const {
    // Fonts count as current only when they were made for the present UI language and the bold
    // font exists.
    return GetMainDlg()->m_nLanguage == m_nFontLanguage && m_fontBold.GetSafeHandle();
}

void CDialogDeviceSetting::CreateLabelFonts() {
    if (LabelFontsCurrent()) return;
    const int language = GetMainDlg()->m_nLanguage;
    CFont bold, boldNote;
    CreateBoldFontOf(*this, bold);
    const bool japanese = language == UI_LANG_JAPANESE;
    // Only Japanese gets a second note font, made with -1 as the extra argument; for other
    // languages boldNote stays empty, and so does m_fontBoldNote after the swap.
    if (japanese) CreateBoldFontOf(*this, boldNote, -1);
    std::vector<int> ids = {IDC_DS_SETTINGS_GRID};
    // The settings grid is always included; help buttons and the timeout spin keep their fonts.
    for (int row = 0; row < ROW_COUNT; ++row) {
        const ClassicRowControls& controls = ControlsOf(static_cast<ClassicRow>(row));
        for (const std::vector<int>* list : {&controls.labels, &controls.operable})
            for (int id : *list)
                if (!IsListed(id, HelpButtonIds()) && id != IDC_DS_TIMEOUT_SPIN) ids.push_back(id);
    }
    // No redraw per control: the page is hidden when created, and redrawn
    // whole after the texts otherwise.
    for (int id : ids) {
        // In Japanese the EDR note takes the note font, and every other control takes the bold
        // one.
        const HFONT font = static_cast<HFONT>(japanese && id == IDC_DS_EDR_NOTE ? boldNote.GetSafeHandle() : bold.GetSafeHandle());
        ::SendDlgItemMessageW(m_hWnd, id, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    // The controls now use the new fonts: the old ones can go.
    m_fontBold.DeleteObject();
    // The new handles move into the members, which then own them; Detach lets go of them so the
    // locals' destructors do not delete them.
    m_fontBold.Attach(bold.Detach());
    m_fontBoldNote.DeleteObject();
    m_fontBoldNote.Attach(boldNote.Detach());
    m_nFontLanguage = language;
}

void CDialogDeviceSetting::ApplyControlTexts(int language) {
    using namespace DeviceSettingPageText;
    // Each control id is paired with its text, and SetControlText skips texts equal to the current
    // ones, so a repeated pass touches nothing. The gain buttons take their labels through
    // RadioTransmitGainToLevel of a sample gain, the same mapping ShowValues uses to check a
    // button.
    const struct {
        int id;
        CString text;
    } texts[] = {
        {IDC_DS_MORE_SETTINGS, GetMoreSettingsText(language)},
        {IDC_DS_DEFAULT, GetDefaultText(language)},
        {IDC_DS_CANCEL, GetCancelText(language)},
        {IDC_DS_VOX_PHONE_LABEL, g_strVoxPhone[language]},
        {IDC_DS_VOX_INTERCOM_LABEL, g_strVoxIntercom[language]},
        {IDC_DS_EDR_LABEL, g_strEnhancedDataRate[language]},
        {IDC_DS_EDR_NOTE, GetEdrNoteText(language)},
        {IDC_DS_PLC_LABEL, g_strPacketLossConcealment[language]},
        {IDC_DS_HQ_A2DP_LABEL, g_strHighQualityA2dp[language]},
        {IDC_DS_MIC_BOOST_LABEL, g_strMicrophoneBoosting[language]},
        {IDC_DS_SIDETONE_LABEL, g_strSidetone[language]},
        {IDC_DS_QUIETRA_LABEL, g_strNoiseControl[language]},
        {IDC_DS_AGC_LABEL, g_strAutoGainControl[language]},
        {IDC_DS_RADIO_GAIN_LABEL, g_strRadioTransmitGain[language]},
        {IDC_DS_TIMEOUT_LABEL, g_strAudioChannelTimeout[language]},
        {IDC_DS_AUDIO_BOOST_LABEL, g_strAudioBoost[language]},
        {IDC_DS_RESTART_NOTE, GetRestartNoteText(language)},
        {IDC_DS_RADIO_GAIN_LOW, g_strLowMediumHigh[language][RadioTransmitGainToLevel(12)]},
        {IDC_DS_RADIO_GAIN_MEDIUM, g_strLowMediumHigh[language][RadioTransmitGainToLevel(15)]},
        {IDC_DS_RADIO_GAIN_HIGH, g_strLowMediumHigh[language][RadioTransmitGainToLevel(17)]},
        {IDC_DS_TIMEOUT_RANGE, GetAudioChannelTimeoutRangeText(language)},
        {IDC_DS_MOTION_LABEL, g_strMotionSensorSensitivity[language]},
        {IDC_DS_DUOFLOW_LABEL, g_strIntercomMusicMix[language]},
        {IDC_DS_OVERLAY_LABEL, g_strIntercomOverlaySensitivity[language]},
        {IDC_DS_NAVIGATION_LABEL, g_strNavigationAppSupport[language]},
    };
    for (const auto& text : texts) SetControlText(*GetDlgItem(text.id), text.text);
    const CString enable = GetEnableText(language), disable = GetDisableText(language);
    for (int row = 0; row < ROW_COUNT; ++row) {
        if (!IsOnOffRow(static_cast<ClassicRow>(row))) continue;
        const std::vector<int>& buttons = ControlsOf(static_cast<ClassicRow>(row)).operable;
        // On/off rows hold the Enable button first and the Disable button second.
        SetControlText(*GetDlgItem(buttons[0]), enable);
        SetControlText(*GetDlgItem(buttons[1]), disable);
    }
    const CString motionItems[] = {disable, g_strLowMediumHigh[language][0], g_strLowMediumHigh[language][2]};
    // The motion combo is rebuilt only when its items differ from Disable, Low and High in the UI
    // language.
    if (!ComboHolds(m_comboMotion, motionItems)) {
        BeforeViewChange();
        m_comboMotion.ResetContent();
        for (const CString& item : motionItems) m_comboMotion.AddString(item);
    }
    // This uses the same offset as ShowValues: motion setting 1 selects item 0.
    const int motion = m_editRecord.GetBasicSetting4() - 1;
    if (m_comboMotion.GetCurSel() != motion) {
        BeforeViewChange();
        m_comboMotion.SetCurSel(motion);
    }
}

void CDialogDeviceSetting::BeforeViewChange() {
    // Painting is switched off only inside ApplyTexts, and only once per pass; outside it, changes
    // paint as usual.
    if (!m_bApplyingTexts || m_bRedrawOff) return;
    SendMessage(WM_SETREDRAW, FALSE);
    m_bRedrawOff = TRUE;
}

void CDialogDeviceSetting::SetControlText(CWnd& control, const CString& text) {
    // An unchanged text is left alone so that it does not switch painting off.
    if (control.GetWindowText() == text) return;
    BeforeViewChange();
    control.SetWindowText(text);
}

void CDialogDeviceSetting::ShowPageControl(CWnd& control, BOOL show) {
    if (IsShownAs(control, show)) return;
    BeforeViewChange();
    ShowControl(control, show);
}

void CDialogDeviceSetting::EnablePageControl(CWnd& control, BOOL enable) {
    if (IsEnabledAs(control, enable)) return;
    BeforeViewChange();
    EnableControl(control, enable);
}

void CDialogDeviceSetting::ShowAndEnablePageControl(CWnd& control, BOOL on) {
    ShowPageControl(control, on);
    EnablePageControl(control, on);
}

// Every control below is brought straight to its final state and touched
// only when that differs: no control is shown to be hidden again.
void CDialogDeviceSetting::ShowRow(ClassicRow row, BOOL show) {
    const ClassicRowControls& controls = ControlsOf(row);
    for (int id : controls.labels) ShowPageControl(*GetDlgItem(id), show);
    // Operable controls are enabled exactly when shown, while labels are only shown or hidden.
    for (int id : controls.operable) ShowAndEnablePageControl(*GetDlgItem(id), show);
}

// shownRows is a mask with one RowBit per row; a row whose bit is clear is hidden.
void CDialogDeviceSetting::ShowClassicView(unsigned shownRows, BOOL notes) {
    const int language = GetMainDlg()->m_nLanguage;
    // The note's details button serves the languages whose note is cut short.
    const BOOL noteDetails = language == UI_LANG_FRENCH || language == UI_LANG_DUTCH || language == UI_LANG_RUSSIAN;
    for (ClassicRow row : SwitchableRows()) ShowRow(row, (shownRows & RowBit(row)) != 0);
    ShowPageControl(*GetDlgItem(IDC_DS_RESTART_NOTE), notes);
    ShowAndEnablePageControl(*GetDlgItem(IDC_DS_NOTE_DETAILS), notes && noteDetails);
}

void CDialogDeviceSetting::DisableClassicControls() {
    // Only operable controls and the details button are disabled; labels and visibility stay as
    // they are.
    for (ClassicRow row : SwitchableRows())
        for (int id : ControlsOf(row).operable) EnablePageControl(*GetDlgItem(id), FALSE);
    EnablePageControl(*GetDlgItem(IDC_DS_NOTE_DETAILS), FALSE);
}

void CDialogDeviceSetting::SetGridColumnWidths() {
    const CUpdaterDlg* main = GetMainDlg();
    const bool narrowName = main->m_nTargetModel == 0x5510 && main->m_nLanguage == UI_LANG_RUSSIAN;
    // Both sets total 510: 30 + 310 + 170, or for this model in Russian 30 + 280 + 200, which
    // moves 30 from the name column to the last.
    const int widths[3] = {30, narrowName ? 280 : 310, narrowName ? 200 : 170};
    for (int column = 0; column < 3; ++column) {
        if (m_listSettings.GetColumnWidth(column) == widths[column]) continue;
        BeforeViewChange();
        m_listSettings.SetColumnWidth(column, widths[column]);
    }
}

void CDialogDeviceSetting::ApplyModelView(int model) {
    const PageView view = ViewOf(model);
    const BOOL classic = view == PageView::Classic;
    // A classic view shows the model's rows and the notes; any other view hides every switchable
    // row and the notes, and only a grid view shows the list.
    ShowClassicView(classic ? ClassicRowsShown(model, GetMainDlg()->m_deviceRecord) : 0, classic);
    if (view == PageView::Grid) SetGridColumnWidths();
    ShowAndEnablePageControl(m_listSettings, view == PageView::Grid);
}

// Painting is switched off before the first control that changes and on
// again, with the page repainted, after the last. A pass that changes nothing
// (most grid clicks) leaves painting alone, and with it the repaint of the
// cells the click changed: switching painting off drops what was pending.
void CDialogDeviceSetting::ApplyTexts() {
    // Set before the first change so BeforeViewChange can act, and cleared before painting
    // resumes.
    m_bApplyingTexts = TRUE;
    CUpdaterDlg* main = GetMainDlg();
    // Painting goes off before the fonts are remade, since that resets the fonts of many controls
    // at once.
    if (!LabelFontsCurrent()) {
        BeforeViewChange();
        CreateLabelFonts();
    }
    ApplyControlTexts(main->m_nLanguage);
    // The More Settings button is hidden and disabled in every case.
    ShowAndEnablePageControl(m_btnMoreSettings, FALSE);
    // While busy or while the page list is shown, controls are only disabled, and what is shown
    // stays as it was.
    if (main->m_bBusy || main->m_bPageListShown) {
        DisableClassicControls();
        EnablePageControl(m_listSettings, FALSE);
    } else {
        ApplyModelView(main->m_nTargetModel);
    }
    m_bApplyingTexts = FALSE;
    // Painting comes back, with a full repaint, only when this pass switched it off.
    if (!m_bRedrawOff) return;
    m_bRedrawOff = FALSE;
    SendMessage(WM_SETREDRAW, TRUE);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}
