#pragma once
// User-interface language numbers: the index of every text table's rows.
enum UiLanguage {
    UI_LANG_ENGLISH = 0,
    UI_LANG_FRENCH = 1,
    UI_LANG_GERMAN = 2,
    UI_LANG_ITALIAN = 3,
    UI_LANG_JAPANESE = 4,
    UI_LANG_KOREAN = 5,
    UI_LANG_SPANISH = 6,
    UI_LANG_DUTCH = 7,
    UI_LANG_RUSSIAN = 8,
    UI_LANG_CHINESE = 9,
    UI_LANG_FINNISH = 10,
    UI_LANG_CZECH = 11,
    UI_LANG_POLISH = 12,
};

constexpr int UI_LANG_COUNT = 13;

// A language number from a file, the device or a caller, made safe to index a table.
constexpr int ClampUiLanguage(int language) {
    return language >= 0 && language < UI_LANG_COUNT ? language : UI_LANG_ENGLISH;
}
