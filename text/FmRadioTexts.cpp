/*
 * Holds the FM radio page's texts in thirteen languages: a preset range error with two %0.1f
 * placeholders, a preset invalid error, and the RDS AF help text. Getters in FmRadioPageText take
 * a UI language number and return that language's row from the matching LocalizedText. Only the
 * range text is a format string, and its caller supplies the two bounds. Nothing is shared between
 * calls and no call order is needed.
 */
#include "text/FmRadioTexts.h"
#include "text/LocalizedText.h"

// Rows in the order of the UI language numbers: English, French, German,
// Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech,
// Polish.
namespace {

// Every row uses the first %0.1f as the lower bound and the second as the upper, so a caller
// passes them in that order for every language. The arguments must be doubles, since ints would
// not match the %f conversions. For example, 87.5 and 108 give between 87.5 MHz and 108.0 MHz. The
// Russian row spells the unit МГц.
constexpr LocalizedText PRESET_RANGE(
    L"FM Radio preset should be between %0.1f MHz and %0.1f MHz. Enter valid value again.",
    L"La présélection de la radio FM doit être comprise entre %0.1f MHz et %0.1f MHz. Saisissez à nouveau une "
    L"valeur valide.",
    L"Der UKW-Radio-Sender muss zwischen %0.1f MHz und %0.1f MHz liegen. Geben Sie erneut einen gültigen Wert ein.",
    L"La preselezione della radio FM deve essere compresa tra %0.1f MHz e %0.1f MHz. Immettere di nuovo un valore "
    L"valido.",
    L"FMラジオのプリセットは%0.1f MHzから%0.1f MHzの間で指定してください。有効な値を入力し直してください。",
    L"FM 라디오 프리셋은 %0.1f MHz에서 %0.1f MHz 사이여야 합니다. 올바른 값을 다시 입력하십시오.",
    L"La presintonía de la radio FM debe estar entre %0.1f MHz y %0.1f MHz. Introduzca de nuevo un valor válido.",
    L"De FM-radiovoorkeuze moet tussen %0.1f MHz en %0.1f MHz liggen. Voer opnieuw een geldige waarde in.",
    L"Предустановка FM-радио должна быть в диапазоне от %0.1f МГц до %0.1f МГц. Введите допустимое значение снова.",
    L"FM 收音机预设必须介于 %0.1f MHz 和 %0.1f MHz 之间。请重新输入有效值。",
    L"FM-radion esiasetuksen on oltava välillä %0.1f MHz – %0.1f MHz. Anna kelvollinen arvo uudelleen.",
    L"Předvolba rádia FM musí být v rozmezí %0.1f MHz až %0.1f MHz. Zadejte znovu platnou hodnotu.",
    L"Stacja zaprogramowana radia FM musi mieścić się w zakresie od %0.1f MHz do %0.1f MHz. Wprowadź ponownie "
    L"prawidłową wartość.");

// Has no placeholder, so it is shown exactly as returned, with no formatting step.
constexpr LocalizedText PRESET_INVALID(
    L"FM Radio preset is not valid. Enter valid value again.",
    L"La présélection de la radio FM n'est pas valide. Saisissez à nouveau une valeur valide.",
    L"Der UKW-Radio-Sender ist ungültig. Geben Sie erneut einen gültigen Wert ein.",
    L"La preselezione della radio FM non è valida. Immettere di nuovo un valore valido.",
    L"FMラジオのプリセットが無効です。有効な値を入力し直してください。",
    L"FM 라디오 프리셋이 올바르지 않습니다. 올바른 값을 다시 입력하십시오.",
    L"La presintonía de la radio FM no es válida. Introduzca de nuevo un valor válido.",
    L"De FM-radiovoorkeuze is ongeldig. Voer opnieuw een geldige waarde in.",
    L"Недопустимая предустановка FM-радио. Введите допустимое значение снова.",
    L"FM 收音机预设无效。请重新输入有效值。",
    L"FM-radion esiasetus ei kelpaa. Anna kelvollinen arvo uudelleen.",
    L"Předvolba rádia FM není platná. Zadejte znovu platnou hodnotu.",
    L"Stacja zaprogramowana radia FM jest nieprawidłowa. Wprowadź ponownie prawidłową wartość.");

// Each row opens with a bracketed heading, then \n, then the body. The heading keeps RDS (Radio
// Data System) in English in every language and translates only the part about alternative
// frequencies. Adjacent literals join with nothing in between, so the trailing blanks inside the
// space-separated rows keep the words apart.
constexpr LocalizedText HELP_RDS_AF(
    L"[RDS (Radio Data System) AF (Alternative Frequencies)]\nRDS AF (Radio Data System Alternative Frequencies) "
    L"enables the headset to re-tune to an alternative frequency for the same radio station if the primary "
    L"frequency loses signal strength. Please check that your local radio stations support the RDS AF feature.",
    L"[RDS (Radio Data System) AF (Fréquences alternatives)]\nLa fonction RDS AF permet au casque de se régler sur "
    L"une autre fréquence de la même station de radio lorsque le signal de la fréquence principale faiblit. "
    L"Vérifiez que vos stations de radio locales prennent en charge la fonction RDS AF.",
    L"[RDS (Radio Data System) AF (Alternativfrequenzen)]\nMit RDS AF stellt sich das Headset auf eine "
    L"Alternativfrequenz desselben Senders ein, wenn das Signal der Hauptfrequenz schwächer wird. Prüfen Sie, ob "
    L"Ihre örtlichen Radiosender die Funktion RDS AF unterstützen.",
    L"[RDS (Radio Data System) AF (Frequenze alternative)]\nLa funzione RDS AF consente all'auricolare di "
    L"sintonizzarsi su una frequenza alternativa della stessa stazione radio quando il segnale della frequenza "
    L"principale si indebolisce. Verificare che le stazioni radio locali supportino la funzione RDS AF.",
    L"[RDS (Radio Data System) AF (代替周波数)]\nRDS AFを使用すると、メインの周波数の信号が弱くなったときに、"
    L"ヘッドセットが同じラジオ局の代替周波数に切り替わります。お住まいの地域のラジオ局がRDS AF機能に対応している"
    L"かご確認ください。",
    L"[RDS (Radio Data System) AF (대체 주파수)]\nRDS AF를 사용하면 기본 주파수의 신호가 약해질 때 헤드셋이 같은 "
    L"라디오 방송국의 대체 주파수로 다시 맞춰집니다. 지역 라디오 방송국이 RDS AF 기능을 지원하는지 확인하십시오.",
    L"[RDS (Radio Data System) AF (Frecuencias alternativas)]\nRDS AF permite que el auricular se sintonice en una "
    L"frecuencia alternativa de la misma emisora cuando la señal de la frecuencia principal se debilita. Compruebe "
    L"que las emisoras de radio locales admiten la función RDS AF.",
    L"[RDS (Radio Data System) AF (Alternatieve frequenties)]\nMet RDS AF stemt de headset af op een alternatieve "
    L"frequentie van hetzelfde radiostation wanneer het signaal van de hoofdfrequentie zwakker wordt. Controleer of "
    L"uw lokale radiostations de RDS AF-functie ondersteunen.",
    L"[RDS (Radio Data System) AF (Альтернативные частоты)]\nФункция RDS AF позволяет гарнитуре переключаться на "
    L"альтернативную частоту той же радиостанции, если сигнал основной частоты ослабевает. Убедитесь, что местные "
    L"радиостанции поддерживают функцию RDS AF.",
    L"[RDS (Radio Data System) AF (备选频率)]\n当主频率信号减弱时，RDS AF 可让耳机重新调谐到同一电台的备选频率。"
    L"请确认您当地的电台支持 RDS AF 功能。",
    L"[RDS (Radio Data System) AF (Vaihtoehtoiset taajuudet)]\nRDS AF -toiminnon ansiosta kuulokemikrofoni "
    L"virittyy saman radioaseman vaihtoehtoiselle taajuudelle, kun päätaajuuden signaali heikkenee. Tarkista, että "
    L"paikalliset radioasemat tukevat RDS AF -toimintoa.",
    L"[RDS (Radio Data System) AF (Alternativní frekvence)]\nFunkce RDS AF umožňuje náhlavní soupravě přeladit na "
    L"alternativní frekvenci téže stanice, když signál hlavní frekvence zeslábne. Ověřte, zda místní rozhlasové "
    L"stanice funkci RDS AF podporují.",
    L"[RDS (Radio Data System) AF (Częstotliwości alternatywne)]\nFunkcja RDS AF pozwala zestawowi słuchawkowemu "
    L"przestroić się na alternatywną częstotliwość tej samej stacji, gdy sygnał częstotliwości głównej słabnie. "
    L"Sprawdź, czy lokalne stacje radiowe obsługują funkcję RDS AF.");

}  // namespace

namespace FmRadioPageText {

// Returns the unformatted range text, and the caller fills its two %0.1f placeholders.
CString GetPresetRangeText(int uiLanguage) { return PRESET_RANGE.In(uiLanguage); }
// Returns the text as is, since it has no placeholder.
CString GetPresetInvalidText(int uiLanguage) { return PRESET_INVALID.In(uiLanguage); }
// Returns the heading and the body as one string joined by \n.
CString GetHelpTextRdsAf(int uiLanguage) { return HELP_RDS_AF.In(uiLanguage); }

}  // namespace FmRadioPageText
