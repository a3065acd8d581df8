// The FIRMWARE RESTORE page on screen: which archive it takes, what it shows
// of it for each model and settings page, and the road from an update's
// archive to the page.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include "app/LanguageDlg.h"
#include "app/TextFileWriter.h"
#include "device/ModelCatalogue.h"
#include "device/SettingConversions.h"
#include "firmware/SettingsArchive.h"
#include "sim/Binding.h"
#include "sim/FirmwareServer.h"
#include "tests/restore/WholeArchive.h"
#include "tests/support/MainWindowFixture.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"

namespace {

using ui::IsEnabled;
using ui::IsVisible;
using ui::Text;

// Label and value controls of the six rows; index n-1 is row n, and VisibleRows turns the same
// index into bit n-1 of its mask.
constexpr int kLabelIds[] = {IDC_FR_LABEL1, IDC_FR_LABEL2, IDC_FR_LABEL3, IDC_FR_LABEL4, IDC_FR_LABEL5, IDC_FR_LABEL6};
constexpr int kValueIds[] = {IDC_FR_VALUE1, IDC_FR_VALUE2, IDC_FR_VALUE3, IDC_FR_VALUE4, IDC_FR_VALUE5, IDC_FR_VALUE6};
// The four header controls: version label and value, then date label and value. HeaderVisible
// expects all four to share the visibility of the first.
constexpr int kHeaderIds[] = {IDC_FR_VERSION_LABEL, IDC_FR_VERSION, IDC_FR_DATE_LABEL, IDC_FR_DATE};

// Fetches the English title of a settings page kind, so the expectations can compare it with the
// text on the tab buttons and in the page list.
CString PageTitle(int kind) {
    CString title;
    GetSettingsPageTitle(title, kind, UI_LANG_ENGLISH);
    return title;
}

// CREATE_ALWAYS creates the file or truncates an existing one. A failed ASSERT in this void helper
// returns only from the helper, so the calling test carries on after the failure is recorded.
void WriteBytes(const CString& path, const std::string& bytes) {
    HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, file);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

// Fixture for the restore page. It records every archive path it hands out so that TearDown
// deletes those files, even when a test stops early.
class RestorePage : public MainWindowFixture {
protected:
    void SetUp() override {
        // The zone is fixed before the main window starts, so local-time formatting, such as the
        // CTime::Format calls in the date check, gives the same result on any machine.
        _putenv("TZ=UTC");
        _tzset();
        MainWindowFixture::SetUp();
        ::CreateDirectoryW(GetProgramFolder() + L"IMG", nullptr);
    }
    void TearDown() override {
        // A path can be listed more than once, because ArchivePath records one entry per call.
        // Deleting a file that is already gone just fails and is ignored.
        for (const CString& path : written) ::DeleteFileW(path);
        MainWindowFixture::TearDown();
    }

    // Returns the model's archive path inside the program folder and records it for deletion in
    // TearDown.
    CString ArchivePath(int model) {
        const CString path = GetSettingsArchivePath(GetProgramFolder(), model);
        written.push_back(path);
        return path;
    }
    HWND Page() const { return main.m_pageFirmwareRestore.m_hWnd; }
    // FIRMWARE RESTORE as its button enters it, and the check that follows.
    bool EnterRestorePage() {
        // Sends the same WM_COMMAND that a click on the button would send, then pumps messages for
        // up to 5000 ms until page 4 is shown and no longer busy. Returns false on timeout.
        main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_FIRMWARE_RESTORE, BN_CLICKED), 0);
        return ui::PumpUntil([&] { return main.m_nPage == 4 && !main.m_bBusy; }, 5000);
    }
    // Label rows on screen, as bits (row n: bit n - 1); a row counts when
    // its label and value agree.
    int VisibleRows() {
        // Builds the mask of visible rows. For example, rows 1 to 4 visible give 0x0F, and rows 1,
        // 2, 3 and 6 give 0x27. A label whose value disagrees adds a failure, but the row is
        // counted by its label.
        int rows = 0;
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(IsVisible(Page(), kLabelIds[row]), IsVisible(Page(), kValueIds[row])) << "row " << row + 1;
            if (IsVisible(Page(), kLabelIds[row])) rows |= 1 << row;
        }
        return rows;
    }
    bool HeaderVisible() {
        // A header control that disagrees with the first adds a non-fatal failure naming its id.
        // The result is the visibility of the version label alone.
        for (int id : kHeaderIds)
            if (IsVisible(Page(), id) != IsVisible(Page(), kHeaderIds[0])) ADD_FAILURE() << "header row " << id;
        return IsVisible(Page(), kHeaderIds[0]);
    }

    std::vector<CString> written;
};

