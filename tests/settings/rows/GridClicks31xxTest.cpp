// A value click and a help click on the grid rows of the 0x31xx headsets and
// the 0x3800 unit, without a window: which setting-word bit or switch a row's
// Enable/Disable writes and in which sense, what the Duoflow row and the
// speaker accessory grey and force, and the help box each row opens.
#include <map>
#include "text/GlobalTextTables.h"
#include "text/SettingHelpTexts.h"
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using namespace DeviceSettingPageText;
using settings::GridCellKind;

// What a row's value click writes: word * 100 + bit, plus kDisableSets when
// the bit is set while Disable is marked; a switch of the record; or nothing.
constexpr int kList = -1;
// Adding this to a word-and-bit code marks a row whose set bit means Disable: D(B1(3)) is 1103,
// and code % kDisableSets gives back 103, which is word B1, bit 3.
constexpr int kDisableSets = 1000;
// The two switches sit outside the word range 100 to 599 and below kDisableSets, so Flipped and
// IsSetIn test for them before decoding a word and bit.
constexpr int kFmRadio = 900, kSmartphone = 901;
constexpr int kAccessory = 2000;  // B4 bit 10, and B1 bit 10 set with it
// A place is word * 100 + bit. The word's index in Stored::words is place / 100 - 1, and its bit
// is place % 100: B2(6) is 206, which is words[1], bit 6.
constexpr int B1(int bit) { return 100 + bit; }
constexpr int B2(int bit) { return 200 + bit; }
constexpr int B4(int bit) { return 400 + bit; }
constexpr int D(int code) { return code + kDisableSets; }

// One short name per row write; L marks a list row, which has no value click. VP, QU and AB are
// set when Disable is marked, and the others are set when Enable is marked.
constexpr int L = kList, VXP = B1(0), VXI = B1(1), VP = D(B1(3)), HQ = B1(5), ST = B1(8), QU = D(B1(9)),
              AB = D(B1(10)), HDI = B1(11), FM = B1(12), GM = B1(15), VVM = B2(6), VC = B2(10), DUO = B2(11),
              ACC = kAccessory, RO = B4(14);

using Writes = std::vector<int>;
// Each table lists the write of each row in row order, so entry i belongs to the row at index i.
// kTableA's 15 entries match the 15 rows that 0x3110 1.0 lays out.
const Writes kTableA = {AB, VXP, VXI, HDI, VP, HQ, ST, QU, FM, GM, L, L, VVM, L, VC};
const Writes kTableB = {AB, VXP, VXI, DUO, HDI, VP, HQ, ST, QU, FM, GM, L, L, VVM, L, VC};
const Writes kTableC = {L, AB, VXP, VXI, DUO, HDI, VP, HQ, ST, QU, FM, GM, L, L, VVM, L, VC};
const Writes kTableD = {L, AB, VXP, VXI, DUO, HDI, VP, HQ, ST, QU, FM, L, L, VVM, L, VC};
const Writes kTableE = {L, VXP, VXI, DUO, HDI, VP, HQ, ST, QU, L, L, VVM, L, VC, AB, ACC, L};
const Writes kTableF = {L, VXP, VXI, DUO, HDI, VP, HQ, ST, QU, FM, L, L, VVM, L, VC, AB, ACC, L};
const Writes kTableG = {L, VXP, VXI, DUO, HDI, VP, HQ, ST, QU, L, L, VVM, L, VC, AB, ACC, L, RO};
const Writes kTableH = {L, VXP, VXI, DUO, HDI, VP, HQ, ST, QU, FM, L, L, VVM, L, VC, AB, ACC, L, RO};
const Writes kLayoutC = {AB, VXP, VXI, DUO, HDI, VP, HQ, ST, QU, FM, L, L, VVM, L, VC};
const Writes kLayoutD = {VXP, VXI, DUO, HDI, VP, HQ, ST, QU, FM, L, L, VVM, L, VC, AB, ACC, L};
const Writes kLayoutE = {VXP, VXI, DUO, HDI, VP, HQ, ST, QU, FM, L, L, VVM, L, VC, AB, L, L};
// Branches whose firmware lays out a shorter run of the same rows take a prefix of these through
// First.
const Writes k3118 = {L, AB, VXP, HDI, VP, QU, FM, L, VVM, L};
const Writes k3136 = {L, VP, ST, FM, VVM, L, kFmRadio, kSmartphone};
const Writes k3142 = {L, ST, FM, D(VVM), L, kFmRadio, kSmartphone};

