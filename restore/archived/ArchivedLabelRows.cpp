/*
 * Writes the archived settings of the target model into the restore page's six label/value pairs.
 * WriteArchivedLabelRows finds the model's LabelLayout in kGroups and then picks what the shown
 * page kind displays: Basic rows, Speed Dial rows, FM radio rows or nothing. For Basic rows,
 * ChooseBranch picks the row set by the archived firmware version, and each row's OnWhen decides
 * how the stored value reads as Enabled or Disabled. The result is a bit mask of the pairs
 * written, with bit n-1 standing for pair n; a model not in the table writes nothing and returns
 * 0.
 */
#include "restore/archived/ArchivedLabelRows.h"
#include <vector>
#include "device/CodeList.h"
#include "device/ModelCatalogue.h"
#include "device/SettingConversions.h"
#include "restore/DialogFirmwareRestore.h"
#include "text/CommonTexts.h"
#include "text/GlobalTextTables.h"
#include "text/LocalizedText.h"

namespace {

// Which stored values of an on/off setting mean Enabled: the stored sense
// differs between settings, families and firmware versions.
enum class OnWhen { NonZero, Zero, NotOne };

// How WriteRow fills a pair. OnOff rows take their label and field from the LabelRow. The other
// forms carry neither, and WriteRow supplies its own texts and fields for them.
enum class RowForm {
    OnOff,
    MicrophoneBoost,  // an on/off row that only the first family's three base models have
    TransmitGain,
    ChannelTimeout,
};

// pair picks the label/value controls at index pair - 1 and the bit 1 << (pair - 1) in the
// returned mask. label is indexed by the clamped UI language.
struct LabelRow {
    int pair;  // 1 .. 6
    RowForm form;
    const wchar_t* const* label;
    BOOL CDeviceRecord::*field;
    OnWhen on;
};

LabelRow OnOff(int pair, const TextTable& label, BOOL CDeviceRecord::*field, OnWhen on) {
    return {pair, RowForm::OnOff, label, field, on};
}
// The label and field are left null because WriteRow never reads them for these forms.
LabelRow Special(int pair, RowForm form) { return {pair, form, nullptr, nullptr, OnWhen::NonZero}; }

// The rows from the archived version major.minor on, up to the next branch.
struct VersionBranch {
    int major, minor;
    std::vector<LabelRow> rows;
};

// What a page kind other than Basic shows.
enum class PageRows { Nothing, Basic, SpeedDial, FmRadio };

struct LabelLayout {
    std::vector<VersionBranch> basic;  // the first branch holds below the second's version
    PageRows speedDial;                // page kind 2
    PageRows otherKinds;               // page kind 3, 0 and any other value
};

struct LabelGroup {
    std::vector<int> models;
    const LabelLayout& layout;
};

using D = CDeviceRecord;
// Example of the senses: a stored 2 reads Enabled under kSet and kNotOne and Disabled under
// kClear; a stored 0 reads Enabled only under kClear and kNotOne.
constexpr OnWhen kSet = OnWhen::NonZero;
constexpr OnWhen kClear = OnWhen::Zero;
constexpr OnWhen kNotOne = OnWhen::NotOne;

const LabelRow kVoxPhone = OnOff(1, g_strVoxPhone, &D::m_bVoxPhone, kSet);
const LabelRow kVoxIntercom = OnOff(2, g_strVoxIntercom, &D::m_bVoxIntercom, kSet);
// EDR as the third pair reads Enabled when the stored value is 0. kVoxEarlyEdr uses kSet for the
// same field instead.
const LabelRow kThirdEdr = OnOff(3, g_strEnhancedDataRate, &D::m_bEdr, kClear);

const std::vector<LabelRow> kVoxEdrA2dpSidetone = {kVoxPhone, OnOff(2, g_strEnhancedDataRate, &D::m_bEdr, kClear),
                                                   OnOff(3, g_strHighQualityA2dp, &D::m_bHqA2dp, kSet),
                                                   OnOff(4, g_strSidetone, &D::m_bSidetone, kSet)};
const std::vector<LabelRow> kVoxEdrA2dp = {kVoxPhone, OnOff(2, g_strEnhancedDataRate, &D::m_bEdr, kClear),
                                           OnOff(3, g_strHighQualityA2dp, &D::m_bHqA2dp, kSet)};
const std::vector<LabelRow> kVoxEdr = {kVoxPhone, OnOff(2, g_strEnhancedDataRate, &D::m_bEdr, kClear)};
const std::vector<LabelRow> kSidetoneOnly = {OnOff(1, g_strSidetone, &D::m_bSidetone, kSet)};
// The Basic rows of the earliest firmware of both version-led families: EDR stored 1 for on.
const std::vector<LabelRow> kVoxEarlyEdr = {kVoxPhone, kVoxIntercom,
                                            OnOff(3, g_strEnhancedDataRate, &D::m_bEdr, kSet)};
const std::vector<LabelRow> kVoxEdrPlc = {kVoxPhone, kVoxIntercom, kThirdEdr,
                                          OnOff(4, g_strPacketLossConcealment, &D::m_bPlc, kSet)};
const std::vector<LabelRow> kVoxIntercomEdrA2dpSidetone = {kVoxPhone, kVoxIntercom, kThirdEdr,
                                                           OnOff(4, g_strHighQualityA2dp, &D::m_bHqA2dp, kSet),
                                                           OnOff(5, g_strSidetone, &D::m_bSidetone, kSet)};

// Five version branches. An archive at 4.1 passes 4.0 and 4.1 but not 4.2, so it gets six rows,
// with Microphone Boost at pair 6. From 5.0 on, Sidetone takes pair 5 and Microphone Boost moves
// to pair 6.
const LabelLayout kFirstFamily = {
    {{0, 0, kVoxEarlyEdr},
     {4, 0, kVoxEdrPlc},
     {4, 1,
      {kVoxPhone, kVoxIntercom, kThirdEdr, OnOff(4, g_strPacketLossConcealment, &D::m_bPlc, kSet),
       OnOff(5, g_strHighQualityA2dp, &D::m_bHqA2dp, kSet), Special(6, RowForm::MicrophoneBoost)}},
     {4, 2,
      {kVoxPhone, kVoxIntercom, kThirdEdr, OnOff(4, g_strHighQualityA2dp, &D::m_bHqA2dp, kSet),
       Special(5, RowForm::MicrophoneBoost)}},
     {5, 0,
      {kVoxPhone, kVoxIntercom, kThirdEdr, OnOff(4, g_strHighQualityA2dp, &D::m_bHqA2dp, kSet),
       OnOff(5, g_strSidetone, &D::m_bSidetone, kSet), Special(6, RowForm::MicrophoneBoost)}}},
    PageRows::SpeedDial,
    PageRows::FmRadio};

const LabelLayout kVoxEdrA2dpSidetoneLayout = {{{0, 0, kVoxEdrA2dpSidetone}}, PageRows::SpeedDial, PageRows::Nothing};
const LabelLayout kSidetoneRadioLayout = {{{0, 0, kSidetoneOnly}}, PageRows::SpeedDial, PageRows::FmRadio};
const LabelLayout kFiveSettingsLayout = {{{0, 0, kVoxIntercomEdrA2dpSidetone}}, PageRows::SpeedDial, PageRows::Nothing};

// Like the first family but without Microphone Boost, ending at the 4.2 branch, and with no FM
// radio page.
const LabelLayout kSecondFamily = {
    {{0, 0, kVoxEarlyEdr},
     {4, 0, kVoxEdrPlc},
     {4, 1,
      {kVoxPhone, kVoxIntercom, kThirdEdr, OnOff(4, g_strPacketLossConcealment, &D::m_bPlc, kSet),
       OnOff(5, g_strHighQualityA2dp, &D::m_bHqA2dp, kSet)}},
     {4, 2, {kVoxPhone, kVoxIntercom, kThirdEdr, OnOff(4, g_strHighQualityA2dp, &D::m_bHqA2dp, kSet)}}},
    PageRows::SpeedDial,
    PageRows::Nothing};

// Only the Basic page shows rows here; a Speed Dial or any other page kind writes nothing and
// returns 0.
const LabelLayout kSidetoneBasicOnly = {{{0, 0, kSidetoneOnly}}, PageRows::Nothing, PageRows::Nothing};

// From archived 1.1 on, Noise Control is added as pair 6; it reads Disabled only when the stored
// value is 1.
const LabelLayout kIntercomUnit = {
    {{0, 0, kVoxIntercomEdrA2dpSidetone},
     {1, 1,
      {kVoxPhone, kVoxIntercom, kThirdEdr, OnOff(4, g_strHighQualityA2dp, &D::m_bHqA2dp, kSet),
       OnOff(5, g_strSidetone, &D::m_bSidetone, kSet), OnOff(6, g_strNoiseControl, &D::m_bNoiseControl, kNotOne)}}},
    PageRows::SpeedDial,
    PageRows::Nothing};

const std::vector<LabelRow> kEdrA2dp = {OnOff(1, g_strEnhancedDataRate, &D::m_bEdr, kClear),
                                        OnOff(2, g_strHighQualityA2dp, &D::m_bHqA2dp, kSet)};
// Reuses both rows of kEdrA2dp so that EDR stays at pair 1 and HQ A2DP at pair 2.
const std::vector<LabelRow> kEdrA2dpSidetoneNoise = {
    kEdrA2dp[0], kEdrA2dp[1], OnOff(3, g_strSidetone, &D::m_bSidetone, kSet),
    OnOff(4, g_strNoiseControl, &D::m_bNoiseControl, kNotOne)};

const LabelLayout kEdrA2dpSidetoneNoiseLayout = {{{0, 0, kEdrA2dpSidetoneNoise}}, PageRows::SpeedDial,
                                                 PageRows::Nothing};
const LabelLayout kEdrA2dpLayout = {{{0, 0, kEdrA2dp}}, PageRows::SpeedDial, PageRows::Nothing};
const LabelLayout kGainControlLayout = {
    {{0, 0,
      {kEdrA2dp[0], kEdrA2dp[1], OnOff(3, g_strSidetone, &D::m_bSidetone, kSet),
       OnOff(4, g_strNoiseControl, &D::m_bNoiseControl, kNotOne),
       OnOff(5, g_strAutoGainControl, &D::m_bAutoGainControl, kNotOne)}}},
    PageRows::SpeedDial,
    PageRows::Nothing};

// Basic settings in the page's list; the label rows serve the other pages.
const LabelLayout kListedBasicLayout = {{}, PageRows::SpeedDial, PageRows::FmRadio};

// Audio Boost and Noise Control read Disabled only for a stored 1; the other four read Enabled for
// any non-zero value.
const LabelLayout kSixSettingsLayout = {
    {{0, 0,
      {OnOff(1, g_strAudioBoost, &D::m_bAudioBoost, kNotOne), OnOff(2, g_strVoxPhone, &D::m_bVoxPhone, kSet),
       OnOff(3, g_strVoxIntercom, &D::m_bVoxIntercom, kSet), OnOff(4, g_strHighQualityA2dp, &D::m_bHqA2dp, kSet),
       OnOff(5, g_strSidetone, &D::m_bSidetone, kSet), OnOff(6, g_strNoiseControl, &D::m_bNoiseControl, kNotOne)}}},
    PageRows::SpeedDial,
    PageRows::FmRadio};

// No Basic rows of their own; their Speed Dial page still shows the archived numbers.
const LabelLayout kNoRowsLayout = {{}, PageRows::SpeedDial, PageRows::Nothing};

const LabelLayout kVoxEdrLayout = {{{0, 0, kVoxEdr}}, PageRows::SpeedDial, PageRows::Nothing};
const LabelLayout kVoxPhoneLayout = {{{0, 0, {kVoxPhone}}}, PageRows::SpeedDial, PageRows::Nothing};

// Branches at 0.0, 1.2 and 2.0. Below 1.2, pair 3 is Packet Loss Concealment; from 1.2 it is HQ
// A2DP; from 2.0 Sidetone is added as pair 4.
const LabelLayout kPartnerFamily = {
    {{0, 0, {kVoxPhone, kVoxEdr[1], OnOff(3, g_strPacketLossConcealment, &D::m_bPlc, kSet)}},
     {1, 2, kVoxEdrA2dp},
     {2, 0, kVoxEdrA2dpSidetone}},
    PageRows::SpeedDial,
    PageRows::FmRadio};

const LabelLayout kVoxEdrA2dpSidetoneRadioLayout = {{{0, 0, kVoxEdrA2dpSidetone}}, PageRows::SpeedDial,
                                                    PageRows::FmRadio};

// These models have one settings page: whichever page kind is on show, its rows.
const LabelLayout kVoxEdrA2dpEverywhere = {{{0, 0, kVoxEdrA2dp}}, PageRows::Basic, PageRows::Basic};
const LabelLayout kVoxPhoneEverywhere = {{{0, 0, {kVoxPhone}}}, PageRows::Basic, PageRows::Basic};
// The radio unit's two rows are both special: a gain level and a timeout in seconds.
const LabelLayout kRadioUnitEverywhere = {
    {{0, 0, {Special(1, RowForm::TransmitGain), Special(2, RowForm::ChannelTimeout)}}}, PageRows::Basic,
    PageRows::Basic};

// In the order the models are tested; no model stands in two groups.
const LabelGroup kGroups[] = {
    {{0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5030, 0x5080, 0x5040, 0x5050}, kFirstFamily},
    {{0x6000}, kVoxEdrA2dpSidetoneLayout},
    {{0x4D21}, kSidetoneRadioLayout},
    {{0x4D75}, kFiveSettingsLayout},
    {{0x5011}, kFiveSettingsLayout},
    {{0x5020, 0x5070}, kSecondFamily},
    {{0x4040}, kSidetoneBasicOnly},
    {{0x2020}, kIntercomUnit},
    {{0x6110, 0x6111}, kEdrA2dpSidetoneNoiseLayout},
    {{0x6120, 0x6121}, kEdrA2dpSidetoneNoiseLayout},
    {{0x4110, 0x4111}, kEdrA2dpLayout},
    {{0x4112}, kEdrA2dpLayout},
    {{0x4113}, kEdrA2dpLayout},
    {{0x4120}, kGainControlLayout},
    {{0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4410, 0x4510, 0x4530, 0x4610, 0x2030}, kListedBasicLayout},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, kSixSettingsLayout},
    {{0x5520, 0x3300, 0x5424, 0x5434, 0x5428, 0x5430, 0x5432, 0x5426, 0x6112, 0x6114, 0x5534,
      0x5538, 0x6310, 0x6340, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330, 0x5526, 0x5720},
     kSixSettingsLayout},
    {{0x5530, 0x5532, 0x5550}, kSixSettingsLayout},
    {{0x68,   0x6829, 0x6830, 0x683A, 0x6846, 0x6847, 0x6848, 0x6A04, 0x6A01, 0x6A02, 0x6A03, 0x6838,
      0x6828, 0x6839, 0x6840, 0x6805, 0x6817, 0x6804, 0x6806, 0x6810, 0x6808, 0x6821, 0x6825, 0x6815,
      0x6822, 0x6811, 0x6812, 0x6816, 0x6801, 0x6807, 0x6802, 0x6803, 0x6824, 0x6814, 0x6831},
     kNoRowsLayout},
    {{0x6510, 0x6500, 0x3150, 0x6461, 0x6620, 0x6481, 0x6700, 0x6491, 0x6600, 0x6610, 0x4D16,
      0x5590, 0x6042, 0x321B, 0x3085, 0x5552, 0x5553, 0x5600, 0x5630, 0x5632, 0x6900, 0x6910,
      0x3350, 0x3360, 0x3370, 0x3410, 0x3380, 0x3701, 0x5440, 0x5441, 0x5451, 0x5442, 0x5443,
      0x5444, 0x5445, 0x5598, 0x5595, 0x5596, 0x5591, 0x5597, 0x5592, 0x5593, 0x5594, 0x4023,
      0x6322, 0x3052, 0x3082, 0x3072, 0x6038, 0x6039, 0x4D06, 0x4D76, 0x4D86},
     kNoRowsLayout},
    {{0x3110, 0x3146, 0x3140, 0x3112, 0x3114, 0x3116, 0x3118, 0x3800, 0x3136, 0x3130, 0x3142, 0x3128,
      0x3124, 0x3126, 0x3144, 0x3152, 0x3127, 0x3170, 0x3134, 0x3162, 0x3900, 0x3260, 0x3264, 0x3132,
      0x3210, 0x321C, 0x3218, 0x3223, 0x3221, 0x3214, 0x3217, 0x3212, 0x3216, 0x321A, 0x3219, 0x3211,
      0x3215, 0x3232, 0x3233, 0x3240, 0x3156, 0x3213, 0x3148, 0x3154, 0x3320, 0x3310, 0x3330},
     kSixSettingsLayout},
    {{0x5710}, kSixSettingsLayout},
    {{0x5623, 0x5622, 0x5624}, kSixSettingsLayout},
    {{0x5524, 0x5536, 0x5522}, kSixSettingsLayout},
    {{0x3030, 0x3032, 0x3050, 0x3060, 0x3040}, kSixSettingsLayout},
    {{0x6210}, kSixSettingsLayout},
    {{0x6400}, kSixSettingsLayout},
    {{0x5910, 0x5920}, kSixSettingsLayout},
    {{0x5560, 0x5562, 0x5564, 0x4050, 0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416}, kListedBasicLayout},
    {{0x6020, 0x6022, 0x6024}, kNoRowsLayout},
    {{0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}, kSixSettingsLayout},
    {{0x5510, 0x5580, 0x5576, 0x5570}, kSixSettingsLayout},
    {{0x6420}, kVoxEdrLayout},
    {{0x6470}, kVoxEdrLayout},
    {{0x6460}, kVoxEdrLayout},
    {{0x6480}, kVoxEdrLayout},
    {{0x6490}, kVoxEdrLayout},
    {{0x6440}, kVoxEdrLayout},
    {{0x6450}, kVoxEdrLayout},
    {{0x6430}, kVoxPhoneLayout},
    {{0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65}, kPartnerFamily},
    {{0x4D85}, kVoxEdrA2dpSidetoneRadioLayout},
    {{0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2210, 0x4030, 0x4010}, kVoxEdrA2dpEverywhere},
    {{0x4021, 0x2120}, kVoxPhoneEverywhere},
    {{0x5210}, kRadioUnitEverywhere},
};