// Where a short label in column 0 of a grid is drawn: the first and last
// pixel columns of its ink, counted from the cell's left and right edges.
struct InkSpan {
    // Ink distance in pixels from each edge of the cell. 0 means the ink touches that edge.
    int fromLeft, fromRight;
};
// Draws one row through the grid's own DrawItem into an off-screen bitmap. It then scans the cell
// for pixels that differ from the cell's top-left pixel, which is taken as the background.
InkSpan DrawnLabel(CConfigListCtrl& grid, const wchar_t* label) {
    // Clears the grid so the inserted row is row 0 and the cell rectangle belongs to it.
    if (grid.GetItemCount() != 0) grid.DeleteAllRows();
    // A 200-pixel column leaves a short label like "VOX" more than 100 pixels of space on its far
    // side, which the thresholds in the test below depend on.
    grid.SetColumnWidth(0, 200);
    grid.InsertRow(0, L"");
    grid.SetItem(0, 0, LVIF_TEXT, label);
    CRect cell, client;
    grid.GetSubItemRect(0, 0, LVIR_LABEL, cell);
    grid.GetClientRect(&client);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    // The bitmap is sized to the client area because the cell rectangle is in client coordinates,
    // so it fits in the bitmap.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, client.Width(), client.Height());
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_LISTVIEW;
    item.hwndItem = grid.m_hWnd;
    item.hDC = memory;
    item.itemAction = ODA_DRAWENTIRE;
    item.rcItem = cell;
    grid.DrawItem(&item);
    const COLORREF fill = ::GetPixel(memory, cell.left, cell.top);
    // Starting values for an empty scan. If nothing is inked, both distances come out as the full
    // cell width. For a 200-pixel cell that is 200 and 200, which fails both "< 8" checks.
    int first = cell.right, last = cell.left - 1;
    for (int y = cell.top; y < cell.bottom; ++y)
        for (int x = cell.left; x < cell.right; ++x)
            if (::GetPixel(memory, x, y) != fill) first = std::min(first, x), last = std::max(last, x);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    // Leaves the grid empty again, since the row was only needed for drawing.
    grid.DeleteAllRows();
    // For example, a cell from x 0 to 200 with ink from 170 to 190 gives fromLeft 170 and
    // fromRight 9.
    return {first - cell.left, cell.right - 1 - last};
}

// The restore page's list (page 4) draws its labels against the right edge
// of column 0, next to their values; the settings grid of page 5 keeps
// column 0 at the left.
TEST_F(RestorePage, ArchivedLabelsEndAtTheRightOfTheirColumn) {
    // The restore list's ink must end within 8 pixels of the right edge and start more than 100
    // from the left. The settings grid must show the mirror image.
    const InkSpan restore = DrawnLabel(main.m_pageFirmwareRestore.m_listBackup, L"VOX");
    EXPECT_LT(restore.fromRight, 8);
    EXPECT_GT(restore.fromLeft, 100);
    const InkSpan settings = DrawnLabel(main.m_pageDeviceSetting.m_listSettings, L"VOX");
    EXPECT_LT(settings.fromLeft, 8);
    EXPECT_GT(settings.fromRight, 100);
}

