// The main window's own texts: the rows fixed word for word, and every row in
// its own language.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "app/UpdaterDlg.h"
#include "tests/support/LanguageRows.h"
#include "text/CommonTexts.h"
#include "text/UiLanguage.h"

namespace {

using Member = CString (CUpdaterDlg::*)() const;

// Formats a row with up to two strings. The casts hand the variadic Format raw wide pointers to
// match each %s. A format with a single %s simply leaves the empty second argument unused.
CString Filled(const wchar_t* format, const CString& first, const CString& second = CString()) {
    CString text;
    text.Format(format, static_cast<const wchar_t*>(first), static_cast<const wchar_t*>(second));
    return text;
}

// The texts read only the main window's language and target model.
class MainWindowTranslations : public ::testing::Test {
protected:
    // Sets both the language and the target model before every call, so one row's values never
    // carry into the next. The model defaults to 0 for texts that do not depend on it. The text is
    // then read through the member pointer.
    CString In(Member text, int language, int model = 0) {
        main.m_nLanguage = language;
        main.m_nTargetModel = model;
        return (main.*text)();
    }

    // The dialog is never created here; the text getters are called on it without a window.
    CUpdaterDlg main;
};

TEST_F(MainWindowTranslations, RowsFixedWordForWordReadExactly) {
    struct Given {
        const char* name;
        Member text;
        int language;
        CString row;
    };
    // Each row pairs a getter with one language and its exact expected text. The Finnish save
    // question is built from the Finnish name of page 5 and ends with the full-width question
    // mark.
    const Given rows[] = {
        {"SAVE", &CUpdaterDlg::GetSaveText, UI_LANG_SPANISH, L"GUARD."},
        {"SAVE", &CUpdaterDlg::GetSaveText, UI_LANG_JAPANESE, L"保存"},
        {"SAVE", &CUpdaterDlg::GetSaveText, UI_LANG_CHINESE, L"保存"},
        {"About", &CUpdaterDlg::GetAboutText, UI_LANG_JAPANESE, L"...について"},
        // Finnish reads "About", not the given "Preparing" that named another command.
        {"About", &CUpdaterDlg::GetAboutText, UI_LANG_FINNISH, L"Tietoja..."},
        {"Online Help", &CUpdaterDlg::GetOnlineHelpText, UI_LANG_DUTCH, L"Online Help"},
        {"Online Help", &CUpdaterDlg::GetOnlineHelpText, UI_LANG_GERMAN, L"Online-Help"},
        {"Diagnostic Log", &CUpdaterDlg::GetDiagnosticLogText, UI_LANG_SPANISH, L"Reg. Diagn."},
        {"Close", &CUpdaterDlg::GetCloseText, UI_LANG_SPANISH, L"Cerr."},
        {"save question", &CUpdaterDlg::GetSaveChangesPrompt, UI_LANG_FINNISH,
         Filled(L"Haluatko tallentaa muutokset kohdassa %s？", GetPageName(5, UI_LANG_FINNISH))},
    };
    // The row's name and language in the failure message identify which of the ten rows differed.
    for (const Given& given : rows) {
        EXPECT_EQ(given.row.str(), In(given.text, given.language).str()) << given.name << ", language " << given.language;
    }

    // Model 0x4040 holds its left and right buttons.
    EXPECT_EQ(Filled(L"%s und %s gedrückt halten, bis diese Meldung nicht mehr angezeigt wird.",
                     GetLeftButtonText(UI_LANG_GERMAN), GetRightButtonText(UI_LANG_GERMAN))
                  .str(),
              In(&CUpdaterDlg::GetHoldTwoButtonsInstruction, UI_LANG_GERMAN, 0x4040).str());
}

TEST_F(MainWindowTranslations, SaveQuestionEndsWithTheLanguagesQuestionMark) {
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        // These five languages expect U+FF1F as the last character; every other language expects
        // the ASCII question mark. Right(1) takes only that last character.
        const bool fullWidth = language == UI_LANG_JAPANESE || language == UI_LANG_CHINESE ||
                               language == UI_LANG_FINNISH || language == UI_LANG_CZECH || language == UI_LANG_POLISH;
        EXPECT_EQ(std::wstring(fullWidth ? L"？" : L"?"), In(&CUpdaterDlg::GetSaveChangesPrompt, language).Right(1).str())
            << language;
    }
}

TEST_F(MainWindowTranslations, BackupFailureNamesTheSiteOfThreeLanguages) {
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        // Each language's backup failure message may name at most its own site path. For example,
        // the German text must contain "/de" and neither "/fr" nor "/es". A language outside these
        // three must contain none of them.
        const std::wstring text = In(&CUpdaterDlg::GetBackupFailedMessage, language).str();
        for (const wchar_t* path : {L"/fr", L"/de", L"/es"}) {
            const bool own = (language == UI_LANG_FRENCH && path == std::wstring(L"/fr")) ||
                             (language == UI_LANG_GERMAN && path == std::wstring(L"/de")) ||
                             (language == UI_LANG_SPANISH && path == std::wstring(L"/es"));
            EXPECT_EQ(own, text.find(path) != std::wstring::npos) << language << " " << testing::PrintToString(path);
        }
    }
}

TEST_F(MainWindowTranslations, EveryRowIsWrittenInItsOwnLanguage) {
    const std::pair<const char*, Member> texts[] = {
        {"SAVE", &CUpdaterDlg::GetSaveText},
        {"About", &CUpdaterDlg::GetAboutText},
        {"Online Help", &CUpdaterDlg::GetOnlineHelpText},
        {"Diagnostic Log", &CUpdaterDlg::GetDiagnosticLogText},
        {"Close", &CUpdaterDlg::GetCloseText},
        {"save question", &CUpdaterDlg::GetSaveChangesPrompt},
        {"hold one button", &CUpdaterDlg::GetHoldButtonInstruction},
        {"hold two buttons", &CUpdaterDlg::GetHoldTwoButtonsInstruction},
        {"backup failed", &CUpdaterDlg::GetBackupFailedMessage},
    };
    for (const auto& [name, text] : texts) {
        std::wstring rows[UI_LANG_COUNT];
        // All UI_LANG_COUNT rows of one text are gathered first, so that
        // ExpectRowsInTheirOwnLanguage can judge them together under the text's name.
        for (int language = 0; language < UI_LANG_COUNT; ++language) rows[language] = In(text, language).str();
        language_rows::ExpectRowsInTheirOwnLanguage(name, rows);
    }
}

}  // namespace
