/*
 * Loads a DFU file into memory and checks it: ParseDFUFile accepts the bytes only when the magic,
 * the format version, the declared image length and the trailing CRC-32 all agree, and then copies
 * out the image that lies between the header and the trailer.
 */
#include "platform/dfu/DFUFile.h"
#include <windows.h>
#include <cstring>

namespace dfu {
namespace {

uint32_t ReadLe32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

}  // namespace

uint32_t Crc32(const uint8_t* data, size_t length) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        // 0u - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is XORed in only then, with no branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

bool ParseDFUFile(const std::vector<uint8_t>& file, std::vector<uint8_t>* image) {
    if (file.size() < kHeaderSize + kTrailerSize) return false;
    if (std::memcmp(file.data(), kFileMagic, sizeof kFileMagic) != 0) return false;
    if (ReadLe32(&file[kVersionOffset]) != kFileFormatVersion) return false;
    uint32_t length = ReadLe32(&file[kLengthOffset]);
    // The size is already at least 68 here, so the subtraction cannot wrap; for example, a
    // 1068-byte file must declare exactly 1000.
    if (length != file.size() - kHeaderSize - kTrailerSize) return false;
    size_t crcOffset = file.size() - kTrailerSize;
    if (Crc32(file.data(), crcOffset) != ReadLe32(&file[crcOffset])) return false;
    if (image) image->assign(file.begin() + kHeaderSize, file.begin() + crcOffset);
    return true;
}

bool ReadWholeFile(const wchar_t* path, std::vector<uint8_t>& contents) {
    HANDLE file = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size;
    bool ok = ::GetFileSizeEx(file, &size) && size.QuadPart < 0x40000000;
    if (ok) {
        contents.resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        ok = contents.empty() ||
             (::ReadFile(file, contents.data(), static_cast<DWORD>(contents.size()), &read, nullptr) &&
              read == contents.size());
    }
    ::CloseHandle(file);
    return ok;
}

}  // namespace dfu
