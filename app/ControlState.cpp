#include "app/ControlState.h"

// The styles are read rather than IsWindowVisible: while a page's painting is
// suspended, its controls count as not visible whatever their own state.
void ShowControl(CWnd& control, BOOL show) {
    const bool shown = (control.GetStyle() & WS_VISIBLE) != 0;
    if (shown != (show != FALSE)) control.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnableControl(CWnd& control, BOOL enable) {
    const bool enabled = (control.GetStyle() & WS_DISABLED) == 0;
    if (enabled != (enable != FALSE)) control.EnableWindow(enable);
}

void ShowAndEnableControl(CWnd& control, BOOL on) {
    ShowControl(control, on);
    EnableControl(control, on);
}
