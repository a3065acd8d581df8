// The persistent-store steps of recognition: product code, memory card,
// address and radio correction, name, version and its repair, the restore
// record, and the settings read back by product code.
#include "link/PersistentStoreRecognition.h"
#include "link/ModelFamilies.h"
#include "link/PersistentStoreKeys.h"
#include "link/ChipIdentity.h"
#include <algorithm>
#include <cstring>
#include <cwchar>
#include "app/UpdaterDlg.h"
#include "device/ModelCatalogue.h"
#include "device/SettingConversions.h"
#include "link/DialogDeviceRecognition.h"
#include "link/RecognitionResult.h"
#include "platform/Win32.h"
#include "platform/dfu/DFUEngine.h"

namespace {

constexpr int kPsBufferSize = 512;
constexpr int kAddressLength = 8;
constexpr int kNameLength = 256;
constexpr int kVersionLength = 4;
constexpr int kFeatureMaskLength = 4;
constexpr int kSpeedDialLength = 40;
// A version key whose byte 0 is this is left alone by the repair.
constexpr BYTE kRepairedVersion = 0x20;

struct KeyValue {
    WORD key;
    int length;
    BYTE bytes[38];
};

// Written in this order to the early units of model 0x6120.
const KeyValue kRadioCorrection[] = {
    {0x0017, 2, {0x0A, 0x00}},
    {0x0021, 2, {0x0A, 0x00}},
    {0x002D, 2, {0x0A, 0x00}},
    {0x0031, 38, {0x00, 0x0F, 0x00, 0x00, 0x00, 0x11, 0x00, 0x00, 0x00, 0x02, 0x00, 0x15, 0x00,
                  0x00, 0x00, 0x17, 0x00, 0x00, 0x00, 0x06, 0x00, 0x1C, 0x00, 0x00, 0x00, 0x1E,
                  0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x22, 0x00, 0x00, 0x00, 0x10}},
    {0x01F6, 2, {0x27, 0x00}},
    {0x0209, 2, {0x01, 0x00}},
    {0x0242, 2, {0x00, 0x00}},
};

const BYTE kSecondPowerTable[60] = {
    0x00, 0x2A, 0x50, 0x00, 0x00, 0x31, 0x50, 0x00, 0x00, 0xFC, 0x00, 0x27, 0x40, 0x00, 0x00,
    0x2E, 0x40, 0x00, 0x00, 0x00, 0x00, 0x28, 0x30, 0x00, 0x00, 0x2E, 0x30, 0x00, 0x00, 0x04,
    0x00, 0x2B, 0x20, 0x00, 0x00, 0x31, 0x20, 0x00, 0x00, 0x08, 0x00, 0x2E, 0x10, 0x00, 0x00,
    0x36, 0x10, 0x00, 0x00, 0x0C, 0x00, 0x38, 0x00, 0x00, 0x00, 0x3A, 0x00, 0x00, 0x00, 0x10};

WORD WordAt(const BYTE* bytes, int index) { return static_cast<WORD>(bytes[2 * index] | (bytes[2 * index + 1] << 8)); }

// Every flag the chip families' writer keeps in the feature mask, so that a
// saved change is still there when the device is recognised again; an
// unreadable mask gives the device's factory state. The key's two words are
// kept as read: a save changes only the bits the mask carries.
void ReadFeatureMask(PersistentStore& store, StoreReading& reading) {
    CDeviceRecord& values = reading.values;
    BYTE mask[kFeatureMaskLength];
    if (!store.Read(PSKEY_USER_CONFIG, mask, sizeof mask)) {
        values.m_bPlc = values.m_bHqA2dp = values.m_bMicBoost = 1;
        return;
    }
    const WORD bits = WordAt(mask, 0);
    ApplyFeatureMaskFlags(values, bits);
    values.m_bAutoGainControl = (bits >> 10) & 1;
    values.m_bHdVoice = (bits >> 13) & 1;
    values.m_userConfigKey[0] = bits;
    values.m_userConfigKey[1] = WordAt(mask, 1);
    reading.reads.NoteKey(PSKEY_USER_CONFIG);
}

// The basic settings writer stores the EDR-bits feature mask for an EDR
// field of 0 (on); any other content is the field's other value. Unreadable:
// the field keeps its start value.
void ReadEdrFeatures(PersistentStore& store, StoreReading& reading) {
    BYTE features[sizeof g_psEdrWordsZero];
    if (!store.Read(PSKEY_LMP_FEATURES, features, sizeof features)) return;
    reading.values.m_bEdr = memcmp(features, g_psEdrWordsZero, sizeof features) == 0 ? 0 : 1;
    reading.reads.NoteKey(PSKEY_LMP_FEATURES);
}

bool ReadWord(PersistentStore& store, WORD key, int* value) {
    BYTE bytes[2];
    if (!store.Read(key, bytes, sizeof bytes)) return false;
    *value = WordAt(bytes, 0);
    return true;
}

// A one-word setting that a save may write back.
bool ReadSettingWord(PersistentStore& store, StoreReading& reading, WORD key, int* value) {
    if (!ReadWord(store, key, value)) return false;
    reading.reads.NoteKey(key);
    return true;
}

void ReadSpeedDials(PersistentStore& store, StoreReading& reading) {
    for (int i = 0; i < 3; ++i) {
        BYTE bytes[kSpeedDialLength];
        WORD words[PS_NAME_WORDS];
        reading.values.m_strSpeedDial[i].Empty();
        if (!store.Read(PSKEY_SPEED_DIAL[i], bytes, sizeof bytes)) continue;
        for (int w = 0; w < PS_NAME_WORDS; ++w) words[w] = WordAt(bytes, w);
        PsWordsToName(reading.values.m_strSpeedDial[i], words);
        reading.reads.NoteKey(PSKEY_SPEED_DIAL[i]);
    }
}

// A valid block goes into the values; a block with another marker is
// replaced by the factory block in the device and in the values; an
// unreadable block gives the factory values without a write. The values
// count as read only where they are what the device holds.
void ReadFmBlock(PersistentStore& store, StoreReading& reading) {
    CDeviceRecord& values = reading.values;
    BYTE bytes[2 * kFmBlockWords];
    const bool read = store.Read(PSKEY_FM_BLOCK, bytes, sizeof bytes);
    const WORD marker = WordAt(bytes, 0);
    if (read && (marker == kFmMarkerFactory || marker == kFmMarkerWritten)) {
        values.m_nFmMagicCode = marker;
        values.m_nFmCurrentFrequency = WordAt(bytes, 1);
        values.m_nFmCurrentPreset = WordAt(bytes, 2);
        for (int i = 0; i < 10; ++i) values.m_fmPreset[i] = WordAt(bytes, 3 + i);
        values.m_bFmRds = WordAt(bytes, 13);
        // A region no band has would leave every preset outside the band.
        const WORD region = WordAt(bytes, 14);
        values.m_nFmRegion = region < FM_REGION_COUNT ? region : 0;
        reading.reads.NoteKey(PSKEY_FM_BLOCK);
        return;
    }
    if (read) {
        BYTE factory[2 * kFmBlockWords] = {kFmMarkerFactory & 0xFF, kFmMarkerFactory >> 8};
        if (store.Write(PSKEY_FM_BLOCK, factory, sizeof factory)) reading.reads.NoteKey(PSKEY_FM_BLOCK);
    }
    values.m_nFmMagicCode = kFmMarkerFactory;
}

// The speed-dial page's writer puts the numbers into their keys for every
// chip product that shows the page, so they are read back for every one.
bool ShowsSpeedDialPage(const StoreReading& reading, int hidCapA) {
    int count = 0, kinds[3] = {}, index = 0;
    GetSettingsPages(reading.productCode, reading.major, reading.minor, &count, kinds, &index, hidCapA);
    return std::count(kinds, kinds + count, static_cast<int>(SETTINGS_KIND_SPEED_DIAL)) > 0;
}

void WriteRadioCorrection(PersistentStore& store) {
    for (const KeyValue& row : kRadioCorrection) store.Write(row.key, row.bytes, row.length);
}

// The restored feature mask over the key as the device holds it now: its
// bits outside the mask and its second word stay. A key that cannot be read
// takes the mask and a zero word.
bool WriteRestoredFeatureMask(PersistentStore& store, const CDeviceRecord& restore) {
    BYTE held[kFeatureMaskLength];
    const bool read = store.Read(PSKEY_USER_CONFIG, held, sizeof held);
    const WORD words[2] = {read ? restore.GetFeatureWordOver(WordAt(held, 0)) : restore.GetFeatureMask(),
                           static_cast<WORD>(read ? WordAt(held, 1) : 0)};
    return store.Write(PSKEY_USER_CONFIG, words, sizeof words);
}

// True only when the device took every key: a record that is partly in the
// device is not restored.
bool WriteRestoreRecord(PersistentStore& store, const CDeviceRecord& restore) {
    bool written = WriteRestoredFeatureMask(store, restore);
    for (int i = 0; i < 3; ++i) {
        WORD words[PS_NAME_WORDS];
        NameToPsWords(words, restore.m_strSpeedDial[i]);
        written = store.Write(PSKEY_SPEED_DIAL[i], words, kSpeedDialLength) && written;
    }
    return written;
}

}  // namespace

