// Request and reply reports against simulated devices in all three forms.
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "sim/Binding.h"

namespace {

using sim::FaultKind;
using sim::ReportForm;

// One product id per report form: the long id is the 1023-byte form, the medium id the 65-byte
// form and the short id the 62-byte form.
constexpr WORD kLongId = 0x3400, kMediumId = 0x6500, kShortId = 0x6801;
// Fills the bytes past a reply buffer. Any changed guard byte means an exchange wrote outside its
// reply.
constexpr BYTE kGuard = 0xAA;

// Lays out a whole-form request: report id 0x01, command, item number and word count. For example,
// command 0x03 with item 5 and count 2 reads the two words of item 5.
std::vector<BYTE> Request(int length, BYTE command, BYTE item = 0, BYTE count = 0) {
    std::vector<BYTE> request(length, 0);
    request[0] = 0x01;
    request[1] = command;
    request[2] = item;
    request[3] = count;
    return request;
}

// A 62-byte output report: byte 1 is left for the exchange to fill.
std::vector<BYTE> ShortRequest(BYTE command, BYTE parameter = 0) {
    // The table request writes '<' into the free byte 1, as the split test checks on the request
    // that was sent.
    std::vector<BYTE> request(kHidShortReportLength, 0);
    request[0] = 0x01;
    request[2] = command;
    request[3] = parameter;
    return request;
}

// A reply buffer followed by guard bytes that no exchange may touch.
template <int Length>
struct GuardedReply {
    // Only the first Length bytes belong to the reply. The 32 bytes after them stay at kGuard.
    std::array<BYTE, Length + 32> bytes;
    GuardedReply() { bytes.fill(kGuard); }
    BYTE* data() { return bytes.data(); }
    BYTE operator[](int i) const { return bytes[i]; }
    bool GuardIntact() const {
        for (size_t i = Length; i < bytes.size(); ++i)
            if (bytes[i] != kGuard) return false;
        return true;
    }
};

// Each unit has one interface in the given form, the version reply {4, 2, 1, 7, 0}, and items 3
// and 5 holding two words each. The checks on replies below read these words back.
sim::DeviceSetup Unit(const wchar_t* name, WORD productId, ReportForm form) {
    sim::DeviceSetup setup;
    setup.name = name;
    setup.hidInterfaces = {{productId, form}};
    setup.versionReply = {4, 2, 1, 7, 0};
    setup.hidItems = {{3, {0x1234, 0xABCD}}, {5, {0x0203, 0x0405}}};
    return setup;
}

// Closes the handle when the test ends. If the open failed, the handle is null and nothing is
// closed.
struct OpenHandle {
    explicit OpenHandle(WORD productId) : handle(OpenHidDevice(productId)) {}
    ~OpenHandle() {
        if (handle) platform::Win32().CloseHandle(handle);
    }
    HANDLE handle;
};

class HidExchange : public ::testing::Test {
protected:
    HidExchange() : machine(1000), binding(machine) {
        machine.Add(Unit(L"long", kLongId, ReportForm::Long));
        machine.Add(Unit(L"medium", kMediumId, ReportForm::Medium));
        machine.Add(Unit(L"short", kShortId, ReportForm::Short));
    }
    // Injects `count` faulty replies to `command` on the device's HID command channel, counted
    // from the first exchange on.
    void Inject(const wchar_t* device, BYTE command, FaultKind kind, unsigned count = 1) {
        machine.Inject({device, sim::Channel::HidCommand, command, kind, 1, count});
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
};

// The two forms that write requests and read whole replies.
struct WholeReportForm {
    const char* name;
    const wchar_t* device;
    WORD productId;
    int requestLength;
    int replyLength;
    // The whole request-and-reply exchange, a write on its own, and a separate read of the
    // acknowledgement to that write.
    BOOL (*transact)(HANDLE*, const BYTE*, BYTE*);
    BOOL (*write)(HANDLE*, const BYTE*);
    BOOL (*readAcknowledgement)(HANDLE*);
};
const WholeReportForm kWholeForms[] = {
    {"1023-byte", L"long", kLongId, kHidRequestLength, kHidReplyLength, HidTransact, WriteHidReport, ReadHidReply},
    {"65-byte", L"medium", kMediumId, kHidReport65Length, kHidReport65Length, HidTransact65, WriteHidReport65,
     ReadHidReply65},
};

TEST_F(HidExchange, BusyRepliesAreReadAgainWithoutSendingAgain) {
    for (const WholeReportForm& form : kWholeForms) {
        SCOPED_TRACE(form.name);
        OpenHandle unit(form.productId);
        std::vector<BYTE> version = Request(form.requestLength, 0x01);
        // The reply is sized for the long form in both cases, so the guard also catches the medium
        // form writing past its 65 bytes.
        GuardedReply<kHidReplyLength> reply;
        Inject(form.device, 0x01, FaultKind::Busy, 3);
        // Three busy replies are absorbed by re-reading. The log below shows the request was sent
        // only once.
        ASSERT_TRUE(form.transact(&unit.handle, version.data(), reply.data()));
        // Bytes 2 to 7 hold status 0 and then the five version numbers.
        EXPECT_EQ((std::vector<BYTE>{0, 4, 2, 1, 7, 0}), std::vector<BYTE>(reply.data() + 2, reply.data() + 8));
        EXPECT_EQ(1u, machine.HidRequests(form.device).size());

        Inject(form.device, 0x01, FaultKind::Busy, 2);
        ASSERT_TRUE(form.write(&unit.handle, version.data()));
        EXPECT_TRUE(form.readAcknowledgement(&unit.handle));
        // The log is not cleared, so this count of 2 includes the request from the transact above.
        // The write's own two busy replies were taken up by readAcknowledgement without sending
        // again.
        EXPECT_EQ(2u, machine.HidRequests(form.device).size());
        EXPECT_TRUE(reply.GuardIntact());
    }
}

TEST_F(HidExchange, FailedSilentOrLostRepliesFail) {
    // The status each fault leaves in reply[2]: 2 for a failed reply, 0xFF when the unit is silent
    // or disconnected.
    struct Case { FaultKind kind; BYTE status; } cases[] = {
        {FaultKind::Failure, 2}, {FaultKind::Silence, 0xFF}, {FaultKind::Disconnect, 0xFF}};
    for (const WholeReportForm& form : kWholeForms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(form.name);
            SCOPED_TRACE(static_cast<int>(c.kind));
            // Brings the device back after a Disconnect case, so a new handle can be opened for
            // the next case.
            machine.Get(form.device).Reconnect();
            OpenHandle unit(form.productId);
            std::vector<BYTE> version = Request(form.requestLength, 0x01);
            BYTE reply[kHidReplyLength] = {};
            Inject(form.device, 0x01, c.kind);
            EXPECT_FALSE(form.transact(&unit.handle, version.data(), reply));
            EXPECT_EQ(c.status, reply[2]);
        }
    }
    machine.Get(L"long").Reconnect();
    OpenHandle unit(kLongId);
    Inject(L"long", 0x01, FaultKind::Silence);
    // The write itself succeeds. Only reading the reply, which never comes, fails.
    ASSERT_TRUE(WriteHidReport(&unit.handle, Request(kHidRequestLength, 0x01).data()));
    EXPECT_FALSE(ReadHidReply(&unit.handle));
}

// A reply that comes after its exchange gave up stays queued on the handle,
// as Windows keeps it; the next exchange still reads its own reply.
TEST_F(HidExchange, ALateReplyIsNeverTakenForTheNextOne) {
    for (const WholeReportForm& form : kWholeForms) {
        SCOPED_TRACE(form.name);
        OpenHandle unit(form.productId);
        BYTE reply[kHidReplyLength] = {};
        Inject(form.device, 0x01, FaultKind::Late);
        EXPECT_FALSE(form.transact(&unit.handle, Request(form.requestLength, 0x01).data(), reply));
        // The reply to item 5 (count 2) is matched to this request and not to the late version
        // reply. Its bytes are the echoed command, status 0, item, count, and the words 0x0203 and
        // 0x0405, high byte first.
        ASSERT_TRUE(form.transact(&unit.handle, Request(form.requestLength, 0x03, 5, 2).data(), reply));
        EXPECT_EQ((std::vector<BYTE>{0x03, 0, 5, 2, 0x02, 0x03, 0x04, 0x05}), std::vector<BYTE>(reply + 1, reply + 9));

        // An acknowledgement read after a late one is the device's answer to
        // this block: here a refusal, not the earlier success.
        Inject(form.device, 0x01, FaultKind::Late);
        ASSERT_TRUE(form.write(&unit.handle, Request(form.requestLength, 0x01).data()));
        EXPECT_FALSE(form.readAcknowledgement(&unit.handle));
        // Here the late reply is the earlier success, still queued. The refusal injected for this
        // block must be what readAcknowledgement reports.
        Inject(form.device, 0x03, FaultKind::Failure);
        ASSERT_TRUE(form.write(&unit.handle, Request(form.requestLength, 0x03, 5, 2).data()));
        EXPECT_FALSE(form.readAcknowledgement(&unit.handle));
    }
}

// The three ways of the 62-byte form to gather a reply of `expected` bytes
// (the table request knows the length by itself).
struct ShortGathering {
    const char* name;
    // Returns true on success, which evens out the return conventions: TRUE for the table request,
    // 0 for the other two calls.
    std::function<bool(BYTE* request, BYTE* reply)> exchange;
};
// The handle is captured by reference, so every call uses the test's open handle. The timed and
// gathering calls read the expected length from reply[1], so it is set before each call.
std::vector<ShortGathering> ShortGatherings(HANDLE& handle, BYTE expected) {
    return {
        {"table request", [&handle](BYTE* request, BYTE* reply) { return HidRequestByTable(&handle, request, reply) == TRUE; }},
        {"timed request",
         [&handle, expected](BYTE* request, BYTE* reply) {
             reply[1] = expected;
             return HidRequest(&handle, request, reply, 1000) == 0;
         }},
        {"send, then gather",
         [&handle, expected](BYTE* request, BYTE* reply) {
             reply[1] = expected;
             return SendHidOutputReport(&handle, request) == 0 && ReadHidInputReports(&handle, reply, 1000) == 0;
         }},
    };
}

// A request for an input report that runs into the bound ends the exchange:
// a unit that answers nothing costs one bound, not one a poll.
TEST_F(HidExchange, AnUnansweredInputReportRequestEndsTheExchange) {
    OpenHandle unit(kShortId);
    for (const ShortGathering& c : ShortGatherings(unit.handle, 7)) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> request = ShortRequest(0x01);
        BYTE reply[kHidShortReportLength] = {};
        Inject(L"short", 0x01, FaultKind::Late);
        EXPECT_FALSE(c.exchange(request.data(), reply));
        // After the late reply, the next exchange gets its own answer. Bytes 2 to 8 hold the
        // echoed 0x01, status 0 and the version.
        EXPECT_TRUE(c.exchange(request.data(), reply));
        EXPECT_EQ((std::vector<BYTE>{0x01, 0, 4, 2, 1, 7, 0}), std::vector<BYTE>(reply + 2, reply + 9));
    }
}

