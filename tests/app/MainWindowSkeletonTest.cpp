#include <gtest/gtest.h>
#include <set>
#include <vector>
#include "app/UpdaterDlg.h"
#include "tests/support/UiDriver.h"

namespace {

struct TemplateControl {
    int id;
    RECT dialogUnits;   // left, top, width, height
};

// The main window's controls where its template puts them.
const TemplateControl kMainWindowControls[] = {
    {IDC_PIC_BACKGROUND, {0, 0, 417, 243}},      {IDC_PIC_MODEL, {380, 18, 33, 20}},
    {IDC_STATIC_DEVICE_NAME, {123, 20, 249, 8}}, {IDC_STATIC_DEVICE_VERSION, {12, 28, 360, 8}},
    {IDC_BTN_ABOUT, {382, 1, 14, 13}},           {IDOK, {400, 1, 14, 13}},
    {IDC_BTN_WELCOME, {6, 38, 89, 34}},          {IDC_BTN_DEVICE_RECOGNITION, {6, 80, 89, 34}},
    {IDC_BTN_FIRMWARE_UPDATE, {6, 123, 89, 34}}, {IDC_BTN_FIRMWARE_RESTORE, {6, 165, 89, 34}},
    {IDC_BTN_DEVICE_SETTING, {6, 206, 89, 34}},  {IDC_STATIC_PAGE_TITLE, {97, 39, 317, 10}},
    {IDC_STATIC_GUIDE_BOX, {97, 204, 317, 36}},  {IDC_STATIC_GUIDE_TEXT, {102, 205, 311, 34}},
    {IDC_STATIC_PAGE_FRAME, {97, 49, 317, 155}}, {IDC_BTN_BACK, {98, 189, 75, 14}},
    {IDC_BTN_TO_FIRMWARE_UPDATE, {98, 173, 114, 14}}, {IDC_BTN_NEXT, {332, 189, 75, 14}},
    {IDC_BTN_TO_FIRMWARE_RESTORE, {293, 173, 114, 14}}, {IDC_PROGRESS, {115, 156, 281, 14}},
    {IDC_STATIC_PERCENT_SIGN, {262, 172, 8, 8}}, {IDC_STATIC_PERCENT, {244, 172, 13, 8}},
    {IDC_BTN_ACTION, {210, 189, 86, 14}},        {IDC_BTN_TAB1, {259, 39, 78, 11}},
    {IDC_BTN_TAB2, {340, 39, 74, 11}},           {IDC_PIC_LANGUAGE_FLAG, {365, 5, 9, 6}},
    {IDC_BTN_GUIDE_DETAILS, {393, 231, 13, 8}},  {IDC_LIST_PAGES, {341, 49, 72, 26}},
};

TEST(MainWindowSkeleton, ShowsEveryTemplateControlAndItsPagesAndCloses) {
    CUpdaterDlg dialog;
    ASSERT_TRUE(dialog.Create(CUpdaterDlg::IDD));
    // Until the first page is shown, the window speaks with its template's texts.
    const struct {
        int id;
        const wchar_t* text;
    } templateTexts[] = {
        {IDC_STATIC_GUIDE_TEXT, L"Press NEXT to proceed."}, {IDC_BTN_BACK, L"  <       BACK"},
        {IDC_BTN_NEXT, L"NEXT        >  "},                 {IDC_BTN_ACTION, L"ACTION"},
        {IDC_BTN_TO_FIRMWARE_UPDATE, L"  <  FIRMWARE UPDATE"},
        {IDC_BTN_TO_FIRMWARE_RESTORE, L"FIRMWARE RESTORE  >  "},
        {IDC_BTN_WELCOME, L"WELCOME"},                      {IDC_BTN_DEVICE_SETTING, L"DEVICE SETTING"},
    };
    for (const auto& t : templateTexts) EXPECT_EQ(CString(t.text), ui::Text(dialog.m_hWnd, t.id)) << t.id;
    // Where the template puts them, before the first page's texts move DEVICE SETTING
    // into the restore button's place.
    for (const TemplateControl& control : kMainWindowControls) {
        RECT du = ui::DialogUnits(dialog.m_hWnd, control.id);
        EXPECT_NEAR(control.dialogUnits.left, du.left, 1) << control.id;
        EXPECT_NEAR(control.dialogUnits.top, du.top, 1) << control.id;
        EXPECT_NEAR(control.dialogUnits.right, du.right, 1) << control.id;
        EXPECT_NEAR(control.dialogUnits.bottom, du.bottom, 1) << control.id;
    }
    dialog.ShowWindow(SW_SHOW);
    ui::PumpFor(50);

    int children = 0;
    for (HWND child = ::GetWindow(dialog.m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        ++children;
    EXPECT_EQ(28, children);
    // The seven pages live inside the page frame.
    HWND frame = ui::Control(dialog.m_hWnd, IDC_STATIC_PAGE_FRAME);
    EXPECT_EQ(frame, ::GetParent(dialog.m_pageSelection.m_hWnd));
    EXPECT_EQ(frame, ::GetParent(dialog.m_pageSpeedDial.m_hWnd));
    EXPECT_EQ(&dialog, reinterpret_cast<CWnd*>(dialog.m_pageRecognition.GetMainDlg()));

    ui::SaveScreenshot(dialog.m_hWnd, L"main-window.bmp");
    ASSERT_TRUE(ui::PumpUntil([&] { return dialog.m_nPage == 1 && !dialog.m_bBusy; }));
    EXPECT_TRUE(ui::Click(dialog.m_hWnd, IDOK));
    EXPECT_TRUE(ui::PumpUntil([&] { return !::IsWindowVisible(dialog.m_hWnd); }, 2000));
    dialog.DestroyWindow();
}

// The class library remembers the child it finds for an id, which stands
// only while no window has two live children of one id: the main window,
// its pages and their controls keep to that (children without an id aside).
TEST(MainWindowSkeleton, NoWindowHoldsTwoChildrenOfOneId) {
    CUpdaterDlg dialog;
    ASSERT_TRUE(dialog.Create(CUpdaterDlg::IDD));
    dialog.ShowWindow(SW_SHOW);
    ui::PumpFor(50);
    std::vector<HWND> parents = {dialog.m_hWnd};
    for (size_t i = 0; i < parents.size(); ++i) {
        std::set<int> ids;
        for (HWND child = ::GetWindow(parents[i], GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            parents.push_back(child);
            const int id = ::GetDlgCtrlID(child);
            if (id == 0 || id == 0xFFFF) continue;
            EXPECT_TRUE(ids.insert(id).second) << "two children of id " << id << " in window " << parents[i];
        }
    }
    EXPECT_GT(parents.size(), 100u) << "the pages and their controls were walked";
    dialog.DestroyWindow();
}

}  // namespace
