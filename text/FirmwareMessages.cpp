/*
 * Holds the firmware-management status, error and progress texts as file-local LocalizedText
 * tables with one getter each, plus builders that put a caption from CommonTexts into a
 * press-button format. GetPressRestoreAfterVoicePromptText nests two of these: the finished
 * press-RESTORE sentence becomes the placeholder text of the voice-prompt format, both in the same
 * UI language. A second group turns language names and file codes into numbers through exact-match
 * lookups over small NamedNumber tables, with 0 meaning no match, and a fixed table turns a
 * file-code number into a voice-language byte. Nothing here keeps state between calls.
 */
#include "text/FirmwareMessages.h"
#include "text/CommonTexts.h"
#include "text/LocalizedText.h"
#include <iterator>

// Rows in the order of the UI language numbers: English, French, German,
// Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech,
// Polish. Step texts start in lower case: they follow an in-progress text.
namespace {

// The negation word is in capitals in every Latin and Cyrillic row (NO, AUCUN, KEINE, НЕТ, BRAK
// and so on), while the rest stays in normal case.
constexpr LocalizedText NO_BACKUP_FIRMWARE(
    L"NO backup firmware", L"AUCUN micrologiciel de sauvegarde", L"KEINE Sicherungs-Firmware",
    L"NESSUN firmware di backup", L"バックアップファームウェアがありません", L"백업 펌웨어 없음",
    L"NO hay firmware de respaldo", L"GEEN back-upfirmware", L"НЕТ резервной прошивки",
    L"无备份固件", L"EI varmuuskopiolaiteohjelmaa", L"ŽÁDNÝ záložní firmware",
    L"BRAK kopii zapasowej oprogramowania");
constexpr LocalizedText SETTINGS_NOT_RESTORED(
    L"Firmware restored, but the device settings were not restored",
    L"Micrologiciel restauré, mais les paramètres de l'appareil n'ont pas été restaurés",
    L"Firmware wiederhergestellt, aber die Geräteeinstellungen wurden nicht wiederhergestellt",
    L"Firmware ripristinato, ma le impostazioni del dispositivo non sono state ripristinate",
    L"ファームウェアは復元されましたが、デバイス設定は復元されませんでした",
    L"펌웨어는 복원되었지만 장치 설정은 복원되지 않았습니다",
    L"Firmware restaurado, pero la configuración del dispositivo no se restauró",
    L"Firmware hersteld, maar de apparaatinstellingen zijn niet hersteld",
    L"Прошивка восстановлена, но настройки устройства не восстановлены", L"固件已恢复，但设备设置未恢复",
    L"Laiteohjelma palautettu, mutta laitteen asetuksia ei palautettu",
    L"Firmware byl obnoven, ale nastavení zařízení nebylo obnoveno",
    L"Oprogramowanie przywrócone, ale ustawienia urządzenia nie zostały przywrócone");
constexpr LocalizedText NO_BACKUP_ON_SERVER(
    L"No backup firmware on the server", L"Aucun micrologiciel de sauvegarde sur le serveur",
    L"Keine Sicherungs-Firmware auf dem Server", L"Nessun firmware di backup sul server",
    L"サーバーにバックアップファームウェアがありません", L"서버에 백업 펌웨어가 없습니다",
    L"No hay firmware de respaldo en el servidor", L"Geen back-upfirmware op de server",
    L"На сервере нет резервной прошивки", L"服务器上没有备份固件",
    L"Palvelimella ei ole varmuuskopiolaiteohjelmaa", L"Na serveru není žádný záložní firmware",
    L"Brak kopii zapasowej oprogramowania na serwerze");
constexpr LocalizedText CHECKING_FIRMWARE(
    L"Checking firmware", L"Vérification du micrologiciel", L"Firmware wird überprüft",
    L"Verifica del firmware", L"ファームウェアを確認しています", L"펌웨어 확인 중",
    L"Comprobando el firmware", L"Firmware wordt gecontroleerd", L"Проверка прошивки",
    L"正在检查固件", L"Tarkistetaan laiteohjelmaa", L"Kontrola firmwaru", L"Sprawdzanie oprogramowania");
constexpr LocalizedText CHECKING_BACKUP_FIRMWARE(
    L"Checking backup firmware", L"Vérification du micrologiciel de sauvegarde",
    L"Sicherungs-Firmware wird überprüft", L"Verifica del firmware di backup",
    L"バックアップファームウェアを確認しています", L"백업 펌웨어 확인 중",
    L"Comprobando el firmware de respaldo", L"Back-upfirmware wordt gecontroleerd",
    L"Проверка резервной прошивки", L"正在检查备份固件", L"Tarkistetaan varmuuskopiolaiteohjelmaa",
    L"Kontrola záložního firmwaru", L"Sprawdzanie kopii zapasowej oprogramowania");
constexpr LocalizedText CANNOT_GET_STATUS(
    L"Cannot get status", L"Impossible d'obtenir l'état", L"Status kann nicht abgerufen werden",
    L"Impossibile ottenere lo stato", L"ステータスを取得できません", L"상태를 가져올 수 없습니다",
    L"No se puede obtener el estado", L"Kan status niet ophalen", L"Не удается получить состояние",
    L"无法获取状态", L"Tilaa ei saada", L"Nelze získat stav", L"Nie można pobrać stanu");
constexpr LocalizedText FIRMWARE_CORRUPTED(
    L"Firmware corrupted", L"Micrologiciel endommagé", L"Firmware beschädigt",
    L"Firmware danneggiato", L"ファームウェアが破損しています", L"펌웨어 손상", L"Firmware dañado",
    L"Firmware beschadigd", L"Прошивка повреждена", L"固件已损坏", L"Laiteohjelma vioittunut",
    L"Firmware je poškozen", L"Oprogramowanie uszkodzone");
constexpr LocalizedText WITHOUT_BACKUP_FIRMWARE(
    L"without backup firmware", L"sans micrologiciel de sauvegarde", L"ohne Sicherungs-Firmware",
    L"senza firmware di backup", L"バックアップファームウェアなし", L"백업 펌웨어 없이",
    L"sin firmware de respaldo", L"zonder back-upfirmware", L"без резервной прошивки",
    L"无备份固件", L"ilman varmuuskopiolaiteohjelmaa", L"bez záložního firmwaru",
    L"bez kopii zapasowej oprogramowania");
// The German rows of this and ABOUT_TO_DOWNLOAD_BACKUP begin with a capital because they open with
// a noun, so not every step text starts in lower case.
constexpr LocalizedText ABOUT_TO_MAKE_BACKUP(
    L"about to make backup firmware", L"création du micrologiciel de sauvegarde",
    L"Sicherungs-Firmware wird erstellt", L"creazione del firmware di backup",
    L"バックアップファームウェアを作成します", L"백업 펌웨어 생성 중",
    L"a punto de crear el firmware de respaldo", L"back-upfirmware wordt gemaakt",
    L"создание резервной прошивки", L"即将创建备份固件", L"luodaan varmuuskopiolaiteohjelmaa",
    L"vytváření záložního firmwaru", L"tworzenie kopii zapasowej oprogramowania");
// The Spanish row is abbreviated and starts with a blank.
constexpr LocalizedText CANNOT_GET_DEVICE(
    L"Cannot get device", L"Impossible d'accéder à l'appareil", L"Gerät nicht verfügbar",
    L"Impossibile accedere al dispositivo", L"デバイスを取得できません", L"장치를 가져올 수 없습니다",
    L" Impos. obt. disp.", L"Kan apparaat niet bereiken", L"Не удается получить доступ к устройству",
    L"无法获取设备", L"Laitetta ei saada", L"Nelze získat zařízení",
    L"Nie można uzyskać dostępu do urządzenia");
constexpr LocalizedText CANNOT_CONNECT_SERVER(
    L"Cannot connect to the server", L"Impossible de se connecter au serveur",
    L"Keine Verbindung zum Server möglich", L"Impossibile connettersi al server",
    L"サーバーに接続できません", L"서버에 연결할 수 없습니다", L"No se puede conectar con el servidor",
    L"Kan geen verbinding maken met de server", L"Не удается подключиться к серверу",
    L"无法连接到服务器", L"Palvelimeen ei saada yhteyttä", L"Nelze se připojit k serveru",
    L"Nie można połączyć się z serwerem");
constexpr LocalizedText FAILED_DOWNLOAD_LATEST(
    L"Failed to download latest firmware", L"Échec du téléchargement du dernier micrologiciel",
    L"Neueste Firmware konnte nicht heruntergeladen werden",
    L"Impossibile scaricare il firmware più recente", L"最新ファームウェアのダウンロードに失敗しました",
    L"최신 펌웨어 다운로드 실패", L"Error al descargar el firmware más reciente",
    L"Downloaden van nieuwste firmware mislukt", L"Не удалось загрузить последнюю прошивку",
    L"下载最新固件失败", L"Uusimman laiteohjelman lataus epäonnistui",
    L"Stažení nejnovějšího firmwaru se nezdařilo", L"Nie udało się pobrać najnowszego oprogramowania");
constexpr LocalizedText CANNOT_OPEN_FILE(
    L"Cannot open file", L"Impossible d'ouvrir le fichier", L"Datei kann nicht geöffnet werden",
    L"Impossibile aprire il file", L"ファイルを開けません", L"파일을 열 수 없습니다",
    L"No se puede abrir el archivo", L"Kan bestand niet openen", L"Не удается открыть файл",
    L"无法打开文件", L"Tiedostoa ei voi avata", L"Nelze otevřít soubor", L"Nie można otworzyć pliku");
constexpr LocalizedText ABOUT_TO_DOWNLOAD_LATEST(
    L"about to download latest firmware", L"téléchargement du dernier micrologiciel",
    L"neueste Firmware wird heruntergeladen", L"download del firmware più recente",
    L"最新ファームウェアをダウンロードします", L"최신 펌웨어 다운로드 중",
    L"a punto de descargar el firmware más reciente", L"nieuwste firmware wordt gedownload",
    L"загрузка последней прошивки", L"即将下载最新固件", L"ladataan uusinta laiteohjelmaa",
    L"stahování nejnovějšího firmwaru", L"pobieranie najnowszego oprogramowania");
constexpr LocalizedText ABOUT_TO_DOWNLOAD_BACKUP(
    L"about to download backup firmware", L"téléchargement du micrologiciel de sauvegarde",
    L"Sicherungs-Firmware wird heruntergeladen", L"download del firmware di backup",
    L"バックアップファームウェアをダウンロードします", L"백업 펌웨어 다운로드 중",
    L"a punto de descargar el firmware de respaldo", L"back-upfirmware wordt gedownload",
    L"загрузка резервной прошивки", L"即将下载备份固件", L"ladataan varmuuskopiolaiteohjelmaa",
    L"stahování záložního firmwaru", L"pobieranie kopii zapasowej oprogramowania");
constexpr LocalizedText USB_NOT_MATCH(
    L"USB not match", L"USB non correspondant", L"USB stimmt nicht überein",
    L"USB non corrispondente", L"USBが一致しません", L"USB 불일치", L"El USB no coincide",
    L"USB komt niet overeen", L"USB не совпадает", L"USB 不匹配", L"USB ei täsmää",
    L"USB neodpovídá", L"USB nie pasuje");
constexpr LocalizedText CANNOT_UPDATE_FIRMWARE(
    L"Cannot update firmware", L"Impossible de mettre à jour le micrologiciel",
    L"Firmware kann nicht aktualisiert werden", L"Impossibile aggiornare il firmware",
    L"ファームウェアをアップデートできません", L"펌웨어를 업데이트할 수 없습니다",
    L"No se puede actualizar el firmware", L"Kan firmware niet bijwerken",
    L"Не удается обновить прошивку", L"无法更新固件", L"Laiteohjelmaa ei voi päivittää",
    L"Nelze aktualizovat firmware", L"Nie można zaktualizować oprogramowania");

// Every row has exactly one %s, inside brackets, which GetPressRestoreButtonText and
// GetPressUpdateButtonText fill with a caption. A row with a second placeholder or none would no
// longer match those callers. The Japanese row begins with the placeholder.
constexpr LocalizedText PRESS_BUTTON_FORMAT(
    L"Press the [%s] button", L"Appuyez sur le bouton [%s]", L"Drücken Sie die Schaltfläche [%s]",
    L"Premere il pulsante [%s]", L"[%s]ボタンを押してください", L"[%s] 버튼을 누르세요",
    L"Pulse el botón [%s]", L"Druk op de knop [%s]", L"Нажмите кнопку [%s]", L"请按 [%s] 按钮",
    L"Paina [%s] -painiketta", L"Stiskněte tlačítko [%s]", L"Naciśnij przycisk [%s]");
// Japanese, Korean and Chinese put the prompt at the end.
constexpr LocalizedText AFTER_VOICE_PROMPT_FORMAT(
    L"%s after selecting voice prompt language", L"%s après avoir choisi la langue des messages vocaux",
    L"%s, nachdem Sie die Sprache der Sprachansagen gewählt haben",
    L"%s dopo aver selezionato la lingua dei messaggi vocali", L"音声プロンプト言語を選んで%s",
    L"음성안내 언어를 선택한 후 %s", L"%s después de seleccionar el idioma de las indicaciones de voz",
    L"%s na het kiezen van de taal van de gesproken berichten",
    L"%s после выбора языка голосовых подсказок", L"在选择语音提示语言之后 %s",
    L"%s, kun olet valinnut äänikehotteiden kielen", L"%s po výběru jazyka hlasových pokynů",
    L"Wybierz %s po wybraniu języka komend głosowych");

// Pairs a name with its number for the lookup tables below; every name points at a string literal,
// so the tables own no storage and can stay constexpr.
struct NamedNumber {
    const wchar_t* name;
    int number;
};

// The device numbers of the ten languages every voice-prompt device knows.
constexpr NamedNumber BASIC_VOICE_LANGUAGES[] = {
    {L"French", 1}, {L"German", 4}, {L"Italian", 3}, {L"Japanese", 9}, {L"Korean", 8},
    {L"Spanish", 2}, {L"Dutch", 5}, {L"Russian", 6}, {L"Chinese", 7}, {L"Finnish", 10},
};
// The numbers reuse those of the basic table, Danish 1 like French 1 and Polish 4 like German 4,
// so a number alone does not tell which table it came from; Czech alone takes 11.
constexpr NamedNumber EXTENDED_VOICE_LANGUAGES[] = {
    {L"Czech", 11}, {L"Danish", 1}, {L"Norwegian", 2}, {L"Swedish", 3}, {L"Polish", 4},
    {L"Turkish", 5}, {L"Hungarian", 6}, {L"Portuguese", 7}, {L"Hebrew", 8}, {L"Greek", 9},
};
// Codes are numbered 1..10 in the listed order. These numbers are the input
// MapVoicePromptLanguageNumber expects, not the device numbers of BASIC_VOICE_LANGUAGES: jp gives
// 4 here, while Japanese gives 9 there.
constexpr NamedNumber FILE_LANGUAGE_CODES[] = {
    {L"fr", 1}, {L"de", 2}, {L"it", 3}, {L"jp", 4}, {L"kr", 5},
    {L"es", 6}, {L"dc", 7}, {L"rs", 8}, {L"cn", 9}, {L"fn", 10},
};
// Voice-language byte of the HID device family for file-code numbers 1..10.
constexpr int HID_VOICE_LANGUAGE_BYTES[] = {1, 4, 3, 6, 5, 2, 7, 8, 9, 10};

// No table holds the number 0, so 0 says "not listed".
template <size_t N>
int LookUpExactly(const NamedNumber (&table)[N], const CString& name) {
    // Linear scan in table order, and the first entry whose name compares equal wins, so a later
    // duplicate name would never be returned. For example, the code jp walks fr, de and it and
    // returns 4 on the fourth entry.
    for (const NamedNumber& entry : table) {
        if (name.Compare(entry.name) == 0) return entry.number;
    }
    // Reached when no entry matches; GetVoicePromptLanguageNumberEx depends on this 0 to fall
    // through to the extended table.
    return 0;
}

}  // namespace

