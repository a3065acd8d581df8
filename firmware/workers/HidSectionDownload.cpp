/*
 * Downloads sections over HID. Each section is a part begin with its item byte, data blocks whose
 * last one carries a distinct command, a part end and an update end. The device then restarts, is
 * reopened by product ID and is sent a confirmation. The first failing step is returned as a
 * SectionStep, and DownloadEverySection stops there, leaving earlier sections written. Shared
 * helpers send 65-byte pieces and retry opening a device once a second.
 */
#include "firmware/workers/HidSectionDownload.h"
#include <algorithm>
#include <cstring>
#include "app/UpdaterDlg.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"

namespace {

constexpr DWORD kOpenPauseMs = 1000;
constexpr DWORD kFirstOpenWaitMs = 2000;
constexpr DWORD kBeginRetryPauseMs = 1000;
constexpr DWORD kRestartWaitMs = 6000;
constexpr int kConfirmResendCount = 50;

const platform::Win32Table& Sys() { return platform::Win32(); }

WORD ProductIdOf(const CUpdaterDlg& main) { return static_cast<WORD>(main.m_nTargetModel & 0xFFFF); }

// The whole request is cleared, so any bytes the command does not name are 0.
void FillRequest(BYTE* request, BYTE command, BYTE argument) {
    std::memset(request, 0, kHidRequestLength);
    request[0] = 0x01;
    request[1] = command;
    request[2] = argument;
}

// At most two tries, the second after 1 s and only when the choice allows it.
bool Begin(HANDLE* handle, BYTE* request, BYTE* reply, const SectionChoice& choice) {
    FillRequest(request, HID_CMD_PART_BEGIN, choice.item);
    if (HidTransact(handle, request, reply)) return true;
    if (!choice.beginRetry) return false;
    Sys().Sleep(kBeginRetryPauseMs);
    return HidTransact(handle, request, reply);
}

// Every handle on the device closed, then the device as it comes back.
bool Reopen(CUpdaterDlg& main, HANDLE* handle) {
    // Every handle the main window holds on the device is closed before the 6 s restart wait, then
    // the device is found again.
    main.CloseDeviceHandles();
    if (*handle) Sys().CloseHandle(*handle);
    Sys().Sleep(kRestartWaitMs);
    *handle = OpenHidDeviceWithRetry(ProductIdOf(main));
    return *handle != nullptr;
}

// With resend, up to 50 tries go through HidTransactRetry. Without it, a single exchange is made.
bool Confirm(HANDLE* handle, BYTE* request, BYTE* reply, bool withResend) {
    FillRequest(request, kHidCmdConfirm, 0);
    return withResend ? HidTransactRetry(handle, request, reply, kConfirmResendCount)
                      : HidTransact(handle, request, reply);
}

}  // namespace

// Each block carries its length big-endian in bytes 2 and 3 and its data from byte 4. With
// 1,019-byte blocks, 2,500 bytes go as 1,019, 1,019 and 462, and only the last block uses
// `lastBlockCommand`. With a length of 0 nothing is sent and `request` is left as it was.
BlockFailure SendHidBlocks(HANDLE* handle, BYTE* request, const BYTE* data, DWORD length, BYTE lastBlockCommand,
                           bool clearEachBlock) {
    for (DWORD position = 0; position < length;) {
        DWORD block = length - position < kHidBlockLength ? length - position : kHidBlockLength;
        if (clearEachBlock) std::memset(request, 0, kHidRequestLength);
        request[0] = 0x01;
        request[1] = position + block == length ? lastBlockCommand : HID_CMD_PART_DATA;
        request[2] = static_cast<BYTE>(block >> 8);
        request[3] = static_cast<BYTE>(block & 0xFF);
        std::memcpy(request + 4, data + position, block);
        if (!WriteHidReport(handle, request)) return BlockFailure::Write;
        // The next block is written only after this block's reply has been read.
        if (!ReadHidReply(handle)) return BlockFailure::Reply;
        position += block;
    }
    return BlockFailure::None;
}

