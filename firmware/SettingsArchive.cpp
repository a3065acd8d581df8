/*
 * Turns a device record into the settings archive's key=value lines and names the file they are
 * kept in. kArchiveKeys pairs each key name and value form with a capture-free lambda that returns
 * an ArchiveField pointing into a CDeviceRecord. The helpers just above set only the pointer that
 * the form reads. BuildSettingsArchiveText walks the table in order, expands numbered keys, and
 * lets ValueText turn each field into one line.
 */
#include "firmware/SettingsArchive.h"
#include "device/DeviceRecord.h"
#include "device/ModelCatalogue.h"
#include "text/CommonTexts.h"
#include "text/UiLanguage.h"

namespace {

// Aggregate initialisation is positional, so the number of leading nullptrs decides which member
// gets the pointer.
ArchiveField Number(int& field) { return ArchiveField{&field}; }
ArchiveField Word(DWORD& field) { return ArchiveField{nullptr, &field}; }
// A version is the only field with two pointers: major in number and minor in minor.
ArchiveField Version(int& major, int& minor) { return ArchiveField{&major, nullptr, &minor}; }
ArchiveField Text(CString& field) { return ArchiveField{nullptr, nullptr, nullptr, &field}; }
ArchiveField Time(CTime& field) { return ArchiveField{nullptr, nullptr, nullptr, nullptr, &field}; }

// A line break or NUL inside a value would start a line of its own.
CString OneLine(CString value) {
    value.Remove(L'\r');
    value.Remove(L'\n');
    value.Remove(L'\0');
    return value;
}

// Names the extra-key flag so the table's trailing rows read as extra keys rather than a bare
// true.
constexpr bool kExtraKey = true;

// For ARCHIVE_NUMBER a set word pointer wins over number. DWORD values are printed as int, so
// 0xFFFFFFFF is written as -1. Dates always use the English format, so the archive text does not
// follow the interface language.
CString ValueText(ArchiveValueForm form, const ArchiveField& field) {
    CString value;
    switch (form) {
    case ARCHIVE_NUMBER: value.Format(L"%d", field.word ? static_cast<int>(*field.word) : *field.number); break;
    case ARCHIVE_VERSION: value.Format(L"%d.%d", *field.number, *field.minor); break;
    case ARCHIVE_TEXT: value = OneLine(*field.text); break;
    case ARCHIVE_DATE: value = field.time->Format(GetDateTimeFormat(UI_LANG_ENGLISH)); break;
    }
    return value;
}

}  // namespace

