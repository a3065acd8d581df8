#include "device/SettingConversions.h"
#include "text/GlobalTextTables.h"

const int g_fmRegionMinFreq[FM_REGION_COUNT] = {7600, 8750, 8750, 8750, 8750, 7600};
const int g_fmRegionMaxFreq[FM_REGION_COUNT] = {10800, 10790, 10800, 10790, 10800, 9500};
const int g_fmRegionStep[FM_REGION_COUNT] = {10, 20, 10, 20, 10, 10};

int RadioTransmitGainToLevel(int gain)
{
    if (gain == 12)
        return 0;
    return gain == 17 ? 2 : 1;
}

int CheckFmFrequency(int region, int frequency)
{
    // The region comes from the device's FM block unchecked; a region we have
    // no band for has no valid frequency.
    if (region < 0 || region >= FM_REGION_COUNT)
        return 1;
    int lowest = g_fmRegionMinFreq[region];
    if (frequency < lowest || frequency > g_fmRegionMaxFreq[region])
        return 1;
    int step = g_fmRegionStep[region];
    return frequency % step != lowest % step ? 2 : 0;
}

int PsWordsToName(CString& out, const WORD words[PS_NAME_WORDS])
{
    char bytes[PS_NAME_WORDS + 1] = {};
    for (int i = 0; i < PS_NAME_WORDS; ++i)
        bytes[i] = static_cast<char>(words[i] & 0xFF);
    out = CString(bytes);
    return out.GetLength();
}

int NameToPsWords(WORD out[PS_NAME_WORDS], CString name)
{
    // The device keeps one ANSI byte per word, and that is how PsWordsToName reads it back.
    CStringA bytes(name.Left(PS_NAME_WORDS));
    int count = bytes.GetLength() < PS_NAME_WORDS ? bytes.GetLength() : PS_NAME_WORDS;
    for (int i = 0; i < PS_NAME_WORDS; ++i)
        out[i] = i < count ? static_cast<BYTE>(bytes.str()[i]) : 0;
    return count * 2;
}

void GetSettingsPageTitle(CString& out, int kind, int uiLanguage)
{
    out.Empty();
    if (uiLanguage < 0 || uiLanguage >= UI_LANG_COUNT)
        return;
    switch (kind) {
    case SETTINGS_KIND_BASIC: out = g_strBasic[uiLanguage]; break;
    case SETTINGS_KIND_SPEED_DIAL: out = g_strSpeedDial[uiLanguage]; break;
    case SETTINGS_KIND_FM_RADIO: out = g_strFmRadio[uiLanguage]; break;
    }
}
