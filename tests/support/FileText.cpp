/*
 * Reads a file in 4 KiB chunks until ReadFile fails or returns no bytes, letting others write or
 * delete it meanwhile; a file that cannot be opened yields an empty string.
 */
#include "tests/support/FileText.h"
#include <windows.h>

std::string ReadWholeFile(const std::wstring& path) {
    std::string text;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return text;
    char chunk[4096];
    DWORD read = 0;
    while (::ReadFile(file, chunk, sizeof chunk, &read, nullptr) && read > 0) text.append(chunk, read);
    ::CloseHandle(file);
    return text;
}
