/*
 * Writes text files in two steps: the text goes to "<path>.tmp", and then a move replaces the
 * target. The temporary file is deleted on either failure. Also works out the program's own folder
 * from its module file name.
 */
#include "app/TextFileWriter.h"
#include "framework/Files.h"

BOOL WriteAnsiTextFile(const CString& path, const CString& text) {
    const CString temporary = path + L".tmp";
    try {
        CStdioFile file;
        // typeText makes CStdioFile write each "\n" as CR LF.
        if (!file.Open(temporary, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return FALSE;
        file.WriteString(text);
        file.Close();
    } catch (CException* e) {
        e->Delete();
        ::DeleteFileW(temporary);
        return FALSE;
    }
    if (!::MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileW(temporary);
        return FALSE;
    }
    return TRUE;
}

CString GetProgramFolder() {
    wchar_t name[MAX_PATH + 1] = {};
    DWORD length = ::GetModuleFileNameW(nullptr, name, MAX_PATH);
    // A name that fills the buffer may be cut short, so it counts as failure and the result is
    // empty.
    if (length == 0 || length >= MAX_PATH) return CString();
    CString folder(name);
    // Keeps the backslash: "C:\App\x.exe" gives "C:\App\".
    return folder.Left(folder.ReverseFind(L'\\') + 1);
}
