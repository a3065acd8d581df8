// The simulated machine seen through the seams, as the program will see it.
#include <gtest/gtest.h>
#include <chrono>
#include "platform/d2xx/D2xx.h"
#include "platform/dfu/DFUEngine.h"
#include "sim/Binding.h"
#include "SeamHelpers.h"

namespace {

using sim::ReportForm;

// One scenario: a DFU headset, a two-collection HID unit, a 62-byte remote
// with a serial bridge, and a device of another vendor. Its time moves only by
// the waits asked of it, so a loaded machine cannot let a restart fall due
// before the test looks.
class SimulatedMachine : public ::testing::Test {
protected:
    SimulatedMachine() : machine(1000, sim::Clock::Waits), binding(machine) {
        // Devices are listed in the order they are added. The enumeration test expects the USB
        // hardware ids as headset, unit, then mouse, and the remote, given no USB product id here,
        // adds none to that list.
        machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x6120, 0x2B));
        sim::DeviceSetup unit;
        unit.name = L"unit";
        unit.usbProductId = 0x5345;
        // The unit's first interface reports usage page 0x000C. The second is given no page, yet
        // it is the one ConfigurationInterface finds, so the page it takes by default must be
        // 0xFF00 for the enumeration test to pass.
        unit.hidInterfaces = {{0x5345, ReportForm::Long, 0x000C, 1}, {0x5345, ReportForm::Long}};
        // Item 5 holds two words. A long-form read of item 5 with count 2 returns them high byte
        // first, as 0x02 0x03 0x04 0x05.
        unit.hidItems = {{5, {0x0203, 0x0405}}};
        // A successful command 0x01 carries the first four of these bytes, 4, 2, 1, 7, at reply
        // bytes 3 to 6.
        unit.versionReply = {4, 2, 1, 7, 0};
        machine.Add(unit);
        sim::DeviceSetup remote;
        remote.name = L"remote";
        remote.hidInterfaces = {{0x6801, ReportForm::Short}};
        // The remote's 60 reply bytes come back as two input reports of 30 data bytes each.
        remote.shortChunkSize = 30;
        // In the short form, item 3's word 0x1234 reaches the host low byte first, as 0x34 0x12.
        remote.hidItems = {{3, {0x1234}}};
        // The remote's d2xx bridge reports this number as its COM port.
        remote.serialPort = 7;
        machine.Add(remote);
        sim::DeviceSetup mouse;
        mouse.name = L"mouse";
        // This device has another vendor id but the headset's product id 0x6120, so every lookup
        // must match the vendor id as well as the product id.
        mouse.vendorId = 0x046D;
        mouse.usbProductId = 0x6120;
        mouse.hidInterfaces = {{0x6120, ReportForm::Medium}};
        machine.Add(mouse);
    }

    // Same layout as seam::LoaderRequest, with byte 3 as the item count: 0x01, command, item,
    // count, then zeros up to 1023 bytes.
    std::vector<uint8_t> LongRequest(uint8_t command, uint8_t item = 0, uint8_t count = 0) {
        std::vector<uint8_t> request(1023, 0);
        request[0] = 0x01;
        request[1] = command;
        request[2] = item;
        request[3] = count;
        return request;
    }

    // Returns the seam's BOOL unchanged. On failure, the tests read the reason with GetLastError.
    BOOL Write(HANDLE handle, const std::vector<uint8_t>& request) {
        DWORD written = 0;
        return platform::Win32().WriteFile(handle, request.data(), static_cast<DWORD>(request.size()), &written, nullptr);
    }

    // The reply is reset to 67 zeros before each read, so a failed read leaves no bytes from an
    // earlier reply behind.
    BOOL Read(HANDLE handle, std::vector<uint8_t>& reply) {
        reply.assign(67, 0);
        DWORD read = 0;
        return platform::Win32().ReadFile(handle, reply.data(), 67, &read, nullptr);
    }

    sim::Simulator machine;
    // Declared after machine, so it is built after the simulator and torn down before it.
    sim::ScopedBinding binding;
};

