#pragma once
// Tests and the demo point the program at a local firmware server with the
// environment variable DEVMGR_SERVER_URL; the product itself never sets it.
#include "framework/Strings.h"

namespace platform {

// TRUE and the base URL (ending in '/') when DEVMGR_SERVER_URL is set and not empty.
BOOL GetServerUrlOverride(CString& baseUrl);

}  // namespace platform
