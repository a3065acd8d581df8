/*
 * Assembles DFU files for the engine. The header is zero-filled and carries the magic, the format
 * version, the image length and the tag. The image follows the header, and a CRC-32 of header and
 * image is appended as the trailer. ImageTag, the chip image and the index-line helpers build the
 * names, images and server index lines that go with such files.
 */
#include "sim/DfuFile.h"
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include "platform/dfu/DFUFile.h"
#include "sim/FileBytes.h"

namespace sim {
namespace {

// Writes the value little-endian: the low byte comes first.
void PutLe32(uint8_t* p, uint32_t value) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<uint8_t> MakeDfuFile(const std::string& tag, const std::vector<uint8_t>& image) {
    // Because the header starts zero-filled, a tag shorter than kTagSize ends NUL-padded, and a
    // longer one is cut at kTagSize.
    std::vector<uint8_t> file(dfu::kHeaderSize + image.size(), 0);
    std::memcpy(file.data(), dfu::kFileMagic, sizeof dfu::kFileMagic);
    PutLe32(&file[dfu::kVersionOffset], dfu::kFileFormatVersion);
    PutLe32(&file[dfu::kLengthOffset], static_cast<uint32_t>(image.size()));
    std::memcpy(&file[dfu::kTagOffset], tag.data(), std::min(tag.size(), dfu::kTagSize));
    std::copy(image.begin(), image.end(), file.begin() + dfu::kHeaderSize);
    // The CRC is taken before the trailer is added, so it covers the header and the image only.
    uint32_t crc = dfu::Crc32(file.data(), file.size());
    file.resize(file.size() + dfu::kTrailerSize);
    PutLe32(&file[file.size() - dfu::kTrailerSize], crc);
    return file;
}

bool WriteDfuFile(const std::wstring& path, const std::string& tag, const std::vector<uint8_t>& image) {
    return WriteFileBytes(path, MakeDfuFile(tag, image));
}

}  // namespace sim

namespace sim {

std::string ImageTag(const std::string& compactName, uint16_t code) {
    char digits[8];
    // "#" plus four hex digits plus the NUL fits in 8 bytes; code 0x3020 gives "#3020".
    snprintf(digits, sizeof digits, "#%04X", code);
    return compactName + digits;
}

std::vector<uint8_t> ChipFirmwareImage(uint8_t packedVersion) {
    std::vector<uint8_t> image(kMinimumImageFileLength, 0);
    image[0] = packedVersion;
    // Bytes 1 to 3 stay 0 after the packed version; from byte 4 on, the fill is i*7 cut to a byte,
    // so byte 4 is 28.
    for (size_t i = kChipVersionValueLength; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7);
    return image;
}

std::vector<uint8_t> ChipFirmwareFile(const std::string& compactName, uint16_t code, uint8_t packedVersion) {
    return MakeDfuFile(ImageTag(compactName, code), ChipFirmwareImage(packedVersion));
}

// For example, ("NAME", 2, 5, "f.dfu") gives "NAME:v2.5:f.dfu\n".
std::string FirmwareIndexLine(const std::string& compactName, int major, int minor, const std::string& file) {
    return compactName + ":v" + std::to_string(major) + "." + std::to_string(minor) + ":" + file + "\n";
}

std::string FirmwareIndexVariantLine(const std::string& compactName, int major, int minor,
                                     const std::string& language, const std::string& file) {
    return compactName + ":v" + std::to_string(major) + "." + std::to_string(minor) + ":" + language + ":" + file +
           "\n";
}

}  // namespace sim
