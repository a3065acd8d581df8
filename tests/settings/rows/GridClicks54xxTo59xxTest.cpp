// A value click and a help click on the grid rows of the 0x54xx to 0x59xx
// headsets, their 0x64x1 and 0x69x0 kin and the camera headset, without a
// window: the field each row's Enable/Disable writes, the rows the Duoflow
// and Velmix switches grey, what the speaker accessory and the camera's
// speaker recording force, and the help box each row opens.
#include <algorithm>
#include <map>
#include "text/GlobalTextTables.h"
#include "text/SettingHelpTexts.h"
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using settings::GridCellKind;
using settings::SettingAccess;
using R = CDeviceRecord;

// The setting a row of that name writes, and what it stores for Enable.
struct Written {
    SettingAccess field;
    int enableStores;
};

template <int Bit>
constexpr SettingAccess C1Bit{
    [](const R& r) -> int { return (r.m_cameraSetting[0] >> Bit) & 1; },
    [](R& r, int on) { r.m_cameraSetting[0] = on ? (r.m_cameraSetting[0] | (1u << Bit)) : (r.m_cameraSetting[0] & ~(1u << Bit)); }};

const std::map<std::wstring, Written>& CheckRows() {
    using settings::Flag;
    static const std::map<std::wstring, Written> rows = {
        {L"Audio Boost", {Flag<&R::m_bAudioBoost>, 0}},
        {L"VOX Phone", {Flag<&R::m_bVoxPhone>, 1}},
        {L"VOX Intercom", {Flag<&R::m_bVoxIntercom>, 1}},
        {L"HD Intercom", {Flag<&R::m_bHdIntercom>, 1}},
        {L"HD Voice", {Flag<&R::m_bHdVoice>, 1}},
        {L"Voice Prompt", {Flag<&R::m_bVoicePrompt>, 0}},
        {L"High Quality A2DP", {Flag<&R::m_bHqA2dp>, 1}},
        {L"Sidetone", {Flag<&R::m_bSidetone>, 1}},
        {L"Quietra™", {Flag<&R::m_bNoiseControl>, 0}},
        {L"FM Station Guide", {Flag<&R::m_bFmStationGuide>, 1}},
        {L"Duoflow™", {Flag<&R::m_bIntercomMusicMix>, 1}},
        {L"Velmix™", {Flag<&R::m_bIntercomMusicMix>, 1}},
        {L"Auto-start Recording", {Flag<&R::m_bAutoStartRecording>, 0}},
        {L"HD Speaker Accessory", {settings::WordBit<2, 9>, 1}},
        {L"Date Caption", {C1Bit<5>, 1}},
        {L"Speaker Sound Recording", {C1Bit<6>, 1}},
        {L"Auto Camera Sleep", {C1Bit<7>, 1}},
        {L"▶ Music", {C1Bit<8>, 1}},
        {L"▶ FM Radio", {C1Bit<9>, 1}},
        {L"▶ Intercom", {C1Bit<10>, 1}},
        {L"▶ Phone", {C1Bit<11>, 1}},
    };
    return rows;
}

