/*
 * Sends chosen sections of the long table over the main interface. Each section is begun with its
 * target's low byte, streamed by SendHidBlocks in requests cleared before every block, and then
 * ended. An optional SectionReadyCheck may send a section again. After the loop, a single
 * update-end request follows only when some section was of kind 0. Each failure becomes a tagged
 * ConversationFailure, and only the run refusal alerts.
 */
#include "firmware/workers/MainSectionUpdate.h"
#include <cstring>
#include "firmware/workers/HidSectionDownload.h"
#include "link/HidExchange.h"

namespace {

constexpr ConversationFailure kStartRefused = {L"[0][Jq]", false};
constexpr ConversationFailure kBlockNotWritten = {L"[1][Jq]", false};
constexpr ConversationFailure kBlockNotAcknowledged = {L"[2][Jq]", false};
constexpr ConversationFailure kEndRefused = {L"[3][Jq]", false};
constexpr ConversationFailure kRunRefused = {L"[4][Jq]", true};

// The whole request is cleared, so nothing from an earlier block remains behind the three header
// bytes.
bool Request(HANDLE* device, BYTE* request, BYTE command, BYTE argument) {
    BYTE reply[kHidReplyLength];
    std::memset(request, 0, kHidRequestLength);
    request[0] = 0x01;
    request[1] = command;
    request[2] = argument;
    return HidTransact(device, request, reply) != FALSE;
}

std::optional<ConversationFailure> SendSection(HANDLE* device, BYTE* request, const FirmwareImage& image,
                                               const FirmwareSectionDescriptor& section) {
    // Only the target's low byte goes out; for example, target 0x0102 sends 0x02.
    if (!Request(device, request, HID_CMD_PART_BEGIN, static_cast<BYTE>(section.nTarget & 0xFF))) return kStartRefused;
    switch (SendHidBlocks(device, request, image.bytes.get() + section.dwOffset, section.dwLength, HID_CMD_PART_DATA,
                          true)) {
    case BlockFailure::Write:
        return kBlockNotWritten;
    case BlockFailure::Reply:
        return kBlockNotAcknowledged;
    case BlockFailure::None:
        break;
    }
    if (!Request(device, request, HID_CMD_PART_END, 0)) return kEndRefused;
    return std::nullopt;
}

}  // namespace

std::optional<ConversationFailure> SendMainSections(HANDLE* device, const FirmwareImage& image,
                                                    const std::vector<int>& indexes,
                                                    const SectionReadyCheck* readyCheck) {
    BYTE request[kHidRequestLength];
    bool runDue = false;
    for (int index : indexes) {
        const FirmwareSectionDescriptor section = GetSectionDescriptor(image, index);
        // The flag is kept across all sections, so one kind-0 section anywhere asks for the run at
        // the end.
        runDue |= section.nKind == 0;
        // `sends` counts transfers of this section. With maxSends 3, a section still wanted after
        // its third send ends the update with notReady.
        for (int sends = 1;; ++sends) {
            if (auto failure = SendSection(device, request, image, section)) return failure;
            // Without a check, each section goes out exactly once.
            if (!readyCheck || !readyCheck->wantsAgain(section)) break;
            if (sends == readyCheck->maxSends) return readyCheck->notReady;
        }
    }
    // No update-end request is sent when no kind-0 section was among the indexes.
    if (runDue && !Request(device, request, HID_CMD_UPDATE_END, 0)) return kRunRefused;
    return std::nullopt;
}
