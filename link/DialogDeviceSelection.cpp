/*
 * Runs the program's first page, which shows the model buttons and the Start button and runs the
 * program update check. OnInitDialog gives each model button a bitmap the main window owns and a
 * model name, in the order of kModelButtonModels. Every EnterPage resets the main window's
 * progress and selection. Until m_bUpdateChecked is set, EnterPage also marks the main window
 * busy, which OnSetCursor turns into a wait cursor, and starts the update-check timer. OnTimer
 * sends each of the page's two timer ids to the update check or to the next installer download
 * step, and OnDestroy releases the download the page owns.
 */
#include "link/DialogDeviceSelection.h"
#include "app/InstallerDownload.h"
#include "app/UpdaterDlg.h"
#include "device/ModelCatalogue.h"
#include "platform/Win32.h"

namespace {

// Used when the main window has no target model, when the selection is 0x4010, and by Start.
constexpr int kDefaultModel = 0x4D10;
constexpr UINT kUpdateCheckDelayMs = 100;

// The models of the main window's model-button pictures, in their order.
const int kModelButtonModels[CDialogDeviceSelection::kModelButtonCount] = {
    0x4D10, 0x4D20, 0x2020, 0x4D05, 0x4D15, 0x4020, 0x2010, 0x4030, 0x4010,
    0x5010, 0x5020, 0x5030, 0x5040, 0x5210, 0x5310, 0x4110, 0x3010, 0x4120};

}  // namespace

// The picture is copied unscaled from its top-left corner into the item rectangle. With no
// picture, no bitmap handle or no memory DC, the button's text is drawn instead, centred on one
// line.
void CModelButton::DrawItem(LPDRAWITEMSTRUCT item) {
    CDC* target = CDC::FromHandle(item->hDC);
    const CRect area(item->rcItem);
    CDC memory;
    if (m_pPicture && m_pPicture->m_hObject && memory.CreateCompatibleDC(target)) {
        CBitmap* previous = memory.SelectObject(m_pPicture);
        target->BitBlt(area.left, area.top, area.Width(), area.Height(), &memory, 0, 0, SRCCOPY);
        // The earlier bitmap goes back into the memory DC before that DC is deleted, so the
        // picture is not left selected into it.
        memory.SelectObject(previous);
        return;
    }
    CString name;
    GetWindowText(name);
    RECT textArea = item->rcItem;
    ::DrawTextW(item->hDC, name, name.GetLength(), &textArea, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

BEGIN_MESSAGE_MAP(CDialogDeviceSelection, CPageDialog)
    ON_BN_CLICKED(IDC_BTN_START, OnBnClickedStart)
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CDialogDeviceSelection::CDialogDeviceSelection(CWnd* parent) : CPageDialog(IDD, parent) {}

// Out of line: the header knows the download by name only.
CDialogDeviceSelection::~CDialogDeviceSelection() = default;

void CDialogDeviceSelection::DoDataExchange(CDataExchange* dx) {
    CPageDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BTN_START, m_btnStart);
    // Button i binds control id IDC_BTN_MODEL_FIRST + i, so the 18 model-button ids must be
    // consecutive.
    for (int i = 0; i < kModelButtonCount; ++i) DDX_Control(dx, IDC_BTN_MODEL_FIRST + i, m_btnModel[i]);
}

BOOL CDialogDeviceSelection::OnInitDialog() {
    CPageDialog::OnInitDialog();
    // Reset on each creation of the page, so a recreated page runs the update check again.
    m_bUpdateChecked = FALSE;
    // All four button states share one bitmap.
    m_btnStart.LoadBitmaps(IDB_SELECTION_START, IDB_SELECTION_START, IDB_SELECTION_START, IDB_SELECTION_START);
    m_btnStart.SizeToContent();
    CUpdaterDlg* main = GetMainDlg();
    for (int i = 0; i < kModelButtonCount; ++i) {
        // The bitmap stays owned by the main window. Index i pairs picture i with model
        // kModelButtonModels[i].
        m_btnModel[i].m_pPicture = &main->m_bmpModelButton[i];
        m_btnModel[i].SetWindowText(GetModelName(kModelButtonModels[i], FALSE));
    }
    return TRUE;
}

void CDialogDeviceSelection::EnterPage() {
    CUpdaterDlg* main = GetMainDlg();
    main->m_nProgress = -1;
    // A target model of 0 means none, so the default model is preselected.
    m_nSelectedModel = main->m_nTargetModel ? main->m_nTargetModel : kDefaultModel;
    ShowModelButtons();
    main->m_btnNext.SetFocus();
    // Once the check has completed, entering the page ends here.
    if (m_bUpdateChecked) return;
    main->m_bBusy = TRUE;
    main->RefreshPage();
    ShowModelButtons();
    // The delay goes through the platform table's TimerPeriod before SetTimer, and the check runs
    // on the first tick of IDT_UPDATE_CHECK.
    SetTimer(IDT_UPDATE_CHECK, platform::Win32().TimerPeriod(kUpdateCheckDelayMs), nullptr);
}

void CDialogDeviceSelection::ShowModelButtons() {
    CUpdaterDlg* main = GetMainDlg();
    SetRedraw(FALSE);
    if (m_nSelectedModel == 0x4010) m_nSelectedModel = kDefaultModel;
    // EnterPage sets progress to -1, so Start is hidden only after a download exists and has
    // reported progress of 0 or more.
    const bool downloadShowsProgress = m_installerDownload && main->m_nProgress >= 0;
    m_btnStart.ShowWindow(downloadShowsProgress ? SW_HIDE : SW_SHOW);
    for (CModelButton& button : m_btnModel) button.ShowWindow(SW_HIDE);
    SetRedraw(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CDialogDeviceSelection::OnBnClickedStart() {
    CUpdaterDlg* main = GetMainDlg();
    main->m_nTargetModel = kDefaultModel;
    main->ShowRecognitionPage(TRUE, nullptr, 0);
    main->m_btnNext.SetFocus();
}

void CDialogDeviceSelection::OnTimer(UINT_PTR id) {
    if (id == IDT_UPDATE_CHECK) CheckForUpdate();
    else if (id == IDT_UPDATE_DOWNLOAD) StepInstallerDownload();
    CPageDialog::OnTimer(id);
}

// Closing the program ends the installer's download before the page goes.
void CDialogDeviceSelection::OnDestroy() {
    // The download object is released before the base handler, while the page's window still
    // exists.
    m_installerDownload.reset();
    CPageDialog::OnDestroy();
}

HBRUSH CDialogDeviceSelection::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    HBRUSH brush = CPageDialog::OnCtlColor(dc, control, kind);
    // Only the dialog background gets the main window's page brush. Every control keeps the base
    // class brush.
    if (kind != CTLCOLOR_DLG) return brush;
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetMainDlg()->m_brushPage.GetSafeHandle());
}

BOOL CDialogDeviceSelection::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) {
    if (GetMainDlg()->m_bBusy) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        // Returning TRUE stops the default handling from setting the cursor back.
        return TRUE;
    }
    return CPageDialog::OnSetCursor(wnd, hitTest, message);
}
