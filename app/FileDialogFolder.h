#pragma once
#include "framework/Strings.h"

// Where the program's save dialogs open: the folder the user last chose,
// else the IMG folder beside the program, else the root of the drive.
CString GetFileDialogFolder(const CString& currentPath);

// The program's save dialog, opened where GetFileDialogFolder says. On OK
// `path` is the file chosen and `currentPath` its folder; false leaves both.
bool AskSavePath(const CString& defaultName, const CString& filter, CString& currentPath, CString& path);
