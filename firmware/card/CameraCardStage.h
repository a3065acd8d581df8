#pragma once
// The camera card stage of the HID part worker's action cameras: their main
// firmware goes onto the camera's memory card, shown to the computer as a
// removable drive, before the HID parts follow.
#include "firmware/card/CameraCard.h"

class CFirmwareWorkerFrame;

// The models that run the stage.
bool IsCardCameraModel(int model);
// Runs the stage on the main window's first HID device with the image's
// part 2, the card's files through `files`; false after the job failed (the
// card handed back when the camera had shown it).
bool RunCameraCardStage(CFirmwareWorkerFrame& frame, CCardFiles& files = RealCardFiles());
