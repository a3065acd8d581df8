// Recognition end to end on a simulated machine: result codes with their
// guide lines, boxes and page changes, what reaches the persistent store,
// and devices of both kinds recognised through NEXT on page 2.
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "link/DialogDeviceRecognition.h"
#include "link/ModelFamilies.h"
#include "link/PersistentStoreKeys.h"
#include "link/TextFill.h"
#include "platform/Win32.h"
#include "platform/dfu/DFUBackend.h"
#include "text/CommonTexts.h"
#include "device/ModelCatalogue.h"
#include "sim/Binding.h"
#include "sim/DemoUnit.h"
#include "sim/ModelUnits.h"
#include "text/GlobalTextTables.h"
#include "tests/support/MainWindowFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using PsWrite = std::pair<uint16_t, Bytes>;

// Joins byte pairs low byte first: {0x34, 0x12} gives 0x1234. The callers pass 8 bytes, which
// gives four words.
std::vector<uint16_t> WordsOf(const BYTE* bytes, int length) {
    std::vector<uint16_t> words;
    for (int i = 0; i < length; i += 2) words.push_back(static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8)));
    return words;
}

// Adds a DFU headset with the given USB id and model code, named "Rider One". packedVersion is
// passed to sim::DfuHeadset unchanged.
sim::Device& Headset(sim::Simulator& machine, const wchar_t* name, uint16_t usbId, uint16_t code,
                     uint8_t packedVersion = 0x2B) {
    return machine.Add(sim::DfuHeadset(name, usbId, code, packedVersion, "Rider One"));
}

// Recognition runs on a simulated machine bound for the whole test. machine is declared before
// binding, so it is built first and outlives the binding.
class Recognition : public MainWindowFixture {
protected:
    Recognition() : machine(1000), binding(machine) {}
    // Device handles are closed before the base fixture tears the main window down.
    void TearDown() override {
        main.CloseDeviceHandles();
        MainWindowFixture::TearDown();
    }

    sim::Device& AddHeadset(const wchar_t* name, uint16_t usbId, uint16_t code, uint8_t packedVersion = 0x2B) {
        return Headset(machine, name, usbId, code, packedVersion);
    }
    // versionReply is the five bytes the unit returns to its version query.
    sim::Device& AddHidUnit(const wchar_t* name, uint16_t productId, sim::ReportForm form,
                            std::array<uint8_t, 5> version) {
        sim::DeviceSetup setup;
        setup.name = name;
        setup.hidInterfaces = {{productId, form}};
        setup.versionReply = version;
        return machine.Add(setup);
    }

    // Page 2 for the welcome page's model, then a run; the box it is
    // expected to open is answered with OK and its text kept in `box`.
    int Recognise(BOOL showResult = TRUE, bool expectBox = false) {
        main.m_nTargetModel = 0x4D10;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        // box is cleared before the run, so a box text from an earlier call cannot pass for this
        // one. The answer is registered before RecognizeDevice, the call that would open the box.
        box.Empty();
        if (expectBox) ui::AnswerNextMessageBox(IDOK, &box);
        const int result = main.m_pageRecognition.RecognizeDevice(nullptr, showResult);
        // Lets messages the run posted be handled before the caller reads the page, guide or busy
        // flag.
        ui::PumpFor(60);
        return result;
    }

    void PressNextOnPage2() {
        main.m_nTargetModel = 0x4D10;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        ASSERT_TRUE(ui::Click(Main(), IDC_BTN_NEXT));
        // Page 3 must appear within 3000; the busy wait that follows uses the helper's own limit.
        ASSERT_TRUE(ui::PumpUntil([&] { return main.m_nPage == 3; }, 3000));
        // The page is busy while it reads the server's firmware index.
        ASSERT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
    }

    CString Guide() { return ui::Text(Main(), IDC_STATIC_GUIDE_TEXT); }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    CString box;
};

// One scenario: setUp fills the machine. result and page are what Recognise and m_nPage must show
// afterwards. boxShown says whether guideOrBox is checked against the box or against the guide.
struct ResultCase {
    const char* scenario;
    std::function<void(sim::Simulator&)> setUp;
    int result;
    int page;
    const wchar_t* guideOrBox;  // the guide line (no box) or the start of the box's text
    bool boxShown;
};

class RecognitionResults : public Recognition, public ::testing::WithParamInterface<ResultCase> {};

// Find(...) == 0 means the text starts with the expected words. A run without a box must leave box
// empty, and every run must clear m_bBusy.
TEST_P(RecognitionResults, EndWithTheirGuideBoxAndPage) {
    const ResultCase& c = GetParam();
    c.setUp(machine);
    EXPECT_EQ(c.result, Recognise(TRUE, c.boxShown)) << c.scenario;
    EXPECT_EQ(c.page, main.m_nPage) << c.scenario;
    EXPECT_FALSE(main.m_bBusy);
    if (c.boxShown) {
        EXPECT_EQ(0, box.Find(c.guideOrBox)) << c.scenario;
    } else {
        EXPECT_TRUE(box.IsEmpty()) << c.scenario;
        EXPECT_EQ(0, Guide().Find(c.guideOrBox)) << c.scenario;
    }
}

