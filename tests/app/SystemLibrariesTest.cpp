// The libraries the program loads come from the system folder: libraries of
// system names placed beside it are never loaded, and a library or function
// the system lacks ends the program with a message that names it.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <string>
#include "tests/app/ServerFolder.h"

namespace {

std::wstring OwnFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring file(path, length);
    return file.substr(0, file.rfind(L'\\') + 1);
}

const wchar_t* const kStandIns[] = {L"wintrust.dll", L"msftedit.dll"};

struct WindowSearch {
    DWORD processId;
    const std::function<bool(HWND)>* wanted;
    HWND found;
};

BOOL CALLBACK TakeWantedWindow(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<WindowSearch*>(context);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !::IsWindowVisible(window) || !(*search->wanted)(window)) return TRUE;
    search->found = window;
    return FALSE;
}

// A program started for the test, ended by it if it is still running.
class Child {
public:
    Child(const std::wstring& program, const std::wstring& arguments) {
        std::wstring commandLine = L"\"" + program + L"\" " + arguments;
        STARTUPINFOW startup = {sizeof startup};
        m_started = ::CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                                     nullptr, nullptr, &startup, &m_process);
    }
    ~Child() {
        if (!m_started) return;
        if (::WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT) ::TerminateProcess(m_process.hProcess, 9);
        ::WaitForSingleObject(m_process.hProcess, 10000);
        ::CloseHandle(m_process.hProcess);
        ::CloseHandle(m_process.hThread);
    }
    bool Started() const { return m_started; }

    // The first visible top-level window of the child that `wanted` accepts.
    HWND WaitForWindow(const std::function<bool(HWND)>& wanted) {
        WindowSearch search = {m_process.dwProcessId, &wanted, nullptr};
        for (int attempt = 0; attempt < 1200 && !search.found; ++attempt) {
            ::EnumWindows(TakeWantedWindow, reinterpret_cast<LPARAM>(&search));
            if (!search.found && ::WaitForSingleObject(m_process.hProcess, 50) == WAIT_OBJECT_0) break;
        }
        return search.found;
    }

    // The exit code once the child has ended; STILL_ACTIVE while it runs on.
    DWORD ExitCode() {
        ::WaitForSingleObject(m_process.hProcess, 60000);
        DWORD code = STILL_ACTIVE;
        ::GetExitCodeProcess(m_process.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION m_process = {};
    bool m_started = false;
};

std::wstring WindowText(HWND window) {
    wchar_t text[1024] = L"";
    ::GetWindowTextW(window, text, ARRAYSIZE(text));
    return text;
}

// Wine loads a library found in the program's folder in place of its own
// only when told to prefer the one it finds, as Windows always does. The
// WINEDLLOVERRIDES of a started program come from its parent's Unix
// environment, which a Windows program cannot change; Wine's per-program
// setting in the registry says the same.
class PreferFoundLibraries {
public:
    explicit PreferFoundLibraries(const std::wstring& programName)
        : m_key(L"Software\\Wine\\AppDefaults\\" + programName) {
        HKEY overrides = nullptr;
        ::RegCreateKeyExW(HKEY_CURRENT_USER, (m_key + L"\\DllOverrides").c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                          &overrides, nullptr);
        const wchar_t order[] = L"native,builtin";
        for (const wchar_t* library : {L"wintrust", L"msftedit"})
            ::RegSetValueExW(overrides, library, 0, REG_SZ, reinterpret_cast<const BYTE*>(order), sizeof order);
        ::RegCloseKey(overrides);
    }
    ~PreferFoundLibraries() { ::RegDeleteTreeW(HKEY_CURRENT_USER, m_key.c_str()); }

private:
    std::wstring m_key;
};

// A program folder with a copy of `program` and the stand-in libraries beside it.
class FolderWithStandIns {
public:
    explicit FolderWithStandIns(const std::wstring& program)
        : m_name(program.substr(program.find_last_of(L"\\/") + 1)), m_preferFound(m_name) {
        m_program = m_folder.File(m_name.c_str());
        ::CopyFileW(program.c_str(), m_program.c_str(), FALSE);
        for (const wchar_t* standIn : kStandIns)
            ::CopyFileW((std::wstring(L"" DEVMGR_STAND_IN_LIBRARIES) + standIn).c_str(), m_folder.File(standIn).c_str(),
                        FALSE);
    }
    const std::wstring& Program() const { return m_program; }
    bool Loaded(const wchar_t* standIn) const {
        return FileExists(m_folder.File((std::wstring(standIn) + L".loaded").c_str()));
    }

private:
    std::wstring m_name;
    PreferFoundLibraries m_preferFound;
    ScratchFolder m_folder{L"devmgr-stand-in-libraries"};
    std::wstring m_program;
};

TEST(SystemLibraries, StandInsBesideTheProgramAreNotLoaded) {
    // A load by name finds them: the folder is set up to catch one.
    {
        FolderWithStandIns folder(OwnFolder() + L"LibraryProbe.exe");
        for (const wchar_t* standIn : kStandIns) {
            SCOPED_TRACE(standIn);
            Child probe(folder.Program(), std::wstring(L"by-name ") + standIn);
            ASSERT_TRUE(probe.Started());
            EXPECT_EQ(0u, probe.ExitCode());
            EXPECT_TRUE(folder.Loaded(standIn));
        }
    }
    // The program's start, up to its main window, loads the rich-edit library.
    {
        FolderWithStandIns folder(L"" DEVMGR_PROGRAM_FOLDER L"OxuBluetoothDeviceManager.exe");
        Child program(folder.Program(), L"");
        ASSERT_TRUE(program.Started());
        EXPECT_NE(nullptr, program.WaitForWindow([](HWND window) {
            return WindowText(window) == L"Oxu Bluetooth Device Manager";
        }));
        for (const wchar_t* standIn : kStandIns) EXPECT_FALSE(folder.Loaded(standIn)) << standIn;
    }
    // The program update's check of a downloaded installer loads the trust library.
    {
        FolderWithStandIns folder(OwnFolder() + L"LibraryProbe.exe");
        Child probe(folder.Program(), L"trust");
        ASSERT_TRUE(probe.Started());
        EXPECT_EQ(0u, probe.ExitCode());
        for (const wchar_t* standIn : kStandIns) EXPECT_FALSE(folder.Loaded(standIn)) << standIn;
    }
}

// Loads by bare name are the system's own (a system library loading another)
// and any the program might add: once the program has started, the search
// for them no longer reaches its folder, so a library that lies only there
// is not found. Before the start, the same load finds it.
TEST(SystemLibraries, AfterTheStartABareNameIsNotLookedForInTheProgramFolder) {
    ScratchFolder folder(L"devmgr-bare-name");
    const std::wstring probe = folder.File(L"LibraryProbe.exe");
    ASSERT_TRUE(::CopyFileW((OwnFolder() + L"LibraryProbe.exe").c_str(), probe.c_str(), FALSE));
    ASSERT_TRUE(::CopyFileW((std::wstring(L"" DEVMGR_STAND_IN_LIBRARIES) + L"wintrust.dll").c_str(),
                            folder.File(L"beside-only.dll").c_str(), FALSE));
    const std::wstring loaded = folder.File(L"beside-only.dll.loaded");
    const struct {
        const wchar_t* mode;
        DWORD exitCode;  // 0: found, 1: not found
    } cases[] = {{L"by-name", 0}, {L"started-then-by-name", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ::DeleteFileW(loaded.c_str());
        Child child(probe, std::wstring(c.mode) + L" beside-only.dll");
        ASSERT_TRUE(child.Started());
        EXPECT_EQ(c.exitCode, child.ExitCode());
        EXPECT_EQ(c.exitCode == 0, FileExists(loaded)) << "the library ran";
    }
}

std::wstring SystemFolderPath(const wchar_t* fileName) {
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder, length) + L"\\" + fileName;
}

// The first line of the system's own words for an error.
std::wstring SystemMessage(DWORD error) {
    wchar_t text[512] = L"";
    ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                     ARRAYSIZE(text), nullptr);
    const std::wstring message = text;
    return message.substr(0, message.find_first_of(L"\r\n"));
}

