#include "app/FileDialogFolder.h"
#include "app/TextFileWriter.h"

CString GetFileDialogFolder(const CString& currentPath) {
    if (!currentPath.IsEmpty()) return currentPath;
    const CString programFolder = GetProgramFolder();
    return programFolder.IsEmpty() ? CString(L"\\") : programFolder + L"IMG\\";
}
