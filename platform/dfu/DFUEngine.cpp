/*
 * Carries the DFU engine and its USB transport over the one backend that SetBackend puts in place.
 * init and deinit keep a count, and the last deinit starts a new session, so a transport connected
 * before it refuses persistent-store calls until it connects again. Each reconfigure, download or
 * manifest step runs on the engine's own thread, one at a time, with m_running set from its start
 * until just before its OnDfuResult. Every report goes through the callback object, which is read
 * under the lock and called outside it.
 */
#include "platform/dfu/DFUEngine.h"
#include "platform/dfu/DFUBackend.h"
#include "platform/dfu/DFUFile.h"

namespace {

dfu::Backend* g_backend = nullptr;

// init/deinit pairs; a transport connected in an earlier session is closed.
std::mutex g_usbLock;
int g_initCount = 0;
// Worked case: init (count 1, session 1), connect (transport session 1), deinit (count 0, session
// 2), init again; the transport still holds 1 and gets "Not connected".
unsigned g_session = 1;

bool IsSessionOpen(unsigned session) {
    std::lock_guard<std::mutex> lock(g_usbLock);
    return g_initCount > 0 && session == g_session;
}

// A callback may end or restart the engine from the engine's own thread,
// which cannot wait for itself: that thread ends right after the callback.
void JoinUnlessSelf(std::thread& thread) {
    if (!thread.joinable()) return;
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
}

// The image of a valid DFU file; `image` may be null when only validity matters.
bool ReadDfuImage(const wchar_t* path, std::vector<uint8_t>* image) {
    std::vector<uint8_t> file;
    // A null path is invalid before any file is read.
    return path && dfu::ReadWholeFile(path, file) && dfu::ParseDFUFile(file, image);
}

}  // namespace

namespace dfu {
void SetBackend(Backend* backend) { g_backend = backend; }
}  // namespace dfu

CStringX Device::Canonicalise(const wchar_t* path, bool lowerCase) {
    CStringX name(path);
    if (name.Left(4) == L"\\\\.\\") name = CStringX(L"\\\\?\\" + name.Mid(4));
    if (lowerCase) name.MakeLower();
    return name;
}

CStringX DFUTransportUSB::PathInternal(const wchar_t* deviceName) {
    CStringX name(deviceName);
    if (name.Left(4) == L"\\\\?\\") name = CStringX(L"\\\\.\\" + name.Mid(4));
    return name;
}

DFUEngine::Result DFUTransportUSB::init() {
    std::lock_guard<std::mutex> lock(g_usbLock);
    ++g_initCount;
    return DFUEngine::Result();
}

void DFUTransportUSB::deinit() {
    std::lock_guard<std::mutex> lock(g_usbLock);
    // A deinit without a matching init leaves the count at zero and the session as it was.
    if (g_initCount > 0 && --g_initCount == 0) ++g_session;
}

static void FillList(CStringListX& names) {
    names.RemoveAll();
    if (!g_backend) return;
    for (const std::wstring& name : g_backend->DeviceNames()) names.AddTail(CStringX(name.c_str()));
}

int DFURequestsUSB::EnumerateDevices(CStringListX& names) {
    names.RemoveAll();
    {
        std::lock_guard<std::mutex> lock(g_usbLock);
        // Without init this lists nothing, unlike GetUSBDeviceNames; the lock is released before
        // the backend is asked.
        if (g_initCount == 0) return 0;
    }
    FillList(names);
    return names.GetCount();
}

DFUEngine::Result DFURequestsUSB::ConnectDevice(const wchar_t* path, DFUTransportCOM& transport) {
    unsigned session;
    {
        std::lock_guard<std::mutex> lock(g_usbLock);
        if (g_initCount == 0) return DFUEngine::Result(DFUEngine::fail_not_initialised, L"USB not initialised");
        // The session at connect time, which BCCMDGetPS and BCCMDSetPS check later.
        session = g_session;
    }
    // Cleared first, so a failed connect leaves the transport unconnected.
    transport.m_device.Empty();
    CStringX name = Device::Canonicalise(path, true);
    if (!g_backend || !g_backend->Connect(name.str()))
        return DFUEngine::Result(DFUEngine::fail_no_device, L"Cannot connect to device");
    transport.m_device = name;
    transport.m_session = session;
    return DFUEngine::Result();
}

DFUEngine::Result DFUTransportCOM::BCCMDGetPS(uint16_t key, void* value, uint16_t length, uint16_t* wordsRead) {
    if (wordsRead) *wordsRead = 0;
    if (m_device.IsEmpty() || !IsSessionOpen(m_session) || !g_backend)
        return DFUEngine::Result(DFUEngine::fail_no_device, L"Not connected");
    if (!g_backend->GetPS(m_device.str(), key, static_cast<uint8_t*>(value), length))
        return DFUEngine::Result(DFUEngine::fail_transfer, L"Persistent store read failed");
    // Whole words, rounded up: 5 bytes count as 3 words.
    if (wordsRead) *wordsRead = static_cast<uint16_t>((length + 1) / 2);
    return DFUEngine::Result();
}

