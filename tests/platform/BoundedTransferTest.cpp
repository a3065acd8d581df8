// The bounded transfer that the real binding runs every HID read, write and
// I/O control through, on an overlapped named pipe in place of a device: a
// pipe nobody writes to is a device that never answers.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <thread>
#include "platform/Win32.h"

namespace {

// Both ends of a fresh pipe: the reading end overlapped, as the binding opens
// HID devices, the writing end plain.
class Pipe {
public:
    Pipe() {
        const std::wstring name = L"\\\\.\\pipe\\devmgr-bounded-" + std::to_wstring(::GetCurrentProcessId());
        reader = ::CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED, PIPE_TYPE_BYTE | PIPE_WAIT,
                                    1, 4096, 4096, 0, nullptr);
        writer = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    ~Pipe() {
        ::CloseHandle(writer);
        ::CloseHandle(reader);
    }
    void Write(const std::string& bytes) {
        DWORD written = 0;
        ::WriteFile(writer, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }

    HANDLE reader;
    HANDLE writer;
};

// What one bounded read of up to four bytes gave.
struct ReadResult {
    BOOL ok;
    DWORD error;
    std::string bytes;
    bool startedPending;  // the read had to wait for its data
};

// `whileStarted` runs once the read has been started.
ReadResult BoundedRead(Pipe& pipe, DWORD boundMs, const std::function<void()>& whileStarted = [] {}) {
    char buffer[4] = {};
    ReadResult result = {};
    DWORD read = 0;
    result.ok = platform::BoundedTransfer(pipe.reader, boundMs, &read, [&](OVERLAPPED* overlapped) {
        const BOOL started = ::ReadFile(pipe.reader, buffer, sizeof buffer, nullptr, overlapped);
        const DWORD error = ::GetLastError();
        result.startedPending = !started && error == ERROR_IO_PENDING;
        whileStarted();
        ::SetLastError(error);
        return started;
    });
    result.error = result.ok ? ERROR_SUCCESS : ::GetLastError();
    result.bytes.assign(buffer, read);
    return result;
}

TEST(BoundedTransfer, CompletesAtOnceOnTimeOrFailsAtTheBound) {
    const DWORD kLongBound = 60000;  // only a transfer that never completes meets it
    struct Case {
        const char* name;
        std::string writtenBefore;
        std::string writtenDuring;
        DWORD boundMs;
        ReadResult expected;
    } cases[] = {
        {"no writer", "", "", 30, {FALSE, ERROR_TIMEOUT, "", true}},
        {"written before the read", "abcd", "", kLongBound, {TRUE, ERROR_SUCCESS, "abcd", false}},
        {"written during the wait", "", "wxyz", kLongBound, {TRUE, ERROR_SUCCESS, "wxyz", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pipe pipe;
        ASSERT_NE(INVALID_HANDLE_VALUE, pipe.writer);
        pipe.Write(c.writtenBefore);
        std::thread writer;
        const ReadResult result = BoundedRead(pipe, c.boundMs, [&] {
            if (!c.writtenDuring.empty()) writer = std::thread([&] { pipe.Write(c.writtenDuring); });
        });
        if (writer.joinable()) writer.join();
        EXPECT_EQ(c.expected.ok, result.ok);
        EXPECT_EQ(c.expected.error, result.error);
        EXPECT_EQ(c.expected.bytes, result.bytes);
        EXPECT_EQ(c.expected.startedPending, result.startedPending);
    }
}

TEST(BoundedTransfer, AReadGivenUpTakesNothingFromWhatComesLater) {
    Pipe pipe;
    ASSERT_EQ(ERROR_TIMEOUT, BoundedRead(pipe, 30).error);
    pipe.Write("late");
    const ReadResult next = BoundedRead(pipe, 60000);
    EXPECT_TRUE(next.ok);
    EXPECT_EQ("late", next.bytes);
}

}  // namespace
