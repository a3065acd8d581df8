// How the main window paints itself: the colours of its static controls, the
// owner-drawn buttons, and the device caption in its top-right corner.
#include <algorithm>
#include "app/UpdaterDlg.h"
#include "device/CodeList.h"
#include "device/FirmwareVersion.h"
#include "device/ModelCatalogue.h"
#include "link/ModelFamilies.h"
#include "text/GlobalTextTables.h"

namespace {

// Colours shared by the capsule buttons, face buttons, tabs and the caption snapshot below.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kDarkGrey = RGB(141, 141, 127);
const COLORREF kGrey = RGB(161, 161, 147);
const COLORREF kLight = RGB(236, 236, 216);
const COLORREF kPale = RGB(244, 244, 234);
const COLORREF kTabStrip = RGB(224, 224, 214);
const COLORREF kNavigation = RGB(255, 255, 246);

// Bitmap resource ids: the first is shown while no usable device is recognised, the second for a
// model code found nowhere in kModelPictures.
const int kNoDevicePicture = 176;
const int kUnknownModelPicture = 186;

// One model code and the bitmap resource id of its caption picture; several codes may share one
// picture.
struct ModelPicture {
    int model;
    int picture;
};

// Sorted by model code.
const ModelPicture kModelPictures[] = {
    {0x0068, 437}, {0x2010, 222}, {0x2011, 312}, {0x2020, 223}, {0x2030, 386}, {0x2110, 222}, {0x2120, 394},
    {0x2210, 345}, {0x2310, 364}, {0x3010, 224}, {0x3020, 286}, {0x3030, 354}, {0x3032, 354}, {0x3040, 354},
    {0x3050, 379}, {0x3052, 379}, {0x3060, 382}, {0x3070, 419}, {0x3072, 419}, {0x3080, 442}, {0x3082, 442},
    {0x3085, 464}, {0x3110, 366}, {0x3112, 366}, {0x3114, 360}, {0x3116, 360}, {0x3118, 391}, {0x3124, 379},
    {0x3126, 379}, {0x3127, 366}, {0x3128, 379}, {0x3130, 391}, {0x3132, 401}, {0x3134, 402}, {0x3136, 391},
    {0x3140, 408}, {0x3142, 441}, {0x3144, 419}, {0x3146, 429}, {0x3148, 443}, {0x3150, 458}, {0x3152, 442},
    {0x3154, 443}, {0x3156, 450}, {0x3162, 402}, {0x3170, 453}, {0x3210, 401}, {0x3211, 366}, {0x3212, 457},
    {0x3213, 450}, {0x3214, 460}, {0x3215, 429}, {0x3216, 456}, {0x3217, 453}, {0x3218, 402}, {0x3219, 485},
    {0x321A, 495}, {0x321B, 453}, {0x321C, 401}, {0x321D, 453}, {0x3221, 443}, {0x3223, 402}, {0x3232, 446},
    {0x3233, 446}, {0x3240, 451}, {0x3260, 459}, {0x3264, 401}, {0x3300, 448}, {0x3310, 435}, {0x3320, 434},
    {0x3330, 436}, {0x3340, 454}, {0x3341, 454}, {0x3350, 368}, {0x3360, 369}, {0x3370, 370}, {0x3380, 304},
    {0x3400, 455}, {0x3410, 495}, {0x3420, 483}, {0x3430, 484}, {0x3500, 387}, {0x3540, 387}, {0x3550, 387},
    {0x3560, 417}, {0x3570, 418}, {0x3701, 494}, {0x3800, 487}, {0x3900, 471}, {0x4010, 215}, {0x4020, 211},
    {0x4021, 288}, {0x4023, 288}, {0x4030, 219}, {0x4040, 289}, {0x4050, 421}, {0x4110, 216}, {0x4111, 216},
    {0x4112, 416}, {0x4113, 416}, {0x4120, 230}, {0x4310, 360}, {0x4330, 361}, {0x4350, 360}, {0x4410, 360},
    {0x4430, 361}, {0x4510, 367}, {0x4530, 367}, {0x4610, 397}, {0x4D05, 177}, {0x4D06, 177}, {0x4D10, 178},
    {0x4D15, 195}, {0x4D16, 195}, {0x4D20, 200}, {0x4D21, 388}, {0x4D30, 178}, {0x4D35, 177}, {0x4D40, 178},
    {0x4D45, 195}, {0x4D50, 200}, {0x4D55, 177}, {0x4D65, 195}, {0x4D75, 356}, {0x4D76, 356}, {0x4D85, 297},
    {0x4D86, 297}, {0x5010, 179}, {0x5011, 179}, {0x5020, 180}, {0x5030, 192}, {0x5040, 199}, {0x5050, 199},
    {0x5060, 179}, {0x5061, 179}, {0x5070, 180}, {0x5080, 192}, {0x5210, 181}, {0x5310, 193}, {0x5320, 319},
    {0x5330, 320}, {0x5345, 355}, {0x5410, 368}, {0x5412, 369}, {0x5414, 370}, {0x5416, 371}, {0x5418, 370},
    {0x5420, 390}, {0x5424, 430}, {0x5426, 431}, {0x5428, 449}, {0x5430, 403}, {0x5432, 403}, {0x5434, 430},
    {0x5440, 480}, {0x5441, 480}, {0x5442, 407}, {0x5443, 407}, {0x5444, 407}, {0x5445, 407}, {0x5451, 480},
    {0x5510, 295}, {0x5520, 296}, {0x5522, 346}, {0x5524, 346}, {0x5526, 360}, {0x5530, 304}, {0x5532, 304},
    {0x5534, 407}, {0x5536, 346}, {0x5538, 407}, {0x5550, 378}, {0x5552, 465}, {0x5553, 466}, {0x5560, 399},
    {0x5562, 399}, {0x5564, 399}, {0x5570, 383}, {0x5576, 409}, {0x5580, 380}, {0x5590, 407}, {0x5591, 462},
    {0x5592, 463}, {0x5593, 462}, {0x5594, 463}, {0x5595, 478}, {0x5596, 478}, {0x5597, 462}, {0x5598, 478},
    {0x5600, 482}, {0x5610, 294}, {0x5611, 294}, {0x5612, 294}, {0x5620, 294}, {0x5621, 294}, {0x5622, 353},
    {0x5623, 350}, {0x5624, 353}, {0x5630, 486}, {0x5632, 486}, {0x5710, 313}, {0x5720, 313}, {0x5910, 314},
    {0x5920, 314}, {0x6000, 398}, {0x6010, 331}, {0x6012, 333}, {0x6014, 329}, {0x6016, 332}, {0x6018, 357},
    {0x6020, 375}, {0x6022, 376}, {0x6024, 377}, {0x6026, 381}, {0x6028, 424}, {0x6030, 423}, {0x6032, 381},
    {0x6034, 422}, {0x6036, 447}, {0x6038, 468}, {0x6039, 469}, {0x6042, 506}, {0x6110, 318}, {0x6111, 318},
    {0x6112, 400}, {0x6114, 426}, {0x6120, 322}, {0x6121, 365}, {0x6210, 342}, {0x6310, 428}, {0x6320, 420},
    {0x6322, 425}, {0x6330, 425}, {0x6335, 420}, {0x6340, 428}, {0x6400, 385}, {0x6420, 384}, {0x6430, 384},
    {0x6440, 403}, {0x6450, 404}, {0x6460, 406}, {0x6461, 406}, {0x6470, 405}, {0x6480, 444}, {0x6481, 444},
    {0x6490, 445}, {0x6491, 445}, {0x6500, 438}, {0x6510, 437}, {0x6600, 445}, {0x6610, 445}, {0x6620, 490},
    {0x6700, 452}, {0x6801, 379}, {0x6802, 419}, {0x6803, 442}, {0x6804, 473}, {0x6805, 428}, {0x6806, 488},
    {0x6807, 379}, {0x6808, 479}, {0x6810, 438}, {0x6811, 472}, {0x6812, 470}, {0x6814, 489}, {0x6815, 289},
    {0x6816, 508}, {0x6817, 428}, {0x6821, 491}, {0x6822, 289}, {0x6824, 496}, {0x6825, 492}, {0x6828, 437},
    {0x6831, 508}, {0x6838, 507}, {0x6839, 508}, {0x683A, 497}, {0x6840, 508}, {0x6841, 508}, {0x6846, 508},
    {0x6847, 508}, {0x6848, 508}, {0x6900, 461}, {0x6910, 481}, {0x6A01, 508}, {0x6A02, 508}, {0x6A03, 508},
    {0x6A04, 508},
};

// Models whose version comes from the first block the device reports.
bool ShowsReportedVersion(int model) {
    // The inclusive range is tested first, so 0x3215 is true without a list entry; the list holds
    // the codes outside it.
    if (model >= 0x3210 && model <= 0x321A) return true;
    return IsListed(model, {0x2030, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130,
                           0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154,
                           0x3156, 0x3162, 0x3170, 0x321C, 0x321D, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260,
                           0x3264, 0x3320, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x3800, 0x3900, 0x4210, 0x4310,
                           0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x5552, 0x5553, 0x5600, 0x5630,
                           0x5632, 0x6500, 0x6510});
}

// The two codes whose version is always shown with a type of 2 and compared with the type set
// aside.
bool IsTwoUnitPair(int model) { return model == 0x5345 || model == 0x5346; }

// Fields in the order CompareFirmwareVersion takes them for each side.
struct Version {
    int major, minor, type, secondary;
};

// All four numbers are always passed; a format naming fewer of them prints only the leading ones,
// so the zero defaults only fill the unused slots.
CString FormatVersion(const wchar_t* format, int a, int b, int c = 0, int d = 0) {
    CString text;
    text.Format(format, a, b, c, d);
    return text;
}

// Version 1.2 with secondary 0 reads "v1.2rc"; with secondary 3, "v1.2rc3".
CString ReleaseCandidateText(const Version& v) {
    return v.secondary == 0 ? FormatVersion(L"v%d.%drc", v.major, v.minor)
                            : FormatVersion(L"v%d.%drc%d", v.major, v.minor, v.secondary);
}

CString MainVersionText(int model, const Version& v) {
    if (model == 0x3020) return FormatVersion(L"v%d.%d.%d.%d", v.type, v.secondary, v.major, v.minor);
    if (v.type == 1) return ReleaseCandidateText(v);
    if (v.type == 2) {
        if (v.secondary != 0) return FormatVersion(L"v%d.%d.%d", v.major, v.minor, v.secondary);
        return IsTwoUnitPair(model) ? FormatVersion(L"v%d.%d.%d", v.major, v.minor, 0)
                                    : FormatVersion(L"v%d.%d", v.major, v.minor);
    }
    return FormatVersion(L"v%d.%d", v.major, v.minor);
}

// The same cases as the main part without the model exceptions: type 2 with secondary 0 always
// gives "v1.2".
CString SecondPartVersionText(const Version& v) {
    if (v.type == 1) return ReleaseCandidateText(v);
    if (v.type == 2 && v.secondary != 0) return FormatVersion(L"v%d.%d.%d", v.major, v.minor, v.secondary);
    return FormatVersion(L"v%d.%d", v.major, v.minor);
}

// Only the first four of the block's five numbers are read.
Version BlockVersion(const int block[5]) { return {block[0], block[1], block[2], block[3]}; }

// Any nonzero result from the comparison counts as a difference, whichever side is newer.
bool Differ(const Version& a, const Version& b) {
    return CompareFirmwareVersion(a.major, a.minor, a.type, a.secondary, b.major, b.minor, b.type, b.secondary,
                                  FALSE) != 0;
}

// A name ending in a version word ("ABC v1.2") loses that word.
CString CaptionName(const CString& name) {
    // The test only asks for some dot and some space anywhere, then cuts at the last space: "ABC
    // v1.2" becomes "ABC", and "A.B Cd" becomes "A.B"; a name without both is kept whole.
    if (name.Find(L'.') < 0 || name.Find(L' ') < 0) return name;
    return name.Left(name.ReverseFind(L' '));
}

void DrawButtonText(CDC& dc, const DRAWITEMSTRUCT& item, UINT alignment, COLORREF text, COLORREF background) {
    // The zeroed buffer holds at most 260 characters of the caption plus its terminator; longer
    // captions are cut.
    wchar_t caption[261] = {};
    ::GetWindowTextW(item.hwndItem, caption, 261);
    dc.SetTextColor(text);
    dc.SetBkColor(background);
    CRect area(item.rcItem);
    // Single line, centred vertically; only the horizontal alignment comes from the caller.
    dc.DrawText(caption, -1, &area, alignment | DT_VCENTER | DT_SINGLELINE);
}

// A page name longer than its tall button is wide breaks into lines, centred
// as a block, instead of losing its ends.
void DrawPageButtonText(CDC& dc, const DRAWITEMSTRUCT& item, COLORREF text, COLORREF background) {
    wchar_t caption[261] = {};
    ::GetWindowTextW(item.hwndItem, caption, 261);
    CRect area(item.rcItem);
    // Four pixels of margin on each side are kept free of text in both the fit test and the
    // wrapped drawing.
    area.DeflateRect(4, 0);
    CRect needed(area);
    // DT_CALCRECT only measures into `needed` and draws nothing; the width tells whether one line
    // fits.
    dc.DrawText(caption, -1, &needed, DT_CENTER | DT_SINGLELINE | DT_CALCRECT);
    if (needed.Width() <= area.Width()) {
        // A fitting caption is drawn as a single centred line across the whole button, margins
        // included.
        DrawButtonText(dc, item, DT_CENTER, text, background);
        return;
    }
    dc.SetTextColor(text);
    dc.SetBkColor(background);
    CRect block(area);
    // Second measure, now with word breaks, to get the height of the wrapped block.
    dc.DrawText(caption, -1, &block, DT_CENTER | DT_WORDBREAK | DT_CALCRECT);
    // Half the spare height moves the block down: a 40-pixel area with a 32-pixel block starts 4
    // pixels lower; a block taller than the area is clamped to start at the top.
    area.top += std::max(0, (area.Height() - block.Height()) / 2);
    dc.DrawText(caption, -1, &area, DT_CENTER | DT_WORDBREAK);
}

// Outline pen colour, inside fill and text colour of one capsule state.
struct CapsuleColours {
    COLORREF pen, fill, text;
};

// Cases are tested in order, so pressed-and-disabled wins over either alone; the action button
// gets grey outlines and a tab-strip fill, every other capsule is white on white with only its
// text showing its state.
CapsuleColours CapsuleColoursFor(int id, bool pressed, bool disabled) {
    const bool action = id == IDC_BTN_ACTION;
    if (pressed && disabled) return {kWhite, kWhite, kDarkGrey};
    if (pressed) return action ? CapsuleColours{kDarkGrey, kGrey, kBlack} : CapsuleColours{kLight, kLight, kBlack};
    if (disabled) return {kWhite, kWhite, kGrey};
    return action ? CapsuleColours{kGrey, kTabStrip, kBlack} : CapsuleColours{kWhite, kWhite, kBlack};
}

// BACK, NEXT, ACTION, the page-to-page buttons, "?" and "X": a capsule with half-circle ends.
void DrawCapsuleButton(CDC& dc, const DRAWITEMSTRUCT& item) {
    const bool pressed = item.itemState & ODS_SELECTED, disabled = item.itemState & ODS_DISABLED;
    const CapsuleColours colours = CapsuleColoursFor(item.CtlID, pressed, disabled);
    CRect shape(item.rcItem);
    // Five pixels of inset keep the three-pixel outline inside the button; corner ellipses as wide
    // as the shape is high, less the pen, make the ends half-circles.
    shape.DeflateRect(5, 5);
    const int round = shape.Height() - 3;
    CPen pen(PS_SOLID, 3, colours.pen);
    CBrush fill(colours.fill);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&fill);
    dc.RoundRect(&shape, CPoint(round, round));
    // The focus mark is a dotted outline over the same shape, and the solid pen is selected back
    // afterwards; a disabled button shows no focus.
    if ((item.itemState & ODS_FOCUS) && !disabled) {
        CPen dotted(PS_DOT, 1, kBlack);
        dc.SelectObject(&dotted);
        dc.RoundRect(&shape, CPoint(round, round));
        dc.SelectObject(&pen);
    }
    // The previous pen and brush are put back before the local ones are destroyed at the end of
    // the function.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    UINT alignment = DT_CENTER;
    // Back and to-update texts hug the left end, next and to-restore the right end, matching the
    // side they lead to; the rest are centred.
    if (item.CtlID == IDC_BTN_BACK || item.CtlID == IDC_BTN_TO_FIRMWARE_UPDATE) alignment = DT_LEFT;
    else if (item.CtlID == IDC_BTN_NEXT || item.CtlID == IDC_BTN_TO_FIRMWARE_RESTORE) alignment = DT_RIGHT;
    // The text background is the capsule fill so opaque text cells blend into it.
    DrawButtonText(dc, item, alignment, colours.text, colours.fill);
}