DFUEngine::Result DFUTransportCOM::BCCMDSetPS(uint16_t key, const void* value, uint16_t length) {
    if (m_device.IsEmpty() || !IsSessionOpen(m_session) || !g_backend)
        return DFUEngine::Result(DFUEngine::fail_no_device, L"Not connected");
    if (!g_backend->SetPS(m_device.str(), key, static_cast<const uint8_t*>(value), length))
        return DFUEngine::Result(DFUEngine::fail_transfer, L"Persistent store write failed");
    return DFUEngine::Result();
}

bool DFUEngine::IsAvailable() { return g_backend != nullptr; }

int DFUEngine::GetUSBDeviceNames(CStringListX& names) {
    FillList(names);
    return names.GetCount();
}

bool DFUEngine::IsDFUFileValid(const wchar_t* path) { return ReadDfuImage(path, nullptr); }

DFUEngine::~DFUEngine() { Destroy(); }

DFUEngine::Result DFUEngine::CreateUSB(const wchar_t* deviceName) {
    // Destroy waits for a running step's thread first, unless called from that thread.
    Destroy();
    std::lock_guard<std::mutex> lock(m_lock);
    m_device = Device::Canonicalise(deviceName, true);
    return Result();
}

void DFUEngine::SetCallback(Callback* callback) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_callback = callback;
}

void DFUEngine::Destroy() {
    std::thread finished;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // The thread is joined with the lock released, because the step's thread takes m_lock to
        // clear m_running and to read the callback.
        finished = std::move(m_thread);
        m_device.Empty();
    }
    JoinUnlessSelf(finished);
    std::lock_guard<std::mutex> lock(m_lock);
    m_running = false;
}

void DFUEngine::Report(void (Callback::*call)(int, const Status&), int percent, const Status& status) {
    Callback* callback;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        callback = m_callback;
    }
    // Called without the lock, so the callback may call SetCallback, Destroy or a Start function
    // without deadlocking on m_lock.
    if (callback) (callback->*call)(percent, status);
}

// Runs `step` on the engine's thread; the step's last action is its result callback.
template <class Step>
bool DFUEngine::StartStep(Step step) {
    std::thread previous;
    std::wstring device;
    dfu::Backend* backend;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // m_running is set under the same lock as this check, so a second start before this step
        // ends returns false.
        if (m_device.IsEmpty() || m_running || !g_backend) return false;
        m_running = true;
        previous = std::move(m_thread);
        device = m_device.str();
        backend = g_backend;
    }
    // The earlier step has already cleared m_running, so its thread is at most finishing its
    // result callback. It is joined outside the lock, which that callback path takes.
    JoinUnlessSelf(previous);
    std::lock_guard<std::mutex> lock(m_lock);
    // Created under the lock, so the new thread cannot clear m_running before m_thread holds it;
    // the device name and backend are copies taken at start.
    m_thread = std::thread([this, device, backend, step] {
        Status status = step(device, *backend);
        {
            std::lock_guard<std::mutex> lock(m_lock);
            // Cleared before OnDfuResult, so the callback can start the next step.
            m_running = false;
        }
        Report(&Callback::OnDfuResult, 100, status);
    });
    return true;
}

static DFUEngine::Status MakeStatus(int activity, int code, int state) {
    DFUEngine::Status status;
    status.activity = activity;
    status.result = DFUEngine::Result(code);
    status.state = state;
    return status;
}

bool DFUEngine::StartReconfigure(bool requireDfuMode, bool validateFile, const wchar_t* imagePath) {
    // The file is only checked here; the step itself does not use it.
    if (validateFile && !IsDFUFileValid(imagePath)) return false;
    return StartStep([requireDfuMode](const std::wstring& device, dfu::Backend& backend) {
        // A device already in DFU mode counts as reconnected without a reconfigure.
        if (backend.IsInDfuMode(device)) return MakeStatus(activity_reconnect, success, state_idle);
        if (requireDfuMode) return MakeStatus(activity_reconnect, fail_device_not_found, state_idle);
        return MakeStatus(activity_reconfigure, backend.Reconfigure(device), state_idle);
    });
}

bool DFUEngine::StartDownload(const wchar_t* imagePath) {
    auto image = std::make_shared<std::vector<uint8_t>>();
    // The image is read and checked on the caller's thread, so a bad file returns false and starts
    // nothing.
    if (!ReadDfuImage(imagePath, image.get())) return false;
    return StartStep([this, image](const std::wstring& device, dfu::Backend& backend) {
        Report(&Callback::OnDfuEvent, 0, MakeStatus(activity_download, success, state_transferring));
        int code = backend.Download(device, *image, [this](int percent) {
            Report(&Callback::OnDfuProgress, percent, MakeStatus(activity_download, success, state_transferring));
        });
        if (code == success)
            Report(&Callback::OnDfuEvent, 100, MakeStatus(activity_download, success, state_transferred));
        // A failed download ends in state_idle with the backend's code.
        return MakeStatus(activity_download, code, code == success ? state_transferred : state_idle);
    });
}

bool DFUEngine::StartManifest() {
    return StartStep([this](const std::wstring& device, dfu::Backend& backend) {
        Report(&Callback::OnDfuEvent, 0, MakeStatus(activity_manifest, success, state_manifesting));
        int code = backend.Manifest(device);
        if (code == success) Report(&Callback::OnDfuEvent, 100, MakeStatus(activity_manifest, success, state_complete));
        // A failed manifest stays in state_manifesting.
        return MakeStatus(activity_manifest, code, code == success ? state_complete : state_manifesting);
    });
}
