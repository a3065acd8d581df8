/*
 * The basic settings page binds its template controls, prepares the settings grid and the help
 * buttons, and turns each change on a value control into a write on the page's edit record. Every
 * value handler goes through ChangeRowSetting. A change is accepted only when the main dialog is
 * not busy, its page list is not shown, and the row's setting lies within the words the unit
 * reported. Only an accepted change updates the control marks and refreshes the main window's
 * page. Default and Cancel replace what the page shows, then LayoutControls and ApplyTexts run
 * again.
 */
#include "settings/DialogDeviceSetting.h"
#include "app/UpdaterDlg.h"
#include "settings/BasicDefaults.h"

namespace {

// Control ids of the member arrays, in the members' order.
constexpr int kLabelIds[14] = {IDC_DS_VOX_PHONE_LABEL, IDC_DS_VOX_INTERCOM_LABEL, IDC_DS_EDR_LABEL,
                               IDC_DS_EDR_NOTE,        IDC_DS_PLC_LABEL,          IDC_DS_HQ_A2DP_LABEL,
                               IDC_DS_MIC_BOOST_LABEL, IDC_DS_SIDETONE_LABEL,     IDC_DS_QUIETRA_LABEL,
                               IDC_DS_AGC_LABEL,       IDC_DS_RADIO_GAIN_LABEL,   IDC_DS_TIMEOUT_LABEL,
                               IDC_DS_AUDIO_BOOST_LABEL, IDC_DS_RESTART_NOTE};
// Help button ids in the order of m_btnHelp; the motion, intercom-mix, overlay and navigation help
// buttons are bound to their own members instead.
constexpr int kHelpIds[10] = {IDC_DS_EDR_HELP,      IDC_DS_PLC_HELP,     IDC_DS_HQ_A2DP_HELP, IDC_DS_MIC_BOOST_HELP,
                              IDC_DS_SIDETONE_HELP, IDC_DS_QUIETRA_HELP, IDC_DS_AGC_HELP,     IDC_DS_RADIO_GAIN_HELP,
                              IDC_DS_TIMEOUT_HELP,  IDC_DS_AUDIO_BOOST_HELP};
// Radio ids in the order of m_radio: ten Enable/Disable pairs, then the three transmit gain
// radios.
constexpr int kRadioIds[21] = {
    IDC_DS_VOX_PHONE_ENABLE, IDC_DS_VOX_PHONE_DISABLE, IDC_DS_VOX_INTERCOM_ENABLE, IDC_DS_VOX_INTERCOM_DISABLE,
    IDC_DS_EDR_ENABLE,       IDC_DS_EDR_DISABLE,       IDC_DS_PLC_ENABLE,          IDC_DS_PLC_DISABLE,
    IDC_DS_HQ_A2DP_ENABLE,   IDC_DS_HQ_A2DP_DISABLE,   IDC_DS_MIC_BOOST_ENABLE,    IDC_DS_MIC_BOOST_DISABLE,
    IDC_DS_SIDETONE_ENABLE,  IDC_DS_SIDETONE_DISABLE,  IDC_DS_QUIETRA_ENABLE,      IDC_DS_QUIETRA_DISABLE,
    IDC_DS_AGC_ENABLE,       IDC_DS_AGC_DISABLE,       IDC_DS_RADIO_GAIN_LOW,      IDC_DS_RADIO_GAIN_MEDIUM,
    IDC_DS_RADIO_GAIN_HIGH};
// kGainIds and kGainValues run in parallel: the radio at index i stands for value kGainValues[i],
// the same numbers the three gain handlers pass, so a gain of 15 marks only the medium radio.
constexpr int kGainIds[3] = {IDC_DS_RADIO_GAIN_LOW, IDC_DS_RADIO_GAIN_MEDIUM, IDC_DS_RADIO_GAIN_HIGH};
constexpr int kGainValues[3] = {12, 15, 17};

}  // namespace

