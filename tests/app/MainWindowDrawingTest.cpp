/*
 * Tests how the main window draws its owner-drawn buttons, fills its device caption, picks model
 * pictures, sets fonts per language and frees its graphics objects. DrawnButton sends the window a
 * WM_DRAWITEM aimed at a private magenta-filled bitmap, and the tests read pixels back from it.
 * Caption tests recognise a device, overwrite fields of m_deviceRecord, call RefreshPage and read
 * the static texts. Picture tests set a model code and call GetModelPictureId. For model 0x4210, a
 * bound simulator answers the window's HID requests. The last test cycles models and languages,
 * then checks that no replaced bitmap or font is still alive.
 */
#include "tests/support/MainWindowFixture.h"
#include "app/LanguageDlg.h"
#include "link/HidItems.h"
#include "sim/Binding.h"
#include "sim/ModelUnits.h"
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
    // The default 120 by 30 size is what the tests' sample points assume: (60,15) is the centre, x
    // 119 the right edge and y 29 the bottom row.
    DrawnButton(CUpdaterDlg& main, int id, UINT state, int width = 120, int height = 30)
        : m_width(width), m_height(height) {
        // The screen DC is only needed for its format, so it is released as soon as the memory DC
        // and bitmap exist.
        HDC screen = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(screen);
        m_bitmap = ::CreateCompatibleBitmap(screen, width, height);
        ::ReleaseDC(nullptr, screen);
        // The bitmap that was first selected is kept so the destructor can select it back, because
        // a bitmap still selected into a DC cannot be deleted.
        m_previous = ::SelectObject(m_dc, m_bitmap);
        RECT all = {0, 0, width, height};
        // The magenta fill marks every pixel the drawing code leaves alone, which is how the tests
        // tell the margin from painted areas.
        HBRUSH magenta = ::CreateSolidBrush(RGB(255, 0, 255));
        ::FillRect(m_dc, &all, magenta);
        ::DeleteObject(magenta);
        HWND control = ui::Control(main.m_hWnd, id);
        ::SetWindowTextW(control, L"");   // nothing drawn over the sampled pixels
        // The objects selected before drawing are kept so RestoredSelection can compare them
        // afterwards.
        m_penBefore = ::GetCurrentObject(m_dc, OBJ_PEN);
        m_brushBefore = ::GetCurrentObject(m_dc, OBJ_BRUSH);
        // The fields are, in order, control type, id, item 0, a full-redraw action, the state
        // under test, the control, our DC, the whole rectangle and item data 0. Sending the
        // message to the parent with the id as wParam matches how Windows delivers it.
        DRAWITEMSTRUCT item = {ODT_BUTTON, static_cast<UINT>(id), 0, ODA_DRAWENTIRE, state, control, m_dc, all, 0};
        ::SendMessageW(main.m_hWnd, WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&item));
    }
    // Teardown runs in reverse: first the original bitmap goes back into the DC, then the bitmap
    // is deleted, and last the DC.
    ~DrawnButton() {
        ::SelectObject(m_dc, m_previous);
        ::DeleteObject(m_bitmap);
        ::DeleteDC(m_dc);
    }
    COLORREF At(int x, int y) const { return ::GetPixel(m_dc, x, y); }
    // Scans the half-open range [x0, x1) of row y. For example, (5, 20, 100) checks 80 pixels
    // along the capsule's top edge.
    bool RowHas(int y, int x0, int x1, COLORREF colour) const {
        for (int x = x0; x < x1; ++x)
            if (At(x, y) == colour) return true;
        return false;
    }
    // Drawing leaves the caller's pen and brush selected.
    bool RestoredSelection() const {
        return ::GetCurrentObject(m_dc, OBJ_PEN) == m_penBefore && ::GetCurrentObject(m_dc, OBJ_BRUSH) == m_brushBefore;
    }
    // The size given to the constructor.
    int m_width, m_height;

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    // m_previous is the bitmap the new DC started with; the other two are the pen and brush
    // selected before drawing.
    HGDIOBJ m_previous, m_penBefore, m_brushBefore;
};

