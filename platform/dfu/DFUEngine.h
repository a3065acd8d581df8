#pragma once
// The DFU engine: lists the maker's devices on USB, opens a device's
// persistent store over the chip's command channel, and runs a DFU
// (reconfigure, download, manifest) on a thread of its own, calling back.
#include <windows.h>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include "framework/Collections.h"
#include "framework/Strings.h"

// The engine's string: converts to a wide-character pointer.
class CStringX : public CString {
public:
    using CString::CString;
    CStringX() = default;
    CStringX(const CString& text) : CString(text) {}
};

// The engine's list of device names, walked from GetHeadPosition with GetNext.
class CStringListX : public CList<CStringX, const CStringX&> {};

class DFUEngine {
public:
    enum ResultCode {
        success = 0,
        fail_unknown = 1,
        fail_not_initialised = 2,
        fail_busy = 3,
        fail_file = 4,
        fail_no_device = 5,
        fail_transfer = 6,
        fail_device_not_found = 7,
        fail_no_response = 0x1C,
    };

    class Result {
    public:
        Result(int code = success, const wchar_t* text = L"") : m_code(static_cast<ResultCode>(code)), m_text(text) {}
        explicit operator bool() const { return m_code == success; }
        ResultCode GetCode() const { return m_code; }
        const CStringX& GetText() const { return m_text; }

    private:
        ResultCode m_code;
        CStringX m_text;
    };

    // The step a status is about.
    enum Activity {
        activity_idle = 0,
        activity_file_check = 1,
        activity_reconfigure = 2,  // device switched from its application into DFU mode
        activity_reconnect = 3,    // device was already in DFU mode and answered there
        activity_download = 4,
        activity_manifest = 5,
    };

    // The state of the device transfer.
    enum TransferState {
        state_idle = 0,
        state_transferring = 16,
        state_transferred = 17,
        state_manifesting = 18,  // the device restarts into its new firmware
        state_complete = 19,
    };

    struct Status {
        int activity = activity_idle;
        Result result;
        int state = state_idle;
    };

    // Called on the engine's thread. The int is the percent done of the activity.
    class Callback {
    public:
        virtual ~Callback() = default;
        virtual void OnDfuEvent(int percent, const Status& status) = 0;
        virtual void OnDfuProgress(int percent, const Status& status) = 0;
        virtual void OnDfuResult(int percent, const Status& status) = 0;
    };

    DFUEngine() = default;
    ~DFUEngine();
    DFUEngine(const DFUEngine&) = delete;
    DFUEngine& operator=(const DFUEngine&) = delete;

    // Whether an engine stands behind this layer. The chip maker's engine is
    // not part of the program: only a backend put in place (the simulator's)
    // is one, so without it no DFU can be run.
    static bool IsAvailable();
    // Fills the list with the names of the devices on USB; returns their number.
    static int GetUSBDeviceNames(CStringListX& names);
    static bool IsDFUFileValid(const wchar_t* path);

    Result CreateUSB(const wchar_t* deviceName);
    void SetCallback(Callback* callback);
    // false when the step could not be started (no device bound, a step still
    // running, or the file unreadable); its outcome arrives as OnDfuResult.
    bool StartReconfigure(bool requireDfuMode, bool validateFile, const wchar_t* imagePath);
    bool StartDownload(const wchar_t* imagePath);
    bool StartManifest();
    // Waits for a running step and unbinds the device.
    void Destroy();

private:
    template <class Step>
    bool StartStep(Step step);
    void Report(void (Callback::*call)(int, const Status&), int percent, const Status& status);

    std::mutex m_lock;
    CStringX m_device;
    Callback* m_callback = nullptr;
    std::thread m_thread;
    bool m_running = false;
};

// One persistent-store connection.
class DFUTransportCOM {
public:
    // Reads `length` bytes of the key's value into `value`; `wordsRead` gets
    // the number of 16-bit words read.
    DFUEngine::Result BCCMDGetPS(uint16_t key, void* value, uint16_t length, uint16_t* wordsRead);
    DFUEngine::Result BCCMDSetPS(uint16_t key, const void* value, uint16_t length);

private:
    friend class DFURequestsUSB;
    CStringX m_device;
    unsigned m_session = 0;
};

class DFUTransportUSB {
public:
    // Paired: USB access is ready between init and the matching deinit; a
    // connection made in one pairing is closed by its deinit.
    static DFUEngine::Result init();
    static void deinit();
    static CStringX PathInternal(const wchar_t* deviceName);
};

class DFURequestsUSB {
public:
    static int EnumerateDevices(CStringListX& names);
    static DFUEngine::Result ConnectDevice(const wchar_t* path, DFUTransportCOM& transport);
};

class Device {
public:
    // The one spelling of a device name that every engine call accepts.
    static CStringX Canonicalise(const wchar_t* path, bool lowerCase);
};
