// Stand-in for the program's installer: records that it was started, and with
// what command line, in "<its own path>.started".
#include <windows.h>
#include <cstdio>

int wmain() {
    wchar_t path[MAX_PATH + 16];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    lstrcpyW(path + length, L".started");
    FILE* record = _wfopen(path, L"w, ccs=UTF-8");
    if (!record) return 1;
    fwprintf(record, L"%ls\n", GetCommandLineW());
    fclose(record);
    return 0;
}
