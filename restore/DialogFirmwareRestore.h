#pragma once
#include "app/PageDialog.h"
#include "firmware/FirmwareJob.h"
#include "res/resource.h"

// The FIRMWARE RESTORE page.
class CDialogFirmwareRestore : public CPageDialog {
public:
    enum { IDD = IDD_FIRMWARE_RESTORE };
    explicit CDialogFirmwareRestore(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}

    void EnterPage(BOOL bSetGuide);

    // The settings pages of the archived settings set and the one shown.
    int m_nArchivedPages = 0;
    int m_aArchivedPageKind[3] = {0, 0, 0};
    int m_nArchivedPageIndex = 0;
    // The job of a restore, run by the firmware update page.
    CFirmwareJob m_job;
    // A restore may be started.
    BOOL m_bCanRestore = FALSE;
};