// The page buttons and the guide-details button: a raised face that sinks when pressed.
void DrawFaceButton(CDC& dc, const DRAWITEMSTRUCT& item, COLORREF face) {
    const bool pressed = item.itemState & ODS_SELECTED, disabled = item.itemState & ODS_DISABLED;
    CRect area(item.rcItem);
    COLORREF fill = face, text = kBlack;
    // Each case sets both fill and text through the comma; the face colour stays only for a button
    // neither pressed nor disabled.
    if (pressed && disabled) fill = kTabStrip, text = kDarkGrey;
    else if (pressed) fill = kLight;
    else if (disabled) fill = kPale, text = kGrey;
    dc.FillSolidRect(&area, fill);
    // A disabled button is flat: no edge and no focus rectangle.
    if (!disabled) {
        dc.DrawEdge(&area, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        if (item.itemState & ODS_FOCUS) {
            CRect focus(area);
            // The focus rectangle sits three pixels inside the edge so the two do not overlap.
            focus.DeflateRect(3, 3);
            dc.DrawFocusRect(&focus);
        }
    }
    DrawPageButtonText(dc, item, text, fill);
}

// The tabs over the page frame: the disabled tab is the one shown, open towards its page.
void DrawTab(CDC& dc, const DRAWITEMSTRUCT& item) {
    const bool disabled = item.itemState & ODS_DISABLED;
    const CRect area(item.rcItem);
    const COLORREF fill = disabled ? kWhite : kTabStrip;
    dc.FillSolidRect(&area, fill);
    // Two-pixel dark-grey borders on the left, right and top.
    dc.FillSolidRect(area.left, area.top, 2, area.Height(), kDarkGrey);
    dc.FillSolidRect(area.right - 2, area.top, 2, area.Height(), kDarkGrey);
    dc.FillSolidRect(area.left, area.top, area.Width(), 2, kDarkGrey);
    // Only a tab not on show gets a bottom border; the shown tab stays open into the page frame
    // below it.
    if (!disabled) dc.FillSolidRect(area.left, area.bottom - 2, area.Width(), 2, kDarkGrey);
    DrawButtonText(dc, item, DT_CENTER, disabled ? kBlack : kDarkGrey, fill);
}

}  // namespace

