// The guide message of the main window, kept in all 13 languages so that a
// language change shows it again, and the main window's own texts.
#include "app/UpdaterDlg.h"
#include "app/BoldFont.h"
#include "app/MessageBox.h"
#include "device/CodeList.h"
#include "text/CommonTexts.h"
#include "text/FirmwareMessages.h"
#include "text/LocalizedText.h"
#include "text/MakerIdentity.h"
#include "text/StatusTexts.h"
#include <vector>

namespace {

// Each LocalizedText holds one text per UI language, given in the same order in every table, and
// In(language) returns the one for that language.
const LocalizedText kSave(L"SAVE", L"ENREGISTRER", L"SPEICHERN", L"SALVA", L"保存", L"저장", L"GUARD.", L"OPSLAAN",
                          L"СОХРАНИТЬ", L"保存", L"TALLENNA", L"ULOŽIT", L"ZAPISZ");
const LocalizedText kAbout(L"About...", L"À propos...", L"Info...", L"Informazioni...", L"...について", L"정보...",
                           L"Acerca de...", L"Info...", L"О программе...", L"关于...", L"Tietoja...",
                           L"O aplikaci...", L"Informacje...");
const LocalizedText kOnlineHelp(L"Online Help", L"Aide en ligne", L"Online-Help", L"Guida online",
                                L"オンラインヘルプ", L"온라인 도움말", L"Ayuda en línea", L"Online Help",
                                L"Онлайн-справка", L"在线帮助", L"Online-ohje", L"Online nápověda", L"Pomoc online");
const LocalizedText kDiagnosticLog(L"Diagnostic Log", L"Journal de diagnostic", L"Diagnoseprotokoll",
                                   L"Registro diagnostico", L"診断ログ", L"진단 로그", L"Reg. Diagn.",
                                   L"Diagnoselogboek", L"Журнал диагностики", L"诊断日志", L"Diagnostiikkaloki",
                                   L"Diagnostický protokol", L"Dziennik diagnostyczny");
const LocalizedText kClose(L"Close", L"Fermer", L"Schließen", L"Chiudi", L"閉じる", L"닫기", L"Cerr.", L"Sluiten",
                           L"Закрыть", L"关闭", L"Sulje", L"Zavřít", L"Zamknij");
// Each translation keeps exactly one %s, which FormatWith fills with the device setting page's
// name.
const LocalizedText kSaveChangesPrompt(
    L"Would you like to save %s changes?", L"Voulez-vous enregistrer les modifications de %s ?",
    L"Möchten Sie die Änderungen in %s speichern?", L"Salvare le modifiche in %s?", L"%sの変更を保存しますか？",
    L"%s 변경 사항을 저장하시겠습니까?", L"¿Desea guardar los cambios de %s?", L"Wilt u de wijzigingen in %s opslaan?",
    L"Сохранить изменения в разделе %s?", L"是否保存%s的更改？", L"Haluatko tallentaa muutokset kohdassa %s？",
    L"Chcete uložit změny v části %s？", L"Czy zapisać zmiany w sekcji %s？");
// One %s, filled with the single button the model's HoldButtons names.
const LocalizedText kHoldOneButton(
    L"Press and hold the %s until this message disappears.",
    L"Maintenez %s enfoncé jusqu'à ce que ce message disparaisse.",
    L"%s gedrückt halten, bis diese Meldung nicht mehr angezeigt wird.",
    L"Tenere premuto %s finché questo messaggio non scompare.", L"このメッセージが消えるまで%sを押し続けてください。",
    L"이 메시지가 사라질 때까지 %s을(를) 길게 누르십시오.", L"Mantenga pulsado %s hasta que desaparezca este mensaje.",
    L"Houd %s ingedrukt totdat dit bericht verdwijnt.", L"Нажмите и удерживайте %s, пока это сообщение не исчезнет.",
    L"按住%s，直到此消息消失。", L"Pidä %s painettuna, kunnes tämä viesti katoaa.",
    L"Stiskněte a podržte %s, dokud tato zpráva nezmizí.", L"Naciśnij i przytrzymaj %s, aż ten komunikat zniknie.");
// Two %s, filled in order with the model's first and second buttons.
const LocalizedText kHoldTwoButtons(
    L"Press and hold the %s and %s until this message disappears.",
    L"Maintenez %s et %s enfoncés jusqu'à ce que ce message disparaisse.",
    L"%s und %s gedrückt halten, bis diese Meldung nicht mehr angezeigt wird.",
    L"Tenere premuti %s e %s finché questo messaggio non scompare.",
    L"このメッセージが消えるまで%sと%sを押し続けてください。",
    L"이 메시지가 사라질 때까지 %s 및 %s을(를) 길게 누르십시오.",
    L"Mantenga pulsados %s y %s hasta que desaparezca este mensaje.",
    L"Houd %s en %s ingedrukt totdat dit bericht verdwijnt.",
    L"Нажмите и удерживайте %s и %s, пока это сообщение не исчезнет.", L"同时按住%s和%s，直到此消息消失。",
    L"Pidä %s ja %s painettuina, kunnes tämä viesti katoaa.",
    L"Stiskněte a podržte %s a %s, dokud tato zpráva nezmizí.",
    L"Naciśnij i przytrzymaj %s i %s, aż ten komunikat zniknie.");
// Five %s, filled positionally by GetBackupFailedMessage: the restore page name twice, the
// firmware word, the update page name and the OK text. A translation must keep that order, since
// Format cannot reorder them.
const LocalizedText kBackupFailed(
    L"Creating a backup file for %s has failed. For %s, download the previous %s file from " MAKER_WEB_SITE
    L", and update the file manually using the Device Manager's %s. To continue, click the [%s] button below.",
    L"La création d'un fichier de sauvegarde pour %s a échoué. Pour %s, téléchargez le fichier %s précédent sur "
    MAKER_WEB_SITE L"/fr, puis mettez-le à jour manuellement avec la fonction %s du Device Manager. Pour continuer, "
    L"cliquez sur le bouton [%s] ci-dessous.",
    L"Das Erstellen einer Sicherungsdatei für %s ist fehlgeschlagen. Laden Sie für %s die vorherige %s-Datei von "
    MAKER_WEB_SITE L"/de herunter und aktualisieren Sie sie manuell mit %s im Device Manager. Klicken Sie zum "
    L"Fortfahren unten auf [%s].",
    L"Impossibile creare un file di backup per %s. Per %s, scaricare il file %s precedente da " MAKER_WEB_SITE
    L" e aggiornarlo manualmente con la funzione %s del Device Manager. Per continuare, fare clic sul pulsante [%s] "
    L"qui sotto.",
    L"%sのバックアップファイルを作成できませんでした。%sを行うには、" MAKER_WEB_SITE
    L" から以前の%sファイルをダウンロードし、Device Managerの%sで手動で更新してください。続行するには、下の[%s]ボタンを"
    L"クリックしてください。",
    L"%s용 백업 파일을 만들지 못했습니다. %s을(를) 위해 " MAKER_WEB_SITE
    L"에서 이전 %s 파일을 다운로드한 후 Device Manager의 %s에서 직접 업데이트하십시오. 계속하려면 아래의 [%s] 버튼을 "
    L"클릭하십시오.",
    L"No se pudo crear un archivo de copia de seguridad para %s. Para %s, descargue el archivo de %s anterior de "
    MAKER_WEB_SITE L"/es y actualícelo manualmente con %s del Device Manager. Para continuar, pulse el botón [%s].",
    L"Het maken van een back-upbestand voor %s is mislukt. Download voor %s het vorige %s-bestand van " MAKER_WEB_SITE
    L" en werk het handmatig bij met %s van de Device Manager. Klik op de knop [%s] hieronder om door te gaan.",
    L"Не удалось создать файл резервной копии для %s. Для %s загрузите предыдущий файл %s с сайта " MAKER_WEB_SITE
    L" и обновите его вручную в разделе %s программы Device Manager. Чтобы продолжить, нажмите кнопку [%s] ниже.",
    L"无法为%s创建备份文件。如需%s，请从 " MAKER_WEB_SITE
    L" 下载之前的%s文件，并使用 Device Manager 的%s手动更新。要继续，请单击下方的[%s]按钮。",
    L"Varmuuskopiotiedoston luominen kohteelle %s epäonnistui. Kohdetta %s varten lataa edellinen %s-tiedosto "
    L"osoitteesta " MAKER_WEB_SITE L" ja päivitä se käsin Device Managerin toiminnolla %s. Jatka napsauttamalla "
    L"alla olevaa [%s]-painiketta.",
    L"Vytvoření záložního souboru pro %s se nezdařilo. Pro %s stáhněte předchozí soubor %s z " MAKER_WEB_SITE
    L" a aktualizujte jej ručně pomocí funkce %s v Device Manageru. Pokračujte kliknutím na tlačítko [%s] níže.",
    L"Nie udało się utworzyć pliku kopii zapasowej dla %s. Aby wykonać %s, pobierz poprzedni plik %s ze strony "
    MAKER_WEB_SITE L" i zaktualizuj go ręcznie za pomocą funkcji %s programu Device Manager. Aby kontynuować, "
    L"kliknij poniżej przycisk [%s].");

// The CString is passed as a raw pointer because Format reads its arguments as variadic values;
// the format must hold exactly one %s.
CString FormatWith(const CString& format, const CString& argument) {
    CString text;
    text.Format(format, static_cast<const wchar_t*>(argument));
    return text;
}

// Both ends inclusive: 0x5620 to 0x5624 takes five codes.
bool InRange(int code, int first, int last) { return code >= first && code <= last; }

// Which device buttons the hold instructions name for a model.
struct HoldButtons {
    // Each member returns a button's name in the language it is given; one is for the one-button
    // instruction, first and second for the two-button one.
    CString (*one)(int);
    CString (*first)(int);
    CString (*second)(int);
};

// The first matching group wins. 0x5622 falls in 0x5620 to 0x5624, so it holds the minus button
// alone, or plus and minus together; a code in no group gets the phone button alone, or jog dial
// and phone button.
HoldButtons HoldButtonsOf(int model) {
    if (IsListed(model, {0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3030, 0x3032, 0x3040, 0x3050, 0x4010,
                        0x4020, 0x4021, 0x4030, 0x5522, 0x5524, 0x5536, 0x5610, 0x5611, 0x5612, 0x6210}) ||
        InRange(model, 0x5620, 0x5624))
        return {GetMinusButtonText, GetPlusButtonText, GetMinusButtonText};
    if (IsListed(model, {0x3300, 0x5520, 0x5560, 0x5562}))
        return {GetMinusButtonText, GetJogDialText, GetPhoneButtonText};
    if (IsListed(model, {0x5526, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114}))
        return {GetMinusButtonText, GetCenterButtonText, GetPlusButtonText};
    if (IsListed(model, {0x2020, 0x4120, 0x4D20, 0x4D21, 0x4D50, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121}) ||
        InRange(model, 0x4110, 0x4113))
        return {GetCenterButtonText, GetCenterButtonText, GetPlusButtonText};
    if (model == 0x4040) return {GetLeftButtonText, GetLeftButtonText, GetRightButtonText};
    if (model == 0x5210) return {GetPairingButtonText, GetPttButtonText, GetPairingButtonText};
    return {GetPhoneButtonText, GetJogDialText, GetPhoneButtonText};
}

}  // namespace

