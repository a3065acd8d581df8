/*
 * Sets up the main window, routes its messages and loads and saves its settings. The constructor
 * creates the brushes and bitmaps. OnInitDialog binds the controls, creates the seven pages inside
 * the page frame, resets the shared state and reads the settings file. It then starts a one-shot
 * timer that shows the welcome page. OK and Close both save the settings before closing, unless
 * the window is busy or the page list is open. Helpers reset device handles, the settings-page
 * list and the progress area, and check model compatibility.
 */
#include "app/UpdaterDlg.h"
#include "grid/CellPopupPressFilter.h"
#include "app/SettingsFile.h"
#include "app/TextFileWriter.h"
#include "platform/Win32.h"
#include "device/ModelCatalogue.h"
#include "text/CommonTexts.h"
#include "text/TextCatalogue.h"
#include <clocale>

namespace {

// Bitmap resource ids for the 18 model buttons; the constructor loads entry i into
// m_bmpModelButton[i].
const UINT kModelButtonBitmaps[18] = {178, 200, 223, 177, 195, 211, 222, 219, 215,
                                      179, 180, 192, 199, 181, 193, 216, 224, 230};
// One flag bitmap per UI language, indexed by language number.
const UINT kFlagBitmaps[UI_LANG_COUNT] = {203, 204, 205, 206, 207, 208, 209, 291, 292, 293, 352, 392, 393};
// Command id given to the About item that OnInitDialog appends to the system menu.
const UINT kSystemMenuAbout = 16;

// Product codes a target model also accepts; the relation is one-way.
struct CompatibleCodes {
    int target;
    // A 0 marks an unused slot, and IsCompatibleModel skips it.
    int accepted[2];
};
// Relations go one way: target 0x4D05 accepts 0x4D35, but target 0x4D35 has no row here and
// accepts only itself.
const CompatibleCodes kCompatibleModels[] = {
    {0x4D05, {0x4D35, 0x4D55}}, {0x4D15, {0x4D45, 0x4D65}}, {0x5040, {0x5050, 0}},
    {0x4D10, {0x4D30, 0x4D40}}, {0x4D20, {0x4D50, 0}},      {0x5010, {0x5060, 0x5061}},
    {0x5020, {0x5070, 0}},      {0x5030, {0x5080, 0}},
};

}  // namespace

// Both "to firmware" buttons share the handlers of the page buttons. The flag picture and the
// language menu item both open the language chooser.
BEGIN_MESSAGE_MAP(CUpdaterDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_DRAWITEM()
    ON_BN_CLICKED(IDC_BTN_ABOUT, OnBnClickedAbout)
    ON_WM_SETCURSOR()
    ON_BN_CLICKED(IDC_BTN_NEXT, OnBnClickedNext)
    ON_BN_CLICKED(IDC_BTN_BACK, OnBnClickedBack)
    ON_BN_CLICKED(IDC_BTN_WELCOME, OnBnClickedWelcome)
    ON_BN_CLICKED(IDC_BTN_DEVICE_RECOGNITION, OnBnClickedDeviceRecognition)
    ON_BN_CLICKED(IDC_BTN_FIRMWARE_UPDATE, OnBnClickedFirmwareUpdate)
    ON_BN_CLICKED(IDC_BTN_FIRMWARE_RESTORE, OnBnClickedFirmwareRestore)
    ON_BN_CLICKED(IDC_BTN_DEVICE_SETTING, OnBnClickedDeviceSetting)
    ON_WM_TIMER()
    ON_WM_CLOSE()
    ON_BN_CLICKED(IDC_BTN_TO_FIRMWARE_UPDATE, OnBnClickedFirmwareUpdate)
    ON_BN_CLICKED(IDC_BTN_TO_FIRMWARE_RESTORE, OnBnClickedFirmwareRestore)
    ON_BN_CLICKED(IDC_BTN_ACTION, OnBnClickedAction)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_MENU_ABOUT, OnMenuAbout)
    ON_COMMAND(ID_MENU_DIAGNOSTIC_LOG, OnMenuDiagnosticLog)
    ON_COMMAND(ID_MENU_CLOSE, OnMenuClose)
    ON_BN_CLICKED(IDC_BTN_TAB1, OnBnClickedTab1)
    ON_BN_CLICKED(IDC_BTN_TAB2, OnBnClickedTab2)
    ON_STN_CLICKED(IDC_PIC_LANGUAGE_FLAG, OnManagerLanguage)
    ON_COMMAND(ID_MENU_LANGUAGE, OnManagerLanguage)
    ON_BN_CLICKED(IDC_BTN_GUIDE_DETAILS, OnBnClickedGuideDetails)
    ON_LBN_SELCHANGE(IDC_LIST_PAGES, OnLbnSelchangePageList)