HBRUSH CUpdaterDlg::OnCtlColor(CDC* dc, CWnd* control, UINT kind) {
    // The base result is asked for first and returned only when no case below matches; each case
    // returns at once, so the first match wins.
    const HBRUSH standard = CDialog::OnCtlColor(dc, control, kind);
    // A null control gives id 0, which falls through to the dialog-background case or the base
    // result.
    const int id = control ? control->GetDlgCtrlID() : 0;
    if (IsListed(id, {IDC_BTN_ABOUT, IDOK, IDC_BTN_NEXT, IDC_BTN_TO_FIRMWARE_RESTORE, IDC_BTN_BACK,
                     IDC_BTN_TO_FIRMWARE_UPDATE, IDC_BTN_ACTION, IDC_PROGRESS, IDC_STATIC_PERCENT,
                     IDC_STATIC_PERCENT_SIGN, IDC_LIST_PAGES, IDC_BTN_GUIDE_DETAILS, IDC_STATIC_PAGE_FRAME})) {
        // Transparent background mode lets each control's text lie on the returned brush instead
        // of in opaque cells.
        dc->SetBkMode(TRANSPARENT);
        return m_brushPage;
    }
    // This range test relies on the navigation button ids running contiguously from
    // IDC_BTN_WELCOME to IDC_BTN_DEVICE_SETTING.
    if (id >= IDC_BTN_WELCOME && id <= IDC_BTN_DEVICE_SETTING) {
        dc->SetBkMode(TRANSPARENT);
        return m_brushNavigation;
    }
    if (IsListed(id, {IDC_STATIC_PAGE_TITLE, IDC_BTN_TAB1, IDC_BTN_TAB2})) {
        dc->SetBkMode(TRANSPARENT);
        return m_brushTabStrip;
    }
    if (id == IDC_STATIC_GUIDE_BOX || id == IDC_STATIC_GUIDE_TEXT) {
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(kBlack);
        // The guide box and its text switch between the normal and warning brush with
        // m_bGuideNormal, with black text either way.
        return m_bGuideNormal ? m_brushGuide : m_brushWarning;
    }
    if (id == IDC_PIC_BACKGROUND) {
        dc->SetBkMode(TRANSPARENT);
        return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    }
    if (id == IDC_PIC_MODEL || id == IDC_STATIC_DEVICE_NAME || id == IDC_STATIC_DEVICE_VERSION) {
        dc->SetBkMode(TRANSPARENT);
        return CaptionBrush(dc, control, id);
    }
    // The dialog's own background is tested after every control id, so a listed control is never
    // painted with this case.
    if (kind == CTLCOLOR_DLG) {
        dc->SetBkMode(TRANSPARENT);
        return m_brushPage;
    }
    return standard;
}

