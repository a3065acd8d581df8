/*
 * Drives owner-drawn bitmap buttons, combo and list boxes, tooltips, image lists and scroll bars
 * through the framework wrappers. Results are checked by reading pixels or by sending the controls
 * their own messages. Solid-colour bitmaps made with Surface let a single pixel show which bitmap
 * was drawn. Controls that need a window are created as children of a TestHost window, and drawing
 * through the parent is checked by printing the client area into a Surface. The recording button
 * subclass keeps each itemState it was asked to draw, so a test can see which state the framework
 * passed along.
 */
#include <vector>
#include "tests/framework/TestHost.h"

namespace {

// Four distinct colours, one per button bitmap, so the colour of any drawn pixel shows which
// bitmap produced it.
const COLORREF kUp = RGB(10, 20, 30);
const COLORREF kDown = RGB(40, 50, 60);
const COLORREF kFocus = RGB(70, 80, 90);
const COLORREF kDisabled = RGB(100, 110, 120);

void MakeSolid(CBitmap& bitmap, int width, int height, COLORREF color) {
    // Surface fills a width by height bitmap with the colour, and MoveBitmapTo hands that bitmap
    // to the given CBitmap.
    Surface(width, height, color).MoveBitmapTo(bitmap);
}

// Records which states the button was asked to draw in, then draws as usual.
class RecordingBitmapButton : public CBitmapButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        // The state is recorded before delegating, so it is kept whatever the base drawing does.
        drawnStates.push_back(item->itemState);
        CBitmapButton::DrawItem(item);
    }
    std::vector<UINT> drawnStates;
};

CString ToolText(CToolTipCtrl& tip, CWnd& tool) {
    wchar_t buffer[256] = {};
    TTTOOLINFOW info = {};
    // The tool is looked up by the parent window together with the child's handle as its id; that
    // pair must match the one AddTool registered for a window, or no text is copied.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.hwnd = ::GetParent(tool.m_hWnd);
    info.uId = reinterpret_cast<UINT_PTR>(tool.m_hWnd);
    info.lpszText = buffer;
    // The 256 passed here is the buffer's size. The zeroed buffer yields an empty string if
    // nothing is copied.
    tip.SendMessage(TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&info));
    return buffer;
}

}  // namespace

TEST(BitmapButton, DrawsTheBitmapOfItsStateAndFallsBackToTheUpBitmap) {
    RecordingBitmapButton button;
    MakeSolid(button.m_bitmap, 2, 2, kUp);
    MakeSolid(button.m_bitmapSel, 2, 2, kDown);
    MakeSolid(button.m_bitmapFocus, 2, 2, kFocus);
    MakeSolid(button.m_bitmapDisabled, 2, 2, kDisabled);
    struct Case { UINT state; COLORREF expected; };
    // The combined states fix the precedence: selected over focus, and focus over disabled.
    // Selected plus focus draws the down bitmap, and focus plus disabled draws the focus bitmap.
    const Case cases[] = {
        {0, kUp}, {ODS_SELECTED, kDown}, {ODS_FOCUS, kFocus}, {ODS_DISABLED, kDisabled},
        {ODS_SELECTED | ODS_FOCUS, kDown}, {ODS_FOCUS | ODS_DISABLED, kFocus},
    };
    for (const Case& c : cases) {
        Surface target(2, 2, RGB(255, 255, 255));
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.itemState = c.state;
        item.hDC = target.dc.m_hDC;
        item.rcItem = CRect(0, 0, 2, 2);
        button.DrawItem(&item);
        EXPECT_EQ(c.expected, target.dc.GetPixel(1, 1)) << "state " << c.state;
    }

    // With the selected bitmap deleted, a pressed state must fall back to the up bitmap instead of
    // leaving the target white.
    button.m_bitmapSel.DeleteObject();
    Surface target(2, 2, RGB(255, 255, 255));
    // Fields in DRAWITEMSTRUCT order: CtlType, CtlID, itemID, itemAction, itemState, hwndItem,
    // hDC, rcItem, itemData.
    DRAWITEMSTRUCT pressed = {ODT_BUTTON, 0, 0, 0, ODS_SELECTED, nullptr, target.dc.m_hDC, CRect(0, 0, 2, 2), 0};
    button.DrawItem(&pressed);
    EXPECT_EQ(kUp, target.dc.GetPixel(0, 0));
}

