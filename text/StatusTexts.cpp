/*
 * Builds the status sentences shown on each page from constant tables whose rows hold one sentence
 * for each of the thirteen UI languages. PageText maps a page to its group through PageTextGroup
 * and picks that group's entry from the in-progress, succeeded or failed table. A page with no
 * group falls back to the all-empty NO_TEXT, and the getters then take the UI language's row.
 * GetReadyText instead builds its sentence from format rows, filling placeholders with the page
 * name, the next-button text or the backup note. The tables are read-only constants, so the
 * getters keep no state and may be called in any order.
 */
#include "text/StatusTexts.h"
#include "text/CommonTexts.h"
#include "text/LocalizedText.h"

// Rows in the order of the UI language numbers: English, French, German,
// Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech,
// Polish. Tables by page are indexed by PageTextGroup.
namespace {

// Used only for page 1, where the placeholder takes the next-button text instead of a page name;
// some rows put brackets or quote marks around the placeholder and some do not, so those marks
// come from the row and not from the filled text.
constexpr LocalizedText PRESS_TO_PROCEED_FORMAT(
    L"Press %s to proceed.", L"Appuyez sur [%s] pour continuer.",
    L"Drücken Sie [%s], um fortzufahren.", L"Premere [%s] per continuare.",
    L"「%s」を押して進みます。", L"%s 버튼을 눌러 진행하세요.", L"Pulse [%s] para continuar.",
    L"Druk op [%s] om door te gaan.", L"Нажмите [%s], чтобы продолжить.", L"按 [%s] 继续。",
    L"Jatka painamalla [%s].", L"Pokračujte stisknutím [%s].", L"Naciśnij [%s], aby kontynuować.");
// The plain ready format for grouped pages other than page 1, with one placeholder for the page
// name; GetReadyText swaps it for the backup-note format on pages 3 and 4 when the product id
// reaches the firmware management value.
constexpr LocalizedText READY_FOR_FORMAT(
    L"Ready for %s", L"Prêt pour %s", L"Bereit für %s", L"Pronto per %s", L"%sの準備完了",
    L"%s 준비 완료", L"Listo para %s", L"Klaar voor %s", L"Готово: %s", L"%s 已准备就绪",
    L"Valmis: %s", L"Připraveno pro %s", L"Gotowe do: %s");
// Filled twice: first with the backup note, which turns %%s into the page
// placeholder.
constexpr LocalizedText READY_WITH_BACKUP_NOTE_FORMAT(
    L"Ready for %%s. %s", L"Prêt pour %%s. %s", L"Bereit für %%s. %s", L"Pronto per %%s. %s",
    L"%%sの準備完了. %s", L"%%s 준비 완료. %s", L"Listo para %%s. %s", L"Klaar voor %%s. %s",
    L"Готово: %%s. %s", L"%%s 已准备就绪。%s", L"Valmis: %%s. %s", L"Připraveno pro %%s. %s",
    L"Gotowe do: %%s. %s");

// One entry per page group, in group order, each with one sentence per UI language and no
// placeholder; PageText indexes this array by group, so a new group needs an entry here at the
// matching position.
constexpr LocalizedText IN_PROGRESS[PAGE_TEXT_GROUP_COUNT] = {
    {L"On selecting device.", L"Sélection de l'appareil en cours.", L"Gerät wird ausgewählt.",
     L"Selezione del dispositivo in corso.", L"デバイスを選択しています。", L"장치 선택 중.",
     L"Seleccionando dispositivo.", L"Apparaat wordt geselecteerd.", L"Выбор устройства.",
     L"正在选择设备。", L"Valitaan laitetta.", L"Probíhá výběr zařízení.", L"Wybieranie urządzenia."},
    {L"On recognizing device.", L"Reconnaissance de l'appareil en cours.", L"Gerät wird erkannt.",
     L"Riconoscimento del dispositivo in corso.", L"デバイスを認識しています。", L"장치 인식 중.",
     L"Reconociendo dispositivo.", L"Apparaat wordt herkend.", L"Распознавание устройства.",
     L"正在识别设备。", L"Tunnistetaan laitetta.", L"Probíhá rozpoznávání zařízení.",
     L"Rozpoznawanie urządzenia."},
    {L"On updating firmware.", L"Mise à jour du micrologiciel en cours.",
     L"Firmware wird aktualisiert.", L"Aggiornamento del firmware in corso.",
     L"ファームウェアをアップデートしています。", L"펌웨어 업데이트 중.", L"Actualizando firmware.",
     L"Firmware wordt bijgewerkt.", L"Обновление прошивки.", L"正在更新固件。",
     L"Päivitetään laiteohjelmaa.", L"Probíhá aktualizace firmwaru.", L"Aktualizowanie oprogramowania."},
    {L"On restoring firmware.", L"Restauration du micrologiciel en cours.",
     L"Firmware wird wiederhergestellt.", L"Ripristino del firmware in corso.",
     L"ファームウェアを復元しています。", L"펌웨어 복원 중.", L"Restaurando firmware.",
     L"Firmware wordt hersteld.", L"Восстановление прошивки.", L"正在恢复固件。",
     L"Palautetaan laiteohjelmaa.", L"Probíhá obnovení firmwaru.", L"Przywracanie oprogramowania."},
    {L"On saving device setting.", L"Enregistrement des paramètres de l'appareil en cours.",
     L"Geräteeinstellungen werden gespeichert.",
     L"Salvataggio delle impostazioni del dispositivo in corso.", L"デバイス設定を保存しています。",
     L"장치 설정 저장 중.", L"Guardando la configuración del dispositivo.",
     L"Apparaatinstellingen worden opgeslagen.", L"Сохранение настроек устройства.",
     L"正在保存设备设置。", L"Tallennetaan laitteen asetuksia.", L"Probíhá ukládání nastavení zařízení.",
     L"Zapisywanie ustawień urządzenia."},
};

// Unlike the in-progress table, the first two entries carry placeholders: each row of the first
// has two, each row of the second has one, and the last three have none. Callers must supply as
// many values as the entry has, and the rows do not all put the two placeholders in the same part
// of the sentence (compare the English and Dutch rows).
constexpr LocalizedText SUCCEEDED[PAGE_TEXT_GROUP_COUNT] = {
    {L"%s selected. %s", L"%s sélectionné. %s", L"%s ausgewählt. %s", L"%s selezionato. %s",
     L"%sが選択されました。%s", L"%s 선택됨. %s", L"%s seleccionado. %s", L"%s %s geselecteerd.",
     L"%s Выбрано устройство %s.", L"%s 已选择 %s。", L"%s valittu. %s", L"%s Vybráno %s",
     L"%s Wybrano %s"},
    {L"Device recognized successfully. %s", L"Appareil reconnu avec succès. %s",
     L"Gerät erfolgreich erkannt. %s", L"Dispositivo riconosciuto correttamente. %s",
     L"デバイスが正常に認識されました。%s", L"장치 인식 성공 %s",
     L"Dispositivo reconocido correctamente. %s", L"Apparaat succesvol herkend. %s",
     L"Устройство успешно распознано. %s", L"设备识别成功。%s",
     L"Laite tunnistettu onnistuneesti %s", L"Zařízení bylo úspěšně rozpoznáno %s",
     L"Urządzenie zostało rozpoznane. %s"},
    {L"Firmware updated successfully", L"Micrologiciel mis à jour avec succès",
     L"Firmware erfolgreich aktualisiert", L"Firmware aggiornato correttamente",
     L"ファームウェアが正常にアップデートされました", L"펌웨어 업데이트 성공",
     L"Firmware actualizado correctamente", L"Firmware succesvol bijgewerkt",
     L"Прошивка успешно обновлена", L"固件更新成功", L"Laiteohjelma päivitetty onnistuneesti",
     L"Firmware byl úspěšně aktualizován", L"Oprogramowanie zostało zaktualizowane"},
    {L"Firmware restored successfully", L"Micrologiciel restauré avec succès",
     L"Firmware erfolgreich wiederhergestellt", L"Firmware ripristinato correttamente",
     L"ファームウェアが正常に復元されました", L"펌웨어 복원 성공",
     L"Firmware restaurado correctamente", L"Firmware succesvol hersteld",
     L"Прошивка успешно восстановлена", L"固件恢复成功", L"Laiteohjelma palautettu onnistuneesti",
     L"Firmware byl úspěšně obnoven", L"Oprogramowanie zostało przywrócone"},
    {L"Device setting saved successfully", L"Paramètres de l'appareil enregistrés avec succès",
     L"Geräteeinstellungen erfolgreich gespeichert",
     L"Impostazioni del dispositivo salvate correttamente", L"デバイス設定が正常に保存されました",
     L"장치 설정 저장 성공", L"Configuración del dispositivo guardada correctamente",
     L"Apparaatinstellingen succesvol opgeslagen", L"Настройки устройства успешно сохранены",
     L"设备设置保存成功", L"Laitteen asetukset tallennettu onnistuneesti",
     L"Nastavení zařízení bylo úspěšně uloženo", L"Ustawienia urządzenia zostały zapisane"},
};

// Every row is empty; PageText returns it for a page in no group, and it also fills table slots
// where a group has no sentence, so both cases reach the caller alike.
constexpr LocalizedText NO_TEXT(
    L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"");
// Entries keep the same group order as the other two tables; the first slot is filled with NO_TEXT
// rather than left out, so the later entries stay at their group positions.
constexpr LocalizedText FAILED[PAGE_TEXT_GROUP_COUNT] = {
    NO_TEXT,
    {L"Failed to recognize device", L"Échec de la reconnaissance de l'appareil",
     L"Gerät konnte nicht erkannt werden", L"Impossibile riconoscere il dispositivo",
     L"デバイスの認識に失敗しました", L"장치 인식 실패", L"Error al reconocer el dispositivo",
     L"Herkennen van apparaat mislukt", L"Не удалось распознать устройство", L"设备识别失败",
     L"Laitteen tunnistus epäonnistui", L"Rozpoznání zařízení se nezdařilo",
     L"Nie udało się rozpoznać urządzenia"},
    {L"Failed to update firmware", L"Échec de la mise à jour du micrologiciel",
     L"Firmware konnte nicht aktualisiert werden", L"Impossibile aggiornare il firmware",
     L"ファームウェアのアップデートに失敗しました", L"펌웨어 업데이트 실패",
     L"Error al actualizar el firmware", L"Bijwerken van firmware mislukt",
     L"Не удалось обновить прошивку", L"固件更新失败", L"Laiteohjelman päivitys epäonnistui",
     L"Aktualizace firmwaru se nezdařila", L"Nie udało się zaktualizować oprogramowania"},
    {L"Failed to restore firmware", L"Échec de la restauration du micrologiciel",
     L"Firmware konnte nicht wiederhergestellt werden", L"Impossibile ripristinare il firmware",
     L"ファームウェアの復元に失敗しました", L"펌웨어 복원 실패", L"Error al restaurar el firmware",
     L"Herstellen van firmware mislukt", L"Не удалось восстановить прошивку", L"固件恢复失败",
     L"Laiteohjelman palautus epäonnistui", L"Obnovení firmwaru se nezdařilo",
     L"Nie udało się przywrócić oprogramowania"},
    {L"Failed to save device setting", L"Échec de l'enregistrement des paramètres de l'appareil",
     L"Geräteeinstellungen konnten nicht gespeichert werden",
     L"Impossibile salvare le impostazioni del dispositivo", L"デバイス設定の保存に失敗しました",
     L"장치 설정 저장 실패", L"Error al guardar la configuración del dispositivo",
     L"Opslaan van apparaatinstellingen mislukt", L"Не удалось сохранить настройки устройства",
     L"设备设置保存失败", L"Laitteen asetusten tallennus epäonnistui",
     L"Uložení nastavení zařízení se nezdařilo", L"Nie udało się zapisać ustawień urządzenia"},
};

// The Korean row names no model.
constexpr LocalizedText FIRMWARE_NOT_SUPPORTED(
    L"Firmware version is not supported by the H8Y EVO. Update to the latest version of H8Y EVO "
    L"firmware.",
    L"Cette version du micrologiciel n'est pas prise en charge par le H8Y EVO. Installez la "
    L"dernière version du micrologiciel du H8Y EVO.",
    L"Diese Firmware-Version wird vom H8Y EVO nicht unterstützt. Aktualisieren Sie auf die "
    L"neueste Firmware-Version des H8Y EVO.",
    L"La versione del firmware non è supportata dall'H8Y EVO. Aggiornare all'ultima versione del "
    L"firmware dell'H8Y EVO.",
    L"このファームウェアバージョンはH8Y EVOではサポートされていません。"
    L"H8Y EVOのファームウェアを最新バージョンにアップデートしてください。",
    L"이 펌웨어 버전은 지원되지 않습니다. 최신 버전으로 업데이트하세요.",
    L"El H8Y EVO no admite esta versión de firmware. Actualice a la última versión del firmware "
    L"del H8Y EVO.",
    L"Deze firmwareversie wordt niet ondersteund door de H8Y EVO. Werk bij naar de nieuwste "
    L"firmwareversie van de H8Y EVO.",
    L"Эта версия прошивки не поддерживается H8Y EVO. Обновите прошивку H8Y EVO до последней "
    L"версии.",
    L"H8Y EVO 不支持此固件版本。请将 H8Y EVO 固件更新到最新版本。",
    L"H8Y EVO ei tue tätä laiteohjelmaversiota. Päivitä H8Y EVO:n laiteohjelma uusimpaan "
    L"versioon.",
    L"Tato verze firmwaru není podporována zařízením H8Y EVO. Aktualizujte firmware H8Y EVO na "
    L"nejnovější verzi.",
    L"Ta wersja oprogramowania nie jest obsługiwana przez H8Y EVO. Zaktualizuj oprogramowanie "
    L"H8Y EVO do najnowszej wersji.");

constexpr int FIRMWARE_MANAGEMENT_PRODUCT_ID = 0x8000;

// Returns a reference into a static table, so it stays valid for the program's life. The table is
// indexed without a range check, so PageTextGroup must give either PAGE_TEXT_GROUP_NONE or an
// index below PAGE_TEXT_GROUP_COUNT.
const LocalizedText& PageText(const LocalizedText (&table)[PAGE_TEXT_GROUP_COUNT], int page) {
    const int group = PageTextGroup(page);
    return group == PAGE_TEXT_GROUP_NONE ? NO_TEXT : table[group];
}

}  // namespace