// Each case writes one archive file, reads it through ReadSettingsArchive, and checks the result
// together with the model code left in the archived record.
TEST_F(RestorePage, OnlyAnArchiveOfTheTargetOrItsPartnerWithAVersionServes) {
    struct Case {
        const char* name;
        int target;
        // This differs from target in the "no file" and "unnamed model" cases, so the target's own
        // path holds no file.
        int fileModel;  // whose archive file is written
        CString contents;
        int result;
        int readModel;  // the archived record's model afterwards
    };
    // The cut cases take this text up to a given key, so they match a whole archive up to that
    // point.
    const CString own = WholeArchiveText(0x6120, 1, 0);
    const Case cases[] = {
        {"own archive", 0x6120, 0x6120, own, 1, 0x6120},
        {"partner code", 0x4D05, 0x4D05, WholeArchiveText(0x4D35, 1, 2), 1, 0x4D35},
        {"partner too old", 0x4D05, 0x4D05, WholeArchiveText(0x4D35, 1, 1), 0, 0x4D35},
        {"foreign model", 0x6120, 0x6120, WholeArchiveText(0x6121, 1, 0), 0, 0x6121},
        {"no version", 0x6120, 0x6120, WholeArchiveText(0x6120, 0, 0), 0, 0x6120},
        {"no file", 0x6110, 0x6120, WholeArchiveText(0x6110, 1, 0), 0, 0},
        {"unnamed model", 0x0001, 0x0002, WholeArchiveText(0x0001, 1, 0), 0, 0},
        {"the last line cut", 0x6120, 0x6120, own.Left(own.GetLength() - 1), 0, 0x6120},
        {"a writer without the extra keys", 0x6120, 0x6120, own.Left(own.Find(L"keyAudioSourcePriority")), 1, 0x6120},
        {"a writer with the first four extra keys", 0x6120, 0x6120, own.Left(own.Find(L"keyBasicSettingV7TCamera03")),
         1, 0x6120},
        {"cut among the extra keys", 0x6120, 0x6120, own.Left(own.Find(L"keyFMRadio=")), 0, 0x6120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::DeleteFileW(ArchivePath(c.target));
        // CStringA converts the text to narrow bytes before writing.
        WriteBytes(ArchivePath(c.fileModel), CStringA(c.contents).str());
        main.m_nTargetModel = c.target;
        // A sentinel that no case expects, so the check below shows whether the read overwrote the
        // record. The two cases with no file at the target's path expect 0, meaning the record was
        // cleared rather than left as it was.
        main.m_pageFirmwareRestore.m_archivedRecord.m_nModelCode = 0x7777;
        // 1 means the archive serves the target. A rejected archive, such as a foreign model or
        // the partner at too old a version, still fills in the record's model code, as readModel
        // shows.
        EXPECT_EQ(c.result, main.m_pageFirmwareRestore.ReadSettingsArchive());
        // Set in every case, including rejection and a missing file, so the flag marks that a read
        // took place, not that it succeeded.
        EXPECT_TRUE(main.m_pageFirmwareRestore.m_bArchiveLoaded);
        EXPECT_EQ(c.readModel, main.m_pageFirmwareRestore.m_archivedRecord.m_nModelCode);
        ::DeleteFileW(ArchivePath(c.fileModel));
    }
}

// Each case sets the page's state directly and calls RefreshBackupView on the page that was
// entered once. The rows mask follows VisibleRows. For example, 0x4D10 on Basic gives 0x07 at
// v3.9, 0x0F at v4.0, 0x3F at v4.1, 0x1F at v4.2 and 0x3F again at v5.0.
TEST_F(RestorePage, TheBackupViewShowsWhatTheModelAndPageCallFor) {
    struct Case {
        int model, major, minor, kind;
        int comboItems;
        BOOL canRestore, busy, pageList;
        bool header;
        int rows;  // bit n - 1: label row n
        bool list;
        bool combo, comboEnabled;
    };
    const Case cases[] = {
        // Without a restore only the title stays.
        {0x4D10, 4, 1, 1, 2, FALSE, FALSE, FALSE, false, 0x00, false, false, false},
        {0x4210, 1, 0, 1, 2, FALSE, FALSE, FALSE, false, 0x00, false, false, false},
        // The first group's Basic rows follow the archived firmware.
        {0x4D10, 3, 9, 1, 0, TRUE, FALSE, FALSE, true, 0x07, false, false, false},
        {0x4D10, 4, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x0F, false, false, false},
        {0x4D10, 4, 1, 1, 0, TRUE, FALSE, FALSE, true, 0x3F, false, false, false},
        {0x4D10, 4, 2, 1, 0, TRUE, FALSE, FALSE, true, 0x1F, false, false, false},
        {0x4D10, 5, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x3F, false, false, false},
        {0x4D10, 4, 2, 2, 0, TRUE, FALSE, FALSE, true, 0x07, false, false, false},
        {0x4D10, 4, 2, 3, 0, TRUE, FALSE, FALSE, true, 0x3F, false, false, false},
        {0x4D10, 4, 2, 0, 0, TRUE, FALSE, FALSE, true, 0x3F, false, false, false},
        {0x5010, 4, 1, 1, 0, TRUE, FALSE, FALSE, true, 0x1F, false, false, false},
        {0x5010, 5, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x1F, false, false, false},
        {0x5020, 5, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x0F, false, false, false},
        {0x6120, 1, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x0F, false, false, false},
        {0x4D21, 1, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x01, false, false, false},
        {0x4120, 1, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x1F, false, false, false},
        {0x4040, 1, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x01, false, false, false},
        {0x4040, 1, 0, 2, 0, TRUE, FALSE, FALSE, true, 0x3F, false, false, false},
        {0x2020, 1, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x1F, false, false, false},
        {0x2020, 1, 1, 1, 0, TRUE, FALSE, FALSE, true, 0x3F, false, false, false},
        {0x4110, 1, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x03, false, false, false},
        {0x4D05, 1, 9, 1, 0, TRUE, FALSE, FALSE, true, 0x07, false, false, false},
        {0x4D05, 2, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x0F, false, false, false},
        {0x2010, 1, 0, 3, 0, TRUE, FALSE, FALSE, true, 0x07, false, false, false},
        {0x2120, 1, 0, 2, 0, TRUE, FALSE, FALSE, true, 0x01, false, false, false},
        {0x5210, 1, 0, 3, 0, TRUE, FALSE, FALSE, true, 0x03, false, false, false},
        // The list-view family: the list on Basic, label rows elsewhere.
        {0x4210, 1, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x00, true, false, false},
        {0x4210, 1, 0, 2, 2, TRUE, FALSE, FALSE, true, 0x07, false, true, true},
        {0x6010, 1, 0, 1, 0, TRUE, FALSE, FALSE, true, 0x00, true, false, false},
        {0x6010, 1, 0, 3, 0, TRUE, FALSE, FALSE, true, 0x27, false, false, false},
        // A model in no group: the header and the voice-prompt list only.
        {0x1234, 1, 0, 1, 2, TRUE, FALSE, FALSE, true, 0x00, false, true, true},
        // The voice-prompt list: a choice from two languages, usable only when idle.
        {0x6120, 1, 0, 1, 1, TRUE, FALSE, FALSE, true, 0x0F, false, false, false},
        {0x6120, 1, 0, 1, 2, TRUE, FALSE, FALSE, true, 0x0F, false, true, true},
        {0x6120, 1, 0, 1, 2, TRUE, TRUE, FALSE, true, 0x0F, false, true, false},
        {0x6120, 1, 0, 1, 2, TRUE, FALSE, TRUE, true, 0x0F, false, true, false},
    };
    // The page is entered only once. Later cases change the model and flags without entering it
    // again.
    Recognise(0x6120);
    ASSERT_TRUE(EnterRestorePage());
    CDialogFirmwareRestore& page = main.m_pageFirmwareRestore;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.model << std::dec << " v" << c.major << "." << c.minor
                                        << " kind " << c.kind << " items " << c.comboItems << " restore "
                                        << c.canRestore << " busy " << c.busy << " list " << c.pageList);
        main.m_nTargetModel = c.model;
        main.m_bBusy = c.busy;
        main.m_bPageListShown = c.pageList;
        page.m_bArchiveLoaded = TRUE;
        // Clears the job's entries before this case adds its own voice-prompt entries.
        page.m_job.Reset(4);
        page.m_job.m_bCanRestore = c.canRestore;
        page.m_archivedRecord.m_nVersionMajor = c.major;
        page.m_archivedRecord.m_nVersionMinor = c.minor;
        // One archived settings page, whose kind comes from the case.
        page.m_nSettingsPages = 1;
        page.m_aSettingsPageKind[0] = c.kind;
        page.m_nSettingsPageIndex = 0;
        // The combo is filled with placeholder "?" strings while the job holds the real names. The
        // check further down expects "English" and "German", so the refresh rebuilds the combo
        // from the job's entries.
        page.m_comboVoicePrompt.ResetContent();
        for (int i = 0; i < c.comboItems; ++i) {
            page.m_job.AddEntry(L"image.img", i ? L"German" : L"English");
            page.m_comboVoicePrompt.AddString(L"?");
        }
        // With two items this selects index 1, which must survive the refresh. With zero items it
        // passes -1, which clears the selection.
        page.m_comboVoicePrompt.SetCurSel(c.comboItems - 1);
        page.RefreshBackupView();
        EXPECT_TRUE(IsVisible(Page(), IDC_FR_TITLE));
        EXPECT_EQ(c.header, HeaderVisible());
        EXPECT_EQ(c.rows, VisibleRows());
        EXPECT_EQ(c.list, IsVisible(Page(), IDC_FR_BACKUP_LIST));
        EXPECT_EQ(c.combo, IsVisible(Page(), IDC_FR_VOICE_LIST));
        EXPECT_EQ(c.combo, IsVisible(Page(), IDC_FR_VOICE_LABEL));
        if (c.combo) {
            EXPECT_EQ(c.comboEnabled, IsEnabled(Page(), IDC_FR_VOICE_LIST));
            EXPECT_EQ(std::vector<CString>({L"English", L"German"}), ui::Rows(Page(), IDC_FR_VOICE_LIST));
            // The combo is not rebuilt in a way that drops the existing choice.
            EXPECT_EQ(1, page.m_comboVoicePrompt.GetCurSel()) << "the choice stays";
            EXPECT_EQ(L"Voice Prompt", Text(Page(), IDC_FR_VOICE_LABEL));
        }
    }
    // Entering the page again hides everything the archive showed.
    main.m_bBusy = FALSE;
    main.m_bPageListShown = FALSE;
    main.m_nTargetModel = 0x6120;
    main.ShowFirmwareRestorePage(TRUE);
    EXPECT_TRUE(main.m_bBusy);
    EXPECT_FALSE(HeaderVisible());
    EXPECT_EQ(0, VisibleRows());
    EXPECT_FALSE(IsVisible(Page(), IDC_FR_BACKUP_LIST));
    // The action button stays disabled while the archive is being read again.
    EXPECT_FALSE(IsEnabled(Main(), IDC_BTN_ACTION));
    // Waits, with the default timeout, for that work to end, so the test finishes only once the
    // page is idle.
    ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
}

