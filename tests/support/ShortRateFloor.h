#pragma once
// The downloads' rate floor with a short window, so that a test of a server
// that trickles or falls silent takes seconds, and the local server's paces
// on either side of that floor.
#include <windows.h>
#include "app/HttpDownload.h"

// While it lives, a body bringing less than 4 KiB in any 2 s ends.
class ShortRateFloor {
public:
    static constexpr DownloadRateFloor kFloor = {2000, 4 * 1024};
    ShortRateFloor() { SetDownloadRateFloor(kFloor); }
    ~ShortRateFloor() { SetDownloadRateFloor(kDownloadRateFloor); }
    ShortRateFloor(const ShortRateFloor&) = delete;
    ShortRateFloor& operator=(const ShortRateFloor&) = delete;
};

// Bytes a second: half the short floor, and a steady pace eight times above it.
constexpr DWORD kPaceBelowFloor = 1024;
constexpr DWORD kSteadyPace = 16 * 1024;
