// The least dialog program the toolchain builds: one dialog from a template in
// memory with the guide line's control id, its text set when the dialog starts.
// The start-up benchmark measures it beside the program.
#include <windows.h>

namespace {

constexpr int kGuideTextId = 1016;

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemTextW(dialog, kGuideTextId, L"Press NEXT to proceed.");
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

// A dialog template with one static control, built word by word.
struct Template {
    DLGTEMPLATE dialog;
    WORD menu, windowClass, title;
    alignas(DWORD) DLGITEMTEMPLATE item;
    WORD itemClass[2], itemText, extra;
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    Template t = {};
    t.dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    t.dialog.cdit = 1;
    t.dialog.cx = 300;
    t.dialog.cy = 120;
    t.item.style = WS_CHILD | WS_VISIBLE | SS_LEFT;
    t.item.x = 10;
    t.item.y = 10;
    t.item.cx = 200;
    t.item.cy = 12;
    t.item.id = kGuideTextId;
    t.itemClass[0] = 0xFFFF;
    t.itemClass[1] = 0x0082;  // static
    return static_cast<int>(DialogBoxIndirectW(instance, &t.dialog, nullptr, DialogProc));
}
