// The program's start-up steps done with Win32 alone, no class library: the
// common controls initialised, the main window from the program's own
// template, the seven page templates created hidden inside its page frame,
// a 100 ms timer, and on it page 1 shown with its guide text and the
// recognition page button disabled. The start-up benchmark measures it beside
// the program as the floor the platform gives for the same work.
#include <windows.h>
#include <commctrl.h>
#include "res/resource.h"

namespace {

// The pages in the order the program creates them; the first is page 1.
const UINT kPageTemplates[] = {IDD_DEVICE_SELECTION, IDD_DEVICE_RECOGNITION, IDD_FIRMWARE_UPDATE,
                               IDD_FIRMWARE_RESTORE, IDD_DEVICE_SETTING,     IDD_DEVICE_SETTING_SECOND,
                               IDD_SPEED_DIAL};

HWND g_firstPage = nullptr;

INT_PTR CALLBACK PageProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

void CreatePages(HWND dialog) {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    const HWND frame = ::GetDlgItem(dialog, IDC_STATIC_PAGE_FRAME);
    for (UINT page : kPageTemplates) {
        const HWND created = ::CreateDialogParamW(instance, MAKEINTRESOURCEW(page), frame, PageProc, 0);
        if (!g_firstPage) g_firstPage = created;
    }
}

void ShowFirstPage(HWND dialog) {
    ::ShowWindow(g_firstPage, SW_SHOW);
    ::SetDlgItemTextW(dialog, IDC_STATIC_GUIDE_TEXT, L"Press NEXT to proceed.");
    ::EnableWindow(::GetDlgItem(dialog, IDC_BTN_DEVICE_RECOGNITION), FALSE);
}

INT_PTR CALLBACK MainProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CreatePages(dialog);
        ::SetTimer(dialog, TIMER_FIRST_PAGE, 100, nullptr);
        return TRUE;
    case WM_TIMER:
        if (wParam != TIMER_FIRST_PAGE) return FALSE;
        ::KillTimer(dialog, TIMER_FIRST_PAGE);
        ShowFirstPage(dialog);
        return TRUE;
    case WM_CLOSE:
        ::EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX controls = {sizeof controls, 0xFF};
    ::InitCommonControlsEx(&controls);
    return static_cast<int>(
        ::DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_UPDATER_DIALOG), nullptr, MainProc, 0));
}