// One firmware or capability branch of the builder, with the write expected of each row it lays
// out; the name only labels failures.
struct Branch {
    const char* name;
    GridDevice device;
    Writes written;  // per row
};

// Sets only the fields the branches vary, and capA defaults to the capability 3 most branches use.
// The other fields stay as GridDevice's own initialisation leaves them.
GridDevice Unit(int model, int major, int minor, int capA = 3, int secondary = 0) {
    GridDevice d;
    d.model = model;
    d.major = major;
    d.minor = minor;
    d.secondary = secondary;
    d.capA = capA;
    return d;
}

// The first `count` writes; `count` must not exceed rows.size(), or the iterator runs past the
// end.
Writes First(const Writes& rows, size_t count) { return Writes(rows.begin(), rows.begin() + count); }

// Each `written` list needs one entry per laid-out row of its branch, and the rows are visited by
// index into it; the no-rows branch lists none.
const Branch kBranches[] = {
    {"0x3110 1.0: table A", Unit(0x3110, 1, 0), kTableA},
    {"0x3110 1.0 capability 4: still table A", Unit(0x3110, 1, 0, 4), kTableA},
    {"0x3110 1.1: table B", Unit(0x3110, 1, 1), kTableB},
    {"0x3110 2.0: table B", Unit(0x3110, 2, 0), kTableB},
    {"0x3110 2.1: table C", Unit(0x3110, 2, 1), kTableC},
    {"0x3110 3.0: table D", Unit(0x3110, 3, 0, 4), kTableD},
    {"0x3110 3.1 capability 4: table E", Unit(0x3110, 3, 1, 4), kTableE},
    {"0x3110 3.1 capability 3: table F", Unit(0x3110, 3, 1), kTableF},
    {"0x3110 3.4 capability 4: table G", Unit(0x3110, 3, 4, 4), kTableG},
    {"0x3110 3.4 capability 3: table H", Unit(0x3110, 3, 4), kTableH},
    {"0x3146", Unit(0x3146, 1, 0), kTableF},
    {"0x3140", Unit(0x3140, 1, 0), kTableD},
    {"0x3112 1.0: layout A", Unit(0x3112, 1, 0), kTableA},
    {"0x3112 1.1: layout B", Unit(0x3112, 1, 1), kTableB},
    {"0x3112 3.0: layout C", Unit(0x3112, 3, 0), kLayoutC},
    {"0x3112 3.1: layout D", Unit(0x3112, 3, 1), kLayoutD},
    {"0x3112 3.3: layout E", Unit(0x3112, 3, 3), kLayoutE},
    {"0x3114 3.3: layout C", Unit(0x3114, 3, 3), kLayoutC},
    {"0x3127 1.0: layout B", Unit(0x3127, 1, 0), kTableB},
    {"0x3128 capability 4: layout F", Unit(0x3128, 1, 0, 4), {L, VP, ST, QU}},
    {"0x3128 capability 3: layout G", Unit(0x3128, 1, 0), {L, VP, ST, QU, FM}},
    {"0x3124 capability 4: Voice Command in row 3", Unit(0x3124, 1, 0, 4), {L, VP, ST, VC}},
    {"0x3124 capability 3: FM Station Guide in row 3", Unit(0x3124, 1, 0), {L, VP, ST, FM, VC}},
    {"0x3126 capability 3", Unit(0x3126, 1, 0), {L, VP, ST, FM, VC}},
    {"0x3144 capability 4", Unit(0x3144, 1, 0, 4), {L, VP, ST, VC}},
    {"0x3152 capability 3: layout H all the same", Unit(0x3152, 1, 0), {L, VP, ST, VC}},
    {"0x3116 1.9: Guest Mode in row 11", Unit(0x3116, 1, 9), kTableC},
    {"0x3116 2.0", Unit(0x3116, 2, 0), kTableD},
    {"0x3118", Unit(0x3118, 1, 0), k3118},
    {"0x3130: no rows", Unit(0x3130, 1, 0), {}},
    {"0x3560: lists only", Unit(0x3560, 1, 4, 3, 3), {L, L, L}},
    {"0x3570: lists only", Unit(0x3570, 1, 0), {L}},
    {"0x3800", Unit(0x3800, 1, 0), {L, VP, ST, FM, L, B4(10)}},
    {"0x3136 1.1", Unit(0x3136, 1, 1), First(k3136, 6)},
    {"0x3136 1.2", Unit(0x3136, 1, 2), k3136},
    {"0x3142 1.0.4", Unit(0x3142, 1, 0, 3, 4), First(k3142, 5)},
    {"0x3142 1.0.5: Velmix Volume Management inverted", Unit(0x3142, 1, 0, 3, 5), k3142},
};