// A click on IDC_DS_MORE_SETTINGS goes to EmptyHandler, so it does nothing on this page.
BEGIN_MESSAGE_MAP(CDialogDeviceSetting, CSettingsPage)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
    ON_BN_CLICKED(IDC_DS_DEFAULT, OnBnClickedDefault)
    ON_BN_CLICKED(IDC_DS_CANCEL, OnBnClickedCancel)
    ON_BN_CLICKED(IDC_DS_VOX_INTERCOM_ENABLE, OnBnClickedVoxIntercomEnable)
    ON_BN_CLICKED(IDC_DS_VOX_INTERCOM_DISABLE, OnBnClickedVoxIntercomDisable)
    ON_BN_CLICKED(IDC_DS_VOX_PHONE_ENABLE, OnBnClickedVoxPhoneEnable)
    ON_BN_CLICKED(IDC_DS_VOX_PHONE_DISABLE, OnBnClickedVoxPhoneDisable)
    ON_BN_CLICKED(IDC_DS_EDR_ENABLE, OnBnClickedEdrEnable)
    ON_BN_CLICKED(IDC_DS_EDR_DISABLE, OnBnClickedEdrDisable)
    ON_BN_CLICKED(IDC_DS_PLC_ENABLE, OnBnClickedPlcEnable)
    ON_BN_CLICKED(IDC_DS_PLC_DISABLE, OnBnClickedPlcDisable)
    ON_BN_CLICKED(IDC_DS_HQ_A2DP_ENABLE, OnBnClickedHighQualityA2dpEnable)
    ON_BN_CLICKED(IDC_DS_HQ_A2DP_DISABLE, OnBnClickedHighQualityA2dpDisable)
    ON_BN_CLICKED(IDC_DS_MIC_BOOST_ENABLE, OnBnClickedMicrophoneBoostingEnable)
    ON_BN_CLICKED(IDC_DS_MIC_BOOST_DISABLE, OnBnClickedMicrophoneBoostingDisable)
    ON_BN_CLICKED(IDC_DS_SIDETONE_ENABLE, OnBnClickedSidetoneEnable)
    ON_BN_CLICKED(IDC_DS_SIDETONE_DISABLE, OnBnClickedSidetoneDisable)
    ON_BN_CLICKED(IDC_DS_QUIETRA_ENABLE, OnBnClickedNoiseControlEnable)
    ON_BN_CLICKED(IDC_DS_QUIETRA_DISABLE, OnBnClickedNoiseControlDisable)
    ON_BN_CLICKED(IDC_DS_AGC_ENABLE, OnBnClickedAutoGainControlEnable)
    ON_BN_CLICKED(IDC_DS_AGC_DISABLE, OnBnClickedAutoGainControlDisable)
    ON_BN_CLICKED(IDC_DS_DUOFLOW_ENABLE, OnBnClickedIntercomMusicMixEnable)
    ON_BN_CLICKED(IDC_DS_DUOFLOW_DISABLE, OnBnClickedIntercomMusicMixDisable)
    ON_BN_CLICKED(IDC_DS_NAVIGATION_ENABLE, OnBnClickedNavigationAppSupportEnable)
    ON_BN_CLICKED(IDC_DS_NAVIGATION_DISABLE, OnBnClickedNavigationAppSupportDisable)
    ON_BN_CLICKED(IDC_DS_RADIO_GAIN_LOW, OnBnClickedRadioTransmitGainLow)
    ON_BN_CLICKED(IDC_DS_RADIO_GAIN_MEDIUM, OnBnClickedRadioTransmitGainMedium)
    ON_BN_CLICKED(IDC_DS_RADIO_GAIN_HIGH, OnBnClickedRadioTransmitGainHigh)
    ON_BN_CLICKED(IDC_DS_EDR_HELP, OnBnClickedEdrHelp)
    ON_BN_CLICKED(IDC_DS_PLC_HELP, OnBnClickedPlcHelp)
    ON_BN_CLICKED(IDC_DS_HQ_A2DP_HELP, OnBnClickedHighQualityA2dpHelp)
    ON_BN_CLICKED(IDC_DS_MIC_BOOST_HELP, OnBnClickedMicrophoneBoostingHelp)
    ON_BN_CLICKED(IDC_DS_SIDETONE_HELP, OnBnClickedSidetoneHelp)
    ON_BN_CLICKED(IDC_DS_QUIETRA_HELP, OnBnClickedNoiseControlHelp)
    ON_BN_CLICKED(IDC_DS_AGC_HELP, OnBnClickedAutoGainControlHelp)
    ON_BN_CLICKED(IDC_DS_RADIO_GAIN_HELP, OnBnClickedRadioTransmitGainHelp)
    ON_BN_CLICKED(IDC_DS_TIMEOUT_HELP, OnBnClickedAudioChannelTimeoutHelp)
    ON_EN_CHANGE(IDC_DS_TIMEOUT_EDIT, OnEnChangeAudioChannelTimeout)
    ON_BN_CLICKED(IDC_DS_AUDIO_BOOST_HELP, OnBnClickedAudioBoostHelp)
    ON_BN_CLICKED(IDC_DS_MOTION_HELP, OnBnClickedMotionSensorSensitivityHelp)
    ON_BN_CLICKED(IDC_DS_DUOFLOW_HELP, OnBnClickedIntercomMusicMixHelp)
    ON_BN_CLICKED(IDC_DS_OVERLAY_HELP, OnBnClickedOverlaySensitivityHelp)
    ON_BN_CLICKED(IDC_DS_NAVIGATION_HELP, OnBnClickedNavigationAppSupportHelp)
    ON_BN_CLICKED(IDC_DS_AUDIO_BOOST_ENABLE, OnBnClickedAudioBoostEnable)
    ON_BN_CLICKED(IDC_DS_AUDIO_BOOST_DISABLE, OnBnClickedAudioBoostDisable)
    ON_BN_CLICKED(IDC_DS_NOTE_DETAILS, OnBnClickedNoteDetails)
    ON_CBN_SELCHANGE(IDC_DS_MOTION_LIST, OnCbnSelchangeMotionSensorSensitivity)
    ON_CBN_SELCHANGE(IDC_DS_OVERLAY_LIST, OnCbnSelchangeOverlaySensitivity)
    ON_BN_CLICKED(IDC_DS_MORE_SETTINGS, EmptyHandler)
