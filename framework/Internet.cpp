#include "framework/Internet.h"
#include <memory>

// WinINet may call back after the file has stopped waiting (a read that a
// silent server holds may go on until the server closes), and writes the
// outcome of an operation into it: the state lives until both the file and
// WinINet's request handle have let go of it.
struct CInternetAsyncState {
    // Set at the end of each operation.
    HANDLE completed = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    DWORD error = ERROR_SUCCESS;
    DWORD available = 0;
    DWORD read = 0;
    // Its maker, then the file, and the request handle until WinINet closes it.
    LONG holders = 1;

    void Hold() { ::InterlockedIncrement(&holders); }
    void Release() {
        if (::InterlockedDecrement(&holders) != 0) return;
        ::CloseHandle(completed);
        delete this;
    }
    // Waits at most `waitMs` for the operation under way; throws its error.
    bool WaitForEnd(DWORD waitMs, DWORD_PTR context = 0) {
        if (::WaitForSingleObject(completed, waitMs) != WAIT_OBJECT_0) return false;
        if (error != ERROR_SUCCESS) throw new CInternetException(error, context);
        return true;
    }
};

namespace {

[[noreturn]] void ThrowInternetError(DWORD_PTR context) {
    throw new CInternetException(GetLastError(), context);
}

// Only requests of asynchronous sessions carry a context, their state. An
// operation failed when its result is 0; a query of the bytes available
// that succeeded reports their number in place of an error.
void CALLBACK OnAsyncStatus(HINTERNET, DWORD_PTR context, DWORD status, void* information, DWORD) {
    auto* state = reinterpret_cast<CInternetAsyncState*>(context);
    if (!state) return;
    if (status == INTERNET_STATUS_REQUEST_COMPLETE) {
        const auto* result = static_cast<const INTERNET_ASYNC_RESULT*>(information);
        state->error = result->dwResult  ? ERROR_SUCCESS
                       : result->dwError ? result->dwError
                                         : ERROR_INTERNET_INTERNAL_ERROR;
        ::SetEvent(state->completed);
    } else if (status == INTERNET_STATUS_HANDLE_CLOSING) {
        state->Release();
    }
}

// What is left of `waitMs` since `start`.
DWORD RemainingOf(DWORD waitMs, ULONGLONG start) {
    if (waitMs == INFINITE) return INFINITE;
    const ULONGLONG elapsed = ::GetTickCount64() - start;
    return elapsed >= waitMs ? 0 : static_cast<DWORD>(waitMs - elapsed);
}

// The running program's file name without folder and extension.
CString ProgramName() {
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    CString name = path;
    name = name.Mid(name.ReverseFind(L'\\') + 1);
    const int extension = name.ReverseFind(L'.');
    return extension > 0 ? name.Left(extension) : name;
}

bool IsHttpUrl(const wchar_t* url) {
    return _wcsnicmp(url, L"http://", 7) == 0 || _wcsnicmp(url, L"https://", 8) == 0;
}

}  // namespace

IMPLEMENT_DYNAMIC(CInternetFile, CStdioFile)
IMPLEMENT_DYNAMIC(CHttpFile, CInternetFile)

CInternetFile::~CInternetFile() { CInternetFile::Close(); }

UINT CInternetFile::Read(void* buffer, UINT count) {
    DWORD read = 0;
    DWORD* readInto = m_pAsync ? &m_pAsync->read : &read;
    if (InternetReadFile(m_hRequest, buffer, count, readInto)) return *readInto;
    if (!m_pAsync || GetLastError() != ERROR_IO_PENDING) ThrowInternetError(0);
    // WinINet writes into `buffer` until the read ends.
    m_pAsync->WaitForEnd(INFINITE);
    return *readInto;
}

BOOL CInternetFile::QueryDataAvailable(DWORD& available, DWORD waitMs) {
    const ULONGLONG start = ::GetTickCount64();
    for (;;) {
        if (!m_bQueryPending) {
            DWORD* availableInto = m_pAsync ? &m_pAsync->available : &available;
            if (InternetQueryDataAvailable(m_hRequest, availableInto, 0, 0)) {
                available = *availableInto;
                return TRUE;
            }
            if (!m_pAsync || GetLastError() != ERROR_IO_PENDING) ThrowInternetError(0);
            m_bQueryPending = true;
        }
        if (!m_pAsync->WaitForEnd(RemainingOf(waitMs, start))) return FALSE;
        // Once bytes have come, or the body has ended, the next query answers at once.
        m_bQueryPending = false;
    }
}

