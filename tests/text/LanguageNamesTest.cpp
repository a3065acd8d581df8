/*
 * Checks the language-name lookups. GetLanguageName maps a name index and a UI language to that
 * language's word for the name; unknown indexes fall back to English's name, and UI languages
 * outside the table fall back to the English column. FindLanguageIndex goes the other way,
 * matching stored English names. LocalizeLanguageName turns a name given as text into the chosen
 * column's word, keeping names it cannot find. The device language constants follow their own
 * numbering, apart from the UI one.
 */
#include <gtest/gtest.h>
#include <string>
#include "tests/support/LanguageRows.h"
#include "text/TextCatalogue.h"

// Index 0 and unknown indexes such as 25, 22 and -1 all give English's name in the chosen
// language, and GetEnglishLanguageName(22) gives "English".
TEST(LanguageNames, UnknownIndexesNameEnglishInTheChosenLanguage) {
    EXPECT_EQ(CString(L"Englisch"), GetLanguageName(0, UI_LANG_GERMAN));
    EXPECT_EQ(CString(L"Englisch"), GetLanguageName(25, UI_LANG_GERMAN));
    EXPECT_EQ(CString(L"Englisch"), GetLanguageName(-1, UI_LANG_GERMAN));
    EXPECT_EQ(CString(L"Anglais"), GetLanguageName(22, UI_LANG_FRENCH));
    EXPECT_EQ(CString(L"English"), GetEnglishLanguageName(22));
}

// Slovene (21) reads the same in French and English. Index 18 is plain Portuguese in English but
// European Portuguese in the French and German columns.
TEST(LanguageNames, SloveneIsUntranslatedAndPortugueseIsEuropeanPortuguese) {
    EXPECT_EQ(CString(L"Slovene"), GetLanguageName(21, UI_LANG_FRENCH));
    EXPECT_EQ(CString(L"Slovene"), GetLanguageName(21, UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Portuguese"), GetLanguageName(18, UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Portugais européen"), GetLanguageName(18, UI_LANG_FRENCH));
    EXPECT_EQ(CString(L"Portugiesisch (Europa)"), GetLanguageName(18, UI_LANG_GERMAN));
}

// A UI language of -1, 13 or 1000 falls back to the English column.
TEST(LanguageNames, UiLanguageOutsideTheTableGivesTheEnglishColumn) {
    for (int language : {-1, 13, 1000}) {
        EXPECT_EQ(CString(L"Hungarian"), GetLanguageName(17, language));
        EXPECT_EQ(CString(L"English"), GetLanguageName(0, language));
    }
}

// The first name indexes follow the UI language numbering, so GetLanguageName(language, language)
// gives each language's name for itself; for example, index 6 in column 6 is "Español".
TEST(LanguageNames, EachUiLanguageNamesItselfInItsOwnWords) {
    const wchar_t* ownNames[UI_LANG_COUNT] = {
        L"English", L"Français", L"Deutsch", L"Italiano", L"日本語", L"한국어", L"Español",
        L"Nederlands", L"Русский", L"中文", L"Suomi", L"Čeština", L"Polski"};
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        EXPECT_EQ(CString(ownNames[language]), GetLanguageName(language, language));
    }
}

// Matching ignores case but not spaces, and only the stored English names match: "European
// Portuguese" is not found, though index 18 reads that way in some columns. A miss gives -1, or 0
// when zeroIfMissing is TRUE; 0 is also English's index.
TEST(FindLanguageIndex, MatchesEnglishNamesIgnoringCase) {
    struct Case { const wchar_t* name; BOOL zeroIfMissing; int expected; };
    const Case cases[] = {
        {L"french", FALSE, 1},
        {L"PORTUGUESE", FALSE, 18},
        {L"eNgLiSh", FALSE, 0},
        {L"Slovene", FALSE, 21},
        {L"Greek", TRUE, 20},
        {L"European Portuguese", FALSE, -1},
        {L"European Portuguese", TRUE, 0},
        {L"Brazilian Portuguese", FALSE, -1},
        {L"Brazilian Portuguese", TRUE, 0},
        {L"", FALSE, -1},
        {L"", TRUE, 0},
        {L" French", FALSE, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, FindLanguageIndex(c.name, c.zeroIfMissing)) << CStringA(c.name).str();
    }
}

// Names that are found come back in the chosen column, matched without regard to case ("danish"
// gives "Dänisch"). Unfound names such as Hindi are returned as given, and column 99 gives the
// English form.
TEST(LocalizeLanguageName, TranslatesKnownNamesAndKeepsOthers) {
    EXPECT_EQ(CString(L"Hindi"), LocalizeLanguageName(L"Hindi", UI_LANG_GERMAN));
    EXPECT_EQ(CString(L"Brazilian Portuguese"), LocalizeLanguageName(L"Brazilian Portuguese", UI_LANG_JAPANESE));
    EXPECT_EQ(CString(L"Danish"), LocalizeLanguageName(L"Danish", UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Dänisch"), LocalizeLanguageName(L"danish", UI_LANG_GERMAN));
    EXPECT_EQ(CString(L"Slovene"), LocalizeLanguageName(L"Slovene", UI_LANG_POLISH));
    EXPECT_EQ(CString(L"Chinese"), LocalizeLanguageName(L"Chinese", 99));
}

// Device numbers follow the English row of g_strDeviceLanguage, where Spanish is item 2 and Hindi
// item 23, not the UI order, where Spanish is 6.
TEST(DeviceLanguageNumbers, AreNotTheUiNumbering) {
    EXPECT_EQ(2, DEV_LANG_SPANISH);
    EXPECT_EQ(6, UI_LANG_SPANISH);
    EXPECT_EQ(16, DEV_LANG_POLISH);
    EXPECT_EQ(23, DEV_LANG_HINDI);
    EXPECT_EQ(24, DEV_LANG_COUNT);
}

// Indexes 0 to 21 are the named languages; each index's column names go to the shared own-language
// check.
TEST(LanguageNames, EveryColumnNamesTheLanguagesInItsOwnLanguage) {
    for (int index = 0; index <= 21; ++index) {
        std::wstring rows[UI_LANG_COUNT];
        for (int language = 0; language < UI_LANG_COUNT; ++language) rows[language] = GetLanguageName(index, language).str();
        language_rows::ExpectRowsInTheirOwnLanguage("language " + std::to_string(index), rows);
    }
}
