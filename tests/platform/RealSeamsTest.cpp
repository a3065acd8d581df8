// The real bindings under Wine: nothing of the maker's is attached, and
// nothing fails on the way to finding that out.
#include <gtest/gtest.h>
#include "platform/ServerUrl.h"
#include "platform/d2xx/D2xx.h"
#include "platform/dfu/DFUEngine.h"
#include "SeamHelpers.h"

// Checks every route to the maker's vendor id, 0x092B: HID interfaces, USB hardware ids, DFU
// enumeration and the D2XX bridge.
TEST(RealSeams, FindNoDeviceWithoutError) {
    EXPECT_TRUE(seam::HidInterfacesOf(0x092B, 0x6120).empty());
    for (const std::string& id : seam::UsbHardwareIds()) EXPECT_EQ(std::string::npos, id.find("VID_092B")) << id;

    // Enumeration and connection run between init and deinit; GetUSBDeviceNames still finds none
    // afterwards.
    ASSERT_TRUE(DFUTransportUSB::init());
    CStringListX names;
    EXPECT_EQ(0, DFURequestsUSB::EnumerateDevices(names));
    EXPECT_EQ(nullptr, names.GetHeadPosition());
    DFUTransportCOM transport;
    EXPECT_FALSE(DFURequestsUSB::ConnectDevice(L"\\\\.\\usb#vid_092b&pid_6120#x#{y}", transport));
    DFUTransportUSB::deinit();
    EXPECT_EQ(0, DFUEngine::GetUSBDeviceNames(names));

    // The handle starts non-null so the test can see that a failed Open sets it to null.
    d2xx::Handle bridge = reinterpret_cast<d2xx::Handle>(1);
    EXPECT_EQ(d2xx::device_not_found, d2xx::Open(0, &bridge));
    EXPECT_EQ(nullptr, bridge);
}

TEST(RealSeams, HidPathsAreRecognisedInEitherCase) {
    EXPECT_TRUE(platform::IsHidDevicePath(L"\\\\?\\HID#VID_092B&PID_6120#1#{x}"));
    // A file path containing "hid#" is not a device path, and a null pointer gives false rather
    // than a crash.
    EXPECT_FALSE(platform::IsHidDevicePath(L"C:\\hid#file"));
    EXPECT_FALSE(platform::IsHidDevicePath(nullptr));
}

TEST(RealSeams, ServerUrlComesFromTheEnvironmentOnlyWhenSet) {
    CString url;
    SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", nullptr);
    EXPECT_FALSE(platform::GetServerUrlOverride(url));
    SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", L"http://127.0.0.1:8123");
    ASSERT_TRUE(platform::GetServerUrlOverride(url));
    EXPECT_EQ(CString(L"http://127.0.0.1:8123/"), url);
    SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", nullptr);
}
