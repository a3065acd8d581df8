#pragma once
// Request and reply reports on the maker's vendor HID interface, in its three
// report forms. These frame, send, wait, gather and check; the meaning of a
// command belongs to the caller. Each takes the address of an open handle
// (0 when no unit is open: the exchange then fails at once).
#include <windows.h>

// The 1023-byte form: 1023-byte requests, 67-byte replies.
constexpr int kHidRequestLength = 1023;
constexpr int kHidReplyLength = 67;
// The 65-byte form: same layout, 65-byte requests and replies.
constexpr int kHidReport65Length = 65;
// The 62-byte form: output reports out, replies gathered from input reports.
constexpr int kHidShortReportLength = 62;

// Reply status byte: byte 2 of the 1023- and 65-byte forms, byte 3 of the
// assembled 62-byte reply.
constexpr BYTE kHidStatusDone = 0;
constexpr BYTE kHidStatusBusy = 1;

// How long a device may go on answering busy before an exchange gives up.
constexpr DWORD kHidBusyTimeoutMs = 120000;

// 1023-byte form.
BOOL WriteHidReport(HANDLE* handle, const BYTE* request);
BOOL ReadHidReply(HANDLE* handle);
BOOL HidTransact(HANDLE* handle, const BYTE* request, BYTE* reply);
// As HidTransact; pauses after each busy reply and sends the request again
// after every resendCount + 1 busy replies.
BOOL HidTransactRetry(HANDLE* handle, const BYTE* request, BYTE* reply, int resendCount);

// 65-byte form.
BOOL WriteHidReport65(HANDLE* handle, const BYTE* request);
BOOL ReadHidReply65(HANDLE* handle);
BOOL HidTransact65(HANDLE* handle, const BYTE* request, BYTE* reply);

// 62-byte form. Byte 1 of every request is overwritten with '<'. Reply byte 1
// holds the expected length (echo + status + data, at most 60) on entry to
// ReadHidInputReports and HidRequest.
int SendHidOutputReport(HANDLE* handle, BYTE* report);                 // 0 sent, -1 refused
int ReadHidInputReports(HANDLE* handle, BYTE* reply, int pollBudget);  // 0 done, -1 failed
int HidRequest(HANDLE* handle, BYTE* request, BYTE* reply, int timeoutMs);  // 0 done, -1 failed
BOOL HidRequestByTable(HANDLE* handle, BYTE* request, BYTE* reply);

// Rows of (command, data bytes) of the 62-byte form's replies.
constexpr int kHidReplyLengthRows = 26;
extern const DWORD g_hidReplyLength[kHidReplyLengthRows][2];

// The item commands carry words high byte first; callers hold them low byte
// first and turn them just before sending and just after receiving.
void SwapReplyWords(BYTE* reply);      // reply[4] words from byte 5 (at most the 31 a reply holds)
void SwapRequestWords(BYTE* request);  // request[3] words from byte 4
