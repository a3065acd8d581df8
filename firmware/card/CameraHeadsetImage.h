#pragma once
// Model 0x3020 carries a camera: its image holds a Bluetooth part, which the
// DFU road writes into the headset, and a camera part, which goes onto the
// camera's card once the headset is back.
#include "framework/Strings.h"

// Deletes the part files of an earlier job, checks the image (every entry's
// digest, the model code, two entries at least) and writes its first two entries into the "IMG" folder as the
// Bluetooth and the camera part file; the image path then names the
// Bluetooth part. False, with no part file left, when the image is corrupted
// or a part file cannot be written.
bool SplitCameraHeadsetImage(CString* imagePath);

// Moves the camera part file onto the first removable drive holding the
// camera's marker file, as the name the camera installs, then deletes both
// part files. No such drive: the part files stay.
void MoveCameraPartToCard();
