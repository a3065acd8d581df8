#pragma once
// The firmware image file of the families updated over HID or through part
// files: a 36-byte header (model code, section count), a short table of
// 32-byte entries that carry their own digests and, in the multi-part image,
// a long table of 312-byte descriptors; the sections' data lie where the
// tables say. Only reading and checking: nothing here talks to a device.
#include <windows.h>
#include <cstddef>
#include <memory>
#include "firmware/Md5.h"

// Which table a worker reads, and which tables the file holds.
enum class FirmwareImageLayout {
    Long,     // both tables; the descriptors of the long table are checked and sent
    Short,    // both tables; the entries of the short table are checked and sent
    Compact,  // the short table alone, directly after the header
};

constexpr size_t kFirmwareHeaderLength = 36;
constexpr size_t kSectionEntryLength = 32;
constexpr size_t kSectionDescriptorLength = 312;

struct FirmwareImageHeader {
    int nModelCode;
    int nSectionCount;  // 0 or less: no sections
};

struct FirmwareSectionEntry {
    int nKind;
    int nTarget;
    DWORD dwOffset;  // from the start of the file
    DWORD dwLength;
    BYTE digest[kMd5DigestLength];
};

struct FirmwareSectionDescriptor {
    int nKind;
    int nTarget;
    DWORD dwOffset;
    DWORD dwLength;
    int nVersionMajor;
    int nVersionMinor;
    int nVersionType;    // 0 release, 1 release candidate, 2 three-part version
    int nVersionNumber;  // the candidate number for type 1, the third part for type 2
    int nBuildNumber;
    BYTE digest[kMd5DigestLength];
};

// The whole file in memory.
struct FirmwareImage {
    std::unique_ptr<BYTE[]> bytes;
    size_t size = 0;
};

// Bytes read to the end of the file one at a time; -1 when it cannot be opened.
int GetFileSizeByRead(const wchar_t* path);
// Why a whole-file read gave no image.
enum class ImageReadFailure { None, Open, TooShort, NoMemory, ShortRead };
// Reads the whole file; says which step failed, None when it was read.
ImageReadFailure ReadFirmwareImageFileStep(const wchar_t* path, FirmwareImage* image);
// Reads the whole file: false when it cannot be opened, is shorter than the
// header, no memory is given, or fewer bytes arrive than it holds.
bool ReadFirmwareImageFile(const wchar_t* path, FirmwareImage* image);

// The header of an image of at least kFirmwareHeaderLength bytes.
FirmwareImageHeader ReadFirmwareImageHeader(const FirmwareImage& image);
// The header's model code equals the device's model code.
bool ImageNamesModel(const FirmwareImage& image, int modelCode);
// The version text in header bytes 0 to 14 (up to the first zero byte) as
// first × 1,000,000 + second × 10,000 + third × 100 + fourth, where the
// numbers are the first four digit runs that directly follow 'v', '.' or 'd'
// (a missing one 0). An image of at least kFirmwareHeaderLength bytes.
long long GetImageVersionTextValue(const FirmwareImage& image);
// The section count, 0 for a count of 0 or less.
int GetSectionCount(const FirmwareImage& image);
// The tables of the layout lie inside the file.
bool ImageTablesFit(const FirmwareImage& image, FirmwareImageLayout layout);
// Section `index` exists: the tables fit and the header counts it.
bool HasSection(const FirmwareImage& image, FirmwareImageLayout layout, int index);
// Short-table entry / long-table descriptor `index`; only for a section that
// HasSection confirms in a layout with that table.
FirmwareSectionEntry GetSectionEntry(const FirmwareImage& image, int index);
FirmwareSectionDescriptor GetSectionDescriptor(const FirmwareImage& image, int index);
// The first fault of the layout's tables and sections: tables or a section's
// data beyond the end of the file, or a section whose digest differs.
enum class SectionFault { None, BeyondEnd, Digest };
SectionFault FindSectionFault(const FirmwareImage& image, FirmwareImageLayout layout);
// The tables fit and every section of the layout's table lies inside the file
// and has the digest stored with it; the first failing section ends the check.
bool CheckImageSections(const FirmwareImage& image, FirmwareImageLayout layout);
