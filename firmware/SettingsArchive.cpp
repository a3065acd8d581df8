#include "firmware/SettingsArchive.h"
#include "device/DeviceRecord.h"
#include "device/ModelCatalogue.h"
#include "text/CommonTexts.h"
#include "text/UiLanguage.h"

namespace {

class ArchiveText {
public:
    void Number(const wchar_t* key, int value) { m_text.AppendFormat(L"%s=%d\n", key, value); }
    void Version(const wchar_t* key, int major, int minor) { m_text.AppendFormat(L"%s=%d.%d\n", key, major, minor); }
    // A line break or NUL inside a value would start a line of its own.
    void Text(const wchar_t* key, CString value) {
        value.Remove(L'\r');
        value.Remove(L'\n');
        value.Remove(L'\0');
        m_text.AppendFormat(L"%s=%s\n", key, value.GetString());
    }
    template <class Value>
    void Numbered(const wchar_t* key, const Value* values, int count) {
        for (int i = 0; i < count; ++i) m_text.AppendFormat(L"%s%02d=%d\n", key, i + 1, static_cast<int>(values[i]));
    }
    void NumberedText(const wchar_t* key, const CString* values, int count) {
        for (int i = 0; i < count; ++i) {
            CString numbered;
            numbered.Format(L"%s%02d", key, i + 1);
            Text(numbered, values[i]);
        }
    }
    const CString& Get() const { return m_text; }

private:
    CString m_text;
};

}  // namespace

CString BuildSettingsArchiveText(const CDeviceRecord& r) {
    ArchiveText a;
    a.Version(L"keyManagerVersion", r.m_nManagerVersionMajor, r.m_nManagerVersionMinor);
    a.Number(L"keyDeviceRecognized", r.m_nModelCode);
    a.Text(L"keyDeviceName", r.m_strDeviceName);
    a.Version(L"keyDeviceVersion", r.m_nVersionMajor, r.m_nVersionMinor);
    a.Number(L"keyDeviceSecondaryVersionType", r.m_nVersionType);
    a.Number(L"keyDeviceSecondaryVersion", r.m_nVersionSecondary);
    a.Text(L"keyDateArchived", r.m_timeArchived.Format(GetDateTimeFormat(UI_LANG_ENGLISH)));
    a.Number(L"keyIntercomVOX", r.m_bVoxIntercom);
    a.Number(L"keyHandsfreeVOX", r.m_bVoxPhone);
    a.Number(L"keyEDR", r.m_bEdr);
    a.Number(L"keyVoicePrompt", r.m_bVoicePrompt);
    a.Number(L"keyPLC", r.m_bPlc);
    a.Number(L"keyBitpoolRate", r.m_bHqA2dp);
    a.Number(L"keyMicrophoneBoost", r.m_bMicBoost);
    a.Number(L"keySidetone", r.m_bSidetone);
    a.Number(L"keyQuietra", r.m_bNoiseControl);
    a.Number(L"keyAutoGainControl", r.m_bAutoGainControl);
    a.Numbered(L"keyBasicSettingH8Y", r.m_basicSetting, 10);
    a.Numbered(L"keyBasicSettingK3ZVOXSensitivity", r.m_voxSensitivity, 2);
    a.Numbered(L"keyBasicSettingJW4SmartVolumeControl", r.m_smartVolume, 2);
    a.Numbered(L"keyBasicSettingV7TCamera", r.m_cameraSetting, 2);
    a.Number(L"keyRadioTransmitGain", r.m_nRadioTransmitGain);
    a.Number(L"keyAudioChannelTimeout", r.m_nAudioChannelTimeout);
    a.Number(L"keyAudioBoost", r.m_bAudioBoost);
    a.Number(L"keyAutoStartRecording", r.m_bAutoStartRecording);
    a.Number(L"keyHDIntercom", r.m_bHdIntercom);
    a.Number(L"keyFMStationGuide", r.m_bFmStationGuide);
    a.Number(L"keyHDVoice", r.m_bHdVoice);
    a.Number(L"keyFMRadioRegion", r.m_nFmRegion);
    a.Number(L"keyFMRadioMagicCode", r.m_nFmMagicCode);
    a.Number(L"keyFMRadioCurrentFrequency", r.m_nFmCurrentFrequency);
    a.Number(L"keyFMRadioCurrentPreset", r.m_nFmCurrentPreset);
    a.Numbered(L"keyFMRadioPreset", r.m_fmPreset, 10);
    a.Number(L"keyFMRadioRDS", r.m_bFmRds);
    a.NumberedText(L"keySpeedDial", r.m_strSpeedDial, 3);
    // Without these a restore would clear the four settings on the device.
    a.Number(L"keyAudioSourcePriority", r.m_nAudioSourcePriority);
    a.Number(L"keyVelmix", r.m_bIntercomMusicMix);
    a.Number(L"keySmartNaviSystem", r.m_bSmartNavi);
    a.Number(L"keyAutoOnOff", r.m_bAutoOnOff);
    return a.Get();
}

CString GetSettingsArchivePath(const CString& programFolder, int model) {
    CString path;
    path.Format(L"%sIMG\\%s.%s", programFolder.GetString(), GetModelName(model, TRUE).GetString(), L"plixoarch");
    return path;
}
