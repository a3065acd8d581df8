/*
 * Implements the drop-down cell: a drop button drawn at the right of the cell that opens the
 * concrete class's pop-up list. SetActiveRect must run before a click, as it fixes the button and
 * hit rectangles. OpenPopup places the list below the cell, or above it when that would leave the
 * screen, and marks it open. Every open and close goes through SetPopupOpen, which mirrors the
 * flag to the grid's host. The pressed look is kept in the shared g_csDropButtonPressed under its
 * lock. A one-shot timer on the grid window checks the press again shortly after the list opens.
 */
#include "grid/CellDropDown.h"
#include "grid/ConfigListCtrl.h"
#include "grid/ListCtrlCellWnd.h"
#include "res/resource.h"

CButtonCritSect g_csDropButtonPressed;

namespace {

// Delay in milliseconds before the opening press is checked again.
constexpr UINT kPressFollowUpMs = 200;

BOOL ReadPressed() {
    g_csDropButtonPressed.Lock();
    const BOOL pressed = g_csDropButtonPressed.m_nValue != 0;
    g_csDropButtonPressed.Unlock();
    return pressed;
}

// The high bit of the key state, read as a negative SHORT, means the button is down.
BOOL LeftButtonDown() { return ::GetKeyState(VK_LBUTTON) < 0; }

int Metric(int index) { return ::GetSystemMetrics(index); }

}  // namespace

// The button is one scroll-bar arrow wide plus one edge; with SM_CXVSCROLL 17 and SM_CXEDGE 2 it
// is 19 pixels.
CCellDropDown::CCellDropDown() : m_nButtonWidth(Metric(SM_CXVSCROLL) + Metric(SM_CXEDGE)) {}

CCellDropDown::~CCellDropDown() { StopPressFollowUp(); }

void CCellDropDown::SetCellRect(const RECT* rect) {
    m_rcCell = *rect;
    // A cell no wider than the button hides it: a 19-pixel cell with a 19-pixel button draws none,
    // and OnClick then ignores presses.
    m_bButtonHidden = rect->right - rect->left <= m_nButtonWidth;
    CalcTextRect();
}

// The text area is the cell less one edge at the left, top and bottom, and less the whole button
// width at the right.
void CCellDropDown::CalcTextRect() {
    m_rcText = m_rcCell;
    m_rcText.left += Metric(SM_CXEDGE);
    m_rcText.top += Metric(SM_CYEDGE);
    m_rcText.right -= m_nButtonWidth;
    m_rcText.bottom -= Metric(SM_CYEDGE);
}

void CCellDropDown::SetActiveRect(const RECT* rect) {
    m_rcCell = *rect;
    CalcTextRect();
    m_rcButton = *rect;
    m_rcButton.left = rect->right - m_nButtonWidth;
    // Presses count on the whole cell when m_bWholeCellOpens is set, otherwise only on the button.
    m_rcHit = m_bWholeCellOpens ? *rect : m_rcButton;
}

UINT CCellDropDown::DropButtonState() const {
    if (IsDrawnDisabled()) return DFCS_INACTIVE;
    // Before the first paint the open flag stands in for the shared pressed value.
    const BOOL pressed = m_bDrawn ? ReadPressed() : m_bPopupOpen;
    // Only the active cell shows a pressed button, drawn flat.
    return pressed && m_bActive ? DFCS_FLAT : 0;
}

// The drop button at the right of the cell, when the cell is wide enough for it.
void CCellDropDown::Draw(CDC* dc, RECT* cell, UINT) {
    // Draw recomputes m_bButtonHidden from the rectangle actually painted, so it overrides the
    // value SetCellRect set.
    if (cell->right - cell->left > m_nButtonWidth) {
        CRect button(cell->right - Metric(SM_CXEDGE) - Metric(SM_CXVSCROLL), cell->top + Metric(SM_CYEDGE),
                     cell->right - Metric(SM_CXEDGE), cell->bottom - Metric(SM_CYEDGE));
        dc->DrawFrameControl(&button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | DropButtonState());
        m_bButtonHidden = FALSE;
    } else {
        m_bButtonHidden = TRUE;
    }
    // After the first paint, the shared flag decides the pressed look, and a list that opens
    // starts the follow-up timer.
    m_bDrawn = TRUE;
}

BOOL CCellDropDown::OnClick(UINT, CPoint point) {
    if (m_bButtonHidden) return TRUE;
    // A click toggles the list: it opens when closed and hides when open.
    if (!m_bPopupOpen) {
        OpenPopup(point);
    } else {
        m_pPopup->ShowWindow(SW_HIDE);
        SetPopupOpen(FALSE);
    }
    return TRUE;
}

