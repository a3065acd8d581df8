#include <gtest/gtest.h>
#include <atomic>
#include <cstdlib>
#include <thread>
#include "app/HttpDownload.h"
#include "tests/app/ServerFolder.h"
#include "tests/support/ShortRateFloor.h"

namespace {

// Room for every body these tests serve in full.
constexpr DownloadLimit kRoomy = {8 * 1024 * 1024, 30000};

// A body the server makes up, how its download ends, and a bound on the
// bytes the server sent of it by then.
struct MadeBodyCase {
    const char* what;
    sim::FirmwareServer::MadeBody body;
    int expected;
    uint64_t mostSent;
};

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
        ASSERT_EQ(static_cast<int>(size), HttpDownload(Url("Firmware"), &buffer, L"", nullptr, kRoomy)) << size;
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
        for (int limit : {size, kRoomy.maxBytes}) {
            void* buffer = nullptr;
            ASSERT_EQ(size, HttpDownload(Url("Revisions"), &buffer, L"", nullptr, {limit, kRoomy.deadlineMs})) << limit;
            EXPECT_EQ(body, static_cast<const char*>(buffer));
            std::free(buffer);
        }
        void* buffer = reinterpret_cast<void*>(1);
        EXPECT_EQ(HTTP_DOWNLOAD_TOO_LARGE,
                  HttpDownload(Url("Revisions"), &buffer, L"", nullptr, {size - 1, kRoomy.deadlineMs}));
        EXPECT_EQ(nullptr, buffer);
    }
}

TEST_F(HttpDownloadTest, FileBodyArrivesWithFinalProgress) {
    std::string body(300 * 1024 + 17, '\0');
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7);
    served.Put(L"image.img", body);
    DownloadProgress progress;
    const std::wstring target = local.File(L"image.img");
    EXPECT_EQ(static_cast<int>(body.size()), HttpDownload(Url("image.img"), nullptr, target.c_str(), &progress, kRoomy));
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
        EXPECT_EQ(c.expected, HttpDownload(Url(c.name), &buffer, L"", nullptr, kRoomy)) << c.what;
        EXPECT_EQ(nullptr, buffer) << c.what;
        // A file is touched only once the server has answered with success;
        // a broken transfer then leaves no half file behind.
        const std::wstring target = local.File(L"Firmware");
        WriteWholeFile(target, "old");
        DownloadProgress progress;
        EXPECT_EQ(c.expected, HttpDownload(Url(c.name), nullptr, target.c_str(), &progress, kRoomy)) << c.what;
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
              HttpDownload(Url("Firmware"), nullptr, local.File(L"missing\\Firmware").c_str(), nullptr, kRoomy));
}

// A body past the download's limit or deadline is given up as it comes:
// the server sends a small part of it, and nothing of it is kept.
TEST_F(HttpDownloadTest, BodiesPastTheLimitOrTheDeadlineEndEarly) {
    const DownloadLimit limit = {64 * 1024, 1000};
    const MadeBodyCase cases[] = {
        {"announced far beyond the limit", {64ull << 20, true, 0}, HTTP_DOWNLOAD_TOO_LARGE, 1u << 20},
        {"announced beyond 32 bits", {(4ull << 30) + 16, true, 0}, HTTP_DOWNLOAD_TOO_LARGE, 1u << 20},
        {"unannounced and endless", {64ull << 20, false, 0}, HTTP_DOWNLOAD_TOO_LARGE, 1u << 20},
        {"trickling past the deadline", {20000, false, 5}, HTTP_DOWNLOAD_PAST_DEADLINE, 2000},
    };
    served.Put(L"Revisions", "Model:v1.0:file.img\n");
    for (const MadeBodyCase& c : cases) {
        SCOPED_TRACE(c.what);
        served.Server().SetBody("Revisions", c.body);
        void* buffer = reinterpret_cast<void*>(1);
        EXPECT_EQ(c.expected, HttpDownload(Url("Revisions"), &buffer, L"", nullptr, limit));
        EXPECT_EQ(nullptr, buffer);
        EXPECT_LT(served.Server().BodyBytesSent("Revisions"), c.mostSent);

        const std::wstring target = local.File(L"Revisions");
        DownloadProgress progress;
        EXPECT_EQ(c.expected, HttpDownload(Url("Revisions"), nullptr, target.c_str(), &progress, limit));
        EXPECT_FALSE(FileExists(target));
        EXPECT_LT(served.Server().BodyBytesSent("Revisions"), c.mostSent);
    }
}

// Beside its deadline every download has a floor on its rate: a body that
// trickles below it, or stops before or after its first bytes, ends as past
// its deadline once a window has passed without the floor's bytes, however
// far off the deadline is, and leaves no file; a body at a steady pace above
// the floor arrives whole.
TEST_F(HttpDownloadTest, BodiesBelowTheRateFloorEndAsPastTheirDeadline) {
    const ShortRateFloor floor;
    const DownloadLimit limit = {1 << 20, 120000};
    constexpr uint64_t kLength = 48 * 1024;
    const MadeBodyCase cases[] = {
        {"trickling below the floor", {kLength, true, 0, kPaceBelowFloor}, HTTP_DOWNLOAD_PAST_DEADLINE, 8 * 1024},
        {"silent after its first bytes", {kLength, true, 0, 0, 3000}, HTTP_DOWNLOAD_PAST_DEADLINE, 3000},
        {"silent from its start, unannounced", {kLength, false, 0, 0, 0}, HTTP_DOWNLOAD_PAST_DEADLINE, 0},
        {"fast, then silent, unannounced", {kLength, false, 0, 0, 32 * 1024}, HTTP_DOWNLOAD_PAST_DEADLINE, 32 * 1024},
        {"steady above the floor", {kLength, true, 0, kSteadyPace}, static_cast<int>(kLength), kLength},
    };
    const std::wstring target = local.File(L"image.img");
    for (const MadeBodyCase& c : cases) {
        SCOPED_TRACE(c.what);
        served.Server().SetBody("image.img", c.body);
        EXPECT_EQ(c.expected, HttpDownload(Url("image.img"), nullptr, target.c_str(), nullptr, limit));
        EXPECT_LE(served.Server().BodyBytesSent("image.img"), c.mostSent);
        if (c.expected < 0) {
            EXPECT_FALSE(FileExists(target));
        } else {
            EXPECT_EQ(std::string(kLength, '\n'), ReadWholeFile(target));
        }
    }
}

// Another thread ends a download through its stop flag: the reads stop and
// the partial file goes.
TEST_F(HttpDownloadTest, AStoppedDownloadEndsAndLeavesNoFile) {
    const uint64_t length = 20000;
    served.Server().SetBody("Setup.exe", {length, true, 5});
    const std::wstring target = local.File(L"Setup.exe");
    std::atomic<bool> stop{false};
    std::atomic<int> result{0};
    std::thread download([&] {
        result = HttpDownload(Url("Setup.exe"), nullptr, target.c_str(), nullptr, kRoomy, &stop);
    });
    while (!FileExists(target)) ::Sleep(10);
    stop = true;
    download.join();
    EXPECT_EQ(HTTP_DOWNLOAD_STOPPED, result);
    EXPECT_FALSE(FileExists(target));
    EXPECT_LT(served.Server().BodyBytesSent("Setup.exe"), length / 2);
}

}  // namespace
