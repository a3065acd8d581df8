/*
 * Holds the firmware update page's texts as LocalizedText constants with thirteen rows each, plus
 * one file filter that is the same in every language. Getters in FirmwareUpdatePageText take a UI
 * language number and return the matching text as a CString. The constants sit in an anonymous
 * namespace, so these getters are the only way other files reach them. Nothing is shared between
 * calls and no call order is needed. POWER_CYCLE_TO_APPLY is the one text with a placeholder, and
 * the caller fills it.
 */
#include "text/FirmwareUpdateTexts.h"
#include "text/LocalizedText.h"

// Rows in the order of the UI language numbers: English, French, German,
// Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech,
// Polish. Continuation lines of numbered steps start with four blanks.
namespace {

// Button captions whose trailing ellipsis is part of every row, so a caller that adds its own
// would show two.
constexpr LocalizedText BROWSE(
    L"Browse...", L"Parcourir...", L"Durchsuchen...", L"Sfoglia...", L"参照...", L"찾아보기...",
    L"Examinar...", L"Bladeren...", L"Обзор...", L"浏览...", L"Selaa…", L"Procházet...",
    L"Przeglądaj...");
constexpr LocalizedText DOWNLOAD(
    L"Download...", L"Télécharger...", L"Herunterladen.", L"Download...", L"ダウンロード...",
    L"다운로드...", L"Descargar...", L"Downloaden...", L"Загрузить...", L"下载...", L"Lataa…",
    L"Stáhnout...", L"Pobierz...");
// Plain label texts with no placeholder and no line break, so they can be put on a control as
// returned.
constexpr LocalizedText FIRMWARE_TO_UPDATE(
    L"Firmware To Update", L"Micrologiciel à mettre à jour", L"Zu aktualisierende Firmware",
    L"Firmware da aggiornare", L"アップデートするファームウェア", L"업데이트할 펌웨어",
    L"Firmware para actualizar", L"Bij te werken firmware", L"Прошивка для обновления",
    L"要更新的固件", L"Päivitettävä laiteohjelma", L"Firmware k aktualizaci",
    L"Oprogramowanie do aktualizacji");
constexpr LocalizedText LATEST_VERSION(
    L"Latest Version", L"Dernière version", L"Neueste Version", L"Ultima versione", L"最新バージョン",
    L"최신 버전", L"Última versión", L"Nieuwste versie", L"Последняя версия", L"最新版本",
    L"Uusin versio", L"Nejnovější verze", L"Najnowsza wersja");
// The French, Japanese and Polish rows break the sentence with an embedded \n at a fixed word, so
// a change to one of those rows means placing that break again. The English row matches step 3 of
// VOICE_PROMPT_STEPS word for word, so a change to one usually belongs in the other. The Finnish
// row marks the button with parentheses instead of square brackets.
constexpr LocalizedText PRESS_UPDATE_TO_PROCEED(
    L"Press [UPDATE] to proceed with the firmware update.",
    L"Appuyez sur [METTRE À JOUR] pour effectuer la mise à jour du\nmicrologiciel.",
    L"Drücken Sie [UPDATE], um mit dem Firmware-Update fortzufahren.",
    L"Premere [AGGIORNA] per procedere con l'aggiornamento del firmware.",
    L"[アップデート]を押して、ファームウェアの\nアップデートを開始してください。",
    L"[업데이트]를 눌러 펌웨어 업데이트를 진행하세요.",
    L"Pulse [ACTUALIZAR] para continuar con la actualización del firmware.",
    L"Druk op [BIJWERKEN] om de firmware bij te werken.",
    L"Нажмите [ОБНОВИТЬ], чтобы начать обновление прошивки.",
    L"按 [更新] 开始固件更新。",
    L"Paina (PÄIVITÄ) päivittääksesi laiteohjelman.",
    L"Stisknutím [AKTUALIZOVAT] zahájíte aktualizaci firmwaru.",
    L"Naciśnij [AKTUALIZUJ], aby przeprowadzić\naktualizację oprogramowania.");
// Each row is one wide string that the compiler joins from adjacent literals. Within it, \n
// separates three numbered steps, and nothing follows step 3, unlike CAMERA_POST_UPDATE_STEPS. The
// Korean row keeps each step on a single line and has no continuation lines. The bracketed names
// refer to the page's download and update buttons.
constexpr LocalizedText VOICE_PROMPT_STEPS(
    L"1. To change the language of the voice prompt, click on the drop down\n"
    L"    menu to select your desired voice prompt language.\n"
    L"2. Press [DOWNLOAD] to download the firmware for your desired voice\n"
    L"    prompt language to your computer.\n"
    L"3. Press [UPDATE] to proceed with the firmware update.",
    L"1. Pour changer la langue des messages vocaux, cliquez sur le menu\n"
    L"    déroulant et choisissez la langue souhaitée.\n"
    L"2. Appuyez sur [TÉLÉCHARGER] pour télécharger sur votre ordinateur le\n"
    L"    micrologiciel de la langue choisie.\n"
    L"3. Appuyez sur [METTRE À JOUR] pour effectuer la mise à jour du micrologiciel.",
    L"1. Um die Sprache der Sprachansagen zu ändern, klicken Sie auf das\n"
    L"    Dropdown-Menü und wählen Sie die gewünschte Sprache.\n"
    L"2. Drücken Sie [HERUNTERLADEN], um die Firmware für die gewünschte\n"
    L"    Sprache auf Ihren Computer herunterzuladen.\n"
    L"3. Drücken Sie [UPDATE], um mit dem Firmware-Update fortzufahren.",
    L"1. Per cambiare la lingua dei messaggi vocali, fare clic sul menu\n"
    L"    a discesa e selezionare la lingua desiderata.\n"
    L"2. Premere [DOWNLOAD] per scaricare sul computer il firmware nella\n"
    L"    lingua desiderata.\n"
    L"3. Premere [AGGIORNA] per procedere con l'aggiornamento del firmware.",
    L"1. 音声プロンプトの言語を変更するには、ドロップダウンメニューから\n"
    L"    希望する言語を選択します。\n"
    L"2. [ダウンロード]を押して、選択した言語のファームウェアを\n"
    L"    コンピューターにダウンロードします。\n"
    L"3. [アップデート]を押して、ファームウェアをアップデートします。",
    L"1. 음성안내 언어를 변경하려면 드롭다운 메뉴에서 원하는 언어를 선택하세요.\n"
    L"2. [다운로드]를 눌러 선택한 언어의 펌웨어를 컴퓨터에 다운로드하세요.\n"
    L"3. [업데이트]를 눌러 펌웨어 업데이트를 진행하세요.",
    L"1. Para cambiar el idioma de las indicaciones de voz, haga clic en el\n"
    L"    menú desplegable y seleccione el idioma deseado.\n"
    L"2. Pulse [DESCARGAR] para descargar en su ordenador el firmware del\n"
    L"    idioma deseado.\n"
    L"3. Pulse [ACTUALIZAR] para continuar con la actualización del firmware.",
    L"1. Klik op het keuzemenu om de taal van de gesproken berichten te\n"
    L"    wijzigen en kies de gewenste taal.\n"
    L"2. Druk op [DOWNLOADEN] om de firmware voor de gekozen taal naar uw\n"
    L"    computer te downloaden.\n"
    L"3. Druk op [BIJWERKEN] om de firmware bij te werken.",
    L"1. Чтобы изменить язык голосовых подсказок, откройте раскрывающееся\n"
    L"    меню и выберите нужный язык.\n"
    L"2. Нажмите [ЗАГРУЗИТЬ], чтобы загрузить прошивку с нужным языком\n"
    L"    на компьютер.\n"
    L"3. Нажмите [ОБНОВИТЬ], чтобы начать обновление прошивки.",
    L"1. 要更改语音提示语言，请点击下拉菜单\n"
    L"    选择所需的语音提示语言。\n"
    L"2. 按 [下载] 将所需语言的固件\n"
    L"    下载到您的计算机。\n"
    L"3. 按 [更新] 开始固件更新。",
    L"1. Vaihda äänikehotteiden kieli valitsemalla haluamasi kieli\n"
    L"    avattavasta valikosta.\n"
    L"2. Paina (LATAA) ladataksesi haluamasi kielen laiteohjelman\n"
    L"    tietokoneellesi.\n"
    L"3. Paina (PÄIVITÄ) päivittääksesi laiteohjelman.",
    L"1. Chcete-li změnit jazyk hlasových pokynů, klikněte na rozbalovací\n"
    L"    nabídku a vyberte požadovaný jazyk.\n"
    L"2. Stisknutím [STÁHNOUT] stáhnete do počítače firmware pro\n"
    L"    požadovaný jazyk.\n"
    L"3. Stisknutím [AKTUALIZOVAT] zahájíte aktualizaci firmwaru.",
    L"1. Aby zmienić język komunikatów głosowych, kliknij menu rozwijane\n"
    L"    i wybierz żądany język.\n"
    L"2. Naciśnij [POBIERZ], aby pobrać na komputer oprogramowanie\n"
    L"    w wybranym języku.\n"
    L"3. Naciśnij [AKTUALIZUJ], aby przeprowadzić aktualizację oprogramowania.");
// A plain wide pointer rather than a LocalizedText, because the filter has a single form for all
// languages.
constexpr const wchar_t* FIRMWARE_FILE_FILTER = L"Firmware Files(*.img)|";
// Every row is one paragraph with no \n. Adjacent literals are joined with nothing in between, so
// in the space-separated languages the blank at the end of each fragment is the only gap between
// two words, and dropping it would run those words together. The Japanese and Chinese rows need no
// such blanks.
constexpr LocalizedText CLEAR_PAIRING_ADVICE(
    L"It is strongly recommended to clear the existing pairing information from the phone and to "
    L"perform a Bluetooth pairing again. You need to reconfigure the device setting again according "
    L"to your original setting.",
    L"Il est vivement recommandé d'effacer les informations de couplage existantes du téléphone et "
    L"d'effectuer à nouveau un couplage Bluetooth. Vous devez reconfigurer les paramètres de "
    L"l'appareil selon vos réglages d'origine.",
    L"Es wird dringend empfohlen, die vorhandenen Kopplungsinformationen vom Telefon zu löschen "
    L"und die Bluetooth-Kopplung erneut durchzuführen. Sie müssen die Geräteeinstellungen "
    L"entsprechend Ihren ursprünglichen Einstellungen neu konfigurieren.",
    L"Si consiglia vivamente di cancellare dal telefono le informazioni di associazione esistenti "
    L"e di eseguire di nuovo l'associazione Bluetooth. È necessario riconfigurare le impostazioni "
    L"del dispositivo secondo le impostazioni originali.",
    L"電話から既存のペアリング情報を消去し、Bluetoothペアリングをやり直すことを強くお勧めします。"
    L"デバイス設定を元の設定に合わせて再構成する必要があります。",
    L"전화기에서 기존 페어링 정보를 삭제하고 블루투스 페어링을 다시 수행할 것을 적극 권장합니다. "
    L"장치 설정을 원래 설정에 맞게 다시 구성해야 합니다.",
    L"Se recomienda encarecidamente borrar la información de emparejamiento existente del teléfono "
    L"y volver a realizar el emparejamiento Bluetooth. Debe volver a configurar el dispositivo "
    L"según su configuración original.",
    L"Het wordt sterk aanbevolen om de bestaande koppelingsgegevens van de telefoon te wissen en de "
    L"Bluetooth-koppeling opnieuw uit te voeren. U moet de apparaatinstellingen opnieuw "
    L"configureren volgens uw oorspronkelijke instellingen.",
    L"Настоятельно рекомендуется удалить существующие данные сопряжения из телефона и заново "
    L"выполнить сопряжение по Bluetooth. Необходимо заново настроить устройство в соответствии с "
    L"исходными настройками.",
    L"强烈建议清除手机中现有的配对信息，然后重新进行蓝牙配对。您需要按照原来的设置重新配置设备设置。",
    L"On erittäin suositeltavaa poistaa puhelimesta nykyiset pariliitostiedot ja muodostaa "
    L"Bluetooth-pariliitos uudelleen. Laitteen asetukset on määritettävä uudelleen alkuperäisten "
    L"asetustesi mukaisesti.",
    L"Důrazně doporučujeme vymazat z telefonu stávající informace o párování a znovu provést "
    L"párování Bluetooth. Nastavení zařízení je nutné znovu nakonfigurovat podle původního "
    L"nastavení.",
    L"Zdecydowanie zaleca się usunięcie z telefonu istniejących informacji o parowaniu i ponowne "
    L"sparowanie przez Bluetooth. Należy ponownie skonfigurować ustawienia urządzenia zgodnie z "
    L"pierwotnymi ustawieniami.");
// The Czech and Polish rows put no full stop after the placeholder.
constexpr LocalizedText POWER_CYCLE_TO_APPLY(
    L"%s.\nPower off and power on ZB62 to apply new firmware.",
    L"%s.\nÉteignez puis rallumez le ZB62 pour appliquer le nouveau micrologiciel.",
    L"%s.\nSchalten Sie den ZB62 aus und wieder ein, um die neue Firmware anzuwenden.",
    L"%s.\nSpegnere e riaccendere lo ZB62 per applicare il nuovo firmware.",
    L"%s.\n新しいファームウェアを適用するには、ZB62の電源を切ってから入れ直してください。",
    L"%s.\n새 펌웨어를 적용하려면 ZB62의 전원을 껐다가 다시 켜세요.",
    L"%s.\nApague y vuelva a encender el ZB62 para aplicar el nuevo firmware.",
    L"%s.\nSchakel de ZB62 uit en weer in om de nieuwe firmware toe te passen.",
    L"%s.\nВыключите и снова включите ZB62, чтобы применить новую прошивку.",
    L"%s.\n请关闭 ZB62 电源后重新开启，以应用新固件。",
    L"%s.\nKatkaise ZB62:n virta ja kytke se uudelleen, jotta uusi laiteohjelma otetaan käyttöön.",
    L"%s\nChcete-li použít nový firmware, vypněte a zapněte ZB62.",
    L"%s\nWyłącz i włącz zasilanie urządzenia ZB62, aby zastosować nowe oprogramowanie układowe.");
// Every row ends with \n after step 4, so any text placed after it starts on a line of its own.
// The four steps keep the same order in every language: unplug, wait for the power-off, reconnect
// and power on, then press OK.
constexpr LocalizedText CAMERA_POST_UPDATE_STEPS(
    L"1. Disconnect the USB cable from the VEXIL.\n"
    L"2. Wait until the VEXIL completes update and powers off.\n"
    L"3. Connect USB cable to the VEXIL and then power on it.\n"
    L"4. Press [OK] button.\n",
    L"1. Débranchez le câble USB de la VEXIL.\n"
    L"2. Attendez que la VEXIL termine la mise à jour et s'éteigne.\n"
    L"3. Branchez le câble USB à la VEXIL, puis allumez-la.\n"
    L"4. Appuyez sur le bouton [OK].\n",
    L"1. Trennen Sie das USB-Kabel von der VEXIL.\n"
    L"2. Warten Sie, bis die VEXIL das Update abgeschlossen hat\n"
    L"    und sich ausschaltet.\n"
    L"3. Schließen Sie das USB-Kabel an die VEXIL an und schalten\n"
    L"    Sie sie dann ein.\n"
    L"4. Drücken Sie die Schaltfläche [OK].\n",
    L"1. Scollegare il cavo USB dalla VEXIL.\n"
    L"2. Attendere che la VEXIL completi l'aggiornamento e si\n"
    L"    spenga.\n"
    L"3. Collegare il cavo USB alla VEXIL e accenderla.\n"
    L"4. Premere il pulsante [OK].\n",
    L"1. VEXILからUSBケーブルを外します。\n"
    L"2. VEXILがアップデートを完了して電源が切れるまで\n"
    L"    お待ちください。\n"
    L"3. USBケーブルをVEXILに接続してから、電源を入れます。\n"
    L"4. [OK]ボタンを押します。\n",
    L"1. VEXIL에서 USB 케이블을 분리하세요.\n"
    L"2. VEXIL이 업데이트를 완료하고 전원이 꺼질 때까지 기다리세요.\n"
    L"3. USB 케이블을 연결한 후 전원을 켜세요.\n"
    L"4. [확인] 버튼을 누르세요.\n",
    L"1. Desconecte el cable USB de la VEXIL.\n"
    L"2. Espere a que la VEXIL complete la actualización y se\n"
    L"    apague.\n"
    L"3. Conecte el cable USB a la VEXIL y enciéndala.\n"
    L"4. Pulse el botón [OK].\n",
    L"1. Koppel de USB-kabel los van de VEXIL.\n"
    L"2. Wacht tot de VEXIL de update heeft voltooid en\n"
    L"    wordt uitgeschakeld.\n"
    L"3. Sluit de USB-kabel aan op de VEXIL en zet deze aan.\n"
    L"4. Druk op de knop [OK].\n",
    L"1. Отсоедините USB-кабель от VEXIL.\n"
    L"2. Дождитесь, пока VEXIL завершит обновление\n"
    L"    и выключится.\n"
    L"3. Подключите USB-кабель к VEXIL, а затем\n"
    L"    включите камеру.\n"
    L"4. Нажмите кнопку [OK].\n",
    L"1. 从 VEXIL 上拔下 USB 数据线。\n"
    L"2. 等待 VEXIL 完成更新并关机。\n"
    L"3. 将 USB 数据线连接到 VEXIL，然后开机。\n"
    L"4.按下 [确定] 按钮。\n",
    L"1. Irrota USB-kaapeli VEXIL-kamerasta.\n"
    L"2. Odota, kunnes VEXIL on päivittynyt ja sammuu.\n"
    L"3. Liitä USB-kaapeli VEXIL-kameraan ja kytke siihen virta.\n"
    L"4. Paina [OK]-painiketta.\n",
    L"1. Odpojte kabel USB od kamery VEXIL.\n"
    L"2. Počkejte, až VEXIL dokončí aktualizaci a vypne se.\n"
    L"3. Připojte kabel USB ke kameře VEXIL a poté ji zapněte.\n"
    L"4. Stiskněte tlačítko [OK].\n",
    L"1. Odłącz kabel USB od kamery VEXIL.\n"
    L"2. Poczekaj, aż VEXIL zakończy aktualizację i się wyłączy.\n"
    L"3. Podłącz kabel USB do kamery VEXIL, a następnie ją włącz.\n"
    L"4. Naciśnij przycisk [OK].\n");

}  // namespace