TEST_F(SimulatedMachine, EnumerationByVendorProductAndUsagePage) {
    std::vector<seam::HidMatch> unit = seam::HidInterfacesOf(0x092B, 0x5345);
    // Both of the unit's interfaces come back, in the order its setup lists them.
    ASSERT_EQ(2u, unit.size());
    EXPECT_EQ(0x000C, unit[0].usagePage);
    EXPECT_EQ(unit[1].path, seam::ConfigurationInterface(0x5345));
    // The device path spells the vendor and product ids in lower case.
    EXPECT_NE(std::wstring::npos, unit[1].path.find(L"vid_092b&pid_5345"));
    EXPECT_EQ(L"", seam::ConfigurationInterface(0x6120));  // the other vendor's 0x6120 is not ours

    std::vector<std::string> usb = seam::UsbHardwareIds();
    ASSERT_EQ(3u, usb.size());
    EXPECT_EQ("USB\\VID_092B&PID_6120&REV_0100", usb[0]);
    EXPECT_EQ("USB\\VID_092B&PID_5345&REV_0100", usb[1]);
    EXPECT_EQ("USB\\VID_046D&PID_6120&REV_0100", usb[2]);

    // A too-small detail buffer is refused as SetupAPI refuses it.
    const platform::Win32Table& w = platform::Win32();
    GUID hid;
    w.HidD_GetHidGuid(&hid);
    HDEVINFO set = w.SetupDiGetClassDevsW(&hid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    SP_DEVICE_INTERFACE_DATA data = {sizeof data};
    ASSERT_TRUE(w.SetupDiEnumDeviceInterfaces(set, nullptr, &hid, 0, &data));
    // The fixed-size structure has room for only a short DevicePath. The call therefore fails and
    // reports in needed the size that HidInterfacesOf allocates after its sizing call.
    SP_DEVICE_INTERFACE_DETAIL_DATA_W small = {sizeof small};
    DWORD needed = 0;
    EXPECT_FALSE(w.SetupDiGetDeviceInterfaceDetailW(set, &data, &small, sizeof small, &needed, nullptr));
    // This is the unseamed GetLastError, so the simulated call must set the thread's last error as
    // SetupAPI does.
    EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, GetLastError());
    EXPECT_GT(needed, sizeof small);
    w.SetupDiDestroyDeviceInfoList(set);
}

TEST_F(SimulatedMachine, BusyRepliesThenTheAnswerWithoutANewRequest) {
    // As the faults in this file bear out, the last two fields pick which matching request the
    // fault hits, counted from 1, and how many times it applies. Here the first 0x03 request gets
    // three busy replies.
    machine.Inject({L"unit", sim::Channel::HidCommand, 0x03, sim::FaultKind::Busy, 1, 3});
    HANDLE handle = seam::OpenPath(seam::ConfigurationInterface(0x5345));
    ASSERT_NE(INVALID_HANDLE_VALUE, handle);
    // Reads item 5, two words.
    ASSERT_TRUE(Write(handle, LongRequest(0x03, 5, 2)));
    std::vector<uint8_t> reply;
    // Each read answers status 1 for busy, and the request is not written again.
    for (int busy = 0; busy < 3; ++busy) {
        ASSERT_TRUE(Read(handle, reply));
        EXPECT_EQ(1, reply[2]);
    }
    ASSERT_TRUE(Read(handle, reply));
    // Reply layout: 0x01, the command 0x03, status 0, item 5, count 2, then item 5's words 0x0203
    // and 0x0405, high byte first.
    EXPECT_EQ((std::vector<uint8_t>{0x01, 0x03, 0, 5, 2, 0x02, 0x03, 0x04, 0x05}),
              std::vector<uint8_t>(reply.begin(), reply.begin() + 9));
    // Only one request is logged for four reads, because the busy replies all came from the one
    // write.
    EXPECT_EQ(1u, machine.HidRequests(L"unit").size());

    // Written words are stored in host order and read back.
    std::vector<uint8_t> write = LongRequest(0x04, 9, 1);
    // Byte 4 becomes the word's high byte, so 0xAB then 0xCD store item 9 as 0xABCD.
    write[4] = 0xAB;
    write[5] = 0xCD;
    ASSERT_TRUE(Write(handle, write));
    ASSERT_TRUE(Read(handle, reply));
    EXPECT_EQ(0, reply[2]);
    EXPECT_EQ(std::vector<uint16_t>{0xABCD}, machine.Get(L"unit").Item(9));
    platform::Win32().CloseHandle(handle);
}

TEST_F(SimulatedMachine, FailedAndUnknownCommandsAnswerFailedStatus) {
    // The second 0x01 request fails, once; the requests before and after it succeed.
    machine.Inject({L"unit", sim::Channel::HidCommand, 0x01, sim::FaultKind::Failure, 2, 1});
    HANDLE handle = seam::OpenPath(seam::ConfigurationInterface(0x5345));
    std::vector<uint8_t> reply;
    // 0x01 answers 0, then 2 for the injected failure, then 0 again. 0x7E, a command the unit does
    // not handle, answers 2.
    struct Case { uint8_t command; uint8_t status; } cases[] = {{0x01, 0}, {0x01, 2}, {0x01, 0}, {0x7E, 2}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Write(handle, LongRequest(c.command)));
        ASSERT_TRUE(Read(handle, reply));
        EXPECT_EQ(c.status, reply[2]) << int(c.command);
        // Only a successful version reply carries the versionReply bytes.
        if (c.command == 0x01 && c.status == 0) {
            EXPECT_EQ((std::vector<uint8_t>{4, 2, 1, 7}), std::vector<uint8_t>(reply.begin() + 3, reply.begin() + 7));
        }
    }
    platform::Win32().CloseHandle(handle);
}

