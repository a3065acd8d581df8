// The recognition page's own texts in the 13 UI languages: the connection
// instructions and the sentences of the recognition failure boxes.
#include "app/UpdaterDlg.h"
#include "link/DialogDeviceRecognition.h"
#include "link/TextFill.h"
#include "text/CommonTexts.h"
#include "text/LocalizedText.h"
#include "text/MakerIdentity.h"

namespace {

// The brand word of the instructions' second step.
constexpr const wchar_t* kBrandWord = L"Oxu";

// The first instruction step, with its number written into each row; the second and third steps
// follow it in the text built by GetMicroUsbInstructionText, so the three rows must stay numbered
// 1 to 3 together.
const LocalizedText kPowerOffAndConnect(
    L"1. Power off your product and connect it to your PC using the supplied microUSB cable.\n\n\n",
    L"1. Éteignez votre produit et connectez-le à votre PC à l'aide du câble microUSB fourni.\n\n\n",
    L"1. Schalten Sie Ihr Produkt aus und verbinden Sie es mit dem mitgelieferten microUSB-Kabel mit Ihrem PC.\n\n\n",
    L"1. Spegnete il prodotto e collegatelo al PC con il cavo microUSB in dotazione.\n\n\n",
    L"1. 製品の電源を切り、付属のmicroUSBケーブルでPCに接続してください。\n\n\n",
    L"1. 제품의 전원을 끄고 제공된 microUSB 케이블로 PC에 연결하십시오.\n\n\n",
    L"1. Apague su producto y conéctelo a su PC con el cable microUSB suministrado.\n\n\n",
    L"1. Schakel uw product uit en sluit het met de meegeleverde microUSB-kabel aan op uw pc.\n\n\n",
    L"1. Выключите устройство и подключите его к компьютеру с помощью прилагаемого кабеля microUSB.\n\n\n",
    L"1. 关闭产品电源，并使用附带的microUSB数据线将其连接到电脑。\n\n\n",
    L"1. Sammuta tuote ja liitä se tietokoneeseen mukana toimitetulla microUSB-kaapelilla.\n\n\n",
    L"1. Vypněte svůj produkt a připojte jej k počítači pomocí dodaného kabelu microUSB.\n\n\n",
    L"1. Wyłącz produkt i podłącz go do komputera za pomocą dołączonego kabla microUSB.\n\n\n");

// The %s takes the brand word kBrandWord, the same in every language.
const LocalizedText kPowerOn(
    L"2. Power on your %s product.\n\n\n",
    L"2. Allumez votre produit %s.\n\n\n",
    L"2. Schalten Sie Ihr %s-Produkt ein.\n\n\n",
    L"2. Accendete il prodotto %s.\n\n\n",
    L"2. %s製品の電源を入れてください。\n\n\n",
    L"2. %s 제품의 전원을 켜십시오.\n\n\n",
    L"2. Encienda su producto %s.\n\n\n",
    L"2. Schakel uw %s-product in.\n\n\n",
    L"2. Включите устройство %s.\n\n\n",
    L"2. 打开%s产品的电源。\n\n\n",
    L"2. Käynnistä %s-tuotteesi.\n\n\n",
    L"2. Zapněte svůj produkt %s.\n\n\n",
    L"2. Włącz produkt %s.\n\n\n");

// The %d takes the step number and the %s the Next button's text, in that order, so both
// placeholders must keep this order in every row.
const LocalizedText kPressNext(
    L"%d. Press the [%s >] button.\r\n",
    L"%d. Appuyez sur le bouton [%s >].\r\n",
    L"%d. Drücken Sie die Schaltfläche [%s >].\r\n",
    L"%d. Premete il pulsante [%s >].\r\n",
    L"%d. [%s >] ボタンを押してください。\r\n",
    L"%d. [%s >] 버튼을 누르십시오.\r\n",
    L"%d. Pulse el botón [%s >].\r\n",
    L"%d. Druk op de knop [%s >].\r\n",
    L"%d. Нажмите кнопку [%s >].\r\n",
    L"%d. 按 [%s >] 按钮。\r\n",
    L"%d. Paina [%s >] -painiketta.\r\n",
    L"%d. Stiskněte tlačítko [%s >].\r\n",
    L"%d. Naciśnij przycisk [%s >].\r\n");

// The first %s takes the support address and the second the name of the diagnostic-log menu. The
// finished sentence becomes the last part of the interface mismatch and interface problem boxes.
const LocalizedText kSupportMail(
    L"Send email to Technical Support (%s) with diagnostic log which can be created by pressing the right mouse "
    L"button and selecting [%s] menu.\n",
    L"Envoyez un e-mail au support technique (%s) avec le journal de diagnostic, que vous pouvez créer en cliquant "
    L"avec le bouton droit de la souris et en choisissant le menu [%s].\n",
    L"Senden Sie eine E-Mail an den technischen Support (%s) mit dem Diagnoseprotokoll, das Sie mit der rechten "
    L"Maustaste über das Menü [%s] erstellen können.\n",
    L"Inviate un'e-mail all'assistenza tecnica (%s) con il registro diagnostico, che si crea premendo il tasto "
    L"destro del mouse e scegliendo il menu [%s].\n",
    L"診断ログを添えてテクニカルサポート (%s) にメールでお問い合わせください。診断ログはマウスの右ボタンを押して "
    L"[%s] メニューを選ぶと作成できます。\n",
    L"진단 로그를 첨부하여 기술 지원팀(%s)에 이메일을 보내십시오. 진단 로그는 마우스 오른쪽 버튼을 누르고 [%s] "
    L"메뉴를 선택하여 만들 수 있습니다.\n",
    L"Envíe un correo electrónico al soporte técnico (%s) con el registro de diagnóstico, que puede crear pulsando "
    L"el botón derecho del ratón y eligiendo el menú [%s].\n",
    L"Stuur een e-mail naar de technische ondersteuning (%s) met het diagnoselogboek, dat u maakt door op de "
    L"rechtermuisknop te drukken en het menu [%s] te kiezen.\n",
    L"Отправьте письмо в службу технической поддержки (%s) с журналом диагностики, который можно создать, нажав "
    L"правую кнопку мыши и выбрав пункт меню [%s].\n",
    L"请将诊断日志通过电子邮件发送给技术支持 (%s)。按鼠标右键并选择 [%s] 菜单即可创建诊断日志。\n",
    L"Lähetä sähköpostia tekniseen tukeen (%s) ja liitä mukaan diagnostiikkaloki, jonka voit luoda painamalla "
    L"hiiren oikeaa painiketta ja valitsemalla valikon [%s].\n",
    L"Pošlete e-mail technické podpoře (%s) s diagnostickým protokolem, který vytvoříte stisknutím pravého "
    L"tlačítka myši a výběrem nabídky [%s].\n",
    L"Wyślij wiadomość e-mail do pomocy technicznej (%s) z dziennikiem diagnostycznym, który można utworzyć, "
    L"naciskając prawy przycisk myszy i wybierając menu [%s].\n");

// Filled with the less/more word, the found/obtained word and the support
// sentence; the Russian and Chinese rows take the found/obtained word first.
const LocalizedText kInterfaceMismatch(
    L"USB interface(s) %s than expected is(are) %s.\n%s",
    L"Interfaces USB en nombre %s à celui prévu (%s).\n%s",
    L"Es wurden %s USB-Schnittstellen als erwartet %s.\n%s",
    L"Interfacce USB in numero %s al previsto (%s).\n%s",
    L"予想より%sUSBインターフェースが%s。\n%s",
    L"예상보다 %s USB 인터페이스가 %s.\n%s",
    L"Interfaces USB en número %s al esperado (%s).\n%s",
    L"Er zijn %s USB-interfaces dan verwacht %s.\n%s",
    L"%s USB-интерфейсов %s, чем ожидалось.\n%s",
    L"%s的USB接口比预期%s。\n%s",
    L"USB-liitäntöjä %s kuin odotettiin (%s).\n%s",
    L"USB rozhraní %s, než se očekávalo (%s).\n%s",
    L"Interfejsów USB %s niż oczekiwano (%s).\n%s");

// Chosen when the result means too few interfaces; every other result takes kMore. Like every
// LocalizedText here, it holds one entry per UI language, in the same language order as the
// sentence rows.
const LocalizedText kLess(L"less", L"inférieur", L"weniger", L"inferiore", L"少ない", L"적은", L"menor", L"minder",
                          L"меньше", L"少", L"vähemmän", L"méně", L"mniej");
const LocalizedText kMore(L"more", L"supérieur", L"mehr", L"superiore", L"多い", L"많은", L"mayor", L"meer",
                          L"больше", L"多", L"enemmän", L"více", L"więcej");
// Chosen when the caller passes obtained as FALSE. RecognizeDevice's Report passes FALSE for
// RECOG_MULTIPLE_DEVICES and TRUE, which picks kObtained, for RECOG_TOO_MANY_INTERFACES.
const LocalizedText kFound(L"found", L"détectées", L"gefunden", L"trovate", L"見つかりました", L"발견되었습니다",
                           L"encontradas", L"gevonden", L"Обнаружено", L"找到", L"löydetty", L"nalezeno",
                           L"znaleziono");
const LocalizedText kObtained(L"obtained", L"obtenues", L"erhalten", L"ottenute", L"取得されました",
                              L"확인되었습니다", L"obtenidas", L"verkregen", L"Получено", L"获得", L"saatu",
                              L"získáno", L"uzyskano");

// Shown for RECOG_MODE_MISMATCH; its only placeholder takes the support sentence.
const LocalizedText kInterfaceProblem(
    L"There is problem in the USB interface.\n%s",
    L"Il y a un problème avec l'interface USB.\n%s",
    L"Es gibt ein Problem mit der USB-Schnittstelle.\n%s",
    L"Si è verificato un problema con l'interfaccia USB.\n%s",
    L"USBインターフェースに問題があります。\n%s",
    L"USB 인터페이스에 문제가 있습니다.\n%s",
    L"Hay un problema en la interfaz USB.\n%s",
    L"Er is een probleem met de USB-interface.\n%s",
    L"Возникла проблема с USB-интерфейсом.\n%s",
    L"USB接口有问题。\n%s",
    L"USB-liitännässä on ongelma.\n%s",
    L"Došlo k problému s rozhraním USB.\n%s",
    L"Wystąpił problem z interfejsem USB.\n%s");

// Returned unfilled; ShowOtherDeviceBox puts the target model's name into the %s.
const LocalizedText kOtherDevice(
    L"A device other than the %s is recognized. Select the appropriate device.\n",
    L"Un appareil autre que le %s a été reconnu. Sélectionnez l'appareil approprié.\n",
    L"Es wurde ein anderes Gerät als %s erkannt. Wählen Sie das passende Gerät aus.\n",
    L"È stato riconosciuto un dispositivo diverso da %s. Selezionate il dispositivo corretto.\n",
    L"%s以外のデバイスが認識されました。適切なデバイスを選択してください。\n",
    L"%s이(가) 아닌 다른 장치가 인식되었습니다. 올바른 장치를 선택하십시오.",
    L"Se ha reconocido un dispositivo distinto de %s. Seleccione el dispositivo adecuado.\n",
    L"Er is een ander apparaat dan de %s herkend. Selecteer het juiste apparaat.\n",
    L"Распознано устройство, отличное от %s. Выберите подходящее устройство.\n",
    L"识别到的设备不是%s。请选择正确的设备。\n",
    L"Tunnistettiin muu laite kuin %s. Valitse oikea laite.\n",
    L"Bylo rozpoznáno jiné zařízení než %s. Vyberte správné zařízení.\n",
    L"Rozpoznano urządzenie inne niż %s. Wybierz właściwe urządzenie.\n");

// These two rows name what was seen before the count word, so their placeholders are filled in
// swapped order.
bool TakesFoundWordFirst(int language) { return language == UI_LANG_RUSSIAN || language == UI_LANG_CHINESE; }

}  // namespace

