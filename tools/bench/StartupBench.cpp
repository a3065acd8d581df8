// Prints how long the program takes from its process start to page 1's guide
// text, beside the same measure for two reference programs built with the
// same toolchain and measured in the same run: the least dialog program, and
// the program's own start-up steps done with Win32 alone (its main window and
// seven page templates, the 100 ms timer, page 1), the floor for that work.
// The ratio is to the second. Each round starts all three once, and a ratio
// is the median of the rounds' own ratios, so a change in the machine's load
// reaches both sides of it alike. All run under the Wine this
// benchmark runs under: the references from this benchmark's folder, the
// program from its own build folder beside it.
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "res/resource.h"

namespace {

constexpr int kRounds = 15;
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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each contender's time in every round, negative where page 1 never came.
struct Contender {
    const wchar_t* path;
    std::vector<double> times;
};

// A run that missed page 1 is started once more.
void Run(Contender& contender, int* missed) {
    double elapsed = TimeToPageOne(contender.path);
    if (elapsed < 0) {
        ++*missed;
        elapsed = TimeToPageOne(contender.path);
    }
    contender.times.push_back(elapsed);
}

// The median over the rounds both reached of one's time over the other's:
// the two runs of a round met the same load.
double RatioOfRounds(const Contender& one, const Contender& other) {
    std::vector<double> ratios;
    for (size_t round = 0; round < one.times.size(); ++round)
        if (one.times[round] > 0 && other.times[round] > 0) ratios.push_back(one.times[round] / other.times[round]);
    return ratios.empty() ? -1 : Median(ratios);
}

double MedianReached(const Contender& contender) {
    std::vector<double> reached;
    for (double time : contender.times)
        if (time > 0) reached.push_back(time);
    return static_cast<int>(reached.size()) * 2 <= kRounds ? -1 : Median(reached);
}

}  // namespace

int main() {
    // The program's own update check goes to a closed local port, not the maker's server.
    SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", L"http://127.0.0.1:9/");
    Contender minimal = {L"MinimalDialog.exe"}, bare = {L"BareTemplates.exe"},
              program = {L"..\\bin\\OxuBluetoothDeviceManager.exe"};
    int missed = 0;
    TimeToPageOne(minimal.path);  // a first start warms Wine's own libraries for all
    for (int round = 0; round < kRounds; ++round)
        for (Contender* contender : {&minimal, &bare, &program}) Run(*contender, &missed);
    for (const Contender* contender : {&minimal, &bare, &program}) {
        if (MedianReached(*contender) < 0) {
            printf("Start-up: page 1 never appeared in most runs of %ls\n", contender->path);
            return 1;
        }
    }
    const double programMs = MedianReached(program), bareMs = MedianReached(bare);
    printf("Start-up to page 1 (median of %d rounds): program %.0f ms, minimal dialog %.0f ms, "
           "bare templates %.0f ms, difference %.0f ms; ratio to the bare templates %.2f (to the minimal dialog "
           "%.2f), the median of each round's ratio (%d runs started again)\n",
           kRounds, programMs, MedianReached(minimal), bareMs, programMs - bareMs, RatioOfRounds(program, bare),
           RatioOfRounds(program, minimal), missed);
    return 0;
}
