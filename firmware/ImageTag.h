#pragma once
// The model tag a DFU image carries: "%s#%04X" of a compact model name and a
// model code, as 8-bit text at offset 16 of the image.
#include "framework/Strings.h"

// Bytes of an image read for the tag check; a shorter file is never accepted.
constexpr int kImageHeadLength = 1648;

CString MakeImageTag(int nameModel, int code);

// TRUE when the image at `path` is meant for a device recorded as
// `recordModel` while the user chose `targetModel`.
BOOL IsImageTaggedFor(const CString& path, int recordModel, int targetModel);
