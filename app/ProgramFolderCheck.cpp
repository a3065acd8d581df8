// The start-up check that the program can write beside itself. Installed
// where its user may not write, it would otherwise lose its settings, its
// backups and its downloads one failure at a time.
#include "app/UpdaterDlg.h"
#include "app/MessageBox.h"
#include "platform/Win32.h"
#include "text/CommonTexts.h"
#include "text/LocalizedText.h"

namespace {

// Filled with the folder.
const LocalizedText kFolderNotWritable(
    L"The Device Manager cannot write to its folder %s. Its settings, the backups of device settings and downloaded "
    L"firmware cannot be saved there, and firmware updates may fail. Install the Device Manager in a folder you can "
    L"write to, or give your user account permission to write to this folder.",
    L"Le Device Manager ne peut pas écrire dans son dossier %s. Ses paramètres, les sauvegardes des paramètres de "
    L"l'appareil et le micrologiciel téléchargé ne peuvent pas y être enregistrés, et les mises à jour du "
    L"micrologiciel peuvent échouer. Installez le Device Manager dans un dossier où vous pouvez écrire, ou autorisez "
    L"votre compte d'utilisateur à écrire dans ce dossier.",
    L"Der Device Manager kann nicht in seinen Ordner %s schreiben. Seine Einstellungen, die Sicherungen der "
    L"Geräteeinstellungen und heruntergeladene Firmware können dort nicht gespeichert werden, und Firmware-Updates "
    L"können fehlschlagen. Installieren Sie den Device Manager in einem Ordner, in den Sie schreiben dürfen, oder geben "
    L"Sie Ihrem Benutzerkonto Schreibrechte für diesen Ordner.",
    L"Il Device Manager non può scrivere nella propria cartella %s. Le sue impostazioni, i backup delle impostazioni "
    L"del dispositivo e il firmware scaricato non possono esservi salvati, e gli aggiornamenti del firmware potrebbero "
    L"non riuscire. Installare il Device Manager in una cartella in cui è possibile scrivere, oppure concedere al "
    L"proprio account utente l'autorizzazione di scrittura per questa cartella.",
    L"Device Managerはフォルダー %s に書き込めません。設定、デバイス設定のバックアップ、ダウンロードしたファームウェアを"
    L"保存できず、ファームウェアの更新が失敗する場合があります。書き込み可能なフォルダーにDevice Managerをインストール"
    L"するか、このフォルダーへの書き込み権限をユーザーアカウントに与えてください。",
    L"Device Manager가 폴더 %s에 쓸 수 없습니다. 설정, 장치 설정 백업 및 다운로드한 펌웨어를 저장할 수 없으며 펌웨어 "
    L"업데이트가 실패할 수 있습니다. 쓰기 가능한 폴더에 Device Manager를 설치하거나 사용자 계정에 이 폴더에 대한 쓰기 "
    L"권한을 부여하십시오.",
    L"El Device Manager no puede escribir en su carpeta %s. No se pueden guardar allí sus ajustes, las copias de "
    L"seguridad de los ajustes del dispositivo ni el firmware descargado, y las actualizaciones del firmware pueden "
    L"fallar. Instale el Device Manager en una carpeta en la que pueda escribir o conceda a su cuenta de usuario "
    L"permiso de escritura en esta carpeta.",
    L"De Device Manager kan niet schrijven naar zijn map %s. Zijn instellingen, de back-ups van apparaatinstellingen en "
    L"gedownloade firmware kunnen daar niet worden opgeslagen, en firmware-updates kunnen mislukken. Installeer de "
    L"Device Manager in een map waarin u kunt schrijven, of geef uw gebruikersaccount schrijfrechten voor deze map.",
    L"Программа Device Manager не может записывать в свою папку %s. Ее настройки, резервные копии настроек устройства "
    L"и загруженная прошивка не могут быть сохранены, а обновление прошивки может завершиться ошибкой. Установите "
    L"Device Manager в папку, доступную для записи, или предоставьте своей учетной записи право записи в эту папку.",
    L"Device Manager 无法写入其文件夹 %s。无法保存其设置、设备设置的备份和下载的固件，固件更新可能会失败。请将 Device "
    L"Manager 安装到您可以写入的文件夹中，或为您的用户帐户授予此文件夹的写入权限。",
    L"Device Manager ei voi kirjoittaa kansioonsa %s. Sen asetuksia, laiteasetusten varmuuskopioita ja ladattua "
    L"laiteohjelmaa ei voi tallentaa sinne, ja laiteohjelman päivitykset voivat epäonnistua. Asenna Device Manager "
    L"kansioon, johon voit kirjoittaa, tai anna käyttäjätilillesi kirjoitusoikeus tähän kansioon.",
    L"Device Manager nemůže zapisovat do své složky %s. Jeho nastavení, zálohy nastavení zařízení a stažený firmware do "
    L"ní nelze uložit a aktualizace firmwaru mohou selhat. Nainstalujte Device Manager do složky, do které můžete "
    L"zapisovat, nebo udělte svému uživatelskému účtu oprávnění k zápisu do této složky.",
    L"Program Device Manager nie może zapisywać w swoim folderze %s. Nie można w nim zapisać jego ustawień, kopii "
    L"zapasowych ustawień urządzenia ani pobranego oprogramowania, a aktualizacje oprogramowania mogą się nie powieść. "
    L"Zainstaluj program Device Manager w folderze, w którym możesz zapisywać, lub nadaj swojemu kontu użytkownika "
    L"uprawnienia do zapisu w tym folderze.");

// A file made there, and gone again when closed: the answer Windows itself
// gives, whatever the folder's permissions seem to say. Made through the
// device table, so that a simulated machine can refuse it.
bool CanWriteIn(const CString& folder) {
    // The probe name is appended straight to folder, so folder must end with a separator:
    // "C:\App\" and process 4120 give "C:\App\~write-check-4120.tmp". The process id keeps two
    // running copies of the program from probing with the same name.
    CString probe;
    probe.Format(L"%s~write-check-%lu.tmp", static_cast<const wchar_t*>(folder), ::GetCurrentProcessId());
    const platform::Win32Table& system = platform::Win32();
    // CREATE_NEW never opens a file that is already there, so an existing file with the probe's
    // name also reads as not writable. Share mode 0 keeps others out while the probe exists, and
    // FILE_FLAG_DELETE_ON_CLOSE removes it when the handle closes, so a successful check leaves
    // nothing behind.
    const HANDLE file = system.CreateFileW(probe, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    // Any failure counts as not writable, whether it is denied access, a missing folder or a name
    // clash.
    if (file == INVALID_HANDLE_VALUE) return false;
    // Closing the handle is what deletes the probe, so it must happen before returning.
    system.CloseHandle(file);
    return true;
}

}  // namespace

// Only warns: the program goes on after the box closes, and the check is not repeated.
void CUpdaterDlg::CheckFolderIsWritable(const CString& folder) {
    // An empty folder is skipped rather than reported, since the probe would then be a relative
    // name in the current directory.
    if (folder.IsEmpty() || CanWriteIn(folder)) return;
    const CString ok = GetOkText(m_nLanguage);
    // This is the same {530, 230} size the update offer passes to Setup.
    const SIZE size = {530, 230};
    CDialogMessageBox warning(this);
    // FillPlaceholder puts the folder into the %s of the current language's row. The OK caption is
    // the only button text passed.
    warning.Setup(FillPlaceholder(kFolderNotWritable.Row(m_nLanguage), folder), 1, nullptr, &ok, &size);
    // Modal, so the caller waits until the user closes the warning.
    warning.DoModal();
}
