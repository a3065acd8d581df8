#pragma once
// The buttons a unit of the button-hold models asks its user to hold around
// its update: the running firmware answers the poll 0x0D and hears 0x13 when
// that hold is over, the restarted firmware answers the poll 0x12; byte 3 of
// a poll's reply is 0 until the user holds the buttons, 1 from then on.
#include "sim/Simulator.h"

namespace sim {

struct HoldButtonsSetup {
    // From the first 0x0D poll until the button is held; INFINITE: never.
    DWORD heldBeforeMs = 3000;
    // From the first 0x12 poll after the 0x13 until both buttons are held; INFINITE: never.
    DWORD heldAfterMs = 3000;
};

void InstallHoldButtons(Device& device, const HoldButtonsSetup& setup);

}  // namespace sim
