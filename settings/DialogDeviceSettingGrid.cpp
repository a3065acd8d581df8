// What a press on the settings grid does on the basic settings page: the
// grid has already handed the press to the cell (a check cell toggled when
// its unmarked half was hit); the page then shows the row's help or writes
// the row's setting. The rows are the ones the grid on screen was built from.
#include "settings/DialogDeviceSetting.h"
#include "app/UpdaterDlg.h"
#include "grid/CellCheckBox.h"
#include "settings/rows/GridRows.h"
#include "settings/SettingsGridFiller.h"
#include "text/CommonTexts.h"

namespace {

constexpr int kHelpColumn = 0;
constexpr int kValueColumn = 2;

}  // namespace

void CDialogDeviceSetting::OnGridPress(int row, int column) {
    CUpdaterDlg* main = GetMainDlg();
    // The restore page's list is the same control: there a press only moves the cell.
    if (main->m_nPage != PAGE_DEVICE_SETTING || row < 0 || row >= m_gridRows.count) return;
    // A help press on a row without a help topic refreshes the page, as a
    // value change does, only where the row says so; elsewhere it does nothing.
    const bool refresh = column == kHelpColumn ? !ShowGridHelp(row) && m_gridRows.rows[row].helpPressRefreshes
                                               : column == kValueColumn && ChangeGridValue(row);
    if (!refresh) return;
    ApplyTexts();
    main->RefreshPage();
}

BOOL CDialogDeviceSetting::ChangeGridValue(int row) {
    const settings::RowDescription& description = m_gridRows.rows[row];
    if (description.kind != settings::GridCellKind::Check) return FALSE;
    const auto* check = dynamic_cast<const CCellCheckBox*>(
        m_listSettings.GetCellCtrl(static_cast<WORD>(row), static_cast<WORD>(kValueColumn)));
    // A greyed cell took no press: its setting waits for the row that controls it.
    if (!check || (check->GetStyle() & CELLSTYLE_DISABLED)) return FALSE;
    // Read before anything below may replace the cell.
    const bool enable = !check->GetCheck();
    settings::WriteCheck(description, m_editRecord, enable);
    if (description.rebuildWhenSet && description.setting.read(m_editRecord)) {
        BuildSettingsGrid();
        return TRUE;
    }
    if (description.greysOthersOnClick) m_gridGreying = settings::GreyingBy::Click;
    ShowGridAsBuilt();
    return TRUE;
}
