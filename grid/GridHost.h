#pragma once
// What the settings grid tells the window that hosts it. The grid knows no
// model, record or page: the host decides what a press or a choice means.
#include <windows.h>

// A press on a cell and a choice from a cell's list. The grid calls either
// last: the host may rebuild the whole grid inside the call.
class IGridReaction {
public:
    // Every press on a row, greyed cells and cells without a control included;
    // the host reads the cell to learn what the press did.
    virtual void OnGridPress(int row, int column) = 0;
    // Only for a choice of an item inside the list, which the cell already
    // shows; a highlight or a cancel is not told.
    virtual void OnGridListChoice(int row, int column, int index) = 0;

protected:
    ~IGridReaction() = default;
};

// The host's flag that a cell's list is open: while it is set, the host
// lets a press outside the list close it and go no further
// (FilterPressWhileCellPopupOpen).
class ICellPopupHost {
public:
    virtual void SetCellPopupOpen(BOOL open) = 0;

protected:
    ~ICellPopupHost() = default;
};
