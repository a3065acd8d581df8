// Prints how an image download ends against the local server when the body
// trickles in below the rate floor, falls silent partway, or comes at a
// steady 16 KiB/s: its result, the time from its request and the bytes the
// server sent. Once with the program's own floor, once with the short floor
// the tests use.
#include <windows.h>
#include <cstdio>
#include <string>
#include "app/HttpDownload.h"
#include "sim/FirmwareServer.h"

namespace {

struct Body {
    const char* what;
    sim::FirmwareServer::MadeBody made;
};

struct Floor {
    const char* name;
    DownloadRateFloor floor;
    Body bodies[3];
};

const Floor kFloors[] = {
    {"the program's floor",
     kDownloadRateFloor,
     {{"trickled, 100 B/s", {1 << 20, true, 0, 100}},
      {"silent after 3000 bytes", {1 << 20, true, 0, 0, 3000}},
      {"steady, 16 KiB/s", {256 * 1024, true, 0, 16 * 1024}}}},
    {"the tests' floor",
     {2000, 4 * 1024},
     {{"trickled, 1 KiB/s", {1 << 20, true, 0, 1024}},
      {"silent after 3000 bytes", {1 << 20, true, 0, 0, 3000}},
      {"steady, 16 KiB/s", {48 * 1024, true, 0, 16 * 1024}}}},
};

std::wstring TempFolder() {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"devmgr-download-bench";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

}  // namespace

int main() {
    const std::wstring folder = TempFolder();
    const std::wstring target = folder + L"\\image.img";
    sim::FirmwareServer server(folder);
    const CString url = CString(server.BaseUrl().c_str()) + L"image.img";
    for (const Floor& floor : kFloors) {
        SetDownloadRateFloor(floor.floor);
        printf("%s: less than %lu bytes in any %lu ms ends a download\n", floor.name, floor.floor.bytes,
               floor.floor.windowMs);
        for (const Body& body : floor.bodies) {
            server.SetBody("image.img", body.made);
            const ULONGLONG start = ::GetTickCount64();
            const int result = HttpDownload(url, nullptr, target.c_str(), nullptr, kFirmwareImageDownload);
            const ULONGLONG took = ::GetTickCount64() - start;
            printf("  %-24s result %8d after %6.1f s, %8llu bytes sent\n", body.what, result, took / 1000.0,
                   static_cast<unsigned long long>(server.BodyBytesSent("image.img")));
            ::DeleteFileW(target.c_str());
        }
    }
    ::RemoveDirectoryW(folder.c_str());
    return 0;
}
