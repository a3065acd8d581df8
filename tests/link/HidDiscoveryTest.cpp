// Finding the maker's HID interfaces and USB devices on a simulated machine.
#include <gtest/gtest.h>
#include <cwchar>
#include <string>
#include <vector>
#include "link/DialogDeviceRecognition.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "sim/Binding.h"
#include "tests/support/MainWindowFixture.h"

namespace {

using sim::ReportForm;

// Sets up a device that has only HID interfaces. The vendor id defaults to the one the path checks
// below expect as the maker's (vid_092b). Passing another id, as the mouse does with 0x046D, makes
// a look-alike from another vendor.
sim::DeviceSetup HidDevice(const wchar_t* name, std::vector<sim::HidInterfaceSetup> interfaces, WORD vendorId = 0x092B) {
    sim::DeviceSetup setup;
    setup.name = name;
    setup.vendorId = vendorId;
    setup.hidInterfaces = std::move(interfaces);
    return setup;
}

// Sets up a plain USB device with no HID interfaces. When firmwareMode is set, the count test
// expects it to be stored differently: a 0x6121 device in firmware mode comes back as 0xE121.
sim::DeviceSetup UsbDevice(const wchar_t* name, WORD productId, bool firmwareMode = false, WORD vendorId = 0x092B) {
    sim::DeviceSetup setup;
    setup.name = name;
    setup.vendorId = vendorId;
    setup.usbProductId = productId;
    setup.firmwareMode = firmwareMode;
    return setup;
}

// A two-collection unit, a device of another vendor with a collection that
// looks like ours, and a maker's device with one configuration interface.
class HidDiscovery : public ::testing::Test {
protected:
    // The order of the Add calls matters. The vendor-device test depends on the other vendor's
    // mouse and the unit's first collection being met before the wanted one.
    HidDiscovery() : machine(1000), binding(machine) {
        machine.Add(HidDevice(L"mouse", {{0x3400, ReportForm::Long}}, 0x046D));
        machine.Add(HidDevice(L"unit", {{0x5345, ReportForm::Long, 0x000C, 1}, {0x5345, ReportForm::Long}}));
        machine.Add(HidDevice(L"headset", {{0x3400, ReportForm::Long}}));
    }
    // Checks that the discovery calls released everything they took from the simulator: every
    // handle, every device-information set and every preparsed-data block.
    void ExpectNothingHeld() {
        sim::Simulator::Outstanding held = machine.Held();
        EXPECT_EQ(0u, held.handles);
        EXPECT_EQ(0u, held.deviceSets);
        EXPECT_EQ(0u, held.preparsedData);
    }

