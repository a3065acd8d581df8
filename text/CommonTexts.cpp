#include "text/CommonTexts.h"
#include "text/LocalizedText.h"
#include "text/MakerIdentity.h"

// Rows in the order of the UI language numbers: English, French, German,
// Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech,
// Polish.
namespace {

// Each table is a constexpr object built from thirteen wide literals passed by position in row
// order. Nothing checks a wording against its row, so swapping two entries silently swaps those
// two languages' texts, and an entry inserted in the wrong place shifts every later language onto
// the wrong text.
constexpr LocalizedText MANAGER_LANGUAGE(
    L"Manager Software Language", L"Langue du logiciel de gestion", L"Sprache der Manager-Software",
    L"Lingua del software di gestione", L"マネージャーソフトウェアの言語", L"매니저 소프트웨어 언어",
    L"Idioma del software de gestión", L"Taal van de beheersoftware", L"Язык программы управления",
    L"管理软件语言", L"Hallintaohjelmiston kieli", L"Jazyk programu pro správu",
    L"Język oprogramowania menedżera");
// The Korean row is the only one that differs from the English caption; every other language shows
// OK as it stands.
constexpr LocalizedText OK_CAPTION(
    L"OK", L"OK", L"OK", L"OK", L"OK", L"확인", L"OK", L"OK", L"OK", L"OK", L"OK", L"OK", L"OK");
// Only the verb is in capitals in the Latin and Cyrillic rows, and the rest of the caption stays
// in lower case; the Japanese, Korean and Chinese rows have no case to mark it.
constexpr LocalizedText SEND_EMAIL(
    L"SEND Email", L"ENVOYER un e-mail", L"E-Mail SENDEN", L"INVIA e-mail", L"メール送信",
    L"이메일 보내기", L"ENVIAR correo", L"E-mail VERZENDEN", L"ОТПРАВИТЬ письмо", L"发送电子邮件",
    L"LÄHETÄ sähköposti", L"ODESLAT e-mail", L"WYŚLIJ e-mail");
constexpr LocalizedText CANCEL(
    L"CANCEL", L"ANNULER", L"ABBRECHEN", L"ANNULLA", L"キャンセル", L"취소", L"CANCELAR",
    L"ANNULEREN", L"ОТМЕНА", L"取消", L"PERUUTA", L"ZRUŠIT", L"ANULUJ");
constexpr LocalizedText YES(
    L"YES", L"OUI", L"JA", L"SÌ", L"はい", L"예", L"SÍ", L"JA", L"ДА", L"是", L"KYLLÄ", L"ANO", L"TAK");
constexpr LocalizedText NO(
    L"NO", L"NON", L"NEIN", L"NO", L"いいえ", L"아니요", L"NO", L"NEE", L"НЕТ", L"否", L"EI", L"NE", L"NIE");
constexpr LocalizedText BACK(
    L"BACK", L"RETOUR", L"ZURÜCK", L"INDIETRO", L"戻る", L"이전", L"ATRÁS", L"TERUG", L"НАЗАД",
    L"上一步", L"TAKAISIN", L"ZPĚT", L"WSTECZ");
constexpr LocalizedText NEXT(
    L"NEXT", L"SUIVANT", L"WEITER", L"AVANTI", L"次へ", L"다음", L"SIGUIENTE", L"VOLGENDE",
    L"ДАЛЕЕ", L"下一步", L"SEURAAVA", L"DALŠÍ", L"DALEJ");
constexpr LocalizedText NEW_DEVICE(
    L"NEW DEVICE", L"NOUVEL APPAREIL", L"NEUES GERÄT", L"NUOVO DISPOSITIVO", L"新しいデバイス",
    L"새 장치", L"NUEVO DISPOSITIVO", L"NIEUW APPARAAT", L"НОВОЕ УСТРОЙСТВО", L"新设备",
    L"UUSI LAITE", L"NOVÉ ZAŘÍZENÍ", L"NOWE URZĄDZENIE");
// Besides its own getter, this caption is placed into the press-button prompt by
// GetPressUpdateButtonText in the firmware messages, so rewording it here changes that prompt too.
// The German row keeps the English word.
constexpr LocalizedText UPDATE(
    L"UPDATE", L"METTRE À JOUR", L"UPDATE", L"AGGIORNA", L"アップデート", L"업데이트",
    L"ACTUALIZAR", L"BIJWERKEN", L"ОБНОВИТЬ", L"更新", L"PÄIVITÄ", L"AKTUALIZOVAT", L"AKTUALIZUJ");
// Also feeds GetPressRestoreButtonText and, through it, GetPressRestoreAfterVoicePromptText, so a
// change to this caption shows in the button, the press-button prompt and the voice-prompt
// instruction.
constexpr LocalizedText RESTORE(
    L"RESTORE", L"RESTAURER", L"WIEDERHERSTELLEN", L"RIPRISTINA", L"復元", L"복원", L"RESTAURAR",
    L"HERSTELLEN", L"ВОССТАНОВИТЬ", L"恢复", L"PALAUTA", L"OBNOVIT", L"PRZYWRÓĆ");

// French button names carry their article, all but the jog dial's.
constexpr LocalizedText JOG_DIAL(
    L"Jog Dial", L"Molette", L"Drehrad", L"Rotella", L"ジョグダイヤル", L"조그 다이얼", L"Rueda",
    L"Draaiknop", L"Колесо", L"旋钮", L"Säätöpyörä", L"Otočný ovladač", L"Pokrętło");
constexpr LocalizedText PHONE_BUTTON(
    L"Phone Button", L"le Bouton Téléphone", L"Telefontaste", L"Tasto Telefono", L"電話ボタン",
    L"전화 버튼", L"Botón Teléfono", L"Telefoonknop", L"Кнопка телефона", L"电话按钮",
    L"Puhelinpainike", L"Tlačítko telefonu", L"Przycisk telefonu");
constexpr LocalizedText CENTER_BUTTON(
    L"Center Button", L"le Bouton Centre", L"Mitteltaste", L"Tasto centrale", L"センターボタン",
    L"가운데 버튼", L"Botón central", L"Middelste knop", L"Центральная кнопка", L"中央按钮",
    L"Keskipainike", L"Prostřední tlačítko", L"Przycisk środkowy");
// The bracketed symbol is the same in every row; only the word for button and its side of the
// symbol change, for example after it in English, Japanese and Finnish, before it in German, Czech
// and Polish.
constexpr LocalizedText PLUS_BUTTON(
    L"[+] Button", L"le Bouton [+]", L"Taste [+]", L"Tasto [+]", L"[+]ボタン", L"[+] 버튼",
    L"Botón [+]", L"[+]-knop", L"Кнопка [+]", L"[+] 按钮", L"[+] -painike", L"Tlačítko [+]",
    L"Przycisk [+]");
constexpr LocalizedText MINUS_BUTTON(
    L"[-] Button", L"le Bouton [-]", L"Taste [-]", L"Tasto [-]", L"[-]ボタン", L"[-] 버튼",
    L"Botón [-]", L"[-]-knop", L"Кнопка [-]", L"[-] 按钮", L"[-] -painike", L"Tlačítko [-]",
    L"Przycisk [-]");
// The Finnish rows of this and RIGHT_BUTTON spell the side out inside the brackets as [Vasen] and
// [Oikea], where every other row keeps the letter L or R.
constexpr LocalizedText LEFT_BUTTON(
    L"[L] Button", L"le Bouton [L]", L"Taste [L]", L"Tasto [L]", L"[L]ボタン", L"[L] 버튼",
    L"Botón [L]", L"[L]-knop", L"Кнопка [L]", L"[L] 按钮", L"[Vasen] -painike", L"Tlačítko [L]",
    L"Przycisk [L]");
constexpr LocalizedText RIGHT_BUTTON(
    L"[R] Button", L"le Bouton [R]", L"Taste [R]", L"Tasto [R]", L"[R]ボタン", L"[R] 버튼",
    L"Botón [R]", L"[R]-knop", L"Кнопка [R]", L"[R] 按钮", L"[Oikea] -painike", L"Tlačítko [R]",
    L"Przycisk [R]");
constexpr LocalizedText PTT_BUTTON(
    L"PTT Button", L"le Bouton PTT", L"PTT-Taste", L"Tasto PTT", L"PTTボタン", L"PTT 버튼",
    L"Botón PTT", L"PTT-knop", L"Кнопка PTT", L"PTT 按钮", L"PTT-painike", L"Tlačítko PTT",
    L"Przycisk PTT");
constexpr LocalizedText PAIRING_BUTTON(
    L"Pairing Button", L"le Bouton Couplage", L"Kopplungstaste", L"Tasto di associazione",
    L"ペアリングボタン", L"페어링 버튼", L"Botón de emparejamiento", L"Koppelknop",
    L"Кнопка сопряжения", L"配对按钮", L"Pariliitospainike", L"Tlačítko párování",
    L"Przycisk parowania");

// Indexed by PageTextGroup.
constexpr LocalizedText PAGE_NAMES[PAGE_TEXT_GROUP_COUNT] = {
    {L"WELCOME", L"BIENVENUE", L"WILLKOMMEN", L"BENVENUTO", L"ようこそ", L"시작", L"BIENVENIDO",
     L"WELKOM", L"ДОБРО ПОЖАЛОВАТЬ", L"欢迎", L"TERVETULOA", L"VÍTEJTE", L"WITAMY"},
    {L"DEVICE RECOGNITION", L"RECONNAISSANCE DE L'APPAREIL", L"GERÄTEERKENNUNG",
     L"RICONOSCIMENTO DISPOSITIVO", L"デバイス認識", L"장치 인식", L"RECONOCIMIENTO DEL DISPOSITIVO",
     L"APPARAATHERKENNING", L"РАСПОЗНАВАНИЕ УСТРОЙСТВА", L"设备识别", L"LAITTEEN TUNNISTUS",
     L"ROZPOZNÁNÍ ZAŘÍZENÍ", L"ROZPOZNAWANIE URZĄDZENIA"},
    {L"FIRMWARE UPDATE", L"MISE À JOUR DU MICROLOGICIEL", L"FIRMWARE-UPDATE",
     L"AGGIORNAMENTO FIRMWARE", L"ファームウェアアップデート", L"펌웨어 업데이트",
     L"ACTUALIZACIÓN DEL FIRMWARE", L"FIRMWARE-UPDATE", L"ОБНОВЛЕНИЕ ПРОШИВКИ", L"固件更新",
     L"LAITEOHJELMAN PÄIVITYS", L"AKTUALIZACE FIRMWARU", L"AKTUALIZACJA OPROGRAMOWANIA"},
    {L"FIRMWARE RESTORE", L"RESTAURATION DU MICROLOGICIEL", L"FIRMWARE-WIEDERHERSTELLUNG",
     L"RIPRISTINO FIRMWARE", L"ファームウェア復元", L"펌웨어 복원", L"RESTAURACIÓN DEL FIRMWARE",
     L"FIRMWAREHERSTEL", L"ВОССТАНОВЛЕНИЕ ПРОШИВКИ", L"固件恢复", L"LAITEOHJELMAN PALAUTUS",
     L"OBNOVENÍ FIRMWARU", L"PRZYWRACANIE OPROGRAMOWANIA"},
    {L"DEVICE SETTING", L"PARAMÈTRES DE L'APPAREIL", L"GERÄTEEINSTELLUNGEN",
     L"IMPOSTAZIONI DISPOSITIVO", L"デバイス設定", L"장치 설정", L"CONFIGURACIÓN DEL DISPOSITIVO",
     L"APPARAATINSTELLINGEN", L"НАСТРОЙКИ УСТРОЙСТВА", L"设备设置", L"LAITTEEN ASETUKSET",
     L"NASTAVENÍ ZAŘÍZENÍ", L"USTAWIENIA URZĄDZENIA"},
};
// A bare wide pointer rather than a LocalizedText, so it has no rows at all; GetPageName wraps it
// in a CString directly and never passes it a language number.
constexpr const wchar_t* UNKNOWN_PAGE_NAME = L"MODE NOT AVAILABLE";

constexpr LocalizedText CANNOT_OPEN_USB(
    L"Cannot open USB", L"Impossible d'ouvrir l'USB", L"USB kann nicht geöffnet werden",
    L"Impossibile aprire USB", L"USBを開けません", L"USB를 열 수 없습니다",
    L"No se puede abrir el USB", L"Kan USB niet openen", L"Не удается открыть USB",
    L"无法打开 USB", L"USB:tä ei voi avata", L"Nelze otevřít USB", L"Nie można otworzyć USB");
constexpr LocalizedText NO_DFU_ENGINE(
    L"Device found on USB, but no DFU engine is installed to open it",
    L"Appareil détecté sur l'USB, mais aucun moteur DFU n'est installé pour l'ouvrir",
    L"Gerät an USB gefunden, aber keine DFU-Engine zum Öffnen installiert",
    L"Dispositivo trovato su USB, ma nessun motore DFU è installato per aprirlo",
    L"USBでデバイスが見つかりましたが、開くためのDFUエンジンがインストールされていません",
    L"USB에서 장치를 찾았지만 열 수 있는 DFU 엔진이 설치되어 있지 않습니다",
    L"Dispositivo encontrado en USB, pero no hay ningún motor DFU instalado para abrirlo",
    L"Apparaat gevonden via USB, maar er is geen DFU-engine geïnstalleerd om het te openen",
    L"Устройство найдено на USB, но модуль DFU для его открытия не установлен",
    L"已在 USB 上找到设备，但未安装用于打开它的 DFU 引擎",
    L"Laite löytyi USB:stä, mutta sen avaamiseen tarvittavaa DFU-moduulia ei ole asennettu",
    L"Zařízení bylo nalezeno na USB, ale modul DFU pro jeho otevření není nainstalován",
    L"Urządzenie wykryto przez USB, ale nie zainstalowano modułu DFU do jego otwarcia");
constexpr LocalizedText FIRMWARE_MANAGEMENT_MODE(
    L"Firmware management mode", L"Mode de gestion du micrologiciel", L"Firmware-Verwaltungsmodus",
    L"Modalità di gestione firmware", L"ファームウェア管理モード", L"펌웨어 관리 모드",
    L"Modo de gestión de firmware", L"Firmwarebeheermodus", L"Режим управления прошивкой",
    L"固件管理模式", L"Laiteohjelman hallintatila", L"Režim správy firmwaru",
    L"Tryb zarządzania oprogramowaniem układowym");
// Unlike most of the captions around it, this is a full sentence with a closing full stop in every
// row, including the full-width stop in the Japanese and Chinese rows.
constexpr LocalizedText CHECK_SD_CARD(
    L"Check your SD Card.", L"Vérifiez votre carte SD.", L"Überprüfen Sie Ihre SD-Karte.",
    L"Controllare la scheda SD.", L"SDカードを確認してください。", L"SD 카드를 확인하세요.",
    L"Compruebe la tarjeta SD.", L"Controleer uw SD-kaart.", L"Проверьте SD-карту.",
    L"请检查 SD 卡。", L"Tarkista SD-kortti.", L"Zkontrolujte kartu SD.", L"Sprawdź kartę SD.");
constexpr LocalizedText TRY_AGAIN(
    L"Try again", L"Réessayez", L"Erneut versuchen", L"Riprovare", L"もう一度お試しください",
    L"다시 시도하세요", L"Inténtelo de nuevo", L"Probeer het opnieuw", L"Повторите попытку",
    L"请重试", L"Yritä uudelleen", L"Zkuste to znovu", L"Spróbuj ponownie");
constexpr LocalizedText CAMERA_UPDATE_FAILED(
    L"Camera firmware update failed", L"Échec de la mise à jour du micrologiciel de la caméra",
    L"Kamera-Firmware-Update fehlgeschlagen",
    L"Aggiornamento del firmware della videocamera non riuscito",
    L"カメラのファームウェアアップデートに失敗しました", L"카메라 펌웨어 업데이트 실패",
    L"Error al actualizar el firmware de la cámara", L"Bijwerken van camerafirmware mislukt",
    L"Не удалось обновить прошивку камеры", L"相机固件更新失败",
    L"Kameran laiteohjelman päivitys epäonnistui", L"Aktualizace firmwaru kamery se nezdařila",
    L"Aktualizacja oprogramowania kamery nie powiodła się");
constexpr LocalizedText NOT_RECOGNIZED_DEVICE(
    L"Not the recognized device", L"Ce n'est pas l'appareil reconnu", L"Nicht das erkannte Gerät",
    L"Non è il dispositivo riconosciuto", L"認識されたデバイスではありません",
    L"인식된 장치가 아닙니다", L"No es el dispositivo reconocido", L"Niet het herkende apparaat",
    L"Это не распознанное устройство", L"不是已识别的设备", L"Ei tunnistettu laite",
    L"Nejedná se o rozpoznané zařízení", L"To nie jest rozpoznane urządzenie");
constexpr LocalizedText CANNOT_MAKE_BACKUP(
    L"Cannot make backup firmware", L"Impossible de sauvegarder le micrologiciel",
    L"Sicherung der Firmware nicht möglich", L"Impossibile creare il firmware di backup",
    L"バックアップファームウェアを作成できません", L"백업 펌웨어를 만들 수 없습니다",
    L"No se puede crear el firmware de respaldo", L"Kan geen back-up van de firmware maken",
    L"Не удается создать резервную копию прошивки", L"无法创建备份固件",
    L"Varmuuskopiolaiteohjelmaa ei voi luoda", L"Nelze vytvořit záložní firmware",
    L"Nie można utworzyć kopii zapasowej oprogramowania");
// Stands in "download the previous %s file": Russian and Polish in the case
// that phrase needs.
constexpr LocalizedText FIRMWARE_WORD(
    L"firmware", L"micrologiciel", L"firmware", L"firmware", L"ファームウェア", L"펌웨어",
    L"firmware", L"firmware", L"прошивки", L"固件", L"laiteohjelma", L"firmwarový",
    L"oprogramowania układowego");
// Every row uses the 24-hour %H:%M:%S time; only the date part changes. Month first with slashes
// for English, Dutch, Russian, Chinese and Finnish; day first with slashes for French, Italian,
// Spanish, Czech and Polish; day first with dots for German; year first with slashes for Japanese
// and with dots for Korean. A new language needs a row here as well as wording elsewhere.
constexpr LocalizedText DATE_TIME_FORMAT(
    L"%m/%d/%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%d.%m.%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S",
    L"%Y/%m/%d %H:%M:%S", L"%Y.%m.%d %H:%M:%S", L"%d/%m/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S",
    L"%m/%d/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S", L"%m/%d/%Y %H:%M:%S", L"%d/%m/%Y %H:%M:%S",
    L"%d/%m/%Y %H:%M:%S");
// Several languages use the same word here as in ENABLED, and likewise for DISABLE and DISABLED:
// German, Italian, Japanese, Korean, Spanish and Russian. Comparing the returned texts therefore
// cannot tell the action from the state in those languages. The Spanish and Dutch rows are
// abbreviated.
constexpr LocalizedText ENABLE(
    L"Enable", L"Activer", L"Aktiviert", L"Attiva", L"有効", L"활성화", L"habil.", L"Inschak.",
    L"Вкл.", L"启用", L"Ota käyttöön", L"Povolit", L"Włącz");
constexpr LocalizedText DISABLE(
    L"Disable", L"Désactiver", L"Deaktiviert", L"Disattiva", L"無効", L"비활성화", L"deshabil.",
    L"Uitschak.", L"Откл.", L"禁用", L"Hylkää", L"Zakázat", L"Wyłącz");
constexpr LocalizedText ENABLED(
    L"Enabled", L"Activé", L"Aktiviert", L"Attiva", L"有効", L"활성화", L"habil.", L"Ingesch.",
    L"Вкл.", L"已启用", L"Käytössä", L"Povoleno", L"Włączone");
constexpr LocalizedText DISABLED(
    L"Disabled", L"Désactivé", L"Deaktiviert", L"Disattiva", L"無効", L"비활성화", L"deshabil.",
    L"Uitgesch.", L"Откл.", L"已禁用", L"EI käytössä", L"Zakázáno", L"Wyłączone");
// Lower case in every row that has case; the Japanese and Chinese rows hold the same single
// character.
constexpr LocalizedText SECONDS(
    L"seconds", L"secondes", L"Sekunden", L"secondi", L"秒", L"초", L"segundos", L"seconden",
    L"секунд", L"秒", L"sekuntia", L"sekund", L"sekund");
// Each row joins adjacent literals into one string of two lines, each ending in a newline, so the
// text already ends with a line break wherever it is shown or appended to. A continuation literal
// must keep its L prefix to stay a wide string.
constexpr LocalizedText DEVICE_MISMATCH(
    L"Recognized device is not connected or is not the same as the connected device.\n"
    L"Select appropriate device.\n",
    L"L'appareil reconnu n'est pas connecté ou ne correspond pas à l'appareil connecté.\n"
    L"Sélectionnez l'appareil approprié.\n",
    L"Das erkannte Gerät ist nicht angeschlossen oder stimmt nicht mit dem angeschlossenen Gerät "
    L"überein.\nWählen Sie das passende Gerät aus.\n",
    L"Il dispositivo riconosciuto non è collegato o non corrisponde al dispositivo collegato.\n"
    L"Selezionare il dispositivo appropriato.\n",
    L"認識されたデバイスが接続されていないか、接続されているデバイスと異なります。\n"
    L"適切なデバイスを選択してください。\n",
    L"인식된 장치가 연결되어 있지 않거나 연결된 장치와 다릅니다.\n올바른 장치를 선택하세요.\n",
    L"El dispositivo reconocido no está conectado o no coincide con el dispositivo conectado.\n"
    L"Seleccione el dispositivo adecuado.\n",
    L"Het herkende apparaat is niet aangesloten of komt niet overeen met het aangesloten "
    L"apparaat.\nSelecteer het juiste apparaat.\n",
    L"Распознанное устройство не подключено или не совпадает с подключенным устройством.\n"
    L"Выберите подходящее устройство.\n",
    L"已识别的设备未连接，或与已连接的设备不同。\n请选择正确的设备。\n",
    L"Tunnistettua laitetta ei ole liitetty tai se ei ole sama kuin liitetty laite.\n"
    L"Valitse oikea laite.\n",
    L"Rozpoznané zařízení není připojeno nebo není totožné s připojeným zařízením.\n"
    L"Vyberte správné zařízení.\n",
    L"Rozpoznane urządzenie nie jest podłączone lub różni się od podłączonego urządzenia.\n"
    L"Wybierz właściwe urządzenie.\n");
// Built like DEVICE_MISMATCH: per row, two newline-terminated lines joined from adjacent wide
// literals, the first giving the cause and the second asking the user to run recognition again.
constexpr LocalizedText SETTINGS_NOT_READ(
    L"Device setting could not be read from the device, so it cannot be saved.\n"
    L"Recognize the device again.\n",
    L"Les paramètres de l'appareil n'ont pas pu être lus sur l'appareil et ne peuvent donc pas être "
    L"enregistrés.\nFaites reconnaître l'appareil à nouveau.\n",
    L"Die Geräteeinstellungen konnten nicht vom Gerät gelesen werden und können daher nicht gespeichert "
    L"werden.\nLassen Sie das Gerät erneut erkennen.\n",
    L"Impossibile leggere le impostazioni dal dispositivo, quindi non possono essere salvate.\n"
    L"Eseguire di nuovo il riconoscimento del dispositivo.\n",
    L"デバイスから設定を読み取れなかったため、デバイス設定を保存できません。\n"
    L"デバイスをもう一度認識させてください。\n",
    L"장치에서 설정을 읽을 수 없어 장치 설정을 저장할 수 없습니다.\n장치를 다시 인식하세요.\n",
    L"No se pudo leer la configuración del dispositivo, por lo que no se puede guardar.\n"
    L"Vuelva a reconocer el dispositivo.\n",
    L"De apparaatinstellingen konden niet van het apparaat worden gelezen en kunnen daarom niet worden "
    L"opgeslagen.\nLaat het apparaat opnieuw herkennen.\n",
    L"Не удалось прочитать настройки с устройства, поэтому их нельзя сохранить.\n"
    L"Выполните распознавание устройства ещё раз.\n",
    L"无法从设备读取设备设置，因此无法保存。\n请重新识别设备。\n",
    L"Laitteen asetuksia ei voitu lukea laitteesta, joten niitä ei voi tallentaa.\n"
    L"Tunnista laite uudelleen.\n",
    L"Nastavení zařízení nebylo možné ze zařízení načíst, a proto je nelze uložit.\n"
    L"Rozpoznejte zařízení znovu.\n",
    L"Nie udało się odczytać ustawień z urządzenia, dlatego nie można ich zapisać.\n"
    L"Ponownie rozpoznaj urządzenie.\n");
constexpr LocalizedText VERSION(
    L"Version", L"Version", L"Version", L"Versione", L"バージョン", L"버전", L"Versión", L"Versie",
    L"Версия", L"版本", L"Versio", L"Verze", L"Wersja");
constexpr LocalizedText DEFAULT_CAPTION(
    L"DEFAULT", L"PAR DÉFAUT", L"STANDARD", L"DEFAULT", L"初期設定", L"기본값", L"PREDETERMINADO",
    L"STANDAARD", L"ПО УМОЛЧАНИЮ", L"默认", L"OLETUS", L"VÝCHOZÍ", L"DOMYŚLNE");
// Czech and Polish have no caption of their own.
constexpr LocalizedText MORE_SETTINGS(
    L"MORE SETTINGS", L"PLUS DE PARAMÈTRES", L"WEITERE EINSTELLUNGEN", L"ALTRE IMPOSTAZIONI",
    L"その他の設定", L"추가 설정", L"MÁS AJUSTES", L"MEER INSTELLINGEN",
    L"ДОПОЛНИТЕЛЬНЫЕ НАСТРОЙКИ", L"更多设置", L"LISÄÄ ASETUKSIA", L"MORE SETTINGS",
    L"MORE SETTINGS");

}  // namespace

