// Stand-in for the serial flash loader: checks the command line the update
// passes, records it beside itself, and prints what a successful flash prints.
// DEVMGR_FLASH_LOADER_MODE=fail makes it fail, =hang makes it never finish,
// =noisy makes it interleave many progress lines on standard output and error,
// =flood makes it write without pause and never finish. It refuses to run
// unless the simulator marks the run as simulated (DEVMGR_SIMULATED), so a
// copy beside the real program cannot report a flash that never happened.
#include <windows.h>
#include <shellapi.h>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::wstring OwnPath() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::wstring(path, length);
}

void Record(const wchar_t* commandLine) {
    std::wstring logPath = OwnPath();
    logPath = logPath.substr(0, logPath.rfind(L'.')) + L".log";
    FILE* log = _wfopen(logPath.c_str(), L"a, ccs=UTF-8");
    if (!log) return;
    fwprintf(log, L"%ls\n", commandLine);
    fclose(log);
}

std::wstring Mode() {
    wchar_t mode[32] = {};
    GetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", mode, 32);
    return mode;
}

bool IsNumber(const std::wstring& text) {
    if (text.empty()) return false;
    for (size_t i = text[0] == L'-' ? 1 : 0; i < text.size(); ++i)
        if (!iswdigit(text[i])) return false;
    return text != L"-";
}

// The arguments after the program name, with the port and file left open.
const std::vector<std::wstring> kExpected = {
    L"-c", L"--pn", L"<port>", L"--br", L"115200", L"-i", L"STM32F1_Med-density_128K",
    L"-e", L"--all", L"-d", L"--a", L"8000000", L"--fn", L"<file>"};

// Several writers at once keep the pipe from ever running dry.
[[noreturn]] void Flood() {
    auto writer = [](void*) -> DWORD {
        static const std::string block(65536, '#');
        DWORD written = 0;
        for (;;) WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), block.data(), static_cast<DWORD>(block.size()), &written, nullptr);
    };
    for (int i = 0; i < 3; ++i) CreateThread(nullptr, 0, writer, nullptr, 0, nullptr);
    writer(nullptr);
    ExitProcess(0);   // not reached: the writers never stop
}

}  // namespace

int main() {
    if (!GetEnvironmentVariableW(L"DEVMGR_SIMULATED", nullptr, 0)) {
        printf("Error: this stand-in flash loader runs only under the simulator\n");
        return 6;
    }
    const wchar_t* commandLine = GetCommandLineW();
    Record(commandLine);
    int count = 0;
    wchar_t** args = CommandLineToArgvW(commandLine, &count);
    std::vector<std::wstring> given(args + 1, args + count);
    LocalFree(args);

    bool shapeOk = given.size() == kExpected.size();
    for (size_t i = 0; shapeOk && i < given.size(); ++i)
        if (kExpected[i][0] != L'<' && given[i] != kExpected[i]) shapeOk = false;
    if (!shapeOk || !IsNumber(given[2])) {
        printf("Error: unexpected command line\n");
        return 2;
    }
    int port = _wtoi(given[2].c_str());
    if (port < 1) {
        printf("Error: cannot open port COM%d\n", port);
        return 3;
    }
    printf("Opening port COM%d at 115200 baud\n", port);
    fflush(stdout);
    std::wstring mode = Mode();
    if (mode == L"hang") Sleep(INFINITE);
    if (mode == L"flood") Flood();
    if (mode == L"noisy") {
        for (int line = 0; line < 4000; ++line) {
            FILE* stream = line % 2 ? stderr : stdout;
            fprintf(stream, "%s progress line %04d\n", line % 2 ? "err" : "out", line);
            fflush(stream);
        }
    }
    if (mode == L"fail") {
        printf("Error: no response from target\n");
        return 4;
    }
    if (GetFileAttributesW(given[13].c_str()) == INVALID_FILE_ATTRIBUTES) {
        printf("Error: cannot open file\n");
        return 5;
    }
    printf("Erasing all pages\nDOWNLOADING %ls at 0x08000000\nDownload complete\n", given[13].c_str());
    return 0;
}
