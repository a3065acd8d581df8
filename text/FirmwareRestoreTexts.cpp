#include "text/FirmwareRestoreTexts.h"
#include "text/LocalizedText.h"

// Rows in the order of the UI language numbers: English, French, German,
// Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech,
// Polish.
namespace {

constexpr LocalizedText BACKUP_INFO_TITLE(
    L"Backup Firmware Information", L"Info. micrologiciel de sauvegarde", L"Backup-Firmware-Infos",
    L"Informazioni Backup Firmware", L"バックアップファームウェア情報", L"백업 펌웨어 정보",
    L"Inform. Firmware Respaldo", L"Back-up-firmware-informatie", L"Сведения о Резервной Копии Прошивки",
    L"备份固件信息", L"Laiteohjelmiston varmuuskopion tiedot", L"Informace o záloze firmwaru",
    L"Informacje o kopii zapasowej oprogramowania układowego");

}  // namespace

CString GetBackupInfoTitleText(int uiLanguage) { return BACKUP_INFO_TITLE.In(uiLanguage); }
