/*
 * Lays out the settings grid in three columns: a help button, the row name, and a check or list
 * value cell. Each grid row is indexed by its position in the resolved rows. Cells are created
 * with new and handed to the grid through SetCellCtrl, then fetched back with GetCellCtrl and a
 * dynamic_cast to set the help bitmap, a list's selection or a check's captions; a cell of another
 * type is skipped. The full build and the in-place update share these helpers, so a remade row
 * gets the same cell a fresh build would give it.
 */
#include "settings/SettingsGridFiller.h"
#include "grid/CellCheckBox.h"
#include "grid/CellComboBox.h"
#include "grid/CellPushButton.h"
#include "res/resource.h"

namespace settings {

namespace {

// Column order on the grid: help button, name, value.
constexpr WORD kHelpColumn = 0;
constexpr WORD kNameColumn = 1;
constexpr WORD kValueColumn = 2;

// This is the only pass that inserts rows, so it must run before any name or value is written.
void AddHelpCells(CConfigListCtrl& grid, const ResolvedGridRows& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const WORD row = static_cast<WORD>(i);
        grid.InsertRow(row, L"");
        // Rows with helpCell false, such as the 5510 record sources, keep an empty first column.
        if (!rows[i].helpCell) continue;
        grid.SetCellCtrl(row, kHelpColumn, new CCellPushButton(nullptr, 0, 0, 0), L"");
        if (auto* help = dynamic_cast<CCellPushButton*>(grid.GetCellCtrl(row, kHelpColumn)))
            help->SetBitmapId(IDB_HELP_QUESTION);
    }
}

// A row of kind None keeps an empty value column. Check and list cells take their text from
// cellText.
void AddValueCell(CConfigListCtrl& grid, WORD row, const ResolvedGridRow& description) {
    switch (description.kind) {
    case GridCellKind::Check:
        grid.SetCellCtrl(row, kValueColumn, new CCellCheckBox, description.cellText);
        break;
    case GridCellKind::List:
        grid.SetCellCtrl(row, kValueColumn, new CCellComboBox, description.cellText);
        // The selection is set only once the combo box is attached to the grid.
        if (auto* list = dynamic_cast<CCellComboBox*>(grid.GetCellCtrl(row, kValueColumn)))
            list->SetCurSel(description.selection);
        break;
    case GridCellKind::None:
        break;
    }
}

void AddNamesAndValues(CConfigListCtrl& grid, const ResolvedGridRows& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const WORD row = static_cast<WORD>(i);
        grid.SetItem(row, kNameColumn, LVIF_TEXT, rows[i].name);
        AddValueCell(grid, row, rows[i]);
        // Only rows with a greying rule touch the cell's disabled state.
        if (rows[i].hasGreying) grid.DisableCell(row, kValueColumn, rows[i].disabled);
    }
}

void SetCaptionsOf(CConfigListCtrl& grid, WORD row, const ResolvedGridRow& description, const CString& enable,
                   const CString& disable) {
    // Only check rows flagged for captions get the Enable/Disable labels; list rows and other
    // checks keep their own text.
    if (description.kind != GridCellKind::Check || !description.captions) return;
    if (auto* check = dynamic_cast<CCellCheckBox*>(grid.GetCellCtrl(row, kValueColumn))) {
        check->SetEnableLabel(enable);
        check->SetDisableLabel(disable);
    }
}

void SetCaptions(CConfigListCtrl& grid, const ResolvedGridRows& rows, const CString& enable, const CString& disable) {
    for (size_t i = 0; i < rows.size(); ++i) SetCaptionsOf(grid, static_cast<WORD>(i), rows[i], enable, disable);
}

// The row's name written again and a new value cell in place of the old one.
void RemakeRow(CConfigListCtrl& grid, WORD row, const ResolvedGridRow& description, const CString& enable,
               const CString& disable) {
    grid.SetItem(row, kNameColumn, LVIF_TEXT, description.name);
    AddValueCell(grid, row, description);
    SetCaptionsOf(grid, row, description, enable, disable);
}

// A list cell that no longer offers the row's items or shows another item
// than the row's selection (a list that follows another setting).
bool ListDiffers(const CConfigListCtrl& grid, WORD row, const ResolvedGridRow& description) {
    // A value column with no combo box counts as differing and forces a remake.
    const auto* list = dynamic_cast<const CCellComboBox*>(grid.GetCellCtrl(row, kValueColumn));
    if (!list) return true;
    CString items;
    // The items are joined with line breaks so they can be compared with cellText; items Low and
    // High give Low, a line break, then High.
    for (int i = 0; i < list->GetItemCount(); ++i) items += (i ? L"\n" : L"") + list->GetItem(i);
    // A selection outside the items leaves a built cell empty, with none.
    const bool inside = description.selection >= 0 && description.selection < list->GetItemCount();
    // Example: with selection 5 on a three-item list, GetCurSel is expected to give -1.
    return items != description.cellText || list->GetCurSel() != (inside ? description.selection : -1);
}

// Greying a cell redraws it: a cell already as greyed as its row is left alone.
bool GreyedNow(const CConfigListCtrl& grid, WORD row) {
    const CCellCtrl* cell = grid.GetCellCtrl(row, kValueColumn);
    // A missing cell counts as not greyed.
    return cell && (cell->GetStyle() & CELLSTYLE_DISABLED) != 0;
}

}  // namespace

void FillSettingsGrid(CConfigListCtrl& grid, const ResolvedGridRows& rows, const CString& enableCaption,
                      const CString& disableCaption) {
    // Rows are deleted only when the grid holds any; the three passes then run on an empty grid.
    if (grid.GetItemCount() != 0) grid.DeleteAllRows();
    AddHelpCells(grid, rows);
    AddNamesAndValues(grid, rows);
    SetCaptions(grid, rows, enableCaption, disableCaption);
}

void ShowRowsAsBuilt(CConfigListCtrl& grid, const ResolvedGridRows& rows, const CString& enableCaption,
                     const CString& disableCaption) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const WORD row = static_cast<WORD>(i);
        // A check cell whose text no longer equals cellText, for example after another row forced
        // the setting, is rebuilt with its captions.
        if (rows[i].kind == GridCellKind::Check && grid.GetItemText(row, kValueColumn) != rows[i].cellText)
            RemakeRow(grid, row, rows[i], enableCaption, disableCaption);
        if (rows[i].kind == GridCellKind::List && ListDiffers(grid, row, rows[i]))
            RemakeRow(grid, row, rows[i], enableCaption, disableCaption);
        // DisableCell is called only when the greying changes, so a cell already in the right
        // state is not redrawn. This runs after any remake, so a new cell gets its greying too.
        if (rows[i].hasGreying && GreyedNow(grid, row) != rows[i].disabled)
            grid.DisableCell(row, kValueColumn, rows[i].disabled);
    }
}

}  // namespace settings