// A unit may refuse an input-report request while it answers: that poll
// brings nothing, and the chunks that come between the refusals make up the
// reply, each taken once.
TEST(HidExchangeShortForm, ARefusedInputReportRequestIsAnEmptyPoll) {
    // The test builds its own simulator because the chunk size has to be set before the unit is
    // added.
    sim::Simulator machine(1000);
    sim::ScopedBinding binding(machine);
    sim::DeviceSetup setup = Unit(L"short", kShortId, ReportForm::Short);
    setup.shortChunkSize = 7;  // the refusals fall before and between the reply's chunks
    machine.Add(setup);
    OpenHandle unit(kShortId);
    for (const ShortGathering& c : ShortGatherings(unit.handle, 60)) {
        SCOPED_TRACE(c.name);
        machine.ClearLog();
        std::vector<BYTE> request = ShortRequest(0x03, 3);
        GuardedReply<kHidShortReportLength> reply;
        // Three refusals come while the unit is answering the item 3 request.
        machine.Inject({L"short", sim::Channel::HidCommand, 0x03, FaultKind::Refused, 1, 3});
        EXPECT_TRUE(c.exchange(request.data(), reply.data()));
        // Byte 1 still holds the expected 60. It is followed by the echo, status 0, item 3, count
        // 2, and the words 0x1234 and 0xABCD, low byte first.
        EXPECT_EQ((std::vector<BYTE>{2, 60, 0x03, 0, 3, 2, 0x34, 0x12, 0xCD, 0xAB}),
                  std::vector<BYTE>(reply.data(), reply.data() + 10));
        EXPECT_TRUE(std::all_of(reply.data() + 10, reply.data() + kHidShortReportLength, [](BYTE b) { return b == 0; }))
            << "nothing taken twice";
        EXPECT_TRUE(reply.GuardIntact());
        EXPECT_EQ(1u, machine.HidRequests(L"short").size()) << "the request is not sent again";
        // Clears faults that were not used up, so they cannot reach the next way of gathering.
        machine.ClearFaults();
    }
}

