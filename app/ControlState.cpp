#include "app/ControlState.h"

// The styles are read rather than IsWindowVisible: while a page's painting is
// suspended, its controls count as not visible whatever their own state.
bool IsShownAs(const CWnd& control, BOOL show) { return ((control.GetStyle() & WS_VISIBLE) != 0) == (show != FALSE); }

bool IsEnabledAs(const CWnd& control, BOOL enable) {
    return ((control.GetStyle() & WS_DISABLED) == 0) == (enable != FALSE);
}

void ShowControl(CWnd& control, BOOL show) {
    if (!IsShownAs(control, show)) control.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnableControl(CWnd& control, BOOL enable) {
    if (!IsEnabledAs(control, enable)) control.EnableWindow(enable);
}

void ShowAndEnableControl(CWnd& control, BOOL on) {
    ShowControl(control, on);
    EnableControl(control, on);
}