// Example for page 3 with product id 0x8000 in English: the first fill puts the backup note after
// Ready for, leaving one placeholder where the page goes, and the last fill puts page 3's name
// there; with product id 0x7FFF the plain ready format is filled with the page name alone.
CString GetReadyText(int page, int productId, int uiLanguage) {
    const int group = PageTextGroup(page);
    // The group check comes before the page 1 check, so page 1 gets the press-to-proceed text only
    // if PageTextGroup places it in a group.
    if (group == PAGE_TEXT_GROUP_NONE) return CString();
    if (page == 1) return FillPlaceholder(PRESS_TO_PROCEED_FORMAT.Row(uiLanguage), GetNextText(uiLanguage));
    CString format = READY_FOR_FORMAT.Row(uiLanguage);
    // Only pages 3 and 4 take the backup note; other pages with the same product id keep the plain
    // format.
    const bool firmwarePage = page == 3 || page == 4;
    if (firmwarePage && productId >= FIRMWARE_MANAGEMENT_PRODUCT_ID) {
        format = FillPlaceholder(READY_WITH_BACKUP_NOTE_FORMAT.Row(uiLanguage), GetCannotMakeBackupText(uiLanguage));
    }
    // In both branches format now holds exactly one placeholder, which takes the page name in the
    // UI language.
    return FillPlaceholder(format, GetPageName(page, uiLanguage));
}

// These three getters differ only in the table they pass to PageText; the unnamed second parameter
// gives them the same parameter list as GetReadyText.
CString GetInProgressText(int page, int, int uiLanguage) { return PageText(IN_PROGRESS, page).In(uiLanguage); }
CString GetSucceededText(int page, int, int uiLanguage) { return PageText(SUCCEEDED, page).In(uiLanguage); }
CString GetFailedText(int page, int, int uiLanguage) { return PageText(FAILED, page).In(uiLanguage); }
// Not tied to a page: the same warning in the UI language whatever page is showing.
CString GetFirmwareNotSupportedText(int uiLanguage) { return FIRMWARE_NOT_SUPPORTED.In(uiLanguage); }
