/*
 * Runs the update conversation over the main window's two HID handles. Each section goes through
 * SendSection on the handle its kind selects, framed by a part begin and a part end around the
 * data blocks. After all sections, the first handle is polled until the device is ready. A run
 * request follows only when a kind-0 section was sent, and then the worker sleeps through the
 * restart. The first failing step returns its ConversationFailure and nothing after it runs.
 */
#include "firmware/workers/TwoInterfaceUpdate.h"
#include <cstring>
#include "app/UpdaterDlg.h"
#include "firmware/workers/HidPartTransfer.h"
#include "firmware/workers/HidSectionDownload.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"

namespace {

constexpr DWORD kRestartWaitMs = 65000;

// The refused start has an empty tag; like the block and end failures it is not shown as a
// warning, while the run and ready failures are.
constexpr ConversationFailure kStartRefused = {L"", false};
constexpr ConversationFailure kBlockNotWritten = {L"[9][0]", false};
constexpr ConversationFailure kBlockNotAcknowledged = {L"[9][1]", false};
constexpr ConversationFailure kEndRefused = {L"[9][2]", false};
constexpr ConversationFailure kRunRefused = {L"[9][3]", true};
constexpr ConversationFailure kNeverReady = {L"[9][4]", true};

const platform::Win32Table& Sys() { return platform::Win32(); }

// Kind 0 or 2: the first interface; any other kind the second.
HANDLE* HandleForKind(CUpdaterDlg& main, int kind) {
    return kind == 0 || kind == 2 ? &main.m_hHidDevice : &main.m_hHidDevice2;
}

// The request buffer is zeroed once and never cleared: each request sets
// only its own bytes.
std::optional<ConversationFailure> SendSection(HANDLE* handle, BYTE* request, const FirmwareImage& image,
                                               const FirmwareSectionDescriptor& section) {
    BYTE reply[kHidReplyLength];
    request[0] = 0x01;
    request[1] = HID_CMD_PART_BEGIN;
    // Only the low byte of the target goes out: a target of 0x1A3 is sent as 0xA3.
    request[2] = static_cast<BYTE>(section.nTarget & 0xFF);
    if (!HidTransact(handle, request, reply)) return kStartRefused;
    switch (SendHidBlocks(handle, request, image.bytes.get() + section.dwOffset, section.dwLength, HID_CMD_PART_DATA,
                          false)) {
    case BlockFailure::Write:
        return kBlockNotWritten;
    case BlockFailure::Reply:
        return kBlockNotAcknowledged;
    case BlockFailure::None:
        break;
    }
    request[0] = 0x01;
    request[1] = HID_CMD_PART_END;
    if (!HidTransact(handle, request, reply)) return kEndRefused;
    return std::nullopt;
}

}  // namespace

bool ConversationFailure::operator==(const ConversationFailure& other) const {
    return wcscmp(tag, other.tag) == 0 && alert == other.alert;
}

std::optional<ConversationFailure> UpdateThroughTwoInterfaces(CUpdaterDlg& main, const FirmwareImage& image) {
    BYTE request[kHidRequestLength] = {};
    bool mainSectionSent = false;
    for (int i = 0; i < GetSectionCount(image); ++i) {
        FirmwareSectionDescriptor section = GetSectionDescriptor(image, i);
        // Becomes true at the first kind-0 section and stays true through later sections of other
        // kinds because of the |=.
        mainSectionSent |= section.nKind == 0;
        if (auto failure = SendSection(HandleForKind(main, section.nKind), request, image, section)) return failure;
    }
    // The ready poll always uses the first handle, even when every section went to the second.
    if (!WaitForUpdateReady(&main.m_hHidDevice, request)) return kNeverReady;
    if (mainSectionSent) {
        request[0] = 0x01;
        request[1] = HID_CMD_UPDATE_END;
        request[2] = 0x00;
        BYTE reply[kHidReplyLength];
        if (!HidTransact(&main.m_hHidDevice, request, reply)) return kRunRefused;
    }
    // The 65-second wait happens even when no run request was sent.
    Sys().Sleep(kRestartWaitMs);
    return std::nullopt;
}
