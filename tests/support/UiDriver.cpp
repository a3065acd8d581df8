/*
 * Lets tests work the program's windows on their own thread with Win32 calls. Every action ends by
 * pumping: PumpOnce drains the queue once, with the same pre-translation walk the program uses,
 * and PumpUntil repeats it until a condition holds or time runs out. Controls are found through
 * GetDlgItem, so a missing id yields null and the readers give empty or false results. The
 * SendInput helpers pass real input through the system queue and return once this thread's queue
 * holds no input.
 */
#include "tests/support/UiDriver.h"
#include "framework/Dialog.h"
#include <commctrl.h>
#include <algorithm>
#include <cstdio>

namespace ui {

namespace {

// Returns whether any message was removed. A WM_QUIT is taken off and dropped, so a quit posted
// during a test does not stop the pumping; a message that pre-translation handles for its root
// window is neither translated nor dispatched.
bool PumpOnce() {
    MSG msg;
    bool any = false;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        any = true;
        if (msg.message == WM_QUIT) continue;
        if (WalkPreTranslateTree(::GetAncestor(msg.hwnd, GA_ROOT), &msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return any;
}

CString ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    ::GetClassNameW(hwnd, name, 64);
    return CString(name);
}

CString ListViewRow(HWND list, int row) {
    HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
    // A list view without header columns still reads column 0; each sub-item is cut to 511
    // characters, and a row of three columns reads as "a|b|c".
    int columns = std::max(1, static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)));
    CString joined;
    for (int column = 0; column < columns; ++column) {
        wchar_t text[512] = {};
        LVITEMW item = {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 512;
        ::SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
        if (column) joined += L'|';
        joined += text;
    }
    return joined;
}

}  // namespace

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    // The elapsed time is an unsigned difference, so it stays right across GetTickCount's wrap.
    // The condition is tested after each pump, so one already true costs a single pass; between
    // passes the thread waits until input arrives or 10 ms pass.
    const DWORD start = ::GetTickCount();
    for (;;) {
        PumpOnce();
        if (done()) return true;
        if (::GetTickCount() - start >= timeoutMs) return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void PumpFor(DWORD milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

HWND Control(HWND parent, int id) { return ::GetDlgItem(parent, id); }

CString Text(HWND parent, int id) {
    HWND control = Control(parent, id);
    int length = ::GetWindowTextLengthW(control);
    CString text;
    ::GetWindowTextW(control, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text;
}

bool IsVisible(HWND parent, int id) { return ::IsWindowVisible(Control(parent, id)); }
bool IsEnabled(HWND parent, int id) { return ::IsWindowEnabled(Control(parent, id)); }
bool IsChecked(HWND parent, int id) { return ::SendMessageW(Control(parent, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

RECT DialogUnits(HWND parent, int id) {
    RECT onScreen = {};
    ::GetWindowRect(Control(parent, id), &onScreen);
    POINT origin = {onScreen.left, onScreen.top};
    ::ScreenToClient(parent, &origin);
    // Dialog units from the template font: map a known rectangle and scale back.
    RECT unit = {0, 0, 4000, 8000};
    ::MapDialogRect(parent, &unit);
    // MapDialogRect rounds to whole pixels, so mapping 4000 units rather than 4 keeps the
    // fraction; vertically, half of the 8000 mapped gives pixels per 4000. If 4000 horizontal
    // units map to 6000 pixels, a control 150 pixels from the left reads (150 * 4000 + 3000) /
    // 6000 = 100 units, rounded to nearest.
    auto back = [](LONG pixels, LONG per4000) { return static_cast<LONG>((pixels * 4000 + per4000 / 2) / per4000); };
    RECT du;
    du.left = back(origin.x, unit.right);
    du.top = back(origin.y, unit.bottom / 2);
    du.right = back(onScreen.right - onScreen.left, unit.right);
    du.bottom = back(onScreen.bottom - onScreen.top, unit.bottom / 2);
    return du;   // left, top, width, height
}

bool Click(HWND parent, int id) {
    HWND control = Control(parent, id);
    if (!control || !::IsWindowVisible(control) || !::IsWindowEnabled(control)) return false;
    // Buttons click themselves through BM_CLICK; any other control, such as a picture with the
    // notify style, is reported to its parent as STN_CLICKED. The pump afterwards handles what the
    // click posted.
    if (ClassOf(control).CompareNoCase(L"Button") == 0) {
        ::SendMessageW(control, BM_CLICK, 0, 0);
    } else {
        ::SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, STN_CLICKED), reinterpret_cast<LPARAM>(control));
    }
    PumpOnce();
    return true;
}

bool Type(HWND parent, int id, const wchar_t* text) {
    HWND control = Control(parent, id);
    // Only the enabled state is checked, so unlike Click a hidden edit control can still be
    // filled.
    if (!control || !::IsWindowEnabled(control)) return false;
    ::SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    PumpOnce();
    return true;
}

std::vector<CString> Rows(HWND parent, int id) {
    HWND control = Control(parent, id);
    CString kind = ClassOf(control);
    std::vector<CString> rows;
    const bool listBox = kind.CompareNoCase(L"ListBox") == 0;
    const bool comboBox = kind.CompareNoCase(L"ComboBox") == 0;
    // List and combo boxes go through the same steps with their own messages; any other class, or
    // a missing control, gives no rows.
    if (listBox || comboBox) {
        const UINT countMsg = listBox ? LB_GETCOUNT : CB_GETCOUNT;
        const UINT lengthMsg = listBox ? LB_GETTEXTLEN : CB_GETLBTEXTLEN;
        const UINT textMsg = listBox ? LB_GETTEXT : CB_GETLBTEXT;
        int count = static_cast<int>(::SendMessageW(control, countMsg, 0, 0));
        for (int i = 0; i < count; ++i) {
            int length = static_cast<int>(::SendMessageW(control, lengthMsg, i, 0));
            CString row;
            ::SendMessageW(control, textMsg, i, reinterpret_cast<LPARAM>(row.GetBuffer(length + 1)));
            row.ReleaseBuffer();
            rows.push_back(row);
        }
    } else if (kind.CompareNoCase(WC_LISTVIEWW) == 0) {
        int count = static_cast<int>(::SendMessageW(control, LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) rows.push_back(ListViewRow(control, i));
    }
    return rows;
}

// Both messages are posted and then pumped, so they pass through pre-translation as typed keys do.
// The key-up lParam carries repeat count 1 with the previous-state and transition bits set, as a
// released key's does.
void PressKey(HWND window, UINT virtualKey) {
    ::PostMessageW(window, WM_KEYDOWN, virtualKey, 1);
    ::PostMessageW(window, WM_KEYUP, virtualKey, 0xC0000001);
    PumpOnce();
}

namespace {

// Pumps until the input sent has left the queue and been handled.
void HandleInput() {
    // GetQueueStatus's high word lists the kinds of message still waiting; once none is left, one
    // more pump handles what the handlers posted. It gives up after 2 s.
    PumpUntil([] { return HIWORD(::GetQueueStatus(QS_ALLINPUT)) == 0; }, 2000);
    PumpOnce();
}

void Send(INPUT input) {
    ::SendInput(1, &input, sizeof(INPUT));
    HandleInput();
}

INPUT MouseInput(DWORD flags, LONG dx = 0, LONG dy = 0, DWORD data = 0) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.mouseData = data;
    input.mi.dwFlags = flags;
    return input;
}

INPUT KeyInput(UINT virtualKey, DWORD flags) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(virtualKey);
    // The scan code is derived from the virtual key, for handlers that read it rather than the
    // virtual key.
    input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    return input;
}

// Absolute mouse positions are in 1/65536ths of the primary screen.
LONG Normalised(LONG pixel, int screenSize) {
    // Rounds up: pixel 1 on a screen 1920 wide gives (65536 + 1919) / 1920 = 35.
    return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + screenSize - 1) / screenSize);
}

}  // namespace

bool BringToFront(HWND window) {
    ::ShowWindow(window, SW_SHOW);
    ::SetForegroundWindow(window);
    ::SetActiveWindow(window);
    // SetForegroundWindow may be refused, so the result is whether the window is in front after up
    // to 2 s of pumping.
    PumpUntil([window] { return ::GetForegroundWindow() == window; }, 2000);
    return ::GetForegroundWindow() == window;
}

void MoveMouseTo(POINT screen) {
    Send(MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Normalised(screen.x, ::GetSystemMetrics(SM_CXSCREEN)),
                    Normalised(screen.y, ::GetSystemMetrics(SM_CYSCREEN))));
}

void PressMouse() { Send(MouseInput(MOUSEEVENTF_LEFTDOWN)); }
void ReleaseMouse() { Send(MouseInput(MOUSEEVENTF_LEFTUP)); }

void ClickAt(POINT screen) {
    MoveMouseTo(screen);
    PressMouse();
    ReleaseMouse();
}

void TurnWheelAt(POINT screen, int notches) {
    MoveMouseTo(screen);
    // A negative count becomes a DWORD with the same bits, which mouseData reads as signed: -2
    // notches gives -240, two notches towards the user.
    Send(MouseInput(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(notches * WHEEL_DELTA)));
}

void HoldKey(UINT virtualKey) { Send(KeyInput(virtualKey, 0)); }
void ReleaseKey(UINT virtualKey) { Send(KeyInput(virtualKey, KEYEVENTF_KEYUP)); }

void TypeKey(UINT virtualKey, bool withShift) {
    // Shift goes down before the key and up after it, so the key is seen with Shift held.
    if (withShift) HoldKey(VK_SHIFT);
    HoldKey(virtualKey);
    ReleaseKey(virtualKey);
    if (withShift) ReleaseKey(VK_SHIFT);
}

bool SaveScreenshot(HWND window, const wchar_t* path) {
    RECT rect;
    if (!::GetWindowRect(window, &rect)) return false;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    PumpFor(50);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    ::SelectObject(memory, previous);

    // A positive height asks GetDIBits for rows bottom-up, the order a BMP file stores them, at 24
    // bits per pixel.
    BITMAPINFOHEADER info = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB};
    // Each row is padded to a multiple of 4 bytes: 101 pixels wide takes 303 bytes, stored as 304.
    const int stride = ((width * 3 + 3) / 4) * 4;
    std::vector<char> pixels(static_cast<size_t>(stride) * height);
    ::GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);

    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    FILE* out = _wfopen(path, L"wb");
    if (!out) return false;
    bool written = fwrite(&file, sizeof(file), 1, out) == 1 && fwrite(&info, sizeof(info), 1, out) == 1 &&
                   fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
    // The file counts as saved only if every write and the close succeed.
    return fclose(out) == 0 && written;
}

}  // namespace ui
