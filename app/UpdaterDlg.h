#pragma once
// The main window: the program's only top-level window, the frame of the
// seven pages and the holder of the state they share.
#include <atomic>
#include "framework/Dialog.h"
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "framework/Menu.h"
#include "device/DeviceRecord.h"
#include "link/UnitReads.h"
#include "text/UiLanguage.h"
#include "res/resource.h"
#include "app/MyStatic.h"
#include "link/DialogDeviceSelection.h"
#include "link/DialogDeviceRecognition.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "restore/DialogFirmwareRestore.h"
#include "settings/DialogDeviceSetting.h"
#include "settings/DialogDeviceSettingSecond.h"
#include "settings/DialogDeviceSettingSpeedDial.h"

enum PageNumber {
    PAGE_WELCOME = 1,
    PAGE_RECOGNITION = 2,
    PAGE_FIRMWARE_UPDATE = 3,
    PAGE_FIRMWARE_RESTORE = 4,
    PAGE_DEVICE_SETTING = 5,
    PAGE_DEVICE_SETTING_SECOND = 6,
    PAGE_SPEED_DIAL = 7,
};

class CDialogLanguageManager;

class CUpdaterDlg : public CDialog {
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_UPDATER_DIALOG };
    explicit CUpdaterDlg(CWnd* parent = nullptr);

    // Shared state: every page reads and writes these through GetMainDlg.
    int m_nPage = 0;
    BOOL m_bRecognized = FALSE;
    HANDLE m_hHidDevice = nullptr;
    HANDLE m_hHidDevice2 = nullptr;
    int m_nSettingsPages = 0;
    int m_aSettingsPageKind[3] = {0, 0, 0};
    int m_nSettingsPageIndex = 0;
    BOOL m_bPageListShown = FALSE;
    int m_nTargetModel = 0;
    // Results of recognition's HID capability queries; these start values
    // stand until a HID device answers them.
    int m_nHidCapA = 3;
    int m_nHidCapB = 5;
    int m_nHidCapC = 0;
    int m_nHidHardwareVariant = 0;
    // How many setting words recognition read from a HID unit's settings
    // item; a save sends exactly these. 0: none were read, and the basic
    // settings are not saved over the unit's.
    int m_nHidSettingWords = 0;
    // The unit's other items and keys that recognition read; a settings
    // save writes into no other.
    UnitReads m_unitReads;
    BOOL m_bHoldMessageBoxOk = FALSE;
    // Set by a firmware worker thread, cleared by the user's OK.
    std::atomic<int> m_bWaitBackupFailedAck{FALSE};
    CString m_strManagerVersion = L"v0.0";
    int m_nLanguage = UI_LANG_ENGLISH;
    BOOL m_bApplyToVoicePrompt = TRUE;
    CString m_strFirmwareLanguage;
    CString m_strGuideText[UI_LANG_COUNT];
    CString m_strCurrentPath;
    int m_nUsbProductId = 0;
    BOOL m_bBusy = FALSE;
    BOOL m_bGuideNormal = TRUE;
    int m_nProgress = -1;
    CDeviceRecord m_deviceRecord;

    // Graphics objects, created with the window object and released with it.
    CBrush m_brushPage, m_brushNavigation, m_brushTabStrip, m_brushGuide, m_brushWarning;
    CBitmap m_bmpFrame;
    CBitmap m_bmpModelButton[18];
    CBitmap m_bmpFlag[UI_LANG_COUNT];
    HICON m_hIcon = nullptr;
    CToolTipCtrl m_toolTip;

    // Controls of the template, bound in this order.
    CStatic m_picBackground;
    CMyStatic m_picModel;
    CStatic m_staticDeviceName, m_staticDeviceVersion;
    CButton m_btnAbout, m_btnClose;
    CButton m_btnWelcome, m_btnDeviceRecognition, m_btnFirmwareUpdate, m_btnFirmwareRestore, m_btnDeviceSetting;
    CStatic m_staticPageTitle, m_staticGuideBox, m_staticGuideText, m_staticPageFrame;
    CButton m_btnBack, m_btnToFirmwareUpdate, m_btnNext, m_btnToFirmwareRestore;
    CProgressCtrl m_progress;
    CStatic m_staticPercentSign, m_staticPercent;
    CButton m_btnAction, m_btnTab1, m_btnTab2;
    CStatic m_picLanguageFlag;
    CButton m_btnGuideDetails;
    CListBox m_listPages;

    // The pages, constructed in this order and destroyed in the reverse.
    CDialogDeviceSelection m_pageSelection;
    CDialogDeviceRecognition m_pageRecognition;
    CDialogFirmwareUpdate m_pageFirmwareUpdate;
    CDialogFirmwareRestore m_pageFirmwareRestore;
    CDialogDeviceSetting m_pageDeviceSetting;
    CDialogDeviceSettingSecond m_pageDeviceSettingSecond;
    CDialogDeviceSettingSpeedDial m_pageSpeedDial;

    // Device handles and the settings-page list.
    void CloseDeviceHandles();
    void ResetDeviceHandles();
    // Everything recognition keeps of a unit back to its start values, so
    // that nothing of a unit recognised before stands for this one.
    void ResetUnitReadings();
    void ResetSettingsPages();
    int GetSettingsPageIndex(int page) const;
    BOOL IsCompatibleModel(int productCode) const;
    // The device's voice-prompt language (0..31) into HID configuration item 4.
    BOOL SetDeviceConfigBits(HANDLE* hid, BYTE value);
    BOOL SetDeviceConfigBitsV5(HANDLE* hid, BYTE value);

    // Settings file.
    void ReadSettingsFile();
    BOOL WriteSettingsFile();

    // Navigation.
    void GoToPage(int page);
    void ShowWelcomePage();
    void ShowRecognitionPage(BOOL bSetGuide, const CDeviceRecord* restore, int nextPage);
    void ShowFirmwareUpdatePage(BOOL bSetGuide);
    void ShowFirmwareRestorePage(BOOL bSetGuide);
    void ShowDeviceSettingPage(BOOL bSetGuide);
    void ShowDeviceSettingSecondPage(BOOL bSetGuide);
    void ShowSpeedDialPage(BOOL bSetGuide);
    void ShowPageDialog();
    // A page entered while a restore's archived settings are still due for
    // the device: the user left them, and the guide says they were not restored.
    void LeavePendingRestore();
    void RefreshPage();
    void CapturePageImage();
    void ApplyPageButtonTexts();

    // Guide message.
    void SetGuideText(CString text, int language);
    CString GetGuideText() const;
    void ShowGuideText(CString text, BOOL bWarning);
    CString BuildReadyGuide();
    CString BuildInProgressGuide();
    void ShowReadyGuide();
    void ShowStoredGuideText();
    // The archived settings of a restore never reached the device: the guide
    // says so, as a warning, in place of the restore's success.
    void ShowSettingsNotRestored();

    // Captions and texts in the UI language.
    CString GetNextCaption() const;
    CString GetBackCaption() const;
    CString GetNewDeviceCaption() const;
    CString GetToFirmwareUpdateCaption() const;
    CString GetToFirmwareRestoreCaption() const;
    CString GetUpdateCaption() const;
    CString GetRestoreCaption() const;
    CString GetSaveText() const;
    CString GetAboutText() const;
    CString GetOnlineHelpText() const;
    CString GetDiagnosticLogText() const;
    CString GetCloseText() const;
    CString GetSaveChangesPrompt() const;
    CString GetHoldButtonInstruction() const;
    CString GetHoldTwoButtonsInstruction() const;
    CString GetBackupFailedMessage() const;
    void ApplyBoldFonts();
    void AddToolTips();

    // Drawing and the device caption.
    int GetModelPictureId();
    void ShowDeviceCaption();

    // Language chooser.
    void OnManagerLanguage();
    void ApplyLanguage(const CDialogLanguageManager& chooser);

    // Context-menu command: the diagnostic report, saved where the user chooses.
    void OnMenuDiagnosticLog();

    // The settings file, archives, downloads and part files are written
    // beside the program: a folder the user cannot write is said in the
    // message box at start (the program's own folder) rather than found out
    // by failures later.
    void CheckFolderIsWritable(const CString& folder);

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

    void OnTimer(UINT_PTR id);
    void OnClose();
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnBnClickedNext();
    void OnBnClickedBack();
    void OnBnClickedAction();
    void OnBnClickedWelcome();
    void OnBnClickedDeviceRecognition();
    void OnBnClickedFirmwareUpdate();
    void OnBnClickedFirmwareRestore();
    void OnBnClickedDeviceSetting();
    void OnBnClickedTab1();
    void OnBnClickedTab2();
    void OnLbnSelchangePageList();
    void OnBnClickedGuideDetails();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
    void OnBnClickedAbout();
    void OnContextMenu(CWnd* wnd, CPoint point);
    void OnMenuAbout();
    void OnMenuClose();

