#pragma once
// Section data and in-memory images for the firmware tests.
#include <cstring>
#include <vector>
#include "firmware/FirmwareImage.h"

namespace fixtures {

inline std::vector<uint8_t> SectionData(size_t length, uint8_t seed) {
    std::vector<uint8_t> data(length);
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<uint8_t>(i * 29 + seed);
    return data;
}

inline FirmwareImage InMemory(const std::vector<uint8_t>& bytes) {
    FirmwareImage image;
    image.bytes.reset(new BYTE[bytes.size()]);
    std::memcpy(image.bytes.get(), bytes.data(), bytes.size());
    image.size = bytes.size();
    return image;
}

}  // namespace fixtures
