#pragma once
// Writes the program's 8-bit text files so that a failure part-way never
// destroys the last good copy: the text goes to a temporary file beside the
// target, which then replaces it.
#include "framework/Strings.h"

// Writes `text` (lines ending in "\n") in the ANSI code page with CR LF line
// ends; FALSE when nothing could be written, the old file then untouched.
BOOL WriteAnsiTextFile(const CString& path, const CString& text);

// The folder of the running program, with its trailing backslash; empty when
// the program's file name cannot be had.
CString GetProgramFolder();