// A null handle makes every form fail at once, and no HID traffic appears in the log.
TEST_F(HidExchange, NoOpenUnitFailsAtOnce) {
    HANDLE none = nullptr;
    BYTE reply[kHidReplyLength] = {};
    EXPECT_FALSE(HidTransact(&none, Request(kHidRequestLength, 0x01).data(), reply));
    EXPECT_FALSE(HidTransact65(&none, Request(kHidReport65Length, 0x01).data(), reply));
    std::vector<BYTE> request = ShortRequest(0x01);
    EXPECT_EQ(-1, SendHidOutputReport(&none, request.data()));
    EXPECT_FALSE(HidRequestByTable(&none, request.data(), reply));
    EXPECT_TRUE(machine.Log(sim::LogKind::Hid).empty());
}

TEST(HidExchangeRetry, SendsAgainAfterResendCountPlusOneBusyReplies) {
    // The counts fit a rule: the request is sent again once resendCount plus one busy replies
    // follow a first busy reply. With 0 and 2 there are two sends; with 50 and 51, one; with 50
    // and 52, two. With 1 and 5, the resend comes after the third busy reply, and the last two are
    // absorbed by re-reads.
    struct Case { int resendCount; unsigned busyReplies; size_t requestsSent; } cases[] = {
        {0, 1, 1},    // done on the re-read: the request is not sent twice
        {0, 2, 2},
        {1, 5, 2},
        {50, 51, 1},
        {50, 52, 2},
    };
    // Fifty busy replies take five seconds of device time: slow enough a clock
    // that a loaded machine never lets the two-minute bound pass meanwhile.
    sim::Simulator machine(10);
    sim::ScopedBinding binding(machine);
    machine.Add(Unit(L"long", kLongId, ReportForm::Long));
    OpenHandle unit(kLongId);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resendCount << " / " << c.busyReplies);
        machine.ClearLog();
        BYTE reply[kHidReplyLength] = {};
        machine.Inject({L"long", sim::Channel::HidCommand, 0x01, FaultKind::Busy, 1, c.busyReplies});
        EXPECT_TRUE(HidTransactRetry(&unit.handle, Request(kHidRequestLength, 0x01).data(), reply, c.resendCount));
        // reply[3] is the major version, 4. reply[2] holds the status.
        EXPECT_EQ(4, reply[3]);
        EXPECT_EQ(c.requestsSent, machine.HidRequests(L"long").size());
    }
}

