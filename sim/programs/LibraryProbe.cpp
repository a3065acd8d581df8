// Loads libraries the way the program does, from whatever folder it was
// copied to, for the tests of where they come from:
//   LibraryProbe trust            checks its own file as the program checks a
//                                 downloaded installer (the trust library)
//   LibraryProbe absent-library   calls a delayed function of a library the
//                                 system does not have
//   LibraryProbe absent-function  calls a delayed function the system's
//                                 kernel library does not have
//   LibraryProbe by-name <file>   loads a library by its bare name, as the
//                                 program never does: the test's proof that
//                                 the folder would catch such a load
//   LibraryProbe started-then-by-name <file>
//                                 starts as the program starts, through its
//                                 own entry; once the main window is up, loads
//                                 the library by its bare name and closes the
//                                 window
// The two absent ones end in the program's message for a missing library; the
// loads by name end in 0 when the library was found, 1 when it was not.
#include <windows.h>
#include <string>
#include <thread>
#include "app/ProgramUpdate.h"

// The program's own entry, under another name.
#define wWinMain ProgramMain
#include "app/main.cpp"
#undef wWinMain

extern "C" int FunctionOfAbsentLibrary();
extern "C" int AbsentFunction();

namespace {

int LoadByName(const wchar_t* file) { return LoadLibraryW(file) ? 0 : 1; }

BOOL CALLBACK FindMainWindow(HWND window, LPARAM found) {
    wchar_t title[64] = L"";
    GetWindowTextW(window, title, ARRAYSIZE(title));
    if (!IsWindowVisible(window) || lstrcmpW(title, L"Oxu Bluetooth Device Manager") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The visible main window of the thread; nullptr when none came within a minute.
HWND WaitForMainWindow(DWORD thread) {
    for (int attempt = 0; attempt < 1200; ++attempt) {
        HWND found = nullptr;
        EnumThreadWindows(thread, FindMainWindow, reinterpret_cast<LPARAM>(&found));
        if (found) return found;
        Sleep(50);
    }
    return nullptr;
}

int LoadByNameOnceStarted(const wchar_t* file) {
    int result = 3;  // the main window never came
    std::thread loader([file, &result, thread = GetCurrentThreadId()] {
        const HWND main = WaitForMainWindow(thread);
        if (!main) return;
        result = LoadByName(file);
        PostMessageW(main, WM_CLOSE, 0, 0);
    });
    ProgramMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOW);
    loader.join();
    return result;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"trust") {
        IsInstallerTrusted(argv[0]);
        return 0;
    }
    if (mode == L"absent-library") return FunctionOfAbsentLibrary();
    if (mode == L"absent-function") return AbsentFunction();
    if (mode == L"by-name" && argc > 2) return LoadByName(argv[2]);
    if (mode == L"started-then-by-name" && argc > 2) return LoadByNameOnceStarted(argv[2]);
    return 2;
}
