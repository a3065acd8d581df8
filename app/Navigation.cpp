// Page navigation of the main window: entering pages, the question whether
// to save changed settings, and the refresh of every main-window button.
#include "app/UpdaterDlg.h"
#include <algorithm>
#include <iterator>
#include "app/ControlState.h"
#include "app/MessageBox.h"
#include "app/ModelListN.h"
#include "device/CodeList.h"
#include "device/ModelCatalogue.h"
#include "device/SettingConversions.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"

namespace {

// Wraps the out-parameter title lookup so callers can pass a kind's title straight to
// SetWindowText or AddString.
CString PageKindTitle(int kind, int language) {
    CString title;
    GetSettingsPageTitle(title, kind, language);
    return title;
}

}  // namespace

// Models without a settings page. The model catalogue's page lists decide
// only the tabs of the settings pages, not whether they are entered.
bool IsInModelListN(int model, const CDeviceRecord& device) {
    // The checks run in order. A model in the first list is held at any firmware version; the
    // later models are held only while CompareVersion against the given version is negative.
    if (IsListed(model, {0x5310, 0x5320, 0x5330, 0x3550, 0x3010, 0x3020, 0x5345})) return true;
    if (IsListed(model, {0x3560, 0x3570})) return device.CompareVersion(1, 1) < 0;
    if (model == 0x3500) return device.CompareVersion(2, 2) < 0;
    return false;
}

// Applies the free function to the current target model and recorded device, so the DEVICE SETTING
// handler and ConditionN give the same answer.
bool CUpdaterDlg::InModelListN() const { return IsInModelListN(m_nTargetModel, m_deviceRecord); }

// Models whose first settings page is the speed-dial page.
bool CUpdaterDlg::InModelListS() const {
    const int model = m_nTargetModel;
    // Same pattern as IsInModelListN: the first list holds at any version, the others only below a
    // version. Any other model starts on the basic device-setting page instead.
    if (IsListed(model, {0x4111, 0x4112, 0x6600, 0x6610, 0x6620, 0x6700})) return true;
    if (IsListed(model, {0x6480, 0x6481, 0x6490, 0x6491})) return m_deviceRecord.CompareVersion(1, 1) < 0;
    if (IsListed(model, {0x6460, 0x6461})) return m_deviceRecord.CompareVersion(2, 1) < 0;
    return false;
}

// Models whose DEVICE SETTING button is disabled on pages 3 and 4.
bool CUpdaterDlg::InModelListD() const {
    return IsListed(m_nTargetModel, {0x6A01, 0x6A02, 0x6A04, 0x6816, 0x6831, 0x6839, 0x6840});
}

// A USB product id of 0x8000 or more counts like a model in list N. NEXT on the firmware pages
// then returns to the welcome page with the new-device caption, and DEVICE SETTING stays disabled
// there.
bool CUpdaterDlg::ConditionN() const { return m_nUsbProductId >= 0x8000 || InModelListN(); }

// Only the three settings pages give an object. Callers use the null result for every other page
// to tell settings pages apart.
CSettingsPage* CUpdaterDlg::SettingsPageOf(int page) {
    switch (page) {
    case PAGE_DEVICE_SETTING: return &m_pageDeviceSetting;
    case PAGE_DEVICE_SETTING_SECOND: return &m_pageDeviceSettingSecond;
    case PAGE_SPEED_DIAL: return &m_pageSpeedDial;
    default: return nullptr;
    }
}

// An unknown page number falls through SettingsPageOf and yields null.
CDialog* CUpdaterDlg::PageDialogOf(int page) {
    switch (page) {
    case PAGE_WELCOME: return &m_pageSelection;
    case PAGE_RECOGNITION: return &m_pageRecognition;
    case PAGE_FIRMWARE_UPDATE: return &m_pageFirmwareUpdate;
    case PAGE_FIRMWARE_RESTORE: return &m_pageFirmwareRestore;
    default: return SettingsPageOf(page);
    }
}

// The save question, asked when a settings page with changes is left for
// another page. TRUE when the caller may go on; FALSE when the writer or the
// discard has taken over the way to the page.
BOOL CUpdaterDlg::AskToLeaveSettingsPage(int ownPage) {
    // Staying on the same page, or leaving a page that is not a settings page, never asks.
    if (m_nPage == ownPage) return TRUE;
    CSettingsPage* page = SettingsPageOf(m_nPage);
    if (!page) return TRUE;
    // The target is stored before the modified check, so the page object knows where to lead once
    // its write or discard takes over.
    page->m_nNextPage = ownPage;
    if (!page->IsModified()) return TRUE;
    const CString no = GetNoText(m_nLanguage), yes = GetYesText(m_nLanguage);
    const SIZE size = {400, 130};
    CDialogMessageBox question(this);
    // Yes is the OK button and No the cancel button, so Escape in the box counts as No and
    // discards the changes.
    question.Setup(GetSaveChangesPrompt(), 0, &no, &yes, &size);
    if (question.DoModal() == IDOK) page->WriteSettingsToDevice();
    else page->DiscardAndSwitchPage();
    return FALSE;
}

