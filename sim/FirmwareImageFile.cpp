/*
 * Lays out an image file in order. First comes a 36-byte header: the name in bytes 0 to 23, the
 * model code at 28 and the section count at 32. Next is a short table of 32-byte entries, each a
 * 16-byte place followed by the MD5 of its data. Unless the image is compact, a long table of
 * 312-byte descriptors follows, each holding the place, five version words and an MD5 at byte 296.
 * Last, the sections' data are laid end to end. A section's optional offset and length, the header
 * count and the digest flags each override the true value.
 */
#include "sim/FirmwareImageFile.h"
#include <algorithm>
#include <cstring>
#include "firmware/Md5.h"

namespace sim {
namespace {

constexpr size_t kHeaderLength = 36, kEntryLength = 32, kDescriptorLength = 312, kNameLength = 24;

void PutLe32(std::vector<uint8_t>& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A wrong digest has the lowest bit of its first byte flipped, so it differs from the true MD5 by
// exactly one bit.
void PutDigest(std::vector<uint8_t>& file, size_t at, const std::vector<uint8_t>& data, bool wrong) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, data.data(), static_cast<unsigned>(data.size()));
    MD5Final(&file[at], &context);
    if (wrong) file[at] ^= 0x01;
}

// Kind, target, offset and length: the first 16 bytes of an entry and of a descriptor.
void PutPlace(std::vector<uint8_t>& file, size_t at, const ImageSection& section, uint32_t dataAt) {
    PutLe32(file, at, static_cast<uint32_t>(section.kind));
    PutLe32(file, at + 4, static_cast<uint32_t>(section.target));
    PutLe32(file, at + 8, section.offset.value_or(dataAt));
    PutLe32(file, at + 12, section.length.value_or(static_cast<uint32_t>(section.data.size())));
}

}  // namespace

std::vector<uint8_t> MakeFirmwareImage(const ImageSetup& setup) {
    const size_t count = setup.sections.size();
    const size_t longTableAt = kHeaderLength + count * kEntryLength;
    // With two sections, the data start at 36 + 2*32 = 100 when compact, and at 100 + 2*312 = 724
    // otherwise.
    size_t dataAt = longTableAt + (setup.compact ? 0 : count * kDescriptorLength);
    size_t total = dataAt;
    for (const ImageSection& section : setup.sections) total += section.data.size();
    std::vector<uint8_t> file(total, 0);

    std::memcpy(file.data(), setup.name.data(), std::min(setup.name.size(), kNameLength));
    PutLe32(file, 28, static_cast<uint32_t>(setup.modelCode));
    // An overridden count changes only this word; the tables still hold one entry per real
    // section.
    PutLe32(file, 32, static_cast<uint32_t>(setup.sectionCount.value_or(static_cast<int32_t>(count))));
    for (size_t i = 0; i < count; ++i) {
        const ImageSection& section = setup.sections[i];
        size_t entry = kHeaderLength + i * kEntryLength;
        // The entry and the descriptor both get this section's real position, which advances as
        // each section's data are placed.
        PutPlace(file, entry, section, static_cast<uint32_t>(dataAt));
        PutDigest(file, entry + 16, section.data, section.wrongEntryDigest);
        if (!setup.compact) {
            size_t descriptor = longTableAt + i * kDescriptorLength;
            PutPlace(file, descriptor, section, static_cast<uint32_t>(dataAt));
            const int32_t version[] = {section.versionMajor, section.versionMinor, section.versionType,
                                       section.versionNumber, section.buildNumber};
            for (size_t v = 0; v < 5; ++v) PutLe32(file, descriptor + 16 + 4 * v, static_cast<uint32_t>(version[v]));
            PutDigest(file, descriptor + 296, section.data, section.wrongDescriptorDigest);
        }
        std::copy(section.data.begin(), section.data.end(), file.begin() + dataAt);
        dataAt += section.data.size();
    }
    return file;
}

}  // namespace sim