TEST(BitmapButton, IsDrawnThroughItsParentAndSizesToItsBitmap) {
    TestHost host;
    RecordingBitmapButton button;
    ASSERT_TRUE(host.Add(button, L"BUTTON", BS_OWNERDRAW, CRect(5, 5, 100, 100), 20));
    MakeSolid(button.m_bitmap, 7, 5, kUp);
    // SizeToContent resizes the window to the up bitmap, 7 by 5 here, replacing the 95 by 95 it
    // was created with.
    button.SizeToContent();
    CRect client;
    button.GetClientRect(&client);
    EXPECT_EQ(CSize(7, 5), client.Size());

    button.SetState(TRUE);
    Surface screen(7, 5, RGB(255, 255, 255));
    // Cleared so that only draws caused by PrintClient are counted, not any draw that SetState may
    // have triggered.
    button.drawnStates.clear();
    TestHost::PrintClient(button, screen.dc);
    ASSERT_EQ(1u, button.drawnStates.size());
    EXPECT_TRUE(button.drawnStates.back() & ODS_SELECTED);
    // This button has no selected bitmap, so the up colour at a pixel inside the 7 by 5 area shows
    // the fallback also works when drawing goes through the parent.
    EXPECT_EQ(kUp, screen.dc.GetPixel(3, 2));
}

TEST(ListControls, ComboAndListBoxKeepTheirItemsAndSelection) {
    TestHost host;
    CComboBox combo;
    CListBox list;
    ASSERT_TRUE(host.Add(combo, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, CRect(0, 0, 100, 120), 30));
    ASSERT_TRUE(host.Add(list, L"LISTBOX", LBS_NOTIFY | WS_VSCROLL, CRect(0, 150, 100, 250), 31));
    auto comboRows = [&] {
        std::vector<CString> rows(combo.GetCount());
        for (int i = 0; i < combo.GetCount(); ++i) combo.GetLBText(i, rows[i]);
        return rows;
    };
    auto listRows = [&] {
        std::vector<CString> rows(list.GetCount());
        for (int i = 0; i < list.GetCount(); ++i) list.GetText(i, rows[i]);
        return rows;
    };
    for (const wchar_t* text : {L"Low", L"High", L"Español"}) {
        combo.AddString(text);
        list.AddString(text);
    }
    // Neither control has a sort style, so InsertString places text at the given index and
    // AddString appends.
    combo.InsertString(0, L"Disable");
    list.InsertString(1, L"Disable");
    EXPECT_EQ((std::vector<CString>{L"Disable", L"Low", L"High", L"Español"}), comboRows());
    EXPECT_EQ((std::vector<CString>{L"Low", L"Disable", L"High", L"Español"}), listRows());

    EXPECT_EQ(-1, combo.GetCurSel());
    combo.SetCurSel(3);
    list.SetCurSel(2);
    EXPECT_EQ(3, combo.GetCurSel());
    EXPECT_EQ(2, list.GetCurSel());
    // For a drop-down list, the window text is the selected item's text.
    EXPECT_EQ(CString(L"Español"), combo.GetWindowText());

    CString outside = L"stale";
    // Index 4 is one past the last item, and -1 below is before the first; in both cases the
    // wrapper must clear the string rather than leave the old text.
    combo.GetLBText(4, outside);
    EXPECT_TRUE(outside.IsEmpty());
    list.GetText(-1, outside = L"stale");
    EXPECT_TRUE(outside.IsEmpty());

    combo.ResetContent();
    list.ResetContent();
    EXPECT_EQ(0, combo.GetCount());
    // ResetContent also clears the selection back to -1.
    EXPECT_EQ(-1, combo.GetCurSel());
    EXPECT_EQ(0, list.GetCount());
    EXPECT_EQ(-1, list.GetCurSel());
}

