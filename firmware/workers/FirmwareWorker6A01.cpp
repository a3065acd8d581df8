/*
 * Runs the section-loader worker with variant A.
 */
#include "firmware/workers/FirmwareWorkers.h"
#include "firmware/workers/SectionLoaderUpdate.h"

DWORD WINAPI FirmwareWorker6A01(LPVOID page) { return RunSectionLoaderWorker(page, SectionLoaderVariant::A); }
