// The save of the speed-dial page: the three numbers as HID items, or into
// persistent-store keys 0x2280 to 0x2282 of the Bluetooth-chip models.
#include "settings/DialogDeviceSettingSpeedDial.h"
#include "link/PersistentStoreKeys.h"
#include "app/UpdaterDlg.h"
#include "device/SettingConversions.h"
#include "platform/dfu/DFUEngine.h"
#include "link/HidItems.h"
#include "link/SettingsPaths.h"
#include "settings/SettingsWriter.h"

namespace {

constexpr int kNumberCount = 3;

// One-channel models whose HID version is the one reported at recognition.
bool ChecksReportedVersion(int model) {
    return IsListed(model, {
        0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3127, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3146,
        0x3148, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217,
        0x3218, 0x3219, 0x321A, 0x321C, 0x321D, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3320,
        0x3800, 0x3900});
}

bool SkipsStatusRequest(int model) {
    return IsListed(model, {0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6620, 0x6700});
}

// The number into its item on the 1023-byte channel: one word per character,
// but at least minimumWords of them.
BOOL WriteNumberItem(HANDLE* handle, BYTE item, const CString& number, int minimumWords) {
    WORD words[PS_NAME_WORDS];
    int count = NameToPsWords(words, number) / 2;
    if (count < minimumWords) count = minimumWords;
    CHidItemRequest request;
    request.Fill(0x04, item, words, count);
    return request.Send(handle);
}

// The number as 8-bit text ended by a zero byte, into its item on the
// 62-byte channel; a number is never longer than 20 characters, so the zero
// byte always fits.
CHidShortRequest NumberReport(BYTE item, const CString& number) {
    const CStringA text(number.Left(PS_NAME_WORDS));
    return CHidShortRequest(item, reinterpret_cast<const BYTE*>(static_cast<const char*>(text)),
                            text.GetLength() + 1);
}

BOOL WriteNumberKeys(DFUTransportCOM& transport, const CDeviceRecord& edit) {
    for (int i = 0; i < kNumberCount; ++i) {
        WORD words[PS_NAME_WORDS];
        NameToPsWords(words, edit.m_strSpeedDial[i]);
        BYTE bytes[2 * PS_NAME_WORDS];
        PackWordsLowFirst(words, PS_NAME_WORDS, bytes);
        if (!WritePsKey(transport, PSKEY_SPEED_DIAL[i], bytes, sizeof bytes)) return FALSE;
    }
    return TRUE;
}

BOOL WriteSpeedDialNumbers(CUpdaterDlg& main, const CDeviceRecord& edit) {
    const int model = main.m_nTargetModel;
    HANDLE* handle = &main.m_hHidDevice;
    const CString* numbers = edit.m_strSpeedDial;
    const SpeedDialPath path = SpeedDialPathOf(model);
    const BYTE* items = SpeedDialItemsOf(path);
    switch (path) {
    case SpeedDialPath::TwoChannel:
        if (!IsRecordedTwoChannelDevice(main)) return FALSE;
        for (int i = 0; i < kNumberCount; ++i)
            if (!WriteNumberItem(handle, items[i], numbers[i], 0)) return FALSE;
        return TRUE;
    case SpeedDialPath::OneChannel:
        if (!IsRecordedOneChannelDevice(main, ChecksReportedVersion(model))) return FALSE;
        for (int i = 0; i < kNumberCount; ++i)
            if (!WriteNumberItem(handle, items[i], numbers[i], 1)) return FALSE;
        return TRUE;
    case SpeedDialPath::TimedReport:
        for (int i = 0; i < kNumberCount; ++i)
            if (NumberReport(items[i], numbers[i]).SendTimed(handle, 10000) != 0) return FALSE;
        return TRUE;
    case SpeedDialPath::NothingToSend:
        return TRUE;
    case SpeedDialPath::TableReport:
        for (int i = 0; i < kNumberCount; ++i)
            if (!NumberReport(items[i], numbers[i]).SendByTable(handle)) return FALSE;
        return TRUE;
    case SpeedDialPath::StatusFirst:
        if (!SkipsStatusRequest(model) && !IsHidDeviceReady(handle)) return FALSE;
        for (int i = 0; i < kNumberCount; ++i)
            if (!WriteNumberItem(handle, items[i], numbers[i], 1)) return FALSE;
        return TRUE;
    case SpeedDialPath::Chip:
        return WriteThroughChipPath(main,
                                    [&](DFUTransportCOM& transport) { return WriteNumberKeys(transport, edit); });
    }
    return FALSE;
}

// Whether recognition read each number this save writes over.
bool ReadTheNumbersWritten(const CUpdaterDlg& main) {
    const SpeedDialPath path = SpeedDialPathOf(main.m_nTargetModel);
    const BYTE* items = SpeedDialItemsOf(path);
    const UnitReads& reads = main.m_unitReads;
    for (int i = 0; i < kNumberCount; ++i)
        if (path == SpeedDialPath::Chip ? !reads.HasKey(PSKEY_SPEED_DIAL[i]) : items && !reads.HasItem(items[i]))
            return false;
    return true;
}

}  // namespace

void CDialogDeviceSettingSpeedDial::WriteSettingsToDevice() {
    SaveWhatWasRead(*this, ReadTheNumbersWritten(*GetMainDlg()),
                    [this](CUpdaterDlg& main) { return WriteSpeedDialNumbers(main, m_editRecord); });
}
