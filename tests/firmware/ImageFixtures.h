#pragma once
// Section data, in-memory images and temporary file names for the firmware tests.
#include <windows.h>
#include <cstring>
#include <string>
#include <vector>
#include "firmware/workers/FirmwareImage.h"

namespace fixtures {

inline std::vector<uint8_t> SectionData(size_t length, uint8_t seed) {
    std::vector<uint8_t> data(length);
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<uint8_t>(i * 29 + seed);
    return data;
}

// A file of that name in the temporary folder.
inline std::wstring TempPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

inline FirmwareImage InMemory(const std::vector<uint8_t>& bytes) {
    FirmwareImage image;
    image.bytes.reset(new BYTE[bytes.size()]);
    std::memcpy(image.bytes.get(), bytes.data(), bytes.size());
    image.size = bytes.size();
    return image;
}

}  // namespace fixtures
