/*
 * Parses the server's firmware index into a CFirmwareJob: the version, server file and
 * voice-prompt entries for one model. ReadIndexLines cuts the text into fields per line, and an
 * IndexReader sorts each line by its field count and tracks whether the model's image or its
 * variants were met. ReadFirmwareIndex then lets the UI language override the chosen entry.
 */
#include "firmware/FirmwareIndex.h"
#include <cwchar>
#include <vector>
#include "firmware/FirmwareJob.h"

namespace {

class IndexReader {
public:
    IndexReader(const FirmwareIndexQuery& query, CFirmwareJob& job) : m_query(query), m_job(job) {}

    // false: the parse stops here.
    bool Line(const std::vector<CString>& fields) {
        const bool own = fields[0] == m_query.modelName;
        // The separator count picks the kind of line: 2 is model:version:file, 3 is
        // model:version:language:file, 1 is model:secondary version.
        switch (fields.size() - 1) {
        case 2: return ImageLine(own, fields[1], fields[2]);
        case 3: return VariantLine(own, fields[1], fields[2], fields[3]);
        case 1:
            // A one-separator line after the model's image or variants ends the parse, and it
            // gives the secondary version only if it is the model's own.
            if (!(m_voiceSeen || m_found)) return true;
            if (own) m_job.m_nVersionSecondary = _wtoi(fields[1]);
            return false;
        default: return !(m_voiceSeen || m_found);
        }
    }

    int Selected() const { return m_selected; }

private:
    bool ImageLine(bool own, const CString& version, const CString& file) {
        if (m_voiceSeen || m_found) return false;
        if (!own || !IsPlainServerName(file)) return true;
        m_found = true;
        TakeVersion(version);
        m_job.m_strServerFile = file;
        return true;
    }

    bool VariantLine(bool own, const CString& version, const CString& language, const CString& file) {
        if (own && language == L"OTA") return false;
        if (m_found) return false;
        // Before the model's variants start, another model's line is skipped; once they have
        // started, such a line ends them.
        if (!own) return !m_voiceSeen;
        // Names failing IsPlainServerName and languages already listed are skipped, so each
        // language appears once.
        if (!IsPlainServerName(file) || m_job.FindEntry(language) >= 0) return true;
        m_job.AddEntry(file, language);
        // The first variant sets the version and is selected; a later one is selected only when it
        // matches the stored language, ignoring case.
        if (!m_voiceSeen) {
            m_voiceSeen = true;
            TakeVersion(version);
            Select(0);
        } else if (language.CompareNoCase(m_query.storedLanguage) == 0) {
            Select(m_job.m_nEntryCount - 1);
        }
        return true;
    }

    void TakeVersion(const CString& text) {
        // Mid(1) drops the version field's first character before parsing.
        if (m_query.fourPartVersion) m_job.ParseVersion4(text.Mid(1));
        else m_job.ParseVersion(text.Mid(1));
    }

    void Select(int entry) {
        m_selected = entry;
        m_job.m_strServerFile = m_job.m_pEntryFiles[entry];
    }

    const FirmwareIndexQuery& m_query;
    CFirmwareJob& m_job;
    bool m_found = false;
    bool m_voiceSeen = false;
    int m_selected = -1;
};

std::vector<CString> SplitIndexLine(CString rest) {
    std::vector<CString> fields;
    while (fields.size() < 3) {
        const int colon = rest.Find(L':');
        // A colon index below 1 covers both a missing separator and one at the start, and either
        // leaves the rest as the last field. Example: "M:v1:a.bin" gives M, v1 and a.bin.
        if (colon < 1) break;
        CString field = rest.Left(colon);
        field.Trim();
        if (field.IsEmpty()) break;
        fields.push_back(field);
        rest = rest.Mid(colon + 1);
    }
    rest.Trim();
    fields.push_back(rest);
    return fields;
}

}  // namespace

void ReadIndexLines(const CString& text, const std::function<bool(const std::vector<CString>&)>& line) {
    int start = 0;
    while (start < text.GetLength()) {
        int end = text.Find(L'\n', start);
        if (end < 0) end = text.GetLength();
        const CString lineText = text.Mid(start, end - start);
        start = end + 1;
        // Empty lines, such as the one after a trailing newline, never reach the handler.
        if (lineText.IsEmpty()) continue;
        if (!line(SplitIndexLine(lineText))) break;
    }
}

BOOL IsPlainServerName(const CString& name) {
    // A leading '.' is refused, which keeps out "..", and path separators and ':' fail the
    // character test below.
    if (name.IsEmpty() || name[0] == L'.') return FALSE;
    for (int i = 0; i < name.GetLength(); ++i) {
        const wchar_t c = name[i];
        const bool plain = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
                           c == L'.' || c == L'_' || c == L'-';
        if (!plain) return FALSE;
    }
    return TRUE;
}

int ReadFirmwareIndex(const CString& text, const FirmwareIndexQuery& query, CFirmwareJob& job) {
    IndexReader reader(query, job);
    ReadIndexLines(text, [&reader](const std::vector<CString>& fields) { return reader.Line(fields); });
    int selected = reader.Selected();
    // The UI language's entry, when it is listed, overrides the reader's choice; with no entries
    // nothing changes and -1 is returned.
    if (selected >= 0 && !query.uiLanguageName.IsEmpty()) {
        const int entry = job.FindEntry(query.uiLanguageName);
        if (entry >= 0) {
            selected = entry;
            job.m_strServerFile = job.m_pEntryFiles[entry];
        }
    }
    return selected;
}
