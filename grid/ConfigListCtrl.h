#pragma once
// The settings grid: a report-view list whose cells may each hold an in-cell
// control (check box, list, push button). It owns its cells, paints every
// row itself, hands the mouse and keyboard to the one active cell, and keeps
// the item text of every cell equal to the cell's value text, so the host can
// read any value back with GetItemText. It works only in report view with
// owner-drawn fixed rows; Tab and Shift+Tab move from cell to cell in key
// order, skipping greyed cells.
#include <functional>
#include "grid/CellKey.h"
#include "grid/CellCtrl.h"
#include "grid/ConfigHeaderCtrl.h"
#include "grid/GridHost.h"

class CConfigListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CConfigListCtrl)
    DECLARE_MESSAGE_MAP()
public:
    CConfigListCtrl() = default;
    ~CConfigListCtrl() override;

    // The grid object of a grid window; NULL for any other window.
    static CConfigListCtrl* FromGridHandle(HWND grid);
    // Tells the host of the grid window whether a cell's list is open.
    static void SetHostPopupFlag(HWND grid, BOOL open);
    void SetReaction(IGridReaction* reaction) { m_pReaction = reaction; }
    void SetPopupHost(ICellPopupHost* host) { m_pPopupHost = host; }
    // Column 0 texts drawn right-aligned (the restore page's label column).
    void SetFirstColumnRightAligned(BOOL right) { m_bFirstColumnRight = right; }

    // Takes ownership of a new cell; `text` is its value as the kind reads it.
    BOOL SetCellCtrl(WORD row, WORD col, CCellCtrl* cell, LPCWSTR text);
    // Plain text in a cell: any cell control there goes first.
    BOOL SetItem(int row, int col, UINT mask, LPCWSTR text, int image = 0, UINT state = 0, UINT stateMask = 0,
                 LPARAM lParam = 0);
    BOOL SetCellText(int row, int col, LPCWSTR text);
    void RemoveCell(WORD row, WORD col);
    void RemoveAllCells();
    CCellCtrl* GetCellCtrl(WORD row, WORD col) const;
    BOOL LookupCell(WORD row, WORD col, CCellCtrl*& out) const;
    // Greys or enables a cell control; only its disabled bit changes.
    void DisableCell(WORD row, WORD col, BOOL disable);
    void UpdateCellText(CCellCtrl* cell, const CString& text);
    void ShiftCellsForInsertedRow(WORD row);
    void ShiftCellsForInsertedColumn(WORD col);
    void ShiftColumnTexts(int col);
    // A new column at `col` with the cells and texts of later columns moved along.
    int InsertGridColumn(int col, LPCWSTR heading, int format, int width, int subItem);
    // A new row at `row`: the cells of that row and below move one row down.
    int InsertRow(int row, LPCWSTR text);
    void DeleteAllRows();
    void AutoSizeColumn(int col);
    void RepositionCells();
    void ActivateCell(DWORD key);
    void DeactivateActiveCell() { DeactivateCell(); }
    void RefreshActiveCell();
    // The callback may remove the cell it is given.
    void ForEachCell(const std::function<void(CConfigListCtrl&, DWORD, CCellCtrl*)>& callback);

    int GetActiveRow() const { return m_nActiveRow; }
    int GetActiveCol() const { return m_nActiveCol; }
    CCellCtrl* GetActiveCell() const { return m_pActiveCell; }
    // The keys of all cells, ascending: the Tab order.
    const CellKeySet& GetCellKeys() const { return m_setKeys; }

    BOOL PreTranslateMessage(MSG* msg) override;
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void MeasureItem(LPMEASUREITEMSTRUCT item) override;

protected:
    void PreSubclassWindow() override;
    void OnChar(UINT ch, UINT repeat, UINT flags);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    void OnTimer(UINT_PTR id);
    void OnSetFocus(CWnd* oldFocus);
    void OnKillFocus(CWnd* newFocus);
    LRESULT OnEnable(WPARAM wParam, LPARAM lParam);
    LRESULT OnCellNotify(WPARAM code, LPARAM value);

private:
    void RemoveCellEntry(DWORD key, CCellCtrl* cell);
    void DeactivateCell();
    void ClearActive();
    void MoveCells(const std::function<DWORD(DWORD)>& newKeyOf);
    CRect CellRect(DWORD key) const;
    void DrawDefaultCell(CDC* dc, int row, int col, const CRect& rect);
    void ForceMeasureItem();
    void CreateCellCaret();
    void DestroyCellCaret();
    int ColumnCount() const;
    // The Tab steps; FALSE lets the dialog move the focus on.
    BOOL HandleTab(BOOL backward);
    DWORD SkipDisabledForward(DWORD key) const;
    DWORD SkipDisabledBackward(DWORD key) const;
    BOOL IsCellDisabled(DWORD key) const;

    CConfigHeaderCtrl m_wndHeader;
    CMap<DWORD, DWORD, CCellCtrl*, CCellCtrl*> m_mapCells{10};
    CellKeySet m_setKeys;
    BOOL m_bItemHeightSet = FALSE;
    BOOL m_bCaret = FALSE;
    BOOL m_bTabCycling = FALSE;
    // A Tab is a fresh press unless it repeats without a key-up in between.
    BOOL m_bKeyReleased = TRUE;
    BOOL m_bEnabled = TRUE;
    int m_nActiveRow = -1;
    int m_nActiveCol = -1;
    CCellCtrl* m_pActiveCell = nullptr;
    BOOL m_bFirstColumnRight = FALSE;
    IGridReaction* m_pReaction = nullptr;
    ICellPopupHost* m_pPopupHost = nullptr;
};
