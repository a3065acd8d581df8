#include "app/InstallerDownload.h"

namespace {

// How long the end of a running download waits for its thread. The thread
// looks at the stop flag between reads, which a body still arriving ends
// within moments.
constexpr DWORD kEndWaitMs = 3000;

}  // namespace

struct CInstallerDownload::Shared {
    CString url;
    CString path;
    DownloadProgress progress;
    std::atomic<bool> stop{false};
};

DWORD WINAPI DownloadUpdateThread(LPVOID download) {
    const std::unique_ptr<std::shared_ptr<CInstallerDownload::Shared>> given(
        static_cast<std::shared_ptr<CInstallerDownload::Shared>*>(download));
    CInstallerDownload::Shared& shared = **given;
    const int result =
        HttpDownload(shared.url, nullptr, shared.path, &shared.progress, kInstallerDownload, &shared.stop);
    if (result < 0) shared.progress.nDone = result;
    return 0;
}

std::unique_ptr<CInstallerDownload> CInstallerDownload::Start(const CString& url, const CString& path) {
    auto shared = std::make_shared<Shared>();
    shared->url = url;
    shared->path = path;
    auto* handedOver = new std::shared_ptr<Shared>(shared);
    HANDLE thread = ::CreateThread(nullptr, 0, DownloadUpdateThread, handedOver, 0, nullptr);
    if (!thread) {
        delete handedOver;
        return nullptr;
    }
    return std::unique_ptr<CInstallerDownload>(new CInstallerDownload(std::move(shared), thread));
}

CInstallerDownload::CInstallerDownload(std::shared_ptr<Shared> shared, HANDLE thread)
    : m_shared(std::move(shared)), m_hThread(thread) {}

CInstallerDownload::~CInstallerDownload() {
    m_shared->stop = true;
    const bool ended = ::WaitForSingleObject(m_hThread, kEndWaitMs) == WAIT_OBJECT_0;
    ::CloseHandle(m_hThread);
    // An ended download has deleted its own partial file. A thread still
    // inside a read holds the file open; it goes once the thread lets go.
    if (!ended) ::DeleteFileW(m_shared->path);
}

bool CInstallerDownload::IsRunning() const { return ::WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT; }

const DownloadProgress& CInstallerDownload::Progress() const { return m_shared->progress; }
