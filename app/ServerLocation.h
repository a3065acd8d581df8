#pragma once
// Where the firmware server is: one host per region, the region chosen from
// the PC's time zone at every call.
#include "framework/Strings.h"

enum ServerRegion {
    SERVER_REGION_DEFAULT = 1,
    SERVER_REGION_CHINA = 2,
};

ServerRegion GetServerRegion();
// The base that firmware files, images and installers are fetched from.
void GetServerBaseUrl(CString& url);
// The base of the program's own update list.
void GetServerX64Url(CString& url);
