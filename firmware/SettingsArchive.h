#pragma once
// The settings archive: the device's settings as recognition read them, kept
// in "IMG" before its firmware is updated, one file per model.
#include "framework/Strings.h"
#include "framework/Time.h"

class CDeviceRecord;

// How a key's value is written and read.
enum ArchiveValueForm {
    ARCHIVE_NUMBER,   // signed decimal
    ARCHIVE_VERSION,  // major.minor
    ARCHIVE_TEXT,     // as it is, one line
    ARCHIVE_DATE,     // local time, "%m/%d/%Y %H:%M:%S"
};

// The field behind a key: exactly one pointer is set (two for a version).
struct ArchiveField {
    int* number = nullptr;
    DWORD* word = nullptr;
    int* minor = nullptr;
    CString* text = nullptr;
    CTime* time = nullptr;
};

// One key of the archive. A numbered key names `count` elements of an array
// as the key followed by a two-digit number from `first` on (element
// number - 1); a plain key has count 0. The writer always writes the fixed
// keys; the extra keys follow them, and older writers wrote none of them.
struct ArchiveKey {
    const wchar_t* name;
    ArchiveValueForm form;
    int count;
    ArchiveField (*field)(CDeviceRecord& record, int index);
    bool extra = false;
    int first = 1;
};

// Every key, in the order the writer writes them, the extra keys last; the
// reader reads the same keys back into the same fields.
extern const ArchiveKey kArchiveKeys[];
extern const int kArchiveKeyCount;

// The date form of the archive, 19 characters.
constexpr int kArchiveDateLength = 19;

// The archive's lines ("key=value\n"); the record's archive date must be set.
CString BuildSettingsArchiveText(const CDeviceRecord& record);
// "<program folder>IMG\<compact name of model>.plixoarch".
CString GetSettingsArchivePath(const CString& programFolder, int model);
