#pragma once
// Every download of the program: a URL's body into memory or into a file,
// each within a byte limit and a deadline that fit what it fetches.
#include <atomic>
#include "framework/Strings.h"

// Filled by a download on a worker thread and read by a page's timer.
struct DownloadProgress {
    // The real size is not asked of the server: a file download announces 100 MiB.
    std::atomic<int> nTotal{0};
    // Bytes written so far; equal to nTotal once the download has finished.
    std::atomic<int> nDone{0};
};

constexpr int kDownloadAnnouncedTotal = 104857600;

// What one download may take: a body that announces or reaches more than
// `maxBytes`, or that is still arriving `deadlineMs` after the request, fails.
// Each also has the rate floor below.
struct DownloadLimit {
    int maxBytes;
    DWORD deadlineMs;
};

// The program's downloads. The lists are a few KiB and the deadlines of the
// ones the user-interface thread waits for keep the window from freezing
// for long; the images, packages and the installer are a few MiB, given
// room many times over.
constexpr DownloadLimit kUpdateListDownload = {64 * 1024, 15 * 1000};
constexpr DownloadLimit kInstallerDownload = {kDownloadAnnouncedTotal, 10 * 60 * 1000};
constexpr DownloadLimit kFirmwareIndexDownload = {256 * 1024, 20 * 1000};
constexpr DownloadLimit kFirmwareImageDownload = {64 * 1024 * 1024, 5 * 60 * 1000};
constexpr DownloadLimit kVoicePromptPackageDownload = {16 * 1024 * 1024, 2 * 60 * 1000};
constexpr DownloadLimit kRevisionListDownload = {1024 * 1024, 30 * 1000};
constexpr DownloadLimit kRestoreImageDownload = {64 * 1024 * 1024, 5 * 60 * 1000};

enum HttpDownloadFailure {
    // No connection, or the server answered with anything but success.
    HTTP_DOWNLOAD_NOT_OPENED = -1,
    HTTP_DOWNLOAD_FILE_NOT_CREATED = -2,
    // The connection broke, the body ended short of its announced length,
    // or no memory could be had for it.
    HTTP_DOWNLOAD_INCOMPLETE = -3,
    // A body larger than the download's limit.
    HTTP_DOWNLOAD_TOO_LARGE = -4,
    // A body still arriving at the download's deadline, or arriving slower
    // than the rate floor.
    HTTP_DOWNLOAD_PAST_DEADLINE = -5,
    // Ended through its stop flag.
    HTTP_DOWNLOAD_STOPPED = -6,
};

// With `buffer`: the body goes into a zeroed block allocated with malloc
// (at least one zero byte follows the data), which the caller frees; on
// failure *buffer is NULL. Without it: the body goes to `filePath`, and a
// failed download leaves no file there; while the download runs, another
// thread may delete the file. Returns the body's length, or one of
// HttpDownloadFailure. Between its reads the download looks at `stop`,
// when given, and ends once it is set.
int HttpDownload(const CString& url, void** buffer, const CString& filePath, DownloadProgress* progress,
                 const DownloadLimit& limit, const std::atomic<bool>* stop = nullptr);

// Connect and receive time-outs of every download, in milliseconds: the
// connection and the wait for the server's answer last no longer than both
// together, so a server that accepts but never answers fails the download
// instead of holding it. With `deadlineCapMs`, no download runs longer than
// that, whatever its own deadline.
constexpr DWORD kNoDeadlineCap = 0xFFFFFFFF;
void SetHttpTimeouts(DWORD connectMs, DWORD receiveMs, DWORD deadlineCapMs = kNoDeadlineCap);

// A body that brings less than `bytes` in any `windowMs` from its start on,
// including one that stops altogether, ends as past its deadline: a server
// that trickles or falls silent frees the thread that waits for it within
// the window, not at the download's deadline.
struct DownloadRateFloor {
    DWORD windowMs;
    DWORD bytes;
};
constexpr DownloadRateFloor kDownloadRateFloor = {30 * 1000, 4 * 1024};
// The floor of every download; tests shorten its window.
void SetDownloadRateFloor(const DownloadRateFloor& floor);
