#pragma once
// The part transfer that the HID part workers share: each part of the image
// to the device its kind names, as a part begin, data blocks of at most
// 1,019 bytes and a part end; then the update ends the parts call for. Every
// request is a fresh 1023-byte report: the bytes a command does not name are 0.
#include <windows.h>
#include <optional>
#include "firmware/workers/FirmwareImage.h"

class CUpdaterDlg;

// The step whose failure ends a part transfer.
enum class PartStep { Begin, BlockWrite, BlockReply, End };

// One part of the image, from whichever table the layout reads.
struct ImagePart {
    int nKind;
    int nId;  // its low byte goes with the part begin
    DWORD dwOffset;
    DWORD dwLength;
};
ImagePart GetImagePart(const FirmwareImage& image, FirmwareImageLayout layout, int index);

// Kind 0 or 2: the first device; any other kind the second.
HANDLE* HandleForPartKind(CUpdaterDlg& main, int kind);

// Sends a request of `command` and up to two argument bytes by HidTransact;
// `reply` may be 0 when the caller does not read it.
BOOL SendHidCommand(HANDLE* handle, BYTE command, const BYTE* arguments = nullptr, int argumentCount = 0,
                    BYTE* reply = nullptr);

// Begin, blocks and end of one part of `length` bytes on `handle`.
std::optional<PartStep> SendHidPart(HANDLE* handle, BYTE partId, const BYTE* data, DWORD length);

// Which devices are due an update end after the parts went out: the first
// when a part of kind 0 went, the second when a part of kind 1 went.
struct UpdateEndsDue {
    bool first = false;
    bool second = false;
};

// Parts 0 up to `partLimit` (not included) in order, each on the handle its
// kind names; `due` says which update ends they call for.
std::optional<PartStep> SendImageParts(CUpdaterDlg& main, const FirmwareImage& image, FirmwareImageLayout layout,
                                       int partLimit, UpdateEndsDue* due);

// Sends the update end to the first device, then the second, as `due` says;
// false at the first refusal.
bool SendUpdateEnds(CUpdaterDlg& main, const UpdateEndsDue& due);

// Asks the device for its update state until it reports ready, in
// `request`, the caller's 1023-byte buffer, of which only bytes 0 and 1 are
// set. A failed exchange waits as a "not ready" answer does; false once
// exchanges have failed in a row for 120 s from the start of the first of
// them, or the device is still not ready after 10 minutes.
bool WaitForUpdateReady(HANDLE* handle, BYTE* request);