// The colours the tests expect at their sample points, named by how they look.
const COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kDarkGrey = RGB(141, 141, 127),
               kGrey = RGB(161, 161, 147), kLight = RGB(236, 236, 216), kPale = RGB(244, 244, 234),
               kStrip = RGB(224, 224, 214);

// The empty subclass gives these tests their own suite name while reusing the fixture's main
// window.
class MainWindowDrawing : public MainWindowFixture {};

// One expected pen colour (sampled on the capsule edge) and fill colour (sampled inside) for a
// button id drawn in one state.
struct CapsuleCase {
    int id;
    UINT state;
    COLORREF pen, fill;
};

TEST_F(MainWindowDrawing, CapsuleButtonsTakeTheirColoursFromTheirState) {
    // Selected plus disabled gives the same colours as disabled alone, so the disabled state
    // decides. The selected NEXT button differs from the selected ACTION button, so the id matters
    // too.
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
        // Pixel (1,1) lies in the 5-pixel margin outside the capsule, so it must keep the magenta
        // fill.
        EXPECT_EQ(RGB(255, 0, 255), drawn.At(1, 1)) << "outside the capsule stays untouched";
        EXPECT_TRUE(drawn.RestoredSelection());
    }
}

// The outline is looked for in black along row 5, the same row as the capsule edge. It appears
// only for ODS_FOCUS without ODS_DISABLED.
TEST_F(MainWindowDrawing, OnlyAnEnabledFocusedCapsuleShowsADottedOutline) {
    DrawnButton focused(main, IDC_BTN_ACTION, ODS_FOCUS);
    EXPECT_TRUE(focused.RowHas(5, 20, 100, kBlack));
    DrawnButton disabled(main, IDC_BTN_ACTION, ODS_FOCUS | ODS_DISABLED);
    EXPECT_FALSE(disabled.RowHas(5, 20, 100, kBlack));
    DrawnButton plain(main, IDC_BTN_ACTION, 0);
    EXPECT_FALSE(plain.RowHas(5, 20, 100, kBlack));
}

TEST_F(MainWindowDrawing, PageButtonsAndTabs) {
    // Each page button is sampled at its centre. The selected and unselected welcome buttons
    // differ, and selected plus disabled yields kStrip.
    EXPECT_EQ(kLight, DrawnButton(main, IDC_BTN_WELCOME, ODS_SELECTED).At(60, 15));
    EXPECT_EQ(RGB(255, 255, 246), DrawnButton(main, IDC_BTN_WELCOME, 0).At(60, 15));
    EXPECT_EQ(kPale, DrawnButton(main, IDC_BTN_FIRMWARE_UPDATE, ODS_DISABLED).At(60, 15));
    EXPECT_EQ(kStrip, DrawnButton(main, IDC_BTN_DEVICE_SETTING, ODS_SELECTED | ODS_DISABLED).At(60, 15));
    EXPECT_EQ(kWhite, DrawnButton(main, IDC_BTN_GUIDE_DETAILS, 0).At(60, 15));

    // The shown (disabled) tab is white and open towards its page; the other is closed all round.
    DrawnButton shownTab(main, IDC_BTN_TAB1, ODS_DISABLED);
    EXPECT_EQ(kWhite, shownTab.At(60, 15));
    // The top row and left column of the shown tab carry the dark grey border, while its bottom
    // row (60,29) stays white, leaving it open.
    EXPECT_EQ(kDarkGrey, shownTab.At(60, 0));
    EXPECT_EQ(kDarkGrey, shownTab.At(0, 15));
    EXPECT_EQ(kWhite, shownTab.At(60, 29));
    DrawnButton otherTab(main, IDC_BTN_TAB2, 0);
    // The other tab is filled with kStrip and is bordered on its bottom row and its right column
    // as well.
    EXPECT_EQ(kStrip, otherTab.At(60, 15));
    EXPECT_EQ(kDarkGrey, otherTab.At(60, 29));
    EXPECT_EQ(kDarkGrey, otherTab.At(119, 15));
}

