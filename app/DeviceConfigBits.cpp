// The voice-prompt language of a HID device: the low five bits of one byte
// of configuration item 4.
#include "app/UpdaterDlg.h"
#include "link/HidExchange.h"
#include <cstring>

namespace {

const int kRequestLength = 1023;
const int kReplyLength = 67;
// The write sends back reply bytes 3 to 66: item number, word count and the
// words, so at most this many words are carried.
const int kReplyDataBytes = 64;
const int kMostItemWords = (kReplyDataBytes - 2) / 2;

// Reads item 4 into `reply`; FALSE when the device did not answer it.
BOOL ReadConfigItem(HANDLE* hid, BYTE* reply) {
    BYTE request[kRequestLength] = {};
    request[0] = 0x01;
    request[1] = 0x03;
    request[2] = 0x04;
    return HidTransact(hid, request, reply);
}

// Writes the item as read, with the language in the low five bits of reply
// byte 12; `widen` turns a two-word item into the four-word form.
BOOL WriteConfigItem(HANDLE* hid, BYTE* reply, BYTE value, bool widen) {
    reply[12] = static_cast<BYTE>((reply[12] & 0xE0) | (value & 0x1F));
    BYTE request[kRequestLength] = {};
    request[0] = 0x01;
    request[1] = 0x04;
    std::memcpy(request + 2, reply + 3, 64);
    if (widen && request[3] == 2) {
        request[3] = 4;
        request[11] |= 0x20;
    }
    BYTE writeReply[kReplyLength] = {};
    return HidTransact(hid, request, writeReply);
}

}  // namespace

BOOL CUpdaterDlg::SetDeviceConfigBits(HANDLE* hid, BYTE value) {
    BYTE reply[kReplyLength] = {};
    if (!ReadConfigItem(hid, reply)) return FALSE;
    const BYTE words = reply[4];
    if ((words != 2 && words < 4) || words > kMostItemWords) return FALSE;
    return WriteConfigItem(hid, reply, value, true);
}

BOOL CUpdaterDlg::SetDeviceConfigBitsV5(HANDLE* hid, BYTE value) {
    BYTE reply[kReplyLength] = {};
    if (!ReadConfigItem(hid, reply)) return FALSE;
    if (reply[4] < 5 || reply[4] > kMostItemWords) return FALSE;
    return WriteConfigItem(hid, reply, value, false);
}
