// A value click and a help click on the 0x4210 family's grid rows, without a
// window: which setting word bit a row's Enable/Disable writes, what the
// speaker accessory forces and greys, and the help box each row opens.
#include <algorithm>
#include <map>
#include "device/ModelCatalogue.h"
#include "text/GlobalTextTables.h"
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using settings::GridCellKind;
using settings::Greying;

constexpr int kList = -1;             // a list row: no value click
constexpr int B3(int bit) { return 300 + bit; }
constexpr int B5(int bit) { return 500 + bit; }

// One device setup of a branch with the value-click target it expects on each grid row it lays
// out; `name` only labels the branch.
struct Branch {
    const char* name;
    GridDevice device;
    std::vector<int> written;  // per row: the word and bit its value click writes, or kList
};

// Each `written` vector needs one entry per row the branch lays out, in row order, because the
// tests index it by the row's position.
const Branch kBranches[] = {
    {"A: below 1.1", {0x4210, 1, 0}, {B3(15), B3(12), B3(11), kList}},
    {"A: variant 1", {0x4210, 1, 0, 0, 0, 3, 5, 0, 1}, {B3(15), B3(12), B3(11), kList}},
    {"B: 1.1", {0x4210, 1, 1}, {B3(15), B3(12), kList, B3(11), kList, B3(9)}},
    {"C: 1.2", {0x4210, 1, 2}, {B3(11), kList, B3(9), B3(7), kList, B3(15), B3(13), B3(6), B3(10), B3(12), B3(8)}},
    {"D: 1.5",
     {0x4210, 1, 5},
     {B3(11), kList, B3(9), B3(7), kList, kList, B3(15), B3(13), B3(6), B3(10), B3(5), B3(12), B3(8)}},
    {"D: 2.0 type 2 number 2",
     {0x4210, 2, 0, 2, 2},
     {B3(11), kList, B3(9), B3(7), kList, kList, B3(15), B3(13), B3(6), B3(10), B3(5), B3(12), B3(8)}},
    {"D: variant 1 at 2.4",
     {0x4210, 2, 4, 0, 0, 3, 5, 0, 1},
     {B3(11), kList, B3(9), B3(7), kList, kList, B3(15), B3(13), B3(6), B3(10), B3(5), B3(12), B3(8)}},
    {"E: variant 1 at 2.5",
     {0x4210, 2, 5, 0, 0, 3, 5, 0, 1},
     {B3(11), kList, B3(9), kList, kList, B3(15), B3(13), B3(6), B3(10), B3(5), B3(12), B3(8), B3(7), kList, kList}},
    {"F: 2.0 type 2 number 3",
     {0x4210, 2, 0, 2, 3},
     {B3(11), kList, B3(9), kList, kList, B3(15), B3(13), B3(6), B3(10), B3(5), B3(12), B3(8), B3(7), B5(15), kList}},
    {"F: 2.2 with capabilities 3, 5",
     {0x4210, 2, 2},
     {B3(11), kList, B3(9), kList, kList, B3(15), B3(13), B3(6), B3(10), B3(5), B3(12), B3(8), B3(7), B5(15), kList}},
    {"G: 2.2 with capabilities 4, 5",
     {0x4210, 2, 2, 0, 0, 4, 5},
     {B3(11), kList, B3(9), kList, kList, B3(15), B3(13), B3(6), B3(10), B3(12), B3(8), B3(7), B5(15), kList}},
    {"H: 2.2 with capabilities 4, 6",
     {0x4210, 2, 2, 0, 0, 4, 6},
     {B3(11), kList, B3(9), kList, B3(15), B3(13), B3(6), B3(10), B3(12), B3(8), B3(7), B5(15), kList}},
    {"I: 2.5 with capabilities 3, 6",
     {0x4210, 2, 5, 0, 0, 3, 6},
     {B3(11), kList, B3(9), kList, B3(15), B3(13), B3(6), B3(10), B3(5), B3(12), B3(8), B3(7), B5(15), kList}},
    {"0x4310",
     {0x4310, 1, 0},
     {B3(11), kList, B3(9), B3(7), kList, B3(15), B3(13), B3(6), B3(10), B3(5), B3(12), B3(8), B3(0)}},
    {"0x2030",
     {0x2030, 3, 1},
     {B3(11), kList, B3(9), B3(7), kList, B3(15), B3(13), B3(6), B3(10), B3(5), B3(12), B3(8), B3(0)}},
    {"0x4610",
     {0x4610, 1, 0},
     {B3(11), kList, B3(9), B3(7), kList, B3(15), B3(13), B3(6), B3(10), B3(5), B3(12), B3(8), B3(0), B5(15)}},
    {"0x4430: HD Intercom in row 5",
     {0x4430, 1, 0},
     {B3(11), kList, B3(9), B3(7), kList, B3(13), B3(6), B3(10), B3(5), B3(12), B3(8), B3(0)}},
};