    // Must stay declared before binding. Members are built in declaration order, and binding is
    // constructed from machine.
    sim::Simulator machine;
    sim::ScopedBinding binding;
};

TEST_F(HidDiscovery, FindsTheConfigurationCollectionOfTheMakersProduct) {
    wchar_t path[kHidPathLength] = {};
    ASSERT_TRUE(FindHidPath(path, kHidPathLength, 0x5345));
    EXPECT_NE(nullptr, wcsstr(path, L"vid_092b&pid_5345&mi_01"));  // not the 0x000C collection
    ASSERT_TRUE(FindHidPath(path, kHidPathLength, 0x3400));
    EXPECT_NE(nullptr, wcsstr(path, L"vid_092b&pid_3400"));  // not the other vendor's
    // With a null buffer and a size of zero, the call still reports whether the interface exists.
    EXPECT_TRUE(FindHidPath(nullptr, 0, 0x5345));
    EXPECT_FALSE(FindHidPath(path, kHidPathLength, 0x6801));
    ExpectNothingHeld();
}

TEST_F(HidDiscovery, PathCopyKeepsToTheGivenSize) {
    wchar_t path[16];
    // The 'x' fill shows which cells the copy wrote. With a size of 8, seven characters plus the
    // terminator are written and cell 8 is left alone.
    wmemset(path, L'x', 16);
    ASSERT_TRUE(FindHidPath(path, 8, 0x5345));
    EXPECT_EQ(std::wstring(L"\\\\?\\hid"), std::wstring(path, 7));
    EXPECT_EQ(L'\0', path[7]);
    EXPECT_EQ(L'x', path[8]);
}

TEST_F(HidDiscovery, OpensTheInterfaceForExchanges) {
    HANDLE unit = OpenHidDevice(0x5345);
    ASSERT_NE(nullptr, unit);
    // Byte 0 is the report id and byte 1 is command 0x01, which the simulated unit answers with
    // its version reply.
    BYTE request[kHidRequestLength] = {0x01, 0x01};
    BYTE reply[kHidReplyLength] = {};
    EXPECT_TRUE(HidTransact(&unit, request, reply));
    // The test closes the handle itself so that ExpectNothingHeld sees no handle outstanding.
    platform::Win32().CloseHandle(unit);
    EXPECT_EQ(nullptr, OpenHidDevice(0x6801));
    ExpectNothingHeld();
}

TEST_F(HidDiscovery, VendorDeviceReportsTheFirstConfigurationInterface) {
    CDialogDeviceRecognition page;
    int productId = -1;
    EXPECT_TRUE(page.FindVendorHidDevice(0, &productId, nullptr));
    // The other vendor's look-alike and the unit's 0x000C collection come first
    // and are passed over.
    EXPECT_EQ(0x5345, productId);
    // Index 1 is also found. Both output pointers may be null.
    EXPECT_TRUE(page.FindVendorHidDevice(1, nullptr, nullptr));
    ExpectNothingHeld();

    machine.Remove(L"headset");
    machine.Get(L"unit").SetHidInterfaces({{0x5345, ReportForm::Long, 0x000C, 1}});
    productId = -1;
    // Removing the headset and keeping only the unit's 0x000C collection leaves nothing to find.
    // The product id stays untouched at -1.
    EXPECT_FALSE(page.FindVendorHidDevice(0, &productId, nullptr));
    EXPECT_EQ(-1, productId);

    // A two-unit device whose second unit is listed first is its first unit.
    machine.Get(L"unit").SetHidInterfaces({{0x5346, ReportForm::Long}, {0xD340, ReportForm::Long}, {0x4210, ReportForm::Long}});
    EXPECT_TRUE(page.FindVendorHidDevice(0, &productId, nullptr));
    EXPECT_EQ(0x4210, productId);
}

// Each case gives the devices on the machine, the expected count and the two stored product ids. A
// third accepted device still counts but has no place to be stored. The other vendor's device and
// the 0x5345 product are not counted.
TEST(UsbDeviceCount, CountsTheMakersAcceptedProducts) {
    struct Case {
        const char* name;
        std::vector<sim::DeviceSetup> devices;
        int count;
        std::vector<DWORD> stored;
    } cases[] = {
        {"none", {UsbDevice(L"other", 0x6120, false, 0x046D), UsbDevice(L"unit", 0x5345)}, 0, {0, 0}},
        {"three for two places",
         {UsbDevice(L"a", 0x6120), UsbDevice(L"b", 0x6121, true), UsbDevice(L"c", 0x6121)}, 3, {0x6120, 0xE121}},
        {"two-device model", {UsbDevice(L"first", 0x6120), UsbDevice(L"second", 0x6120)}, 2, {0x6120, 0x6120}},
    };
    // Each case gets a fresh simulator and binding, so no device carries over from the previous
    // case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::Simulator machine(1000);
        sim::ScopedBinding binding(machine);
        for (const sim::DeviceSetup& device : c.devices) machine.Add(device);
        DWORD stored[2] = {};
        EXPECT_EQ(c.count, CountUsbDevices(stored, 2));
        EXPECT_EQ(c.stored, std::vector<DWORD>(stored, stored + 2));
        // A null array with size zero still returns the full count.
        EXPECT_EQ(c.count, CountUsbDevices(nullptr, 0));
        EXPECT_EQ(0u, machine.Held().deviceSets);
    }
}