void CUpdaterDlg::SetGuideText(CString text, int language) {
    // Languages outside 0 to UI_LANG_COUNT - 1 are ignored, so the array is never written out of
    // bounds.
    if (language >= 0 && language < UI_LANG_COUNT) m_strGuideText[language] = text;
}

// The current language passes through ClampUiLanguage before it indexes the array.
CString CUpdaterDlg::GetGuideText() const { return m_strGuideText[ClampUiLanguage(m_nLanguage)]; }

// Only displays text; what a language change shows again is what SetGuideText stored, as
// BuildReadyGuide and ShowSettingsNotRestored do first.
void CUpdaterDlg::ShowGuideText(CString text, BOOL bWarning) {
    // Remembered for the details box, which chooses its style from it.
    m_bGuideNormal = !bWarning;
    m_staticGuideBox.SetWindowText(L"");
    m_staticGuideText.SetWindowText(text);
    // The line and its box change colour with the kind of message.
    m_staticGuideBox.Invalidate();
    m_staticGuideText.Invalidate();
}

// Builds the ready message for the current page and USB product id in every language and returns
// the current one; BuildInProgressGuide does the same with the in-progress texts.
CString CUpdaterDlg::BuildReadyGuide() {
    // Every language's text is stored, so a later language change can show the message again
    // without knowing how it was built.
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        SetGuideText(GetReadyText(m_nPage, m_nUsbProductId, language), language);
    return GetGuideText();
}

