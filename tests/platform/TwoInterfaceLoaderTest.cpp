// The simulated two-interface family as its update meets it through the seams.
#include <gtest/gtest.h>
#include "sim/Binding.h"
#include "sim/TwoInterfaceLoader.h"
#include "SeamHelpers.h"

namespace {

constexpr uint16_t kProductId = 0x5410;
// The status byte that a refused request answers with.
constexpr int kRefused = 2;

std::vector<uint8_t> Request(uint8_t command, uint8_t byte2 = 0) { return seam::LoaderRequest(command, byte2); }
// Data blocks always use command 0x06.
std::vector<uint8_t> Block(const std::vector<uint8_t>& data) { return seam::LoaderBlock(0x06, data); }

class TwoInterfaces : public ::testing::Test {
protected:
    TwoInterfaces() : machine(1000), binding(machine) {
        sim::DeviceSetup setup = sim::DfuHeadset(L"headset", kProductId, kProductId, 10);
        setup.hidInterfaces = {{kProductId, sim::ReportForm::Long}, {kProductId, sim::ReportForm::Long}};
        // As the test below shows, three readiness polls answer not ready, the device is back
        // after a 41000 ms wait, and it then reports version 2, 1, 0, 0.
        record = sim::InstallTwoInterfaceLoader(machine.Add(setup), kProductId, {3, 40000, {2, 1, 0, 0}});
        OpenBoth();
    }
    ~TwoInterfaces() override { CloseBoth(); }

    // Opens the first two HID interfaces found for the product. An interface not found leaves
    // INVALID_HANDLE_VALUE, which the tests assert against.
    void OpenBoth() {
        std::vector<seam::HidMatch> found = seam::HidInterfacesOf(0x092B, kProductId);
        for (size_t i = 0; i < 2; ++i)
            units[i] = i < found.size() ? seam::OpenPath(found[i].path) : INVALID_HANDLE_VALUE;
    }
    // Handles are reset after closing, so the destructor's CloseBoth does not close one twice.
    void CloseBoth() {
        for (HANDLE& unit : units)
            if (unit != INVALID_HANDLE_VALUE) platform::Win32().CloseHandle(unit), unit = INVALID_HANDLE_VALUE;
    }

    std::optional<std::vector<uint8_t>> Send(size_t unit, const std::vector<uint8_t>& request) {
        return seam::Exchange(units[unit], request);
    }
    int Status(size_t unit, const std::vector<uint8_t>& request) { return seam::ExchangeStatus(units[unit], request); }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::shared_ptr<const sim::TwoInterfaceLoaderRecord> record;
    HANDLE units[2] = {INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE};
};

TEST_F(TwoInterfaces, SectionsByInterfaceReadyPollRunAndReturn) {
    ASSERT_NE(INVALID_HANDLE_VALUE, units[1]);
    EXPECT_EQ(0, Status(0, Request(0x0E)));
    // 1019 bytes fill a block: the 1023-byte request less its four header bytes.
    const std::vector<uint8_t> first(1019, 0x11), second(7, 0x22);
    // Command 0x05 with byte 2 set to 4 begins section 4. record->Received keys its data by
    // interface and that number.
    EXPECT_EQ(0, Status(0, Request(0x05, 4)));
    EXPECT_EQ(0, Status(0, Block(first)));
    EXPECT_EQ(0, Status(0, Request(0x07)));
    EXPECT_EQ(0, Status(1, Request(0x05, 4)));
    EXPECT_EQ(0, Status(1, Block(second)));
    EXPECT_EQ(0, Status(1, Request(0x07)));

    std::vector<int> readiness;
    // Byte 3 of the 0x0D reply is nonzero once the device is ready, and the fourth poll is the
    // first ready one.
    for (int poll = 0; poll < 5; ++poll) readiness.push_back((*Send(0, Request(0x0D)))[3] != 0);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1, 1}), readiness);

    EXPECT_EQ(0, Status(0, Request(0x08)));  // answered before the device goes
    // Once the device has gone, the exchange fails and the status is -1.
    EXPECT_EQ(-1, Status(0, Request(0x0D)));
    EXPECT_TRUE(seam::HidInterfacesOf(0x092B, kProductId).empty());
    platform::Win32().Sleep(41000);
    // The old handles died with the device, so both interfaces are opened again.
    CloseBoth();
    OpenBoth();
    ASSERT_NE(INVALID_HANDLE_VALUE, units[1]);
    std::optional<std::vector<uint8_t>> version = Send(0, Request(0x01));
    ASSERT_TRUE(version);
    EXPECT_EQ((std::vector<uint8_t>{2, 1, 0, 0}), std::vector<uint8_t>(version->begin() + 3, version->begin() + 7));

    EXPECT_EQ(first, record->Received(0, 4));
    EXPECT_EQ(second, record->Received(1, 4));
    EXPECT_EQ(1, record->Runs());
    EXPECT_EQ(1, record->Preparations());
}

TEST_F(TwoInterfaces, RequestsOutOfPlaceAreRefused) {
    EXPECT_EQ(kRefused, Status(1, Block({1, 2, 3})));  // no begin on this interface
    EXPECT_EQ(kRefused, Status(1, Request(0x07)));
    EXPECT_EQ(kRefused, Status(1, Request(0x0D)));  // device-wide commands go to the first interface
    EXPECT_EQ(kRefused, Status(1, Request(0x08)));
    // While a section is open on interface 1, 0x08 on interface 0 is refused. After 0x07 closes
    // the section, 0x08 with byte 2 set to 1 is still refused.
    EXPECT_EQ(0, Status(1, Request(0x05, 1)));
    EXPECT_EQ(kRefused, Status(0, Request(0x08)));  // a section still open
    EXPECT_EQ(0, Status(1, Request(0x07)));
    EXPECT_EQ(kRefused, Status(0, Request(0x08, 1)));
    // None of the refused requests started a run or counted as a readiness poll.
    EXPECT_EQ(0, record->Runs());
    EXPECT_EQ(0, record->ReadyPolls());
}

}  // namespace
