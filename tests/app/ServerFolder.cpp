/*
 * Gives download tests a fresh temporary folder that a local firmware server serves, plus a
 * scratch folder for saved files. Both are wiped at construction and at destruction. ServerFolder
 * can point the program at its server through DEVMGR_SERVER_URL and restores the variable's
 * earlier value afterwards.
 */
#include "tests/app/ServerFolder.h"
#include <shellapi.h>
#include <filesystem>
#include <fstream>

namespace {

std::wstring TempFolder(const wchar_t* name) {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + name;
}

void RemoveTree(const std::wstring& folder) {
    std::wstring from = folder;
    // SHFileOperationW reads pFrom as a list ended by two nulls; c_str() supplies the second one
    // after this pushed null.
    from.push_back(L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    ::SHFileOperationW(&operation);
}

}  // namespace

ServerFolder::ServerFolder(const wchar_t* name) : m_folder(TempFolder(name)) {
    RemoveTree(m_folder);
    ::CreateDirectoryW(m_folder.c_str(), nullptr);
    ::CreateDirectoryW((m_folder + L"\\x64").c_str(), nullptr);
    m_server = std::make_unique<sim::FirmwareServer>(m_folder);
}

ServerFolder::~ServerFolder() {
    // The server stops first, so it no longer holds the folder when it is removed.
    m_server.reset();
    if (m_pointedAt)
        ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", m_previousUrl.empty() ? nullptr : m_previousUrl.c_str());
    RemoveTree(m_folder);
}

void ServerFolder::Put(const std::wstring& relativePath, const std::string& contents) {
    WriteWholeFile(m_folder + L"\\" + relativePath, contents);
}

void ServerFolder::UseForProgram() {
    wchar_t previous[1024] = L"";
    ::GetEnvironmentVariableW(L"DEVMGR_SERVER_URL", previous, ARRAYSIZE(previous));
    m_previousUrl = previous;
    m_pointedAt = true;
    ::SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", m_server->BaseUrl().c_str());
}

ScratchFolder::ScratchFolder(const wchar_t* name) : m_folder(TempFolder(name)) {
    RemoveTree(m_folder);
    ::CreateDirectoryW(m_folder.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { RemoveTree(m_folder); }

bool FileExists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void WriteWholeFile(const std::wstring& path, const std::string& contents) {
    // Binary mode, so LF is never turned into CR LF.
    std::ofstream(std::filesystem::path(path), std::ios::binary) << contents;
}
