#pragma once
// System libraries come from the system folder only. The program's own folder
// is writable by its user (settings, downloads, part files), and Windows
// searches it before the system folder: a library of a system name placed
// there would run inside the program. The libraries linked for loading at
// their first call are loaded the same way; one that cannot be loaded, or
// that lacks the function called, ends the program with a message naming it.
#include <windows.h>

// Makes the system folder the only place searched for libraries loaded by
// name, also those that system libraries load in turn. Windows without that
// setting (Windows 7 not updated) keeps its own order; the program's own
// loads name the full path there all the same.
void SearchSystemFolderForLibraries();

// Loads a system library (a file name such as L"wintrust.dll") from the
// system folder; nullptr, with the error set, when it cannot be loaded.
HMODULE LoadSystemLibrary(const wchar_t* fileName);
