/*
 * Implements CString over a std::wstring and CStringA over a std::string. Conversion between them
 * goes through the ANSI code page. Formatting uses the msvcrt formatters with a buffer that
 * doubles until the text fits. The search, slicing and trim methods clamp their indices, or answer
 * -1 or empty text, rather than fail on out-of-range input. GetBuffer and ReleaseBuffer let Win32
 * calls write straight into the string's storage.
 */
#include "framework/Strings.h"
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <algorithm>

namespace {

const wchar_t kWhiteSpace[] = L" \t\r\n\v\f";

// A null set or a zero character never matches; without the zero check, wcschr would find the
// terminator of any set.
bool IsIn(wchar_t ch, const wchar_t* set) { return set && ch && wcschr(set, ch) != nullptr; }

std::wstring AnsiToWide(const char* text) {
    if (!text || !*text) return {};
    // The first call measures, counting the terminating zero because the source length is -1. The
    // second call converts, and the resize drops the terminator. Example: "abc" measures 4 and
    // ends with length 3.
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    wide.resize(length - 1);
    return wide;
}

std::string WideToAnsi(const wchar_t* text) {
    if (!text || !*text) return {};
    int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string ansi(length, '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, ansi.data(), length, nullptr, nullptr);
    ansi.resize(length - 1);
    return ansi;
}

// The msvcrt formatters answer -1 when the buffer is too small, so the buffer
// grows until the text fits.
template <typename Char>
std::basic_string<Char> FormatGrowing(int (*format)(Char*, size_t, const Char*, va_list), const Char* pattern,
                                      va_list args) {
    // Example: a 300-character result fails at 256 slots, fits at 512, and the string is then cut
    // to 300.
    std::basic_string<Char> out(256, Char());
    for (;;) {
        va_list copy;
        // Each attempt needs its own copy of the argument list, because a formatter consumes the
        // list it is given.
        va_copy(copy, args);
        int written = format(out.data(), out.size(), pattern, copy);
        va_end(copy);
        // A result that fills the buffer exactly leaves no room for the terminating zero, so it
        // counts as too small.
        if (written >= 0 && static_cast<size_t>(written) < out.size()) {
            out.resize(written);
            return out;
        }
        // Past 16 Mi characters the text is given up and the result is empty.
        if (out.size() > (1u << 24)) return {};
        out.resize(out.size() * 2);
    }
}

// msvcrt's _vsnwprintf gives %s its wide meaning.
std::wstring FormatWide(const wchar_t* format, va_list args) { return FormatGrowing(_vsnwprintf, format, args); }

std::string FormatNarrow(const char* format, va_list args) { return FormatGrowing(_vsnprintf, format, args); }

}  // namespace

CString::CString(const char* text) : m_text(AnsiToWide(text)) {}

wchar_t CString::GetAt(int index) const {
    return index >= 0 && index < GetLength() ? m_text[index] : L'\0';
}

void CString::SetAt(int index, wchar_t ch) {
    if (index >= 0 && index < GetLength()) m_text[index] = ch;
}

void CString::Format(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const wchar_t* format, va_list args) {
    m_text = format ? FormatWide(format, args) : std::wstring();
}

void CString::AppendFormat(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    if (format) m_text += FormatWide(format, args);
    va_end(args);
}

BOOL CString::LoadString(UINT id) {
    const wchar_t* resource = nullptr;
    // With a buffer size of 0, LoadStringW stores a read-only pointer to the resource text instead
    // of copying it, and answers its length. That text need not end in a zero, so assign copies
    // exactly length characters.
    int length = ::LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || !resource) {
        m_text.clear();
        return FALSE;
    }
    m_text.assign(resource, length);
    return TRUE;
}

int CString::Compare(const wchar_t* other) const { return wcscmp(m_text.c_str(), other ? other : L""); }

int CString::CompareNoCase(const wchar_t* other) const {
    return _wcsicmp(m_text.c_str(), other ? other : L"");
}

