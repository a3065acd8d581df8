// A value click and a help click on the grid rows of the families that keep
// their switches in the record's on/off fields, in B1 bits through the
// record's setters, or in single bits of B1 to B3, without a window: what a
// row's Enable/Disable writes (and nothing else), the help box each row
// opens, the greying a music-mix switch moves, and that a written switch
// comes back from the feature word the writer sends.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include "link/PersistentStoreRecognition.h"
#include "text/SettingHelpTexts.h"
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using namespace DeviceSettingPageText;
using settings::GridCellKind;
using HelpText = CString (*)(int);

// One row: what its value click writes ("m_bX" a field, "B2.11" a word bit;
// a leading '!' when the Disable mark stores 1; null for a list row), and
// the help box it opens.
struct RowCase {
    // Name under which the record stores the switch: a field listed in kFields, or "Bn.b" for bit
    // b of m_basicSetting[n-1]. A leading '!' means Enable writes 0 and Disable writes 1. The
    // value is null exactly when the grid lays the row out as a list.
    const char* write;
    // Called with UI_LANG_ENGLISH and compared with the text that the row's help topic gives for
    // the branch's model.
    HelpText help;
    // Expected height of the help box, compared with the height stored on the row's help topic.
    int height;
};

// On/off fields.
constexpr RowCase VoxPhone{"m_bVoxPhone", GetHelpTextVoxPhone, 150};
constexpr RowCase VoxIntercom{"m_bVoxIntercom", GetHelpTextVoxIntercom, 230};
constexpr RowCase MusicMix{"m_bIntercomMusicMix", GetHelpTextIntercomMusicMixFmGps, 280};
constexpr RowCase HdVoice{"m_bHdVoice", GetHelpTextHdVoice, 160};
constexpr RowCase HdIntercom{"m_bHdIntercom", GetHelpTextHdIntercom, 160};
// The '!' rows store their field inverted: pressing Enable on Voice Prompt, Noise Control or Audio
// Boost sets the field to 0.
constexpr RowCase VoicePrompt{"!m_bVoicePrompt", GetHelpTextVoicePrompt, 130};
constexpr RowCase Sidetone{"m_bSidetone", GetHelpTextSidetone, 160};
constexpr RowCase NoiseControl{"!m_bNoiseControl", GetHelpTextNoiseControl, 160};
constexpr RowCase AudioBoost{"!m_bAudioBoost", GetHelpTextAudioBoost, 150};
constexpr RowCase FmGuide{"m_bFmStationGuide", GetHelpTextFmStationGuide, 190};
constexpr RowCase HqA2dp{"m_bHqA2dp", GetHelpTextHighQualityA2dp, 160};
constexpr RowCase SmartNavi{"m_bSmartNavi", GetHelpTextSmartNaviSystem, 180};
constexpr RowCase AutoOnOff{"m_bAutoOnOff", GetHelpTextAutoOnOff, 180};
// List rows.
constexpr RowCase UnitLanguage{nullptr, GetHelpTextUnitLanguage, 180};
// List rows carry no write target, so the click test only checks that the grid makes them lists;
// the help test still checks them.
constexpr RowCase LanguageAndCommands{nullptr, GetHelpTextHeadsetLanguageAndCommands, 180};
constexpr RowCase HeadsetLanguage{nullptr, GetHelpTextHeadsetLanguage, 180};
constexpr RowCase Equalizer{nullptr, GetHelpTextAudioEqualizer, 270};
constexpr RowCase SourcePriority{nullptr, GetHelpTextAudioSourcePriority, 230};
constexpr RowCase VoxSensitivity{nullptr, GetHelpTextVoxSensitivity, 180};
constexpr RowCase VoxLevels{nullptr, GetHelpTextVoxSensitivityLevels, 180};
constexpr RowCase VoxPhoneSensitivity{nullptr, GetHelpTextVoxSensitivityPhone, 180};
constexpr RowCase OverlaySensitivity{nullptr, GetHelpTextOverlaySensitivityMusicFmGps, 240};
constexpr RowCase EssConfiguration{nullptr, GetHelpTextEssConfiguration, 200};
constexpr RowCase EssSensitivity{nullptr, GetHelpTextEssSensitivity, 200};
// Bits of the 0x68xx and 0x6Axx units, set while on.
constexpr RowCase VoxPhoneB1{"B1.0", GetHelpTextVoxPhone, 150};
// Words are numbered from 1 and bits from 0, as SnapshotOf names them: "B1.1" is bit 1 of
// m_basicSetting[0], mask 0x0002.
constexpr RowCase VoicePromptB1On{"B1.1", GetHelpTextVoicePrompt, 130};
constexpr RowCase OverlayVolumeB1{"B1.4", GetHelpTextOverlayVolumeManagement, 220};
constexpr RowCase ReachOutB1{"B1.5", GetHelpTextMeshReachOut, 240};
// Bits of 0x5552, 0x5553, 0x5600, 0x6500 and 0x6510.
constexpr RowCase HdVoiceB1{"B1.13", GetHelpTextHdVoice, 160};
// Set while the prompts are off, so Enable clears bit 3 of m_basicSetting[0] and Disable sets it.
constexpr RowCase VoicePromptB1Off{"!B1.3", GetHelpTextVoicePrompt, 130};
constexpr RowCase FmGuideB1{"B1.12", GetHelpTextFmStationGuide, 190};
// Word 2, that is m_basicSetting[1], bit 10 (mask 0x0400).
constexpr RowCase OverlayVolumeB2{"B2.10", GetHelpTextOverlayVolumeManagement, 220};
constexpr RowCase AdvancedB2{"B2.12", GetHelpTextAdvancedFeatures, 240};

