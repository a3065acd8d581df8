#include "firmware/workers/ProcessRunner.h"
#include <string>
#include <vector>
#include "platform/Win32.h"

namespace {

constexpr DWORD kReadChunk = 10240;
constexpr DWORD kIdlePollMs = 10;
constexpr DWORD kExitWaitMs = 10000;

// An anonymous pipe whose write end the child inherits; the read end stays ours.
struct OutputPipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;

    bool Create() {
        SECURITY_ATTRIBUTES security = {sizeof security, nullptr, TRUE};
        return ::CreatePipe(&read, &write, &security, 0) && ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    }
    void CloseWrite() {
        if (write) ::CloseHandle(write);
        write = nullptr;
    }
    ~OutputPipe() {
        CloseWrite();
        if (read) ::CloseHandle(read);
    }
};

bool StartWithoutWindow(const CString& commandLine, HANDLE output, PROCESS_INFORMATION* process) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = output;
    startup.hStdError = output;
    std::wstring mutableLine = static_cast<const wchar_t*>(commandLine);
    return ::CreateProcessW(nullptr, mutableLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS,
                            nullptr, nullptr, &startup, process);
}

// Reads the pipe until every writer has gone, or until the time is up (then
// ends the process); the time is checked on every pass, so a child that
// never stops writing is ended too. The bytes are kept as they came and
// converted once, so a character split between two reads survives.
std::string ReadUntilClosed(HANDLE pipe, HANDLE process, DWORD timeoutMs) {
    const platform::Win32Table& sys = platform::Win32();
    std::string output;
    std::vector<char> chunk(kReadChunk);
    DWORD start = sys.GetTickCount();
    for (;;) {
        if (sys.GetTickCount() - start > timeoutMs) {
            ::TerminateProcess(process, ERROR_TIMEOUT);
            break;
        }
        DWORD available = 0;
        if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) break;
        DWORD received = 0;
        if (available == 0) {
            sys.Sleep(kIdlePollMs);
            continue;
        }
        if (!::ReadFile(pipe, chunk.data(), kReadChunk, &received, nullptr)) break;
        output.append(chunk.data(), received);
    }
    return output;
}

CString FromCodePage(const std::string& bytes) {
    if (bytes.empty()) return CString();
    int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(length, L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
    return CString(text);
}

}  // namespace

CString CaptureProcessOutput(const CString& commandLine, DWORD timeoutMs, DWORD* exitCode) {
    if (exitCode) *exitCode = static_cast<DWORD>(-1);
    OutputPipe pipe;
    if (!pipe.Create()) return L"[FAIL]\r\n";
    PROCESS_INFORMATION process = {};
    bool started = StartWithoutWindow(commandLine, pipe.write, &process);
    CString output;
    output.Format(L"[%s]\r\n", started ? L"SUCCESS" : L"FAIL");
    // With our copy of the write end gone, the pipe ends when the child's copies do.
    pipe.CloseWrite();
    output += FromCodePage(ReadUntilClosed(pipe.read, process.hProcess, timeoutMs));
    if (started) {
        if (exitCode) {
            // The output has closed; a program that lingers after that is not waited for long.
            ::WaitForSingleObject(process.hProcess, kExitWaitMs);
            ::GetExitCodeProcess(process.hProcess, exitCode);
        }
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    return output;
}