TEST_F(RestorePage, SpeedDialRowsShowTheNumbersOrEmpty) {
    CDialogFirmwareRestore& page = main.m_pageFirmwareRestore;
    page.m_archivedRecord.m_strSpeedDial[0] = L"+49 30 1234";
    page.m_archivedRecord.m_strSpeedDial[1] = L"";
    page.m_archivedRecord.m_strSpeedDial[2] = L"112";
    // German is set on the main window directly, without a language dialog. The labels below and
    // the "Leer" shown for the empty second number come from it.
    main.m_nLanguage = UI_LANG_GERMAN;
    page.ShowSpeedDialRows();
    // Label and value expected for speed-dial rows 1 to 3. The empty second number is shown as
    // "Leer".
    const wchar_t* expected[3][2] = {{L"Kurzwahl 1:", L"+49 30 1234"}, {L"Kurzwahl 2:", L"Leer"}, {L"Kurzwahl 3:", L"112"}};
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(expected[n][0], Text(Page(), kLabelIds[n]));
        EXPECT_EQ(expected[n][1], Text(Page(), kValueIds[n]));
    }
}

// Three archived settings pages: the second tab opens the page list, which
// chooses the page the view shows.
TEST_F(RestorePage, ThePageListChoosesAmongThreeArchivedPages) {
    // 0x6010 belongs to the list-view family, so its Basic page shows the list instead of label
    // rows.
    Recognise(0x6010);
    ASSERT_TRUE(EnterRestorePage());
    CDialogFirmwareRestore& page = main.m_pageFirmwareRestore;
    page.m_bArchiveLoaded = TRUE;
    page.m_job.m_bCanRestore = TRUE;
    page.m_nSettingsPages = 3;
    page.m_aSettingsPageKind[0] = SETTINGS_KIND_BASIC;
    page.m_aSettingsPageKind[1] = SETTINGS_KIND_SPEED_DIAL;
    page.m_aSettingsPageKind[2] = SETTINGS_KIND_FM_RADIO;
    // RefreshPage rebuilds the tab buttons from the three archived pages before the view itself is
    // refreshed.
    main.RefreshPage();
    page.RefreshBackupView();
    EXPECT_TRUE(IsVisible(Page(), IDC_FR_BACKUP_LIST));
    EXPECT_EQ(PageTitle(SETTINGS_KIND_BASIC), Text(Main(), IDC_BTN_TAB1));
    // The tab for the page being shown is disabled.
    EXPECT_FALSE(IsEnabled(Main(), IDC_BTN_TAB1));
    // With three pages, the second tab opens the page list instead of switching page. In the
    // two-page test at the end of the file it switches directly.
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_TAB2));
    ASSERT_TRUE(IsVisible(Main(), IDC_LIST_PAGES));
    EXPECT_EQ(std::vector<CString>({PageTitle(SETTINGS_KIND_BASIC), PageTitle(SETTINGS_KIND_SPEED_DIAL),
                                    PageTitle(SETTINGS_KIND_FM_RADIO)}),
              ui::Rows(Main(), IDC_LIST_PAGES));
    EXPECT_FALSE(::IsWindowVisible(Page())) << "the list takes the page's place";
    ::SendMessageW(ui::Control(Main(), IDC_LIST_PAGES), LB_SETCURSEL, 2, 0);
    main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LIST_PAGES, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(ui::Control(Main(), IDC_LIST_PAGES)));
    EXPECT_FALSE(IsVisible(Main(), IDC_LIST_PAGES));
    EXPECT_EQ(PageTitle(SETTINGS_KIND_FM_RADIO), Text(Main(), IDC_BTN_TAB1));
    EXPECT_FALSE(IsVisible(Page(), IDC_FR_BACKUP_LIST));
    // FM radio shows rows 1, 2, 3 and 6, which is 0x27, the same as the 0x6010 kind-3 case above.
    EXPECT_EQ(0x27, VisibleRows());
}