// Enters a page by number with the guide set and no restore data; an unknown number does nothing.
void CUpdaterDlg::GoToPage(int page) {
    switch (page) {
    case PAGE_WELCOME: ShowWelcomePage(); break;
    case PAGE_RECOGNITION: ShowRecognitionPage(TRUE, nullptr, 0); break;
    case PAGE_FIRMWARE_UPDATE: ShowFirmwareUpdatePage(TRUE); break;
    case PAGE_FIRMWARE_RESTORE: ShowFirmwareRestorePage(TRUE); break;
    case PAGE_DEVICE_SETTING: ShowDeviceSettingPage(TRUE); break;
    case PAGE_DEVICE_SETTING_SECOND: ShowDeviceSettingSecondPage(TRUE); break;
    case PAGE_SPEED_DIAL: ShowSpeedDialPage(TRUE); break;
    default: break;
    }
}

// After this reset, ConditionN depends only on the model lists and the default record, since the
// product id is zero.
void CUpdaterDlg::ResetDeviceState() {
    m_bRecognized = FALSE;
    ResetDeviceHandles();
    ResetSettingsPages();
    m_nUsbProductId = 0;
    ResetHidAnswers();
    m_deviceRecord.LoadDefaults(0, 0, 0);
}

// Only a device that answers the queries and reads of a recognition sets
// these again.
void CUpdaterDlg::ResetHidAnswers() {
    // These starting values stand until a recognised device answers. ResetUnitReadings shares them
    // by calling this.
    m_nHidCapA = 3;
    m_nHidCapB = 5;
    m_nHidCapC = 0;
    m_nHidHardwareVariant = 0;
    m_nHidSettingWords = 0;
    m_unitReads.Clear();
}

// Clears what was read from the unit but keeps the recognition itself. Unlike ResetDeviceState, it
// leaves m_bRecognized, the handles and the product id as they are.
void CUpdaterDlg::ResetUnitReadings() {
    ResetHidAnswers();
    CDeviceRecord& record = m_deviceRecord;
    record.m_nLanguageVariant = record.m_nDeviceInfo3 = record.m_nDeviceInfo4 = 0;
    std::fill(std::begin(record.m_hidItem3F), std::end(record.m_hidItem3F), 0);
    record.m_hidSwitchWord = 0;
    std::fill(std::begin(record.m_userConfigKey), std::end(record.m_userConfigKey), 0);
}

void CUpdaterDlg::ShowWelcomePage() {
    // The question runs while m_nPage still names the page being left. Setting m_nPage first would
    // make the question see the welcome page and never ask.
    if (!AskToLeaveSettingsPage(PAGE_WELCOME)) return;
    m_nPage = PAGE_WELCOME;
    // Entering the welcome page always forgets the device, so every device page later needs a new
    // recognition.
    ResetDeviceState();
    ShowPageDialog();
    m_pageSelection.EnterPage();
    ShowReadyGuide();
    // A restore left waiting on the recognition page is dropped, with a message when one was
    // pending.
    LeavePendingRestore();
    RefreshPage();
}

void CUpdaterDlg::LeavePendingRestore() {
    if (m_pageRecognition.DropPendingRestore()) ShowSettingsNotRestored();
}

void CUpdaterDlg::ShowRecognitionPage(BOOL bSetGuide, const CDeviceRecord* restore, int nextPage) {
    if (!AskToLeaveSettingsPage(PAGE_RECOGNITION)) return;
    m_nPage = PAGE_RECOGNITION;
    // The recognition page also starts from a forgotten device, so coming back to it from a
    // firmware or settings page forces a new recognition.
    ResetDeviceState();
    // Without a chosen model there is nothing to recognise. The welcome page then asks nothing,
    // because m_nPage already names the recognition page, which is not a settings page.
    if (m_nTargetModel == 0) {
        ShowWelcomePage();
        return;
    }
    ShowPageDialog();
    m_pageRecognition.m_nNextPage = nextPage;
    m_pageRecognition.SetStep(0);
    if (bSetGuide) ShowReadyGuide();
    // Only an entry that brings restore data keeps the pending restore.
    if (!restore) LeavePendingRestore();
    RefreshPage();
    // A zero nextPage only shows the page. Any other value starts recognition at once and is kept
    // for the recognition page to continue to.
    if (nextPage == 0) return;
    // Results a second run with its messages may settle: retried through NEXT.
    const int result = m_pageRecognition.RecognizeDevice(restore, FALSE);
    // For no device, or a result from RECOG_TOO_FEW_INTERFACES to RECOG_MODE_MISMATCH, a NEXT
    // click is posted rather than made. The retry therefore runs after this call returns, through
    // OnBnClickedNext's refusal check.
    if (result == RECOG_NO_DEVICE || (result >= RECOG_TOO_FEW_INTERFACES && result <= RECOG_MODE_MISMATCH))
        PostMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_NEXT, BN_CLICKED), reinterpret_cast<LPARAM>(m_btnNext.m_hWnd));
}

