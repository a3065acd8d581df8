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
// The units that take a multi-part image on their first HID device, the
// update ended directly or once the user's button made the device ready.
DWORD WINAPI HidPartUpdateWorker(LPVOID page);
// The units of two devices: each part to the device its kind names.
DWORD WINAPI HidPairPartUpdateWorker(LPVOID page);
// Model 0x4210: a compact image, after the version gate of its newer hardware.
DWORD WINAPI CompactImageUpdateWorker(LPVOID page);
// The units with a separate loader: the loader part in small blocks with
// CRC-16 checks, the application parts, the restart, the voice language.
DWORD WINAPI HidLoaderUpdateWorker(LPVOID page);
