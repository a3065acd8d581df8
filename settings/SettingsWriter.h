#pragma once
// What the three settings writers share: the start of a save and its two
// endings, the connection to the maker's Bluetooth-chip devices through the
// DFU engine with its identity and version checks, and the HID requests and
// checks of the HID models.
#include <windows.h>
#include <functional>
#include <initializer_list>
#include "link/HidExchange.h"
#include "link/ModelFamilies.h"
#include "link/PersistentStoreKeys.h"

class CSettingsPage;
class CUpdaterDlg;
class CDeviceRecord;
class DFUTransportCOM;

// One save of one settings page, from the in-progress guide to the page the
// main window goes on to.
class CSettingsWriter {
public:
    explicit CSettingsWriter(CSettingsPage& page);

    CUpdaterDlg& Main() const { return *m_main; }
    // Shows the in-progress guide and holds the main window busy.
    void Start();
    // Succeed or Fail.
    void Finish(BOOL ok);
    // The device record takes the edits and the device is recognised again;
    // then the main window shows the page the user asked for.
    void Succeed();
    // The edits are dropped, the guide and a message box say the device is not
    // the recognised one, and the main window returns to the welcome page.
    void Fail();

private:
    void RefreshPageTexts();

    CSettingsPage& m_page;
    CUpdaterDlg* m_main;
};

// One save of the page through `write`, only when recognition read
// everything the save writes over. Otherwise nothing is sent, and the page
// stays as it is, with the user's changes, and says why.
void SaveWhatWasRead(CSettingsPage& page, bool everythingWasRead, const std::function<BOOL(CUpdaterDlg&)>& write);

// ---- Bluetooth-chip devices through the DFU engine ----

// The writers fill a zeroed buffer of this size before each key they write.
constexpr int kPsWriteBufferSize = 512;

// Finds the target device on USB, connects to the first accepted DFU-engine
// device (the first two for model 0x5310) and checks each against the main
// window's device record; only when every one of them passed is each handed
// to writeKeys, so a pair is never left half written. FALSE when the USB
// check, a product code or a firmware version does not match, when writeKeys
// fails, or when fewer devices than wanted could be connected and checked.
BOOL WriteThroughChipPath(CUpdaterDlg& main, const std::function<BOOL(DFUTransportCOM&)>& writeKeys);

// Words as the persistent store and the 62-byte channel hold them: low byte first.
void PackWordsLowFirst(const WORD* words, int count, BYTE* bytes);

// Writes `length` bytes of `bytes` into a key from a zeroed buffer; FALSE
// when the device refused it, or when the value does not fit the buffer
// (nothing is written then).
BOOL WritePsKey(DFUTransportCOM& transport, WORD key, const BYTE* bytes, int length);

// ---- HID models ----

// Whether the basic settings writer puts the unit's settings into the items
// recognition reads them from (SettingsItemWrites), with as many setting
// words as recognition read.
bool WritesThroughSettingsItems(int model);

struct HidVersion {
    int major, minor, type, number;
};
HidVersion FirmwareVersionOf(const CDeviceRecord& record);
HidVersion ReportedVersionOf(const CDeviceRecord& record);
HidVersion SecondVersionOf(const CDeviceRecord& record);

// The version the device on `handle` reports; FALSE when it does not answer.
BOOL ReadHidVersion(HANDLE* handle, HidVersion* version);
// A device that does not tell its version is not the recorded one.
BOOL HidVersionMatches(HANDLE* handle, const HidVersion& expected);
// The state query: TRUE when it is done and the device reports itself ready.
BOOL IsHidDeviceReady(HANDLE* handle);
// The maker's HID device is present and is the target model.
BOOL IsTargetHidDevicePresent(CUpdaterDlg& main);
// Present, and both channels report the device record's versions.
BOOL IsRecordedTwoChannelDevice(CUpdaterDlg& main);
// Present, and the first channel reports the device record's reported
// version (compareReported) or its firmware version.
BOOL IsRecordedOneChannelDevice(CUpdaterDlg& main, bool compareReported);

// A request on the 1023-byte channel. Words are held low byte first and
// turned to high byte first by Send.
class CHidItemRequest {
public:
    CHidItemRequest();
    // The request {0x01, command, item, count, words}; every other byte 0.
    // Words beyond the 255 that the count byte can name are left out.
    void Fill(BYTE command, BYTE item, const WORD* words, int count);
    void Fill(BYTE command, BYTE item, std::initializer_list<WORD> words);
    // TRUE when the device has done it. The buffer keeps the words as sent.
    BOOL Send(HANDLE* handle);
    BYTE* Bytes() { return m_bytes; }

private:
    BYTE m_bytes[kHidRequestLength];
};

BOOL WriteHidItem(HANDLE* handle, BYTE item, std::initializer_list<WORD> words);

// A write request on the 62-byte channel: {0x01, -, 0x04, item, data}.
class CHidShortRequest {
public:
    CHidShortRequest(BYTE item, const BYTE* data, int length);
    // 0 when done in time, -1 otherwise.
    int SendTimed(HANDLE* handle, int timeoutMs);
    BOOL SendByTable(HANDLE* handle);

private:
    BYTE m_bytes[kHidShortReportLength];
};
