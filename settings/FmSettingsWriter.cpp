// The save of the FM radio page: the FM block as one HID item, or into
// persistent-store key 0x029F of the Bluetooth-chip models.
#include "settings/DialogDeviceSettingSecond.h"
#include "link/PersistentStoreKeys.h"
#include "app/UpdaterDlg.h"
#include "platform/dfu/DFUEngine.h"
#include "settings/SettingsWriter.h"

namespace {

enum class FmPath { TwoChannel, OneChannel, ReportChannel, Item44, ShortBlock, Chip };

FmPath FmPathOf(int model) {
    if (IsTwoChannelModel(model)) return FmPath::TwoChannel;
    if (IsListed(model, {
            0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124,
            0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152,
            0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218,
            0x3219, 0x321A, 0x321C, 0x321D, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320,
            0x3330, 0x3800, 0x3900, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432,
            0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5560,
            0x5562, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710,
            0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6400}))
        return FmPath::OneChannel;
    if (model == 0x6806) return FmPath::ReportChannel;
    if (IsListed(model, {0x3052, 0x3072, 0x3082, 0x3085, 0x3150, 0x321B, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410,
                          0x3701, 0x4023, 0x4D16, 0x4D86, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451,
                          0x5552, 0x5553, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598,
                          0x5600, 0x6038, 0x6039, 0x6042, 0x6322, 0x6500, 0x6510, 0x6900, 0x6910}))
        return FmPath::Item44;
    if (IsListed(model, {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}))
        return FmPath::ShortBlock;
    return FmPath::Chip;
}

// One-channel models whose HID version is the one reported at recognition.
bool ChecksReportedVersion(int model) {
    return IsListed(model, {
        0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136,
        0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212,
        0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x321D, 0x3221, 0x3223, 0x3232,
        0x3233, 0x3240, 0x3260, 0x3264, 0x3320, 0x3800, 0x3900});
}

// One-channel models that keep the factory marker and want a closing request.
bool IsClosingModel(int model) { return IsListed(model, {0x5412, 0x5414, 0x5416, 0x5418, 0x5420}); }

// Marker, current frequency, current preset, the first presetCount presets,
// RDS AF and region; returns the number of words.
int BuildFmBlock(WORD words[kFmBlockWords], const CDeviceRecord& edit, WORD marker, int presetCount) {
    int count = 0;
    words[count++] = marker;
    words[count++] = LOWORD(edit.m_nFmCurrentFrequency);
    words[count++] = LOWORD(edit.m_nFmCurrentPreset);
    for (int i = 0; i < presetCount; ++i) words[count++] = LOWORD(edit.m_fmPreset[i]);
    words[count++] = LOWORD(edit.m_bFmRds);
    words[count++] = LOWORD(edit.m_nFmRegion);
    return count;
}

// The block into item 0x15, and the closing request after it when asked;
// the device's answers are not looked at.
void WriteItem15(HANDLE* handle, const WORD* words, int count, bool close) {
    CHidItemRequest request;
    request.Fill(0x04, 0x15, words, count);
    request.Send(handle);
    if (!close) return;
    BYTE* bytes = request.Bytes();
    bytes[1] = 0x11;
    bytes[2] = 0x15;
    SwapRequestWords(bytes);  // back to low byte first
    BYTE reply[kHidReplyLength] = {};
    HidTransact(handle, bytes, reply);
}

BOOL WriteFmBlock(CUpdaterDlg& main, const CDeviceRecord& edit) {
    const int model = main.m_nTargetModel;
    HANDLE* first = &main.m_hHidDevice;
    WORD words[kFmBlockWords];
    switch (FmPathOf(model)) {
    case FmPath::TwoChannel:
        if (!IsRecordedTwoChannelDevice(main)) return FALSE;
        // The radio sits behind the second channel.
        WriteItem15(&main.m_hHidDevice2, words, BuildFmBlock(words, edit, kFmMarkerWritten, 10), false);
        return TRUE;
    case FmPath::OneChannel: {
        if (!IsRecordedOneChannelDevice(main, ChecksReportedVersion(model))) return FALSE;
        const bool close = IsClosingModel(model);
        WriteItem15(first, words, BuildFmBlock(words, edit, close ? kFmMarkerFactory : kFmMarkerWritten, 10), close);
        return TRUE;
    }
    case FmPath::ReportChannel: {
        BYTE data[2 * kFmBlockWords];
        PackWordsLowFirst(words, BuildFmBlock(words, edit, kFmMarkerWritten, 10), data);
        CHidShortRequest(0x08, data, sizeof data).SendByTable(first);
        return TRUE;
    }
    case FmPath::Item44: {
        if (!IsListed(model, {0x4D16, 0x4D86}) && !IsHidDeviceReady(first)) return FALSE;
        CHidItemRequest request;
        request.Fill(0x04, 0x44, words, BuildFmBlock(words, edit, kFmMarkerWritten, 10));
        return request.Send(first);
    }
    case FmPath::ShortBlock:
        if (!IsRecordedOneChannelDevice(main, false)) return FALSE;
        // Presets 7 to 10 do not fit these units' block.
        WriteItem15(first, words, BuildFmBlock(words, edit, kFmMarkerFactory, 6), true);
        return TRUE;
    case FmPath::Chip:
        return WriteThroughChipPath(main, [&](DFUTransportCOM& transport) {
            if (!HasFmBlockKey(model)) return TRUE;
            BYTE bytes[2 * kFmBlockWords];
            PackWordsLowFirst(words, BuildFmBlock(words, edit, kFmMarkerWritten, 10), bytes);
            return WritePsKey(transport, PSKEY_FM_BLOCK, bytes, sizeof bytes);
        });
    }
    return FALSE;
}

}  // namespace

void CDialogDeviceSettingSecond::WriteSettingsToDevice() {
    CSettingsWriter writer(*this);
    writer.Start();
    writer.Finish(WriteFmBlock(writer.Main(), m_editRecord));
}