private:
    void CreatePages();
    void EnsureToolTip();
    void ResetProgressArea();
    void ResetDeviceState();
    // The HID capabilities, hardware variant and the words and keys read.
    void ResetHidAnswers();
    BOOL AskToLeaveSettingsPage(int ownPage);
    CSettingsPage* SettingsPageOf(int page);
    CDialog* PageDialogOf(int page);
    void EnterSettingsPageOfKind(int kind);
    void ShowArchivedSettingsPage(int index);
    void ShowPageListPage(BOOL show);
    // The frame bitmap back in the frame picture, and the still it replaces deleted.
    void ShowFrameBitmap();
    void DeleteStill(HBITMAP replaced);
    void ApplyTabCaptions(int count, const int kinds[3], int index);
    // What the refresh makes of the two tabs and the settings-page list.
    struct TabView {
        BOOL shown = FALSE, tab1Enabled = FALSE, tab2Enabled = FALSE, listShown = FALSE;
    };
    void ApplyTabRule(int count, int index, TabView& tabs);
    void ShowTabs(const TabView& tabs);
    // Captions NEXT and answers which page button (0 to 4, -1 none) the page pushes in.
    int ApplyNextCaptionAndPushedPage();
    void ApplyPageButtons(int pushed);
    void ApplyIdleButtons();
    void ApplyPageStep(TabView& tabs);
    void ShowProgress();
    void ShowFirmwareInstruction(BOOL show);
    CString FirmwareFilePath() const;
    BOOL PrepareDevicePage(int page);
    void FinishPageEntry(BOOL bSetGuide);
    bool InModelListN() const;
    bool InModelListS() const;
    bool InModelListD() const;
    bool ConditionN() const;
    // Busy, or with the settings-page list open, the window takes no command.
    BOOL NavigationRefused() const { return m_bBusy || m_bPageListShown; }

    CFont m_fontBold, m_fontBoldLongNames;

    // The caption's pattern brushes (controls 1002 to 1004) and its picture.
    HBRUSH CaptionBrush(CDC* dc, CWnd* control, int id);
    void ShowCaptionPicture(int pictureId);
    CBrush m_brushCaption[3];
    CBitmap m_bmpCaptionPicture;
    int m_nCaptionPictureId = 0;
};