// The caption controls show the window's background through them: at their
// first paint the background picture under each is copied once into a
// pattern brush. It is copied from the picture itself, not from the screen,
// because the order in which overlapping siblings paint is not fixed.
HBRUSH CUpdaterDlg::CaptionBrush(CDC* dc, CWnd* control, int id) {
    // The brush is picked by id offset from IDC_PIC_MODEL and made only once; later calls return
    // the cached brush.
    CBrush& brush = m_brushCaption[id - IDC_PIC_MODEL];
    if (brush.GetSafeHandle()) return brush;
    CRect client;
    control->GetClientRect(&client);
    ::MapWindowPoints(control->m_hWnd, m_picBackground.m_hWnd, reinterpret_cast<POINT*>(&client), 2);
    CDC memory, source;
    memory.CreateCompatibleDC(dc);
    source.CreateCompatibleDC(dc);
    CBitmap snapshot;
    snapshot.CreateCompatibleBitmap(dc, client.Width(), client.Height());
    CBitmap* previous = memory.SelectObject(&snapshot);
    // White first, so a background picture that is missing or does not cover the area leaves white
    // there.
    memory.FillSolidRect(0, 0, client.Width(), client.Height(), kWhite);
    if (HBITMAP background = m_picBackground.GetBitmap()) {
        CBitmap* previousSource = source.SelectObject(CBitmap::FromHandle(background));
        memory.BitBlt(0, 0, client.Width(), client.Height(), &source, client.left, client.top, SRCCOPY);
        source.SelectObject(previousSource);
    }
    // The snapshot is taken out of the memory device context before the brush is made from it.
    memory.SelectObject(previous);
    brush.CreatePatternBrush(&snapshot);
    // For the model picture the snapshot's handle moves to m_picModel.m_bmpBackground; for the
    // other captions the local CBitmap deletes it on return.
    if (id == IDC_PIC_MODEL) m_picModel.m_bmpBackground.Attach(snapshot.Detach());
    return brush;
}

void CUpdaterDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT item) {
    CDC& dc = *CDC::FromHandle(item->hDC);
    // Dispatch by control id; an owner-drawn id matching none of these is left to the base class.
    if (IsListed(id, {IDC_BTN_BACK, IDC_BTN_TO_FIRMWARE_UPDATE, IDC_BTN_NEXT, IDC_BTN_TO_FIRMWARE_RESTORE,
                     IDC_BTN_ACTION, IDC_BTN_ABOUT, IDOK}))
        DrawCapsuleButton(dc, *item);
    else if (id >= IDC_BTN_WELCOME && id <= IDC_BTN_DEVICE_SETTING)
        DrawFaceButton(dc, *item, kNavigation);
    else if (id == IDC_BTN_GUIDE_DETAILS)
        DrawFaceButton(dc, *item, kWhite);
    else if (id == IDC_BTN_TAB1 || id == IDC_BTN_TAB2)
        DrawTab(dc, *item);
    else
        CDialog::OnDrawItem(id, item);
}

int CUpdaterDlg::GetModelPictureId() {
    const int model = m_deviceRecord.m_nModelCode;
    // For this one code the picture depends on the hardware variant: variants 0 and 11 map to one
    // picture, 16 and 27 to another, any other to a third.
    if (model == 0x4210) {
        // While a job runs, its thread owns the unit's handle: a question
        // from here would cut into its exchanges. The variant recognition
        // read stands in until the job ends.
        const int variant = m_bBusy ? m_nHidHardwareVariant : m_pageRecognition.ReadHidHardwareVariant();
        if (variant == 0 || variant == 11) return 284;
        if (variant == 16 || variant == 27) return 358;
        return 360;
    }
    // Linear search over the table; the first matching code gives the picture, and a code not
    // listed gets kUnknownModelPicture.
    for (const ModelPicture& row : kModelPictures)
        if (row.model == model) return row.picture;
    return kUnknownModelPicture;
}

