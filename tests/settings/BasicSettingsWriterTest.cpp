// The basic settings page's save: persistent-store keys through the DFU
// engine, HID requests, and the two endings.
#include <functional>
#include "link/HidExchange.h"
#include "sim/ModelUnits.h"
#include "text/CommonTexts.h"
#include "text/StatusTexts.h"
#include "tests/settings/WriterFixture.h"

namespace {

// The EDR key 0x00EF is compared byte for byte against these two fixed values. In the cases below,
// a change from 1 in the device record to 0 in the edit record expects kEdrOn, and a change from 0
// to 1 expects kEdrOff.
const Bytes kEdrOn = {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83};
const Bytes kEdrOff = {0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83};

// Expected value of key 0x028E: the feature mask with its low byte first, then two zero bytes. For
// example, a mask of 0x2071 gives {0x71, 0x20, 0x00, 0x00}.
Bytes MaskBytes(WORD mask) { return {LOBYTE(mask), HIBYTE(mask), 0, 0}; }

using BasicWriter = WriterTest;

// Each case sets the device record (what recognition read) and the edit record (what the page
// holds) apart in a few fields. It then checks that the save writes exactly the keys for those
// fields, in order, and nothing else.
TEST_F(BasicWriter, WritesOnlyTheChangedKeysOfTheFamilyByteForByte) {
    struct Case {
        const char* name;
        int model, major, minor;
        std::function<void(CDeviceRecord& device, CDeviceRecord& edit)> change;
        std::vector<PsWrite> expected;
        // When set, key 0x028E is not listed in `expected`. It is appended at run time because the
        // mask depends on the whole edit record.
        bool userConfigLast;  // then key 0x028E with the edit record's feature mask
    } cases[] = {
        {"EDR enabled", 0x5210, 1, 0, [](CDeviceRecord& d, CDeviceRecord& e) { d.m_bEdr = 1, e.m_bEdr = 0; },
         {{0x00EF, kEdrOn}}, false},
        {"EDR disabled", 0x5210, 1, 0, [](CDeviceRecord& d, CDeviceRecord& e) { d.m_bEdr = 0, e.m_bEdr = 1; },
         {{0x00EF, kEdrOff}}, false},
        {"timeout 60 s", 0x5210, 1, 0,
         [](CDeviceRecord& d, CDeviceRecord& e) { d.m_nAudioChannelTimeout = 10, e.m_nAudioChannelTimeout = 60; },
         {{0x02AA, {0x60, 0xEA}}}, false},
        {"timeout 3 s", 0x5210, 1, 0,
         [](CDeviceRecord& d, CDeviceRecord& e) { d.m_nAudioChannelTimeout = 10, e.m_nAudioChannelTimeout = 3; },
         {{0x02AA, {0xB8, 0x0B}}}, false},
        {"gain and timeout", 0x5210, 1, 0,
         [](CDeviceRecord& d, CDeviceRecord& e) {
             // Gain 17 is written as {0x11, 0x00}, low byte first. Gain goes out before the
             // timeout key 0x02AA, so the expected list keeps that order.
             d.m_nRadioTransmitGain = 15, e.m_nRadioTransmitGain = 17;
             // A timeout is sent as seconds times 1000, low byte first: 5 gives 5000 = 0x1388,
             // which is {0x88, 0x13}. Likewise 60 gives 0xEA60 and 3 gives 0x0BB8, as in the cases
             // above.
             d.m_nAudioChannelTimeout = 10, e.m_nAudioChannelTimeout = 5;
         },
         {{0x02AC, {0x11, 0x00}}, {0x02AA, {0x88, 0x13}}}, false},
        {"VOX keys below 4.0", 0x5040, 3, 2,
         [](CDeviceRecord& d, CDeviceRecord& e) {
             // Below version 4.0 the two VOX switches go to keys 0x0298 and 0x0299 as one word
             // each. These are written after the EDR key.
             d.m_bEdr = 1, e.m_bEdr = 0;
             d.m_bVoxIntercom = 0, e.m_bVoxIntercom = 1;
             d.m_bVoxPhone = 0, e.m_bVoxPhone = 1;
         },
         {{0x00EF, kEdrOn}, {0x0298, {0x01, 0x00}}, {0x0299, {0x01, 0x00}}}, false},
        {"user configuration from 4.0", 0x5040, 4, 2,
         [](CDeviceRecord& d, CDeviceRecord& e) { d.m_bVoxIntercom = 0, e.m_bVoxIntercom = 1; }, {}, true},
        {"VOX intercom is a bit of the user configuration", 0x4D21, 1, 0,
         [](CDeviceRecord& d, CDeviceRecord& e) { d.m_bVoxIntercom = 0, e.m_bVoxIntercom = 1; }, {}, true},
        {"only EDR for other models", 0x3010, 1, 0,
         [](CDeviceRecord& d, CDeviceRecord& e) {
             // Model 0x3010 changes VOX and gain here but expects no writes at all, because only
             // EDR is written for such models and EDR is unchanged.
             d.m_bVoxIntercom = 0, e.m_bVoxIntercom = 1;
             d.m_bVoxPhone = 0, e.m_bVoxPhone = 1;
             d.m_nRadioTransmitGain = 15, e.m_nRadioTransmitGain = 17;
         },
         {}, false},
    };
    // Each case gets a fresh headset and page and is removed at the end, so one case's persistent
    // store cannot feed the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring headset = AddHeadset(c.model, c.major, c.minor).Name();
        // The page is entered as if recognition had found this model and version. The headset
        // added above must agree with it for the save to pass.
        CSettingsPage& page = EnterPage(5, c.model, c.major, c.minor);
        // Both records are changed after entry, so the save compares them as they stand now, not
        // as recognition filled them.
        c.change(main.m_deviceRecord, page.m_editRecord);
        std::vector<PsWrite> expected = c.expected;
        if (c.userConfigLast) expected.push_back({0x028E, MaskBytes(page.m_editRecord.GetFeatureMask())});

        // SaveFails returns true on the failure ending. Here every case must succeed and then end
        // in recognition with 5.
        EXPECT_FALSE(SaveFails(page));
        EXPECT_EQ(expected, PsWrites(headset));
        ExpectRecognitionThen(5);
        Remove(headset);
    }
}

