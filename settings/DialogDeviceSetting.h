#pragma once
#include "framework/Controls.h"
#include "framework/ListView.h"
#include "grid/ConfigListCtrl.h"
#include "grid/GridHost.h"
#include "settings/rows/ClassicRows.h"
#include "settings/rows/GridRowDescription.h"
#include "settings/SettingsPage.h"
#include "res/resource.h"

// The basic settings page: the classic Enable/Disable rows of a chip
// headset, or the settings grid of the HID models.
class CDialogDeviceSetting : public CSettingsPage, public ICellPopupHost, public IGridReaction {
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_DEVICE_SETTING };
    explicit CDialogDeviceSetting(CWnd* parent = nullptr) : CSettingsPage(IDD, parent) {}

    void EnterSettingsPage() override;
    BOOL IsSettingsChanged() override;
    void WriteSettingsToDevice() override;
    // Places the classic rows for the model and firmware and shows the edit
    // record's values in them, then builds the settings grid.
    void LayoutControls();
    // The grid's rows for the target model, its firmware and the HID fields,
    // showing the edit record; empty for a model that keeps the classic rows.
    void BuildSettingsGrid();
    // Every text in the UI language, then which rows (or the grid) are shown.
    void ApplyTexts();
    void SetGridColumnWidths();
    // The bold fonts follow the UI language: made again only when it changed.
    void CreateLabelFonts();

    // A drop-down list of the page's settings grid is open.
    BOOL m_bCellPopupOpen = FALSE;
    CConfigListCtrl m_listSettings;
    void SetCellPopupOpen(BOOL open) override { m_bCellPopupOpen = open; }
    // A press on the settings grid while this page is shown: the row's help
    // box from the help column, the row's setting from the value column.
    void OnGridPress(int row, int column) override;
    // A list item chosen: in the value column the row's setting takes it and
    // the grid shows what a build of the changed record would show; the page
    // and the main window are refreshed for a choice in any column.
    void OnGridListChoice(int row, int column, int index) override;

    void OnBnClickedDefault();
    void OnBnClickedCancel() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    int PageNumber() const override { return 5; }
    void DeriveDefaults() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

    // Enable/Disable pairs: the row's setting, both marks, the refresh.
    void OnPairClicked(ClassicRow row, bool on);
    void OnBnClickedVoxPhoneEnable() { OnPairClicked(ROW_VOX_PHONE, true); }
    void OnBnClickedVoxPhoneDisable() { OnPairClicked(ROW_VOX_PHONE, false); }
    void OnBnClickedVoxIntercomEnable() { OnPairClicked(ROW_VOX_INTERCOM, true); }
    void OnBnClickedVoxIntercomDisable() { OnPairClicked(ROW_VOX_INTERCOM, false); }
    void OnBnClickedEdrEnable() { OnPairClicked(ROW_EDR, true); }
    void OnBnClickedEdrDisable() { OnPairClicked(ROW_EDR, false); }
    void OnBnClickedPlcEnable() { OnPairClicked(ROW_PLC, true); }
    void OnBnClickedPlcDisable() { OnPairClicked(ROW_PLC, false); }
    void OnBnClickedHighQualityA2dpEnable() { OnPairClicked(ROW_HQ_A2DP, true); }
    void OnBnClickedHighQualityA2dpDisable() { OnPairClicked(ROW_HQ_A2DP, false); }
    void OnBnClickedMicrophoneBoostingEnable() { OnPairClicked(ROW_MIC_BOOST, true); }
    void OnBnClickedMicrophoneBoostingDisable() { OnPairClicked(ROW_MIC_BOOST, false); }
    void OnBnClickedSidetoneEnable() { OnPairClicked(ROW_SIDETONE, true); }
    void OnBnClickedSidetoneDisable() { OnPairClicked(ROW_SIDETONE, false); }
    void OnBnClickedAudioBoostEnable() { OnPairClicked(ROW_AUDIO_BOOST, true); }
    void OnBnClickedAudioBoostDisable() { OnPairClicked(ROW_AUDIO_BOOST, false); }
    void OnBnClickedNoiseControlEnable() { OnPairClicked(ROW_QUIETRA, true); }
    void OnBnClickedNoiseControlDisable() { OnPairClicked(ROW_QUIETRA, false); }
    void OnBnClickedAutoGainControlEnable() { OnPairClicked(ROW_AGC, true); }
    void OnBnClickedAutoGainControlDisable() { OnPairClicked(ROW_AGC, false); }
    void OnBnClickedIntercomMusicMixEnable() { OnPairClicked(ROW_DUOFLOW, true); }
    void OnBnClickedIntercomMusicMixDisable() { OnPairClicked(ROW_DUOFLOW, false); }
    void OnBnClickedNavigationAppSupportEnable() { OnPairClicked(ROW_NAVIGATION, true); }
    void OnBnClickedNavigationAppSupportDisable() { OnPairClicked(ROW_NAVIGATION, false); }
    void OnGainClicked(int gain);
    void OnBnClickedRadioTransmitGainLow() { OnGainClicked(12); }
    void OnBnClickedRadioTransmitGainMedium() { OnGainClicked(15); }
    void OnBnClickedRadioTransmitGainHigh() { OnGainClicked(17); }
    void OnCbnSelchangeMotionSensorSensitivity();
    void OnCbnSelchangeOverlaySensitivity();
    void OnEnChangeAudioChannelTimeout();

    // "?" buttons and the note box.
    void OnBnClickedEdrHelp();
    void OnBnClickedPlcHelp();
    void OnBnClickedHighQualityA2dpHelp();
    void OnBnClickedMicrophoneBoostingHelp();
    void OnBnClickedSidetoneHelp();
    void OnBnClickedNoiseControlHelp();
    void OnBnClickedAutoGainControlHelp();
    void OnBnClickedRadioTransmitGainHelp();
    void OnBnClickedAudioChannelTimeoutHelp();
    void OnBnClickedAudioBoostHelp();
    void OnBnClickedMotionSensorSensitivityHelp();
    void OnBnClickedIntercomMusicMixHelp();
    void OnBnClickedOverlaySensitivityHelp();
    void OnBnClickedNavigationAppSupportHelp();
    void OnBnClickedNoteDetails();
    void EmptyHandler() {}