// What the device keeps of a record: B1 to B5 and the two switches.
struct Stored {
    // B1 to B5 in order, copied from the record's first five basic-setting words.
    std::vector<DWORD> words;
    BOOL fmRadio, smartphone;
    // The defaulted comparison lets EXPECT_EQ compare all five words and both switches at once.
    bool operator==(const Stored&) const = default;
};

// Copies the range [m_basicSetting, m_basicSetting + 5), so m_basicSetting must hold at least five
// words.
Stored StoredOf(const CDeviceRecord& r) {
    return {{r.m_basicSetting, r.m_basicSetting + 5}, r.m_bFmRadio, r.m_bSmartphoneConnection};
}

// `start` with the written place flipped, and Audio Boost forced off with
// the accessory turned on.
Stored Flipped(Stored start, int code) {
    // The switches are toggled as a whole; every other code is decoded to one word and bit below.
    if (code == kFmRadio) {
        start.fmRadio = !start.fmRadio;
    } else if (code == kSmartphone) {
        start.smartphone = !start.smartphone;
    } else {
        // The accessory code is at least kDisableSets, so the modulo would not give its place; it
        // is mapped to B4 bit 10 explicitly.
        const int place = code == kAccessory ? B4(10) : code % kDisableSets;
        // For B4(10), which is 410, this toggles words[3] bit 10, the 0x400 mask.
        start.words[place / 100 - 1] ^= DWORD(1) << (place % 100);
        // 0x400 in words[0] is B1 bit 10, Audio Boost's bit, which is written in the Disable sense
        // (AB is D(B1(10))). Setting it is what turns Audio Boost off, and it happens only when
        // the toggle left the accessory on.
        if (code == kAccessory && (start.words[3] & 0x400)) start.words[0] |= 0x400;
    }
    return start;
}

// Reads the same place that Flipped writes, so the sense check below tests the bit that the click
// changed.
bool IsSetIn(const Stored& s, int code) {
    if (code == kFmRadio) return s.fmRadio;
    if (code == kSmartphone) return s.smartphone;
    const int place = code == kAccessory ? B4(10) : code % kDisableSets;
    return (s.words[place / 100 - 1] >> (place % 100)) & 1;
}

