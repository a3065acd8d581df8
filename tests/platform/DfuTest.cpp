// Our DFU file format and a whole DFU run on the simulated machine.
#include <gtest/gtest.h>
#include <condition_variable>
#include <mutex>
#include <thread>
#include "platform/Win32.h"
#include "platform/dfu/DFUEngine.h"
#include "sim/Binding.h"
#include "sim/DfuFile.h"

namespace {

std::wstring TempFile(const wchar_t* name) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + name;
}

void WriteBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Each corruption is one small step from a good file: the lowest bit flipped at offset 1000, the
// last byte dropped, or the first byte replaced, so the validity check has to catch every one of
// them.
TEST(DfuFile, OnlyWholeUncorruptedFilesAreValid) {
    std::vector<uint8_t> image(2000);
    // The index times 7 is kept to 8 bits, so index 40 gives 280 - 256 = 24; the varied bytes mean
    // a single flipped bit always changes the content.
    for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> good = sim::MakeDfuFile("TAG#6120", image);
    // MakeDfuFile puts the tag at byte offsets 16 to 23 of the file.
    EXPECT_EQ("TAG#6120", std::string(good.begin() + 16, good.begin() + 24));

    std::vector<uint8_t> flipped = good, truncated = good, wrongMagic = good;
    flipped[1000] ^= 1;
    truncated.resize(good.size() - 1);
    wrongMagic[0] = 'X';
    struct Case { const char* name; std::vector<uint8_t> bytes; bool valid; } cases[] = {
        {"good", good, true}, {"one bit flipped", flipped, false},
        {"truncated", truncated, false}, {"wrong magic", wrongMagic, false}, {"empty", {}, false}};
    // One path serves every case, because CREATE_ALWAYS in WriteBytes replaces the previous case's
    // file; the empty case leaves a zero-length file.
    std::wstring path = TempFile(L"devmgr-dfu-test.dfu");
    for (const Case& c : cases) {
        WriteBytes(path, c.bytes);
        EXPECT_EQ(c.valid, DFUEngine::IsDFUFileValid(path.c_str())) << c.name;
    }
    DeleteFileW(path.c_str());
    // A file that does not exist is reported as invalid, the same as a corrupt one.
    EXPECT_FALSE(DFUEngine::IsDFUFileValid(L"C:\\no\\such\\file.dfu"));
}

// Records callbacks as the update page would receive them.
class Recorder : public DFUEngine::Callback {
public:
    // The kind is 'E', 'P' or 'R' for an event, a progress report or a result; thread records
    // where the callback ran.
    struct Call {
        char kind;
        int activity, state;
        bool ok;
        std::thread::id thread;
    };
    void OnDfuEvent(int, const DFUEngine::Status& s) override { Add('E', s); }
    void OnDfuProgress(int, const DFUEngine::Status& s) override { Add('P', s); }
    void OnDfuResult(int, const DFUEngine::Status& s) override { Add('R', s); }

    // Waits for the next result callback; a call of kind '-' when none came.
    Call NextResult() {
        // m_taken counts the results already handed out, so each result is returned once and in
        // arrival order; after ten seconds with none, the '-' call with -1 fields fails any
        // expectation on it.
        std::unique_lock<std::mutex> lock(m_lock);
        if (!m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_results.size() > m_taken; }))
            return Call{'-', -1, -1, false, {}};
        return m_results[m_taken++];
    }

    // Holds every callback in arrival order; Add fills it under m_lock, and the test reads it only
    // after engine.Destroy.
    std::vector<Call> calls;

private:
    // Every callback is appended to calls; results are also queued for NextResult, and notify_all
    // wakes a waiting NextResult.
    void Add(char kind, const DFUEngine::Status& s) {
        std::lock_guard<std::mutex> lock(m_lock);
        calls.push_back({kind, s.activity, s.state, bool(s.result), std::this_thread::get_id()});
        if (kind == 'R') m_results.push_back(calls.back());
        m_changed.notify_all();
    }
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<Call> m_results;
    size_t m_taken = 0;
};

class DfuRun : public ::testing::Test {
protected:
    // The temp path is already set when the body writes it, since all member initialisers run
    // before the constructor body.
    DfuRun() : machine(1000), binding(machine) {
        machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x6120, 0x0A));
        image.assign(1800, 0x5A);
        sim::WriteDfuFile(path, "HEADSET#6120", image);
    }
    ~DfuRun() override { DeleteFileW(path.c_str()); }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::wstring path = TempFile(L"devmgr-dfu-run.dfu");
    std::vector<uint8_t> image;
};

