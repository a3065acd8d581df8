#pragma once
// Showing, hiding, enabling or disabling a control costs a round of window
// messages and a redraw even when nothing changes: these touch a control only
// when its state differs.
#include "framework/Window.h"

void ShowControl(CWnd& control, BOOL show);
void EnableControl(CWnd& control, BOOL enable);
// Shown and enabled together, or hidden and disabled together.
void ShowAndEnableControl(CWnd& control, BOOL on);
// Whether the control already is as asked, so the calls above leave it alone.
bool IsShownAs(const CWnd& control, BOOL show);
bool IsEnabledAs(const CWnd& control, BOOL enable);
