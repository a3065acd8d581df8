/*
 * Reads an image file whole into memory and decodes it at fixed offsets: header words at 28 and
 * 32, the short table from byte 36, and the long table directly after the short table's counted
 * entries. Every record keeps its data offset at byte 8 and its length at byte 12. PlaceOf turns
 * either kind of record into a place with its stored digest, and the checks hash each place with
 * MD5 and compare. Accessors other than the reader need an image of at least the header length,
 * which a successful read ensures.
 */
#include "firmware/workers/FirmwareImage.h"
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr size_t kModelCodeOffset = 28;
constexpr size_t kSectionCountOffset = 32;
constexpr size_t kEntryDigestOffset = 16;
constexpr size_t kDescriptorDigestOffset = 296;
constexpr size_t kVersionTextLength = 15;
// A longer digit run counts as this much, so the value cannot overflow.
constexpr long long kVersionNumberCap = 1000000000;

int ReadInt(const BYTE* at) {
    UINT32 value = 0;
    // Integers are little-endian: bytes 01 02 00 00 read as 0x0201.
    for (int i = 3; i >= 0; --i) value = value << 8 | at[i];
    return static_cast<int>(value);
}

DWORD ReadDword(const BYTE* at) { return static_cast<DWORD>(ReadInt(at)); }

unsigned long long EntryAt(int index) {
    return kFirmwareHeaderLength + static_cast<unsigned long long>(index) * kSectionEntryLength;
}

unsigned long long DescriptorAt(const FirmwareImage& image, int index) {
    // Example: three sections put the long table at 36 + 3 × 32 = 132, so descriptor 1 starts at
    // 444.
    return EntryAt(GetSectionCount(image)) + static_cast<unsigned long long>(index) * kSectionDescriptorLength;
}

// Where a section's data lie and the digest stored for them.
struct SectionPlace {
    DWORD dwOffset;
    DWORD dwLength;
    const BYTE* digest;
};

SectionPlace PlaceOf(const FirmwareImage& image, FirmwareImageLayout layout, int index) {
    const BYTE* record = image.bytes.get() + (layout == FirmwareImageLayout::Long ? DescriptorAt(image, index)
                                                                                  : EntryAt(index));
    size_t digestAt = layout == FirmwareImageLayout::Long ? kDescriptorDigestOffset : kEntryDigestOffset;
    return {ReadDword(record + 8), ReadDword(record + 12), record + digestAt};
}

SectionFault SectionFaultOf(const FirmwareImage& image, const SectionPlace& place) {
    // The sum is taken in 64 bits so that a large offset plus length cannot wrap around to a value
    // below the file size.
    if (static_cast<unsigned long long>(place.dwOffset) + place.dwLength > image.size) return SectionFault::BeyondEnd;
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, image.bytes.get() + place.dwOffset, place.dwLength);
    BYTE digest[kMd5DigestLength];
    MD5Final(digest, &context);
    return std::memcmp(digest, place.digest, kMd5DigestLength) == 0 ? SectionFault::None : SectionFault::Digest;
}

}  // namespace

int GetFileSizeByRead(const wchar_t* path) {
    FILE* file = nullptr;
    if (_wfopen_s(&file, path, L"rb") != 0 || !file) return -1;
    int size = 0;
    while (fgetc(file) != EOF) ++size;
    fclose(file);
    return size;
}

ImageReadFailure ReadFirmwareImageFileStep(const wchar_t* path, FirmwareImage* image) {
    // The length is counted in a separate pass before this open; a count of -1 or below 36 gives
    // TooShort when this open succeeds.
    int size = GetFileSizeByRead(path);
    FILE* file = nullptr;
    if (_wfopen_s(&file, path, L"rb") != 0 || !file) return ImageReadFailure::Open;
    ImageReadFailure failure = ImageReadFailure::TooShort;
    if (size >= static_cast<int>(kFirmwareHeaderLength)) {
        image->bytes.reset(new (std::nothrow) BYTE[size]);
        // On a failed allocation the size is set to 0, so it claims no bytes the buffer lacks.
        image->size = image->bytes ? static_cast<size_t>(size) : 0;
        if (!image->bytes) failure = ImageReadFailure::NoMemory;
        else if (fread(image->bytes.get(), 1, image->size, file) != image->size) failure = ImageReadFailure::ShortRead;
        else failure = ImageReadFailure::None;
    }
    fclose(file);
    return failure;
}