// Each picture is loaded when the caption first needs it and released when
// another replaces it, so refreshing the page costs no graphics objects.
void CUpdaterDlg::ShowCaptionPicture(int pictureId) {
    // The same picture still held is not loaded again.
    if (pictureId == m_nCaptionPictureId && m_bmpCaptionPicture.GetSafeHandle()) return;
    CBitmap picture;
    picture.LoadBitmap(pictureId);
    // The control is given the new bitmap before the old one is deleted, so it never shows a
    // deleted handle; the member then owns the new one.
    m_picModel.SetBitmap(picture);
    m_bmpCaptionPicture.DeleteObject();
    m_bmpCaptionPicture.Attach(picture.Detach());
    m_nCaptionPictureId = pictureId;
    m_picModel.Invalidate();
}

void CUpdaterDlg::ShowDeviceCaption() {
    const int language = m_nLanguage;
    // With no recognised device, or a product id of 0x8000 or above, the caption shows the
    // no-device picture and two fixed texts, chosen by whether a device was recognised, each table
    // indexed through ClampUiLanguage.
    if (!m_bRecognized || m_nUsbProductId >= 0x8000) {
        ShowCaptionPicture(kNoDevicePicture);
        m_staticDeviceName.SetWindowText(m_bRecognized ? g_strFirmware[ClampUiLanguage(language)]
                                                       : g_strNoDevice[ClampUiLanguage(language)]);
        m_staticDeviceVersion.SetWindowText(m_bRecognized ? g_strManagement[ClampUiLanguage(language)]
                                                          : g_strRecognized[ClampUiLanguage(language)]);
        return;
    }
    const CDeviceRecord& record = m_deviceRecord;
    const int model = record.m_nModelCode;
    // The record's own version is the default; models in the reported list take the first reported
    // block instead, and the two-unit pair then takes that block with its type forced to 2.
    Version version = {record.m_nVersionMajor, record.m_nVersionMinor, record.m_nVersionType,
                       record.m_nVersionSecondary};
    ShowCaptionPicture(GetModelPictureId());
    if (ShowsReportedVersion(model)) version = BlockVersion(record.m_reportedVersion);
    if (IsTwoUnitPair(model)) version = {record.m_reportedVersion[0], record.m_reportedVersion[1], 2,
                                         record.m_reportedVersion[3]};

    // Model 0x4112 shows GetModelName's name; every other model shows the device's reported name
    // through CaptionName.
    m_staticDeviceName.SetWindowText(model == 0x4112 ? GetModelName(model, FALSE) : CaptionName(record.m_strDeviceName));

    CString text = MainVersionText(model, version);
    // Both reported blocks are read here for the second-part test, whichever version the main text
    // used.
    const Version first = BlockVersion(record.m_reportedVersion), second = BlockVersion(record.m_secondVersion);
    // A two-channel device's radio unit may run another version.
    if (IsTwoChannelModel(model) && Differ(first, second)) {
        text += L" / " + SecondPartVersionText(second);
    } else if (IsTwoUnitPair(model) && Differ({first.major, first.minor, 2, first.secondary},
                                              {second.major, second.minor, 2, second.secondary})) {
        // The pair compares both blocks with the type forced to 2, so a difference of type alone
        // adds nothing; the second unit is always printed with three numbers, such as "v1.2.0 /
        // v1.3.0".
        text += L" / " + FormatVersion(L"v%d.%d.%d", second.major, second.minor, second.secondary);
    }
    m_staticDeviceVersion.SetWindowText(text);
}