// Each getter hands the caller's language number to its table's In and returns that CString; none
// of them combine texts.
CString GetNoBackupFirmwareText(int uiLanguage) { return NO_BACKUP_FIRMWARE.In(uiLanguage); }
CString GetNoBackupOnServerText(int uiLanguage) { return NO_BACKUP_ON_SERVER.In(uiLanguage); }
CString GetCheckingFirmwareText(int uiLanguage) { return CHECKING_FIRMWARE.In(uiLanguage); }
CString GetCheckingBackupFirmwareText(int uiLanguage) { return CHECKING_BACKUP_FIRMWARE.In(uiLanguage); }
CString GetCannotGetStatusText(int uiLanguage) { return CANNOT_GET_STATUS.In(uiLanguage); }
CString GetFirmwareCorruptedText(int uiLanguage) { return FIRMWARE_CORRUPTED.In(uiLanguage); }
CString GetWithoutBackupFirmwareText(int uiLanguage) { return WITHOUT_BACKUP_FIRMWARE.In(uiLanguage); }
CString GetAboutToMakeBackupText(int uiLanguage) { return ABOUT_TO_MAKE_BACKUP.In(uiLanguage); }
CString GetCannotGetDeviceText(int uiLanguage) { return CANNOT_GET_DEVICE.In(uiLanguage); }
CString GetCannotConnectServerText(int uiLanguage) { return CANNOT_CONNECT_SERVER.In(uiLanguage); }
CString GetFailedDownloadLatestText(int uiLanguage) { return FAILED_DOWNLOAD_LATEST.In(uiLanguage); }
CString GetCannotOpenFileText(int uiLanguage) { return CANNOT_OPEN_FILE.In(uiLanguage); }
CString GetAboutToDownloadLatestText(int uiLanguage) { return ABOUT_TO_DOWNLOAD_LATEST.In(uiLanguage); }
CString GetAboutToDownloadBackupText(int uiLanguage) { return ABOUT_TO_DOWNLOAD_BACKUP.In(uiLanguage); }
CString GetUsbNotMatchText(int uiLanguage) { return USB_NOT_MATCH.In(uiLanguage); }
CString GetCannotUpdateFirmwareText(int uiLanguage) { return CANNOT_UPDATE_FIRMWARE.In(uiLanguage); }
CString GetSettingsNotRestoredText(int uiLanguage) { return SETTINGS_NOT_RESTORED.In(uiLanguage); }

