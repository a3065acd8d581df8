// The translations that are fixed word for word, language by language, typed
// here apart from the product's tables: a row swapped between two languages or
// copied from one into another fails.
#include <gtest/gtest.h>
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

namespace {

using Text = std::function<CString(int)>;

// One text in all 13 languages, in the order of the UI language numbers:
// English, French, German, Italian, Japanese, Korean, Spanish, Dutch,
// Russian, Chinese, Finnish, Czech, Polish.
struct EveryLanguage {
    const char* name;
    // Called with each language number in turn; lambdas fix any extra argument.
    Text text;
    // One expected row per language number, indexed the same way as the test loop reads it.
    const wchar_t* rows[UI_LANG_COUNT];
};

// Texts whose every row is fixed: the raw date and time format strings, the two USB interface
// count texts for arguments 5 and 8, the enable and disable words, OK, and two texts that read the
// same in all languages. The double spaces in the Spanish USB rows are part of the expected text.
// The all-English rows for GetPageName(8) and GetLanguageName(21) agree with their EVERY_LANGUAGE
// marks in the getter table.
const EveryLanguage kEveryLanguage[] = {
    {"date and time format", GetDateTimeFormat,
     {L"%m/%d/%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%d.%m.%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S",
      L"%Y/%m/%d %H:%M:%S", L"%Y.%m.%d %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S",
      L"%m/%d/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S",
      L"%d/%m/%Y %H:%M:%S"}},
    {"too few USB interfaces", [](int l) { return GetUsbInterfaceCountText(5, l); },
     {L"less USB interface(s)", L"moins d'interface(s) USB", L"weniger USB-Schnittst.(n)",
      L"meno interfacce USB", L"より少ないUSBインタフェース", L"USB 인터페이스 부족", L"menos  interfaces USB",
      L"minder USB-interface(s)", L"меньше USB-порт(ы)", L"更少 USB 接口", L"vähäisempi USB -sovitin(sovittimet)",
      L"méně rozhraní USB", L"mniej interfejs(ów) USB"}},
    {"too many USB interfaces", [](int l) { return GetUsbInterfaceCountText(8, l); },
     {L"more USB interface(s)", L"plus d'interface(s) USB", L"mehr USB-Schnittst.(n)", L"altro interfacce USB",
      L"より多くのUSBインタフェース", L"USB 인터페이스 초과", L"más  interfaces USB", L"meer USB-interface(s)",
      L"больше USB-порт(ы)", L"更多 USB 接口", L"enemmän USB -sovitin(sovittimet)", L"více rozhraní USB",
      L"więcej interfejs(ów) USB"}},
    {"Enabled", GetEnabledText,
     {L"Enabled", L"Activé", L"Aktiviert", L"Attiva", L"有効", L"활성화", L"habil.", L"Ingesch.", L"Вкл.",
      L"已启用", L"Käytössä", L"Povoleno", L"Włączone"}},
    {"Disabled", GetDisabledText,
     {L"Disabled", L"Désactivé", L"Deaktiviert", L"Disattiva", L"無効", L"비활성화", L"deshabil.", L"Uitgesch.",
      L"Откл.", L"已禁用", L"EI käytössä", L"Zakázáno", L"Wyłączone"}},
    {"Disable", GetDisableText,
     {L"Disable", L"Désactiver", L"Deaktiviert", L"Disattiva", L"無効", L"비활성화", L"deshabil.", L"Uitschak.",
      L"Откл.", L"禁用", L"Hylkää", L"Zakázat", L"Wyłącz"}},
    {"OK", GetOkText,
     {L"OK", L"OK", L"OK", L"OK", L"OK", L"확인", L"OK", L"OK", L"OK", L"OK", L"OK", L"OK", L"OK"}},
    {"MODE NOT AVAILABLE", [](int l) { return GetPageName(8, l); },
     {L"MODE NOT AVAILABLE", L"MODE NOT AVAILABLE", L"MODE NOT AVAILABLE", L"MODE NOT AVAILABLE",
      L"MODE NOT AVAILABLE", L"MODE NOT AVAILABLE", L"MODE NOT AVAILABLE", L"MODE NOT AVAILABLE",
      L"MODE NOT AVAILABLE", L"MODE NOT AVAILABLE", L"MODE NOT AVAILABLE", L"MODE NOT AVAILABLE",
      L"MODE NOT AVAILABLE"}},
    {"Slovene", [](int l) { return GetLanguageName(21, l); },
     {L"Slovene", L"Slovene", L"Slovene", L"Slovene", L"Slovene", L"Slovene", L"Slovene", L"Slovene", L"Slovene",
      L"Slovene", L"Slovene", L"Slovene", L"Slovene"}},
};

// Language 0 is included, so the English row is pinned here too.
TEST(GivenTranslations, TextsFixedInEveryLanguageReadExactly) {
    for (const EveryLanguage& given : kEveryLanguage) {
        for (int language = 0; language < UI_LANG_COUNT; ++language) {
            // Compared as std::wstring so that a mismatch prints both full strings; the name and
            // language number locate the failing row.
            EXPECT_EQ(std::wstring(given.rows[language]), given.text(language).str()) << given.name << ", language " << language;
        }
    }
}

// A single row that is fixed word for word; the other rows of these texts
// are free translations.
struct GivenRow {
    const char* name;
    Text text;
    // The one language number this row is checked for.
    int language;
    // The expected text, either typed whole or built with Filled from other getters, so that only
    // the fixed frame around the inserted word is pinned here.
    CString row;
};

// Fills one %s with a CString value, cast to a wide-string pointer because Format is variadic. A
// %% in the format becomes a single %, which lets two nested calls fill two placeholders in turn.
CString Filled(const wchar_t* format, const CString& value) {
    CString text;
    text.Format(format, static_cast<const wchar_t*>(value));
    return text;
}

// Built when called, so the Filled rows call their getters only once the test runs. A Filled row
// pins the sentence around a placeholder and takes the inserted word from its own getter: the
// Japanese Press NEXT row expects the Japanese NEXT caption inside the corner brackets.
std::vector<GivenRow> GivenRows() {
    // The ready-without-backup rows nest Filled. For French, the inner call turns "Prêt pour %%s.
    // %s" into "Prêt pour %s. " followed by the French cannot-make-backup text, and the outer call
    // then puts the French page 3 name in place of the remaining %s. The Selected and Recognized
    // rows keep their %s unfilled, because GetSucceededText returns the format itself.
    return {
        {"Update", GetUpdateText, UI_LANG_GERMAN, L"UPDATE"},
        {"Default", GetDefaultText, UI_LANG_ITALIAN, L"DEFAULT"},
        {"More settings", GetMoreSettingsText, UI_LANG_CZECH, L"MORE SETTINGS"},
        {"More settings", GetMoreSettingsText, UI_LANG_POLISH, L"MORE SETTINGS"},
        {"firmware", GetFirmwareWord, UI_LANG_GERMAN, L"firmware"},
        {"firmware", GetFirmwareWord, UI_LANG_ITALIAN, L"firmware"},
        {"firmware", GetFirmwareWord, UI_LANG_SPANISH, L"firmware"},
        {"firmware", GetFirmwareWord, UI_LANG_DUTCH, L"firmware"},
        {"Jog Dial", GetJogDialText, UI_LANG_FRENCH, L"Molette"},
        {"Phone Button", GetPhoneButtonText, UI_LANG_FRENCH, L"le Bouton Téléphone"},
        {"Center Button", GetCenterButtonText, UI_LANG_FRENCH, L"le Bouton Centre"},
        {"[+] Button", GetPlusButtonText, UI_LANG_FRENCH, L"le Bouton [+]"},
        {"[-] Button", GetMinusButtonText, UI_LANG_FRENCH, L"le Bouton [-]"},
        {"[L] Button", GetLeftButtonText, UI_LANG_FRENCH, L"le Bouton [L]"},
        {"[L] Button", GetLeftButtonText, UI_LANG_FINNISH, L"[Vasen] -painike"},
        {"[R] Button", GetRightButtonText, UI_LANG_FRENCH, L"le Bouton [R]"},
        {"[R] Button", GetRightButtonText, UI_LANG_FINNISH, L"[Oikea] -painike"},
        {"PTT Button", GetPttButtonText, UI_LANG_FRENCH, L"le Bouton PTT"},
        {"Pairing Button", GetPairingButtonText, UI_LANG_FRENCH, L"le Bouton Couplage"},
        {"English", [](int l) { return GetLanguageName(0, l); }, UI_LANG_FRENCH, L"Anglais"},
        {"English", [](int l) { return GetLanguageName(0, l); }, UI_LANG_GERMAN, L"Englisch"},
        {"Portuguese", [](int l) { return GetLanguageName(18, l); }, UI_LANG_FRENCH, L"Portugais européen"},
        {"Portuguese", [](int l) { return GetLanguageName(18, l); }, UI_LANG_GERMAN, L"Portugiesisch (Europa)"},
        {"Press NEXT", [](int l) { return GetReadyText(1, 0, l); }, UI_LANG_JAPANESE,
         Filled(L"「%s」を押して進みます。", GetNextText(UI_LANG_JAPANESE))},
        {"Press NEXT", [](int l) { return GetReadyText(1, 0, l); }, UI_LANG_FRENCH,
         Filled(L"Appuyez sur [%s] pour continuer.", GetNextText(UI_LANG_FRENCH))},
        {"Press NEXT", [](int l) { return GetReadyText(1, 0, l); }, UI_LANG_GERMAN,
         Filled(L"Drücken Sie [%s], um fortzufahren.", GetNextText(UI_LANG_GERMAN))},
        {"Ready for", [](int l) { return GetReadyText(2, 0, l); }, UI_LANG_JAPANESE,
         Filled(L"%sの準備完了", GetPageName(2, UI_LANG_JAPANESE))},
        {"Ready for", [](int l) { return GetReadyText(5, 0, l); }, UI_LANG_KOREAN,
         Filled(L"%s 준비 완료", GetPageName(5, UI_LANG_KOREAN))},
        {"Ready for", [](int l) { return GetReadyText(3, 0, l); }, UI_LANG_CHINESE,
         Filled(L"%s 已准备就绪", GetPageName(3, UI_LANG_CHINESE))},
        {"Ready without backup", [](int l) { return GetReadyText(3, 0x8000, l); }, UI_LANG_FRENCH,
         Filled(Filled(L"Prêt pour %%s. %s", GetCannotMakeBackupText(UI_LANG_FRENCH)), GetPageName(3, UI_LANG_FRENCH))},
        {"Ready without backup", [](int l) { return GetReadyText(4, 0x8000, l); }, UI_LANG_JAPANESE,
         Filled(Filled(L"%%sの準備完了. %s", GetCannotMakeBackupText(UI_LANG_JAPANESE)),
                GetPageName(4, UI_LANG_JAPANESE))},
        {"Ready without backup", [](int l) { return GetReadyText(3, 0x8000, l); }, UI_LANG_CHINESE,
         Filled(Filled(L"%%s 已准备就绪。%s", GetCannotMakeBackupText(UI_LANG_CHINESE)),
                GetPageName(3, UI_LANG_CHINESE))},
        {"Selected", [](int l) { return GetSucceededText(1, 0, l); }, UI_LANG_DUTCH, L"%s %s geselecteerd."},
        {"Selected", [](int l) { return GetSucceededText(1, 0, l); }, UI_LANG_RUSSIAN, L"%s Выбрано устройство %s."},
        {"Selected", [](int l) { return GetSucceededText(1, 0, l); }, UI_LANG_CHINESE, L"%s 已选择 %s。"},
        {"Selected", [](int l) { return GetSucceededText(1, 0, l); }, UI_LANG_CZECH, L"%s Vybráno %s"},
        {"Selected", [](int l) { return GetSucceededText(1, 0, l); }, UI_LANG_POLISH, L"%s Wybrano %s"},
        {"Recognized", [](int l) { return GetSucceededText(2, 0, l); }, UI_LANG_KOREAN, L"장치 인식 성공 %s"},
        {"Recognized", [](int l) { return GetSucceededText(2, 0, l); }, UI_LANG_FINNISH,
         L"Laite tunnistettu onnistuneesti %s"},
        {"Recognized", [](int l) { return GetSucceededText(2, 0, l); }, UI_LANG_CZECH,
         L"Zařízení bylo úspěšně rozpoznáno %s"},
        {"Cannot get device", GetCannotGetDeviceText, UI_LANG_SPANISH, L" Impos. obt. disp."},
        {"Press after voice prompt", GetPressRestoreAfterVoicePromptText, UI_LANG_JAPANESE,
         Filled(L"音声プロンプト言語を選んで%s", GetPressRestoreButtonText(UI_LANG_JAPANESE))},
        {"Press after voice prompt", GetPressRestoreAfterVoicePromptText, UI_LANG_KOREAN,
         Filled(L"음성안내 언어를 선택한 후 %s", GetPressRestoreButtonText(UI_LANG_KOREAN))},
        {"Press after voice prompt", GetPressRestoreAfterVoicePromptText, UI_LANG_CHINESE,
         Filled(L"在选择语音提示语言之后 %s", GetPressRestoreButtonText(UI_LANG_CHINESE))},
        {"Press after voice prompt", GetPressRestoreAfterVoicePromptText, UI_LANG_POLISH,
         Filled(L"Wybierz %s po wybraniu języka komend głosowych", GetPressRestoreButtonText(UI_LANG_POLISH))},
        {"Download", FirmwareUpdatePageText::GetDownloadText, UI_LANG_ITALIAN, L"Download..."},
        {"Download", FirmwareUpdatePageText::GetDownloadText, UI_LANG_GERMAN, L"Herunterladen."},
        {"Download", FirmwareUpdatePageText::GetDownloadText, UI_LANG_FINNISH, L"Lataa…"},
        {"Browse", FirmwareUpdatePageText::GetBrowseText, UI_LANG_FINNISH, L"Selaa…"},
        {"Power cycle", FirmwareUpdatePageText::GetPowerCycleToApplyText, UI_LANG_CZECH,
         L"%s\nChcete-li použít nový firmware, vypněte a zapněte ZB62."},
        {"Power cycle", FirmwareUpdatePageText::GetPowerCycleToApplyText, UI_LANG_POLISH,
         L"%s\nWyłącz i włącz zasilanie urządzenia ZB62, aby zastosować nowe oprogramowanie układowe."},
        {"Press UPDATE to proceed", FirmwareUpdatePageText::GetPressUpdateToProceedText, UI_LANG_FRENCH,
         L"Appuyez sur [METTRE À JOUR] pour effectuer la mise à jour du\nmicrologiciel."},
        {"Press UPDATE to proceed", FirmwareUpdatePageText::GetPressUpdateToProceedText, UI_LANG_FINNISH,
         L"Paina (PÄIVITÄ) päivittääksesi laiteohjelman."},
    };
}

// Only the listed language is read for each row; the other rows of these texts are not compared
// here.
TEST(GivenTranslations, RowsFixedWordForWordReadExactly) {
    for (const GivenRow& given : GivenRows()) {
        EXPECT_EQ(given.row.str(), given.text(given.language).str()) << given.name << ", language " << given.language;
    }
}

// The button captions and page names chosen for the twelve other languages,
// recorded here once more: these words stand on every page, and a row moved
// to the wrong language must not pass unseen. A deliberate change of one of
// them changes this record too.
const EveryLanguage kCaptionsAndPageNames[] = {
    {"CANCEL", GetCancelText,
     {L"CANCEL", L"ANNULER", L"ABBRECHEN", L"ANNULLA", L"キャンセル", L"취소", L"CANCELAR", L"ANNULEREN", L"ОТМЕНА",
      L"取消", L"PERUUTA", L"ZRUŠIT", L"ANULUJ"}},
    {"YES", GetYesText,
     {L"YES", L"OUI", L"JA", L"SÌ", L"はい", L"예", L"SÍ", L"JA", L"ДА", L"是", L"KYLLÄ", L"ANO", L"TAK"}},
    {"NO", GetNoText,
     {L"NO", L"NON", L"NEIN", L"NO", L"いいえ", L"아니요", L"NO", L"NEE", L"НЕТ", L"否", L"EI", L"NE", L"NIE"}},
    {"BACK", GetBackText,
     {L"BACK", L"RETOUR", L"ZURÜCK", L"INDIETRO", L"戻る", L"이전", L"ATRÁS", L"TERUG", L"НАЗАД", L"上一步",
      L"TAKAISIN", L"ZPĚT", L"WSTECZ"}},
    {"NEXT", GetNextText,
     {L"NEXT", L"SUIVANT", L"WEITER", L"AVANTI", L"次へ", L"다음", L"SIGUIENTE", L"VOLGENDE", L"ДАЛЕЕ", L"下一步",
      L"SEURAAVA", L"DALŠÍ", L"DALEJ"}},
    {"NEW DEVICE", GetNewDeviceText,
     {L"NEW DEVICE", L"NOUVEL APPAREIL", L"NEUES GERÄT", L"NUOVO DISPOSITIVO", L"新しいデバイス", L"새 장치",
      L"NUEVO DISPOSITIVO", L"NIEUW APPARAAT", L"НОВОЕ УСТРОЙСТВО", L"新设备", L"UUSI LAITE", L"NOVÉ ZAŘÍZENÍ",
      L"NOWE URZĄDZENIE"}},
    {"UPDATE", GetUpdateText,
     {L"UPDATE", L"METTRE À JOUR", L"UPDATE", L"AGGIORNA", L"アップデート", L"업데이트", L"ACTUALIZAR", L"BIJWERKEN",
      L"ОБНОВИТЬ", L"更新", L"PÄIVITÄ", L"AKTUALIZOVAT", L"AKTUALIZUJ"}},
    {"RESTORE", GetRestoreText,
     {L"RESTORE", L"RESTAURER", L"WIEDERHERSTELLEN", L"RIPRISTINA", L"復元", L"복원", L"RESTAURAR", L"HERSTELLEN",
      L"ВОССТАНОВИТЬ", L"恢复", L"PALAUTA", L"OBNOVIT", L"PRZYWRÓĆ"}},
    {"DEFAULT", GetDefaultText,
     {L"DEFAULT", L"PAR DÉFAUT", L"STANDARD", L"DEFAULT", L"初期設定", L"기본값", L"PREDETERMINADO", L"STANDAARD",
      L"ПО УМОЛЧАНИЮ", L"默认", L"OLETUS", L"VÝCHOZÍ", L"DOMYŚLNE"}},
    {"MORE SETTINGS", GetMoreSettingsText,
     {L"MORE SETTINGS", L"PLUS DE PARAMÈTRES", L"WEITERE EINSTELLUNGEN", L"ALTRE IMPOSTAZIONI", L"その他の設定",
      L"추가 설정", L"MÁS AJUSTES", L"MEER INSTELLINGEN", L"ДОПОЛНИТЕЛЬНЫЕ НАСТРОЙКИ", L"更多设置",
      L"LISÄÄ ASETUKSIA", L"MORE SETTINGS", L"MORE SETTINGS"}},
    {"page 1", [](int l) { return GetPageName(1, l); },
     {L"WELCOME", L"BIENVENUE", L"WILLKOMMEN", L"BENVENUTO", L"ようこそ", L"시작", L"BIENVENIDO", L"WELKOM",
      L"ДОБРО ПОЖАЛОВАТЬ", L"欢迎", L"TERVETULOA", L"VÍTEJTE", L"WITAMY"}},
    {"page 2", [](int l) { return GetPageName(2, l); },
     {L"DEVICE RECOGNITION", L"RECONNAISSANCE DE L'APPAREIL", L"GERÄTEERKENNUNG", L"RICONOSCIMENTO DISPOSITIVO",
      L"デバイス認識", L"장치 인식", L"RECONOCIMIENTO DEL DISPOSITIVO", L"APPARAATHERKENNING",
      L"РАСПОЗНАВАНИЕ УСТРОЙСТВА", L"设备识别", L"LAITTEEN TUNNISTUS", L"ROZPOZNÁNÍ ZAŘÍZENÍ",
      L"ROZPOZNAWANIE URZĄDZENIA"}},
    {"page 3", [](int l) { return GetPageName(3, l); },
     {L"FIRMWARE UPDATE", L"MISE À JOUR DU MICROLOGICIEL", L"FIRMWARE-UPDATE", L"AGGIORNAMENTO FIRMWARE",
      L"ファームウェアアップデート", L"펌웨어 업데이트", L"ACTUALIZACIÓN DEL FIRMWARE", L"FIRMWARE-UPDATE",
      L"ОБНОВЛЕНИЕ ПРОШИВКИ", L"固件更新", L"LAITEOHJELMAN PÄIVITYS", L"AKTUALIZACE FIRMWARU",
      L"AKTUALIZACJA OPROGRAMOWANIA"}},
    {"page 4", [](int l) { return GetPageName(4, l); },
     {L"FIRMWARE RESTORE", L"RESTAURATION DU MICROLOGICIEL", L"FIRMWARE-WIEDERHERSTELLUNG", L"RIPRISTINO FIRMWARE",
      L"ファームウェア復元", L"펌웨어 복원", L"RESTAURACIÓN DEL FIRMWARE", L"FIRMWAREHERSTEL",
      L"ВОССТАНОВЛЕНИЕ ПРОШИВКИ", L"固件恢复", L"LAITEOHJELMAN PALAUTUS", L"OBNOVENÍ FIRMWARU",
      L"PRZYWRACANIE OPROGRAMOWANIA"}},
    {"pages 5 to 7", [](int l) { return GetPageName(6, l); },
     {L"DEVICE SETTING", L"PARAMÈTRES DE L'APPAREIL", L"GERÄTEEINSTELLUNGEN", L"IMPOSTAZIONI DISPOSITIVO",
      L"デバイス設定", L"장치 설정", L"CONFIGURACIÓN DEL DISPOSITIVO", L"APPARAATINSTELLINGEN",
      L"НАСТРОЙКИ УСТРОЙСТВА", L"设备设置", L"LAITTEEN ASETUKSET", L"NASTAVENÍ ZAŘÍZENÍ", L"USTAWIENIA URZĄDZENIA"}},
};

// Walks every language of every caption and page name, so a row swapped between two languages
// fails in both. The pages 5 to 7 entry reads page 6 only; CommonTextsTest checks that pages 5 and
// 7 match it.
TEST(GivenTranslations, CaptionsAndPageNamesStayInTheirLanguages) {
    for (const EveryLanguage& given : kCaptionsAndPageNames) {
        for (int language = 0; language < UI_LANG_COUNT; ++language) {
            EXPECT_EQ(std::wstring(given.rows[language]), given.text(language).str())
                << given.name << ", language " << language;
        }
    }
}

}  // namespace