// The common start of entering one of pages 3 to 7, which need a target
// model and a recognised device; FALSE when another page was entered instead.
BOOL CUpdaterDlg::PrepareDevicePage(int page) {
    // The question comes first, then m_nPage moves, then the checks. A missing model or
    // recognition thus sends the user on from the new page number.
    if (!AskToLeaveSettingsPage(page)) return FALSE;
    m_nPage = page;
    // A settings page entered directly keeps no target from an earlier question.
    if (CSettingsPage* settings = SettingsPageOf(page)) settings->m_nNextPage = 0;
    if (m_nTargetModel == 0) {
        ShowWelcomePage();
        return FALSE;
    }
    // A device page without a recognised device falls back to the recognition page, which resets
    // the device again.
    if (!m_bRecognized) {
        ShowRecognitionPage(TRUE, nullptr, 0);
        return FALSE;
    }
    ShowPageDialog();
    return TRUE;
}

// Shared end of the page entries: the guide only when asked, then a full refresh of the
// main-window controls.
void CUpdaterDlg::FinishPageEntry(BOOL bSetGuide) {
    if (bSetGuide) ShowReadyGuide();
    RefreshPage();
}

void CUpdaterDlg::ShowFirmwareUpdatePage(BOOL bSetGuide) {
    if (!PrepareDevicePage(PAGE_FIRMWARE_UPDATE)) return;
    m_pageFirmwareUpdate.EnterPage();
    FinishPageEntry(bSetGuide);
}

void CUpdaterDlg::ShowFirmwareRestorePage(BOOL bSetGuide) {
    if (!PrepareDevicePage(PAGE_FIRMWARE_RESTORE)) return;
    m_pageFirmwareRestore.EnterPage(bSetGuide);
    FinishPageEntry(bSetGuide);
}

void CUpdaterDlg::ShowDeviceSettingPage(BOOL bSetGuide) {
    if (!PrepareDevicePage(PAGE_DEVICE_SETTING)) return;
    m_pageDeviceSetting.EnterSettingsPage();
    FinishPageEntry(bSetGuide);
}

void CUpdaterDlg::ShowDeviceSettingSecondPage(BOOL bSetGuide) {
    if (!PrepareDevicePage(PAGE_DEVICE_SETTING_SECOND)) return;
    m_pageDeviceSettingSecond.EnterSettingsPage();
    FinishPageEntry(bSetGuide);
}

void CUpdaterDlg::ShowSpeedDialPage(BOOL bSetGuide) {
    if (!PrepareDevicePage(PAGE_SPEED_DIAL)) return;
    m_pageSpeedDial.EnterSettingsPage();
    FinishPageEntry(bSetGuide);
}

void CUpdaterDlg::ShowPageDialog() {
    // Every page dialog is hidden before one is shown, so no two overlap. A page number with no
    // dialog leaves the area empty and the frame picture as it was.
    for (int page = PAGE_WELCOME; page <= PAGE_SPEED_DIAL; ++page) PageDialogOf(page)->ShowWindow(SW_HIDE);
    CDialog* shown = PageDialogOf(m_nPage);
    if (!shown) return;
    // The frame bitmap goes back into the frame picture, which frees any still taken for the page
    // list.
    ShowFrameBitmap();
    shown->EnableWindow(TRUE);
    shown->ShowWindow(SW_SHOW);
}