// From everything off and from everything on, a click on the unmarked option
// flips its own bit or switch only, in the row's sense, and the mark follows.
TEST(GridClicks31xx, EachCheckRowWritesItsOwnBitInItsSense) {
    ForEachLaidOutRow(kBranches, [](const LaidOutRow<Branch>& at) {
        const int code = at.branch.written[at.index];
        // Check rows, and only check rows, carry a write code, so a table out of step with the
        // layout fails here.
        ASSERT_EQ(code == kList, at.row.kind != GridCellKind::Check);
        if (code == kList) return;
        // All 16 low bits clear, then all set. Every place in the tables is bit 15 or lower, so
        // each bit starts both off and on, and the switches follow the start.
        for (const DWORD start : {DWORD(0), DWORD(0xFFFF)}) {
            CDeviceRecord edit = EditRecordOf(at.device, {start, start, start, start, start});
            edit.m_bFmRadio = edit.m_bSmartphoneConnection = start != 0;
            const Stored before = StoredOf(edit);
            // A cell text of "1" is taken as Disable being marked; passing it as the mark to write
            // clicks the option that is not marked.
            const bool disableShown = settings::ResolveRow(at.row, ContextOf(at.device, at.read, edit)).cellText == L"1";
            settings::WriteCheck(at.row, edit, disableShown);
            const Stored after = StoredOf(edit);
            EXPECT_EQ(Flipped(before, code), after) << std::hex << start;
            // After an Enable click the bit is set for plain codes and for the accessory. It is
            // clear for D codes: with VP (1103), Enable leaves B1 bit 3 clear.
            EXPECT_EQ(disableShown == (code < kDisableSets || code >= kAccessory), IsSetIn(after, code));
            // The resolved cell must now show the other mark, read back from the edited record.
            EXPECT_EQ(disableShown ? L"0" : L"1", settings::ResolveRow(at.row, ContextOf(at.device, at.read, edit)).cellText);
        }
    }, RowPerEntry<&Branch::written>{});
}

// A help text function and the height of the box that shows it.
struct Topic {
    settings::TextFn text;
    int height;
};

// The usual box of each row name, and the branches' own ones.
const std::map<std::wstring, Topic> kTopics = {
    {L"Unit Language", {GetHelpTextUnitLanguage, 180}},
    {L"Audio Boost", {GetHelpTextAudioBoost, 150}},
    {L"VOX Phone", {GetHelpTextVoxPhone, 150}},
    {L"VOX Intercom", {GetHelpTextVoxIntercom, 230}},
    {L"Bluetooth Intercom Duoflow™", {GetHelpTextBtIntercomMusicMix, 280}},
    {L"HD Intercom", {GetHelpTextHdIntercom, 160}},
    {L"Voice Prompt", {GetHelpTextVoicePrompt, 130}},
    {L"High Quality A2DP", {GetHelpTextHighQualityA2dp, 160}},
    {L"Sidetone", {GetHelpTextSidetone, 160}},
    {L"Quietra™", {GetHelpTextNoiseControl, 160}},
    {L"FM Station Guide", {GetHelpTextFmStationGuide, 190}},
    {L"Guest Mode", {GetHelpTextGuestMode, 260}},
    {L"VOX Sensitivity", {GetHelpTextVoxSensitivity, 180}},
    {L"Smart Volume Control", {GetHelpTextSmartVolumeControl, 170}},
    {L"Velmix Volume Management", {GetHelpTextOverlayVolumeManagement, 220}},
    {L"Intercom-velmix Sensitivity", {GetHelpTextOverlaySensitivityMusicFmGps, 240}},
    {L"Voice Command", {GetHelpTextVoiceCommand, 180}},
    {L"HD Speaker Accessory", {GetHelpTextHdSpeakerAccessory, 180}},
    {L"Audio Equalizer", {GetHelpTextAudioEqualizer, 270}},
    {L"Davi Reach-Out", {GetHelpTextMeshReachOut, 240}},
    {L"Speakers", {GetHelpTextSpeakers, 180}},
    {L"Channel Setting", {GetHelpTextChannelSetting, 200}},
    {L"Davi Intercom Vox Sensitivity", {GetHelpTextMeshIntercomVoxSensitivity, 240}},
    {L"FM Radio", {GetHelpTextFmRadio, 240}},
    {L"Smartphone Connection", {GetHelpTextSmartphoneConnection, 240}},
    {L"Microphone sensitivity", {GetHelpTextMicrophoneSensitivity, 240}},
};