// Returns the format with its %s still unfilled, for callers that supply their own caption instead
// of RESTORE or UPDATE.
CString GetPressButtonFormat(int uiLanguage) { return PRESS_BUTTON_FORMAT.In(uiLanguage); }

// The format row comes through Row, and the RESTORE caption from CommonTexts; both use the same
// language number, so the sentence and the caption are taken for one language.
CString GetPressRestoreButtonText(int uiLanguage) {
    return FillPlaceholder(PRESS_BUTTON_FORMAT.Row(uiLanguage), GetRestoreText(uiLanguage));
}

// Same as GetPressRestoreButtonText, with the UPDATE caption from CommonTexts in place of RESTORE.
CString GetPressUpdateButtonText(int uiLanguage) {
    return FillPlaceholder(PRESS_BUTTON_FORMAT.Row(uiLanguage), GetUpdateText(uiLanguage));
}

// Builds from the inside out: the complete press-RESTORE sentence is made first and then placed
// into the voice-prompt row for the same language. In the Polish row it lands after a verb that
// the row adds before the placeholder.
CString GetPressRestoreAfterVoicePromptText(int uiLanguage) {
    return FillPlaceholder(AFTER_VOICE_PROMPT_FORMAT.Row(uiLanguage), GetPressRestoreButtonText(uiLanguage));
}