// Walks every laid-out row of every branch and clicks each check row once from all bits clear and
// once from all bits set.
TEST(GridClicks4210, EachCheckRowWritesItsOwnBitOnly) {
    ForEachLaidOutRow(kBranches, [](const LaidOutRow<Branch>& at) {
        const int written = at.branch.written[at.index];
        // List rows and kList entries must coincide, so an entry out of step with the laid-out
        // rows fails here before any click.
        EXPECT_EQ(written == kList, at.row.kind == GridCellKind::List);
        // Only check rows take a value click; list rows stop here after the check above.
        if (at.row.kind != GridCellKind::Check) return;
        // From all bits clear a click marks Enable, from all bits set Disable.
        for (const DWORD start : {DWORD(0), DWORD(0xFFFF)}) {
            // All five words start equal, either 0 or 0xFFFF, so the only difference after the
            // click is the single bit written.
            CDeviceRecord edit = EditRecordOf(at.device, {start, start, start, start, start});
            const settings::GridContext context = ContextOf(at.device, at.read, edit);
            // From 0 the click must set its bit, so it is Enable; from 0xFFFF it must clear it, so
            // it is Disable.
            const bool enable = start == 0;
            settings::WriteCheck(at.row, edit, enable);
            std::vector<DWORD> expected(5, start);
            // Unpacks the packed target: for B3(11), 311 gives expected[2] ^= 0x800, so from
            // 0xFFFF word 3 must read 0xF7FF and from 0 it must read 0x0800.
            expected[written / 100 - 1] ^= DWORD(1) << (written % 100);
            EXPECT_EQ(expected, Words(edit)) << std::hex << start;
            // The cell shows L"0" after Enable and L"1" after Disable, the marks the other tests
            // read back.
            EXPECT_EQ(enable ? L"0" : L"1", settings::ResolveRow(at.row, context).cellText);
        }
    }, RowPerEntry<&Branch::written>{});
}