// kGroups is searched in order and the first group listing the model wins. With no group, nullptr
// makes WriteArchivedLabelRows return 0 before touching any control.
const LabelLayout* FindLayout(int targetModel) {
    for (const LabelGroup& group : kGroups)
        if (IsListed(targetModel, group.models)) return &group.layout;
    return nullptr;
}

// The first branch holds until the archive reaches the next branch's version.
const VersionBranch* ChooseBranch(const std::vector<VersionBranch>& branches, const CDeviceRecord& archived) {
    // Layouts with no Basic rows have no branches, so WriteBasic writes nothing and returns 0.
    if (branches.empty()) return nullptr;
    size_t chosen = 0;
    // Moves on while the archive is at or past the next branch's version. Example: with branches
    // 0.0, 1.2 and 2.0, an archive at 1.5 stops at 1.2, because 1.5 is below 2.0.
    while (chosen + 1 < branches.size() &&
           archived.CompareVersion(branches[chosen + 1].major, branches[chosen + 1].minor) >= 0)
        ++chosen;
    return &branches[chosen];
}

bool IsEnabled(BOOL stored, OnWhen on) {
    switch (on) {
    case OnWhen::NonZero: return stored != 0;
    case OnWhen::Zero: return stored == 0;
    case OnWhen::NotOne: return stored != 1;
    }
    // Reached only for an OnWhen value outside the three cases; such a row reads Disabled.
    return false;
}