TEST_F(SimulatedMachine, SilentDeviceTimesOutWithinItsBound) {
    machine.Inject({L"unit", sim::Channel::HidCommand, 0x01, sim::FaultKind::Silence, 1, 1});
    HANDLE handle = seam::OpenPath(seam::ConfigurationInterface(0x5345));
    ASSERT_TRUE(Write(handle, LongRequest(0x01)));
    // The tick count comes from the simulated clock and real time from steady_clock. The read must
    // spend the HID timeout in simulated time while taking under two real seconds.
    DWORD before = platform::Win32().GetTickCount();
    auto realStart = std::chrono::steady_clock::now();
    std::vector<uint8_t> reply;
    EXPECT_FALSE(Read(handle, reply));
    EXPECT_EQ(ERROR_TIMEOUT, GetLastError());
    // At least the timeout less 50 ms of simulated time has passed.
    EXPECT_GE(platform::Win32().GetTickCount() - before, platform::kHidIoTimeoutMs - 50);
    EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::seconds(2));
    // The next request is answered again.
    ASSERT_TRUE(Write(handle, LongRequest(0x01)));
    EXPECT_TRUE(Read(handle, reply));
    platform::Win32().CloseHandle(handle);
}

TEST_F(SimulatedMachine, ShortFormRepliesArriveInChunksOfInputReportTwo) {
    // The remote's only interface, found as its configuration interface.
    HANDLE handle = seam::OpenPath(seam::ConfigurationInterface(0x6801));
    ASSERT_NE(INVALID_HANDLE_VALUE, handle);
    // A 62-byte output report: report id 0x01, the byte '<', command 0x03 and item 3, with the
    // rest zeros.
    std::vector<uint8_t> report(62, 0);
    report[0] = 0x01;
    report[1] = '<';
    report[2] = 0x03;
    report[3] = 3;
    ASSERT_TRUE(platform::Win32().HidD_SetOutputReport(handle, report.data(), 62));
    std::vector<uint8_t> gathered;
    std::vector<int> chunkLengths;
    for (int poll = 0; poll < 5; ++poll) {
        std::vector<uint8_t> input(62, 0);
        // Input report id 2 goes in byte 0 before each call, and byte 1 comes back as the chunk's
        // data length.
        input[0] = 2;
        ASSERT_TRUE(platform::Win32().HidD_GetInputReport(handle, input.data(), 62));
        // A zero length means the reply is complete. Five polls are more than the two chunks
        // expected.
        if (input[1] == 0) break;
        chunkLengths.push_back(input[1]);
        gathered.insert(gathered.end(), input.begin() + 2, input.begin() + 2 + input[1]);
    }
    EXPECT_EQ((std::vector<int>{30, 30}), chunkLengths);
    ASSERT_EQ(60u, gathered.size());
    // The gathered reply starts with the command echo 0x03, then 0, 3 and 1, then item 3's word
    // 0x1234 low byte first.
    EXPECT_EQ((std::vector<uint8_t>{0x03, 0, 3, 1, 0x34, 0x12}), std::vector<uint8_t>(gathered.begin(), gathered.begin() + 6));
    // Wrong data in this form is a wrong command echo.
    machine.Inject({L"remote", sim::Channel::HidCommand, 0x01, sim::FaultKind::WrongData, 1, 1});
    report[2] = 0x01;
    ASSERT_TRUE(platform::Win32().HidD_SetOutputReport(handle, report.data(), 62));
    std::vector<uint8_t> input(62, 0);
    input[0] = 2;
    platform::Win32().HidD_GetInputReport(handle, input.data(), 62);
    // The faulty reply is a 7-byte chunk whose echo is 0xFE instead of the command 0x01.
    EXPECT_EQ(7, input[1]);
    EXPECT_EQ(0xFE, input[2]);
    platform::Win32().CloseHandle(handle);
}

