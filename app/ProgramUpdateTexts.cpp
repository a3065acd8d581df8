/*
 * Builds the update messages in each UI language from LocalizedText tables, one row per language.
 * Small functions pick a row and, for the offer, fill in the product name, both versions and the
 * yes and no captions. A version's third number is shown only when it is positive.
 */
#include "app/ProgramUpdate.h"
#include "text/CommonTexts.h"
#include "text/LocalizedText.h"

namespace {

// Arguments in every language in this order: product, product, new major,
// new minor, new suffix, YES caption, NO caption, product, current major,
// current minor, current suffix.
constexpr LocalizedText UPDATE_OFFER(
    L"Newer version of %s is available. Would you like to update %s to v%d.%d%s?\n\n"
    L"Pressing the [%s] button will close this program, start downloading the update and guide to installation.\n"
    L"Pressing the [%s] button will start %s v%d.%d%s without updating.",
    L"Une nouvelle version de %s est disponible. Voulez-vous mettre à jour %s vers v%d.%d%s ?\n\n"
    L"Le bouton [%s] ferme ce programme, lance le téléchargement de la mise à jour et guide l'installation.\n"
    L"Le bouton [%s] démarre %s v%d.%d%s sans mise à jour.",
    L"Eine neuere Version von %s ist verfügbar. Möchten Sie %s auf v%d.%d%s aktualisieren?\n\n"
    L"Die Schaltfläche [%s] schließt dieses Programm, lädt das Update herunter und führt durch die Installation.\n"
    L"Die Schaltfläche [%s] startet %s v%d.%d%s ohne Aktualisierung.",
    L"È disponibile una versione più recente di %s. Aggiornare %s alla v%d.%d%s?\n\n"
    L"Il pulsante [%s] chiude questo programma, avvia il download dell'aggiornamento e guida all'installazione.\n"
    L"Il pulsante [%s] avvia %s v%d.%d%s senza aggiornare.",
    L"%s の新しいバージョンがあります。%s を v%d.%d%s に更新しますか?\n\n"
    L"[%s] ボタンを押すと、このプログラムを終了し、更新ファイルのダウンロードを開始してインストールを案内します。\n"
    L"[%s] ボタンを押すと、更新せずに %s v%d.%d%s を起動します。",
    L"%s의 새 버전이 있습니다. %s을(를) v%d.%d%s(으)로 업데이트하시겠습니까?\n\n"
    L"[%s] 버튼을 누르면 이 프로그램을 닫고 업데이트 다운로드를 시작하며 설치를 안내합니다.\n"
    L"[%s] 버튼을 누르면 업데이트하지 않고 %s v%d.%d%s을(를) 시작합니다.",
    L"Hay una versión más reciente de %s. ¿Desea actualizar %s a v%d.%d%s?\n\n"
    L"El botón [%s] cierra este programa, inicia la descarga de la actualización y guía la instalación.\n"
    L"El botón [%s] inicia %s v%d.%d%s sin actualizar.",
    L"Er is een nieuwere versie van %s beschikbaar. Wilt u %s bijwerken naar v%d.%d%s?\n\n"
    L"De knop [%s] sluit dit programma, start het downloaden van de update en begeleidt de installatie.\n"
    L"De knop [%s] start %s v%d.%d%s zonder bij te werken.",
    L"Доступна новая версия %s. Обновить %s до v%d.%d%s?\n\n"
    L"Кнопка [%s] закроет программу, начнет загрузку обновления и поможет с установкой.\n"
    L"Кнопка [%s] запустит %s v%d.%d%s без обновления.",
    L"%s 有新版本可用。是否将 %s 更新到 v%d.%d%s?\n\n"
    L"按 [%s] 按钮将关闭本程序，开始下载更新并引导安装。\n"
    L"按 [%s] 按钮将不更新而启动 %s v%d.%d%s。",
    L"%s on saatavilla uudempana versiona. Haluatko päivittää %s version v%d.%d%s?\n\n"
    L"[%s]-painike sulkee tämän ohjelman, aloittaa päivityksen latauksen ja opastaa asennuksessa.\n"
    L"[%s]-painike käynnistää %s v%d.%d%s ilman päivitystä.",
    L"Je k dispozici novější verze %s. Chcete aktualizovat %s na v%d.%d%s?\n\n"
    L"Tlačítko [%s] zavře tento program, spustí stahování aktualizace a provede instalací.\n"
    L"Tlačítko [%s] spustí %s v%d.%d%s bez aktualizace.",
    L"Dostępna jest nowsza wersja %s. Czy zaktualizować %s do v%d.%d%s?\n\n"
    L"Przycisk [%s] zamknie ten program, rozpocznie pobieranie aktualizacji i poprowadzi przez instalację.\n"
    L"Przycisk [%s] uruchomi %s v%d.%d%s bez aktualizacji.");

// Shown as guide text, stored for every language, while the installer downloads.
constexpr LocalizedText UPDATE_DOWNLOADING(
    L"Downloading the update file.", L"Téléchargement du fichier de mise à jour.",
    L"Die Update-Datei wird heruntergeladen.", L"Download del file di aggiornamento.",
    L"更新ファイルをダウンロードしています。", L"업데이트 파일을 다운로드하는 중입니다.",
    L"Descargando el archivo de actualización.", L"Het updatebestand wordt gedownload.",
    L"Загрузка файла обновления.", L"正在下载更新文件。", L"Ladataan päivitystiedostoa.",
    L"Stahování souboru aktualizace.", L"Pobieranie pliku aktualizacji.");

// Shown once the signature check passes, just before the installer is opened.
constexpr LocalizedText UPDATE_DOWNLOADED(
    L"Successfully downloaded the update file.", L"Le fichier de mise à jour a été téléchargé.",
    L"Die Update-Datei wurde heruntergeladen.", L"File di aggiornamento scaricato correttamente.",
    L"更新ファイルのダウンロードが完了しました。", L"업데이트 파일을 다운로드했습니다.",
    L"El archivo de actualización se descargó correctamente.", L"Het updatebestand is gedownload.",
    L"Файл обновления успешно загружен.", L"已成功下载更新文件。", L"Päivitystiedosto ladattiin onnistuneesti.",
    L"Soubor aktualizace byl úspěšně stažen.", L"Plik aktualizacji został pobrany.");

// Shown as a warning when IsInstallerTrusted rejects the file, which is then not opened.
constexpr LocalizedText INSTALLER_NOT_TRUSTED(
    L"The downloaded update file has no valid digital signature. It was not started.",
    L"Le fichier de mise à jour téléchargé n'a pas de signature numérique valide. Il n'a pas été lancé.",
    L"Die heruntergeladene Update-Datei hat keine gültige digitale Signatur. Sie wurde nicht gestartet.",
    L"Il file di aggiornamento scaricato non ha una firma digitale valida. Non è stato avviato.",
    L"ダウンロードした更新ファイルに有効なデジタル署名がありません。起動しませんでした。",
    L"다운로드한 업데이트 파일에 유효한 디지털 서명이 없습니다. 실행하지 않았습니다.",
    L"El archivo de actualización descargado no tiene una firma digital válida. No se ha iniciado.",
    L"Het gedownloade updatebestand heeft geen geldige digitale handtekening. Het is niet gestart.",
    L"Загруженный файл обновления не имеет действительной цифровой подписи. Он не был запущен.",
    L"下载的更新文件没有有效的数字签名，未启动。",
    L"Ladatulla päivitystiedostolla ei ole kelvollista digitaalista allekirjoitusta. Sitä ei käynnistetty.",
    L"Stažený soubor aktualizace nemá platný digitální podpis. Nebyl spuštěn.",
    L"Pobrany plik aktualizacji nie ma prawidłowego podpisu cyfrowego. Nie został uruchomiony.");

// 3 gives ".3", so 1.3.3 reads "v1.3.3". Zero or a negative value gives "", so 1.3.0 reads "v1.3".
CString VersionSuffix(int third) {
    CString suffix;
    if (third > 0) suffix.Format(L".%d", third);
    return suffix;
}

}  // namespace