// Each getter hands the caller's language number to its table's In and returns the result with no
// other work; adding a text means a new table above, a one-line getter here and its declaration in
// the header.
CString GetManagerLanguageText(int uiLanguage) { return MANAGER_LANGUAGE.In(uiLanguage); }
CString GetOkText(int uiLanguage) { return OK_CAPTION.In(uiLanguage); }
CString GetSendEmailText(int uiLanguage) { return SEND_EMAIL.In(uiLanguage); }
CString GetCancelText(int uiLanguage) { return CANCEL.In(uiLanguage); }
CString GetYesText(int uiLanguage) { return YES.In(uiLanguage); }
CString GetNoText(int uiLanguage) { return NO.In(uiLanguage); }
CString GetBackText(int uiLanguage) { return BACK.In(uiLanguage); }
CString GetNextText(int uiLanguage) { return NEXT.In(uiLanguage); }
CString GetNewDeviceText(int uiLanguage) { return NEW_DEVICE.In(uiLanguage); }
CString GetUpdateText(int uiLanguage) { return UPDATE.In(uiLanguage); }
CString GetRestoreText(int uiLanguage) { return RESTORE.In(uiLanguage); }

CString GetJogDialText(int uiLanguage) { return JOG_DIAL.In(uiLanguage); }
CString GetPhoneButtonText(int uiLanguage) { return PHONE_BUTTON.In(uiLanguage); }
CString GetCenterButtonText(int uiLanguage) { return CENTER_BUTTON.In(uiLanguage); }
CString GetPlusButtonText(int uiLanguage) { return PLUS_BUTTON.In(uiLanguage); }
CString GetMinusButtonText(int uiLanguage) { return MINUS_BUTTON.In(uiLanguage); }
CString GetLeftButtonText(int uiLanguage) { return LEFT_BUTTON.In(uiLanguage); }
CString GetRightButtonText(int uiLanguage) { return RIGHT_BUTTON.In(uiLanguage); }
CString GetPttButtonText(int uiLanguage) { return PTT_BUTTON.In(uiLanguage); }
CString GetPairingButtonText(int uiLanguage) { return PAIRING_BUTTON.In(uiLanguage); }

