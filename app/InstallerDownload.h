#pragma once
// The download of the program's installer, on a worker thread of its own.
// Closing the program ends it, and its thread may then still be inside a
// read: the thread shares nothing with the page but a record of its own.
#include <memory>
#include "app/HttpDownload.h"

class CInstallerDownload {
public:
    // Starts the body of `url` into `path`; empty when no thread can be had.
    static std::unique_ptr<CInstallerDownload> Start(const CString& url, const CString& path);
    // A download still running is ended: its reads stop, its thread is waited
    // for a short while, and the partial file is deleted.
    ~CInstallerDownload();
    CInstallerDownload(const CInstallerDownload&) = delete;
    CInstallerDownload& operator=(const CInstallerDownload&) = delete;

    bool IsRunning() const;
    // Its done field turns negative, the download's failure, when it fails.
    const DownloadProgress& Progress() const;

    struct Shared;

private:
    CInstallerDownload(std::shared_ptr<Shared> shared, HANDLE thread);

    std::shared_ptr<Shared> m_shared;
    HANDLE m_hThread;
};

// Thread procedure: downloads the installer of the record it is given, a
// heap-held std::shared_ptr<CInstallerDownload::Shared> that it takes over.
DWORD WINAPI DownloadUpdateThread(LPVOID download);
