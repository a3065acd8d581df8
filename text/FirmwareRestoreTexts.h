#pragma once
// Texts of the firmware restore page.
#include "framework/Strings.h"

// The title over the archived settings.
CString GetBackupInfoTitleText(int uiLanguage);
