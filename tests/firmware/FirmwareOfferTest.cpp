/*
 * A table test of IsServerFirmwareNewer, which decides from the model code whether a job's server
 * version beats a device record's version. It covers plain major.minor order, release candidates
 * (type nonzero), the secondary number of the DFU family and of the build family, and four-number
 * camera versions.
 */
#include <gtest/gtest.h>
#include "device/DeviceRecord.h"
#include "firmware/FirmwareJob.h"
#include "firmware/FirmwareOffer.h"

namespace {

// The row initialisers follow this field order (major, minor, type, secondary), which differs from
// the order of a four-part version string.
struct Version {
    int major, minor, type, secondary;
};

// For example, a device at 1.2 with type 1 against a server at 1.2 with type 0 counts as newer. A
// device at 1.3 with type 1 against 1.2 does not.
struct Case {
    const char* name;
    int model;
    Version device;
    Version server;
    bool newer;
};

// 0x6120 is a DFU headset; 0x6801 a family whose secondary number marks a later build.
const Case kCases[] = {
    {"older device", 0x6120, {1, 0, 0, 0}, {1, 1, 0, 0}, true},
    {"same version", 0x6120, {1, 1, 0, 0}, {1, 1, 0, 0}, false},
    {"newer device", 0x6120, {2, 0, 0, 0}, {1, 1, 0, 0}, false},
    {"release candidate: the release of the same number is newer", 0x6120, {1, 2, 1, 3}, {1, 2, 0, 0}, true},
    {"release candidate of a later version", 0x6120, {1, 3, 1, 0}, {1, 2, 0, 0}, false},
    {"DFU family: a higher secondary number", 0x6120, {1, 2, 0, 1}, {1, 2, 0, 2}, true},
    {"DFU family: a secondary number alone is not newer", 0x6120, {1, 2, 0, 2}, {1, 2, 0, 2}, false},
    {"build family: any secondary number on the server", 0x6801, {1, 2, 0, 5}, {1, 2, 0, 1}, true},
    {"build family: none on the server", 0x6801, {1, 2, 0, 5}, {1, 2, 0, 0}, false},
    {"build family, numbered build: only a higher number", 0x6801, {1, 2, 2, 5}, {1, 2, 0, 1}, false},
    {"build family, numbered build: higher number", 0x6801, {1, 2, 2, 1}, {1, 2, 0, 5}, true},
    {"camera: four numbers, type first", 0x3020, {1, 0, 1, 0}, {1, 1, 1, 0}, true},
    {"camera: equal four numbers", 0x3020, {1, 1, 1, 0}, {1, 1, 1, 0}, false},
};

TEST(FirmwareOffer, WhenTheServerFirmwareCountsAsNewer) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh device and job for each row, so no version field carries over from the row
        // before.
        CDeviceRecord device;
        device.m_nVersionMajor = c.device.major;
        device.m_nVersionMinor = c.device.minor;
        device.m_nVersionType = c.device.type;
        device.m_nVersionSecondary = c.device.secondary;
        CFirmwareJob server;
        server.m_nVersionMajor = c.server.major;
        server.m_nVersionMinor = c.server.minor;
        server.m_nVersionType = c.server.type;
        server.m_nVersionSecondary = c.server.secondary;
        EXPECT_EQ(c.newer, IsServerFirmwareNewer(c.model, device, server));
    }
}

}  // namespace
