/*
 * Copies a window's current font into a new bold font, with its height field optionally shifted.
 */
#include "app/BoldFont.h"

BOOL CreateBoldFontOf(const CWnd& window, CFont& bold, int heightChange) {
    HFONT font = reinterpret_cast<HFONT>(window.SendMessage(WM_GETFONT));
    LOGFONTW description = {};
    if (!font || !::GetObjectW(font, sizeof description, &description)) return FALSE;
    description.lfWeight = FW_BOLD;
    description.lfHeight += heightChange;
    return bold.CreateFontIndirect(&description);
}