END_MESSAGE_MAP()

CUpdaterDlg::CUpdaterDlg(CWnd* parent) : CDialog(IDD, parent) {
    // Language 0's English name is the same default that ReadSettingsFile starts the file's value
    // from.
    m_strFirmwareLanguage = GetEnglishLanguageName(0);
    m_brushPage.CreateSolidBrush(RGB(255, 255, 255));
    m_brushNavigation.CreateSolidBrush(RGB(255, 255, 246));
    m_brushTabStrip.CreateSolidBrush(RGB(224, 224, 214));
    m_brushGuide.CreateSolidBrush(RGB(181, 213, 255));
    m_brushWarning.CreateSolidBrush(RGB(255, 142, 0));
    m_bmpFrame.LoadBitmap(218);
    for (int i = 0; i < 18; ++i) m_bmpModelButton[i].LoadBitmap(kModelButtonBitmaps[i]);
    for (int i = 0; i < UI_LANG_COUNT; ++i) m_bmpFlag[i].LoadBitmap(kFlagBitmaps[i]);
    // One icon is used as both the large and the small window icon in OnInitDialog.
    m_hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

void CUpdaterDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PIC_BACKGROUND, m_picBackground);
    DDX_Control(dx, IDC_PIC_MODEL, m_picModel);
    DDX_Control(dx, IDC_STATIC_DEVICE_NAME, m_staticDeviceName);
    DDX_Control(dx, IDC_STATIC_DEVICE_VERSION, m_staticDeviceVersion);
    DDX_Control(dx, IDC_BTN_ABOUT, m_btnAbout);
    DDX_Control(dx, IDOK, m_btnClose);
    DDX_Control(dx, IDC_BTN_WELCOME, m_btnWelcome);
    DDX_Control(dx, IDC_BTN_DEVICE_RECOGNITION, m_btnDeviceRecognition);
    DDX_Control(dx, IDC_BTN_FIRMWARE_UPDATE, m_btnFirmwareUpdate);
    DDX_Control(dx, IDC_BTN_FIRMWARE_RESTORE, m_btnFirmwareRestore);
    DDX_Control(dx, IDC_BTN_DEVICE_SETTING, m_btnDeviceSetting);
    DDX_Control(dx, IDC_STATIC_PAGE_TITLE, m_staticPageTitle);
    DDX_Control(dx, IDC_STATIC_GUIDE_BOX, m_staticGuideBox);
    DDX_Control(dx, IDC_STATIC_GUIDE_TEXT, m_staticGuideText);
    DDX_Control(dx, IDC_STATIC_PAGE_FRAME, m_staticPageFrame);
    DDX_Control(dx, IDC_BTN_BACK, m_btnBack);
    DDX_Control(dx, IDC_BTN_TO_FIRMWARE_UPDATE, m_btnToFirmwareUpdate);
    DDX_Control(dx, IDC_BTN_NEXT, m_btnNext);
    DDX_Control(dx, IDC_BTN_TO_FIRMWARE_RESTORE, m_btnToFirmwareRestore);
    DDX_Control(dx, IDC_PROGRESS, m_progress);
    DDX_Control(dx, IDC_STATIC_PERCENT_SIGN, m_staticPercentSign);
    DDX_Control(dx, IDC_STATIC_PERCENT, m_staticPercent);
    DDX_Control(dx, IDC_BTN_ACTION, m_btnAction);
    DDX_Control(dx, IDC_BTN_TAB1, m_btnTab1);
    DDX_Control(dx, IDC_BTN_TAB2, m_btnTab2);
    DDX_Control(dx, IDC_PIC_LANGUAGE_FLAG, m_picLanguageFlag);
    DDX_Control(dx, IDC_BTN_GUIDE_DETAILS, m_btnGuideDetails);
    DDX_Control(dx, IDC_LIST_PAGES, m_listPages);
}

