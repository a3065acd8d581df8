#include "app/HttpDownload.h"
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include "framework/Internet.h"

namespace {

constexpr UINT kReadBlock = 1024;
constexpr DWORD kDefaultTimeoutMs = 30000;
std::atomic<DWORD> g_connectTimeoutMs{kDefaultTimeoutMs};
std::atomic<DWORD> g_receiveTimeoutMs{kDefaultTimeoutMs};
std::atomic<DWORD> g_deadlineCapMs{kNoDeadlineCap};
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

// The download's limit, deadline and stop flag, looked at between reads.
// The deadline runs on the machine's own clock: it bounds waits on the
// network, which no simulated device time speeds up.
class Watch {
public:
    Watch(const DownloadLimit& limit, const std::atomic<bool>* stop)
        : m_start(::GetTickCount64()), m_deadlineMs(std::min<DWORD>(limit.deadlineMs, g_deadlineCapMs)),
          m_maxBytes(limit.maxBytes), m_stop(stop) {}

    DWORD RemainingMs() const {
        const ULONGLONG elapsed = ::GetTickCount64() - m_start;
        return elapsed >= m_deadlineMs ? 0 : static_cast<DWORD>(m_deadlineMs - elapsed);
    }
    void CheckTime() const {
        if (m_stop && *m_stop) throw DownloadFailed{HTTP_DOWNLOAD_STOPPED};
        if (RemainingMs() == 0) throw DownloadFailed{HTTP_DOWNLOAD_PAST_DEADLINE};
    }
    void CheckSize(long long bytes) const {
        if (bytes > m_maxBytes) throw DownloadFailed{HTTP_DOWNLOAD_TOO_LARGE};
    }

private:
    ULONGLONG m_start;
    DWORD m_deadlineMs;
    long long m_maxBytes;
    const std::atomic<bool>* m_stop;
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
// only until some bytes have come, so that a body arriving a byte at a time
// is looked at between its bytes.
UINT ReadNext(CInternetFile& body, char* chunk, const Watch& watch) {
    watch.CheckTime();
    DWORD available = 0;
    if (!InternetQueryDataAvailable(body, &available, 0, 0)) throw DownloadFailed{HTTP_DOWNLOAD_INCOMPLETE};
    if (available == 0) return 0;
    return body.Read(chunk, std::min<DWORD>(available, kReadBlock));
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
int ReadIntoMemory(CInternetFile& body, long long announced, const Watch& watch, void** buffer) {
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
int ReadIntoFile(CInternetFile& body, long long announced, const Watch& watch, CFile& file,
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
             const Watch& watch) {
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

int HttpDownload(const CString& url, void** buffer, const CString& filePath, DownloadProgress* progress,
                 const DownloadLimit& limit, const std::atomic<bool>* stop) {
    if (buffer) *buffer = nullptr;
    const Watch watch(limit, stop);
    try {
        CInternetSession session;
        // Neither the connection nor a wait for the answer outlasts the deadline.
        const DWORD remainingMs = std::max<DWORD>(1, watch.RemainingMs());
        session.SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, std::min<DWORD>(g_connectTimeoutMs, remainingMs));
        session.SetOption(INTERNET_OPTION_SEND_TIMEOUT, std::min<DWORD>(g_receiveTimeoutMs, remainingMs));
        session.SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, std::min<DWORD>(g_receiveTimeoutMs, remainingMs));
        std::unique_ptr<CStdioFile> opened(
            session.OpenURL(url, 1, INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_RELOAD));
        CInternetFile* body = DYNAMIC_DOWNCAST(CInternetFile, opened.get());
        if (!body || !AnsweredWithSuccess(*body)) return HTTP_DOWNLOAD_NOT_OPENED;
        return Transfer(*body, buffer, filePath, progress, watch);
    } catch (CInternetException* error) {
        error->Delete();
        return HTTP_DOWNLOAD_NOT_OPENED;
    }
}
