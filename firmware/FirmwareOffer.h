#pragma once
// Whether the server's firmware counts as newer than the device's, so the
// page offers it.
class CDeviceRecord;
class CFirmwareJob;

// device: the recognised record; server: the job filled by the index check.
bool IsServerFirmwareNewer(int model, const CDeviceRecord& device, const CFirmwareJob& server);
