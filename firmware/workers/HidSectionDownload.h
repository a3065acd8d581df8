#pragma once
// Writing one firmware section into a device through its 1023-byte
// bootloader: begin, data blocks, end, restart, the device's return under its
// product id, confirm. Also the block sender that every 1023-byte part
// transfer shares. The caller turns a failed step into the job's texts.
#include <windows.h>
#include <functional>
#include <optional>
#include "firmware/workers/FirmwareImage.h"

class CUpdaterDlg;

// Four header bytes and the block fill a 1023-byte request.
constexpr DWORD kHidBlockLength = 1019;
constexpr BYTE HID_CMD_PART_BEGIN = 0x05;
constexpr BYTE HID_CMD_PART_DATA = 0x06;
constexpr BYTE HID_CMD_PART_END = 0x07;
constexpr BYTE HID_CMD_UPDATE_END = 0x08;
constexpr BYTE kHidCmdLastPartData = 0x0E;
constexpr BYTE kHidCmdConfirm = 0x0A;

enum class BlockFailure { None, Write, Reply };

// Sends `length` bytes as data blocks of at most kHidBlockLength, each
// written and then acknowledged; the block that ends the data carries
// `lastBlockCommand`, the others HID_CMD_PART_DATA. `request` is the caller's
// 1023-byte buffer: cleared before each block when `clearEachBlock`, else
// only bytes 0 to 3 and the block's bytes are set. It keeps the last block.
BlockFailure SendHidBlocks(HANDLE* handle, BYTE* request, const BYTE* data, DWORD length, BYTE lastBlockCommand,
                           bool clearEachBlock);

// Sends `length` bytes in 65-byte data reports of at most 61 bytes each, the
// piece's length high byte first in bytes 2 and 3, each written and then
// acknowledged. `request` is the caller's buffer of at least 65 bytes,
// cleared before each piece.
BlockFailure SendHidPieces65(HANDLE* handle, BYTE* request, const BYTE* data, DWORD length);

// Up to `attempts` attempts, a second apart, until one succeeds; false when none did.
bool TryEverySecond(const std::function<bool()>& attempt, int attempts = 100);
// Up to `attempts` attempts at OpenHidDevice, a second apart; 0 when none opened.
HANDLE OpenHidDeviceWithRetry(WORD productId, int attempts = 100);

// The step whose failure ends the section; the value is the step number of
// the failure text's tag.
enum class SectionStep {
    Begin = 0,
    BlockWrite = 1,
    BlockReply = 2,
    End = 3,
    Restart = 4,
    Reopen = 5,
    Confirm = 6,
    FirstOpen = 10,
};
// The steps whose failure the page shows as a warning.
bool SectionStepAlerts(SectionStep step);

// What the calling worker chooses.
struct SectionChoice {
    BYTE item;               // sent with the begin request
    bool beginRetry;         // a refused begin is sent once more a second later
    bool confirmWithResend;  // confirm by the resending exchange (resend count 50)
};

// Closes the main window's handles, waits 2 s and opens the device under the
// target model's product id; 0 when it does not appear (step FirstOpen).
HANDLE FirstOpenHidDevice(CUpdaterDlg& main);
// One section on the open `handle`; on success `handle` is the one opened
// after the restart. On failure the device is left as the failed step left it.
std::optional<SectionStep> DownloadHidSection(CUpdaterDlg& main, HANDLE* handle, const FirmwareImage& image,
                                              const FirmwareSectionDescriptor& section, const SectionChoice& choice);
// The first open, then every section of the long table in order, each to
// the item its target's low byte names, a refused begin sent once more; each
// section's restart leaves the handle that carries the next. `handle` is the
// one left open at the end, or 0.
std::optional<SectionStep> DownloadEverySection(CUpdaterDlg& main, HANDLE* handle, const FirmwareImage& image);
