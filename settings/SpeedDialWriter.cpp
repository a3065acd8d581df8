// The save of the speed-dial page: the three numbers as HID items, or into
// persistent-store keys 0x2280 to 0x2282 of the Bluetooth-chip models.
#include "settings/DialogDeviceSettingSpeedDial.h"
#include "link/PersistentStoreKeys.h"
#include "app/UpdaterDlg.h"
#include "device/SettingConversions.h"
#include "platform/dfu/DFUEngine.h"
#include "settings/SettingsWriter.h"

namespace {

constexpr int kNumberCount = 3;
constexpr BYTE kSingleChannelItems[kNumberCount] = {0x5A, 0x5B, 0x5C};
constexpr BYTE kStatusFirstItems[kNumberCount] = {0x37, 0x38, 0x39};
constexpr BYTE kReportChannelItems[kNumberCount] = {0x05, 0x06, 0x07};

enum class SpeedDialPath { TwoChannel, OneChannel, TimedReport, NothingToSend, TableReport, StatusFirst, Chip };

SpeedDialPath SpeedDialPathOf(int model) {
    if (IsTwoChannelModel(model)) return SpeedDialPath::TwoChannel;
    if (IsListed(model, {
            0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3127, 0x3130, 0x3132,
            0x3134, 0x3136, 0x3140, 0x3142, 0x3146, 0x3148, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212,
            0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x321D, 0x3221, 0x3223, 0x3232,
            0x3233, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310, 0x3320, 0x3330, 0x3800, 0x3900, 0x5410, 0x5412, 0x5414,
            0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524,
            0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612,
            0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016,
            0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210,
            0x6400}))
        return SpeedDialPath::OneChannel;
    if (IsListed(model, {0x6A01, 0x6A02, 0x6A03, 0x6A04})) return SpeedDialPath::TimedReport;
    if (model == 0x6841) return SpeedDialPath::NothingToSend;
    if (IsListed(model, {0x0068, 0x3126, 0x3144, 0x6801, 0x6802, 0x6803, 0x6804, 0x6806, 0x6807, 0x6808, 0x6810,
                          0x6811, 0x6814, 0x6816, 0x6821, 0x6824, 0x6825, 0x6828, 0x6829, 0x6830, 0x6831, 0x6838,
                          0x6839, 0x683A, 0x6840, 0x6846, 0x6847, 0x6848}))
        return SpeedDialPath::TableReport;
    if (IsListed(model, {0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3380,
                          0x3410, 0x3420, 0x3430, 0x3701, 0x4023, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5440, 0x5441,
                          0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5552, 0x5553, 0x5590, 0x5591, 0x5592, 0x5593,
                          0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x5600, 0x6038, 0x6039, 0x6042, 0x6322, 0x6461,
                          0x6481, 0x6491, 0x6500, 0x6510, 0x6600, 0x6610, 0x6620, 0x6700, 0x6900, 0x6910}))
        return SpeedDialPath::StatusFirst;
    return SpeedDialPath::Chip;
}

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

// The number as 8-bit text ended by a zero byte, into its item on the 62-byte channel.
CHidShortRequest NumberReport(BYTE item, const CString& number) {
    const CStringA text(number);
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
    switch (SpeedDialPathOf(model)) {
    case SpeedDialPath::TwoChannel:
        if (!IsRecordedTwoChannelDevice(main)) return FALSE;
        for (int i = 0; i < kNumberCount; ++i) WriteNumberItem(handle, kSingleChannelItems[i], numbers[i], 0);
        return TRUE;
    case SpeedDialPath::OneChannel:
        if (!IsRecordedOneChannelDevice(main, ChecksReportedVersion(model))) return FALSE;
        for (int i = 0; i < kNumberCount; ++i) WriteNumberItem(handle, kSingleChannelItems[i], numbers[i], 1);
        return TRUE;
    case SpeedDialPath::TimedReport:
        for (int i = 0; i < kNumberCount; ++i)
            if (NumberReport(kReportChannelItems[i], numbers[i]).SendTimed(handle, 10000) != 0) return FALSE;
        return TRUE;
    case SpeedDialPath::NothingToSend:
        return TRUE;
    case SpeedDialPath::TableReport:
        for (int i = 0; i < kNumberCount; ++i)
            if (!NumberReport(kReportChannelItems[i], numbers[i]).SendByTable(handle)) return FALSE;
        return TRUE;
    case SpeedDialPath::StatusFirst:
        if (!SkipsStatusRequest(model) && !IsHidDeviceReady(handle)) return FALSE;
        for (int i = 0; i < kNumberCount; ++i)
            if (!WriteNumberItem(handle, kStatusFirstItems[i], numbers[i], 1)) return FALSE;
        return TRUE;
    case SpeedDialPath::Chip:
        return WriteThroughChipPath(main,
                                    [&](DFUTransportCOM& transport) { return WriteNumberKeys(transport, edit); });
    }
    return FALSE;
}

}  // namespace

void CDialogDeviceSettingSpeedDial::WriteSettingsToDevice() {
    CSettingsWriter writer(*this);
    writer.Start();
    writer.Finish(WriteSpeedDialNumbers(writer.Main(), m_editRecord));
}
