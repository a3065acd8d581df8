#pragma once
// Reads a settings archive back into a device record, through the same key
// table the writer uses.
#include <string>
#include "framework/Strings.h"

class CDeviceRecord;

// A larger file is not an archive.
constexpr int kMaxSettingsArchiveBytes = 64 * 1024;

// What an archive holds. A writer always writes every fixed key, each number
// as an optional sign and digits, and ends every line; later writers add
// extra keys after them, the first four and then the rest. Anything else is
// a file cut short or damaged, and nothing from it may reach a device.
enum class ArchiveContents {
    NoBackup,          // missing, too large, a fixed key, a line end or a number missing or
                       // malformed, or extra keys other than the first four or all of them
    FixedKeys,         // every fixed key and none of the extra ones: the first writers' archive
    EarlierExtraKeys,  // every fixed key and the first four extra keys: an earlier writer's archive
    AllKeys,           // every key
};

// The archive's lines applied to `record`: a field the text does not name
// keeps its value; unknown keys, indexes outside a key's range and malformed
// dates are ignored; a malformed number is read as far as it goes, for the
// views; an FM region outside 0..5 becomes 0.
ArchiveContents ApplySettingsArchiveText(const CString& text, CDeviceRecord& record);

// An archive's bytes (8-bit text in the ANSI code page) into a fresh record;
// NoBackup (and a fresh record) when there are more than an archive can hold.
ArchiveContents ReadSettingsArchiveBytes(const std::string& bytes, CDeviceRecord& record);

// The archive at `path` into a fresh record; NoBackup (and a fresh record)
// when the file cannot be opened or is larger than an archive can be.
ArchiveContents LoadSettingsArchive(const CString& path, CDeviceRecord& record);

// Whether the firmware of an archive of the right model can be restored:
// never for version 0.0 (no version read), nor for the models whose older
// firmware cannot take its settings back.
BOOL CanRestoreArchivedFirmware(const CDeviceRecord& archived);