// Builds a still of the frame with the current page drawn over it. The frame can then show the
// page while the page dialog is hidden under the page list.
void CUpdaterDlg::CapturePageImage() {
    CDialog* page = PageDialogOf(m_nPage);
    if (!page) return;
    CRect frameRect, pageRect;
    m_staticPageFrame.GetClientRect(&frameRect);
    page->GetClientRect(&pageRect);
    CClientDC frameDc(&m_staticPageFrame);
    CClientDC pageDc(page);
    CDC memory;
    memory.CreateCompatibleDC(&frameDc);
    CBitmap still;
    still.CreateCompatibleBitmap(&frameDc, frameRect.Width(), frameRect.Height());
    CBitmap* previous = memory.SelectObject(&still);
    // The frame is copied first and the page second, both from the top-left corner, so the page
    // covers the frame over its own size.
    memory.BitBlt(0, 0, frameRect.Width(), frameRect.Height(), &frameDc, 0, 0, SRCCOPY);
    memory.BitBlt(0, 0, pageRect.Width(), pageRect.Height(), &pageDc, 0, 0, SRCCOPY);
    // The still is deselected before it is detached and handed to the frame picture.
    memory.SelectObject(previous);
    // The frame picture owns the still from here until the frame bitmap returns.
    DeleteStill(m_staticPageFrame.SetBitmap(static_cast<HBITMAP>(still.Detach())));
}

void CUpdaterDlg::ShowFrameBitmap() { DeleteStill(m_staticPageFrame.SetBitmap(m_bmpFrame)); }

// A bitmap the frame picture gave back: a still of a page, unless it is the frame bitmap.
void CUpdaterDlg::DeleteStill(HBITMAP replaced) {
    // m_bmpFrame still owns the frame bitmap, so only another returned bitmap, a still from
    // CapturePageImage, is deleted. A null handle means no picture was set.
    if (replaced && replaced != static_cast<HBITMAP>(m_bmpFrame.GetSafeHandle())) ::DeleteObject(replaced);
}

void CUpdaterDlg::ApplyPageButtonTexts() {
    CButton* buttons[] = {&m_btnWelcome, &m_btnDeviceRecognition, &m_btnFirmwareUpdate, &m_btnFirmwareRestore,
                          &m_btnDeviceSetting};
    // Button i-1 gets the name of page i, the same index ApplyNextCaptionAndPushedPage uses for
    // the pushed button.
    for (int page = 1; page <= 5; ++page) buttons[page - 1]->SetWindowText(GetPageName(page, m_nLanguage));
    CRect restoreRect;
    m_btnFirmwareRestore.GetWindowRect(&restoreRect);
    ScreenToClient(&restoreRect);
    // The restore button is always hidden and DEVICE SETTING takes its place. The move happens
    // only when the rectangles differ, so repeated refreshes do not move it again.
    ShowControl(m_btnFirmwareRestore, FALSE);
    CRect settingRect;
    m_btnDeviceSetting.GetWindowRect(&settingRect);
    ScreenToClient(&settingRect);
    if (settingRect != restoreRect) m_btnDeviceSetting.MoveWindow(&restoreRect);
    ShowControl(m_btnDeviceSetting, TRUE);
}

void CUpdaterDlg::ApplyTabCaptions(int count, const int kinds[3], int index) {
    // Two kinds give one tab each. More than two put the shown kind on tab 1 and the "more" text
    // on tab 2. Fewer leave the captions untouched.
    if (count == 2) {
        m_btnTab1.SetWindowText(PageKindTitle(kinds[0], m_nLanguage));
        m_btnTab2.SetWindowText(PageKindTitle(kinds[1], m_nLanguage));
    } else if (count > 2) {
        // An index of -1 (the shown page's kind is not in the list) names the first kind.
        m_btnTab1.SetWindowText(PageKindTitle(kinds[index >= 0 && index < 3 ? index : 0], m_nLanguage));
        m_btnTab2.SetWindowText(g_strMore[m_nLanguage]);
    }
}

void CUpdaterDlg::ApplyTabRule(int count, int index, TabView& tabs) {
    // With two pages, the shown page's tab is disabled: index 0 leaves only tab 2 clickable, index
    // 1 only tab 1. With more, tab 1 names the shown page and tab 2 opens the list.
    if (count == 2) {
        tabs.tab1Enabled = index != 0;
        tabs.tab2Enabled = index == 0;
    } else if (count > 2) {
        tabs.tab1Enabled = FALSE;
        tabs.tab2Enabled = TRUE;
        tabs.listShown = m_bPageListShown;
    } else {
        // Fewer than two pages leave the TabView as the caller built it.
        return;
    }
    tabs.shown = TRUE;
}

// The tabs and the page list go straight to their final state, so a shown tab
// is not hidden and shown again on every refresh.
void CUpdaterDlg::ShowTabs(const TabView& tabs) {
    ShowControl(m_btnTab1, tabs.shown);
    EnableControl(m_btnTab1, tabs.shown && tabs.tab1Enabled);
    ShowControl(m_btnTab2, tabs.shown);
    EnableControl(m_btnTab2, tabs.shown && tabs.tab2Enabled);
    ShowAndEnableControl(m_listPages, tabs.listShown);
}