// Results of the shown cases. Two headsets reporting 0x5310 pass as one device, but a third one or
// a foreign neighbour does not. A device that is counted but missing from the DFU list gives too
// many interfaces. Firmware mode passes only when the engine cannot connect.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, RecognitionResults,
    ::testing::Values(
        ResultCase{"one device", [](sim::Simulator& m) { Headset(m, L"a", 0x6120, 0x6120); },
                   RECOG_OK, 3, L"Device recognized successfully. Ready for ", false},
        ResultCase{"none", [](sim::Simulator&) {}, RECOG_NO_DEVICE, 2,
                   L"Failed to recognize device. Cannot open USB", false},
        ResultCase{"two devices",
                   [](sim::Simulator& m) {
                       Headset(m, L"a", 0x6120, 0x6120);
                       Headset(m, L"b", 0x6120, 0x6120);
                   },
                   RECOG_MULTIPLE_DEVICES, 1, L"USB interface(s) more than expected is(are) found.\nSend email", true},
        ResultCase{"the two devices of a 0x5310",
                   [](sim::Simulator& m) {
                       // Both halves report model code 0x5310, and the run ends recognised on page
                       // 3.
                       Headset(m, L"a", 0x6120, 0x5310);
                       Headset(m, L"b", 0x6120, 0x5310);
                   },
                   RECOG_OK, 3, L"Device recognized successfully. Ready for ", false},
        ResultCase{"a 0x5310 beside a foreign device",
                   [](sim::Simulator& m) {
                       Headset(m, L"a", 0x6120, 0x5310);
                       Headset(m, L"b", 0x6120, 0x6120);
                   },
                   RECOG_MULTIPLE_DEVICES, 1, L"USB interface(s) more than expected is(are) found.\nSend email", true},
        ResultCase{"a 0x5310 pair and a third device",
                   [](sim::Simulator& m) {
                       Headset(m, L"a", 0x6120, 0x5310);
                       Headset(m, L"b", 0x6120, 0x5310);
                       Headset(m, L"c", 0x6120, 0x5310);
                   },
                   RECOG_MULTIPLE_DEVICES, 1, L"USB interface(s) more than expected is(are) found.\nSend email", true},
        ResultCase{"two counted, one listed",
                   [](sim::Simulator& m) {
                       Headset(m, L"a", 0x6120, 0x6120);
                       // The second headset is present on USB but not listed by the DFU side.
                       sim::DeviceSetup unlisted = sim::DfuHeadset(L"b", 0x6120, 0x6120, 0x2B);
                       unlisted.dfuListed = false;
                       m.Add(unlisted);
                   },
                   RECOG_TOO_MANY_INTERFACES, 1, L"USB interface(s) more than expected is(are) obtained.", true},
        ResultCase{"wrong model", [](sim::Simulator& m) { Headset(m, L"a", 0x6120, 0x6121); },
                   RECOG_OTHER_DEVICE, 1,
                   L"A device other than the Pavelo 120 is recognized. Select the appropriate device.", true},
        ResultCase{"a HID model's code from a chip device", [](sim::Simulator& m) { Headset(m, L"a", 0x6120, 0x3052); },
                   RECOG_OTHER_DEVICE, 1,
                   L"A device other than the Pavelo 120 is recognized. Select the appropriate device.", true},
        ResultCase{"firmware management mode",
                   [](sim::Simulator& m) {
                       // Firmware mode together with a refused engine connection is stored as a
                       // firmware-management result on page 3.
                       sim::Device& d = Headset(m, L"a", 0x6120, 0x6120);
                       d.SetFirmwareMode(true);
                       d.SetDfuConnectable(false);
                   },
                   RECOG_OK_STORED, 3, L"Firmware management mode. Ready for ", false},
        ResultCase{"firmware mode yet opened",
                   [](sim::Simulator& m) { Headset(m, L"a", 0x6120, 0x6120).SetFirmwareMode(true); },
                   RECOG_MODE_MISMATCH, 1, L"There is problem in the USB interface.\nSend email", true},
        ResultCase{"product code unreadable",
                   [](sim::Simulator& m) {
                       Headset(m, L"a", 0x6120, 0x6120);
                       // A failed read of key 0x02A3 ends as another device, with a box and page
                       // 1.
                       m.Inject({L"a", sim::Channel::PsRead, 0x02A3, sim::FaultKind::Failure, 1, 1});
                   },
                   RECOG_OTHER_DEVICE, 1, L"A device other than the Pavelo 120 is recognized.", true},
        ResultCase{"engine cannot connect",
                   [](sim::Simulator& m) { Headset(m, L"a", 0x6120, 0x6120).SetDfuConnectable(false); },
                   RECOG_OTHER_DEVICE, 1, L"A device other than the Pavelo 120", true},
        ResultCase{"camera headset without card",
                   [](sim::Simulator& m) { Headset(m, L"a", 0x6120, 0x3020); }, RECOG_NO_SD_CARD, 2,
                   L"Failed to recognize device. Check your SD Card.", false}),
    [](const ::testing::TestParamInfo<ResultCase>& info) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes '_': "two devices" gives "two_devices".
        std::string name = info.param.scenario;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Without a DFU engine behind the program, a headset on USB is still seen:
