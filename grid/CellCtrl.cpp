/*
 * Builds the cell font once in Init from a bold 12-pixel description and measures text in that
 * font on a client DC of the grid window the cell was given.
 */
#include "grid/CellCtrl.h"

LOGFONTW CellFontDescription() {
    LOGFONTW font = {};
    font.lfHeight = -12;
    font.lfWeight = FW_BOLD;
    return font;
}

void CCellCtrl::Init(HWND owner, BOOL* gridEnabled, LPCWSTR text) {
    m_hOwner = owner;
    m_pGridEnabled = gridEnabled;
    m_strText = text;
    const LOGFONTW font = CellFontDescription();
    m_font.CreateFontIndirect(&font);
}

int CCellCtrl::TextWidthInCellFont(const CString& text) {
    CClientDC dc(CWnd::FromHandle(m_hOwner));
    CFont* previous = dc.SelectObject(&m_font);
    // The appended "i" widens every measure by one narrow letter.
    const int width = dc.GetTextExtent(text + L"i").cx;
    // The DC's earlier font is selected back before the DC is released.
    dc.SelectObject(previous);
    return width;
}