TEST_F(SimulatedMachine, PersistentStoreReadsAndWritesWithAnInjectedFailure) {
    // The second write to persistent-store key 0x028E fails, once.
    machine.Inject({L"headset", sim::Channel::PsWrite, 0x028E, sim::FaultKind::Failure, 2, 1});
    // init must come before the enumeration and connection below, which run inside the session it
    // opens.
    ASSERT_TRUE(DFUTransportUSB::init());
    CStringListX names;
    // Exactly one device is listed, even though the mouse shares the headset's product id.
    ASSERT_EQ(1, DFURequestsUSB::EnumerateDevices(names));
    POSITION position = names.GetHeadPosition();
    CString listed = names.GetNext(position);
    CString internal = DFUTransportUSB::PathInternal(listed);
    EXPECT_EQ(nullptr, position);
    // Upper-cased so the Find calls match whatever case PathInternal returns.
    internal.MakeUpper();
    EXPECT_NE(-1, internal.Find(L"VID_092B"));
    EXPECT_NE(-1, internal.Find(L"PID_6120"));
    // Any spelling of the name leads back to the one the engine listed.
    EXPECT_EQ(listed, Device::Canonicalise(internal, true));

    DFUTransportCOM transport;
    ASSERT_TRUE(DFURequestsUSB::ConnectDevice(internal, transport));
    uint8_t buffer[512] = {};
    uint16_t words = 0;
    // Two words of key 0x02A3 read back as 0x20 0x61, which is the 0x6120 the headset was set up
    // with, low byte first.
    ASSERT_TRUE(transport.BCCMDGetPS(0x02A3, buffer, 2, &words));
    EXPECT_EQ(0x20, buffer[0]);
    EXPECT_EQ(0x61, buffer[1]);
    // The first byte of key 0x02A4 is the 0x2B given to DfuHeadset.
    ASSERT_TRUE(transport.BCCMDGetPS(0x02A4, buffer, 4, &words));
    EXPECT_EQ(0x2B, buffer[0]);
    EXPECT_FALSE(transport.BCCMDGetPS(0x0293, buffer, 4, &words));  // not in this device's store

    uint8_t first[4] = {0x1C, 0x03, 0, 0}, second[4] = {0x7F, 0x00, 0, 0};
    // The first write succeeds; the second hits the injected failure.
    EXPECT_TRUE(transport.BCCMDSetPS(0x028E, first, 4));
    EXPECT_FALSE(transport.BCCMDSetPS(0x028E, second, 4));
    auto writes = machine.PsWrites(L"headset");
    // The failed write is still logged, with its data, as the second write.
    ASSERT_EQ(2u, writes.size());
    EXPECT_EQ(0x028E, writes[1].first);
    EXPECT_EQ(std::vector<uint8_t>(second, second + 4), writes[1].second);
    // The store keeps the first write: bytes 0x1C 0x03 0 0 read back as the words 0x031C and 0,
    // low byte first.
    EXPECT_EQ((std::vector<uint16_t>{0x031C, 0}), machine.Get(L"headset").Ps(0x028E));

    DFUTransportUSB::deinit();
    EXPECT_FALSE(transport.BCCMDGetPS(0x02A3, buffer, 2, &words));  // closed with the session
}

TEST_F(SimulatedMachine, InterfaceLeavesAndComesBackWithANewProductId) {
    sim::Device& unit = machine.Get(L"unit");
    HANDLE handle = seam::OpenPath(seam::ConfigurationInterface(0x5345));
    ASSERT_NE(INVALID_HANDLE_VALUE, handle);
    // The unit leaves at once and returns after 5000 ms of simulated time, with one interface
    // under product id 0x5346.
    unit.RestartAs({{0x5346, ReportForm::Long}}, 5000);

    // The open handle fails with ERROR_DEVICE_NOT_CONNECTED once the device has left.
    EXPECT_FALSE(Write(handle, LongRequest(0x01)));
    EXPECT_EQ(ERROR_DEVICE_NOT_CONNECTED, GetLastError());
    EXPECT_EQ(L"", seam::ConfigurationInterface(0x5345));
    EXPECT_EQ(L"", seam::ConfigurationInterface(0x5346));
    // While gone, the unit has no interface under either product id and no USB id, which leaves
    // two ids.
    EXPECT_EQ(2u, seam::UsbHardwareIds().size());

    // Sleep through the seam advances the simulated clock by the restart delay.
    platform::Win32().Sleep(5000);
    EXPECT_EQ(L"", seam::ConfigurationInterface(0x5345));
    std::wstring back = seam::ConfigurationInterface(0x5346);
    EXPECT_NE(std::wstring::npos, back.find(L"pid_5346"));
    EXPECT_FALSE(Write(handle, LongRequest(0x01)));  // the old handle stays dead
    platform::Win32().CloseHandle(handle);
}

