#pragma once
// Builds firmware image files for fixtures and the demo server folder: the
// 36-byte header, the short table, the long table (unless compact), the
// sections' digests and data. Each rule can be broken on purpose.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct ImageSection {
    int32_t kind = 0;
    int32_t target = 0;
    std::vector<uint8_t> data;
    int32_t versionMajor = 1, versionMinor = 0, versionType = 0, versionNumber = 0, buildNumber = 0;
    // Breakable rules: where the tables say the data lie, and their digests.
    std::optional<uint32_t> offset, length;
    bool wrongEntryDigest = false, wrongDescriptorDigest = false;
};

struct ImageSetup {
    std::string name = "IMAGE";  // header bytes 0 to 23, NUL-padded
    int32_t modelCode = 0;
    bool compact = false;  // the short table alone
    std::vector<ImageSection> sections;
    std::optional<int32_t> sectionCount;  // the header's count when not the real one
};

// The sections' data follow the tables in order.
std::vector<uint8_t> MakeFirmwareImage(const ImageSetup& setup);

}  // namespace sim
