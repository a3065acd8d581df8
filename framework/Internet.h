#pragma once
// HTTP downloads over WinINet.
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

// The body of an opened URL. Read throws CInternetException* when the
// connection fails while the body is read.
class CInternetFile : public CStdioFile {
    DECLARE_DYNAMIC(CInternetFile)

public:
    explicit CInternetFile(HINTERNET request) : m_hRequest(request) {}
    ~CInternetFile() override;

    UINT Read(void* buffer, UINT count) override;
    void Close() override;
    // The request handle, for the WinINet calls the class does not wrap.
    operator HINTERNET() const { return m_hRequest; }

protected:
    HINTERNET m_hRequest;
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
    // Without an agent name the program's file name is sent.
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
    CStdioFile* OpenURL(const wchar_t* url, DWORD_PTR context = 1,
                        DWORD flags = INTERNET_FLAG_TRANSFER_ASCII, const wchar_t* headers = nullptr,
                        DWORD headersLength = 0);
    void Close();
    // An INTERNET_OPTION_... value of the session, such as a time-out in ms.
    BOOL SetOption(DWORD option, DWORD value);

private:
    HINTERNET m_hSession = nullptr;
};