// Rows 12 to 14 of list F: Audio Boost, HD Speaker Accessory, Audio Equalizer.
TEST(GridClicks4210, SpeakerAccessoryTurnsAudioBoostOffAndMovesTheGreying) {
    // Row positions in list F, the layout chosen for firmware 2.1 with capabilities 3 and 5.
    constexpr int kBoost = 12, kAccessory = 13, kEqualizer = 14;
    struct Case {
        int variant;
        bool boostOn, enable;
        bool acts;             // the accessory cell is not greyed
        const wchar_t* boost;  // the Audio Boost cell afterwards
        Greying boostGreying, equalizerGreying;
    } cases[] = {
        {0, true, true, true, L"1", Greying::Disabled, Greying::Enabled},
        {0, false, true, true, L"1", Greying::Disabled, Greying::Enabled},
        {0, true, false, true, L"0", Greying::Enabled, Greying::Disabled},
        {0, false, false, true, L"1", Greying::Enabled, Greying::Disabled},
        {2, true, true, false, L"0", Greying::Disabled, Greying::Disabled},
        {2, false, false, false, L"1", Greying::Disabled, Greying::Enabled},
        // Variant 3: the build leaves Audio Boost as it is, the click greys it
        // while the accessory shows Enable.
        {3, true, true, true, L"1", Greying::Disabled, Greying::Enabled},
        {3, false, true, true, L"1", Greying::Disabled, Greying::Enabled},
        {3, true, false, true, L"0", Greying::Enabled, Greying::Disabled},
        {3, false, false, true, L"1", Greying::Enabled, Greying::Disabled},
    };
    // Per the cell marks above, a boost cell of L"1" after the press means Audio Boost ended off,
    // as in the variant 0 Enable cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << (c.boostOn ? " boost on" : " boost off")
                                        << (c.enable ? " Enable" : " Disable"));
        // Only the last field, the variant, changes between cases; the rest picks firmware 2.1
        // with capabilities 3 and 5.
        const GridDevice d{0x4210, 2, 1, 0, 0, 3, 5, 0, c.variant};
        const CDeviceRecord device = DeviceRecordOf(d);
        CDeviceRecord edit = device;
        edit.SetAudioBoostEnabledB3(c.boostOn);
        // The accessory starts opposite to the click, so every accepted click is a real change.
        edit.SetSpeakerAccessoryEnabledB5(!c.enable);
        // Snapshot of both bits before the press, used below to check what moved and what stayed.
        const CDeviceRecord before = edit;
        const settings::GridContext context = ContextOf(d, device, edit);
        const settings::GridRowList list = settings::ChooseGridRows(context);
        const settings::RowDescription& accessory = list.rows[kAccessory];
        // Stops the case if the accessory is not at row 13, since the rest reads rows by position.
        ASSERT_EQ(CString(L"HD Speaker Accessory"), settings::ResolveRow(accessory, context).name);

        // A greyed cell takes no click: in the variant 2 cases `acts` is false, WriteCheck is
        // skipped and RowsAfterPress is told nothing was pressed.
        EXPECT_EQ(c.acts, !settings::ResolveRow(accessory, context).disabled);
        if (c.acts) settings::WriteCheck(accessory, edit, c.enable);
        const settings::ResolvedGridRows rows = RowsAfterPress(list, context, c.acts);
        // With no click the accessory bit must equal its value in the snapshot.
        EXPECT_EQ(c.acts ? c.enable : before.IsSpeakerAccessoryEnabledB5() != 0, edit.IsSpeakerAccessoryEnabledB5() != 0);
        EXPECT_EQ(c.boost, rows[kBoost].cellText);
        // Every case in the table names Enabled or Disabled, so each expects the boost row to
        // carry greying.
        EXPECT_EQ(c.boostGreying != Greying::Untouched, rows[kBoost].hasGreying);
        EXPECT_EQ(c.boostGreying == Greying::Disabled, rows[kBoost].disabled);
        EXPECT_EQ(c.equalizerGreying == Greying::Disabled, rows[kEqualizer].disabled);
        // Nothing but the two bits moves.
        CDeviceRecord others = edit;
        // Puts the two tested bits back to their snapshot values in a copy, so any other word
        // change makes the comparison fail.
        others.SetAudioBoostEnabledB3(before.IsAudioBoostEnabledB3());
        others.SetSpeakerAccessoryEnabledB5(before.IsSpeakerAccessoryEnabledB5());
        EXPECT_EQ(Words(before), Words(others));
    }
}

// The English title of a help text: its first line.
CString Title(const CString& text) { return text.Left(text.Find(L'\n')); }

// Every row of every branch must have a known topic, its English title and its box height.
TEST(GridHelp4210, EveryRowOpensItsTopicAtItsHeight) {
    struct Topic {
        const wchar_t* title;
        int height;
    };
    // Keyed by the row's resolved name; the title is the first line of the English help text.
    const std::map<std::wstring, Topic> topics = {
        {L"Duoflow™", {L"[Duoflow™]", 260}},
        {L"Intercom-velmix Sensitivity", {L"[Intercom-velmix Sensitivity]", 240}},
        {L"Navigation App Support", {L"[Navigation App Support]", 190}},
        {L"Velmix Volume Management", {L"[Velmix Volume Management]", 220}},
        {L"Audio Boost", {L"[Audio Boost]", 150}},
        {L"Smart Volume Control", {L"[Smart Volume Control]", 170}},
        {L"Motion Sensor Sensitivity", {L"[Motion Sensor Sensitivity]", 170}},
        {L"VOX Phone", {L"[VOX Phone]", 150}},
        {L"HD Intercom", {L"[HD Intercom]", 160}},
        {L"Eight-way Intercom", {L"[Eight-way Intercom]", 190}},
        {L"Voice Prompt", {L"[Voice Prompt]", 130}},
        {L"FM Station Guide", {L"[FM Station Guide]", 190}},
        {L"Sidetone", {L"[Sidetone]", 160}},
        {L"Quietra™", {L"[Quietra™]", 160}},
        {L"Voice Command", {L"[Voice Command]", 180}},
        {L"HD Speaker Accessory", {L"[HD Speaker Accessory]", 160}},
        {L"Audio Equalizer", {L"[Audio Equalizer]", 270}},
        {L"Speakers", {L"[Speakers]", 160}},
        {L"White LED Always On", {L"[White LED Always On]", 180}},
    };
    ForEachLaidOutRow(kBranches, [&](const LaidOutRow<Branch>& at) {
        const std::wstring name = settings::ResolveRow(at.row, at.context).name.GetString();
        // A row name missing from the table stops that row, since `topics.at` would otherwise
        // throw.
        ASSERT_TRUE(topics.count(name));
        const settings::HelpTopic& help = at.row.help;
        // A null text function means the row has no help topic.
        ASSERT_NE(nullptr, help.text);
        // Title cuts the text at its first newline, so only the first line is compared.
        EXPECT_EQ(CString(topics.at(name).title), Title(settings::HelpText(help, UI_LANG_ENGLISH, at.device.model)));
        EXPECT_EQ(topics.at(name).height, help.height);
    });
}

