#pragma once
// Captions, labels, instructions and after-update messages of the firmware
// update page. The page's own getters of the same names pass its main
// window's current UI language here.
#include "framework/Strings.h"

namespace FirmwareUpdatePageText {

CString GetBrowseText(int uiLanguage);
CString GetDownloadText(int uiLanguage);
CString GetFirmwareToUpdateText(int uiLanguage);
CString GetLatestVersionText(int uiLanguage);
CString GetPressUpdateToProceedText(int uiLanguage);
CString GetVoicePromptStepsText(int uiLanguage);
// The whole filter argument of the save dialog; the same in every language.
CString GetFirmwareFileFilterText(int uiLanguage);
CString GetClearPairingAdviceText(int uiLanguage);
// Keeps one placeholder for the succeeded text of the update.
CString GetPowerCycleToApplyText(int uiLanguage);
CString GetCameraPostUpdateStepsText(int uiLanguage);

}  // namespace FirmwareUpdatePageText
