/*
 * Moves ProgramSettings to and from key=value text and the settings file. Reading loads at most 64
 * KiB and converts it in one piece. ParseSettingsText then splits it into lines, and ApplyLine
 * sets the field for each known key. Keys that are unknown or absent leave the caller's values as
 * they were. Writing formats the fields in a fixed order and passes the text to WriteAnsiTextFile.
 */
#include "app/SettingsFile.h"
#include "app/ProgramUpdate.h"
#include "app/TextFileWriter.h"
#include "framework/Files.h"
#include "text/TextCatalogue.h"
#include "text/UiLanguage.h"
#include <vector>

namespace {

const wchar_t kFileName[] = L"OxuBluetoothDeviceManager.plixoconf";
// A settings file is a few hundred bytes; anything beyond this is not one.
const DWORD kLargestFile = 64 * 1024;

const wchar_t kWhiteSpace[] = L" \t\r\n";

void ApplyLine(const CString& line, ProgramSettings& settings) {
    const int equals = line.Find(L'=');
    // A line with no '=' (-1) or an empty key ('=' at 0) is skipped.
    if (equals <= 0) return;
    CString key = line.Left(equals);
    // Only the first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
    CString value = line.Mid(equals + 1);
    key.Trim(kWhiteSpace);
    value.Trim(kWhiteSpace);
    if (key == L"keyManagerVersion") {
        settings.managerVersion = value;
    } else if (key == L"keyManagerLanguage") {
        settings.language = ClampUiLanguage(FindLanguageIndex(value, TRUE));
    } else if (key == L"keyApplyToFirmwareLanguage") {
        // _wtoi gives 0 for text that is not a number, so a value such as "yes" reads as FALSE.
        settings.applyToVoicePrompt = _wtoi(value) != 0;
    } else if (key == L"keyDeviceTarget") {
        // A value that is not a number reads as model 0.
        settings.targetModel = _wtoi(value);
    } else if (key == L"keyFirmwareLanguage") {
        settings.firmwareLanguage = value;
    } else if (key == L"keyCurrentPath") {
        settings.currentPath = value;
    }
}

}  // namespace

CString GetSettingsFilePath() {
    const CString folder = GetProgramFolder();
    // An empty folder gives an empty path, and both ReadSettingsFrom and WriteSettingsTo then do
    // nothing.
    return folder.IsEmpty() ? CString() : folder + L"IMG\\" + kFileName;
}

void ParseSettingsText(const CString& text, ProgramSettings& settings) {
    int start = 0;
    const int length = text.GetLength();
    while (start < length) {
        // The last line may have no '\n'. The '\r' of CR LF ends stays on the line, and ApplyLine
        // trims it.
        int end = text.Find(L'\n', start);
        if (end < 0) end = length;
        ApplyLine(text.Mid(start, end - start), settings);
        start = end + 1;
    }
}

CString FormatSettingsText(const ProgramSettings& settings) {
    CString text;
    // The program's own version constants are written, never settings.managerVersion. For example,
    // major 2 and minor 5 give "keyManagerVersion=v2.5".
    text.AppendFormat(L"%s=v%d.%d\n", L"keyManagerVersion", kManagerVersionMajor, kManagerVersionMinor);
    text.AppendFormat(L"%s=%s\n", L"keyManagerLanguage", static_cast<const wchar_t*>(GetEnglishLanguageName(settings.language)));
    text.AppendFormat(L"%s=%d\n", L"keyApplyToFirmwareLanguage", settings.applyToVoicePrompt ? 1 : 0);
    text.AppendFormat(L"%s=%d\n", L"keyDeviceTarget", settings.targetModel);
    // Empty strings are left out, so on the next read the caller's starting values stand for them.
    if (!settings.firmwareLanguage.IsEmpty())
        text.AppendFormat(L"%s=%s\n", L"keyFirmwareLanguage", static_cast<const wchar_t*>(settings.firmwareLanguage));
    if (!settings.currentPath.IsEmpty())
        text.AppendFormat(L"%s=%s\n", L"keyCurrentPath", static_cast<const wchar_t*>(settings.currentPath));
    return text;
}

void ReadSettingsFrom(const CString& path, ProgramSettings& settings) {
    if (path.IsEmpty()) return;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return;
    // The whole file is converted at once, so a double-byte character is
    // never split between two reads.
    std::vector<char> bytes;
    try {
        char chunk[1024];
        UINT read = 0;
        // The loop stops once 64 KiB has been read, but it can overshoot by up to 1023 bytes; the
        // resize below cuts those off.
        while (bytes.size() < kLargestFile && (read = file.Read(chunk, sizeof chunk)) > 0)
            bytes.insert(bytes.end(), chunk, chunk + read);
        file.Close();
    } catch (CException* e) {
        e->Delete();
        return;
    }
    bytes.resize(std::min<size_t>(bytes.size(), kLargestFile));
    for (char& byte : bytes)
        if (byte == '\0') byte = ' ';   // a binary file must not cut keys short
    bytes.push_back('\0');
    // The char text is converted to wide characters in a single step, after the '\0' appended
    // above.
    ParseSettingsText(CString(bytes.data()), settings);
}

BOOL WriteSettingsTo(const CString& path, const ProgramSettings& settings) {
    if (path.IsEmpty()) return FALSE;
    // CreateDirectoryW's result is ignored: if the folder already exists, the call fails and the
    // write goes ahead.
    const CString folder = path.Left(path.ReverseFind(L'\\'));
    ::CreateDirectoryW(folder, nullptr);
    return WriteAnsiTextFile(path, FormatSettingsText(settings));
}
