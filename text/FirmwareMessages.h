#pragma once
// Reason and step texts of firmware update and restore, the press-a-button
// prompts, and the mapping of voice-prompt languages to the numbers devices
// expect.
#include "framework/Strings.h"

CString GetNoBackupFirmwareText(int uiLanguage);
CString GetNoBackupOnServerText(int uiLanguage);
CString GetCheckingFirmwareText(int uiLanguage);
CString GetCheckingBackupFirmwareText(int uiLanguage);
CString GetCannotGetStatusText(int uiLanguage);
CString GetFirmwareCorruptedText(int uiLanguage);
CString GetWithoutBackupFirmwareText(int uiLanguage);
CString GetAboutToMakeBackupText(int uiLanguage);
CString GetCannotGetDeviceText(int uiLanguage);
CString GetCannotConnectServerText(int uiLanguage);
CString GetFailedDownloadLatestText(int uiLanguage);
CString GetCannotOpenFileText(int uiLanguage);
CString GetAboutToDownloadLatestText(int uiLanguage);
CString GetAboutToDownloadBackupText(int uiLanguage);
CString GetUsbNotMatchText(int uiLanguage);
CString GetCannotUpdateFirmwareText(int uiLanguage);
// A restore whose archived settings never reached the device.
CString GetSettingsNotRestoredText(int uiLanguage);

// Filled with the model's full display name; a model the catalogue does not
// hold leaves the name empty.
CString GetFirmwareNotForModelText(int modelCode, int uiLanguage);
// "Press the [%s] button", with its placeholder.
CString GetPressButtonFormat(int uiLanguage);
CString GetPressRestoreButtonText(int uiLanguage);
CString GetPressUpdateButtonText(int uiLanguage);
CString GetPressRestoreAfterVoicePromptText(int uiLanguage);

// English language name (exact, case-sensitive) to the device's voice-prompt
// language number; 0 for any other text.
int GetVoicePromptLanguageNumber(const CString& englishName);
// The same, and the languages after Czech numbered 1..9 again (their device
// number minus 12): the receiving device tells them apart.
int GetVoicePromptLanguageNumberEx(const CString& englishName);
// Two-letter code of a voice-prompt image file to a number in the UI
// language order; 0 for any other code.
int GetLanguageNumberFromCode(const CString& code);
// That number to the voice-language byte of the HID device family.
int MapVoicePromptLanguageNumber(int number);