// Values written into the device record after recognition, followed by the two expected caption
// lines.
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
    // As the expected strings show, a name whose last word holds a full stop is split at the
    // space. Otherwise the version is built from major and minor, for example 3 and 0 give "v3.0".
    // Type 1 appends "rc" and a nonzero secondary appends its number, as in v2.1rc3. For 0x5345
    // and 0x4310 the text comes from the reported and second arrays, joined by " / " when they
    // differ.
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
        // Recognise sets model, major and minor. The fields written after it override what
        // recognition stored, and RefreshPage redraws the caption from them.
        Recognise(c.model, c.major, c.minor);
        CDeviceRecord& record = main.m_deviceRecord;
        record.m_strDeviceName = c.deviceName;
        record.m_nVersionType = c.type;
        record.m_nVersionSecondary = c.secondary;
        for (int i = 0; i < 4; ++i) record.m_reportedVersion[i] = c.reported[i], record.m_secondVersion[i] = c.second[i];
        main.RefreshPage();
        EXPECT_EQ(CString(c.nameLine), Text(Main(), IDC_STATIC_DEVICE_NAME)) << c.what;
        EXPECT_EQ(CString(c.versionLine), Text(Main(), IDC_STATIC_DEVICE_VERSION)) << c.what;
        // The picture control must hold a bitmap after every refresh.
        EXPECT_TRUE(main.m_picModel.GetBitmap()) << c.what;
    }
    // When only a model is recognised, the name line is exactly GetModelName for that code.
    Recognise(0x4112);
    EXPECT_EQ(GetModelName(0x4112, FALSE), Text(Main(), IDC_STATIC_DEVICE_NAME));
}

TEST_F(MainWindowDrawing, CaptionWithoutARecognisedDevice) {
    // Before any recognition, the fixture's window shows the no-device caption split over both
    // lines.
    EXPECT_EQ(CString(L"No device"), Text(Main(), IDC_STATIC_DEVICE_NAME));
    EXPECT_EQ(CString(L"recognized"), Text(Main(), IDC_STATIC_DEVICE_VERSION));
    const HBITMAP noDevice = main.m_picModel.GetBitmap();
    EXPECT_TRUE(noDevice);
    main.m_nLanguage = UI_LANG_JAPANESE;
    main.RefreshPage();
    // After switching to Japanese, the name line comes from the no-device table entry for that
    // language.
    EXPECT_EQ(CString(g_strNoDevice[UI_LANG_JAPANESE]), Text(Main(), IDC_STATIC_DEVICE_NAME));

    // A device in firmware management mode, whatever its model.
    Recognise(0x4D10);
    main.m_nLanguage = UI_LANG_ENGLISH;
    // Setting bit 0x8000 on the product id makes the caption read "Firmware" / "Management" even
    // though 0x4D10 was recognised.
    main.m_nUsbProductId = 0x8000 | 0x4D10;
    main.RefreshPage();
    EXPECT_EQ(CString(L"Firmware"), Text(Main(), IDC_STATIC_DEVICE_NAME));
    EXPECT_EQ(CString(L"Management"), Text(Main(), IDC_STATIC_DEVICE_VERSION));
}

