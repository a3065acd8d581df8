// What a choice from a list cell of the settings grid does on the basic
// settings page: the grid has already shown the chosen item in the cell; the
// row the grid on screen was built from names the setting that stores it.
#include "settings/DialogDeviceSetting.h"
#include "app/UpdaterDlg.h"
#include "grid/CellComboBox.h"
#include "settings/rows/GridRows.h"
#include "settings/SettingsGridFiller.h"
#include "text/CommonTexts.h"

namespace {

constexpr WORD kValueColumn = 2;

}  // namespace

void CDialogDeviceSetting::OnGridListChoice(int row, int column, int) {
    if (column == kValueColumn) ChooseGridItem(row);
    ApplyTexts();
    GetMainDlg()->RefreshPage();
}

void CDialogDeviceSetting::ChooseGridItem(int row) {
    if (row < 0 || row >= m_gridRows.count) return;
    const settings::RowDescription& description = m_gridRows.rows[row];
    if (description.kind != settings::GridCellKind::List) return;
    const auto* list = dynamic_cast<const CCellComboBox*>(m_listSettings.GetCellCtrl(static_cast<WORD>(row), kValueColumn));
    if (!list) return;
    // Read before the rows below may replace any cell.
    const int selection = list->GetCurSel();
    settings::WriteSelection(description, m_editRecord, selection);
    ShowGridAsBuilt();
}

void CDialogDeviceSetting::ShowGridAsBuilt() {
    const settings::GridContext context = GridContextNow();
    settings::ShowRowsAsBuilt(m_listSettings, settings::ResolveGridRows(m_gridRows, context, m_gridGreying),
                              GetEnableText(context.uiLanguage), GetDisableText(context.uiLanguage));
}
