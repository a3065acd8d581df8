// The settings writers' request builders with as much data as a report holds,
// one byte or word more, and far more: the device gets what fits, and no byte
// beyond the request changes; a persistent-store value beyond the write
// buffer is refused.
#include <gtest/gtest.h>
#include <algorithm>
#include <new>
#include <vector>
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "platform/dfu/DFUEngine.h"
#include "settings/SettingsWriter.h"
#include "sim/Binding.h"

namespace {

constexpr BYTE kGuard = 0xAA;
constexpr size_t kGuardBytes = 256;

// A request object built in storage followed by guard bytes.
template <typename Request>
class GuardedRequest {
public:
    template <typename... Args>
    explicit GuardedRequest(Args&&... args) {
        std::fill(std::begin(m_storage), std::end(m_storage), kGuard);
        m_request = new (m_storage) Request(std::forward<Args>(args)...);
    }
    ~GuardedRequest() { m_request->~Request(); }
    Request& operator*() { return *m_request; }
    Request* operator->() { return m_request; }
    bool GuardIntact() const {
        return std::all_of(m_storage + sizeof(Request), std::end(m_storage), [](BYTE b) { return b == kGuard; });
    }

private:
    alignas(Request) BYTE m_storage[sizeof(Request) + kGuardBytes];
    Request* m_request;
};

struct Unit {
    Unit(WORD productId, sim::ReportForm form) : machine(1000), binding(machine) {
        sim::DeviceSetup setup;
        setup.name = L"unit";
        setup.hidInterfaces = {{productId, form}};
        machine.Add(setup);
        handle = OpenHidDevice(productId);
    }
    ~Unit() {
        if (handle) platform::Win32().CloseHandle(handle);
    }
    std::vector<BYTE> LastRequest() const { return machine.HidRequests(L"unit").back(); }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    HANDLE handle = nullptr;
};

std::vector<BYTE> Pattern(size_t length) {
    std::vector<BYTE> data(length);
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<BYTE>(i + 1);
    return data;
}

TEST(HidRequestBounds, ShortWriteCarriesAtMostFiftyEightDataBytes) {
    constexpr size_t room = kHidShortReportLength - 4;
    const std::vector<BYTE> data = Pattern(250);
    Unit unit(0x6801, sim::ReportForm::Short);
    for (size_t length : {room, room + 1, size_t{250}}) {
        SCOPED_TRACE(length);
        GuardedRequest<CHidShortRequest> request(BYTE{0x21}, data.data(), static_cast<int>(length));
        EXPECT_TRUE(request.GuardIntact());
        ASSERT_TRUE(request->SendByTable(&unit.handle));
        std::vector<BYTE> expected(kHidShortReportLength, 0);
        expected[0] = 0x01;
        expected[1] = '<';
        expected[2] = 0x04;
        expected[3] = 0x21;
        std::copy(data.begin(), data.begin() + room, expected.begin() + 4);
        EXPECT_EQ(expected, unit.LastRequest());
    }
}

TEST(HidRequestBounds, ItemWriteCarriesAsManyWordsAsItsCountByteCanSay) {
    std::vector<WORD> words(600);
    for (size_t i = 0; i < words.size(); ++i) words[i] = static_cast<WORD>(0x0100 * (i % 200) + i % 251);
    Unit unit(0x3400, sim::ReportForm::Long);
    for (int count : {255, 256, 600}) {
        SCOPED_TRACE(count);
        GuardedRequest<CHidItemRequest> request;
        request->Fill(0x04, 0x10, words.data(), count);
        EXPECT_TRUE(request.GuardIntact());
        ASSERT_TRUE(request->Send(&unit.handle));
        std::vector<BYTE> expected(kHidRequestLength, 0);
        expected[0] = 0x01;
        expected[1] = 0x04;
        expected[2] = 0x10;
        expected[3] = 255;
        for (int i = 0; i < 255; ++i) {
            expected[4 + 2 * i] = HIBYTE(words[i]);
            expected[5 + 2 * i] = LOBYTE(words[i]);
        }
        EXPECT_EQ(expected, unit.LastRequest());
    }
}

// A persistent-store value as long as the write buffer goes to the device
// whole; a longer one is refused and nothing is written, whatever lies
// behind it in the caller's memory.
TEST(PsKeyBounds, AValueLongerThanTheWriteBufferIsRefused) {
    sim::Simulator machine(1000);
    sim::ScopedBinding binding(machine);
    machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x6120, 0x2B));
    ASSERT_TRUE(DFUTransportUSB::init());
    CStringListX names;
    ASSERT_EQ(1, DFURequestsUSB::EnumerateDevices(names));
    DFUTransportCOM transport;
    ASSERT_TRUE(DFURequestsUSB::ConnectDevice(names.GetHead(), transport));
    const std::vector<BYTE> value = Pattern(4 * kPsWriteBufferSize);
    for (int length : {kPsWriteBufferSize, kPsWriteBufferSize + 1, 4 * kPsWriteBufferSize}) {
        SCOPED_TRACE(length);
        machine.ClearLog();
        const bool fits = length <= kPsWriteBufferSize;
        EXPECT_EQ(fits ? TRUE : FALSE, WritePsKey(transport, 0x0300, value.data(), length));
        const auto writes = machine.PsWrites(L"headset");
        if (fits) {
            ASSERT_EQ(1u, writes.size());
            EXPECT_EQ(std::vector<BYTE>(value.begin(), value.begin() + length), writes.front().second);
        } else {
            EXPECT_TRUE(writes.empty());
        }
    }
    DFUTransportUSB::deinit();
}

}  // namespace