// An update of a simulated headset leaves its archive; FIRMWARE RESTORE then
// shows it. Without the archive the page says there is no backup, also
// after a change of language.
TEST_F(RestorePage, TheArchiveOfAnUpdateIsShownAndItsAbsenceReported) {
    sim::Simulator machine(10);
    sim::ScopedBinding binding(machine);
    // A simulated headset whose model codes match the target, so recognition and the update can
    // run on it.
    machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x6120, 12));
    main.m_nTargetModel = 0x6120;
    // Goes from recognition to the update page (page 3), waiting up to 10 s for it to become idle
    // before writing the archive.
    main.ShowRecognitionPage(TRUE, nullptr, 0);
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
    ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3 && !main.m_bBusy; }, 10000));
    // The write is bracketed by two clock readings, so a write that crosses one second boundary
    // still matches one of them.
    const CTime before = CTime::GetCurrentTime();
    ASSERT_TRUE(main.m_pageFirmwareUpdate.WriteSettingsArchive(nullptr));
    const CTime after = CTime::GetCurrentTime();
    // Records the archive's path, so TearDown deletes it.
    ArchivePath(0x6120);
    // The server still holds the archived version.
    const CString served = GetProgramFolder() + L"restore-page-server";
    ::CreateDirectoryW(served, nullptr);
    WriteBytes(served + L"\\Revisions", "Pavelo120:v1.2:p12.img\n");
    written.push_back(served + L"\\Revisions");
    sim::FirmwareServer server(std::wstring(served.GetString()));
    ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", server.BaseUrl().c_str());

    ASSERT_TRUE(EnterRestorePage());
    EXPECT_EQ(L"Backup Firmware Information", Text(Page(), IDC_FR_TITLE));
    EXPECT_EQ(L"Version:", Text(Page(), IDC_FR_VERSION_LABEL));
    EXPECT_EQ(L"v1.2", Text(Page(), IDC_FR_VERSION));
    EXPECT_EQ(L"Date:", Text(Page(), IDC_FR_DATE_LABEL));
    const CString shownDate = Text(Page(), IDC_FR_DATE);
    EXPECT_TRUE(shownDate == before.Format(L"%m/%d/%Y %H:%M:%S") || shownDate == after.Format(L"%m/%d/%Y %H:%M:%S"))
        << CStringA(shownDate).str();
    EXPECT_TRUE(HeaderVisible());
    // Basic page of 0x6120 at v1.2 shows rows 1 to 4, the same mask the backup view table gives
    // for this model.
    EXPECT_EQ(0x0F, VisibleRows());
    EXPECT_TRUE(IsEnabled(Main(), IDC_BTN_ACTION));
    EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page4-en.bmp"));
    // Its two archived settings pages, Basic and Speed Dial, on the tabs.
    EXPECT_EQ(PageTitle(SETTINGS_KIND_BASIC), Text(Main(), IDC_BTN_TAB1));
    EXPECT_EQ(PageTitle(SETTINGS_KIND_SPEED_DIAL), Text(Main(), IDC_BTN_TAB2));
    EXPECT_FALSE(IsEnabled(Main(), IDC_BTN_TAB1));
    // With only two pages the second tab switches directly. Speed Dial shows its three rows, 0x07.
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_TAB2));
    EXPECT_EQ(0x07, VisibleRows());
    EXPECT_TRUE(IsEnabled(Main(), IDC_BTN_TAB1));
    EXPECT_FALSE(IsEnabled(Main(), IDC_BTN_TAB2));
    ASSERT_TRUE(ui::Click(Main(), IDC_BTN_TAB1));
    EXPECT_EQ(0x0F, VisibleRows());

    ::DeleteFileW(ArchivePath(0x6120));
    ASSERT_TRUE(EnterRestorePage());
    EXPECT_EQ(L"Failed to restore firmware. NO backup firmware", Text(Main(), IDC_STATIC_GUIDE_TEXT));
    // The guide is shown in its non-normal (error) state.
    EXPECT_FALSE(main.m_bGuideNormal);
    EXPECT_FALSE(HeaderVisible());
    EXPECT_EQ(0, VisibleRows());
    EXPECT_FALSE(IsEnabled(Main(), IDC_BTN_ACTION));
    // Every language from French up to the last one. The guide text must be rebuilt from the
    // failure text for page 4 and the model, joined with ". " to the no-backup text. The rows stay
    // hidden throughout.
    for (int language = UI_LANG_FRENCH; language < UI_LANG_COUNT; ++language) {
        SCOPED_TRACE(language);
        CDialogLanguageManager chooser(nullptr);
        chooser.m_nLanguage = language;
        main.ApplyLanguage(chooser);
        EXPECT_EQ(GetFailedText(4, 0x6120, language) + L". " + GetNoBackupFirmwareText(language),
                  Text(Main(), IDC_STATIC_GUIDE_TEXT));
        EXPECT_EQ(0, VisibleRows());
    }
    EXPECT_TRUE(ui::SaveScreenshot(Main(), GetProgramFolder() + L"page4-no-backup-pl.bmp"));
    ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", nullptr);
}

}  // namespace
