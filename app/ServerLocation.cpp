/*
 * Builds the firmware server's address: a host chosen by region, then a fixed path, with an extra
 * folder for the x64 list. An override from the platform layer wins over both. The region is
 * worked out from the PC's time zone on each call.
 */
#include "app/ServerLocation.h"
#include "platform/ServerUrl.h"
#include "platform/Win32.h"

namespace {

const wchar_t* const kRegionHosts[] = {
    L"https://firmware.oxu.example",     // region 1
    L"https://firmware-cn.oxu.example",  // region 2
};
const wchar_t* const kServerPath = L"/tarnbluetoothmanager/";
const wchar_t* const kX64Folder = L"x64/";

constexpr LONG kChinaStandardBias = -480;

bool NamesChineseZone(const wchar_t* keyName) {
    for (const wchar_t* word : {L"China", L"Chinese", L"Hong Kong"})
        if (wcsstr(keyName, word)) return true;
    return false;
}

}  // namespace

ServerRegion GetServerRegion() {
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    platform::Win32().GetDynamicTimeZoneInformation(&zone);
    // Bias is in minutes with UTC = local + bias, so -480 means UTC+8. A UTC+8 zone counts as
    // China only when its key name also contains one of the three words; otherwise the default
    // host is used.
    if (zone.Bias == kChinaStandardBias && NamesChineseZone(zone.TimeZoneKeyName)) return SERVER_REGION_CHINA;
    return SERVER_REGION_DEFAULT;
}

void GetServerBaseUrl(CString& url) {
    if (platform::GetServerUrlOverride(url)) return;
    // Regions are numbered from 1, so SERVER_REGION_DEFAULT (1) indexes element 0 and
    // SERVER_REGION_CHINA (2) indexes element 1.
    url = kRegionHosts[GetServerRegion() - 1];
    url += kServerPath;
}

void GetServerX64Url(CString& url) {
    GetServerBaseUrl(url);
    url += kX64Folder;
}