// One device and the rows its grid shows, in grid order. The row at position i is checked against
// rows[i], so a list out of order fails on the first swapped row.
struct Branch {
    const char* name;
    // Built from braces: the model code, then values that the branch names read as firmware, e.g.
    // {0x3360, 3, 1} for "at 3.1". A sixth value of 4 is the case named "without FM radio", whose
    // list drops the FM Station Guide row.
    GridDevice device;
    std::vector<RowCase> rows;
};

// Lists shared by several branches; First cuts them and Join extends them where a variant shows
// fewer or more rows.
const std::vector<RowCase> k321bRows = {Equalizer, VoxPhone, VoxIntercom, SourcePriority, HdVoice,
                                        HdIntercom, LanguageAndCommands, VoicePrompt, FmGuide, Sidetone};
const std::vector<RowCase> k3410Rows = {VoxPhone, VoxIntercom, MusicMix, SourcePriority, HdVoice, HdIntercom,
                                        LanguageAndCommands, VoicePrompt, FmGuide, Sidetone, VoxSensitivity, Equalizer};
const std::vector<RowCase> k3380Rows = {VoxPhone, VoxIntercom, MusicMix, SourcePriority, HdVoice,
                                        HdIntercom, LanguageAndCommands, VoicePrompt, Sidetone, VoxSensitivity};
const std::vector<RowCase> k5590Rows = {Equalizer, VoxPhone, VoxIntercom, MusicMix, SourcePriority,
                                        HdVoice, HdIntercom, LanguageAndCommands, VoicePrompt, FmGuide};
const std::vector<RowCase> k6810Rows = {HeadsetLanguage, Equalizer, VoxPhoneB1, VoicePromptB1On, VoxPhoneSensitivity,
                                        OverlayVolumeB1, OverlaySensitivity, ReachOutB1};
const std::vector<RowCase> k6210Rows = {AudioBoost, VoxPhone, VoxIntercom, MusicMix, SourcePriority, HdVoice, HdIntercom};
const std::vector<RowCase> k6010Rows = {AudioBoost, VoxPhone, VoxIntercom, HdIntercom, VoxLevels,
                                        VoicePrompt, HqA2dp, Sidetone, NoiseControl};
// Writes the same field as MusicMix, but opens the basic music-mix help at height 260 instead of
// 280.
const std::vector<RowCase> k6028Rows = {{"m_bIntercomMusicMix", GetHelpTextIntercomMusicMixBasic, 260},
                                        SmartNavi, AutoOnOff, AudioBoost, VoxPhone, VoxIntercom, HdIntercom, VoxLevels,
                                        VoicePrompt, Sidetone, NoiseControl};

// Concatenates any number of row lists in argument order; the comma fold runs the inserts left to
// right.
template <typename... Lists>
std::vector<RowCase> Join(const Lists&... lists) {
    std::vector<RowCase> joined;
    (joined.insert(joined.end(), lists.begin(), lists.end()), ...);
    return joined;
}
// The first count rows; count must not exceed rows.size(), since the end iterator is not checked.
std::vector<RowCase> First(const std::vector<RowCase>& rows, size_t count) { return {rows.begin(), rows.begin() + count}; }