CString CUpdaterDlg::BuildInProgressGuide() {
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        SetGuideText(GetInProgressText(m_nPage, m_nUsbProductId, language), language);
    return GetGuideText();
}

// Shown as a normal message, not a warning.
void CUpdaterDlg::ShowReadyGuide() { ShowGuideText(BuildReadyGuide(), FALSE); }

void CUpdaterDlg::ShowSettingsNotRestored() {
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        SetGuideText(GetSettingsNotRestoredText(language), language);
    // TRUE shows it as a warning.
    ShowGuideText(GetGuideText(), TRUE);
}

// Unlike ShowGuideText, leaves m_bGuideNormal as it was and invalidates nothing.
void CUpdaterDlg::ShowStoredGuideText() {
    m_staticGuideBox.SetWindowText(L"");
    m_staticGuideText.SetWindowText(GetGuideText());
}

// Opens a modal box with the current page's name over the stored guide text in the current
// language.
void CUpdaterDlg::OnBnClickedGuideDetails() {
    CString text;
    // For example "[<page name>]" on the first line, then the guide text.
    text.Format(L"[%s]\n%s", static_cast<const wchar_t*>(GetPageName(m_nPage, m_nLanguage)),
                static_cast<const wchar_t*>(GetGuideText()));
    const CString ok = GetOkText(m_nLanguage);
    const SIZE size = {510, 160};
    CDialogMessageBox details(this);
    // The second argument is 0 for a normal guide and 1 for a warning; the OK caption and the 510
    // by 160 size are passed by address.
    details.Setup(text, m_bGuideNormal ? 0 : 1, nullptr, &ok, &size);
    details.DoModal();
}

