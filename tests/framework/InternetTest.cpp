#include <winsock2.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include "framework/Internet.h"

namespace {

// A reply that announces more than its body and goes silent holds the
// connection open after it for a while.
struct Reply {
    int status;
    std::string reason;
    std::string body;
    size_t announced = std::string::npos;  // npos: the body's own length
    bool thenSilent = false;
};

// A one-connection-at-a-time HTTP server on 127.0.0.1 that answers GET by path.
class LocalHttpServer {
public:
    explicit LocalHttpServer(std::map<std::string, Reply> replies) : m_replies(std::move(replies)) {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        m_port = BindToFreeLoopbackPort(m_listener);
        listen(m_listener, 4);
        m_thread = std::thread([this] { Serve(); });
    }

    ~LocalHttpServer() {
        ::SetEvent(m_ending);     // ends a silent hold
        closesocket(m_listener);  // ends accept, and with it the thread
        m_thread.join();
        ::CloseHandle(m_ending);
        WSACleanup();
    }

    CString Url(const char* path) const {
        CString url;
        url.Format(L"http://127.0.0.1:%d%S", m_port, path);
        return url;
    }

    // A port on which nothing listens.
    static int ClosedPort() {
        SOCKET probe = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        const int port = BindToFreeLoopbackPort(probe);
        closesocket(probe);
        return port;
    }

private:
    // Binds to a port of 127.0.0.1 the system picks, and answers it.
    static int BindToFreeLoopbackPort(SOCKET unbound) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(unbound, reinterpret_cast<sockaddr*>(&address), sizeof address);
        int length = sizeof address;
        getsockname(unbound, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    void Serve() {
        for (;;) {
            SOCKET client = accept(m_listener, nullptr, nullptr);
            if (client == INVALID_SOCKET) return;
            Answer(client, ReadRequestPath(client));
            closesocket(client);
        }
    }

    static std::string ReadRequestPath(SOCKET client) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const int got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, got);
        }
        const size_t start = request.find(' ') + 1;
        return request.substr(start, request.find(' ', start) - start);
    }

    // A silent hold ends with the server, or after ten seconds: a client
    // that waits without bound then sees the connection end, not a hang.
    void Answer(SOCKET client, const std::string& path) const {
        auto found = m_replies.find(path);
        const Reply reply = found != m_replies.end() ? found->second : Reply{500, "Unknown", ""};
        const size_t announced = reply.announced == std::string::npos ? reply.body.size() : reply.announced;
        const std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason +
                                     "\r\nContent-Length: " + std::to_string(announced) +
                                     "\r\nConnection: close\r\n\r\n" + reply.body;
        send(client, response.data(), static_cast<int>(response.size()), 0);
        if (reply.thenSilent) ::WaitForSingleObject(m_ending, 10000);
    }

    std::map<std::string, Reply> m_replies;
    HANDLE m_ending = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SOCKET m_listener;
    int m_port = 0;
    std::thread m_thread;
};

std::string ReadAll(CStdioFile& file) {
    std::string body;
    char block[1024];
    while (UINT read = file.Read(block, sizeof block)) body.append(block, read);
    return body;
}

// Reads the body as far as it comes within `waitMs` a piece; `ended` tells
// whether it came to its end.
std::string ReadAsItComes(CInternetFile& file, DWORD waitMs, bool& ended) {
    std::string body;
    char block[1024];
    DWORD available = 0;
    while ((ended = file.QueryDataAvailable(available, waitMs)) && available > 0)
        body.append(block, file.Read(block, std::min<DWORD>(available, sizeof block)));
    return body;
}

// A synchronous session's body is read to its end; an asynchronous one's as
// its bytes come.
TEST(CInternetSession, DeliversTheStatusAndTheBody) {
    const std::string index(30000, 'i');
    LocalHttpServer server({
        {"/Firmware", {200, "OK", index}},
        {"/Revisions", {404, "Not Found", "no such file"}},
        {"/Empty", {200, "OK", ""}},
    });
    struct Case { const char* path; DWORD status; std::string body; };
    const Case cases[] = {
        {"/Firmware", 200, index},
        {"/Revisions", 404, "no such file"},
        {"/Empty", 200, ""},
    };
    for (const bool async : {false, true}) {
        CInternetSession session(nullptr, 1, PRE_CONFIG_INTERNET_ACCESS, nullptr, nullptr,
                                 async ? INTERNET_FLAG_ASYNC : 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.path << (async ? ", asynchronous" : ""));
            std::unique_ptr<CStdioFile> file(session.OpenURL(
                server.Url(c.path), 1, INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_RELOAD, nullptr, 0, 10000));
            ASSERT_NE(nullptr, file);
            CHttpFile* http = DYNAMIC_DOWNCAST(CHttpFile, file.get());
            ASSERT_NE(nullptr, http);
            DWORD status = 0;
            EXPECT_TRUE(http->QueryInfoStatusCode(status));
            EXPECT_EQ(c.status, status);
            bool ended = true;
            EXPECT_EQ(c.body, async ? ReadAsItComes(*http, 10000, ended) : ReadAll(*file));
            EXPECT_TRUE(ended);
        }
        session.Close();
    }
}

// A server that never answers, or falls silent in the middle of a body,
// holds no wait of an asynchronous session past the wait's own bound; a
// wait that ran out may be waited on again.
TEST(CInternetSession, AsynchronousWaitsEndAtTheirBound) {
    const std::string start(3000, 's');
    LocalHttpServer server({{"/Stopped", {200, "OK", start, 100000, true}}});
    CInternetSession session(nullptr, 1, PRE_CONFIG_INTERNET_ACCESS, nullptr, nullptr, INTERNET_FLAG_ASYNC);
    std::unique_ptr<CStdioFile> file(
        session.OpenURL(server.Url("/Stopped"), 1, INTERNET_FLAG_RELOAD, nullptr, 0, 10000));
    CInternetFile* body = DYNAMIC_DOWNCAST(CInternetFile, file.get());
    ASSERT_NE(nullptr, body);
    bool ended = true;
    EXPECT_EQ(start, ReadAsItComes(*body, 1000, ended));
    EXPECT_FALSE(ended);
    DWORD available = 0;
    EXPECT_FALSE(body->QueryDataAvailable(available, 300)) << "waited on, and ran out again";

    // The server, still holding the first connection, leaves this one unanswered.
    DWORD error = 0;
    try {
        delete session.OpenURL(server.Url("/Silent"), 7, INTERNET_FLAG_RELOAD, nullptr, 0, 300);
    } catch (CInternetException* e) {
        error = e->m_dwError;
        EXPECT_EQ(7u, e->m_dwContext);
        e->Delete();
    }
    EXPECT_EQ(static_cast<DWORD>(ERROR_INTERNET_TIMEOUT), error);
}

TEST(CInternetSession, RefusedConnectionThrowsWithItsErrorCode) {
    CString url;
    url.Format(L"http://127.0.0.1:%d/Firmware", LocalHttpServer::ClosedPort());
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "synchronous");
        CInternetSession session(nullptr, 1, PRE_CONFIG_INTERNET_ACCESS, nullptr, nullptr,
                                 async ? INTERNET_FLAG_ASYNC : 0);
        DWORD error = 0;
        try {
            delete session.OpenURL(url, 1, INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_RELOAD, nullptr, 0, 10000);
        } catch (CInternetException* e) {
            error = e->m_dwError;
            e->Delete();
        }
        EXPECT_EQ(static_cast<DWORD>(ERROR_INTERNET_CANNOT_CONNECT), error);
    }
}

}  // namespace
