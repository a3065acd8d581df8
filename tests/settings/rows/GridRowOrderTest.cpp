// The order of the settings grid's rows, family by family: every variant a
// family lays out, with the name table of each row in the order the user
// sees them. Rows of one kind that swapped places (VOX Phone and VOX
// Intercom) would still pass a count or a look-up by name; here they fail.
#include "tests/settings/rows/GridRowsTestSupport.h"
#include "text/GlobalTextTables.h"

namespace {

// Row names as their text tables.
using Names = std::vector<const wchar_t* const*>;

struct Branch {
    const char* what;
    GridDevice device;
    Names names;
};

// The first `count` rows: a variant whose trailing rows come with newer firmware.
Names FirstRows(const Names& names, size_t count) { return {names.begin(), names.begin() + count}; }

// A variant told as another without one of its rows.
Names Without(Names names, size_t row) {
    names.erase(names.begin() + row);
    return names;
}

Names Joined(Names first, const Names& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

std::vector<std::wstring> EnglishOf(const Names& names) {
    std::vector<std::wstring> texts;
    for (const wchar_t* const* table : names) texts.push_back(table[UI_LANG_ENGLISH]);
    return texts;
}

template <size_t N>
void ExpectRowOrder(const Branch (&branches)[N]) {
    for (const Branch& branch : branches) {
        SCOPED_TRACE(branch.what);
        EXPECT_EQ(EnglishOf(branch.names), NamesOf(BuildRows(branch.device)));
    }
}

TEST(GridRowOrder, Family4210) {
    // Model code 0x4210, list A: firmware older than 1.1 (any hardware variant)
    const Names rows4210_1 = {g_strVoxPhone, g_strSidetone, g_strIntercomMusicMix, g_strIntercomOverlaySensitivity};
    // Model code 0x4210, list B: firmware 1.1 or newer, older than 1.2 (any hardware variant)
    const Names rows4210_2 = {g_strVoxPhone, g_strSidetone, g_strMotionSensorSensitivity, g_strIntercomMusicMix,
        g_strIntercomOverlaySensitivity, g_strNavigationAppSupport};
    // Model code 0x4210, list C: firmware 1.2 or newer, older than 1.5 (any hardware variant)
    const Names rows4210_3 = {g_strIntercomMusicMix, g_strIntercomOverlaySensitivity, g_strNavigationAppSupport,
        g_strAudioBoost, g_strMotionSensorSensitivity, g_strVoxPhone, g_strHdIntercom, g_strEightWayIntercom,
        g_strVoicePrompt, g_strSidetone, g_strNoiseControl};
    // Model code 0x4210, list D: variant == 1 with firmware 1.5 or newer and older than 2.5, or another hardware
    // variant with firmware 1.5 or newer and older than 2.0 type 2 number 3
    const Names rows4210_4 = {g_strIntercomMusicMix, g_strIntercomOverlaySensitivity, g_strNavigationAppSupport,
        g_strAudioBoost, g_strSmartVolumeControl, g_strMotionSensorSensitivity, g_strVoxPhone, g_strHdIntercom,
        g_strEightWayIntercom, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone, g_strNoiseControl};
    // Model code 0x4210, list E: variant == 1, firmware 2.5 or newer
    const Names rows4210_5 = {g_strIntercomMusicMix, g_strIntercomOverlaySensitivity, g_strNavigationAppSupport,
        g_strSmartVolumeControl, g_strMotionSensorSensitivity, g_strVoxPhone, g_strHdIntercom, g_strEightWayIntercom,
        g_strVoicePrompt, g_strFmStationGuide, g_strSidetone, g_strNoiseControl, g_strAudioBoost, g_strSpeakers,
        g_strAudioEqualizer};
    // Model code 0x4210, list F: another hardware variant with firmware 2.0 type 2 number 3 or newer and older than
    // 2.2, or with firmware 2.2 or newer when none of the capability pairs of lists G, H and I holds
    const Names rows4210_6 = {g_strIntercomMusicMix, g_strIntercomOverlaySensitivity, g_strNavigationAppSupport,
        g_strSmartVolumeControl, g_strMotionSensorSensitivity, g_strVoxPhone, g_strHdIntercom, g_strEightWayIntercom,
        g_strVoicePrompt, g_strFmStationGuide, g_strSidetone, g_strNoiseControl, g_strAudioBoost,
        g_strHdSpeakerAccessory, g_strAudioEqualizer};
    // Model code 0x4210, list G: another hardware variant, firmware 2.2 or newer, capA == 4 and capB == 5
    const Names rows4210_7 = {g_strIntercomMusicMix, g_strIntercomOverlaySensitivity, g_strNavigationAppSupport,
        g_strSmartVolumeControl, g_strMotionSensorSensitivity, g_strVoxPhone, g_strHdIntercom, g_strEightWayIntercom,
        g_strVoicePrompt, g_strSidetone, g_strNoiseControl, g_strAudioBoost, g_strHdSpeakerAccessory,
        g_strAudioEqualizer};
    // Model code 0x4210, list H: another hardware variant, firmware 2.2 or newer, capA == 4 and capB == 6
    const Names rows4210_8 = {g_strIntercomMusicMix, g_strIntercomOverlaySensitivity, g_strNavigationAppSupport,
        g_strSmartVolumeControl, g_strVoxPhone, g_strHdIntercom, g_strEightWayIntercom, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl, g_strAudioBoost, g_strHdSpeakerAccessory, g_strAudioEqualizer};
    // Model code 0x4210, list I: another hardware variant, firmware 2.2 or newer, capA == 3 and capB == 6
    const Names rows4210_9 = {g_strIntercomMusicMix, g_strIntercomOverlaySensitivity, g_strNavigationAppSupport,
        g_strSmartVolumeControl, g_strVoxPhone, g_strHdIntercom, g_strEightWayIntercom, g_strVoicePrompt,
        g_strFmStationGuide, g_strSidetone, g_strNoiseControl, g_strAudioBoost, g_strHdSpeakerAccessory,
        g_strAudioEqualizer};
    // Model codes 0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x2030, any firmware
    const Names rows4310_1 = {g_strIntercomMusicMix, g_strIntercomOverlaySensitivity, g_strOverlayVolumeManagement,
        g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strHdIntercom, g_strEightWayIntercom,
        g_strVoicePrompt, g_strFmStationGuide, g_strSidetone, g_strNoiseControl, g_strVoiceCommand};
    // Model code 0x4610, any firmware
    const Names rows4610_1 = {g_strIntercomMusicMix, g_strIntercomOverlaySensitivity, g_strOverlayVolumeManagement,
        g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strHdIntercom, g_strEightWayIntercom,
        g_strVoicePrompt, g_strFmStationGuide, g_strSidetone, g_strNoiseControl, g_strVoiceCommand,
        g_strWhiteLedAlwaysOn};
    // Model codes 0x4410, 0x4430, any firmware
    const Names rows4410_1 = {g_strIntercomMusicMix, g_strIntercomOverlaySensitivity, g_strOverlayVolumeManagement,
        g_strAudioBoost, g_strSmartVolumeControl, g_strHdIntercom, g_strEightWayIntercom, g_strVoicePrompt,
        g_strFmStationGuide, g_strSidetone, g_strNoiseControl, g_strVoiceCommand};
    const Branch branches[] = {
        {"0x4210 at 1.0", {0x4210}, rows4210_1},
        {"0x4210 at 1.0 variant 1", {0x4210, 1, 0, 0, 0, 3, 5, 0, 1}, rows4210_1},
        {"0x4210 at 1.1", {0x4210, 1, 1}, rows4210_2},
        {"0x4210 at 1.1 variant 7", {0x4210, 1, 1, 0, 0, 3, 5, 0, 7}, rows4210_2},
        {"0x4210 at 1.2", {0x4210, 1, 2}, rows4210_3},
        {"0x4210 at 1.4 variant 1", {0x4210, 1, 4, 0, 0, 3, 5, 0, 1}, rows4210_3},
        {"0x4210 at 1.5 variant 1", {0x4210, 1, 5, 0, 0, 3, 5, 0, 1}, rows4210_4},
        {"0x4210 at 2.4 variant 1", {0x4210, 2, 4, 0, 0, 3, 5, 0, 1}, rows4210_4},
        {"0x4210 at 1.5", {0x4210, 1, 5}, rows4210_4},
        {"0x4210 at 2.0.2.2 variant 2", {0x4210, 2, 0, 2, 2, 3, 5, 0, 2}, rows4210_4},
        {"0x4210 at 2.5 variant 1", {0x4210, 2, 5, 0, 0, 3, 5, 0, 1}, rows4210_5},
        {"0x4210 at 2.0.2.3", {0x4210, 2, 0, 2, 3}, rows4210_6},
        {"0x4210 at 2.1", {0x4210, 2, 1}, rows4210_6},
        {"0x4210 at 2.2 variant 3", {0x4210, 2, 2, 0, 0, 3, 5, 0, 3}, rows4210_6},
        {"0x4210 at 2.2 variant 2", {0x4210, 2, 2, 0, 0, 3, 5, 0, 2}, rows4210_6},
        {"0x4210 at 2.2 capA 4", {0x4210, 2, 2, 0, 0, 4}, rows4210_7},
        {"0x4210 at 2.2 capA 4 capB 6 variant 7", {0x4210, 2, 2, 0, 0, 4, 6, 0, 7}, rows4210_8},
        {"0x4210 at 2.2 capB 6", {0x4210, 2, 2, 0, 0, 3, 6}, rows4210_9},
        {"0x4310 at 1.0", {0x4310}, rows4310_1},
        {"0x4350 at 1.0", {0x4350}, rows4310_1},
        {"0x4330 at 1.0", {0x4330}, rows4310_1},
        {"0x4510 at 1.0", {0x4510}, rows4310_1},
        {"0x4530 at 1.0", {0x4530}, rows4310_1},
        {"0x2030 at 1.0", {0x2030}, rows4310_1},
        {"0x4610 at 1.0", {0x4610}, rows4610_1},
        {"0x4410 at 1.0", {0x4410}, rows4410_1},
        {"0x4430 at 1.0", {0x4430}, rows4410_1},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models30xxAnd40xx) {
    // Model codes 0x3052, 0x3072, 0x3082, any firmware
    const Names rows3052_1 = {g_strVoxPhone, g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt};
    // Model code 0x4023, firmware 2.3 or newer
    const Names rows4023_1 = {g_strVoxPhone, g_strIntercomMusicMix, g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage,
        g_strVoicePrompt};
    // Model code 0x3085, any firmware
    const Names rows3085_1 = {g_strHeadsetLanguage, g_strVoicePrompt};
    // Model code 0x3080, any firmware
    const Names rows3080_1 = {g_strUnitLanguage, g_strVoicePrompt, g_strSidetone};
    // Model code 0x3070, capA != 4
    const Names rows3070_1 = {g_strUnitLanguage, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone};
    // Model code 0x4050, any firmware
    const Names rows4050_1 = {g_strUnitLanguage};
    // Model codes 0x3030, 0x3060, 0x3040, any firmware
    const Names rows3030_1 = {g_strVoicePrompt, g_strFmStationGuide, g_strNoiseControl};
    // Model code 0x3032, capA == 4
    const Names rows3032_1 = {g_strVoicePrompt, g_strNoiseControl};
    // Model code 0x3050, capA == 4, firmware 1.4 or newer
    const Names rows3050_1 = {g_strVoicePrompt};
    // Model code 0x3050, capA != 4, firmware 1.4 or newer
    const Names rows3050_2 = {g_strVoicePrompt, g_strFmStationGuide};
    const Branch branches[] = {
        {"0x3052 at 1.0", {0x3052}, rows3052_1},
        {"0x3072 at 1.0", {0x3072}, rows3052_1},
        {"0x3082 at 1.0", {0x3082}, rows3052_1},
        {"0x4023 at 2.3", {0x4023, 2, 3}, rows4023_1},
        {"0x4023 at 2.2", {0x4023, 2, 2}, rows3052_1},
        {"0x3085 at 1.0", {0x3085}, rows3085_1},
        {"0x3080 at 1.0", {0x3080}, rows3080_1},
        {"0x3070 at 1.0 capA 4", {0x3070, 1, 0, 0, 0, 4}, rows3080_1},
        {"0x3070 at 1.0", {0x3070}, rows3070_1},
        {"0x4050 at 1.0", {0x4050}, rows4050_1},
        {"0x3030 at 1.0", {0x3030}, rows3030_1},
        {"0x3060 at 1.0", {0x3060}, rows3030_1},
        {"0x3040 at 1.0", {0x3040}, rows3030_1},
        {"0x3032 at 1.0 capA 4", {0x3032, 1, 0, 0, 0, 4}, rows3032_1},
        {"0x3032 at 1.0", {0x3032}, rows3030_1},
        {"0x3050 at 1.3 capA 4", {0x3050, 1, 3, 0, 0, 4}, rows3032_1},
        {"0x3050 at 1.4 capA 4", {0x3050, 1, 4, 0, 0, 4}, rows3050_1},
        {"0x3050 at 1.3", {0x3050, 1, 3}, rows3030_1},
        {"0x3050 at 1.4", {0x3050, 1, 4}, rows3050_2},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Family3110) {
    // Model codes 0x3110, 0x3112 and 0x3114, firmware older than 1.1
    const Names rows3110_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoicePrompt,
        g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strFmStationGuide, g_strGuestMode,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity,
        g_strVoiceCommand};
    // Model code 0x3110 with firmware 1.1 or newer but older than 2.1; model codes 0x3112 and 0x3114 with firmware 1.1
    // or newer but older than 3.0; model code 0x3127 at every firmware version
    const Names rows3110_2 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix,
        g_strHdIntercom, g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strFmStationGuide,
        g_strGuestMode, g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement,
        g_strIntercomOverlaySensitivity, g_strVoiceCommand};
    // Model code 0x3110 with firmware 2.1 or newer but older than 3.0; model code 0x3116 with firmware older than 2.0
    const Names rows3110_3 = {g_strUnitLanguage, g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom,
        g_strBtIntercomMusicMix, g_strHdIntercom, g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone,
        g_strNoiseControl, g_strFmStationGuide, g_strGuestMode, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strVoiceCommand};
    // Model code 0x3110 with firmware 3.0 or newer but older than 3.1; model code 0x3116 with firmware 2.0 or newer;
    // model code 0x3140 at every firmware version
    const Names rows3110_4 = {g_strUnitLanguage, g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom,
        g_strBtIntercomMusicMix, g_strHdIntercom, g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone,
        g_strNoiseControl, g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strVoiceCommand};
    // Model code 0x3110, firmware 3.1 or newer but older than 3.4, capA == 4
    const Names rows3110_5 = {g_strUnitLanguage, g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix,
        g_strHdIntercom, g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strVoxSensitivity,
        g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strVoiceCommand,
        g_strAudioBoost, g_strHdSpeakerAccessory, g_strAudioEqualizer};
    // Model code 0x3110, firmware 3.1 or newer but older than 3.4, capA != 4
    const Names rows3110_6 = {g_strUnitLanguage, g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix,
        g_strHdIntercom, g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strFmStationGuide,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity,
        g_strVoiceCommand, g_strAudioBoost, g_strHdSpeakerAccessory, g_strAudioEqualizer};
    // Model code 0x3110, firmware 3.4 or newer, capA == 4
    const Names rows3110_7 = {g_strUnitLanguage, g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix,
        g_strHdIntercom, g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strVoxSensitivity,
        g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strVoiceCommand,
        g_strAudioBoost, g_strHdSpeakerAccessory, g_strAudioEqualizer, g_strMeshReachOut};
    // Model code 0x3110, firmware 3.4 or newer, capA != 4
    const Names rows3110_8 = {g_strUnitLanguage, g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix,
        g_strHdIntercom, g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strFmStationGuide,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity,
        g_strVoiceCommand, g_strAudioBoost, g_strHdSpeakerAccessory, g_strAudioEqualizer, g_strMeshReachOut};
    // Model code 0x3112 with firmware 3.0 or newer but older than 3.1; model code 0x3114 with firmware 3.0 or newer
    const Names rows3112_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix,
        g_strHdIntercom, g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strFmStationGuide,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity,
        g_strVoiceCommand};
    // Model code 0x3112, firmware 3.1 or newer but older than 3.3
    const Names rows3112_2 = {g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom,
        g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strFmStationGuide,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity,
        g_strVoiceCommand, g_strAudioBoost, g_strHdSpeakerAccessory, g_strAudioEqualizer};
    // Model code 0x3112, firmware 3.3 or newer
    const Names rows3112_3 = {g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom,
        g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strFmStationGuide,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity,
        g_strVoiceCommand, g_strAudioBoost, g_strSpeakers, g_strAudioEqualizer};
    // Model code 0x3146, every firmware version
    const Names rows3146_1 = {g_strUnitLanguage, g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix,
        g_strHdIntercom, g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strFmStationGuide,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity,
        g_strVoiceCommand, g_strAudioBoost, g_strHdSpeakerAccessory, g_strAudioEqualizer};
    // Model code 0x3118, every firmware version
    const Names rows3118_1 = {g_strUnitLanguage, g_strAudioBoost, g_strVoxPhone, g_strHdIntercom, g_strVoicePrompt,
        g_strNoiseControl, g_strFmStationGuide, g_strVoxSensitivity, g_strOverlayVolumeManagement,
        g_strIntercomOverlaySensitivity};
    const Branch branches[] = {
        {"0x3110 at 1.0", {0x3110}, rows3110_1},
        {"0x3112 at 1.0", {0x3112}, rows3110_1},
        {"0x3114 at 1.0", {0x3114}, rows3110_1},
        {"0x3110 at 1.1", {0x3110, 1, 1}, rows3110_2},
        {"0x3110 at 2.0", {0x3110, 2}, rows3110_2},
        {"0x3112 at 1.1", {0x3112, 1, 1}, rows3110_2},
        {"0x3112 at 2.9", {0x3112, 2, 9}, rows3110_2},
        {"0x3114 at 2.9", {0x3114, 2, 9}, rows3110_2},
        {"0x3127 at 0.5", {0x3127, 0, 5}, rows3110_2},
        {"0x3110 at 2.1", {0x3110, 2, 1}, rows3110_3},
        {"0x3110 at 2.9", {0x3110, 2, 9}, rows3110_3},
        {"0x3116 at 1.9", {0x3116, 1, 9}, rows3110_3},
        {"0x3110 at 3.0", {0x3110, 3}, rows3110_4},
        {"0x3116 at 2.0", {0x3116, 2}, rows3110_4},
        {"0x3140 at 1.0", {0x3140}, rows3110_4},
        {"0x3110 at 3.1 capA 4", {0x3110, 3, 1, 0, 0, 4}, rows3110_5},
        {"0x3110 at 3.3 capA 4", {0x3110, 3, 3, 0, 0, 4}, rows3110_5},
        {"0x3110 at 3.1", {0x3110, 3, 1}, rows3110_6},
        {"0x3110 at 3.3", {0x3110, 3, 3}, rows3110_6},
        {"0x3110 at 3.4 capA 4", {0x3110, 3, 4, 0, 0, 4}, rows3110_7},
        {"0x3110 at 3.4", {0x3110, 3, 4}, rows3110_8},
        {"0x3112 at 3.0", {0x3112, 3}, rows3112_1},
        {"0x3114 at 3.0", {0x3114, 3}, rows3112_1},
        {"0x3114 at 3.5", {0x3114, 3, 5}, rows3112_1},
        {"0x3112 at 3.1", {0x3112, 3, 1}, rows3112_2},
        {"0x3112 at 3.2", {0x3112, 3, 2}, rows3112_2},
        {"0x3112 at 3.3", {0x3112, 3, 3}, rows3112_3},
        {"0x3146 at 1.0", {0x3146}, rows3146_1},
        {"0x3118 at 1.0", {0x3118}, rows3118_1},
        {"0x3130 at 3.4", {0x3130, 3, 4}, {}},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Small312xTo315x) {
    // Model code 0x3128, capA == 4
    const Names rows3128_1 = {g_strChannelSetting, g_strVoicePrompt, g_strSidetone, g_strNoiseControl};
    // Model code 0x3128, capA != 4
    const Names rows3128_2 = {g_strChannelSetting, g_strVoicePrompt, g_strSidetone, g_strNoiseControl,
        g_strFmStationGuide};
    // Model codes 0x3124, 0x3126 and 0x3144 with capA == 4; model code 0x3152 at every firmware version and whatever
    // capA holds
    const Names rows3124_1 = {g_strUnitLanguage, g_strVoicePrompt, g_strSidetone, g_strVoiceCommand};
    // Model codes 0x3124, 0x3126 and 0x3144, capA != 4
    const Names rows3124_2 = {g_strUnitLanguage, g_strVoicePrompt, g_strSidetone, g_strFmStationGuide,
        g_strVoiceCommand};
    // Model code 0x3150, capA == 4
    const Names rows3150_1 = {g_strUnitLanguage, g_strVoicePrompt};
    // Model code 0x3150, capA != 4
    const Names rows3150_2 = {g_strUnitLanguage, g_strVoicePrompt, g_strFmStationGuide};
    // Model code 0x3136 (rows 6 and 7 only with firmware 1.2 or newer)
    const Names rows3136_1 = {g_strUnitLanguage, g_strVoicePrompt, g_strSidetone, g_strFmStationGuide,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strFmRadio2, g_strSmartphoneConnection};
    // Model code 0x3142 (rows 5 and 6 only with firmware 1.0.5 or newer)
    const Names rows3142_1 = {g_strUnitLanguage, g_strSidetone, g_strFmStationGuide, g_strOverlayVolumeManagement,
        g_strMicrophoneSensitivity, g_strFmRadio2, g_strSmartphoneConnection};
    const Branch branches[] = {
        {"0x3128 at 1.0 capA 4", {0x3128, 1, 0, 0, 0, 4}, rows3128_1},
        {"0x3128 at 1.0", {0x3128}, rows3128_2},
        {"0x3124 at 1.0 capA 4", {0x3124, 1, 0, 0, 0, 4}, rows3124_1},
        {"0x3126 at 1.0 capA 4", {0x3126, 1, 0, 0, 0, 4}, rows3124_1},
        {"0x3144 at 1.0 capA 4", {0x3144, 1, 0, 0, 0, 4}, rows3124_1},
        {"0x3152 at 1.0", {0x3152}, rows3124_1},
        {"0x3152 at 1.0 capA 4", {0x3152, 1, 0, 0, 0, 4}, rows3124_1},
        {"0x3124 at 1.0", {0x3124}, rows3124_2},
        {"0x3126 at 1.0", {0x3126}, rows3124_2},
        {"0x3144 at 1.0", {0x3144}, rows3124_2},
        {"0x3150 at 1.0 capA 4", {0x3150, 1, 0, 0, 0, 4}, rows3150_1},
        {"0x3150 at 1.0", {0x3150}, rows3150_2},
        {"0x3136 at 1.2", {0x3136, 1, 2}, rows3136_1},
        {"0x3136 at 1.1", {0x3136, 1, 1}, FirstRows(rows3136_1, 6)},
        {"0x3142 at 1.0.0.5", {0x3142, 1, 0, 0, 5}, rows3142_1},
        {"0x3142 at 1.1", {0x3142, 1, 1}, rows3142_1},
        {"0x3142 at 1.0.0.4", {0x3142, 1, 0, 0, 4}, FirstRows(rows3142_1, 5)},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models3132To3170) {
    // Model codes 0x3162 and 0x3900 at every firmware version; model codes 0x3132, 0x3134, 0x3210, 0x3218 and 0x321c
    // with firmware older than 1.1
    const Names rows3162_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom,
        g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone, g_strNoiseControl,
        g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement,
        g_strIntercomOverlaySensitivity};
    // Model code 0x3170 (row 15 only with firmware 1.2 or newer)
    const Names rows3170_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom,
        g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone, g_strNoiseControl,
        g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement,
        g_strIntercomOverlaySensitivity, g_strMeshReachOut};
    // Model codes 0x3132, 0x3134, 0x3210, 0x3218 and 0x321c, firmware 1.1 or newer, 0 <= capC < 8 (row 17 only while
    // the Davi Reach-Out condition holds)
    const Names rows3132_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strAudioBoost, g_strVoxPhone,
        g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoiceAssistant, g_strVoicePrompt,
        g_strSidetone, g_strNoiseControl, g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strMeshReachOut};
    // Model codes 0x3132, 0x3134, 0x3210, 0x3218 and 0x321c, firmware 1.1 or newer, 8 <= capC < 16 (row 19 only while
    // the Davi Reach-Out condition holds)
    const Names rows3132_2 = {g_strHeadsetLanguage, g_strPartnerMic, g_strSpeakers, g_strAudioEqualizer,
        g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice,
        g_strVoiceAssistant, g_strVoicePrompt, g_strSidetone, g_strNoiseControl, g_strFmStationGuide,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity,
        g_strMeshReachOut};
    // Model codes 0x3148 and 0x3154, firmware 1.2 or newer
    const Names rows3148_1 = {g_strUnitLanguage, g_strAudioEqualizer, g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom,
        g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoiceAssistant, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl, g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strMeshReachOut};
    const Branch branches[] = {
        {"0x3162 at 1.0", {0x3162}, rows3162_1},
        {"0x3900 at 1.0", {0x3900}, rows3162_1},
        {"0x3132 at 1.0", {0x3132}, rows3162_1},
        {"0x3134 at 1.0", {0x3134}, rows3162_1},
        {"0x3210 at 1.0", {0x3210}, rows3162_1},
        {"0x3218 at 1.0", {0x3218}, rows3162_1},
        {"0x321C at 1.0", {0x321C}, rows3162_1},
        {"0x3156 at 1.0", {0x3156}, rows3162_1},
        {"0x3213 at 1.0", {0x3213}, rows3162_1},
        {"0x3240 at 1.0", {0x3240}, rows3162_1},
        {"0x3170 at 1.2", {0x3170, 1, 2}, rows3170_1},
        {"0x3170 at 1.1", {0x3170, 1, 1}, FirstRows(rows3170_1, 15)},
        {"0x3132 at 1.3", {0x3132, 1, 3}, rows3132_1},
        {"0x3134 at 1.3", {0x3134, 1, 3}, rows3132_1},
        {"0x321C at 1.3", {0x321C, 1, 3}, rows3132_1},
        {"0x3210 at 2.2", {0x3210, 2, 2}, rows3132_1},
        {"0x3218 at 2.2 capC 7", {0x3218, 2, 2, 0, 0, 3, 5, 7}, rows3132_1},
        {"0x3132 at 1.2", {0x3132, 1, 2}, FirstRows(rows3132_1, 17)},
        {"0x3210 at 2.1", {0x3210, 2, 1}, FirstRows(rows3132_1, 17)},
        {"0x3218 at 1.3", {0x3218, 1, 3}, FirstRows(rows3132_1, 17)},
        {"0x3134 at 1.1", {0x3134, 1, 1}, FirstRows(rows3132_1, 17)},
        {"0x3132 at 1.3 capC 8", {0x3132, 1, 3, 0, 0, 3, 5, 8}, rows3132_2},
        {"0x3210 at 2.2 capC 15", {0x3210, 2, 2, 0, 0, 3, 5, 15}, rows3132_2},
        {"0x3210 at 1.1 capC 8", {0x3210, 1, 1, 0, 0, 3, 5, 8}, FirstRows(rows3132_2, 19)},
        {"0x3132 at 1.2 capC 15", {0x3132, 1, 2, 0, 0, 3, 5, 15}, FirstRows(rows3132_2, 19)},
        {"0x3132 at 1.1 capC 16", {0x3132, 1, 1, 0, 0, 3, 5, 16}, {}},
        {"0x3218 at 2.2 capC -1", {0x3218, 2, 2, 0, 0, 3, 5, -1}, {}},
        {"0x3148 at 1.2", {0x3148, 1, 2}, rows3148_1},
        {"0x3154 at 1.2", {0x3154, 1, 2}, rows3148_1},
        {"0x3148 at 1.1", {0x3148, 1, 1}, FirstRows(rows3148_1, 17)},
        {"0x3154 at 1.1", {0x3154, 1, 1}, FirstRows(rows3148_1, 17)},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Groups3211To3217) {
    // Model code 0x3211, capA == 4, capC 0 to 7 (F = 14: row 14 from firmware 4.1, row 15 from 4.3)
    const Names rows3211_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom,
        g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone, g_strNoiseControl,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity,
        g_strMeshReachOut, g_strAudioBoost};
    // Model code 0x3211, capA == 4, capC 8 to 15 (F = 16: row 16 from firmware 4.1, row 17 from 4.3)
    const Names rows3211_2 = {g_strHeadsetLanguage, g_strPartnerMic, g_strSpeakers, g_strAudioEqualizer, g_strVoxPhone,
        g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl, g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement,
        g_strIntercomOverlaySensitivity, g_strMeshReachOut, g_strAudioBoost};
    // Model code 0x3211, capA other than 4, capC 0 to 7 (F = 15: row 15 from firmware 4.1, row 16 from 4.3)
    const Names rows3211_3 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom,
        g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone, g_strNoiseControl,
        g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement,
        g_strIntercomOverlaySensitivity, g_strMeshReachOut, g_strAudioBoost};
    // Model code 0x3211, capA other than 4, capC 8 to 15 (F = 17: row 17 from firmware 4.1, row 18 from 4.3)
    const Names rows3211_4 = {g_strHeadsetLanguage, g_strPartnerMic, g_strSpeakers, g_strAudioEqualizer, g_strVoxPhone,
        g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl, g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strMeshReachOut, g_strAudioBoost};
    // Model codes 0x3212, 0x3216, 0x3219 and 0x321a, capC 0 to 7 (F = 17: row 17 when V is 1)
    const Names rows3212_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strAudioBoost, g_strVoxPhone,
        g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoiceAssistant, g_strVoicePrompt,
        g_strSidetone, g_strNoiseControl, g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strMeshReachOut};
    // Model codes 0x3212, 0x3216, 0x3219 and 0x321a, capC 8 to 15 (F = 19: row 19 when V is 1)
    const Names rows3212_2 = {g_strHeadsetLanguage, g_strPartnerMic, g_strSpeakers, g_strAudioEqualizer,
        g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice,
        g_strVoiceAssistant, g_strVoicePrompt, g_strSidetone, g_strNoiseControl, g_strFmStationGuide,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity,
        g_strMeshReachOut};
    // Model code 0x3217, capC 0 to 7 (F = 15: row 15 from firmware 2.1)
    const Names rows3217_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom,
        g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone, g_strNoiseControl,
        g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement,
        g_strIntercomOverlaySensitivity, g_strMeshReachOut};
    // Model code 0x3217, capC 8 to 15 (F = 17: row 17 from firmware 2.1)
    const Names rows3217_2 = {g_strHeadsetLanguage, g_strPartnerMic, g_strSpeakers, g_strAudioEqualizer, g_strVoxPhone,
        g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl, g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strMeshReachOut};
    // Model code 0x3214, capC 0 to 7 (F = 15: rows 15 and 16 from firmware 2.5)
    const Names rows3214_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom,
        g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone, g_strNoiseControl,
        g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement,
        g_strIntercomOverlaySensitivity, g_strVoiceAssistant, g_strMeshReachOut};
    // Model code 0x3214, capC 8 to 15 (F = 17: rows 17 and 18 from firmware 2.5)
    const Names rows3214_2 = {g_strHeadsetLanguage, g_strPartnerMic, g_strSpeakers, g_strAudioEqualizer, g_strVoxPhone,
        g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl, g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strVoiceAssistant, g_strMeshReachOut};
    const Branch branches[] = {
        {"0x3211 at 4.3 capA 4", {0x3211, 4, 3, 0, 0, 4}, rows3211_1},
        {"0x3211 at 4.0 capA 4", {0x3211, 4, 0, 0, 0, 4}, FirstRows(rows3211_1, 14)},
        {"0x3211 at 4.1 capA 4", {0x3211, 4, 1, 0, 0, 4}, FirstRows(rows3211_1, 15)},
        {"0x3211 at 4.3 capA 4 capC 8", {0x3211, 4, 3, 0, 0, 4, 5, 8}, rows3211_2},
        {"0x3211 at 4.0 capA 4 capC 15", {0x3211, 4, 0, 0, 0, 4, 5, 15}, FirstRows(rows3211_2, 16)},
        {"0x3211 at 4.3", {0x3211, 4, 3}, rows3211_3},
        {"0x3211 at 4.0", {0x3211, 4}, FirstRows(rows3211_3, 15)},
        {"0x3211 at 4.2 capC 7", {0x3211, 4, 2, 0, 0, 3, 5, 7}, FirstRows(rows3211_3, 16)},
        {"0x3211 at 4.3 capC 8", {0x3211, 4, 3, 0, 0, 3, 5, 8}, rows3211_4},
        {"0x3211 at 4.0 capC 8", {0x3211, 4, 0, 0, 0, 3, 5, 8}, FirstRows(rows3211_4, 17)},
        {"0x3212 at 1.2", {0x3212, 1, 2}, rows3212_1},
        {"0x3219 at 1.0", {0x3219}, rows3212_1},
        {"0x321A at 1.2", {0x321A, 1, 2}, rows3212_1},
        {"0x3216 at 1.2", {0x3216, 1, 2}, rows3212_1},
        {"0x3212 at 1.1", {0x3212, 1, 1}, FirstRows(rows3212_1, 17)},
        {"0x3216 at 1.1", {0x3216, 1, 1}, FirstRows(rows3212_1, 17)},
        {"0x3212 at 1.2 capC 8", {0x3212, 1, 2, 0, 0, 3, 5, 8}, rows3212_2},
        {"0x3219 at 1.0 capC 8", {0x3219, 1, 0, 0, 0, 3, 5, 8}, rows3212_2},
        {"0x3216 at 1.1 capC 8", {0x3216, 1, 1, 0, 0, 3, 5, 8}, FirstRows(rows3212_2, 19)},
        {"0x3217 at 2.1", {0x3217, 2, 1}, rows3217_1},
        {"0x3217 at 2.0", {0x3217, 2}, FirstRows(rows3217_1, 15)},
        {"0x3217 at 2.1 capC 8", {0x3217, 2, 1, 0, 0, 3, 5, 8}, rows3217_2},
        {"0x3217 at 2.0 capC 8", {0x3217, 2, 0, 0, 0, 3, 5, 8}, FirstRows(rows3217_2, 17)},
        {"0x3214 at 2.5", {0x3214, 2, 5}, rows3214_1},
        {"0x3214 at 2.4", {0x3214, 2, 4}, FirstRows(rows3214_1, 15)},
        {"0x3214 at 2.5 capC 8", {0x3214, 2, 5, 0, 0, 3, 5, 8}, rows3214_2},
        {"0x3214 at 2.4 capC 8", {0x3214, 2, 4, 0, 0, 3, 5, 8}, FirstRows(rows3214_2, 17)},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Other32xx) {
    // Model code 0x3215
    const Names rows3215_1 = {g_strHeadsetLanguage, g_strAudioBoost, g_strHdSpeakerAccessory, g_strAudioEqualizer,
        g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl, g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity};
    // Model code 0x321b
    const Names rows321B_1 = {g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone};
    // Model code 0x321d
    const Names rows321D_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom,
        g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone, g_strFmStationGuide, g_strVoxSensitivity};
    // Model code 0x3221
    const Names rows3221_1 = {g_strHeadsetLanguage, g_strPartnerMic, g_strSpeakers, g_strAudioEqualizer,
        g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice,
        g_strVoiceAssistant, g_strVoicePrompt, g_strSidetone, g_strNoiseControl, g_strFmStationGuide,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity};
    // Model code 0x3223
    const Names rows3223_1 = {g_strHeadsetLanguage, g_strSpeakers, g_strAudioEqualizer, g_strAudioBoost, g_strVoxPhone,
        g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoiceAssistant, g_strVoicePrompt,
        g_strSidetone, g_strNoiseControl, g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement,
        g_strIntercomOverlaySensitivity, g_strMeshReachOut};
    // Model codes 0x3232 and 0x3233 (18 rows from firmware 1.2, 17 rows below it)
    const Names rows3232_1 = {g_strMeshReachOut};
    // Model code 0x3260
    const Names rows3260_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom,
        g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone, g_strNoiseControl, g_strFmStationGuide,
        g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity};
    // Model code 0x3264
    const Names rows3264_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strAudioBoost, g_strVoxPhone,
        g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoiceAssistant, g_strVoicePrompt,
        g_strSidetone, g_strNoiseControl, g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity};
    const Branch branches[] = {
        {"0x3215 at 1.0", {0x3215}, rows3215_1},
        {"0x321B at 1.0", {0x321B}, rows321B_1},
        {"0x321D at 1.0", {0x321D}, rows321D_1},
        {"0x3221 at 1.0", {0x3221}, rows3221_1},
        {"0x3223 at 1.0", {0x3223}, rows3223_1},
        {"0x3232 at 1.2", {0x3232, 1, 2}, Joined(rows3264_1, rows3232_1)},
        {"0x3233 at 1.2", {0x3233, 1, 2}, Joined(rows3264_1, rows3232_1)},
        {"0x3260 at 1.0", {0x3260}, rows3260_1},
        {"0x3232 at 1.1", {0x3232, 1, 1}, rows3264_1},
        {"0x3233 at 1.1", {0x3233, 1, 1}, rows3264_1},
        {"0x3264 at 1.0", {0x3264}, rows3264_1},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models33xxAnd34xx) {
    // Model code 0x3300
    const Names rows3300_1 = {g_strUnitLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom,
        g_strIntercomMusicMix, g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl};
    // Model codes 0x3310 and 0x3330
    const Names rows3310_1 = {g_strUnitLanguage, g_strHdSpeakerAccessory, g_strAudioEqualizer, g_strVoxPhone,
        g_strVoxIntercom, g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl, g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strAdvancedFeatures};
    // Model code 0x3320
    const Names rows3320_1 = {g_strUnitLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom,
        g_strBtIntercomMusicMix, g_strHdIntercom, g_strHdVoice, g_strVoicePrompt, g_strSidetone, g_strNoiseControl,
        g_strFmStationGuide, g_strVoxSensitivity, g_strSmartVolumeControl, g_strOverlayVolumeManagement,
        g_strIntercomOverlaySensitivity, g_strAdvancedFeatures};
    // Model codes 0x3340, 0x3420 and 0x3430
    const Names rows3340_1 = {g_strHdSpeakerAccessory, g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom,
        g_strIntercomMusicMix, g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strUnitLanguage,
        g_strVoicePrompt, g_strAdvancedFeatures};
    // Model code 0x3341
    const Names rows3341_1 = {g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strUnitLanguage, g_strVoicePrompt,
        g_strAdvancedFeatures};
    // Model codes 0x3350 and 0x3360, firmware older than 3.1
    const Names rows3350_1 = {g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt};
    // Model codes 0x3350 and 0x3360, firmware 3.1 or newer
    const Names rows3350_2 = {g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt, g_strSidetone, g_strVoxSensitivity};
    // Model code 0x3370, firmware older than 3.1
    const Names rows3370_1 = {g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt, g_strFmStationGuide};
    // Model code 0x3370, firmware 3.1 or newer
    const Names rows3370_2 = {g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone,
        g_strVoxSensitivity};
    // Model code 0x3400
    const Names rows3400_1 = {g_strAudioEqualizer, g_strVoxPhone, g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage,
        g_strVoicePrompt};
    // Model code 0x3410
    const Names rows3410_1 = {g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone,
        g_strVoxSensitivity, g_strAudioEqualizer};
    const Branch branches[] = {
        {"0x3300 at 1.0", {0x3300}, rows3300_1},
        {"0x3310 at 1.0", {0x3310}, rows3310_1},
        {"0x3330 at 1.0", {0x3330}, rows3310_1},
        {"0x3320 at 1.0", {0x3320}, rows3320_1},
        {"0x3340 at 1.0", {0x3340}, rows3340_1},
        {"0x3420 at 1.0", {0x3420}, rows3340_1},
        {"0x3430 at 1.0", {0x3430}, rows3340_1},
        {"0x3341 at 1.0", {0x3341}, rows3341_1},
        {"0x3350 at 3.0", {0x3350, 3}, rows3350_1},
        {"0x3360 at 3.0", {0x3360, 3}, rows3350_1},
        {"0x3350 at 3.1", {0x3350, 3, 1}, rows3350_2},
        {"0x3360 at 3.1", {0x3360, 3, 1}, rows3350_2},
        {"0x3370 at 3.0", {0x3370, 3}, rows3370_1},
        {"0x3370 at 3.1", {0x3370, 3, 1}, rows3370_2},
        {"0x3380 at 1.0", {0x3380}, rows3350_2},
        {"0x3400 at 1.0", {0x3400}, rows3400_1},
        {"0x3410 at 1.0", {0x3410}, rows3410_1},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models35xxTo38xx) {
    // Model codes 0x3500 and 0x3540 (one row, no help cell, no caption loop)
    const Names rows3500_1 = {g_strChannel};
    // Model code 0x3560, firmware older than 1.4.3 (two rows, no help cells, no caption loop)
    const Names rows3560_1 = {g_strChannel, g_strVolume};
    // Model code 0x3560, firmware 1.4.3 or newer (three rows, no help cells, no caption loop)
    const Names rows3560_2 = {g_strChannel, g_strVolume, g_strMicrophoneSensitivity2};
    // Model code 0x3701
    const Names rows3701_1 = {g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strVoicePrompt, g_strSidetone, g_strVoxSensitivity};
    // Model code 0x3800
    const Names rows3800_1 = {g_strUnitLanguage, g_strVoicePrompt, g_strSidetone, g_strFmStationGuide,
        g_strMeshIntercomVoxSensitivity, g_strMeshReachOut};
    const Branch branches[] = {
        {"0x3500 at 2.2", {0x3500, 2, 2}, rows3500_1},
        {"0x3540 at 1.0", {0x3540}, rows3500_1},
        {"0x3560 at 1.4.0.2", {0x3560, 1, 4, 0, 2}, rows3560_1},
        {"0x3560 at 1.4.0.3", {0x3560, 1, 4, 0, 3}, rows3560_2},
        {"0x3570 at 1.4.0.2", {0x3570, 1, 4, 0, 2}, rows3500_1},
        {"0x3570 at 1.4.0.3", {0x3570, 1, 4, 0, 3}, rows3560_2},
        {"0x3701 at 1.0", {0x3701}, rows3701_1},
        {"0x3800 at 1.0", {0x3800}, rows3800_1},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models5410To5420) {
    // Model code 0x5410, firmware older than 1.1
    const Names rows5410_1 = {g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strOverlay,
        g_strVoxSensitivity, g_strVoicePrompt, g_strSidetone};
    // Model code 0x5410, firmware 1.1 or newer but older than 2.0
    const Names rows5410_2 = {g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strOverlay, g_strHdVoice,
        g_strVoxSensitivity, g_strVoicePrompt, g_strSidetone};
    // Model code 0x5410, firmware 2.0 or newer
    const Names rows5410_3 = {g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strVoxIntercom, g_strOverlay,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl};
    // Model code 0x5412, firmware older than 1.1
    const Names rows5412_1 = {g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strVoxIntercom, g_strOverlay,
        g_strAudioSourcePriority, g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt, g_strFmStationGuide,
        g_strSidetone, g_strNoiseControl};
    // Model code 0x5412, firmware 1.1 or newer but older than 1.2
    const Names rows5412_2 = {g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strVoxIntercom, g_strOverlay,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt,
        g_strFmStationGuide, g_strSidetone, g_strNoiseControl};
    // Model code 0x5416, firmware older than 1.1
    const Names rows5416_1 = {g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strVoxIntercom,
        g_strAudioSourcePriority, g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt, g_strFmStationGuide,
        g_strSidetone, g_strNoiseControl};
    const Branch branches[] = {
        {"0x5410 at 1.0", {0x5410}, rows5410_1},
        {"0x5410 at 1.1", {0x5410, 1, 1}, rows5410_2},
        {"0x5410 at 1.9", {0x5410, 1, 9}, rows5410_2},
        {"0x5410 at 2.0", {0x5410, 2}, rows5410_3},
        {"0x5412 at 1.0", {0x5412}, rows5412_1},
        {"0x5412 at 1.1", {0x5412, 1, 1}, rows5412_2},
        {"0x5412 at 1.2 capA 4", {0x5412, 1, 2, 0, 0, 4}, rows5410_3},
        {"0x5412 at 1.2", {0x5412, 1, 2}, rows5412_2},
        {"0x5414 at 1.0", {0x5414}, rows5412_1},
        {"0x5414 at 1.1", {0x5414, 1, 1}, rows5412_2},
        {"0x5416 at 1.0", {0x5416}, rows5416_1},
        {"0x5416 at 1.1", {0x5416, 1, 1}, rows5412_1},
        {"0x5416 at 1.2", {0x5416, 1, 2}, rows5412_2},
        {"0x5418 at 1.0 capA 4", {0x5418, 1, 0, 0, 0, 4}, rows5410_3},
        {"0x5418 at 1.0", {0x5418}, rows5412_2},
        {"0x5420 at 1.0", {0x5420}, rows5412_2},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models5424To5451) {
    // Model codes 0x5424, 0x5428, 0x5430, 0x5432, 0x5434, capA == 4
    const Names rows5424_1 = {g_strUnitLanguage, g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom,
        g_strIntercomMusicMix, g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity,
        g_strSmartVolumeControl, g_strVoicePrompt, g_strSidetone, g_strNoiseControl};
    // Model codes 0x5424, 0x5428, 0x5430, 0x5432, 0x5434, capA != 4
    const Names rows5424_2 = {g_strUnitLanguage, g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom,
        g_strIntercomMusicMix, g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity,
        g_strSmartVolumeControl, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone, g_strNoiseControl};
    // Model code 0x5426, capA == 4
    const Names rows5426_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strVoicePrompt, g_strSidetone, g_strNoiseControl};
    // Model code 0x5426, capA != 4
    const Names rows5426_2 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity, g_strSmartVolumeControl,
        g_strVoicePrompt, g_strFmStationGuide, g_strSidetone, g_strNoiseControl};
    // Model codes 0x5440, 0x5443
    const Names rows5440_1 = {g_strHeadsetLanguage, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strSidetone, g_strVoxSensitivity, g_strVoicePrompt};
    // Model codes 0x5441, 0x5451
    const Names rows5441_1 = {g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone,
        g_strVoxSensitivity};
    // Model codes 0x5442, 0x5444, 0x5445, 0x6900, 0x6910, capA == 4
    const Names rows5442_1 = {g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt};
    // Model codes 0x5442, 0x5444, 0x5445, 0x6900, 0x6910, capA != 4
    const Names rows5442_2 = {g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt,
        g_strFmStationGuide};
    const Branch branches[] = {
        {"0x5424 at 1.0 capA 4", {0x5424, 1, 0, 0, 0, 4}, rows5424_1},
        {"0x5434 at 1.0 capA 4", {0x5434, 1, 0, 0, 0, 4}, rows5424_1},
        {"0x5424 at 1.0", {0x5424}, rows5424_2},
        {"0x5428 at 1.0", {0x5428}, rows5424_2},
        {"0x5430 at 1.0", {0x5430}, rows5424_2},
        {"0x5432 at 1.0", {0x5432}, rows5424_2},
        {"0x5426 at 1.0 capA 4", {0x5426, 1, 0, 0, 0, 4}, rows5426_1},
        {"0x5426 at 1.0", {0x5426}, rows5426_2},
        {"0x5440 at 1.0", {0x5440}, rows5440_1},
        {"0x5443 at 1.0", {0x5443}, rows5440_1},
        {"0x5441 at 1.0", {0x5441}, rows5441_1},
        {"0x5451 at 1.0", {0x5451}, rows5441_1},
        {"0x5442 at 1.0 capA 4", {0x5442, 1, 0, 0, 0, 4}, rows5442_1},
        {"0x6910 at 1.0 capA 4", {0x6910, 1, 0, 0, 0, 4}, rows5442_1},
        {"0x5442 at 1.0", {0x5442}, rows5442_2},
        {"0x5444 at 1.0", {0x5444}, rows5442_2},
        {"0x5445 at 1.0", {0x5445}, rows5442_2},
        {"0x6900 at 1.0", {0x6900}, rows5442_2},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Camera5510) {
    // Model code 0x5510, firmware older than 2.0
    const Names rows5510_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strVoicePrompt, g_strHighQualityA2dp,
        g_strSidetone, g_strNoiseControl, g_strPhotoMode, g_strVideoMode, g_strVideoResolution, g_strTimelapseInterval,
        g_strDateCaption, g_strSpeakerSoundRecording, g_strRecordSourceMusic, g_strRecordSourceFmRadio,
        g_strRecordSourceIntercom, g_strRecordSourcePhone, g_strAutoCameraSleep};
    // Model code 0x5510, firmware 2.0 or newer but older than 2.2
    const Names rows5510_2 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoicePrompt,
        g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strPhotoMode, g_strVideoMode, g_strVideoResolution,
        g_strTimelapseInterval, g_strVideoTaggingInterval, g_strLoopRecordingInterval, g_strVideoMicrophoneGain,
        g_strDateCaption, g_strSpeakerSoundRecording, g_strRecordSourceMusic, g_strRecordSourceFmRadio,
        g_strRecordSourceIntercom, g_strRecordSourcePhone, g_strAutoCameraSleep};
    // Model code 0x5510, firmware 2.2 or newer but older than 3.0
    const Names rows5510_3 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoicePrompt,
        g_strFmStationGuide, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strPhotoMode, g_strVideoMode,
        g_strVideoResolution, g_strTimelapseInterval, g_strVideoTaggingInterval, g_strLoopRecordingInterval,
        g_strVideoMicrophoneGain, g_strDateCaption, g_strSpeakerSoundRecording, g_strRecordSourceMusic,
        g_strRecordSourceFmRadio, g_strRecordSourceIntercom, g_strRecordSourcePhone, g_strAutoCameraSleep};
    // Model code 0x5510, firmware 3.0 or newer
    const Names rows5510_4 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone,
        g_strNoiseControl, g_strPhotoMode, g_strVideoMode, g_strVideoResolution, g_strTimelapseInterval,
        g_strVideoTaggingInterval, g_strLoopRecordingInterval, g_strVideoMicrophoneGain, g_strDateCaption,
        g_strSpeakerSoundRecording, g_strRecordSourceMusic, g_strRecordSourceFmRadio, g_strRecordSourceIntercom,
        g_strRecordSourcePhone, g_strAutoCameraSleep};
    const Branch branches[] = {
        {"0x5510 at 1.9", {0x5510, 1, 9}, rows5510_1},
        {"0x5510 at 2.0", {0x5510, 2}, rows5510_2},
        {"0x5510 at 2.1", {0x5510, 2, 1}, rows5510_2},
        {"0x5510 at 2.2", {0x5510, 2, 2}, rows5510_3},
        {"0x5510 at 3.0", {0x5510, 3}, rows5510_4},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models552xTo558x) {
    // Model code 0x5520, firmware older than 1.1
    const Names rows5520_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strVoxSensitivity, g_strVoicePrompt,
        g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    // Model code 0x5520, firmware 1.1 or newer but older than 1.3
    const Names rows5520_2 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoxSensitivity,
        g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    // Model code 0x5520, firmware 1.3 or newer but older than 2.0
    const Names rows5520_3 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoxSensitivity,
        g_strVoicePrompt, g_strFmStationGuide, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    // Model code 0x5520, firmware 2.0 or newer, capA other than 4
    const Names rows5520_4 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt,
        g_strFmStationGuide, g_strSidetone, g_strNoiseControl};
    // Model code 0x5522
    const Names rows5522_1 = {g_strAudioBoost, g_strVoicePrompt, g_strFmStationGuide, g_strHighQualityA2dp,
        g_strNoiseControl};
    // Model code 0x5524, firmware older than 1.1
    const Names rows5524_1 = {g_strAudioBoost, g_strVoicePrompt, g_strHighQualityA2dp, g_strNoiseControl};
    // Model code 0x5524, firmware 2.0 or newer
    const Names rows5524_2 = {g_strAudioBoost, g_strIntercomMusicMix, g_strAudioSourcePriority, g_strHdVoice,
        g_strVoicePrompt, g_strFmStationGuide, g_strNoiseControl};
    // Model code 0x5530, firmware older than 1.4
    const Names rows5530_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoicePrompt,
        g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    // Model code 0x5530, firmware 1.4 or newer but older than 2.0
    const Names rows5530_2 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdVoice, g_strHdIntercom,
        g_strVoicePrompt, g_strFmStationGuide, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    // Model code 0x5530, firmware 2.0 or newer, except firmware 2.1 or newer with capA == 4
    const Names rows5530_3 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone,
        g_strNoiseControl};
    // Model codes 0x5534 and 0x5538, capA other than 4
    const Names rows5534_1 = {g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt,
        g_strFmStationGuide, g_strSidetone, g_strNoiseControl};
    // Model code 0x5550, firmware older than 1.2
    const Names rows5550_1 = {g_strAudioBoost, g_strHdIntercom, g_strVoicePrompt, g_strFmStationGuide,
        g_strHighQualityA2dp, g_strNoiseControl};
    // Model code 0x5552, capA other than 4
    const Names rows5552_1 = {g_strAudioEqualizer, g_strHdVoice, g_strHeadsetLanguage, g_strVoicePrompt,
        g_strFmStationGuide};
    // Model code 0x5553
    const Names rows5553_1 = {g_strAudioEqualizer, g_strHdVoice, g_strVoicePrompt, g_strFmStationGuide,
        g_strHeadsetLanguage};
    // Model code 0x5560
    const Names rows5560_1 = {g_strFmStationGuide};
    // Model code 0x5564
    const Names rows5564_1 = {g_strUnitLanguage};
    // Model code 0x5570, firmware 1.4 or newer, capA other than 4
    const Names rows5570_1 = {g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone, g_strNoiseControl,
        g_strAudioBoost, g_strHdSpeakerAccessory, g_strAudioEqualizer};
    // Model code 0x5576
    const Names rows5576_1 = {g_strAutoStartRecording, g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom,
        g_strIntercomMusicMix, g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoicePrompt,
        g_strFmStationGuide, g_strSidetone, g_strNoiseControl};
    // Model code 0x5580, firmware older than 2.0
    const Names rows5580_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoicePrompt,
        g_strFmStationGuide, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    // Model code 0x5580, firmware 2.6 or newer
    const Names rows5580_2 = {g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone, g_strNoiseControl,
        g_strAudioBoost, g_strHdSpeakerAccessory, g_strAudioEqualizer};
    const Branch branches[] = {
        {"0x5520 at 1.0", {0x5520}, rows5520_1},
        {"0x5520 at 1.1", {0x5520, 1, 1}, rows5520_2},
        {"0x5520 at 1.3", {0x5520, 1, 3}, rows5520_3},
        {"0x5520 at 2.0", {0x5520, 2}, rows5520_4},
        {"0x5520 at 2.0 capA 4", {0x5520, 2, 0, 0, 0, 4}, Without(rows5520_4, 9)},
        {"0x5522 at 1.0", {0x5522}, rows5522_1},
        {"0x5524 at 1.0", {0x5524}, rows5524_1},
        {"0x5524 at 1.1", {0x5524, 1, 1}, rows5522_1},
        {"0x5524 at 2.0", {0x5524, 2}, rows5524_2},
        {"0x5526 at 1.9", {0x5526, 1, 9}, rows5520_3},
        {"0x5526 at 2.0", {0x5526, 2}, rows5520_4},
        {"0x5530 at 1.3", {0x5530, 1, 3}, rows5530_1},
        {"0x5530 at 1.4", {0x5530, 1, 4}, rows5530_2},
        {"0x5530 at 2.0", {0x5530, 2}, rows5530_3},
        {"0x5530 at 2.0 capA 4", {0x5530, 2, 0, 0, 0, 4}, rows5530_3},
        {"0x5530 at 2.1", {0x5530, 2, 1}, rows5530_3},
        {"0x5530 at 2.1 capA 4", {0x5530, 2, 1, 0, 0, 4}, Without(rows5530_3, 8)},
        {"0x5532 at 1.0", {0x5532}, rows5530_2},
        {"0x5534 at 1.0", {0x5534}, rows5534_1},
        {"0x5538 at 1.0", {0x5538}, rows5534_1},
        {"0x5534 at 1.0 capA 4", {0x5534, 1, 0, 0, 0, 4}, Without(rows5534_1, 9)},
        {"0x5538 at 1.0 capA 4", {0x5538, 1, 0, 0, 0, 4}, Without(rows5534_1, 9)},
        {"0x5536 at 1.0", {0x5536}, rows5522_1},
        {"0x5550 at 1.1", {0x5550, 1, 1}, rows5550_1},
        {"0x5550 at 1.2", {0x5550, 1, 2}, rows5522_1},
        {"0x5550 at 2.0", {0x5550, 2}, rows5524_2},
        {"0x5552 at 1.0", {0x5552}, rows5552_1},
        {"0x5552 at 1.0 capA 4", {0x5552, 1, 0, 0, 0, 4}, Without(rows5552_1, 4)},
        {"0x5553 at 1.0", {0x5553}, rows5553_1},
        {"0x5560 at 1.0", {0x5560}, rows5560_1},
        {"0x5562 at 1.0", {0x5562}, rows5560_1},
        {"0x5564 at 1.0", {0x5564}, rows5564_1},
        {"0x5570 at 1.3", {0x5570, 1, 3}, rows5530_3},
        {"0x5570 at 1.4", {0x5570, 1, 4}, rows5570_1},
        {"0x5570 at 1.4 capA 4", {0x5570, 1, 4, 0, 0, 4}, Without(rows5570_1, 7)},
        {"0x5576 at 1.0", {0x5576}, rows5576_1},
        {"0x5580 at 1.9", {0x5580, 1, 9}, rows5580_1},
        {"0x5580 at 2.0", {0x5580, 2}, rows5530_3},
        {"0x5580 at 2.5", {0x5580, 2, 5}, rows5530_3},
        {"0x5580 at 2.6", {0x5580, 2, 6}, rows5580_2},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models5590To5598) {
    // Model code 0x5590, capA == 4
    const Names rows5590_1 = {g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt};
    // Model code 0x5590, capA != 4
    const Names rows5590_2 = {g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt,
        g_strFmStationGuide};
    // Model codes 0x5592, 0x5594, capA == 4
    const Names rows5592_1 = {g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt};
    // Model codes 0x5592, 0x5594, capA != 4
    const Names rows5592_2 = {g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt, g_strFmStationGuide};
    // Model codes 0x5595, 0x5598
    const Names rows5595_1 = {g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoicePrompt};
    // Model code 0x5596
    const Names rows5596_1 = {g_strAudioEqualizer, g_strHeadsetLanguage, g_strVoxPhone, g_strVoxIntercom,
        g_strIntercomMusicMix, g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoicePrompt};
    const Branch branches[] = {
        {"0x5590 at 1.0 capA 4", {0x5590, 1, 0, 0, 0, 4}, rows5590_1},
        {"0x5590 at 1.0", {0x5590}, rows5590_2},
        {"0x5591 at 1.0 capA 4", {0x5591, 1, 0, 0, 0, 4}, rows5590_1},
        {"0x5593 at 1.0 capA 4", {0x5593, 1, 0, 0, 0, 4}, rows5590_1},
        {"0x5597 at 1.0 capA 4", {0x5597, 1, 0, 0, 0, 4}, rows5590_1},
        {"0x5591 at 1.0", {0x5591}, rows5590_2},
        {"0x5593 at 1.0", {0x5593}, rows5590_2},
        {"0x5597 at 1.0", {0x5597}, rows5590_2},
        {"0x5592 at 1.0 capA 4", {0x5592, 1, 0, 0, 0, 4}, rows5592_1},
        {"0x5594 at 1.0 capA 4", {0x5594, 1, 0, 0, 0, 4}, rows5592_1},
        {"0x5592 at 1.0", {0x5592}, rows5592_2},
        {"0x5594 at 1.0", {0x5594}, rows5592_2},
        {"0x5595 at 1.0", {0x5595}, rows5595_1},
        {"0x5598 at 1.0", {0x5598}, rows5595_1},
        {"0x5596 at 1.0", {0x5596}, rows5596_1},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models5600To5920) {
    // Model code 0x5600
    const Names rows5600_1 = {g_strHeadsetLanguage, g_strVoxPhone, g_strHdVoice, g_strVoicePrompt, g_strFmStationGuide,
        g_strVoxSensitivity, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strMeshReachOut};
    // Model codes 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, firmware older than 1.1
    const Names rows5610_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strVoicePrompt, g_strHighQualityA2dp,
        g_strSidetone, g_strNoiseControl};
    // Model codes 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, firmware 1.1 or newer but older than 2.0
    const Names rows5610_2 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoicePrompt,
        g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    // Model codes 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, firmware 2.0 or newer
    const Names rows5610_3 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoicePrompt, g_strFmStationGuide, g_strSidetone,
        g_strNoiseControl};
    // Model codes 0x5622, 0x5624, firmware older than 1.1
    const Names rows5622_1 = {g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strVoxIntercom,
        g_strHdIntercom, g_strVoicePrompt, g_strHighQualityA2dp, g_strNoiseControl};
    // Model codes 0x5622, 0x5624, firmware 1.1 or newer but older than 2.0
    const Names rows5622_2 = {g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strVoxIntercom,
        g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt, g_strHighQualityA2dp, g_strNoiseControl};
    // Model code 0x5622, firmware 2.0 or newer
    const Names rows5622_3 = {g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strVoxIntercom,
        g_strIntercomMusicMix, g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity,
        g_strVoicePrompt, g_strFmStationGuide, g_strNoiseControl};
    // Model code 0x5624, firmware 2.0 or newer
    const Names rows5624_1 = {g_strAudioBoost, g_strSmartVolumeControl, g_strVoxPhone, g_strVoxIntercom,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt,
        g_strNoiseControl};
    // Model code 0x5623, firmware 1.1 or newer but older than 2.0
    const Names rows5623_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoxSensitivity,
        g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    // Model code 0x5623, firmware 2.0 or newer
    const Names rows5623_2 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl};
    // Model codes 0x5630, 0x5632
    const Names rows5630_1 = {g_strVoxSensitivity};
    // Model code 0x5710, firmware 1.2 or newer
    const Names rows5710_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoicePrompt,
        g_strFmStationGuide, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    // Model code 0x5720
    const Names rows5720_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoxSensitivity,
        g_strVoicePrompt, g_strFmStationGuide, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    const Branch branches[] = {
        {"0x5600 at 1.0", {0x5600}, rows5600_1},
        {"0x5610 at 1.0", {0x5610}, rows5610_1},
        {"0x5611 at 1.0", {0x5611}, rows5610_1},
        {"0x5612 at 1.0", {0x5612}, rows5610_1},
        {"0x5620 at 1.0", {0x5620}, rows5610_1},
        {"0x5621 at 1.0", {0x5621}, rows5610_1},
        {"0x5610 at 1.1", {0x5610, 1, 1}, rows5610_2},
        {"0x5612 at 1.9", {0x5612, 1, 9}, rows5610_2},
        {"0x5610 at 2.0", {0x5610, 2}, rows5610_3},
        {"0x5620 at 2.0", {0x5620, 2}, rows5610_3},
        {"0x5622 at 1.0", {0x5622}, rows5622_1},
        {"0x5624 at 1.0", {0x5624}, rows5622_1},
        {"0x5622 at 1.1", {0x5622, 1, 1}, rows5622_2},
        {"0x5624 at 1.9", {0x5624, 1, 9}, rows5622_2},
        {"0x5622 at 2.0", {0x5622, 2}, rows5622_3},
        {"0x5624 at 2.0", {0x5624, 2}, rows5624_1},
        {"0x5623 at 1.0", {0x5623}, rows5610_2},
        {"0x5623 at 1.1", {0x5623, 1, 1}, rows5623_1},
        {"0x5623 at 2.0", {0x5623, 2}, rows5623_2},
        {"0x5630 at 1.0", {0x5630}, rows5630_1},
        {"0x5632 at 1.0", {0x5632}, rows5630_1},
        {"0x5710 at 1.1", {0x5710, 1, 1}, rows5610_2},
        {"0x5710 at 1.2", {0x5710, 1, 2}, rows5710_1},
        {"0x5720 at 1.0", {0x5720}, rows5720_1},
        {"0x5910 at 1.0", {0x5910}, rows5610_2},
        {"0x5920 at 1.0", {0x5920}, rows5610_2},
        {"0x5910 at 1.1", {0x5910, 1, 1}, rows5710_1},
        {"0x5920 at 1.1", {0x5920, 1, 1}, rows5710_1},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models60xx) {
    // Model codes 0x6010, 0x6012, firmware older than 1.2
    const Names rows6010_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoxSensitivity,
        g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl, g_strEssConfiguration,
        g_strEssSensitivity};
    // Model codes 0x6010, 0x6012, firmware 1.2 or newer
    const Names rows6010_2 = {g_strSmartNaviSystem, g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom,
        g_strVoxSensitivity, g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl,
        g_strEssConfiguration, g_strEssSensitivity};
    // Model codes 0x6014, 0x6016, firmware older than 1.2
    const Names rows6014_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoxSensitivity,
        g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    // Model codes 0x6014, 0x6016, firmware 1.2 or newer
    const Names rows6014_2 = {g_strSmartNaviSystem, g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom,
        g_strVoxSensitivity, g_strVoicePrompt, g_strHighQualityA2dp, g_strSidetone, g_strNoiseControl};
    // Model codes 0x6020, 0x6022, 0x6024
    const Names rows6020_1 = {g_strSmartNaviSystem, g_strVoxPhone, g_strVoxSensitivity, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl};
    // Model codes 0x6028, 0x6030, 0x6032, 0x6036
    const Names rows6028_1 = {g_strIntercomMusicMix2, g_strSmartNaviSystem, g_strAutoOnOff, g_strAudioBoost,
        g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl};
    // Model code 0x6034
    const Names rows6034_1 = {g_strIntercomMusicMix2, g_strSmartNaviSystem, g_strAutoOnOff, g_strAudioBoost,
        g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt, g_strSidetone,
        g_strNoiseControl, g_strEssConfiguration, g_strEssSensitivity};
    // Model codes 0x6038, 0x6039
    const Names rows6038_1 = {g_strAudioBoost, g_strHdIntercom, g_strSidetone, g_strNoiseControl, g_strSmartNaviSystem,
        g_strAutoOff, g_strSimpleMode, g_strVoxPhone, g_strVoxSensitivity, g_strVoicePrompt, g_strLanguage};
    // Model code 0x6042
    const Names rows6042_1 = {g_strAudioEqualizer, g_strVoxPhone, g_strVoxIntercom, g_strAudioSourcePriority,
        g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt, g_strSidetone, g_strAutoOff,
        g_strVoxSensitivity};
    const Branch branches[] = {
        {"0x6010 at 1.1", {0x6010, 1, 1}, rows6010_1},
        {"0x6012 at 1.0", {0x6012}, rows6010_1},
        {"0x6010 at 1.2", {0x6010, 1, 2}, rows6010_2},
        {"0x6012 at 1.2", {0x6012, 1, 2}, rows6010_2},
        {"0x6014 at 1.1", {0x6014, 1, 1}, rows6014_1},
        {"0x6016 at 1.0", {0x6016}, rows6014_1},
        {"0x6014 at 1.2", {0x6014, 1, 2}, rows6014_2},
        {"0x6016 at 1.2", {0x6016, 1, 2}, rows6014_2},
        {"0x6018 at 1.0", {0x6018}, rows6014_1},
        {"0x6018 at 1.1", {0x6018, 1, 1}, rows6014_2},
        {"0x6020 at 1.0", {0x6020}, rows6020_1},
        {"0x6022 at 1.0", {0x6022}, rows6020_1},
        {"0x6024 at 1.0", {0x6024}, rows6020_1},
        {"0x6026 at 1.0", {0x6026}, rows6014_2},
        {"0x6028 at 1.0", {0x6028}, rows6028_1},
        {"0x6030 at 1.0", {0x6030}, rows6028_1},
        {"0x6032 at 1.0", {0x6032}, rows6028_1},
        {"0x6036 at 1.0", {0x6036}, rows6028_1},
        {"0x6034 at 1.0", {0x6034}, rows6034_1},
        {"0x6038 at 1.0", {0x6038}, rows6038_1},
        {"0x6039 at 1.0", {0x6039}, rows6038_1},
        {"0x6042 at 1.0", {0x6042}, rows6042_1},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models61xxTo65xx) {
    // Model code 0x6112
    const Names rows6112_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt,
        g_strFmStationGuide, g_strSidetone, g_strNoiseControl};
    // Model code 0x6114
    const Names rows6114_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strVoxSensitivity, g_strVoicePrompt,
        g_strFmStationGuide, g_strSidetone, g_strNoiseControl};
    // Model code 0x6210, firmware older than 2.0
    const Names rows6210_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strHdIntercom, g_strVoicePrompt,
        g_strFmStationGuide, g_strHighQualityA2dp, g_strNoiseControl};
    // Model code 0x6210, firmware 2.0 or newer
    const Names rows6210_2 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoicePrompt, g_strFmStationGuide,
        g_strNoiseControl};
    // Model codes 0x6310, 0x6340
    const Names rows6310_1 = {g_strUnitLanguage, g_strVoicePrompt};
    // Model code 0x6320
    const Names rows6320_1 = {g_strUnitLanguage, g_strVoxPhone, g_strHdVoice, g_strHdIntercom, g_strVoicePrompt,
        g_strNoiseControl};
    // Model code 0x6322
    const Names rows6322_1 = {g_strVoxPhone, g_strHdVoice, g_strHdIntercom, g_strHeadsetLanguage, g_strVoicePrompt,
        g_strIntercomMusicMix};
    // Model code 0x6400
    const Names rows6400_1 = {g_strAudioBoost, g_strVoxPhone, g_strVoxIntercom, g_strIntercomMusicMix,
        g_strAudioSourcePriority, g_strHdVoice, g_strHdIntercom, g_strVoxSensitivity, g_strVoicePrompt,
        g_strFmStationGuide, g_strNoiseControl};
    // Model codes 0x6461, 0x6481, 0x6491
    const Names rows6461_1 = {g_strBackgroundVolume, g_strIntercomMusicMix};
    // Model codes 0x6500, 0x6510
    const Names rows6500_1 = {g_strAudioEqualizer, g_strVoxPhone, g_strHdVoice, g_strVoicePrompt, g_strVoxSensitivity,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity};
    const Branch branches[] = {
        {"0x6112 at 1.0", {0x6112}, rows6112_1},
        {"0x6114 at 1.0", {0x6114}, rows6114_1},
        {"0x6210 at 1.9", {0x6210, 1, 9}, rows6210_1},
        {"0x6210 at 2.0", {0x6210, 2}, rows6210_2},
        {"0x6310 at 1.0", {0x6310}, rows6310_1},
        {"0x6340 at 1.0", {0x6340}, rows6310_1},
        {"0x6320 at 1.0", {0x6320}, rows6320_1},
        {"0x6322 at 1.0", {0x6322}, rows6322_1},
        {"0x6330 at 1.0", {0x6330}, rows6320_1},
        {"0x6335 at 1.0", {0x6335}, rows6320_1},
        {"0x6400 at 1.0", {0x6400}, rows6400_1},
        {"0x6461 at 1.0", {0x6461}, rows6461_1},
        {"0x6481 at 1.0", {0x6481}, rows6461_1},
        {"0x6491 at 1.0", {0x6491}, rows6461_1},
        {"0x6500 at 1.0", {0x6500}, rows6500_1},
        {"0x6510 at 1.0", {0x6510}, rows6500_1},
    };
    ExpectRowOrder(branches);
}