void CCellDropDown::OpenPopup(CPoint pressPoint) {
    CWnd* grid = CWnd::FromHandle(m_hOwner);
    CRect rect;
    // The list is placed below the cell first.
    CalcPopupRect(&rect, TRUE);
    CRect onScreen = rect;
    grid->ClientToScreen(&onScreen);
    const CRect screen(0, 0, Metric(SM_CXFULLSCREEN), Metric(SM_CYFULLSCREEN));
    // If either corner of the list below falls outside the full-screen area, the list is placed
    // above the cell instead.
    if (!screen.PtInRect(onScreen.TopLeft()) || !screen.PtInRect(onScreen.BottomRight())) CalcPopupRect(&rect, FALSE);
    grid->ClientToScreen(&rect);
    m_pPopup->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    // The list's selection is synced before it takes the focus.
    SyncPopupSelection();
    m_pPopup->SetFocus();
    SetPopupOpen(TRUE);
    // The button is marked pressed and repainted; the timer later clears that look if the left
    // button is no longer held on it.
    StorePressed(TRUE);
    InvalidateInGrid(&m_rcButton, FALSE);
    if (m_bDrawn) StartPressFollowUp(pressPoint);
}

void CCellDropDown::SetPopupOpen(BOOL open) {
    m_bPopupOpen = open;
    CConfigListCtrl::SetHostPopupFlag(m_hOwner, open);
}

void CCellDropDown::HidePopup() {
    // Tolerates a missing list or one without a window.
    if (m_pPopup && m_pPopup->m_hWnd) m_pPopup->ShowWindow(SW_HIDE);
    SetPopupOpen(FALSE);
}

void CCellDropDown::ClosePopupAndFocus() {
    SetPopupOpen(FALSE);
    m_pPopup->ShowWindow(SW_HIDE);
    InvalidateInGrid(&m_rcText, FALSE);
    InvalidateInGrid(&m_rcButton, FALSE);
    ::SetFocus(m_hOwner);
}

BOOL CCellDropDown::OnKeyDown(UINT key, UINT, UINT flags) {
    // F4 acts like a click at (0,0); when that opens the list, the follow-up tests (0,0) against
    // the button.
    if (key == VK_F4) OnClick(flags, CPoint(0, 0));
    return TRUE;
}

// Scrolling the grid only hides the list: the cell and its host still count
// it as open until one of the closing paths runs.
BOOL CCellDropDown::OnVScroll(UINT, UINT, CScrollBar*) {
    m_pPopup->ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CCellDropDown::OnHScroll(UINT, UINT, CScrollBar*) {
    m_pPopup->ShowWindow(SW_HIDE);
    return TRUE;
}

void CCellDropDown::OnKillFocus(CWnd* newFocus) {
    // Focus moving into the list itself keeps it open.
    if (newFocus != m_pPopup && m_pPopup->IsWindowVisible()) {
        HidePopup();
        InvalidateInGrid(&m_rcButton, FALSE);
    }
}

void CCellDropDown::Deactivate() {
    m_bActive = FALSE;
    // The timer is stopped before the list is hidden.
    StopPressFollowUp();
    HidePopup();
}

BOOL CCellDropDown::OnPopupNotify(WPARAM code, LPARAM value) {
    if (code == CELLN_SELECT) {
        // The value is taken as the item index; the list closes whether or not the cell accepted
        // it.
        const BOOL chosen = SetSelection(static_cast<int>(value));
        ClosePopupAndFocus();
        return chosen;
    }
    if (code == CELLN_CANCEL) ClosePopupAndFocus();
    // A highlight only repaints the text area and leaves the list open.
    if (code == CELLN_HIGHLIGHT) InvalidateInGrid(&m_rcText, FALSE);
    return FALSE;
}

void CCellDropDown::TrackDropButtonPress(CPoint point) {
    // The button is repainted only when the stored look actually changed.
    if (StorePressed(LeftButtonDown() && ::PtInRect(&m_rcButton, point))) InvalidateInGrid(&m_rcButton, FALSE);
}

// The follow-up runs on this thread, where the key state is the user's.
void CCellDropDown::StartPressFollowUp(CPoint pressPoint) {
    m_ptPress = pressPoint;
    // The timer belongs to the grid window, whose OnTimer passes WM_TIMER to the active cell; it
    // counts as armed only if SetTimer succeeded.
    m_bFollowUpArmed = ::SetTimer(m_hOwner, IDT_DROP_BUTTON_FOLLOW_UP, kPressFollowUpMs, nullptr) != 0;
}

void CCellDropDown::StopPressFollowUp() {
    if (m_bFollowUpArmed) ::KillTimer(m_hOwner, IDT_DROP_BUTTON_FOLLOW_UP);
    m_bFollowUpArmed = FALSE;
}

BOOL CCellDropDown::OnTimer(UINT_PTR id) {
    // Other timers return TRUE so that the list's default handling runs; this one is consumed.
    if (id != IDT_DROP_BUTTON_FOLLOW_UP || !m_bFollowUpArmed) return TRUE;
    // Stopping first makes the repeating timer fire just once.
    StopPressFollowUp();
    TrackDropButtonPress(m_ptPress);
    return FALSE;
}

// TRUE when the stored look changed.
BOOL CCellDropDown::StorePressed(BOOL pressed) {
    g_csDropButtonPressed.Lock();
    // The values are compared as booleans, so a stored 1 against a pressed TRUE counts as no
    // change.
    const BOOL changed = (g_csDropButtonPressed.m_nValue != 0) != (pressed != 0);
    g_csDropButtonPressed.m_nValue = pressed ? 1 : 0;
    g_csDropButtonPressed.Unlock();
    return changed;
}
