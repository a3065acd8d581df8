// The save of the basic settings page: setting words as HID requests for the
// HID families, changed persistent-store keys for the Bluetooth-chip families.
#include "settings/DialogDeviceSetting.h"
#include <algorithm>
#include <vector>
#include "link/HidItemMap.h"
#include "link/HidItems.h"
#include "link/PersistentStoreKeys.h"
#include "app/UpdaterDlg.h"
#include "platform/dfu/DFUEngine.h"
#include "settings/SettingsWriter.h"

namespace {

// The low 16 bits of setting word B1 .. B10 (index 1 .. 10).
WORD SettingWord(const CDeviceRecord& record, int index) { return LOWORD(record.m_basicSetting[index - 1]); }

// ---- HID road ----

// What each row of HID requests writes, as recognition must have read it:
// how many setting words from the first (row 7 sends them into item 0x04,
// as read from the settings item), and the one other item a row writes with
// its words.
struct RowReads {
    int settingWords = 0;
    BYTE item = 0;
    size_t itemWords = 0;
};
constexpr RowReads kRowReads[] = {
    {},  // not a row
    {2}, {2, kHidItemVoxSensitivity, 1}, {2, kHidItemBlock, kHidBlockWords}, {2}, {3}, {5}, {5}, {3}, {3},
    {},  // row 10 sends nothing
};

// Word 1 of item 0x36 on rows 2 and 3: the feature word as recognition read
// it, with only the bits of the feature mask taken from the edit record.
WORD FeatureWordOf(const CUpdaterDlg& main, const CDeviceRecord& edit) {
    return edit.GetFeatureWordOver(LOWORD(main.m_deviceRecord.m_basicSetting[0]));
}

// Features and B2 into item 0x36, then the first VOX-sensitivity word into
// item 0x17 in the same buffer: only the header and the first word change.
BOOL WriteFeaturesAndVoxSensitivity(CUpdaterDlg& main, const CDeviceRecord& edit) {
    HANDLE* handle = &main.m_hHidDevice;
    CHidItemRequest request;
    request.Fill(0x04, 0x36, {FeatureWordOf(main, edit), SettingWord(edit, 2)});
    if (!request.Send(handle)) return FALSE;
    const WORD vox = LOWORD(edit.m_voxSensitivity[0]);
    BYTE* bytes = request.Bytes();
    bytes[1] = 0x04;
    bytes[2] = 0x17;
    bytes[3] = 1;
    bytes[4] = LOBYTE(vox);
    bytes[5] = HIBYTE(vox);
    return request.Send(handle);
}

// Features and B2 into item 0x36, then item 0x3F as the device holds it with
// the new background volume in bits 0-3 of its last word. The device record
// takes the new block only once the device has it.
BOOL WriteFeaturesAndBackgroundVolume(CUpdaterDlg& main, const CDeviceRecord& edit) {
    HANDLE* handle = &main.m_hHidDevice;
    if (!WriteHidItem(handle, 0x36, {FeatureWordOf(main, edit), SettingWord(edit, 2)})) return FALSE;
    CDeviceRecord& device = main.m_deviceRecord;
    WORD block[kHidBlockWords];
    std::copy(device.m_hidItem3F, device.m_hidItem3F + kHidBlockWords, block);
    block[kHidBlockWords - 1] = static_cast<WORD>((block[kHidBlockWords - 1] & ~0x000F) | edit.m_nBackgroundVolume);
    CHidItemRequest request;
    request.Fill(0x04, kHidItemBlock, block, kHidBlockWords);
    if (!request.Send(handle)) return FALSE;
    std::copy(block, block + kHidBlockWords, device.m_hidItem3F);
    device.m_nBackgroundVolume = edit.m_nBackgroundVolume;
    return TRUE;
}

// B1, B2 and B3, low byte first, into item 3 on the 62-byte channel.
CHidShortRequest ShortSettingsRequest(const CDeviceRecord& edit) {
    const WORD words[3] = {SettingWord(edit, 1), SettingWord(edit, 2), SettingWord(edit, 3)};
    BYTE data[6];
    PackWordsLowFirst(words, 3, data);
    return CHidShortRequest(0x03, data, 6);
}

BOOL SendHidRequestRow(CUpdaterDlg& main, int row, const CDeviceRecord& edit) {
    HANDLE* handle = &main.m_hHidDevice;
    const WORD b1 = SettingWord(edit, 1), b2 = SettingWord(edit, 2), b3 = SettingWord(edit, 3);
    const WORD b4 = SettingWord(edit, 4), b5 = SettingWord(edit, 5);
    switch (row) {
    case 1: return WriteHidItem(handle, 0x36, {b1, b2});
    case 2: return WriteFeaturesAndVoxSensitivity(main, edit);
    case 3: return WriteFeaturesAndBackgroundVolume(main, edit);
    case 4: return IsHidDeviceReady(handle) && WriteHidItem(handle, 0x36, {b1, b2});
    case 5: return IsHidDeviceReady(handle) && WriteHidItem(handle, 0x36, {b1, b2, b3});
    case 6: return IsHidDeviceReady(handle) && WriteHidItem(handle, 0x36, {b1, b2, b3, b4, b5});
    case 7:
        return HidVersionMatches(handle, ReportedVersionOf(main.m_deviceRecord)) &&
               WriteHidItem(handle, 0x04, {b1, b2, b3, b4, b5});
    case 8: return ShortSettingsRequest(edit).SendTimed(handle, 10000) == 0;
    case 9: return ShortSettingsRequest(edit).SendByTable(handle);
    default: return TRUE;  // nothing to send
    }
}

// ---- Presence-test road ----

bool IsPresenceTestModel(int model) {
    return IsListed(model, {
        0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118,
        0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148,
        0x3152, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217,
        0x3218, 0x3219, 0x321C, 0x321D, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3300, 0x3310,
        0x3320, 0x3330, 0x3500, 0x3540, 0x3560, 0x3570, 0x3800, 0x3900, 0x4050, 0x4210, 0x4310, 0x4330, 0x4350,
        0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426,
        0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536,
        0x5538, 0x5550, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621,
        0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020,
        0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320,
        0x6330, 0x6335, 0x6340, 0x6400});
}

// The words into their item, high byte first.
BOOL WriteItemWords(HANDLE* handle, const HidItemWords& write) {
    CHidItemRequest request;
    request.Fill(0x04, write.item, write.words.data(), static_cast<int>(write.words.size()));
    return request.Send(handle);
}

// The found device must be the recorded one; then every group of settings
// goes into the item recognition reads it back from.
BOOL WriteThroughVendorHid(CUpdaterDlg& main, const std::vector<HidItemWords>& writes) {
    const int model = main.m_nTargetModel;
    if (!(IsTwoChannelModel(model) ? IsRecordedTwoChannelDevice(main) : IsRecordedOneChannelDevice(main, true)))
        return FALSE;
    for (const HidItemWords& write : writes)
        if (!WriteItemWords(&main.m_hHidDevice, write)) return FALSE;
    return TRUE;
}

// ---- Persistent-store road ----

// One key a save writes, and the key recognition took its value from.
struct KeyWrite {
    WORD key;
    std::vector<BYTE> value;
    WORD readFrom;
};

KeyWrite WordKey(WORD key, WORD value) { return {key, {LOBYTE(value), HIBYTE(value)}, key}; }

// The feature mask over key 0x028E as recognition read it: the device's
// other bits and its second word stay.
KeyWrite UserConfigKey(const CDeviceRecord& edit, const CDeviceRecord& device) {
    const WORD first = edit.GetFeatureWordOver(device.m_userConfigKey[0]), second = device.m_userConfigKey[1];
    return {PSKEY_USER_CONFIG, {LOBYTE(first), HIBYTE(first), LOBYTE(second), HIBYTE(second)}, PSKEY_USER_CONFIG};
}

// The keys whose value the user changed, in the family's order.
std::vector<KeyWrite> ChangedKeys(int model, const CDeviceRecord& edit, const CDeviceRecord& device) {
    // Firmware 4.0 moved the VOX switches into the user configuration.
    const bool inFeatureMask =
        IsFeatureMaskFamily(model) || (IsVoxKeyFamily(model) && device.CompareVersion(4, 0) >= 0);
    std::vector<KeyWrite> writes;
    if (edit.m_bEdr != device.m_bEdr) {
        const BYTE* features = edit.m_bEdr == 0 ? g_psEdrWordsZero : g_psEdrWordsNonZero;
        // Where the feature mask carries EDR, recognition read it there.
        writes.push_back({PSKEY_LMP_FEATURES, {features, features + sizeof g_psEdrWordsZero},
                          inFeatureMask ? PSKEY_USER_CONFIG : PSKEY_LMP_FEATURES});
    }
    if (inFeatureMask) {
        if (edit.GetFeatureMask() != device.GetFeatureMask()) writes.push_back(UserConfigKey(edit, device));
    } else if (IsVoxKeyFamily(model)) {
        if (edit.m_bVoxIntercom != device.m_bVoxIntercom)
            writes.push_back(WordKey(PSKEY_VOX_INTERCOM, LOWORD(edit.m_bVoxIntercom)));
        if (edit.m_bVoxPhone != device.m_bVoxPhone)
            writes.push_back(WordKey(PSKEY_VOX_PHONE, LOWORD(edit.m_bVoxPhone)));
    } else if (model == 0x5210) {
        if (edit.m_nRadioTransmitGain != device.m_nRadioTransmitGain)
            writes.push_back(WordKey(PSKEY_RADIO_TX_GAIN, LOWORD(edit.m_nRadioTransmitGain)));
        // The device counts the timeout in milliseconds.
        if (edit.m_nAudioChannelTimeout != device.m_nAudioChannelTimeout)
            writes.push_back(WordKey(PSKEY_AUDIO_CHANNEL_TIMEOUT, LOWORD(edit.m_nAudioChannelTimeout * 1000)));
    }
    return writes;
}

// FALSE as soon as the device refuses one.
BOOL WriteChangedKeys(DFUTransportCOM& transport, const std::vector<KeyWrite>& writes) {
    for (const KeyWrite& write : writes)
        if (!WritePsKey(transport, write.key, write.value.data(), static_cast<int>(write.value.size())))
            return FALSE;
    return TRUE;
}

// ---- What a save rests on ----

bool ReadTheRowWritten(const CUpdaterDlg& main, int row) {
    const RowReads& needed = kRowReads[row];
    return main.m_nHidSettingWords >= needed.settingWords &&
           (!needed.item || main.m_unitReads.HasItem(needed.item, needed.itemWords));
}

// The settings item goes back with the words read, so only one read word is
// needed of it; every other item with at least the words it gets.
bool ReadTheItemsWritten(const CUpdaterDlg& main, const std::vector<HidItemWords>& writes) {
    const BYTE settings = HidItemMapOf(main.m_nTargetModel).settings;
    return main.m_nHidSettingWords > 0 && std::all_of(writes.begin(), writes.end(), [&](const HidItemWords& write) {
               return write.item == settings || main.m_unitReads.HasItem(write.item, write.words.size());
           });
}

bool ReadTheKeysWritten(const UnitReads& reads, const std::vector<KeyWrite>& writes) {
    return std::all_of(writes.begin(), writes.end(),
                       [&](const KeyWrite& write) { return reads.HasKey(write.readFrom); });
}

}  // namespace

