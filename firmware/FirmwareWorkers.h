#pragma once
// The family worker threads that the dispatcher starts. Each one's only
// argument is the firmware update page, also for a job of the restore page.
#include <windows.h>

// Model 0x6042: every section through its 1023-byte bootloader, the device
// restarting after each.
DWORD WINAPI FirmwareWorker6042(LPVOID page);
// The two-interface family: each section through the interface its kind
// names, the ready poll, the run and the restart.
DWORD WINAPI FirmwareWorker5410(LPVOID page);
