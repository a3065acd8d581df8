#pragma once
// Archives as the writer writes them, every key present, for tests that need
// the reader to accept a file.
#include "device/DeviceRecord.h"
#include "firmware/SettingsArchive.h"

// The archive of a fresh record of `model` at firmware major.minor.
inline CString WholeArchiveText(int model, int major, int minor) {
    CDeviceRecord record;
    record.m_nModelCode = model;
    record.m_nVersionMajor = major;
    record.m_nVersionMinor = minor;
    return BuildSettingsArchiveText(record);
}
