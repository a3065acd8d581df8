#pragma once
// One text in the 13 user-interface languages, held as constant pointers so
// a table of them is ready before any code runs.
#include "framework/Strings.h"
#include "text/UiLanguage.h"

class LocalizedText {
public:
    // Every language is a parameter of its own, so a table with a missing row
    // does not compile.
    constexpr LocalizedText(const wchar_t* english, const wchar_t* french, const wchar_t* german,
                            const wchar_t* italian, const wchar_t* japanese, const wchar_t* korean,
                            const wchar_t* spanish, const wchar_t* dutch, const wchar_t* russian,
                            const wchar_t* chinese, const wchar_t* finnish, const wchar_t* czech,
                            const wchar_t* polish)
        : m_rows{english, french, german, italian, japanese, korean, spanish,
                 dutch, russian, chinese, finnish, czech, polish} {}

    // A language number outside 0..12 reads the English row.
    const wchar_t* Row(int uiLanguage) const { return m_rows[ClampUiLanguage(uiLanguage)]; }
    CString In(int uiLanguage) const { return Row(uiLanguage); }

private:
    const wchar_t* m_rows[UI_LANG_COUNT];
};

// A format with one "%s", filled.
inline CString FillPlaceholder(const wchar_t* format, const CString& value) {
    CString text;
    text.Format(format, static_cast<const wchar_t*>(value));
    return text;
}

// Texts that are kept per page share one grouping of the page numbers:
// 1 welcome, 2 recognition, 3 firmware update, 4 firmware restore, and the
// three device-setting sub-pages 5..7 together.
constexpr int PAGE_TEXT_GROUP_COUNT = 5;
constexpr int PAGE_TEXT_GROUP_NONE = -1;

constexpr int PageTextGroup(int page) {
    if (page >= 1 && page <= 4) return page - 1;
    if (page >= 5 && page <= 7) return 4;
    return PAGE_TEXT_GROUP_NONE;
}
