/*
 * Runs the shared section-loader worker with its variant A.
 */
#include "firmware/FirmwareWorkers.h"
#include "firmware/SectionLoaderUpdate.h"

DWORD WINAPI FirmwareWorker6A01(LPVOID page) { return RunSectionLoaderWorker(page, SectionLoaderVariant::A); }
