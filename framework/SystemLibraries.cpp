#include "framework/SystemLibraries.h"
#include <delayimp.h>
#include <cstring>
#include <string>

namespace {

// The file's full path in the system folder; empty when the system does not say.
std::wstring SystemFolderPath(const std::wstring& fileName) {
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return L"";
    std::wstring path(folder, length);
    if (path.back() != L'\\') path += L'\\';
    return path + fileName;
}

// Names in the delay-load tables are 8-bit ASCII.
std::wstring Widened(const char* text) { return std::wstring(text, text + strlen(text)); }

std::wstring SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length ? std::wstring(text, length) : L"Error " + std::to_wstring(error);
    ::LocalFree(text);
    return message;
}

// The library, the function when it was the function that failed, and the
// system's own words for the error.
std::wstring DescribeFailure(const DelayLoadInfo& info, bool functionFailed) {
    std::wstring text = SystemFolderPath(Widened(info.szDll));
    if (functionFailed)
        text += L"\n" + (info.dlp.fImportByName ? Widened(info.dlp.szProcName)
                                                : L"#" + std::to_wstring(info.dlp.dwOrdinal));
    return text + L"\n\n" + SystemMessage(info.dwLastError);
}

// Without the library the program cannot go on; ending here with a message
// is better than the unhandled exception the loader would raise.
[[noreturn]] void EndWithMessage(const DelayLoadInfo& info, bool functionFailed) {
    ::MessageBoxW(nullptr, DescribeFailure(info, functionFailed).c_str(), nullptr, MB_OK | MB_ICONERROR | MB_TASKMODAL);
    ::ExitProcess(info.dwLastError ? info.dwLastError : ERROR_MOD_NOT_FOUND);
}

// Before a delayed library is loaded: it comes from the system folder, and
// when it cannot, the loader must not go on to search for it by name.
FARPROC WINAPI BeforeDelayedLoad(unsigned notification, PDelayLoadInfo info) {
    if (notification != dliNotePreLoadLibrary) return nullptr;
    const HMODULE library = LoadSystemLibrary(Widened(info->szDll).c_str());
    if (!library) {
        info->dwLastError = ::GetLastError();
        EndWithMessage(*info, false);
    }
    return reinterpret_cast<FARPROC>(library);
}

FARPROC WINAPI DelayedLoadFailed(unsigned notification, PDelayLoadInfo info) {
    EndWithMessage(*info, notification == dliFailGetProc);
}

}  // namespace

// The delay-load helper calls these; defined here, they replace the
// toolchain's empty defaults.
extern "C" {
PfnDliHook __pfnDliNotifyHook2 = BeforeDelayedLoad;
PfnDliHook __pfnDliFailureHook2 = DelayedLoadFailed;
}

void SearchSystemFolderForLibraries() {
    using SetDefaultDllDirectoriesCall = BOOL(WINAPI*)(DWORD);
    const auto setDefault = reinterpret_cast<SetDefaultDllDirectoriesCall>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    if (setDefault) setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

HMODULE LoadSystemLibrary(const wchar_t* fileName) {
    const std::wstring path = SystemFolderPath(fileName);
    if (path.empty()) {
        ::SetLastError(ERROR_PATH_NOT_FOUND);
        return nullptr;
    }
    // The altered order looks for the library's own imports beside it, in
    // the system folder, and not in the program's folder.
    return ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
