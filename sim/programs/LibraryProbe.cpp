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
// The two absent ones end in the program's message for a missing library.
#include <windows.h>
#include <string>
#include "app/ProgramUpdate.h"

extern "C" int FunctionOfAbsentLibrary();
extern "C" int AbsentFunction();

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"trust") {
        IsInstallerTrusted(argv[0]);
        return 0;
    }
    if (mode == L"absent-library") return FunctionOfAbsentLibrary();
    if (mode == L"absent-function") return AbsentFunction();
    if (mode == L"by-name" && argc > 2) return LoadLibraryW(argv[2]) ? 0 : 1;
    return 2;
}
