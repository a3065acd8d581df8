#pragma once
// A dialog that hosts the settings grid alone, as a page does: a
// SysListView32 of the page's styles with three columns, a button of its own,
// the host's popup flag and press filter, and a record of every reaction.
#include <functional>
#include <vector>
#include "grid/ConfigListCtrl.h"
#include "grid/PopUpScrollList.h"
#include "settings/rows/ResolvedGridRow.h"

class GridHostDialog : public CDialog, public IGridReaction, public ICellPopupHost {
    DECLARE_MESSAGE_MAP()
public:
    static constexpr int kGridId = 1201;
    static constexpr int kButtonId = 1001;

    struct Reaction {
        int row;
        int column;
        int index;   // -1 for a press
        bool operator==(const Reaction&) const = default;
    };

    // Creates the dialog with its top-left corner at `origin` on the screen,
    // fills the grid with `rows` and shows it.
    bool Open(POINT origin, const settings::ResolvedGridRows& rows);
    // With the captions of a UI language (English unless told).
    void Fill(const settings::ResolvedGridRows& rows, int uiLanguage = 0);

    // Screen points of a cell: its centre, and a point at a fraction of its width.
    POINT CellCentre(int row, int column) const;
    POINT CellPoint(int row, int column, double across) const;
    // The open list of the active cell, or NULL.
    CPopUpScrollList* OpenList() const;
    CString ItemText(int row, int column) const { return m_grid.GetItemText(row, column); }
    BOOL IsRowSelected(int row) const { return m_grid.GetItemState(row, LVIS_SELECTED) != 0; }

    CConfigListCtrl m_grid;
    CButton m_button;
    BOOL m_bCellPopupOpen = FALSE;
    int m_nButtonClicks = 0;
    std::vector<Reaction> m_reactions;
    // Run inside a reaction, after it was recorded (a host that rebuilds the grid).
    std::function<void()> m_onReaction;

    void OnGridPress(int row, int column) override { React({row, column, -1}); }
    void OnGridListChoice(int row, int column, int index) override { React({row, column, index}); }
    void SetCellPopupOpen(BOOL open) override { m_bCellPopupOpen = open; }

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnButtonClicked() { ++m_nButtonClicks; }

private:
    void React(const Reaction& reaction);
    void AddColumns();
};

// The fixture rows: help pictures, Enable/Disable pairs, short and long
// lists, greyed rows and a row without a help cell.
settings::ResolvedGridRows FixtureRows();
