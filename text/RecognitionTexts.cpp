/*
 * Builds the phrases that explain an unusual recognition result. The fixed phrases come straight
 * from LocalizedText rows. The interface-count phrase is put together in two steps. First, the
 * result code picks the word for "less" or "more". Then FillPlaceholder places that word into a
 * format kept for each language, so each language keeps its own word order and spacing. The result
 * code is compared only with the two constants in the anonymous namespace, and nothing else about
 * it is read.
 */
#include "text/RecognitionTexts.h"
#include "text/LocalizedText.h"

// Rows in the order of the UI language numbers: English, French, German,
// Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech,
// Polish.
namespace {

constexpr LocalizedText DEVICE_ACTIVATED(
    L"Device activated", L"Appareil activé", L"Gerät aktiviert", L"Dispositivo attivato",
    L"デバイスがアクティブになりました", L"장치 활성화됨", L"Dispositivo activado",
    L"Apparaat geactiveerd", L"Устройство активировано", L"设备已激活", L"Laite aktivoitu",
    L"Zařízení aktivováno", L"Urządzenie aktywowane");
constexpr LocalizedText ODD_USB_INTERFACE(
    L"odd USB interface(s)", L"interface(s) USB inhabituelle(s)",
    L"ungewöhnliche USB-Schnittstelle(n)", L"interfacce USB anomale", L"不正なUSBインタフェース",
    L"비정상 USB 인터페이스", L"interfaces USB anómalas", L"afwijkende USB-interface(s)",
    L"нестандартные USB-порты", L"异常 USB 接口", L"poikkeavat USB-liitännät",
    L"neobvyklé rozhraní USB", L"nietypowe interfejsy USB");

// The word's place and the spacing differ by language, so each keeps its own
// format.
constexpr LocalizedText INTERFACE_COUNT_FORMAT(
    L"%s USB interface(s)", L"%s d'interface(s) USB", L"%s USB-Schnittst.(n)", L"%s interfacce USB",
    L"より%sUSBインタフェース", L"USB 인터페이스 %s", L"%s  interfaces USB", L"%s USB-interface(s)",
    L"%s USB-порт(ы)", L"%s USB 接口", L"%s USB -sovitin(sovittimet)", L"%s rozhraní USB",
    L"%s interfejs(ów) USB");
constexpr LocalizedText LESS_WORD(
    L"less", L"moins", L"weniger", L"meno", L"少ない", L"부족", L"menos", L"minder", L"меньше",
    L"更少", L"vähäisempi", L"méně", L"mniej");
constexpr LocalizedText MORE_WORD(
    L"more", L"plus", L"mehr", L"altro", L"多くの", L"초과", L"más", L"meer", L"больше", L"更多",
    L"enemmän", L"více", L"więcej");

// These two constants are the only codes that GetUsbInterfaceCountText tests, so any new too-few
// code has to be added to that test; otherwise it reads as too many.
constexpr int RESULT_TOO_FEW_INTERFACES = 5;
constexpr int RESULT_DFU_LIST_SHORT = 7;

}  // namespace

CString GetDeviceActivatedText(int uiLanguage) { return DEVICE_ACTIVATED.In(uiLanguage); }

CString GetUsbInterfaceCountText(int recognitionResult, int uiLanguage) {
    const bool tooFew = recognitionResult == RESULT_TOO_FEW_INTERFACES ||
                        recognitionResult == RESULT_DFU_LIST_SHORT;
    // The format is taken through Row, not In, because FillPlaceholder takes the format as a raw
    // pointer, while the chosen word is passed in as a CString. For example, result 7 in Japanese
    // gives "より少ないUSBインタフェース", and result 2 in French gives "plus d'interface(s) USB". Every
    // format row must keep exactly one %s, because exactly one value is supplied.
    return FillPlaceholder(INTERFACE_COUNT_FORMAT.Row(uiLanguage), (tooFew ? LESS_WORD : MORE_WORD).In(uiLanguage));
}

CString GetOddUsbInterfaceText(int uiLanguage) { return ODD_USB_INTERFACE.In(uiLanguage); }