// Every code of the picture list, grouped by picture, and codes the list does not hold.
TEST_F(MainWindowDrawing, ModelPictures) {
    // Each row pairs an expected picture id with the codes that must map to it. The last row holds
    // codes outside the list, which fall back to picture 186.
    const struct {
        int picture;
        std::vector<int> models;
    } pictures[] = {
        {177, {0x4D05, 0x4D06, 0x4D35, 0x4D55}},
        {178, {0x4D10, 0x4D30, 0x4D40}},
        {179, {0x5010, 0x5011, 0x5060, 0x5061}},
        {180, {0x5020, 0x5070}},
        {181, {0x5210}},
        {192, {0x5030, 0x5080}},
        {193, {0x5310}},
        {195, {0x4D15, 0x4D16, 0x4D45, 0x4D65}},
        {199, {0x5040, 0x5050}},
        {200, {0x4D20, 0x4D50}},
        {211, {0x4020}},
        {215, {0x4010}},
        {216, {0x4110, 0x4111}},
        {219, {0x4030}},
        {222, {0x2010, 0x2110}},
        {223, {0x2020}},
        {224, {0x3010}},
        {230, {0x4120}},
        {286, {0x3020}},
        {288, {0x4021, 0x4023}},
        {289, {0x4040, 0x6815, 0x6822}},
        {294, {0x5610, 0x5611, 0x5612, 0x5620, 0x5621}},
        {295, {0x5510}},
        {296, {0x5520}},
        {297, {0x4D85, 0x4D86}},
        {304, {0x3380, 0x5530, 0x5532}},
        {312, {0x2011}},
        {313, {0x5710, 0x5720}},
        {314, {0x5910, 0x5920}},
        {318, {0x6110, 0x6111}},
        {319, {0x5320}},
        {320, {0x5330}},
        {322, {0x6120}},
        {329, {0x6014}},
        {331, {0x6010}},
        {332, {0x6016}},
        {333, {0x6012}},
        {342, {0x6210}},
        {345, {0x2210}},
        {346, {0x5522, 0x5524, 0x5536}},
        {350, {0x5623}},
        {353, {0x5622, 0x5624}},
        {354, {0x3030, 0x3032, 0x3040}},
        {355, {0x5345}},
        {356, {0x4D75, 0x4D76}},
        {357, {0x6018}},
        {360, {0x3114, 0x3116, 0x4310, 0x4350, 0x4410, 0x5526}},
        {361, {0x4330, 0x4430}},
        {364, {0x2310}},
        {365, {0x6121}},
        {366, {0x3110, 0x3112, 0x3127, 0x3211}},
        {367, {0x4510, 0x4530}},
        {368, {0x3350, 0x5410}},
        {369, {0x3360, 0x5412}},
        {370, {0x3370, 0x5414, 0x5418}},
        {371, {0x5416}},
        {375, {0x6020}},
        {376, {0x6022}},
        {377, {0x6024}},
        {378, {0x5550}},
        {379, {0x3050, 0x3052, 0x3124, 0x3126, 0x3128, 0x6801, 0x6807}},
        {380, {0x5580}},
        {381, {0x6026, 0x6032}},
        {382, {0x3060}},
        {383, {0x5570}},
        {384, {0x6420, 0x6430}},
        {385, {0x6400}},
        {386, {0x2030}},
        {387, {0x3500, 0x3540, 0x3550}},
        {388, {0x4D21}},
        {390, {0x5420}},
        {391, {0x3118, 0x3130, 0x3136}},
        {394, {0x2120}},
        {397, {0x4610}},
        {398, {0x6000}},
        {399, {0x5560, 0x5562, 0x5564}},
        {400, {0x6112}},
        {401, {0x3132, 0x3210, 0x321C, 0x3264}},
        {402, {0x3134, 0x3162, 0x3218, 0x3223}},
        {403, {0x5430, 0x5432, 0x6440}},
        {404, {0x6450}},
        {405, {0x6470}},
        {406, {0x6460, 0x6461}},
        {407, {0x5442, 0x5443, 0x5444, 0x5445, 0x5534, 0x5538, 0x5590}},
        {408, {0x3140}},
        {409, {0x5576}},
        {416, {0x4112, 0x4113}},
        {417, {0x3560}},
        {418, {0x3570}},
        {419, {0x3070, 0x3072, 0x3144, 0x6802}},
        {420, {0x6320, 0x6335}},
        {421, {0x4050}},
        {422, {0x6034}},
        {423, {0x6030}},
        {424, {0x6028}},
        {425, {0x6322, 0x6330}},
        {426, {0x6114}},
        {428, {0x6310, 0x6340, 0x6805, 0x6817}},
        {429, {0x3146, 0x3215}},
        {430, {0x5424, 0x5434}},
        {431, {0x5426}},
        {434, {0x3320}},
        {435, {0x3310}},
        {436, {0x3330}},
        {437, {0x0068, 0x6510, 0x6828}},
        {438, {0x6500, 0x6810}},
        {441, {0x3142}},
        {442, {0x3080, 0x3082, 0x3152, 0x6803}},
        {443, {0x3148, 0x3154, 0x3221}},
        {444, {0x6480, 0x6481}},
        {445, {0x6490, 0x6491, 0x6600, 0x6610}},
        {446, {0x3232, 0x3233}},
        {447, {0x6036}},
        {448, {0x3300}},
        {449, {0x5428}},
        {450, {0x3156, 0x3213}},
        {451, {0x3240}},
        {452, {0x6700}},
        {453, {0x3170, 0x3217, 0x321B, 0x321D}},
        {454, {0x3340, 0x3341}},
        {455, {0x3400}},
        {456, {0x3216}},
        {457, {0x3212}},
        {458, {0x3150}},
        {459, {0x3260}},
        {460, {0x3214}},
        {461, {0x6900}},
        {462, {0x5591, 0x5593, 0x5597}},
        {463, {0x5592, 0x5594}},
        {464, {0x3085}},
        {465, {0x5552}},
        {466, {0x5553}},
        {468, {0x6038}},
        {469, {0x6039}},
        {470, {0x6812}},
        {471, {0x3900}},
        {472, {0x6811}},
        {473, {0x6804}},
        {478, {0x5595, 0x5596, 0x5598}},
        {479, {0x6808}},
        {480, {0x5440, 0x5441, 0x5451}},
        {481, {0x6910}},
        {482, {0x5600}},
        {483, {0x3420}},
        {484, {0x3430}},
        {485, {0x3219}},
        {486, {0x5630, 0x5632}},
        {487, {0x3800}},
        {488, {0x6806}},
        {489, {0x6814}},
        {490, {0x6620}},
        {491, {0x6821}},
        {492, {0x6825}},
        {494, {0x3701}},
        {495, {0x321A, 0x3410}},
        {496, {0x6824}},
        {497, {0x683A}},
        {506, {0x6042}},
        {507, {0x6838}},
        {508, {0x6816, 0x6831, 0x6839, 0x6840, 0x6841, 0x6846, 0x6847, 0x6848, 0x6A01, 0x6A02, 0x6A03, 0x6A04}},
        {186, {0x0000, 0x1234, 0x5346, 0x6829, 0xFFFF}},
    };
    std::set<int> seen;
    for (const auto& row : pictures) {
        for (int model : row.models) {
            // Inserting every code into one set catches a code listed in two rows.
            EXPECT_TRUE(seen.insert(model).second) << std::hex << model << " in two rows";
            main.m_deviceRecord.m_nModelCode = model;
            EXPECT_EQ(row.picture, main.GetModelPictureId()) << std::hex << model;
        }
    }
    // The total, 288 listed codes plus the 5 unlisted ones, catches rows being dropped from the
    // table.
    EXPECT_EQ(288u + 5u, seen.size());
}

