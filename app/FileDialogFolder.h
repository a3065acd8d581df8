#pragma once
#include "framework/Strings.h"

// Where the program's save dialogs open: the folder the user last chose,
// else the IMG folder beside the program, else the root of the drive.
CString GetFileDialogFolder(const CString& currentPath);
