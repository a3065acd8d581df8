#include "firmware/workers/HidPartTransfer.h"
#include <cstring>
#include "app/UpdaterDlg.h"
#include "firmware/workers/HidSectionDownload.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"

namespace {

constexpr BYTE HID_CMD_UPDATE_STATE = 0x0D;
constexpr DWORD kReadyPollPauseMs = 500;
// A device that stops answering is given up after this long; one that keeps
// answering "not ready" (a user holding its button) after the longer bound.
constexpr DWORD kSilentDeviceLimitMs = 120000;
constexpr DWORD kNotReadyLimitMs = 10 * 60 * 1000;

const platform::Win32Table& Sys() { return platform::Win32(); }

}  // namespace

ImagePart GetImagePart(const FirmwareImage& image, FirmwareImageLayout layout, int index) {
    if (layout == FirmwareImageLayout::Long) {
        const FirmwareSectionDescriptor d = GetSectionDescriptor(image, index);
        return {d.nKind, d.nTarget, d.dwOffset, d.dwLength};
    }
    const FirmwareSectionEntry e = GetSectionEntry(image, index);
    return {e.nKind, e.nTarget, e.dwOffset, e.dwLength};
}

HANDLE* HandleForPartKind(CUpdaterDlg& main, int kind) {
    return kind == 0 || kind == 2 ? &main.m_hHidDevice : &main.m_hHidDevice2;
}

BOOL SendHidCommand(HANDLE* handle, BYTE command, const BYTE* arguments, int argumentCount, BYTE* reply) {
    BYTE request[kHidRequestLength] = {0x01, command};
    if (argumentCount > 0) std::memcpy(request + 2, arguments, static_cast<size_t>(argumentCount));
    BYTE unused[kHidReplyLength];
    return HidTransact(handle, request, reply ? reply : unused);
}

std::optional<PartStep> SendHidPart(HANDLE* handle, BYTE partId, const BYTE* data, DWORD length) {
    if (!SendHidCommand(handle, HID_CMD_PART_BEGIN, &partId, 1)) return PartStep::Begin;
    BYTE request[kHidRequestLength];
    switch (SendHidBlocks(handle, request, data, length, HID_CMD_PART_DATA, true)) {
    case BlockFailure::Write: return PartStep::BlockWrite;
    case BlockFailure::Reply: return PartStep::BlockReply;
    case BlockFailure::None: break;
    }
    if (!SendHidCommand(handle, HID_CMD_PART_END)) return PartStep::End;
    return std::nullopt;
}

std::optional<PartStep> SendImageParts(CUpdaterDlg& main, const FirmwareImage& image, FirmwareImageLayout layout,
                                       int partLimit, UpdateEndsDue* due) {
    for (int i = 0; i < partLimit && i < GetSectionCount(image); ++i) {
        const ImagePart part = GetImagePart(image, layout, i);
        due->first |= part.nKind == 0;
        due->second |= part.nKind == 1;
        if (auto failed = SendHidPart(HandleForPartKind(main, part.nKind), static_cast<BYTE>(part.nId & 0xFF),
                                      image.bytes.get() + part.dwOffset, part.dwLength))
            return failed;
    }
    return std::nullopt;
}

bool SendUpdateEnds(CUpdaterDlg& main, const UpdateEndsDue& due) {
    const BYTE zero = 0;
    if (due.first && !SendHidCommand(&main.m_hHidDevice, HID_CMD_UPDATE_END, &zero, 1)) return false;
    return !due.second || SendHidCommand(&main.m_hHidDevice2, HID_CMD_UPDATE_END, &zero, 1);
}

// A failing exchange may itself last long (a device busy at every poll
// holds one for the exchange's own bound): the failures are timed from the
// start of the first of them, and no exchange is begun that, lasting as
// long as the last one, would end past the bound.
bool WaitForUpdateReady(HANDLE* handle, BYTE* request) {
    BYTE reply[kHidReplyLength];
    const DWORD start = Sys().GetTickCount();
    std::optional<DWORD> failingSince;
    for (;;) {
        const DWORD asked = Sys().GetTickCount();
        request[0] = 0x01;
        request[1] = HID_CMD_UPDATE_STATE;
        const bool answered = HidTransact(handle, request, reply) != FALSE;
        if (answered && reply[3] != 0) return true;
        if (answered) failingSince.reset();
        else if (!failingSince) failingSince = asked;
        const DWORD now = Sys().GetTickCount();
        const DWORD nextEnd = now + kReadyPollPauseMs + (now - asked);
        if (failingSince && nextEnd - *failingSince > kSilentDeviceLimitMs) return false;
        if (now - start >= kNotReadyLimitMs) return false;
        Sys().Sleep(kReadyPollPauseMs);
    }
}