END_MESSAGE_MAP()

void CDialogDeviceSetting::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_DS_MORE_SETTINGS, m_btnMoreSettings);
    DDX_Control(dx, IDC_DS_DEFAULT, m_btnDefault);
    DDX_Control(dx, IDC_DS_CANCEL, m_btnCancel);
    // The loop counts must match both the member array sizes and the id tables above, or a control
    // is left unbound or an index runs past its array.
    for (int i = 0; i < 14; ++i) DDX_Control(dx, kLabelIds[i], m_staticLabel[i]);
    for (int i = 0; i < 10; ++i) DDX_Control(dx, kHelpIds[i], m_btnHelp[i]);
    for (int i = 0; i < 21; ++i) DDX_Control(dx, kRadioIds[i], m_radio[i]);
    DDX_Control(dx, IDC_DS_TIMEOUT_EDIT, m_editTimeout);
    DDX_Control(dx, IDC_DS_TIMEOUT_SPIN, m_spinTimeout);
    DDX_Control(dx, IDC_DS_TIMEOUT_RANGE, m_staticTimeoutRange);
    DDX_Control(dx, IDC_DS_AUDIO_BOOST_ENABLE, m_btnAudioBoostEnable);
    DDX_Control(dx, IDC_DS_AUDIO_BOOST_DISABLE, m_btnAudioBoostDisable);
    DDX_Control(dx, IDC_DS_NOTE_DETAILS, m_btnNoteDetails);
    DDX_Control(dx, IDC_DS_MOTION_LABEL, m_staticMotion);
    DDX_Control(dx, IDC_DS_MOTION_HELP, m_btnMotionHelp);
    DDX_Control(dx, IDC_DS_MOTION_LIST, m_comboMotion);
    DDX_Control(dx, IDC_DS_DUOFLOW_LABEL, m_staticDuoflow);
    DDX_Control(dx, IDC_DS_DUOFLOW_HELP, m_btnDuoflowHelp);
    DDX_Control(dx, IDC_DS_DUOFLOW_DISABLE, m_btnDuoflowDisable);
    DDX_Control(dx, IDC_DS_DUOFLOW_ENABLE, m_btnDuoflowEnable);
    DDX_Control(dx, IDC_DS_OVERLAY_LABEL, m_staticOverlay);
    DDX_Control(dx, IDC_DS_OVERLAY_HELP, m_btnOverlayHelp);
    DDX_Control(dx, IDC_DS_OVERLAY_LIST, m_comboOverlay);
    DDX_Control(dx, IDC_DS_NAVIGATION_LABEL, m_staticNavigation);
    DDX_Control(dx, IDC_DS_NAVIGATION_HELP, m_btnNavigationHelp);
    DDX_Control(dx, IDC_DS_NAVIGATION_DISABLE, m_btnNavigationDisable);
    DDX_Control(dx, IDC_DS_NAVIGATION_ENABLE, m_btnNavigationEnable);
    DDX_Control(dx, IDC_DS_SETTINGS_GRID, m_listSettings);
}