// the reason says so, where no device at all cannot open USB.
TEST_F(Recognition, AHeadsetSeenWithoutADfuEngineIsNamedSo) {
    // guide is compared in full with the English guide. germanReason returns the reason text that
    // must appear within the German guide.
    struct Case {
        const char* what;
        bool headset;
        const wchar_t* guide;
        CString (*germanReason)(int);
    } cases[] = {
        {"a headset on USB", true, L"Failed to recognize device. Device found on USB, but no DFU engine is installed to open it",
         GetNoDfuEngineText},
        {"nothing on USB", false, L"Failed to recognize device. Cannot open USB", GetCannotOpenUsbText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case binds its own simulator, so the fixture's machine stays empty. The fixture's
        // machine is bound again at the end of the iteration.
        sim::Simulator unit(1000);
        sim::Bind(unit);
        if (c.headset) Headset(unit, L"a", 0x6120, 0x6120);
        // With no DFU backend, both cases give RECOG_NO_DEVICE on page 2, and only the guide text
        // tells them apart.
        dfu::SetBackend(nullptr);
        EXPECT_EQ(RECOG_NO_DEVICE, Recognise());
        EXPECT_EQ(2, main.m_nPage);
        EXPECT_EQ(CString(c.guide), Guide());
        EXPECT_FALSE(main.m_bGuideNormal);
        EXPECT_NE(-1, main.m_strGuideText[UI_LANG_GERMAN].Find(c.germanReason(UI_LANG_GERMAN)));
        sim::Bind(machine);
    }
}

// The address lies above the radio-correction threshold of model 0x6120.
TEST_F(Recognition, UnreadableProductCodeWritesNothingIntoTheDevice) {
    // Four words at key 0x0001 give an address above the threshold. A run that got that far would
    // write radio keys, so the empty write log shows the failed read stopped it first.
    AddHeadset(L"a", 0x6120, 0x6120).SetPs(0x0001, {0x0040, 0x0000, 0x005B, 0x0002});
    machine.Inject({L"a", sim::Channel::PsRead, 0x02A3, sim::FaultKind::Failure, 1, 1});
    EXPECT_EQ(RECOG_OTHER_DEVICE, Recognise(TRUE, true));
    EXPECT_TRUE(machine.PsWrites(L"a").empty());
}

// With showResult FALSE the multiple-device result opens no box and stays on page 2. The retry
// below shows the box and ends on page 1.
TEST_F(Recognition, WithoutMessagesTwoDevicesShowNoBoxAndTheRetryDoes) {
    AddHeadset(L"a", 0x6120, 0x6120);
    AddHeadset(L"b", 0x6120, 0x6120);
    EXPECT_EQ(RECOG_MULTIPLE_DEVICES, Recognise(FALSE));
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_EQ(2, main.m_nPage);
    // ShowRecognitionPage with a next page posts NEXT, whose run shows the box.
    ui::AnswerNextMessageBox(IDOK, &box);
    main.ShowRecognitionPage(FALSE, nullptr, 3);
    EXPECT_TRUE(ui::PumpUntil([&] { return !box.IsEmpty(); }, 3000));
    EXPECT_TRUE(OnPage(1));
}

TEST_F(Recognition, SendEmailOpensAMailToSupport) {
    // A headset in firmware mode that the engine can still open gives the mode-mismatch box.
    // Answering it with IDCANCEL leads to exactly one shell launch, whose text starts with
    // "mailto:".
    AddHeadset(L"a", 0x6120, 0x6120).SetFirmwareMode(true);
    main.m_nTargetModel = 0x4D10;
    main.ShowRecognitionPage(TRUE, nullptr, 0);
    ui::AnswerNextMessageBox(IDCANCEL, &box);
    main.m_pageRecognition.RecognizeDevice(nullptr, TRUE);
    const auto shell = machine.Log(sim::LogKind::Shell);
    ASSERT_EQ(1u, shell.size());
    EXPECT_EQ(0u, shell[0].text.find(L"mailto:"));
}

// Next page 5 shows page 5 with the setting-saved guide. Next page 103 ends on page 3 with the
// device recognised.
TEST_F(Recognition, NextPageValuesChooseThePageAndGuide) {
    AddHeadset(L"a", 0x6120, 0x6120);
    main.m_nTargetModel = 0x4D10;
    main.ShowRecognitionPage(FALSE, nullptr, 5);
    EXPECT_EQ(5, main.m_nPage);
    EXPECT_EQ(CString(L"Device setting saved successfully"), Guide());

    main.m_nTargetModel = 0x6120;
    main.ShowGuideText(L"kept", FALSE);
    main.ShowRecognitionPage(FALSE, nullptr, 103);
    EXPECT_EQ(3, main.m_nPage);
    EXPECT_TRUE(main.m_bRecognized);
}

// ---- What reaches the persistent store ----

const std::vector<uint16_t> kRadioKeys = {0x0017, 0x0021, 0x002D, 0x0031, 0x01F6, 0x0209, 0x0242};

// Keeps the write order, so a comparison checks both which keys were written and in what order.
std::vector<uint16_t> KeysOf(const std::vector<PsWrite>& writes) {
    std::vector<uint16_t> keys;
    for (const PsWrite& w : writes) keys.push_back(w.first);
    return keys;
}

// The address text is built from the words at key 0x0001: {0x0035, 0x8E09, 0x005B, 0x0002} gives
// "00025B[358E09]". Only the second run writes the seven radio keys, and with a second device
// present nothing is written.
TEST_F(Recognition, RadioCorrectionOnlyAboveTheThresholdAndOnlyForOneDevice) {
    // Address-range text "358E08" is the threshold itself; "358E09" lies above it.
    AddHeadset(L"a", 0x6120, 0x6120).SetPs(0x0001, {0x0035, 0x8E08, 0x005B, 0x0002});
    EXPECT_EQ(RECOG_OK, Recognise());
    EXPECT_TRUE(machine.PsWrites(L"a").empty());

    machine.Get(L"a").SetPs(0x0001, {0x0035, 0x8E09, 0x005B, 0x0002});
    EXPECT_EQ(RECOG_OK, Recognise());
    const auto writes = machine.PsWrites(L"a");
    EXPECT_EQ(kRadioKeys, KeysOf(writes));
    ASSERT_EQ(7u, writes.size());
    // Write contents are little-endian word bytes: the first key gets 0x000A, and the fifth gets
    // 0x0027. The fourth carries 38 bytes.
    EXPECT_EQ((Bytes{0x0A, 0x00}), writes[0].second);
    EXPECT_EQ(38u, writes[3].second.size());
    EXPECT_EQ((Bytes{0x27, 0x00}), writes[4].second);
    EXPECT_EQ(CString(L"00025B[358E09]"), main.m_deviceRecord.m_strBtAddress);

    // The log is cleared so that the writes of the second run do not count against the
    // multiple-device run.
    machine.ClearLog();
    AddHeadset(L"b", 0x6120, 0x6120);
    EXPECT_EQ(RECOG_MULTIPLE_DEVICES, Recognise(TRUE, true));
    EXPECT_TRUE(machine.PsWrites(L"a").empty());
}

TEST_F(Recognition, RestoreRecordIsWrittenAndReadBack) {
    AddHeadset(L"a", 0x6120, 0x6120);
    CDeviceRecord restore;
    restore.m_nModelCode = 0x6120;
    restore.m_bEdr = 1;
    restore.m_bSidetone = 1;
    restore.m_strSpeedDial[1] = L"5551234";
    main.m_nTargetModel = 0x6120;
    // Next page 103 with a restore record writes the feature word and then keys 0x2280 to 0x2282.
    // By the mask read in ChipHeadsetThroughNext, EDR is bit 2 and sidetone bit 8, so 0x0104 goes
    // out as bytes 04 01. The record is then read back from the device.
    main.ShowRecognitionPage(FALSE, &restore, 103);
    const auto writes = machine.PsWrites(L"a");
    EXPECT_EQ((std::vector<uint16_t>{0x028E, 0x2280, 0x2281, 0x2282}), KeysOf(writes));
    EXPECT_EQ((Bytes{0x04, 0x01, 0x00, 0x00}), writes[0].second);
    EXPECT_EQ(CString(L"5551234"), main.m_deviceRecord.m_strSpeedDial[1]);
    EXPECT_EQ(1, main.m_deviceRecord.m_bEdr);
    EXPECT_EQ(1, main.m_deviceRecord.m_bSidetone);
    EXPECT_EQ(0, main.m_deviceRecord.m_bPlc);
}

// When key 0x028E cannot be read, the record gets fixed flags: PLC, HQ A2DP and mic boost on, the
// rest off.
TEST_F(Recognition, FeatureMaskUnreadableGivesFactoryFlags) {
    AddHeadset(L"a", 0x6120, 0x6120);
    machine.Inject({L"a", sim::Channel::PsRead, 0x028E, sim::FaultKind::Failure, 1, 1});
    ASSERT_EQ(RECOG_OK, Recognise());
    const CDeviceRecord& r = main.m_deviceRecord;
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 1, 0, 0}),
              (std::vector<int>{r.m_bEdr, r.m_bVoicePrompt, r.m_bPlc, r.m_bHqA2dp, r.m_bMicBoost, r.m_bSidetone,
                                r.m_bNoiseControl}));
}