// Builds the "press Next" line for a given step number in the main window's current language.
CString CDialogDeviceRecognition::GetPressNextLine(int step) {
    const int language = GetMainDlg()->m_nLanguage;
    CString number;
    // The number goes in as text because the fill list takes strings; for step 3 the %d becomes
    // "3".
    number.Format(L"%d", step);
    return FillPlaceholders(kPressNext.In(language), {number, GetNextText(language)});
}

// The three connection steps in the current language: power off and connect, power on, then press
// Next.
CString CDialogDeviceRecognition::GetMicroUsbInstructionText() {
    const int language = GetMainDlg()->m_nLanguage;
    // The Next line is numbered 3 because the two fixed rows above it already use 1 and 2.
    return kPowerOffAndConnect.In(language) + FillPlaceholders(kPowerOn.In(language), {kBrandWord})
           + GetPressNextLine(3);
}

// Fills the support sentence with the maker's support address and the diagnostic-log menu text
// that the main window gives.
CString CDialogDeviceRecognition::GetSupportMailText() {
    CUpdaterDlg* main = GetMainDlg();
    return FillPlaceholders(kSupportMail.In(main->m_nLanguage), {MAKER_SUPPORT_EMAIL, main->GetDiagnosticLogText()});
}

// Builds the sentence for an unexpected number of USB interfaces. fewer picks less or more, and
// obtained picks obtained or found. For example, with RECOG_TOO_MANY_INTERFACES and obtained TRUE,
// English reads "USB interface(s) more than expected is(are) obtained." followed by the support
// sentence.
CString CDialogDeviceRecognition::GetUsbInterfaceMismatchText(BOOL obtained, int result) {
    const int language = GetMainDlg()->m_nLanguage;
    // Only these two results count as too few. RECOG_TOO_MANY_INTERFACES and
    // RECOG_MULTIPLE_DEVICES, the two results Report passes in, both give the more word.
    const bool fewer = result == RECOG_TOO_FEW_INTERFACES || result == RECOG_DFU_LIST_SHORT;
    const CString count = (fewer ? kLess : kMore).In(language);
    const CString seen = (obtained ? kObtained : kFound).In(language);
    // The word order is decided on the clamped language, while the texts themselves are taken with
    // the unclamped one.
    const bool seenFirst = TakesFoundWordFirst(ClampUiLanguage(language));
    // The support sentence always fills the third placeholder. In Russian, with the same input as
    // above, the seen word Получено comes first and больше comes second.
    return FillPlaceholders(kInterfaceMismatch.In(language),
                            {seenFirst ? seen : count, seenFirst ? count : seen, GetSupportMailText()});
}

// Shown when the opened and unopened device counts do not match the mode that the listed USB id
// implies; the only placeholder takes the support sentence.
CString CDialogDeviceRecognition::GetUsbInterfaceProblemText() {
    return FillPlaceholders(kInterfaceProblem.In(GetMainDlg()->m_nLanguage), {GetSupportMailText()});
}

// The caller fills the model name, so the text stays raw here.
CString CDialogDeviceRecognition::GetOtherDeviceText() { return kOtherDevice.In(GetMainDlg()->m_nLanguage); }
