#pragma once
// Every download of the program: a URL's body into memory or into a file.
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

enum HttpDownloadFailure {
    // No connection, or the server answered with anything but success.
    HTTP_DOWNLOAD_NOT_OPENED = -1,
    HTTP_DOWNLOAD_FILE_NOT_CREATED = -2,
    // The connection broke, the body ended short of its announced length,
    // or no memory could be had for it.
    HTTP_DOWNLOAD_INCOMPLETE = -3,
    // A body into memory larger than the caller's limit.
    HTTP_DOWNLOAD_TOO_LARGE = -4,
};

// No limit on a body read into memory but the int that counts it.
constexpr int kNoDownloadLimit = 0x7FFFFFFE;

// With `buffer`: the body goes into a zeroed block allocated with malloc
// (at least one zero byte follows the data), which the caller frees; on
// failure *buffer is NULL. Without it: the body goes to `filePath`, and a
// failed download leaves no file there. Returns the body's length, or one
// of HttpDownloadFailure. A body into memory that announces, or reaches,
// more than `maxBytes` ends the download at once.
int HttpDownload(const CString& url, void** buffer, const CString& filePath, DownloadProgress* progress,
                 int maxBytes = kNoDownloadLimit);

// Connect and receive time-outs of every download, in milliseconds: a server
// that accepts but never answers fails the download instead of holding it.
void SetHttpTimeouts(DWORD connectMs, DWORD receiveMs);
