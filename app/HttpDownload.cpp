#include "app/HttpDownload.h"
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
constexpr size_t kFirstBlockSize = 10240;
// Progress moves after every 102nd block.
constexpr int kBlocksPerProgressStep = 101;

struct FreeBlock {
    void operator()(void* block) const { std::free(block); }
};
using Block = std::unique_ptr<char, FreeBlock>;

Block ZeroedBlock(size_t size) { return Block(static_cast<char*>(std::calloc(size, 1))); }

// Only a success status carries the file that was asked for: an error page
// must not pass for a list or an image.
bool AnsweredWithSuccess(CStdioFile* file) {
    CHttpFile* http = DYNAMIC_DOWNCAST(CHttpFile, file);
    if (!http) return true;
    DWORD status = 0;
    return http->QueryInfoStatusCode(status) && status >= 200 && status < 300;
}

// The class library reads no header but the status; the announced length
// is asked of the request handle directly.
struct RequestHandle : CInternetFile {
    static HINTERNET Of(CInternetFile& file) { return file.*(&RequestHandle::m_hRequest); }
};

// The Content-Length the server announced, -1 when it announced none.
int AnnouncedLength(CStdioFile* file) {
    CInternetFile* internet = DYNAMIC_DOWNCAST(CInternetFile, file);
    DWORD length = 0;
    DWORD size = sizeof(length);
    if (!internet || !HttpQueryInfoW(RequestHandle::Of(*internet), HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER,
                                     &length, &size, nullptr))
        return -1;
    return length > static_cast<DWORD>(INT_MAX) ? INT_MAX : static_cast<int>(length);
}

// A connection that closes early looks like the end of the body; only the
// announced length tells them apart.
void ThrowWhenShort(int received, int announced) {
    if (announced >= 0 && received < announced) throw new CInternetException(ERROR_INTERNET_CONNECTION_ABORTED);
}

// A body larger than the caller takes, or one there is no memory for.
struct BodyRefused {
    int failure;
};

// `block` grown to hold at least `needed` bytes and a zero after them,
// doubling so that a long body is not copied over and over.
void MakeRoom(Block& block, size_t& blockSize, size_t needed) {
    if (needed < blockSize) return;
    size_t larger = blockSize;
    while (larger <= needed) larger *= 2;
    Block grown = ZeroedBlock(larger);
    if (!grown) throw BodyRefused{HTTP_DOWNLOAD_INCOMPLETE};
    std::memcpy(grown.get(), block.get(), blockSize);
    block = std::move(grown);
    blockSize = larger;
}

// The body as a NUL-terminated block of at most `maxBytes`; a failure while
// reading throws.
int ReadIntoMemory(CStdioFile& body, int announced, int maxBytes, Block& block) {
    if (announced > maxBytes) throw BodyRefused{HTTP_DOWNLOAD_TOO_LARGE};
    size_t blockSize = kFirstBlockSize;
    block = ZeroedBlock(blockSize);
    if (!block) throw BodyRefused{HTTP_DOWNLOAD_INCOMPLETE};
    size_t total = 0;
    char chunk[kReadBlock];
    while (const UINT length = body.Read(chunk, kReadBlock)) {
        if (length > static_cast<size_t>(maxBytes) - total) throw BodyRefused{HTTP_DOWNLOAD_TOO_LARGE};
        MakeRoom(block, blockSize, total + length);
        std::memcpy(block.get() + total, chunk, length);
        total += length;
    }
    ThrowWhenShort(static_cast<int>(total), announced);
    return static_cast<int>(total);
}

// The body into an open file; a failure while reading or writing throws.
int ReadIntoFile(CStdioFile& body, int announced, CFile& file, DownloadProgress* progress) {
    if (progress) progress->nTotal = kDownloadAnnouncedTotal;
    int total = 0;
    int blocksSinceProgress = 0;
    char chunk[kReadBlock];
    while (const UINT length = body.Read(chunk, kReadBlock)) {
        file.Write(chunk, length);
        total += static_cast<int>(length);
        if (!progress) continue;
        if (blocksSinceProgress < kBlocksPerProgressStep) {
            ++blocksSinceProgress;
        } else {
            blocksSinceProgress = 0;
            progress->nDone = total;
        }
    }
    ThrowWhenShort(total, announced);
    file.Flush();
    file.Close();
    if (progress) progress->nDone = progress->nTotal.load();
    return total;
}

int Transfer(CStdioFile& body, void** buffer, const CString& filePath, DownloadProgress* progress, int maxBytes) {
    const int announced = AnnouncedLength(&body);
    if (buffer) {
        Block block;
        try {
            const int total = ReadIntoMemory(body, announced, maxBytes, block);
            *buffer = block.release();
            return total;
        } catch (CInternetException* error) {
            error->Delete();
            return HTTP_DOWNLOAD_INCOMPLETE;
        } catch (const BodyRefused& refused) {
            return refused.failure;
        }
    }
    CFile file;
    if (!file.Open(filePath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return HTTP_DOWNLOAD_FILE_NOT_CREATED;
    try {
        return ReadIntoFile(body, announced, file, progress);
    } catch (CException* error) {
        error->Delete();
    }
    file.Close();
    ::DeleteFileW(filePath);
    return HTTP_DOWNLOAD_INCOMPLETE;
}

}  // namespace

void SetHttpTimeouts(DWORD connectMs, DWORD receiveMs) {
    g_connectTimeoutMs = connectMs;
    g_receiveTimeoutMs = receiveMs;
}

int HttpDownload(const CString& url, void** buffer, const CString& filePath, DownloadProgress* progress,
                 int maxBytes) {
    if (buffer) *buffer = nullptr;
    try {
        CInternetSession session;
        session.SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, g_connectTimeoutMs);
        session.SetOption(INTERNET_OPTION_SEND_TIMEOUT, g_receiveTimeoutMs);
        session.SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, g_receiveTimeoutMs);
        std::unique_ptr<CStdioFile> body(
            session.OpenURL(url, 1, INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_RELOAD));
        if (!body || !AnsweredWithSuccess(body.get())) return HTTP_DOWNLOAD_NOT_OPENED;
        return Transfer(*body, buffer, filePath, progress, maxBytes);
    } catch (CInternetException* error) {
        error->Delete();
        return HTTP_DOWNLOAD_NOT_OPENED;
    }
}