// Each entry names a device variant and the rows its grid lays out for it. ForEachRow draws from
// it every row that the three table-driven tests check.
const Branch kBranches[] = {
    // Models 0x6838 and 0x3300.
    {"0x6838", {0x6838}, Join(First(k6810Rows, 8), std::vector<RowCase>{{"B1.9", GetHelpTextAutoOff, 180}})},
    {"0x3300", {0x3300}, {UnitLanguage, Equalizer, VoxPhone, VoxIntercom, MusicMix, SourcePriority, HdVoice, HdIntercom,
                          VoicePrompt, Sidetone, NoiseControl}},
    // 0x3070 to 0x6340.
    {"0x6112", {0x6112}, {AudioBoost, VoxPhone, VoxIntercom, MusicMix, SourcePriority, HdVoice, HdIntercom, VoxSensitivity,
                          VoicePrompt, FmGuide, Sidetone, NoiseControl}},
    {"0x6114", {0x6114}, {AudioBoost, VoxPhone, VoxIntercom, VoxSensitivity, VoicePrompt, FmGuide, Sidetone, NoiseControl}},
    {"0x6340", {0x6340}, {UnitLanguage, VoicePrompt}},
    {"0x3080", {0x3080}, {UnitLanguage, VoicePrompt, Sidetone}},
    {"0x3070 without FM radio", {0x3070, 1, 0, 0, 0, 4}, {UnitLanguage, VoicePrompt, Sidetone}},
    {"0x3070", {0x3070}, {UnitLanguage, VoicePrompt, FmGuide, Sidetone}},
    {"0x6335", {0x6335}, {UnitLanguage, VoxPhone, HdVoice, HdIntercom, VoicePrompt, NoiseControl}},
    // 0x3400 to 0x3341.
    {"0x3400", {0x3400}, {Equalizer, VoxPhone, HdVoice, HdIntercom, LanguageAndCommands, VoicePrompt}},
    {"0x6811", {0x6811}, Join(std::vector<RowCase>{UnitLanguage}, std::vector<RowCase>(k6810Rows.begin() + 1, k6810Rows.begin() + 7))},
    {"0x3430",
     {0x3430},
     {{"B2.13", GetHelpTextHdSpeakerAccessory, 180}, Equalizer, VoxPhone, VoxIntercom, MusicMix, SourcePriority, HdVoice,
      HdIntercom, UnitLanguage, VoicePrompt, AdvancedB2}},
    {"0x3341", {0x3341}, {Equalizer, VoxPhone, VoxIntercom, MusicMix, SourcePriority, HdVoice, HdIntercom,
                          LanguageAndCommands, VoicePrompt, AdvancedB2}},
    // 0x321b to 0x5451.
    {"0x321b", {0x321b}, k321bRows},
    {"0x6042", {0x6042}, Join(First(k321bRows, 8), std::vector<RowCase>{Sidetone, {"B2.12", GetHelpTextAutoOff, 180},
                                                                         VoxSensitivity})},
    {"0x5590", {0x5590}, k5590Rows},
    {"0x5590 without FM radio", {0x5590, 1, 0, 0, 0, 4}, First(k5590Rows, 9)},
    {"0x3085", {0x3085}, {LanguageAndCommands, VoicePrompt}},
    {"0x5552", {0x5552}, {Equalizer, HdVoiceB1, LanguageAndCommands, VoicePromptB1Off, FmGuideB1}},
    {"0x5552 without FM radio", {0x5552, 1, 0, 0, 0, 4}, {Equalizer, HdVoiceB1, LanguageAndCommands, VoicePromptB1Off}},
    {"0x5451", {0x5451}, {VoxPhone, VoxIntercom, MusicMix, SourcePriority, HdVoice, HdIntercom, LanguageAndCommands,
                          VoicePrompt, FmGuide, Sidetone, VoxSensitivity}},
    // 0x3350 to 0x3701.
    {"0x3380", {0x3380}, k3380Rows},
    {"0x3360 at 3.1", {0x3360, 3, 1}, k3380Rows},
    {"0x3350 at 3.0", {0x3350, 3, 0}, First(k3380Rows, 8)},
    {"0x3701", {0x3701}, {VoxPhone, VoxIntercom, MusicMix, SourcePriority, HdVoice, HdIntercom, VoicePrompt, Sidetone,
                          VoxSensitivity}},
    {"0x3410", {0x3410}, k3410Rows},
    {"0x3370 at 3.1", {0x3370, 3, 1}, First(k3410Rows, 11)},
    {"0x3370 at 3.0", {0x3370, 3, 0}, First(k3410Rows, 9)},
    // 0x3052 to 0x6322.
    {"0x4023 at 2.3", {0x4023, 2, 3}, {VoxPhone, {"m_bIntercomMusicMix", GetHelpTextIntercomMusicMixMusicOnly, 280}, HdVoice,
                                        HdIntercom, LanguageAndCommands, VoicePrompt}},
    {"0x4023 at 2.2", {0x4023, 2, 2}, {VoxPhone, HdVoice, HdIntercom, LanguageAndCommands, VoicePrompt}},
    {"0x6322", {0x6322}, {VoxPhone, HdVoice, HdIntercom, LanguageAndCommands, VoicePrompt, MusicMix}},
    {"0x3082", {0x3082}, {VoxPhone, HdVoice, HdIntercom, LanguageAndCommands, VoicePrompt}},
    {"0x6039", {0x6039}, {AudioBoost, HdIntercom, Sidetone, NoiseControl, SmartNavi, {"B2.11", GetHelpTextAutoOff, 180},
                          {"B2.10", GetHelpTextSimpleMode, 180}, VoxPhone, VoxLevels, VoicePrompt,
                          {nullptr, GetHelpTextLanguage, 180}}},
    // 0x68xx and 0x6Axx.
    {"0x6807", {0x6807}, {HeadsetLanguage, VoicePromptB1On}},
    {"0x6814 at 1.0.4", {0x6814, 1, 0, 0, 4}, {HeadsetLanguage, VoicePromptB1On, {"B1.6", GetHelpTextAdaptiveLight, 160}}},
    {"0x6814 at 1.0.5", {0x6814, 1, 0, 0, 5}, {HeadsetLanguage, VoicePromptB1On}},
    {"0x6831", {0x6831}, {HeadsetLanguage, VoicePromptB1On}},
    {"0x6804", {0x6804}, {HeadsetLanguage, VoicePromptB1On, {nullptr, GetHelpTextMeshIntercomVoxSensitivity, 240}, ReachOutB1}},
    {"0x6829 at 2.1.2", {0x6829, 2, 1, 0, 2}, k6810Rows},
    {"0x6830 at 2.1.1", {0x6830, 2, 1, 0, 1}, First(k6810Rows, 7)},
    {"0x6847", {0x6847}, Join(k6810Rows, std::vector<RowCase>{{"B1.9", GetHelpTextAutomaticPowerOff, 180}})},
    {"0x6839", {0x6839}, {HeadsetLanguage, VoxPhoneB1, VoicePromptB1On, VoxPhoneSensitivity, ReachOutB1}},
    {"0x6806", {0x6806}, Join(First(k6810Rows, 7), std::vector<RowCase>{{"B1.3", GetHelpTextFmStationGuide, 190}})},
    {"0x6825", {0x6825}, {HeadsetLanguage, VoxPhoneB1, VoicePromptB1On, VoxPhoneSensitivity, OverlayVolumeB1,
                          OverlaySensitivity, {"B1.7", GetHelpTextAudioBoost, 150}, ReachOutB1,
                          {"B1.8", GetHelpTextAutoOnOff, 180}}},
    {"0x6808", {0x6808}, {HeadsetLanguage, Equalizer, VoxPhoneB1, VoicePromptB1On, VoxPhoneSensitivity,
                          {"B1.4", GetHelpTextOverlayVolumeManagementMusic, 220},
                          {nullptr, GetHelpTextOverlaySensitivityMusic, 240}}},
    {"0x6812 at 1.0.4", {0x6812, 1, 0, 0, 4}, {HeadsetLanguage, VoxPhoneB1, VoicePromptB1On, VoxPhoneSensitivity,
                                                OverlayVolumeB1, OverlaySensitivity, ReachOutB1}},
    {"0x6812 at 1.0.3", {0x6812, 1, 0, 0, 3}, {HeadsetLanguage, VoxPhoneB1, VoicePromptB1On, VoxPhoneSensitivity,
                                                OverlayVolumeB1, OverlaySensitivity}},
    // 0x5553 to 0x6510.
    {"0x5632", {0x5632}, {VoxPhoneSensitivity}},
    {"0x5553", {0x5553}, {Equalizer, HdVoiceB1, VoicePromptB1Off, FmGuideB1, LanguageAndCommands}},
    {"0x5600", {0x5600}, {LanguageAndCommands, {"B1.0", GetHelpTextVoxPhone, 150}, HdVoiceB1, VoicePromptB1Off, FmGuideB1,
                          VoxPhoneSensitivity, OverlayVolumeB2, OverlaySensitivity, {"B3.5", GetHelpTextMeshReachOut, 240}}},
    {"0x6510", {0x6510}, {Equalizer, {"B1.0", GetHelpTextVoxPhone, 150}, HdVoiceB1, VoicePromptB1Off, VoxPhoneSensitivity,
                          OverlayVolumeB2, OverlaySensitivity}},
    // 0x3030 to 0x4050.
    {"0x3040", {0x3040}, {VoicePrompt, FmGuide, NoiseControl}},
    {"0x3032 without FM radio", {0x3032, 1, 0, 0, 0, 4}, {VoicePrompt, NoiseControl}},
    {"0x3050 without FM radio at 1.3", {0x3050, 1, 3, 0, 0, 4}, {VoicePrompt, NoiseControl}},
    {"0x3050 without FM radio at 1.4", {0x3050, 1, 4, 0, 0, 4}, {VoicePrompt}},
    {"0x3050 at 1.3", {0x3050, 1, 3}, {VoicePrompt, FmGuide, NoiseControl}},
    {"0x3050 at 1.4", {0x3050, 1, 4}, {VoicePrompt, FmGuide}},
    {"0x6210 at 1.9", {0x6210, 1, 9}, {AudioBoost, VoxPhone, VoxIntercom, HdIntercom, VoicePrompt, FmGuide, HqA2dp, NoiseControl}},
    {"0x6210 at 2.0", {0x6210, 2, 0}, Join(k6210Rows, std::vector<RowCase>{VoicePrompt, FmGuide, NoiseControl})},
    {"0x6400", {0x6400}, Join(k6210Rows, std::vector<RowCase>{{nullptr, GetHelpTextVoxSensitivityHighMediumLow, 180},
                                                               VoicePrompt, FmGuide, NoiseControl})},
    {"0x5920 at 1.0", {0x5920, 1, 0}, {AudioBoost, VoxPhone, VoxIntercom, HdIntercom, VoicePrompt, HqA2dp, Sidetone, NoiseControl}},
    {"0x5910 at 1.1", {0x5910, 1, 1}, {AudioBoost, VoxPhone, VoxIntercom, HdIntercom, VoicePrompt, FmGuide, HqA2dp, Sidetone,
                                        NoiseControl}},
    {"0x5562", {0x5562}, {FmGuide}},
    {"0x4050", {0x4050}, {UnitLanguage}},
    {"0x5564", {0x5564}, {UnitLanguage}},
    // 0x6010 to 0x6036.
    {"0x6012 at 1.1", {0x6012, 1, 1}, Join(k6010Rows, std::vector<RowCase>{EssConfiguration, EssSensitivity})},
    {"0x6010 at 1.2", {0x6010, 1, 2}, Join(std::vector<RowCase>{SmartNavi}, k6010Rows,
                                           std::vector<RowCase>{EssConfiguration, EssSensitivity})},
    {"0x6016 at 1.1", {0x6016, 1, 1}, k6010Rows},
    {"0x6018 at 1.0", {0x6018, 1, 0}, k6010Rows},
    {"0x6018 at 1.1", {0x6018, 1, 1}, Join(std::vector<RowCase>{SmartNavi}, k6010Rows)},
    {"0x6014 at 1.2", {0x6014, 1, 2}, Join(std::vector<RowCase>{SmartNavi}, k6010Rows)},
    {"0x6026", {0x6026}, Join(std::vector<RowCase>{SmartNavi}, k6010Rows)},
    {"0x6028", {0x6028}, k6028Rows},
    {"0x6036", {0x6036}, k6028Rows},
    {"0x6034", {0x6034}, Join(k6028Rows, std::vector<RowCase>{EssConfiguration, EssSensitivity})},
    {"0x6024", {0x6024}, {SmartNavi, VoxPhone, VoxLevels, VoicePrompt, Sidetone, NoiseControl}},
};

