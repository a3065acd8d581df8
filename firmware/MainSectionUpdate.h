#pragma once
// Firmware sections written through the device's main interface in the
// 1023-byte form once its loader has taken its own: each section started
// with its target, sent in blocks, ended, and the run asked for when a
// section of kind 0 went in.
#include <windows.h>
#include <initializer_list>
#include <optional>
#include "firmware/FirmwareImage.h"
#include "firmware/TwoInterfaceUpdate.h"

// Sends the long table's sections `indexes`, in that order, on `device`.
std::optional<ConversationFailure> SendMainSections(HANDLE* device, const FirmwareImage& image,
                                                    std::initializer_list<int> indexes);