TEST_F(HidExchange, ItemWordsTravelHighByteFirst) {
    OpenHandle unit(kLongId);
    std::vector<BYTE> write = Request(kHidRequestLength, 0x04, 7, 2);
    const BYTE hostOrder[] = {0x34, 0x12, 0x78, 0x56};  // 0x1234, 0x5678
    std::copy(hostOrder, hostOrder + 4, write.begin() + 4);
    // Turns the two host-order words into the high-byte-first order the unit stores. Item 7 then
    // reads back as 0x1234 and 0x5678.
    SwapRequestWords(write.data());
    BYTE reply[kHidReplyLength] = {};
    ASSERT_TRUE(HidTransact(&unit.handle, write.data(), reply));
    EXPECT_EQ((std::vector<uint16_t>{0x1234, 0x5678}), machine.Get(L"long").Item(7));

    ASSERT_TRUE(HidTransact(&unit.handle, Request(kHidRequestLength, 0x03, 7, 2).data(), reply));
    // Turns the reply's words back into host order. Item and count stay at bytes 3 and 4, and the
    // words follow low byte first.
    SwapReplyWords(reply);
    EXPECT_EQ((std::vector<BYTE>{7, 2, 0x34, 0x12, 0x78, 0x56}), std::vector<BYTE>(reply + 3, reply + 9));

    // A count of 0 in byte 4 means there are no words to swap, so byte 5 keeps 0x11.
    BYTE empty[kHidReplyLength] = {0, 0, 0, 5, 0, 0x11, 0x22};
    SwapReplyWords(empty);
    EXPECT_EQ(0x11, empty[5]);
}

