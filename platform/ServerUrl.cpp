/*
 * Reads the override from the environment and makes sure it ends in '/'.
 */
#include "platform/ServerUrl.h"

namespace platform {

BOOL GetServerUrlOverride(CString& baseUrl) {
    wchar_t value[1024];
    DWORD length = ::GetEnvironmentVariableW(L"DEVMGR_SERVER_URL", value, ARRAYSIZE(value));
    // A value too long for the buffer is treated like an unset one.
    if (length == 0 || length >= ARRAYSIZE(value)) return FALSE;
    baseUrl = value;
    if (baseUrl[baseUrl.GetLength() - 1] != L'/') baseUrl += L'/';
    return TRUE;
}

}  // namespace platform