void CUpdaterDlg::RefreshPage() {
    // The flag is set only when it differs, so a refresh does not redraw an unchanged picture.
    const HBITMAP flag = m_bmpFlag[ClampUiLanguage(m_nLanguage)];
    if (m_picLanguageFlag.GetBitmap() != flag) m_picLanguageFlag.SetBitmap(flag);
    ApplyPageButtonTexts();
    ShowDeviceCaption();
    m_btnBack.SetWindowText(GetBackCaption());
    m_btnToFirmwareUpdate.SetWindowText(GetToFirmwareUpdateCaption());
    m_btnToFirmwareRestore.SetWindowText(GetToFirmwareRestoreCaption());
    // The restore page titles its tabs from its archived list; a settings page uses the main
    // window's list.
    if (m_nPage == PAGE_FIRMWARE_RESTORE)
        ApplyTabCaptions(m_pageFirmwareRestore.m_nSettingsPages, m_pageFirmwareRestore.m_aSettingsPageKind,
                         m_pageFirmwareRestore.m_nSettingsPageIndex);
    else if (SettingsPageOf(m_nPage))
        ApplyTabCaptions(m_nSettingsPages, m_aSettingsPageKind, m_nSettingsPageIndex);
    TabView tabs;
    // The NEXT caption is set even while busy. The result is the page button to show pushed, -1
    // for none.
    const int pushed = ApplyNextCaptionAndPushedPage();
    // While busy, the action buttons are disabled and ApplyPageStep does not run, so the tabs keep
    // the default TabView.
    if (m_bBusy) {
        for (CWnd* control : std::initializer_list<CWnd*>{&m_btnAbout, &m_btnClose, &m_btnGuideDetails, &m_btnBack,
                                                          &m_btnToFirmwareUpdate, &m_btnAction, &m_btnNext,
                                                          &m_btnToFirmwareRestore})
            EnableControl(*control, FALSE);
    } else {
        ApplyIdleButtons();
        ApplyPageStep(tabs);
    }
    // These run in both states and after the idle buttons. ShowProgress can therefore show the bar
    // that ApplyIdleButtons hid and hide the firmware instruction it showed.
    ApplyPageButtons(pushed);
    ShowTabs(tabs);
    ShowProgress();
}

int CUpdaterDlg::ApplyNextCaptionAndPushedPage() {
    // The pushed index is the page number minus one. All settings pages push index 4, the DEVICE
    // SETTING button.
    int pushed = -1;
    if (m_nPage == PAGE_WELCOME || m_nPage == PAGE_RECOGNITION) {
        m_btnNext.SetWindowText(GetNextCaption());
        ShowControl(m_btnNext, TRUE);
        pushed = m_nPage - 1;
    } else if (m_nPage == PAGE_FIRMWARE_UPDATE || m_nPage == PAGE_FIRMWARE_RESTORE) {
        m_btnNext.SetWindowText(ConditionN() ? GetNewDeviceCaption() : GetNextCaption());
        pushed = m_nPage - 1;
    } else if (SettingsPageOf(m_nPage)) {
        m_btnNext.SetWindowText(GetNewDeviceCaption());
        pushed = 4;
    }
    return pushed;
}

// Each page button is enabled and pushed in only where that changes, so a
// refresh that changes nothing about them leaves them as they are drawn.
void CUpdaterDlg::ApplyPageButtons(int pushed) {
    CButton* const buttons[5] = {&m_btnWelcome, &m_btnDeviceRecognition, &m_btnFirmwareUpdate,
                                 &m_btnFirmwareRestore, &m_btnDeviceSetting};
    // All five start enabled. The welcome page keeps only its own button. The recognition page
    // keeps the first two until a device is recognised. The firmware pages lose only DEVICE
    // SETTING under ConditionN or list D.
    BOOL enabled[5] = {TRUE, TRUE, TRUE, TRUE, TRUE};
    if (m_bBusy) {
        for (BOOL& on : enabled) on = FALSE;
    } else if (m_nPage == PAGE_WELCOME) {
        for (int i = 1; i < 5; ++i) enabled[i] = FALSE;
    } else if (m_nPage == PAGE_RECOGNITION) {
        for (int i = 2; i < 5; ++i) enabled[i] = m_bRecognized;
    } else if (m_nPage == PAGE_FIRMWARE_UPDATE || m_nPage == PAGE_FIRMWARE_RESTORE) {
        enabled[4] = !ConditionN() && !InModelListD();
    }
    for (int i = 0; i < 5; ++i) {
        EnableControl(*buttons[i], enabled[i]);
        // Comparing with the drawn state skips SetState when nothing changes, so the button is not
        // repainted.
        const bool shownPushed = (buttons[i]->GetState() & BST_PUSHED) != 0;
        if (shownPushed != (i == pushed)) buttons[i]->SetState(i == pushed);
    }
}