BOOL CDialogDeviceSetting::OnInitDialog() {
    CSettingsPage::OnInitDialog();
    CreateLabelFonts();
    // Column 0 is the one OnGridPress treats as the help column and column 2 the value column;
    // column 1 lies between them.
    m_listSettings.InsertColumn(0, L"", LVCFMT_CENTER);
    m_listSettings.InsertColumn(1, L"", LVCFMT_LEFT);
    m_listSettings.InsertColumn(2, L"", LVCFMT_CENTER);
    // The page registers as the grid's popup host and reaction target, so grid presses and list
    // choices reach OnGridPress and OnGridListChoice, and an open drop-down is tracked in
    // m_bCellPopupOpen.
    m_listSettings.SetPopupHost(this);
    m_listSettings.SetReaction(this);
    m_bCellPopupOpen = FALSE;
    // All fourteen help buttons, the ten in the array and the four bound on their own, get the
    // question bitmap for every state and are resized to it.
    for (CBitmapButton* help : {&m_btnHelp[0], &m_btnHelp[1], &m_btnHelp[2], &m_btnHelp[3], &m_btnHelp[4],
                                &m_btnHelp[5], &m_btnHelp[6], &m_btnHelp[7], &m_btnHelp[8], &m_btnHelp[9],
                                &m_btnMotionHelp, &m_btnDuoflowHelp, &m_btnOverlayHelp, &m_btnNavigationHelp}) {
        help->LoadBitmaps(IDB_HELP_QUESTION, IDB_HELP_QUESTION, IDB_HELP_QUESTION, IDB_HELP_QUESTION);
        help->SizeToContent();
    }
    // This range is what keeps the timeout edit within 3..60, which OnEnChangeAudioChannelTimeout
    // relies on.
    m_spinTimeout.SetRange(3, 60);
    return TRUE;
}

HBRUSH CDialogDeviceSetting::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    // The base handler runs for its effect on the device context, but its brush is dropped: every
    // control is painted on the main dialog's page brush with a transparent text background.
    CSettingsPage::OnCtlColor(dc, control, kind);
    dc->SetBkMode(TRANSPARENT);
    const int id = control ? control->GetDlgCtrlID() : 0;
    // Only the two note statics get orange text; the other controls keep the colour the base
    // handler set.
    if (id == IDC_DS_EDR_NOTE || id == IDC_DS_RESTART_NOTE) dc->SetTextColor(RGB(255, 112, 0));
    return static_cast<HBRUSH>(GetMainDlg()->m_brushPage);
}

BOOL CDialogDeviceSetting::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    // While the main dialog is busy the wait cursor shows over the whole page; returning TRUE
    // stops the base handler from setting its own cursor.
    if (GetMainDlg()->m_bBusy) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    }
    return CSettingsPage::OnSetCursor(wnd, hitTest, message);
}

void CDialogDeviceSetting::EnterSettingsPage() {
    // The base class runs first, then the rows are placed and filled from the edit record before
    // the texts decide which rows or the grid are shown.
    CSettingsPage::EnterSettingsPage();
    LayoutControls();
    ApplyTexts();
    m_listSettings.SetFocus();
}

BOOL CDialogDeviceSetting::IsSettingsChanged() {
    // The page counts as changed when its edit record differs from the main dialog's device
    // record.
    return m_editRecord.IsChanged(GetMainDlg()->m_deviceRecord, FALSE);
}

void CDialogDeviceSetting::DeriveDefaults() { CopyWithFactoryDefaults(&m_defaultRecord, &m_editRecord); }

BOOL CDialogDeviceSetting::ClicksRefused() {
    const CUpdaterDlg* main = GetMainDlg();
    return main->m_bBusy || main->m_bPageListShown;
}

// ---- DEFAULT and CANCEL ----