bool WritesThroughSettingsItems(int model) { return !HidRequestRowOf(model) && IsPresenceTestModel(model); }

void CDialogDeviceSetting::WriteSettingsToDevice() {
    const CUpdaterDlg& main = *GetMainDlg();
    const int model = main.m_nTargetModel;
    if (const int row = HidRequestRowOf(model)) {
        SaveWhatWasRead(*this, ReadTheRowWritten(main, row),
                        [&](CUpdaterDlg& unit) { return SendHidRequestRow(unit, row, m_editRecord); });
    } else if (WritesThroughSettingsItems(model)) {
        const std::vector<HidItemWords> writes =
            SettingsItemWrites(model, main.m_deviceRecord, m_editRecord, main.m_nHidSettingWords);
        SaveWhatWasRead(*this, ReadTheItemsWritten(main, writes),
                        [&](CUpdaterDlg& unit) { return WriteThroughVendorHid(unit, writes); });
    } else {
        const std::vector<KeyWrite> writes = ChangedKeys(model, m_editRecord, main.m_deviceRecord);
        const auto writeKeys = [&](DFUTransportCOM& transport) { return WriteChangedKeys(transport, writes); };
        SaveWhatWasRead(*this, ReadTheKeysWritten(main.m_unitReads, writes),
                        [&](CUpdaterDlg& unit) { return WriteThroughChipPath(unit, writeKeys); });
    }
}
