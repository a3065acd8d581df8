#pragma once
// Writing one firmware section into a loader that speaks the 62-byte report
// form: the section's version asked (where the variant does), start, data
// blocks each echoed with their CRC-16, the whole section verified by its
// CRC-16, run, and the loader or device found again for the post-run check.
#include <windows.h>
#include <optional>
#include "firmware/workers/FirmwareImage.h"
#include "firmware/workers/TwoInterfaceUpdate.h"

class CUpdaterDlg;

// A: the 0x6A01 family, B: the 0x68 family, C: the loader 0x3220 of the
// families that update their main firmware afterwards.
enum class SectionLoaderVariant { A, B, C };

// The product id the loader of variant C shows.
constexpr WORD kSectionLoaderProductId = 0x3220;

// Writes `section` through the loader open on `handle`. On return `handle`
// is the one opened after the run (0 when none came back). A failure's tag
// takes the section's kind as its number.
std::optional<ConversationFailure> SectionLoaderUpdate(CUpdaterDlg& main, SectionLoaderVariant variant,
                                                       const FirmwareSectionDescriptor& section,
                                                       const FirmwareImage& image, HANDLE* handle);

// The worker of the 0x6A01 (A) and 0x68 (B) families: the device opened on
// its own handle, then every section of the long table in order.
DWORD RunSectionLoaderWorker(LPVOID page, SectionLoaderVariant variant);
