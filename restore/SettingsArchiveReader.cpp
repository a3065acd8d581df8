#include "restore/SettingsArchiveReader.h"
#include <cwchar>
#include <string>
#include <vector>
#include "device/CodeList.h"
#include "device/DeviceRecord.h"
#include "device/FirmwareVersion.h"
#include "firmware/SettingsArchive.h"
#include "framework/Files.h"

namespace {

int ParseNumber(const CString& value) { return static_cast<int>(std::wcstol(value.GetString(), nullptr, 10)); }

bool IsDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// The writer's only form of a number: an optional sign and at least one digit.
bool IsWholeNumber(const CString& value) {
    const int length = value.GetLength();
    int i = length > 0 && (value[0] == L'-' || value[0] == L'+') ? 1 : 0;
    if (i == length) return false;
    for (; i < length; ++i)
        if (!IsDigit(value[i])) return false;
    return true;
}

// Digits at [first, first + count) as a number; -1 when any is no digit.
int Digits(const CString& text, int first, int count) {
    int value = 0;
    for (int i = first; i < first + count; ++i) {
        if (!IsDigit(text[i])) return -1;
        value = value * 10 + (text[i] - L'0');
    }
    return value;
}

// Only the writer's exact form counts; anything else leaves no date (0).
CTime ParseDate(const CString& value) {
    if (value.GetLength() != kArchiveDateLength) return CTime();
    if (value[2] != L'/' || value[5] != L'/' || value[10] != L' ' || value[13] != L':' || value[16] != L':')
        return CTime();
    const int month = Digits(value, 0, 2), day = Digits(value, 3, 2), year = Digits(value, 6, 4);
    const int hour = Digits(value, 11, 2), minute = Digits(value, 14, 2), second = Digits(value, 17, 2);
    if (month < 0 || day < 0 || year < 0 || hour < 0 || minute < 0 || second < 0) return CTime();
    return CTime(year, month, day, hour, minute, second);
}

void Store(ArchiveValueForm form, const ArchiveField& field, const CString& value, CDeviceRecord& record) {
    switch (form) {
    case ARCHIVE_NUMBER:
        if (field.word) *field.word = static_cast<DWORD>(ParseNumber(value));
        else *field.number = ParseNumber(value);
        break;
    case ARCHIVE_VERSION:
        ParseVersionString(value, field.number, field.minor);
        break;
    case ARCHIVE_TEXT: *field.text = value; break;
    case ARCHIVE_DATE: *field.time = ParseDate(value); break;
    }
}

// The element a key names: 0 for a plain key, the index of a numbered one
// (exactly two digits, inside the key's range), or -1 when it names none.
int ElementOf(const ArchiveKey& key, const CString& name) {
    const int length = static_cast<int>(std::wcslen(key.name));
    if (key.count == 0) return name == key.name ? 0 : -1;
    if (name.GetLength() != length + 2 || name.Left(length) != key.name) return -1;
    const int number = Digits(name, length, 2);
    return number >= key.first && number < key.first + key.count ? number - 1 : -1;
}

// The extra lines (one per element of an extra key, in the order the writer
// writes them) that an earlier writer wrote before the rest were added.
constexpr int kEarlierExtraLines = 4;

int ElementCount(const ArchiveKey& key) { return key.count == 0 ? 1 : key.count; }

// What the lines of one archive named.
struct ReadState {
    // Per key of the table, a bit for each of its elements that a line named.
    std::vector<unsigned> seen = std::vector<unsigned>(kArchiveKeyCount, 0u);
    bool malformedNumber = false;
};

void ApplyLine(const CString& line, CDeviceRecord& record, ReadState& state) {
    const int equals = line.Find(L'=');
    if (equals <= 0) return;
    CString name = line.Left(equals), value = line.Mid(equals + 1);
    name.Trim();
    value.Trim();
    for (int k = 0; k < kArchiveKeyCount; ++k) {
        const ArchiveKey& key = kArchiveKeys[k];
        const int element = ElementOf(key, name);
        if (element < 0) continue;
        Store(key.form, key.field(record, element), value, record);
        if (key.form == ARCHIVE_NUMBER && !IsWholeNumber(value)) state.malformedNumber = true;
        state.seen[k] |= 1u << (element - (key.first - 1));
        return;
    }
}

// Every fixed key, and of the extra lines, taken in the writer's order, the
// first `held` and none after them. The extra keys come last, so a file cut
// among them holds only some.
bool HoldsExactly(const ReadState& state, int held) {
    int line = 0;
    for (int k = 0; k < kArchiveKeyCount; ++k) {
        const ArchiveKey& key = kArchiveKeys[k];
        for (int element = 0; element < ElementCount(key); ++element) {
            const bool named = (state.seen[k] >> element) & 1u;
            const bool expected = !key.extra || line++ < held;
            if (named != expected) return false;
        }
    }
    return true;
}

int ExtraLineCount() {
    int lines = 0;
    for (int k = 0; k < kArchiveKeyCount; ++k)
        if (kArchiveKeys[k].extra) lines += ElementCount(kArchiveKeys[k]);
    return lines;
}

ArchiveContents ContentsOf(const ReadState& state) {
    if (state.malformedNumber) return ArchiveContents::NoBackup;
    const struct {
        int extraLines;
        ArchiveContents contents;
    } writers[] = {
        {0, ArchiveContents::FixedKeys},
        {kEarlierExtraLines, ArchiveContents::EarlierExtraKeys},
        {ExtraLineCount(), ArchiveContents::AllKeys},
    };
    for (const auto& writer : writers)
        if (HoldsExactly(state, writer.extraLines)) return writer.contents;
    return ArchiveContents::NoBackup;
}

}  // namespace