// Every branch of every model of these families: model, firmware, capability A, hardware variant.
const GridDevice kBranches[] = {
    // 0x5520 to 0x5621 (A to J).
    {0x5520, 1, 0}, {0x5520, 1, 1}, {0x5520, 1, 3}, {0x5520, 2, 0, 0, 0, 4}, {0x5520, 2, 0},
    {0x5534, 1, 0, 0, 0, 4}, {0x5538, 1, 0}, {0x5526, 1, 9}, {0x5526, 2, 0, 0, 0, 4}, {0x5720, 3, 0},
    {0x5610, 1, 0}, {0x5611, 1, 1}, {0x5621, 2, 0, 0, 0, 4},
    // 0x5424 to 0x5434.
    {0x5424, 1, 0, 0, 0, 4}, {0x5434, 2, 0}, {0x5426, 1, 0, 0, 0, 4}, {0x5426, 1, 0},
    // The camera headset.
    {0x5510, 1, 9}, {0x5510, 2, 1}, {0x5510, 2, 2}, {0x5510, 3, 0},
    // 0x5570 to 0x5580.
    {0x5580, 1, 9}, {0x5580, 2, 5}, {0x5580, 2, 6}, {0x5570, 1, 3, 0, 0, 4}, {0x5570, 1, 4},
    {0x5570, 1, 4, 0, 0, 4}, {0x5570, 1, 4, 0, 0, 3, 5, 0, 2}, {0x5576, 1, 0},
    // 0x5530 to 0x5550.
    {0x5530, 1, 3}, {0x5530, 1, 4}, {0x5530, 2, 0, 0, 0, 4}, {0x5530, 2, 1, 0, 0, 4}, {0x5530, 2, 1}, {0x5532, 1, 0},
    {0x5550, 1, 1}, {0x5550, 1, 2}, {0x5550, 2, 0},
    // 0x5440 to 0x6910.
    {0x5440, 1, 0}, {0x5443, 1, 0}, {0x5442, 1, 0, 0, 0, 4}, {0x6910, 1, 0}, {0x5591, 1, 0}, {0x5597, 1, 0, 0, 0, 4},
    {0x5595, 1, 0}, {0x5596, 1, 0}, {0x6481, 1, 0}, {0x5592, 1, 0, 0, 0, 4}, {0x5594, 1, 0},
    // 0x5710 to 0x5522.
    {0x5710, 1, 1}, {0x5710, 1, 2}, {0x5623, 1, 0}, {0x5623, 1, 5}, {0x5623, 2, 0}, {0x5622, 1, 0}, {0x5624, 1, 5},
    {0x5622, 2, 0}, {0x5624, 2, 0}, {0x5524, 1, 0}, {0x5524, 1, 1}, {0x5524, 2, 0}, {0x5536, 1, 0}, {0x5522, 1, 0},
    // 0x5410 to 0x5420.
    {0x5410, 1, 0}, {0x5410, 1, 1}, {0x5410, 2, 0}, {0x5412, 1, 0}, {0x5412, 1, 1}, {0x5412, 1, 2, 0, 0, 4},
    {0x5418, 1, 0}, {0x5416, 1, 0}, {0x5416, 1, 1}, {0x5414, 1, 1}, {0x5420, 1, 0},
};

// What the device would be sent: the feature mask, the words, the camera
// words and the switch that lives outside them.
struct Sent {
    WORD mask;
    std::vector<DWORD> words, camera;
    BOOL autoStart;
    bool operator==(const Sent& o) const {
        return mask == o.mask && words == o.words && camera == o.camera && autoStart == o.autoStart;
    }
};
Sent SentOf(const CDeviceRecord& r) {
    return {r.GetFeatureMask(), {r.m_basicSetting, r.m_basicSetting + 10}, {r.m_cameraSetting, r.m_cameraSetting + 4},
            r.m_bAutoStartRecording};
}

// A record whose every on/off setting is `on`, read as the device stores it.
CDeviceRecord EveryFlag(const GridDevice& d, bool on) {
    CDeviceRecord r = DeviceRecordOf(d);
    for (BOOL* flag : {&r.m_bAudioBoost, &r.m_bVoxPhone, &r.m_bVoxIntercom, &r.m_bHdIntercom, &r.m_bHdVoice,
                       &r.m_bVoicePrompt, &r.m_bHqA2dp, &r.m_bSidetone, &r.m_bNoiseControl, &r.m_bFmStationGuide,
                       &r.m_bIntercomMusicMix, &r.m_bAutoStartRecording})
        *flag = on;
    for (DWORD& word : r.m_basicSetting) word = on ? 0xFFFF : 0;
    r.m_cameraSetting[0] = on ? 0xFFFF : 0;
    return r;
}

// Every check row writes its own field, 1 or 0 by the row's polarity, and
// the device would be sent that change alone; the grid shows the mark
// clicked. The rows whose click forces other settings are left to the tables
// below.
TEST(GridClicks54xxTo59xx, EachCheckRowWritesItsOwnFieldInItsPolarity) {
    ForEachLaidOutRow(kBranches, [](const LaidOutRow<GridDevice>& at) {
        const GridDevice& d = at.device;
        const std::wstring name = settings::ResolveRow(at.row, at.context).name.GetString();
        const auto found = CheckRows().find(name);
        EXPECT_EQ(found != CheckRows().end(), at.row.kind == GridCellKind::Check);
        if (found == CheckRows().end() || at.row.effect) return;
        for (const bool enable : {true, false}) {
            const int stored = enable ? found->second.enableStores : 1 - found->second.enableStores;
            for (const bool everyFlagOn : {true, false}) {
                CDeviceRecord edit = EveryFlag(d, everyFlagOn);
                CDeviceRecord expected = edit;
                found->second.field.write(expected, stored);
                settings::WriteCheck(at.row, edit, enable);
                EXPECT_EQ(stored, found->second.field.read(edit)) << (enable ? "Enable" : "Disable");
                EXPECT_TRUE(SentOf(expected) == SentOf(edit)) << (enable ? "Enable" : "Disable");
                // The page's change test sees it, so leaving the page offers the save.
                EXPECT_EQ(everyFlagOn == (stored == 0), edit.IsChanged(EveryFlag(d, everyFlagOn), FALSE) != 0);
                EXPECT_EQ(enable ? L"0" : L"1", settings::ResolveRow(at.row, ContextOf(d, at.read, edit)).cellText);
            }
        }
    }, [](const GridDevice&, int count) { ASSERT_LT(0, count); });
}