// Page numbers go through PageTextGroup before any lookup, so several pages can share one row of
// PAGE_NAMES, and PAGE_NAMES must keep its rows in PageTextGroup's order.
CString GetPageName(int page, int uiLanguage) {
    // The lookup below indexes PAGE_NAMES directly, so it relies on PageTextGroup answering either
    // PAGE_TEXT_GROUP_NONE or an index below PAGE_TEXT_GROUP_COUNT.
    const int group = PageTextGroup(page);
    // A page in group 2 gives that language's FIRMWARE UPDATE row and one in group 0 the WELCOME
    // row; the NONE case never looks at uiLanguage.
    return group == PAGE_TEXT_GROUP_NONE ? CString(UNKNOWN_PAGE_NAME) : PAGE_NAMES[group].In(uiLanguage);
}

CString GetCannotOpenUsbText(int uiLanguage) { return CANNOT_OPEN_USB.In(uiLanguage); }
CString GetNoDfuEngineText(int uiLanguage) { return NO_DFU_ENGINE.In(uiLanguage); }
CString GetFirmwareManagementModeText(int uiLanguage) { return FIRMWARE_MANAGEMENT_MODE.In(uiLanguage); }
CString GetCheckSdCardText(int uiLanguage) { return CHECK_SD_CARD.In(uiLanguage); }
CString GetTryAgainText(int uiLanguage) { return TRY_AGAIN.In(uiLanguage); }
CString GetCameraUpdateFailedText(int uiLanguage) { return CAMERA_UPDATE_FAILED.In(uiLanguage); }
CString GetNotRecognizedDeviceText(int uiLanguage) { return NOT_RECOGNIZED_DEVICE.In(uiLanguage); }
CString GetCannotMakeBackupText(int uiLanguage) { return CANNOT_MAKE_BACKUP.In(uiLanguage); }
// Lower case in every Latin-script row, since the word sits in the middle of another sentence
// rather than standing alone.
CString GetFirmwareWord(int uiLanguage) { return FIRMWARE_WORD.In(uiLanguage); }
CString GetDateTimeFormat(int uiLanguage) { return DATE_TIME_FORMAT.In(uiLanguage); }
CString GetEnableText(int uiLanguage) { return ENABLE.In(uiLanguage); }
CString GetDisableText(int uiLanguage) { return DISABLE.In(uiLanguage); }
CString GetEnabledText(int uiLanguage) { return ENABLED.In(uiLanguage); }
CString GetDisabledText(int uiLanguage) { return DISABLED.In(uiLanguage); }
CString GetSecondsText(int uiLanguage) { return SECONDS.In(uiLanguage); }
CString GetDeviceMismatchText(int uiLanguage) { return DEVICE_MISMATCH.In(uiLanguage); }
CString GetSettingsNotReadText(int uiLanguage) { return SETTINGS_NOT_READ.In(uiLanguage); }
CString GetVersionText(int uiLanguage) { return VERSION.In(uiLanguage); }
CString GetCopyrightText(int) { return COPYRIGHT_LINE; }
// Follows the pattern of GetCopyrightText with PRODUCT_NAME: the argument is ignored and every
// caller gets the same text.
CString GetProductName(int) { return PRODUCT_NAME; }
CString GetDefaultText(int uiLanguage) { return DEFAULT_CAPTION.In(uiLanguage); }
CString GetMoreSettingsText(int uiLanguage) { return MORE_SETTINGS.In(uiLanguage); }
