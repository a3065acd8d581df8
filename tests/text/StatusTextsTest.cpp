/*
 * Unit tests pin the exact status strings the text module returns for each wizard page, USB
 * interface count result and UI language. Each test calls one getter with a page number, product
 * id or result code plus a language, and compares the whole CString. The cases fix the rules
 * callers depend on: which inputs fall back to English or to an empty string, and where each
 * translation places its words, placeholders and full stops.
 */
#include <gtest/gtest.h>
#include "text/RecognitionTexts.h"
#include "text/StatusTexts.h"
#include "text/UiLanguage.h"

TEST(UsbInterfaceCountText, SaysLessForTooFewAndMoreForAnyOtherResult) {
    // Only results 5 and 7 map to the "less" wording; the loop below checks that every other
    // value, including 0 and negatives, gets "more".
    EXPECT_EQ(CString(L"less USB interface(s)"), GetUsbInterfaceCountText(5, UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"less USB interface(s)"), GetUsbInterfaceCountText(7, UI_LANG_ENGLISH));
    for (int result : {6, 8, 0, -3}) {
        EXPECT_EQ(CString(L"more USB interface(s)"), GetUsbInterfaceCountText(result, UI_LANG_ENGLISH)) << result;
    }
}

// Each language keeps its own word order, so a caller must not build the phrase by joining a
// quantity word to "USB interface(s)".
TEST(UsbInterfaceCountText, PutsTheWordWhereTheLanguageWantsIt) {
    EXPECT_EQ(CString(L"USB 인터페이스 부족"), GetUsbInterfaceCountText(5, UI_LANG_KOREAN));
    EXPECT_EQ(CString(L"より少ないUSBインタフェース"), GetUsbInterfaceCountText(7, UI_LANG_JAPANESE));
    EXPECT_EQ(CString(L"más  interfaces USB"), GetUsbInterfaceCountText(6, UI_LANG_SPANISH));
    EXPECT_EQ(CString(L"altro interfacce USB"), GetUsbInterfaceCountText(8, UI_LANG_ITALIAN));
}

// Language indexes 13 and -1 are outside the table, and these single-argument getters answer with
// the English row instead of failing.
TEST(RecognitionTexts, GiveEnglishOutsideTheTable) {
    EXPECT_EQ(CString(L"Device activated"), GetDeviceActivatedText(13));
    EXPECT_EQ(CString(L"odd USB interface(s)"), GetOddUsbInterfaceText(-1));
}

TEST(ReadyText, NamesThePageAndAddsTheBackupNoteInFirmwareManagementMode) {
    struct Case { int page; int productId; const wchar_t* expected; };
    // For pages 3 and 4, the rows expect the backup note for ids 0x8000 and 0x9123 but not for
    // 0x7FFF or -1, so a plain bit-15 mask would fail the -1 row. Page 1 ignores the id, and pages
    // 0 and 8 give an empty string.
    const Case cases[] = {
        {1, 0, L"Press NEXT to proceed."},
        {1, 0x8000, L"Press NEXT to proceed."},
        {2, 0x8000, L"Ready for DEVICE RECOGNITION"},
        {3, 0x7FFF, L"Ready for FIRMWARE UPDATE"},
        {3, 0x8000, L"Ready for FIRMWARE UPDATE. Cannot make backup firmware"},
        {3, -1, L"Ready for FIRMWARE UPDATE"},
        {4, 0x7FFF, L"Ready for FIRMWARE RESTORE"},
        {4, 0x9123, L"Ready for FIRMWARE RESTORE. Cannot make backup firmware"},
        {5, 0x8000, L"Ready for DEVICE SETTING"},
        {7, 0, L"Ready for DEVICE SETTING"},
        {0, 0, L""},
        {8, 0x8000, L""},
    };
    for (const Case& c : cases) {
        // Streaming the page labels a failing row, though the rows for pages 1, 3 and 4 share a
        // label.
        EXPECT_EQ(CString(c.expected), GetReadyText(c.page, c.productId, UI_LANG_ENGLISH)) << c.page;
    }
}