ArchiveContents ApplySettingsArchiveText(const CString& text, CDeviceRecord& record) {
    ReadState state;
    int start = 0;
    const int length = text.GetLength();
    while (start < length) {
        int end = text.Find(L'\n', start);
        if (end < 0) end = length;
        if (end > start) ApplyLine(text.Mid(start, end - start), record, state);
        start = end + 1;
    }
    if (record.m_nFmRegion < 0 || record.m_nFmRegion > 5) record.m_nFmRegion = 0;
    // The writer ends every line: a last line without its end was cut.
    if (length == 0 || text[length - 1] != L'\n') return ArchiveContents::NoBackup;
    return ContentsOf(state);
}

ArchiveContents ReadSettingsArchiveBytes(const std::string& bytes, CDeviceRecord& record) {
    record = CDeviceRecord();
    if (bytes.size() > static_cast<size_t>(kMaxSettingsArchiveBytes)) return ArchiveContents::NoBackup;
    // The whole file at once: a multibyte character may not be split.
    const int count = static_cast<int>(bytes.size());
    std::wstring text(count, L'\0');
    const int converted = count ? ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), count, text.data(), count) : 0;
    text.resize(converted);
    return ApplySettingsArchiveText(CString(text), record);
}

ArchiveContents LoadSettingsArchive(const CString& path, CDeviceRecord& record) {
    record = CDeviceRecord();
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return ArchiveContents::NoBackup;
    // One byte more than an archive may hold tells a larger file.
    std::string bytes(kMaxSettingsArchiveBytes + 1, '\0');
    size_t total = 0;
    try {
        for (UINT read = 1; read && total < bytes.size();) {
            read = file.Read(&bytes[total], static_cast<UINT>(bytes.size() - total));
            total += read;
        }
    } catch (CFileException* error) {
        error->Delete();
        return ArchiveContents::NoBackup;
    }
    file.Close();
    bytes.resize(total);
    return ReadSettingsArchiveBytes(bytes, record);
}

BOOL CanRestoreArchivedFirmware(const CDeviceRecord& archived) {
    if (archived.m_nVersionMajor == 0 && archived.m_nVersionMinor == 0) return FALSE;
    const int model = archived.m_nModelCode;
    if (model == 0x4D35) return archived.CompareVersion(1, 2) >= 0;
    if (IsListed(model, {0x4D30, 0x4D40, 0x5060, 0x5061, 0x5070, 0x5080})) return archived.CompareVersion(4, 2) >= 0;
    return TRUE;
}
