// The speed-dial page's save: three numbers per path.
#include "tests/settings/WriterFixture.h"

namespace {

// Twenty characters is the most the speed-dial page keeps of a number.
const wchar_t kLongNumber[] = L"+4412345678901234567";  // 20 characters

class SpeedDialWriter : public WriterTest {
protected:
    // Enters page 7, the speed-dial page, and sets the three numbers straight into its edit
    // record, bypassing the edit controls.
    CSettingsPage& EnterSpeedDialPage(int model, const wchar_t* first, const wchar_t* second, const wchar_t* third) {
        CSettingsPage& page = EnterPage(7, model);
        page.m_editRecord.m_strSpeedDial[0] = first;
        page.m_editRecord.m_strSpeedDial[1] = second;
        page.m_editRecord.m_strSpeedDial[2] = third;
        return page;
    }

    // {0x01, 0x04, item, count} and the number's characters high byte first.
    static Bytes ItemWrite(uint8_t item, uint8_t count, const char* number) {
        // For example, ItemWrite(0x5B, 1, "5") gives {0x01, 0x04, 0x5B, 0x01, 0x00, '5'}, six
        // bytes; the caller supplies the count, which is not taken from the number.
        Bytes bytes = {0x01, 0x04, item, count};
        for (const char* c = number; *c; ++c) bytes.insert(bytes.end(), {0x00, static_cast<uint8_t>(*c)});
        return bytes;
    }
};

TEST_F(SpeedDialWriter, OneChannelSendsAtLeastOneWordPerNumber) {
    const std::wstring unit = AddHidUnit(0x3110, sim::ReportForm::Long, {1, 3, 0, 0, 0}).Name();
    CSettingsPage& page = EnterSpeedDialPage(0x3110, L"", L"+12#*", kLongNumber);
    // Recognition in EnterPage noted 1.0; the reported version is set to the unit's 1.3 before
    // saving.
    main.m_hHidDevice = Open(0x3110);
    main.m_deviceRecord.m_reportedVersion[0] = 1;
    main.m_deviceRecord.m_reportedVersion[1] = 3;

    EXPECT_FALSE(SaveFails(page));
    std::vector<Bytes> sent = HidRequests(unit);
    // First the version request, then one item write per number, to items 0x5A, 0x5B and 0x5C.
    ASSERT_EQ(4u, sent.size());
    EXPECT_EQ((Bytes{0x01, 0x01}), Head(sent[0], 2));
    // An empty number still goes out with a count of 1 and one zero word, and the rest of the
    // report is zero.
    EXPECT_EQ((Bytes{0x01, 0x04, 0x5A, 0x01, 0x00, 0x00}), Head(sent[1], 6));
    EXPECT_TRUE(ZeroFrom(sent[1], 4));
    const Bytes second = ItemWrite(0x5B, 5, "+12#*");
    EXPECT_EQ(second, Head(sent[2], second.size()));
    EXPECT_TRUE(ZeroFrom(sent[2], second.size()));
    const Bytes third = ItemWrite(0x5C, 0x14, "+4412345678901234567");
    EXPECT_EQ(third, Head(sent[3], third.size()));
    // A good save ends in a recognition that goes on to page 7, the page the save came from.
    ExpectRecognitionThen(7);
}

TEST_F(SpeedDialWriter, TwoChannelSendsNoWordForAnEmptyNumberOnTheFirstChannel) {
    const std::wstring unit = AddHidUnit(0x4210, sim::ReportForm::Long, {2, 1, 0, 0, 0}).Name();
    const std::wstring radio = AddHidUnit(0x5346, sim::ReportForm::Long, {3, 4, 0, 0, 0}).Name();
    CSettingsPage& page = EnterSpeedDialPage(0x4210, L"", L"5", L"");
    main.m_hHidDevice = Open(0x4210);
    main.m_hHidDevice2 = Open(0x5346);
    main.m_deviceRecord.m_reportedVersion[0] = 2, main.m_deviceRecord.m_reportedVersion[1] = 1;
    // Recognition gives the second unit's version the pair's type 2.
    main.m_deviceRecord.m_secondVersion[0] = 3, main.m_deviceRecord.m_secondVersion[1] = 4;
    main.m_deviceRecord.m_secondVersion[2] = 2;

    EXPECT_FALSE(SaveFails(page));
    // The second unit, 0x5346, gets one request and no number.
    EXPECT_EQ(1u, HidRequests(radio).size());
    std::vector<Bytes> sent = HidRequests(unit);
    ASSERT_EQ(4u, sent.size());
    // On this path an empty number is sent with a count of 0 and no word, unlike the one-channel
    // path's count of 1.
    EXPECT_EQ((Bytes{0x01, 0x04, 0x5A, 0x00}), Head(sent[1], 4));
    EXPECT_TRUE(ZeroFrom(sent[1], 4));
    EXPECT_EQ(ItemWrite(0x5B, 1, "5"), Head(sent[2], 6));
    EXPECT_EQ((Bytes{0x01, 0x04, 0x5C, 0x00}), Head(sent[3], 4));
}

TEST_F(SpeedDialWriter, ChipPathWritesAllThreeKeysForAnyModel) {
    const std::wstring headset = AddHeadset(0x4D05, 1, 0).Name();
    CSettingsPage& page = EnterSpeedDialPage(0x4D05, L"12", L"", kLongNumber);

    EXPECT_FALSE(SaveFails(page));
    // A key is 40 bytes, with each character in an even byte followed by a zero, so 20 characters
    // fill it; "12" gives 0x31, 0, 0x32 and then 37 zeros.
    auto key = [](const char* number) {
        Bytes bytes(40, 0);
        for (size_t i = 0; number[i]; ++i) bytes[2 * i] = static_cast<uint8_t>(number[i]);
        return bytes;
    };
    // The empty second number is still written, as 40 zero bytes, to key 0x2281.
    EXPECT_EQ((std::vector<PsWrite>{{0x2280, key("12")}, {0x2281, key("")}, {0x2282, key("+4412345678901234567")}}),
              PsWrites(headset));
    ExpectRecognitionThen(7);
}

TEST_F(SpeedDialWriter, ReportChannelStopsAtTheFirstFailedNumber) {
    sim::Device& unit = AddHidUnit(0x6A02, sim::ReportForm::Short);
    // The second 0x04 command sent to the unit fails.
    machine.Inject({unit.Name(), sim::Channel::HidCommand, 0x04, sim::FaultKind::Failure, 2, 1});
    CSettingsPage& page = EnterSpeedDialPage(0x6A02, L"12", L"34", L"56");
    main.m_hHidDevice = Open(0x6A02);

    EXPECT_TRUE(SaveFails(page));
    std::vector<Bytes> sent = HidRequests(unit.Name());
    ASSERT_EQ(2u, sent.size());
    // In the short form the command 0x04 is byte 2 and the item is byte 3; the number follows at
    // one byte per character, closed by a zero.
    EXPECT_EQ((Bytes{0x01, 0x3C, 0x04, 0x05, '1', '2', 0x00}), Head(sent[0], 7));
    EXPECT_TRUE(ZeroFrom(sent[0], 7));
    // The refused write was for the second number's item, 0x06, and no write for the third number
    // follows.
    EXPECT_EQ(0x06, sent[1][3]);
    ExpectFailureEnding();
    EXPECT_EQ(L"", page.m_editRecord.m_strSpeedDial[0]);  // the edits are dropped
}

TEST_F(SpeedDialWriter, StatusFirstGroup) {
    // 0x6461 skips the state query and writes items 0x37 to 0x39.
    const std::wstring unit = AddHidUnit(0x6461).Name();
    CSettingsPage& page = EnterSpeedDialPage(0x6461, L"1", L"", L"3");
    main.m_hHidDevice = Open(0x6461);
    EXPECT_FALSE(SaveFails(page));
    std::vector<Bytes> sent = HidRequests(unit);
    ASSERT_EQ(3u, sent.size());
    // Items 0x37 to 0x39 take the numbers in order; the empty second number goes with count 1 and
    // a zero word.
    EXPECT_EQ(ItemWrite(0x37, 1, "1"), Head(sent[0], 6));
    EXPECT_EQ((Bytes{0x01, 0x04, 0x38, 0x01, 0x00, 0x00}), Head(sent[1], 6));
    EXPECT_EQ(ItemWrite(0x39, 1, "3"), Head(sent[2], 6));

    // 0x5440 that is not ready gets no number.
    sim::Device& busy = AddHidUnit(0x5440);
    // State reply 1 makes the unit answer the state query as not ready.
    busy.SetStateReply(1);
    CSettingsPage& busyPage = EnterSpeedDialPage(0x5440, L"1", L"2", L"3");
    main.m_hHidDevice = Open(0x5440);
    EXPECT_TRUE(SaveFails(busyPage));
    sent = HidRequests(busy.Name());
    ASSERT_EQ(1u, sent.size());
    // The only request is the state query, with 0x12 at byte 1.
    EXPECT_EQ(0x12, sent[0][1]);
}

TEST_F(SpeedDialWriter, NothingReachesModel0x6841) {
    AddHidUnit(0x6841, sim::ReportForm::Short);
    CSettingsPage& page = EnterSpeedDialPage(0x6841, L"1", L"2", L"3");
    main.m_hHidDevice = Open(0x6841);
    // With the page's next page at 5, the recognition after the save is expected to go on to 105.
    page.m_nNextPage = 5;
    EXPECT_FALSE(SaveFails(page));
    // The log is cut where recognition starts, so an empty log means the writer itself sent
    // nothing.
    EXPECT_TRUE(WriterLog().empty());
    ExpectRecognitionThen(105);
}

// A refused or undone write stops the numbers and ends in the failure; the
// 62-byte form always ends its number with the zero byte.
TEST_F(SpeedDialWriter, WhatEachPathDoesWithAFaultyDeviceOrALongNumber) {
    struct Case {
        const char* name;
        int model;
        sim::Channel channel;
        unsigned code;
        sim::FaultKind kind;
        unsigned occurrence;
        size_t requestsToTheFaultyUnit;
    };
    using sim::Channel;
    using sim::FaultKind;
    // The request counts include the faulty request: a refused second number follows the version
    // request and the first number, making 3; a silent version request stops at 1; the report path
    // sends no version request and loses the unit at its second write, making 2.
    const Case cases[] = {
        {"one channel, second number refused", 0x3110, Channel::HidCommand, 0x04, FaultKind::Failure, 2, 3},
        {"one channel, version not told", 0x3110, Channel::HidCommand, 0x01, FaultKind::Silence, 1, 1},
        {"two channels, second number refused", 0x4210, Channel::HidCommand, 0x04, FaultKind::Failure, 2, 3},
        {"report channel, gone mid-write", 0x6806, Channel::HidCommand, 0x04, FaultKind::Disconnect, 2, 2},
        {"chip, second key refused", 0x6120, Channel::PsWrite, 0x2281, FaultKind::Failure, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only 0x6120 is a chip headset, and only 0x6806 uses the short report form.
        const bool chip = c.model == 0x6120;
        const sim::ReportForm form = c.model == 0x6806 ? sim::ReportForm::Short : sim::ReportForm::Long;
        std::vector<std::wstring> units = {chip ? AddHeadset(c.model, 1, 0).Name() : AddHidUnit(c.model, form).Name()};
        if (c.model == 0x4210) units.push_back(AddHidUnit(0x5346).Name());
        CSettingsPage& page = EnterSpeedDialPage(c.model, L"1", L"2", L"3");
        for (int* version : {main.m_deviceRecord.m_reportedVersion, main.m_deviceRecord.m_secondVersion})
            version[0] = 1, version[1] = 0, version[2] = 0, version[3] = 0;
        main.m_deviceRecord.m_secondVersion[2] = 2;  // the pair's type, as recognition records it
        if (!chip) main.m_hHidDevice = Open(c.model);
        if (c.model == 0x4210) main.m_hHidDevice2 = Open(0x5346);
        // The fault goes on the first unit only; for 0x4210 the second unit stays sound.
        machine.Inject({units[0], c.channel, c.code, c.kind, c.occurrence, 1});

        EXPECT_TRUE(SaveFails(page));
        ExpectFailureEnding();
        if (!chip) EXPECT_EQ(c.requestsToTheFaultyUnit, HidRequests(units[0]).size());
        else EXPECT_EQ(1u, PsWrites(units[0]).size());
        // Faults, handles and units are cleared so the next case starts on an empty machine;
        // Remove also clears the log.
        machine.ClearFaults();
        main.CloseDeviceHandles();
        for (const std::wstring& unit : units) Remove(unit);
    }

    const std::wstring unit = AddHidUnit(0x6806, sim::ReportForm::Short).Name();
    CSettingsPage& page = EnterSpeedDialPage(0x6806, L"123456789012345678901", L"", L"");
    main.m_hHidDevice = Open(0x6806);
    EXPECT_FALSE(SaveFails(page));
    const std::vector<Bytes> sent = HidRequests(unit);
    ASSERT_EQ(3u, sent.size());
    // Expected: the short head with item 0x05, only the first 20 of the 21 characters, and the
    // closing zero, 25 bytes in all.
    Bytes expected = {0x01, 0x3C, 0x04, 0x05};
    for (const char* ch = "12345678901234567890"; *ch; ++ch) expected.push_back(static_cast<uint8_t>(*ch));
    expected.push_back(0);
    EXPECT_EQ(expected, Head(sent[0], expected.size()));
}

// Both units of the pair are checked before either gets a number.
TEST_F(SpeedDialWriter, PairIsCheckedWholeBeforeAnyKey) {
    // The two headsets share product code 0x5310 but report firmware 1.0 and 1.1.
    const std::wstring left = AddHeadset(0x5310, 1, 0).Name();
    const std::wstring right = AddHeadset(0x5310, 1, 1).Name();
    CSettingsPage& page = EnterSpeedDialPage(0x5310, L"1", L"2", L"3");
    EXPECT_TRUE(SaveFails(page));
    EXPECT_TRUE(PsWrites(left).empty());
    EXPECT_TRUE(PsWrites(right).empty());
    ExpectFailureEnding();
}

}  // namespace