bool ReadFirmwareImageFile(const wchar_t* path, FirmwareImage* image) {
    return ReadFirmwareImageFileStep(path, image) == ImageReadFailure::None;
}

FirmwareImageHeader ReadFirmwareImageHeader(const FirmwareImage& image) {
    return {ReadInt(image.bytes.get() + kModelCodeOffset), ReadInt(image.bytes.get() + kSectionCountOffset)};
}

bool ImageNamesModel(const FirmwareImage& image, int modelCode) {
    return ReadFirmwareImageHeader(image).nModelCode == modelCode;
}

long long GetImageVersionTextValue(const FirmwareImage& image) {
    const BYTE* text = image.bytes.get();
    // The text ends at the first zero byte or after 15 bytes, whichever comes first.
    const size_t length = std::find(text, text + kVersionTextLength, 0) - text;
    long long numbers[4] = {};
    int found = 0;
    // Example: "v1.2.3d4" gives runs 1, 2, 3 and 4 and the value 1,020,304. A run of over nine
    // digits is held at 1,000,000,000, so even the first number times a million fits in a long
    // long.
    for (size_t i = 0; i + 1 < length && found < 4; ++i) {
        if (!std::strchr("v.d", text[i]) || !std::isdigit(text[i + 1])) continue;
        long long number = 0;
        for (size_t j = i + 1; j < length && std::isdigit(text[j]); ++j)
            number = std::min(number * 10 + (text[j] - '0'), kVersionNumberCap);
        numbers[found++] = number;
    }
    return numbers[0] * 1000000 + numbers[1] * 10000 + numbers[2] * 100 + numbers[3];
}

int GetSectionCount(const FirmwareImage& image) {
    int count = ReadFirmwareImageHeader(image).nSectionCount;
    // A header value such as 0xFFFFFFFF reads as -1 and becomes 0, so loops and table offsets skip
    // it.
    return count > 0 ? count : 0;
}

bool ImageTablesFit(const FirmwareImage& image, FirmwareImageLayout layout) {
    // Compact images end their tables with the short table; the other layouts also need the
    // descriptors to fit.
    unsigned long long end = layout == FirmwareImageLayout::Compact ? EntryAt(GetSectionCount(image))
                                                                    : DescriptorAt(image, GetSectionCount(image));
    return end <= image.size;
}

bool HasSection(const FirmwareImage& image, FirmwareImageLayout layout, int index) {
    return index >= 0 && index < GetSectionCount(image) && ImageTablesFit(image, layout);
}

FirmwareSectionEntry GetSectionEntry(const FirmwareImage& image, int index) {
    const BYTE* at = image.bytes.get() + EntryAt(index);
    FirmwareSectionEntry entry = {ReadInt(at), ReadInt(at + 4), ReadDword(at + 8), ReadDword(at + 12), {}};
    std::memcpy(entry.digest, at + kEntryDigestOffset, kMd5DigestLength);
    return entry;
}

FirmwareSectionDescriptor GetSectionDescriptor(const FirmwareImage& image, int index) {
    const BYTE* at = image.bytes.get() + DescriptorAt(image, index);
    FirmwareSectionDescriptor descriptor = {ReadInt(at),      ReadInt(at + 4),  ReadDword(at + 8),
                                            ReadDword(at + 12), ReadInt(at + 16), ReadInt(at + 20),
                                            ReadInt(at + 24), ReadInt(at + 28), ReadInt(at + 32),
                                            {}};
    std::memcpy(descriptor.digest, at + kDescriptorDigestOffset, kMd5DigestLength);
    return descriptor;
}

SectionFault FindSectionFault(const FirmwareImage& image, FirmwareImageLayout layout) {
    // The table check comes first so that PlaceOf reads only records inside the buffer.
    if (!ImageTablesFit(image, layout)) return SectionFault::BeyondEnd;
    // Sections are checked in table order, and the first faulty one decides the result.
    for (int i = 0; i < GetSectionCount(image); ++i)
        if (SectionFault fault = SectionFaultOf(image, PlaceOf(image, layout, i)); fault != SectionFault::None)
            return fault;
    return SectionFault::None;
}

bool CheckImageSections(const FirmwareImage& image, FirmwareImageLayout layout) {
    return FindSectionFault(image, layout) == SectionFault::None;
}