// Writes one page kind's rows into the page's controls. It reads the archive through a reference
// to the page's m_archivedRecord, so the page must outlive it. The language is clamped once here
// for every text table lookup.
class LabelWriter {
public:
    LabelWriter(CDialogFirmwareRestore& page, int targetModel, int uiLanguage)
        : m_page(page), m_archived(page.m_archivedRecord), m_model(targetModel),
          m_language(ClampUiLanguage(uiLanguage)) {}

    int Write(PageRows rows, const LabelLayout& layout) {
        switch (rows) {
        case PageRows::Basic: return WriteBasic(layout);
        // The Speed Dial texts come from the page itself. The mask still claims pairs 1 to 3
        // (0x07) as written.
        case PageRows::SpeedDial: m_page.ShowSpeedDialRows(); return 0x07;
        case PageRows::FmRadio: return WriteFmRadio();
        case PageRows::Nothing: break;
        }
        return 0;
    }

private:
    // Example: model 0x4D20 with an archive at 4.2 gets the 4.2 branch. Pairs 1 to 4 are written,
    // and the Microphone Boost row at pair 5 is skipped, so the mask is 0x0F.
    int WriteBasic(const LabelLayout& layout) {
        const VersionBranch* branch = ChooseBranch(layout.basic, m_archived);
        if (!branch) return 0;
        int written = 0;
        for (const LabelRow& row : branch->rows)
            if (WriteRow(row)) written |= 1 << (row.pair - 1);
        return written;
    }