// A help topic tied to one model, firmware major and minor, and row index, taking precedence over
// the topic of the row's name.
struct OwnTopic {
    int model, major, minor, row;
    Topic topic;
};
// The match ignores the secondary number. 0x3142 1.0.4 lays out only rows 0 to 4, so the entries
// for rows 5 and 6 reach only 1.0.5.
const OwnTopic kOwnTopics[] = {
    {0x3146, 1, 0, 0, {GetHelpTextHeadsetLanguage, 180}},
    {0x3112, 3, 3, 16, {GetHelpTextAudioEqualizerMusicPresets, 270}},
    {0x3142, 1, 0, 5, {GetHelpTextFmRadio, 190}},
    {0x3142, 1, 0, 6, {GetHelpTextSmartphoneConnection, 190}},
};

// An own topic wins; otherwise the row name picks the topic, and at() throws for a name missing
// from kTopics.
Topic TopicOf(const GridDevice& d, int row, const std::wstring& name) {
    for (const OwnTopic& own : kOwnTopics) {
        if (own.model == d.model && own.major == d.major && own.minor == d.minor && own.row == row) return own.topic;
    }
    return kTopics.at(name);
}

TEST(GridHelp31xx, EveryRowWithAHelpCellOpensItsTopicAtItsHeight) {
    ForEachLaidOutRow(kBranches, [](const LaidOutRow<Branch>& at) {
        const settings::ResolvedGridRow shown = settings::ResolveRow(at.row, at.context);
        const settings::HelpTopic& help = at.row.help;
        // The small intercom units show no "?": their help column opens nothing.
        if (!shown.helpCell) {
            // A row without a help cell must carry no help text, so nothing opens from its column.
            EXPECT_EQ(nullptr, help.text);
            return;
        }
        const std::wstring name = shown.name.GetString();
        // Asserted before TopicOf so that an unknown name fails as a test and not through at()
        // throwing; this holds even for rows with an own topic.
        ASSERT_TRUE(kTopics.count(name)) << shown.name.GetString();
        ASSERT_NE(nullptr, help.text);
        const Topic expected = TopicOf(at.device, at.index, name);
        // Compares the English text after HelpText has applied the model, against the raw text of
        // the expected function.
        EXPECT_EQ(expected.text(UI_LANG_ENGLISH), settings::HelpText(help, UI_LANG_ENGLISH, at.device.model));
        EXPECT_EQ(expected.height, help.height);
    });
}

// The named topics take their names from the UI language's table where the
// text holds placeholders (Japanese here), and leave none behind.
TEST(GridHelp31xx, NamesFillThePlaceholdersOfTheUiLanguage) {
    // 0x3110 1.1 lays out kTableB, so rows 0, 2, 4 and 8 are Audio Boost, VOX Intercom, HD
    // Intercom and Quietra.
    const GridDevice d = Unit(0x3110, 1, 1);
    const CDeviceRecord device = DeviceRecordOf(d);
    // The device record also serves as the edit record; only the row descriptions are read here.
    const settings::GridRowList list = settings::ChooseGridRows(ContextOf(d, device, device));
    struct Case {
        int row;
        // A table of the name in each UI language, indexed by language.
        const wchar_t* const* name;
    } cases[] = {{0, g_strAudioBoost}, {2, g_strVoxIntercom}, {4, g_strHdIntercom}, {8, g_strNoiseControl}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const settings::HelpTopic& help = list.rows[c.row].help;
        // The raw Japanese text must hold a placeholder; without one the checks below would prove
        // nothing.
        ASSERT_NE(-1, help.text(UI_LANG_JAPANESE).Find(L"%s"));
        const CString shown = settings::HelpText(help, UI_LANG_JAPANESE, d.model);
        EXPECT_EQ(-1, shown.Find(L"%s"));
        // The filled text holds the Japanese name from the row's own table.
        EXPECT_NE(-1, shown.Find(c.name[UI_LANG_JAPANESE]));
    }
}