void CInternetFile::Close() {
    if (m_hRequest) InternetCloseHandle(m_hRequest);
    if (m_hConnection) InternetCloseHandle(m_hConnection);
    m_hRequest = m_hConnection = nullptr;
    if (m_pAsync) m_pAsync->Release();
    m_pAsync = nullptr;
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& statusCode) const {
    DWORD size = sizeof(statusCode);
    return HttpQueryInfoW(m_hRequest, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &statusCode,
                          &size, nullptr);
}

CInternetSession::CInternetSession(const wchar_t* agent, DWORD_PTR context, DWORD accessType,
                                   const wchar_t* proxyName, const wchar_t* proxyBypass, DWORD flags) {
    const CString agentName = agent ? CString(agent) : ProgramName();
    m_hSession = InternetOpenW(agentName, accessType, proxyName, proxyBypass, flags);
    if (!m_hSession) ThrowInternetError(context);
    m_bAsync = (flags & INTERNET_FLAG_ASYNC) != 0;
    if (m_bAsync) InternetSetStatusCallbackW(m_hSession, OnAsyncStatus);
}

CInternetSession::~CInternetSession() {
    Close();
}

CStdioFile* CInternetSession::OpenURL(const wchar_t* url, DWORD_PTR context, DWORD flags,
                                      const wchar_t* headers, DWORD headersLength, DWORD waitMs) {
    if (m_bAsync) return OpenAsynchronously(url, context, flags, headers, headersLength, waitMs);
    HINTERNET request = InternetOpenUrlW(m_hSession, url, headers, headersLength, flags, context);
    if (!request) ThrowInternetError(context);
    if (IsHttpUrl(url)) return new CHttpFile(request);
    return new CInternetFile(request);
}

// The request is made on a connection of its own, so that the request
// handle, and with it the state's second holder, exists before any wait.
CHttpFile* CInternetSession::OpenAsynchronously(const wchar_t* url, DWORD_PTR context, DWORD flags,
                                                const wchar_t* headers, DWORD headersLength, DWORD waitMs) {
    const ULONGLONG start = ::GetTickCount64();
    wchar_t host[INTERNET_MAX_HOST_NAME_LENGTH] = L"", path[INTERNET_MAX_PATH_LENGTH] = L"",
            extra[INTERNET_MAX_PATH_LENGTH] = L"";
    URL_COMPONENTSW parts = {sizeof(parts)};
    parts.lpszHostName = host;
    parts.dwHostNameLength = ARRAYSIZE(host);
    parts.lpszUrlPath = path;
    parts.dwUrlPathLength = ARRAYSIZE(path);
    parts.lpszExtraInfo = extra;
    parts.dwExtraInfoLength = ARRAYSIZE(extra);
    if (!InternetCrackUrlW(url, 0, 0, &parts)) ThrowInternetError(context);
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)
        throw new CInternetException(ERROR_INTERNET_UNRECOGNIZED_SCHEME, context);
    if (parts.nScheme == INTERNET_SCHEME_HTTPS) flags |= INTERNET_FLAG_SECURE;

    HINTERNET connection =
        InternetConnectW(m_hSession, host, parts.nPort, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0);
    if (!connection) ThrowInternetError(context);
    auto* state = new CInternetAsyncState;
    const CString object = CString(path) + extra;
    HINTERNET request = HttpOpenRequestW(connection, L"GET", object, nullptr, nullptr, nullptr, flags,
                                         reinterpret_cast<DWORD_PTR>(state));
    if (!request) {
        const DWORD error = GetLastError();
        state->Release();
        InternetCloseHandle(connection);
        throw new CInternetException(error, context);
    }
    state->Hold();  // for the request handle, until WinINet closes it
    std::unique_ptr<CHttpFile> file(new CHttpFile(request, connection, state));
    if (HttpSendRequestW(request, headers, headers ? (headersLength ? headersLength : static_cast<DWORD>(-1)) : 0,
                         nullptr, 0))
        return file.release();
    if (GetLastError() != ERROR_IO_PENDING) ThrowInternetError(context);
    if (!state->WaitForEnd(RemainingOf(waitMs, start), context))
        throw new CInternetException(ERROR_INTERNET_TIMEOUT, context);
    return file.release();
}

void CInternetSession::Close() {
    if (m_hSession) InternetCloseHandle(m_hSession);
    m_hSession = nullptr;
}
