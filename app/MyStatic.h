#pragma once
// A picture control that draws its bitmap with one colour left out, so a
// picture sits on the window's background without a rectangle around it.
#include "framework/Controls.h"
#include "framework/Gdi.h"

class CMyStatic : public CStatic {
    DECLARE_DYNAMIC(CMyStatic)
    DECLARE_MESSAGE_MAP()
public:
    // What lies under the control; the owner takes it at the first paint.
    CBitmap m_bmpBackground;

protected:
    void OnPaint();
};
