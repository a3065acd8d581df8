/*
 * Scans the server's revision list for images of the firmware version held in the archive and
 * fills the firmware job as it goes. ReadRevisionList passes each split line to a RevisionReader,
 * and the reader's answer decides whether ReadIndexLines reads on. A line of three fields names
 * one image, and a line of four names one voice-prompt variant. After the first match, any line
 * other than a variant of the same model and version ends the scan.
 */
#include "restore/RevisionList.h"
#include <string>
#include <vector>
#include "device/DeviceRecord.h"
#include "device/FirmwareVersion.h"
#include "firmware/FirmwareIndex.h"
#include "firmware/FirmwareJob.h"

namespace {

constexpr int kMaxFileNameLength = 128;
constexpr int kMaxLanguageLength = 64;

enum LineForm { LINE_NEITHER, LINE_SINGLE_IMAGE, LINE_VARIANT };

// A file name over 128 characters, or a language with '=' or a control character, makes the line
// LINE_NEITHER.
LineForm FormOf(const std::vector<CString>& fields) {
    if (fields.size() == 3 && IsRevisionFileName(fields[2])) return LINE_SINGLE_IMAGE;
    if (fields.size() == 4 && IsRevisionLanguage(fields[2]) && IsRevisionFileName(fields[3])) return LINE_VARIANT;
    return LINE_NEITHER;
}

class RevisionReader {
public:
    RevisionReader(const RevisionQuery& query, const CDeviceRecord& archived, CFirmwareJob& job)
        : m_query(query), m_archived(archived), m_job(job) {}

    // false: the reading stops here.
    bool Line(const std::vector<CString>& fields) {
        switch (FormOf(fields)) {
        case LINE_SINGLE_IMAGE: return SingleImage(fields[0], fields[1], fields[2]);
        case LINE_VARIANT: return Variant(fields[0], fields[1], fields[2], fields[3]);
        // A line of neither form is skipped until something has matched, and ends the reading
        // after that.
        default: return !m_match.found;
        }
    }

    RevisionMatch Match() const { return m_match; }

private:
    bool SingleImage(const CString& model, const CString& version, const CString& file) {
        if (m_match.found) return false;
        if (model != m_query.modelName) return true;
        // The first character is the version's prefix, read or not.
        if (m_query.fourPartVersion) m_job.ParseVersion4(version.Mid(1));
        else m_job.ParseVersion(version.Mid(1));
        m_job.m_strServerFile = file;
        // The job's version and server file are set from the line before this comparison, and
        // CompareVersion gets the major and minor just parsed into the job; a mismatch reads on.
        if (m_archived.CompareVersion(m_job.m_nVersionMajor, m_job.m_nVersionMinor) != 0) return true;
        m_match.found = TRUE;
        return false;
    }

    bool Variant(const CString& model, const CString& version, const CString& language, const CString& file) {
        // Before the first match, lines of other models or versions are skipped; after it they end
        // the reading, so only variants listed together are collected.
        if (model != m_query.modelName || !MatchesArchive(version.Mid(1))) return !m_match.found;
        // A language already entered keeps its first file and selection.
        if (m_job.FindEntry(language) != -1) return true;
        m_job.AddEntry(file, language);
        // The first matching variant sets the version and is selected. A later one is selected
        // only when its language equals the last job's language, compared without case: with
        // English then French listed and "french" stored, the entry at m_nEntryCount - 1 is
        // selected.
        if (!m_match.found) {
            m_match.found = TRUE;
            if (m_query.fourPartVersion) m_job.ParseVersion4(version.Mid(1));
            else m_job.ParseVersion(version.Mid(1));
            Select(0);
        } else if (language.CompareNoCase(m_query.storedLanguage) == 0) {
            Select(m_job.m_nEntryCount - 1);
        }
        return true;
    }

    bool MatchesArchive(const CString& version) const {
        int a = 0, b = 0, c = 0, d = 0;
        if (m_query.fourPartVersion) {
            ParseVersionString4(version, &a, &b, &c, &d);
            return m_archived.CompareFullVersion(c, d, a, b) == 0;
        }
        ParseVersionString(version, &a, &b);
        return m_archived.CompareVersion(a, b) == 0;
    }

    void Select(int entry) {
        m_match.selected = entry;
        m_job.m_strServerFile = m_job.m_pEntryFiles[entry];
    }

    const RevisionQuery& m_query;
    const CDeviceRecord& m_archived;
    CFirmwareJob& m_job;
    RevisionMatch m_match;
};

}  // namespace

BOOL IsRevisionFileName(const CString& file) {
    return file.GetLength() <= kMaxFileNameLength && IsPlainServerName(file);
}

BOOL IsRevisionLanguage(const CString& language) {
    if (language.GetLength() > kMaxLanguageLength) return FALSE;
    for (int i = 0; i < language.GetLength(); ++i)
        if (language[i] < L' ' || language[i] == 0x7F || language[i] == L'=') return FALSE;
    return TRUE;
}

CString AnsiBytesToText(const char* bytes, int count) {
    std::wstring text(count, L'\0');
    // An ANSI character yields at most one UTF-16 unit, so count units always suffice; a count of
    // zero or less, or a failed conversion (which returns 0), gives an empty string.
    const int converted = count > 0 ? ::MultiByteToWideChar(CP_ACP, 0, bytes, count, text.data(), count) : 0;
    text.resize(converted);
    return CString(text.c_str(), static_cast<int>(text.size()));
}

RevisionMatch ReadRevisionList(const CString& text, const RevisionQuery& query, const CDeviceRecord& archived,
                               CFirmwareJob& job) {
    RevisionReader reader(query, archived, job);
    ReadIndexLines(text, [&reader](const std::vector<CString>& fields) { return reader.Line(fields); });
    return reader.Match();
}