// Every on/off field and every bit of B1 to B5 a value click may write, by name.
using Snapshot = std::map<std::string, int>;

// Maps each on/off name a RowCase may use to its member pointer. SnapshotOf reads and Uniform
// writes exactly these fields, so a field missing here is neither set nor checked. A write name
// that matches no entry makes before.at throw in the click test.
constexpr std::pair<const char*, BOOL CDeviceRecord::*> kFields[] = {
    {"m_bVoxPhone", &CDeviceRecord::m_bVoxPhone},
    {"m_bVoxIntercom", &CDeviceRecord::m_bVoxIntercom},
    {"m_bVoicePrompt", &CDeviceRecord::m_bVoicePrompt},
    {"m_bHqA2dp", &CDeviceRecord::m_bHqA2dp},
    {"m_bSidetone", &CDeviceRecord::m_bSidetone},
    {"m_bNoiseControl", &CDeviceRecord::m_bNoiseControl},
    {"m_bAudioBoost", &CDeviceRecord::m_bAudioBoost},
    {"m_bHdIntercom", &CDeviceRecord::m_bHdIntercom},
    {"m_bFmStationGuide", &CDeviceRecord::m_bFmStationGuide},
    {"m_bHdVoice", &CDeviceRecord::m_bHdVoice},
    {"m_bIntercomMusicMix", &CDeviceRecord::m_bIntercomMusicMix},
    {"m_bSmartNavi", &CDeviceRecord::m_bSmartNavi},
    {"m_bAutoOnOff", &CDeviceRecord::m_bAutoOnOff},
};