// An empty change set still reads the identity and version keys from the device before ending.
// Only the keys that lead to writes are skipped.
TEST_F(BasicWriter, NothingChangedStillChecksTheDeviceAndGoesOnToTheAskedPage) {
    const std::wstring headset = AddHeadset(0x4D10, 3, 0).Name();
    CSettingsPage& page = EnterPage(5, 0x4D10, 3, 0);
    // Setting m_nNextPage makes the ending differ: the test expects recognition with 103 instead
    // of the 5 seen when it is not set.
    page.m_nNextPage = 3;  // the save question before page 3

    EXPECT_FALSE(SaveFails(page));
    // Only keys 0x02A3 and 0x02A4 are read, in that order. Nothing is written because no field
    // differs.
    EXPECT_EQ((std::vector<unsigned>{0x02A3, 0x02A4}), PsKeysRead(headset));
    EXPECT_TRUE(PsWrites(headset).empty());
    ExpectRecognitionThen(103);
}

TEST_F(BasicWriter, FailureDropsTheEditsAndReturnsToTheWelcomePage) {
    // The connected unit reports 0x4D20 while the page was entered for 0x4D10, so the identity
    // check fails.
    const std::wstring headset = AddHeadset(0x4D20, 4, 2).Name();  // not the recognised 0x4D10
    CSettingsPage& page = EnterPage(5, 0x4D10, 4, 2);
    const BOOL edrAsRead = main.m_deviceRecord.m_bEdr;
    // Flipping EDR gives the save something to write if the check were passed.
    page.m_editRecord.m_bEdr = !edrAsRead;

    ASSERT_TRUE(SaveFails(page));
    ExpectFailureEnding();
    // On failure the edit record is reset to the device record, so the flipped EDR value is gone.
    EXPECT_EQ(edrAsRead, page.m_editRecord.m_bEdr);
    EXPECT_TRUE(PsWrites(headset).empty());

    // In the chosen language.
    EnterPage(5, 0x4D10, 4, 2);
    main.m_nLanguage = UI_LANG_GERMAN;
    ASSERT_TRUE(SaveFails(page));
    CString guide;
    // The guide is built as "<failed text>. <not recognised text>" in the chosen language. It is
    // compared whole against the failure box.
    guide.Format(L"%s. %s", GetFailedText(5, 0x6120, UI_LANG_GERMAN).GetString(),
                 GetNotRecognizedDeviceText(UI_LANG_GERMAN).GetString());
    EXPECT_EQ(guide, box.guide);
    EXPECT_EQ(GetDeviceMismatchText(UI_LANG_GERMAN), box.text);
    EXPECT_EQ(GetOkText(UI_LANG_GERMAN), box.okCaption);
    ExpectFailureState();
}

// Each case fails on the USB side before any DFU connect or persistent-store read is logged.
TEST_F(BasicWriter, UsbCheckFailsBeforeTheEngineIsTouched) {
    struct Case {
        const char* name;
        int model;
        std::vector<uint16_t> usbIds;
        int recognisedUsbId;
    } cases[] = {
        {"0x5310 needs both of its devices", 0x5310, {0x6120}, 0x6120},
        {"0x5310 with a foreign second device", 0x5310, {0x6120, 0x6121}, 0x6120},
        {"another product id than recognised", 0x4D10, {0x6121}, 0x6120},
        {"no device", 0x4D10, {}, 0x6120},
    };
    // The headsets for a case are added with the listed USB ids, so an empty list means no device
    // is connected at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::wstring> names;
        for (uint16_t id : c.usbIds) names.push_back(AddHeadset(c.model, 1, 0, id).Name());
        CSettingsPage& page = EnterPage(5, c.model, 1, 0, c.recognisedUsbId);
        // One flipped switch makes the save attempt a write. The test then shows that no write is
        // reached.
        page.m_editRecord.m_bEdr = !main.m_deviceRecord.m_bEdr;

        EXPECT_TRUE(SaveFails(page));
        ExpectFailureEnding();
        EXPECT_TRUE(machine.Log(sim::LogKind::DfuConnect).empty());
        EXPECT_TRUE(machine.Log(sim::LogKind::PsRead).empty());
        for (const std::wstring& name : names) Remove(name);
    }
}