namespace FirmwareUpdatePageText {

// Each getter passes uiLanguage to In on its constant and returns the result as a CString. None of
// them formats, trims or joins the text.
CString GetBrowseText(int uiLanguage) { return BROWSE.In(uiLanguage); }
CString GetDownloadText(int uiLanguage) { return DOWNLOAD.In(uiLanguage); }
CString GetFirmwareToUpdateText(int uiLanguage) { return FIRMWARE_TO_UPDATE.In(uiLanguage); }
CString GetLatestVersionText(int uiLanguage) { return LATEST_VERSION.In(uiLanguage); }
CString GetPressUpdateToProceedText(int uiLanguage) { return PRESS_UPDATE_TO_PROCEED.In(uiLanguage); }
// Returns the three steps as one multi-line block, so the control that shows it must allow several
// lines.
CString GetVoicePromptStepsText(int uiLanguage) { return VOICE_PROMPT_STEPS.In(uiLanguage); }
// The parameter is unnamed, so it is ignored, but it keeps the signature of the other getters. The
// wide pointer becomes a CString on return.
CString GetFirmwareFileFilterText(int) { return FIRMWARE_FILE_FILTER; }
CString GetClearPairingAdviceText(int uiLanguage) { return CLEAR_PAIRING_ADVICE.In(uiLanguage); }
// The result is still a format string. With the text Update succeeded, the English row gives
// Update succeeded.\nPower off and power on ZB62 to apply new firmware. The Czech and Polish rows
// give the text without the full stop. The caller must supply exactly one string argument.
CString GetPowerCycleToApplyText(int uiLanguage) { return POWER_CYCLE_TO_APPLY.In(uiLanguage); }
// The trailing \n of each row is returned as it stands.
CString GetCameraPostUpdateStepsText(int uiLanguage) { return CAMERA_POST_UPDATE_STEPS.In(uiLanguage); }

}  // namespace FirmwareUpdatePageText
