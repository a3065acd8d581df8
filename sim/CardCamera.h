#pragma once
// An action camera whose memory card the computer reaches as a removable
// drive: HID command 0x20 shows the card (a drive letter over a folder that
// holds the camera's version file), 0x21 takes it back, 0x22 tells which
// (reply byte 3 non-zero while the computer has it). Taking the card back,
// the camera installs a final file whose bytes are its new firmware: it
// writes the new version into its version file and removes the file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "sim/Simulator.h"

namespace sim {

struct CardCameraSetup {
    std::wstring folder;       // backs the card's drive letter
    std::wstring versionFile;  // from the card's root, as the camera names it
    std::wstring finalFile;
    std::string version = "1.0";   // the version file's text at the start
    bool versionUnreadable = false; // the version file's name is a folder: found, but it does not open
    std::vector<uint8_t> firmware;  // what the camera installs
    std::string newVersion = "1.1";
    bool showsCard = true;  // false: 0x20 is answered, but no drive ever appears
    bool showsCardAfterInstall = true;  // false: as showsCard, from the install on
    // From 1: that card command (0x20 and 0x21 counted together) is answered
    // but not carried out; 0: none.
    unsigned ignoredCardCommand = 0;
    // From 1: from that state query (0x22, counted from 1) on, the camera
    // answers byte 3 as `stuckShown` says whoever holds the card: false, it
    // no longer reports the card as the computer's; true, it never lets go of
    // it. 0: it answers truly.
    unsigned stuckFromQuery = 0;
    bool stuckShown = false;
    bool applies = true;    // false: the camera keeps its old version and the file
    // After showing its card again following an install, the camera takes it
    // back by itself after this long (the 0x5580 restarts); 0: never.
    DWORD reclaimMs = 0;
};

// The setup of the model's camera (0x3060, 0x3232, 0x3233, 0x3240, 0x5510,
// 0x5570, 0x5576, 0x5580):
// its card's file names, card at `folder`, installing `firmware`.
CardCameraSetup CardCameraOf(uint16_t model, const std::wstring& folder, const std::vector<uint8_t>& firmware);
bool HasCardCamera(uint16_t model);

// Gives `device` the card commands; the card folder is filled at once, the
// drive letter taken when the card is first shown.
void InstallCardCamera(Simulator& machine, Device& device, const CardCameraSetup& setup);

// The camera part (image part 2) of the model's demo image.
std::vector<uint8_t> CardCameraFirmware(uint16_t model);

// Model 0x3020's image: a compact image of two entries, its Bluetooth part
// (a DFU file of `packedVersion`) and its camera part.
std::vector<uint8_t> CameraHeadsetImage(const std::string& compactName, uint8_t packedVersion,
                                        const std::vector<uint8_t>& cameraPart);

}  // namespace sim
