/*
 * Adjusts the factory defaults record when DEFAULT is pressed, model by model. ApplyModelDefaults
 * walks the Rules table and takes the first rule whose list names the model. It copies that rule's
 * words from the device record into the defaults, then runs the rule's step, which sets bits on
 * top of what was copied. Because the copy comes first, a step always overrides the copied bits. A
 * model that no rule names is left untouched, except that 0x3128 always gets its channel set
 * afterwards.
 */
#include "settings/BasicDefaults.h"
#include <functional>
#include <vector>
#include "device/CodeList.h"

namespace {

using Step = std::function<void(int model, const CDeviceRecord& device, CDeviceRecord& d)>;

// One table entry: the models it covers, the words it keeps from the device, and the step that
// adjusts them.
struct DefaultsRule {
    std::vector<int> models;
    std::vector<int> copiedWords;  // 1-based word numbers taken from the device
    // The step runs after copiedWords has been copied, and it receives the target model and the
    // device record.
    Step step;
};

void SetBit(CDeviceRecord& record, int word, int bit, bool on) {
    // word is 1-based and bit counts from 0. For example, SetBit(d, 4, 10, false) clears 0x400 in
    // m_basicSetting[3].
    DWORD& value = record.m_basicSetting[word - 1];
    value = on ? (value | (1u << bit)) : (value & ~(1u << bit));
}

// True when the device firmware is major.minor or later.
bool Since(const CDeviceRecord& device, int major, int minor) { return device.CompareVersion(major, minor) >= 0; }

// The step for rules that only copy words.
void Nothing(int, const CDeviceRecord&, CDeviceRecord&) {}

// B1 flags of the B1-flag headsets: VOX Phone on, EDR on, High Quality A2DP
// on, Side Tone off.
void B1FlagDefaults(CDeviceRecord& d) {
    // These run after words 1 and 2 have been copied, so only these four bits of B1 can differ
    // from the device.
    SetBit(d, 1, 0, true);
    SetBit(d, 1, 2, false);
    SetBit(d, 1, 5, true);
    SetBit(d, 1, 8, false);
}

const std::vector<DefaultsRule>& Rules() {
    // Each model should appear in only one rule, because the loop stops at the first list that
    // names it.
    static const std::vector<DefaultsRule> rules = {
        {{0x3110, 0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3130, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3152},
         {4},
         [](int model, const CDeviceRecord& device, CDeviceRecord& d) {
             // 0x3110 clears these equalizer bits only from firmware 3.1 on, while 0x3146 always
             // clears them.
             if ((model == 0x3110 && Since(device, 3, 1)) || model == 0x3146) d.SetEqualizerB4Bits11To13(0);
             if (model == 0x3146) SetBit(d, 4, 10, false);
         }},
        {{0x3800}, {4}, [](int, const CDeviceRecord&, CDeviceRecord& d) { SetBit(d, 4, 10, false); }},
        {{0x3112, 0x3114}, {}, [](int, const CDeviceRecord& device, CDeviceRecord& d) {
             // This rule copies no words through copiedWords. Below firmware 3.0 the factory
             // defaults stay as they are. From 3.0 on, the step copies word 4 itself and then
             // changes its bits.
             if (!Since(device, 3, 0)) return;
             d.m_basicSetting[3] = device.m_basicSetting[3];
             d.SetEqualizerB4Bits11To13(0);
             SetBit(d, 4, 10, false);
         }},
        {{0x3170, 0x321D, 0x3310, 0x3320, 0x3330}, {4}, [](int, const CDeviceRecord&, CDeviceRecord& d) {
             d.SetEqualizerB4Bits11To14(0);
             SetBit(d, 4, 10, true);
         }},
        {{0x3132, 0x3134, 0x3210, 0x3211, 0x3212, 0x3214, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x3221,
          0x3223, 0x3232, 0x3233, 0x3260, 0x3264},
         {4, 5},
         [](int model, const CDeviceRecord& device, CDeviceRecord& d) {
             d.SetEqualizerB4Bits11To14(0);
             SetBit(d, 4, 10, true);
             // 0x3214 takes this branch only from firmware 2.5 on. Below that it falls past the
             // last branch, which excludes it, and so gets only the B4 changes.
             if (model == 0x3214 && Since(device, 2, 5)) {
                 SetBit(d, 5, 9, false);
                 SetBit(d, 5, 8, true);
             } else if (model == 0x3211) {
                 SetBit(d, 5, 10, false);
             } else if (!IsListed(model, {0x3214, 0x3217, 0x3260})) {
                 SetBit(d, 1, 10, false);
                 SetBit(d, 5, 9, false);
                 SetBit(d, 5, 8, true);
                 // Of this group, only 0x321A also sets bit 6 of B2.
                 if (model == 0x321A) SetBit(d, 2, 6, true);
             }
         }},
        {{0x3215}, {4, 5}, [](int, const CDeviceRecord&, CDeviceRecord& d) {
             d.SetEqualizerB4Bits11To14(0);
             d.SetSpeakerTypeB5Bits0To3(0);
             SetBit(d, 4, 10, true);
         }},
        {{0x3148, 0x3154, 0x3156, 0x3162, 0x3213, 0x3240, 0x3900}, {4}, [](int model, const CDeviceRecord&, CDeviceRecord& d) {
             d.SetEqualizerB4Bits11To14(0);
             if (IsListed(model, {0x3148, 0x3154})) {
                 SetBit(d, 1, 10, false);
                 // Word 5 is not copied for this rule, so its high half stays at the factory
                 // value. The low half becomes 0x0100, so for example 0x1234ABCD becomes
                 // 0x12340100.
                 d.m_basicSetting[4] = (d.m_basicSetting[4] & 0xFFFF0000u) | 0x0100;
             }
             SetBit(d, 4, 10, true);
         }},
        {{0x5630, 0x5632}, {2, 5}, [](int, const CDeviceRecord&, CDeviceRecord& d) {
             d.SetIntercomOverlaySensitivityB2Bits11To13(3);
             d.SetEqualizerB2Bits5To8(0);
             SetBit(d, 1, 13, true);
         }},
        {{0x5600}, {2}, [](int, const CDeviceRecord&, CDeviceRecord& d) {
             d.SetEqualizerB2Bits5To8(0);
             SetBit(d, 1, 13, true);
             SetBit(d, 2, 10, false);
             d.SetIntercomOverlaySensitivityB2Bits7To9(3);
             d.SetIntercomOverlaySensitivityB2Bits11To13(3);
         }},
        {{0x5552, 0x5553}, {2}, [](int, const CDeviceRecord&, CDeviceRecord& d) {
             d.SetEqualizerB2Bits5To8(0);
             SetBit(d, 1, 13, true);
         }},
        {{0x3350, 0x3360, 0x3370, 0x3380, 0x3410, 0x3701}, {2},
         [](int, const CDeviceRecord&, CDeviceRecord& d) { d.SetVoxSensitivityB2Bits9To11(3); }},
        {{0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3300, 0x4023, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445,
          0x5451, 0x5534, 0x5538, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5597, 0x5598, 0x6038, 0x6039,
          0x6322, 0x6900, 0x6910},
         {2},
         [](int model, const CDeviceRecord& device, CDeviceRecord& d) {
             d.SetEqualizerB2Bits5To8(0);
             d.SetVoxSensitivityB2Bits9To11(3);
             if (!IsListed(model, {0x6038, 0x6039})) return;
             // 0x6038 and 0x6039 also take word 1 from the device. Because the copy happens before
             // the SetBit below, the cleared bit 8 is kept.
             d.m_basicSetting[0] = device.m_basicSetting[0];
             SetBit(d, 1, 8, false);
             d.m_bSidetone = 0;
             d.m_voxSensitivity[0] = 2;
         }},
        {{0x6461, 0x6481, 0x6491}, {2}, [](int, const CDeviceRecord&, CDeviceRecord& d) { d.m_nBackgroundVolume = 4; }},
        {{0x5570, 0x5580, 0x5596}, {2}, [](int, const CDeviceRecord&, CDeviceRecord& d) { d.SetEqualizerB2Bits5To8(0); }},
        {{0x6042}, {2}, [](int, const CDeviceRecord&, CDeviceRecord& d) {
             d.SetEqualizerB2Bits5To8(0);
             d.SetVoxSensitivityB2Bits9To11(3);
             d.SetBasicSetting2Bit12(TRUE);
         }},
        {{0x3340, 0x3341, 0x3400, 0x3420, 0x3430}, {2}, [](int, const CDeviceRecord&, CDeviceRecord& d) {
             SetBit(d, 2, 12, false);
             d.SetEqualizerB2Bits5To8(0);
         }},
        {{0x3070, 0x3080, 0x3150, 0x4050, 0x5564, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340}, {2}, Nothing},
        {{0x4D06, 0x4D16, 0x4D86}, {1, 2}, [](int, const CDeviceRecord&, CDeviceRecord& d) { B1FlagDefaults(d); }},
        {{0x4D76}, {1, 2}, [](int, const CDeviceRecord&, CDeviceRecord& d) {
             // Same as the B1-flag headsets above, plus bit 1 of B1 cleared.
             B1FlagDefaults(d);
             SetBit(d, 1, 1, false);
         }},
        {{0x4210}, {5}, Nothing},
        {{0x6821, 0x6825}, {3}, [](int, const CDeviceRecord&, CDeviceRecord& d) { SetBit(d, 1, 8, true); }},
        {{0x6806}, {3}, [](int, const CDeviceRecord&, CDeviceRecord& d) { SetBit(d, 1, 3, true); }},
        {{0x6814}, {3}, [](int, const CDeviceRecord&, CDeviceRecord& d) { d.SetAdaptiveLightEnabledB1(TRUE); }},
        {{0x0068, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6807, 0x6808, 0x6810, 0x6811, 0x6812, 0x6815, 0x6816,
          0x6817, 0x6822, 0x6824, 0x6828, 0x6829, 0x6830, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840, 0x6846, 0x6847,
          0x6848, 0x6A01, 0x6A02, 0x6A03, 0x6A04},
         {3},
         Nothing},
    };
    return rules;
}

}  // namespace

void ApplyModelDefaults(int model, const CDeviceRecord& device, CDeviceRecord& defaults) {
    for (const DefaultsRule& rule : Rules()) {
        // The first rule that lists the model ends the search, because of the break below.
        if (!IsListed(model, rule.models)) continue;
        // Indexing with word - 1 turns the 1-based word number into the array index.
        for (int word : rule.copiedWords) defaults.m_basicSetting[word - 1] = device.m_basicSetting[word - 1];
        rule.step(model, device, defaults);
        break;
    }
    // This runs whether or not a rule matched. For 0x3128 the first rule has already copied word
    // 4, and the channel bits are set on top of that copy.
    if (model == 0x3128) defaults.SetChannelB4Bits6To9(1);
}
