/*
 * Pins the firmware messages and the firmware-update page texts: exact English rows, how the
 * voice-prompt restore prompt is built around the restore-button text, how the failure and success
 * texts fill the format strings they go into, and the two mappings from voice-prompt language
 * names or file codes to numbers. Inputs outside each mapping, such as wrong case, extra spaces or
 * unknown names, are listed beside the valid ones and must give 0.
 */
#include <gtest/gtest.h>
#include "text/FirmwareMessages.h"
#include "text/FirmwareUpdateTexts.h"
#include "text/StatusTexts.h"
#include "text/UiLanguage.h"

TEST(FirmwareMessages, GiveTheExactEnglishTexts) {
    EXPECT_EQ(CString(L"NO backup firmware"), GetNoBackupFirmwareText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"about to make backup firmware"), GetAboutToMakeBackupText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Cannot connect to the server"), GetCannotConnectServerText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"USB not match"), GetUsbNotMatchText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Press the [%s] button"), GetPressButtonFormat(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Press the [UPDATE] button"), GetPressUpdateButtonText(UI_LANG_ENGLISH));
    // Language number 13 must also give the English row.
    EXPECT_EQ(CString(L"Press the [RESTORE] button"), GetPressRestoreButtonText(13));
    // The leading space is part of the Spanish row.
    EXPECT_EQ(CString(L" Impos. obt. disp."), GetCannotGetDeviceText(UI_LANG_SPANISH));
}

TEST(FirmwareMessages, RestorePromptAfterVoicePromptPlacesTheButtonByLanguage) {
    EXPECT_EQ(CString(L"Press the [RESTORE] button after selecting voice prompt language"),
              GetPressRestoreAfterVoicePromptText(UI_LANG_ENGLISH));
    const CString japanese = GetPressRestoreAfterVoicePromptText(UI_LANG_JAPANESE);
    EXPECT_EQ(0, japanese.Find(L"音声プロンプト言語を選んで"));
    // Find gives the first occurrence of the button text; setting it equal to the length
    // difference means the Japanese row ends with that text.
    EXPECT_EQ(japanese.GetLength() - GetPressRestoreButtonText(UI_LANG_JAPANESE).GetLength(),
              japanese.Find(GetPressRestoreButtonText(UI_LANG_JAPANESE)));
    // In Polish the whole restore-button text sits inside the sentence, after its first word.
    EXPECT_EQ(CString(L"Wybierz Naciśnij przycisk [PRZYWRÓĆ] po wybraniu języka komend głosowych"),
              GetPressRestoreAfterVoicePromptText(UI_LANG_POLISH));
}

TEST(FirmwareMessages, FailureTextComposesWithTheReason) {
    CString message;
    // Format is variadic, so each CString is cast to its wide-string pointer before it is passed.
    message.Format(L"%s. %s", static_cast<const wchar_t*>(GetFailedText(3, 0, UI_LANG_ENGLISH)),
                   static_cast<const wchar_t*>(GetCannotGetStatusText(UI_LANG_ENGLISH)));
    EXPECT_EQ(CString(L"Failed to update firmware. Cannot get status"), message);
}

TEST(VoicePromptLanguageNumber, MatchesNamesExactly) {
    struct Case { const wchar_t* name; int basic; int extended; };
    // The first ten names get the same number from both functions. Czech has a number only in the
    // extended set, and Danish to Greek reuse 1 to 9 there. Matching is exact: lowercase, a
    // leading space, the empty name, English and an unlisted name give 0 in both.
    const Case cases[] = {
        {L"French", 1, 1}, {L"German", 4, 4}, {L"Italian", 3, 3}, {L"Japanese", 9, 9},
        {L"Korean", 8, 8}, {L"Spanish", 2, 2}, {L"Dutch", 5, 5}, {L"Russian", 6, 6},
        {L"Chinese", 7, 7}, {L"Finnish", 10, 10}, {L"Czech", 0, 11}, {L"Danish", 0, 1},
        {L"Norwegian", 0, 2}, {L"Swedish", 0, 3}, {L"Polish", 0, 4}, {L"Turkish", 0, 5},
        {L"Hungarian", 0, 6}, {L"Portuguese", 0, 7}, {L"Hebrew", 0, 8}, {L"Greek", 0, 9},
        {L"English", 0, 0}, {L"", 0, 0}, {L"french", 0, 0}, {L" French", 0, 0}, {L"Slovene", 0, 0},
    };
    for (const Case& c : cases) {
        // CStringA narrows the name so gtest can print it.
        EXPECT_EQ(c.basic, GetVoicePromptLanguageNumber(c.name)) << CStringA(c.name).str();
        EXPECT_EQ(c.extended, GetVoicePromptLanguageNumberEx(c.name)) << CStringA(c.name).str();
    }
}

