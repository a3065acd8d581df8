#pragma once
// Texts of the FM radio page's warnings and help box, by UI language;
// English for a number outside 1..12.
#include "framework/Strings.h"

namespace FmRadioPageText {

// Two "%0.1f" placeholders: the region's lowest and highest frequency in MHz.
CString GetPresetRangeText(int uiLanguage);
CString GetPresetInvalidText(int uiLanguage);
CString GetHelpTextRdsAf(int uiLanguage);

}  // namespace FmRadioPageText