TEST_F(Recognition, FmBlockWithAForeignMarkerIsRepaired) {
    sim::Device& d = AddHeadset(L"a", 0x6120, 0x5040);
    // A 15-word FM block at key 0x029F with marker 0x66E9 is read as it is: word 1 is the current
    // frequency, words 3 and 4 are presets 0 and 1, and word 14 is the region.
    d.SetPs(0x029F, {0x66E9, 10110, 2, 8750, 9000, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3});
    ASSERT_EQ(RECOG_OK, Recognise());
    EXPECT_TRUE(machine.PsWrites(L"a").empty());
    EXPECT_EQ(0x5040, main.m_nTargetModel);
    EXPECT_EQ(10110, main.m_deviceRecord.m_nFmCurrentFrequency);
    EXPECT_EQ(9000, main.m_deviceRecord.m_fmPreset[1]);
    EXPECT_EQ(3, main.m_deviceRecord.m_nFmRegion);

    // With marker 0x1234 the block is replaced by 30 bytes, all zero except the marker 0x56E9
    // stored low byte first. The record then holds that marker and frequency 0.
    d.SetPs(0x029F, {0x1234, 10110, 2});
    ASSERT_EQ(RECOG_OK, Recognise());
    Bytes factory(30, 0);
    factory[0] = 0xE9;
    factory[1] = 0x56;
    EXPECT_EQ((std::vector<PsWrite>{{0x029F, factory}}), machine.PsWrites(L"a"));
    EXPECT_EQ(0x56E9, main.m_deviceRecord.m_nFmMagicCode);
    EXPECT_EQ(0, main.m_deviceRecord.m_nFmCurrentFrequency);
}