// With two 0x4D10 headsets, only the first is connected and written. For 0x5310 the first two
// units get the same EDR write, and a third unit is never connected.
TEST_F(BasicWriter, OnlyTheFirstAcceptedDeviceIsWrittenButBothOf0x5310) {
    const std::wstring first = AddHeadset(0x4D10, 3, 0).Name();
    const std::wstring second = AddHeadset(0x4D10, 3, 0).Name();
    CSettingsPage& page = EnterPage(5, 0x4D10, 3, 0);
    page.m_editRecord.m_bEdr = !main.m_deviceRecord.m_bEdr;
    EXPECT_FALSE(SaveFails(page));
    // Exactly one key, EDR, is written to the first headset.
    EXPECT_EQ(1u, PsWrites(first).size());
    EXPECT_TRUE(machine.Log(sim::LogKind::DfuConnect, second).empty());
    Remove(first);
    Remove(second);

    const std::wstring left = AddHeadset(0x5310, 1, 0).Name();
    const std::wstring right = AddHeadset(0x5310, 1, 0).Name();
    const std::wstring third = AddHeadset(0x5310, 1, 0).Name();
    CSettingsPage& pair = EnterPage(5, 0x5310, 1, 0);
    // Record 1 and edit 0 select kEdrOn, as in the first test's "EDR enabled" case.
    main.m_deviceRecord.m_bEdr = 1;
    pair.m_editRecord.m_bEdr = 0;
    EXPECT_FALSE(SaveFails(pair));
    EXPECT_EQ((std::vector<PsWrite>{{0x00EF, kEdrOn}}), PsWrites(left));
    EXPECT_EQ((std::vector<PsWrite>{{0x00EF, kEdrOn}}), PsWrites(right));
    EXPECT_TRUE(machine.Log(sim::LogKind::DfuConnect, third).empty());
    ExpectRecognitionThen(5);
}