// Each piece carries at most kHidReport65Length minus its 4 header bytes. Every piece, including
// the last, uses the plain data command.
BlockFailure SendHidPieces65(HANDLE* handle, BYTE* request, const BYTE* data, DWORD length) {
    constexpr DWORD kLongestPiece = kHidReport65Length - 4;
    for (DWORD position = 0; position < length;) {
        const DWORD piece = std::min(length - position, kLongestPiece);
        std::memset(request, 0, kHidReport65Length);
        request[0] = 0x01;
        request[1] = HID_CMD_PART_DATA;
        request[2] = HIBYTE(piece);
        request[3] = LOBYTE(piece);
        std::memcpy(request + 4, data + position, piece);
        if (!WriteHidReport65(handle, request)) return BlockFailure::Write;
        if (!ReadHidReply65(handle)) return BlockFailure::Reply;
        position += piece;
    }
    return BlockFailure::None;
}

// The pause also follows the last failed attempt, so n failures take about n seconds. With 0
// attempts the result is false at once.
bool TryEverySecond(const std::function<bool()>& attempt, int attempts) {
    for (int i = 0; i < attempts; ++i) {
        if (attempt()) return true;
        Sys().Sleep(kOpenPauseMs);
    }
    return false;
}

// The result is the handle from the first successful attempt, or null when every attempt failed.
HANDLE OpenHidDeviceWithRetry(WORD productId, int attempts) {
    HANDLE handle = nullptr;
    TryEverySecond([&] { return (handle = OpenHidDevice(productId)) != nullptr; }, attempts);
    return handle;
}

// Only the open and restart steps are failures the page shows as warnings.
bool SectionStepAlerts(SectionStep step) {
    return step == SectionStep::FirstOpen || step == SectionStep::Restart || step == SectionStep::Reopen;
}

HANDLE FirstOpenHidDevice(CUpdaterDlg& main) {
    main.CloseDeviceHandles();
    Sys().Sleep(kFirstOpenWaitMs);
    return OpenHidDeviceWithRetry(ProductIdOf(main));
}

// Each step's failure is its own SectionStep. A refused update end counts as Restart.
std::optional<SectionStep> DownloadHidSection(CUpdaterDlg& main, HANDLE* handle, const FirmwareImage& image,
                                              const FirmwareSectionDescriptor& section, const SectionChoice& choice) {
    BYTE request[kHidRequestLength];
    BYTE reply[kHidReplyLength];
    if (!Begin(handle, request, reply, choice)) return SectionStep::Begin;
    switch (SendHidBlocks(handle, request, image.bytes.get() + section.dwOffset, section.dwLength,
                          kHidCmdLastPartData, true)) {
    case BlockFailure::Write:
        return SectionStep::BlockWrite;
    case BlockFailure::Reply:
        return SectionStep::BlockReply;
    case BlockFailure::None:
        break;
    }
    // The end request is the last block's buffer (or the begin request) with
    // only the command changed.
    request[1] = HID_CMD_PART_END;
    if (!HidTransact(handle, request, reply)) return SectionStep::End;
    // The update end is a freshly cleared request, unlike the part end before it.
    FillRequest(request, HID_CMD_UPDATE_END, 0);
    if (!HidTransact(handle, request, reply)) return SectionStep::Restart;
    if (!Reopen(main, handle)) return SectionStep::Reopen;
    if (!Confirm(handle, request, reply, choice.confirmWithResend)) return SectionStep::Confirm;
    return std::nullopt;
}

// Opens the device once, then downloads sections in order. Each section's choice takes the low
// byte of its target.
std::optional<SectionStep> DownloadEverySection(CUpdaterDlg& main, HANDLE* handle, const FirmwareImage& image) {
    *handle = FirstOpenHidDevice(main);
    if (!*handle) return SectionStep::FirstOpen;
    for (int i = 0; i < GetSectionCount(image); ++i) {
        FirmwareSectionDescriptor section = GetSectionDescriptor(image, i);
        SectionChoice choice = {static_cast<BYTE>(section.nTarget & 0xFF), true, false};
        if (auto failed = DownloadHidSection(main, handle, image, section, choice)) return failed;
    }
    return std::nullopt;
}
