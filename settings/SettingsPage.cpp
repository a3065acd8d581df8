/*
 * Copies the main window's device record into the page's edit record on entry, and copies it back
 * over the edits on cancel or when leaving without saving.
 */
#include "settings/SettingsPage.h"
#include "app/UpdaterDlg.h"

void CSettingsPage::EnterSettingsPage() {
    CUpdaterDlg* main = GetMainDlg();
    m_nNextPage = 0;
    m_editRecord.Assign(main->m_deviceRecord, TRUE);
    DeriveDefaults();
    main->m_nProgress = -1;
    main->m_nSettingsPageIndex = main->GetSettingsPageIndex(PageNumber());
}

void CSettingsPage::DiscardAndSwitchPage() {
    CUpdaterDlg* main = GetMainDlg();
    m_editRecord.Assign(main->m_deviceRecord, FALSE);
    main->m_nPage = m_nNextPage;
    // A next page above 100 carries an offset of 100, so 105 opens page 5 while m_nPage keeps 105.
    main->GoToPage(m_nNextPage > 100 ? m_nNextPage - 100 : m_nNextPage);
}

void CSettingsPage::OnBnClickedCancel() {
    CUpdaterDlg* main = GetMainDlg();
    m_editRecord.Assign(main->m_deviceRecord, FALSE);
    main->RefreshPage();
}