    bool WriteRow(const LabelRow& row) {
        const int index = row.pair - 1;
        switch (row.form) {
        case RowForm::OnOff:
            WriteOnOff(index, row.label, IsEnabled(m_archived.*row.field, row.on));
            return true;
        case RowForm::MicrophoneBoost:
            // Of the first family, only these three models show Microphone Boost; for the others
            // the row is skipped and its bit stays clear.
            if (!IsListed(m_model, {0x4D10, 0x4D30, 0x4D40})) return false;
            WriteOnOff(index, g_strMicrophoneBoosting, m_archived.m_bMicBoost != 0);
            return true;
        case RowForm::TransmitGain:
            // RadioTransmitGainToLevel maps the stored gain to an index into the Low/Medium/High
            // texts.
            WritePair(index, FillPlaceholder(L"%s:", g_strRadioTransmitGain[m_language]),
                      g_strLowMediumHigh[m_language][RadioTransmitGainToLevel(m_archived.m_nRadioTransmitGain)]);
            return true;
        case RowForm::ChannelTimeout: {
            CString value;
            // Example: a stored timeout of 30 gives "30 " followed by the language's seconds text.
            // The label uses the "%s :" form.
            value.Format(L"%d %s", m_archived.m_nAudioChannelTimeout, GetSecondsText(m_language).GetString());
            WritePair(index, FillPlaceholder(L"%s :", g_strAudioChannelTimeout[m_language]), value);
            return true;
        }
        }
        return false;
    }