BOOL CUpdaterDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which binds the controls, so every line below that uses a
    // control must come after it.
    CDialog::OnInitDialog();
    m_toolTip.Create(this);
    CString aboutItem;
    CMenu* systemMenu = GetSystemMenu(FALSE);
    // The item is added only when string 101 loads and is not empty.
    if (systemMenu && aboutItem.LoadString(101) && !aboutItem.IsEmpty()) {
        systemMenu->AppendMenu(MF_SEPARATOR);
        systemMenu->AppendMenu(MF_STRING, kSystemMenuAbout, aboutItem);
    }
    // The title uses m_nLanguage before ReadSettingsFile, so it comes from the starting language,
    // not the saved one.
    SetWindowText(GetProductName(m_nLanguage));
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    // The settings file is 8-bit text in the user's code page.
    setlocale(LC_ALL, "");
    // The picture keeps the background for the window's life.
    CBitmap background;
    // Detach stops the local CBitmap from deleting the bitmap when the function returns.
    if (background.LoadBitmap(340)) m_picBackground.SetBitmap(static_cast<HBITMAP>(background.Detach()));
    // The pages are children of m_staticPageFrame, which was bound above.
    CreatePages();
    // Besides loading the file, this resets page, recognition, handle, busy and progress state.
    ReadSettingsFile();
    // Runs after the settings are read, so the flag's tooltip is in the loaded language.
    AddToolTips();
    // The first page is shown from OnTimer, about 100 ms after the dialog starts.
    SetTimer(TIMER_FIRST_PAGE, 100);
    // Creates the tooltip only if the creation above failed, and leaves that new one inactive.
    EnsureToolTip();
    return TRUE;
}

void CUpdaterDlg::CreatePages() {
    m_pageSelection.Create(CDialogDeviceSelection::IDD, &m_staticPageFrame);
    m_pageRecognition.Create(CDialogDeviceRecognition::IDD, &m_staticPageFrame);
    m_pageFirmwareUpdate.Create(CDialogFirmwareUpdate::IDD, &m_staticPageFrame);
    m_pageFirmwareRestore.Create(CDialogFirmwareRestore::IDD, &m_staticPageFrame);
    m_pageDeviceSetting.Create(CDialogDeviceSetting::IDD, &m_staticPageFrame);
    m_pageDeviceSettingSecond.Create(CDialogDeviceSettingSecond::IDD, &m_staticPageFrame);
    m_pageSpeedDial.Create(CDialogDeviceSettingSpeedDial::IDD, &m_staticPageFrame);
}

void CUpdaterDlg::AddToolTips() {
    m_toolTip.AddTool(&m_picLanguageFlag, GetManagerLanguageText(m_nLanguage));
    m_toolTip.AddTool(&m_btnClose, GetCloseText());
    m_toolTip.AddTool(&m_btnAbout, GetAboutText());
}

void CUpdaterDlg::EnsureToolTip() {
    if (m_toolTip.m_hWnd) return;
    m_toolTip.Create(this);
    m_toolTip.Activate(FALSE);
}

void CUpdaterDlg::OnTimer(UINT_PTR id) {
    if (id == TIMER_FIRST_PAGE) {
        // The timer is killed first, so this branch runs only once.
        KillTimer(TIMER_FIRST_PAGE);
        ApplyBoldFonts();
        // Before page 1, whose update check could open a message of its own.
        CheckFolderIsWritable(GetProgramFolder());
        ShowWelcomePage();
    }
    CDialog::OnTimer(id);
}

void CUpdaterDlg::OnOK() {
    // Closes only when the save path agrees; while busy or with the page list open, the window
    // stays open.
    if (WriteSettingsFile()) CDialog::OnOK();
}

// Escape and every Cancel command leave the main window open.
void CUpdaterDlg::OnCancel() {}

void CUpdaterDlg::OnClose() {
    // Closes through CDialog::OnOK, because OnCancel does nothing.
    if (WriteSettingsFile()) CDialog::OnOK();
}

BOOL CUpdaterDlg::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (m_bBusy) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    }
    return CDialog::OnSetCursor(wnd, hitTest, message);
}

