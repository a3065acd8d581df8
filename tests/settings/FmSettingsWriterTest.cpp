// The FM radio page's save: the FM block on each path.
#include "tests/settings/WriterFixture.h"

namespace {

class FmWriter : public WriterTest {
protected:
    // Fills the FM fields of the page's edit record with recognisable values.
    CSettingsPage& EnterFmPage(int model, int major = 1, int minor = 0) {
        // Enters page 6 through the fixture, so each test's ExpectRecognitionThen(6) names this
        // same page; the returned reference is the live page, so the edits below are what the save
        // reads.
        CSettingsPage& page = EnterPage(6, model, major, minor);
        CDeviceRecord& edit = page.m_editRecord;
        edit.m_nFmMagicCode = 0x1234;  // never sent: the path chooses the marker
        // 0x10000 + 9010 has 9010 in its low 16 bits, so Block's 9010 matches only if the high
        // part is dropped on the way.
        edit.m_nFmCurrentFrequency = 0x10000 + 9010;  // only the low 16 bits travel
        edit.m_nFmCurrentPreset = 2;
        // Presets run 8750, 8760, … 8840 for i = 0 to 9, with slot 4 left at zero so an empty
        // preset is carried too; Block builds the same values.
        for (int i = 0; i < 10; ++i) edit.m_fmPreset[i] = i == 4 ? 0 : 8750 + 10 * i;
        edit.m_bFmRds = 1;
        edit.m_nFmRegion = 4;
        return page;
    }

    // The block as the device should receive it, with `presets` presets.
    static std::vector<uint16_t> Block(uint16_t marker, int presets) {
        // Word order the device expects: marker, frequency, current preset, then the presets, RDS
        // and region. With ten presets that is 3 + 10 + 2 = 15 words, and with six it is 11.
        std::vector<uint16_t> words = {marker, 9010, 2};
        for (int i = 0; i < presets; ++i) words.push_back(static_cast<uint16_t>(i == 4 ? 0 : 8750 + 10 * i));
        words.push_back(1);
        words.push_back(4);
        return words;
    }