    void WriteOnOff(int index, const wchar_t* const* label, bool enabled) {
        WritePair(index, FillPlaceholder(L"%s:", label[m_language]),
                  enabled ? GetEnabledText(m_language) : GetDisabledText(m_language));
    }

    void WritePair(int index, const CString& label, const CString& value) {
        m_page.m_staticLabel[index].SetWindowText(label);
        m_page.m_staticValue[index].SetWindowText(value);
    }

    // The region takes the date row; the ten presets fill the first five
    // pairs, odd numbers on the left; RDS AF is the last pair.
    int WriteFmRadio() {
        // The left-hand controls of pairs 1 to 5 hold odd-numbered presets here, so their right
        // alignment is removed. Pair 6 keeps its style for the RDS row.
        for (int row = 0; row < CDialogFirmwareRestore::kLabelRows - 1; ++row)
            m_page.m_staticLabel[row].ModifyStyle(SS_RIGHT, 0);
        m_page.m_staticDateLabel.SetWindowText(FillPlaceholder(L"%s:", g_strRadioRegion[m_language]));
        const int region = m_archived.m_nFmRegion;
        // A region outside 0 .. FM_REGION_COUNT - 1 shows an empty value rather than indexing past
        // the table.
        m_page.m_staticDate.SetWindowText(region >= 0 && region < FM_REGION_COUNT ? g_strFmRegion[m_language][region]
                                                                                  : L"");
        for (int i = 0; i < 10; ++i) {
            // Example: i = 0 (preset 1) goes to label 0, i = 1 (preset 2) to value 0, and i = 9
            // (preset 10) to value 4.
            CStatic& control = i % 2 == 0 ? m_page.m_staticLabel[i / 2] : m_page.m_staticValue[i / 2];
            control.SetWindowText(PresetRowText(i));
        }
        WriteOnOff(5, g_strRdsAlternativeFrequencies, m_archived.m_bFmRds != 0);
        // All six pairs count as written: five hold presets and the sixth holds RDS.
        return 0x3F;
    }

