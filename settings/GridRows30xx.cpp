// Grid rows of the 0x30xx and 0x40xx models: on/off settings in the
// record's plain flags, the voice-prompt language in B2.
#include "settings/GridRowCatalogue.h"
#include "settings/GridRows.h"

namespace settings {

namespace {

using namespace catalogue;
using R = CDeviceRecord;

// Disables a row while the intercom music mix flag is nonzero. Both HD rows use it, so switching
// music mix on leaves them shown but greyed.
Greying GreyWhileMusicMix(const GridContext& c) { return DisabledWhen(c.edit.m_bIntercomMusicMix != 0); }

// The headset-language and unit-language rows both go through this one accessor, so they edit the
// same B2 field. Each model list below holds at most one of them.
constexpr SettingAccess kLanguageB2 = Accessor<&R::GetLanguageB2Bits0To3, &R::SetLanguageB2Bits0To3>;
constexpr RowDescription kVoxPhone = Check(TableText<g_strVoxPhone>, Flag<&R::m_bVoxPhone>, Sense::EnableWhenSet);
constexpr RowDescription kMusicMix = Check(TableText<g_strIntercomMusicMix>, Flag<&R::m_bIntercomMusicMix>, Sense::EnableWhenSet);
constexpr RowDescription kHdVoice = Check(TableText<g_strHdVoice>, Flag<&R::m_bHdVoice>, Sense::EnableWhenSet, GreyWhileMusicMix);
constexpr RowDescription kHdIntercom =
    Check(TableText<g_strHdIntercom>, Flag<&R::m_bHdIntercom>, Sense::EnableWhenSet, GreyWhileMusicMix);
// With IndexTransform::Value, the chosen item's index is stored as the field's value.
constexpr RowDescription kHeadsetLanguage = List(TableText<g_strHeadsetLanguage>, Items(kLanguages11), kLanguageB2, IndexTransform::Value);
constexpr RowDescription kUnitLanguage = List(TableText<g_strUnitLanguage>, Items(kLanguages11), kLanguageB2, IndexTransform::Value);
// Voice prompt and noise control use Sense::EnableWhenClear, where every other check row here uses
// EnableWhenSet.
constexpr RowDescription kVoicePrompt = Check(TableText<g_strVoicePrompt>, Flag<&R::m_bVoicePrompt>, Sense::EnableWhenClear);
constexpr RowDescription kSidetone = Check(TableText<g_strSidetone>, Flag<&R::m_bSidetone>, Sense::EnableWhenSet);
constexpr RowDescription kFmGuide = Check(TableText<g_strFmStationGuide>, Flag<&R::m_bFmStationGuide>, Sense::EnableWhenSet);
constexpr RowDescription kNoiseControl = Check(TableText<g_strNoiseControl>, Flag<&R::m_bNoiseControl>, Sense::EnableWhenClear);

// kList3052 is also the fallback for 0x4023 below version 2.3. It is kList4023 without the
// music-mix row.
constexpr RowDescription kList3052[] = {kVoxPhone, kHdVoice, kHdIntercom, kHeadsetLanguage, kVoicePrompt};
constexpr RowDescription kList4023[] = {kVoxPhone, kMusicMix, kHdVoice, kHdIntercom, kHeadsetLanguage, kVoicePrompt};
constexpr RowDescription kList3085[] = {kHeadsetLanguage, kVoicePrompt};
constexpr RowDescription kList3080[] = {kUnitLanguage, kVoicePrompt, kSidetone};
constexpr RowDescription kList3070[] = {kUnitLanguage, kVoicePrompt, kFmGuide, kSidetone};
constexpr RowDescription kList4050[] = {kUnitLanguage};
// Used directly by 0x3030, 0x3060 and 0x3040, and reached by 0x3032 and 0x3050 when hidCapA is not
// 4.
constexpr RowDescription kList3030[] = {kVoicePrompt, kFmGuide, kNoiseControl};
constexpr RowDescription kList3032NoFm[] = {kVoicePrompt, kNoiseControl};
constexpr RowDescription kList3050NoFm[] = {kVoicePrompt};
constexpr RowDescription kList3050[] = {kVoicePrompt, kFmGuide};

GridRowList RowsOf3050(const GridContext& c)
{
    if (c.hidCapA == 4) return c.device.CompareVersion(1, 4) < 0 ? Rows(kList3032NoFm) : Rows(kList3050NoFm);
    return c.device.CompareVersion(1, 4) < 0 ? Rows(kList3030) : Rows(kList3050);
}

}  // namespace

// Picks the row list by model, and for some models also by device version or hidCapA. Any model
// not in the switch gets std::nullopt.
FamilyRows RowsOf30xxFamily(const GridContext& c)
{
    switch (c.model) {
    case 0x3052: case 0x3072: case 0x3082: return Rows(kList3052);
    case 0x4023: return c.device.CompareVersion(2, 3) >= 0 ? Rows(kList4023) : Rows(kList3052);
    case 0x3085: return Rows(kList3085);
    case 0x3080: return Rows(kList3080);
    // With hidCapA 4, model 0x3070 takes kList3080, which lacks the FM guide row.
    case 0x3070: return c.hidCapA == 4 ? Rows(kList3080) : Rows(kList3070);
    case 0x4050: return Rows(kList4050);
    case 0x3030: case 0x3060: case 0x3040: return Rows(kList3030);
    case 0x3032: return c.hidCapA == 4 ? Rows(kList3032NoFm) : Rows(kList3030);
    case 0x3050: return RowsOf3050(c);
    }
    return std::nullopt;
}

}  // namespace settings
