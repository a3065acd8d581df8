// Properties every text getter shares, checked over one table of all getters
// in every UI language.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "text/CommonTexts.h"
#include "text/FirmwareMessages.h"
#include "text/FirmwareUpdateTexts.h"
#include "text/RecognitionTexts.h"
#include "text/StatusTexts.h"
#include "text/TextCatalogue.h"
#include "text/UiLanguage.h"
#include "tests/support/LanguageRows.h"

namespace {

// One row of the table: a label for failure messages, a call that gives the text for a language
// number, and the languages expected to match English. An empty englishIn, the default, means the
// text must differ from English in every language the tests loop over.
struct Getter {
    const char* name;
    // Takes only the language, so getters with extra arguments are wrapped in lambdas that fix
    // those arguments.
    std::function<CString(int)> text;
    // The languages that show the English text: every other language has
    // its own.
    std::vector<int> englishIn = {};
};

const std::vector<int> EVERY_LANGUAGE = {
    UI_LANG_FRENCH, UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_JAPANESE, UI_LANG_KOREAN, UI_LANG_SPANISH,
    UI_LANG_DUTCH, UI_LANG_RUSSIAN, UI_LANG_CHINESE, UI_LANG_FINNISH, UI_LANG_CZECH, UI_LANG_POLISH};
// The same list without Korean, for GetOkText, whose only translation of its own is the Korean
// one.
const std::vector<int> ALL_BUT_KOREAN = {
    UI_LANG_FRENCH, UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_JAPANESE, UI_LANG_SPANISH, UI_LANG_DUTCH,
    UI_LANG_RUSSIAN, UI_LANG_CHINESE, UI_LANG_FINNISH, UI_LANG_CZECH, UI_LANG_POLISH};

// Variadic so that a braced list of languages survives: the preprocessor splits {UI_LANG_ITALIAN,
// UI_LANG_SPANISH} at its comma, and __VA_ARGS__ joins the pieces back into the englishIn
// initializer. With no extra argument, englishIn keeps its empty default.
#define PLAIN(getter, ...) Getter{#getter, [](int l) { return getter(l); }, __VA_ARGS__}
// Stringizes both parts into a label such as GetPageName(3) and leaves englishIn empty, so every
// such row must be translated in each language.
#define INDEXED(getter, index) Getter{#getter "(" #index ")", [](int l) { return getter(index, l); }}
// Like INDEXED, for getters that take a page and a product id before the language; the label shows
// both, as in GetReadyText(3, FIRMWARE_MODE_PRODUCT_ID).
#define PAGE(getter, page, productId) \
    Getter{#getter "(" #page ", " #productId ")", [](int l) { return getter(page, productId, l); }}

// Passed as the product id to the ready texts of pages 3 and 4; every other PAGE row passes 0.
constexpr int FIRMWARE_MODE_PRODUCT_ID = 0x8000;

// Builds a fresh table on each call, so each test walks its own copy, and a getter added here is
// checked by all four tests below.
std::vector<Getter> AllGetters() {
    using namespace FirmwareUpdatePageText;
    // GetPageName(8) and GetLanguageName(21) are written as Getter literals only so they can
    // supply EVERY_LANGUAGE, since INDEXED has no slot for englishIn.
    return {
        PLAIN(GetManagerLanguageText), PLAIN(GetOkText, ALL_BUT_KOREAN), PLAIN(GetSendEmailText),
        PLAIN(GetCancelText), PLAIN(GetYesText), PLAIN(GetNoText, {UI_LANG_ITALIAN, UI_LANG_SPANISH}),
        PLAIN(GetBackText), PLAIN(GetNextText), PLAIN(GetNewDeviceText),
        PLAIN(GetUpdateText, {UI_LANG_GERMAN}), PLAIN(GetRestoreText), PLAIN(GetJogDialText),
        PLAIN(GetPhoneButtonText), PLAIN(GetCenterButtonText), PLAIN(GetPlusButtonText),
        PLAIN(GetMinusButtonText), PLAIN(GetLeftButtonText), PLAIN(GetRightButtonText),
        PLAIN(GetPttButtonText), PLAIN(GetPairingButtonText), PLAIN(GetCannotOpenUsbText),
        PLAIN(GetFirmwareManagementModeText), PLAIN(GetCheckSdCardText), PLAIN(GetTryAgainText),
        PLAIN(GetCameraUpdateFailedText), PLAIN(GetNotRecognizedDeviceText),
        PLAIN(GetCannotMakeBackupText),
        PLAIN(GetFirmwareWord, {UI_LANG_GERMAN, UI_LANG_ITALIAN, UI_LANG_SPANISH, UI_LANG_DUTCH}),
        PLAIN(GetEnableText), PLAIN(GetDisableText), PLAIN(GetEnabledText), PLAIN(GetDisabledText),
        PLAIN(GetSecondsText), PLAIN(GetDeviceMismatchText), PLAIN(GetSettingsNotReadText),
        PLAIN(GetVersionText, {UI_LANG_FRENCH, UI_LANG_GERMAN}), PLAIN(GetCopyrightText, EVERY_LANGUAGE),
        PLAIN(GetProductName, EVERY_LANGUAGE), PLAIN(GetDefaultText, {UI_LANG_ITALIAN}),
        PLAIN(GetMoreSettingsText, {UI_LANG_CZECH, UI_LANG_POLISH}),
        INDEXED(GetPageName, 1), INDEXED(GetPageName, 2), INDEXED(GetPageName, 3),
        INDEXED(GetPageName, 4), INDEXED(GetPageName, 5),
        Getter{"GetPageName(8)", [](int l) { return GetPageName(8, l); }, EVERY_LANGUAGE},

        PLAIN(GetDeviceActivatedText), PLAIN(GetOddUsbInterfaceText),
        INDEXED(GetUsbInterfaceCountText, 5), INDEXED(GetUsbInterfaceCountText, 6),

        PAGE(GetReadyText, 1, 0), PAGE(GetReadyText, 2, 0), PAGE(GetReadyText, 3, 0),
        PAGE(GetReadyText, 3, FIRMWARE_MODE_PRODUCT_ID), PAGE(GetReadyText, 4, FIRMWARE_MODE_PRODUCT_ID),
        PAGE(GetReadyText, 5, 0), PAGE(GetInProgressText, 1, 0), PAGE(GetInProgressText, 2, 0),
        PAGE(GetInProgressText, 3, 0), PAGE(GetInProgressText, 4, 0), PAGE(GetInProgressText, 5, 0),
        PAGE(GetSucceededText, 1, 0), PAGE(GetSucceededText, 2, 0), PAGE(GetSucceededText, 3, 0),
        PAGE(GetSucceededText, 4, 0), PAGE(GetSucceededText, 5, 0), PAGE(GetFailedText, 2, 0),
        PAGE(GetFailedText, 3, 0), PAGE(GetFailedText, 4, 0), PAGE(GetFailedText, 5, 0),
        PLAIN(GetFirmwareNotSupportedText),

        PLAIN(GetNoBackupFirmwareText), PLAIN(GetNoBackupOnServerText), PLAIN(GetCheckingFirmwareText),
        PLAIN(GetCheckingBackupFirmwareText), PLAIN(GetCannotGetStatusText),
        PLAIN(GetFirmwareCorruptedText), PLAIN(GetWithoutBackupFirmwareText),
        PLAIN(GetAboutToMakeBackupText), PLAIN(GetCannotGetDeviceText),
        PLAIN(GetCannotConnectServerText), PLAIN(GetFailedDownloadLatestText),
        PLAIN(GetCannotOpenFileText), PLAIN(GetAboutToDownloadLatestText),
        PLAIN(GetAboutToDownloadBackupText), PLAIN(GetUsbNotMatchText),
        PLAIN(GetCannotUpdateFirmwareText), PLAIN(GetPressButtonFormat),
        PLAIN(GetPressRestoreButtonText), PLAIN(GetPressUpdateButtonText),
        PLAIN(GetPressRestoreAfterVoicePromptText),

        PLAIN(GetBrowseText), PLAIN(GetDownloadText, {UI_LANG_ITALIAN}), PLAIN(GetFirmwareToUpdateText),
        PLAIN(GetLatestVersionText), PLAIN(GetPressUpdateToProceedText), PLAIN(GetVoicePromptStepsText),
        PLAIN(GetFirmwareFileFilterText, EVERY_LANGUAGE), PLAIN(GetClearPairingAdviceText),
        PLAIN(GetPowerCycleToApplyText), PLAIN(GetCameraPostUpdateStepsText),

        INDEXED(GetLanguageName, 20),
        Getter{"GetLanguageName(21)", [](int l) { return GetLanguageName(21, l); }, EVERY_LANGUAGE},
    };
}

// The printf conversions of a text, in order, "%%" included.
std::vector<std::wstring> Placeholders(const CString& text) {
    // Scans left to right. Each % starts a conversion that runs over any flag, width, precision or
    // size characters from the set below and ends with the next character. For L"%-5ls and %d"
    // this gives "%-5ls" then "%d"; for "100%%" it gives "%%".
    const std::wstring& s = text.str();
    std::vector<std::wstring> found;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != L'%') continue;
        size_t end = i + 1;
        while (end < s.size() && std::wstring(L"-+ #0123456789.lhI").find(s[end]) != std::wstring::npos) ++end;
        found.push_back(s.substr(i, end - i + 1));
        // Jumping to end makes ++i resume after the conversion letter, so the second % of "%%" is
        // never read as a new start.
        i = end;
    }
    return found;
}

}  // namespace

