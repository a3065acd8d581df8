#pragma once
// A main window on a settings page with a simulated machine behind it, for
// driving the settings writers and reading what reached the device.
#include <array>
#include <cstdint>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>
#include "device/SettingConversions.h"
#include "link/HidDiscovery.h"
#include "link/HidItemMap.h"
#include "link/PersistentStoreKeys.h"
#include "link/SettingsPaths.h"
#include "sim/Binding.h"
#include "tests/support/MainWindowFixture.h"

using Bytes = std::vector<uint8_t>;
using PsWrite = std::pair<uint16_t, Bytes>;

class WriterTest : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        s_fixture = this;
        m_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, MarkRecognitionStart, nullptr, ::GetCurrentThreadId());
    }
    void TearDown() override {
        ::UnhookWindowsHookEx(m_hook);
        s_fixture = nullptr;
        main.CloseDeviceHandles();
        MainWindowFixture::TearDown();
    }

    // A Bluetooth-chip headset as the DFU engine lists it.
    sim::Device& AddHeadset(int productCode, int major, int minor, uint16_t usbProductId = 0x6120) {
        return machine.Add(sim::DfuHeadset(NewName(L"headset"), usbProductId, static_cast<uint16_t>(productCode),
                                           static_cast<uint8_t>(major * 10 + minor)));
    }

    // A unit with one configuration interface of this product id, answering
    // the version request with `version`.
    sim::Device& AddHidUnit(int productId, sim::ReportForm form = sim::ReportForm::Long,
                            std::array<uint8_t, 5> version = {1, 0, 0, 0, 0}) {
        sim::DeviceSetup setup;
        setup.name = NewName(L"unit");
        setup.hidInterfaces = {{static_cast<uint16_t>(productId), form}};
        setup.versionReply = version;
        return machine.Add(setup);
    }

    // Every simulated device gets a name of its own: the simulator finds a
    // device by its first name.
    std::wstring NewName(const wchar_t* base) { return base + std::to_wstring(++m_devices); }
    // Takes the device off the machine and forgets what it exchanged.
    void Remove(const std::wstring& name) {
        machine.Remove(name);
        machine.ClearLog();
        m_recognitionStart.reset();
    }

    // Forgets what was exchanged so far, the recognition that led here included.
    void ClearExchanges() {
        machine.ClearLog();
        m_recognitionStart.reset();
    }

    HANDLE Open(int productId) { return OpenHidDevice(static_cast<WORD>(productId)); }

    // As recognition leaves the window for `model` at firmware major.minor
    // (a HID unit's settings item read with five words, and every other item
    // and key the settings pages write read whole), then on settings page 5,
    // 6 or 7.
    CSettingsPage& EnterPage(int page, int model, int major = 1, int minor = 0, int usbProductId = 0x6120) {
        Recognise(model, major, minor);
        main.m_nHidSettingWords = 5;
        ReadEverythingWritten(model);
        main.m_nUsbProductId = usbProductId;
        main.GoToPage(page);
        EXPECT_EQ(page, main.m_nPage);
        if (page == 6) return main.m_pageDeviceSettingSecond;
        if (page == 7) return main.m_pageSpeedDial;
        return main.m_pageDeviceSetting;
    }

    // Every item and key a settings page writes, as recognition notes them
    // once it read them whole.
    void ReadEverythingWritten(int model) {
        UnitReads& reads = main.m_unitReads;
        const HidItemMap map = HidItemMapOf(model);
        for (BYTE item : {map.voxSensitivity, map.smartVolume, map.camera, map.switches})
            if (item) reads.NoteItem(item, static_cast<size_t>(WordsReadOf(map, item)));
        if (map.block) reads.NoteItem(map.block, kHidBlockWords);
        if (const BYTE item = FmBlockItemOf(FmPathOf(model))) reads.NoteItem(item, kFmBlockWords);
        if (const BYTE* items = SpeedDialItemsOf(SpeedDialPathOf(model)))
            for (int i = 0; i < 3; ++i) reads.NoteItem(items[i], static_cast<size_t>(PS_NAME_WORDS));
        for (WORD key : {PSKEY_LMP_FEATURES, PSKEY_USER_CONFIG, PSKEY_VOX_INTERCOM, PSKEY_VOX_PHONE, PSKEY_FM_BLOCK,
                         PSKEY_AUDIO_CHANNEL_TIMEOUT, PSKEY_RADIO_TX_GAIN, PSKEY_SPEED_DIAL[0], PSKEY_SPEED_DIAL[1],
                         PSKEY_SPEED_DIAL[2]})
            reads.NoteKey(key);
    }

    // Saves as ACTION does. True when the save ended in the failure message
    // box; what the box and the guide line showed then goes into `box`.
    bool SaveFails(CSettingsPage& page) {
        box = BoxSeen();
        m_recognitionStart.reset();
        s_seen = &box;
        s_main = &main;
        ui::MessageBoxesExpected expected;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 20, AnswerBox);
        page.WriteSettingsToDevice();
        ::KillTimer(nullptr, timer);
        s_seen = nullptr;
        // A re-recognition that found nothing queues a retry with messages:
        // that is recognition's business, not the writer's.
        MSG retry;
        while (::PeekMessageW(&retry, main.m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
        }
        return box.shown;
    }

    // The success ending: the device is recognised again, going on to nextPage.
    void ExpectRecognitionThen(int nextPage) {
        EXPECT_TRUE(m_recognitionStart.has_value()) << "no recognition after the write";
        EXPECT_EQ(nextPage, main.m_pageRecognition.m_nNextPage);
        // The firmware page, when gone on to, first reads the server's index.
        EXPECT_TRUE(ui::PumpUntil([&] { return !main.m_bBusy; }));
    }

    // The failure ending, as the user sees it in English.
    void ExpectFailureEnding() {
        EXPECT_EQ(L"Recognized device is not connected or is not the same as the connected device.\n"
                  L"Select appropriate device.\n",
                  box.text);
        EXPECT_EQ(L"OK", box.okCaption);
        EXPECT_EQ(L"Failed to save device setting. Not the recognized device", box.guide);
        ExpectFailureState();
    }

    void ExpectFailureState() {
        EXPECT_FALSE(box.secondButton);
        EXPECT_TRUE(box.guideWarning);
        EXPECT_EQ(1, main.m_nPage);
        EXPECT_FALSE(main.m_bBusy);
    }

    // What the writer itself exchanged: the log up to the recognition that
    // follows a successful write.
    std::vector<sim::LogEntry> WriterLog() {
        std::vector<sim::LogEntry> log = machine.Log();
        if (m_recognitionStart) log.resize(std::min(log.size(), *m_recognitionStart));
        return log;
    }
    // The main window also asks a HID unit for its hardware variant (item 5)
    // whenever it draws the device picture; those reads are not the writer's.
    std::vector<Bytes> HidRequests(const std::wstring& device) {
        std::vector<Bytes> requests;
        for (const sim::LogEntry& entry : WriterLog()) {
            const bool variantRead = entry.request.size() > 2 && entry.request[1] == 0x03 && entry.request[2] == 0x05;
            if (entry.kind == sim::LogKind::Hid && entry.device == device && !variantRead)
                requests.push_back(entry.request);
        }
        return requests;
    }
    std::vector<unsigned> PsKeysRead(const std::wstring& device) {
        std::vector<unsigned> keys;
        for (const sim::LogEntry& entry : WriterLog())
            if (entry.kind == sim::LogKind::PsRead && entry.device == device) keys.push_back(entry.code);
        return keys;
    }
    std::vector<PsWrite> PsWrites(const std::wstring& device) {
        std::vector<PsWrite> writes;
        for (const sim::LogEntry& entry : WriterLog())
            if (entry.kind == sim::LogKind::PsWrite && entry.device == device && entry.ok)
                writes.emplace_back(static_cast<uint16_t>(entry.code), entry.request);
        return writes;
    }

    struct BoxSeen {
        bool shown = false;
        CString text, okCaption, guide;
        bool secondButton = false, guideWarning = false;
    };

    // For EnumThreadWindows: the message box on screen, into the HWND at `found`.
    static BOOL CALLBACK FindBox(HWND window, LPARAM found) {
        if (!::IsWindowVisible(window) || !::GetDlgItem(window, IDC_MESSAGE_TEXT)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }

    sim::Simulator machine{1000};
    sim::ScopedBinding binding{machine};
    BoxSeen box;

private:
    int m_devices = 0;
    HHOOK m_hook = nullptr;
    std::optional<size_t> m_recognitionStart;

    // The recognition page comes up before the re-recognition talks to the device.
    static LRESULT CALLBACK MarkRecognitionStart(int code, WPARAM wParam, LPARAM lParam) {
        const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && s_fixture && call->message == WM_SHOWWINDOW && call->wParam &&
            call->hwnd == s_fixture->main.m_pageRecognition.m_hWnd && !s_fixture->m_recognitionStart)
            s_fixture->m_recognitionStart = s_fixture->machine.Log().size();
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline WriterTest* s_fixture = nullptr;

    // Notes what the box and the main window's guide line show, then presses OK.
    static void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD) {
        HWND window = nullptr;
        ::EnumThreadWindows(::GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&window));
        if (!window || !s_seen || s_seen->shown) return;
        if (s_fixture && s_fixture->m_recognitionStart) {
            // A box of the re-recognition, not of the writer.
            ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
            return;
        }
        s_seen->shown = true;
        s_seen->text = ui::Text(window, IDC_MESSAGE_TEXT);
        s_seen->okCaption = ui::Text(window, IDOK);
        s_seen->secondButton = ui::IsVisible(window, IDCANCEL);
        s_seen->guide = s_main->GetGuideText();
        s_seen->guideWarning = !s_main->m_bGuideNormal;
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(window, IDOK)));
    }

    static inline BoxSeen* s_seen = nullptr;
    static inline CUpdaterDlg* s_main = nullptr;
};

// The first `count` bytes of a request.
inline Bytes Head(const Bytes& request, size_t count) { return Bytes(request.begin(), request.begin() + count); }

// True when every byte from `first` on is 0.
inline bool ZeroFrom(const Bytes& request, size_t first) {
    for (size_t i = first; i < request.size(); ++i)
        if (request[i] != 0) return false;
    return true;
}