// Marking Enable on the Duoflow row greys HD Intercom right below it and
// leaves its bit; Disable makes it usable again with its old value.
TEST(GridClicks31xx, DuoflowGreysHdIntercomAndLeavesItsBit) {
    // `duoflow` is the Duoflow row's index in the branch's table, with HD Intercom expected in the
    // next row: 4 in kTableC and 3 in kTableF.
    struct Case {
        const char* name;
        GridDevice device;
        int duoflow;
    } cases[] = {
        {"0x3110 2.1", Unit(0x3110, 2, 1), 4},
        {"0x3146", Unit(0x3146, 1, 0), 3},
        {"0x3116 1.9", Unit(0x3116, 1, 9), 4},
    };
    for (const Case& c : cases) {
        for (const bool hdIntercomOn : {false, true}) {
            for (const bool enable : {true, false}) {
                SCOPED_TRACE(testing::Message() << c.name << (hdIntercomOn ? " HD Intercom on" : " HD Intercom off")
                                                << (enable ? " Enable" : " Disable"));
                const CDeviceRecord device = DeviceRecordOf(c.device);
                // B1 0x0800 is HD Intercom's bit 11, and B2 0x0800 is Duoflow's bit 11. Duoflow
                // starts on when Disable will be clicked, so each click changes the mark.
                CDeviceRecord edit = EditRecordOf(c.device, {hdIntercomOn ? DWORD(0x0800) : 0, enable ? 0 : DWORD(0x0800)});
                const settings::GridRowList list = settings::ChooseGridRows(ContextOf(c.device, device, edit));
                settings::WriteCheck(list.rows[c.duoflow], edit, enable);
                const settings::ResolvedGridRows rows = settings::ResolveGridRows(list, ContextOf(c.device, device, edit));
                ASSERT_EQ(CString(L"HD Intercom"), rows[c.duoflow + 1].name);
                // HD Intercom is greyed exactly when Duoflow is enabled.
                EXPECT_EQ(enable, rows[c.duoflow + 1].disabled);
                // The HD Intercom cell keeps showing its stored value, whether greyed or not.
                EXPECT_EQ(hdIntercomOn ? L"0" : L"1", rows[c.duoflow + 1].cellText);
                // Only Duoflow's bit has moved; HD Intercom's bit in B1 is the one it started
                // with.
                EXPECT_EQ((std::vector<DWORD>{hdIntercomOn ? DWORD(0x0800) : 0, enable ? DWORD(0x0800) : 0, 0, 0, 0}),
                          StoredOf(edit).words);
            }
        }
    }
}