// Model 0x4210 asks the unit for its hardware variant, except while a job
// runs: then the variant recognition read stands in, and the unit is not asked.
TEST_F(MainWindowDrawing, ThePictureOf4210FollowsItsHardwareVariant) {
    // The binding routes the window's device access to this simulator for as long as it stays in
    // scope.
    sim::Simulator machine(1000);
    sim::ScopedBinding binding(machine);
    sim::UnitOptions unit;
    unit.model = 0x4210;
    sim::AddModelUnit(machine, L"unit", unit, L"");
    // Recognition runs against the simulated unit, so the record holds model 0x4210 before the
    // picture cases start.
    main.ShowRecognitionPage(TRUE, nullptr, 0);
    ASSERT_EQ(RECOG_OK, main.m_pageRecognition.RecognizeDevice(nullptr, FALSE));
    ASSERT_EQ(0x4210, main.m_deviceRecord.m_nModelCode);
    struct Case {
        int answered;  // by the unit
        bool busy;
        int recognised;  // the variant recognition read
        int picture;
    } cases[] = {
        {0, false, 0, 284}, {11, false, 0, 284}, {16, false, 0, 358}, {27, false, 0, 358}, {5, false, 0, 360},
        {0, true, 16, 358}, {16, true, 0, 284}, {0, true, 27, 358}, {0, true, 9, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answered << (c.busy ? " busy, recognised " : "") << c.recognised);
        machine.Get(L"unit").SetItem(kHidItemHardwareVariant, {static_cast<uint16_t>(c.answered)});
        main.m_bBusy = c.busy;
        main.m_nHidHardwareVariant = c.recognised;
        // The request count taken before the call shows whether GetModelPictureId asked the unit,
        // which it must do exactly when not busy.
        const size_t asked = machine.HidRequests(L"unit").size();
        EXPECT_EQ(c.picture, main.GetModelPictureId());
        EXPECT_EQ(!c.busy, machine.HidRequests(L"unit").size() > asked);
    }
    // Clears busy and closes the handles opened by recognition while the simulator and binding are
    // still in scope.
    main.m_bBusy = FALSE;
    main.CloseDeviceHandles();
}

