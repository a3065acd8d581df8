#pragma once
// The base of every in-cell control of the settings grid. A cell knows its
// grid only by window handle; the grid owns it, paints it and hands it the
// mouse and keyboard messages while it is the active cell. A handler that
// answers TRUE lets the list control's own handling run after it.
#include "framework/Framework.h"

// Per-cell style bits.
constexpr DWORD CELLSTYLE_DISABLED = 0x8;   // greyed, not activated by a press, skipped by Tab
constexpr DWORD CELLSTYLE_CENTER = 0x20;    // a check box without captions sits centred

class CCellCtrl {
public:
    CCellCtrl() = default;
    CCellCtrl(const CCellCtrl&) = delete;
    CCellCtrl& operator=(const CCellCtrl&) = delete;
    virtual ~CCellCtrl() = default;

    // Called once by the grid when it takes the cell; each kind reads `text` its own way.
    virtual void Init(HWND owner, BOOL* gridEnabled, LPCWSTR text);
    // The area the grid repaints for the cell.
    virtual const RECT* GetRect() = 0;
    virtual void Draw(CDC* dc, RECT* cell, UINT itemState) = 0;
    // The width the cell needs; a column sized to its content takes the widest.
    virtual int MeasureWidth() = 0;
    virtual void Deactivate() { m_bActive = FALSE; }
    virtual void Activate() { m_bActive = TRUE; }
    virtual void ClosePopup() {}
    virtual void SetCellRect(const RECT*) {}
    virtual void SetActiveRect(const RECT*) {}
    virtual BOOL OnChar(UINT, UINT, UINT) { return TRUE; }
    virtual BOOL OnKeyDown(UINT, UINT, UINT) { return TRUE; }
    virtual BOOL OnLButtonDown(UINT, CPoint) {
        Activate();
        return TRUE;
    }
    virtual BOOL OnLButtonUp(UINT, CPoint) { return TRUE; }
    virtual BOOL OnTimer(UINT_PTR) { return TRUE; }
    virtual BOOL OnVScroll(UINT, UINT, CScrollBar*) { return TRUE; }
    virtual BOOL OnHScroll(UINT, UINT, CScrollBar*) { return TRUE; }
    virtual BOOL OnMouseWheel(UINT, short, CPoint) { return TRUE; }
    virtual BOOL OnMouseMove(UINT, CPoint) { return TRUE; }
    virtual void OnKillFocus(CWnd*) {}
    // A CELLN_* code from the cell's pop-up list; TRUE when it made a choice.
    virtual BOOL OnPopupNotify(WPARAM, LPARAM) { return FALSE; }

    CString GetText() const { return m_strText; }
    DWORD GetStyle() const { return m_dwStyle; }
    void SetStyleBits(DWORD bits) { m_dwStyle |= bits; }
    void ClearStyleBits(DWORD bits) { m_dwStyle &= ~bits; }
    BOOL IsActive() const { return m_bActive; }

protected:
    // Greyed by its own style or because the whole grid is disabled.
    BOOL IsDrawnDisabled() const { return (m_pGridEnabled && !*m_pGridEnabled) || (m_dwStyle & CELLSTYLE_DISABLED); }
    void SelectDrawFont(CDC* dc) { dc->SelectObject(&m_font); }
    // Width of `text` followed by "i" in the cell font, on the grid's DC.
    int TextWidthInCellFont(const CString& text);
    void InvalidateInGrid(const RECT* rect, BOOL erase) const { ::InvalidateRect(m_hOwner, rect, erase); }

    CString m_strText;
    HWND m_hOwner = nullptr;
    BOOL m_bActive = FALSE;
    DWORD m_dwStyle = 0;
    CFont m_font;
    BOOL* m_pGridEnabled = nullptr;
};

// The bold 12-pixel face that the cells and the pop-up list draw with.
LOGFONTW CellFontDescription();
