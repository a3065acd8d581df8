#pragma once
// Language names and the numbering of the device's voice-prompt languages.
#include "framework/Strings.h"
#include "text/UiLanguage.h"

// Language index: 0..12 are the UI language numbers, 13..21 languages that
// are no UI language.
constexpr int LANGUAGE_INDEX_COUNT = 22;

// Languages a device can speak its voice prompts in; the order of the items
// of the device-language list. Not the UI numbering: never convert by number.
enum DeviceLanguage {
    DEV_LANG_ENGLISH = 0,
    DEV_LANG_FRENCH = 1,
    DEV_LANG_SPANISH = 2,
    DEV_LANG_ITALIAN = 3,
    DEV_LANG_GERMAN = 4,
    DEV_LANG_DUTCH = 5,
    DEV_LANG_RUSSIAN = 6,
    DEV_LANG_CHINESE = 7,
    DEV_LANG_KOREAN = 8,
    DEV_LANG_JAPANESE = 9,
    DEV_LANG_FINNISH = 10,
    DEV_LANG_CZECH = 11,
    DEV_LANG_BRAZILIAN_PORTUGUESE = 12,
    DEV_LANG_DANISH = 13,
    DEV_LANG_NORWEGIAN = 14,
    DEV_LANG_SWEDISH = 15,
    DEV_LANG_POLISH = 16,
    DEV_LANG_TURKISH = 17,
    DEV_LANG_HUNGARIAN = 18,
    DEV_LANG_EUROPEAN_PORTUGUESE = 19,
    DEV_LANG_HEBREW = 20,
    DEV_LANG_GREEK = 21,
    DEV_LANG_SLOVENE = 22,
    DEV_LANG_HINDI = 23,
};

constexpr int DEV_LANG_COUNT = 24;

// Name of the language with that index in the UI language; an unknown index
// names English.
CString GetLanguageName(int languageIndex, int uiLanguage);
CString GetEnglishLanguageName(int languageIndex);
// Index of an English language name, letter case ignored; a name it does not
// know gives 0 when zeroIfMissing is TRUE, else -1.
int FindLanguageIndex(const CString& englishName, BOOL zeroIfMissing);
// The name in the UI language, or the given name when it names no language
// of the list.
CString LocalizeLanguageName(const CString& englishName, int uiLanguage);