// The Duoflow and Velmix switches grey the rows that depend on them while
// on; no other row is greyed or freed by them.
TEST(GridClicks54xxTo59xx, TheMusicMixSwitchGreysItsRowsWhileOn) {
    struct Case {
        GridDevice device;
        int mixRow;
        std::vector<int> greyed;
    } cases[] = {
        {{0x5520, 2, 0, 0, 0, 4}, 3, {4, 5, 6}}, {{0x5534, 1, 0}, 3, {4, 5, 6}}, {{0x5621, 2, 0}, 3, {4, 5, 6}},
        {{0x5424, 1, 0, 0, 0, 4}, 4, {5, 6, 7}}, {{0x5426, 1, 0}, 3, {4, 5, 6}}, {{0x5510, 3, 0}, 3, {4, 5, 6}},
        {{0x5580, 2, 0}, 3, {4, 5, 6}}, {{0x5580, 2, 6}, 2, {3, 4, 5}}, {{0x5570, 1, 4, 0, 0, 4}, 2, {3, 4, 5}},
        {{0x5576, 1, 0}, 4, {5, 6, 7}}, {{0x5530, 2, 1, 0, 0, 4}, 3, {4, 5, 6}}, {{0x5550, 2, 0}, 1, {2, 3}},
        {{0x5440, 1, 0}, 3, {4, 5, 6}}, {{0x6900, 1, 0, 0, 0, 4}, 3, {4, 5, 6}}, {{0x5596, 1, 0}, 4, {5, 6, 7}},
        {{0x6461, 1, 0}, 1, {}}, {{0x5594, 1, 0}, 2, {3, 4, 5}}, {{0x5623, 2, 0}, 3, {4, 5, 6}},
        {{0x5622, 2, 0}, 4, {5, 6, 7}}, {{0x5524, 2, 0}, 1, {2, 3}}, {{0x5410, 1, 0}, 3, {}},
        {{0x5410, 1, 1}, 3, {4}}, {{0x5410, 2, 0}, 4, {5, 6, 7}}, {{0x5412, 1, 0}, 4, {5, 6}},
        {{0x5418, 1, 0, 0, 0, 4}, 4, {5, 6, 7}}, {{0x5420, 1, 0}, 4, {5, 6, 7}},
    };
    for (const Case& c : cases) {
        const GridDevice& d = c.device;
        SCOPED_TRACE(BranchName(d));
        const CDeviceRecord device = DeviceRecordOf(d);
        CDeviceRecord edit = device;
        const settings::GridRowList list = settings::ChooseGridRows(ContextOf(d, device, edit));
        const settings::RowDescription& mix = list.rows[c.mixRow];
        settings::WriteCheck(mix, edit, false);
        const settings::ResolvedGridRows off = settings::ResolveGridRows(list, ContextOf(d, device, edit));
        settings::WriteCheck(mix, edit, true);
        EXPECT_EQ(1, edit.m_bIntercomMusicMix);
        const settings::ResolvedGridRows on = settings::ResolveGridRows(list, ContextOf(d, device, edit));
        for (int r = 0; r < list.count; ++r) {
            SCOPED_TRACE(testing::Message() << "row " << r);
            const bool dependent = std::find(c.greyed.begin(), c.greyed.end(), r) != c.greyed.end();
            if (dependent) {
                EXPECT_TRUE(on[r].hasGreying && on[r].disabled);
                EXPECT_FALSE(off[r].disabled);
            } else {
                EXPECT_EQ(off[r].disabled, on[r].disabled);
            }
        }
    }
}