TEST(ToolTips, AddingAToolAgainReplacesItsText) {
    TestHost host;
    CButton close, about;
    ASSERT_TRUE(host.Add(close, L"BUTTON", BS_PUSHBUTTON, CRect(0, 0, 20, 20), IDOK, L"X"));
    ASSERT_TRUE(host.Add(about, L"BUTTON", BS_PUSHBUTTON, CRect(30, 0, 50, 20), 1006, L"?"));
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&host.window));
    auto toolCount = [&] { return static_cast<int>(tip.SendMessage(TTM_GETTOOLCOUNT)); };

    ASSERT_TRUE(tip.AddTool(&close, L"Close"));
    // Adding the same window again must replace its text rather than register a second tool, so
    // the count stays at 1.
    ASSERT_TRUE(tip.AddTool(&close, L"Fermer"));
    EXPECT_EQ(1, toolCount());
    EXPECT_EQ(CString(L"Fermer"), ToolText(tip, close));

    ASSERT_TRUE(tip.AddTool(&about, L"About..."));
    EXPECT_EQ(2, toolCount());
    // UpdateTipText changes only the named tool, and the check below confirms that close keeps its
    // text.
    tip.UpdateTipText(L"À propos...", &about);
    EXPECT_EQ(CString(L"À propos..."), ToolText(tip, about));
    EXPECT_EQ(CString(L"Fermer"), ToolText(tip, close));
}

TEST(ImageList, CutsABitmapIntoPicturesAndDrawsThemWithTheMaskColourLeftOut) {
    // A 4 by 1 strip in the mask colour, with red at x=1 and green at x=3. Cut into 2-pixel
    // pictures, it gives picture 0 as mask then red and picture 1 as mask then green.
    Surface strip(4, 1, RGB(255, 0, 255));
    strip.dc.SetPixel(1, 0, RGB(255, 0, 0));
    strip.dc.SetPixel(3, 0, RGB(0, 255, 0));
    CBitmap pictures;
    strip.MoveBitmapTo(pictures);

    CImageList list;
    ASSERT_TRUE(list.Create(2, 1, ILC_COLOR24 | ILC_MASK, 0, 2));
    // Add returns the index of the first picture it added. A 4-pixel-wide bitmap at picture width
    // 2 yields two pictures.
    EXPECT_EQ(0, list.Add(&pictures, RGB(255, 0, 255)));
    EXPECT_EQ(2, list.GetImageCount());

    Surface target(2, 1, RGB(0, 0, 255));
    // Picture 1 is drawn over blue: its mask-coloured pixel at x=0 is left out so the blue shows
    // through, and x=1 becomes green.
    ASSERT_TRUE(list.Draw(&target.dc, 1, CPoint(0, 0), ILD_NORMAL));
    EXPECT_EQ(RGB(0, 0, 255), target.dc.GetPixel(0, 0));
    EXPECT_EQ(RGB(0, 255, 0), target.dc.GetPixel(1, 0));

    list.DeleteImageList();
    EXPECT_EQ(0, list.GetImageCount());
    // After DeleteImageList, the list has no pictures and Draw reports failure.
    EXPECT_FALSE(list.Draw(&target.dc, 0, CPoint(0, 0), ILD_NORMAL));
}

TEST(ScrollBar, ItsOwnRangeAndPageBoundThePosition) {
    TestHost host;
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 16, 100), &host.window, 0));
    SCROLLINFO info = {};
    info.fMask = SIF_ALL;
    info.nMin = 0;
    info.nMax = 9;
    info.nPage = 6;
    // A range of 0 to 9 with a page of 6 lets the position go no higher than 9 - 6 + 1 = 4.
    bar.SetScrollInfo(&info);
    struct Case { int requested; int kept; };
    // Requests are clamped: 8 becomes the highest position, 4, and -3 becomes the minimum, 0.
    for (const Case& c : {Case{2, 2}, Case{8, 4}, Case{-3, 0}}) {
        bar.SetScrollPos(c.requested);
        EXPECT_EQ(c.kept, bar.GetScrollPos()) << c.requested;
    }
    SCROLLINFO read = {};
    ASSERT_TRUE(bar.GetScrollInfo(&read));
    EXPECT_EQ(9, read.nMax);
    EXPECT_EQ(6u, read.nPage);
}
