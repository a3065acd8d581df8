#include "framework/Internet.h"

namespace {

[[noreturn]] void ThrowInternetError(DWORD_PTR context) {
    throw new CInternetException(GetLastError(), context);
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
    if (!InternetReadFile(m_hRequest, buffer, count, &read)) ThrowInternetError(0);
    return read;
}

void CInternetFile::Close() {
    if (m_hRequest) InternetCloseHandle(m_hRequest);
    m_hRequest = nullptr;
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
}

CInternetSession::~CInternetSession() {
    Close();
}

CStdioFile* CInternetSession::OpenURL(const wchar_t* url, DWORD_PTR context, DWORD flags,
                                      const wchar_t* headers, DWORD headersLength) {
    HINTERNET request = InternetOpenUrlW(m_hSession, url, headers, headersLength, flags, context);
    if (!request) ThrowInternetError(context);
    if (IsHttpUrl(url)) return new CHttpFile(request);
    return new CInternetFile(request);
}

BOOL CInternetSession::SetOption(DWORD option, DWORD value) {
    return InternetSetOptionW(m_hSession, option, &value, sizeof(value));
}

void CInternetSession::Close() {
    if (m_hSession) InternetCloseHandle(m_hSession);
    m_hSession = nullptr;
}