void CUpdaterDlg::ApplyIdleButtons() {
    // These are enabled again here because the busy branch disabled the same buttons directly.
    for (CWnd* control : std::initializer_list<CWnd*>{&m_btnAbout, &m_btnClose, &m_btnBack, &m_btnToFirmwareUpdate,
                                                      &m_btnAction, &m_btnNext, &m_btnToFirmwareRestore})
        control->EnableWindow(TRUE);
    // ApplyPageStep runs after this and hides or disables per page what this has just enabled.
    ShowAndEnableControl(m_btnGuideDetails, FALSE);
    ShowControl(m_btnAction, TRUE);
    ShowControl(m_progress, FALSE);
    ShowFirmwareInstruction(TRUE);
    ShowControl(m_staticPercentSign, FALSE);
    ShowControl(m_staticPercent, FALSE);
}

void CUpdaterDlg::ShowFirmwareInstruction(BOOL show) {
    // Before the firmware page has a window there is nothing to show or hide.
    if (m_pageFirmwareUpdate.m_hWnd)
        if (CWnd* instruction = m_pageFirmwareUpdate.GetDlgItem(IDC_FIRMWARE_INSTRUCTION))
            ShowControl(*instruction, show);
}

// A hidden control is also disabled, so it cannot take input.
static void Hide(CWnd& control) { ShowAndEnableControl(control, FALSE); }

void CUpdaterDlg::ApplyPageStep(TabView& tabs) {
    switch (m_nPage) {
    case PAGE_WELCOME:
        m_btnBack.EnableWindow(FALSE);
        Hide(m_btnAction);
        Hide(m_btnToFirmwareUpdate);
        Hide(m_btnToFirmwareRestore);
        break;
    case PAGE_RECOGNITION:
        Hide(m_btnAction);
        Hide(m_btnToFirmwareUpdate);
        Hide(m_btnToFirmwareRestore);
        break;
    case PAGE_FIRMWARE_UPDATE:
        m_btnAction.SetWindowText(GetUpdateCaption());
        Hide(m_btnToFirmwareUpdate);
        // Update stays disabled while the path is empty, which includes a firmware page without a
        // window.
        if (FirmwareFilePath().IsEmpty()) m_btnAction.EnableWindow(FALSE);
        ShowControl(m_btnToFirmwareRestore, FALSE);
        break;
    case PAGE_FIRMWARE_RESTORE:
        m_btnAction.SetWindowText(GetRestoreCaption());
        ShowControl(m_btnToFirmwareUpdate, TRUE);
        m_btnToFirmwareUpdate.EnableWindow(TRUE);
        Hide(m_btnToFirmwareRestore);
        // Restore is enabled only when the job allows it, and only then are the archived pages'
        // tabs offered.
        m_btnAction.EnableWindow(m_pageFirmwareRestore.m_job.m_bCanRestore);
        if (m_pageFirmwareRestore.m_job.m_bCanRestore)
            ApplyTabRule(m_pageFirmwareRestore.m_nSettingsPages, m_pageFirmwareRestore.m_nSettingsPageIndex, tabs);
        break;
    case PAGE_DEVICE_SETTING:
    case PAGE_DEVICE_SETTING_SECOND:
    case PAGE_SPEED_DIAL:
        m_btnAction.SetWindowText(GetSaveText());
        Hide(m_btnToFirmwareUpdate);
        Hide(m_btnToFirmwareRestore);
        // Save stays disabled until the shown settings page reports a change.
        if (!SettingsPageOf(m_nPage)->IsSettingsChanged()) m_btnAction.EnableWindow(FALSE);
        ApplyTabRule(m_nSettingsPages, m_nSettingsPageIndex, tabs);
        break;
    default:
        break;
    }
}

void CUpdaterDlg::ShowProgress() {
    // A negative value leaves the progress bar and percent as they are.
    if (m_nProgress < 0) return;
    ShowControl(m_progress, TRUE);
    m_progress.SetPos(m_nProgress);
    ShowControl(m_staticPercentSign, TRUE);
    ShowControl(m_staticPercent, TRUE);
    CString percent;
    percent.Format(L"%d", m_nProgress);
    m_staticPercent.SetWindowText(percent);
    ShowFirmwareInstruction(FALSE);
}

