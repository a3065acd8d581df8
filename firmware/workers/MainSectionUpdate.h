#pragma once
// Firmware sections written through the device's main interface in the
// 1023-byte form once its loader has taken its own: each section started
// with its target, sent in blocks, ended, and the run asked for when a
// section of kind 0 went in.
#include <windows.h>
#include <functional>
#include <optional>
#include <vector>
#include "firmware/workers/FirmwareImage.h"
#include "firmware/workers/TwoInterfaceUpdate.h"

// Asked after each section whose end the device accepted: true when the
// device wants the section again, which then goes out once more from its
// start, `maxSends` times in all before the update ends with `notReady`.
struct SectionReadyCheck {
    std::function<bool(const FirmwareSectionDescriptor& section)> wantsAgain;
    int maxSends;
    ConversationFailure notReady;
};

// Sends the long table's sections `indexes`, in that order, on `device`.
std::optional<ConversationFailure> SendMainSections(HANDLE* device, const FirmwareImage& image,
                                                    const std::vector<int>& indexes,
                                                    const SectionReadyCheck* readyCheck = nullptr);