TEST(GridRowOrder, Models68xxAnd6Axx) {
    // Model codes 0x68, 0x6810, 0x6828, 0x6829, 0x6830, firmware 2.1.2 or newer
    const Names rows68_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoicePrompt,
        g_strVoxSensitivity, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strMeshReachOut};
    // Model codes 0x6801, 0x6802, 0x6803, 0x6805, 0x6807, 0x6816, 0x6817
    const Names rows6801_1 = {g_strHeadsetLanguage, g_strVoicePrompt};
    // Model code 0x6804
    const Names rows6804_1 = {g_strHeadsetLanguage, g_strVoicePrompt, g_strMeshIntercomVoxSensitivity,
        g_strMeshReachOut};
    // Model code 0x6806
    const Names rows6806_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoicePrompt,
        g_strVoxSensitivity, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strFmStationGuide};
    // Model code 0x6808
    const Names rows6808_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoicePrompt,
        g_strVoxSensitivity, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity};
    // Model code 0x6811
    const Names rows6811_1 = {g_strUnitLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoicePrompt,
        g_strVoxSensitivity, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity};
    // Model code 0x6812, firmware 1.0.4 or newer (CDeviceRecord::CompareVersionWithSecondary with 1, 0, 4 returns 0 or
    // more)
    const Names rows6812_1 = {g_strHeadsetLanguage, g_strVoxPhone, g_strVoicePrompt, g_strVoxSensitivity,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strMeshReachOut};
    // Model code 0x6814, firmware older than 1.0.5 (CDeviceRecord::CompareVersionWithSecondary with 1, 0, 5 returns a
    // negative value)
    const Names rows6814_1 = {g_strHeadsetLanguage, g_strVoicePrompt, g_strAdaptiveLight};
    // Model codes 0x6821, 0x6825
    const Names rows6821_1 = {g_strHeadsetLanguage, g_strVoxPhone, g_strVoicePrompt, g_strVoxSensitivity,
        g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strAudioBoost, g_strMeshReachOut,
        g_strAutoOnOff};
    // Model codes 0x683a, 0x6846, 0x6847, 0x6848
    const Names rows683A_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoicePrompt,
        g_strVoxSensitivity, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strMeshReachOut,
        g_strAutomaticPowerOff};
    // Model code 0x6838
    const Names rows6838_1 = {g_strHeadsetLanguage, g_strAudioEqualizer, g_strVoxPhone, g_strVoicePrompt,
        g_strVoxSensitivity, g_strOverlayVolumeManagement, g_strIntercomOverlaySensitivity, g_strMeshReachOut,
        g_strAutoOff};
    // Model code 0x6839
    const Names rows6839_1 = {g_strHeadsetLanguage, g_strVoxPhone, g_strVoicePrompt, g_strVoxSensitivity,
        g_strMeshReachOut};
    // Model code 0x6840
    const Names rows6840_1 = {g_strHeadsetLanguage, g_strVoxPhone, g_strVoicePrompt, g_strVoxSensitivity,
        g_strMeshReachOut};
    const Branch branches[] = {
        {"0x0068 at 2.1.0.2", {0x0068, 2, 1, 0, 2}, rows68_1},
        {"0x6810 at 2.1.0.2", {0x6810, 2, 1, 0, 2}, rows68_1},
        {"0x6828 at 2.1.0.2", {0x6828, 2, 1, 0, 2}, rows68_1},
        {"0x6829 at 2.2", {0x6829, 2, 2}, rows68_1},
        {"0x6830 at 2.1.0.2", {0x6830, 2, 1, 0, 2}, rows68_1},
        {"0x0068 at 2.1.0.1", {0x0068, 2, 1, 0, 1}, Without(rows68_1, 7)},
        {"0x6810 at 1.0", {0x6810}, Without(rows68_1, 7)},
        {"0x6830 at 2.0", {0x6830, 2}, Without(rows68_1, 7)},
        {"0x6801 at 1.0", {0x6801}, rows6801_1},
        {"0x6802 at 1.0", {0x6802}, rows6801_1},
        {"0x6803 at 1.0", {0x6803}, rows6801_1},
        {"0x6805 at 1.0", {0x6805}, rows6801_1},
        {"0x6807 at 1.0", {0x6807}, rows6801_1},
        {"0x6816 at 1.0", {0x6816}, rows6801_1},
        {"0x6817 at 1.0", {0x6817}, rows6801_1},
        {"0x6804 at 1.0", {0x6804}, rows6804_1},
        {"0x6806 at 1.0", {0x6806}, rows6806_1},
        {"0x6808 at 1.0", {0x6808}, rows6808_1},
        {"0x6811 at 1.0", {0x6811}, rows6811_1},
        {"0x6812 at 1.0.0.4", {0x6812, 1, 0, 0, 4}, rows6812_1},
        {"0x6812 at 1.0.0.3", {0x6812, 1, 0, 0, 3}, Without(rows6812_1, 6)},
        {"0x6814 at 1.0.0.4", {0x6814, 1, 0, 0, 4}, rows6814_1},
        {"0x6814 at 1.0.0.5", {0x6814, 1, 0, 0, 5}, FirstRows(rows6814_1, 2)},
        {"0x6815 at 1.0", {0x6815}, rows6801_1},
        {"0x6822 at 1.0", {0x6822}, rows6801_1},
        {"0x6821 at 1.0", {0x6821}, rows6821_1},
        {"0x6825 at 1.0", {0x6825}, rows6821_1},
        {"0x6824 at 1.0", {0x6824}, rows6801_1},
        {"0x6831 at 1.0", {0x6831}, rows6801_1},
        {"0x683A at 1.0", {0x683A}, rows683A_1},
        {"0x6846 at 1.0", {0x6846}, rows683A_1},
        {"0x6847 at 1.0", {0x6847}, rows683A_1},
        {"0x6848 at 1.0", {0x6848}, rows683A_1},
        {"0x6838 at 1.0", {0x6838}, rows6838_1},
        {"0x6839 at 1.0", {0x6839}, rows6839_1},
        {"0x6840 at 1.0", {0x6840}, rows6840_1},
        {"0x6841 at 1.0", {0x6841}, {}},
        {"0x6A01 at 1.0", {0x6A01}, {}},
        {"0x6A02 at 1.0", {0x6A02}, {}},
        {"0x6A03 at 1.0", {0x6A03}, {}},
        {"0x6A04 at 1.0", {0x6A04}, {}},
    };
    ExpectRowOrder(branches);
}
}  // namespace