// 0x5570 from 1.4 (rows 10 to 12) and 0x5580 from 2.6: Audio Boost, HD
// Speaker Accessory, Audio Equalizer. Switching the accessory on switches
// Audio Boost off; switching it off again leaves Audio Boost as it is. After
// the click Audio Boost is greyed while the accessory shows Enable, on every
// variant whose accessory takes the click.
TEST(GridClicks54xxTo59xx, SpeakerAccessoryTurnsAudioBoostOff) {
    constexpr int kBoost = 10, kAccessory = 11, kEqualizer = 12;
    struct Case {
        int model, variant;
        bool boostOn, enable;
        bool clickable;        // the accessory cell is not greyed
        const wchar_t* boost;  // the Audio Boost cell afterwards
        bool boostGreyed, equalizerGreyed;
    } cases[] = {
        {0x5580, 0, true, true, true, L"1", true, false},   {0x5580, 0, false, true, true, L"1", true, false},
        {0x5580, 0, true, false, true, L"0", false, true},  {0x5580, 0, false, false, true, L"1", false, true},
        {0x5580, 2, true, true, true, L"1", true, false},   {0x5570, 0, true, true, true, L"1", true, false},
        {0x5570, 0, false, true, true, L"1", true, false},  {0x5570, 0, true, false, true, L"0", false, true},
        {0x5570, 0, false, false, true, L"1", false, true}, {0x5570, 1, true, true, true, L"1", true, false},
        {0x5570, 1, false, true, true, L"1", true, false}, {0x5570, 1, true, false, true, L"0", false, true},
        {0x5570, 1, false, false, true, L"1", false, true},  {0x5570, 2, true, true, false, L"0", true, true},
        {0x5570, 2, false, false, false, L"1", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.model << std::dec << " variant " << c.variant
                                        << (c.boostOn ? " boost on" : " boost off") << (c.enable ? " Enable" : " Disable"));
        const GridDevice d{c.model, 2, 6, 0, 0, 3, 5, 0, c.variant};
        const CDeviceRecord device = DeviceRecordOf(d);
        CDeviceRecord edit = device;
        edit.m_bAudioBoost = c.boostOn ? 0 : 1;
        edit.SetSpeakerAccessoryEnabledB2(!c.enable);
        const CDeviceRecord before = edit;
        const settings::GridRowList list = settings::ChooseGridRows(ContextOf(d, device, edit));
        const settings::RowDescription& accessory = list.rows[kAccessory];
        ASSERT_EQ(CString(L"HD Speaker Accessory"), settings::ResolveRow(accessory, ContextOf(d, device, edit)).name);

        // The page takes no click on a greyed cell.
        EXPECT_EQ(c.clickable, !settings::ResolveRow(accessory, ContextOf(d, device, edit)).disabled);
        if (c.clickable) settings::WriteCheck(accessory, edit, c.enable);
        const settings::ResolvedGridRows rows = RowsAfterPress(list, ContextOf(d, device, edit), c.clickable);
        EXPECT_EQ(c.clickable ? c.enable : !c.enable, edit.IsSpeakerAccessoryEnabledB2() != 0);
        EXPECT_EQ(c.boost, rows[kBoost].cellText);
        EXPECT_EQ(c.boostGreyed, rows[kBoost].disabled);
        EXPECT_EQ(c.equalizerGreyed, rows[kEqualizer].disabled);
        // Nothing else moves.
        CDeviceRecord others = edit;
        others.m_bAudioBoost = before.m_bAudioBoost;
        others.SetSpeakerAccessoryEnabledB2(before.IsSpeakerAccessoryEnabledB2());
        EXPECT_TRUE(SentOf(before) == SentOf(others));
        EXPECT_EQ(c.clickable, edit.IsChanged(before, FALSE) != 0);
    }
}