// Searches only the ten basic languages: a name from the extended table, such as Czech, gives 0
// here but 11 from GetVoicePromptLanguageNumberEx.
int GetVoicePromptLanguageNumber(const CString& englishName) {
    return LookUpExactly(BASIC_VOICE_LANGUAGES, englishName);
}

int GetVoicePromptLanguageNumberEx(const CString& englishName) {
    // The basic table is searched first, so a name in both tables would get its basic number.
    const int number = LookUpExactly(BASIC_VOICE_LANGUAGES, englishName);
    // Only a 0 from the basic table tries the extended one, and 0 comes back when neither lists
    // the name. For example, Polish misses the basic table and returns 4, the number German also
    // gets.
    return number != 0 ? number : LookUpExactly(EXTENDED_VOICE_LANGUAGES, englishName);
}

// An unknown code gives 0, which MapVoicePromptLanguageNumber also turns into 0, so the two can be
// chained without a check in between.
int GetLanguageNumberFromCode(const CString& code) { return LookUpExactly(FILE_LANGUAGE_CODES, code); }

int MapVoicePromptLanguageNumber(int number) {
    // std::size from <iterator> gives the entry count, 10, so the range check below follows the
    // table if entries are added.
    const int count = static_cast<int>(std::size(HID_VOICE_LANGUAGE_BYTES));
    // The numbers are 1-based: 4 reads index 3 and gives 6, and 1 gives 1, so the code jp leads
    // through 4 to the byte 6. A 0, a negative number or anything above the count gives 0 without
    // touching the array.
    return number >= 1 && number <= count ? HID_VOICE_LANGUAGE_BYTES[number - 1] : 0;
}
