/*
 * Checks the common texts against exact strings and against each other: chosen English rows, the
 * Korean-only OK, the English words some languages keep, French and Finnish button names, when
 * Enabled equals Enable, how page numbers map to names, texts that ignore the language, and each
 * language's date and time format. The format test prints one fixed time through wcsftime and
 * compares the printed result, so a wrong field order shows up as a different string.
 */
#include <gtest/gtest.h>
#include <ctime>
#include "text/CommonTexts.h"
#include "text/UiLanguage.h"

TEST(CommonTexts, GiveTheExactEnglishTexts) {
    EXPECT_EQ(CString(L"Manager Software Language"), GetManagerLanguageText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"SEND Email"), GetSendEmailText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"NEW DEVICE"), GetNewDeviceText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"[-] Button"), GetMinusButtonText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Check your SD Card."), GetCheckSdCardText(UI_LANG_ENGLISH));
    // The trailing newline is part of the text.
    EXPECT_EQ(CString(L"Recognized device is not connected or is not the same as the connected device.\n"
                      L"Select appropriate device.\n"),
              GetDeviceMismatchText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Oxu Bluetooth Device Manager"), GetProductName(UI_LANG_ENGLISH));
}

TEST(CommonTexts, OkIsOkInEveryLanguageButKorean) {
    // Starts at 0, so the English row is checked as well.
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        EXPECT_EQ(CString(language == UI_LANG_KOREAN ? L"확인" : L"OK"), GetOkText(language)) << language;
    }
}

TEST(CommonTexts, KeepTheEnglishWordsWhereALanguageHasNoneOfItsOwn) {
    EXPECT_EQ(CString(L"MORE SETTINGS"), GetMoreSettingsText(UI_LANG_CZECH));
    EXPECT_EQ(CString(L"MORE SETTINGS"), GetMoreSettingsText(UI_LANG_POLISH));
    // Finnish has a word of its own, so the English fallback stays limited to Czech and Polish.
    EXPECT_NE(CString(L"MORE SETTINGS"), GetMoreSettingsText(UI_LANG_FINNISH));
    EXPECT_EQ(CString(L"DEFAULT"), GetDefaultText(UI_LANG_ITALIAN));
    EXPECT_EQ(CString(L"UPDATE"), GetUpdateText(UI_LANG_GERMAN));
    EXPECT_EQ(CString(L"firmware"), GetFirmwareWord(UI_LANG_DUTCH));
}

TEST(CommonTexts, FrenchButtonNamesCarryTheirArticleButTheJogDial) {
    EXPECT_EQ(CString(L"Molette"), GetJogDialText(UI_LANG_FRENCH));
    EXPECT_EQ(CString(L"le Bouton Téléphone"), GetPhoneButtonText(UI_LANG_FRENCH));
    EXPECT_EQ(CString(L"le Bouton [+]"), GetPlusButtonText(UI_LANG_FRENCH));
    EXPECT_EQ(CString(L"[Vasen] -painike"), GetLeftButtonText(UI_LANG_FINNISH));
    EXPECT_EQ(CString(L"[Oikea] -painike"), GetRightButtonText(UI_LANG_FINNISH));
}

TEST(CommonTexts, EnabledEqualsEnableWhereTheLanguageHasOneWord) {
    EXPECT_EQ(CString(L"Aktiviert"), GetEnabledText(UI_LANG_GERMAN));
    // German uses one word for both Enable and Enabled, and Russian one for Disable and Disabled,
    // while French tells the verb from the state.
    EXPECT_EQ(GetEnableText(UI_LANG_GERMAN), GetEnabledText(UI_LANG_GERMAN));
    EXPECT_EQ(GetDisableText(UI_LANG_RUSSIAN), GetDisabledText(UI_LANG_RUSSIAN));
    EXPECT_EQ(CString(L"Activé"), GetEnabledText(UI_LANG_FRENCH));
    EXPECT_EQ(CString(L"Activer"), GetEnableText(UI_LANG_FRENCH));
    EXPECT_EQ(CString(L"EI käytössä"), GetDisabledText(UI_LANG_FINNISH));
}

TEST(PageName, SettingsSubPagesShareOneNameAndUnknownPagesAreNotAvailable) {
    EXPECT_EQ(CString(L"DEVICE RECOGNITION"), GetPageName(2, UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"FIRMWARE RESTORE"), GetPageName(4, UI_LANG_ENGLISH));
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        // Pages 5, 6 and 7 share one name in every language, while 0, 8 and -1 all give the same
        // untranslated text, English included.
        EXPECT_EQ(GetPageName(5, language), GetPageName(6, language));
        EXPECT_EQ(GetPageName(5, language), GetPageName(7, language));
        for (int page : {0, 8, -1}) {
            EXPECT_EQ(CString(L"MODE NOT AVAILABLE"), GetPageName(page, language)) << page << " " << language;
        }
    }
    EXPECT_EQ(CString(L"DEVICE SETTING"), GetPageName(7, UI_LANG_ENGLISH));
}

TEST(CommonTexts, FixedTextsIgnoreTheLanguage) {
    for (int language : {5, 99}) {
        // Language numbers 5 and 99, one inside the table and one far outside it, must both match
        // language 0.
        EXPECT_EQ(GetProductName(0), GetProductName(language));
        EXPECT_EQ(GetCopyrightText(0), GetCopyrightText(language));
    }
    EXPECT_NE(-1, GetCopyrightText(0).Find(L"2024"));
}

TEST(DateTimeFormat, OrdersTheDateAsTheLanguageWritesIt) {
    // Value-initialized so unset fields are zero. tm_year counts from 1900 and tm_mon from 0, so
    // 11 prints as 12 under %m.
    std::tm time{};
    time.tm_year = 2024 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 31;
    time.tm_hour = 23;
    time.tm_min = 5;
    time.tm_sec = 9;
    auto formatted = [&time](int language) {
        // Zeroed, and sized well above the 19 characters each expected string holds.
        wchar_t buffer[64] = {};
        wcsftime(buffer, 64, GetDateTimeFormat(language), &time);
        return CString(buffer);
    };
    // Indexed by language number: row 0 puts the month first, index 4 puts the year first with
    // slashes, and index 5 puts it first with dots.
    const wchar_t* expected[UI_LANG_COUNT] = {
        L"12/31/2024 23:05:09", L"31/12/2024 23:05:09", L"31.12.2024 23:05:09", L"31/12/2024 23:05:09",
        L"2024/12/31 23:05:09", L"2024.12.31 23:05:09", L"31/12/2024 23:05:09", L"12/31/2024 23:05:09",
        L"12/31/2024 23:05:09", L"12/31/2024 23:05:09", L"12/31/2024 23:05:09", L"31/12/2024 23:05:09",
        L"31/12/2024 23:05:09"};
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        EXPECT_EQ(CString(expected[language]), formatted(language)) << language;
    }
    // An unknown language falls back to the month-first format of row 0.
    EXPECT_EQ(CString(L"%m/%d/%Y %H:%M:%S"), GetDateTimeFormat(-1));
}
