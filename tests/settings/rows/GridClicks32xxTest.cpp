// Value and help clicks on the grid rows of the 0x32xx headsets and their
// kin, without a window: the bit each Enable/Disable writes, the Bluetooth
// Intercom Duoflow™ exclusion and its rebuild, the biased partner
// microphone and speaker accessory, and the help each "?" opens.
#include "text/GlobalTextTables.h"
#include "text/SettingHelpTexts.h"
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace {

using namespace DeviceSettingPageText;
using settings::GridCellKind;

// Checks, without a window, what clicks on the grid rows write into a device's edit record and
// which help each row's "?" opens. kBranches pairs a device description with the rows its grid is
// expected to lay out, in order. Each Row packs the expected write into one int: kList for list
// cells, kMic and kAccessory for the two rows that store nibble values, or a B(word, bit) code.
// That code is offset by kSetWhenDisabled when Disable is the state that sets the bit. The
// table-driven tests walk the laid-out rows; the others build a context from a device record and
// an edited copy, pick rows with ChooseGridRows, click with WriteCheck or WriteSelection, and read
// the result back through ResolveRow or ResolveGridRows. Words B1 to B5 are m_basicSetting[0] to
// [4].
constexpr int kList = -1;
constexpr int kMic = -2;        // B5 bits 4-7: 9 on, 8 off
constexpr int kAccessory = -3;  // 0x3215: B5 bits 0-3 8 on, 10 off
// Offset kept above every B code (word at most 5 gives at most 5xx), so a code decodes with % and
// >= alone.
constexpr int kSetWhenDisabled = 1000;
// Packs a 1-based word number and a bit: B(2, 11) is 211, decoded back as 211 / 100 = 2 and 211 %
// 100 = 11.
constexpr int B(int word, int bit) { return word * 100 + bit; }
// Marks a row whose bit is set by Disable: BOff(1, 10) is 1110, which decodes to word 1, bit 10
// with the flag set.
constexpr int BOff(int word, int bit) { return kSetWhenDisabled + B(word, bit); }

using HelpText = CString (*)(int);

// What a row's value click writes and which help its "?" opens.
struct Row {
    // Either a B or BOff code, or one of the negative kinds kList, kMic and kAccessory, which the
    // bit test skips.
    int written;
    // Produces the expected help text for a language, compared by its text rather than by pointer.
    HelpText help;
    // Expected HelpTopic height for the row's help.
    int height;
};

constexpr Row Lang{kList, GetHelpTextHeadsetLanguage, 180};
constexpr Row LangCmd{kList, GetHelpTextHeadsetLanguageAndCommands, 180};
constexpr Row UnitLang{kList, GetHelpTextUnitLanguage, 180};
constexpr Row Eq{kList, GetHelpTextAudioEqualizer, 270};
constexpr Row EqBySpeaker{kList, GetHelpTextAudioEqualizer, 310};  // speakers other than the presets' own
constexpr Row EqPresets{kList, GetHelpTextAudioEqualizerMusicPresets, 310};
constexpr Row EqShort{kList, GetHelpTextAudioEqualizerMusicPresetsShort, 270};
// Audio Boost in its three help variants shares one write: B1 bit 10, set when the row is
// disabled.
constexpr Row Boost{BOff(1, 10), GetHelpTextAudioBoost, 150};
constexpr Row BoostMax{BOff(1, 10), GetHelpTextAudioBoostMaxVolume, 150};
constexpr Row BoostEq{BOff(1, 10), GetHelpTextAudioBoostWithEqualizer, 150};
constexpr Row VoxPhone{B(1, 0), GetHelpTextVoxPhone, 150};
constexpr Row VoxIcom{B(1, 1), GetHelpTextVoxIntercom, 230};
constexpr Row Duoflow{B(2, 11), GetHelpTextBtIntercomMusicMix, 280};
constexpr Row HdIcom{B(1, 11), GetHelpTextHdIntercom, 160};
constexpr Row HdVoice{B(4, 10), GetHelpTextHdVoice, 160};
constexpr Row Assistant{B(5, 8), GetHelpTextVoiceAssistant, 240};
constexpr Row Prompt{BOff(1, 3), GetHelpTextVoicePrompt, 130};
constexpr Row Sidetone{B(1, 8), GetHelpTextSidetone, 160};
constexpr Row Quietra{BOff(1, 9), GetHelpTextNoiseControl, 160};
constexpr Row FmGuide{B(1, 12), GetHelpTextFmStationGuide, 190};
constexpr Row VoxSens{kList, GetHelpTextVoxSensitivity, 180};
constexpr Row SmartVol{kList, GetHelpTextSmartVolumeControl, 170};
constexpr Row VolMgmt{B(2, 6), GetHelpTextOverlayVolumeManagement, 220};
constexpr Row VelmixSens{kList, GetHelpTextOverlaySensitivityMusicFmGps, 240};
constexpr Row ReachOut{B(5, 9), GetHelpTextMeshReachOut, 240};
// The partner microphone writes the B5 nibble in bits 4-7 rather than one bit, so it is checked
// separately.
constexpr Row Mic{kMic, GetHelpTextPartnerMic, 150};
constexpr Row Speakers{kList, GetHelpTextSpeakers, 180};
// The same help with two different writes: a B5 nibble value on 0x3215 and a plain B2 bit 13 on
// the model using Accessory3310.
constexpr Row Accessory3215{kAccessory, GetHelpTextHdSpeakerAccessory, 180};
constexpr Row Accessory3310{B(2, 13), GetHelpTextHdSpeakerAccessory, 180};
constexpr Row Advanced{B(2, 12), GetHelpTextAdvancedFeatures, 240};

// One device variant and its expected grid; rows[i] must describe the i-th laid-out row, because
// the tests index it with the row's position.
struct Branch {
    const char* name;
    GridDevice device;
    std::vector<Row> rows;
};

// Edit records start with B5 0: speaker type 0.
const Branch kBranches[] = {
    {"0x3150 without FM radio", {0x3150, 1, 0, 0, 0, 4}, {UnitLang, Prompt}},
    {"0x3150", {0x3150}, {UnitLang, Prompt, FmGuide}},
    {"0x321d", {0x321d}, {LangCmd, Eq, VoxPhone, VoxIcom, HdIcom, HdVoice, Prompt, Sidetone, FmGuide, VoxSens}},
    {"0x3170 at 1.1", {0x3170, 1, 1},
     {LangCmd, Eq, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide, VoxSens, SmartVol,
      VolMgmt, VelmixSens}},
    {"0x3170 at 1.2", {0x3170, 1, 2},
     {LangCmd, Eq, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide, VoxSens, SmartVol,
      VolMgmt, VelmixSens, ReachOut}},
    {"0x3264", {0x3264},
     {LangCmd, EqPresets, Boost, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Assistant, Prompt, Sidetone, Quietra,
      FmGuide, VoxSens, SmartVol, VolMgmt, VelmixSens}},
    {"0x3232 at 1.2", {0x3232, 1, 2},
     {LangCmd, EqPresets, Boost, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Assistant, Prompt, Sidetone, Quietra,
      FmGuide, VoxSens, SmartVol, VolMgmt, VelmixSens, ReachOut}},
    {"0x3211 A at 4.3", {0x3211, 4, 3, 0, 0, 4, 5, 0},
     {Lang, EqBySpeaker, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, VoxSens, SmartVol,
      VolMgmt, VelmixSens, ReachOut, BoostMax}},
    {"0x3211 B at 4.3", {0x3211, 4, 3, 0, 0, 4, 5, 8},
     {Lang, Mic, Speakers, EqBySpeaker, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, VoxSens,
      SmartVol, VolMgmt, VelmixSens, ReachOut, BoostMax}},
    {"0x3211 C at 4.1", {0x3211, 4, 1, 0, 0, 3, 5, 0},
     {Lang, EqBySpeaker, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide, VoxSens,
      SmartVol, VolMgmt, VelmixSens, ReachOut}},
    {"0x3211 D at 4.3", {0x3211, 4, 3, 0, 0, 3, 5, 15},
     {Lang, Mic, Speakers, EqBySpeaker, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide,
      VoxSens, SmartVol, VolMgmt, VelmixSens, ReachOut, BoostMax}},
    {"0x3215", {0x3215},
     {Lang, Boost, Accessory3215, EqBySpeaker, VoxPhone, VoxIcom, Duoflow, HdIcom, Prompt, Sidetone, Quietra, FmGuide,
      VoxSens, SmartVol, VolMgmt, VelmixSens}},
    {"0x3216 own speakers at 1.2", {0x3216, 1, 2, 0, 0, 3, 5, 7},
     {LangCmd, EqBySpeaker, Boost, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Assistant, Prompt, Sidetone, Quietra,
      FmGuide, VoxSens, SmartVol, VolMgmt, VelmixSens, ReachOut}},
    {"0x321a partner speakers at 1.2", {0x321a, 1, 2, 0, 0, 3, 5, 8},
     {LangCmd, Mic, Speakers, EqBySpeaker, Boost, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Assistant, Prompt,
      Sidetone, Quietra, FmGuide, VoxSens, SmartVol, VolMgmt, VelmixSens, ReachOut}},
    {"0x3221", {0x3221},
     {LangCmd, Mic, Speakers, EqBySpeaker, Boost, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Assistant, Prompt,
      Sidetone, Quietra, FmGuide, VoxSens, SmartVol, VolMgmt, VelmixSens}},
    {"0x3223", {0x3223},
     {LangCmd, Speakers, EqBySpeaker, Boost, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Assistant, Prompt, Sidetone,
      Quietra, VoxSens, SmartVol, VolMgmt, VelmixSens, ReachOut}},
    {"0x3134 below 1.1", {0x3134, 1, 0, 0, 0, 3, 5, 8},
     {LangCmd, Eq, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide, VoxSens, SmartVol,
      VolMgmt, VelmixSens}},
    {"0x3132 own speakers at 1.3", {0x3132, 1, 3, 0, 0, 3, 5, 0},
     {LangCmd, EqBySpeaker, BoostEq, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Assistant, Prompt, Sidetone, Quietra,
      FmGuide, VoxSens, SmartVol, VolMgmt, VelmixSens, ReachOut}},
    {"0x3132 partner speakers at 1.4", {0x3132, 1, 4, 0, 0, 3, 5, 8},
     {LangCmd, Mic, Speakers, EqBySpeaker, BoostMax, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Assistant, Prompt,
      Sidetone, Quietra, FmGuide, VoxSens, SmartVol, VolMgmt, VelmixSens, ReachOut}},
    {"0x3210 own speakers at 2.2", {0x3210, 2, 2, 0, 0, 3, 5, 0},
     {LangCmd, EqBySpeaker, Boost, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Assistant, Prompt, Sidetone, Quietra,
      FmGuide, VoxSens, SmartVol, VolMgmt, VelmixSens, ReachOut}},
    {"0x3218 partner speakers at 1.1", {0x3218, 1, 1, 0, 0, 3, 5, 8},
     {LangCmd, Mic, Speakers, EqBySpeaker, Boost, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Assistant, Prompt,
      Sidetone, Quietra, FmGuide, VoxSens, SmartVol, VolMgmt, VelmixSens}},
    {"0x3214 own speakers at 2.5", {0x3214, 2, 5, 0, 0, 3, 5, 0},
     {LangCmd, EqBySpeaker, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide, VoxSens,
      SmartVol, VolMgmt, VelmixSens, Assistant, ReachOut}},
    {"0x3214 partner speakers at 2.4", {0x3214, 2, 4, 0, 0, 3, 5, 8},
     {LangCmd, Mic, Speakers, EqBySpeaker, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra,
      FmGuide, VoxSens, SmartVol, VolMgmt, VelmixSens}},
    {"0x3217 own speakers at 2.1", {0x3217, 2, 1, 0, 0, 3, 5, 0},
     {LangCmd, EqBySpeaker, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide, VoxSens,
      SmartVol, VolMgmt, VelmixSens, ReachOut}},
    {"0x3217 partner speakers at 2.0", {0x3217, 2, 0, 0, 0, 3, 5, 8},
     {LangCmd, Mic, Speakers, EqBySpeaker, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra,
      FmGuide, VoxSens, SmartVol, VolMgmt, VelmixSens}},
    {"0x3162", {0x3162},
     {Lang, Eq, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide, VoxSens, SmartVol,
      VolMgmt, VelmixSens}},
    {"0x3260", {0x3260},
     {Lang, Eq, VoxPhone, VoxIcom, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide, VoxSens, SmartVol, VolMgmt,
      VelmixSens}},
    {"0x3156", {0x3156},
     {LangCmd, EqShort, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide, VoxSens,
      SmartVol, VolMgmt, VelmixSens}},
    {"0x3148 at 1.2", {0x3148, 1, 2},
     {UnitLang, Eq, Boost, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Assistant, Prompt, Sidetone, Quietra, FmGuide,
      VoxSens, SmartVol, VolMgmt, VelmixSens, ReachOut}},
    {"0x3320", {0x3320},
     {UnitLang, Eq, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide, VoxSens, SmartVol,
      VolMgmt, VelmixSens, Advanced}},
    {"0x3330", {0x3330},
     {UnitLang, Accessory3310, Eq, VoxPhone, VoxIcom, Duoflow, HdIcom, HdVoice, Prompt, Sidetone, Quietra, FmGuide,
      VoxSens, SmartVol, VolMgmt, VelmixSens, Advanced}},
};

// Resolves the row against the context and treats a cell text of "0" as the Enable mark; the tests
// also use it as the row's state before a click.
bool ShowsEnable(const settings::RowDescription& row, const settings::GridContext& context) {
    return settings::ResolveRow(row, context).cellText == L"0";
}

// For every check row, flips the state by a click and confirms that exactly one bit of the five
// words changes, in the direction the code says.
TEST(GridClicks32xx, EachCheckRowWritesItsOwnBitOnly) {
    ForEachLaidOutRow(kBranches, [](const LaidOutRow<Branch>& at) {
        const int written = at.branch.rows[at.index].written;
        // Only the kList entries may be list cells; the kMic and kAccessory rows must resolve as
        // non-list cells.
        EXPECT_EQ(written == kList, at.row.kind == GridCellKind::List);
        // List rows and the two nibble rows have no single bit to check here.
        if (written < 0) return;
        // Example: BOff(1, 10) = 1110, so 1110 % 1000 / 100 = 1 and 1110 % 100 = 10; B(4, 10) =
        // 410 gives word 4, bit 10.
        const int word = written % kSetWhenDisabled / 100, bit = written % 100;
        // An all-clear and an all-set background let the flip be seen in both directions and catch
        // a write that touches a neighbouring bit.
        for (const DWORD start : {DWORD(0), DWORD(0xFFFF)}) {
            CDeviceRecord edit = EditRecordOf(at.device, {start, start, start, start, start});
            // The click marks the half that was not marked.
            const bool enable = !ShowsEnable(at.row, ContextOf(at.device, at.read, edit));
            settings::WriteCheck(at.row, edit, enable);
            std::vector<DWORD> expected(5, start);
            // The word number is 1-based, so word 1 is index 0; XOR gives the expected single-bit
            // change.
            expected[word - 1] ^= DWORD(1) << bit;
            EXPECT_EQ(expected, Words(edit)) << std::hex << start;
            const bool setWhenDisabled = written >= kSetWhenDisabled;
            // For a BOff row Enable leaves the bit clear: Prompt enabled from 0xFFFF clears B1 bit
            // 3, and disabled from 0 sets it.
            EXPECT_EQ(enable != setWhenDisabled, ((edit.m_basicSetting[word - 1] >> bit) & 1) != 0);
            // A fresh context from the edited record must show the new state, which checks that
            // the read agrees with the write.
            EXPECT_EQ(enable, ShowsEnable(at.row, ContextOf(at.device, at.read, edit)));
        }
    }, RowPerEntry<&Branch::rows>{});
}

// For every laid-out row, the "?" help must match the branch's expected topic by its English text
// and by its height.
TEST(GridHelp32xx, EveryRowOpensItsTopicAtItsHeight) {
    ForEachLaidOutRow(kBranches, [](const LaidOutRow<Branch>& at) {
        const settings::HelpTopic help = at.row.HelpFor(at.context);
        // A row without help text stops this row's checks before text is called on a null pointer.
        ASSERT_NE(nullptr, help.text);
        EXPECT_EQ(at.branch.rows[at.index].help(UI_LANG_ENGLISH), help.text(UI_LANG_ENGLISH));
        EXPECT_EQ(at.branch.rows[at.index].height, help.height);
    }, RowPerEntry<&Branch::rows>{});
}

// The three settings the exclusion keeps apart: B2 bit 11, B1 bit 11, B4 bit 10.
struct Bits {
    // One flag per excluded setting, in the order the Switch tables list them: duoflow, HD
    // intercom, HD voice.
    bool duoflow, hdIntercom, hdVoice;
    // Defaulted equality lets the test compare a whole expected outcome in one check.
    bool operator==(const Bits&) const = default;
};

// Indices are the B numbers minus one: B2 is [1], B1 is [0], B4 is [3].
Bits BitsOf(const CDeviceRecord& r) {
    return {((r.m_basicSetting[1] >> 11) & 1) != 0, ((r.m_basicSetting[0] >> 11) & 1) != 0,
            ((r.m_basicSetting[3] >> 10) & 1) != 0};
}

// Rewrites the three words whole, so every other bit in B1, B2 and B4 becomes 0; for example
// {true, false, true} gives B2 0x0800, B1 0 and B4 0x0400.
void StoreBits(CDeviceRecord& r, const Bits& bits) {
    r.m_basicSetting[1] = bits.duoflow ? 0x0800 : 0;
    r.m_basicSetting[0] = bits.hdIntercom ? 0x0800 : 0;
    r.m_basicSetting[3] = bits.hdVoice ? 0x0400 : 0;
}

// The row name as the grid shows it, used both to find the row and to check its cell afterwards.
constexpr const wchar_t* kDuoflowName = L"Bluetooth Intercom Duoflow™";

// Linear search by displayed name; returns -1 when the model's grid has no such row, which the
// callers test for.
int RowNamed(const settings::ResolvedGridRows& rows, const wchar_t* name) {
    for (size_t r = 0; r < rows.size(); ++r)
        if (NameAt(rows, r) == name) return static_cast<int>(r);
    return -1;
}

// One click on a named row: the target state, the three bits before and after, and whether the
// page should build the grid again.
struct Switch {
    const wchar_t* row;
    bool on;
    Bits start, end;
    bool rebuilt;
};

// Switching any of the three on clears the others that take part on that model, while switching
// one off changes only its own bit.
TEST(GridClicks32xx, DuoflowAndTheHdRowsSwitchEachOtherOff) {
    // Example: Duoflow on from {false, true, true} ends at {true, false, false}, and HD Intercom
    // on from {true, false, true} clears only Duoflow. Only the "on" clicks expect a rebuild.
    const Switch kFull[] = {
        {kDuoflowName, true, {false, true, true}, {true, false, false}, true},
        {kDuoflowName, true, {false, false, false}, {true, false, false}, true},
        {kDuoflowName, false, {true, false, false}, {false, false, false}, false},
        {L"HD Intercom", true, {true, false, true}, {false, true, true}, true},
        {L"HD Intercom", false, {false, true, true}, {false, false, true}, false},
        {L"HD Voice", true, {true, true, false}, {false, true, true}, true},
        {L"HD Voice", false, {true, false, true}, {true, false, false}, false},
    };
    // A device variant and the clicks it is checked with; most variants take the full table, while
    // the last three carry their own because their grids lack a row or the exclusion.
    struct Model {
        const char* name;
        GridDevice device;
        std::vector<Switch> switches;
    };
    // Copied once so that each Model can hold its own vector.
    const std::vector<Switch> full(std::begin(kFull), std::end(kFull));
    const Model models[] = {
        {"0x3170", {0x3170, 1, 2}, full},
        {"0x3264", {0x3264}, full},
        {"0x3211 A", {0x3211, 4, 3, 0, 0, 4, 5, 0}, full},
        {"0x3211 B", {0x3211, 4, 3, 0, 0, 4, 5, 8}, full},
        {"0x3211 C", {0x3211, 4, 3, 0, 0, 3, 5, 0}, full},
        {"0x3211 D", {0x3211, 4, 3, 0, 0, 3, 5, 8}, full},
        {"0x3221", {0x3221}, full},
        {"0x3132", {0x3132, 1, 3, 0, 0, 3, 5, 0}, full},
        {"0x3310", {0x3310}, full},
        {"0x3215: no HD Voice row, HD Voice untouched",
         {0x3215},
         {{kDuoflowName, true, {false, true, true}, {true, false, true}, true},
          {kDuoflowName, false, {true, false, true}, {false, false, true}, false},
          {L"HD Intercom", true, {true, false, false}, {false, true, false}, true}}},
        {"0x3260: no Duoflow row, the HD rows still switch its bit off",
         {0x3260},
         {{L"HD Intercom", true, {true, false, false}, {false, true, false}, true},
          {L"HD Voice", true, {true, false, false}, {false, false, true}, true},
          {L"HD Voice", false, {true, false, true}, {true, false, false}, false}}},
        {"0x321d: no exclusion",
         {0x321d},
         {{L"HD Intercom", true, {true, false, false}, {true, true, false}, false},
          {L"HD Voice", true, {true, false, false}, {true, false, true}, false}}},
    };
    for (const Model& m : models) {
        for (const Switch& s : m.switches) {
            // Booleans stream as 1 or 0, so the start state shows as three digits, such as "011".
            SCOPED_TRACE(testing::Message() << m.name << ": " << CStringA(s.row).str() << (s.on ? " on" : " off")
                                            << " from " << s.start.duoflow << s.start.hdIntercom << s.start.hdVoice);
            const GridDevice& d = m.device;
            // The device record stays as reported; only the copy takes the start bits and the
            // click.
            const CDeviceRecord device = DeviceRecordOf(d);
            CDeviceRecord edit = device;
            StoreBits(edit, s.start);
            // Snapshot taken before the click, for the check at the end.
            const CDeviceRecord before = edit;
            // Built before the write and resolved again after it, so the later expectations need
            // this context to see the edited record.
            const settings::GridContext context = ContextOf(d, device, edit);
            const settings::GridRowList list = settings::ChooseGridRows(context);
            // Positions in the resolved grid match list.rows, so the index found by name also
            // picks the row's description.
            const int r = RowNamed(settings::ResolveGridRows(list, context), s.row);
            // A row named in a model's table must be present in its grid.
            ASSERT_LE(0, r);
            const settings::RowDescription& row = list.rows[r];
            // Precondition: the row must show the opposite of the click, so every click is a real
            // change.
            ASSERT_NE(s.on, ShowsEnable(row, context));

            settings::WriteCheck(row, edit, s.on);
            EXPECT_TRUE(s.end == BitsOf(edit));
            // The page builds the grid anew when the row is now set and excludes others.
            EXPECT_EQ(s.rebuilt, row.rebuildWhenSet && row.setting.read(edit) != 0);
            // The marks the grid shows afterwards, where the model has the row.
            const settings::ResolvedGridRows after = settings::ResolveGridRows(list, context);
            const std::pair<const wchar_t*, bool> shown[] = {
                {kDuoflowName, s.end.duoflow}, {L"HD Intercom", s.end.hdIntercom}, {L"HD Voice", s.end.hdVoice}};
            for (const auto& [name, on] : shown) {
                const int at = RowNamed(after, name);
                // Skips a row the model's grid lacks, such as HD Voice on 0x3215.
                if (at < 0) continue;
                std::wstring cell = CellOf(after[at]);
                if (cell[0] == L'~') cell.erase(0, 1);  // greyed or not
                // Only the state is compared; whether a row is greyed is left out.
                EXPECT_EQ(on ? L"Enable" : L"Disable", cell);
            }
            // Nothing else moves.
            CDeviceRecord others = edit;
            // Restoring the start bits rewrites B1, B2 and B4 whole, so this comparison checks the
            // remaining words, B3 and B5.
            StoreBits(others, s.start);
            EXPECT_EQ(Words(before), Words(others));
        }
    }
}

// B5 with every bit set but the partner microphone's nibble.
constexpr DWORD kB5Others = 0xFF0F;

// Each click on the partner microphone row must leave a fixed value in B5 bits 4-7 and keep every
// other B5 bit.
TEST(GridClicks32xx, PartnerMicrophoneStoresNineOrEightInItsNibble) {
    // Variants whose grid puts the Mic row second, after the language row.
    const struct {
        const char* name;
        GridDevice device;
    } models[] = {{"0x3211", {0x3211, 4, 3, 0, 0, 3, 5, 8}},
                  {"0x321a", {0x321a, 1, 2, 0, 0, 3, 5, 8}},
                  {"0x3221", {0x3221, 1, 0, 0, 0, 3, 5, 8}},
                  {"0x3132", {0x3132, 1, 3, 0, 0, 3, 5, 8}}};
    // From 8 only Enable is a change, and it stores 9; from 0, 9 or 15 the row shows Enable, and
    // Disable stores 8.
    const struct {
        int startNibble;
        bool enable;
        DWORD nibble;
    } clicks[] = {{8, true, 9}, {0, false, 8}, {9, false, 8}, {15, false, 8}};
    for (const auto& m : models) {
        for (const auto& c : clicks) {
            SCOPED_TRACE(testing::Message() << m.name << " from " << c.startNibble << (c.enable ? " Enable" : " Disable"));
            const CDeviceRecord device = DeviceRecordOf(m.device);
            CDeviceRecord edit = device;
            // Example: a start of 15 gives B5 0xFFFF, and the Disable click must leave 0xFF8F.
            edit.m_basicSetting[4] = kB5Others | (DWORD(c.startNibble) << 4);
            const settings::GridContext context = ContextOf(m.device, device, edit);
            const settings::GridRowList list = settings::ChooseGridRows(context);
            // Index 1 follows the Lang, Mic, Speakers order of these grids, and the next line
            // checks the name.
            const settings::RowDescription& mic = list.rows[1];
            ASSERT_EQ(CString(g_strPartnerMic[UI_LANG_ENGLISH]), settings::ResolveRow(mic, context).name);
            // Requires the start nibble to read as the opposite of the click.
            ASSERT_NE(c.enable, ShowsEnable(mic, context));
            settings::WriteCheck(mic, edit, c.enable);
            // Example: from 8 (0xFF8F) Enable must leave 0xFF9F.
            EXPECT_EQ(kB5Others | (c.nibble << 4), edit.m_basicSetting[4]);
            EXPECT_EQ(c.enable, ShowsEnable(mic, context));
        }
    }
}

// 0x3215: rows 1 to 3 are Audio Boost, HD Speaker Accessory, Audio Equalizer.
// After the click Audio Boost is greyed while the accessory shows Enable and
// the equalizer while it shows Disable; a build greys them by B4 bit 10.
TEST(GridClicks32xx, SpeakerAccessoryOf3215StoresEightOrTenAndSwitchesAudioBoostOff) {
    // Positions in the 0x3215 grid, which opens Lang, Boost, Accessory3215, EqBySpeaker.
    constexpr int kBoost = 1, kAccessoryRow = 2, kEqualizer = 3;
    // Each case sets the start state of Audio Boost and B4 bit 10, clicks the accessory row, and
    // gives the expected B5 nibble and the cells afterwards.
    const struct {
        bool boostOn, enable, b4Bit10;
        DWORD speakerType;
        const wchar_t* boost;  // the Audio Boost cell afterwards, '~' when greyed
        const wchar_t* equalizer;
    } cases[] = {
        {true, true, false, 8, L"~Disable", L"Off"},
        {false, true, false, 8, L"~Disable", L"Off"},
        {true, true, true, 8, L"~Disable", L"Off"},
        {true, false, false, 10, L"Enable", L"~Off"},
        // With B4 bit 10 set Audio Boost can be switched on again.
        {false, false, true, 10, L"Disable", L"~Off"},
    };
    const GridDevice d{0x3215};
    const CDeviceRecord device = DeviceRecordOf(d);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.boostOn ? "boost on, " : "boost off, ") << (c.enable ? "Enable" : "Disable")
                                        << (c.b4Bit10 ? ", B4 bit 10" : ""));
        CDeviceRecord edit = device;
        // Audio Boost is a BOff row on B1 bit 10, so 0xFBFF, with bit 10 clear, is Boost on and
        // 0xFFFF is Boost off.
        edit.m_basicSetting[0] = c.boostOn ? 0xFBFF : 0xFFFF;
        edit.m_basicSetting[3] = c.b4Bit10 ? 0x0400 : 0;
        // The start value is the opposite of the click: 8 when disabling, 10 when enabling.
        edit.m_basicSetting[4] = 0xFFF0 | (c.enable ? 10 : 8);
        const settings::GridContext context = ContextOf(d, device, edit);
        const settings::GridRowList list = settings::ChooseGridRows(context);
        ASSERT_EQ(CString(L"HD Speaker Accessory"), settings::ResolveRow(list.rows[kAccessoryRow], context).name);
        ASSERT_NE(c.enable, ShowsEnable(list.rows[kAccessoryRow], context));

        settings::WriteCheck(list.rows[kAccessoryRow], edit, c.enable);
        // Only the low nibble changes: Enable stores 8 (0xFFF8), Disable stores 10 (0xFFFA).
        EXPECT_EQ(0xFFF0 | c.speakerType, edit.m_basicSetting[4]);
        // Audio Boost is switched off by Enable; Disable leaves it as it was.
        EXPECT_EQ(c.boostOn && !c.enable ? 0xFBFFu : 0xFFFFu, edit.m_basicSetting[0]);
        // Greying as it stands right after a click, without the page building the grid again.
        const settings::ResolvedGridRows rows = settings::ResolveGridRows(list, context, settings::GreyingBy::Click);
        EXPECT_EQ(c.boost, CellOf(rows[kBoost]));
        EXPECT_EQ(c.equalizer, CellOf(rows[kEqualizer]));
        EXPECT_EQ(c.enable, ShowsEnable(list.rows[kAccessoryRow], context));
        // Default greying, as a rebuild shows it: Boost is greyed when B4 bit 10 is set and the
        // equalizer when it is clear.
        const settings::ResolvedGridRows rebuilt = settings::ResolveGridRows(list, context);
        EXPECT_EQ(c.b4Bit10, rebuilt[kBoost].disabled);
        EXPECT_EQ(!c.b4Bit10, rebuilt[kEqualizer].disabled);
    }
}

