#include <functional>
#include <vector>
#include "tests/framework/TestHost.h"

namespace {

const COLORREF kMagenta = RGB(255, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);

// GetObjectType gives 0 for a handle that no longer names a GDI object, so this shows whether
// destroying a wrapper deleted its handle.
bool IsLive(HGDIOBJ handle) { return ::GetObjectType(handle) != 0; }

// Reads only row y = 0, so the pixel checks that use it draw on surfaces one pixel high.
std::vector<COLORREF> Row(CDC& dc, int width) {
    std::vector<COLORREF> pixels;
    for (int x = 0; x < width; ++x) pixels.push_back(dc.GetPixel(x, 0));
    return pixels;
}

}  // namespace

TEST(GraphicsObjects, EachReleasesItsHandleWhenDestroyedAndKeepsADetachedOne) {
    LOGFONTW description = {};
    description.lfHeight = -12;
    description.lfWeight = FW_BOLD;
    CClientDC screen(nullptr);
    struct Case {
        const char* name;
        // Creates a fresh wrapper on the heap and stores it through the reference so the loop can
        // delete it. It returns the raw handle so liveness can still be checked after the wrapper
        // is gone.
        std::function<HGDIOBJ(CGdiObject*&)> make;
    };
    const Case cases[] = {
        {"pen", [](CGdiObject*& o) { auto* p = new CPen(PS_DOT, 1, 0); o = p; return p->m_hObject; }},
        {"solid brush", [](CGdiObject*& o) { auto* b = new CBrush(kRed); o = b; return b->m_hObject; }},
        {"pattern brush", [&](CGdiObject*& o) {
             // This bitmap is destroyed when the lambda returns, and the loop's first assertion
             // still expects the brush handle to be live.
             CBitmap pattern;
             pattern.CreateCompatibleBitmap(&screen, 8, 8);
             auto* b = new CBrush;
             b->CreatePatternBrush(&pattern);
             o = b;
             return b->m_hObject;
         }},
        {"font", [&](CGdiObject*& o) { auto* f = new CFont; f->CreateFontIndirect(&description); o = f; return f->m_hObject; }},
        {"bitmap", [&](CGdiObject*& o) { auto* b = new CBitmap; b->CreateCompatibleBitmap(&screen, 4, 4); o = b; return b->m_hObject; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGdiObject* object = nullptr;
        // First round: deleting the wrapper must delete the handle it created.
        HGDIOBJ handle = c.make(object);
        ASSERT_TRUE(IsLive(handle));
        delete object;
        EXPECT_FALSE(IsLive(handle));

        // Second round: Detach returns the same handle and empties the wrapper, so deleting the
        // wrapper leaves the handle live and the test deletes it with DeleteObject.
        handle = c.make(object);
        EXPECT_EQ(handle, object->Detach());
        delete object;
        EXPECT_TRUE(IsLive(handle));
        ::DeleteObject(handle);
    }

    // A second creation must not replace a handle that may still be in use.
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&description));
    HGDIOBJ first = font.m_hObject;
    EXPECT_FALSE(font.CreateFontIndirect(&description));
    EXPECT_EQ(first, font.m_hObject);

    HDC memory = nullptr;
    {
        // The CDC exists only inside this block, so its destructor has run before the saved raw
        // HDC is checked.
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
        memory = dc.m_hDC;
    }
    EXPECT_FALSE(IsLive(memory));
}