// Both units of 0x5310 are checked before either is written, so a pair is
// never left with one unit changed.
TEST_F(BasicWriter, ASecondUnitOf0x5310ThatIsNotTheRecordedOneStopsTheSaveBeforeAnyWrite) {
    // The second unit is built directly with a product code and packed version. Either one
    // differing from the first unit's must stop the save.
    struct Case {
        const char* name;
        uint16_t productCode;
        uint8_t packedVersion;
    } cases[] = {{"another product", 0x5320, 10}, {"another firmware", 0x5310, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring left = AddHeadset(0x5310, 1, 0).Name();
        const std::wstring right = NewName(L"headset");
        // The first argument after the name matches the USB id the other tests use as the
        // recognised one. Only product code and version vary between the cases.
        machine.Add(sim::DfuHeadset(right, 0x6120, c.productCode, c.packedVersion));
        CSettingsPage& pair = EnterPage(5, 0x5310, 1, 0);
        main.m_deviceRecord.m_bEdr = 1;
        pair.m_editRecord.m_bEdr = 0;

        // The check fails before either unit is written. Both persistent stores stay without
        // writes.
        EXPECT_TRUE(SaveFails(pair));
        ExpectFailureEnding();
        EXPECT_TRUE(PsWrites(left).empty());
        EXPECT_TRUE(PsWrites(right).empty());
        Remove(left);
        Remove(right);
    }
}

// Nothing reached a device, so the save did not happen.
TEST_F(BasicWriter, ADeviceThatCannotBeConnectedEndsInTheFailure) {
    // The first headset refuses the DFU connection. The second is never tried in its place, so no
    // key is written anywhere.
    AddHeadset(0x4D10, 3, 0).SetDfuConnectable(false);
    const std::wstring second = AddHeadset(0x4D10, 3, 0).Name();
    CSettingsPage& page = EnterPage(5, 0x4D10, 3, 0);
    page.m_editRecord.m_bEdr = !main.m_deviceRecord.m_bEdr;

    EXPECT_TRUE(SaveFails(page));
    EXPECT_TRUE(machine.Log(sim::LogKind::PsWrite).empty());
    EXPECT_TRUE(machine.Log(sim::LogKind::DfuConnect, second).empty());
    ExpectFailureEnding();
}

// A key the device refused means the settings are not what the page shows.
TEST_F(BasicWriter, ARefusedKeyWriteEndsInTheFailure) {
    // Two keys differ, gain (0x02AC) and timeout (0x02AA). The first write of 0x02AC is made to
    // fail once.
    const std::wstring headset = AddHeadset(0x5210, 1, 0).Name();
    CSettingsPage& page = EnterPage(5, 0x5210, 1, 0);
    // Choosing 12 when the record already holds 17 ensures the gain always differs, and +1 does
    // the same for the timeout.
    page.m_editRecord.m_nRadioTransmitGain = main.m_deviceRecord.m_nRadioTransmitGain == 17 ? 12 : 17;
    page.m_editRecord.m_nAudioChannelTimeout = main.m_deviceRecord.m_nAudioChannelTimeout + 1;
    machine.Inject({headset, sim::Channel::PsWrite, 0x02AC, sim::FaultKind::Failure, 1, 1});

    EXPECT_TRUE(SaveFails(page));
    // PsWrites lists only writes the device took. The refused gain key is not in it, and the
    // timeout key after it is never sent.
    EXPECT_TRUE(PsWrites(headset).empty()) << "nothing after the refused key";
    ExpectFailureEnding();
    // The failure drops the edits, so the page reports no change afterwards.
    EXPECT_FALSE(page.IsModified());
}

// Each case builds a unit whose identity and version keys are present or absent as listed. It then
// checks whether a recorded code and version are accepted against them.
TEST_F(BasicWriter, IdentityAndVersionRulesOfTheConnectedDevice) {
    struct Case {
        const char* name;
        int deviceCode;                       // in key 0x02A3; 0 = the key cannot be read
        std::vector<uint16_t> versionKey;     // key 0x02A4; empty = cannot be read
        std::vector<uint16_t> ownVersionKey;  // key 0x0293; empty = cannot be read
        int recordCode, major, minor, type, secondary;
        bool accepted;
    } cases[] = {
        {"unreadable product code is 0x4D10", 0, {0x001E, 0}, {}, 0x4D10, 3, 0, 0, 0, true},
        {"unreadable product code is not 0x4D20", 0, {0x002A, 0}, {}, 0x4D20, 4, 2, 0, 0, false},
        {"version byte 0 with type and number", 0x5040, {0x002A, 0x0105}, {}, 0x5040, 4, 2, 1, 5, true},
        {"version type must match", 0x5040, {0x002A, 0x0105}, {}, 0x5040, 4, 2, 0, 0, false},
        // Recognition records 1.0 for these, so the save must pass at 1.0.
        {"byte 0 of 0 is 1.0", 0x5040, {0x0000, 0x0105}, {}, 0x5040, 1, 0, 0, 0, true},
        {"and not the old table's 4.2", 0x5040, {0x0000, 0x0105}, {}, 0x5040, 4, 2, 0, 0, false},
        {"absent version key of 0x4D10 is 1.0 whatever its own key says", 0x4D10, {}, {0x001F, 0}, 0x4D10, 1, 0,
         0, 0, true},
        {"0x4D30 without either key is 1.0", 0x4D30, {}, {}, 0x4D30, 1, 0, 0, 0, true},
        {"0x3020 reads its key as every model does", 0x3020, {0x002A, 0x0105}, {}, 0x3020, 4, 2, 1, 5, true},
        {"0x4D35 without a version is 1.0", 0x4D35, {}, {}, 0x4D35, 1, 0, 0, 0, true},
        {"any code without a version is 1.0", 0x5320, {}, {}, 0x5320, 1, 0, 0, 0, true},
        {"never 0.0", 0x5320, {}, {}, 0x5320, 0, 0, 0, 0, false},
    };
    // Per case the unit gets a fresh name and setup, then the page is entered with the recorded
    // code and version.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring headset = NewName(L"headset");
        sim::DeviceSetup setup = sim::DfuHeadset(headset, 0x6120, static_cast<uint16_t>(c.deviceCode), 0);
        // The default version key is removed first, so an empty `versionKey` really leaves the key
        // unreadable.
        setup.persistentStore.erase(0x02A4);
        if (!c.versionKey.empty()) setup.persistentStore[0x02A4] = c.versionKey;
        if (!c.ownVersionKey.empty()) setup.persistentStore[0x0293] = c.ownVersionKey;
        // A device code of 0 means the identity key is removed, not stored as zero.
        if (c.deviceCode == 0) setup.persistentStore.erase(0x02A3);
        machine.Add(setup);
        CSettingsPage& page = EnterPage(5, c.recordCode, c.major, c.minor);
        // Version type and secondary number come from these two fields. They are compared with the
        // two words of key 0x02A4 in the cases that give them.
        main.m_deviceRecord.m_nVersionType = c.type;
        main.m_deviceRecord.m_nVersionSecondary = c.secondary;
        // EDR from 1 to 0 forces one write, kEdrOn, which marks an accepted save.
        main.m_deviceRecord.m_bEdr = 1;
        page.m_editRecord.m_bEdr = 0;

        EXPECT_EQ(!c.accepted, SaveFails(page));
        const std::vector<PsWrite> written = PsWrites(headset);
        // Accepted means the first write is the EDR key with kEdrOn. A rejected case must write
        // nothing.
        EXPECT_EQ(c.accepted, !written.empty() && written[0] == PsWrite(0x00EF, kEdrOn));
        if (c.accepted) ExpectRecognitionThen(5);
        else EXPECT_EQ(1, main.m_nPage);
        Remove(headset);
    }
}

// ---- HID road ----

