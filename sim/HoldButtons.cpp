/*
 * Simulates held buttons with three handlers sharing one HoldClock: a 0x0D poll reports held once
 * heldBeforeMs have passed since the first 0x0D poll, and a 0x13 switches 0x12 from the device's
 * earlier handler to a second such timer, counted from the first 0x12 after it.
 */
#include "sim/HoldButtons.h"
#include <memory>
#include <optional>

namespace sim {
namespace {

constexpr uint8_t kPollBefore = 0x0D, kHoldOver = 0x13, kPollAfter = 0x12;

// When the user took hold, counted from the first poll of each hold.
struct HoldClock {
    std::optional<DWORD> firstPollBefore, firstPollAfter;
    bool firstHoldOver = false;
};

HidReply Poll(Device& device, std::optional<DWORD>& firstPoll, DWORD heldMs) {
    const DWORD now = device.Machine().Now();
    if (!firstPoll) firstPoll = now;
    // Example: a first poll at 1000 ms with heldMs 3000 reads 0 at 3999 and 1 from 4000; unsigned
    // subtraction keeps this right across a wrap of the clock.
    const bool held = heldMs != INFINITE && now - *firstPoll >= heldMs;
    return HidReply{0, {static_cast<uint8_t>(held ? 1 : 0)}};
}

}  // namespace

void InstallHoldButtons(Device& device, const HoldButtonsSetup& setup) {
    auto clock = std::make_shared<HoldClock>();
    device.SetCommandHandler(kPollBefore, [clock, setup](Device& target, const HidRequest&) {
        return Poll(target, clock->firstPollBefore, setup.heldBeforeMs);
    });
    device.SetCommandHandler(kHoldOver, [clock](Device&, const HidRequest&) {
        clock->firstHoldOver = true;
        return HidReply{};
    });
    // Taken before the replacement, so a 0x12 before any 0x13 still gets the device's own answer.
    const CommandHandler ownState = device.HandlerOf(kPollAfter);
    device.SetCommandHandler(kPollAfter, [clock, setup, ownState](Device& target, const HidRequest& request) {
        if (!clock->firstHoldOver) return ownState(target, request);
        return Poll(target, clock->firstPollAfter, setup.heldAfterMs);
    });
}

}  // namespace sim