CString GetUpdateOfferText(int uiLanguage, int major, int minor, int third) {
    // The product name comes in the same language as the text around it.
    const CString product = GetProductName(uiLanguage);
    CString text;
    // Eleven arguments follow the order in the table's comment, and every row must keep that order
    // because Format fills the placeholders by position. With the list at 1.3.2, English asks to
    // update to "v1.3.2" and ends with "start <product> v1.2 without updating."
    text.Format(UPDATE_OFFER.Row(uiLanguage), static_cast<const wchar_t*>(product),
                static_cast<const wchar_t*>(product), major, minor, static_cast<const wchar_t*>(VersionSuffix(third)),
                static_cast<const wchar_t*>(GetYesText(uiLanguage)), static_cast<const wchar_t*>(GetNoText(uiLanguage)),
                static_cast<const wchar_t*>(product), kManagerVersionMajor, kManagerVersionMinor,
                static_cast<const wchar_t*>(VersionSuffix(kManagerVersionThird)));
    return text;
}

// These return finished rows, with no placeholders to fill.
CString GetUpdateDownloadingText(int uiLanguage) { return UPDATE_DOWNLOADING.In(uiLanguage); }
CString GetUpdateDownloadedText(int uiLanguage) { return UPDATE_DOWNLOADED.In(uiLanguage); }
// The same string in every language. ChooseInstallerPath passes it to AskSavePath.
CString GetUpdateFileFilterText() { return L"Manager Update Files(*.exe)|"; }
CString GetInstallerNotTrustedText(int uiLanguage) { return INSTALLER_NOT_TRUSTED.In(uiLanguage); }