// The speakers chosen in the edit record, not those the device reported,
// decide the equalizer and Audio Boost help.
TEST(GridHelp32xx, EqualizerAndAudioBoostHelpFollowTheChosenSpeakers) {
    // A help lookup after the speakers were chosen either by storing B5 directly or by clicking an
    // item in the Speakers row.
    struct Case {
        const char* name;
        GridDevice device;
        int speakerChoice;  // the "Speakers" item chosen (-1: B5 bits 0-3 stored as `speakerType`)
        int speakerType;
        // Index of the row whose help is checked, either the equalizer or Audio Boost.
        int row;
        HelpText help;
    } cases[] = {
        {"0x3211 C, speakers 1: presets", {0x3211, 4, 3, 0, 0, 3, 5, 0}, -1, 1, 1, GetHelpTextAudioEqualizerMusicPresets},
        {"0x3211 C, speakers 9: plain", {0x3211, 4, 3, 0, 0, 3, 5, 0}, -1, 9, 1, GetHelpTextAudioEqualizer},
        {"0x3211 D, second speakers: presets", {0x3211, 4, 3, 0, 0, 3, 5, 8}, 1, 0, 3, GetHelpTextAudioEqualizerMusicPresets},
        {"0x3211 D, first speakers: plain", {0x3211, 4, 3, 0, 0, 3, 5, 9}, 0, 0, 3, GetHelpTextAudioEqualizer},
        {"0x3221, second speakers: presets", {0x3221, 1, 0, 0, 0, 3, 5, 8}, 1, 0, 3, GetHelpTextAudioEqualizerMusicPresets},
        {"0x3223, first speakers: plain", {0x3223, 1, 0, 0, 0, 3, 5, 9}, 0, 0, 2, GetHelpTextAudioEqualizer},
        {"0x3217 B, second speakers: presets", {0x3217, 2, 1, 0, 0, 3, 5, 8}, 1, 0, 3, GetHelpTextAudioEqualizerMusicPresets},
        {"0x3214 A, speakers 1: presets", {0x3214, 2, 5, 0, 0, 3, 5, 0}, -1, 1, 1, GetHelpTextAudioEqualizerMusicPresets},
        {"0x3215, speakers 9: presets", {0x3215}, -1, 9, 3, GetHelpTextAudioEqualizerMusicPresets},
        {"0x3215, speakers 8: plain", {0x3215}, -1, 8, 3, GetHelpTextAudioEqualizer},
        {"0x3134 at 1.3, second speakers: boost with equalizer", {0x3134, 1, 3, 0, 0, 3, 5, 8}, 1, 0, 4,
         GetHelpTextAudioBoostWithEqualizer},
        {"0x3134 at 1.4, first speakers: maximum volume", {0x3134, 1, 4, 0, 0, 3, 5, 9}, 0, 0, 4,
         GetHelpTextAudioBoostMaxVolume},
        {"0x3132 at 1.4, speakers 1: boost with equalizer", {0x3132, 1, 4, 0, 0, 3, 5, 0}, -1, 1, 2,
         GetHelpTextAudioBoostWithEqualizer},
        {"0x3132 at 1.4, speakers 0: maximum volume", {0x3132, 1, 4, 0, 0, 3, 5, 0}, -1, 0, 2, GetHelpTextAudioBoostMaxVolume},
        {"0x3210 at 1.4, speakers 1: plain boost", {0x3210, 1, 4, 0, 0, 3, 5, 0}, -1, 1, 2, GetHelpTextAudioBoost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CDeviceRecord device = DeviceRecordOf(c.device);
        CDeviceRecord edit = device;
        // Replaces all of B5, so bits 4 and up are 0 and bits 0-3 hold speakerType; a selection
        // then writes over this.
        edit.m_basicSetting[4] = DWORD(c.speakerType);
        const settings::GridContext context = ContextOf(c.device, device, edit);
        const settings::GridRowList list = settings::ChooseGridRows(context);
        if (c.speakerChoice >= 0) {
            // The Speakers row sits right above the equalizer (row 3 gives 2, row 2 gives 1); for
            // the Boost row at 4 it sits at 2, with the equalizer in between.
            const settings::RowDescription& speakers = list.rows[c.row == 4 ? 2 : c.row - 1];
            ASSERT_EQ(CString(L"Speakers"), settings::ResolveRow(speakers, context).name);
            // Writing the choice into the edit record, after the context was built from it, must
            // change the help chosen next.
            settings::WriteSelection(speakers, edit, c.speakerChoice);
        }
        const settings::HelpTopic help = list.rows[c.row].HelpFor(context);
        ASSERT_NE(nullptr, help.text);
        EXPECT_EQ(c.help(UI_LANG_ENGLISH), help.text(UI_LANG_ENGLISH));
        // Both equalizer topics open at 310 and every Audio Boost topic at 150, as in the Row
        // table.
        EXPECT_EQ(c.help == GetHelpTextAudioEqualizer || c.help == GetHelpTextAudioEqualizerMusicPresets ? 310 : 150,
                  help.height);
    }
}

// VOX Intercom names itself twice; the languages without the name in their
// text take it from the name table.
TEST(GridHelp32xx, VoxIntercomHelpIsFilledInEveryLanguage) {
    const GridDevice d{0x3264};
    const CDeviceRecord device = DeviceRecordOf(d);
    const settings::GridContext context = ContextOf(d, device, device);
    // Row 4 of the 0x3264 grid is VOX Intercom (LangCmd, EqPresets, Boost, VoxPhone, VoxIcom).
    const settings::HelpTopic help = settings::ChooseGridRows(context).rows[4].HelpFor(context);
    int filled = 0;
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        SCOPED_TRACE(language);
        // raw is the table text and shown is what HelpText builds for the model; they differ only
        // where raw holds a placeholder.
        const CString raw = help.text(language), shown = settings::HelpText(help, language, d.model);
        // No language may show a placeholder that was left unfilled.
        EXPECT_EQ(-1, shown.Find(L"%s"));
        if (raw.Find(L"%s") == -1) {
            EXPECT_EQ(raw, shown);
            continue;
        }
        ++filled;
        CString expected = raw;
        // Replace fills every "%s", so a text that names the row twice gets both.
        expected.Replace(L"%s", g_strVoxIntercom[language]);
        EXPECT_EQ(expected, shown);
    }
    // Pins how many languages use the placeholder, so a text that gains or loses one is caught.
    EXPECT_EQ(7, filled);  // ja, ko, ru, zh, fi, cs, pl
}

}  // namespace