// A region word that names no band reads as region 0, as an archive's does,
// with the presets kept: the FM page then shows a region its presets fit.
TEST_F(Recognition, FmRegionOutsideTheBandsReadsAsRegionZero) {
    sim::Device& d = AddHeadset(L"a", 0x6120, 0x5040);
    struct Case {
        uint16_t stored;
        int region;
    } cases[] = {{0, 0}, {5, 5}, {6, 0}, {9, 0}, {0xFFFF, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        d.SetPs(0x029F, {0x66E9, 10110, 2, 8750, 9000, 0, 0, 0, 0, 0, 0, 0, 0, 1, c.stored});
        machine.ClearLog();
        ASSERT_EQ(RECOG_OK, Recognise());
        EXPECT_TRUE(machine.PsWrites(L"a").empty());
        EXPECT_EQ(c.region, main.m_deviceRecord.m_nFmRegion);
        EXPECT_EQ(9000, main.m_deviceRecord.m_fmPreset[1]);
        // Page 6 must list the region read, by its English name in g_strFmRegion, before the
        // welcome page is shown again for the next case.
        main.ShowDeviceSettingSecondPage(TRUE);
        ASSERT_EQ(6, main.m_nPage);
        EXPECT_EQ(CString(g_strFmRegion[UI_LANG_ENGLISH][c.region]),
                  ui::Text(main.m_pageDeviceSettingSecond.m_hWnd, IDC_FM_REGION_LIST));
        main.ShowWelcomePage();
    }
}

TEST_F(Recognition, VersionKeyRepairOfTheFirstChipModel) {
    // Model 0x4D10 with packed version 0x1E and words {0x0010, 0} at key 0x0293. The run writes
    // four zero bytes to key 0x02A4 and reports major version 3.
    sim::Device& d = AddHeadset(L"a", 0x6120, 0x4D10, 0x1E);
    d.SetPs(0x0293, {0x0010, 0});
    ASSERT_EQ(RECOG_OK, Recognise());
    EXPECT_EQ((std::vector<PsWrite>{{0x02A4, Bytes(4, 0)}}), machine.PsWrites(L"a"));
    EXPECT_EQ(3, main.m_deviceRecord.m_nVersionMajor);

    machine.ClearLog();
    // Once key 0x02A4 holds {0x0020, 0}, the same run writes nothing.
    d.SetPs(0x02A4, {0x0020, 0});
    ASSERT_EQ(RECOG_OK, Recognise());
    EXPECT_TRUE(machine.PsWrites(L"a").empty());
}

// What the basic settings writer stores for the EDR field comes back as the
// same field value.
TEST_F(Recognition, EdrFieldSurvivesASaveAndARecognition) {
    sim::Device& d = AddHeadset(L"a", 0x6120, 0x4D10, 32);
    for (int edr : {0, 1}) {
        // The 8 table bytes become the four words at key 0x00EF. Key 0x0298 set to 1 gives VOX
        // intercom on in both rounds.
        d.SetPs(0x00EF, WordsOf(edr == 0 ? g_psEdrWordsZero : g_psEdrWordsNonZero, 8));
        d.SetPs(0x0298, {1});
        ASSERT_EQ(RECOG_OK, Recognise());
        EXPECT_EQ(edr, main.m_deviceRecord.m_bEdr);
        EXPECT_EQ(1, main.m_deviceRecord.m_bVoxIntercom);
    }
}

TEST_F(Recognition, NameReadIsBoundedAndAddressRangeTestsCompareNumbers) {
    sim::Device& d = AddHeadset(L"a", 0x6120, 0x6120);
    // 200 words of 0x4141 are 400 'A' bytes with no zero among them, and the name is still cut at
    // 256 characters.
    d.SetPs(0x0108, std::vector<uint16_t>(200, 0x4141));  // no zero byte within the 256 read
    ASSERT_EQ(RECOG_OK, Recognise());
    EXPECT_EQ(256, main.m_deviceRecord.m_strDeviceName.GetLength());

    CDialogDeviceRecognition& page = main.m_pageRecognition;
    main.m_nTargetModel = 0x5060;
    // Hex address texts are compared by value: 3323F1 and 333584 fall in the 0x5060 lot, while
    // 333585 is just outside it. FFFFFF counts as above the threshold neither for 0x5060 nor for
    // 0x6121.
    EXPECT_TRUE(page.IsInAddressLot5060(L"3323F1"));
    EXPECT_TRUE(page.IsInAddressLot5060(L"333584"));
    EXPECT_FALSE(page.IsInAddressLot5060(L"333585"));
    EXPECT_FALSE(page.IsAboveAddressThreshold(L"FFFFFF"));
    main.m_nTargetModel = 0x6121;
    EXPECT_FALSE(page.IsAboveAddressThreshold(L"FFFFFF"));
}

// ---- Page texts ----

TEST_F(Recognition, PageTextsFollowTheLanguage) {
    CDialogDeviceRecognition& page = main.m_pageRecognition;
    // Languages 0, 13 and -1 all give the same English line, with the step number filled in.
    for (int language : {0, 13, -1}) {
        main.m_nLanguage = language;
        EXPECT_EQ(CString(L"3. Press the [NEXT >] button.\r\n"), page.GetPressNextLine(3));
    }
    main.m_nLanguage = UI_LANG_ENGLISH;
    EXPECT_EQ(0, page.GetMicroUsbInstructionText().Find(L"1. Power off your product"));
    EXPECT_GT(page.GetMicroUsbInstructionText().Find(L"2. Power on your Oxu product.\n\n\n3. Press"), 0);
    EXPECT_EQ(0, page.GetUsbInterfaceMismatchText(FALSE, RECOG_DFU_LIST_SHORT)
                     .Find(L"USB interface(s) less than expected is(are) found.\nSend email to Technical Support ("));
    main.m_nLanguage = UI_LANG_RUSSIAN;
    EXPECT_EQ(0, page.GetUsbInterfaceMismatchText(TRUE, RECOG_TOO_MANY_INTERFACES)
                     .Find(L"Получено USB-интерфейсов больше"));
    main.m_nLanguage = UI_LANG_KOREAN;
    // The Korean other-device text must not end with a newline.
    EXPECT_NE(L'\n', page.GetOtherDeviceText()[page.GetOtherDeviceText().GetLength() - 1]);

    // Shown in German, the page puts the micro-USB instructions into its instructions control,
    // hides button 1 and disables button 2.
    main.m_nLanguage = UI_LANG_GERMAN;
    main.m_nTargetModel = 0x4D10;
    main.ShowRecognitionPage(TRUE, nullptr, 0);
    EXPECT_EQ(page.GetMicroUsbInstructionText(), ui::Text(page.m_hWnd, IDC_RECOGNITION_INSTRUCTIONS));
    EXPECT_EQ(0, ui::Text(page.m_hWnd, IDC_RECOGNITION_INSTRUCTIONS).Find(L"1. Schalten Sie"));
    EXPECT_FALSE(ui::IsVisible(page.m_hWnd, IDC_RECOGNITION_BUTTON1));
    EXPECT_FALSE(ui::IsEnabled(page.m_hWnd, IDC_RECOGNITION_BUTTON2));
}

TEST(TextFill, PercentSignsInTextsAndValuesStayAsTheyAre) {
    // %d and %s take the values in order, %% becomes one %, and a lone % stays. A % inside a value
    // is not expanded again, so "%s%d" arrives as written.
    EXPECT_EQ(CString(L"50% of 3. [%s%d >] 100%"),
              FillPlaceholders(L"50% of %d. [%s >] 100%%", {L"3", L"%s%d"}));
}

// ---- Devices of both kinds through NEXT on page 2 ----

TEST_F(Recognition, ChipHeadsetThroughNext) {
    sim::Device& d = AddHeadset(L"a", 0x6120, 0x6120, 0x2B);
    // Version words, feature mask 0x032C and speed dial "123" at key 0x2280. The record shows
    // manager version 1.2, version 4.3 with type 2 and secondary 1, and only speed dial 0 set.
    d.SetPs(0x02A4, {0x002B, 0x0201});
    d.SetPs(0x028E, {0x032C, 0});
    d.SetPs(0x2280, {'1', '2', '3'});
    PressNextOnPage2();
    const CDeviceRecord& r = main.m_deviceRecord;
    EXPECT_TRUE(main.m_bRecognized);
    EXPECT_EQ(0x6120, main.m_nUsbProductId);
    EXPECT_EQ(0x6120, main.m_nTargetModel);
    EXPECT_EQ(0x6120, r.m_nModelCode);
    EXPECT_EQ((std::vector<int>{1, 2, 4, 3, 2, 1}),
              (std::vector<int>{r.m_nManagerVersionMajor, r.m_nManagerVersionMinor, r.m_nVersionMajor,
                                r.m_nVersionMinor, r.m_nVersionType, r.m_nVersionSecondary}));
    EXPECT_EQ(CString(L"Rider One"), r.m_strDeviceName);
    EXPECT_EQ(CString(L"00025B[123456]"), r.m_strBtAddress);
    EXPECT_TRUE(r.m_strHardwareVersion.IsEmpty());
    // 0x032C: EDR, voice prompt, HQ A2DP, sidetone, noise control.
    EXPECT_EQ((std::vector<int>{0, 0, 1, 1, 0, 1, 0, 1, 1}),
              (std::vector<int>{r.m_bVoxPhone, r.m_bVoxIntercom, r.m_bEdr, r.m_bVoicePrompt, r.m_bPlc, r.m_bHqA2dp,
                                r.m_bMicBoost, r.m_bSidetone, r.m_bNoiseControl}));
    EXPECT_EQ(CString(L"123"), r.m_strSpeedDial[0]);
    EXPECT_TRUE(r.m_strSpeedDial[1].IsEmpty());
    EXPECT_GT(main.m_nSettingsPages, 0);
    EXPECT_EQ(0, Guide().Find(L"Device recognized successfully."));
}

TEST_F(Recognition, HidUnitWithSettingWordsThroughNext) {
    // A long-form unit whose version reply {2, 3, 1, 4, 5} fills both the record's version fields
    // and m_reportedVersion.
    sim::Device& unit = AddHidUnit(L"u", 0x3052, sim::ReportForm::Long, {2, 3, 1, 4, 5});
    // Item 0x36 words go to m_basicSetting in order, and word 0, 0x0009, sets bits 0 and 3. Item
    // 0x17 gives VOX sensitivity 0. Only the first HID handle is opened.
    unit.SetItem(0x36, {0x0009, 0x1234, 0x0005, 0x0001, 0x0007});
    unit.SetItem(0x17, {0x0003});
    PressNextOnPage2();
    const CDeviceRecord& r = main.m_deviceRecord;
    EXPECT_EQ(0x3052, main.m_nTargetModel);
    EXPECT_EQ(0x3052, main.m_nUsbProductId);
    EXPECT_EQ(0x3052, r.m_nModelCode);
    EXPECT_EQ(CString(L"Caldra 50"), r.m_strDeviceName);
    EXPECT_EQ((std::vector<int>{2, 3, 1, 4, 5}), (std::vector<int>{r.m_nVersionMajor, r.m_nVersionMinor,
                                                                     r.m_nVersionType, r.m_nVersionSecondary,
                                                                     r.m_nVersionExtra}));
    EXPECT_EQ((std::vector<int>{2, 3, 1, 4, 5}), std::vector<int>(r.m_reportedVersion, r.m_reportedVersion + 5));
    EXPECT_EQ(0x1234u, r.m_basicSetting[1]);
    EXPECT_EQ(0x0007u, r.m_basicSetting[4]);
    EXPECT_EQ(1, r.m_bVoxPhone);   // feature word bit 0
    EXPECT_EQ(1, r.m_bVoicePrompt);  // bit 3
    EXPECT_EQ(3u, r.m_voxSensitivity[0]);
    EXPECT_NE(nullptr, main.m_hHidDevice);
    EXPECT_EQ(nullptr, main.m_hHidDevice2);
}

// Each capability field comes from the reply that means it: A from the
// radio byte of the device information, B from the settings item's length,
// C from the speaker type in B5, the hardware variant from item 5; the
// language variant reaches the device record. Silence keeps the start values.
struct CapabilityCase {
    // One HID unit setup. A missing information value or an empty item means the unit does not
    // answer that query.
    const char* scenario;
    std::optional<sim::DeviceInformation> information;
    std::vector<uint16_t> settings;  // item 0x36; empty: not answered
    std::vector<uint16_t> variantItem;  // item 5; empty: not answered
    std::vector<int> fields;  // A, B, C, hardware variant, language variant
    std::vector<int> pageKinds;
};

TEST_F(Recognition, HidCapabilityFieldsComeFromTheRepliesThatMeanThem) {
    const std::vector<uint16_t> fourWords = {0x0001, 0x0002, 0x0003, 0x0004};
    const std::vector<uint16_t> fiveWords = {0x0001, 0x0002, 0x0003, 0x0004, 0x0006};
    const std::vector<uint16_t> sixWords = {0x0001, 0x0002, 0x0003, 0x0004, 0x0003, 0x0000};
    // Start values are A 3, B 5, C 0, variant 0, language 0. No radio gives A 4 and settings pages
    // {1, 2}. Five words give B 5 with C 6 from word 4, and six words give B 6 with C 3. Four
    // words leave B and C as they start.
    const CapabilityCase cases[] = {
        {"no radio", sim::DeviceInformation{false, 0}, fiveWords, {0x0001}, {4, 5, 6, 1, 0}, {1, 2}},
        {"silent unit", std::nullopt, {}, {}, {3, 5, 0, 0, 0}, {1, 2, 3}},
        {"radio fitted, four setting words", sim::DeviceInformation{true, 0}, fourWords, {}, {3, 5, 0, 0, 0},
         {1, 2, 3}},
        {"six words, other language set", sim::DeviceInformation{true, 2}, sixWords, {0x0007}, {3, 6, 3, 7, 2},
         {1, 2, 3}},
    };
    for (const CapabilityCase& c : cases) {
        SCOPED_TRACE(c.scenario);
        sim::DeviceSetup setup;
        // Names each case's unit by its index, so no two cases add a device of the same name. The
        // unit is removed after the handles are closed.
        setup.name = std::to_wstring(&c - cases);
        setup.hidInterfaces = {{0x3050, sim::ReportForm::Long}};
        setup.versionReply = {1, 4, 0, 0, 0};
        setup.deviceInformation = c.information;
        if (!c.settings.empty()) setup.hidItems[0x36] = c.settings;
        if (!c.variantItem.empty()) setup.hidItems[0x05] = c.variantItem;
        machine.Add(setup);
        ASSERT_EQ(RECOG_OK, Recognise());
        EXPECT_EQ(c.fields, (std::vector<int>{main.m_nHidCapA, main.m_nHidCapB, main.m_nHidCapC,
                                              main.m_nHidHardwareVariant, main.m_deviceRecord.m_nLanguageVariant}));
        EXPECT_EQ(c.pageKinds, std::vector<int>(main.m_aSettingsPageKind, main.m_aSettingsPageKind + main.m_nSettingsPages));
        main.CloseDeviceHandles();
        machine.Remove(setup.name);
    }
    // A headset the DFU engine serves answers none of these queries.
    AddHeadset(L"chip", 0x6120, 0x6120);
    ASSERT_EQ(RECOG_OK, Recognise());
    EXPECT_EQ((std::vector<int>{3, 5, 0, 0, 0}),
              (std::vector<int>{main.m_nHidCapA, main.m_nHidCapB, main.m_nHidCapC, main.m_nHidHardwareVariant,
                                main.m_deviceRecord.m_nLanguageVariant}));
}

TEST_F(Recognition, UnitWithoutRadioHasNoFmRadioPage) {
    // The second tab is visible only for the unit with a radio, where it reads "FM Radio" on
    // settings page 5.
    for (bool radio : {true, false}) {
        SCOPED_TRACE(radio ? "radio" : "no radio");
        sim::DeviceSetup setup;
        setup.name = radio ? L"radio" : L"plain";
        setup.hidInterfaces = {{0x3124, sim::ReportForm::Long}};
        setup.deviceInformation = sim::DeviceInformation{radio, 0};
        machine.Add(setup);
        PressNextOnPage2();
        main.ShowDeviceSettingPage(TRUE);
        ASSERT_EQ(5, main.m_nPage);
        EXPECT_EQ(radio, ui::IsVisible(Main(), IDC_BTN_TAB2));
        if (radio) {
            EXPECT_EQ(CString(L"FM Radio"), ui::Text(Main(), IDC_BTN_TAB2));
        }
        main.CloseDeviceHandles();
        machine.Remove(setup.name);
    }
}

TEST_F(Recognition, ReportChannelUnitThroughNext) {
    // A short-form unit: item 0x03 gives the first three basic settings, A stays 3, and the
    // hardware variant stays 0.
    sim::Device& unit = AddHidUnit(L"u", 0x6A01, sim::ReportForm::Short, {1, 2, 0, 3, 0});
    unit.SetItem(0x03, {0x0011, 0x0022, 0x0033});
    PressNextOnPage2();
    const CDeviceRecord& r = main.m_deviceRecord;
    EXPECT_EQ(0x6A01, r.m_nModelCode);
    EXPECT_EQ((std::vector<int>{1, 2, 0, 3}),
              (std::vector<int>{r.m_nVersionMajor, r.m_nVersionMinor, r.m_nVersionType, r.m_nVersionSecondary}));
    EXPECT_EQ((std::vector<DWORD>{0x11, 0x22, 0x33}), std::vector<DWORD>(r.m_basicSetting, r.m_basicSetting + 3));
    EXPECT_EQ(3, main.m_nHidCapA);
    EXPECT_EQ(0, main.m_nHidHardwareVariant);
}

TEST_F(Recognition, TwoChannelUnitThroughNextOpensItsRadio) {
    AddHidUnit(L"u", 0x4210, sim::ReportForm::Long, {2, 1, 0, 0, 0});
    // The radio unit's version reply {3, 4, 6, 0, 0} is stored as {3, 4, 2, 6, 0}: type 2 is set
    // and the third reply byte moves to the secondary place. Both handles stay open.
    AddHidUnit(L"radio", 0x5346, sim::ReportForm::Long, {3, 4, 6, 0, 0});
    PressNextOnPage2();
    const CDeviceRecord& r = main.m_deviceRecord;
    EXPECT_EQ(0x4210, r.m_nModelCode);
    EXPECT_EQ(2, r.m_nVersionMajor);
    EXPECT_EQ((std::vector<int>{3, 4, 2, 6, 0}), std::vector<int>(r.m_secondVersion, r.m_secondVersion + 5));
    EXPECT_NE(nullptr, main.m_hHidDevice);
    EXPECT_NE(nullptr, main.m_hHidDevice2);
    // Settings item not answered: the capability values keep their start values.
    EXPECT_EQ(3, main.m_nHidCapA);
    EXPECT_EQ(5, main.m_nHidCapB);
}

// Every model of the catalogue, as the demo launcher sets it up (with the
// loader its update goes through), is recognised through NEXT with its code,
// version and name in the device record, and the caption shows the version
// it was given, with a type and secondary number or without.
TEST_F(Recognition, EveryCatalogueModelOfTheDemoIsRecognisedAtItsVersion) {
    // A HID unit's version query tells type 2, the radio unit's too: a
    // two-device unit shows its one version.
    struct Given {
        std::array<uint8_t, 4> version;  // major, minor, type, secondary
        const wchar_t* caption;
        const wchar_t* twoDeviceCaption;     // main unit and radio unit
        const wchar_t* unitPairCaption;      // type taken as 2
        const wchar_t* cameraHeadsetCaption;  // type, secondary, major, minor
    };
    const Given versions[] = {
        {{2, 1, 0, 0}, L"v2.1", L"v2.1", L"v2.1.0", L"v0.0.2.1"},
        {{2, 3, 2, 5}, L"v2.3.5", L"v2.3.5", L"v2.3.5", L"v2.5.2.3"},
    };
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // One card directory in the temp path serves every unit. Its file and the directory are
    // removed after all loops.
    const std::wstring card = std::wstring(temp) + L"devmgr-catalogue-card";
    for (const Given& given : versions) {
        const std::array<uint8_t, 4>& v = given.version;
        for (int i = 0; i < g_modelNameCount; ++i) {
            for (int code : g_modelNames[i].codes) {
                // Zero entries in a model's code list are skipped.
                if (!code) continue;
                SCOPED_TRACE(testing::Message() << std::hex << code << std::dec << " at " << int{v[0]} << "."
                                                << int{v[1]} << "." << int{v[2]} << "." << int{v[3]});
                sim::Simulator unit(1000);
                sim::Bind(unit);
                sim::UnitOptions options;
                options.model = static_cast<uint16_t>(code);
                options.version = v;
                // Each code gets its own simulator and demo unit. The loader is given the same
                // major version and a minor version one higher.
                sim::AddDemoUnit(unit, L"unit", options, card, {v[0], static_cast<uint8_t>(v[1] + 1), 0, 0});
                PressNextOnPage2();
                const CDeviceRecord& r = main.m_deviceRecord;
                EXPECT_TRUE(main.m_bRecognized);
                EXPECT_EQ(code, main.m_nTargetModel);
                EXPECT_EQ(code, r.m_nModelCode);
                EXPECT_EQ(v[0], r.m_nVersionMajor);
                EXPECT_EQ(v[1], r.m_nVersionMinor);
                EXPECT_EQ(GetModelName(code, FALSE), r.m_strDeviceName);
                const wchar_t* caption = IsTwoChannelModel(code) ? given.twoDeviceCaption
                                         : IsUnitPairModel(code) ? given.unitPairCaption
                                         : code == 0x3020        ? given.cameraHeadsetCaption
                                                                 : given.caption;
                EXPECT_EQ(CString(caption), ui::Text(Main(), IDC_STATIC_DEVICE_VERSION));
                main.ShowWelcomePage();
                main.CloseDeviceHandles();
                // After each unit the page, the handles and the binding return to the fixture's
                // state, so the next code starts the same way.
                sim::Bind(machine);
            }
        }
    }
    DeleteFileW((card + L"\\vexil.bin").c_str());
    RemoveDirectoryW(card.c_str());
}

TEST_F(Recognition, HidUnitThatDoesNotTellItsVersionIsNotRecognised) {
    AddHidUnit(L"u", 0x3052, sim::ReportForm::Long, {2, 3, 1, 4, 5});
    // A failed HID command 0x01 is enough to make the unit unrecognised: no device, no recognised
    // flag, and no handle kept.
    machine.Inject({L"u", sim::Channel::HidCommand, 0x01, sim::FaultKind::Failure, 1, 1});
    EXPECT_EQ(RECOG_NO_DEVICE, Recognise());
    EXPECT_FALSE(main.m_bRecognized);
    EXPECT_EQ(nullptr, main.m_hHidDevice);
}

}  // namespace
