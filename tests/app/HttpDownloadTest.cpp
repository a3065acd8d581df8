#include <gtest/gtest.h>
#include <cstdlib>
#include "app/HttpDownload.h"
#include "tests/app/ServerFolder.h"

namespace {

class HttpDownloadTest : public ::testing::Test {
protected:
    CString Url(const char* name) { return CString(served.Server().BaseUrl().c_str()) + CString(name); }

    ServerFolder served{L"devmgr-download-server"};
    ScratchFolder local{L"devmgr-download-local"};
};

TEST_F(HttpDownloadTest, MemoryBodyIsAlwaysFollowedByAZero) {
    for (size_t size : {size_t{0}, size_t{10239}, size_t{10240}, size_t{25000}}) {
        std::string body(size, 'a');
        for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
        served.Put(L"Firmware", body);
        void* buffer = nullptr;
        ASSERT_EQ(static_cast<int>(size), HttpDownload(Url("Firmware"), &buffer, L"", nullptr)) << size;
        ASSERT_NE(nullptr, buffer);
        EXPECT_EQ(body, static_cast<const char*>(buffer)) << size;
        std::free(buffer);
    }
}

// A caller's limit holds whether the server announces the length or not;
// memory grows by doubling, so a long body arrives whole.
TEST_F(HttpDownloadTest, MemoryBodyOverTheLimitIsRefused) {
    std::string body(300000, 'x');
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
    served.Put(L"Revisions", body);
    const int size = static_cast<int>(body.size());
    for (bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "announced" : "unannounced");
        served.Server().ClearAnswers();
        if (!announced) served.Server().SetAnswer("Revisions", sim::FirmwareServer::Answer::Unannounced);
        for (int limit : {size, kNoDownloadLimit}) {
            void* buffer = nullptr;
            ASSERT_EQ(size, HttpDownload(Url("Revisions"), &buffer, L"", nullptr, limit)) << limit;
            EXPECT_EQ(body, static_cast<const char*>(buffer));
            std::free(buffer);
        }
        void* buffer = reinterpret_cast<void*>(1);
        EXPECT_EQ(HTTP_DOWNLOAD_TOO_LARGE, HttpDownload(Url("Revisions"), &buffer, L"", nullptr, size - 1));
        EXPECT_EQ(nullptr, buffer);
    }
}

TEST_F(HttpDownloadTest, FileBodyArrivesWithFinalProgress) {
    std::string body(300 * 1024 + 17, '\0');
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
    served.Put(L"image.img", body);
    DownloadProgress progress;
    const std::wstring target = local.File(L"image.img");
    EXPECT_EQ(static_cast<int>(body.size()), HttpDownload(Url("image.img"), nullptr, target.c_str(), &progress));
    EXPECT_EQ(body, ReadWholeFile(target));
    EXPECT_EQ(kDownloadAnnouncedTotal, progress.nTotal);
    EXPECT_EQ(kDownloadAnnouncedTotal, progress.nDone);
}

TEST_F(HttpDownloadTest, FailuresLeaveNeitherMemoryNorFile) {
    served.Put(L"Firmware", std::string(5000, 'f'));
    struct Case {
        const char* what;
        const char* name;
        void (*arrange)(sim::FirmwareServer&);
        int expected;
    } cases[] = {
        {"404 with a body", "Missing", [](sim::FirmwareServer&) {}, HTTP_DOWNLOAD_NOT_OPENED},
        {"500 with a body", "Firmware",
         [](sim::FirmwareServer& s) { s.SetAnswer("Firmware", sim::FirmwareServer::Answer::ServerError); },
         HTTP_DOWNLOAD_NOT_OPENED},
        {"truncated body", "Firmware",
         [](sim::FirmwareServer& s) { s.SetAnswer("Firmware", sim::FirmwareServer::Answer::Truncated); },
         HTTP_DOWNLOAD_INCOMPLETE},
        {"refused connection", "Firmware", [](sim::FirmwareServer& s) { s.RefuseConnections(); },
         HTTP_DOWNLOAD_NOT_OPENED},
    };
    for (const Case& c : cases) {
        c.arrange(served.Server());
        void* buffer = reinterpret_cast<void*>(1);
        EXPECT_EQ(c.expected, HttpDownload(Url(c.name), &buffer, L"", nullptr)) << c.what;
        EXPECT_EQ(nullptr, buffer) << c.what;
        // A file is touched only once the server has answered with success;
        // a broken transfer then leaves no half file behind.
        const std::wstring target = local.File(L"Firmware");
        WriteWholeFile(target, "old");
        DownloadProgress progress;
        EXPECT_EQ(c.expected, HttpDownload(Url(c.name), nullptr, target.c_str(), &progress)) << c.what;
        if (c.expected == HTTP_DOWNLOAD_INCOMPLETE)
            EXPECT_FALSE(FileExists(target)) << c.what;
        else
            EXPECT_EQ("old", ReadWholeFile(target)) << c.what;
        served.Server().ClearAnswers();
        served.Server().AcceptConnections();
    }
}

TEST_F(HttpDownloadTest, FileThatCannotBeCreatedIsReported) {
    served.Put(L"Firmware", "index");
    EXPECT_EQ(HTTP_DOWNLOAD_FILE_NOT_CREATED,
              HttpDownload(Url("Firmware"), nullptr, local.File(L"missing\\Firmware").c_str(), nullptr));
}

}  // namespace
