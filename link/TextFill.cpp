/*
 * Builds the text in one pass over the format: "%%" yields one '%', a recognised placeholder takes
 * the next value, and everything else is copied. With {"5"}, "%d%%" gives "5%".
 */
#include "link/TextFill.h"

namespace {

// The length of the placeholder that starts at `at`, 0 when none does.
int PlaceholderLength(const CString& format, int at) {
    const int rest = format.GetLength() - at;
    if (rest >= 2 && (format[at + 1] == L's' || format[at + 1] == L'd')) return 2;
    if (rest >= 5 && format.Mid(at, 5) == L"%0.1f") return 5;
    return 0;
}

}  // namespace

CString FillPlaceholders(const CString& format, std::initializer_list<CString> values) {
    CString text;
    auto next = values.begin();
    const int length = format.GetLength();
    for (int i = 0; i < length; ++i) {
        const wchar_t ch = format[i];
        const wchar_t kind = i + 1 < length ? format[i + 1] : L'\0';
        if (ch == L'%' && kind == L'%') {
            text += L'%';
            ++i;
        } else if (const int placeholder = ch == L'%' && next != values.end() ? PlaceholderLength(format, i) : 0) {
            text += *next++;
            // Skips the rest of the placeholder; the loop's ++i takes the last step.
            i += placeholder - 1;
        } else {
            // A '%' that starts no placeholder, or any placeholder once the values run out, is
            // copied as it stands.
            text += ch;
        }
    }
    return text;
}
