#pragma once
// Drives real windows the way a user would: finds controls by id, clicks,
// types, reads what is shown, and pumps messages until something holds.
#include <windows.h>
#include <functional>
#include <vector>
#include "framework/Strings.h"

namespace ui {

// Pumps this thread's messages, with the same pre-translation as the
// program's own loops, until `done` holds or `timeoutMs` has passed.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);
void PumpFor(DWORD milliseconds);

HWND Control(HWND parent, int id);
CString Text(HWND parent, int id);
bool IsVisible(HWND parent, int id);
bool IsEnabled(HWND parent, int id);
bool IsChecked(HWND parent, int id);
// The control's rectangle in its parent's dialog units.
RECT DialogUnits(HWND parent, int id);

// Clicks a button or a notifying picture as the user would; a hidden or
// disabled control cannot be clicked (false).
bool Click(HWND parent, int id);
// Replaces the text of an edit control, as typing would.
bool Type(HWND parent, int id, const wchar_t* text);
// Rows of a list box, combo box or list view (sub-items joined by '|').
std::vector<CString> Rows(HWND parent, int id);
// Presses a key on the focused window, through the message queue.
void PressKey(HWND window, UINT virtualKey);

// Real input, as a user's mouse and keyboard give it (SendInput): it reaches
// the window under the pointer or with the focus, through the same queue and
// pre-translation as the program's own. Each call pumps until the input has
// been handled. Bring the window to the front first.
bool BringToFront(HWND window);
void MoveMouseTo(POINT screen);
void PressMouse();
void ReleaseMouse();
void ClickAt(POINT screen);
// Positive notches turn the wheel away from the user.
void TurnWheelAt(POINT screen, int notches);
void HoldKey(UINT virtualKey);
void ReleaseKey(UINT virtualKey);
// Down and up, with Shift held around it when asked.
void TypeKey(UINT virtualKey, bool withShift = false);

// Saves what the window shows on screen as a 24-bit BMP file.
bool SaveScreenshot(HWND window, const wchar_t* path);

}  // namespace ui