TEST_F(HidExchange, OverlongWordCountIsSwappedOnlyWithinTheReply) {
    OpenHandle unit(kLongId);
    GuardedReply<kHidReplyLength> reply;
    Inject(L"long", 0x03, FaultKind::Overlong);
    ASSERT_TRUE(HidTransact(&unit.handle, Request(kHidRequestLength, 0x03, 5, 2).data(), reply.data()));
    // The overlong fault puts 0xFF in the count byte. The swap must still stay within the reply,
    // and the guard shows it did.
    ASSERT_EQ(0xFF, reply[4]);
    SwapReplyWords(reply.data());
    // Item 5's first word, 0x0203, now reads low byte first.
    EXPECT_EQ(0x03, reply[5]);
    EXPECT_EQ(0x02, reply[6]);
    EXPECT_TRUE(reply.GuardIntact());
}

TEST(HidExchangeShortForm, TableRequestGathersTheReplyInAnySplit) {
    // Reply splits tried: the whole 60 bytes at once, two halves, an uneven split, 7-byte chunks
    // and single bytes.
    for (int chunk : {60, 30, 58, 7, 1}) {
        SCOPED_TRACE(chunk);
        sim::Simulator machine(1000);
        sim::ScopedBinding binding(machine);
        sim::DeviceSetup setup = Unit(L"short", kShortId, ReportForm::Short);
        setup.shortChunkSize = chunk;
        machine.Add(setup);
        OpenHandle unit(kShortId);
        std::vector<BYTE> request = ShortRequest(0x03, 3);
        GuardedReply<kHidShortReportLength> reply;
        ASSERT_TRUE(HidRequestByTable(&unit.handle, request.data(), reply.data()));
        EXPECT_EQ((std::vector<BYTE>{2, 60, 0x03, 0, 3, 2, 0x34, 0x12, 0xCD, 0xAB}),
                  std::vector<BYTE>(reply.data(), reply.data() + 10));
        EXPECT_TRUE(reply.GuardIntact());
        EXPECT_EQ('<', machine.HidRequests(L"short").at(0)[1]);
    }
}

// Command 0x0E is not in the table, so the call fails before any report is sent.
TEST_F(HidExchange, TableRequestRefusesAnUnknownCommandWithoutSending) {
    OpenHandle unit(kShortId);
    std::vector<BYTE> request = ShortRequest(0x0E);
    BYTE reply[kHidShortReportLength] = {};
    EXPECT_FALSE(HidRequestByTable(&unit.handle, request.data(), reply));
    EXPECT_TRUE(machine.HidRequests(L"short").empty());
}

TEST_F(HidExchange, ShortFormRepliesAreChecked) {
    struct Case { const char* name; FaultKind kind; BOOL byTable; int request; } cases[] = {
        {"busy", FaultKind::Busy, FALSE, 0},  // only the timed request waits for a busy device
        {"failed", FaultKind::Failure, FALSE, -1},
        {"wrong echo", FaultKind::WrongData, FALSE, -1},
        {"silent", FaultKind::Silence, FALSE, -1},
        {"chunk longer than a report", FaultKind::Overlong, FALSE, -1},
    };
    OpenHandle unit(kShortId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<BYTE> request = ShortRequest(0x01);
        GuardedReply<kHidShortReportLength> reply;
        // Two faulty replies are injected before each of the two calls, so both the table request
        // and the timed request meet the fault.
        Inject(L"short", 0x01, c.kind, 2);
        EXPECT_EQ(c.byTable, HidRequestByTable(&unit.handle, request.data(), reply.data()));
        GuardedReply<kHidShortReportLength> timedReply;
        // Tells the timed request to expect a 7-byte reply.
        timedReply.bytes[1] = 7;
        Inject(L"short", 0x01, c.kind, 2);
        EXPECT_EQ(c.request, HidRequest(&unit.handle, request.data(), timedReply.data(), 1000));
        EXPECT_TRUE(reply.GuardIntact());
        EXPECT_TRUE(timedReply.GuardIntact());
    }
}

