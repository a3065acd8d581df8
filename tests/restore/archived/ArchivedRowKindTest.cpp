// The rows of the archived-settings list, one kind at a time: the label and
// the value the user reads for an archived record, at the edge values of
// each kind's rule.
#include <gtest/gtest.h>
#include <climits>
#include <functional>
#include <vector>
#include "device/DeviceRecord.h"
#include "restore/archived/ArchivedRowKinds.h"
#include "text/GlobalTextTables.h"

namespace {

using K = ArchivedRowKind;
using Setup = std::function<void(CDeviceRecord&)>;

// One row of the main table: a trace name, the row kind to apply, a setup that edits a
// default-constructed record, the language index passed to ApplyRowKind, and the label and value
// expected back, compared as wide strings.
struct Case {
    const char* name;
    K kind;
    // Runs on a fresh default record, so a case with an empty setup reads whatever the default
    // record holds; "off is 0", "smart volume word 0" and "priority 0" rely on that.
    Setup setup;
    // Index into the text tables as ApplyRowKind takes it; the expected strings show 0 giving
    // English, 1 French and 5 Korean, and 13 falling back to English.
    int language;
    const wchar_t* label;
    // An empty string here means the row shows no value, which is how a stored number that names
    // no item appears.
    const wchar_t* value;
};

// Builds a setup that writes one basic-settings word, taking the 1-based word number used in the
// kind names: B(2, 1 << 6) stores into m_basicSetting[1], the word called B2.
Setup B(int word, DWORD value) {
    // The [=] capture copies word and value into the returned function, which is called after B
    // has returned.
    return [=](CDeviceRecord& r) { r.m_basicSetting[word - 1] = value; };
}

// A unit whose language list leaves out Russian, with its language in B4.
Setup SkippingRussian(DWORD stored) {
    // Both values are captured by copy, as in B.
    return [=](CDeviceRecord& r) {
        r.m_nModelCode = 0x3310;
        // Index 3 is word B4, the same slot B(4, …) writes; for this unit the cases show stored 6
        // reading Dutch and stored 7 reading Chinese.
        r.m_basicSetting[3] = stored;
    };
}

// One table-driven test over every row kind, checking label and value together for each case.
TEST(ArchivedRowKind, ShowsTheLabelAndValueOfTheArchivedSetting) {
    // Cases are grouped by rule and sit at the edges of each rule. For example, the B1 inverse
    // cases read eleven minus the word: 10 gives 1, 0 gives 11 and 12 gives -1. The word 11 -
    // INT_MAX gives INT_MAX, 0x7FFFFFFF gives -2147483636, and 0x80000000 gives a blank value.
    // Volume maps 8 to 1 and 12 to 5, and both 7 and 13 read 3.
    const Case cases[] = {
        // Whole fields: only the stored "off" value reads Disabled.
        {"BOOL 2, off is 1", K::AudioBoost_Rec, [](CDeviceRecord& r) { r.m_bAudioBoost = 2; }, 0, L"Audio Boost", L"Enabled"},
        {"off is 1", K::AudioBoost_Rec, [](CDeviceRecord& r) { r.m_bAudioBoost = 1; }, 0, L"Audio Boost", L"Disabled"},
        {"BOOL 2, off is 0", K::VoxPhone_Rec, [](CDeviceRecord& r) { r.m_bVoxPhone = 2; }, 0, L"VOX Phone", L"Enabled"},
        {"off is 0", K::VoxPhone_Rec, [](CDeviceRecord&) {}, 0, L"VOX Phone", L"Disabled"},
        {"French on", K::VoxPhone_Rec, [](CDeviceRecord& r) { r.m_bVoxPhone = 1; }, 1, L"Téléphone VOX", L"Activé"},
        {"French voice prompt off", K::VoicePrompt_Rec, [](CDeviceRecord& r) { r.m_bVoicePrompt = 1; }, 1,
         L"Messages vocaux", L"Désactivé"},
        {"one field, two labels", K::Overlay_Rec, [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; }, 0,
         L"Velmix™", L"Enabled"},
        {"language past the tables reads English", K::VoxPhone_Rec, [](CDeviceRecord& r) { r.m_bVoxPhone = 1; }, 13,
         L"VOX Phone", L"Enabled"},
        // Bits read directly; four kinds are on when their bit is clear.
        {"EDR set bit", K::EnhancedDataRate_B1b2, B(1, 1 << 2), 0, L"EDR (Enhanced Data Rate)", L"Disabled"},
        {"EDR clear bit", K::EnhancedDataRate_B1b2, B(1, 0xFFFB), 0, L"EDR (Enhanced Data Rate)", L"Enabled"},
        {"inverted bit 6 set", K::OverlayVolumeManagement_B2b6Inverted, B(2, 1 << 6), 0, L"Velmix Volume Management",
         L"Disabled"},
        {"bit 6 set", K::OverlayVolumeManagement_B2b6, B(2, 1 << 6), 0, L"Velmix Volume Management", L"Enabled"},
        {"auto off bit 11", K::AutoOff_B2b11, B(2, 1 << 11), 0, L"AUTO OFF", L"Enabled"},
        {"other bits leave auto off", K::AutoOff_B2b11, B(2, 0xF7FF), 0, L"AUTO OFF", L"Disabled"},
        {"B3 accessor", K::VoxPhone_B3b15, B(3, 0x8000), 0, L"VOX Phone", L"Enabled"},
        {"bit 9 as navigation", K::NavigationAppSupport_B3b9, B(3, 1 << 9), 0, L"Navigation App Support", L"Enabled"},
        // Lists.
        {"motion sensor 1", K::MotionSensorSensitivity_B4, B(4, 1), 0, L"Motion Sensor Sensitivity", L"Disable"},
        {"motion sensor 2", K::MotionSensorSensitivity_B4, B(4, 2), 0, L"Motion Sensor Sensitivity", L"Low"},
        {"motion sensor 3", K::MotionSensorSensitivity_B4, B(4, 3), 0, L"Motion Sensor Sensitivity", L"High"},
        {"motion sensor 0", K::MotionSensorSensitivity_B4, B(4, 0), 0, L"Motion Sensor Sensitivity", L"High"},
        {"motion sensor 4 French", K::MotionSensorSensitivity_B4, B(4, 4), 1, L"Sensibilité du capteur de mo...",
         L"Élevé"},
        {"volume 8", K::Volume_B2, B(2, 8), 0, L"Volume", L"1"},
        {"volume 12", K::Volume_B2, B(2, 12), 0, L"Volume", L"5"},
        {"volume 7", K::Volume_B2, B(2, 7), 0, L"Volume", L"3"},
        {"volume 13", K::Volume_B2, B(2, 13), 0, L"Volume", L"3"},
        {"smart volume bit 5 alone", K::SmartVolumeControl_B2b3to5, B(2, 1 << 5), 0, L"Smart Volume Control", L"High"},
        {"smart volume word 0", K::SmartVolumeControl_Word, [](CDeviceRecord&) {}, 0, L"Smart Volume Control",
         L"Disabled"},
        {"smart volume word 2 French", K::SmartVolumeControl_Word, [](CDeviceRecord& r) { r.m_smartVolume[0] = 2; }, 1,
         L"Contrôle intelligent du volume", L"Moyen"},
        {"priority 0", K::AudioSourcePriority_Rec, [](CDeviceRecord&) {}, 0, L"Audio Source Priority", L"Intercom"},
        {"priority 5", K::AudioSourcePriority_Rec, [](CDeviceRecord& r) { r.m_nAudioSourcePriority = 5; }, 0,
         L"Audio Source Priority", L"Music"},
        // Table indexes: a number that names no item shows no value.
        {"VOX level 10", K::VoxSensitivity_Word, [](CDeviceRecord& r) { r.m_voxSensitivity[0] = 10; }, 0,
         L"VOX Sensitivity", L"Level 10"},
        {"VOX level 3 French", K::VoxSensitivity_Word, [](CDeviceRecord& r) { r.m_voxSensitivity[0] = 3; }, 1,
         L"Sensibilité VOX", L"Niveau 3"},
        {"VOX level 0", K::VoxSensitivity_Word, [](CDeviceRecord&) {}, 0, L"VOX Sensitivity", L""},
        {"VOX level 11", K::VoxSensitivity_Word, [](CDeviceRecord& r) { r.m_voxSensitivity[0] = 11; }, 0,
         L"VOX Sensitivity", L""},
        {"VOX low/medium/high 3", K::VoxSensitivity_WordLowMediumHigh,
         [](CDeviceRecord& r) { r.m_voxSensitivity[0] = 3; }, 0, L"VOX Sensitivity", L"High"},
        {"VOX low/medium/high 4", K::VoxSensitivity_WordLowMediumHigh,
         [](CDeviceRecord& r) { r.m_voxSensitivity[0] = 4; }, 0, L"VOX Sensitivity", L""},
        {"VOX stored from 0", K::VoxSensitivity_B2b8to11, B(2, 0), 0, L"VOX Sensitivity", L"Level 1"},
        {"VOX from 0, stored 9", K::VoxSensitivity_B2b8to11, B(2, 9 << 8), 0, L"VOX Sensitivity", L"Level 10"},
        {"VOX from 0, stored 10", K::VoxSensitivity_B2b8to11, B(2, 10 << 8), 0, L"VOX Sensitivity", L""},
        {"VOX bits 7-9 stored 5", K::VoxSensitivity_B2b7to9, B(2, 5 << 7), 0, L"VOX Sensitivity", L"Level 5"},
        {"VOX bits 7-9 stored 0", K::VoxSensitivity_B2b7to9, B(2, 0xFC7F), 0, L"VOX Sensitivity", L""},
        {"VOX bits 0-2 stored 0", K::VoxSensitivity_B2b0to2, B(2, 0xFFF8), 0, L"VOX Sensitivity", L""},
        {"channel setting 9", K::ChannelSetting_B4b6to9, B(4, 9 << 6), 0, L"Channel Setting", L"CH 9"},
        {"channel setting 0", K::ChannelSetting_B4b6to9, B(4, 0xFC3F), 0, L"Channel Setting", L""},
        // Numbers.
        {"B1 inverse 10", K::IntercomOverlaySensitivity_B1Inverse, B(1, 10), 0, L"Intercom-velmix Sensitivity", L"1"},
        {"B1 inverse 1", K::IntercomOverlaySensitivity_B1Inverse, B(1, 1), 0, L"Intercom-velmix Sensitivity", L"10"},
        {"B1 inverse 0", K::IntercomOverlaySensitivity_B1Inverse, B(1, 0), 0, L"Intercom-velmix Sensitivity", L"11"},
        {"B1 inverse 12", K::IntercomOverlaySensitivity_B1Inverse, B(1, 12), 0, L"Intercom-velmix Sensitivity", L"-1"},
        {"bits 12-15 stored 0", K::IntercomOverlaySensitivity_B2b12to15, B(2, 0), 0, L"Intercom-velmix Sensitivity",
         L"1"},
        {"channel 9", K::Channel_B1, B(1, 9), 0, L"Channel", L"9"},
        // Archive words at the ends of an int.
        {"B1 inverse, the lowest level that fits", K::IntercomOverlaySensitivity_B1Inverse,
         B(1, static_cast<DWORD>(11 - INT_MAX)), 0, L"Intercom-velmix Sensitivity", L"2147483647"},
        {"B1 inverse, a level past an int", K::IntercomOverlaySensitivity_B1Inverse, B(1, 0x80000000u), 0,
         L"Intercom-velmix Sensitivity", L""},
        {"B1 inverse, the highest word", K::IntercomOverlaySensitivity_B1Inverse, B(1, 0x7FFFFFFFu), 0,
         L"Intercom-velmix Sensitivity", L"-2147483636"},
        {"volume, the lowest word", K::Volume_B2, B(2, 0x80000000u), 0, L"Volume", L"3"},
        {"VOX level, the lowest word", K::VoxSensitivity_Word,
         [](CDeviceRecord& r) { r.m_voxSensitivity[0] = 0x80000000u; }, 0, L"VOX Sensitivity", L""},
        {"VOX low/medium/high, the lowest word", K::VoxSensitivity_WordLowMediumHigh,
         [](CDeviceRecord& r) { r.m_voxSensitivity[0] = 0x80000000u; }, 0, L"VOX Sensitivity", L""},
        // Languages.
        {"unit language 10", K::UnitLanguage_B2b0to3, B(2, 10), 0, L"Unit Language", L"Finnish"},
        {"unit language 10 French", K::UnitLanguage_B2b0to3, B(2, 10), 1, L"Langue de l'unité", L"Finnois"},
        {"headset language 15", K::HeadsetLanguage_B2b0to3, B(2, 15), 0, L"Headset Language", L"English"},
        {"Ext 9", K::HeadsetLanguage_B4b0to3Ext, B(4, 9), 0, L"Headset Language", L"Czech"},
        {"Ext 10", K::HeadsetLanguage_B4b0to3Ext, B(4, 10), 0, L"Headset Language", L"Brazilian Portuguese"},
        {"Ext 11", K::HeadsetLanguage_B4b0to3Ext, B(4, 11), 0, L"Headset Language", L"Czech"},
        {"Ext 12", K::HeadsetLanguage_B4b0to3Ext, B(4, 12), 0, L"Headset Language", L"Brazilian Portuguese"},
        {"Skip6 stored 7", K::UnitLanguage_B4b0to3Skip6, SkippingRussian(7), 0, L"Unit Language", L"Chinese"},
        {"Skip6 stored 6", K::UnitLanguage_B4b0to3Skip6, SkippingRussian(6), 0, L"Unit Language", L"Dutch"},
        // Camera words C1 and, from firmware 2.0, C3.
        {"burst shot", K::PhotoMode_C1b0, [](CDeviceRecord& r) { r.m_cameraSetting[0] = 1; }, 0, L"Photo Mode",
         L"Burst Shot"},
        {"two modes, timelapse", K::VideoMode_C1C3TwoModes,
         [](CDeviceRecord& r) {
             // Below firmware 2.0 the two-mode kind takes the video mode from C1, so C3 is left at
             // its default.
             r.m_nVersionMajor = 1;
             // Setting only bit 1 of C1 is the case that reads Timelapse Mode.
             r.m_cameraSetting[0] = 1 << 1;
         },
         0, L"Video Mode", L"Timelapse Mode"},
        {"three modes from 2.0", K::VideoMode_C1C3,
         [](CDeviceRecord& r) {
             // At major 2 the C1C3 kind takes the video mode from C3, as the comment above the
             // camera cases says.
             r.m_nVersionMajor = 2;
             // Every bit is set, so the field starting at bit 6 holds 3, which reads Video Mode.
             r.m_cameraSetting[2] = 0xFF;
         },
         0, L"Video Mode", L"Video Mode"},
        {"loop recording mode from 2.0", K::VideoMode_C1C3,
         [](CDeviceRecord& r) {
             // Same firmware as the case above, so only the C3 field changes.
             r.m_nVersionMajor = 2;
             // 2 << 6 is 0x80, which puts 2 in the field starting at bit 6 with the lower bits
             // clear; it reads Loop Recording Mode.
             r.m_cameraSetting[2] = 2 << 6;
         },
         0, L"Video Mode", L"Loop Recording Mode"},
        {"tagging interval 1", K::VideoTaggingInterval_C3b0to1, [](CDeviceRecord& r) { r.m_cameraSetting[2] = 1; }, 0,
         L"Video Tagging Interval", L"3 mins"},
        {"tagging interval 2", K::VideoTaggingInterval_C3b0to1, [](CDeviceRecord& r) { r.m_cameraSetting[2] = 2; }, 0,
         L"Video Tagging Interval", L"5 mins"},
        {"loop interval 0", K::LoopRecordingInterval_C3b2to3, [](CDeviceRecord& r) { r.m_cameraSetting[2] = 0xF3; },
         0, L"Loop Recording Interval", L"1 min"},
        {"microphone gain 1", K::VideoMicrophoneGain_C3b4to5, [](CDeviceRecord& r) { r.m_cameraSetting[2] = 1 << 4; },
         0, L"Video Microphone Gain", L"Medium"},
        {"microphone gain 2", K::VideoMicrophoneGain_C3b4to5, [](CDeviceRecord& r) { r.m_cameraSetting[2] = 2 << 4; },
         0, L"Video Microphone Gain", L"High"},
        {"microphone gain bits both set", K::VideoMicrophoneGain_C3b4to5,
         [](CDeviceRecord& r) { r.m_cameraSetting[2] = 3 << 4; }, 0, L"Video Microphone Gain", L"Low"},
        // The music-mix, auto on-off and mesh units; the FM radio and smartphone flags.
        {"auto on-off 2", K::AutoOnOff_Rec, [](CDeviceRecord& r) { r.m_bAutoOnOff = 2; }, 0, L"Auto On-Off", L"Enabled"},
        {"auto on-off 0 Korean", K::AutoOnOff_Rec, [](CDeviceRecord&) {}, 5, L"Auto On-Off", L"비활성화"},
        {"Duoflow French", K::IntercomMusicMix2_Rec, [](CDeviceRecord& r) { r.m_bIntercomMusicMix = 1; }, 1,
         L"Double flux", L"Activé"},
        {"Duoflow off", K::IntercomMusicMix2_Rec, [](CDeviceRecord&) {}, 0, L"Duoflow", L"Disabled"},
        {"reach-out B4 bit 10", K::MeshReachOut_B4b10, B(4, 1 << 10), 0, L"Davi Reach-Out", L"Enabled"},
        {"reach-out other bits", K::MeshReachOut_B4b10, B(4, 0xFBFF), 0, L"Davi Reach-Out", L"Disabled"},
        {"mesh VOX level 5", K::MeshIntercomVoxSensitivity_B2b7to9, B(2, 5 << 7), 0, L"Davi Intercom Vox Sensitivity",
         L"Level 5"},
        {"mesh VOX level 0", K::MeshIntercomVoxSensitivity_B2b7to9, B(2, 0x7F), 0, L"Davi Intercom Vox Sensitivity",
         L""},
        {"FM radio flag 2", K::FmRadio2_Rec, [](CDeviceRecord& r) { r.m_bFmRadio = 2; }, 0, L"FM Radio", L"Enabled"},
        {"smartphone flag 0", K::SmartphoneConnection_Rec, [](CDeviceRecord&) {}, 0, L"Smartphone Connection",
         L"Disabled"},
    };
    // Each case runs independently; a failure names its case through the trace and the loop
    // continues.
    for (const Case& c : cases) {
        // All cases share one test, so the trace is what tells a failing case apart.
        SCOPED_TRACE(c.name);
        // A new record for each case keeps one setup's writes from reaching the next case.
        CDeviceRecord record;
        c.setup(record);
        // AllKeys treats every setting as archived, so this test sees only the rule for each kind;
        // blanking by archive contents is checked in the next test.
        const ArchivedRowText text = ApplyRowKind(c.kind, record, ArchiveContents::AllKeys, c.language);
        // GetString yields the wide C string that EXPECT_STREQ compares by contents.
        EXPECT_STREQ(c.label, text.label.GetString());
        EXPECT_STREQ(c.value, text.value.GetString());
    }
}

// Settings kept under extra keys that an archive's writer did not write yet
// were never archived: those rows keep their label and show no value. The
// first writers wrote no extra key; an earlier one the first four (audio
// source priority, the music mix, smart navi, auto on-off), not camera word
// C3 (the video mode from firmware 2.0 on) nor the FM radio and smartphone
// flags. C1 (the video mode below firmware 2.0) was always archived.
TEST(ArchivedRowKind, SettingsOfExtraKeysAnArchiveLacksStayBlank) {
    // One row kind with its expected value, plus whether each older archive layout shows that
    // value or leaves it blank.
    struct Case {
        ArchivedRowKind kind;
        int major;
        // The value with AllKeys; the other layouts either show this same value or an empty
        // string.
        const wchar_t* value;                  // with every key
        // inEarlierArchive covers EarlierExtraKeys and inFirstArchive covers FixedKeys; false
        // expects an empty value.
        bool inEarlierArchive, inFirstArchive;  // shown at all
    };
    // The major version matters for VideoMode_C1C3. At 2 it reads C3 and is blank in both older
    // layouts. At 1 it reads C1, which every layout archived.
    const Case cases[] = {
        {K::AudioSourcePriority_Rec, 1, L"Music", true, false},
        {K::IntercomMusicMix_Rec, 1, L"Enabled", true, false},
        {K::IntercomMusicMix2_Rec, 1, L"Enabled", true, false},
        {K::Overlay_Rec, 1, L"Enabled", true, false},
        {K::SmartNaviSystem_Rec, 1, L"Enabled", true, false},
        {K::AutoOnOff_Rec, 1, L"Enabled", true, false},
        {K::FmRadio2_Rec, 1, L"Enabled", false, false},
        {K::SmartphoneConnection_Rec, 1, L"Enabled", false, false},
        {K::VideoTaggingInterval_C3b0to1, 2, L"1 min", false, false},
        {K::LoopRecordingInterval_C3b2to3, 2, L"1 min", false, false},
        {K::VideoMicrophoneGain_C3b4to5, 2, L"Low", false, false},
        {K::VideoMode_C1C3, 2, L"Video Mode", false, false},
        {K::VideoMode_C1C3, 1, L"Timelapse Mode", true, true},
        {K::VideoMode_C1C3TwoModes, 1, L"Timelapse Mode", true, true},
        {K::PhotoMode_C1b0, 2, L"Burst Shot", true, true},
        {K::VoxPhone_Rec, 1, L"Enabled", true, true},
    };
    // Each kind is checked against all three archive layouts from the same record.
    for (const Case& c : cases) {
        // Traces the kind as its number and the firmware major, since the table has no names.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " at " << c.major << ".0");
        CDeviceRecord record;
        // Selects C1 or C3 for the video-mode kinds.
        record.m_nVersionMajor = c.major;
        // Bits 0 and 1 of C1 are set, giving Burst Shot for the photo mode and Timelapse Mode for
        // the video mode below 2.0.
        record.m_cameraSetting[0] = 0x3;
        // All bits of C3 are set, so every two-bit field holds 3. The first test shows that this
        // reads 1 min for both intervals, Low for microphone gain, and Video Mode.
        record.m_cameraSetting[2] = 0xFF;
        // Priority 1 reads Music, so with AllKeys this row shows a value that can be told apart
        // from a blank one.
        record.m_nAudioSourcePriority = 1;
        // m_bIntercomMusicMix feeds the IntercomMusicMix, IntercomMusicMix2 and Overlay rows, so
        // all three read Enabled from this one assignment.
        record.m_bIntercomMusicMix = record.m_bSmartNavi = record.m_bAutoOnOff = 1;
        // Each flag at 1 reads Enabled for these kinds, unlike AudioBoost, whose off value is 1.
        record.m_bFmRadio = record.m_bSmartphoneConnection = record.m_bVoxPhone = 1;
        // Three layouts, from newest to first: all keys, the earlier writers' first four extra
        // keys, and the fixed keys only.
        const struct {
            ArchiveContents contents;
            const wchar_t* value;
        } archives[] = {
            {ArchiveContents::AllKeys, c.value},
            {ArchiveContents::EarlierExtraKeys, c.inEarlierArchive ? c.value : L""},
            {ArchiveContents::FixedKeys, c.inFirstArchive ? c.value : L""},
        };
        // The trace adds the layout's number beneath the kind's trace.
        for (const auto& archive : archives) {
            SCOPED_TRACE(static_cast<int>(archive.contents));
            // English is fixed here, so only the layout decides whether a value appears.
            const ArchivedRowText text = ApplyRowKind(c.kind, record, archive.contents, UI_LANG_ENGLISH);
            // The label must stay for every layout; only the value is blanked for a setting that
            // was never archived.
            EXPECT_FALSE(text.label.IsEmpty());
            EXPECT_STREQ(archive.value, text.value.GetString());
        }
    }
}

// Seven languages show the ESS rows in English wordings of their own; the
// others translate them.
TEST(ArchivedRowKind, EssRowsInTheLanguagesThatWordThemTheirOwnWay) {
    // Expected ESS texts for one language; the configurations are indexed by the value of B3 bits
    // 0-1.
    struct EssTexts {
        int language;
        const wchar_t* name;
        const wchar_t* configurations[4];
        const wchar_t* sensitivityName;
    };
    // The single wording shared by the seven languages that do not translate these rows.
    const wchar_t* ownWording[4] = {L"ESS ON", L"Position Light + ESS ON", L"Fog Light + ESS ON", L"ESS OFF"};
    std::vector<EssTexts> cases;
    // Each of the seven gets the English names along with the shared wording.
    for (int language : {UI_LANG_JAPANESE, UI_LANG_KOREAN, UI_LANG_RUSSIAN, UI_LANG_CHINESE, UI_LANG_FINNISH,
                         UI_LANG_CZECH, UI_LANG_POLISH})
        cases.push_back({language, L"ESS STATUS", {ownWording[0], ownWording[1], ownWording[2], ownWording[3]},
                         L"ESS Sensitivity"});
    // French stands for the languages that translate the ESS rows.
    cases.push_back({UI_LANG_FRENCH,
                     L"Configuration ESS",
                     {L"FEU ESS", L"Phare + ESS", L"Feu clignotant + ESS", L"Fonction désactivée."},
                     L"Sensibilité ESS"});
    for (const EssTexts& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language);
        // Walks all four values of the two-bit configuration field.
        for (DWORD b3 = 0; b3 < 4; ++b3) {
            CDeviceRecord record;
            // m_basicSetting[2] is word B3. OR-ing 0xFFF0 sets bits 4-15 while bits 2-3 stay
            // clear, so the result depends on bits 0-1 alone.
            record.m_basicSetting[2] = b3 | 0xFFF0;
            const ArchivedRowText configuration = ApplyRowKind(K::EssConfiguration_B3b0to1, record, ArchiveContents::AllKeys, c.language);
            EXPECT_STREQ(c.name, configuration.label.GetString());
            // The streamed text adds the field value to a failure message.
            EXPECT_STREQ(c.configurations[b3], configuration.value.GetString()) << "B3 bits 0-1 = " << b3;
        }
        // A fresh record for the sensitivity check, separate from the configuration loop.
        CDeviceRecord record;
        // 0x000C puts 3 in bits 2-3 and leaves bits 0-1 clear. That reads as index 2 of the
        // language's low-medium-high row.
        record.m_basicSetting[2] = 0x000C;
        const ArchivedRowText sensitivity = ApplyRowKind(K::EssSensitivity_B3b2to3, record, ArchiveContents::AllKeys, c.language);
        EXPECT_STREQ(c.sensitivityName, sensitivity.label.GetString());
        // The expectation comes from the shared table rather than a literal, so one check serves
        // both the own-wording languages and French.
        EXPECT_STREQ(g_strLowMediumHigh[c.language][2], sensitivity.value.GetString());
    }
}

}  // namespace