TEST_F(SimulatedMachine, DisconnectMidTransferTakesEveryViewAway) {
    // The second 0x06 request disconnects the unit; the first is written normally.
    machine.Inject({L"unit", sim::Channel::HidCommand, 0x06, sim::FaultKind::Disconnect, 2, 1});
    HANDLE handle = seam::OpenPath(seam::ConfigurationInterface(0x5345));
    std::vector<uint8_t> reply;
    EXPECT_TRUE(Write(handle, LongRequest(0x06)));
    EXPECT_FALSE(Write(handle, LongRequest(0x06)));
    // After the failed write the device is absent: it is gone from HID enumeration and from the
    // USB hardware ids.
    EXPECT_FALSE(machine.Get(L"unit").IsPresent());
    EXPECT_TRUE(seam::HidInterfacesOf(0x092B, 0x5345).empty());
    for (const std::string& id : seam::UsbHardwareIds()) EXPECT_EQ(std::string::npos, id.find("PID_5345"));
    platform::Win32().CloseHandle(handle);
}

TEST_F(SimulatedMachine, SerialBridgeGivesItsComPort) {
    d2xx::Handle bridge = nullptr;
    // Bridge index 0 is the remote's, the only bridge on this machine, so index 1 is not found.
    ASSERT_EQ(d2xx::ok, d2xx::Open(0, &bridge));
    LONG port = -1;
    EXPECT_EQ(d2xx::ok, d2xx::GetComPortNumber(bridge, &port));
    EXPECT_EQ(7, port);
    EXPECT_EQ(d2xx::ok, d2xx::Close(bridge));
    EXPECT_EQ(d2xx::device_not_found, d2xx::Open(1, &bridge));
    // Disconnecting the remote removes its bridge as well, so index 0 is no longer found.
    machine.Get(L"remote").Disconnect();
    EXPECT_EQ(d2xx::device_not_found, d2xx::Open(0, &bridge));
}

TEST_F(SimulatedMachine, RemovableDriveBackedByAFolder) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + L"devmgr-card";
    // The folder and marker file are made with the unseamed Win32 calls, in the real temporary
    // folder.
    CreateDirectoryW(folder.c_str(), nullptr);
    HANDLE marker = CreateFileW((folder + L"\\vexil.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(marker);

    // R maps to the folder. Its bit in the drive mask is 1 << ('R' - 'A'), which is bit 17.
    machine.ShowDrive(L'R', folder);
    EXPECT_TRUE(platform::Win32().GetLogicalDrives() & (1u << (L'R' - L'A')));
    EXPECT_EQ(DRIVE_REMOVABLE, platform::Win32().GetDriveTypeW(L"R:\\"));
    WIN32_FIND_DATAW found;
    // The search goes through the unseamed FindFirstFileW and is expected to find the marker
    // through drive R.
    HANDLE search = FindFirstFileW(L"R:\\vexil.bin", &found);
    EXPECT_NE(INVALID_HANDLE_VALUE, search);
    if (search != INVALID_HANDLE_VALUE) FindClose(search);

    // Once the drive is hidden, R's bit leaves the mask, and the real folder is removed
    // afterwards.
    machine.HideDrive(L'R');
    EXPECT_FALSE(platform::Win32().GetLogicalDrives() & (1u << (L'R' - L'A')));
    DeleteFileW((folder + L"\\vexil.bin").c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST_F(SimulatedMachine, ClockShellAndTimeZone) {
    // TimerPeriod turns 500 into 1 and 65000 into 65, so 500 does not truncate to zero.
    EXPECT_EQ(1u, platform::Win32().TimerPeriod(500));
    EXPECT_EQ(65u, platform::Win32().TimerPeriod(65000));
    // The bias is in minutes, UTC minus local time, so -540 is nine hours ahead of UTC.
    machine.SetTimeZone(L"Korea Standard Time", -540);
    DYNAMIC_TIME_ZONE_INFORMATION zone;
    platform::Win32().GetDynamicTimeZoneInformation(&zone);
    EXPECT_STREQ(L"Korea Standard Time", zone.TimeZoneKeyName);
    EXPECT_EQ(-540, zone.Bias);
    // The shell request is recorded in the machine's shell log, with its target as the entry's
    // text.
    platform::Win32().ShellExecuteW(nullptr, L"open", L"mailto:support@example.com", nullptr, nullptr, SW_SHOW);
    auto shell = machine.Log(sim::LogKind::Shell);
    ASSERT_EQ(1u, shell.size());
    EXPECT_EQ(L"mailto:support@example.com", shell[0].text);
}

}  // namespace
