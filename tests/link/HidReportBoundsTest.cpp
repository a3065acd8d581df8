// Every reply reader and word swapper of the three report forms at its largest
// legal length, one more and far beyond: the largest arrives whole, the others
// are refused or cut, and no byte around the caller's buffer changes.
#include <gtest/gtest.h>
#include <array>
#include <vector>
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "sim/Binding.h"

namespace {

using sim::ReportForm;

// Product ids under which the fixture adds one simulated device of each report form; each test
// opens its device through OpenHidDevice with the same id.
constexpr WORD kLongId = 0x3400, kMediumId = 0x6500, kShortId = 0x6801;
// Width of the guard on each side of a caller's buffer: a write running a few hundred bytes past
// either end still lands in a guard and is caught.
constexpr int kGuardBytes = 512;

// Guard byte i: no two neighbours alike, so a swap that strays shows too.
BYTE GuardByte(int i) { return static_cast<BYTE>(0xA5 ^ i); }

// A caller's buffer with guard bytes on both sides.
template <int Length>
struct Guarded {
    // Layout is kGuardBytes guards, then Length bytes for the caller, then kGuardBytes guards. The
    // constructor leaves the middle Length bytes unset, so each test writes the bytes it later
    // reads.
    std::array<BYTE, kGuardBytes + Length + kGuardBytes> bytes;
    Guarded() {
        // Both guards get the same sequence GuardByte(0) to GuardByte(511), so GuardsIntact checks
        // each side against the same index.
        for (int i = 0; i < kGuardBytes; ++i) bytes[i] = bytes[kGuardBytes + Length + i] = GuardByte(i);
    }
    // Points just past the leading guard, so index 0 is the caller's first byte; operator[] uses
    // the same base, and an index below 0 or at Length or above would reach a guard.
    BYTE* data() { return bytes.data() + kGuardBytes; }
    BYTE& operator[](int i) { return data()[i]; }
    bool GuardsIntact() const {
        for (int i = 0; i < kGuardBytes; ++i)
            if (bytes[i] != GuardByte(i) || bytes[kGuardBytes + Length + i] != GuardByte(i)) return false;
        return true;
    }
};

// Data bytes 1, 2, 3 ... so a byte out of place shows.
std::vector<BYTE> Pattern(size_t length) {
    // Byte i holds i + 1 truncated to a BYTE, so the values wrap: index 254 holds 255 and index
    // 255 holds 0.
    std::vector<BYTE> data(length);
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<BYTE>(i + 1);
    return data;
}

// Holds the handle for the test's lifetime and closes it only when OpenHidDevice returned a
// non-null one. The field is public because the transact functions take its address.
struct OpenHandle {
    explicit OpenHandle(WORD productId) : handle(OpenHidDevice(productId)) {}
    ~OpenHandle() {
        if (handle) platform::Win32().CloseHandle(handle);
    }
    HANDLE handle;
};

// Builds one simulated machine with a long, a medium and a short report device. binding is
// declared after machine, so machine is constructed first and destroyed last.
class HidReportBounds : public ::testing::Test {
public:
    static constexpr BYTE kCommand = 0x03;

