#pragma once
// A file's bytes read whole, as a test checks what the program or a device
// left on disk.
#include <string>

// The whole file; empty when it cannot be opened. The file may be open for
// writing elsewhere (the program writing it on another thread).
std::string ReadWholeFile(const std::wstring& path);
