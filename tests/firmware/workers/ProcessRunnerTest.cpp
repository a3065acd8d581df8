// Running the stand-in programs beside the test executable and capturing
// what they print.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "firmware/workers/ProcessRunner.h"
#include "sim/Binding.h"

namespace {

std::wstring Folder() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.rfind(L'\\') + 1);
}

// Copies the CString's wide text into a std::wstring, so tests can compare it and take substrings
// of it.
std::wstring Text(const CString& text) { return static_cast<const wchar_t*>(text); }

class ProcessRunner : public ::testing::Test {
protected:
    ProcessRunner() {
        HANDLE file = CreateFileW(hexFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        CloseHandle(file);
    }
    // Deletes the hex file and clears the mode variable, so a mode one test sets never reaches the
    // next test.
    ~ProcessRunner() override {
        DeleteFileW(hexFile.c_str());
        SetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", nullptr);
    }
    // Builds the loader command line from the quoted program path beside the tests, port 5 at
    // 115200 baud, and the quoted hex file path.
    CString LoaderCommand() const {
        std::wstring line = L"\"" + Folder() + L"STMFlashLoader.exe\" -c --pn 5 --br 115200 -i "
                            L"STM32F1_Med-density_128K -e --all -d --a 8000000 --fn \"" + hexFile + L"\"";
        return line.c_str();
    }

    std::wstring hexFile = Folder() + L"__process_runner_test__.hex";
    // The simulator's binding marks the run as simulated for the stand-ins.
    sim::Simulator machine{1000};
    sim::ScopedBinding binding{machine};
};

TEST_F(ProcessRunner, FirstLineSaysWhetherTheProgramStarted) {
    std::wstring missing = L"\"" + Folder() + L"NoSuchProgram.exe\" --help";
    // A program that cannot be started yields only the [FAIL] line.
    EXPECT_EQ(L"[FAIL]\r\n", Text(CaptureProcessOutput(missing.c_str())));

    std::wstring silent = L"\"" + Folder() + L"InstallerStub.exe\"";
    // A program that prints nothing still yields its [SUCCESS] line and nothing else.
    EXPECT_EQ(L"[SUCCESS]\r\n", Text(CaptureProcessOutput(silent.c_str())));
    // Deletes the marker file the installer stub leaves beside itself, so a later run starts
    // without it.
    DeleteFileW((Folder() + L"InstallerStub.exe.started").c_str());
}

TEST_F(ProcessRunner, CapturesLongOutputOfBothStreamsInOrder) {
    SetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", L"noisy");
    std::wstring output = Text(CaptureProcessOutput(LoaderCommand()));
    const std::wstring opening = L"[SUCCESS]\r\nOpening port COM5 at 115200 baud\r\n";
    ASSERT_EQ(opening, output.substr(0, opening.size()));
    size_t at = opening.size();
    for (int line = 0; line < 4000; ++line) {
        wchar_t expected[64];
        swprintf(expected, 64, L"%ls progress line %04d\r\n", line % 2 ? L"err" : L"out", line);
        ASSERT_EQ(expected, output.substr(at, wcslen(expected))) << "line " << line;
        at += wcslen(expected);
    }
    // find returns `at` only when "Erasing all pages" begins right where the last progress line
    // ended. Otherwise the difference is nonzero.
    EXPECT_EQ(0u, output.find(L"Erasing all pages\r\nDOWNLOADING", at) - at);
    // Checks that DOWNLOADING appears only once, so no part of the output was captured twice.
    EXPECT_EQ(std::wstring::npos, output.find(L"DOWNLOADING", output.find(L"DOWNLOADING") + 1));
}

TEST_F(ProcessRunner, AProgramThatNeverEndsIsEndedAfterTheBound) {
    SetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", L"hang");
    // These locals hide the fixture's simulator and binding for this test only. At speed 200, a
    // bound of 600000 ms of program time takes 600000 / 200 = 3000 ms of real time.
    sim::Simulator machine(200);  // ten minutes of program time pass in three seconds
    sim::ScopedBinding binding(machine);
    DWORD start = GetTickCount();
    std::wstring output = Text(CaptureProcessOutput(LoaderCommand(), 10 * 60 * 1000));
    EXPECT_LT(GetTickCount() - start, 20000u);
    // The output holds only what the program printed before it hung.
    EXPECT_EQ(L"[SUCCESS]\r\nOpening port COM5 at 115200 baud\r\n", output);
}

// The bound holds also while bytes keep coming.
TEST_F(ProcessRunner, AProgramThatNeverStopsWritingIsEndedAfterTheBound) {
    SetEnvironmentVariableW(L"DEVMGR_FLASH_LOADER_MODE", L"flood");
    sim::Simulator machine(200);
    sim::ScopedBinding binding(machine);
    std::wstring output = Text(CaptureProcessOutput(LoaderCommand(), 10 * 60 * 1000));
    const std::wstring opening = L"[SUCCESS]\r\nOpening port COM5 at 115200 baud\r\n";
    ASSERT_EQ(opening, output.substr(0, opening.size()));
    EXPECT_EQ(std::wstring::npos, output.find(L"DOWNLOADING"));
    // find_first_not_of returns npos only when every character after the opening line is '#'.
    EXPECT_EQ(std::wstring::npos, output.find_first_not_of(L'#', opening.size()));
}

}  // namespace