TEST_F(BasicWriter, SettingWordsGoOutInTheRowsLayout) {
    // A long-report HID unit on the rows layout. The handle is opened by the test because the save
    // sends on main.m_hHidDevice.
    const std::wstring unit = AddHidUnit(0x4D06).Name();
    CSettingsPage& page = EnterPage(5, 0x4D06);
    main.m_hHidDevice = Open(0x4D06);
    // 0x51234 goes out as 0x1234 and 0xABCD as 0xABCD, both high byte first. That gives {0x12,
    // 0x34, 0xAB, 0xCD} after the head {0x01, 0x04, 0x36, 0x02}.
    page.m_editRecord.m_basicSetting[0] = 0x51234;  // only the low 16 bits travel
    page.m_editRecord.m_basicSetting[1] = 0xABCD;
    EXPECT_FALSE(SaveFails(page));
    std::vector<Bytes> sent = HidRequests(unit);
    ASSERT_EQ(1u, sent.size());
    // The request is padded to the full report length, and every byte after the eight given must
    // be zero.
    EXPECT_EQ(kHidRequestLength, static_cast<int>(sent[0].size()));
    EXPECT_EQ((Bytes{0x01, 0x04, 0x36, 0x02, 0x12, 0x34, 0xAB, 0xCD}), Head(sent[0], 8));
    EXPECT_TRUE(ZeroFrom(sent[0], 8));
    ExpectRecognitionThen(5);

    // The short-report unit differs in both head and byte order. Three words follow {0x01, 0x3C,
    // 0x04, 0x03} low byte first: 0x1234 becomes {0x34, 0x12}.
    const std::wstring remoteUnit = AddHidUnit(0x6801, sim::ReportForm::Short).Name();
    CSettingsPage& remote = EnterPage(5, 0x6801);
    main.m_hHidDevice = Open(0x6801);
    remote.m_editRecord.m_basicSetting[0] = 0x1234;
    remote.m_editRecord.m_basicSetting[1] = 0x5678;
    remote.m_editRecord.m_basicSetting[2] = 0x9ABC;
    EXPECT_FALSE(SaveFails(remote));
    sent = HidRequests(remoteUnit);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(kHidShortReportLength, static_cast<int>(sent[0].size()));
    EXPECT_EQ((Bytes{0x01, 0x3C, 0x04, 0x03, 0x34, 0x12, 0x78, 0x56, 0xBC, 0x9A}), Head(sent[0], 10));
    EXPECT_TRUE(ZeroFrom(sent[0], 10));
}

// Every row of HID requests, one model each: the requests in order, each as
// far as its head, word count and the words the row sends from B1 to B5.
TEST_F(BasicWriter, EachRowSendsItsRequestsWithTheirWordCounts) {
    // Each word w of the edit record is 0x1A1B + 0x1010 * w. So word 0 is {0x1A, 0x1B}, word 1 is
    // {0x2A, 0x2B}, and so on up to word 4 as {0x5A, 0x5B}.
    const Bytes b1 = {0x1A, 0x1B}, b2 = {0x2A, 0x2B}, b3 = {0x3A, 0x3B}, b4 = {0x4A, 0x4B}, b5 = {0x5A, 0x5B};
    auto join = [](std::initializer_list<Bytes> parts) {
        Bytes all;
        for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // Rows 4 to 6 send this state query before their write. Row 7 sends {0x01, 0x01} instead.
    const Bytes stateQuery = {0x01, 0x12};
    // The short-report rows send three words low byte first, so 0x1A1B appears as {0x1B, 0x1A}.
    const Bytes shortReport = {0x01, 0x3C, 0x04, 0x03, 0x1B, 0x1A, 0x2B, 0x2A, 0x3B, 0x3A};
    struct Case {
        const char* name;
        int model;
        sim::ReportForm form;
        std::vector<Bytes> requests;  // each as far as given
    } cases[] = {
        {"1: 0x4D06", 0x4D06, sim::ReportForm::Long, {join({{0x01, 0x04, 0x36, 0x02}, b1, b2})}},
        {"2: 0x3052", 0x3052, sim::ReportForm::Long, {{0x01, 0x04, 0x36, 0x02}, {0x01, 0x04, 0x17, 0x01}}},
        {"3: 0x6461", 0x6461, sim::ReportForm::Long, {{0x01, 0x04, 0x36, 0x02}, {0x01, 0x04, 0x3F, 0x08}}},
        {"4: 0x3150", 0x3150, sim::ReportForm::Long, {stateQuery, join({{0x01, 0x04, 0x36, 0x02}, b1, b2})}},
        {"4: 0x6510", 0x6510, sim::ReportForm::Long, {stateQuery, join({{0x01, 0x04, 0x36, 0x02}, b1, b2})}},
        {"5: 0x5600", 0x5600, sim::ReportForm::Long, {stateQuery, join({{0x01, 0x04, 0x36, 0x03}, b1, b2, b3})}},
        {"6: 0x5632", 0x5632, sim::ReportForm::Long,
         {stateQuery, join({{0x01, 0x04, 0x36, 0x05}, b1, b2, b3, b4, b5})}},
        {"7: 0x321A", 0x321A, sim::ReportForm::Long, {{0x01, 0x01}, join({{0x01, 0x04, 0x04, 0x05}, b1, b2, b3, b4, b5})}},
        {"8: 0x6A01", 0x6A01, sim::ReportForm::Short, {shortReport}},
        {"9: 0x6830", 0x6830, sim::ReportForm::Short, {shortReport}},
        {"10: 0x6841", 0x6841, sim::ReportForm::Short, {}},
    };
    // Each case opens its own unit and handle and closes the handles at the end, so the next case
    // cannot send on a stale handle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring unit = AddHidUnit(c.model, c.form).Name();
        CSettingsPage& page = EnterPage(5, c.model);
        main.m_hHidDevice = Open(c.model);
        // The unit answers the version request with 1.0 type 0 number 0.
        const int reported[4] = {1, 0, 0, 0};
        // The recorded version must equal what the unit answers. Otherwise rows that check the
        // version would stop before their write.
        std::copy(reported, reported + 4, main.m_deviceRecord.m_reportedVersion);
        for (int w = 0; w < 5; ++w) page.m_editRecord.m_basicSetting[w] = static_cast<DWORD>(0x1A1B + 0x1010 * w);
        ClearExchanges();
        EXPECT_FALSE(SaveFails(page));
        const std::vector<Bytes> sent = HidRequests(unit);
        ASSERT_EQ(c.requests.size(), sent.size());
        // Each request is compared only as far as the expected bytes go. Row 10 expects no request
        // at all.
        for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(c.requests[i], Head(sent[i], c.requests[i].size())) << i;
        main.CloseDeviceHandles();
        Remove(unit);
    }
}