TEST(VoicePromptLanguageNumber, FileCodesMapToTheHidFamilysVoiceByte) {
    struct Case { const wchar_t* code; int number; int voiceByte; };
    // Codes map to 1 to 10 in list order, and MapVoicePromptLanguageNumber then reorders them:
    // "de" gives 2, which maps to 4, and "es" gives 6, which maps to 2. Uppercase, unknown and
    // empty codes give 0, and 0 maps to 0.
    const Case cases[] = {
        {L"fr", 1, 1}, {L"de", 2, 4}, {L"it", 3, 3}, {L"jp", 4, 6}, {L"kr", 5, 5},
        {L"es", 6, 2}, {L"dc", 7, 7}, {L"rs", 8, 8}, {L"cn", 9, 9}, {L"fn", 10, 10},
        {L"FR", 0, 0}, {L"en", 0, 0}, {L"", 0, 0},
    };
    for (const Case& c : cases) {
        const int number = GetLanguageNumberFromCode(c.code);
        EXPECT_EQ(c.number, number) << CStringA(c.code).str();
        EXPECT_EQ(c.voiceByte, MapVoicePromptLanguageNumber(number)) << CStringA(c.code).str();
    }
    // Any number outside 1 to 10 maps to 0.
    for (int outside : {0, 11, -1, 1000}) EXPECT_EQ(0, MapVoicePromptLanguageNumber(outside));
}

TEST(FirmwareUpdatePageText, GivesTheExactEnglishTexts) {
    using namespace FirmwareUpdatePageText;
    EXPECT_EQ(CString(L"Firmware To Update"), GetFirmwareToUpdateText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Latest Version"), GetLatestVersionText(UI_LANG_ENGLISH));
    // Continuation lines are indented by four spaces, which the Korean row checked below must not
    // have.
    EXPECT_EQ(CString(L"1. To change the language of the voice prompt, click on the drop down\n"
                      L"    menu to select your desired voice prompt language.\n"
                      L"2. Press [DOWNLOAD] to download the firmware for your desired voice\n"
                      L"    prompt language to your computer.\n"
                      L"3. Press [UPDATE] to proceed with the firmware update."),
              GetVoicePromptStepsText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"1. Disconnect the USB cable from the VEXIL.\n"
                      L"2. Wait until the VEXIL completes update and powers off.\n"
                      L"3. Connect USB cable to the VEXIL and then power on it.\n"
                      L"4. Press [OK] button.\n"),
              GetCameraPostUpdateStepsText(UI_LANG_ENGLISH));
}

TEST(FirmwareUpdatePageText, KeepsTheRowsThatDifferInForm) {
    using namespace FirmwareUpdatePageText;
    // Runs from -1 to UI_LANG_COUNT inclusive, so every language and one number past each end of
    // the table are covered.
    for (int language = -1; language <= UI_LANG_COUNT; ++language) {
        EXPECT_EQ(CString(L"Firmware Files(*.img)|"), GetFirmwareFileFilterText(language));
    }
    EXPECT_EQ(CString(L"Download..."), GetDownloadText(UI_LANG_ENGLISH));
    EXPECT_EQ(CString(L"Download..."), GetDownloadText(UI_LANG_ITALIAN));
    EXPECT_EQ(CString(L"Herunterladen."), GetDownloadText(UI_LANG_GERMAN));
    // The Finnish rows end in a single ellipsis character, not three dots.
    EXPECT_EQ(CString(L"Selaa…"), GetBrowseText(UI_LANG_FINNISH));
    EXPECT_EQ(CString(L"Paina (PÄIVITÄ) päivittääksesi laiteohjelman."), GetPressUpdateToProceedText(UI_LANG_FINNISH));
    EXPECT_EQ(CString(L"4. [확인] 버튼을 누르세요.\n"),
              GetCameraPostUpdateStepsText(UI_LANG_KOREAN).Mid(GetCameraPostUpdateStepsText(UI_LANG_KOREAN).Find(L"4.")));
    EXPECT_EQ(-1, GetVoicePromptStepsText(UI_LANG_KOREAN).Find(L"\n    "));
}

TEST(FirmwareUpdatePageText, PowerCycleMessageKeepsItsPlaceholderForTheResult) {
    CString message;
    // The power-cycle text is itself the format; its one %s takes the success text.
    message.Format(FirmwareUpdatePageText::GetPowerCycleToApplyText(UI_LANG_ENGLISH),
                   static_cast<const wchar_t*>(GetSucceededText(3, 0, UI_LANG_ENGLISH)));
    EXPECT_EQ(CString(L"Firmware updated successfully.\nPower off and power on ZB62 to apply new firmware."), message);
    // In Czech the %s for the success text comes first, followed directly by a newline.
    EXPECT_EQ(0, FirmwareUpdatePageText::GetPowerCycleToApplyText(UI_LANG_CZECH).Find(L"%s\nChcete-li"));
}