TEST(GraphicsObjects, StandInsAreLastingAndNeverReleaseWhatTheyWrap) {
    Surface owner(2, 2, kBlue);
    CDC* standIn = CDC::FromHandle(owner.dc.m_hDC);
    EXPECT_EQ(standIn, CDC::FromHandle(owner.dc.m_hDC));
    EXPECT_EQ(owner.dc.m_hDC, standIn->m_hDC);

    // Enough short-lived DCs to make the map drop the stand-ins of dead ones.
    for (int i = 0; i < 600; ++i) {
        CDC temporary;
        temporary.CreateCompatibleDC(&owner.dc);
        ASSERT_NE(nullptr, CDC::FromHandle(temporary.m_hDC));
    }
    EXPECT_EQ(standIn, CDC::FromHandle(owner.dc.m_hDC));
    EXPECT_EQ(kBlue, standIn->GetPixel(1, 1));

    // The object a selection replaced comes back as a stand-in of that handle.
    CBitmap other;
    other.CreateCompatibleBitmap(&owner.dc, 2, 2);
    CBitmap* replaced = standIn->SelectObject(&other);
    ASSERT_NE(nullptr, replaced);
    EXPECT_EQ(owner.bitmap.m_hObject, replaced->m_hObject);
    EXPECT_EQ(other.m_hObject, standIn->SelectObject(replaced)->m_hObject);
    EXPECT_TRUE(IsLive(other.m_hObject));

    // A window's font: the same stand-in each time, and the font survives it.
    TestHost host;
    CStatic label;
    ASSERT_TRUE(host.Add(label, L"STATIC", 0, CRect(0, 0, 50, 20), 10, L"text"));
    LOGFONTW description = {};
    description.lfHeight = -15;
    CFont font;
    font.CreateFontIndirect(&description);
    label.SetFont(&font);
    CFont* used = label.GetFont();
    ASSERT_NE(nullptr, used);
    EXPECT_EQ(font.m_hObject, used->m_hObject);
    EXPECT_EQ(used, label.GetFont());
    LOGFONTW read = {};
    ASSERT_NE(0, used->GetLogFont(&read));
    EXPECT_EQ(-15, read.lfHeight);
}

TEST(GraphicsDrawing, TransparentBltLeavesOutExactlyTheTransparentColour) {
    Surface source(4, 1, kMagenta);
    source.dc.SetPixel(1, 0, kRed);
    source.dc.SetPixel(3, 0, kGreen);
    Surface target(4, 1, kBlue);
    // The source row is magenta, red, magenta, green. With magenta transparent, only columns 1 and
    // 3 are copied, so the blue target becomes blue, red, blue, green.
    ASSERT_TRUE(target.dc.TransparentBlt(0, 0, 4, 1, &source.dc, 0, 0, 4, 1, kMagenta));
    EXPECT_EQ((std::vector<COLORREF>{kBlue, kRed, kBlue, kGreen}), Row(target.dc, 4));
}

TEST(GraphicsDrawing, FillSolidRectFillsAndLeavesTheFillAsBackgroundColour) {
    Surface target(3, 1, kBlue);
    // Fills only x = 1 of the three-pixel row. The test then expects the DC's background colour to
    // remain the fill colour.
    target.dc.FillSolidRect(1, 0, 1, 1, kGreen);
    EXPECT_EQ((std::vector<COLORREF>{kBlue, kGreen, kBlue}), Row(target.dc, 3));
    EXPECT_EQ(kGreen, ::GetBkColor(target.dc.m_hDC));
}

TEST(GraphicsDrawing, DrawTextNeverWritesIntoTheCallersText) {
    Surface target(40, 20, kBlue);
    const CString text(L"a long caption that cannot fit");
    CRect narrow(0, 0, 40, 20);
    // DT_MODIFYSTRING lets DrawText write the shortened, ellipsized text back into its buffer, but
    // the const caller's CString must come out unchanged.
    target.dc.DrawText(text, &narrow, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_EQ(CString(L"a long caption that cannot fit"), text);

    CRect measured(0, 0, 0, 0);
    // With DT_CALCRECT nothing is drawn: the empty rectangle grows to the text's size, and its
    // width must equal GetTextExtent for the same text in the same DC.
    target.dc.DrawText(L"Ab", -1, &measured, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_GT(measured.Width(), 0);
    EXPECT_EQ(measured.Width(), target.dc.GetTextExtent(CString(L"Ab")).cx);
}
