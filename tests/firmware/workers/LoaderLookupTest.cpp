// Finding and opening the two-processor unit's loader interfaces.
#include <gtest/gtest.h>
#include <cwchar>
#include "firmware/workers/LoaderLookup.h"
#include "link/HidDiscovery.h"
#include "platform/Win32.h"
#include "sim/Binding.h"

namespace {

using sim::ReportForm;

// Vendor defaults to 0x092B; other vendors are passed in only to build look-alikes.
sim::DeviceSetup Loader(const wchar_t* name, std::vector<sim::HidInterfaceSetup> interfaces, WORD vendorId = 0x092B) {
    sim::DeviceSetup setup;
    setup.name = name;
    setup.vendorId = vendorId;
    setup.hidInterfaces = std::move(interfaces);
    return setup;
}

class LoaderLookup : public ::testing::Test {
protected:
    // binding is declared after machine, so it is built once machine exists.
    LoaderLookup() : machine(1000), binding(machine) {
        // Look-alikes first: another vendor's 0x5345, and another collection of ours.
        machine.Add(Loader(L"other", {{0x5345, ReportForm::Long}}, 0x046D));
        machine.Add(Loader(L"first", {{0x5345, ReportForm::Long, 0x000C, 1}, {0x5345, ReportForm::Long}}));
        // Both path buffers start filled with 'x', so a path the lookup leaves alone still reads
        // 'x'.
        wmemset(path1, L'x', kHidPathLength);
        wmemset(path2, L'x', kHidPathLength);
    }
    void Close(HANDLE handle) {
        if (handle) platform::Win32().CloseHandle(handle);
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    wchar_t path1[kHidPathLength], path2[kHidPathLength];
    // Handles start as INVALID_HANDLE_VALUE, so the checks see OpenHidLoader set them to nullptr.
    HANDLE handle1 = INVALID_HANDLE_VALUE, handle2 = INVALID_HANDLE_VALUE;
};

TEST_F(LoaderLookup, OneInterfaceIsNotEnoughForTwo) {
    // Only 0x5345 matches, so asking for two finds one and fills only path1.
    EXPECT_EQ(1, FindHidLoaderPaths(path1, path2, 2));
    EXPECT_NE(nullptr, wcsstr(path1, L"vid_092b&pid_5345&mi_01"));
    EXPECT_EQ(L'x', path2[0]);

    // A failed open of both leaves no handle held.
    EXPECT_FALSE(OpenHidLoader(&handle1, &handle2, 2));
    EXPECT_EQ(nullptr, handle1);
    EXPECT_EQ(nullptr, handle2);
    EXPECT_EQ(0u, machine.Held().handles);

    ASSERT_TRUE(OpenHidLoader(&handle1, &handle2, 1));
    EXPECT_NE(nullptr, handle1);
    EXPECT_EQ(nullptr, handle2);
    Close(handle1);
}

TEST_F(LoaderLookup, FindsAndOpensBothInEnumerationOrder) {
    machine.Add(Loader(L"second", {{0x5346, ReportForm::Long}}));
    EXPECT_EQ(1, FindHidLoaderPaths(path1, path2, 1));
    EXPECT_EQ(L'x', path2[0]);
    EXPECT_EQ(2, FindHidLoaderPaths(path1, path2, 2));
    EXPECT_NE(nullptr, wcsstr(path1, L"pid_5345"));
    EXPECT_NE(nullptr, wcsstr(path2, L"pid_5346"));
    // Null buffers still count both interfaces.
    EXPECT_EQ(2, FindHidLoaderPaths(nullptr, nullptr, 2));

    ASSERT_TRUE(OpenHidLoader(&handle1, &handle2, 2));
    EXPECT_NE(nullptr, handle1);
    EXPECT_NE(nullptr, handle2);
    EXPECT_EQ(2u, machine.Held().handles);
    Close(handle1);
    Close(handle2);
    EXPECT_EQ(0u, machine.Held().handles);
    // Neither handles nor preparsed data stay held once both handles are closed.
    EXPECT_EQ(0u, machine.Held().preparsedData);
}

}  // namespace