// Rows are written in table order. The index argument is used only by numbered rows. The extra
// camera row has first 3 and count 2, so it writes keyBasicSettingV7TCamera03 and 04 from elements
// 2 and 3, continuing the fixed row's 01 and 02.
const ArchiveKey kArchiveKeys[] = {
    {L"keyManagerVersion", ARCHIVE_VERSION, 0,
     [](CDeviceRecord& r, int) { return Version(r.m_nManagerVersionMajor, r.m_nManagerVersionMinor); }},
    {L"keyDeviceRecognized", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_nModelCode); }},
    {L"keyDeviceName", ARCHIVE_TEXT, 0, [](CDeviceRecord& r, int) { return Text(r.m_strDeviceName); }},
    {L"keyDeviceVersion", ARCHIVE_VERSION, 0,
     [](CDeviceRecord& r, int) { return Version(r.m_nVersionMajor, r.m_nVersionMinor); }},
    {L"keyDeviceSecondaryVersionType", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_nVersionType); }},
    {L"keyDeviceSecondaryVersion", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_nVersionSecondary); }},
    {L"keyDateArchived", ARCHIVE_DATE, 0, [](CDeviceRecord& r, int) { return Time(r.m_timeArchived); }},
    {L"keyIntercomVOX", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bVoxIntercom); }},
    {L"keyHandsfreeVOX", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bVoxPhone); }},
    {L"keyEDR", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bEdr); }},
    {L"keyVoicePrompt", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bVoicePrompt); }},
    {L"keyPLC", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bPlc); }},
    {L"keyBitpoolRate", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bHqA2dp); }},
    {L"keyMicrophoneBoost", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bMicBoost); }},
    {L"keySidetone", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bSidetone); }},
    {L"keyQuietra", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bNoiseControl); }},
    {L"keyAutoGainControl", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bAutoGainControl); }},
    {L"keyBasicSettingH8Y", ARCHIVE_NUMBER, 10, [](CDeviceRecord& r, int i) { return Word(r.m_basicSetting[i]); }},
    {L"keyBasicSettingK3ZVOXSensitivity", ARCHIVE_NUMBER, 2,
     [](CDeviceRecord& r, int i) { return Word(r.m_voxSensitivity[i]); }},
    {L"keyBasicSettingJW4SmartVolumeControl", ARCHIVE_NUMBER, 2,
     [](CDeviceRecord& r, int i) { return Word(r.m_smartVolume[i]); }},
    {L"keyBasicSettingV7TCamera", ARCHIVE_NUMBER, 2, [](CDeviceRecord& r, int i) { return Word(r.m_cameraSetting[i]); }},
    {L"keyRadioTransmitGain", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_nRadioTransmitGain); }},
    {L"keyAudioChannelTimeout", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_nAudioChannelTimeout); }},
    {L"keyAudioBoost", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bAudioBoost); }},
    {L"keyAutoStartRecording", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bAutoStartRecording); }},
    {L"keyHDIntercom", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bHdIntercom); }},
    {L"keyFMStationGuide", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bFmStationGuide); }},
    {L"keyHDVoice", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bHdVoice); }},
    {L"keyFMRadioRegion", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_nFmRegion); }},
    {L"keyFMRadioMagicCode", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_nFmMagicCode); }},
    {L"keyFMRadioCurrentFrequency", ARCHIVE_NUMBER, 0,
     [](CDeviceRecord& r, int) { return Number(r.m_nFmCurrentFrequency); }},
    {L"keyFMRadioCurrentPreset", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_nFmCurrentPreset); }},
    {L"keyFMRadioPreset", ARCHIVE_NUMBER, 10, [](CDeviceRecord& r, int i) { return Number(r.m_fmPreset[i]); }},
    {L"keyFMRadioRDS", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bFmRds); }},
    {L"keySpeedDial", ARCHIVE_TEXT, 3, [](CDeviceRecord& r, int i) { return Text(r.m_strSpeedDial[i]); }},
    // The extra keys. Without the first four a restore would clear those
    // settings on the device; the camera words C3 and C4 (numbered on from
    // C1 and C2) and the two flags are what the archived views show.
    {L"keyAudioSourcePriority", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_nAudioSourcePriority); },
     kExtraKey},
    {L"keyVelmix", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bIntercomMusicMix); }, kExtraKey},
    {L"keySmartNaviSystem", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bSmartNavi); }, kExtraKey},
    {L"keyAutoOnOff", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bAutoOnOff); }, kExtraKey},
    {L"keyBasicSettingV7TCamera", ARCHIVE_NUMBER, 2, [](CDeviceRecord& r, int i) { return Word(r.m_cameraSetting[i]); },
     kExtraKey, 3},
    {L"keyFMRadio", ARCHIVE_NUMBER, 0, [](CDeviceRecord& r, int) { return Number(r.m_bFmRadio); }, kExtraKey},
    {L"keySmartphoneConnection", ARCHIVE_NUMBER, 0,
     [](CDeviceRecord& r, int) { return Number(r.m_bSmartphoneConnection); }, kExtraKey},
};

// Derived from the array, so adding a row needs no other change.
const int kArchiveKeyCount = static_cast<int>(sizeof kArchiveKeys / sizeof kArchiveKeys[0]);

CString BuildSettingsArchiveText(const CDeviceRecord& record) {
    // The table reaches fields through a writable record; the writer only reads them.
    CDeviceRecord source = record;
    CString text;
    for (int k = 0; k < kArchiveKeyCount; ++k) {
        const ArchiveKey& key = kArchiveKeys[k];
        // A plain key becomes one line, such as "keyDeviceName=" followed by the cleaned name.
        if (key.count == 0) {
            text.AppendFormat(L"%s=%s\n", key.name, ValueText(key.form, key.field(source, 0)).GetString());
            continue;
        }
        // Numbers run from first to first + count - 1 and read element number - 1. keySpeedDial
        // with count 3 gives keySpeedDial01 to 03 from elements 0 to 2. %02d pads the numbers to
        // two digits.
        for (int number = key.first; number < key.first + key.count; ++number)
            text.AppendFormat(L"%s%02d=%s\n", key.name, number,
                              ValueText(key.form, key.field(source, number - 1)).GetString());
    }
    return text;
}

// The folder is joined directly to "IMG", so it must already end with a backslash.
CString GetSettingsArchivePath(const CString& programFolder, int model) {
    CString path;
    path.Format(L"%sIMG\\%s.%s", programFolder.GetString(), GetModelName(model, TRUE).GetString(), L"plixoarch");
    return path;
}
