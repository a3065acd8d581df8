/*
 * Serves a folder over HTTP on the loopback address for tests and the demo. Per path, an Answer or
 * a MadeBody can replace the plain file reply. Serve runs on one thread, accepts connections and
 * starts a thread for each, and each of those runs Respond. Answers, bodies, the request log,
 * per-path byte counts and the in-flight count m_sending are all guarded by m_lock; m_sent wakes
 * BodyBytesSent once no response is in flight. RefuseConnections stops the listener and every
 * connection, and AcceptConnections listens again.
 */
#include "sim/FirmwareServer.h"
#include <winsock2.h>
#include <ws2tcpip.h>
#include <cstdint>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include "platform/dfu/DFUFile.h"

namespace sim {
namespace {

constexpr SOCKET kNoSocket = INVALID_SOCKET;

struct WinsockUser {
    // Kept as a function-local static in the constructor, so WSAStartup runs once per process and
    // WSACleanup runs at exit.
    WinsockUser() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~WinsockUser() { WSACleanup(); }
};

// The bytes sent before the client went away.
uint64_t SendAll(SOCKET s, const char* data, size_t length) {
    // Sends in pieces of at most 64 KiB and stops at the first send that returns 0 or an error,
    // returning what went out by then.
    uint64_t total = 0;
    while (length > 0) {
        int sent = send(s, data, static_cast<int>(std::min<size_t>(length, 65536)), 0);
        if (sent <= 0) break;
        data += sent;
        length -= sent;
        total += sent;
    }
    return total;
}

// A length of this value announces none: the body ends with the connection.
constexpr uint64_t kUnannounced = UINT64_MAX;
// An announced made body goes 16 KiB at a time, 10 ms apart.
constexpr size_t kPacedPiece = 16 * 1024;
constexpr DWORD kPiecePauseMs = 10;
// A body at a steady pace goes out as it falls due, looked at this often.
constexpr DWORD kPaceStepMs = 20;
// A connection held silent, or a client that neither reads nor closes, is
// given up after this long.
constexpr DWORD kClientPatienceMs = 60000;

// Content-Length is written only for an announced length; 1000 gives "Content-Length: 1000\r\n".
// Connection: close lets an unannounced body end when the socket closes.
void SendHeader(SOCKET s, int status, const char* reason, uint64_t announcedLength) {
    char length[64] = "";
    if (announcedLength != kUnannounced)
        snprintf(length, sizeof length, "Content-Length: %llu\r\n", static_cast<unsigned long long>(announcedLength));
    char header[256];
    snprintf(header, sizeof header,
             "HTTP/1.1 %d %s\r\nContent-Type: application/octet-stream\r\n%sConnection: close\r\n\r\n", status,
             reason, length);
    SendAll(s, header, strlen(header));
}

// The bytes of the body sent.
uint64_t SendResponse(SOCKET s, int status, const char* reason, const std::string& body, uint64_t announcedLength) {
    SendHeader(s, status, reason, announcedLength);
    return SendAll(s, body.data(), body.size());
}

// "/x64/Software?x" -> "x64/Software"; percent escapes decoded.
std::string PathOfTarget(const std::string& target) {
    // A '%' is decoded only when two characters follow it, so "/a%20b?x" gives "a b".
    std::string path;
    for (size_t i = target[0] == '/' ? 1 : 0; i < target.size() && target[i] != '?'; ++i) {
        if (target[i] == '%' && i + 2 < target.size()) {
            path += static_cast<char>(strtol(target.substr(i + 1, 2).c_str(), nullptr, 16));
            i += 2;
        } else {
            path += target[i];
        }
    }
    return path;
}

}  // namespace

FirmwareServer::FirmwareServer(const std::wstring& folder, unsigned short port)
    : m_folder(folder), m_port(port), m_listener(kNoSocket) {
    // Port 0 lets the system choose a port; Listen reads the real port back.
    static WinsockUser winsock;
    Listen();
}

FirmwareServer::~FirmwareServer() { RefuseConnections(); }

// Binds to the loopback address only, with a backlog of 16. On any failure the socket is closed
// and nothing is left listening.
bool FirmwareServer::Listen() {
    SOCKET listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (listener == kNoSocket) return false;
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(m_port);
    int length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        closesocket(listener);
        return false;
    }
    // BaseUrl uses the port stored here, so it is right even when 0 was asked for.
    m_port = ntohs(address.sin_port);
    std::lock_guard<std::mutex> lock(m_lock);
    m_listener = listener;
    m_thread = std::thread([this, listener] { Serve(listener); });
    return true;
}

