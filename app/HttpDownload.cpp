#include "app/HttpDownload.h"
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include "framework/Internet.h"

namespace {

constexpr UINT kReadBlock = 1024;
constexpr DWORD kDefaultTimeoutMs = 30000;
std::atomic<DWORD> g_connectTimeoutMs{kDefaultTimeoutMs};
std::atomic<DWORD> g_receiveTimeoutMs{kDefaultTimeoutMs};
std::atomic<DWORD> g_deadlineCapMs{kNoDeadlineCap};
std::atomic<DWORD> g_floorWindowMs{kDownloadRateFloor.windowMs};
std::atomic<DWORD> g_floorBytes{kDownloadRateFloor.bytes};
// A wait for body bytes looks at the stop flag this often.
constexpr DWORD kStopLookMs = 100;
constexpr size_t kFirstBlockSize = 10240;
// Progress moves after every 102nd block.
constexpr int kBlocksPerProgressStep = 101;
// Longer announced lengths read as this one; every limit lies far below.
constexpr long long kLongestAnnounced = LLONG_MAX / 16;

struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};
using Block = std::unique_ptr<char, FreeBlock>;

Block ZeroedBlock(size_t size) { return Block(static_cast<char*>(std::calloc(size, 1))); }

// Why a download ended before the body's end.
struct DownloadFailed {
    int failure;
};

DWORD MsUntil(ULONGLONG due) {
    const ULONGLONG now = ::GetTickCount64();
    return now >= due ? 0 : static_cast<DWORD>(std::min<ULONGLONG>(due - now, INFINITE - 1));
}

// When a body falls below the rate floor unless more of it comes: one window
// after the oldest of the latest pieces that together bring the floor's
// bytes, or after the body's start while they have not come yet.
class RateFloor {
public:
    explicit RateFloor(ULONGLONG start) : m_start(start), m_windowMs(g_floorWindowMs), m_bytes(g_floorBytes) {}

    void Arrived(ULONGLONG at, DWORD bytes) {
        m_latest.push_back({at, bytes});
        m_latestBytes += bytes;
        while (m_latest.size() > 1 && m_latestBytes - m_latest.front().bytes >= m_bytes) {
            m_latestBytes -= m_latest.front().bytes;
            m_latest.pop_front();
        }
    }
    ULONGLONG Due() const { return (m_latestBytes < m_bytes ? m_start : m_latest.front().at) + m_windowMs; }

private:
    struct Piece {
        ULONGLONG at;
        DWORD bytes;
    };
    ULONGLONG m_start;
    DWORD m_windowMs;
    DWORD m_bytes;
    std::deque<Piece> m_latest;
    ULONGLONG m_latestBytes = 0;
};

// The download's limit, deadline, rate floor and stop flag. They run on the
// machine's own clock: they bound waits on the network, which no simulated
// device time speeds up.
class Watch {
public:
    Watch(const DownloadLimit& limit, const std::atomic<bool>* stop)
        : m_deadline(::GetTickCount64() + std::min<DWORD>(limit.deadlineMs, g_deadlineCapMs)),
          m_maxBytes(limit.maxBytes), m_stop(stop), m_floor(::GetTickCount64()) {}

    // The connection and the server's answer, within the deadline.
    DWORD AnswerWaitMs() const {
        const ULONGLONG timeouts = ULONGLONG{g_connectTimeoutMs} + g_receiveTimeoutMs;
        return static_cast<DWORD>(std::min<ULONGLONG>(timeouts, MsUntil(m_deadline)));
    }
    void BodyBegins() { m_floor = RateFloor(::GetTickCount64()); }
    void Arrived(DWORD bytes) { m_floor.Arrived(::GetTickCount64(), bytes); }
    // The longest the next wait for body bytes may last.
    DWORD PieceWaitMs() const { return std::min({MsUntil(m_deadline), MsUntil(m_floor.Due()), kStopLookMs}); }
    void CheckTime() const {
        if (m_stop && *m_stop) throw DownloadFailed{HTTP_DOWNLOAD_STOPPED};
        if (MsUntil(m_deadline) == 0 || MsUntil(m_floor.Due()) == 0) throw DownloadFailed{HTTP_DOWNLOAD_PAST_DEADLINE};
    }
    void CheckSize(long long bytes) const {
        if (bytes > m_maxBytes) throw DownloadFailed{HTTP_DOWNLOAD_TOO_LARGE};
    }

private:
    ULONGLONG m_deadline;
    long long m_maxBytes;
    const std::atomic<bool>* m_stop;
    RateFloor m_floor;
};

// Only a success status carries the file that was asked for: an error page
// must not pass for a list or an image.
bool AnsweredWithSuccess(CInternetFile& file) {
    CHttpFile* http = DYNAMIC_DOWNCAST(CHttpFile, &file);
    if (!http) return true;
    DWORD status = 0;
    return http->QueryInfoStatusCode(status) && status >= 200 && status < 300;
}

// The Content-Length the server announced, -1 when it announced none. Read
// as text, so a length beyond 32 bits does not wrap into a small one.
long long AnnouncedLength(CInternetFile& file) {
    wchar_t text[32] = L"";
    DWORD size = sizeof(text);
    if (!HttpQueryInfoW(file, HTTP_QUERY_CONTENT_LENGTH, text, &size, nullptr) || !text[0]) return -1;
    long long length = 0;
    for (const wchar_t* digit = text; *digit; ++digit) {
        if (*digit < L'0' || *digit > L'9') return -1;
        length = std::min(length * 10 + (*digit - L'0'), kLongestAnnounced);
    }
    return length;
}

