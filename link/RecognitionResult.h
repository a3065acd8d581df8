#pragma once
// What one recognition run ended with; the main window and the status texts
// branch on these values.
enum RecognitionResult {
    RECOG_OK = 0,                   // recognised and read through its persistent store or HID interface
    RECOG_OK_STORED = 1,            // recognised from its USB product id alone (firmware management mode)
    RECOG_NO_DEVICE = 2,            // nothing found, or nothing that could be read
    RECOG_OTHER_DEVICE = 3,         // a device of another model than the target
    RECOG_ACTIVATED = 4,            // the device's USB identity was just written
    RECOG_TOO_FEW_INTERFACES = 5,
    RECOG_TOO_MANY_INTERFACES = 6,  // more than one matching USB device counted
    RECOG_DFU_LIST_SHORT = 7,
    RECOG_MULTIPLE_DEVICES = 8,     // more than one accepted device listed
    RECOG_MODE_MISMATCH = 9,        // the counted normal and firmware-mode ids disagree with what opened
    RECOG_NO_SD_CARD = 10,          // the camera headset without its memory card
};
