#include "link/HidExchange.h"
#include <algorithm>
#include <cstring>
#include "platform/Win32.h"

const DWORD g_hidReplyLength[kHidReplyLengthRows][2] = {
    {0x00, 0}, {0x01, 5}, {0x02, 6}, {0x03, 58}, {0x04, 0}, {0x05, 0}, {0x06, 2},
    {0x07, 0}, {0x08, 0}, {0x09, 0}, {0x0A, 1}, {0x0B, 0}, {0x0C, 0}, {0x0D, 0},
    {0x50, 0}, {0x51, 0}, {0x52, 0}, {0x53, 0}, {0x54, 0}, {0x55, 0}, {0x56, 0},
    {0x57, 0}, {0x58, 0}, {0x59, 0}, {0x5A, 0}, {0x5B, 0},
};

namespace {

const platform::Win32Table& Sys() { return platform::Win32(); }

// Preset into a status byte before every read, so a read that delivers
// nothing counts as failed.
constexpr BYTE kNoReply = 0xFF;
constexpr int kStatusByte = 2;

// 62-byte form.
constexpr BYTE kOutputReportMark = 0x3C;  // '<'
constexpr BYTE kInputReportId = 2;
constexpr int kShortEchoByte = 2;
constexpr int kShortStatusByte = 3;
// What one input report, and so the assembled reply, can carry.
constexpr int kMaxGathered = kHidShortReportLength - 2;
constexpr int kRequestPollMs = 5;
constexpr int kBusyRestartPolls = 20000;
constexpr int kTablePollBudget = 10000;

constexpr int kRetryPauseMs = 100;
// A 67-byte reply holds this many words from byte 5 on.
constexpr int kMaxReplyWords = (kHidReplyLength - 5) / 2;

// Ends a busy loop that the device keeps going.
class BusyDeadline {
public:
    bool Passed() const { return Sys().GetTickCount() - m_start > kHidBusyTimeoutMs; }

private:
    DWORD m_start = Sys().GetTickCount();
};

// Windows queues the input reports of a handle that nobody read: a reply
// that came after its request gave up, or one the unit sent on its own. Left
// there, it would be read as the answer to this request, and every later
// exchange would be one behind. So the queue is emptied just before each
// request goes out, and never between a request and its reply.
BOOL WriteReport(HANDLE* handle, const BYTE* report, DWORD length) {
    Sys().HidD_FlushQueue(*handle);
    DWORD written = 0;
    return Sys().WriteFile(*handle, report, length, &written, nullptr);
}

BOOL ReadReport(HANDLE* handle, BYTE* reply, DWORD length) {
    DWORD read = 0;
    return Sys().ReadFile(*handle, reply, length, &read, nullptr);
}

// Reads again, without pausing, while the device answers busy. A read that
// delivers nothing leaves the preset mark and so ends the loop as a failure.
void ReadWhileBusy(HANDLE* handle, BYTE* reply, DWORD length) {
    BusyDeadline deadline;
    while (reply[kStatusByte] == kHidStatusBusy) {
        reply[kStatusByte] = kNoReply;
        if (deadline.Passed()) return;
        ReadReport(handle, reply, length);
    }
}

// Reads the reply to a request already sent, waiting out busy replies.
BOOL ReadReply(HANDLE* handle, BYTE* reply, DWORD length) {
    reply[kStatusByte] = kNoReply;
    if (!ReadReport(handle, reply, length)) return FALSE;
    ReadWhileBusy(handle, reply, length);
    return reply[kStatusByte] == kHidStatusDone;
}

BOOL Transact(HANDLE* handle, const BYTE* request, DWORD requestLength, BYTE* reply, DWORD replyLength) {
    reply[kStatusByte] = kNoReply;
    return WriteReport(handle, request, requestLength) && ReadReply(handle, reply, replyLength);
}

// Waits for an acknowledgement whose data nobody needs.
BOOL ReadAcknowledgement(HANDLE* handle, DWORD length) {
    BYTE reply[std::max(kHidReplyLength, kHidReport65Length)] = {};
    return ReadReply(handle, reply, length);
}

// The timer resolution is raised only around each single short wait.
void WaitOneMillisecond() {
    Sys().timeBeginPeriod(1);
    Sys().Sleep(1);
    Sys().timeEndPeriod(1);
}

void WaitPoll() { Sys().Sleep(kRequestPollMs); }

enum class Gathering { Complete, BudgetSpent, Overrun, Unanswered };

// A refused input-report request counts as an empty poll; one that ran into
// the bound means a unit that answers nothing, which one bound is enough to
// learn.
bool PollInputReport(HANDLE* handle, BYTE* input) {
    return Sys().HidD_GetInputReport(*handle, input, kHidShortReportLength) || ::GetLastError() != ERROR_TIMEOUT;
}

// Polls input reports of id 2 and appends their chunks to the reply from
// byte 2 on, keeping the running total in reply byte 1, until `expected`
// bytes have arrived. `expected` is at most 60, so checking each claimed
// chunk length against it before copying keeps every copy inside the input
// report and the reply.
Gathering GatherReply(HANDLE* handle, BYTE* reply, int expected, int budget, void (*wait)()) {
    int gathered = 0;
    for (int polls = 0; polls < budget; ++polls) {
        BYTE input[kHidShortReportLength] = {kInputReportId};
        if (!PollInputReport(handle, input)) return Gathering::Unanswered;
        int chunk = input[1];
        if (gathered + chunk > expected) return Gathering::Overrun;
        if (chunk > 0) {
            if (gathered == 0) reply[0] = input[0];
            std::memcpy(reply + 2 + gathered, input + 2, chunk);
            gathered += chunk;
            reply[1] = static_cast<BYTE>(gathered);
        }
        if (gathered == expected) return Gathering::Complete;
        wait();
    }
    return Gathering::BudgetSpent;
}

bool IsOwnReply(const BYTE* request, const BYTE* reply) {
    return reply[0] == kInputReportId && reply[kShortEchoByte] == request[kShortEchoByte];
}

// Marks the request as an output report, clears the reply and sends.
bool SendRequest(HANDLE* handle, BYTE* request, BYTE* reply) {
    std::memset(reply, 0, kHidShortReportLength);
    reply[kShortStatusByte] = kNoReply;
    return SendHidOutputReport(handle, request) == 0;
}

void SwapWordBytes(int count, BYTE* bytes) {
    for (int i = 0; i < count; ++i) std::swap(bytes[2 * i], bytes[2 * i + 1]);
}

const DWORD* FindReplyLengthRow(BYTE command) {
    for (const auto& row : g_hidReplyLength)
        if (row[0] == command) return row;
    return nullptr;
}

}  // namespace

