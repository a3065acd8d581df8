#pragma once
// Runs an external command-line program without a window and captures what
// it writes to its standard output and standard error.
#include <windows.h>
#include "framework/Strings.h"

// Long enough for the slowest flash through the serial loader.
constexpr DWORD kProcessTimeoutMs = 60 * 60 * 1000;

// Runs commandLine (the quoted program path and its arguments) and returns
// "[SUCCESS]\r\n" or, when the program could not be started, "[FAIL]\r\n",
// followed by the program's output in the order it wrote it, converted from
// the user's code page. A program still running after timeoutMs is ended and
// the output so far returned. `exitCode`, when given, receives the
// program's exit code (-1 when it did not start).
CString CaptureProcessOutput(const CString& commandLine, DWORD timeoutMs = kProcessTimeoutMs,
                             DWORD* exitCode = nullptr);