TEST_F(DfuRun, CallbacksArriveOnTheEngineThreadInOrder) {
    CStringListX names;
    // The simulated headset must be the only USB DFU device name found.
    ASSERT_EQ(1, DFUEngine::GetUSBDeviceNames(names));
    POSITION position = names.GetHeadPosition();
    DFUEngine engine;
    Recorder recorder;
    engine.CreateUSB(names.GetNext(position));
    engine.SetCallback(&recorder);

    ASSERT_TRUE(engine.StartReconfigure(false, true, path.c_str()));
    Recorder::Call reconfigured = recorder.NextResult();
    EXPECT_EQ(DFUEngine::activity_reconfigure, reconfigured.activity);
    EXPECT_TRUE(reconfigured.ok);
    // The headset now reports a product id other than the 0x6120 it shows again once the run is
    // complete.
    EXPECT_EQ(0xE120, machine.Get(L"headset").UsbProductId());

    ASSERT_TRUE(engine.StartDownload(path.c_str()));
    // A second step cannot start while the download is still running.
    EXPECT_FALSE(engine.StartManifest());  // one step at a time
    Recorder::Call downloaded = recorder.NextResult();
    EXPECT_EQ(DFUEngine::activity_download, downloaded.activity);
    EXPECT_TRUE(downloaded.ok);

    ASSERT_TRUE(engine.StartManifest());
    Recorder::Call manifested = recorder.NextResult();
    EXPECT_EQ(DFUEngine::activity_manifest, manifested.activity);
    EXPECT_EQ(DFUEngine::state_complete, manifested.state);
    engine.Destroy();

    std::string states;
    // Runs of progress collapse to a single 'p', and each event adds its state number, so R, E16,
    // P, P, E17, R gives "RE16pE17R".
    for (const Recorder::Call& call : recorder.calls) {
        EXPECT_NE(std::this_thread::get_id(), call.thread);
        if (call.kind != 'P' || states.empty() || states.back() != 'p') states += call.kind == 'P' ? 'p' : call.kind;
        if (call.kind == 'E') states += std::to_string(call.state);
    }
    EXPECT_EQ("RE16pE17RE18E19R", states);
    // Exactly one image reached the device, and it equals the one in the file.
    EXPECT_EQ(std::vector<std::vector<uint8_t>>{image}, machine.Get(L"headset").DownloadedImages());
    EXPECT_EQ(0x6120, machine.Get(L"headset").UsbProductId());  // back in its application
    EXPECT_TRUE(machine.Get(L"headset").IsPresent());
}

TEST_F(DfuRun, FailuresOfTheRunAreResultsNotHangs) {
    CStringListX names;
    DFUEngine::GetUSBDeviceNames(names);
    POSITION position = names.GetHeadPosition();
    DFUEngine engine;
    Recorder recorder;
    engine.CreateUSB(names.GetNext(position));
    engine.SetCallback(&recorder);

    std::wstring corrupt = TempFile(L"devmgr-dfu-bad.dfu");
    // Three bytes cannot be a valid file, so the start is refused at once and no result callback
    // follows.
    WriteBytes(corrupt, {1, 2, 3});
    EXPECT_FALSE(engine.StartReconfigure(false, true, corrupt.c_str()));
    DeleteFileW(corrupt.c_str());

    // The fault is tied to the download step only, so the reconfigure before it still succeeds.
    machine.Inject({L"headset", sim::Channel::DfuStep, DFUEngine::activity_download, sim::FaultKind::Disconnect});
    ASSERT_TRUE(engine.StartReconfigure(false, true, path.c_str()));
    EXPECT_TRUE(recorder.NextResult().ok);
    ASSERT_TRUE(engine.StartDownload(path.c_str()));
    // A dropped device still produces a failed result; NextResult would give '-' after ten seconds
    // if the engine hung instead.
    Recorder::Call dropped = recorder.NextResult();
    EXPECT_FALSE(dropped.ok);
    EXPECT_FALSE(machine.Get(L"headset").IsPresent());
    EXPECT_TRUE(machine.Get(L"headset").DownloadedImages().empty());

    machine.Get(L"headset").Reconnect();
    ASSERT_TRUE(engine.StartReconfigure(false, true, path.c_str()));
    Recorder::Call again = recorder.NextResult();
    EXPECT_EQ(DFUEngine::activity_reconnect, again.activity);  // it was left in DFU mode
    EXPECT_TRUE(again.ok);
}

}  // namespace
