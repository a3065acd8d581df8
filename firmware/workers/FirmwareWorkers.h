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
// The 0x6A01 family: every section through the device's 62-byte section
// loader, each version asked first except kind 3's, the device restarting after each.
DWORD WINAPI FirmwareWorker6A01(LPVOID page);
// The 0x68 family: as the 0x6A01 family, the version asked of target 1's sections only.
DWORD WINAPI FirmwareWorker6801(LPVOID page);
// The 0x5552 family: section 1 through the loader 0x3220 that the running
// firmware shows when asked, then section 0 through the device's bootloader.
DWORD WINAPI FirmwareWorker5552(LPVOID page);
// The 0x3210 family: section 2 through the loader 0x3220 beside the main
// interface, sections 0 and 1 through the main interface, then the
// voice-prompt language chosen on the page.
DWORD WINAPI FirmwareWorker3210(LPVOID page);
// The 0x6500 family: section 1 through the 65-byte loader interface the
// running firmware opens when asked, then section 0 through the main interface.
DWORD WINAPI FirmwareWorker6500(LPVOID page);
// Models 0x5630 and 0x5632: the loader section through the loader 0x3220
// the running firmware shows when asked, then the first main section and,
// unless the device runs its version, the second through the bootloader.
DWORD WINAPI FirmwareWorker5630(LPVOID page);
// The bootloader family of 49 models: section 0 through the bootloader,
// after a voice-prompt package on old voice-prompt models, between two
// button holds on the hold models, and with section 1 on the 0x5597.
DWORD WINAPI FirmwareWorker3052(LPVOID page);
// The CRC-loader family: two sections through the loader 0x3120 that the
// running firmware shows when asked, checked by CRC-16 when the loader is new
// enough, then the main sections, the restart and the voice-prompt language.
DWORD WINAPI FirmwareWorker3132(LPVOID page);
// Model 0x5345: the microcontroller through the serial loader program, then
// the Bluetooth part to both loader interfaces.
DWORD WINAPI TwoProcessorUpdateWorker(LPVOID page);
// Which of the two loader interfaces (0 or 1) takes the serial-flash
// requests; it keeps its value when neither says so.
extern int g_nLoaderControlIndex;
