#pragma once
// Checks that each language row of a text is written in that language: in its
// script, with its letters, and not copied from another language's row.
#include <gtest/gtest.h>
#include <algorithm>
#include <set>
#include <string>
#include "text/UiLanguage.h"

namespace language_rows {

// Texts that two languages really write alike, and the other English
// wordings that several languages show.
inline const std::set<std::wstring>& SharedTexts() {
    static const std::set<std::wstring> words = {
        // Words of related languages.
        L"JA", L"Datum", L"Fotomodus", L"Gastmodus", L"Videomodus", L"Russisch", L"Amerika", L"FIRMWARE-UPDATE",
        L"FM-radio", L"\x25B6 FM-radio", L"Radio FM", L"\x25B6 Radio FM", L"Base", L"Canal", L"Data", L"Europa",
        L"Asie", L"Alto", L"Medio", L"Coreano", L"Italiano", L"Turco", L"Faro + ESS", L"Interkom",
        L"\x25B6 Interkom", L"\x25B6 Telefon", L"sekund", L"Mikrofon Aurelon",
        L"Duoflow\x2122 interkomu Bluetooth", L"Info...", L"Niveau 1", L"Niveau 2", L"Niveau 3", L"Niveau 4", L"Niveau 5",
        L"Niveau 6", L"Niveau 7", L"Niveau 8", L"Niveau 9", L"Niveau 10",
        // Units.
        L"1 s", L"10 s", L"3 min", L"5 min",
        // Characters that Japanese and Chinese share.
        L"\x4F4E", L"\x4E2D", L"\x9AD8", L"\x57FA\x672C", L"\x65E5\x672C", L"\x79D2", L"\x7A7A", L"\x7BA1\x7406",
        L"\x97F3\x91CF", L"\x4FDD\x5B58", L"Velmix \x97F3\x91CF\x7BA1\x7406",
        // Other English wordings that several languages show.
        L"ESS STATUS", L"ESS ON", L"ESS OFF", L"Position Light + ESS ON", L"Fog Light + ESS ON",
        L"[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the QX71 system goes into "
        L"\x201C" L"deep sleep\x201D mode.",
    };
    return words;
}

inline bool In(wchar_t c, wchar_t first, wchar_t last) { return c >= first && c <= last; }
inline bool IsCyrillic(wchar_t c) { return In(c, 0x0400, 0x04FF); }
inline bool IsHangul(wchar_t c) { return In(c, 0xAC00, 0xD7AF) || In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F); }
inline bool IsKana(wchar_t c) { return In(c, 0x3040, 0x30FF) || In(c, 0x31F0, 0x31FF); }
inline bool IsHan(wchar_t c) { return In(c, 0x4E00, 0x9FFF) || In(c, 0x3400, 0x4DBF); }

// The letters beyond ASCII that each Latin-script language writes.
inline const wchar_t* OwnLatinLetters(int language) {
    switch (language) {
    case UI_LANG_FRENCH: return L"àâæçéèêëîïôœùûÿÀÂÆÇÉÈÊËÎÏÔŒÙÛŸ";
    case UI_LANG_GERMAN: return L"äöüßÄÖÜ";
    case UI_LANG_ITALIAN: return L"àèéìíîòóùúÀÈÉÌÍÎÒÓÙÚ";
    case UI_LANG_SPANISH: return L"áéíñóúüÁÉÍÑÓÚÜ¿¡";
    case UI_LANG_DUTCH: return L"éëïöüèáóÉËÏÖÜ";
    case UI_LANG_FINNISH: return L"äöåšžÄÖÅŠŽ";
    case UI_LANG_CZECH: return L"áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
    case UI_LANG_POLISH: return L"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    default: return nullptr;
    }
}

// Letters of the Latin alphabets with marks, so a row showing another
// Latin-script language's letter stands out; signs such as ™ or … pass.
inline bool IsMarkedLatinLetter(wchar_t c) { return In(c, 0x00C0, 0x024F) && c != 0x00D7 && c != 0x00F7; }

// Why `row` cannot be a row of `language`, or empty when it can. `english`
// is the text's English row, which any language may show.
inline std::string ForeignScript(const std::wstring& row, const std::wstring& english, int language) {
    bool cyrillic = false, hangul = false, kana = false, han = false;
    for (wchar_t c : row) {
        cyrillic |= IsCyrillic(c);
        hangul |= IsHangul(c);
        kana |= IsKana(c);
        han |= IsHan(c);
        const wchar_t* own = OwnLatinLetters(language);
        if (own && IsMarkedLatinLetter(c) && std::wstring(own).find(c) == std::wstring::npos)
            return "a letter this language does not write";
    }
    // A row whose letters are all ASCII is another English wording, which a
    // language may show too; punctuation such as quotes or ™ tells nothing.
    const bool translated = row != english && std::any_of(row.begin(), row.end(), [](wchar_t c) {
        return c > 0x7F && !In(c, 0x2000, 0x2BFF);
    });
    switch (language) {
    case UI_LANG_RUSSIAN:
        if (hangul || kana || han) return "East Asian script";
        if (translated && !cyrillic) return "no Cyrillic";
        return "";
    case UI_LANG_JAPANESE:
        if (cyrillic || hangul) return "Cyrillic or Hangul";
        if (translated && !kana && !han) return "no Japanese script";
        return "";
    case UI_LANG_KOREAN:
        if (cyrillic || kana) return "Cyrillic or kana";
        if (translated && !hangul) return "no Hangul";
        return "";
    case UI_LANG_CHINESE:
        if (cyrillic || hangul || kana) return "Cyrillic, Hangul or kana";
        if (translated && !han) return "no Chinese characters";
        return "";
    default:
        return cyrillic || hangul || kana || han ? "non-Latin script" : "";
    }
}

// Every row in its own language's script and letters, and no row of the
// eleven other languages copied into another unless both write it alike.
inline void ExpectRowsInTheirOwnLanguage(const std::string& name, const std::wstring (&rows)[UI_LANG_COUNT]) {
    for (int language = UI_LANG_FRENCH; language < UI_LANG_COUNT; ++language) {
        const std::string why = ForeignScript(rows[language], rows[UI_LANG_ENGLISH], language);
        EXPECT_EQ("", why) << name << ", language " << language << ": " << testing::PrintToString(rows[language]);
        for (int other = language + 1; other < UI_LANG_COUNT; ++other) {
            if (rows[language] != rows[other] || rows[language] == rows[UI_LANG_ENGLISH]) continue;
            EXPECT_TRUE(SharedTexts().count(rows[language]))
                << name << ": languages " << language << " and " << other << " both read "
                << testing::PrintToString(rows[language]);
        }
    }
}

}  // namespace language_rows
