/*
 * Writes a whole file in one call, replacing any existing file, and reports true only when every
 * byte was written.
 */
#include "sim/FileBytes.h"
#include <windows.h>

namespace sim {

bool WriteFileBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    // Share mode 0 lets no other handle open the file until it is closed.
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    ::CloseHandle(file);
    return ok;
}

}  // namespace sim