// Model 0x3052 sends two requests. The second carries the VOX-sensitivity word in the same buffer
// the first one used.
TEST_F(BasicWriter, VoxSensitivityRequestReusesTheFirstRequestsBuffer) {
    const std::wstring unit = AddHidUnit(0x3052).Name();
    CSettingsPage& page = EnterPage(5, 0x3052);
    main.m_hHidDevice = Open(0x3052);
    page.m_editRecord.m_basicSetting[1] = 0xBEEF;
    page.m_editRecord.m_voxSensitivity[0] = 0x0003;
    const WORD mask = page.m_editRecord.GetFeatureMask();

    EXPECT_FALSE(SaveFails(page));
    std::vector<Bytes> sent = HidRequests(unit);
    ASSERT_EQ(2u, sent.size());
    // The first setting word sent is the edit record's feature mask, high byte first, not
    // m_basicSetting[0]. Word B2 follows as {0xBE, 0xEF}.
    EXPECT_EQ((Bytes{0x01, 0x04, 0x36, 0x02, HIBYTE(mask), LOBYTE(mask), 0xBE, 0xEF}), Head(sent[0], 8));
    // Item 0x17 has a count of 1 with the word 0x0003. The 0xBE, 0xEF after it are left over from
    // the first request's buffer.
    EXPECT_EQ((Bytes{0x01, 0x04, 0x17, 0x01, 0x00, 0x03, 0xBE, 0xEF}), Head(sent[1], 8));
}

// Item 0x3F is sent as the eight recorded words. Only the last word takes the background volume.
TEST_F(BasicWriter, BackgroundVolumeGoesIntoTheLastWordOfItem3F) {
    const std::wstring unit = AddHidUnit(0x6461).Name();
    CSettingsPage& page = EnterPage(5, 0x6461);
    main.m_hHidDevice = Open(0x6461);
    // Words 0 to 6 are 0x1100 to 0x1106 and go out unchanged, high byte first.
    for (int i = 0; i < 8; ++i) main.m_deviceRecord.m_hidItem3F[i] = static_cast<WORD>(0x1100 + i);
    main.m_deviceRecord.m_hidItem3F[7] = 0x12F4;
    page.m_editRecord.m_nBackgroundVolume = 9;

    EXPECT_FALSE(SaveFails(page));
    std::vector<Bytes> sent = HidRequests(unit);
    ASSERT_EQ(2u, sent.size());
    Bytes expected = {0x01, 0x04, 0x3F, 0x08};
    for (int i = 0; i < 7; ++i) expected.insert(expected.end(), {0x11, static_cast<uint8_t>(i)});
    // 0x12F4 with volume 9 is expected as 0x12F9: the low four bits become 9 and the rest of the
    // word stays.
    expected.insert(expected.end(), {0x12, 0xF9});
    EXPECT_EQ(expected, Head(sent[1], expected.size()));
}

// The device record holds the block the device holds: a block the device
// did not take leaves it as it was.
TEST_F(BasicWriter, ARefusedBlockLeavesTheRecordedBlockAndVolume) {
    // The fault hits the second 0x04 request, the item 0x3F write, so the first settings write has
    // already gone through.
    const std::wstring unit = AddHidUnit(0x6491).Name();
    CSettingsPage& page = EnterPage(5, 0x6491);
    main.m_hHidDevice = Open(0x6491);
    main.m_deviceRecord.m_hidItem3F[7] = 0x12F4;
    main.m_deviceRecord.m_nBackgroundVolume = 4;
    page.m_editRecord.m_nBackgroundVolume = 9;
    machine.Inject({unit, sim::Channel::HidCommand, 0x04, sim::FaultKind::Failure, 2});

    EXPECT_TRUE(SaveFails(page));
    ExpectFailureEnding();
    // The refused block leaves the record's item 0x3F word and volume as they were. The edit
    // record's volume is reset to 4 with the rest of the edits.
    EXPECT_EQ(0x12F4, main.m_deviceRecord.m_hidItem3F[7]);
    EXPECT_EQ(4, main.m_deviceRecord.m_nBackgroundVolume);
    EXPECT_EQ(4, page.m_editRecord.m_nBackgroundVolume);
}