// The two-unit device, as the main window holds it.
class HidDevicePair : public MainWindowFixture {
protected:
    HidDevicePair() : machine(1000), binding(machine) {}
    // The handles that FindHidDevicePair opens belong to the main window. They are closed here,
    // before the base teardown runs.
    void TearDown() override {
        main.CloseDeviceHandles();
        MainWindowFixture::TearDown();
    }
    // Every unit answers the version request with {4, 2, 1, 7, 0}. The record reads this back as
    // {4, 2, 2, 1, 7}.
    void AddUnit(const wchar_t* name, WORD productId) {
        sim::DeviceSetup setup = HidDevice(name, {{productId, ReportForm::Long}});
        setup.versionReply = {4, 2, 1, 7, 0};
        machine.Add(setup);
    }
    std::vector<int> Version(const int numbers[5]) { return std::vector<int>(numbers, numbers + 5); }
    // Lists the record's five version fields in the same order as the reported-version array, so
    // the two can be compared directly.
    std::vector<int> RecordVersion() {
        const CDeviceRecord& r = main.m_deviceRecord;
        return {r.m_nVersionMajor, r.m_nVersionMinor, r.m_nVersionType, r.m_nVersionSecondary, r.m_nVersionExtra};
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
};

TEST_F(HidDevicePair, OpensBothUnitsAndAsksTheAnsweringOneForItsVersion) {
    AddUnit(L"main unit", 0x5345);
    AddUnit(L"second unit", 0xD340);
    ASSERT_TRUE(main.m_pageRecognition.FindHidDevicePair());
    EXPECT_NE(nullptr, main.m_hHidDevice);
    EXPECT_NE(nullptr, main.m_hHidDevice2);
    EXPECT_EQ((std::vector<int>{4, 2, 2, 1, 7}), RecordVersion());
    EXPECT_EQ((std::vector<int>{4, 2, 2, 1, 7}), Version(main.m_deviceRecord.m_reportedVersion));
    // The second unit is never asked (see the check on its requests below). It keeps {1, 0, 2, 0,
    // 0}, the same values the record holds when a lone unit's version request goes unanswered.
    EXPECT_EQ((std::vector<int>{1, 0, 2, 0, 0}), Version(main.m_deviceRecord.m_secondVersion));
    // The main unit got exactly two requests: command 0x01 first, then 0x30.
    std::vector<std::vector<uint8_t>> asked = machine.HidRequests(L"main unit");
    ASSERT_EQ(2u, asked.size());
    EXPECT_EQ(0x01, asked[0][1]);
    EXPECT_EQ(0x30, asked[1][1]);
    EXPECT_TRUE(machine.HidRequests(L"second unit").empty());

    // With the first field taken, the next unit met replaces the second, whose
    // old handle is closed rather than lost.
    HANDLE first = main.m_hHidDevice;
    ASSERT_TRUE(main.m_pageRecognition.FindHidDevicePair());
    EXPECT_EQ(first, main.m_hHidDevice);
    // Only the two current handles are still held, which shows the replaced second handle was
    // closed.
    EXPECT_EQ(2u, machine.Held().handles);
}

TEST_F(HidDevicePair, OneUnitStaysOpenButIsNoPair) {
    AddUnit(L"main unit", 0x5346);
    // Makes the unit stay silent once, on the first version request (command 0x01).
    machine.Inject({L"main unit", sim::Channel::HidCommand, 0x01, sim::FaultKind::Silence, 1, 1});
    EXPECT_FALSE(main.m_pageRecognition.FindHidDevicePair());
    EXPECT_NE(nullptr, main.m_hHidDevice);
    EXPECT_EQ(nullptr, main.m_hHidDevice2);
    EXPECT_EQ((std::vector<int>{1, 0, 2, 0, 0}), RecordVersion());
}

TEST_F(HidDevicePair, HardwareVariantIsTheLowByteOfItemFive) {
    AddUnit(L"main unit", 0x5345);
    // The handler echoes the requested item number, then a count of one and the single word
    // 0x0207, sent high byte first. Its low byte, 7, is the variant.
    machine.Get(L"main unit").SetCommandHandler(0x03, [](sim::Device&, const sim::HidRequest& request) {
        return sim::HidReply{0, {request.bytes[2], 1, 0x02, 0x07}};
    });
    EXPECT_EQ(0, main.m_pageRecognition.ReadHidHardwareVariant());  // no unit open yet
    main.m_hHidDevice = OpenHidDevice(0x5345);
    // With one injected failure the variant is still read. With two failures the call falls back
    // to 0.
    struct Case { unsigned failures; int variant; } cases[] = {{0, 7}, {1, 7}, {2, 0}};
    for (const Case& c : cases) {
        if (c.failures)
            machine.Inject({L"main unit", sim::Channel::HidCommand, 0x03, sim::FaultKind::Failure, 1, c.failures});
        EXPECT_EQ(c.variant, main.m_pageRecognition.ReadHidHardwareVariant()) << c.failures;
    }
}

}  // namespace
