/*
 * Supplies the three texts of the question shown when newer firmware is offered: the question
 * itself, and the labels for the current and the new version. Each text is a constexpr
 * LocalizedText in an anonymous namespace, so its rows are fixed at compile time and can be
 * reached only through the getters at the end. Each getter passes the language number to In, which
 * reads the row through Row and returns it as a CString. Rows follow the constructor's parameter
 * order, with English first.
 */
#include "text/NewFirmwareTexts.h"
#include "text/LocalizedText.h"

// Rows in the order of the UI language numbers: English, French, German,
// Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech,
// Polish.
namespace {

// Every row holds exactly one embedded \n, which splits the text into a statement and a yes/no
// question, so every language shows two lines.
constexpr LocalizedText NEW_FIRMWARE_QUESTION(
    L"New firmware is now available.\nWould you like to download it from the server and update onto it?",
    L"Un nouveau micrologiciel est disponible.\nVoulez-vous le télécharger depuis le serveur et l'installer ?",
    L"Eine neue Firmware ist verfügbar.\nMöchten Sie sie vom Server herunterladen und installieren?",
    L"È disponibile un nuovo firmware.\nScaricarlo dal server e installarlo?",
    L"新しいファームウェアが利用可能です。\nサーバーからダウンロードしてアップデートしますか？",
    L"새 펌웨어를 사용할 수 있습니다.\n서버에서 다운로드하여 업데이트하시겠습니까?",
    L"Hay un nuevo firmware disponible.\n¿Desea descargarlo del servidor e instalarlo?",
    L"Er is nieuwe firmware beschikbaar.\nWilt u deze van de server downloaden en installeren?",
    L"Доступна новая прошивка.\nЗагрузить её с сервера и установить?",
    L"有新的固件可用。\n是否从服务器下载并更新？",
    L"Uusi laiteohjelma on saatavilla.\nHaluatko ladata sen palvelimelta ja päivittää laitteen?",
    L"Je k dispozici nový firmware.\nChcete jej stáhnout ze serveru a nainstalovat?",
    L"Dostępne jest nowe oprogramowanie.\nCzy pobrać je z serwera i zainstalować?");
// Both version labels end in "v", so digits written directly after the label read as "v" followed
// by the number, with no space in any language.
constexpr LocalizedText CURRENT_VERSION(
    L"Current version: v", L"Version actuelle : v", L"Aktuelle Version: v", L"Versione attuale: v",
    L"現在のバージョン: v", L"현재 버전: v", L"Versión actual: v", L"Huidige versie: v", L"Текущая версия: v",
    L"当前版本: v", L"Nykyinen versio: v", L"Aktuální verze: v", L"Obecna wersja: v");
constexpr LocalizedText NEW_VERSION(
    L"New version: v", L"Nouvelle version : v", L"Neue Version: v", L"Nuova versione: v",
    L"新しいバージョン: v", L"새 버전: v", L"Nueva versión: v", L"Nieuwe versie: v", L"Новая версия: v",
    L"新版本: v", L"Uusi versio: v", L"Nová verze: v", L"Nowa wersja: v");

}  // namespace

CString GetNewFirmwareQuestionText(int uiLanguage) { return NEW_FIRMWARE_QUESTION.In(uiLanguage); }
CString GetCurrentVersionText(int uiLanguage) { return CURRENT_VERSION.In(uiLanguage); }
CString GetNewVersionText(int uiLanguage) { return NEW_VERSION.In(uiLanguage); }
