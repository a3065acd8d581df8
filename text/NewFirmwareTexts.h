#pragma once
// The texts of the question shown when the server offers newer firmware.
#include "framework/Strings.h"

CString GetNewFirmwareQuestionText(int uiLanguage);
CString GetCurrentVersionText(int uiLanguage);
CString GetNewVersionText(int uiLanguage);
