#pragma once
// Writes DFU files in the engine's format, and the server's firmware index
// lines that offer them, for fixtures and the demo.
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// Header with `tag` (8-bit text, e.g. "NAME#6120") at offset 16, the image, CRC-32 trailer.
std::vector<uint8_t> MakeDfuFile(const std::string& tag, const std::vector<uint8_t>& image);
bool WriteDfuFile(const std::wstring& path, const std::string& tag, const std::vector<uint8_t>& image);

// The model tag of an image: "%s#%04X" of the compact model name and the code.
std::string ImageTag(const std::string& compactName, uint16_t code);

// The simulated chip keeps its firmware version in this key; a downloaded
// image carries the key's new value in its first four bytes (packed version
// 10 x major + minor, 0, secondary number, type), and the device takes it
// over when the image is applied.
constexpr uint16_t kChipVersionKey = 0x02A4;
constexpr size_t kChipVersionValueLength = 4;
// Images are at least this long, so the whole head the program reads exists.
constexpr size_t kMinimumImageFileLength = 1648;
std::vector<uint8_t> ChipFirmwareImage(uint8_t packedVersion);
// A whole DFU file of such an image for the model.
std::vector<uint8_t> ChipFirmwareFile(const std::string& compactName, uint16_t code, uint8_t packedVersion);

// A line of the server's "Firmware" index: "name:vMAJOR.MINOR:file\n".
std::string FirmwareIndexLine(const std::string& compactName, int major, int minor, const std::string& file);
// A voice-prompt variant line: "name:vMAJOR.MINOR:language:file\n".
std::string FirmwareIndexVariantLine(const std::string& compactName, int major, int minor,
                                     const std::string& language, const std::string& file);

}  // namespace sim
