// Grid rows of the 0x35xx to 0x38xx models. The small intercom units show
// lists only, without help cells.
#include <string>
#include "settings/rows/GridRowCatalogue.h"
#include "settings/rows/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using R = CDeviceRecord;

// "Channel 1" to "Channel 9": the name, a blank and the number.
template <int Number>
CString ChannelNumber(int uiLanguage)
{
    // The UI language goes through ClampUiLanguage before it indexes g_strChannel.
    // ChannelNumber<3> yields that name, a blank and "3".
    CString text = g_strChannel[ClampUiLanguage(uiLanguage)];
    text += L" ";
    text += std::to_wstring(Number).c_str();
    return text;
}

// The UI language is ignored, since the digits do not change with it.
template <int Number>
CString Numeral(int) { return std::to_wstring(Number).c_str(); }

// Nine entries, matching channel values 1 to 9 under kChannel's minus-one transform.
constexpr TextFn kChannelNumbers9[] = {ChannelNumber<1>, ChannelNumber<2>, ChannelNumber<3>, ChannelNumber<4>, ChannelNumber<5>,
                                       ChannelNumber<6>, ChannelNumber<7>, ChannelNumber<8>, ChannelNumber<9>};
constexpr TextFn kNumbers5[] = {Numeral<1>, Numeral<2>, Numeral<3>, Numeral<4>, Numeral<5>};

// The intercom units' grids have no help cells and no caption loop.
constexpr RowDescription WithoutHelpCell(RowDescription row)
{
    row.helpCell = false;
    row.captions = false;
    return row;
}

// A stored 1 shows "Channel 1" at index 0, and a stored 9 shows "Channel 9".
constexpr RowDescription kChannel = WithoutHelpCell(List(TableText<g_strChannel>, Items(kChannelNumbers9),
                                                         Accessor<&R::GetBasicSetting1, &R::SetBasicSetting1>,
                                                         IndexTransform::ValueMinus1));
// A stored 8 shows "1" and a stored 12 shows "5".
constexpr RowDescription kVolume = WithoutHelpCell(List(TableText<g_strVolume>, Items(kNumbers5),
                                                        Accessor<&R::GetBasicSetting2, &R::SetBasicSetting2>,
                                                        IndexTransform::ValueMinus8));
// Uses the same 8-to-12 mapping as the volume row.
constexpr RowDescription kMicrophone = WithoutHelpCell(List(TableText<g_strMicrophoneSensitivity2>, Items(kNumbers5),
                                                            Accessor<&R::GetBasicSetting3, &R::SetBasicSetting3>,
                                                            IndexTransform::ValueMinus8));

// The order matters because the models take a prefix of this array: 1 row is the channel only, 2
// adds volume, and 3 adds the microphone.
constexpr RowDescription kIntercomUnit[] = {kChannel, kVolume, kMicrophone};
constexpr RowDescription k3701[] = {kVoxPhoneFlag, kVoxIntercomFlag, kMusicMixFlag, kSourcePriority, kHdVoiceFlagByMix,
                                    kHdIntercomFlagByMix, kVoicePromptFlag, kSidetoneFlag, kVoxSensitivityB2Bits9To11};
// The mesh VOX sensitivity is stored in B2 with index = value - 1, and reach-out is a check box on
// bit 10 of word 4.
constexpr RowDescription k3800[] = {
    kUnitLanguageB4, kVoicePromptB1, kSidetoneB1, kFmStationGuideB1,
    WithHelp(List(TableText<g_strMeshIntercomVoxSensitivity>, Items(kLevels5), kOverlaySensitivityB2, IndexTransform::ValueMinus1),
             HelpAsIs(DeviceSettingPageText::GetHelpTextMeshIntercomVoxSensitivity, 240)),
    WithHelp(Check(TableText<g_strMeshReachOut>, WordBit<4, 10>, Sense::EnableWhenSet), help::kMeshReachOut)};

// Also compares the secondary version part, so the threshold is 1.4.3 rather than 1.4.
bool From143(const GridContext& c) { return c.device.CompareVersionWithSecondary(1, 4, 3) >= 0; }

}  // namespace

FamilyRows RowsOf35xxTo38xx(const GridContext& c)
{
    switch (c.model) {
    // 0x3500 and 0x3540 show only the channel row on every firmware.
    case 0x3500: case 0x3540: return Rows(kIntercomUnit, 1);
    // Below 1.4.3, 0x3560 still shows volume, while 0x3570 drops to the channel row alone.
    case 0x3560: return Rows(kIntercomUnit, From143(c) ? 3 : 2);
    case 0x3570: return Rows(kIntercomUnit, From143(c) ? 3 : 1);
    case 0x3701: return Rows(k3701);
    case 0x3800: return Rows(k3800);
    }
    return std::nullopt;
}

}  // namespace settings