TEST(SystemLibraries, AMissingLibraryOrFunctionEndsInAMessageNamingIt) {
    struct Case {
        const wchar_t* mode;
        const wchar_t* library;
        const wchar_t* function;  // named in the message when it is the function that is missing
        DWORD error;
    } cases[] = {
        {L"absent-library", L"absent.dll", nullptr, ERROR_MOD_NOT_FOUND},
        {L"absent-function", L"kernel32.dll", L"AbsentFunction", ERROR_PROC_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Child probe(OwnFolder() + L"LibraryProbe.exe", c.mode);
        ASSERT_TRUE(probe.Started());
        const HWND message = probe.WaitForWindow([](HWND window) { return ::GetDlgItem(window, 0xFFFF) != nullptr; });
        ASSERT_NE(nullptr, message);
        wchar_t text[1024] = L"";
        ::GetDlgItemTextW(message, 0xFFFF, text, ARRAYSIZE(text));
        const std::wstring shown = text;
        EXPECT_EQ(0u, shown.find(SystemFolderPath(c.library))) << shown;
        if (c.function) {
            EXPECT_NE(std::wstring::npos, shown.find(std::wstring(L"\n") + c.function + L"\n")) << shown;
        }
        EXPECT_NE(std::wstring::npos, shown.find(SystemMessage(c.error))) << shown;
        ::PostMessageW(message, WM_COMMAND, IDOK, 0);
        // Ended by the program, not by the loader's unhandled exception.
        EXPECT_EQ(c.error, probe.ExitCode());
    }
}

}  // namespace