// One entry per field of kFields plus 80 bit entries (16 bits of each of the five words), keyed as
// "B<word>.<bit>".
Snapshot SnapshotOf(const CDeviceRecord& r) {
    Snapshot shot;
    for (const auto& [name, field] : kFields) shot[name] = r.*field;
    // Only the low 16 bits of each of the first five words are captured; e.g. m_basicSetting[1] =
    // 0x0800 gives "B2.11" = 1 and every other B2 bit 0.
    for (int word = 0; word < 5; ++word)
        for (int bit = 0; bit < 16; ++bit)
            shot["B" + std::to_string(word + 1) + "." + std::to_string(bit)] = (r.m_basicSetting[word] >> bit) & 1;
    return shot;
}

// Every field and bit set (1) or clear (0).
CDeviceRecord Uniform(const GridDevice& d, int value) {
    // Starts from the device's record, so anything outside kFields and m_basicSetting keeps the
    // device's values.
    CDeviceRecord record = DeviceRecordOf(d);
    for (const auto& [name, field] : kFields) record.*field = value;
    // 0xFFFF covers exactly the 16 bits SnapshotOf reads, so a start of 1 shows every snapshot bit
    // as 1.
    for (DWORD& word : record.m_basicSetting) word = value ? 0xFFFF : 0;
    return record;
}

