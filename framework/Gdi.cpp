#include "framework/Gdi.h"
#include "framework/StandIns.h"
#include "framework/Window.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)

template <class T>
T* CGdiObject::StandInOf(HGDIOBJ handle) {
    return StandInMap<HGDIOBJ, T>::Instance().Get(
        handle,
        [](HGDIOBJ wrapped) -> T* {
            T* object = new T;
            object->m_hObject = wrapped;
            object->m_standIn = true;
            return object;
        },
        [](HGDIOBJ wrapped) { return ::GetObjectType(wrapped) != 0; });
}

// The template is defined only in this file, while the inline FromHandle members in the header
// call it, so these five instantiations give the linker every type they need.
template CGdiObject* CGdiObject::StandInOf<CGdiObject>(HGDIOBJ);
template CPen* CGdiObject::StandInOf<CPen>(HGDIOBJ);
template CBrush* CGdiObject::StandInOf<CBrush>(HGDIOBJ);
template CFont* CGdiObject::StandInOf<CFont>(HGDIOBJ);
template CBitmap* CGdiObject::StandInOf<CBitmap>(HGDIOBJ);

CGdiObject::~CGdiObject() {
    if (!m_standIn) DeleteObject();
}

// An occupied object refuses the new handle instead of losing the one it holds.
BOOL CGdiObject::Attach(HGDIOBJ handle) {
    if (!handle || m_hObject) return FALSE;
    m_hObject = handle;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ handle = m_hObject;
    m_hObject = nullptr;
    return handle;
}

// Each Create and Load method passes the API result straight here, so a failed creation (a null
// handle) gives FALSE with nothing to release.
BOOL CGdiObject::Adopt(HGDIOBJ created) {
    if (Attach(created)) return TRUE;
    if (created) ::DeleteObject(created);
    return FALSE;
}

// Detach empties the object before the handle is deleted, so a second call answers FALSE instead
// of deleting the same handle twice.
BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    return ::DeleteObject(Detach());
}

// An empty object answers 0 without calling the API.
int CGdiObject::GetObject(int size, void* buffer) const {
    return m_hObject ? ::GetObjectW(m_hObject, size, buffer) : 0;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
    return Adopt(::CreatePen(style, width, color));
}

BOOL CBrush::CreateSolidBrush(COLORREF color) { return Adopt(::CreateSolidBrush(color)); }

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
    return bitmap ? Adopt(::CreatePatternBrush(static_cast<HBITMAP>(bitmap->m_hObject))) : FALSE;
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* description) {
    return description ? Adopt(::CreateFontIndirectW(description)) : FALSE;
}

int CFont::GetLogFont(LOGFONTW* description) const { return GetObject(sizeof(LOGFONTW), description); }

// Kept in the resource's own format: a bitmap made compatible with the
// display is converted through the display device, which under Wine asks its
// server about the display for every bitmap.
BOOL CBitmap::LoadBitmap(UINT resourceId) {
    // Zero width and height load the bitmap at its resource size.
    return Adopt(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(resourceId), IMAGE_BITMAP, 0, 0,
                              LR_CREATEDIBSECTION));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
    return dc ? Adopt(::CreateCompatibleBitmap(dc->m_hDC, width, height)) : FALSE;
}

int CBitmap::GetBitmap(BITMAP* info) const { return GetObject(sizeof(BITMAP), info); }

CDC::~CDC() {
    if (!m_standIn) DeleteDC();
}

CDC* CDC::FromHandle(HDC hdc) {
    return StandInMap<HDC, CDC>::Instance().Get(
        hdc,
        [](HDC wrapped) {
            CDC* dc = new CDC;
            dc->m_hDC = wrapped;
            dc->m_standIn = true;
            return dc;
        },
        [](HDC wrapped) { return ::GetObjectType(wrapped) != 0; });
}

BOOL CDC::Attach(HDC hdc) {
    if (!hdc || m_hDC) return FALSE;
    m_hDC = hdc;
    return TRUE;
}

HDC CDC::Detach() {
    HDC hdc = m_hDC;
    m_hDC = nullptr;
    return hdc;
}

// The check comes before creation: if it were left to Attach, a DC would be created, refused and
// leaked.
BOOL CDC::CreateCompatibleDC(CDC* reference) {
    if (m_hDC) return FALSE;
    return Attach(::CreateCompatibleDC(HandleOf(reference)));
}

// Empties the object before deleting the DC, as DeleteObject does.
BOOL CDC::DeleteDC() {
    if (!m_hDC) return FALSE;
    return ::DeleteDC(Detach());
}

int CDC::SaveDC() { return ::SaveDC(m_hDC); }
BOOL CDC::RestoreDC(int savedState) { return ::RestoreDC(m_hDC, savedState); }

// A failed selection answers nullptr rather than a stand-in of an error value.
static HGDIOBJ SelectHandle(HDC hdc, HGDIOBJ handle) {
    // A null handle skips the API call altogether.
    if (!handle) return nullptr;
    HGDIOBJ previous = ::SelectObject(hdc, handle);
    return previous == HGDI_ERROR ? nullptr : previous;
}