// Reads the font a control uses through WM_GETFONT and returns that font's lfHeight. If the
// control has no font, GetObjectW fails and the zeroed LOGFONT yields 0.
LONG FontHeightOf(HWND main, int id) {
    LOGFONTW description = {};
    ::GetObjectW(reinterpret_cast<HGDIOBJ>(::SendMessageW(ui::Control(main, id), WM_GETFONT, 0, 0)),
                 sizeof description, &description);
    return description.lfHeight;
}

// The welcome button's height is the bold reference. Long French or German page names must differ
// from it by exactly one, while every other listed button matches it.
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
    // Only direct children are walked, through GW_CHILD and GW_HWNDNEXT. Each contributes its font
    // and any bitmap it returns for STM_GETIMAGE.
    std::set<HGDIOBJ> used;
    for (HWND child = ::GetWindow(main, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (HGDIOBJ font = reinterpret_cast<HGDIOBJ>(::SendMessageW(child, WM_GETFONT, 0, 0))) used.insert(font);
        if (HGDIOBJ image = reinterpret_cast<HGDIOBJ>(::SendMessageW(child, STM_GETIMAGE, IMAGE_BITMAP, 0)))
            used.insert(image);
    }
    return used;
}

HBRUSH CaptionBrushOf(HWND main, int id) {
    // Sends WM_CTLCOLORSTATIC as Windows would, with the control's own DC, and returns the brush
    // the window answers.
    HWND control = ui::Control(main, id);
    HDC dc = ::GetDC(control);
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        ::SendMessageW(main, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    ::ReleaseDC(control, dc);
    return brush;
}

TEST_F(MainWindowDrawing, RefreshesAndLanguageChangesLeaveNoGraphicsObjectsBehind) {
    // The frame and flag bitmaps belong to the window for its whole life, so they are not counted
    // as leftovers.
    std::set<HGDIOBJ> kept = {main.m_bmpFrame.GetSafeHandle()};
    for (CBitmap& flag : main.m_bmpFlag) kept.insert(flag.GetSafeHandle());
    const HBRUSH captionBrush = CaptionBrushOf(Main(), IDC_STATIC_DEVICE_NAME);
    std::set<HGDIOBJ> seen;
    // Forty rounds cycle these four models, including the unlisted 0x1234, and step through every
    // language with round % UI_LANG_COUNT.
    const int models[] = {0x4D10, 0x5010, 0x3020, 0x1234};
    for (int round = 0; round < 40; ++round) {
        Recognise(models[round % 4]);
        // The chooser dialog is never shown; it only carries m_nLanguage into ApplyLanguage.
        CDialogLanguageManager chooser(nullptr);
        chooser.m_nLanguage = round % UI_LANG_COUNT;
        main.ApplyLanguage(chooser);
        main.ShowWelcomePage();
        for (HGDIOBJ object : ObjectsInUse(Main())) seen.insert(object);
        // The same caption brush must come back every round, so refreshes reuse one brush rather
        // than making new ones.
        EXPECT_EQ(captionBrush, CaptionBrushOf(Main(), IDC_STATIC_DEVICE_NAME));
    }
    const std::set<HGDIOBJ> inUse = ObjectsInUse(Main());
    int leftAlive = 0;
    for (HGDIOBJ object : seen)
        if (!inUse.count(object) && !kept.count(object) && ::GetObjectType(object) != 0) ++leftAlive;
    EXPECT_EQ(0, leftAlive);
    // More distinct handles than are now shown proves the rounds really swapped pictures or fonts,
    // so the leak check was not vacuous.
    EXPECT_GT(seen.size(), inUse.size());   // the loop did replace pictures and fonts
}

}  // namespace
