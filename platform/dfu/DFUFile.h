#pragma once
// Our DFU file: a 64-byte header, the image, and a CRC-32 of all that precedes
// the trailer. The model tag sits at offset 16 as 8-bit text, zero-padded.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace dfu {

constexpr char kFileMagic[4] = {'O', 'X', 'D', 'F'};
constexpr uint32_t kFileFormatVersion = 1;
constexpr size_t kHeaderSize = 64;
constexpr size_t kTagOffset = 16;
constexpr size_t kTagSize = 48;
constexpr size_t kTrailerSize = 4;
// Header layout: magic (4), format version (4, little-endian), image length
// (4, little-endian), reserved (4), tag (48).
constexpr size_t kVersionOffset = 4;
constexpr size_t kLengthOffset = 8;

// IEEE 802.3 CRC-32 (reflected, initial and final value 0xFFFFFFFF).
uint32_t Crc32(const uint8_t* data, size_t length);

// The image of a whole DFU file, or false when the file is not one of ours.
bool ParseDFUFile(const std::vector<uint8_t>& file, std::vector<uint8_t>* image);

bool ReadWholeFile(const wchar_t* path, std::vector<uint8_t>& contents);

}  // namespace dfu
