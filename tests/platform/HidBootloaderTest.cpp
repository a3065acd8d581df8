// The simulated 1023-byte bootloader as a worker meets it through the seams.
#include <gtest/gtest.h>
#include "sim/Binding.h"
#include "sim/HidBootloader.h"
#include "SeamHelpers.h"

namespace {

constexpr uint16_t kProductId = 0x6042;
// ExchangeStatus returns 0 when a request is taken and this value when it is refused; -1 is seen
// once the device has gone.
constexpr int kRefused = 2;

std::vector<uint8_t> Request(uint8_t command, uint8_t byte2 = 0) { return seam::LoaderRequest(command, byte2); }
std::vector<uint8_t> Block(uint8_t command, const std::vector<uint8_t>& data) {
    return seam::LoaderBlock(command, data);
}

class Bootloader : public ::testing::Test {
protected:
    Bootloader() : machine(1000), binding(machine) {
        sim::DeviceSetup setup = sim::DfuHeadset(L"headset", kProductId, kProductId, 10);
        setup.hidInterfaces = {{kProductId, sim::ReportForm::Long}};
        setup.versionReply = {1, 0, 0, 0, 0};
        // The test below sleeps 41000 ms, longer than the 40000 given here, before it expects the
        // bootloader back with version {2, 3, 1, 4}.
        record = sim::InstallHidBootloader(machine.Add(setup), {40000, {2, 3, 1, 4}});
        handle = Open();
    }
    ~Bootloader() override {
        // Closed only when it was opened, since a failed Open leaves INVALID_HANDLE_VALUE.
        if (handle != INVALID_HANDLE_VALUE) platform::Win32().CloseHandle(handle);
    }

    HANDLE Open() { return seam::OpenPath(seam::ConfigurationInterface(kProductId)); }

    int Send(const std::vector<uint8_t>& request) { return seam::ExchangeStatus(handle, request); }

    std::vector<uint8_t> VersionReply() {
        // With no reply, 67 zero bytes stand in, so the slice at bytes 3 to 6 stays in range and
        // gives four zeros.
        std::vector<uint8_t> reply = seam::Exchange(handle, Request(0x01)).value_or(std::vector<uint8_t>(67, 0));
        return std::vector<uint8_t>(reply.begin() + 3, reply.begin() + 7);
    }

    void Reopen() {
        platform::Win32().CloseHandle(handle);
        handle = Open();
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::shared_ptr<const sim::HidBootloaderRecord> record;
    HANDLE handle = INVALID_HANDLE_VALUE;
};

// Bytes(3, 1) is {1, 14, 27}: each byte is i * 13 + seed, kept to 8 bits.
std::vector<uint8_t> Bytes(size_t length, uint8_t seed) {
    std::vector<uint8_t> data(length);
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<uint8_t>(i * 13 + seed);
    return data;
}

TEST_F(Bootloader, TakesASectionRestartsAndComesBackWithTheNewVersion) {
    ASSERT_NE(INVALID_HANDLE_VALUE, handle);
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 0, 0}), VersionReply());
    // 1019 bytes is the largest block taken (1020 is refused), so the section here is 1019 + 1 =
    // 1020 bytes.
    std::vector<uint8_t> first = Bytes(1019, 1), second = Bytes(1, 2);
    // The second byte of the begin request names the section, 2 here, which Received(2) and
    // Confirmed() report later.
    EXPECT_EQ(0, Send(Request(0x05, 2)));
    EXPECT_EQ(0, Send(Block(0x06, first)));
    EXPECT_EQ(0, Send(Block(0x0E, second)));
    EXPECT_EQ(0, Send(Block(0x07, second)));  // the end request keeps the last block's bytes
    EXPECT_EQ(0, Send(Request(0x08)));        // answered before the device goes

    // The confirm gets no answer while the device is restarting, and its configuration interface
    // has gone.
    EXPECT_EQ(-1, Send(Request(0x0A)));
    EXPECT_EQ(L"", seam::ConfigurationInterface(kProductId));
    platform::Win32().Sleep(41000);
    Reopen();
    ASSERT_NE(INVALID_HANDLE_VALUE, handle);
    EXPECT_EQ((std::vector<uint8_t>{2, 3, 1, 4}), VersionReply());
    EXPECT_EQ((std::vector<uint16_t>{23, 0}), machine.Get(L"headset").Ps(0x02A4));
    EXPECT_EQ(0, Send(Request(0x0A)));

    std::vector<uint8_t> expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    // The section holds the two blocks once each, in order; the bytes sent with the end request
    // are not appended again.
    EXPECT_EQ(expected, record->Received(2));
    EXPECT_EQ(std::vector<uint8_t>{2}, record->Confirmed());
    EXPECT_EQ(1, record->Restarts());
}