    // Each Add goes through machine, so the three devices exist before any test body runs.
    HidReportBounds() : machine(1000), binding(machine) {
        Add(L"long", kLongId, ReportForm::Long);
        Add(L"medium", kMediumId, ReportForm::Medium);
        Add(L"short", kShortId, ReportForm::Short);
    }
    // Gives the device exactly one HID interface, of the given product id and report form.
    void Add(const wchar_t* name, WORD productId, ReportForm form) {
        sim::DeviceSetup setup;
        setup.name = name;
        setup.hidInterfaces = {{productId, form}};
        machine.Add(setup);
    }
    // The device answers kCommand with this many data bytes.
    void Answer(const wchar_t* device, size_t dataBytes) {
        // The handler ignores the request and replies with status 0 and Pattern(dataBytes).
        // dataBytes is captured by value because the handler outlives this call.
        machine.Get(device).SetCommandHandler(kCommand, [dataBytes](sim::Device&, const sim::HidRequest&) {
            return sim::HidReply{0, Pattern(dataBytes)};
        });
    }

protected:
    sim::Simulator machine;
    sim::ScopedBinding binding;
};

// Sends kCommand in a form that reads whole replies of ReplyLength bytes,
// with the device offering room, room + 1 and far more data bytes.
template <int ReplyLength>
void ExpectWholeReplies(HidReportBounds& test, const wchar_t* device, WORD productId, int requestLength,
                        BOOL (*transact)(HANDLE*, const BYTE*, BYTE*)) {
    // Reply data starts at byte 3, so a reply of ReplyLength bytes has room for ReplyLength - 3
    // data bytes. The three offers are exactly that, one more, and 300 more.
    const size_t room = ReplyLength - 3;
    OpenHandle unit(productId);
    for (size_t offered : {room, room + 1, room + 300}) {
        SCOPED_TRACE(testing::Message() << ReplyLength << "-byte reply, " << offered << " data bytes offered");
        test.Answer(device, offered);
        // The request is zero apart from 0x01 in byte 0 and the command in byte 1, the layout both
        // long and medium forms use here.
        std::vector<BYTE> request(requestLength, 0);
        request[0] = 0x01;
        request[1] = HidReportBounds::kCommand;
        Guarded<ReplyLength> reply;
        ASSERT_TRUE(transact(&unit.handle, request.data(), reply.data()));
        // Whatever the offer, bytes 3 to ReplyLength - 1 must hold exactly the first room pattern
        // bytes: extra data is cut, not shifted in.
        EXPECT_EQ(Pattern(room), std::vector<BYTE>(reply.data() + 3, reply.data() + ReplyLength));
        EXPECT_TRUE(reply.GuardsIntact());
    }
}

TEST_F(HidReportBounds, WholeRepliesFillTheirReportAndNoMore) {
    // The long form sends kHidRequestLength bytes and reads kHidReplyLength. The medium form uses
    // kHidReport65Length for both.
    ExpectWholeReplies<kHidReplyLength>(*this, L"long", kLongId, kHidRequestLength, HidTransact);
    ExpectWholeReplies<kHidReport65Length>(*this, L"medium", kMediumId, kHidReport65Length, HidTransact65);
}

TEST_F(HidReportBounds, GatheredRepliesTakeUpToSixtyBytes) {
    // expected is written into byte 1 of the caller's buffer before each read. result is the
    // return the read must give: 0 when 60 bytes are asked for, -1 for 61 and for 255.
    struct Case {
        int expected;
        int result;
    } cases[] = {{60, 0}, {61, -1}, {255, -1}};
    OpenHandle unit(kShortId);
    // The device always sends 58 data bytes. An accepted reply shows 60 in byte 1, the command in
    // byte 2, and the data in bytes 4 to 61.
    Answer(L"short", 58);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        std::vector<BYTE> request(kHidShortReportLength, 0);
        request[0] = 0x01;
        // In the short form the command sits in byte 2, not byte 1 as in the long and medium
        // requests.
        request[2] = kCommand;

        Guarded<kHidShortReportLength> timed;
        timed[1] = static_cast<BYTE>(c.expected);
        EXPECT_EQ(c.result, HidRequest(&unit.handle, request.data(), timed.data(), 500));
        EXPECT_TRUE(timed.GuardsIntact());

        // The second path sends and reads separately. It must refuse the same counts as the timed
        // HidRequest and leave the guards just as untouched.
        ASSERT_EQ(0, SendHidOutputReport(&unit.handle, request.data()));
        Guarded<kHidShortReportLength> later;
        later[1] = static_cast<BYTE>(c.expected);
        EXPECT_EQ(c.result, ReadHidInputReports(&unit.handle, later.data(), 100));
        EXPECT_TRUE(later.GuardsIntact());

        // Contents are checked only for the accepted count. A refused read gives -1, and its
        // buffer is checked only through its guards.
        if (c.result == 0) {
            for (auto* reply : {&timed, &later}) {
                EXPECT_EQ(60, (*reply)[1]);
                EXPECT_EQ(kCommand, (*reply)[2]);
                EXPECT_EQ(Pattern(58), std::vector<BYTE>(reply->data() + 4, reply->data() + 62));
            }
        }
    }
}