// A cell text of "0" is read as the row showing Enable; any other text is read as Disable.
bool ShowsEnable(const settings::RowDescription& row, const settings::GridContext& context) {
    return settings::ResolveRow(row, context).cellText == L"0";
}

// Each row of every branch beside what the table expects of it.
void ForEachRow(const std::function<void(const GridDevice&, const CDeviceRecord& device, const settings::RowDescription&,
                                         const RowCase&)>& check) {
    // Calls check once per laid-out row with the device, the device's record, the grid row and the
    // table entry at the same index.
    ForEachLaidOutRow(kBranches, [&](const LaidOutRow<Branch>& at) {
        check(at.device, at.read, at.row, at.branch.rows[at.index]);
    }, RowPerEntry<&Branch::rows>{});
}

TEST(GridClicksFlagFamilies, EachCheckRowWritesItsOwnFieldOrBitOnly) {
    ForEachRow([](const GridDevice& d, const CDeviceRecord& device, const settings::RowDescription& row, const RowCase& expect) {
        // The table's null marks and the grid's list rows must agree row for row.
        EXPECT_EQ(expect.write == nullptr, row.kind == GridCellKind::List);
        // Only check rows are clicked; a row of any other kind is skipped here even if it has a
        // write name.
        if (!expect.write || row.kind != GridCellKind::Check) return;
        const bool disableStoresOne = expect.write[0] == '!';
        // Example: "!B1.3" gives disableStoresOne true and target "B1.3".
        const std::string target = expect.write + (disableStoresOne ? 1 : 0);
        // From everything clear and from everything set, the press that moves the mark.
        for (int start : {0, 1}) {
            // Starting once from all clear and once from all set gives each row one press in each
            // direction, whichever value means on.
            CDeviceRecord edit = Uniform(d, start);
            const settings::GridContext context = ContextOf(d, device, edit);
            // Pressing the mark that is not shown is the press that moves it.
            const bool enable = !ShowsEnable(row, context);
            const Snapshot before = SnapshotOf(edit);
            settings::WriteCheck(row, edit, enable);
            Snapshot expected = before;
            // Enable writes 1 unless the row stores inverted: "m_bSidetone" with Enable gives 1,
            // "!m_bNoiseControl" with Enable gives 0.
            expected[target] = enable != disableStoresOne ? 1 : 0;
            // The target must actually change, so a press that writes the value already there
            // cannot pass.
            EXPECT_NE(before.at(target), expected.at(target)) << target;
            // Comparing whole snapshots catches a press that also moves any other field or bit.
            EXPECT_EQ(expected, SnapshotOf(edit)) << (enable ? "Enable" : "Disable");
            // The rebuilt grid shows the mark, and the page has something to save.
            EXPECT_EQ(enable, ShowsEnable(row, context));
            // Compared with a freshly built copy of the starting record, the edited record must
            // report a change.
            EXPECT_TRUE(edit.IsChanged(Uniform(d, start), FALSE));
        }
    });
}

// The English title and text of each row's help box, and its height; no
// placeholder is left in a language whose text has one.
TEST(GridHelpFlagFamilies, EveryRowOpensItsTopicAtItsHeight) {
    ForEachRow([](const GridDevice& d, const CDeviceRecord&, const settings::RowDescription& row, const RowCase& expect) {
        const settings::HelpTopic& help = row.help;
        // The ASSERT leaves only this row's lambda call, so a missing text does not stop the other
        // rows.
        ASSERT_NE(nullptr, help.text);
        EXPECT_EQ(expect.help(UI_LANG_ENGLISH), settings::HelpText(help, UI_LANG_ENGLISH, d.model));
        EXPECT_EQ(expect.height, help.height);
        // Every language up to UI_LANG_COUNT, not only English, must come back with each "%s"
        // filled; CString::Find gives -1 when the text is absent.
        for (int language = 0; language < UI_LANG_COUNT; ++language)
            EXPECT_EQ(-1, settings::HelpText(help, language, d.model).Find(L"%s")) << language;
    });
}

