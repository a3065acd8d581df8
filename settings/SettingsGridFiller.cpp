#include "settings/SettingsGridFiller.h"
#include "grid/CellCheckBox.h"
#include "grid/CellComboBox.h"
#include "grid/CellPushButton.h"
#include "res/resource.h"

namespace settings {

namespace {

constexpr WORD kHelpColumn = 0;
constexpr WORD kNameColumn = 1;
constexpr WORD kValueColumn = 2;

void AddHelpCells(CConfigListCtrl& grid, const ResolvedGridRows& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const WORD row = static_cast<WORD>(i);
        grid.InsertRow(row, L"");
        if (!rows[i].helpCell) continue;
        grid.SetCellCtrl(row, kHelpColumn, new CCellPushButton(nullptr, 0, 0, 0), L"");
        if (auto* help = dynamic_cast<CCellPushButton*>(grid.GetCellCtrl(row, kHelpColumn)))
            help->SetBitmapId(IDB_HELP_QUESTION);
    }
}

void AddValueCell(CConfigListCtrl& grid, WORD row, const ResolvedGridRow& description) {
    switch (description.kind) {
    case GridCellKind::Check:
        grid.SetCellCtrl(row, kValueColumn, new CCellCheckBox, description.cellText);
        break;
    case GridCellKind::List:
        grid.SetCellCtrl(row, kValueColumn, new CCellComboBox, description.cellText);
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
        if (rows[i].hasGreying) grid.DisableCell(row, kValueColumn, rows[i].disabled);
    }
}

void SetCaptions(CConfigListCtrl& grid, const ResolvedGridRows& rows, const CString& enable, const CString& disable) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind != GridCellKind::Check || !rows[i].captions) continue;
        if (auto* check = dynamic_cast<CCellCheckBox*>(grid.GetCellCtrl(static_cast<WORD>(i), kValueColumn))) {
            check->SetEnableLabel(enable);
            check->SetDisableLabel(disable);
        }
    }
}

}  // namespace

void FillSettingsGrid(CConfigListCtrl& grid, const ResolvedGridRows& rows, const CString& enableCaption,
                      const CString& disableCaption) {
    if (grid.GetItemCount() != 0) grid.DeleteAllRows();
    AddHelpCells(grid, rows);
    AddNamesAndValues(grid, rows);
    SetCaptions(grid, rows, enableCaption, disableCaption);
}

}  // namespace settings
