// The save of the FM radio page: the FM block as one HID item, or into
// persistent-store key 0x029F of the Bluetooth-chip models.
#include "settings/DialogDeviceSettingSecond.h"
#include "link/PersistentStoreKeys.h"
#include "app/UpdaterDlg.h"
#include "platform/dfu/DFUEngine.h"
#include "link/HidItems.h"
#include "link/SettingsPaths.h"
#include "settings/SettingsWriter.h"

namespace {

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

// The block into item 0x15, and after a done write the closing request when
// asked (its answer is not looked at); FALSE when the write was not done.
BOOL WriteItem15(HANDLE* handle, const WORD* words, int count, bool close) {
    CHidItemRequest request;
    request.Fill(0x04, kHidItemFmBlock, words, count);
    if (!request.Send(handle)) return FALSE;
    if (!close) return TRUE;
    BYTE* bytes = request.Bytes();
    bytes[1] = 0x11;
    bytes[2] = kHidItemFmBlock;
    SwapRequestWords(bytes);  // back to low byte first
    BYTE reply[kHidReplyLength] = {};
    HidTransact(handle, bytes, reply);
    return TRUE;
}

BOOL WriteFmBlock(CUpdaterDlg& main, const CDeviceRecord& edit) {
    const int model = main.m_nTargetModel;
    HANDLE* first = &main.m_hHidDevice;
    WORD words[kFmBlockWords];
    switch (FmPathOf(model)) {
    case FmPath::TwoChannel:
        // The radio sits behind the second channel.
        return IsRecordedTwoChannelDevice(main) &&
               WriteItem15(&main.m_hHidDevice2, words, BuildFmBlock(words, edit, kFmMarkerWritten, 10), false);
    case FmPath::OneChannel: {
        if (!IsRecordedOneChannelDevice(main, ChecksReportedVersion(model))) return FALSE;
        const bool close = IsClosingModel(model);
        return WriteItem15(first, words, BuildFmBlock(words, edit, close ? kFmMarkerFactory : kFmMarkerWritten, 10),
                           close);
    }
    case FmPath::ReportChannel: {
        BYTE data[2 * kFmBlockWords];
        PackWordsLowFirst(words, BuildFmBlock(words, edit, kFmMarkerWritten, 10), data);
        return CHidShortRequest(kHidItemShortFmBlock, data, sizeof data).SendByTable(first);
    }
    case FmPath::Item44: {
        if (!IsListed(model, {0x4D16, 0x4D86}) && !IsHidDeviceReady(first)) return FALSE;
        CHidItemRequest request;
        request.Fill(0x04, kHidItemFmBlockAfterState, words, BuildFmBlock(words, edit, kFmMarkerWritten, 10));
        return request.Send(first);
    }
    case FmPath::ShortBlock:
        // Presets 7 to 10 do not fit these units' block.
        return IsRecordedOneChannelDevice(main, false) &&
               WriteItem15(first, words, BuildFmBlock(words, edit, kFmMarkerFactory, 6), true);
    case FmPath::Chip:
        return WriteThroughChipPath(main, [&](DFUTransportCOM& transport) {
            // A device without the block key has no radio settings to take.
            if (!HasFmBlockKey(model)) return FALSE;
            BYTE bytes[2 * kFmBlockWords];
            PackWordsLowFirst(words, BuildFmBlock(words, edit, kFmMarkerWritten, 10), bytes);
            return WritePsKey(transport, PSKEY_FM_BLOCK, bytes, sizeof bytes);
        });
    }
    return FALSE;
}

// Whether recognition read the block this save writes over; the chip
// models without the block key take no write.
bool ReadTheBlockWritten(const CUpdaterDlg& main) {
    const int model = main.m_nTargetModel;
    const FmPath path = FmPathOf(model);
    if (path != FmPath::Chip) return main.m_unitReads.HasItem(FmBlockItemOf(path));
    return !HasFmBlockKey(model) || main.m_unitReads.HasKey(PSKEY_FM_BLOCK);
}

}  // namespace

void CDialogDeviceSettingSecond::WriteSettingsToDevice() {
    SaveWhatWasRead(*this, ReadTheBlockWritten(*GetMainDlg()),
                    [this](CUpdaterDlg& main) { return WriteFmBlock(main, m_editRecord); });
}