private:
    // Busy, or with the settings-page list open, the page takes no click.
    BOOL ClicksRefused();
    // The row's setting takes `value` from its control, unless the page
    // takes no click or the setting lies in a word the unit did not report
    // (the save would not send it); FALSE when nothing changed.
    BOOL ChangeRowSetting(ClassicRow row, int value);
    void SetPairMarks(ClassicRow row, bool on);
    void ShowValues(const ClassicLayout& layout);
    void PlaceRow(const RECT& area, const ClassicLayout& layout, const RowPlacement& placement);
    void ShowRow(ClassicRow row, BOOL show);
    // The rows in `shownRows` shown and enabled, the others hidden and
    // disabled; the page's notes shown with `notes`.
    void ShowClassicView(unsigned shownRows, BOOL notes);
    // While busy: the classic controls stay where they are, disabled.
    void DisableClassicControls();
    void ApplyControlTexts(int language);
    // While the texts are applied: painting goes off before the first control
    // that changes, so a pass that changes nothing repaints nothing.
    void BeforeViewChange();
    void SetControlText(CWnd& control, const CString& text);
    void ShowPageControl(CWnd& control, BOOL show);
    void EnablePageControl(CWnd& control, BOOL enable);
    void ShowAndEnablePageControl(CWnd& control, BOOL on);
    bool LabelFontsCurrent() const;
    void ApplyModelView(int model);
    void ShowHelp(const CString& text, SIZE size);
    // What the grid is built from besides its rows: model, firmware, HID
    // fields, UI language and the edit record.
    settings::GridContext GridContextNow() const;
    // The row's help box; false for a row without a help topic.
    bool ShowGridHelp(int row);
    // The clicked check cell's mark into the edit record, the grid shown as a
    // build would show it; FALSE when the press changes nothing.
    BOOL ChangeGridValue(int row);
    // The list cell's selection into the edit record; nothing for a row or
    // cell that is not a list.
    void ChooseGridItem(int row);
    // The grid on screen brought to a build of the edit record as it is now.
    void ShowGridAsBuilt();

    // The 68 controls of the template, bound in this order.
    CButton m_btnMoreSettings, m_btnDefault, m_btnCancel;
    CStatic m_staticLabel[14];
    CBitmapButton m_btnHelp[10];
    CButton m_radio[21];
    CEdit m_editTimeout;
    CSpinButtonCtrl m_spinTimeout;
    CStatic m_staticTimeoutRange;
    CButton m_btnAudioBoostEnable, m_btnAudioBoostDisable, m_btnNoteDetails;
    CStatic m_staticMotion;
    CBitmapButton m_btnMotionHelp;
    CComboBox m_comboMotion;
    CStatic m_staticDuoflow;
    CBitmapButton m_btnDuoflowHelp;
    CButton m_btnDuoflowDisable, m_btnDuoflowEnable;
    CStatic m_staticOverlay;
    CBitmapButton m_btnOverlayHelp;
    CComboBox m_comboOverlay;
    CStatic m_staticNavigation;
    CBitmapButton m_btnNavigationHelp;
    CButton m_btnNavigationDisable, m_btnNavigationEnable;

    // The rows the grid on screen was built from; a click acts on these.
    settings::GridRowList m_gridRows;
    // Whose greying the grid shows: the builder's from each build, a click's
    // once a row that greys others on its click was clicked.
    settings::GreyingBy m_gridGreying = settings::GreyingBy::Builder;

    // The page is putting the record's timeout into its edit box and spin.
    BOOL m_bShowingTimeout = FALSE;

    CFont m_fontBold, m_fontBoldNote;
    int m_nFontLanguage = -1;
    BOOL m_bApplyingTexts = FALSE;
    BOOL m_bRedrawOff = FALSE;
};