bool FirmwareServer::IsListening() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_listener != kNoSocket;
}

std::wstring FirmwareServer::BaseUrl() const { return L"http://127.0.0.1:" + std::to_wstring(m_port) + L"/"; }

void FirmwareServer::SetAnswer(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_answers[path] = answer;
}

void FirmwareServer::SetBody(const std::string& path, const MadeBody& body) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_bodies[path] = body;
}

void FirmwareServer::ClearAnswers() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_answers.clear();
    m_bodies.clear();
}

uint64_t FirmwareServer::BodyBytesSent(const std::string& path, DWORD waitMs) const {
    std::unique_lock<std::mutex> lock(m_lock);
    // Waits up to waitMs for every in-flight response to finish, so the count read is final. A
    // path never requested gives 0.
    m_sent.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return m_sending == 0; });
    const auto sent = m_bodyBytesSent.find(path);
    return sent == m_bodyBytesSent.end() ? 0 : sent->second;
}

void FirmwareServer::CountSent(const std::string& path, uint64_t bytes) {
    std::lock_guard<std::mutex> lock(m_lock);
    // Stores the running total for the path; it does not add to it.
    m_bodyBytesSent[path] = bytes;
}

// The listener is closed under the lock so that accept fails and Serve returns. The join happens
// outside the lock because Serve itself takes m_lock. Only after that does m_closing stop the held
// and made-body loops so the connection threads can be joined, and the flag is then reset so a
// later Listen serves normally.
void FirmwareServer::RefuseConnections() {
    std::thread serving;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_listener != kNoSocket) closesocket(m_listener);
        m_listener = kNoSocket;
        serving = std::move(m_thread);
    }
    if (serving.joinable()) serving.join();
    m_closing = true;
    for (std::thread& connection : m_connections) connection.join();
    m_connections.clear();
    m_closing = false;
}

bool FirmwareServer::AcceptConnections() { return IsListening() || Listen(); }

std::vector<std::string> FirmwareServer::Requests() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_requests;
}

// RefuseConnections joins the connections only once this thread has ended,
// so their list needs no lock.
void FirmwareServer::Serve(uintptr_t listener) {
    for (;;) {
        SOCKET connection = accept(listener, nullptr, nullptr);
        if (connection == kNoSocket) return;  // the listener was closed
        {
            std::lock_guard<std::mutex> lock(m_lock);
            // Counted before the connection's thread starts, so BodyBytesSent cannot see zero in
            // the gap between accept and the response.
            ++m_sending;
        }
        m_connections.emplace_back([this, connection] { ServeConnection(connection); });
    }
}

void FirmwareServer::ServeConnection(uintptr_t connection) {
    // Respond returns true only when the connection is to be held open without sending anything
    // more.
    const bool holdSilent = Respond(connection);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Decremented before any silent hold, so a held connection does not keep BodyBytesSent
        // waiting.
        --m_sending;
    }
    m_sent.notify_all();
    if (holdSilent) HoldSilent(connection);
    shutdown(connection, SD_SEND);
    closesocket(connection);
}

// Polls every 50 ms and discards whatever arrives. It returns when the client closes or errors,
// when RefuseConnections sets m_closing, or after 60 s.
void FirmwareServer::HoldSilent(uintptr_t connection) const {
    const ULONGLONG end = ::GetTickCount64() + kClientPatienceMs;
    char buffer[4096];
    while (!m_closing && ::GetTickCount64() < end) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        timeval step = {0, 50 * 1000};
        const int ready = select(0, &readable, nullptr, nullptr, &step);
        if (ready < 0 || (ready > 0 && recv(connection, buffer, sizeof buffer, 0) <= 0)) return;  // the client went
    }
}