bool PersistentStore::Read(WORD key, void* value, int length) {
    BYTE buffer[kPsBufferSize] = {};
    const int size = std::min(length, kPsBufferSize);
    uint16_t wordsRead = 0;
    const bool read = static_cast<bool>(m_transport.BCCMDGetPS(key, buffer, static_cast<uint16_t>(size), &wordsRead));
    if (!read) memset(buffer, 0, sizeof buffer);
    memcpy(value, buffer, size);
    return read;
}

bool PersistentStore::Write(WORD key, const void* value, int length) {
    if (!m_writable) return false;
    BYTE buffer[kPsBufferSize] = {};
    const int size = std::min(length, kPsBufferSize);
    memcpy(buffer, value, size);
    return static_cast<bool>(m_transport.BCCMDSetPS(key, buffer, static_cast<uint16_t>(size)));
}

bool ReadProductCode(PersistentStore& store, WORD* productCode) {
    int code = 0;
    if (!ReadWord(store, PSKEY_PRODUCT_CODE, &code)) return false;
    *productCode = static_cast<WORD>(code);
    return true;
}

BOOL HasMemoryCardMarker() {
    const DWORD drives = platform::Win32().GetLogicalDrives();
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        if (!(drives & (1u << (letter - L'A')))) continue;
        wchar_t root[4];
        swprintf(root, 4, L"%c:\\", letter);
        if (platform::Win32().GetDriveTypeW(root) != DRIVE_REMOVABLE) continue;
        const CString pattern = CString(root) + L"vexil.bin";
        WIN32_FIND_DATAW found;
        HANDLE search = ::FindFirstFileW(pattern, &found);
        if (search == INVALID_HANDLE_VALUE) continue;
        ::FindClose(search);
        return TRUE;
    }
    return FALSE;
}