// The French row uses brackets and a spaced full stop, and the Chinese row joins the note with no
// space.
TEST(ReadyText, TranslatedRowsKeepTheirOwnLayout) {
    EXPECT_EQ(CString(L"Appuyez sur [SUIVANT] pour continuer."), GetReadyText(1, 0, UI_LANG_FRENCH));
    EXPECT_EQ(CString(L"「次へ」を押して進みます。"), GetReadyText(1, 0, UI_LANG_JAPANESE));
    EXPECT_EQ(CString(L"Prêt pour MISE À JOUR DU MICROLOGICIEL. Impossible de sauvegarder le micrologiciel"),
              GetReadyText(3, 0x8000, UI_LANG_FRENCH));
    EXPECT_EQ(CString(L"固件更新 已准备就绪。无法创建备份固件"), GetReadyText(3, 0x8000, UI_LANG_CHINESE));
    EXPECT_EQ(CString(L"장치 설정 준비 완료"), GetReadyText(6, 0, UI_LANG_KOREAN));
}

TEST(PageStatusTexts, GiveTheExactEnglishSentences) {
    EXPECT_EQ(CString(L"On selecting device."), GetInProgressText(1, 0, UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"On restoring firmware."), GetInProgressText(4, 0x8000, UI_LANG_ENGLISH));
    // The %s placeholders come back unfilled, so the caller must supply two arguments here and one
    // for page 2.
    EXPECT_EQ(CString(L"%s selected. %s"), GetSucceededText(1, 0, UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Device recognized successfully. %s"), GetSucceededText(2, 0, UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Firmware updated successfully"), GetSucceededText(3, 0, UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Failed to recognize device"), GetFailedText(2, 0, UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Failed to save device setting"), GetFailedText(6, 0, UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Nie udało się zaktualizować oprogramowania"), GetFailedText(3, 0, UI_LANG_POLISH));
}

// Page 1 has no failure text, and pages outside 1–7 give empty strings for all three getters.
TEST(PageStatusTexts, HaveNothingForPagesOutsideTheWindowNorAFailureOnTheWelcomePage) {
    EXPECT_TRUE(GetFailedText(1, 0, UI_LANG_ENGLISH).IsEmpty());
    for (int page : {0, 8, -1}) {
        EXPECT_TRUE(GetInProgressText(page, 0, UI_LANG_GERMAN).IsEmpty());
        EXPECT_TRUE(GetSucceededText(page, 0, UI_LANG_GERMAN).IsEmpty());
        EXPECT_TRUE(GetFailedText(page, 0, UI_LANG_GERMAN).IsEmpty());
    }
}

TEST(PageStatusTexts, SettingsSubPagesShareEveryText) {
    // The loop covers every language index below UI_LANG_COUNT, so a new translation must give
    // pages 6 and 7 the same four texts as page 5.
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        for (int page : {6, 7}) {
            EXPECT_EQ(GetReadyText(5, 0, language), GetReadyText(page, 0, language));
            EXPECT_EQ(GetInProgressText(5, 0, language), GetInProgressText(page, 0, language));
            EXPECT_EQ(GetSucceededText(5, 0, language), GetSucceededText(page, 0, language));
            EXPECT_EQ(GetFailedText(5, 0, language), GetFailedText(page, 0, language));
        }
    }
}

TEST(PageStatusTexts, SucceededRowsThatMoveOrDropTheFullStop) {
    // Dutch and Polish move the placeholders around the verb, while Korean and Czech drop the full
    // stop before %s.
    EXPECT_EQ(CString(L"%s %s geselecteerd."), GetSucceededText(1, 0, UI_LANG_DUTCH));
    EXPECT_EQ(CString(L"%s Wybrano %s"), GetSucceededText(1, 0, UI_LANG_POLISH));
    EXPECT_EQ(CString(L"장치 인식 성공 %s"), GetSucceededText(2, 0, UI_LANG_KOREAN));
    EXPECT_EQ(CString(L"Zařízení bylo úspěšně rozpoznáno %s"), GetSucceededText(2, 0, UI_LANG_CZECH));
}

TEST(FirmwareNotSupportedText, NamesTheModelInEveryLanguageButKorean) {
    EXPECT_EQ(CString(L"Firmware version is not supported by the H8Y EVO. "
                      L"Update to the latest version of H8Y EVO firmware."),
              GetFirmwareNotSupportedText(UI_LANG_ENGLISH));
    for (int language = 0; language < UI_LANG_COUNT; ++language) {
        // Find returns -1 when the substring is absent, so ">= 0" tests whether the model name is
        // present.
        const bool namesModel = GetFirmwareNotSupportedText(language).Find(L"H8Y") >= 0;
        EXPECT_EQ(language != UI_LANG_KOREAN, namesModel) << language;
    }
}
