/*
 * Pushes one section's bytes to the loader in blocks of at most 58 bytes. Each block is one
 * request of 0x01, the part-data command, the block length high byte first, and the data. The
 * plain transfer only waits for each acknowledgement. The guarded and lenient transfers also send
 * each block's CRC-16 with command 0x5A and, after the last block, the CRC of all accepted blocks
 * with 0x5B. LoaderChecksBlocks tells which transfer a loader takes.
 */
#include "firmware/workers/CrcLoaderTransfer.h"
#include <algorithm>
#include <cstring>
#include "device/FirmwareVersion.h"
#include "firmware/workers/Crc16.h"
#include "firmware/workers/HidPartTransfer.h"
#include "firmware/workers/HidSectionDownload.h"
#include "link/HidExchange.h"

namespace {

constexpr BYTE kCmdVersion = 0x01;
constexpr BYTE HID_CMD_BLOCK_CRC = 0x5A;
constexpr BYTE HID_CMD_IMAGE_CRC = 0x5B;
// Six passes in all; a refused block CRC resends that block at most five times.
constexpr int kPasses = 6;
constexpr int kBlockResends = 5;

enum class BlockOutcome { Accepted, WriteFailed, ReplyFailed, CheckRefused };

bool SendBlock(HANDLE* loader, const BYTE* data, DWORD length, BlockOutcome* failure) {
    BYTE request[kHidRequestLength] = {0x01, HID_CMD_PART_DATA, static_cast<BYTE>(length >> 8),
                                       static_cast<BYTE>(length & 0xFF)};
    std::memcpy(request + 4, data, length);
    if (!WriteHidReport(loader, request)) {
        *failure = BlockOutcome::WriteFailed;
        return false;
    }
    if (!ReadHidReply(loader)) {
        *failure = BlockOutcome::ReplyFailed;
        return false;
    }
    return true;
}

BOOL SendCrc(HANDLE* loader, BYTE command, WORD crc) {
    // The CRC goes low byte first, unlike the block length in SendBlock.
    const BYTE arguments[] = {0x00, 0x02, static_cast<BYTE>(crc & 0xFF), static_cast<BYTE>(crc >> 8)};
    return SendHidCommand(loader, command, arguments, 4);
}

// One block written, acknowledged and checked by its CRC.
BlockOutcome SendCheckedBlock(HANDLE* loader, const BYTE* data, DWORD length) {
    BlockOutcome failure = BlockOutcome::Accepted;
    if (!SendBlock(loader, data, length, &failure)) return failure;
    if (!SendCrc(loader, HID_CMD_BLOCK_CRC, Crc16(data, static_cast<int>(length)))) return BlockOutcome::CheckRefused;
    return BlockOutcome::Accepted;
}

// Example: 130 bytes go as blocks of 58, 58 and 14 from positions 0, 58 and 116.
DWORD BlockAt(DWORD position, DWORD length) { return std::min(length - position, kCrcLoaderBlockLength); }

// One pass of the guarded transfer; the CRC of the accepted blocks in `sectionCrc`.
std::optional<LoaderTransferStep> GuardedPass(HANDLE* loader, const BYTE* data, DWORD length, WORD* sectionCrc) {
    *sectionCrc = 0;
    int resends = 0;
    for (DWORD position = 0; position < length;) {
        const DWORD n = BlockAt(position, length);
        switch (SendCheckedBlock(loader, data + position, n)) {
        case BlockOutcome::WriteFailed: return LoaderTransferStep::GuardedWrite;
        case BlockOutcome::ReplyFailed: return LoaderTransferStep::GuardedReply;
        case BlockOutcome::CheckRefused:
            // The counter restarts after each accepted block, so one block is sent at most six
            // times, and its sixth refusal ends the section.
            if (++resends > kBlockResends) return LoaderTransferStep::BlockCheck;
            // The position is not moved, so the same block goes again and the section CRC leaves
            // out its refused tries.
            continue;
        case BlockOutcome::Accepted: break;
        }
        resends = 0;
        *sectionCrc = Crc16Update(*sectionCrc, data + position, static_cast<int>(n));
        position += n;
    }
    return std::nullopt;
}

}  // namespace

bool LoaderChecksBlocks(HANDLE* loader) {
    BYTE reply[kHidReplyLength];
    BYTE version[4] = {1, 0, 0, 0};
    if (SendHidCommand(loader, kCmdVersion, nullptr, 0, reply)) std::memcpy(version, reply + 3, 4);
    return CompareFirmwareVersion(version[0], version[1], version[2], version[3], 1, 0, 2, 1, FALSE) >= 0;
}

std::optional<LoaderTransferStep> SendPlainLoaderSection(HANDLE* loader, const BYTE* data, DWORD length) {
    for (DWORD position = 0; position < length;) {
        const DWORD n = BlockAt(position, length);
        BlockOutcome failure = BlockOutcome::Accepted;
        if (!SendBlock(loader, data + position, n, &failure))
            return failure == BlockOutcome::ReplyFailed ? LoaderTransferStep::PlainReply : LoaderTransferStep::PlainWrite;
        position += n;
    }
    return std::nullopt;
}

std::optional<LoaderTransferStep> SendGuardedLoaderSection(HANDLE* loader, const BYTE* data, DWORD length) {
    // Each pass starts over from the first byte. A block failure in any pass ends the section at
    // once, and only a refused section CRC leads to another pass.
    for (int pass = 1;; ++pass) {
        WORD sectionCrc = 0;
        if (auto failed = GuardedPass(loader, data, length, &sectionCrc)) return failed;
        if (SendCrc(loader, HID_CMD_IMAGE_CRC, sectionCrc)) return std::nullopt;
        if (pass == kPasses) return LoaderTransferStep::SectionCheck;
    }
}

bool SendLenientLoaderSection(HANDLE* loader, const BYTE* data, DWORD length) {
    for (int pass = 1; pass <= kPasses; ++pass) {
        WORD sectionCrc = 0;
        for (DWORD position = 0; position < length;) {
            const DWORD n = BlockAt(position, length);
            // Any failed block stops the pass early, yet the CRC of the accepted prefix is still
            // sent, and the loader accepting it ends the transfer with true.
            if (SendCheckedBlock(loader, data + position, n) != BlockOutcome::Accepted) break;
            sectionCrc = Crc16Update(sectionCrc, data + position, static_cast<int>(n));
            position += n;
        }
        if (SendCrc(loader, HID_CMD_IMAGE_CRC, sectionCrc)) return true;
    }
    return false;
}