CString CUpdaterDlg::FirmwareFilePath() const {
    // An empty result covers three cases: no window, no edit control, or no path typed.
    if (!m_pageFirmwareUpdate.m_hWnd) return CString();
    CWnd* edit = m_pageFirmwareUpdate.GetDlgItem(IDC_FIRMWARE_FILE_PATH);
    return edit ? edit->GetWindowText() : CString();
}

// ---- Button handlers ----

void CUpdaterDlg::OnBnClickedNext() {
    // A refused click changes nothing; each handler checks this first.
    if (NavigationRefused()) return;
    switch (m_nPage) {
    case PAGE_WELCOME:
        // Leaving the welcome page sets model 0x4D10, so the recognition page does not fall back
        // to welcome for want of a model.
        m_nTargetModel = 0x4D10;
        ShowRecognitionPage(TRUE, nullptr, 0);
        break;
    case PAGE_RECOGNITION:
        // NEXT on the recognition page runs the recognition. This is also where the retry posted
        // by ShowRecognitionPage arrives.
        m_pageRecognition.RecognizeDevice(nullptr, TRUE);
        break;
    case PAGE_FIRMWARE_UPDATE:
    case PAGE_FIRMWARE_RESTORE:
        // Under ConditionN the firmware pages return to welcome. Otherwise NEXT goes to the
        // model's first settings page, as DEVICE SETTING does.
        if (ConditionN()) ShowWelcomePage();
        else if (InModelListS()) ShowSpeedDialPage(TRUE);
        else ShowDeviceSettingPage(TRUE);
        break;
    case PAGE_DEVICE_SETTING:
    case PAGE_DEVICE_SETTING_SECOND:
    case PAGE_SPEED_DIAL:
        ShowWelcomePage();
        break;
    default:
        break;
    }
}

void CUpdaterDlg::OnBnClickedBack() {
    if (NavigationRefused()) return;
    // BACK goes one step down: recognition to welcome, firmware pages to recognition, settings
    // pages to firmware update. The welcome page has no step back.
    if (m_nPage == PAGE_RECOGNITION) ShowWelcomePage();
    else if (m_nPage == PAGE_FIRMWARE_UPDATE || m_nPage == PAGE_FIRMWARE_RESTORE) ShowRecognitionPage(TRUE, nullptr, 0);
    else if (SettingsPageOf(m_nPage)) ShowFirmwareUpdatePage(TRUE);
}

void CUpdaterDlg::OnBnClickedAction() {
    if (NavigationRefused()) return;
    if (m_nPage == PAGE_FIRMWARE_UPDATE) m_pageFirmwareUpdate.StartUpdate();
    else if (m_nPage == PAGE_FIRMWARE_RESTORE) m_pageFirmwareRestore.StartRestore();
    else if (CSettingsPage* page = SettingsPageOf(m_nPage)) page->WriteSettingsToDevice();
}

void CUpdaterDlg::OnBnClickedWelcome() {
    if (!NavigationRefused()) ShowWelcomePage();
}

void CUpdaterDlg::OnBnClickedDeviceRecognition() {
    if (!NavigationRefused()) ShowRecognitionPage(TRUE, nullptr, 0);
}

void CUpdaterDlg::OnBnClickedFirmwareUpdate() {
    if (!NavigationRefused()) ShowFirmwareUpdatePage(TRUE);
}

void CUpdaterDlg::OnBnClickedFirmwareRestore() {
    if (!NavigationRefused()) ShowFirmwareRestorePage(TRUE);
}

void CUpdaterDlg::OnBnClickedDeviceSetting() {
    // Models in list N never enter a settings page from this button.
    if (NavigationRefused() || InModelListN()) return;
    const int model = m_nTargetModel;
    if (InModelListS()) ShowSpeedDialPage(TRUE);
    else ShowDeviceSettingPage(TRUE);
    // Models whose first page follows the firmware version keep the focus where it is.
    if (IsListed(model, {0x6480, 0x6481, 0x6490, 0x6491, 0x6460, 0x6461})) return;
    // Tab 2 takes the focus first and the basic page's settings list last, so the list ends up
    // focused.
    if (m_nSettingsPages > 1) m_btnTab2.SetFocus();
    m_pageDeviceSetting.m_listSettings.SetFocus();
}

void CUpdaterDlg::EnterSettingsPageOfKind(int kind) {
    // Any kind other than basic or speed dial enters the second device-setting page.
    if (kind == SETTINGS_KIND_BASIC) ShowDeviceSettingPage(TRUE);
    else if (kind == SETTINGS_KIND_SPEED_DIAL) ShowSpeedDialPage(TRUE);
    else ShowDeviceSettingSecondPage(TRUE);
}

