#pragma once
// The four status sentences of every page (ready, in progress, succeeded,
// failed) and the firmware-version warning of one headset model. A page
// outside 1..7 has the empty text; only GetReadyText reads the product id.
#include "framework/Strings.h"

// Already filled with the page name; pages 3 and 4 add the cannot-make-backup
// note when the product id is 0x8000 or more (firmware management mode).
CString GetReadyText(int page, int productId, int uiLanguage);
CString GetInProgressText(int page, int productId, int uiLanguage);
// Pages 1 and 2 keep their placeholders for the caller to fill.
CString GetSucceededText(int page, int productId, int uiLanguage);
// Page 1 has no failure text.
CString GetFailedText(int page, int productId, int uiLanguage);
CString GetFirmwareNotSupportedText(int uiLanguage);
