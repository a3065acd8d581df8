/*
 * Picks the folder the save dialogs open in and runs the save dialog, carrying the chosen file's
 * folder back in the caller's currentPath.
 */
#include "app/FileDialogFolder.h"
#include "app/TextFileWriter.h"
#include "framework/Files.h"

CString GetFileDialogFolder(const CString& currentPath) {
    if (!currentPath.IsEmpty()) return currentPath;
    const CString programFolder = GetProgramFolder();
    return programFolder.IsEmpty() ? CString(L"\\") : programFolder + L"IMG\\";
}

bool AskSavePath(const CString& defaultName, const CString& filter, CString& currentPath, CString& path) {
    CFileDialog dialog(FALSE, nullptr, defaultName,
                       OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES, filter);
    const CString initialFolder = GetFileDialogFolder(currentPath);
    // initialFolder outlives DoModal, which reads this pointer.
    dialog.m_ofn.lpstrInitialDir = initialFolder;
    if (dialog.DoModal() != IDOK) return false;
    path = dialog.GetPathName();
    // Keeps the trailing backslash: C:\Logs\a.txt gives C:\Logs\.
    currentPath = path.Left(path.ReverseFind(L'\\') + 1);
    return true;
}
