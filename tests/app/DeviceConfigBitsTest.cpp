// The voice-prompt language written into HID configuration item 4.
#include <gtest/gtest.h>
#include <vector>
#include "app/UpdaterDlg.h"
#include "link/HidDiscovery.h"
#include "platform/Win32.h"
#include "sim/Binding.h"

namespace {

// One device set-up and what SetDeviceConfigBits or SetDeviceConfigBitsV5 must do to item 4.
struct ConfigCase {
    const char* name;
    bool v5;
    std::vector<uint16_t> item;      // item 4 on the device, host order
    BOOL result;
    std::vector<uint16_t> itemAfter;  // empty: nothing written
};

// Only the low five bits of the language byte change: with 0x25, 0x44E7 gives (0xE7 & 0xE0) |
// (0x25 & 0x1F) = 0xE5, so 0x44E5; a two-word item is widened and its fourth word is 0x0025 whole.
const ConfigCase kCases[] = {
    {"two words widen to four with bit 0x20", false, {0xAAAA, 0xBBBB}, TRUE, {0xAAAA, 0xBBBB, 0x0000, 0x0025}},
    {"three words are refused", false, {1, 2, 3}, FALSE, {}},
    {"four words keep the top three bits", false, {0x1111, 0x2222, 0x3333, 0x44E7}, TRUE,
     {0x1111, 0x2222, 0x3333, 0x44E5}},
    {"the five-word form refuses four words", true, {0x1111, 0x2222, 0x3333, 0x44E7}, FALSE, {}},
    {"the five-word form writes five words as they were", true, {1, 2, 3, 0x00FF, 0x1234}, TRUE,
     {1, 2, 3, 0x00E5, 0x1234}},
};

// Each case gets a new simulator and device so no write carries into the next case.
TEST(DeviceConfigBits, WritesOnlyTheLowFiveBitsOfTheLanguageByte) {
    for (const ConfigCase& c : kCases) {
        sim::Simulator machine(1000);
        sim::ScopedBinding binding(machine);
        sim::DeviceSetup setup;
        setup.name = L"unit";
        setup.hidInterfaces = {{0x6801, sim::ReportForm::Long}};
        setup.hidItems[4] = c.item;
        machine.Add(setup);
        HANDLE hid = OpenHidDevice(0x6801);
        ASSERT_NE(nullptr, hid) << c.name;

        CUpdaterDlg main;
        // Both forms get language 0x25 and the same handle.
        const BOOL result = c.v5 ? main.SetDeviceConfigBitsV5(&hid, 0x25) : main.SetDeviceConfigBits(&hid, 0x25);
        EXPECT_EQ(c.result, result) << c.name;
        const auto requests = machine.HidRequests(L"unit");
        // A write is a request whose byte 1 is item number 0x04.
        const size_t writes = std::count_if(requests.begin(), requests.end(),
                                            [](const std::vector<uint8_t>& r) { return r.size() > 1 && r[1] == 0x04; });
        // Exactly one write when the item changes, none when refused.
        EXPECT_EQ(c.itemAfter.empty() ? 0u : 1u, writes) << c.name;
        // A refused case must leave the device's item as it was.
        EXPECT_EQ(c.itemAfter.empty() ? c.item : c.itemAfter, *machine.Get(L"unit").Item(4)) << c.name;
        platform::Win32().CloseHandle(hid);
    }
}

// A reply whose word count claims more words than its 64 data bytes carry
// (item number, count and 31 words) is refused; the largest count that fits
// is written back whole. The reply carries data up to its last byte and
// beyond it, so a write that took more than the reply holds would show.
TEST(DeviceConfigBits, AWordCountBeyondTheReplyIsRefused) {
    struct CountCase {
        uint8_t claimed;
        bool v5;
        BOOL result;
    };
    // Item number and count take 2 of the 64 bytes, leaving 62, so 31 words fit and 32 need 66
    // bytes.
    const CountCase cases[] = {{31, false, TRUE}, {32, false, FALSE}, {255, false, FALSE},
                               {31, true, TRUE},  {32, true, FALSE},  {255, true, FALSE}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.claimed} << (c.v5 ? " five-word form" : ""));
        sim::Simulator machine(1000);
        sim::ScopedBinding binding(machine);
        sim::DeviceSetup setup;
        setup.name = L"unit";
        setup.hidInterfaces = {{0x6801, sim::ReportForm::Long}};
        machine.Add(setup);
        // The reply is the item number, the claimed count and 100 more bytes 0x40, 0x41, and so
        // on, so it holds data beyond the 64 bytes.
        std::vector<uint8_t> data = {0x04, c.claimed};
        for (int i = 0; i < 100; ++i) data.push_back(static_cast<uint8_t>(0x40 + i));
        // Every command 0x03 gets this reply, whatever it asks for.
        machine.Get(L"unit").SetCommandHandler(0x03, [data](sim::Device&, const sim::HidRequest&) {
            return sim::HidReply{0, data};
        });
        HANDLE hid = OpenHidDevice(0x6801);
        ASSERT_NE(nullptr, hid);

        CUpdaterDlg main;
        EXPECT_EQ(c.result, c.v5 ? main.SetDeviceConfigBitsV5(&hid, 0x05) : main.SetDeviceConfigBits(&hid, 0x05));
        std::vector<std::vector<uint8_t>> writes;
        for (const std::vector<uint8_t>& request : machine.HidRequests(L"unit"))
            if (request.size() > 1 && request[1] == 0x04) writes.push_back(request);
        if (!c.result) {
            EXPECT_TRUE(writes.empty());
        } else {
            ASSERT_EQ(1u, writes.size());
            // Item, count and 31 words as read, the language in byte 11;
            // nothing after the reply's last byte.
            std::vector<uint8_t> expected(1023, 0);
            // Byte 0 is 0x01 and byte 1 is item 0x04, followed by the 64 reply bytes from byte 2
            // on.
            expected[0] = 0x01;
            expected[1] = 0x04;
            std::copy(data.begin(), data.begin() + 64, expected.begin() + 2);
            // Byte 11 is data[9], the second byte of the fourth word, 0x47, which becomes (0x47 &
            // 0xE0) | 0x05 = 0x45.
            expected[11] = static_cast<uint8_t>((expected[11] & 0xE0) | 0x05);
            EXPECT_EQ(expected, writes.front());
        }
        platform::Win32().CloseHandle(hid);
    }
}

// A failed read must return FALSE and leave item 4 unwritten.
TEST(DeviceConfigBits, ASilentDeviceIsAFailureWithoutAWrite) {
    sim::Simulator machine(1000);
    sim::ScopedBinding binding(machine);
    sim::DeviceSetup setup;
    setup.name = L"unit";
    setup.hidInterfaces = {{0x6801, sim::ReportForm::Long}};
    setup.hidItems[4] = {1, 2, 3, 4};
    machine.Add(setup);
    // Command 0x03 to the unit fails, so item 4 cannot be read.
    machine.Inject({L"unit", sim::Channel::HidCommand, 0x03, sim::FaultKind::Failure, 1, 1});
    HANDLE hid = OpenHidDevice(0x6801);
    CUpdaterDlg main;
    EXPECT_FALSE(main.SetDeviceConfigBits(&hid, 3));
    EXPECT_EQ((std::vector<uint16_t>{1, 2, 3, 4}), *machine.Get(L"unit").Item(4));
    platform::Win32().CloseHandle(hid);
}

}  // namespace