    CString PresetRowText(int i) const {
        const int preset = m_archived.m_fmPreset[i];
        CString value;
        if (preset == 0) value = g_strEmpty[m_language];
        else value.Format(L"%s%0.1f MHz", preset < 10000 ? L"  " : L"", preset / 100.0);
        CString text;
        // Left-hand (even i) entries get 25 leading spaces, and numbers below 10 get one more. So
        // i = 0 gives the 25 spaces, " 1: " and the value, while i = 9 gives "10: " and the value.
        text.Format(L"%s%s%d: %s", i % 2 == 0 ? L"                         " : L"", i + 1 < 10 ? L" " : L"", i + 1,
                    value.GetString());
        return text;
    }

    CDialogFirmwareRestore& m_page;
    const CDeviceRecord& m_archived;
    int m_model;
    int m_language;
};

}  // namespace

// Returns the mask of the pairs written: bit n-1 for pair n, 0 when nothing was written.
int WriteArchivedLabelRows(CDialogFirmwareRestore& page, int targetModel, int pageKind, int uiLanguage) {
    const LabelLayout* layout = FindLayout(targetModel);
    if (!layout) return 0;
    LabelWriter writer(page, targetModel, uiLanguage);
    if (pageKind == SETTINGS_KIND_BASIC) return writer.Write(PageRows::Basic, *layout);
    if (pageKind == SETTINGS_KIND_SPEED_DIAL) return writer.Write(layout->speedDial, *layout);
    // Page kinds other than Basic and Speed Dial all use otherKinds. The "Everywhere" layouts map
    // every kind to their Basic rows.
    return writer.Write(layout->otherKinds, *layout);
}