// The camera headset's speaker recording row s and its four record sources
// s+1 to s+4 (C1 bits 8 to 11) at each firmware that moves them.
TEST(GridClicks54xxTo59xx, SpeakerRecordingAndItsSourcesKeepEachOtherConsistent) {
    struct Branch {
        int major, minor, s;
    } branches[] = {{1, 9, 12}, {2, 0, 16}, {2, 2, 17}, {3, 0, 19}};
    for (const Branch& b : branches) {
        SCOPED_TRACE(testing::Message() << b.major << "." << b.minor);
        const GridDevice d{0x5510, b.major, b.minor};
        const CDeviceRecord device = DeviceRecordOf(d);
        CDeviceRecord edit = device;
        edit.m_cameraSetting[0] = 0x0FE0;  // date caption, recording, camera sleep and every source on
        const settings::GridRowList list = settings::ChooseGridRows(ContextOf(d, device, edit));
        ASSERT_EQ(CString(L"Date Caption"), settings::ResolveRow(list.rows[b.s - 1], ContextOf(d, device, edit)).name);
        ASSERT_EQ(CString(L"Auto Camera Sleep"), settings::ResolveRow(list.rows[b.s + 5], ContextOf(d, device, edit)).name);
        auto shown = [&] {
            return CellsAt(settings::ResolveGridRows(list, ContextOf(d, device, edit)),
                           {size_t(b.s), size_t(b.s + 1), size_t(b.s + 2), size_t(b.s + 3), size_t(b.s + 4)});
        };
        struct Step {
            int row;  // relative to s
            bool enable;
            DWORD c1;
            std::vector<std::wstring> cells;  // speaker recording, then the four sources
        } steps[] = {
            {1, false, 0x0EE0, {L"Enable", L"Disable", L"Enable", L"Enable", L"Enable"}},
            {2, false, 0x0CE0, {L"Enable", L"Disable", L"Disable", L"Enable", L"Enable"}},
            {3, false, 0x08E0, {L"Enable", L"Disable", L"Disable", L"Disable", L"Enable"}},
            // The last source off: speaker recording off, the sources greyed.
            {4, false, 0x00A0, {L"Disable", L"~Disable", L"~Disable", L"~Disable", L"~Disable"}},
            // On with no source: music, FM radio and intercom come with it.
            {0, true, 0x07E0, {L"Enable", L"Enable", L"Enable", L"Enable", L"Disable"}},
            // Off greys the sources and keeps their marks.
            {0, false, 0x07A0, {L"Disable", L"~Enable", L"~Enable", L"~Enable", L"~Disable"}},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "row s+" << step.row << (step.enable ? " Enable" : " Disable"));
            settings::WriteCheck(list.rows[b.s + step.row], edit, step.enable);
            EXPECT_EQ(step.c1, edit.m_cameraSetting[0]);
            EXPECT_EQ(step.cells, shown());
        }
        // With a source still on, switching recording on adds none.
        edit.m_cameraSetting[0] = 0x0800;
        settings::WriteCheck(list.rows[b.s], edit, true);
        EXPECT_EQ(0x0840u, edit.m_cameraSetting[0]);
        EXPECT_EQ((std::vector<std::wstring>{L"Enable", L"Disable", L"Disable", L"Disable", L"Enable"}), shown());
    }
}

// The English title of a help text: its first line.
CString Title(const CString& text) { return text.Left(text.Find(L'\n')); }

struct Topic {
    const wchar_t* title;
    int height;
};

// The help box of a row by its name; the few models that differ say so.
Topic TopicOf(const std::wstring& name, const GridDevice& d) {
    static const std::map<std::wstring, Topic> topics = {
        {L"Audio Boost", {L"[Audio Boost]", 150}},
        {L"VOX Phone", {L"[VOX Phone]", 150}},
        {L"VOX Intercom", {L"[VOX Intercom]", 230}},
        {L"HD Intercom", {L"[HD Intercom]", 160}},
        {L"HD Voice", {L"[HD Voice]", 160}},
        {L"Voice Prompt", {L"[Voice Prompt]", 130}},
        {L"High Quality A2DP", {L"[High Quality A2DP]", 160}},
        {L"Sidetone", {L"[Sidetone]", 160}},
        {L"Quietra™", {L"[Quietra™]", 160}},
        {L"FM Station Guide", {L"[FM Station Guide]", 190}},
        {L"Duoflow™", {L"[Duoflow™]", 280}},
        {L"Velmix™", {L"[Velmix™]", 280}},
        {L"Audio Source Priority", {L"[Audio Source Priority]", 230}},
        {L"VOX Sensitivity", {L"[VOX Sensitivity]", 180}},
        {L"Smart Volume Control", {L"[Smart Volume Control]", 170}},
        {L"Audio Equalizer", {L"[Audio Equalizer]", 270}},
        {L"Headset Language", {L"[Headset Language]", 180}},
        {L"Unit Language", {L"[Unit Language]", 180}},
        {L"Background Volume", {L"[Background Volume]", 280}},
        {L"HD Speaker Accessory", {L"[HD Speaker Accessory]", 160}},
        {L"Auto-start Recording", {L"[Auto-start Recording]", 160}},
        {L"Photo Mode", {L"[Photo Mode]", 170}},
        {L"Video Resolution", {L"[Video Resolution]", 160}},
        {L"Timelapse Interval", {L"[Timelapse Interval]", 160}},
        {L"Video Tagging Interval", {L"[Video Tagging Interval]", 160}},
        {L"Loop Recording Interval", {L"[Loop Recording Interval]", 160}},
        {L"Video Microphone Gain", {L"[Video Microphone Gain]", 160}},
        {L"Date Caption", {L"[Date Caption]", 170}},
        {L"Speaker Sound Recording", {L"[Speaker Sound Recording]", 190}},
        {L"Auto Camera Sleep", {L"[Auto Camera Sleep]", 200}},
    };
    // The first firmware's box is lower: it names two video modes.
    if (name == L"Video Mode") return {L"[Video Mode]", d.major < 2 ? 190 : 250};
    const auto found = topics.find(name);
    return found == topics.end() ? Topic{nullptr, 0} : found->second;
}

