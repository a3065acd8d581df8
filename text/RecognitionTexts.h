#pragma once
// Texts that explain an unusual recognition result in the guide message.
#include "framework/Strings.h"

CString GetDeviceActivatedText(int uiLanguage);
// The interface-count complaint: "less" for results 5 and 7 (too few
// interfaces, DFU list short), "more" for every other result.
CString GetUsbInterfaceCountText(int recognitionResult, int uiLanguage);
CString GetOddUsbInterfaceText(int uiLanguage);
