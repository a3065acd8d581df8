#pragma once
// A folder served by the local firmware server, for tests of the downloads.
#include <windows.h>
#include <memory>
#include <string>
#include "app/HttpDownload.h"
#include "sim/FirmwareServer.h"
#include "tests/support/FileText.h"

class ServerFolder {
public:
    explicit ServerFolder(const wchar_t* name);
    ~ServerFolder();

    // Writes `contents` as the file `relativePath` ("x64\\Software") of the folder.
    void Put(const std::wstring& relativePath, const std::string& contents);
    std::wstring Path() const { return m_folder; }
    sim::FirmwareServer& Server() { return *m_server; }
    // Points the program at this server for as long as the object lives.
    void UseForProgram();

private:
    std::wstring m_folder;
    std::unique_ptr<sim::FirmwareServer> m_server;
    std::wstring m_previousUrl;
    bool m_pointedAt = false;
};

// A fresh empty folder under the temporary folder, emptied again by the destructor.
class ScratchFolder {
public:
    explicit ScratchFolder(const wchar_t* name);
    ~ScratchFolder();
    std::wstring File(const wchar_t* name) const { return m_folder + L"\\" + name; }
    std::wstring Path() const { return m_folder; }

private:
    std::wstring m_folder;
};

// While it lives, no download runs longer than `ms`: a body trickling in
// meets its deadline within the test's patience.
class ShortDownloadDeadlines {
public:
    explicit ShortDownloadDeadlines(DWORD ms) { SetHttpTimeouts(kTimeoutMs, kTimeoutMs, ms); }
    ~ShortDownloadDeadlines() { SetHttpTimeouts(kTimeoutMs, kTimeoutMs); }

private:
    static constexpr DWORD kTimeoutMs = 30000;
};

// A body a bad or hostile server sends in place of a file, and the most the
// server may have sent of it when the program has given it up.
struct HostileBody {
    const char* what;
    sim::FirmwareServer::MadeBody body;
    uint64_t mostSent;
};

void WriteWholeFile(const std::wstring& path, const std::string& contents);
bool FileExists(const std::wstring& path);