CString AddressText(const BYTE value[8]) {
    CString text;
    text.Format(L"%02X%02X%02X[%02X%02X%02X]", value[7], value[6], value[4], value[0], value[3], value[2]);
    return text;
}

CString AddressRangeText(const BYTE value[8]) {
    CString text;
    text.Format(L"%02X%02X%02X", value[0], value[3], value[2]);
    return text;
}

DWORD AddressRangeNumber(const CString& rangeText) {
    return static_cast<DWORD>(wcstoul(rangeText.Left(6), nullptr, 16));
}

// ---- The steps that run on the page ----

BOOL CDialogDeviceRecognition::IsAboveAddressThreshold(CString rangeText) {
    return GetMainDlg()->m_nTargetModel == 0x6120 && AddressRangeNumber(rangeText) > AddressRangeNumber(L"358E08");
}

BOOL CDialogDeviceRecognition::IsInAddressLot5060(CString rangeText) {
    const DWORD address = AddressRangeNumber(rangeText);
    return GetMainDlg()->m_nTargetModel == 0x5060 && address >= AddressRangeNumber(L"3323F1")
           && address <= AddressRangeNumber(L"333584");
}

// An unreadable address gives an empty text and an address of 0, which is
// never above the threshold.
void CDialogDeviceRecognition::ReadAddress(PersistentStore& store, StoreReading& reading, CString* rangeText) {
    BYTE address[kAddressLength];
    const bool read = store.Read(PSKEY_BT_ADDRESS, address, sizeof address);
    reading.address = read ? AddressText(address) : CString();
    *rangeText = AddressRangeText(address);
}

