#include <winsock2.h>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <thread>
#include "framework/Internet.h"

namespace {

struct Reply { int status; std::string reason; std::string body; };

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
        closesocket(m_listener);  // ends accept, and with it the thread
        m_thread.join();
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

    void Answer(SOCKET client, const std::string& path) const {
        auto found = m_replies.find(path);
        const Reply reply = found != m_replies.end() ? found->second : Reply{500, "Unknown", ""};
        const std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason +
                                     "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                                     "\r\nConnection: close\r\n\r\n" + reply.body;
        send(client, response.data(), static_cast<int>(response.size()), 0);
    }

    std::map<std::string, Reply> m_replies;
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

TEST(CInternetSession, DeliversTheStatusAndTheBody) {
    const std::string index(3000, 'i');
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
    CInternetSession session;
    for (const Case& c : cases) {
        CStdioFile* file = session.OpenURL(server.Url(c.path), 1,
                                           INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_RELOAD);
        ASSERT_NE(nullptr, file) << c.path;
        CHttpFile* http = DYNAMIC_DOWNCAST(CHttpFile, file);
        ASSERT_NE(nullptr, http) << c.path;
        DWORD status = 0;
        EXPECT_TRUE(http->QueryInfoStatusCode(status));
        EXPECT_EQ(c.status, status) << c.path;
        EXPECT_EQ(c.body, ReadAll(*file)) << c.path;
        file->Close();
        delete file;
    }
    session.Close();
}

TEST(CInternetSession, RefusedConnectionThrowsWithItsErrorCode) {
    CString url;
    url.Format(L"http://127.0.0.1:%d/Firmware", LocalHttpServer::ClosedPort());
    CInternetSession session;
    DWORD error = 0;
    try {
        delete session.OpenURL(url, 1, INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_RELOAD);
    } catch (CInternetException* e) {
        error = e->m_dwError;
        e->Delete();
    }
    EXPECT_EQ(static_cast<DWORD>(ERROR_INTERNET_CANNOT_CONNECT), error);
}

}  // namespace