TEST_F(Bootloader, RequestsOutOfOrderAreRefused) {
    struct Case {
        const char* name;
        std::vector<std::vector<uint8_t>> before;
        std::vector<uint8_t> request;
    } cases[] = {
        {"data before a begin", {}, Block(0x06, Bytes(10, 0))},
        {"end before a begin", {}, Request(0x07)},
        {"restart before the end", {Request(0x05, 1)}, Request(0x08)},
        {"confirm before a restart", {Request(0x05, 1), Request(0x07)}, Request(0x0A)},
        {"a block of 0 bytes", {Request(0x05, 1)}, Block(0x06, {})},
        {"a block of 1,020 bytes", {Request(0x05, 1)}, Block(0x06, Bytes(1020, 0))},
        {"a block after the last one", {Request(0x05, 1), Block(0x0E, Bytes(5, 0))}, Block(0x06, Bytes(5, 0))},
        {"a restart with a non-zero argument", {Request(0x05, 1), Request(0x07)}, Request(0x08, 1)},
    };
    // The name uses the id before the increment and the interface uses the one after, so the first
    // case is "unit28672" on 0x7001.
    uint16_t productId = 0x7000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bootloader each time.
        sim::DeviceSetup setup;
        setup.name = L"unit" + std::to_wstring(productId);
        setup.hidInterfaces = {{++productId, sim::ReportForm::Long}};
        // Default options; every case needs only the bootloader's refusal, never its return.
        auto fresh = sim::InstallHidBootloader(machine.Add(setup), {});
        platform::Win32().CloseHandle(handle);
        handle = seam::OpenPath(seam::ConfigurationInterface(productId));
        for (const std::vector<uint8_t>& request : c.before) ASSERT_EQ(0, Send(request));
        EXPECT_EQ(kRefused, Send(c.request));
        // No refused request may trigger a restart.
        EXPECT_EQ(0, fresh->Restarts());
    }
}

TEST_F(Bootloader, FaultsByCommandAndOccurrence) {
    // The first begin is refused and the second taken, the way a begin retry needs.
    machine.Inject({L"headset", sim::Channel::HidCommand, 0x05, sim::FaultKind::Failure, 1, 1});
    // The second data block takes the device off the bus.
    machine.Inject({L"headset", sim::Channel::HidCommand, 0x06, sim::FaultKind::Disconnect, 2, 1});
    EXPECT_EQ(kRefused, Send(Request(0x05, 7)));
    EXPECT_EQ(0, Send(Request(0x05, 7)));
    EXPECT_EQ(0, Send(Block(0x06, Bytes(1019, 3))));
    EXPECT_EQ(-1, Send(Block(0x06, Bytes(1019, 4))));
    EXPECT_FALSE(machine.Get(L"headset").IsPresent());
    // Only the first block is stored, because the second one took the device off the bus.
    EXPECT_EQ(Bytes(1019, 3), record->Received(7));
}

TEST_F(Bootloader, ADeviceThatNeverComesBack) {
    sim::Device& other = machine.Add([] {
        sim::DeviceSetup setup;
        setup.name = L"lost";
        setup.hidInterfaces = {{0x6043, sim::ReportForm::Long}};
        return setup;
    }());
    // INFINITE means the device never returns after its restart.
    auto lost = sim::InstallHidBootloader(other, {INFINITE, {1, 1, 0, 0}});
    platform::Win32().CloseHandle(handle);
    handle = seam::OpenPath(seam::ConfigurationInterface(0x6043));
    EXPECT_EQ(0, Send(Request(0x05, 0)));
    EXPECT_EQ(0, Send(Request(0x07)));
    EXPECT_EQ(0, Send(Request(0x08)));
    // Waits far beyond any return delay; the device must still be absent and its interface gone.
    platform::Win32().Sleep(200000);
    EXPECT_FALSE(other.IsPresent());
    EXPECT_EQ(L"", seam::ConfigurationInterface(0x6043));
    EXPECT_EQ(1, lost->Restarts());
}

}  // namespace