// A connection that closes early looks like the end of the body; only the
// announced length tells them apart.
void ThrowWhenShort(long long received, long long announced) {
    if (announced >= 0 && received < announced) throw DownloadFailed{HTTP_DOWNLOAD_INCOMPLETE};
}

// The next piece of the body, at most one block, 0 at its end. It waits
// only until some bytes have come, and each wait has its bound, so that a
// body arriving a byte at a time, or not at all, is looked at between its
// bytes.
UINT ReadNext(CInternetFile& body, char* chunk, Watch& watch) {
    DWORD available = 0;
    do {
        watch.CheckTime();
    } while (!body.QueryDataAvailable(available, watch.PieceWaitMs()));
    if (available == 0) return 0;
    const UINT length = body.Read(chunk, std::min<DWORD>(available, kReadBlock));
    watch.Arrived(length);
    return length;
}

// `block` grown to hold at least `needed` bytes and a zero after them,
// doubling so that a long body is not copied over and over.
void MakeRoom(Block& block, size_t& blockSize, size_t needed) {
    if (needed < blockSize) return;
    size_t larger = blockSize;
    while (larger <= needed) larger *= 2;
    Block grown = ZeroedBlock(larger);
    if (!grown) throw DownloadFailed{HTTP_DOWNLOAD_INCOMPLETE};
    std::memcpy(grown.get(), block.get(), blockSize);
    block = std::move(grown);
    blockSize = larger;
}

// The body as a NUL-terminated block into *buffer.
int ReadIntoMemory(CInternetFile& body, long long announced, Watch& watch, void** buffer) {
    size_t blockSize = kFirstBlockSize;
    Block block = ZeroedBlock(blockSize);
    if (!block) throw DownloadFailed{HTTP_DOWNLOAD_INCOMPLETE};
    long long total = 0;
    char chunk[kReadBlock];
    while (const UINT length = ReadNext(body, chunk, watch)) {
        watch.CheckSize(total + length);
        MakeRoom(block, blockSize, static_cast<size_t>(total + length));
        std::memcpy(block.get() + total, chunk, length);
        total += length;
    }
    ThrowWhenShort(total, announced);
    *buffer = block.release();
    return static_cast<int>(total);
}

// The body into an open file, which is closed at the end.
int ReadIntoFile(CInternetFile& body, long long announced, Watch& watch, CFile& file,
                 DownloadProgress* progress) {
    if (progress) progress->nTotal = kDownloadAnnouncedTotal;
    long long total = 0;
    int blocksSinceProgress = 0;
    char chunk[kReadBlock];
    while (const UINT length = ReadNext(body, chunk, watch)) {
        watch.CheckSize(total + length);
        file.Write(chunk, length);
        total += length;
        if (!progress) continue;
        if (blocksSinceProgress < kBlocksPerProgressStep) {
            ++blocksSinceProgress;
        } else {
            blocksSinceProgress = 0;
            progress->nDone = static_cast<int>(total);
        }
    }
    ThrowWhenShort(total, announced);
    file.Flush();
    file.Close();
    if (progress) progress->nDone = progress->nTotal.load();
    return static_cast<int>(total);
}

// A body announced larger than the limit is refused before a byte of it is
// read or a file is touched; a failed file download deletes its file.
int Transfer(CInternetFile& body, void** buffer, const CString& filePath, DownloadProgress* progress,
             Watch& watch) {
    const long long announced = AnnouncedLength(body);
    CFile file;
    int failure = HTTP_DOWNLOAD_INCOMPLETE;
    try {
        watch.CheckSize(announced);
        if (buffer) return ReadIntoMemory(body, announced, watch, buffer);
        if (!file.Open(filePath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary | CFile::osShareDelete))
            return HTTP_DOWNLOAD_FILE_NOT_CREATED;
        return ReadIntoFile(body, announced, watch, file, progress);
    } catch (const DownloadFailed& failed) {
        failure = failed.failure;
    } catch (CException* error) {
        error->Delete();
    }
    if (file.m_hFile != INVALID_HANDLE_VALUE) {
        file.Close();
        ::DeleteFileW(filePath);
    }
    return failure;
}

}  // namespace

void SetHttpTimeouts(DWORD connectMs, DWORD receiveMs, DWORD deadlineCapMs) {
    g_connectTimeoutMs = connectMs;
    g_receiveTimeoutMs = receiveMs;
    g_deadlineCapMs = deadlineCapMs;
}

void SetDownloadRateFloor(const DownloadRateFloor& floor) {
    g_floorWindowMs = floor.windowMs;
    g_floorBytes = floor.bytes;
}

// The session is asynchronous so that every wait on the server has a bound
// of ours: WinINet's own receive time-out does not end every wait for body
// bytes (not under Wine).
int HttpDownload(const CString& url, void** buffer, const CString& filePath, DownloadProgress* progress,
                 const DownloadLimit& limit, const std::atomic<bool>* stop) {
    if (buffer) *buffer = nullptr;
    Watch watch(limit, stop);
    try {
        CInternetSession session(nullptr, 1, PRE_CONFIG_INTERNET_ACCESS, nullptr, nullptr, INTERNET_FLAG_ASYNC);
        std::unique_ptr<CStdioFile> opened(session.OpenURL(url, 1, INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_RELOAD,
                                                           nullptr, 0, watch.AnswerWaitMs()));
        CInternetFile* body = DYNAMIC_DOWNCAST(CInternetFile, opened.get());
        if (!body || !AnsweredWithSuccess(*body)) return HTTP_DOWNLOAD_NOT_OPENED;
        watch.BodyBegins();
        return Transfer(*body, buffer, filePath, progress, watch);
    } catch (CInternetException* error) {
        error->Delete();
        return HTTP_DOWNLOAD_NOT_OPENED;
    }
}