    // Big-endian packing: 9010 is 0x2332, so it becomes bytes 0x23 then 0x32.
    static Bytes HighFirst(const std::vector<uint16_t>& words) {
        Bytes bytes;
        for (uint16_t w : words) bytes.insert(bytes.end(), {HIBYTE(w), LOBYTE(w)});
        return bytes;
    }
    // Little-endian packing of the same words: 9010 becomes 0x32 then 0x23.
    static Bytes LowFirst(const std::vector<uint16_t>& words) {
        Bytes bytes;
        for (uint16_t w : words) bytes.insert(bytes.end(), {LOBYTE(w), HIBYTE(w)});
        return bytes;
    }
    // The head is taken by value, so each call starts from its own copy of the literal header.
    static Bytes Request(Bytes head, const Bytes& data) {
        head.insert(head.end(), data.begin(), data.end());
        return head;
    }
};

// A model at version 1.0 sends three requests: a two-byte query, the big-endian write, then a
// closing request carrying the same block little-endian under command byte 0x11.
TEST_F(FmWriter, OneChannelModelWithClosingRequestKeepsTheFactoryMarker) {
    const std::wstring unit = AddHidUnit(0x5412, sim::ReportForm::Long, {1, 0, 0, 0, 0}).Name();
    CSettingsPage& page = EnterFmPage(0x5412, 1, 0);
    main.m_hHidDevice = Open(0x5412);

    EXPECT_FALSE(SaveFails(page));
    std::vector<Bytes> sent = HidRequests(unit);
    ASSERT_EQ(3u, sent.size());
    EXPECT_EQ((Bytes{0x01, 0x01}), Head(sent[0], 2));
    // The fourth header byte, 0x0F, equals the 15 words of the ten-preset block.
    const Bytes write = Request({0x01, 0x04, 0x15, 0x0F}, HighFirst(Block(0x56E9, 10)));
    EXPECT_EQ(write, Head(sent[1], write.size()));
    // Everything after the block must be zero, so no leftover bytes from an earlier request reach
    // the device.
    EXPECT_TRUE(ZeroFrom(sent[1], write.size()));
    const Bytes closing = Request({0x01, 0x11, 0x15, 0x0F}, LowFirst(Block(0x56E9, 10)));
    EXPECT_EQ(closing, Head(sent[2], closing.size()));
    ExpectRecognitionThen(6);
}

TEST_F(FmWriter, TwoChannelModelChecksBothVersionsAndWritesOnTheSecond) {
    // Runs once with the second unit's version agreeing with the recognised one and once with it
    // differing, so both outcomes use the same setup.
    for (bool secondMatches : {true, false}) {
        SCOPED_TRACE(secondMatches);
        const std::wstring unit = AddHidUnit(0x4210, sim::ReportForm::Long, {2, 1, 0, 0, 0}).Name();
        const std::wstring radio = AddHidUnit(0x5346, sim::ReportForm::Long, {3, 4, 0, 0, 0}).Name();
        CSettingsPage& page = EnterFmPage(0x4210);
        main.m_hHidDevice = Open(0x4210);
        main.m_hHidDevice2 = Open(0x5346);
        // These point into main's device record, so writing through them stands in for the
        // versions recognition would have stored.
        int* reported = main.m_deviceRecord.m_reportedVersion;
        int* second = main.m_deviceRecord.m_secondVersion;
        reported[0] = 2, reported[1] = 1;
        // Recognition gives the second unit's version the pair's type 2.
        second[0] = 3, second[1] = secondMatches ? 4 : 5, second[2] = 2;

        // A mismatch of the second unit's minor version (5 against the unit's 4) must make the
        // save fail.
        EXPECT_EQ(!secondMatches, SaveFails(page));
        EXPECT_EQ(1u, HidRequests(unit).size());
        std::vector<Bytes> sent = HidRequests(radio);
        // On a mismatch the radio sees only its first request and no write.
        ASSERT_EQ(secondMatches ? 2u : 1u, sent.size());
        if (secondMatches) {
            const Bytes write = Request({0x01, 0x04, 0x15, 0x0F}, HighFirst(Block(0x66E9, 10)));
            EXPECT_EQ(write, Head(sent[1], write.size()));
        } else {
            ExpectFailureEnding();
        }
        // Handles are closed before the units are removed, and both units go, so the next pass
        // adds fresh ones.
        main.CloseDeviceHandles();
        Remove(unit);
        Remove(radio);
    }
}

// No unit is added and no handle is opened, so the target is absent.
TEST_F(FmWriter, OneChannelModelMustBePresentAsTheTarget) {
    CSettingsPage& page = EnterFmPage(0x3110);
    // The device record holds region 1 while the edit record holds 4, so the check below shows
    // whether the edit record was reloaded from the device record.
    main.m_deviceRecord.m_nFmRegion = 1;
    EXPECT_TRUE(SaveFails(page));
    ExpectFailureEnding();
    EXPECT_EQ(1, page.m_editRecord.m_nFmRegion);  // the edits are dropped
}

TEST_F(FmWriter, ReportChannelModelSendsTheBlockLowByteFirst) {
    // Short reports take the block in one request, little-endian, under a different header from
    // the long-report models.
    const std::wstring unit = AddHidUnit(0x6806, sim::ReportForm::Short).Name();
    CSettingsPage& page = EnterFmPage(0x6806);
    main.m_hHidDevice = Open(0x6806);

    EXPECT_FALSE(SaveFails(page));
    std::vector<Bytes> sent = HidRequests(unit);
    ASSERT_EQ(1u, sent.size());
    const Bytes expected = Request({0x01, 0x3C, 0x04, 0x08}, LowFirst(Block(0x66E9, 10)));
    EXPECT_EQ(expected, Head(sent[0], expected.size()));
    EXPECT_TRUE(ZeroFrom(sent[0], expected.size()));
}

TEST_F(FmWriter, Item44ModelsAskTheStateFirstExceptTwo) {
    // The first model needs no state query, so its only request is the write.
    const std::wstring unit = AddHidUnit(0x4D16).Name();
    CSettingsPage& page = EnterFmPage(0x4D16);
    main.m_hHidDevice = Open(0x4D16);
    EXPECT_FALSE(SaveFails(page));
    std::vector<Bytes> sent = HidRequests(unit);
    ASSERT_EQ(1u, sent.size());
    const Bytes write = Request({0x01, 0x04, 0x44, 0x0F}, HighFirst(Block(0x66E9, 10)));
    EXPECT_EQ(write, Head(sent[0], write.size()));

    sim::Device& busy = AddHidUnit(0x3052);
    // A state reply of 1 keeps this unit from counting as ready, so the save stops after the query
    // (byte 0x12) and writes nothing.
    busy.SetStateReply(1);
    CSettingsPage& busyPage = EnterFmPage(0x3052);
    main.m_hHidDevice = Open(0x3052);
    EXPECT_TRUE(SaveFails(busyPage));
    sent = HidRequests(busy.Name());
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0x12, sent[0][1]);
    ExpectFailureEnding();
}