// A device that does not say its version is not taken for the recorded one,
// even when the record holds 1.0.
TEST_F(BasicWriter, AnUnansweredVersionRequestIsAMismatch) {
    // For both models the version request (command 0x01) gets no answer for up to ten tries. The
    // save must fail without sending any 0x04 write.
    for (int model : {0x321A, 0x3110}) {
        SCOPED_TRACE(model);
        const std::wstring unit = AddHidUnit(model).Name();
        CSettingsPage& page = EnterPage(5, model, 1, 0);
        main.m_hHidDevice = Open(model);
        const int recorded[5] = {1, 0, 0, 0, 0};
        std::copy(recorded, recorded + 5, main.m_deviceRecord.m_reportedVersion);
        machine.Inject({unit, sim::Channel::HidCommand, 0x01, sim::FaultKind::Silence, 1, 10});

        EXPECT_TRUE(SaveFails(page));
        ExpectFailureEnding();
        // No request of command 0x04 may appear among those sent.
        for (const Bytes& request : HidRequests(unit)) EXPECT_NE(0x04, request[1]);
        machine.ClearFaults();
        Remove(unit);
    }
}

TEST_F(BasicWriter, RejectedStateOrVersionStopsTheRow) {
    // Ready state lets the write through; a busy state (byte 3 = 1) does not.
    sim::Device& unit = AddHidUnit(0x5600);
    CSettingsPage& page = EnterPage(5, 0x5600);
    main.m_hHidDevice = Open(0x5600);
    EXPECT_FALSE(SaveFails(page));
    EXPECT_EQ(2u, HidRequests(unit.Name()).size());

    machine.ClearLog();
    // A state reply of 1 stops the row after the query. Only the 0x12 request is logged.
    unit.SetStateReply(1);
    EnterPage(5, 0x5600);
    main.m_hHidDevice = Open(0x5600);
    // `page` from the first entry is saved again, and the return of the new EnterPage is dropped.
    EXPECT_TRUE(SaveFails(page));
    ExpectFailureEnding();
    std::vector<Bytes> sent = HidRequests(unit.Name());
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0x12, sent[0][1]);
    Remove(unit.Name());

    // 0x321A writes item 4 only when the device reports the recorded version.
    for (bool versionMatches : {true, false}) {
        SCOPED_TRACE(versionMatches);
        const std::wstring helmet = AddHidUnit(0x321A, sim::ReportForm::Long, {2, 1, 0, 3, 0}).Name();
        CSettingsPage& helmetPage = EnterPage(5, 0x321A);
        main.m_hHidDevice = Open(0x321A);
        int* reported = main.m_deviceRecord.m_reportedVersion;
        reported[0] = 2, reported[1] = 1, reported[2] = 0, reported[3] = versionMatches ? 3 : 4;
        EXPECT_EQ(!versionMatches, SaveFails(helmetPage));
        sent = HidRequests(helmet);
        // The version query is always sent. The item 4 write follows only on a match.
        ASSERT_EQ(versionMatches ? 2u : 1u, sent.size());
        EXPECT_EQ((Bytes{0x01, 0x01}), Head(sent[0], 2));
        if (versionMatches) {
            EXPECT_EQ((Bytes{0x01, 0x04, 0x04, 0x05}), Head(sent[1], 4));
        }
        Remove(helmet);
    }
}

// Model 0x6A01 needs an open handle: with a null handle the save fails. With the handle opened it
// sends one request.
TEST_F(BasicWriter, HidModelsWithoutAnOpenHandleOrWithNothingToSend) {
    const std::wstring unit = AddHidUnit(0x6A01, sim::ReportForm::Short).Name();
    CSettingsPage& page = EnterPage(5, 0x6A01);
    main.m_hHidDevice = nullptr;
    EXPECT_TRUE(SaveFails(page));
    ExpectFailureEnding();

    main.m_hHidDevice = nullptr;
    EnterPage(5, 0x6A01);
    main.m_hHidDevice = Open(0x6A01);
    EXPECT_FALSE(SaveFails(page));
    EXPECT_EQ(1u, HidRequests(unit).size());

    machine.ClearLog();
    // Row 10 sends nothing. The writer logs no exchange, yet the save succeeds and ends in
    // recognition with 5.
    CSettingsPage& silent = EnterPage(5, 0x6841);
    main.m_hHidDevice = Open(0x6A01);
    EXPECT_FALSE(SaveFails(silent));
    EXPECT_TRUE(WriterLog().empty());
    ExpectRecognitionThen(5);
}

// ---- Presence-test road ----

TEST_F(BasicWriter, VendorDeviceMustBeThereAsTheTargetModel) {
    // With no unit connected the save fails. A unit of a neighbouring model, 0x3112, is not taken
    // for 0x3110 and gets no request.
    CSettingsPage& page = EnterPage(5, 0x3110, 1, 0);
    EXPECT_TRUE(SaveFails(page));
    ExpectFailureEnding();

    const std::wstring other = AddHidUnit(0x3112).Name();
    EnterPage(5, 0x3110, 1, 0);
    EXPECT_TRUE(SaveFails(page));
    EXPECT_TRUE(HidRequests(other).empty());
}

