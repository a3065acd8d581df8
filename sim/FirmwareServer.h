#pragma once
// A small HTTP server on 127.0.0.1 that serves a folder the way the maker's
// firmware server serves its files ("Firmware", "Revisions", "x64/Software",
// images, voice-prompt packages), with the failures the program must survive.
#include <windows.h>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sim {

class FirmwareServer {
public:
    enum class Answer {
        NotFound,     // 404 with a text body
        ServerError,  // 500 with a text body
        Truncated,    // 200 whose body stops halfway, below its Content-Length
        Silent,       // the request is read and never answered
        Unannounced,  // 200 without a Content-Length: the body ends with the connection
    };

    // Serves `folder`; port 0 picks a free one.
    explicit FirmwareServer(const std::wstring& folder, unsigned short port = 0);
    ~FirmwareServer();
    FirmwareServer(const FirmwareServer&) = delete;
    FirmwareServer& operator=(const FirmwareServer&) = delete;

    bool IsListening() const;
    unsigned short Port() const { return m_port; }
    // "http://127.0.0.1:port/", the value for DEVMGR_SERVER_URL.
    std::wstring BaseUrl() const;

    static constexpr uint64_t kNeverSilent = UINT64_MAX;
    // A body made up in place of the file: far larger than any real one,
    // arriving a byte at a time or at a steady pace, or stopping partway. It
    // starts with the file's bytes, when the file exists, and goes on with
    // line feeds.
    struct MadeBody {
        uint64_t length = 0;
        bool announced = true;  // with a Content-Length
        // After each single byte (a trickle); 0: at once, an announced body in
        // pieces a little apart.
        DWORD pauseMs = 0;
        // In place of the pauses: this many bytes a second, evenly.
        DWORD bytesPerSecond = 0;
        // After this many bytes nothing more is sent; the connection is held
        // open until the client closes it or the server ends.
        uint64_t silentAfter = kNeverSilent;
    };

    // Answers requests for `path` (as in the URL, e.g. "Firmware") this way.
    void SetAnswer(const std::string& path, Answer answer);
    void SetBody(const std::string& path, const MadeBody& body);
    void ClearAnswers();
    // Bytes of the body last sent for `path`, counted until the client went
    // away; waits (at most `waitMs`) for the answers still sending to end
    // first (a silent answer has ended its sending).
    uint64_t BodyBytesSent(const std::string& path, DWORD waitMs = 30000) const;
    // Closes the port, so connections are refused, until AcceptConnections;
    // the connections still open are ended.
    void RefuseConnections();
    bool AcceptConnections();
    // Paths asked for so far, in order.
    std::vector<std::string> Requests() const;

private:
    bool Listen();
    void Serve(uintptr_t listener);
    void ServeConnection(uintptr_t connection);
    // True when the connection is then to be held open without a word.
    bool Respond(uintptr_t connection);
    bool SendMadeBody(uintptr_t connection, const std::string& path, const std::string& start, const MadeBody& body);
    void HoldSilent(uintptr_t connection) const;
    void CountSent(const std::string& path, uint64_t bytes);

    std::wstring m_folder;
    unsigned short m_port;
    mutable std::mutex m_lock;
    std::map<std::string, Answer> m_answers;
    std::map<std::string, MadeBody> m_bodies;
    std::map<std::string, uint64_t> m_bodyBytesSent;
    int m_sending = 0;
    mutable std::condition_variable m_sent;
    std::vector<std::string> m_requests;
    uintptr_t m_listener;
    std::thread m_thread;
    // One each: a client may leave a connection open that the server holds.
    std::vector<std::thread> m_connections;
    std::atomic<bool> m_closing{false};
};

}  // namespace sim