TEST_F(FmWriter, ShortBlockLeavesOutPresetsSevenToTen) {
    const std::wstring unit = AddHidUnit(0x6010, sim::ReportForm::Long, {2, 0, 0, 0, 0}).Name();
    // At version 2.0 the block is shortened to six presets, 11 words, and the header's last byte
    // becomes 0x0B.
    CSettingsPage& page = EnterFmPage(0x6010, 2, 0);
    main.m_hHidDevice = Open(0x6010);

    EXPECT_FALSE(SaveFails(page));
    std::vector<Bytes> sent = HidRequests(unit);
    ASSERT_EQ(3u, sent.size());
    const Bytes write = Request({0x01, 0x04, 0x15, 0x0B}, HighFirst(Block(0x56E9, 6)));
    EXPECT_EQ(write, Head(sent[1], write.size()));
    EXPECT_TRUE(ZeroFrom(sent[1], write.size()));
    EXPECT_EQ((Bytes{0x01, 0x11, 0x15, 0x0B}), Head(sent[2], 4));
}

TEST_F(FmWriter, ChipPathWritesTheBlockKeyOnlyForItsSixModels) {
    // A headset at 4.2 takes the block as one PS key write, little-endian.
    const std::wstring headset = AddHeadset(0x5040, 4, 2).Name();
    CSettingsPage& page = EnterFmPage(0x5040, 4, 2);
    EXPECT_FALSE(SaveFails(page));
    EXPECT_EQ((std::vector<PsWrite>{{0x029F, LowFirst(Block(0x66E9, 10))}}), PsWrites(headset));
    ExpectRecognitionThen(6);
    Remove(headset);

    // A device without the block key cannot take the settings: connected
    // and checked, nothing written, and the save did not happen.
    const std::wstring other = AddHeadset(0x5630, 1, 0).Name();
    CSettingsPage& otherPage = EnterFmPage(0x5630, 1, 0);
    EXPECT_TRUE(SaveFails(otherPage));
    EXPECT_TRUE(PsWrites(other).empty());
    // The other headset is still read at both keys before the save is refused.
    EXPECT_EQ((std::vector<unsigned>{0x02A3, 0x02A4}), PsKeysRead(other));
    ExpectFailureEnding();
}