// The spaces and arrows are part of the captions: a next text of Next gives "Next        >  ", a
// back text of Back gives "  <       Back".
CString CUpdaterDlg::GetNextCaption() const { return FormatWith(L"%s        >  ", GetNextText(m_nLanguage)); }
CString CUpdaterDlg::GetNewDeviceCaption() const { return FormatWith(L"%s  >  ", GetNewDeviceText(m_nLanguage)); }
CString CUpdaterDlg::GetBackCaption() const { return FormatWith(L"  <       %s", GetBackText(m_nLanguage)); }
// The arrow points the way the button leads: back to the update page, on to the restore page.
CString CUpdaterDlg::GetToFirmwareUpdateCaption() const {
    return FormatWith(L"  <  %s", GetPageName(PAGE_FIRMWARE_UPDATE, m_nLanguage));
}
CString CUpdaterDlg::GetToFirmwareRestoreCaption() const {
    return FormatWith(L"%s  >  ", GetPageName(PAGE_FIRMWARE_RESTORE, m_nLanguage));
}
CString CUpdaterDlg::GetUpdateCaption() const { return GetUpdateText(m_nLanguage); }
CString CUpdaterDlg::GetRestoreCaption() const { return GetRestoreText(m_nLanguage); }
// These read the tables above in the current UI language; the about box and the context menu take
// their captions from them.
CString CUpdaterDlg::GetSaveText() const { return kSave.In(m_nLanguage); }
CString CUpdaterDlg::GetAboutText() const { return kAbout.In(m_nLanguage); }
CString CUpdaterDlg::GetOnlineHelpText() const { return kOnlineHelp.In(m_nLanguage); }
CString CUpdaterDlg::GetDiagnosticLogText() const { return kDiagnosticLog.In(m_nLanguage); }
CString CUpdaterDlg::GetCloseText() const { return kClose.In(m_nLanguage); }

// With a page name of Settings, the English text reads "Would you like to save Settings changes?"
CString CUpdaterDlg::GetSaveChangesPrompt() const {
    return FormatWith(kSaveChangesPrompt.In(m_nLanguage), GetPageName(PAGE_DEVICE_SETTING, m_nLanguage));
}

