/*
 * Runs the shared section-loader worker with its variant B.
 */
#include "firmware/FirmwareWorkers.h"
#include "firmware/SectionLoaderUpdate.h"

DWORD WINAPI FirmwareWorker6801(LPVOID page) { return RunSectionLoaderWorker(page, SectionLoaderVariant::B); }