// The feature word the writer sends for a record, read back as recognition
// reads it into a record with the model's factory settings: every on/off
// row shows what was written.
TEST(GridClicksFlagFamilies, EveryWrittenFieldComesBackFromTheFeatureWord) {
    // Only rows that write a record field take part, including inverted ones such as
    // "!m_bVoicePrompt"; bit rows and list rows are skipped.
    ForEachRow([](const GridDevice& d, const CDeviceRecord& device, const settings::RowDescription& row, const RowCase& expect) {
        if (!expect.write || std::string(expect.write).find("m_b") == std::string::npos) return;
        for (int start : {0, 1}) {
            CDeviceRecord edit = Uniform(d, start);
            // Same press as in the click test: the mark opposite the one shown.
            const bool enable = !ShowsEnable(row, ContextOf(d, device, edit));
            settings::WriteCheck(row, edit, enable);

            // Rebuilds the record as recognition would: the device's record, then the model's
            // factory defaults for its firmware, then the flags of the sent word on top.
            CDeviceRecord read = DeviceRecordOf(d);
            read.LoadDefaults(d.model, d.major, d.minor);
            read.m_nModelCode = d.model;
            // The word that edit would send, taken after the write.
            const WORD word = edit.GetFeatureMask();
            ApplyFeatureMaskFlags(read, word);
            // Bit 10 of the word is copied into m_bAutoGainControl here, alongside what
            // ApplyFeatureMaskFlags sets.
            read.m_bAutoGainControl = (word >> 10) & 1;
            read.ApplyModelFeatureBits(word);
            // The read record must show the mark the press set, so the field went into the word
            // and came back out.
            EXPECT_EQ(enable, ShowsEnable(row, ContextOf(d, device, read))) << expect.write;
            // Round trip: rebuilding the word from the read record must give the same value, so no
            // bit is lost or added on the way.
            EXPECT_EQ(word, read.GetFeatureMask());
        }
    });
}

// One model whose grid has a music-mix row, with the rows that switch waits on.
struct MixCase {
    const char* name;
    GridDevice device;
    // Index of the music-mix row in the list that ChooseGridRows gives for the device.
    int mixRow;
    std::vector<int> greyed;  // greyed while the music mix is on
};

// The music-mix switch greys the rows that wait for it, and only those.
TEST(GridClicksFlagFamilies, MusicMixGreysItsDependentRowsWhileOn) {
    // Indices follow the grid order that GridRowOrder expects. For 0x3300, row 4 is Intercom Music
    // Mix and rows 5 to 7 are Audio Source Priority, HD Voice and HD Intercom. For 0x6322 the mix
    // row is last (5) and greys rows 1 and 2, HD Voice and HD Intercom.
    const MixCase cases[] = {
        {"0x3300", {0x3300}, 4, {5, 6, 7}},        {"0x6112", {0x6112}, 3, {4, 5, 6}},
        {"0x3340", {0x3340}, 4, {5, 6, 7}},        {"0x3341", {0x3341}, 3, {4, 5, 6}},
        {"0x5590", {0x5590}, 3, {4, 5, 6}},        {"0x5441", {0x5441}, 2, {3, 4, 5}},
        {"0x3410", {0x3410}, 2, {3, 4, 5}},        {"0x4023 at 2.3", {0x4023, 2, 3}, 1, {2, 3}},
        {"0x6322", {0x6322}, 5, {1, 2}},           {"0x6400", {0x6400}, 3, {4, 5, 6}},
        {"0x6210 at 2.0", {0x6210, 2, 0}, 3, {4, 5, 6}}, {"0x6030", {0x6030}, 0, {1, 6}},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CDeviceRecord device = DeviceRecordOf(c.device);
        // The edit starts as a copy of the device's own values.
        CDeviceRecord edit = device;
        const settings::GridContext context = ContextOf(c.device, device, edit);
        // The rows are chosen once, before either press, and both resolutions use this same list.
        const settings::GridRowList list = settings::ChooseGridRows(context);
        // greyed[true] holds each row's greying after Enable; greyed[false] holds it after
        // Disable.
        std::vector<bool> greyed[2];
        // Enable runs first; Disable then acts on the record that Enable left.
        for (bool enable : {true, false}) {
            settings::WriteCheck(list.rows[c.mixRow], edit, enable);
            // The mix row's click writes m_bIntercomMusicMix directly: 1 for Enable, 0 for
            // Disable.
            EXPECT_EQ(enable ? 1 : 0, edit.m_bIntercomMusicMix);
            // A row counts as greyed only when it can grey at all and is disabled now.
            for (const settings::ResolvedGridRow& row : settings::ResolveGridRows(list, context))
                greyed[enable].push_back(row.hasGreying && row.disabled);
        }
        for (int r = 0; r < list.count; ++r) {
            const bool dependent = std::count(c.greyed.begin(), c.greyed.end(), r) == 1;
            // A listed row must be greyed with the mix on and free with it off.
            EXPECT_EQ(dependent, greyed[true][r] && !greyed[false][r]) << "row " << r;
            // Every unlisted row must look the same in both states: it may be greyed in both, but
            // it may not change with the mix.
            EXPECT_EQ(dependent, greyed[true][r] != greyed[false][r]) << "row " << r;
        }
    }
}