// The restore page shows another of the archived settings pages.
void CUpdaterDlg::ShowArchivedSettingsPage(int index) {
    // Only the index changes and the restore page stays. Its labels and view are rebuilt after the
    // buttons.
    m_pageFirmwareRestore.m_nSettingsPageIndex = index;
    RefreshPage();
    m_pageFirmwareRestore.ShowBackupInfoLabels();
    m_pageFirmwareRestore.RefreshBackupView();
}

void CUpdaterDlg::OnBnClickedTab1() {
    if (m_bBusy) return;
    if (m_nPage == PAGE_FIRMWARE_RESTORE) {
        // Tab 1 acts only with exactly two pages and the second shown. With more pages,
        // ApplyTabRule keeps tab 1 disabled.
        if (m_pageFirmwareRestore.m_nSettingsPages == 2 && m_pageFirmwareRestore.m_nSettingsPageIndex == 1)
            ShowArchivedSettingsPage(0);
        return;
    }
    if (SettingsPageOf(m_nPage) && m_nSettingsPages == 2 && m_nSettingsPageIndex == 1) {
        m_nSettingsPageIndex = 0;
        EnterSettingsPageOfKind(m_aSettingsPageKind[0]);
    }
}

// Shows or hides the settings page under the list while the list is open.
void CUpdaterDlg::ShowPageListPage(BOOL show) {
    // Hides the page while the list covers it. Closing the list shows it again with the frame
    // bitmap, which frees the still.
    CDialog* page = PageDialogOf(m_nPage);
    if (!page) return;
    if (show) ShowFrameBitmap();
    page->EnableWindow(show);
    page->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CUpdaterDlg::OnBnClickedTab2() {
    const bool restore = m_nPage == PAGE_FIRMWARE_RESTORE;
    if (m_bBusy || (!restore && !SettingsPageOf(m_nPage))) return;
    // On page 4 the tabs choose among the archived device's pages.
    const int count = restore ? m_pageFirmwareRestore.m_nSettingsPages : m_nSettingsPages;
    const int* kinds = restore ? m_pageFirmwareRestore.m_aSettingsPageKind : m_aSettingsPageKind;
    const int index = restore ? m_pageFirmwareRestore.m_nSettingsPageIndex : m_nSettingsPageIndex;
    // Two pages switch straight to the second, three or more toggle the list, and fewer do
    // nothing.
    if (count == 2) {
        if (restore) {
            ShowArchivedSettingsPage(1);
            return;
        }
        m_nSettingsPageIndex = 1;
        EnterSettingsPageOfKind(m_aSettingsPageKind[1]);
        return;
    }
    if (count < 3) return;
    m_bPageListShown = !m_bPageListShown;
    if (m_bPageListShown) {
        // The still is taken while the page is still visible, so the frame keeps showing the page
        // under the list.
        CapturePageImage();
        ShowPageListPage(FALSE);
        m_listPages.ResetContent();
        // At most three titles are added, matching the three-entry kind arrays, and the shown page
        // is selected.
        for (int i = 0; i < count && i < 3; ++i) m_listPages.AddString(PageKindTitle(kinds[i], m_nLanguage));
        m_listPages.SetCurSel(index);
    } else {
        ShowPageListPage(TRUE);
    }
    // The refresh shows or hides the list through ApplyTabRule, which reads m_bPageListShown.
    RefreshPage();
}

void CUpdaterDlg::OnLbnSelchangePageList() {
    const int selection = m_listPages.GetCurSel();
    // Any selection closes the list first.
    m_bPageListShown = FALSE;
    if (m_nPage == PAGE_FIRMWARE_RESTORE) {
        ShowPageListPage(TRUE);
        // An out-of-range selection, or the page already shown, only closes the list and
        // refreshes.
        if (selection < 0 || selection >= m_pageFirmwareRestore.m_nSettingsPages ||
            selection == m_pageFirmwareRestore.m_nSettingsPageIndex)
            RefreshPage();
        else
            ShowArchivedSettingsPage(selection);
        return;
    }
    if (!SettingsPageOf(m_nPage)) {
        RefreshPage();
        return;
    }
    if (selection < 0 || selection >= m_nSettingsPages || selection == m_nSettingsPageIndex) {
        ShowPageListPage(TRUE);
        RefreshPage();
        return;
    }
    // The index moves before the page is entered. The entry's ShowPageDialog then shows the page
    // and frees the still.
    m_nSettingsPageIndex = selection;
    const int kind = m_aSettingsPageKind[selection];
    if (kind >= SETTINGS_KIND_BASIC && kind <= SETTINGS_KIND_FM_RADIO) EnterSettingsPageOfKind(kind);
    else RefreshPage();
}