TEST_F(HidExchange, TimedRequestExpectsWhatReplyByteOneHolds) {
    OpenHandle unit(kShortId);
    struct Case { BYTE command; int timeoutMs; int result; } cases[] = {
        {0x01, 500, 0},   // 7 bytes expected, 7 delivered
        {0x03, 500, -1},  // 7 expected, 60 delivered
        {0x01, 4, -1},    // no time to poll at all
    };
    for (const Case& c : cases) {
        machine.ClearLog();
        std::vector<BYTE> request = ShortRequest(c.command, 3);
        GuardedReply<kHidShortReportLength> reply;
        reply.bytes[1] = 7;
        EXPECT_EQ(c.result, HidRequest(&unit.handle, request.data(), reply.data(), c.timeoutMs));
        // In every case the request was sent exactly once, including the ones that fail.
        EXPECT_EQ(1u, machine.HidRequests(L"short").size());
        EXPECT_TRUE(reply.GuardIntact());
    }
}

TEST_F(HidExchange, SendThenGatherLater) {
    // The handler answers command 0x06 with two data bytes.
    machine.Get(L"short").SetCommandHandler(0x06, [](sim::Device&, const sim::HidRequest&) {
        return sim::HidReply{0, {0xAB, 0xCD}};
    });
    OpenHandle unit(kShortId);
    std::vector<BYTE> request = ShortRequest(0x06);
    ASSERT_EQ(0, SendHidOutputReport(&unit.handle, request.data()));
    // reply[1] = 4 says how many bytes to gather. They come back as the echoed 0x06, status 0,
    // 0xAB and 0xCD.
    BYTE reply[kHidShortReportLength] = {0, 4};
    ASSERT_EQ(0, ReadHidInputReports(&unit.handle, reply, 1000));
    EXPECT_EQ((std::vector<BYTE>{2, 4, 0x06, 0, 0xAB, 0xCD}), std::vector<BYTE>(reply, reply + 6));
    // Nothing more was asked, so nothing more arrives.
    EXPECT_EQ(-1, ReadHidInputReports(&unit.handle, reply, 100));
}

TEST(HidExchangeBounds, ADeviceThatStaysBusyIsGivenUp) {
    // A fast clock, so the exchanges' time bounds pass quickly while the unit stays busy.
    sim::Simulator machine(1000000);
    sim::ScopedBinding binding(machine);
    machine.Add(Unit(L"long", kLongId, ReportForm::Long));
    machine.Add(Unit(L"short", kShortId, ReportForm::Short));
    OpenHandle longUnit(kLongId), shortUnit(kShortId);
    // More busy replies than any exchange's bound can outlast.
    const unsigned endless = 200000;
    BYTE reply[kHidReplyLength] = {};

    machine.Inject({L"long", sim::Channel::HidCommand, 0x01, FaultKind::Busy, 1, endless});
    EXPECT_FALSE(HidTransact(&longUnit.handle, Request(kHidRequestLength, 0x01).data(), reply));

    // Each of the first 5000 exchanges gets 60 busy replies. That is more than the 51 that one
    // exchange with a resend count of 50 absorbs, so every attempt has to send again until the
    // retry gives up.
    for (unsigned exchange = 1; exchange <= 5000; ++exchange)
        machine.Inject({L"long", sim::Channel::HidCommand, 0x01, FaultKind::Busy, exchange, 60});
    EXPECT_FALSE(HidTransactRetry(&longUnit.handle, Request(kHidRequestLength, 0x01).data(), reply, 50));

    machine.Inject({L"short", sim::Channel::HidCommand, 0x01, FaultKind::Busy, 1, endless});
    std::vector<BYTE> request = ShortRequest(0x01);
    BYTE shortReply[kHidShortReportLength] = {0, 7};
    // The timed request reports -1 for a unit that never stops being busy.
    EXPECT_EQ(-1, HidRequest(&shortUnit.handle, request.data(), shortReply, 1000));
}

}  // namespace
