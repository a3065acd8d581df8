// Grid rows of the small 0x312x-0x315x units: two to eight settings.
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using namespace DeviceSettingPageText;
using R = CDeviceRecord;

constexpr RowDescription kChannel =
    WithHelp(List(TableText<g_strChannelSetting>, Items(kChannels9), Accessor<&R::GetChannelB4Bits6To9, &R::SetChannelB4Bits6To9>,
                  IndexTransform::ValueMinus1),
             HelpAsIs(DeviceSettingPageText::GetHelpTextChannelSetting, 200));
constexpr RowDescription kUnitLanguageB2Bits4To7 = List(TableText<g_strUnitLanguage>, Items(kLanguages11),
                                                Accessor<&R::GetUnitLanguageB2Bits4To7, &R::SetUnitLanguageB2Bits4To7>,
                                                IndexTransform::Value);
constexpr RowDescription kFmRadio = Check(TableText<g_strFmRadio2>, Flag<&R::m_bFmRadio>, Sense::EnableWhenSet);
constexpr RowDescription kSmartphone =
    Check(TableText<g_strSmartphoneConnection>, Flag<&R::m_bSmartphoneConnection>, Sense::EnableWhenSet);
// The FM radio and smartphone boxes: 240 high on 0x3136, 190 on 0x3142.
template <int Height>
constexpr RowDescription kFmRadioHelped = WithHelp(kFmRadio, HelpAsIs(DeviceSettingPageText::GetHelpTextFmRadio, Height));
template <int Height>
constexpr RowDescription kSmartphoneHelped =
    WithHelp(kSmartphone, HelpAsIs(DeviceSettingPageText::GetHelpTextSmartphoneConnection, Height));

constexpr RowDescription k3128NoFm[] = {kChannel, kVoicePromptB1, kSidetoneB1, kNoiseControlB1};
constexpr RowDescription k3128[] = {kChannel, kVoicePromptB1, kSidetoneB1, kNoiseControlB1, kFmStationGuideB1};
constexpr RowDescription kLanguageNoFm[] = {kUnitLanguageB4, kVoicePromptB1, kSidetoneB1, kVoiceCommandB2};
constexpr RowDescription kLanguage[] = {kUnitLanguageB4, kVoicePromptB1, kSidetoneB1, kFmStationGuideB1,
                                        kVoiceCommandB2};
constexpr RowDescription k3150Language = WithHelp(kUnitLanguageB2Bits4To7, help::kUnitLanguage);
constexpr RowDescription k3150NoFm[] = {k3150Language, kVoicePromptB1};
constexpr RowDescription k3150[] = {k3150Language, kVoicePromptB1, kFmStationGuideB1};
constexpr RowDescription k3136[] = {kUnitLanguageB4, kVoicePromptB1, kSidetoneB1, kFmStationGuideB1,
                                    kOverlayVolumeManagementB2, kOverlaySensitivity, kFmRadioHelped<240>,
                                    kSmartphoneHelped<240>};
// This unit stores its volume-management flag the other way round and
// shows the B2 level as its microphone's sensitivity.
constexpr RowDescription k3142[] = {
    kUnitLanguageB4, kSidetoneB1, kFmStationGuideB1,
    WithHelp(Check(TableText<g_strOverlayVolumeManagement>, WordBit<2, 6>, Sense::EnableWhenClear), help::kOverlayVolumeManagement),
    WithHelp(List(TableText<g_strMicrophoneSensitivity>, Items(kLevels5), kOverlaySensitivityB2, IndexTransform::ValueMinus1),
             HelpAsIs(DeviceSettingPageText::GetHelpTextMicrophoneSensitivity, 240)),
    kFmRadioHelped<190>, kSmartphoneHelped<190>};

GridRowList RowsOf3136(const GridContext& c)
{
    int count = 8;
    if (c.device.CompareVersion(1, 2) < 0) count = 6;
    return Rows(k3136, count);
}

GridRowList RowsOf3142(const GridContext& c)
{
    const int count = c.device.CompareVersionWithSecondary(1, 0, 5) >= 0 ? 7 : 5;
    return Rows(k3142, count);
}

}  // namespace

FamilyRows RowsOfSmall31xxUnits(const GridContext& c)
{
    switch (c.model) {
    case 0x3128: return c.hidCapA == 4 ? Rows(k3128NoFm) : Rows(k3128);
    case 0x3124: case 0x3126: case 0x3144: return c.hidCapA == 4 ? Rows(kLanguageNoFm) : Rows(kLanguage);
    case 0x3152: return Rows(kLanguageNoFm);
    case 0x3150: return c.hidCapA == 4 ? Rows(k3150NoFm) : Rows(k3150);
    case 0x3136: return RowsOf3136(c);
    case 0x3142: return RowsOf3142(c);
    }
    return std::nullopt;
}

}  // namespace settings
