// Prints how long the program takes from its process start to page 1's guide
// text, beside the same measure for the least dialog program built with the
// same toolchain (the reference, measured in the same run), and their ratio.
// Both run under the Wine this benchmark runs under: the reference from this
// benchmark's folder, the program from its own build folder beside it.
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "res/resource.h"

namespace {

constexpr int kRuns = 5;
// A loaded machine may take many seconds to start a Wine process.
constexpr DWORD kGiveUpMs = 120000;

std::wstring Folder() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.rfind(L'\\') + 1);
}

struct Search {
    DWORD processId;
    bool shown;
};

// A visible top-level window of the process with the page-1 guide text and,
// where it has one, the recognition page button disabled.
BOOL CALLBACK FindPageOne(HWND window, LPARAM lParam) {
    Search& search = *reinterpret_cast<Search*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId || !IsWindowVisible(window)) return TRUE;
    HWND guide = GetDlgItem(window, IDC_STATIC_GUIDE_TEXT);
    wchar_t text[64] = {};
    if (!guide || !GetWindowTextW(guide, text, 64) || wcscmp(text, L"Press NEXT to proceed.") != 0) return TRUE;
    HWND recognition = GetDlgItem(window, IDC_BTN_DEVICE_RECOGNITION);
    search.shown = !recognition || !IsWindowEnabled(recognition);
    return !search.shown;
}

// Milliseconds from CreateProcess to page 1; negative when it never came.
double TimeToPageOne(const std::wstring& program) {
    std::wstring commandLine = L"\"" + Folder() + program + L"\"";
    STARTUPINFOW startup = {sizeof startup};
    PROCESS_INFORMATION process = {};
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, Folder().c_str(), &startup,
                        &process))
        return -1;
    Search search = {process.dwProcessId, false};
    double elapsed = 0;
    while (!search.shown && elapsed < kGiveUpMs) {
        Sleep(1);
        EnumWindows(FindPageOne, reinterpret_cast<LPARAM>(&search));
        QueryPerformanceCounter(&now);
        elapsed = 1000.0 * (now.QuadPart - start.QuadPart) / frequency.QuadPart;
    }
    // Ended without its close handling, so the program writes no settings file.
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return search.shown ? elapsed : -1;
}

// The median of the runs that reached page 1; negative when fewer than half
// did. A run that missed it is started once more.
double Median(const std::wstring& program, int* missed) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        double elapsed = TimeToPageOne(program);
        if (elapsed < 0) {
            ++*missed;
            elapsed = TimeToPageOne(program);
        }
        if (elapsed >= 0) times.push_back(elapsed);
    }
    if (times.size() * 2 <= kRuns) return -1;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main() {
    // The program's own update check goes to a closed local port, not the maker's server.
    SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", L"http://127.0.0.1:9/");
    int missed = 0;
    Median(L"MinimalDialog.exe", &missed);  // a first start warms Wine's own libraries for both
    missed = 0;
    const double reference = Median(L"MinimalDialog.exe", &missed);
    const double program = Median(L"..\\bin\\OxuBluetoothDeviceManager.exe", &missed);
    if (reference <= 0 || program <= 0) {
        printf("Start-up: page 1 never appeared (program %.0f ms, minimal dialog %.0f ms)\n", program, reference);
        return 1;
    }
    printf("Start-up to page 1 (median of %d): program %.0f ms, minimal dialog %.0f ms, ratio %.2f, "
           "difference %.0f ms (%d runs started again)\n",
           kRuns, program, reference, program / reference, program - reference, missed);
    return 0;
}