// The rows of 0x5552 keep their switches where 0x5553 does: the same bits
// are written and the rebuilt grids show the same marks.
TEST(GridClicksFlagFamilies, Model5552WritesTheBitsOf5553) {
    // Both models are built with default values after the model code.
    const GridDevice models[] = {{0x5552}, {0x5553}};
    struct Setting {
        const wchar_t* name;
        // Bit position in m_basicSetting[0]: HD Voice 13, Voice Prompt 3 (the inverted one), FM
        // Station Guide 12.
        int bit;
    } settingsOfBoth[] = {{L"HD Voice", 13}, {L"Voice Prompt", 3}, {L"FM Station Guide", 12}};
    for (const Setting& s : settingsOfBoth) {
        SCOPED_TRACE(testing::Message() << s.name);
        std::vector<std::vector<std::wstring>> shown;
        std::vector<DWORD> written;
        for (const GridDevice& d : models) {
            const CDeviceRecord device = DeviceRecordOf(d);
            // All words start at zero, so after one press only the pressed bit can be set.
            CDeviceRecord edit = EditRecordOf(d, {0x0000, 0x0000, 0x0000});
            const settings::GridContext context = ContextOf(d, device, edit);
            const settings::GridRowList list = settings::ChooseGridRows(context);
            // Finds the row by resolved name, since the two models order these rows differently.
            int row = 0;
            while (row < list.count && settings::ResolveRow(list.rows[row], context).name != s.name) ++row;
            // Stops this setting if either model lacks the row.
            ASSERT_LT(row, list.count);
            const BOOL fieldsBefore[3] = {edit.m_bHdVoice, edit.m_bVoicePrompt, edit.m_bFmStationGuide};
            settings::WriteCheck(list.rows[row], edit, !ShowsEnable(list.rows[row], context));
            const BOOL fieldsAfter[3] = {edit.m_bHdVoice, edit.m_bVoicePrompt, edit.m_bFmStationGuide};
            // The on/off fields must not move, because both models keep these switches only in
            // bits.
            EXPECT_TRUE(std::equal(fieldsBefore, fieldsBefore + 3, fieldsAfter));
            written.push_back(edit.m_basicSetting[0]);
            shown.push_back({});
            // Cells are gathered in this fixed name order, not grid order, so the two models'
            // lists line up. 0x5552 puts Headset Language before Voice Prompt, while 0x5553 puts
            // it last.
            for (const wchar_t* name : {L"HD Voice", L"Voice Prompt", L"FM Station Guide"})
                for (int r = 0; r < list.count; ++r)
                    if (settings::ResolveRow(list.rows[r], context).name == name)
                        shown.back().push_back(CellOf(settings::ResolveRow(list.rows[r], context)));
        }
        // Example: the Voice Prompt press from a zero word leaves 0x0008 on 0x5552.
        EXPECT_EQ(DWORD(1) << s.bit, written[0]);
        EXPECT_EQ(written[0], written[1]);
        // Given the same bits, both grids must show the same three marks.
        EXPECT_EQ(shown[0], shown[1]);
    }
}

// In the 0x68xx family the Voice Prompt bit is set while the prompts are
// on; 0x3400 stores its prompts' field set while they are off.
TEST(GridClicksFlagFamilies, VoicePromptEnableSetsTheBitOn68xxAndClearsTheFieldOn3400) {
    const GridDevice unit68{0x6838}, unit34{0x3400};
    const CDeviceRecord device68 = DeviceRecordOf(unit68), device34 = DeviceRecordOf(unit34);
    // Each unit starts with its prompts off: all bits clear on 0x6838, and all fields set on
    // 0x3400, where a set field means off.
    CDeviceRecord edit68 = Uniform(unit68, 0), edit34 = Uniform(unit34, 1);
    const settings::GridRowList rows68 = settings::ChooseGridRows(ContextOf(unit68, device68, edit68));
    const settings::GridRowList rows34 = settings::ChooseGridRows(ContextOf(unit34, device34, edit34));
    // Rows 3 and 5 are Voice Prompt in the two grids; these asserts guard the indices the writes
    // use.
    ASSERT_EQ(CString(L"Voice Prompt"), settings::ResolveRow(rows68.rows[3], ContextOf(unit68, device68, edit68)).name);
    ASSERT_EQ(CString(L"Voice Prompt"), settings::ResolveRow(rows34.rows[5], ContextOf(unit34, device34, edit34)).name);
    settings::WriteCheck(rows68.rows[3], edit68, true);
    settings::WriteCheck(rows34.rows[5], edit34, true);
    // Enable sets bit 1 and leaves the other bits of the cleared word at 0.
    EXPECT_EQ(0x0002u, edit68.m_basicSetting[0]);
    EXPECT_TRUE(edit68.IsVoicePromptEnabledB1());
    // On 0x3400, Enable clears the field, and m_basicSetting[0] keeps the 0xFFFF that Uniform put
    // there.
    EXPECT_EQ(0, edit34.m_bVoicePrompt);
    EXPECT_EQ(0xFFFFu, edit34.m_basicSetting[0]);
}

}  // namespace
