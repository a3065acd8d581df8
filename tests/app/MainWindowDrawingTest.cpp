#include "tests/support/MainWindowFixture.h"
#include "app/LanguageDlg.h"
#include "device/ModelCatalogue.h"
#include "text/GlobalTextTables.h"
#include <set>
#include <vector>

namespace {

using ui::Text;

// An owner-drawn button of the main window painted into a bitmap of our own,
// so its pixels can be read back.
class DrawnButton {
public:
    DrawnButton(CUpdaterDlg& main, int id, UINT state, int width = 120, int height = 30)
        : m_width(width), m_height(height) {
        HDC screen = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(screen);
        m_bitmap = ::CreateCompatibleBitmap(screen, width, height);
        ::ReleaseDC(nullptr, screen);
        m_previous = ::SelectObject(m_dc, m_bitmap);
        RECT all = {0, 0, width, height};
        HBRUSH magenta = ::CreateSolidBrush(RGB(255, 0, 255));
        ::FillRect(m_dc, &all, magenta);
        ::DeleteObject(magenta);
        HWND control = ui::Control(main.m_hWnd, id);
        ::SetWindowTextW(control, L"");   // nothing drawn over the sampled pixels
        m_penBefore = ::GetCurrentObject(m_dc, OBJ_PEN);
        m_brushBefore = ::GetCurrentObject(m_dc, OBJ_BRUSH);
        DRAWITEMSTRUCT item = {ODT_BUTTON, static_cast<UINT>(id), 0, ODA_DRAWENTIRE, state, control, m_dc, all, 0};
        ::SendMessageW(main.m_hWnd, WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&item));
    }
    ~DrawnButton() {
        ::SelectObject(m_dc, m_previous);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    COLORREF At(int x, int y) const { return ::GetPixel(m_dc, x, y); }
    bool RowHas(int y, int x0, int x1, COLORREF colour) const {
        for (int x = x0; x < x1; ++x)
            if (At(x, y) == colour) return true;
        return false;
    }
    // Drawing leaves the caller's pen and brush selected.
    bool RestoredSelection() const {
        return ::GetCurrentObject(m_dc, OBJ_PEN) == m_penBefore && ::GetCurrentObject(m_dc, OBJ_BRUSH) == m_brushBefore;
    }
    int m_width, m_height;

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_previous, m_penBefore, m_brushBefore;
};

const COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kDarkGrey = RGB(141, 141, 127),
               kGrey = RGB(161, 161, 147), kLight = RGB(236, 236, 216), kPale = RGB(244, 244, 234),
               kStrip = RGB(224, 224, 214);

class MainWindowDrawing : public MainWindowFixture {};

struct CapsuleCase {
    int id;
    UINT state;
    COLORREF pen, fill;
};

TEST_F(MainWindowDrawing, CapsuleButtonsTakeTheirColoursFromTheirState) {
    const CapsuleCase cases[] = {
        {IDC_BTN_ACTION, 0, kGrey, kStrip},
        {IDC_BTN_ACTION, ODS_SELECTED, kDarkGrey, kGrey},
        {IDC_BTN_NEXT, ODS_SELECTED, kLight, kLight},
        {IDC_BTN_BACK, ODS_DISABLED, kWhite, kWhite},
        {IDC_BTN_ACTION, ODS_SELECTED | ODS_DISABLED, kWhite, kWhite},
    };
    for (const CapsuleCase& c : cases) {
        DrawnButton drawn(main, c.id, c.state);
        // The capsule is 5 pixels inside the item, drawn with a 3-pixel pen.
        EXPECT_EQ(c.pen, drawn.At(60, 5)) << c.id << " state " << c.state;
        EXPECT_EQ(c.fill, drawn.At(30, 15)) << c.id << " state " << c.state;
        EXPECT_EQ(RGB(255, 0, 255), drawn.At(1, 1)) << "outside the capsule stays untouched";
        EXPECT_TRUE(drawn.RestoredSelection());
    }
}

TEST_F(MainWindowDrawing, OnlyAnEnabledFocusedCapsuleShowsADottedOutline) {
    DrawnButton focused(main, IDC_BTN_ACTION, ODS_FOCUS);
    EXPECT_TRUE(focused.RowHas(5, 20, 100, kBlack));
    DrawnButton disabled(main, IDC_BTN_ACTION, ODS_FOCUS | ODS_DISABLED);
    EXPECT_FALSE(disabled.RowHas(5, 20, 100, kBlack));
    DrawnButton plain(main, IDC_BTN_ACTION, 0);
    EXPECT_FALSE(plain.RowHas(5, 20, 100, kBlack));
}

TEST_F(MainWindowDrawing, PageButtonsAndTabs) {
    EXPECT_EQ(kLight, DrawnButton(main, IDC_BTN_WELCOME, ODS_SELECTED).At(60, 15));
    EXPECT_EQ(RGB(255, 255, 246), DrawnButton(main, IDC_BTN_WELCOME, 0).At(60, 15));
    EXPECT_EQ(kPale, DrawnButton(main, IDC_BTN_FIRMWARE_UPDATE, ODS_DISABLED).At(60, 15));
    EXPECT_EQ(kStrip, DrawnButton(main, IDC_BTN_DEVICE_SETTING, ODS_SELECTED | ODS_DISABLED).At(60, 15));
    EXPECT_EQ(kWhite, DrawnButton(main, IDC_BTN_GUIDE_DETAILS, 0).At(60, 15));

    // The shown (disabled) tab is white and open towards its page; the other is closed all round.
    DrawnButton shownTab(main, IDC_BTN_TAB1, ODS_DISABLED);
    EXPECT_EQ(kWhite, shownTab.At(60, 15));
    EXPECT_EQ(kDarkGrey, shownTab.At(60, 0));
    EXPECT_EQ(kDarkGrey, shownTab.At(0, 15));
    EXPECT_EQ(kWhite, shownTab.At(60, 29));
    DrawnButton otherTab(main, IDC_BTN_TAB2, 0);
    EXPECT_EQ(kStrip, otherTab.At(60, 15));
    EXPECT_EQ(kDarkGrey, otherTab.At(60, 29));
    EXPECT_EQ(kDarkGrey, otherTab.At(119, 15));
}

struct CaptionCase {
    const wchar_t* what;
    int model;
    const wchar_t* deviceName;
    int major, minor, type, secondary;
    int reported[4];
    int second[4];
    const wchar_t* nameLine;
    const wchar_t* versionLine;
};

TEST_F(MainWindowDrawing, CaptionNamesTheRecognisedDeviceAndItsVersion) {
    const CaptionCase cases[] = {
        {L"version word cut", 0x4D10, L"ABC v1.2", 1, 2, 0, 0, {}, {}, L"ABC", L"v1.2"},
        {L"no full stop", 0x4D10, L"ABC 12", 3, 0, 0, 0, {}, {}, L"ABC 12", L"v3.0"},
        {L"no space", 0x4D10, L"ABC.1", 3, 0, 0, 0, {}, {}, L"ABC.1", L"v3.0"},
        {L"camera order", 0x3020, L"Cam", 1, 0, 1, 0, {}, {}, L"Cam", L"v1.0.1.0"},
        {L"release candidate", 0x4D10, L"X", 2, 1, 1, 0, {}, {}, L"X", L"v2.1rc"},
        {L"numbered candidate", 0x4D10, L"X", 2, 1, 1, 3, {}, {}, L"X", L"v2.1rc3"},
        {L"pair, equal units", 0x5345, L"P", 0, 0, 0, 0, {1, 2, 0, 0}, {1, 2, 0, 0}, L"P", L"v1.2.0"},
        {L"pair, units differ", 0x5345, L"P", 0, 0, 0, 0, {1, 2, 0, 0}, {1, 3, 0, 0}, L"P", L"v1.2.0 / v1.3.0"},
        {L"two parts equal", 0x4310, L"T", 9, 9, 0, 0, {1, 4, 0, 0}, {1, 4, 0, 0}, L"T", L"v1.4"},
        {L"two parts differ", 0x4310, L"T", 9, 9, 0, 0, {1, 4, 0, 0}, {1, 5, 1, 0}, L"T", L"v1.4 / v1.5rc"},
    };
    for (const CaptionCase& c : cases) {
        Recognise(c.model, c.major, c.minor);
        CDeviceRecord& record = main.m_deviceRecord;
        record.m_strDeviceName = c.deviceName;
        record.m_nVersionType = c.type;
        record.m_nVersionSecondary = c.secondary;
        for (int i = 0; i < 4; ++i) record.m_reportedVersion[i] = c.reported[i], record.m_secondVersion[i] = c.second[i];
        main.RefreshPage();
        EXPECT_EQ(CString(c.nameLine), Text(Main(), IDC_STATIC_DEVICE_NAME)) << c.what;
        EXPECT_EQ(CString(c.versionLine), Text(Main(), IDC_STATIC_DEVICE_VERSION)) << c.what;
        EXPECT_TRUE(main.m_picModel.GetBitmap()) << c.what;
    }
    Recognise(0x4112);
    EXPECT_EQ(GetModelName(0x4112, FALSE), Text(Main(), IDC_STATIC_DEVICE_NAME));
}

TEST_F(MainWindowDrawing, CaptionWithoutARecognisedDevice) {
    EXPECT_EQ(CString(L"No device"), Text(Main(), IDC_STATIC_DEVICE_NAME));
    EXPECT_EQ(CString(L"recognized"), Text(Main(), IDC_STATIC_DEVICE_VERSION));
    const HBITMAP noDevice = main.m_picModel.GetBitmap();
    EXPECT_TRUE(noDevice);
    main.m_nLanguage = UI_LANG_JAPANESE;
    main.RefreshPage();
    EXPECT_EQ(CString(g_strNoDevice[UI_LANG_JAPANESE]), Text(Main(), IDC_STATIC_DEVICE_NAME));

    // A device in firmware management mode, whatever its model.
    Recognise(0x4D10);
    main.m_nLanguage = UI_LANG_ENGLISH;
    main.m_nUsbProductId = 0x8000 | 0x4D10;
    main.RefreshPage();
    EXPECT_EQ(CString(L"Firmware"), Text(Main(), IDC_STATIC_DEVICE_NAME));
    EXPECT_EQ(CString(L"Management"), Text(Main(), IDC_STATIC_DEVICE_VERSION));
}

TEST_F(MainWindowDrawing, ModelPictures) {
    const struct {
        int model, picture;
    } cases[] = {{0x4D10, 178}, {0x4D40, 178}, {0x3020, 286}, {0x6A04, 508}, {0x0068, 437}, {0x1234, 186},
                 {0x4210, 284}};   // 0x4210 asks the device; with none attached the answer is 0
    for (const auto& c : cases) {
        main.m_deviceRecord.m_nModelCode = c.model;
        EXPECT_EQ(c.picture, main.GetModelPictureId()) << std::hex << c.model;
    }
}

LONG FontHeightOf(HWND main, int id) {
    LOGFONTW description = {};
    ::GetObjectW(reinterpret_cast<HGDIOBJ>(::SendMessageW(ui::Control(main, id), WM_GETFONT, 0, 0)),
                 sizeof description, &description);
    return description.lfHeight;
}

TEST_F(MainWindowDrawing, LongPageNamesGetTheirOwnFontInFrenchAndGerman) {
    const struct {
        int language;
        std::vector<int> changed, plain;
    } cases[] = {
        {UI_LANG_FRENCH, {IDC_BTN_DEVICE_RECOGNITION, IDC_BTN_FIRMWARE_RESTORE}, {IDC_BTN_DEVICE_SETTING}},
        {UI_LANG_GERMAN, {IDC_BTN_DEVICE_SETTING}, {IDC_BTN_DEVICE_RECOGNITION, IDC_BTN_FIRMWARE_RESTORE}},
        {UI_LANG_ENGLISH, {}, {IDC_BTN_DEVICE_RECOGNITION, IDC_BTN_FIRMWARE_RESTORE, IDC_BTN_DEVICE_SETTING}},
    };
    for (const auto& c : cases) {
        main.m_nLanguage = c.language;
        main.ApplyBoldFonts();
        const LONG bold = FontHeightOf(Main(), IDC_BTN_WELCOME);
        for (int id : c.changed) EXPECT_EQ(bold + 1, FontHeightOf(Main(), id)) << c.language << " " << id;
        for (int id : c.plain) EXPECT_EQ(bold, FontHeightOf(Main(), id)) << c.language << " " << id;
    }
}

// Every bitmap and font the window shows, as it shows them now.
std::set<HGDIOBJ> ObjectsInUse(HWND main) {
    std::set<HGDIOBJ> used;
    for (HWND child = ::GetWindow(main, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (HGDIOBJ font = reinterpret_cast<HGDIOBJ>(::SendMessageW(child, WM_GETFONT, 0, 0))) used.insert(font);
        if (HGDIOBJ image = reinterpret_cast<HGDIOBJ>(::SendMessageW(child, STM_GETIMAGE, IMAGE_BITMAP, 0)))
            used.insert(image);
    }
    return used;
}

HBRUSH CaptionBrushOf(HWND main, int id) {
    HWND control = ui::Control(main, id);
    HDC dc = ::GetDC(control);
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        ::SendMessageW(main, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    ::ReleaseDC(control, dc);
    return brush;
}

TEST_F(MainWindowDrawing, RefreshesAndLanguageChangesLeaveNoGraphicsObjectsBehind) {
    std::set<HGDIOBJ> kept = {main.m_bmpFrame.GetSafeHandle()};
    for (CBitmap& flag : main.m_bmpFlag) kept.insert(flag.GetSafeHandle());
    const HBRUSH captionBrush = CaptionBrushOf(Main(), IDC_STATIC_DEVICE_NAME);
    std::set<HGDIOBJ> seen;
    const int models[] = {0x4D10, 0x5010, 0x3020, 0x1234};
    for (int round = 0; round < 40; ++round) {
        Recognise(models[round % 4]);
        CDialogLanguageManager chooser(nullptr);
        chooser.m_nLanguage = round % UI_LANG_COUNT;
        main.ApplyLanguage(chooser);
        main.ShowWelcomePage();
        for (HGDIOBJ object : ObjectsInUse(Main())) seen.insert(object);
        EXPECT_EQ(captionBrush, CaptionBrushOf(Main(), IDC_STATIC_DEVICE_NAME));
    }
    const std::set<HGDIOBJ> inUse = ObjectsInUse(Main());
    int leftAlive = 0;
    for (HGDIOBJ object : seen)
        if (!inUse.count(object) && !kept.count(object) && ::GetObjectType(object) != 0) ++leftAlive;
    EXPECT_EQ(0, leftAlive);
    EXPECT_GT(seen.size(), inUse.size());   // the loop did replace pictures and fonts
}

}  // namespace