// Every group of settings goes where recognition reads it back: the feature
// mask at the head of the setting words, the VOX-sensitivity and
// smart-volume pairs into items of their own.
TEST_F(BasicWriter, AVendorDeviceIsRecognisedAgainWithWhatWasSaved) {
    // A unit added through sim::AddModelUnit, so its items can be read back by the recognition
    // that ends the save.
    sim::UnitOptions options;
    options.model = 0x5410;
    const std::wstring unit = NewName(L"unit");
    sim::AddModelUnit(machine, unit, options, L"");
    CSettingsPage& page = EnterPage(5, 0x5410, 1, 0);
    main.m_hHidDevice = Open(0x5410);
    main.m_deviceRecord.m_reportedVersion[0] = 1;
    // Recognition read three words, the feature word first.
    main.m_nHidSettingWords = 3;
    // The record's first setting word is made equal to its own feature mask, as recognition would
    // have read it. That way only the VOX change differs in the mask.
    main.m_deviceRecord.m_basicSetting[0] = main.m_deviceRecord.GetFeatureMask();
    CDeviceRecord& edit = page.m_editRecord;
    edit.m_bVoxPhone = !main.m_deviceRecord.m_bVoxPhone;
    edit.m_voxSensitivity[0] = 4;
    edit.m_smartVolume[0] = 2;
    const WORD mask = edit.GetFeatureMask();
    const WORD b2 = LOWORD(edit.m_basicSetting[1]), b3 = LOWORD(edit.m_basicSetting[2]);
    const WORD vox2 = LOWORD(edit.m_voxSensitivity[1]), smart2 = LOWORD(edit.m_smartVolume[1]);

    EXPECT_FALSE(SaveFails(page));
    std::vector<Bytes> sent = HidRequests(unit);
    // Four requests: the version query, item 0x36 with three words led by the mask, then the
    // VOX-sensitivity pair to item 0x17 and the smart-volume pair to item 0x09.
    ASSERT_EQ(4u, sent.size());
    EXPECT_EQ((Bytes{0x01, 0x01}), Head(sent[0], 2));
    EXPECT_EQ((Bytes{0x01, 0x04, 0x36, 0x03, HIBYTE(mask), LOBYTE(mask), HIBYTE(b2), LOBYTE(b2), HIBYTE(b3),
                     LOBYTE(b3)}),
              Head(sent[1], 10));
    EXPECT_EQ((Bytes{0x01, 0x04, 0x17, 0x02, 0x00, 0x04, HIBYTE(vox2), LOBYTE(vox2)}), Head(sent[2], 8));
    EXPECT_EQ((Bytes{0x01, 0x04, 0x09, 0x02, 0x00, 0x02, HIBYTE(smart2), LOBYTE(smart2)}), Head(sent[3], 8));
    ExpectRecognitionThen(5);
    // After the save ends in recognition, the device record holds the saved VOX switch, VOX
    // sensitivity and smart volume. This shows each group went where recognition reads it.
    EXPECT_EQ(edit.m_bVoxPhone, main.m_deviceRecord.m_bVoxPhone);
    EXPECT_EQ(4u, main.m_deviceRecord.m_voxSensitivity[0]);
    EXPECT_EQ(2u, main.m_deviceRecord.m_smartVolume[0]);
}

// The unit's settings item goes back as long as recognition read it, also
// where that is longer or shorter than the words the grid changes or
// capability B says.
TEST_F(BasicWriter, FoundVendorDeviceGetsAsManySettingWordsAsWereRead) {
    // Each case gives the number of setting words recognition read. Model and capability B default
    // to 0x3110 and 5, so the cases cover counts below, equal to and above capability B.
    struct Case {
        int major, minor;
        int read;
        int model = 0x3110;
        int capB = 5;
    } cases[] = {{1, 0, 5}, {1, 0, 3}, {1, 2, 10}, {1, 2, 6, 0x3110, 6}, {1, 2, 5, 0x3110, 6},
                 {1, 0, 4, 0x3146}, {1, 2, 7, 0x3146}, {1, 0, 10, 0x3800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.model << std::dec << " " << c.minor << " read " << c.read);
        const std::wstring unit = AddHidUnit(c.model, sim::ReportForm::Long, {1, 5, 0, 0, 0}).Name();
        CSettingsPage& page = EnterPage(5, c.model, c.major, c.minor);
        main.m_hHidDevice = Open(c.model);
        main.m_deviceRecord.m_reportedVersion[0] = 1;
        main.m_deviceRecord.m_reportedVersion[1] = 5;
        main.m_nHidCapB = c.capB;
        main.m_nHidSettingWords = c.read;
        // Word i is 0x0100 + i, so word i goes out as {0x01, i} high byte first. Only the first
        // `read` of the ten words are expected.
        for (int i = 0; i < 10; ++i) page.m_editRecord.m_basicSetting[i] = 0x0100 + i;

        EXPECT_FALSE(SaveFails(page));
        std::vector<Bytes> sent = HidRequests(unit);
        ASSERT_EQ(2u, sent.size());
        // The count byte is the number of words read. For example, read 3 gives {0x01, 0x04, 0x36,
        // 0x03, 0x01, 0x00, 0x01, 0x01, 0x01, 0x02}, and everything after must be zero.
        Bytes expected = {0x01, 0x04, 0x36, static_cast<uint8_t>(c.read)};
        for (int i = 0; i < c.read; ++i) expected.insert(expected.end(), {0x01, static_cast<uint8_t>(i)});
        EXPECT_EQ(expected, Head(sent[1], expected.size()));
        EXPECT_TRUE(ZeroFrom(sent[1], expected.size()));
        Remove(unit);
    }
}

}  // namespace
