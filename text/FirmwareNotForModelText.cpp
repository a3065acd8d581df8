// Kept apart from the other firmware messages: it is the one text that needs
// the model catalogue, so only its users link the catalogue in.
#include "device/ModelCatalogue.h"
#include "text/FirmwareMessages.h"
#include "text/LocalizedText.h"

namespace {

constexpr LocalizedText FIRMWARE_NOT_FOR_MODEL_FORMAT(
    L"Firmware not for %s", L"Micrologiciel non destiné à %s", L"Firmware nicht für %s",
    L"Firmware non per %s", L"%s用のファームウェアではありません", L"%s용 펌웨어가 아닙니다",
    L"Firmware no válido para %s", L"Firmware niet voor %s", L"Прошивка не для %s",
    L"固件不适用于 %s", L"Laiteohjelma ei ole laitteelle %s", L"Firmware není určen pro %s",
    L"Oprogramowanie nie jest przeznaczone dla %s");

}  // namespace

CString GetFirmwareNotForModelText(int modelCode, int uiLanguage) {
    return FillPlaceholder(FIRMWARE_NOT_FOR_MODEL_FORMAT.Row(uiLanguage), GetModelName(modelCode, FALSE));
}
