#pragma once
// The steps the bootloader workers share, each ending the job with its
// failure text when it fails: the first open of the device on the worker's
// own handle, one section through the 1023-byte bootloader, and the loader
// 0x3220 that the running firmware shows when asked.
#include <windows.h>
#include "firmware/workers/FirmwareImage.h"
#include "firmware/workers/HidSectionDownload.h"

class CFirmwareWorkerFrame;

// What a worker's failure texts say of a refused begin and a refused
// confirm; every other step reads "[step][qb]".
struct SectionTags {
    const wchar_t* begin = L"[0][qb]";
    const wchar_t* confirm = L"[6][qb]";
};

// Closes the worker's own handle, then the first open under the target
// model; false after the job failed with "[10][qb]" as a warning.
bool FirstOpenOwnHandle(CFirmwareWorkerFrame& frame);

// `section` of `image` on the worker's own handle; false after the job failed.
bool WriteSection(CFirmwareWorkerFrame& frame, const FirmwareImage& image, const FirmwareSectionDescriptor& section,
                  const SectionChoice& choice, const SectionTags& tags = {});

// Asks the running firmware on the main window's first handle whether it
// can switch and tells it to show its loader 0x3220, then writes the image's
// section `loaderSection` through that loader; false after the job failed.
bool WriteSectionThroughShownLoader(CFirmwareWorkerFrame& frame, int loaderSection);
