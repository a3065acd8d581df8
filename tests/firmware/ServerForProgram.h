#pragma once
// Points the program at a local server for as long as it lives.
#include <windows.h>
#include <string>

class ServerForProgram {
public:
    explicit ServerForProgram(const std::wstring& url) {
        ::GetEnvironmentVariableW(L"DEVMGR_SERVER_URL", m_previous, ARRAYSIZE(m_previous));
        ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", url.c_str());
    }
    ~ServerForProgram() { ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", *m_previous ? m_previous : nullptr); }
    ServerForProgram(const ServerForProgram&) = delete;
    ServerForProgram& operator=(const ServerForProgram&) = delete;

private:
    wchar_t m_previous[1024] = L"";
};