int CDialogDeviceRecognition::ReadPersistentStore(PersistentStore& store, const CDeviceRecord* restore,
                                                  StoreReading& reading) {
    const int code = reading.productCode;
    if (code == 0x3020 && !HasMemoryCardMarker()) return RECOG_NO_SD_CARD;

    CString rangeText;
    ReadAddress(store, reading, &rangeText);
    if (IsAboveAddressThreshold(rangeText)) WriteRadioCorrection(store);

    // 8-bit text up to its first zero byte, never beyond the 256 bytes read.
    char name[kNameLength + 1] = {};
    if (store.Read(PSKEY_DEVICE_NAME, name, kNameLength)) reading.name = CString(name);
    else GetModelName(&reading.name, 0x4D10, FALSE);

    const ChipVersion version = ReadChipFirmwareVersion(store);
    reading.major = version.major;
    reading.minor = version.minor;
    reading.type = version.type;
    reading.secondary = version.number;
    if (IsListed(code, {0x4D10, 0x4D30, 0x4D40})) {
        BYTE fallback[kVersionLength];
        const bool fallbackRead = store.Read(PSKEY_FALLBACK_VERSION, fallback, sizeof fallback);
        // The version key of a repaired device holds the repair mark as its packed version.
        const bool repaired = version.major * 10 + version.minor == kRepairedVersion;
        if (fallbackRead && fallback[0] >= 4 && fallback[0] <= 31 && !repaired) {
            const BYTE cleared[kVersionLength] = {};
            store.Write(PSKEY_FIRMWARE_VERSION, cleared, sizeof cleared);
        }
    }

    // Only a record of the models that take one back is ever due; another
    // model's settings would mean something else in this device.
    if (restore && store.IsWritable() && code == restore->m_nModelCode)
        reading.restoreWritten = WriteRestoreRecord(store, *restore);

    ReadSettings(store, reading);
    return RECOG_OK;
}

// The settings as the settings writers keep them for this product code.
void CDialogDeviceRecognition::ReadSettings(PersistentStore& store, StoreReading& reading) {
    const int code = reading.productCode;
    CDeviceRecord& values = reading.values;
    const bool maskFromFirmware4 = IsVoxKeyFamily(code) && reading.major >= 4;
    if (IsFeatureMaskFamily(code) || maskFromFirmware4) {
        ReadFeatureMask(store, reading);
    } else {
        ReadEdrFeatures(store, reading);
        if (IsVoxKeyFamily(code)) {
            ReadSettingWord(store, reading, PSKEY_VOX_INTERCOM, &values.m_bVoxIntercom);
            ReadSettingWord(store, reading, PSKEY_VOX_PHONE, &values.m_bVoxPhone);
        }
    }
    if (ShowsSpeedDialPage(reading, GetMainDlg()->m_nHidCapA)) ReadSpeedDials(store, reading);
    if (code == 0x5210) {
        ReadSettingWord(store, reading, PSKEY_RADIO_TX_GAIN, &values.m_nRadioTransmitGain);
        int milliseconds = 0;
        if (ReadSettingWord(store, reading, PSKEY_AUDIO_CHANNEL_TIMEOUT, &milliseconds))
            values.m_nAudioChannelTimeout = milliseconds / 1000;
    }
    if (HasFmBlockKey(code)) ReadFmBlock(store, reading);
    if (code == 0x4D35 || code == 0x4D55) {
        BYTE address[kAddressLength];
        if (store.Read(PSKEY_BT_ADDRESS, address, sizeof address)) {
            reading.address = AddressText(address);
            if (!IsAboveAddressThreshold(AddressRangeText(address)))
                store.Write(PSKEY_POWER_TABLE, kSecondPowerTable, sizeof kSecondPowerTable);
        }
    }
}

void ApplyFeatureMaskFlags(CDeviceRecord& record, WORD bits) {
    auto flag = [bits](int bit) { return static_cast<BOOL>((bits >> bit) & 1); };
    // The writers keep the VOX switches in the mask too; without reading them
    // back a saved VOX change would be gone after the next recognition.
    record.m_bVoxPhone = flag(0);
    record.m_bVoxIntercom = flag(1);
    record.m_bEdr = flag(2);
    record.m_bVoicePrompt = flag(3);
    record.m_bPlc = flag(4);
    record.m_bHqA2dp = flag(5);
    record.m_bMicBoost = flag(6);
    record.m_bSidetone = flag(8);
    record.m_bNoiseControl = flag(9);
}