// The placeholders of a topic take the name tables of the UI language, or the
// model's name; no "%s" is left in any language.
TEST(GridHelp4210, PlaceholdersAreFilledInEveryLanguage) {
    // Firmware 2.1 of the 0x4210, with the same record as both read and edited state.
    const GridDevice d{0x4210, 2, 1};
    const CDeviceRecord device = DeviceRecordOf(d);
    const settings::GridRowList list = settings::ChooseGridRows(ContextOf(d, device, device));
    struct Case {
        int row;
        const wchar_t* const* name;  // the name table that fills it; null: the model's name
        std::vector<int> languages;  // the languages whose text holds the placeholder
    } cases[] = {
        {0, g_strIntercomMusicMix, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {6, g_strHdIntercom, {4, 5, 8, 9, 10, 11, 12}},
        {7, g_strEightWayIntercom, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {11, g_strNoiseControl, {4, 5, 8, 9, 10, 11, 12}},
        {12, g_strAudioBoost, {4, 5, 8, 9, 10, 11, 12}},
        {4, nullptr, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        for (int language = 0; language < UI_LANG_COUNT; ++language) {
            SCOPED_TRACE(testing::Message() << "row " << c.row << " language " << language);
            const settings::HelpTopic& help = list.rows[c.row].help;
            // The unfilled text, used to tell whether this language holds a placeholder at all.
            const CString raw = help.text(language);
            const CString shown = settings::HelpText(help, language, d.model);
            // No language may leave a "%s", whether or not it held one.
            EXPECT_EQ(-1, shown.Find(L"%s"));
            // True only for the languages listed in the case.
            const bool placeholder = std::count(c.languages.begin(), c.languages.end(), language) == 1;
            EXPECT_EQ(placeholder, raw.Find(L"%s") != -1);
            if (!placeholder) {
                // A text without a placeholder is shown exactly as stored.
                EXPECT_EQ(raw, shown);
                continue;
            }
            // The filler is the row's name in this language, or the model's name when the case
            // names no table.
            const CString filler = c.name ? CString(c.name[language]) : GetModelName(d.model, FALSE);
            EXPECT_NE(-1, shown.Find(filler));
        }
    }
}

// Mixes a "%s" placeholder with a lone "100%", a doubled "50%%" and a "%d%" so each percent form
// can be checked.
CString FixtureText(int) { return L"[Fixture]\n100% of %s, 50%% and %d%"; }
// Returns the same name for every language.
CString FixtureName(int) { return L"Duoflow™"; }

TEST(GridHelp4210, PercentSignsInATextAreShownAsTheyAre) {
    // With a name function the "%s" takes the name and "50%%" becomes "50%", while "100%" and
    // "%d%" are kept as written.
    EXPECT_EQ(CString(L"[Fixture]\n100% of Duoflow™, 50% and %d%"),
              settings::HelpText(settings::HelpNamed(FixtureText, 150, FixtureName), UI_LANG_ENGLISH, 0x4210));
    // With HelpAsIs the text comes back untouched, "%s" and "%%" included.
    EXPECT_EQ(CString(L"[Fixture]\n100% of %s, 50%% and %d%"),
              settings::HelpText(settings::HelpAsIs(FixtureText, 150), UI_LANG_ENGLISH, 0x4210));
}

}  // namespace
