#pragma once
// The camera phase of the 1023-byte loader family's cameras: before the HID
// way, the camera's own firmware (image section 2) goes onto the camera's
// memory card, shown to the computer as a removable drive; the camera
// installs it, and its version file must then name the new version.
#include "firmware/card/CameraCard.h"

class CFirmwareWorkerFrame;

// The models that run the phase.
bool IsCameraFirmwarePhaseModel(int model);
// Runs the phase on the main window's first HID device, the card's files
// through `files`; false after the job failed (the card handed back when the
// camera had shown it).
bool RunCameraFirmwarePhase(CFirmwareWorkerFrame& frame, CCardFiles& files = RealCardFiles());