bool FirmwareServer::Respond(uintptr_t connection) {
    std::string request;
    char buffer[4096];
    // Reads until the blank line that ends the headers, or until 64 KiB has arrived. Only the
    // request line is used, and any request body is ignored.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        int received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0) return false;
        request.append(buffer, received);
    }
    size_t methodEnd = request.find(' '), targetEnd = request.find(' ', methodEnd + 1);
    if (methodEnd == std::string::npos || targetEnd == std::string::npos) return false;
    std::string method = request.substr(0, methodEnd);
    std::string path = PathOfTarget(request.substr(methodEnd + 1, targetEnd - methodEnd - 1));

    std::optional<Answer> answer;
    std::optional<MadeBody> madeBody;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_requests.push_back(path);
        // Each request resets the path's count, so a retry starts again from 0.
        m_bodyBytesSent[path] = 0;
        auto found = m_answers.find(path);
        if (found != m_answers.end()) answer = found->second;
        auto made = m_bodies.find(path);
        if (made != m_bodies.end()) madeBody = made->second;
    }
    if (answer == Answer::Silent) return true;
    if (answer == Answer::ServerError) {
        std::string body = "Server error\n";
        CountSent(path, SendResponse(connection, 500, "Internal Server Error", body, body.size()));
        return false;
    }

    std::vector<uint8_t> bytes;
    // A path that is empty or contains ".." or ':' is never read from disk and is answered as not
    // found, unless a made body is set for it.
    bool safe = path.find("..") == std::string::npos && path.find(':') == std::string::npos && !path.empty();
    std::wstring file = m_folder + L"\\" + std::wstring(path.begin(), path.end());
    for (wchar_t& c : file)
        if (c == L'/') c = L'\\';
    const bool found = safe && dfu::ReadWholeFile(file.c_str(), bytes);
    std::string contents(bytes.begin(), bytes.end());
    // A made body goes ahead of the file and of Truncated and Unannounced. It begins with the
    // file's contents, which are empty when there is no file.
    if (madeBody && answer != Answer::NotFound) return SendMadeBody(connection, path, contents, *madeBody);
    if (answer == Answer::NotFound || !found) {
        std::string body = "Not found: " + path + "\n";
        CountSent(path, SendResponse(connection, 404, "Not Found", body, body.size()));
        return false;
    }
    uint64_t sent = 0;
    // HEAD announces the file's length and sends no body. Truncated announces the full length but
    // sends half, so a 1000-byte file gives Content-Length 1000 and 500 bytes.
    if (method == "HEAD") sent = SendResponse(connection, 200, "OK", "", contents.size());
    else if (answer == Answer::Truncated) sent = SendResponse(connection, 200, "OK", contents.substr(0, contents.size() / 2), contents.size());
    else if (answer == Answer::Unannounced) sent = SendResponse(connection, 200, "OK", contents, kUnannounced);
    else sent = SendResponse(connection, 200, "OK", contents, contents.size());
    CountSent(path, sent);
    return false;
}

// Sends the start text, then '\n' filler, up to min(length, silentAfter). It returns true only
// when silentAfter cut the body short: with length 1000 and silentAfter 400, 400 bytes go out and
// the connection is held silent.
bool FirmwareServer::SendMadeBody(uintptr_t connection, const std::string& path, const std::string& start,
                                  const MadeBody& body) {
    SendHeader(connection, 200, "OK", body.announced ? body.length : kUnannounced);
    // A small send buffer keeps what the client never read close to what was counted.
    const int bufferBytes = 64 * 1024;
    setsockopt(connection, SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&bufferBytes), sizeof bufferBytes);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&kClientPatienceMs),
               sizeof kClientPatienceMs);
    // WinINet under Wine, closing a request whose announced body is unread,
    // reads on while more has arrived: an announced body comes in paced
    // pieces, so a client that closes early is not kept reading it all.
    const size_t piece = body.pauseMs ? 1 : body.announced ? kPacedPiece : 64 * 1024;
    // A byte rate replaces every pause. Otherwise pauseMs is used, and failing that an announced
    // body pauses 10 ms between pieces.
    const DWORD pauseMs = body.bytesPerSecond ? 0 : body.pauseMs ? body.pauseMs : body.announced ? kPiecePauseMs : 0;
    const uint64_t end = std::min(body.length, body.silentAfter);
    const std::string filler(piece, '\n');
    const ULONGLONG began = ::GetTickCount64();
    uint64_t sent = 0;
    while (sent < end && !m_closing) {
        const bool fromStart = sent < start.size();
        const char* data = fromStart ? start.data() + sent : filler.data();
        uint64_t size = std::min<uint64_t>({end - sent, piece, fromStart ? start.size() - sent : piece});
        if (body.bytesPerSecond) {
            // Bytes due by now: at 1000 bytes per second, 250 ms in gives 250, so with 200 already
            // sent at most 50 go in this send.
            const uint64_t due = (::GetTickCount64() - began) * body.bytesPerSecond / 1000;
            if (due <= sent) {
                Sleep(kPaceStepMs);
                continue;
            }
            size = std::min(size, due - sent);
        }
        const int count = send(connection, data, static_cast<int>(size), 0);
        // When send fails, for example because the client left or the send timed out, the
        // connection is closed without a silent hold.
        if (count <= 0) return false;
        sent += count;
        // Updated after every send, so a reader sees progress while the body is still going out.
        CountSent(path, sent);
        if (pauseMs) Sleep(pauseMs);
    }
    return sent == end && end < body.length;
}

}  // namespace sim