// Every path examines what the device answered: a write that was not done,
// a device that went silent or away, a version that was not told, a state
// that is not ready, a key that was refused, or a second unit that is not
// the recognised one ends in the failure, and nothing follows a failed write.
TEST_F(FmWriter, WhatEachPathDoesWithAFaultyDevice) {
    enum Unit { FIRST, SECOND };
    // count is the number of times the fault repeats; the busy case repeats three times and still
    // succeeds.
    struct Case {
        const char* name;
        int model;
        Unit faulty;
        sim::Channel channel;
        unsigned code;
        sim::FaultKind kind;
        unsigned count;
        bool fails;
    };
    using sim::Channel;
    using sim::FaultKind;
    // Each row pairs a model with the request (command byte or PS key) to sabotage and the
    // expected outcome.
    const Case cases[] = {
        {"one channel, write refused", 0x3110, FIRST, Channel::HidCommand, 0x04, FaultKind::Failure, 1, true},
        {"one channel, silent at the write", 0x3110, FIRST, Channel::HidCommand, 0x04, FaultKind::Silence, 1, true},
        {"one channel, gone mid-write", 0x3110, FIRST, Channel::HidCommand, 0x04, FaultKind::Disconnect, 1, true},
        {"one channel, busy before done", 0x3110, FIRST, Channel::HidCommand, 0x04, FaultKind::Busy, 3, false},
        {"one channel, version not told", 0x3110, FIRST, Channel::HidCommand, 0x01, FaultKind::Failure, 1, true},
        {"closing model, write refused", 0x5412, FIRST, Channel::HidCommand, 0x04, FaultKind::Failure, 1, true},
        {"closing model, closing refused", 0x5412, FIRST, Channel::HidCommand, 0x11, FaultKind::Failure, 1, false},
        {"two channels, write refused", 0x4210, SECOND, Channel::HidCommand, 0x04, FaultKind::Failure, 1, true},
        {"two channels, second version not told", 0x4210, SECOND, Channel::HidCommand, 0x01, FaultKind::Silence, 1,
         true},
        {"short block, write refused", 0x6010, FIRST, Channel::HidCommand, 0x04, FaultKind::Failure, 1, true},
        {"report channel, write refused", 0x6806, FIRST, Channel::HidCommand, 0x04, FaultKind::Failure, 1, true},
        {"item 0x44, write refused", 0x3052, FIRST, Channel::HidCommand, 0x04, FaultKind::Failure, 1, true},
        {"item 0x44, state not told", 0x3052, FIRST, Channel::HidCommand, 0x12, FaultKind::Silence, 1, true},
        {"chip, key refused", 0x5040, FIRST, Channel::PsWrite, 0x029F, FaultKind::Failure, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Model 0x5040 takes the headset path and 0x6806 takes short reports; every other model is
        // a long-report HID unit.
        const bool chip = c.model == 0x5040;
        const sim::ReportForm form = c.model == 0x6806 ? sim::ReportForm::Short : sim::ReportForm::Long;
        std::vector<std::wstring> units = {chip ? AddHeadset(c.model, 4, 2).Name() : AddHidUnit(c.model, form).Name()};
        // Only 0x4210 gets a second unit, so SECOND (index 1) is valid only in its rows.
        if (c.model == 0x4210) units.push_back(AddHidUnit(0x5346).Name());
        CSettingsPage& page = chip ? EnterFmPage(c.model, 4, 2) : EnterFmPage(c.model);
        for (int* version : {main.m_deviceRecord.m_reportedVersion, main.m_deviceRecord.m_secondVersion})
            version[0] = 1, version[1] = 0, version[2] = 0, version[3] = 0;
        main.m_deviceRecord.m_secondVersion[2] = 2;  // the pair's type, as recognition records it
        if (!chip) main.m_hHidDevice = Open(c.model);
        if (c.model == 0x4210) main.m_hHidDevice2 = Open(0x5346);
        // The fault is aimed at the chosen unit's channel and code.
        machine.Inject({units[c.faulty], c.channel, c.code, c.kind, 1, c.count});

        EXPECT_EQ(c.fails, SaveFails(page));
        if (c.fails) ExpectFailureEnding();
        else ExpectRecognitionThen(6);
        // A request whose second byte is 0x11 is the closing request, which must not follow a
        // failure.
        if (c.fails) {
            for (const Bytes& request : HidRequests(units[c.faulty]))
                EXPECT_NE(0x11, request[1]) << "a closing request after a failed write";
        }
        // Faults are cleared before the next case, otherwise they would still apply to the next
        // case's units.
        machine.ClearFaults();
        main.CloseDeviceHandles();
        for (const std::wstring& unit : units) Remove(unit);
    }
}

// A headset on USB that the engine does not list was never checked: no save.
TEST_F(FmWriter, ChipPathWithAnEmptyEngineList) {
    sim::DeviceSetup setup = sim::DfuHeadset(NewName(L"chip"), 0x6120, 0x5040, 42);
    // The headset is attached but left out of the engine's listing.
    setup.dfuListed = false;
    const std::wstring headset = machine.Add(setup).Name();
    CSettingsPage& page = EnterFmPage(0x5040, 4, 2);
    EXPECT_TRUE(SaveFails(page));
    // The whole machine log is checked, so no PS write reached any device.
    EXPECT_TRUE(machine.Log(sim::LogKind::PsWrite).empty());
    ExpectFailureEnding();
}

}  // namespace
