#pragma once
// A top-level window to put controls on (never shown: mapping and unmapping
// a window costs seconds under a display without a window manager), and the small drawing
// surfaces the GDI tests read pixels from.
#include "framework/Framework.h"
#include <gtest/gtest.h>

class TestHost {
public:
    TestHost() {
        INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&controls);
        window.CreateEx(0, AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1)), L"host",
                        WS_POPUP | WS_SYSMENU, 0, 0, 500, 400, nullptr, nullptr);
    }

    // Creates a child control of a system class, owned by `control`'s object.
    bool Add(CWnd& control, const wchar_t* className, DWORD style, const RECT& rect, UINT id,
             const wchar_t* text = L"") {
        return control.CreateEx(0, className, text, WS_CHILD | WS_VISIBLE | style, rect, &window, id) != FALSE;
    }

    // Paints a control into `dc` as WM_PAINT would, owner drawing included.
    static void PrintClient(CWnd& control, CDC& dc) {
        control.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.m_hDC), PRF_CLIENT | PRF_ERASEBKGND);
    }

    CWnd window;
};

// A memory DC holding a bitmap of the screen's colour format.
class Surface {
public:
    Surface(int width, int height, COLORREF fill) {
        CClientDC screen(nullptr);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, width, height);
        previous = dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, fill);
    }
    ~Surface() { dc.SelectObject(previous); }

    // Hands the drawn bitmap over to `owner`.
    void MoveBitmapTo(CBitmap& owner) {
        dc.SelectObject(previous);
        owner.Attach(bitmap.Detach());
    }

    CDC dc;
    CBitmap bitmap;

private:
    CBitmap* previous;
};
