#pragma once
// Short texts that many places share: button captions, page names, device
// button names, common errors, date formats, on/off words, product name.
// Every getter answers in English for a language number outside 1..12.
#include "framework/Strings.h"

CString GetManagerLanguageText(int uiLanguage);
CString GetOkText(int uiLanguage);
CString GetSendEmailText(int uiLanguage);
CString GetCancelText(int uiLanguage);
CString GetYesText(int uiLanguage);
CString GetNoText(int uiLanguage);
CString GetBackText(int uiLanguage);
CString GetNextText(int uiLanguage);
CString GetNewDeviceText(int uiLanguage);
CString GetUpdateText(int uiLanguage);
CString GetRestoreText(int uiLanguage);

// Names of the device's buttons, as the hold-button instructions use them.
CString GetJogDialText(int uiLanguage);
CString GetPhoneButtonText(int uiLanguage);
CString GetCenterButtonText(int uiLanguage);
CString GetPlusButtonText(int uiLanguage);
CString GetMinusButtonText(int uiLanguage);
CString GetLeftButtonText(int uiLanguage);
CString GetRightButtonText(int uiLanguage);
CString GetPttButtonText(int uiLanguage);
CString GetPairingButtonText(int uiLanguage);

// Pages 5, 6 and 7 share one name; any other unknown page gives
// "MODE NOT AVAILABLE" in every language.
CString GetPageName(int page, int uiLanguage);

CString GetCannotOpenUsbText(int uiLanguage);
// The reason when a device was found on USB but no DFU engine stands behind
// the program to open it.
CString GetNoDfuEngineText(int uiLanguage);
CString GetFirmwareManagementModeText(int uiLanguage);
CString GetCheckSdCardText(int uiLanguage);
CString GetTryAgainText(int uiLanguage);
CString GetCameraUpdateFailedText(int uiLanguage);
CString GetNotRecognizedDeviceText(int uiLanguage);
CString GetCannotMakeBackupText(int uiLanguage);
CString GetFirmwareWord(int uiLanguage);
// A strftime format for a local time.
CString GetDateTimeFormat(int uiLanguage);
CString GetEnableText(int uiLanguage);
CString GetDisableText(int uiLanguage);
CString GetEnabledText(int uiLanguage);
CString GetDisabledText(int uiLanguage);
CString GetSecondsText(int uiLanguage);
CString GetDeviceMismatchText(int uiLanguage);
// Why the basic settings page does not save over a unit whose settings
// recognition could not read.
CString GetSettingsNotReadText(int uiLanguage);
CString GetVersionText(int uiLanguage);
// The same text in every language.
CString GetCopyrightText(int uiLanguage);
CString GetProductName(int uiLanguage);
CString GetDefaultText(int uiLanguage);
CString GetMoreSettingsText(int uiLanguage);