// The speaker accessory's click as the grid then shows it: Audio Boost
// forced off when it is turned on and greyed while the accessory is on, on
// every variant whose accessory takes the click; the equalizer greyed while
// it is off.
TEST(GridClicks31xx, SpeakerAccessoryTurnsAudioBoostOff) {
    // `boost` is Audio Boost's row index, with the accessory at boost + 1 and the equalizer at
    // boost + 2: 15, 16 and 17 in kTableH.
    struct Layout {
        const char* name;
        GridDevice device;
        int boost;  // then the accessory and the equalizer
    };
    const Layout h{"0x3110 3.4", Unit(0x3110, 3, 4), 15};
    struct Case {
        Layout unit;
        int variant;
        bool boostOn, enable;
        // The expected boost, boostGreyRule, boostGreyed and equalizerGreyed describe the rows
        // after the click.
        bool acts;  // the accessory cell is not greyed
        const wchar_t* boost;
        bool boostGreyRule, boostGreyed, equalizerGreyed;
    } cases[] = {
        {h, 0, true, true, true, L"1", true, true, false},
        {h, 0, false, true, true, L"1", true, true, false},
        {h, 0, true, false, true, L"0", true, false, true},
        {h, 0, false, false, true, L"1", true, false, true},
        // Variant 1: the build leaves Audio Boost as it is, the click greys it.
        {h, 1, true, true, true, L"1", true, true, false},
        {h, 1, false, true, true, L"1", true, true, false},
        {h, 1, true, false, true, L"0", true, false, true},
        {h, 1, false, false, true, L"1", true, false, true},
        // Variant 2: the accessory and Audio Boost are greyed and take no click.
        {h, 2, true, true, false, L"0", true, true, true},
        {h, 2, false, true, false, L"1", true, true, true},
        {h, 2, true, false, false, L"0", true, true, false},
        {h, 2, false, false, false, L"1", true, true, false},
        {{"0x3146", Unit(0x3146, 1, 0), 15}, 0, true, true, true, L"1", true, true, false},
        {{"0x3112 3.1", Unit(0x3112, 3, 1), 14}, 0, true, true, true, L"1", true, true, false},
        {{"0x3112 3.1", Unit(0x3112, 3, 1), 14}, 0, true, false, true, L"0", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit.name << " variant " << c.variant << (c.boostOn ? " boost on" : " boost off")
                                        << (c.enable ? " Enable" : " Disable"));
        GridDevice d = c.unit.device;
        // The hardware variant picks which of the case groups above applies.
        d.hardwareVariant = c.variant;
        const CDeviceRecord device = DeviceRecordOf(d);
        // The accessory shows the other mark than the one clicked.
        CDeviceRecord edit = EditRecordOf(d, {c.boostOn ? 0 : DWORD(0x0400), 0, 0, c.enable ? 0 : DWORD(0x0400)});
        // Kept to check that the click leaves the FM Radio switch alone.
        const CDeviceRecord before = edit;
        const settings::GridRowList list = settings::ChooseGridRows(ContextOf(d, device, edit));
        const settings::RowDescription& accessory = list.rows[c.unit.boost + 1];
        const settings::ResolvedGridRow shown = settings::ResolveRow(accessory, ContextOf(d, device, edit));
        ASSERT_EQ(CString(L"HD Speaker Accessory"), shown.name);
        EXPECT_EQ(c.acts, !shown.disabled);
        // A greyed accessory takes no click, so the record stays as it was built.
        if (c.acts) settings::WriteCheck(accessory, edit, c.enable);

        // The rows are resolved after the press, told whether the accessory took it.
        const settings::ResolvedGridRows rows = RowsAfterPress(list, ContextOf(d, device, edit), c.acts);
        // The bit ends set when an Enable click took effect, or when an ignored Disable case kept
        // its starting bit. Acted Enable gives 0x400, and ignored Enable gives 0.
        const DWORD accessoryBit = c.acts == c.enable ? 0x0400 : 0;
        // B1 stays clear only if Audio Boost started on and no accepted Enable forced it off;
        // variant 2 with boost on and Enable keeps 0.
        const DWORD boostBit = c.boostOn && !(c.acts && c.enable) ? 0 : 0x0400;
        EXPECT_EQ((std::vector<DWORD>{boostBit, 0, 0, accessoryBit, 0}), StoredOf(edit).words);
        EXPECT_EQ(CString(L"Audio Boost"), rows[c.unit.boost].name);
        EXPECT_EQ(c.boost, rows[c.unit.boost].cellText);
        EXPECT_EQ(c.boostGreyRule, rows[c.unit.boost].hasGreying);
        EXPECT_EQ(c.boostGreyed, rows[c.unit.boost].disabled);
        // The equalizer two rows below is greyed by the accessory's state, not by Audio Boost's.
        EXPECT_EQ(c.equalizerGreyed, rows[c.unit.boost + 2].disabled);
        EXPECT_EQ(before.m_bFmRadio, edit.m_bFmRadio);
    }
}

}  // namespace
