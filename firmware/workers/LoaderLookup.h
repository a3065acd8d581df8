#pragma once
// The two HID interfaces (product ids 0x5345 and 0x5346) that the two-
// processor unit presents while its loader runs.
#include <windows.h>

// Number of loader interfaces found, looking no further once `wanted` are
// found; the first one's path goes into path1, the second one's into path2,
// each when given (buffers of 260 wide characters).
int FindHidLoaderPaths(wchar_t* path1, wchar_t* path2, int wanted);
// Opens the first (and for count 2 the second) loader interface; TRUE when
// all wanted handles are open. Nothing is opened unless `count` interfaces
// are present. A handle that opened belongs to the caller even when the
// result is FALSE.
BOOL OpenHidLoader(HANDLE* handle1, HANDLE* handle2, int count);
