// The local firmware server as WinINet sees it, failures included.
#include <gtest/gtest.h>
#include <windows.h>
#include <wininet.h>
#include <string>
#include "sim/FirmwareServer.h"

namespace {

// error stays 0 when the request opened; status and body are filled only in that case, and
// readFailed marks a body that broke off mid-read.
struct Fetched {
    DWORD error = 0;   // of InternetOpenUrl
    DWORD status = 0;  // HTTP status
    std::string body;
    bool readFailed = false;
};

// Opens a fresh session for each fetch; RELOAD and NO_CACHE_WRITE make every fetch reach the
// server, so answers changed with SetAnswer between fetches of one URL are seen.
Fetched Fetch(const std::wstring& url) {
    Fetched result;
    HINTERNET session = InternetOpenW(L"test", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    HINTERNET request = InternetOpenUrlW(session, url.c_str(), nullptr, 0,
                                         INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0);
    if (!request) {
        result.error = GetLastError();
    } else {
        DWORD size = sizeof result.status;
        // HTTP_QUERY_FLAG_NUMBER returns the status as a DWORD rather than as text.
        HttpQueryInfoW(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &result.status, &size, nullptr);
        char buffer[1024];
        DWORD read = 0;
        // The body is read in 1024-byte chunks until a read returns 0 bytes (the end) or fails;
        // the index, over 3000 bytes, takes several reads.
        for (;;) {
            if (!InternetReadFile(request, buffer, sizeof buffer, &read)) {
                result.readFailed = true;
                break;
            }
            if (read == 0) break;
            result.body.append(buffer, read);
        }
        InternetCloseHandle(request);
    }
    InternetCloseHandle(session);
    return result;
}

// Builds a temp folder holding Firmware and x64\Software, then serves that folder.
class LocalServer : public ::testing::Test {
protected:
    LocalServer() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder = std::wstring(temp) + L"devmgr-server-test";
        CreateDirectoryW(folder.c_str(), nullptr);
        CreateDirectoryW((folder + L"\\x64").c_str(), nullptr);
        Put(L"Firmware", index);
        Put(L"x64\\Software", "2.1\n");
        server = std::make_unique<sim::FirmwareServer>(folder);
    }
    ~LocalServer() override {
        // The server is stopped before its files are deleted, and the files go before the folders,
        // because RemoveDirectoryW removes only empty folders.
        server.reset();
        DeleteFileW((folder + L"\\Firmware").c_str());
        DeleteFileW((folder + L"\\x64\\Software").c_str());
        RemoveDirectoryW((folder + L"\\x64").c_str());
        RemoveDirectoryW(folder.c_str());
    }
    void Put(const std::wstring& name, const std::string& text) {
        HANDLE file = CreateFileW((folder + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        DWORD written = 0;
        WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        CloseHandle(file);
    }

    std::wstring folder;
    // The index is longer than one read buffer, which leaves a truncated answer room to stop
    // partway through.
    std::string index = std::string(3000, 'x') + "\nHEADSET:v1.1:headset_v1.1.img\n";
    std::unique_ptr<sim::FirmwareServer> server;
};

TEST_F(LocalServer, ServesTheFolder) {
    ASSERT_TRUE(server->IsListening());
    Fetched firmware = Fetch(server->BaseUrl() + L"Firmware");
    EXPECT_EQ(200u, firmware.status);
    EXPECT_EQ(index, firmware.body);
    EXPECT_EQ("2.1\n", Fetch(server->BaseUrl() + L"x64/Software").body);
    // Requests are logged in order, as paths with forward slashes and no leading slash.
    EXPECT_EQ((std::vector<std::string>{"Firmware", "x64/Software"}), server->Requests());
}

TEST_F(LocalServer, ErrorStatusesCarryABody) {
    Fetched missing = Fetch(server->BaseUrl() + L"Revisions");
    EXPECT_EQ(404u, missing.status);
    EXPECT_EQ("Not found: Revisions\n", missing.body);
    // A path containing ".." gets the same 404 as a missing file.
    EXPECT_EQ(404u, Fetch(server->BaseUrl() + L"../secret").status);

    server->SetAnswer("Firmware", sim::FirmwareServer::Answer::ServerError);
    Fetched failed = Fetch(server->BaseUrl() + L"Firmware");
    EXPECT_EQ(500u, failed.status);
    EXPECT_FALSE(failed.body.empty());

    server->SetAnswer("Firmware", sim::FirmwareServer::Answer::NotFound);
    EXPECT_EQ(404u, Fetch(server->BaseUrl() + L"Firmware").status);
}

TEST_F(LocalServer, TruncatedBodyEndsShortOfItsLength) {
    // The override applies only to the named path.
    server->SetAnswer("Firmware", sim::FirmwareServer::Answer::Truncated);
    Fetched truncated = Fetch(server->BaseUrl() + L"Firmware");
    EXPECT_EQ(200u, truncated.status);
    EXPECT_LT(truncated.body.size(), index.size());
    EXPECT_EQ(index.substr(0, truncated.body.size()), truncated.body);
}

TEST_F(LocalServer, RefusedConnectionFailsWithCannotConnect) {
    // A refused connection makes InternetOpenUrl itself fail, so the error is set and no status is
    // read; after AcceptConnections the same URL works again.
    server->RefuseConnections();
    Fetched refused = Fetch(server->BaseUrl() + L"Firmware");
    EXPECT_EQ(static_cast<DWORD>(ERROR_INTERNET_CANNOT_CONNECT), refused.error);
    ASSERT_TRUE(server->AcceptConnections());
    EXPECT_EQ(200u, Fetch(server->BaseUrl() + L"Firmware").status);
}

}  // namespace