CString CUpdaterDlg::GetHoldButtonInstruction() const {
    // The button follows m_nTargetModel through HoldButtonsOf.
    return FormatWith(kHoldOneButton.In(m_nLanguage), HoldButtonsOf(m_nTargetModel).one(m_nLanguage));
}

CString CUpdaterDlg::GetHoldTwoButtonsInstruction() const {
    // Looked up once, so both names come from the same model group.
    const HoldButtons buttons = HoldButtonsOf(m_nTargetModel);
    CString text;
    // The first button fills the first %s and the second the second, e.g. plus then minus for
    // 0x2010.
    text.Format(kHoldTwoButtons.In(m_nLanguage), static_cast<const wchar_t*>(buttons.first(m_nLanguage)),
                static_cast<const wchar_t*>(buttons.second(m_nLanguage)));
    return text;
}

CString CUpdaterDlg::GetBackupFailedMessage() const {
    // Fetched once, since the message names the restore page twice.
    const CString restore = GetPageName(PAGE_FIRMWARE_RESTORE, m_nLanguage);
    CString text;
    text.Format(kBackupFailed.In(m_nLanguage), static_cast<const wchar_t*>(restore),
                static_cast<const wchar_t*>(restore), static_cast<const wchar_t*>(GetFirmwareWord(m_nLanguage)),
                static_cast<const wchar_t*>(GetPageName(PAGE_FIRMWARE_UPDATE, m_nLanguage)),
                static_cast<const wchar_t*>(GetOkText(m_nLanguage)));
    return text;
}

// Puts the bold font on every bound control of the main window, with a smaller bold one on the
// long-named page buttons in French and German. It then keeps both fonts in members for as long as
// the controls use them.
void CUpdaterDlg::ApplyBoldFonts() {
    // New fonts go on the controls before the old ones are released.
    CFont bold, longNames;
    // When the dialog has no font or creation fails, every control and both members keep what they
    // had.
    if (!CreateBoldFontOf(*this, bold)) return;
    // The bound controls, not their ids: a lookup by id asks the system for
    // the window's children each time.
    CWnd* const boldControls[] = {&m_staticDeviceName, &m_staticDeviceVersion, &m_btnAbout, &m_btnClose,
                                  &m_btnGuideDetails, &m_btnWelcome, &m_btnDeviceRecognition,
                                  &m_btnFirmwareUpdate, &m_btnFirmwareRestore, &m_btnDeviceSetting,
                                  &m_staticPageTitle, &m_staticGuideBox, &m_staticGuideText,
                                  &m_staticPercent, &m_staticPercentSign, &m_btnBack, &m_btnToFirmwareUpdate,
                                  &m_btnNext, &m_btnToFirmwareRestore, &m_btnAction, &m_btnTab1,
                                  &m_btnTab2, &m_listPages};
    // TRUE redraws each control with its new font at once.
    for (CWnd* control : boldControls) control->SetFont(&bold, TRUE);
    // French and German page names run longer; their buttons get a font one step
    // smaller (the negative height field moves towards zero).
    if (m_nLanguage == UI_LANG_FRENCH || m_nLanguage == UI_LANG_GERMAN) {
        if (CreateBoldFontOf(*this, longNames, 1)) {
            // French shrinks the device recognition and firmware restore buttons, German only the
            // device setting button; they first got the full bold font above.
            const std::vector<CWnd*> longNameButtons =
                m_nLanguage == UI_LANG_FRENCH ? std::vector<CWnd*>{&m_btnDeviceRecognition, &m_btnFirmwareRestore}
                                              : std::vector<CWnd*>{&m_btnDeviceSetting};
            for (CWnd* button : longNameButtons) button->SetFont(&longNames, TRUE);
        }
    }
    // Only now, with no control left on it, is the old bold font deleted; Detach hands the new
    // handle to the member so it outlives this function.
    m_fontBold.DeleteObject();
    m_fontBold.Attach(bold.Detach());
    m_fontBoldLongNames.DeleteObject();
    // In other languages, or when the smaller font failed, longNames is empty and the member stays
    // empty after DeleteObject.
    if (longNames.GetSafeHandle()) m_fontBoldLongNames.Attach(longNames.Detach());
}