TEST(GridHelp54xxTo59xx, EveryRowOpensItsTopicAtItsHeightButTheRecordSources) {
    ForEachLaidOutRow(kBranches, [](const LaidOutRow<GridDevice>& at) {
        const std::wstring name = settings::ResolveRow(at.row, at.context).name.GetString();
        const settings::HelpTopic& help = at.row.help;
        if (name.rfind(L"▶", 0) == 0) {
            EXPECT_EQ(nullptr, help.text);
            EXPECT_FALSE(at.row.helpCell);
            return;
        }
        const Topic topic = TopicOf(name, at.device);
        ASSERT_NE(nullptr, topic.title);
        ASSERT_NE(nullptr, help.text);
        EXPECT_EQ(CString(topic.title), Title(settings::HelpText(help, UI_LANG_ENGLISH, at.device.model)));
        EXPECT_EQ(topic.height, help.height);
    });
}

// Which variant of a shared title a model's box shows.
TEST(GridHelp54xxTo59xx, TheVariantTextsOfASharedTitle) {
    using namespace DeviceSettingPageText;
    struct Case {
        GridDevice device;
        int row;
        CString text;
    } cases[] = {
        {{0x5410, 2, 0}, 4, GetHelpTextOverlayMusicGps(UI_LANG_ENGLISH)},
        {{0x5412, 1, 2, 0, 0, 4}, 4, GetHelpTextOverlayFmGps(UI_LANG_ENGLISH)},
        {{0x5520, 2, 0}, 3, GetHelpTextIntercomMusicMixFmGps(UI_LANG_ENGLISH)},
        {{0x5623, 2, 0}, 7, GetHelpTextVoxSensitivityHighMediumLow(UI_LANG_ENGLISH)},
        {{0x5520, 2, 0}, 7, GetHelpTextVoxSensitivity(UI_LANG_ENGLISH)},
        {{0x5534, 1, 0}, 7, GetHelpTextHeadsetLanguageAndCommands(UI_LANG_ENGLISH)},
        {{0x5510, 1, 9}, 8, GetHelpTextVideoMode(true, UI_LANG_ENGLISH)},
        {{0x5510, 2, 0}, 9, GetHelpTextVideoMode(false, UI_LANG_ENGLISH)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(BranchName(c.device));
        const CDeviceRecord device = DeviceRecordOf(c.device);
        const settings::GridRowList list = settings::ChooseGridRows(ContextOf(c.device, device, device));
        EXPECT_EQ(c.text, settings::HelpText(list.rows[c.row].help, UI_LANG_ENGLISH, c.device.model));
    }
}

// The two-name topics of these rows are filled in every language; no "%s" is left.
TEST(GridHelp54xxTo59xx, PlaceholdersAreFilledInEveryLanguage) {
    const GridDevice d{0x5510, 3, 0};
    const CDeviceRecord device = DeviceRecordOf(d);
    const settings::GridRowList list = settings::ChooseGridRows(ContextOf(d, device, device));
    struct Case {
        int row;
        const wchar_t* const* name;
    } cases[] = {{0, g_strAudioBoost}, {2, g_strVoxIntercom}, {6, g_strHdIntercom}, {10, g_strNoiseControl},
                 {19, g_strSpeakerSoundRecording}, {24, g_strAutoCameraSleep}};
    for (const Case& c : cases) {
        for (int language = 0; language < UI_LANG_COUNT; ++language) {
            SCOPED_TRACE(testing::Message() << "row " << c.row << " language " << language);
            const settings::HelpTopic& help = list.rows[c.row].help;
            const CString raw = help.text(language);
            const CString shown = settings::HelpText(help, language, d.model);
            EXPECT_EQ(-1, shown.Find(L"%s"));
            if (raw.Find(L"%s") != -1) EXPECT_NE(-1, shown.Find(c.name[language]));
            else EXPECT_EQ(raw, shown);
        }
    }
}

}  // namespace