TEST_F(HidReportBounds, TableRepliesOfSixtyBytesArriveWhole) {
    OpenHandle unit(kShortId);
    // The table path takes no count from the caller. Offers of 58, 59 and 300 data bytes all yield
    // 60 in byte 1 and exactly the first 58 pattern bytes.
    for (size_t offered : {58u, 59u, 300u}) {
        SCOPED_TRACE(offered);
        Answer(L"short", offered);
        std::vector<BYTE> request(kHidShortReportLength, 0);
        request[0] = 0x01;
        request[2] = kCommand;
        Guarded<kHidShortReportLength> reply;
        ASSERT_TRUE(HidRequestByTable(&unit.handle, request.data(), reply.data()));
        EXPECT_EQ(60, reply[1]);
        EXPECT_EQ(Pattern(58), std::vector<BYTE>(reply.data() + 4, reply.data() + 62));
        EXPECT_TRUE(reply.GuardsIntact());
    }
}

TEST(HidWordOrder, ReplyWordsAreSwappedOnlyWithinTheReply) {
    // A 67-byte reply holds 31 words from byte 5.
    struct Case {
        // claimed goes into the count byte at index 4. swapped is how many words must end up
        // swapped, whatever the count says.
        int claimed;
        int swapped;
    } cases[] = {{31, 31}, {32, 31}, {255, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed);
        Guarded<kHidReplyLength> reply;
        // Fills the reply from byte 5 to its last byte, so every word the reply holds carries
        // distinct bytes.
        const std::vector<BYTE> words = Pattern(kHidReplyLength - 5);
        std::copy(words.begin(), words.end(), reply.data() + 5);
        reply[4] = static_cast<BYTE>(c.claimed);
        SwapReplyWords(reply.data());
        // After the swap, byte 5 + 2i holds what byte 6 + 2i held, and the other way round. With
        // the count at 32 or 255, the guard check shows that no swap reaches past the reply.
        for (int i = 0; i < c.swapped; ++i) {
            EXPECT_EQ(words[2 * i + 1], reply[5 + 2 * i]) << "word " << i;
            EXPECT_EQ(words[2 * i], reply[6 + 2 * i]) << "word " << i;
        }
        EXPECT_TRUE(reply.GuardsIntact());
    }
}

// The count byte at index 3 says 255, its largest value, so 255 words fill bytes 4 to 513. All of
// them must be swapped, and byte 514 must stay 0.
TEST(HidWordOrder, RequestWordsUpToWhatTheCountByteCanSay) {
    Guarded<kHidRequestLength> request;
    // The whole request is zeroed first, so the byte after the last word has a known value to
    // check.
    std::fill(request.data(), request.data() + kHidRequestLength, 0);
    const std::vector<BYTE> words = Pattern(2 * 255);
    std::copy(words.begin(), words.end(), request.data() + 4);
    request[3] = 255;
    SwapRequestWords(request.data());
    for (int i = 0; i < 255; ++i) {
        EXPECT_EQ(words[2 * i + 1], request[4 + 2 * i]) << "word " << i;
        EXPECT_EQ(words[2 * i], request[5 + 2 * i]) << "word " << i;
    }
    EXPECT_EQ(0, request[4 + 2 * 255]);
    EXPECT_TRUE(request.GuardsIntact());
}

}  // namespace
