#pragma once
// Fixture and demo files written whole.
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes);

}  // namespace sim