BOOL WriteHidReport(HANDLE* handle, const BYTE* request) { return WriteReport(handle, request, kHidRequestLength); }

BOOL ReadHidReply(HANDLE* handle) { return ReadAcknowledgement(handle, kHidReplyLength); }

BOOL HidTransact(HANDLE* handle, const BYTE* request, BYTE* reply) {
    return Transact(handle, request, kHidRequestLength, reply, kHidReplyLength);
}

BOOL HidTransactRetry(HANDLE* handle, const BYTE* request, BYTE* reply, int resendCount) {
    reply[kStatusByte] = kNoReply;
    if (!WriteHidReport(handle, request) || !ReadReport(handle, reply, kHidReplyLength)) return FALSE;
    BusyDeadline deadline;
    int busyReplies = 0;
    while (reply[kStatusByte] == kHidStatusBusy) {
        if (deadline.Passed()) return FALSE;
        reply[kStatusByte] = kNoReply;
        ReadReport(handle, reply, kHidReplyLength);
        Sys().Sleep(kRetryPauseMs);
        // A request the device has just finished is not sent a second time.
        if (++busyReplies > resendCount && reply[kStatusByte] != kHidStatusDone) {
            busyReplies = 0;
            if (!WriteHidReport(handle, request) || !ReadReport(handle, reply, kHidReplyLength)) return FALSE;
        }
    }
    return reply[kStatusByte] == kHidStatusDone;
}

BOOL WriteHidReport65(HANDLE* handle, const BYTE* request) { return WriteReport(handle, request, kHidReport65Length); }

BOOL ReadHidReply65(HANDLE* handle) { return ReadAcknowledgement(handle, kHidReport65Length); }

BOOL HidTransact65(HANDLE* handle, const BYTE* request, BYTE* reply) {
    return Transact(handle, request, kHidReport65Length, reply, kHidReport65Length);
}

int SendHidOutputReport(HANDLE* handle, BYTE* report) {
    report[1] = kOutputReportMark;
    return Sys().HidD_SetOutputReport(*handle, report, kHidShortReportLength) ? 0 : -1;
}

int ReadHidInputReports(HANDLE* handle, BYTE* reply, int pollBudget) {
    int expected = reply[1];
    if (expected > kMaxGathered) return -1;
    WaitOneMillisecond();
    if (GatherReply(handle, reply, expected, pollBudget, WaitOneMillisecond) != Gathering::Complete) return -1;
    return reply[0] == kInputReportId && reply[kShortStatusByte] == kHidStatusDone ? 0 : -1;
}

int HidRequest(HANDLE* handle, BYTE* request, BYTE* reply, int timeoutMs) {
    int expected = reply[1];
    if (expected > kMaxGathered || !SendRequest(handle, request, reply)) return -1;
    WaitPoll();
    int budget = timeoutMs / kRequestPollMs;
    BusyDeadline deadline;
    for (;;) {
        if (GatherReply(handle, reply, expected, budget, WaitPoll) != Gathering::Complete) return -1;
        if (!IsOwnReply(request, reply)) return -1;
        if (reply[kShortStatusByte] != kHidStatusBusy) return reply[kShortStatusByte] == kHidStatusDone ? 0 : -1;
        // Busy: the request stands; gather its reply again from the start.
        if (deadline.Passed()) return -1;
        budget = kBusyRestartPolls;
    }
}

BOOL HidRequestByTable(HANDLE* handle, BYTE* request, BYTE* reply) {
    const DWORD* row = FindReplyLengthRow(request[kShortEchoByte]);
    if (!row || !SendRequest(handle, request, reply)) return FALSE;
    WaitOneMillisecond();
    int expected = static_cast<int>(row[1]) + 2;
    return GatherReply(handle, reply, expected, kTablePollBudget, WaitOneMillisecond) == Gathering::Complete &&
           IsOwnReply(request, reply) && reply[kShortStatusByte] == kHidStatusDone;
}

void SwapReplyWords(BYTE* reply) { SwapWordBytes(std::min<int>(reply[4], kMaxReplyWords), reply + 5); }

void SwapRequestWords(BYTE* request) { SwapWordBytes(request[3], request + 4); }