// A null object or an empty one becomes a null handle, so selecting it changes nothing and answers
// nullptr.
static HGDIOBJ Select(HDC hdc, CGdiObject* object) { return SelectHandle(hdc, object ? object->m_hObject : nullptr); }

CPen* CDC::SelectObject(CPen* pen) { return CGdiObject::StandInOf<CPen>(Select(m_hDC, pen)); }
CBrush* CDC::SelectObject(CBrush* brush) { return CGdiObject::StandInOf<CBrush>(Select(m_hDC, brush)); }
CFont* CDC::SelectObject(CFont* font) { return CGdiObject::StandInOf<CFont>(Select(m_hDC, font)); }
CBitmap* CDC::SelectObject(CBitmap* bitmap) { return CGdiObject::StandInOf<CBitmap>(Select(m_hDC, bitmap)); }
CGdiObject* CDC::SelectObject(CGdiObject* object) { return CGdiObject::StandInOf<CGdiObject>(Select(m_hDC, object)); }

// The stock object's type is not known here, so the replaced object comes back as a plain
// CGdiObject.
CGdiObject* CDC::SelectStockObject(int index) {
    return CGdiObject::StandInOf<CGdiObject>(SelectHandle(m_hDC, ::GetStockObject(index)));
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
    return DrawText(text.GetString(), text.GetLength(), rect, format);
}

int CDC::DrawText(const wchar_t* text, int count, LPRECT rect, UINT format) {
    // DT_MODIFYSTRING may write into the text, so it always gets a copy of its own.
    CString copy = count < 0 ? CString(text) : CString(text, count);
    // A negative count takes the text up to its terminator. For example, "abcdef" with count 3 is
    // copied as "abc", length 3, into a buffer of 8 characters: room for the four extra characters
    // DT_MODIFYSTRING may add, plus the terminator.
    const int length = copy.GetLength();
    wchar_t* buffer = copy.GetBuffer(length + 5);
    int height = ::DrawTextW(m_hDC, buffer, length, rect, format);
    // Recomputes the copy's length after DrawTextW may have rewritten it.
    copy.ReleaseBuffer();
    return height;
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString(), text.GetLength()); }
BOOL CDC::TextOut(int x, int y, const wchar_t* text, int count) { return ::TextOutW(m_hDC, x, y, text, count); }

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }

CSize CDC::GetTextExtent(const wchar_t* text, int count) const {
    // A failed measurement answers 0 by 0.
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(m_hDC, text, count, &size);
    return CSize(size);
}

// ExtTextOutW with ETO_OPAQUE and no characters paints the rectangle in the background colour, so
// no brush is created.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    ::SetBkColor(m_hDC, color);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
    // The width and height become the far edges: (10, 20, 30, 5) gives the rectangle (10, 20, 40,
    // 25).
    CRect rect(x, y, x + width, y + height);
    FillSolidRect(&rect, color);
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    return ::RoundRect(m_hDC, left, top, right, bottom, ellipseWidth, ellipseHeight);
}

BOOL CDC::RoundRect(LPCRECT rect, POINT ellipse) {
    // The point supplies the width and height of the ellipse that rounds the corners.
    return RoundRect(rect->left, rect->top, rect->right, rect->bottom, ellipse.x, ellipse.y);
}

CPoint CDC::MoveTo(int x, int y) {
    // Zeroed so that a failed call answers (0, 0) as the previous position.
    POINT previous = {0, 0};
    ::MoveToEx(m_hDC, x, y, &previous);
    return CPoint(previous);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, width, height, HandleOf(source), sourceX, sourceY, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                     int sourceWidth, int sourceHeight, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, width, height, HandleOf(source), sourceX, sourceY, sourceWidth,
                        sourceHeight, rop);
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                         int sourceWidth, int sourceHeight, UINT transparentColor) {
    return ::TransparentBlt(m_hDC, x, y, width, height, HandleOf(source), sourceX, sourceY, sourceWidth,
                            sourceHeight, transparentColor);
}

CPaintDC::CPaintDC(CWnd* wnd) : m_hWnd(AfxGetSafeHwnd(wnd)) { Attach(::BeginPaint(m_hWnd, &m_ps)); }

CPaintDC::~CPaintDC() {
    // Detach must come before EndPaint: the base destructor runs afterwards, and it would
    // otherwise call DeleteDC on the DC that EndPaint gives back.
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(AfxGetSafeHwnd(wnd)) { Attach(::GetDC(m_hWnd)); }

CClientDC::~CClientDC() {
    // Detached for the same reason as in CPaintDC; ReleaseDC runs only when GetDC actually
    // produced a DC.
    HDC hdc = Detach();
    if (hdc) ::ReleaseDC(m_hWnd, hdc);
}

// The window members that hand out graphics objects.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }

// A null dc answers 0 without calling the API.
int CWnd::ReleaseDC(CDC* dc) { return dc ? ::ReleaseDC(m_hWnd, dc->m_hDC) : 0; }

// A hidden window is drawn whole when it is shown: asking it to redraw now
// only costs a round of invalidation.
void CWnd::SetFont(CFont* font, BOOL redraw) {
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr),
                   redraw && ::IsWindowVisible(m_hWnd));
}

CFont* CWnd::GetFont() const {
    // A window that uses the system font answers a null handle to WM_GETFONT.
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}