// Each getter must answer a language number it does not know, whether negative or too large,
// exactly as it answers English.
TEST(AllTextGetters, AnswerInEnglishForLanguagesOutsideTheTable) {
    for (const Getter& getter : AllGetters()) {
        const CString english = getter.text(UI_LANG_ENGLISH);
        for (int language : {-1, 13, 1000}) {
            EXPECT_EQ(english, getter.text(language)) << getter.name << " for language " << language;
        }
    }
}

// The lists are compared as whole vectors, so the count and order of conversions must match
// English; a translation that swaps or drops a %s fails even if it reads well. The loop starts at
// 1, past the English row it compares against.
TEST(AllTextGetters, KeepThePlaceholdersOfTheEnglishTextInEveryLanguage) {
    for (const Getter& getter : AllGetters()) {
        const auto english = Placeholders(getter.text(UI_LANG_ENGLISH));
        for (int language = 1; language < UI_LANG_COUNT; ++language) {
            EXPECT_EQ(english, Placeholders(getter.text(language))) << getter.name << " for language " << language;
        }
    }
}

TEST(AllTextGetters, HaveATextOfTheirOwnInEveryLanguage) {
    for (const Getter& getter : AllGetters()) {
        const CString english = getter.text(UI_LANG_ENGLISH);
        // Rules out an empty English row, against which the comparisons below would mean little.
        EXPECT_FALSE(english.IsEmpty()) << getter.name;
        for (int language = 1; language < UI_LANG_COUNT; ++language) {
            // The check runs both ways: a language listed in englishIn must give exactly the
            // English text, and any other must give something different. For GetNoText, Italian
            // and Spanish must read like English while French must not.
            const bool showsEnglish =
                std::find(getter.englishIn.begin(), getter.englishIn.end(), language) != getter.englishIn.end();
            EXPECT_EQ(showsEnglish, getter.text(language) == english) << getter.name << " for language " << language;
        }
    }
}

TEST(AllTextGetters, WriteEveryRowInItsOwnLanguage) {
    for (const Getter& getter : AllGetters()) {
        // One row per language number from 0 up, the English row included, handed with the
        // getter's label to the shared checker.
        std::wstring rows[UI_LANG_COUNT];
        for (int language = 0; language < UI_LANG_COUNT; ++language) rows[language] = getter.text(language).str();
        language_rows::ExpectRowsInTheirOwnLanguage(getter.name, rows);
    }
}
