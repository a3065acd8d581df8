#pragma once
#include <memory>
#include "app/PageDialog.h"
#include "framework/Controls.h"
#include "res/resource.h"

class CInstallerDownload;
struct UpdateList;

// One of the page's model buttons: the main window's picture of the model,
// or its name while the picture is missing.
class CModelButton : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    BOOL HandlesOwnerDraw() const override { return TRUE; }

    CBitmap* m_pPicture = nullptr;
};

// The WELCOME page. Its first entry also checks the server for a newer
// version of the program, on the page's timers.
class CDialogDeviceSelection : public CPageDialog {
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_DEVICE_SELECTION };
    static constexpr int kModelButtonCount = 18;

    explicit CDialogDeviceSelection(CWnd* parent = nullptr);
    ~CDialogDeviceSelection() override;

    // Every entry of the page: no progress, the target model preselected and
    // the keyboard on NEXT; the update check until it has once fetched the list.
    void EnterPage();
    // The picture button is hidden only while a download shows progress.
    void ShowModelButtons();

    int m_nSelectedModel = 0;
    CBitmapButton m_btnStart;
    CModelButton m_btnModel[kModelButtonCount];

    // State of the program update check and its installer download.
    BOOL m_bUpdateChecked = FALSE;
    CString m_strUpdateFile;
    CString m_strUpdatePath;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnBnClickedStart();
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

private:
    void CheckForUpdate();
    bool OfferUpdate(const UpdateList& list);
    bool ChooseInstallerPath();
    void StartInstallerDownload();
    void StepInstallerDownload();
    void ShowUpdateWarning(CString (*text)(int language));
    void EndDownloadWork();
    void EndUpdateWork();

    std::unique_ptr<CInstallerDownload> m_installerDownload;
};
