#pragma once
// The demo's way in to FIRMWARE RESTORE. No control of the main window leads
// to that page (the program enters it only from its own code), so the demo
// enters it itself once the simulated device has been recognised.
#include <functional>

class CUpdaterDlg;

namespace sim {

// From the calling (user-interface) thread's message loop: once `main`
// (asked for anew each time, as the window may not exist yet) has
// recognised a device and waits idle on FIRMWARE UPDATE, page 4 is entered
// through CUpdaterDlg::GoToPage, once.
void OpenRestoreOnceRecognised(std::function<CUpdaterDlg*()> main);

}  // namespace sim
