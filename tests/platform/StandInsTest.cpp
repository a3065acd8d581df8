// The stand-in programs beside the test executable, run as the update runs
// them, and the program's own build folder, which holds none of them.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "sim/Binding.h"

namespace {

// Gives the directory of the running test executable, ending in a backslash, so file names can be
// appended to it directly.
std::wstring Folder() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.rfind(L'\\') + 1);
}

// Runs a command line and returns what it wrote to standard output and error.
std::string RunCaptured(std::wstring commandLine, DWORD timeoutMs = 20000, bool* finished = nullptr,
                        DWORD* exitCode = nullptr) {
    // The pipe is inheritable so the child receives the write end as its standard output and
    // error.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE readEnd, writeEnd;
    CreatePipe(&readEnd, &writeEnd, &inherit, 0);
    // Only the write end goes to the child; the read end stays with this process.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup = {sizeof startup};
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = writeEnd;
    PROCESS_INFORMATION process = {};
    std::string output;
    if (!CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &process)) {
        CloseHandle(readEnd);
        CloseHandle(writeEnd);
        // A process that cannot start yields this text, which holds neither DOWNLOADING nor a
        // leading Error:.
        return "cannot start";
    }
    // The parent's copy of the write end is closed so that ReadFile reports end of data once the
    // child's handles close.
    CloseHandle(writeEnd);
    bool done = WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0;
    // A child still running at the timeout is killed with exit code 9, and finished then reports
    // false.
    if (!done) TerminateProcess(process.hProcess, 9);
    char buffer[512];
    DWORD read = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0) output.append(buffer, read);
    CloseHandle(readEnd);
    if (exitCode) GetExitCodeProcess(process.hProcess, exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    if (finished) *finished = done;
    return output;
}

// Builds the loader command line with only the port and the hex file varying.
std::wstring LoaderCommand(const std::wstring& port, const std::wstring& hexFile) {
    return L"\"" + Folder() + L"STMFlashLoader.exe\" -c --pn " + port +
           L" --br 115200 -i STM32F1_Med-density_128K -e --all -d --a 8000000 --fn \"" + hexFile + L"\"";
}

class FlashLoader : public ::testing::Test {
protected:
    // An empty hex file is created so the expected command names a file that exists.
    FlashLoader() {
        HANDLE file = CreateFileW(hexFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        CloseHandle(file);
    }
    // Removes the file and clears the loader mode, so a mode set by one test does not reach the
    // next.
    ~FlashLoader() override {
        DeleteFileW(hexFile.c_str());
        SetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", nullptr);
    }
    std::wstring hexFile = Folder() + L"__stand_in_test__.hex";
    // The simulator's binding marks the run as simulated for the programs it starts.
    sim::Simulator machine{1000};
    sim::ScopedBinding binding{machine};
};

// Only the exact expected line prints DOWNLOADING. Port -1, a missing hex file or baud rate 9600
// each prevent it.
TEST_F(FlashLoader, ReportsDownloadingOnlyForTheExpectedCommandLine) {
    struct Case { const char* name; std::wstring command; bool downloads; } cases[] = {
        {"expected", LoaderCommand(L"5", hexFile), true},
        {"preset port", LoaderCommand(L"-1", hexFile), false},
        {"missing hex file", LoaderCommand(L"5", Folder() + L"none.hex"), false},
        {"other baud rate", L"\"" + Folder() + L"STMFlashLoader.exe\" -c --pn 5 --br 9600 -i STM32F1_Med-density_128K "
                            L"-e --all -d --a 8000000 --fn \"" + hexFile + L"\"", false},
    };
    for (const Case& c : cases) {
        std::string output = RunCaptured(c.command);
        EXPECT_EQ(c.downloads, output.find("DOWNLOADING") != std::string::npos) << c.name << ": " << output;
    }
}

TEST_F(FlashLoader, CanBeToldToFailOrToHang) {
    SetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", L"fail");
    EXPECT_EQ(std::string::npos, RunCaptured(LoaderCommand(L"5", hexFile)).find("DOWNLOADING"));
    SetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", L"hang");
    bool finished = true;
    // The hanging loader is killed after 1500 ms, so finished comes back false.
    RunCaptured(LoaderCommand(L"5", hexFile), 1500, &finished);
    EXPECT_FALSE(finished);
}

// A copy of the stand-in outside a simulated run cannot fake a flash.
TEST_F(FlashLoader, RefusesARunTheSimulatorDidNotMark) {
    // The simulator is unbound so the child runs without its mark, then bound again straight
    // after.
    sim::Unbind();
    DWORD exitCode = 0;
    const std::string output = RunCaptured(LoaderCommand(L"5", hexFile), 20000, nullptr, &exitCode);
    sim::Bind(machine);
    // The output must begin with Error:, and the process must exit with a nonzero code.
    EXPECT_EQ(0u, output.find("Error:")) << output;
    EXPECT_EQ(std::string::npos, output.find("DOWNLOADING")) << output;
    EXPECT_NE(0u, exitCode);
}

TEST(InstallerStub, RecordsThatItWasStarted) {
    std::wstring record = Folder() + L"InstallerStub.exe.started";
    // Any record left by an earlier run is removed first, so only this run can create it.
    DeleteFileW(record.c_str());
    RunCaptured(L"\"" + Folder() + L"InstallerStub.exe\" /quiet");
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(record.c_str()));
    DeleteFileW(record.c_str());
}

// After a build the program's folder holds the program alone: no stand-in
// lies beside it for it to run on a real device.
TEST(ProgramFolder, HoldsTheProgramAndNoStandIn) {
    std::vector<std::wstring> programs;
    WIN32_FIND_DATAW found;
    // DEVMGR_PROGRAM_FOLDER is a string literal joined to L"" to make it wide. It must end in a
    // separator for *.exe to search inside it.
    HANDLE search = FindFirstFileW((std::wstring(L"" DEVMGR_PROGRAM_FOLDER) + L"*.exe").c_str(), &found);
    ASSERT_NE(INVALID_HANDLE_VALUE, search);
    do programs.push_back(found.cFileName);
    while (FindNextFileW(search, &found));
    FindClose(search);
    // Exactly one executable is found there.
    EXPECT_EQ(std::vector<std::wstring>{L"OxuBluetoothDeviceManager.exe"}, programs);
    // Both other programs do lie beside the test executable.
    for (const wchar_t* standIn : {L"STMFlashLoader.exe", L"InstallerStub.exe"})
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((Folder() + standIn).c_str())) << standIn;
}

}  // namespace
