/*
 * Paints a picture control in two layers. The stored background bitmap is copied first, at its own
 * size. The control's bitmap is then drawn over it with its corner colour keyed out. Without a
 * bitmap, the default static painting runs.
 */
#include "app/MyStatic.h"

IMPLEMENT_DYNAMIC(CMyStatic, CStatic)

BEGIN_MESSAGE_MAP(CMyStatic, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// The picture's top-left pixel names the colour left out; everything of that
// colour shows the background copied under it first.
void CMyStatic::OnPaint() {
    HBITMAP pictureHandle = GetBitmap();
    if (!pictureHandle) {
        Default();
        return;
    }
    CPaintDC dc(this);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    BITMAP size = {};
    if (m_bmpBackground.GetSafeHandle() && m_bmpBackground.GetBitmap(&size)) {
        CBitmap* previous = memory.SelectObject(&m_bmpBackground);
        dc.BitBlt(0, 0, size.bmWidth, size.bmHeight, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(previous);
    }
    CBitmap* picture = CBitmap::FromHandle(pictureHandle);
    // A bitmap that cannot be described ends the paint after the background is drawn.
    if (!picture->GetBitmap(&size)) return;
    CBitmap* previous = memory.SelectObject(picture);
    const COLORREF transparent = memory.GetPixel(0, 0);
    dc.TransparentBlt(0, 0, size.bmWidth, size.bmHeight, &memory, 0, 0, size.bmWidth, size.bmHeight, transparent);
    memory.SelectObject(previous);
}
