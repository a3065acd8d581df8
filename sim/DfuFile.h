#pragma once
// Writes DFU files in the engine's format, for fixtures and the demo.
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

// Header with `tag` (8-bit text, e.g. "NAME#6120") at offset 16, the image, CRC-32 trailer.
std::vector<uint8_t> MakeDfuFile(const std::string& tag, const std::vector<uint8_t>& image);
bool WriteDfuFile(const std::wstring& path, const std::string& tag, const std::vector<uint8_t>& image);

}  // namespace sim
