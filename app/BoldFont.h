#pragma once
// The program's dialogs show their texts and buttons in a bold copy of the
// dialog's own font.
#include "framework/Window.h"
#include "framework/Gdi.h"

// Creates in `bold` the window's font at weight 700, its height field moved
// by `heightChange`; FALSE when the window has no font or creation failed.
BOOL CreateBoldFontOf(const CWnd& window, CFont& bold, int heightChange = 0);