// Pressing on the background drags the whole window: it has no caption bar.
void CUpdaterDlg::OnLButtonDown(UINT flags, CPoint point) {
    CDialog::OnLButtonDown(flags, point);
    // The press is passed on as if it hit a caption, so the system moves the window.
    DefWindowProc(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

BOOL CUpdaterDlg::PreTranslateMessage(MSG* msg) {
    // Tooltips see mouse messages only through this relay.
    if (m_toolTip.m_hWnd) m_toolTip.RelayEvent(msg);
    // A press outside an open list of the settings grid only closes the list.
    if (FilterPressWhileCellPopupOpen(msg, m_pageDeviceSetting.m_bCellPopupOpen, m_pageDeviceSetting.m_listSettings))
        return TRUE;
    // The exceptions are tab 2, whose own click toggles the list, and the list itself.
    if (msg->message == WM_LBUTTONDOWN && m_bPageListShown && msg->hwnd != m_btnTab2.m_hWnd &&
        msg->hwnd != m_listPages.m_hWnd) {
        // A press anywhere else closes the settings-page list and does nothing more.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_TAB2, BN_CLICKED), reinterpret_cast<LPARAM>(m_btnTab2.m_hWnd));
        m_btnAbout.SendMessage(WM_KILLFOCUS);
        m_btnClose.SendMessage(WM_KILLFOCUS);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CUpdaterDlg::CloseDeviceHandles() {
    // Each handle is closed at most once and set to null, so a second call does nothing.
    for (HANDLE* handle : {&m_hHidDevice, &m_hHidDevice2}) {
        if (*handle) {
            platform::Win32().CloseHandle(*handle);
            *handle = nullptr;
        }
    }
}

// Closing already clears both handle fields.
void CUpdaterDlg::ResetDeviceHandles() { CloseDeviceHandles(); }

void CUpdaterDlg::ResetSettingsPages() {
    ClearSettingsPages(&m_nSettingsPages, m_aSettingsPageKind, &m_nSettingsPageIndex);
    // Closing the list also lifts NavigationRefused's block.
    m_bPageListShown = FALSE;
}

int CUpdaterDlg::GetSettingsPageIndex(int page) const {
    int kind = 0;
    // Only pages 5 to 7 have a kind, and pages 1 to 4 return -1. For example, with kinds {BASIC,
    // FM_RADIO}, page 6 gives 1.
    if (page == PAGE_DEVICE_SETTING) kind = SETTINGS_KIND_BASIC;
    else if (page == PAGE_DEVICE_SETTING_SECOND) kind = SETTINGS_KIND_FM_RADIO;
    else if (page == PAGE_SPEED_DIAL) kind = SETTINGS_KIND_SPEED_DIAL;
    else return -1;
    // At most 3 entries are searched even if the count is larger, which keeps the search inside
    // the array.
    for (int i = 0; i < m_nSettingsPages && i < 3; ++i)
        if (m_aSettingsPageKind[i] == kind) return i;
    return -1;
}

BOOL CUpdaterDlg::IsCompatibleModel(int productCode) const {
    // An exact match is always accepted. After that, rows for the current target are checked: with
    // target 0x5040, code 0x5050 gives TRUE, while 0x5010 gives FALSE.
    if (productCode == m_nTargetModel) return TRUE;
    for (const CompatibleCodes& row : kCompatibleModels) {
        if (row.target != m_nTargetModel) continue;
        for (int code : row.accepted)
            if (code && code == productCode) return TRUE;
    }
    return FALSE;
}

void CUpdaterDlg::ResetProgressArea() {
    m_progress.ShowWindow(SW_HIDE);
    m_progress.SetRange(0, 100);
    m_progress.SetStep(1);
    m_progress.SetPos(0);
    // -1 lies outside the bar's range of 0 to 100.
    m_nProgress = -1;
    m_staticPercentSign.ShowWindow(SW_HIDE);
    m_staticPercent.ShowWindow(SW_HIDE);
}

void CUpdaterDlg::ReadSettingsFile() {
    // Everything is cleared first, so each call starts a run afresh, whatever was recognised
    // before.
    m_nPage = 0;
    m_bRecognized = FALSE;
    ResetDeviceHandles();
    ResetSettingsPages();
    m_bHoldMessageBoxOk = FALSE;
    m_bWaitBackupFailedAck = FALSE;
    m_nUsbProductId = 0;
    m_bBusy = FALSE;
    m_bGuideNormal = TRUE;
    ResetProgressArea();

    ProgramSettings settings;
    // Used when the file has no keyFirmwareLanguage line, which the writer leaves out when the
    // value is empty.
    settings.firmwareLanguage = GetEnglishLanguageName(0);
    // A missing or unreadable file leaves every value above as it is.
    ReadSettingsFrom(GetSettingsFilePath(), settings);
    // Read and kept, but the writer puts back the program's own version instead.
    m_strManagerVersion = settings.managerVersion;
    m_nLanguage = settings.language;
    m_bApplyToVoicePrompt = settings.applyToVoicePrompt;
    m_nTargetModel = settings.targetModel;
    m_strFirmwareLanguage = settings.firmwareLanguage;
    m_strCurrentPath = settings.currentPath;
}

BOOL CUpdaterDlg::WriteSettingsFile() {
    // Refused: the window stays open and the handles stay open.
    if (NavigationRefused()) return FALSE;
    CloseDeviceHandles();
    // managerVersion is left as is, because FormatSettingsText writes the version constants.
    ProgramSettings settings;
    settings.language = m_nLanguage;
    settings.applyToVoicePrompt = m_bApplyToVoicePrompt;
    settings.targetModel = m_nTargetModel;
    settings.firmwareLanguage = m_strFirmwareLanguage;
    settings.currentPath = m_strCurrentPath;
    // A file that cannot be written must not keep the user from closing.
    WriteSettingsTo(GetSettingsFilePath(), settings);
    // Always TRUE past the refusal check, even when the write failed.
    return TRUE;
}
