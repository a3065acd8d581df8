// The HID DFU engine's result messages and the thread base it runs on.
#include <gtest/gtest.h>
#include "firmware/HidDfuEngine.h"

namespace {

// SetLastError must return its argument unchanged. Code 0 gives an empty message, and -17 and 1,
// outside the table, give "Unknown error code", distinct from -20's "Unknown error".
TEST(HidDfuErrorTable, EveryCodeGivesItsMessageAndComesBackUnchanged) {
    struct Case {
        int code;
        const char* message;
    } cases[] = {
        {0, ""},
        {-1, "Invalid sequence (hidDfuConnect must be called first)"},
        {-14, "Busy, operation in progress"},
        {-16, "Device firmware is corrupt"},
        {-20, "Unknown error"},
        {-17, "Unknown error code"},
        {1, "Unknown error code"},
    };
    CHidDfuErrorTable table;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.code, table.SetLastError(c.code));
        EXPECT_EQ(c.message, table.LastError());
    }
}

// An engine whose stored routine runs until it is asked to stop, or for
// ever when it ignores the request.
class SpinningEngine : public CHidDfuEngine {
public:
    explicit SpinningEngine(bool listens) : m_listens(listens) {
        // The routine is stored as a base-class member pointer, so the engine's thread runs Spin.
        m_pRoutine = static_cast<DWORD (CHidDfuEngine::*)()>(&SpinningEngine::Spin);
    }
    // Stopping in the destructor keeps the thread from outliving the object it runs on.
    ~SpinningEngine() override { Stop(1000); }

private:
    DWORD Spin() {
        while (!m_listens || KeepRunning()) ::Sleep(1);
        return 7;
    }
    bool m_listens;
};

TEST(HidDfuEngine, ThreadStartsStopsAndIsTerminatedWhenItWillNotEnd) {
    {
        SpinningEngine never(true);
        EXPECT_TRUE(never.Wait(0)) << "no thread: nothing to wait for";
        never.RequestStop();
        // A stop requested before Start makes Start fail without creating a thread.
        EXPECT_FALSE(never.Start()) << "a stop asked for before the start holds";
        EXPECT_FALSE(never.IsRunning());
    }
    SpinningEngine listening(true);
    ASSERT_TRUE(listening.Start());
    EXPECT_TRUE(listening.IsRunning());
    EXPECT_FALSE(listening.Wait(20));
    listening.m_hDevice = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    // While the thread runs, Close must refuse with -14 and leave the handle open.
    EXPECT_EQ(-14, listening.Close());
    EXPECT_EQ("Busy, operation in progress", listening.m_errors.LastError());
    EXPECT_NE(INVALID_HANDLE_VALUE, listening.m_hDevice) << "the handle stays open while the thread runs";
    listening.Stop(1000);
    EXPECT_FALSE(listening.IsRunning());
    EXPECT_EQ(0, listening.Close());
    EXPECT_EQ(INVALID_HANDLE_VALUE, listening.m_hDevice);

    SpinningEngine deaf(false);
    ASSERT_TRUE(deaf.Start());
    // The thread never ends by itself, so after 30 ms Stop terminates it; Wait(0) then has nothing
    // to wait for.
    deaf.Stop(30);
    EXPECT_FALSE(deaf.IsRunning()) << "terminated after its time";
    EXPECT_TRUE(deaf.Wait(0));
}

}  // namespace
