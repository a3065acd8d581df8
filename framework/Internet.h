#pragma once
// HTTP downloads over WinINet, synchronous or asynchronous.
#include <windows.h>
#include <wininet.h>
#include "framework/Exceptions.h"
#include "framework/Files.h"

class CInternetException : public CException {
public:
    explicit CInternetException(DWORD error, DWORD_PTR context = 0) : m_dwError(error), m_dwContext(context) {}

    // The WinINet or Win32 error code, for example 12029 for a refused connection.
    DWORD m_dwError;
    DWORD_PTR m_dwContext;
};

// What a request of an asynchronous session shares with WinINet's status callback.
struct CInternetAsyncState;

// The body of an opened URL. Read and QueryDataAvailable throw
// CInternetException* when the connection fails while the body is read.
class CInternetFile : public CStdioFile {
    DECLARE_DYNAMIC(CInternetFile)

public:
    // Of an asynchronous session: the request's connection and shared state
    // go with the file.
    explicit CInternetFile(HINTERNET request, HINTERNET connection = nullptr, CInternetAsyncState* async = nullptr)
        : m_hRequest(request), m_hConnection(connection), m_pAsync(async) {}
    ~CInternetFile() override;

    // In an asynchronous session a read of no more than QueryDataAvailable
    // reported ends at once; a longer one waits for its bytes without bound.
    UINT Read(void* buffer, UINT count) override;
    // How many bytes can be read at once into `available`, 0 at the body's
    // end; TRUE once that is known. In an asynchronous session it waits for
    // them at most `waitMs` and is FALSE when that ran out first; the next
    // call waits on for the same bytes.
    BOOL QueryDataAvailable(DWORD& available, DWORD waitMs = INFINITE);
    void Close() override;
    // The request handle, for the WinINet calls the class does not wrap.
    operator HINTERNET() const { return m_hRequest; }

protected:
    HINTERNET m_hRequest;
    HINTERNET m_hConnection;
    CInternetAsyncState* m_pAsync;
    bool m_bQueryPending = false;
};

class CHttpFile : public CInternetFile {
    DECLARE_DYNAMIC(CHttpFile)

public:
    using CInternetFile::CInternetFile;

    // The HTTP status of the response, such as 200 or 404.
    BOOL QueryInfoStatusCode(DWORD& statusCode) const;
};

class CInternetSession {
public:
    // Without an agent name the program's file name is sent. With
    // INTERNET_FLAG_ASYNC in `flags` no call waits for the network longer
    // than its caller allows, whatever WinINet's own time-outs do (some
    // builds of it let a silent server hold a read until the server closes).
    explicit CInternetSession(const wchar_t* agent = nullptr, DWORD_PTR context = 1,
                              DWORD accessType = PRE_CONFIG_INTERNET_ACCESS,
                              const wchar_t* proxyName = nullptr, const wchar_t* proxyBypass = nullptr,
                              DWORD flags = 0);
    CInternetSession(const CInternetSession&) = delete;
    CInternetSession& operator=(const CInternetSession&) = delete;
    virtual ~CInternetSession();

    // A CHttpFile for http and https addresses, a CInternetFile otherwise; the
    // caller deletes it. Throws CInternetException* when the address cannot be
    // opened (no connection, unknown host...). Any HTTP status is delivered.
    // An asynchronous session opens http and https addresses only, and waits
    // at most `waitMs` for the answer (past it: ERROR_INTERNET_TIMEOUT).
    CStdioFile* OpenURL(const wchar_t* url, DWORD_PTR context = 1,
                        DWORD flags = INTERNET_FLAG_TRANSFER_ASCII, const wchar_t* headers = nullptr,
                        DWORD headersLength = 0, DWORD waitMs = INFINITE);
    void Close();

private:
    CHttpFile* OpenAsynchronously(const wchar_t* url, DWORD_PTR context, DWORD flags, const wchar_t* headers,
                                  DWORD headersLength, DWORD waitMs);

    HINTERNET m_hSession = nullptr;
    bool m_bAsync = false;
};
