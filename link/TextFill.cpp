#include "link/TextFill.h"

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
        } else if (ch == L'%' && (kind == L's' || kind == L'd') && next != values.end()) {
            text += *next++;
            ++i;
        } else {
            text += ch;
        }
    }
    return text;
}
