/*
 * Runs the section-loader worker with variant B.
 */
#include "firmware/workers/FirmwareWorkers.h"
#include "firmware/workers/SectionLoaderUpdate.h"

DWORD WINAPI FirmwareWorker6801(LPVOID page) { return RunSectionLoaderWorker(page, SectionLoaderVariant::B); }