void CDialogDeviceSetting::OnBnClickedDefault() {
    // A refused click leaves both records and the controls untouched.
    if (ClicksRefused()) return;
    CUpdaterDlg* main = GetMainDlg();
    // The model's defaults are worked out from the target model and the device record into
    // m_defaultRecord, which the edit record then takes in full.
    ApplyModelDefaults(main->m_nTargetModel, main->m_deviceRecord, m_defaultRecord);
    m_editRecord.Assign(m_defaultRecord, FALSE);
    main->RefreshPage();
    // Layout and texts run after the refresh so the classic rows and the grid show the default
    // values.
    LayoutControls();
    ApplyTexts();
}

void CDialogDeviceSetting::OnBnClickedCancel() {
    if (ClicksRefused()) return;
    // After the base cancel, the controls are laid out and their texts reapplied from the records
    // as they now stand.
    CSettingsPage::OnBnClickedCancel();
    LayoutControls();
    ApplyTexts();
}

// ---- Value controls ----

void CDialogDeviceSetting::SetPairMarks(ClassicRow row, bool on) {
    // The row's first operable control is taken as its Enable button and the second as its Disable
    // button, so the row must list at least two; exactly one of the two ends up checked.
    const std::vector<int>& buttons = ControlsOf(row).operable;
    ::SendDlgItemMessageW(m_hWnd, buttons[0], BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
    ::SendDlgItemMessageW(m_hWnd, buttons[1], BM_SETCHECK, on ? BST_UNCHECKED : BST_CHECKED, 0);
}

BOOL CDialogDeviceSetting::ChangeRowSetting(ClassicRow row, int value) {
    const CUpdaterDlg* main = GetMainDlg();
    const int model = main->m_nTargetModel;
    // The refusal check comes first and short-circuits, so the reported-words check runs only when
    // the page takes clicks; a refused row writes nothing.
    if (ClicksRefused() || RowLiesBeyondReportedWords(row, model, m_editRecord, main->m_nHidSettingWords)) return FALSE;
    SetRowSetting(row, model, m_editRecord, value);
    return TRUE;
}

void CDialogDeviceSetting::OnPairClicked(ClassicRow row, bool on) {
    // `on` reaches SetRowSetting as 1 or 0, and the marks and refresh follow only an accepted
    // write.
    if (!ChangeRowSetting(row, on)) return;
    SetPairMarks(row, on);
    GetMainDlg()->RefreshPage();
}

void CDialogDeviceSetting::OnGainClicked(int gain) {
    if (!ChangeRowSetting(ROW_RADIO_GAIN, gain)) return;
    // With a gain of 17, only the high radio ends up checked and the low and medium radios are
    // unchecked.
    for (int i = 0; i < 3; ++i)
        ::SendDlgItemMessageW(m_hWnd, kGainIds[i], BM_SETCHECK, kGainValues[i] == gain ? BST_CHECKED : BST_UNCHECKED, 0);
    GetMainDlg()->RefreshPage();
}

void CDialogDeviceSetting::OnCbnSelchangeMotionSensorSensitivity() {
    // The combo's selection index is written as the value unchanged; with no selection GetCurSel
    // returns CB_ERR, which is -1.
    if (ChangeRowSetting(ROW_MOTION, m_comboMotion.GetCurSel())) GetMainDlg()->RefreshPage();
}

void CDialogDeviceSetting::OnCbnSelchangeOverlaySensitivity() {
    if (ChangeRowSetting(ROW_OVERLAY, m_comboOverlay.GetCurSel())) GetMainDlg()->RefreshPage();
}

// The edit only changes through the spin, whose range keeps it in 3..60;
// while the dialog is still being made the spin is not there yet.
void CDialogDeviceSetting::OnEnChangeAudioChannelTimeout() {
    // m_bShowingTimeout is set while the page itself writes the record's timeout into the edit, so
    // that write is not taken back as a user change.
    if (!m_spinTimeout.m_hWnd || m_bShowingTimeout) return;
    BOOL failed = FALSE;
    // UDM_GETPOS32 sets `failed` to nonzero when it cannot read a position from the buddy edit;
    // such a position is not written.
    const int position = static_cast<int>(m_spinTimeout.SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
    if (!failed && ChangeRowSetting(ROW_TIMEOUT, position)) GetMainDlg()->RefreshPage();
}