int CString::Find(wchar_t ch, int start) const {
    // A start at or past the end finds nothing. The substring overload below also accepts start
    // equal to the length.
    if (start < 0 || start >= GetLength()) return -1;
    size_t at = m_text.find(ch, start);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const {
    if (!sub || start < 0 || start > GetLength()) return -1;
    size_t at = m_text.find(sub, start);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* set) const {
    if (!set) return -1;
    size_t at = m_text.find_first_of(set);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const {
    size_t at = m_text.rfind(ch);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(m_text.substr(0, count));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    first = std::clamp(first, 0, GetLength());
    // Example: Mid(3, 10) on "abcde" keeps first at 3, clamps count to 2 and answers "de".
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(first, count));
}

CString CString::Right(int count) const {
    count = std::clamp(count, 0, GetLength());
    // Example: Right(2) on "abcde" keeps the text from index 3, "de". A count above the length
    // answers the whole text.
    return CString(m_text.substr(GetLength() - count));
}

CString CString::SpanIncluding(const wchar_t* set) const {
    // A null set spans nothing here. In SpanExcluding a null set excludes nothing, so that method
    // answers the whole text.
    size_t end = set ? m_text.find_first_not_of(set) : 0;
    return Left(end == std::wstring::npos ? GetLength() : static_cast<int>(end));
}

CString CString::SpanExcluding(const wchar_t* set) const {
    size_t end = set ? m_text.find_first_of(set) : std::wstring::npos;
    return Left(end == std::wstring::npos ? GetLength() : static_cast<int>(end));
}

CString CString::Tokenize(const wchar_t* separators, int& start) const {
    if (start < 0 || start >= GetLength() || !separators) {
        start = -1;
        return CString();
    }
    // Example on "a,,b" with separator ",": start 0 answers "a" and moves start to 2. Start 2
    // skips the empty field, answers "b" and sets start to 5. Start 5 is past the end, so start
    // becomes -1 with empty text.
    size_t first = m_text.find_first_not_of(separators, start);
    if (first == std::wstring::npos) {
        start = -1;
        return CString();
    }
    size_t end = m_text.find_first_of(separators, first);
    if (end == std::wstring::npos) end = m_text.size();
    // Start moves one past the separator that ended the token, or to length + 1 at the end of the
    // text, which the next call turns into -1.
    start = static_cast<int>(std::min(end + 1, m_text.size() + 1));
    return CString(m_text.substr(first, end - first));
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* set) { return TrimRight(set).TrimLeft(set); }
CString& CString::TrimLeft() { return TrimLeft(kWhiteSpace); }
CString& CString::TrimRight() { return TrimRight(kWhiteSpace); }

CString& CString::TrimLeft(wchar_t ch) {
    // A one-character set. Trimming L'\0' removes nothing, because IsIn never matches zero.
    const wchar_t set[2] = {ch, L'\0'};
    return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t ch) {
    const wchar_t set[2] = {ch, L'\0'};
    return TrimRight(set);
}

CString& CString::TrimLeft(const wchar_t* set) {
    size_t first = 0;
    while (first < m_text.size() && IsIn(m_text[first], set)) ++first;
    m_text.erase(0, first);
    return *this;
}

CString& CString::TrimRight(const wchar_t* set) {
    size_t end = m_text.size();
    while (end > 0 && IsIn(m_text[end - 1], set)) --end;
    m_text.resize(end);
    return *this;
}

CString& CString::MakeUpper() {
    if (!m_text.empty()) CharUpperBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    return *this;
}

CString& CString::MakeLower() {
    if (!m_text.empty()) CharLowerBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

int CString::Delete(int index, int count) {
    // An out-of-range index or a count below 1 leaves the text alone. A count reaching past the
    // end erases up to the end.
    if (index >= 0 && index < GetLength() && count > 0) m_text.erase(index, count);
    return GetLength();
}

int CString::Insert(int index, wchar_t ch) {
    // The index is clamped, so -5 inserts at the front and any index past the end appends.
    m_text.insert(std::clamp(index, 0, GetLength()), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
    if (text) m_text.insert(std::clamp(index, 0, GetLength()), text);
    return GetLength();
}

int CString::Replace(wchar_t from, wchar_t to) {
    int count = 0;
    for (wchar_t& ch : m_text) {
        if (ch == from) {
            ch = to;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
    if (!from || !*from) return 0;
    const std::wstring target(from), replacement(to ? to : L"");
    int count = 0;
    for (size_t at = m_text.find(target); at != std::wstring::npos;
         at = m_text.find(target, at + replacement.size())) {
        m_text.replace(at, target.size(), replacement);
        ++count;
    }
    return count;
}

int CString::Remove(wchar_t ch) {
    size_t before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    return static_cast<int>(before - m_text.size());
}

wchar_t* CString::GetBuffer(int minLength) {
    // GetBuffer only ever grows the string. GetBufferSetLength can also shrink it to exactly the
    // given length.
    if (minLength > GetLength()) m_text.resize(minLength);
    return m_text.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
    m_text.resize(length > 0 ? length : 0);
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength) {
    // -1 takes the length up to the first zero, bounded by the current size. A larger newLength is
    // clipped, so ReleaseBuffer never lengthens the string.
    if (newLength < 0) newLength = static_cast<int>(wcsnlen(m_text.c_str(), m_text.size()));
    m_text.resize(std::min<size_t>(newLength, m_text.size()));
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const wchar_t* b) { return CString(a.str() + (b ? b : L"")); }
CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.str()); }
CString operator+(const CString& a, wchar_t b) { return CString(a.str() + b); }
CString operator+(wchar_t a, const CString& b) { return CString(a + b.str()); }
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
// A null pointer compares as empty text.
bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const wchar_t* b) { return !(a == b); }
bool operator!=(const wchar_t* a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }

CStringA::CStringA(const wchar_t* text) : m_text(WideToAnsi(text)) {}

void CStringA::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    m_text = format ? FormatNarrow(format, args) : std::string();
    va_end(args);
}

char* CStringA::GetBuffer(int minLength) {
    if (minLength > GetLength()) m_text.resize(minLength);
    return m_text.data();
}

void CStringA::ReleaseBuffer(int newLength) {
    if (newLength < 0) newLength = static_cast<int>(strnlen(m_text.c_str(), m_text.size()));
    m_text.resize(std::min<size_t>(newLength, m_text.size()));
}

bool operator==(const CStringA& a, const char* b) { return a.str() == (b ? b : ""); }

BOOL AfxExtractSubString(CString& field, const wchar_t* full, int index, wchar_t separator) {
    // The field is emptied first, so it stays empty whenever FALSE is answered.
    field.Empty();
    if (!full || index < 0) return FALSE;
    const wchar_t* at = full;
    // Each step moves past one separator. Example: index 2 of "a|b|c" with separator '|' stops at
    // "c"; index 3 finds no third separator and answers FALSE.
    for (; index > 0; --index) {
        at = wcschr(at, separator);
        if (!at) return FALSE;
        ++at;
    }
    const wchar_t* end = wcschr(at, separator);
    field = CString(at, end ? static_cast<int>(end - at) : static_cast<int>(wcslen(at)));
    return TRUE;
}
